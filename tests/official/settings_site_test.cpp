/*
 * Tests the loading of totoSettings.ini into the process-wide values that
 * basTotoSettings::values() returns, and the page addresses operator_site builds from them. A
 * missing file, or one whose Version is absent or below 1, is replaced by the default text in
 * CP932, and the defaults are loaded. A current file is read but left as it stands: its keys
 * override the defaults, and missing keys keep them. An unreadable number raises one error box,
 * and the rest of the file is still read. Each test starts from an empty SysData folder, and each
 * fixture test restores the defaults when it ends.
 */
#include <gtest/gtest.h>

#include "app/Cp932.h"
#include "official/OperatorSite.h"
#include "official/basTotoSettings.h"
#include "support/Recorders.h"

namespace brenvik {
namespace {

// The expected file is written here in UTF-8 with CRLF line ends, and tests compare it after
// cp932::fromUtf8, so the file on disk is in CP932.
const char* const DefaultFile =
    ";Talvenmoore Toto Settings Ini File (totoSettings.ini)\r\n"
    ";Copyright (C) 2026 Talvenmoore\r\n"
    "\r\n"
    "Version = 1\r\n"
    "\r\n"
    ";totoオフィシャル開催情報URL\r\n"
    "totoOfficialScheduleUrl = https://store.toto-dream.com/dcs/subos/screen/pi01/spin000/"
    "PGSPIN00001DisptotoLotInfo.form?holdCntId=\r\n"
    ";totoオフィシャル投票状況URL\r\n"
    "totoOfficialVoteUrl = https://store.toto-dream.com/dcs/subos/screen/pi09/spin003/"
    "PGSPIN00301InitVoteRate.form?holdCntId=\r\n"
    ";totoオフィシャルくじ結果URL\r\n"
    "totoOfficialResultUrl = https://store.toto-dream.com/dcs/subos/screen/pi04/spin011/"
    "PGSPIN01101LnkHoldCntLotResultLsttoto.form?holdCntId=\r\n"
    ";totoオフィシャルURL(toto)\r\n"
    "totoOfficialTotoUrl = &commodityId=01\r\n"
    ";totoオフィシャルURL(totoGoal3)\r\n"
    "totoOfficialTotoGoal3Url = &commodityId=02\r\n"
    ";totoオフィシャルURL(totoGoal2)\r\n"
    "totoOfficialTotoGoal2Url = &commodityId=05\r\n"
    ";totoオフィシャルURL(mini toto-A組)\r\n"
    "totoOfficialMiniTotoAUrl = &commodityId=06\r\n"
    ";totoオフィシャルURL(mini toto-B組)\r\n"
    "totoOfficialMiniTotoBUrl = &commodityId=07\r\n";

// Relative to the temporary program folder the fixture creates.
const char* const Path = "SysData/totoSettings.ini";

struct SiteSettings : ::testing::Test {
    test::MessageRecorder boxes;
    test::TempProgramFolder folder;
    // Writing the placeholder creates SysData, so the loader has a folder to read from and write
    // into.
    SiteSettings() { folder.write("SysData/.keep", ""); }
    // The settings are shared process-wide, so without this reset one test's loaded values would
    // be the next test's starting point.
    ~SiteSettings() override { basTotoSettings::SetTotoSettingsDefaults(); }
};

TEST_F(SiteSettings, MissingFileIsWrittenWithTheDefaults) {
    basTotoSettings::LoadTotoSettings();
    EXPECT_EQ(folder.read(Path), cp932::fromUtf8(DefaultFile));
    const TotoSettings& s = basTotoSettings::values();
    EXPECT_EQ(s.Version, 1);
    EXPECT_EQ(s.totoOfficialVoteUrl,
              "https://store.toto-dream.com/dcs/subos/screen/pi09/spin003/"
              "PGSPIN00301InitVoteRate.form?holdCntId=");
    // This key is not in the default file, so its value comes from the built-in defaults alone.
    EXPECT_EQ(s.TalvenmooreDownloadUrl, "http://www.talvenmoore.example/download/2021/");
    EXPECT_TRUE(boxes.boxes.empty());

    // And read back as written.
    basTotoSettings::values().totoOfficialTotoUrl = "changed";
    basTotoSettings::LoadTotoSettings();
    EXPECT_EQ(basTotoSettings::values().totoOfficialTotoUrl, "&commodityId=01");
    EXPECT_EQ(folder.read(Path), cp932::fromUtf8(DefaultFile));
}

// The upper-case key still sets totoOfficialTotoUrl, so key names are matched without regard to
// case.
TEST_F(SiteSettings, KeysOfTheFileWinAndMissingKeysKeepTheirDefaults) {
    const std::string file =
        "Version = 1\r\n"
        "totoOfficialScheduleUrl = http://127.0.0.1:8080/info?a=b&holdCntId=\r\n"
        "TOTOOFFICIALTOTOURL = &commodityId=99\r\n";
    folder.write(Path, file);
    basTotoSettings::LoadTotoSettings();
    const TotoSettings& s = basTotoSettings::values();
    // The value keeps its own "a=b", so only the first '=' on a line separates the key from its
    // value.
    EXPECT_EQ(s.totoOfficialScheduleUrl, "http://127.0.0.1:8080/info?a=b&holdCntId=");
    EXPECT_EQ(s.totoOfficialTotoUrl, "&commodityId=99");
    EXPECT_EQ(s.totoOfficialResultUrl,
              "https://store.toto-dream.com/dcs/subos/screen/pi04/spin011/"
              "PGSPIN01101LnkHoldCntLotResultLsttoto.form?holdCntId=");
    // A file of the current version is never rewritten, even though it lacks most keys.
    EXPECT_EQ(folder.read(Path), file);  // not rewritten
    EXPECT_TRUE(boxes.boxes.empty());
}

// No Version line, Version 0, a negative Version and an empty file all count as outdated and are
// replaced.
TEST_F(SiteSettings, OutdatedFilesAreReplacedByTheDefaults) {
    for (const char* file :
         {"totoOfficialScheduleUrl = http://old/\r\n",
          "Version = 0\r\ntotoOfficialScheduleUrl = http://old/\r\n", "Version = -3\r\n", ""}) {
        folder.write(Path, file);
        basTotoSettings::LoadTotoSettings();
        EXPECT_EQ(folder.read(Path), cp932::fromUtf8(DefaultFile)) << file;
        // rfind with position 0 checks for a prefix, showing the default schedule address was
        // loaded.
        EXPECT_EQ(basTotoSettings::values().totoOfficialScheduleUrl.rfind("https://store.", 0), 0u);
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

// A non-numeric Version is reported, yet it neither replaces the file nor stops the other keys:
// Version keeps its default of 1.
TEST_F(SiteSettings, UnreadableVersionIsReportedAndTheRestStillRead) {
    const std::string file = "Version = abc\r\ntotoOfficialTotoUrl = &x=1\r\n";
    folder.write(Path, file);
    basTotoSettings::LoadTotoSettings();
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].icon, MessageIcon::Error);
    EXPECT_EQ(boxes.boxes[0].title, "Brenvik");
    EXPECT_EQ(boxes.boxes[0].text, "totoSettings.iniファイルが破損しています。");
    EXPECT_EQ(basTotoSettings::values().Version, 1);
    EXPECT_EQ(basTotoSettings::values().totoOfficialTotoUrl, "&x=1");
    EXPECT_EQ(folder.read(Path), file);
}

// An absent key gives the default of 120, and 0 is accepted. Both "soon" and 2147484 are reported
// as broken and leave the limit at 120.
TEST_F(SiteSettings, ADownloadTimeLimitIsReadWhenTheFileHasOne) {
    struct Case {
        const char* line;
        int32_t limit;
        bool broken;
    };
    for (const Case& c : {Case{"", 120, false}, Case{"DownloadTimeLimit = 45\r\n", 45, false},
                          Case{"DownloadTimeLimit = 0\r\n", 0, false},
                          Case{"DownloadTimeLimit = soon\r\n", 120, true},
                          Case{"DownloadTimeLimit = 2147484\r\n", 120, true}}) {
        SCOPED_TRACE(c.line);
        const std::string file = "Version = 1\r\n" + std::string(c.line);
        folder.write(Path, file);
        // Cleared per case, so each count covers only that case's load.
        boxes.boxes.clear();
        basTotoSettings::LoadTotoSettings();
        EXPECT_EQ(basTotoSettings::values().DownloadTimeLimit, c.limit);
        EXPECT_EQ(boxes.boxes.size(), c.broken ? 1u : 0u);
        EXPECT_EQ(folder.read(Path), file);
    }
    // The file the program writes keeps its layout: the key is the user's to add.
    EXPECT_EQ(basTotoSettings::TotoSettingsText().find("DownloadTimeLimit"), std::string::npos);
}

// The round is zero-padded to four digits: 123 becomes "0123" and 5 becomes "0005". Longer rounds
// such as 12345 keep all their digits, and VoteUrl adds the product's suffix.
TEST(OperatorSite, PageAddressesCarryTheRoundInFourDigits) {
    namespace site = operator_site;
    EXPECT_EQ(site::ScheduleUrl("https://h/s?holdCntId=", 123), "https://h/s?holdCntId=0123");
    EXPECT_EQ(site::VoteUrl("https://h/v?holdCntId=", 5, site::TotoProduct),
              "https://h/v?holdCntId=0005&commodityId=01");
    EXPECT_EQ(site::ResultUrl("r=", 12345), "r=12345");
}

}  // namespace
}  // namespace brenvik
