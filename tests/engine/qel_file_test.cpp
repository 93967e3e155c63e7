/*
 * Tests clsQelFile, the reader of pattern library text, through its two ways in. LoadText parses
 * one text already in memory into a caller's vector of PatternRecord. GetAllData reads the library
 * files below a temporary program folder into the shared table seen through PatternTable() and
 * PatternCount(). Each test records the message boxes raised during the read and checks them
 * exactly, so titles, texts and line numbers are all under test. Some faults only skip their line
 * and the result stays true; others stop the read and return false, keeping the patterns already
 * read.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/Cp932.h"
#include "engine/PatternTable.h"
#include "engine/clsQelFile.h"
#include "support/Recorders.h"

namespace brenvik {
namespace {

// LoadText reads no file at this path; the path only shows up in the reports, as tail builds them.
const std::string Path = "/lib/Qel.dat";
const std::string LoadTitle = "Brenvik / clsQelFile / Load";

// Result of one LoadText call: its return value, the records it produced and every box raised
// while it ran.
struct Loaded {
    bool ok = false;
    std::vector<PatternRecord> table;
    std::vector<test::RecordedMessage> boxes;
};

// Lines joined with CR LF and stored as CP932, as the files are.
std::string fileOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    return cp932::fromUtf8(text);
}

// The recorder is made before the reader and outlives the call, so every box of the load lands in
// rec.boxes; they are copied out before rec is destroyed.
Loaded load(const std::vector<std::string>& lines) {
    test::MessageRecorder rec;
    Loaded r;
    clsQelFile qel;
    r.ok = qel.LoadText(fileOf(lines), Path, r.table);
    r.boxes = rec.boxes;
    return r;
}

// Ending of each per-line report: the path, then the 1-based line number, where comment and blank
// lines count as lines too.
std::string tail(int line) {
    return "\r\nFile:" + Path + "\r\nLine:" + std::to_string(line);
}

const std::string List1 = "PatternList, 1, 通常マルチ, 全ての組合せ";
// Plain pattern line: shape D01T00, Listed 1, ID 100, five percentages, list 1, Kind 10000, the
// code field "-", and "@" for the list's default note.
const std::string Plain = "D01T00, 1, 100, 100:100:50:50:0, 1, 10000, -, @";

// The expectations give the field order of a pattern line: shape, Listed, ID, five colon-separated
// percentages, list number, Kind, blank-separated codes and note. Blanks around keywords and
// fields are dropped, and a percentage of 999 is taken as written. Each backslash in the note
// starts a new note line; every note line gets a leading blank, and the lines are joined with CR
// LF.
TEST(QelFile, ReadsEveryFieldOfAPatternLine) {
    const auto r =
        load({"; library", "", "FileID, 1", "FileBuild, 7", "FileType, Qel", "CheckID, 3",
              "PatternCount, 1", "  PatternList , 2 , 条件マルチ１ , 既定 ",
              "D02T01, 0, 20101, 75:100:25:50:999, 2, 1, 000 011 101 110, "
              "一行目\\条件：本命を１試合まで"});
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.boxes.empty());
    ASSERT_EQ(r.table.size(), 1u);
    const PatternRecord& p = r.table[0];
    EXPECT_EQ(p.ID, 20101);
    EXPECT_EQ(p.Listed, 0);
    EXPECT_EQ(p.Doubles, 2);
    EXPECT_EQ(p.Triples, 1);
    EXPECT_EQ((std::vector<int32_t>{p.Pct12, p.Pct123, p.Pct1, p.Pct2, p.Pct3}),
              (std::vector<int32_t>{75, 100, 25, 50, 999}));
    EXPECT_EQ(p.ListText, "条件マルチ１");
    EXPECT_EQ(p.Kind, 1);
    EXPECT_EQ(p.Codes, (std::vector<std::string>{"000", "011", "101", "110"}));
    EXPECT_EQ(p.Note, " 一行目\r\n 条件：本命を１試合まで");
}

// A pattern line copies its list's text and note when it is read. List 5 is redefined between the
// first two patterns, yet table[0] keeps A and B. A PatternCount line may come last; its 3 matches
// the three patterns, so no box is raised.
TEST(QelFile, AtNoteTakesTheListsDefaultNoteAndLaterListsReplaceEarlierOnes) {
    const auto r = load({"PatternList, 5, A, B", "D01T00, 1, 1, 0:0:0:0:0, 5, 0, 0, @",
                         "PatternList, 5, C, D", "D01T00, 1, 2, 0:0:0:0:0, 5, 0, 0, @",
                         "D01T00, 1, 3, 0:0:0:0:0, 5, 0, 0, own\\note", "PatternCount, 3"});
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.boxes.empty());
    ASSERT_EQ(r.table.size(), 3u);
    EXPECT_EQ(r.table[0].ListText, "A");
    EXPECT_EQ(r.table[0].Note, " B");
    EXPECT_EQ(r.table[1].ListText, "C");
    EXPECT_EQ(r.table[1].Note, " D");
    EXPECT_EQ(r.table[2].Note, " own\r\n note");
}

// Each fault of a file and exactly the boxes it gives.
struct FaultCase {
    const char* name;
    std::vector<std::string> lines;
    // ok is the expected return value, and patterns is the expected table size once the load is
    // over.
    bool ok;
    std::size_t patterns;
    std::vector<std::pair<std::string, std::string>> boxes;  // title, text
};

class QelFileFaults : public testing::TestWithParam<FaultCase> {};

// Comparing the pairs checks the order and number of boxes as well as their wording; every box
// must be a warning.
TEST_P(QelFileFaults, GiveExactlyTheirReports) {
    const FaultCase& c = GetParam();
    const auto r = load(c.lines);
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.table.size(), c.patterns);
    std::vector<std::pair<std::string, std::string>> got;
    for (const auto& b : r.boxes) {
        EXPECT_EQ(b.icon, MessageIcon::Warning);
        got.emplace_back(b.title, b.text);
    }
    EXPECT_EQ(got, c.boxes);
}

// The count report ends with this text and then "declared→found", the declared value first.
const std::string CountTail = "\r\nPatternCountを確認してください。\r\n";

// Cases up to ListNumberNotDefined report and skip their line and return true.
// NonNumericCountIsIgnored takes an unreadable count as 0, giving 0→1. The cases from
// NonNumericIDStopsTheFile to NumberOutsideItsType return false and keep only the patterns before
// the faulty line. In NonNumericIDStopsTheFile the declared 2 against 1 read gives no count box,
// so a stopped read skips the count check. The two composite cases keep the pattern, raise two
// boxes for the same line and still return true.
INSTANTIATE_TEST_SUITE_P(
    Library, QelFileFaults,
    testing::Values(
        FaultCase{"UnknownLineIsReportedAndSkipped",
                  {List1, "Hello, world", Plain, "PatternCount, 1"},
                  true,
                  1,
                  {{LoadTitle, "読込に失敗しました" + tail(2)}}},
        FaultCase{"KeywordsCompareWithLetterCase",
                  {List1, "fileid, 1", Plain, "PatternCount, 1"},
                  true,
                  1,
                  {{LoadTitle, "読込に失敗しました" + tail(2)}}},
        FaultCase{"LeadingBlankBeforeSemicolonIsNoComment",
                  {" ; note", List1, Plain, "PatternCount, 1"},
                  true,
                  1,
                  {{LoadTitle, "読込に失敗しました" + tail(1)}}},
        FaultCase{"PatternListNumberZero",
                  {"PatternList, 0, A, B", List1, Plain, "PatternCount, 1"},
                  true,
                  1,
                  {{LoadTitle, "パターンリストの追加に失敗しました" + tail(1)}}},
        FaultCase{"PatternListNumberNotNumeric",
                  {"PatternList, x, A, B", List1, Plain, "PatternCount, 1"},
                  true,
                  1,
                  {{LoadTitle, "パターンリストの追加に失敗しました" + tail(1)}}},
        FaultCase{"PatternListEmptyNote",
                  {"PatternList, 2, A,  ", List1, Plain, "PatternCount, 1"},
                  true,
                  1,
                  {{LoadTitle, "パターンリストの追加に失敗しました" + tail(1)}}},
        FaultCase{"ListNumberNotDefined",
                  {"D01T00, 1, 100, 1:2:3:4:5, 7, 0, 0 1, x", "PatternCount, 1"},
                  true,
                  1,
                  {{LoadTitle, "パターンリストの取得に失敗しました" + tail(1)}}},
        FaultCase{"DeclaredCountDiffers",
                  {"PatternCount, 3", List1, Plain, "D01T00, 1, 101, 0:0:0:0:0, 1, 0, 0, x"},
                  true,
                  2,
                  {{LoadTitle, "パターン数の記述が間違っています" + CountTail + "3→2"}}},
        FaultCase{"NonNumericCountIsIgnored",
                  {"PatternCount, many", List1, Plain},
                  true,
                  1,
                  {{LoadTitle, "パターン数の記述が間違っています" + CountTail + "0→1"}}},
        FaultCase{"NonNumericIDStopsTheFile",
                  {"PatternCount, 2", List1, Plain, "D01T00, 1, ID, 0:0:0:0:0, 1, 0, 0, x",
                   "D01T00, 1, 102, 0:0:0:0:0, 1, 0, 0, x"},
                  false,
                  1,
                  {{LoadTitle, "読込に失敗しました" + tail(4)}}},
        FaultCase{"FewerThanFivePercentages",
                  {List1, "D01T00, 1, 100, 1:2:3:4, 1, 0, 0, x"},
                  false,
                  0,
                  {{LoadTitle, "読込に失敗しました" + tail(2)}}},
        FaultCase{"KeywordWithTooFewFields",
                  {List1, "PatternList, 3, A"},
                  false,
                  0,
                  {{LoadTitle, "読込に失敗しました" + tail(2)}}},
        FaultCase{"KeywordWithoutValue",
                  {"FileID"},
                  false,
                  0,
                  {{LoadTitle, "読込に失敗しました" + tail(1)}}},
        FaultCase{"ListedAbove255",
                  {List1, "D01T00, 256, 100, 0:0:0:0:0, 1, 0, 0, x"},
                  false,
                  0,
                  {{LoadTitle, "読込に失敗しました" + tail(2)}}},
        FaultCase{"ShapeFieldTooShort",
                  {List1, "D, 1, 100, 0:0:0:0:0, 1, 0, 0, x"},
                  false,
                  0,
                  {{LoadTitle, "読込に失敗しました" + tail(2)}}},
        FaultCase{"NumberOutsideItsType",
                  {"PatternCount, 99999999999"},
                  false,
                  0,
                  {{LoadTitle, "読込に失敗しました" + tail(1)}}},
        FaultCase{
            "CompositeNamingALaterPattern",
            {"PatternCount, 3", List1, "D01T00, 1, 1, 0:0:0:0:0, 1, 0, 0 1, x",
             "D01T01, 1, 3, 0:0:0:0:0, 1, 9999, 1-2, x", "D00T01, 1, 2, 0:0:0:0:0, 1, 0, 0 1 2, x"},
            true,
            3,
            {{"Brenvik / clsQelFile / SetTRiron", "読込に失敗しました" + tail(4)},
             {LoadTitle, "多重理論の取得に失敗しました" + tail(4)}}},
        FaultCase{"CompositeWithoutTwoIDs",
                  {List1, "D01T00, 1, 1, 0:0:0:0:0, 1, 0, 0 1, x",
                   "D02T00, 1, 3, 0:0:0:0:0, 1, 9999, 1-1-1, x", "PatternCount, 2"},
                  true,
                  2,
                  {{"Brenvik / clsQelFile / SetTRiron", "読込に失敗しました" + tail(3)},
                   {LoadTitle, "多重理論の取得に失敗しました" + tail(3)}}}),
    [](const testing::TestParamInfo<FaultCase>& i) { return std::string(i.param.name); });

// Neither pattern 1 nor pattern 2 exists here. The composite therefore stays in the table with its
// raw field "1-2" as its single code and the plain text of list 1.
TEST(QelFile, FailedCompositeKeepsItsFieldAsTheOnlyCode) {
    const auto r = load({List1, "D01T01, 1, 3, 0:0:0:0:0, 1, 9999, 1-2, x", "PatternCount, 1"});
    ASSERT_EQ(r.table.size(), 1u);
    EXPECT_EQ(r.table[0].Codes, std::vector<std::string>{"1-2"});
    EXPECT_EQ(r.table[0].ListText, "通常マルチ");
}

// Composite "11 - 12" (blanks around the dash allowed) takes each code of 12 in turn and appends
// it to every code of 11. Appending 0 and then 1 to 00, 01 and 10 gives 000, 010, 100, 001, 011,
// 101: six codes from 3×2. The list text adds the parts' shapes to the line's own list text. The
// note starts with that text and a second line. Then comes 11's shape tag followed only by the
// middle line of its note, and 12's tag alone, since its note has one line.
TEST(QelFile, CompositeCombinesCodesListTextAndConditionLines) {
    const auto r = load({"PatternCount, 3", "PatternList, 1, 合成, 既定",
                         "D02T00, 1, 11, 0:0:0:0:0, 1, 1, 00 01 10, "
                         "二重\\条件：本命を１試合まで\\おわり",
                         "D00T01, 1, 12, 0:0:0:0:0, 1, 0, 0 1, 三重",
                         "D02T01, 1, 13, 0:0:0:0:0, 1, 9999, 11 - 12, @"});
    ASSERT_EQ(r.table.size(), 3u);
    const PatternRecord& c = r.table[2];
    EXPECT_EQ(c.Kind, 9999);
    EXPECT_EQ(c.Codes, (std::vector<std::string>{"000", "010", "100", "001", "011", "101"}));
    EXPECT_EQ(c.ListText, "合成 　 (Double2＋Triple1)");
    EXPECT_EQ(c.Note,
              " 合成 　 (Double2＋Triple1)\r\n  マルチが１等の時 １等～３等が当選\r\n  [Double2] "
              "条件：本命を１試合まで\r\n  [Triple1]");
}

// The composite's own line names list 2, so its text comes from list 2. Pattern 1's codes 0 and 1,
// each followed by pattern 2's code 0, give 00 and 10.
TEST(QelFile, CompositeTakesTheListTextOfItsOwnLine) {
    const auto r =
        load({"PatternList, 1, 二重, 既定", "PatternList, 2, 多重理論, 既定",
              "D01T00, 1, 1, 0:0:0:0:0, 1, 0, 0 1, a", "D01T00, 1, 2, 0:0:0:0:0, 1, 0, 0, b",
              "D02T00, 1, 3, 0:0:0:0:0, 2, 9999, 1-2, @", "PatternCount, 3"});
    EXPECT_TRUE(r.boxes.empty());
    ASSERT_EQ(r.table.size(), 3u);
    EXPECT_EQ(r.table[2].ListText, "多重理論 　 (Double1＋Double1)");
    EXPECT_EQ(r.table[2].Codes, (std::vector<std::string>{"00", "10"}));
}

// The first text holds bytes outside CP932, a NUL and a lone CR, and it loads without failing. The
// second text has no final line end, and its last line is still read. After both calls the table
// holds only the one pattern of the second text.
TEST(QelFile, ReadsBytesThatAreNoCp932AndLinesWithoutEnd) {
    test::MessageRecorder rec;
    clsQelFile qel;
    std::vector<PatternRecord> table;
    EXPECT_TRUE(qel.LoadText(std::string("\x81\xff\x00,\r\n\r", 7), Path, table));
    EXPECT_TRUE(
        qel.LoadText(cp932::fromUtf8("PatternCount, 1\r\n" + List1 + "\r\n" + Plain), Path, table));
    EXPECT_EQ(table.size(), 1u);
}

// The same lines ended with LF alone must raise no box and must give the same codes and notes as
// the CR LF form read through load.
TEST(QelFile, LinesEndingInLineFeedAloneReadAsWithCarriageReturn) {
    const std::vector<std::string> lines = {"; library", "PatternCount, 2", List1, Plain,
                                            "D00T01, 1, 2, 0:0:0:0:0, 1, 0, 0 1 2, note"};
    std::string lf;
    for (const auto& l : lines) lf += l + "\n";
    test::MessageRecorder rec;
    clsQelFile qel;
    std::vector<PatternRecord> table;
    EXPECT_TRUE(qel.LoadText(cp932::fromUtf8(lf), Path, table));
    EXPECT_TRUE(rec.boxes.empty());
    const auto crlf = load(lines);
    ASSERT_EQ(table.size(), 2u);
    ASSERT_EQ(crlf.table.size(), 2u);
    EXPECT_EQ(table[1].Codes, crlf.table[1].Codes);
    EXPECT_EQ(table[1].Note, " note");
}

TEST(QelFile, ManyFaultyLinesGiveAFewReportsAndACount) {
    std::vector<std::string> lines = {List1, Plain, "PatternCount, 1"};
    for (int i = 0; i < 100000; ++i) lines.push_back("bad line " + std::to_string(i));
    const auto r = load(lines);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.table.size(), 1u);
    ASSERT_EQ(r.boxes.size(), static_cast<std::size_t>(clsQelFile::MaxLineReports) + 1);
    for (int i = 0; i < clsQelFile::MaxLineReports; ++i)
        EXPECT_EQ(r.boxes[static_cast<std::size_t>(i)].text, "読込に失敗しました" + tail(4 + i));
    EXPECT_EQ(r.boxes.back().title, LoadTitle);
    EXPECT_EQ(r.boxes.back().text, "この他に 99995 行の読込エラーがあります\r\nFile:" + Path);
}

// Every code of a shape of that many triples, joined by blanks.
std::string allTripleCodes(int triples) {
    // Appends 0, 1 and 2 to every code so far, so t triples give 3^t codes: allTripleCodes(2) is
    // "00 01 02 10 11 12 20 21 22".
    std::vector<std::string> codes{""};
    for (int i = 0; i < triples; ++i) {
        std::vector<std::string> longer;
        for (const std::string& c : codes)
            for (const char digit : {'0', '1', '2'}) longer.push_back(c + digit);
        codes = std::move(longer);
    }
    std::string text;
    for (const std::string& c : codes) text += (text.empty() ? "" : " ") + c;
    return text;
}

TEST(QelFile, CompositesBeyondTheLibrarysMemoryRefuseTheFile) {
    // Each composite holds every single of 13 triples; two fit, the third does not.
    std::vector<std::string> lines = {
        List1, "D00T06, 1, 6, 0:0:0:0:0, 1, 0, " + allTripleCodes(6) + ", a",
        "D00T07, 1, 7, 0:0:0:0:0, 1, 0, " + allTripleCodes(7) + ", b"};
    for (int i = 0; i < 3; ++i)
        lines.push_back("D00T13, 1, " + std::to_string(13 + i) + ", 0:0:0:0:0, 1, 9999, 6-7, @");
    const auto r = load(lines);
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.table.size(), 4u);
    EXPECT_EQ(r.table[3].Codes.size(), clsQelFile::MaxCompositeCodes);
    ASSERT_EQ(r.boxes.size(), 1u);
    EXPECT_EQ(r.boxes[0].title, LoadTitle);
    EXPECT_EQ(r.boxes[0].text, "多重理論の組合せが多すぎます" + tail(6));
}

// Writes `text` (UTF-8) as a CP932 file below the program folder.
void writeLibrary(const test::TempProgramFolder& dir, const std::string& name,
                  const std::vector<std::string>& lines) {
    // fileOf gives the CR LF, CP932 bytes; name is relative to the temporary program folder.
    dir.write(name, fileOf(lines));
}

// GetAllData reads SysData/QEL.DAT (written in capitals here and as Qel.dat elsewhere, found both
// ways), then the ExData files by number. qel101 is read before qel103 although written after it,
// so composite 3 = 2-1 finds pattern 2. Pattern 2's "@" takes list 1 of the system file, so lists
// and IDs are shared across files. qel110.dat, whose only line would be reported if read, raises
// no box. ofShape(1, 0) lists IDs 1 and 3, the two D01T00 patterns.
TEST(QelFileGetAllData, ReadsTheExtraFilesInOrderSharingListsAndIDs) {
    test::TempProgramFolder dir;
    test::MessageRecorder rec;
    writeLibrary(dir, "SysData/QEL.DAT",
                 {"PatternCount, 1", List1, "D01T00, 1, 1, 0:0:0:0:0, 1, 0, 0 1, a"});
    writeLibrary(dir, "ExData/qel103.dat",
                 {"D01T00, 1, 3, 0:0:0:0:0, 1, 9999, 2-1, @", "PatternCount, 1"});
    writeLibrary(dir, "ExData/Qel101.dat",
                 {"D00T01, 1, 2, 0:0:0:0:0, 1, 0, 0, @", "PatternCount, 1"});
    writeLibrary(dir, "ExData/qel110.dat", {"garbage"});
    ASSERT_TRUE(clsQelFile().GetAllData());
    EXPECT_TRUE(rec.boxes.empty());
    ASSERT_EQ(PatternCount(), 3);
    EXPECT_EQ(PatternTable().at(2).ID, 2);
    EXPECT_EQ(PatternTable().at(2).Note, " 全ての組合せ");
    EXPECT_EQ(PatternTable().at(3).Codes, (std::vector<std::string>{"00", "01"}));
    EXPECT_EQ(PatternTable().ofShape(1, 0), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(PatternTable().findID(3), 3);
}

// ID 100 is in both the system file and qel101. The reader still goes on to qel109, reports its
// bad line with that file's own path, and only then reports the duplicate. The shared table is
// left empty. qel109's PatternCount 0 matches its zero patterns, so no count box is raised.
TEST(QelFileGetAllData, DuplicateIDsAcrossFilesStopAfterAllFilesWereRead) {
    test::TempProgramFolder dir;
    test::MessageRecorder rec;
    writeLibrary(dir, "SysData/Qel.dat", {List1, Plain, "PatternCount, 1"});
    writeLibrary(dir, "ExData/qel101.dat",
                 {"D02T00, 1, 100, 0:0:0:0:0, 1, 10000, -, @", "PatternCount, 1"});
    writeLibrary(dir, "ExData/qel109.dat", {"nonsense line", "PatternCount, 0"});
    EXPECT_FALSE(clsQelFile().GetAllData());
    ASSERT_EQ(rec.boxes.size(), 2u);
    EXPECT_EQ(rec.boxes[0].text,
              "読込に失敗しました\r\nFile:" + dir.str() + "/ExData/qel109.dat\r\nLine:1");
    EXPECT_EQ(rec.boxes[1].title, "Brenvik / clsQelFile / GetAllData");
    EXPECT_EQ(rec.boxes[1].text, "パターンIDが重複しています\r\nパターンファイルを確認して下さい");
    EXPECT_EQ(PatternCount(), 0);
}

TEST(QelFileGetAllData, BrokenOrMissingFileNamesItsPath) {
    test::TempProgramFolder dir;
    {
        test::MessageRecorder rec;
        EXPECT_FALSE(clsQelFile().GetAllData());
        const std::string path = dir.str() + "/SysData/Qel.dat";
        ASSERT_EQ(rec.boxes.size(), 2u);
        EXPECT_EQ(rec.boxes[0].text, "読込に失敗しました\r\nFile:" + path + "\r\nLine:0");
        EXPECT_EQ(rec.boxes[1].title, "Brenvik / clsQelFile / GetAllData");
        EXPECT_EQ(rec.boxes[1].text, path + "ファイルが壊れています");
    }
    writeLibrary(dir, "SysData/Qel.dat", {List1, Plain, "PatternCount, 1"});
    writeLibrary(dir, "ExData/qel102.dat", {List1, "D01T00, 1, 5, 0:0:0:0, 1, 0, 0, @"});
    test::MessageRecorder rec;
    EXPECT_FALSE(clsQelFile().GetAllData());
    ASSERT_EQ(rec.boxes.size(), 2u);
    EXPECT_EQ(rec.boxes[1].text, dir.str() + "/ExData/qel102.dat" + "ファイルが壊れています");
    EXPECT_EQ(PatternCount(), 0);
}

// The count 0 matches the file, so no count box is raised, yet a file without any pattern is still
// named broken.
TEST(QelFileGetAllData, ALibraryWithoutAnyPatternIsBroken) {
    test::TempProgramFolder dir;
    writeLibrary(dir, "SysData/Qel.dat", {"; only comments", "PatternCount, 0", List1});
    test::MessageRecorder rec;
    EXPECT_FALSE(clsQelFile().GetAllData());
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_EQ(rec.boxes[0].text, dir.str() + "/SysData/Qel.dat" + "ファイルが壊れています");
    EXPECT_EQ(PatternCount(), 0);
}

// The file is read in pieces: lines of any length, and line ends that fall anywhere (a CR
// at the end of one piece and its LF at the start of the next), read as the bytes at once do,
// with the same reports at the same line numbers.
TEST(QelFileGetAllData, ReadsAFileInPiecesAsItsBytesAtOnce) {
    // `all` holds 3000 codes of 13 digits; the fifth line repeats it three times, giving 9000
    // codes.
    std::string all;
    for (int i = 0; i < 3000; ++i) all += (all.empty() ? "" : " ") + std::string("0121012101210");
    const std::string longNote = "D01T00, 1, 1, 0:0:0:0:0, 1, 0, 0 1, ";
    // The CR of the second line around the end of the first 256 KiB, then far beyond it.
    const std::size_t crAt = 256 * 1024 - 1 - fileOf({List1}).size() - longNote.size();
    // The second line's CR lies at fileOf({List1}).size() + longNote.size() + note. With note =
    // crAt that is 256 × 1024 − 1, the last byte of the first 256 KiB, and its LF is the next
    // byte. crAt − 1 puts both bytes before that boundary, crAt + 1 and crAt + 2 put the CR at or
    // after it, and 3 × crAt puts the line far past it.
    for (const std::size_t note : {crAt - 1, crAt, crAt + 1, crAt + 2, 3 * crAt}) {
        SCOPED_TRACE(note);
        const std::vector<std::string> lines = {
            List1,
            longNote + std::string(note, 'x'),
            "D00T13, 1, 2, 0:0:0:0:0, 1, 0, " + all + ", 一行目\\二行目",
            "bad line",
            "D00T13, 1, 3, 0:0:0:0:0, 1, 0, " + all + " " + all + " " + all + ", @",
            "PatternCount, 3"};
        // The last line has no line end. "\\r" is a backslash and an r, so the note gains a second
        // line " r" rather than a carriage return.
        const std::string bytes = fileOf(lines) + "D01T00, 1, 4, 0:0:0:0:0, 1, 0, 1 0, last\\r";
        test::TempProgramFolder dir;
        dir.write("SysData/Qel.dat", bytes);
        test::MessageRecorder rec;
        ASSERT_TRUE(clsQelFile().GetAllData());
        const std::vector<test::RecordedMessage> fromFile = rec.boxes;
        rec.boxes.clear();
        std::vector<PatternRecord> table;
        // The same bytes go through LoadText with the same path, so the boxes and records read
        // from the file can be compared one to one. "3→4" comes from the declared 3 against four
        // patterns, the unended last line being the fourth.
        ASSERT_TRUE(clsQelFile().LoadText(bytes, dir.str() + "/SysData/Qel.dat", table));
        ASSERT_EQ(fromFile.size(), 2u);
        ASSERT_EQ(rec.boxes.size(), 2u);
        EXPECT_EQ(fromFile[0].text,
                  "読込に失敗しました\r\nFile:" + dir.str() + "/SysData/Qel.dat\r\nLine:4");
        EXPECT_EQ(fromFile[0].text, rec.boxes[0].text);
        EXPECT_NE(fromFile[1].text.find("3→4"), std::string::npos);
        EXPECT_EQ(fromFile[1].text, rec.boxes[1].text);
        ASSERT_EQ(PatternCount(), 4);
        for (int32_t i = 1; i <= 4; ++i) {
            const PatternRecord& p = PatternTable().at(i);
            EXPECT_EQ(p.ID, i);
            EXPECT_EQ(p.Codes, table[static_cast<std::size_t>(i - 1)].Codes);
            EXPECT_EQ(p.Note, table[static_cast<std::size_t>(i - 1)].Note);
        }
        EXPECT_EQ(PatternTable().at(1).Note, " " + std::string(note, 'x'));
        EXPECT_EQ(PatternTable().at(2).Note, " 一行目\r\n 二行目");
        EXPECT_EQ(PatternTable().at(3).Codes.size(), 9000u);
        EXPECT_EQ(PatternTable().at(4).Note, " last\r\n r");
    }
}

// Every shape of d doubles and t triples with d + t ≤ 13 must occur at least once in the shipped
// library.
TEST(QelFileGetAllData, ShippedLibraryLoadsCleanlyWithEveryShape) {
    test::TempProgramFolder dir;
    dir.copyShippedSysData();
    test::MessageRecorder rec;
    ASSERT_TRUE(clsQelFile().GetAllData());
    EXPECT_TRUE(rec.boxes.empty());
    std::set<std::pair<int32_t, int32_t>> shapes;
    for (const PatternRecord& p : PatternTable().records()) shapes.insert({p.Doubles, p.Triples});
    for (int d = 0; d <= 13; ++d) {
        for (int t = 0; d + t <= 13; ++t) {
            EXPECT_TRUE(shapes.count({d, t})) << "D" << d << "T" << t;
        }
    }
}

}  // namespace
}  // namespace brenvik
