/*
 * Tests the command line as an installed program, laid out by InstalledLayout: an install tree
 * under usr and separate config, data, cache and documents folders. `check` must read the install
 * and write only the user's settings, and snapshots taken before and after show that the usr tree
 * is unchanged. The ImportPortable fixture builds an old portable copy for `import-portable`. Its
 * tests check which files are carried into the user folders, which existing files are kept, that a
 * downloaded table is taken only when it is newer than the shipped one, and which source folders
 * are refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "CliRun.h"
#include "app/ProgramFolder.h"
#include "cli/Cli.h"
#include "support/InstalledLayout.h"
#include "support/Recorders.h"

namespace brenvik {
namespace {

namespace fs = std::filesystem;
using test::InstalledLayout;

using clitest::Outcome;
using clitest::run;

TEST(InstalledCli, CheckReadsTheInstallAndWritesOnlyTheUsersSettings) {
    InstalledLayout tree;
    const auto before = InstalledLayout::snapshot(tree.root / "usr");
    const Outcome r = run({"check"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "ok\n");
    // A settings file created in the config folder is the only write that check is expected to
    // make.
    EXPECT_TRUE(fs::is_regular_file(fs::path(tree.folders.config) / "totoSettings.ini"));
    EXPECT_EQ(InstalledLayout::snapshot(tree.root / "usr"), before);

    const Outcome f = run({"folders"});
    // Each output line is a kind, a TAB and a folder. Patterns are listed twice: first the user's
    // data ExData, then the shipped ExData.
    EXPECT_EQ(f.out, "layout\tinstalled\nshipped\t" + (tree.shipped / "SysData").string() +
                         "\nsettings\t" + tree.folders.config + "\ndata\t" + tree.folders.data +
                         "\npatterns\t" + tree.folders.data + "/ExData\npatterns\t" +
                         (tree.shipped / "ExData").string() + "\ncache\t" + tree.folders.cache +
                         "\ndocuments\t" + tree.folders.documents + "\n");
}

class ImportPortable : public ::testing::Test {
  protected:
    // `portable` is built from tree.root. That works because `tree` is declared before `portable`,
    // and members are initialized in declaration order.
    ImportPortable() : portable(tree.root / "old-copy") {
        const auto shippedVersion =
            tableVersion(InstalledLayout::read(tree.shipped / "SysData/TeamName2.dat"));
        // The test versions sit one above and one below the shipped TeamName2.dat's version, so
        // each test can pick a newer or an older downloaded table.
        newer = "Version = " + std::to_string(shippedVersion->first + 1) + "\r\nRevision = 0\r\n";
        older = "Version = " + std::to_string(shippedVersion->first - 1) + "\r\nRevision = 0\r\n";
        // These are the old copy's shipped data files, which must not be imported.
        for (const char* name : {"Qel.dat", "TeamName.dat", "J1J2.dat"})
            InstalledLayout::write(portable / "SysData" / name, "shipped with the old copy");
        InstalledLayout::write(portable / "SysData/Brenvik.ini", "Version = 1.05\r\n");
        InstalledLayout::write(portable / "SysData/Printer.ini", "printer\r\n");
        InstalledLayout::write(portable / "SysData/toto_Vote/toto_vote_1500.xml", "old vote");
        InstalledLayout::write(portable / "SysData/toto_Result/toto_result_1500.xml", "result");
        InstalledLayout::write(portable / "SysData/Temp/Brenvik_Result_1501.dat", "marks");
        InstalledLayout::write(portable / "SysData/TeamName3.dat", "mine\r\n");
        InstalledLayout::write(portable / "ExData/qel101.dat", "extra patterns");
        InstalledLayout::write(portable / "UserData/Brenvik/予想.kvr", "prediction");
    }
    fs::path own(const std::string& name) const { return fs::path(tree.folders.data) / name; }

    InstalledLayout tree;
    test::MessageRecorder boxes;
    fs::path portable;
    std::string newer, older;
};

TEST_F(ImportPortable, CopiesSettingsAndDataAndKeepsWhatIsThere) {
    const fs::path config = tree.folders.config;
    // An existing settings file gets replaced, and its old content goes to Brenvik.ini.bak.
    InstalledLayout::write(config / "Brenvik.ini", "Version = 1.00\r\n");  // the first start's
    // An existing vote file in the user's data is kept rather than overwritten.
    InstalledLayout::write(own("toto_Vote/toto_vote_1500.xml"), "newer vote");
    InstalledLayout::write(portable / "SysData/TeamName2.dat", newer);
    const auto before = InstalledLayout::snapshot(tree.root / "usr");

    const Outcome r = run({"import-portable", portable.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(InstalledLayout::read(config / "Brenvik.ini"), "Version = 1.05\r\n");
    EXPECT_EQ(InstalledLayout::read(config / "Brenvik.ini.bak"), "Version = 1.00\r\n");
    EXPECT_EQ(InstalledLayout::read(config / "Printer.ini"), "printer\r\n");
    EXPECT_EQ(InstalledLayout::read(own("toto_Vote/toto_vote_1500.xml")), "newer vote");
    EXPECT_EQ(InstalledLayout::read(own("toto_Result/toto_result_1500.xml")), "result");
    EXPECT_EQ(InstalledLayout::read(own("Temp/Brenvik_Result_1501.dat")), "marks");
    EXPECT_EQ(InstalledLayout::read(own("TeamName3.dat")), "mine\r\n");
    EXPECT_EQ(InstalledLayout::read(own("TeamName2.dat")), newer);
    // Because the imported table is newer, the program now resolves TeamName2.dat to the user's
    // copy.
    EXPECT_EQ(programFolder().replaceableFile("TeamName2.dat"), own("TeamName2.dat").string());
    EXPECT_EQ(InstalledLayout::read(own("ExData/qel101.dat")), "extra patterns");
    // Files from UserData/Brenvik go to the documents folder.
    EXPECT_EQ(InstalledLayout::read(fs::path(tree.folders.documents) / "予想.kvr"), "prediction");
    // The shipped data of the old copy is not carried over, and the install is untouched.
    for (const char* name : {"Qel.dat", "TeamName.dat", "J1J2.dat"})
        EXPECT_FALSE(fs::exists(own(name)));
    EXPECT_EQ(InstalledLayout::snapshot(tree.root / "usr"), before);
    EXPECT_NE(r.out.find("kept\t" + own("toto_Vote/toto_vote_1500.xml").string() + "\n"),
              std::string::npos);
    // Eight files are copied: the two .ini files, the result, the Temp file, TeamName3, TeamName2,
    // qel101 and the .kvr. The vote file is the one kept.
    EXPECT_NE(r.out.find("8 copied, 1 kept\n"), std::string::npos) << r.out;

    // Again: nothing new, and the settings are already the same.
    const Outcome again = run({"import-portable", (portable / "SysData").string()});
    ASSERT_EQ(again.code, 0) << again.err;
    EXPECT_NE(again.out.find("0 copied, 8 kept\n"), std::string::npos) << again.out;
    EXPECT_EQ(InstalledLayout::read(config / "Brenvik.ini.bak"), "Version = 1.00\r\n");
}

TEST_F(ImportPortable, AnOlderDownloadedTableStaysBehind) {
    InstalledLayout::write(portable / "SysData/TeamName2.dat", older);
    ASSERT_EQ(run({"import-portable", portable.string()}).code, 0);
    // An older downloaded table is not copied.
    EXPECT_FALSE(fs::exists(own("TeamName2.dat")));
}

TEST_F(ImportPortable, RefusesWhatIsNoPortableCopyAndAPortableTarget) {
    // A folder with no SysData inside is refused.
    const Outcome none = run({"import-portable", (tree.root / "nothing").string()});
    EXPECT_EQ(none.code, 1);
    EXPECT_EQ(none.err,
              "brenvik-cli: no SysData folder in " + (tree.root / "nothing").string() + "\n");
    // The install's own shipped SysData cannot be imported.
    const Outcome self = run({"import-portable", (tree.shipped / "SysData").string()});
    EXPECT_EQ(self.code, 1);
    EXPECT_NE(self.err.find("is the installed program's own data"), std::string::npos);
    // Calling import-portable with no folder argument is a usage error.
    EXPECT_EQ(run({"import-portable"}).code, 2);

    // While a temporary program folder exists, the program runs portable. The import is then
    // refused, and nothing is written into that folder.
    test::TempProgramFolder elsewhere;  // a portable program now
    const Outcome portableTarget = run({"import-portable", portable.string()});
    EXPECT_EQ(portableTarget.code, 1);
    EXPECT_NE(portableTarget.err.find("runs portable from " + elsewhere.path().string()),
              std::string::npos);
    EXPECT_FALSE(elsewhere.exists("SysData/Brenvik.ini"));
}

}  // namespace
}  // namespace brenvik
