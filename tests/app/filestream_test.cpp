/*
 * Tests clsFileStream against a temporary program folder. Text saves are checked as CP932 bytes on
 * disk and loaded back as UTF-8, while binary saves are checked byte for byte. Failures are
 * checked through the message boxes caught by MessageRecorder. Saves go through a temporary file,
 * and the tests check that a failed or killed save keeps the old file, that links and permissions
 * survive, and that no temporary files are left in the folder.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "FileSizeLimit.h"
#include "app/clsFileStream.h"
#include "support/Recorders.h"

namespace brenvik {
namespace {

namespace fs = std::filesystem;

// Lists only the entry names directly in the folder and sorts them, so the expected lists do not
// depend on directory iteration order.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// Relative names are taken from the temporary program folder, and LoadFromFile also accepts the
// absolute path built from home.
TEST(clsFileStream, TextIsCp932OnDiskAndUtf8InMemory) {
    test::TempProgramFolder home;
    test::MessageRecorder rec;
    clsFileStream fs;
    ASSERT_TRUE(fs.SaveToFile("UserData/Brenvik/new/a.txt", "本命\r\n①～"));  // folders made
    EXPECT_EQ(home.read("UserData/Brenvik/new/a.txt"), "\x96\x7B\x96\xBD\r\n\x87\x40\x81\x60");
    std::string text;
    ASSERT_TRUE(fs.LoadFromFile(home.str() + "/UserData/Brenvik/new/a.txt", text));
    EXPECT_EQ(text, "本命\r\n①～");

    // The strings are built with an explicit length of 4 so the leading NUL is part of the
    // content; a binary save keeps NUL, 0xFF and CRLF unchanged.
    ASSERT_TRUE(fs.SaveToBinaryFile("b.bin", std::string("\0\xFF\r\n", 4)));
    EXPECT_EQ(home.read("b.bin"), std::string("\0\xFF\r\n", 4));
    std::string bytes;
    ASSERT_TRUE(fs.LoadBytes("b.bin", bytes));
    EXPECT_EQ(bytes, std::string("\0\xFF\r\n", 4));
    // Only the two saved entries remain in the program folder, so neither save left a temporary
    // file behind.
    EXPECT_EQ(namesIn(home.path()), (std::vector<std::string>{"UserData", "b.bin"}));
    EXPECT_TRUE(rec.boxes.empty());
}

TEST(clsFileStream, LoadCutsTheTextAtTheFirstNul) {
    test::TempProgramFolder home;
    home.write("a.txt", std::string("abc\0def", 7));
    clsFileStream fs;
    // The old "old" is replaced, not appended to, and everything from the NUL on is dropped.
    std::string text = "old";
    ASSERT_TRUE(fs.LoadFromFile("a.txt", text));
    EXPECT_EQ(text, "abc");
}

// A missing file gives a Warning box naming the full path, and the output string keeps its
// previous value.
TEST(clsFileStream, MissingFileIsReportedOnlyWithErrMessage) {
    test::TempProgramFolder home;
    test::MessageRecorder rec;
    clsFileStream fs;
    std::string text = "kept";
    EXPECT_FALSE(fs.LoadFromFile("SysData/none.dat", text));
    EXPECT_EQ(text, "kept");
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_EQ(rec.boxes[0].icon, MessageIcon::Warning);
    EXPECT_EQ(rec.boxes[0].title, "Brenvik / clsFileStream / LoadFromFile");
    EXPECT_EQ(rec.boxes[0].text, "ファイルが存在しません。\r\n" + home.str() + "/SysData/none.dat");

    // After ErrMessage(false) the same failure still returns false, but no second box appears.
    fs.ErrMessage(false);
    EXPECT_FALSE(fs.LoadFromFile("SysData/none.dat", text));
    EXPECT_EQ(rec.boxes.size(), 1u);
}

// A folder where a file is expected is reported as run-time error 75 in an Error box, and that box
// carries no path.
TEST(clsFileStream, ReadingAFolderIsARunTimeError) {
    test::TempProgramFolder home;
    fs::create_directories(home.path() / "SysData/x.dat");
    test::MessageRecorder rec;
    clsFileStream fs;
    fs.ErrMessage(false);  // only the missing-file message is switched off
    std::string text;
    EXPECT_FALSE(fs.LoadFromFile("SysData/x.dat", text));
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_EQ(rec.boxes[0].icon, MessageIcon::Error);
    EXPECT_EQ(rec.boxes[0].text, "パス名が無効です。 ( 75 )");
}

TEST(clsFileStream, FailedWriteLeavesTheOldFileIntact) {
    test::TempProgramFolder home;
    const std::string old = "old content\r\n";
    home.write("SysData/a.txt", old);
    test::MessageRecorder rec;
    clsFileStream fs;
    {
        // The limit holds only inside this block, so each 100000-byte write fails once the file
        // passes 4096 bytes.
        test::FileSizeLimit limit(4096);
        EXPECT_FALSE(fs.SaveToFile("SysData/a.txt", std::string(100000, 'x')));
        EXPECT_FALSE(fs.SaveToBinaryFile("SysData/a.txt", std::string(100000, 'y')));
    }
    // The old content survives both failed writes, so the target is not truncated before the new
    // data is complete.
    EXPECT_EQ(home.read("SysData/a.txt"), old);
    EXPECT_EQ(namesIn(home.path() / "SysData"), std::vector<std::string>{"a.txt"});  // no leftovers
    ASSERT_EQ(rec.boxes.size(), 2u);
    EXPECT_EQ(rec.boxes[0].icon, MessageIcon::Error);
    EXPECT_EQ(rec.boxes[0].title, "Brenvik / clsFileStream / SaveToFile");
    // The message names the file it could not write.
    const std::string path = home.str() + "/SysData/a.txt";
    // For a failed save the path follows the description, and the error number comes last.
    EXPECT_EQ(rec.boxes[0].text, "デバイス I/O エラーです。\r\n" + path + " ( 57 )");
    EXPECT_EQ(rec.boxes[1].title, "Brenvik / clsFileStream / SaveToBinaryFile");
    // A full disk is told as such.
    EXPECT_EQ(
        clsFileSystemObject::ToRuntimeError(std::make_error_code(std::errc::no_space_on_device))
            .description(),
        "ディスクの空き容量が不足しています。");
}

// Saving onto an existing folder fails with error 75, and the folder with its contents stays as it
// was.
TEST(clsFileStream, SaveOntoAFolderFailsAndKeepsIt) {
    test::TempProgramFolder home;
    home.write("SysData/a.txt/inner", "keep");
    home.write("file", "x");
    test::MessageRecorder rec;
    clsFileStream fs;
    EXPECT_FALSE(fs.SaveToFile("SysData/a.txt", "new"));
    EXPECT_EQ(home.read("SysData/a.txt/inner"), "keep");
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_EQ(rec.boxes[0].text, "パス名が無効です。\r\n" + home.str() + "/SysData/a.txt ( 75 )");
    EXPECT_EQ(namesIn(home.path() / "SysData"), std::vector<std::string>{"a.txt"});

    // A folder that cannot be made fails without a message.
    EXPECT_FALSE(fs.SaveToFile("file/sub/a.txt", "new"));
    // The box count is still 1, so the failed folder creation added no box.
    EXPECT_EQ(rec.boxes.size(), 1u);
}

// One link is relative and the other is absolute and dangling. Saving through either writes the
// target, which creates real/new.txt for the dangling link. The target keeps its mode bits, and
// neither folder gains a temporary file.
TEST(clsFileStream, ReplacingKeepsTheLinkAndThePermissions) {
    test::TempProgramFolder home;
    home.write("real/a.txt", "old");
    fs::permissions(home.path() / "real/a.txt",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_directories(home.path() / "links");
    fs::create_symlink("../real/a.txt", home.path() / "links/a.txt");
    fs::create_symlink(home.path() / "real/new.txt", home.path() / "links/dangling.txt");
    test::MessageRecorder rec;
    clsFileStream file;
    ASSERT_TRUE(file.SaveToFile("links/a.txt", "new"));
    ASSERT_TRUE(file.SaveToFile("links/dangling.txt", "made"));
    // The links stay links; their targets got the text.
    EXPECT_TRUE(fs::is_symlink(home.path() / "links/a.txt"));
    EXPECT_TRUE(fs::is_symlink(home.path() / "links/dangling.txt"));
    EXPECT_EQ(home.read("real/a.txt"), "new");
    EXPECT_EQ(home.read("real/new.txt"), "made");
    EXPECT_EQ(fs::status(home.path() / "real/a.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(namesIn(home.path() / "real"), (std::vector<std::string>{"a.txt", "new.txt"}));
    EXPECT_EQ(namesIn(home.path() / "links"), (std::vector<std::string>{"a.txt", "dangling.txt"}));
    EXPECT_TRUE(rec.boxes.empty());
}

// Temporary files are named ".<name>.tmp<number>-<number>". A save removes such files for its own
// name, but keeps those of other names, names outside that pattern, and any file still locked.
TEST(clsFileStream, ASaveRemovesWhatAKilledSaveOfTheFileLeftBehind) {
    test::TempProgramFolder home;
    home.write("SysData/a.txt", "old");
    home.write("SysData/.a.txt.tmp12345-0", "half");    // killed mid-write
    home.write("SysData/.b.txt.tmp12345-0", "other");   // another file's: not this save's
    home.write("SysData/.a.txt.tmp-note", "a user's");  // not a name a save makes
    // A save of the same file running in another process holds its temporary file.
    home.write("SysData/.a.txt.tmp999-7", "busy");
    const std::string busy = (home.path() / "SysData/.a.txt.tmp999-7").string();
    // A read-only descriptor is enough for flock, and the exclusive lock stands for a live save in
    // another process.
    const int fd = ::open(busy.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    test::MessageRecorder rec;
    ASSERT_TRUE(clsFileStream().SaveToFile("SysData/a.txt", "new"));
    ::close(fd);
    EXPECT_EQ(home.read("SysData/a.txt"), "new");
    EXPECT_EQ(namesIn(home.path() / "SysData"),
              (std::vector<std::string>{".a.txt.tmp-note", ".a.txt.tmp999-7", ".b.txt.tmp12345-0",
                                        "a.txt"}));
    EXPECT_TRUE(rec.boxes.empty());
}

}  // namespace
}  // namespace brenvik
