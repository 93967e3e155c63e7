/*
 * Tests the settings module basIniFile: the defaults table, reading and writing
 * SysData/Brenvik.ini under a temporary program folder, the reader's line rules, and the integer
 * list helpers. The fixture resets the shared Settings object and calls MemoryInitialize before
 * each test. `s` refers to that same object, so assignments through it are what SaveIniFile
 * writes, and LoadIniData fills it in. The MessageRecorder captures message boxes, which lets a
 * test check that a failure warns exactly once and that a success stays silent. Saved text is
 * compared byte for byte with a fixture file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FileSizeLimit.h"
#include "app/AppInfo.h"
#include "app/basIniFile.h"
#include "support/Recorders.h"

namespace brenvik {
namespace {

namespace ini = basIniFile;

// Opens the fixture in binary mode so its CR LF line ends reach the comparison unchanged.
std::string readFixture(const std::string& name) {
    std::ifstream f(std::string(BRENVIK_TEST_DATA_DIR) + "/app/" + name, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Every test starts from the defaults, as start-up leaves them before the file is read.
class Settings : public ::testing::Test {
  protected:
    void SetUp() override {
        // Assigning a fresh Settings first keeps each test independent of whatever an earlier test
        // left in the shared object.
        ini::values() = brenvik::Settings{};
        ASSERT_TRUE(ini::MemoryInitialize());
    }
    // Bound once to the shared settings, so it sees every later reset and load made through `ini`.
    brenvik::Settings& s = ini::values();
    // Relative paths such as SysData/Brenvik.ini resolve inside this folder, and IniFilePath is
    // expected to point into it.
    test::TempProgramFolder home;
    test::MessageRecorder rec;
};

TEST_F(Settings, DefaultsComeFromTheTable) {
    EXPECT_EQ(s.Version, Currency());
    EXPECT_EQ(s.AppViewType, 2);
    EXPECT_FALSE(s.AppTopWindow);
    EXPECT_TRUE(s.AppVoteGraph);
    EXPECT_FALSE(s.AppVoteGraphText);
    EXPECT_FALSE(s.AppPlayerGraph);
    // A pointer-to-member table lets one loop check every byte default: CopyMultiFavorite and
    // MarkLeft default to 0, and the other ten default to 1.
    const std::pair<uint8_t brenvik::Settings::*, int> bytes[] = {
        {&brenvik::Settings::CopyHeader, 1},
        {&brenvik::Settings::CopyMoney, 1},
        {&brenvik::Settings::CopyGameNo, 1},
        {&brenvik::Settings::CopyGameData, 1},
        {&brenvik::Settings::CopyMulti, 1},
        {&brenvik::Settings::CopyFavorite, 1},
        {&brenvik::Settings::CopyFrontRearBracket, 1},
        {&brenvik::Settings::CopyMultiFavorite, 0},
        {&brenvik::Settings::CopyMark, 1},
        {&brenvik::Settings::CopySingleList, 1},
        {&brenvik::Settings::MarkLeft, 0},
        {&brenvik::Settings::NetConnectionDialog, 1},
    };
    for (const auto& [member, value] : bytes) EXPECT_EQ(s.*member, value);
    EXPECT_EQ(s.WindowMoney, "");

    // The options dialog's captions sit on exactly the twelve byte keys.
    int captions = 0;
    // Only Byte keys may carry a caption, and there must be twelve of them, the same twelve
    // members checked above.
    for (const auto& k : ini::Keys())
        if (k.optionCaption) {
            ++captions;
            EXPECT_EQ(k.type, ini::KeyType::Byte) << k.name;
        }
    EXPECT_EQ(captions, 12);
    // Indices 11 and 16 pin the order of the key table: moving a key changes which entry holds
    // these captions.
    EXPECT_STREQ(ini::Keys()[11].optionCaption, "前後の[ ]を表示");
    EXPECT_STREQ(ini::Keys()[16].optionCaption, "インターネット接続時に警告する");
}

TEST_F(Settings, MissingFileKeepsTheDefaults) {
    // Having no file at all counts as success and leaves the defaults in place.
    EXPECT_TRUE(ini::LoadIniData());
    EXPECT_EQ(s.AppViewType, 2);
    // A directory sitting at the file's path is treated like a missing file: the load still
    // succeeds and shows no box.
    std::filesystem::create_directories(home.path() / "SysData/Brenvik.ini");  // a folder
    EXPECT_TRUE(ini::LoadIniData());
    EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(Settings, WritesTheExactLayout) {
    s.AppViewType = 3;
    s.AppTopWindow = true;
    s.CopyMoney = 0;
    s.WindowMoneyColumn = "60,45,300";
    // Because 0.5 differs from the program's version, the fixture shows which of the two the saved
    // file carries.
    s.Version = Currency::parse("0.5");  // the file holds the writing program's version
    // The old file is longer than the new text, so a save that overwrote it in place would leave a
    // tail and fail the comparison.
    home.write("SysData/Brenvik.ini", "an old file that is much longer than the new one ...");
    ASSERT_TRUE(ini::SaveIniFile());
    EXPECT_EQ(home.read("SysData/Brenvik.ini"), readFixture("Brenvik.ini"));
    // IniFileText produces the same bytes without touching the disk, so the save writes exactly
    // this text.
    EXPECT_EQ(ini::IniFileText(), readFixture("Brenvik.ini"));
    EXPECT_EQ(ini::IniFilePath(), home.str() + "/SysData/Brenvik.ini");
    EXPECT_TRUE(rec.boxes.empty());
}

// The player's bars switch is newer than the layout: written after it, and only when on.
TEST_F(Settings, ThePlayerGraphSwitchFollowsTheLayoutOnlyWhenOn) {
    s.AppViewType = 3;
    s.AppTopWindow = true;
    s.CopyMoney = 0;
    s.WindowMoneyColumn = "60,45,300";
    s.AppPlayerGraph = true;
    // With the switch on, a single line is added after the fixture's whole layout; with it off, as
    // in the test above, the line does not appear.
    EXPECT_EQ(ini::IniFileText(), readFixture("Brenvik.ini") + "AppPlayerGraph = True\r\n");
    home.write("SysData/Brenvik.ini", "");
    ASSERT_TRUE(ini::SaveIniFile());
    // MemoryInitialize sets the switch back to false, so the true that follows can only come from
    // the file.
    ini::MemoryInitialize();
    ASSERT_FALSE(s.AppPlayerGraph);
    ASSERT_TRUE(ini::LoadIniData());
    EXPECT_TRUE(s.AppPlayerGraph);
}

TEST_F(Settings, WrittenFileReadsBackTheSameValues) {
    // The values are chosen away from the defaults: a negative view type, the byte maximum 255,
    // and Japanese text that must survive the round trip through CP932.
    s.AppViewType = -7;
    s.AppVoteGraph = false;
    s.CopyMultiFavorite = 255;
    s.MarkLeft = 1;
    s.WindowMoney = "120,240,9000,6000";
    s.WindowMoneyColumn = "見出し";  // texts go through CP932
    const brenvik::Settings saved = s;
    std::filesystem::create_directories(home.path() / "SysData");
    ASSERT_TRUE(ini::SaveIniFile());
    // Clearing `s` before the reload means every value that matches afterwards was read from the
    // file.
    s = brenvik::Settings{};
    ini::MemoryInitialize();
    ASSERT_TRUE(ini::LoadIniData());
    // Version is not read back as it was saved: the file holds the program's version, the major
    // number plus the minor number as a decimal fraction. For example, major 1 and minor 5 give 1
    // + 0.5 = 1.5.
    EXPECT_EQ(s.Version, Currency::fromInteger(app::VersionMajor) +
                             Currency::parse("0." + std::to_string(app::VersionMinor)));
    EXPECT_EQ(s.AppViewType, saved.AppViewType);
    EXPECT_EQ(s.AppVoteGraph, saved.AppVoteGraph);
    EXPECT_EQ(s.CopyMultiFavorite, saved.CopyMultiFavorite);
    EXPECT_EQ(s.MarkLeft, saved.MarkLeft);
    EXPECT_EQ(s.WindowMoney, saved.WindowMoney);
    EXPECT_EQ(s.WindowMoneyColumn, saved.WindowMoneyColumn);
}

TEST_F(Settings, ReadingRules) {
    home.write("SysData/Brenvik.ini",
               ";[Window]\r\n"
               "WindowMoney = \r\n"
               "  AppViewType=3\n"    // blanks before, none around "=", LF alone
               " ;CopyMoney = 0\r\n"  // not a comment, but no key either
               "appviewtype = 1\r"    // letter case differs: ignored; CR alone
               "AppTopWindow = true\r\n"
               "AppVoteGraph = -1\r\n"
               "AppVoteGraphText = 0\r\n"
               "CopyHeader = 0.5\r\n"  // half to even: 0
               "CopyGameNo = 1.5\r\n"  // half to even: 2
               "   \r\n"
               "no equals sign\r\n"
               "MarkLeft = 1\r\n"
               "MarkLeft = 0\r\n"  // the later line wins
               "Version = 1.05\r\n"
               "WindowMoneyColumn =  10,20 \r\n"
               "Unknown = x\r\n"
               ";AppViewType = 1\r\n");
    ASSERT_TRUE(ini::LoadIniData());
    // The result is 3: the lower-case line is ignored, and the final ";AppViewType" line names no
    // key.
    EXPECT_EQ(s.AppViewType, 3);
    EXPECT_EQ(s.CopyMoney, 1);
    EXPECT_TRUE(s.AppTopWindow);
    // A Boolean value of -1 reads as true.
    EXPECT_TRUE(s.AppVoteGraph);
    EXPECT_FALSE(s.AppVoteGraphText);
    EXPECT_EQ(s.CopyHeader, 0);
    EXPECT_EQ(s.CopyGameNo, 2);
    EXPECT_EQ(s.MarkLeft, 0);
    EXPECT_EQ(s.Version, Currency::parse("1.05"));
    // A value that is empty after "=" is accepted and sets the text to empty.
    EXPECT_EQ(s.WindowMoney, "");
    // Blanks around a text value are trimmed: " 10,20 " becomes "10,20".
    EXPECT_EQ(s.WindowMoneyColumn, "10,20");
    EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(Settings, BadValueStopsReadingAndKeepsWhatCameBefore) {
    // Each value fails as a byte: 300 is above 255, -1 is below 0, and "yes" and the empty text
    // are not numbers.
    const char* badValues[] = {"300", "yes", "-1", ""};
    for (const char* bad : badValues) {
        ini::MemoryInitialize();
        rec.boxes.clear();
        home.write("SysData/Brenvik.ini",
                   std::string("AppViewType = 1\r\nCopyHeader = ") + bad + "\r\nCopyMoney = 0\r\n");
        // Reading stops at the bad line: AppViewType, before it, is already 1, while CopyMoney,
        // after it, keeps its default.
        EXPECT_FALSE(ini::LoadIniData()) << bad;
        EXPECT_EQ(s.AppViewType, 1) << bad;
        EXPECT_EQ(s.CopyHeader, 1) << bad;
        EXPECT_EQ(s.CopyMoney, 1) << bad;  // not read
        // Each failed load shows one warning; its title names the module and the function, and its
        // text is the message followed by the file's path.
        ASSERT_EQ(rec.boxes.size(), 1u) << bad;
        EXPECT_EQ(rec.boxes[0].icon, MessageIcon::Warning);
        EXPECT_EQ(rec.boxes[0].title, "Brenvik / basIniFile / LoadIniData");
        EXPECT_EQ(rec.boxes[0].text,
                  "ファイルの読込に失敗しました。\r\n" + home.str() + "/SysData/Brenvik.ini");
    }
    // The file still holds the last bad value, yet LoadSettings reports success.
    EXPECT_TRUE(ini::LoadSettings());  // start-up goes on all the same
    // Out of range for the other types too.
    EXPECT_FALSE(ini::LoadIniText("AppViewType = 2147483648", "p"));
    EXPECT_FALSE(ini::LoadIniText("AppTopWindow = maybe", "p"));
    // A comma used as the decimal mark is refused for Version.
    EXPECT_FALSE(ini::LoadIniText("Version = 1,0", "p"));
}

TEST_F(Settings, AnyBytesAreReadWithoutHarm) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    // All 256 byte values, NUL and lone CR included, come before the real lines; the keys that
    // follow them must still be found.
    home.write("SysData/Brenvik.ini", bytes + "\r\nWindowMoney = \x81\r\nMarkLeft=1");
    EXPECT_TRUE(ini::LoadIniData());
    EXPECT_EQ(s.WindowMoney, "\xEF\xBF\xBD");  // the broken byte as U+FFFD
    EXPECT_EQ(s.MarkLeft, 1);
}

TEST_F(Settings, FailedSaveWarnsAndKeepsTheOldFile) {
    const std::string path = home.str() + "/SysData/Brenvik.ini";
    // The first failure: with no SysData folder, the save cannot create the file.
    EXPECT_FALSE(ini::SaveIniFile());  // no SysData folder
    home.write("SysData/Brenvik.ini", "AppViewType = 1\r\n");
    {
        // The size limit lasts only for this block, so the reads below see the file as it was
        // left.
        test::FileSizeLimit limit(100);
        EXPECT_FALSE(ini::SaveIniFile());
    }
    // The old content survives the failed write, so a save must not cut the existing file before
    // the new text is fully written.
    EXPECT_EQ(home.read("SysData/Brenvik.ini"), "AppViewType = 1\r\n");
    // Two failures produce two identical warnings.
    ASSERT_EQ(rec.boxes.size(), 2u);
    for (const auto& box : rec.boxes) {
        EXPECT_EQ(box.icon, MessageIcon::Warning);
        EXPECT_EQ(box.title, "Brenvik / basIniFile / SaveIniFile");
        EXPECT_EQ(box.text, "ファイルの保存に失敗しました。\r\n" + path);
    }
}

TEST(basIniFile, LongLists) {
    EXPECT_EQ(ini::LongListToString({120, -5, 0, 2147483647}), "120,-5,0,2147483647");
    EXPECT_EQ(ini::LongListToString({}), "");
    // Each comma-separated piece becomes an int: non-numbers, empty pieces and values beyond 32
    // bits give 0, "2.5" gives 2, and blanks around a piece are ignored.
    EXPECT_EQ(ini::StringToLongList("120,x,,2.5, 7 ,99999999999"),
              (std::vector<int32_t>{120, 0, 0, 2, 7, 0}));
    // A lone comma gives two empty pieces, so two zeros; an empty text gives no pieces.
    EXPECT_EQ(ini::StringToLongList(","), (std::vector<int32_t>{0, 0}));
    EXPECT_TRUE(ini::StringToLongList("").empty());
}

}  // namespace
}  // namespace brenvik
