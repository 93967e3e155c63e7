/*
 * Checks basMain::Startup, driven by a ProgramStartup, against a temporary folder holding the
 * shipped system data; each test then looks at the main window, the loading window and the message
 * boxes the fixture records. A good start leaves the main window visible, the loading window
 * closed and SharedToto filled, with no box. A missing or unreadable data file makes Startup
 * return false, with no main window and an error box. A file named on the command line opens only
 * after Startup returns, so those tests wait for it in the event loop.
 */
#include <QApplication>
#include <QTest>

#include "UiFixture.h"
#include "app/basMain.h"
#include "ui/ProgramObjects.h"
#include "ui/ProgramStartup.h"
#include "ui/frmLoadQel.h"
#include "ui/frmMain.h"

namespace brenvik::ui {
namespace {

class ProgramStartupTest : public test::UiTest {
  protected:
    // Finds the loading window among all top-level widgets, because the tests hold no pointer to
    // it.
    static bool loadingWindowOpen() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmLoadQel*>(w) && w->isVisible()) return true;
        return false;
    }
};

TEST_F(ProgramStartupTest, OpensTheMainWindowAndClosesTheLoadingWindow) {
    folder.copyShippedSysData();
    // Emptied first, so that the has_value check afterwards shows the start-up itself filled it.
    SharedToto().reset();
    ProgramStartup steps;
    ASSERT_TRUE(basMain::Startup(steps));
    ASSERT_NE(steps.mainWindow(), nullptr);
    EXPECT_TRUE(steps.mainWindow()->isVisible());
    EXPECT_FALSE(loadingWindowOpen());
    EXPECT_TRUE(SharedToto().has_value());
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ProgramStartupTest, MissingDataFileEndsWithOneErrorBox) {
    folder.copyShippedSysData();
    std::filesystem::remove(folder.path() / "SysData/J1J2.dat");
    ProgramStartup steps;
    EXPECT_FALSE(basMain::Startup(steps));
    EXPECT_EQ(steps.mainWindow(), nullptr);
    EXPECT_FALSE(loadingWindowOpen());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].icon, MessageIcon::Error);
    EXPECT_EQ(boxes.boxes[0].title, "Brenvik");
    EXPECT_EQ(boxes.boxes[0].text, "データファイル(J1J2.dat)が見つかりません");
}

TEST_F(ProgramStartupTest, BrokenPatternLibraryStopsBeforeTheMainWindow) {
    folder.copyShippedSysData();
    // A pattern line whose ID is no number cannot be read.
    folder.write("SysData/Qel.dat", "PatternList, 1, A, B\r\nD01T00,1,x,1:2:3:4:5,1,10000,-,@\r\n");
    ProgramStartup steps;
    EXPECT_FALSE(basMain::Startup(steps));
    EXPECT_EQ(steps.mainWindow(), nullptr);
    EXPECT_FALSE(loadingWindowOpen());
    // Checks that there is at least one box and reads only the last one.
    ASSERT_FALSE(boxes.boxes.empty());
    EXPECT_EQ(boxes.boxes.back().text,
              (folder.path() / "SysData/Qel.dat").string() + "ファイルが壊れています");
    // No ExData folder means the start-up stopped before creating it.
    EXPECT_FALSE(folder.exists("ExData"));
}

TEST_F(ProgramStartupTest, OpensTheFileOfTheCommandLineOnceStartUpIsOver) {
    folder.copyShippedSysData();
    std::filesystem::copy_file(std::string(BRENVIK_TEST_DATA_DIR) + "/files/prediction.kvr",
                               folder.path() / "予想.kvr");
    ProgramStartup steps((folder.path() / "予想.kvr").string());
    ASSERT_TRUE(basMain::Startup(steps));
    frmMain& w = *steps.mainWindow();
    // QTRY_VERIFY below runs the event loop until the delayed open has set the name.
    EXPECT_EQ(w.state().fileName(), "");  // not during the start-up
    QTRY_VERIFY(!w.state().fileName().empty());
    EXPECT_EQ(w.state().fileName(), (folder.path() / "予想.kvr").string());
    EXPECT_EQ(w.state().round(), 1201);
    EXPECT_NE(w.windowTitle().toStdString().find("予想.kvr"), std::string::npos);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ProgramStartupTest, AMissingCommandLineFileGetsTheOpenCommandsMessage) {
    folder.copyShippedSysData();
    ProgramStartup steps("none.kvr");  // relative to the working folder, as a shell gives it
    ASSERT_TRUE(basMain::Startup(steps));
    QTRY_COMPARE(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "ファイルが見つかりません。\r\n" +
                                       (std::filesystem::current_path() / "none.kvr").string());
    EXPECT_TRUE(steps.mainWindow()->isVisible());
}

}  // namespace
}  // namespace brenvik::ui
