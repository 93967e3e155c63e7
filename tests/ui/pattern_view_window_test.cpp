// The pattern view beside a stand-in main window, and the about box.
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "UiFixture.h"
#include "app/Shell.h"
#include "engine/PatternTable.h"
#include "engine/basPattern.h"
#include "ui/frmAbout.h"
#include "ui/frmView.h"

namespace brenvik::ui {
namespace {

// What frmMain offers the view: the selected pattern, its on-top state and the menu item.
class FakeMain : public QMainWindow, public PatternViewOwner {
  public:
    FakeMain() {
        item = new QAction(QStringLiteral("パターンチェック(&P)..."), this);
        item->setCheckable(true);
        setGeometry(100, 50, 795, 509);
    }
    int32_t GetSelectQel() const override { return selected; }
    bool GetTopWindow() const override { return topMost; }
    QAction* PatternCheckerItem() const override { return item; }
    QAction* item = nullptr;
    int32_t selected = 0;
    bool topMost = false;
};

PatternRecord pattern(int32_t kind) {
    PatternRecord p;
    p.ID = 100 + kind;
    p.Doubles = 2;
    p.Kind = kind;
    p.Codes = {"00", "11"};
    return p;
}

class PatternViewWindowTest : public test::UiTest {
  protected:
    PatternViewWindowTest() {
        PatternTable() = PatternLibrary({pattern(0), pattern(2), pattern(9999), pattern(10000)});
    }
    ~PatternViewWindowTest() override { PatternTable() = PatternLibrary(); }
    QString text(frmView* v) { return v->txtMain->toPlainText(); }
    static QString report(int32_t n) {
        return QString::fromStdString(basPattern::PatternReport(2, 0, "00 11", n))
            .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
};

TEST_F(PatternViewWindowTest, TextsByKind) {
    FakeMain main;
    main.show();
    main.selected = 2;  // kind 2: opens with the conditional report
    frmView* v = frmView::mnuTool_PatternChecker(main, &main, true);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), QStringLiteral(" パターンチェック"));
    EXPECT_EQ(text(v), report(2));
    v->mnuMulti->trigger();
    EXPECT_EQ(text(v), report(0));
    main.selected = 1;  // kind 0: both the same
    v->mnuMultiEx->trigger();
    EXPECT_EQ(text(v), report(0));
    main.selected = 3;  // 9999
    v->mnuMulti->trigger();
    EXPECT_EQ(text(v), report(0));
    v->mnuMultiEx->trigger();
    EXPECT_EQ(text(v), QStringLiteral("条件マルチ 「合成理論のため未確定」"));
    main.selected = 4;  // 10000
    v->mnuMulti->trigger();
    EXPECT_EQ(text(v), QStringLiteral("通常マルチです"));
    v->mnuMultiEx->trigger();
    EXPECT_EQ(text(v), QStringLiteral("通常マルチです"));
    main.selected = 0;
    v->mnuMultiEx->trigger();
    EXPECT_EQ(text(v), QString());
    // Blue on white, in the Gothic font, filling the window below its menu.
    EXPECT_EQ(v->txtMain->palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_EQ(v->txtMain->font().family(), QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(v->txtMain->width(), v->width());
    v->close();
}

TEST_F(PatternViewWindowTest, MenuTickFollowsEveryWayOfClosing) {
    FakeMain main;
    main.show();
    main.selected = 1;
    frmView* v = frmView::mnuTool_PatternChecker(main, &main, true);
    EXPECT_TRUE(main.item->isChecked());
    // At the main window's right edge, one pixel below its top, down to its bottom.
    const QRect m = main.frameGeometry(), f = v->frameGeometry();
    EXPECT_EQ(f.right(), m.right());
    EXPECT_EQ(f.top(), m.top() + 1);
    EXPECT_EQ(f.bottom(), m.bottom());
    EXPECT_EQ(v->width(), 312);
    EXPECT_FALSE(v->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    QPointer<frmView> closed = v;
    v->close();  // the close box
    EXPECT_FALSE(main.item->isChecked());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());

    main.topMost = true;
    main.move(200, 80);
    v = frmView::mnuTool_PatternChecker(main, &main, false);  // opened anew at the new edge
    EXPECT_TRUE(main.item->isChecked());
    EXPECT_TRUE(v->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(v->frameGeometry().right(), main.frameGeometry().right());
    EXPECT_EQ(text(v), QString());  // no pattern present: nothing shown
    v->mnuExit->trigger();
    EXPECT_FALSE(main.item->isChecked());

    // The command while ticked closes the view.
    v = frmView::mnuTool_PatternChecker(main, &main, true);
    closed = v;
    EXPECT_EQ(frmView::mnuTool_PatternChecker(main, &main, true), nullptr);
    EXPECT_FALSE(main.item->isChecked());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());

    // Wired to the checkable item as the main window's menu wires it: the item toggles itself
    // before the command runs, and the tick still follows the view.
    QObject::connect(main.item, &QAction::triggered, &main,
                     [&main] { frmView::mnuTool_PatternChecker(main, &main, true); });
    main.item->trigger();
    EXPECT_TRUE(main.item->isChecked());
    EXPECT_NE(main.findChild<frmView*>(), nullptr);
    main.item->trigger();
    EXPECT_FALSE(main.item->isChecked());
}

TEST_F(PatternViewWindowTest, ClosingTheMainWindowWithTheViewOpen) {
    auto* main = new FakeMain;
    main->show();
    frmView::mnuTool_PatternChecker(*main, main, false);
    EXPECT_TRUE(main->item->isChecked());
    delete main;  // the view goes with its owner, and the menu item may go first
}

class ShellRecorder final : public Shell {
  public:
    ShellRecorder() { setShell(this); }
    ~ShellRecorder() override { setShell(nullptr); }
    bool open(const std::string& file, const std::string&, int, bool wait) override {
        opened.push_back(file);
        waited = waited || wait;
        return false;  // nothing opened: the box does not care
    }
    bool start(const std::string&, bool) override { return false; }
    std::vector<std::string> opened;
    bool waited = false;
};

TEST_F(PatternViewWindowTest, AboutBoxLabelsAndLinks) {
    ShellRecorder shell;
    frmAbout box(nullptr, false, "1.05.3");
    box.show();
    EXPECT_EQ(box.windowTitle(), QStringLiteral(" バージョン情報"));
    EXPECT_EQ(box.size(), QSize(443, 184));
    struct Label {
        QLabel* label;
        QPoint at;
        const char* text;
    };
    const Label labels[] = {
        {box.lblTitle, {96, 8}, "Brenvik"},
        {box.lblVersion, {96, 28}, "Version 1.05.3 [Final Version]"},
        {box.lblCopyright, {112, 48}, "Copyright (C) 2026 Talvenmoore"},
        {box.lblWeb, {112, 68}, "WEB : https://www.talvenmoore.example/brenvik/"},
        {box.lblMail, {112, 88}, "MAIL: brenvik@talvenmoore.example"},
    };
    for (const Label& l : labels) {
        EXPECT_EQ(l.label->pos(), l.at) << l.text;
        EXPECT_EQ(l.label->text(), QString::fromUtf8(l.text));
        EXPECT_GE(l.label->width(), l.label->sizeHint().width()) << l.text;  // whole text shown
    }
    EXPECT_EQ(box.imgApp->geometry(), QRect(16, 8, 64, 64));
    EXPECT_EQ(box.cmdOK->geometry(), QRect(176, 152, 92, 23));
    EXPECT_EQ(box.lblWeb->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(box.lblWeb->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(box.lblTitle->palette().color(QPalette::WindowText), QColor(Qt::black));

    QTest::mouseClick(box.lblWeb, Qt::LeftButton);
    QTest::mouseClick(box.lblMail, Qt::LeftButton);
    ASSERT_EQ(shell.opened.size(), 2u);
    EXPECT_EQ(shell.opened[0], "https://www.talvenmoore.example/brenvik/");
    EXPECT_EQ(shell.opened[1], "mailto:brenvik@talvenmoore.example");
    EXPECT_FALSE(shell.waited);
    EXPECT_TRUE(box.isVisible());  // a link that opened nothing leaves the box as it is
    EXPECT_TRUE(boxes.boxes.empty());

    // OK is default and cancel: Enter and Escape both close the box.
    EXPECT_TRUE(box.cmdOK->isDefault());
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_FALSE(box.isVisible());
    box.show();
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(frmAbout(nullptr, true, "1").windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

}  // namespace
}  // namespace brenvik::ui
