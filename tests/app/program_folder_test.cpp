/*
 * Tests where ProgramFolder puts shipped data, settings, user data, cache and user files. Portable
 * mode keeps everything under the program folder, while installed mode reads shipped data in place
 * and writes to XDG folders. The tests also check how detect chooses a mode from the environment
 * and executable, how the XDG variables and user-dirs file are read with notes on bad values, and
 * when a user's team table replaces the shipped one.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>

#include "app/ProgramFolder.h"
#include "support/InstalledLayout.h"

namespace brenvik {
namespace {

namespace fs = std::filesystem;
using test::InstalledLayout;

// Builds a fake environment in which an unset variable reads as an empty string, with a fixed
// executable and account home unless they are given.
ProgramFolder::Environment environment(std::map<std::string, std::string> vars,
                                       std::string executable = "/opt/x/bin/brenvik",
                                       std::string accountHome = "/home/account") {
    ProgramFolder::Environment env;
    env.variable = [vars = std::move(vars)](const std::string& name) {
        const auto it = vars.find(name);
        return it == vars.end() ? std::string() : it->second;
    };
    env.executable = std::move(executable);
    env.accountHome = std::move(accountHome);
    return env;
}

// The trailing slash of "/p/" is dropped. Settings, downloaded data and cache all go under
// SysData, and there is a single ExData folder.
TEST(ProgramFolderLayout, PortableKeepsEverythingUnderTheProgramFolder) {
    ProgramFolder f;
    f.setPath("/p/");
    EXPECT_TRUE(f.portable());
    EXPECT_EQ(f.path(), "/p");
    EXPECT_EQ(f.join("SysData/Temp"), "/p/SysData/Temp");
    EXPECT_EQ(f.shippedDataFolder(), "/p/SysData");
    EXPECT_EQ(f.shippedFile("Qel.dat"), "/p/SysData/Qel.dat");
    EXPECT_EQ(f.settingsFile("Brenvik.ini"), "/p/SysData/Brenvik.ini");
    EXPECT_EQ(f.dataPath("toto_Vote/toto_vote_001.xml"), "/p/SysData/toto_Vote/toto_vote_001.xml");
    EXPECT_EQ(f.replaceableFile("TeamName2.dat"), "/p/SysData/TeamName2.dat");
    EXPECT_EQ(f.exDataFolders(), std::vector<std::string>{"/p/ExData"});
    EXPECT_EQ(f.userFilesFolder(), "/p/UserData/Brenvik");
    EXPECT_EQ(f.cacheFolder(), "/p/SysData/Cache");
    EXPECT_EQ(f.startupFolders(),
              (std::vector<std::string>{"/p/SysData", "/p/SysData/Temp", "/p/ExData"}));
}

// path() is the user data folder, so relative names resolve there. The user's ExData is searched
// before the shipped one, and the start-up folders never include the shipped tree.
TEST(ProgramFolderLayout, InstalledReadsShippedDataInPlaceAndWritesToTheUserFolders) {
    ProgramFolder f;
    f.setInstalled({"/usr/share/brenvik", "/h/.config/brenvik", "/h/.local/share/brenvik",
                    "/h/.cache/brenvik", "/h/Documents/Brenvik"});
    EXPECT_FALSE(f.portable());
    EXPECT_EQ(f.path(), "/h/.local/share/brenvik");  // relative names never reach /usr
    EXPECT_EQ(f.shippedFile("Qel.dat"), "/usr/share/brenvik/SysData/Qel.dat");
    EXPECT_EQ(f.settingsFile("Printer.ini"), "/h/.config/brenvik/Printer.ini");
    EXPECT_EQ(f.dataPath("Temp"), "/h/.local/share/brenvik/Temp");
    EXPECT_EQ(f.exDataFolders(), (std::vector<std::string>{"/h/.local/share/brenvik/ExData",
                                                           "/usr/share/brenvik/ExData"}));
    EXPECT_EQ(f.userFilesFolder(), "/h/Documents/Brenvik");
    EXPECT_EQ(f.cacheFolder(), "/h/.cache/brenvik");
    EXPECT_EQ(f.startupFolders(),
              (std::vector<std::string>{"/h/.config/brenvik", "/h/.local/share/brenvik",
                                        "/h/.local/share/brenvik/Temp",
                                        "/h/.local/share/brenvik/ExData"}));
    // Going back to a program folder forgets the installed folders.
    f.setPath("/p");
    EXPECT_EQ(f.settingsFile("Printer.ini"), "/p/SysData/Printer.ini");
}

// The cases are checked in order of precedence: BRENVIK_HOME, then a SysData folder beside the
// executable, then share/brenvik above bin. With none of these, the mode stays portable in the
// executable's folder. No case adds a note.
TEST(ProgramFolderLayout, DetectChoosesByWhatLiesBesideTheExecutable) {
    InstalledLayout tree;  // a prefix with share/brenvik/SysData
    const fs::path bin = tree.root / "usr/bin";
    const fs::path portable = tree.root / "portable";
    fs::create_directories(bin);
    fs::create_directories(portable / "SysData");
    fs::create_directories(tree.root / "bare");
    struct Case {
        const char* name;
        std::map<std::string, std::string> vars;
        fs::path executable;
        bool portable;
        fs::path folder;  // the program folder, or the shipped folder when installed
    };
    const Case cases[] = {
        {"BRENVIK_HOME wins",
         {{"BRENVIK_HOME", "/elsewhere"}},
         bin / "brenvik",
         true,
         "/elsewhere"},
        {"writable SysData beside", {}, portable / "brenvik", true, portable},
        {"share/brenvik from bin",
         {{"HOME", tree.home.string()}},
         bin / "brenvik",
         false,
         tree.shipped},
        {"neither: the start-up check reports",
         {},
         tree.root / "bare/brenvik",
         true,
         tree.root / "bare"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> notes;
        const ProgramFolder f = ProgramFolder::detect(environment(c.vars, c.executable), notes);
        EXPECT_EQ(f.portable(), c.portable);
        EXPECT_EQ(c.portable ? f.path() : f.installed().shipped, c.folder.string());
        EXPECT_TRUE(notes.empty());
    }
}

// The program's own folder is "brenvik" under config, data and cache, but "Brenvik" under
// documents. A trailing slash in a variable is dropped.
TEST(ProgramFolderLayout, XdgVariablesAndTheirFaults) {
    InstalledLayout tree;
    const std::string h = tree.home.string();
    const std::string file = (tree.root / "a-file").string();
    InstalledLayout::write(file, "x");
    struct Case {
        const char* name;
        std::map<std::string, std::string> vars;
        std::string config, data, cache, documents;
        std::vector<std::string> notes;
    };
    const Case cases[] = {
        {"defaults under HOME",
         {{"HOME", h}},
         h + "/.config/brenvik",
         h + "/.local/share/brenvik",
         h + "/.cache/brenvik",
         h + "/Documents/Brenvik",
         {}},
        {"absolute variables",
         {{"HOME", h},
          {"XDG_CONFIG_HOME", "/c/"},
          {"XDG_DATA_HOME", "/d"},
          {"XDG_CACHE_HOME", "/k"},
          {"XDG_DOCUMENTS_DIR", "/docs"}},
         "/c/brenvik",
         "/d/brenvik",
         "/k/brenvik",
         "/docs/Brenvik",
         {}},
        {"a relative value is ignored",
         {{"HOME", h}, {"XDG_CONFIG_HOME", "conf"}},
         h + "/.config/brenvik",
         h + "/.local/share/brenvik",
         h + "/.cache/brenvik",
         h + "/Documents/Brenvik",
         {"環境変数 XDG_CONFIG_HOME の値(conf)は絶対パスではないため無視します。"}},
        {"a value naming a file is ignored",
         {{"HOME", h}, {"XDG_DATA_HOME", file}},
         h + "/.config/brenvik",
         h + "/.local/share/brenvik",
         h + "/.cache/brenvik",
         h + "/Documents/Brenvik",
         {"環境変数 XDG_DATA_HOME の値(" + file + ")はフォルダではないため無視します。"}},
        {"no HOME: the account's",
         {},
         "/home/account/.config/brenvik",
         "/home/account/.local/share/brenvik",
         "/home/account/.cache/brenvik",
         "/home/account/Documents/Brenvik",
         {}},
        {"a relative HOME: the account's, said",
         {{"HOME", "h"}},
         "/home/account/.config/brenvik",
         "/home/account/.local/share/brenvik",
         "/home/account/.cache/brenvik",
         "/home/account/Documents/Brenvik",
         {"環境変数 HOME の値(h)は絶対パスではないため、/home/account を使います。"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> notes;
        // The shipped folder is passed through unchanged.
        const auto f = ProgramFolder::xdgFolders("/s", environment(c.vars), notes);
        EXPECT_EQ(f.shipped, "/s");
        EXPECT_EQ(f.config, c.config);
        EXPECT_EQ(f.data, c.data);
        EXPECT_EQ(f.cache, c.cache);
        EXPECT_EQ(f.documents, c.documents);
        EXPECT_EQ(notes, c.notes);
    }
}

// "$HOME" is expanded only as a whole word, and values must be quoted and absolute. Trailing
// slashes are dropped, CRLF is accepted, and the last entry wins. Anything rejected gives an empty
// string.
TEST(ProgramFolderLayout, DocumentsFolderFromTheDesktopsUserDirs) {
    struct Case {
        const char* text;
        const char* documents;
    };
    const Case cases[] = {
        {"XDG_DOCUMENTS_DIR=\"$HOME/ドキュメント\"\n", "/h/ドキュメント"},
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"/data/docs/\"\n",
         "/data/docs"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/a\"\r\nXDG_DOCUMENTS_DIR=\"$HOME/b\"\r\n",
         "/h/b"},                                 // last wins
        {"XDG_DOCUMENTS_DIR=\"$HOME\"\n", "/h"},  // "none": the caller falls back
        {"XDG_DOCUMENTS_DIR=\"relative\"\n", ""},
        {"XDG_DOCUMENTS_DIR=\"$HOMEX/a\"\n", ""},
        {"XDG_DOCUMENTS_DIR=$HOME/unquoted\n", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(xdg::documentsFromUserDirs(c.text, "/h"), c.documents);

    // The file in the configuration folder, and a "$HOME" entry meaning ~/Documents.
    InstalledLayout tree;
    const std::string h = tree.home.string();
    std::vector<std::string> notes;
    // With no XDG_CONFIG_HOME, the user-dirs file is read from HOME/.config.
    InstalledLayout::write(tree.home / ".config/user-dirs.dirs",
                           "XDG_DOCUMENTS_DIR=\"$HOME/文書\"\n");
    EXPECT_EQ(ProgramFolder::xdgFolders("/s", environment({{"HOME", h}}), notes).documents,
              h + "/文書/Brenvik");
    InstalledLayout::write(tree.home / ".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME\"\n");
    // An entry equal to HOME itself means no documents folder, so the default Documents is used.
    EXPECT_EQ(ProgramFolder::xdgFolders("/s", environment({{"HOME", h}}), notes).documents,
              h + "/Documents/Brenvik");
}

// The user's copy in the data folder is used unless the shipped table has a higher Version. An
// equal Version wins for the user at any Revision tested, and so does a copy with no Version at
// all.
TEST(ProgramFolderLayout, UsersTeamNamesWinUnlessTheShippedTableIsNewer) {
    InstalledLayout tree;
    const fs::path own = fs::path(tree.folders.data);
    const std::string shipped2 = (tree.shipped / "SysData/TeamName2.dat").string();
    const auto shippedVersion = tableVersion(InstalledLayout::read(shipped2));
    ASSERT_TRUE(shippedVersion);
    const auto [version, revision] = *shippedVersion;

    // Without a copy of its own, the user gets the shipped file's full path.
    EXPECT_EQ(programFolder().replaceableFile("TeamName2.dat"), shipped2);  // no own copy
    EXPECT_EQ(programFolder().replaceableFile("TeamName3.dat"),
              (tree.shipped / "SysData/TeamName3.dat").string());
    InstalledLayout::write(own / "TeamName3.dat", "; mine\r\nA = B\r\n");
    EXPECT_EQ(programFolder().replaceableFile("TeamName3.dat"), (own / "TeamName3.dat").string());

    struct Case {
        std::string text;
        bool own;
    };
    const Case cases[] = {
        {"Version = " + std::to_string(version) + "\r\nRevision = " + std::to_string(revision + 1) +
             "\r\n",
         true},
        {"Version = " + std::to_string(version) + "\r\nRevision = " + std::to_string(revision) +
             "\r\n",
         true},
        {"Version = " + std::to_string(version - 1) + "\r\nRevision = 9\r\n", false},
        {"; no version at all\r\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        InstalledLayout::write(own / "TeamName2.dat", c.text);
        EXPECT_EQ(programFolder().replaceableFile("TeamName2.dat"),
                  c.own ? (own / "TeamName2.dat").string() : shipped2);
    }
}

// Key case is ignored, spaces around "=" are optional, and a missing Revision counts as 0. A
// missing or non-numeric Version gives no result.
TEST(ProgramFolderLayout, TableVersion) {
    using V = std::optional<std::pair<long, long>>;
    EXPECT_EQ(tableVersion("; x\r\nVersion = 2026\r\nRevision = 3\r\n"), V({2026, 3}));
    EXPECT_EQ(tableVersion("version=7\n"), V({7, 0}));
    EXPECT_EQ(tableVersion("Revision = 3\r\n"), V());
    EXPECT_EQ(tableVersion("Version = 20x6\r\n"), V());
    // A Version too large for long gives no result rather than a wrapped number.
    EXPECT_EQ(tableVersion("Version = 99999999999999999999\r\n"), V());
}

}  // namespace
}  // namespace brenvik
