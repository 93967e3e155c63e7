/*
 * Tests the main window's own behaviour: how it applies the stored view size and view switches
 * when it opens, and how the menu commands tick, toggle and store them. It also covers the page
 * buttons, the round list controls, the caption, the settings written on close, and the About and
 * Options dialogs. Each test changes basIniFile::values() before it builds a fresh frmMain,
 * because the window reads them when it is constructed. The fixture restores the defaults and
 * supplies a program folder of its own, and it records message boxes. Modal dialogs are inspected
 * by zero-delay timers that fire inside the dialog's own event loop.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "UiFixture.h"
#include "app/basStandard.h"
#include "ui/frmAbout.h"
#include "ui/frmMain.h"
#include "ui/frmOption.h"
#include "ui/toolkit/PictureButton.h"

namespace brenvik::ui {
namespace {

class MainWindowTest : public test::UiTest {
  protected:
    // Joins the object names of the ticked size actions. A result equal to one name therefore also
    // proves the other two are unticked, and an empty string means none is ticked.
    static std::string tickedSize(const frmMain& w) {
        std::string s;
        for (QAction* a : {w.menu().mnuView_Nomal, w.menu().mnuView_Min, w.menu().mnuView_Mark})
            if (a->isChecked()) s += a->objectName().toStdString();
        return s;
    }
};

TEST_F(MainWindowTest, OpeningAppliesTheStoredViewSize) {
    struct Case {
        int32_t stored;
        int32_t viewSize;
        const char* ticked;
        int32_t storedAfter;
    };
    // Stored 1 opens enlarged and 2 standard. The mark size 3, as well as unknown values such as 0
    // and 7, opens standard, and the setting is rewritten to 2.
    const Case cases[] = {
        {1, 1, "mnuView_Nomal", 1}, {2, 2, "mnuView_Min", 2},
        {3, 2, "mnuView_Min", 2},  // a stored mark size opens as the standard size
        {0, 2, "mnuView_Min", 2},  // as does a size the program does not know
        {7, 2, "mnuView_Min", 2},
    };
    for (const Case& c : cases) {
        basIniFile::values().AppViewType = c.stored;
        frmMain w;
        EXPECT_EQ(static_cast<int32_t>(w.viewState().viewSize()), c.viewSize) << c.stored;
        EXPECT_EQ(tickedSize(w), c.ticked) << c.stored;
        EXPECT_EQ(basIniFile::values().AppViewType, c.storedAfter) << c.stored;
    }
}

TEST_F(MainWindowTest, OpeningSetsTheSwitchesWithoutAVisibleToggle) {
    // Each switch is tried both off and on. The window is never shown here, so only its state,
    // menu ticks and flags are compared with the setting.
    for (bool on : {false, true}) {
        basIniFile::values().AppVoteGraph = on;
        basIniFile::values().AppVoteGraphText = on;
        basIniFile::values().AppTopWindow = on;
        frmMain w;
        EXPECT_EQ(w.viewState().voteGraphOn(), on);
        EXPECT_EQ(w.menu().mnuView_VoteGraph->isChecked(), on);
        EXPECT_EQ(w.viewState().voteTextOn(), on);
        EXPECT_EQ(w.menu().mnuView_VoteGraphText->isChecked(), on);
        EXPECT_EQ(w.GetTopWindow(), on);
        EXPECT_EQ(w.menu().mnuView_TopWindow->isChecked(), on);
        EXPECT_EQ(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint), on);
        // The opening leaves the settings as it found them.
        EXPECT_EQ(basIniFile::values().AppVoteGraph, on);
        EXPECT_EQ(basIniFile::values().AppVoteGraphText, on);
        EXPECT_EQ(basIniFile::values().AppTopWindow, on);
    }
}

TEST_F(MainWindowTest, ViewSwitchesToggleTickAndStore) {
    frmMain w;
    w.show();
    const MainMenu& m = w.menu();
    // Vote graph defaults to on, its text and the top-window switch to off; each trigger flips the
    // state, the tick and the in-memory setting together.
    m.mnuView_VoteGraph->trigger();  // default on, so off now
    EXPECT_FALSE(w.viewState().voteGraphOn());
    EXPECT_FALSE(m.mnuView_VoteGraph->isChecked());
    EXPECT_FALSE(basIniFile::values().AppVoteGraph);
    m.mnuView_VoteGraphText->trigger();
    EXPECT_TRUE(m.mnuView_VoteGraphText->isChecked());
    EXPECT_TRUE(basIniFile::values().AppVoteGraphText);
    m.mnuView_TopWindow->trigger();
    EXPECT_TRUE(w.GetTopWindow());
    EXPECT_TRUE(basIniFile::values().AppTopWindow);
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // In Qt, changing the window flags of a shown widget hides it, so the window has to be shown
    // again afterwards.
    EXPECT_TRUE(w.isVisible());  // changing the flag must not leave the window hidden
    m.mnuView_TopWindow->trigger();
    EXPECT_FALSE(basIniFile::values().AppTopWindow);
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(m.mnuView_TopWindow->isChecked());
    EXPECT_TRUE(w.isVisible());
}

TEST_F(MainWindowTest, SizeCommandsSetStoreAndIgnoreTheSizeInUse) {
    frmMain w;  // opens in the standard size
    const MainMenu& m = w.menu();
    m.mnuView_Nomal->trigger();
    EXPECT_EQ(w.viewState().viewSize(), ViewSize::Enlarged);
    EXPECT_EQ(basIniFile::values().AppViewType, 1);
    EXPECT_EQ(tickedSize(w), "mnuView_Nomal");

    // Choosing it again changes nothing, not even the setting.
    basIniFile::values().AppViewType = 99;
    m.mnuView_Nomal->trigger();
    EXPECT_EQ(basIniFile::values().AppViewType, 99);
    EXPECT_EQ(tickedSize(w), "mnuView_Nomal");

    m.mnuView_Mark->trigger();
    EXPECT_EQ(w.viewState().viewSize(), ViewSize::Mark);
    EXPECT_EQ(basIniFile::values().AppViewType, 3);
    EXPECT_EQ(tickedSize(w), "mnuView_Mark");
    // Choosing the mark size also switches to the multi page.
    EXPECT_EQ(w.page(), Page::Multi);  // the mark size shows the multi page

    m.mnuFile_new->trigger();  // a new prediction leaves the mark size
    EXPECT_EQ(w.viewState().viewSize(), ViewSize::Standard);
    EXPECT_EQ(tickedSize(w), "mnuView_Min");
    EXPECT_EQ(w.page(), Page::RoundList);
}

TEST_F(MainWindowTest, PageButtonsSwitchPages) {
    frmMain w;
    w.show();
    EXPECT_EQ(w.page(), Page::RoundList);
    for (int i : {1, 0}) {
        auto* button = w.findChild<PictureButton*>(QStringLiteral("imgMenu(%1)").arg(i));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        // The Page values match the button indices, so button i shows page i.
        EXPECT_EQ(w.page(), static_cast<Page>(i));
        // For each page, exactly one of the four buttons is selected and only its container is
        // visible.
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(
                w.findChild<PictureButton*>(QStringLiteral("imgMenu(%1)").arg(j))->isSelected(),
                i == j);
            EXPECT_EQ(w.pageContainer(static_cast<Page>(j))->isVisible(), i == j) << j;
        }
    }
}

TEST_F(MainWindowTest, RoundListPageControls) {
    frmMain w;
    auto* no = w.findChild<QSpinBox*>("txtScheduleNo");
    ASSERT_NE(no, nullptr);
    // The round number runs from 0 to 9999 and starts at 0; the three download buttons start
    // disabled.
    EXPECT_EQ(no->minimum(), 0);
    EXPECT_EQ(no->maximum(), 9999);
    EXPECT_EQ(no->value(), 0);
    const char* captions[] = {"開催情報", "投票状況", "くじ結果"};
    for (int i = 0; i < 3; ++i) {
        auto* b = w.findChild<QPushButton*>(QStringLiteral("cmdOfficialDownload(%1)").arg(i));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text().toStdString(), captions[i]);
        EXPECT_FALSE(b->isEnabled());
    }
    EXPECT_EQ(w.findChild<QLabel*>("lblOfficialDownload")->text().toStdString(),
              "オフィシャルサイトよりダウンロード");
    EXPECT_EQ(w.findChild<QWidget*>("picMenu")->width(), 70);
}

TEST_F(MainWindowTest, CaptionAtOpening) {
    frmMain w;
    EXPECT_EQ(w.windowTitle().toStdString(), " Talvenmoore  Brenvik ");
    EXPECT_EQ(w.GetLoadFileName(), "");
}

TEST_F(MainWindowTest, ClosingWritesTheSettingsOnce) {
    frmMain w;
    QSignalSpy unloaded(&w, &frmMain::Unloaded);
    w.show();
    w.menu().mnuView_Nomal->trigger();
    EXPECT_FALSE(folder.exists("SysData/Brenvik.ini"));  // nothing is written before the close
    // Quitting through the menu hides the window and writes Brenvik.ini from memory, with the
    // enlarged size chosen above.
    w.menu().mnuFile_End->trigger();
    EXPECT_FALSE(w.isVisible());
    ASSERT_TRUE(folder.exists("SysData/Brenvik.ini"));
    EXPECT_NE(folder.read("SysData/Brenvik.ini").find("AppViewType = 1\r\n"), std::string::npos);
    EXPECT_EQ(unloaded.count(), 1);

    // After the file is removed, a second close writes nothing and does not emit Unloaded again,
    // so the settings are saved once per window.
    std::filesystem::remove(folder.path() / "SysData/Brenvik.ini");
    w.close();
    EXPECT_FALSE(folder.exists("SysData/Brenvik.ini"));
    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(MainWindowTest, VersionItemOpensTheAboutBoxWithTheVersion) {
    frmMain w;
    w.show();
    std::string version;
    // trigger() blocks in the About box's modal loop. This zero-delay timer fires inside that
    // loop, reads the version label and rejects the box.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<frmAbout*>(QApplication::activeModalWidget())) {
            version = box->lblVersion->text().toStdString();
            box->reject();
        }
    });
    // A backstop for the case where the first timer ran before the box opened. It is tied to w, so
    // Qt drops it once the window is destroyed.
    QTimer::singleShot(5000, &w, [] {
        if (QWidget* m = QApplication::activeModalWidget()) m->close();
    });
    w.menu().mnuHelp_Version->trigger();
    EXPECT_EQ(version, "Version 1.00 [Final Version]");
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(MainWindowTest, OptionsOpenModallyAndOnTopWithTheWindow) {
    for (bool topMost : {false, true}) {
        basIniFile::values().AppTopWindow = topMost;
        frmMain w;
        w.show();
        // onTop starts opposite to the expected value, so a dialog the timer never saw fails that
        // check as well as the seen check.
        bool seen = false, onTop = !topMost, modal = false;
        QTimer::singleShot(0, [&] {
            if (auto* dlg = qobject_cast<frmOption*>(QApplication::activeModalWidget())) {
                seen = true;
                modal = dlg->isModal();
                onTop = dlg->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
                dlg->reject();
            }
        });
        // A backstop so that a dialog the first timer missed cannot hang the suite.
        QTimer::singleShot(5000, &w, [] {
            if (QWidget* m = QApplication::activeModalWidget()) m->close();
        });
        w.menu().mnuTool_Option->trigger();
        EXPECT_TRUE(seen);
        EXPECT_TRUE(modal);
        EXPECT_EQ(onTop, topMost);
    }
}

}  // namespace
}  // namespace brenvik::ui
