#include <gtest/gtest.h>

#include <filesystem>

#include "app/basIniFile.h"
#include "app/basMain.h"
#include "support/InstalledLayout.h"
#include "support/Recorders.h"

namespace brenvik {
namespace {

namespace fs = std::filesystem;
using test::InstalledLayout;

class QuietSteps final : public basMain::StartupSteps {
  public:
    void showFatal(const std::string& text) override { fatal = text; }
    void createTeamNames() override {}
    void loadSiteSettings() override {}
    void createToto() override {}
    void showLoadingWindow() override {}
    bool loadPatternLibrary() override { return true; }
    void closeLoadingWindow() override {}
    void showMainWindow() override { shown = true; }
    std::string fatal;
    bool shown = false;
};

TEST(InstalledStartup, ChecksTheShippedDataAndNamesTheWholeFolder) {
    InstalledLayout tree;
    EXPECT_EQ(basMain::CheckRequiredFiles(), "");
    // A downloaded table of the user stands in for a shipped one.
    InstalledLayout::write(fs::path(tree.folders.data) / "TeamName2.dat", "Version = 1\r\n");
    fs::remove(tree.shipped / "SysData/TeamName2.dat");
    EXPECT_EQ(basMain::CheckRequiredFiles(), "");
    fs::remove(tree.shipped / "SysData/J1J2.dat");
    EXPECT_EQ(basMain::CheckRequiredFiles(), "データファイル(J1J2.dat)が見つかりません");
    fs::remove_all(tree.shipped / "SysData");
    EXPECT_EQ(
        basMain::CheckRequiredFiles(),
        "システムデータフォルダ(" + (tree.shipped / "SysData").string() + ")が見つかりません");
}

TEST(InstalledStartup, MakesTheUserFoldersAndNeverWritesTheShippedTree) {
    InstalledLayout tree;
    test::MessageRecorder boxes;
    const auto before = InstalledLayout::snapshot(tree.root / "usr");
    // Leftovers of an earlier run: a hand-made result whose official one is now cached.
    const fs::path data = tree.folders.data;
    InstalledLayout::write(data / "Temp/Brenvik_Result_012.dat", "x");
    InstalledLayout::write(data / "toto_Result/toto_result_012.xml", "x");

    QuietSteps steps;
    basIniFile::MemoryInitialize();
    ASSERT_TRUE(basMain::Startup(steps));  // no settings file yet: Version 0
    EXPECT_TRUE(steps.shown);
    EXPECT_TRUE(boxes.boxes.empty());
    for (const fs::path& folder :
         {fs::path(tree.folders.config), data, data / "Temp", data / "ExData"})
        EXPECT_TRUE(fs::is_directory(folder)) << folder;
    EXPECT_FALSE(fs::exists(data / "Temp/Brenvik_Result_012.dat"));
    // The user's files folder waits for the first file dialog; there is no UserData to tidy.
    EXPECT_FALSE(fs::exists(tree.folders.documents));
    EXPECT_FALSE(fs::exists(data / "UserData"));

    ASSERT_TRUE(basIniFile::SaveIniFile());
    EXPECT_TRUE(fs::is_regular_file(fs::path(tree.folders.config) / "Brenvik.ini"));
    EXPECT_EQ(InstalledLayout::snapshot(tree.root / "usr"), before);
    basIniFile::MemoryInitialize();
}

TEST(InstalledStartup, AFolderThatCannotBeMadeIsNamedAndTheProgramGoesOn) {
    InstalledLayout tree;
    test::MessageRecorder boxes;
    // A home that cannot hold folders: even root cannot make a folder below a file.
    InstalledLayout::write(tree.root / "blocked", "a file");
    const std::string config = (tree.root / "blocked/.config/brenvik").string();
    const std::string data = (tree.root / "blocked/.local/share/brenvik").string();
    auto folders = tree.folders;
    folders.config = config;
    folders.data = data;
    programFolder().setInstalled(folders);
    const auto before = InstalledLayout::snapshot(tree.root / "usr");

    QuietSteps steps;
    basIniFile::MemoryInitialize();
    ASSERT_TRUE(basMain::Startup(steps));
    EXPECT_TRUE(steps.shown);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].icon, MessageIcon::Warning);
    EXPECT_EQ(boxes.boxes[0].title, "Brenvik");
    // The folders below one that failed are not named again.
    EXPECT_EQ(boxes.boxes[0].text, "フォルダ(" + config + ")を作成できません\r\nフォルダ(" + data +
                                       ")を作成できません\r\n"
                                       "設定とダウンロードしたデータは保存されません。");
    // Saving the settings at the close then fails with its own box, and the install stays.
    EXPECT_FALSE(basIniFile::SaveIniFile());
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[1].text, "ファイルの保存に失敗しました。\r\n" + config + "/Brenvik.ini");
    EXPECT_EQ(InstalledLayout::snapshot(tree.root / "usr"), before);
    basIniFile::MemoryInitialize();
}

}  // namespace
}  // namespace brenvik
