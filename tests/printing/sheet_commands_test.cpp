// The drawing commands of a print: every mark and text where the sheet's geometry puts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "printing/MarkSheetPrint.h"
#include "support/Recorders.h"

namespace brenvik {
namespace {

using Kind = PrintCommand::Kind;
using Point = std::pair<double, double>;

// Millimetres compared at 0.001 mm.
Point round3(double x, double y) {
    // Rounding to thousandths lets computed centres such as 23.5 + 3.5 * 28 match the literal
    // 121.5 as set keys despite floating-point error.
    auto r = [](double v) { return std::round(v * 1000.0) / 1000.0; };
    return {r(x), r(y)};
}

// Only commands of the asked kind in the default-constructed colour count, which keeps the red
// frame Rect of the test print out. Each must be 1.0 mm wide and 3.5 mm tall. Centres go into a
// set, so two marks at one centre count once.
std::set<Point> markCentres(const PrintPage& page, Kind kind = Kind::FillRect) {
    std::set<Point> centres;
    for (const auto& c : page.commands)
        if (c.kind == kind && c.color == PrintColor{}) {
            EXPECT_NEAR(c.x2 - c.x1, 1.0, 1e-9);
            EXPECT_NEAR(c.y2 - c.y1, 3.5, 1e-9);
            centres.insert(round3((c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2));
        }
    return centres;
}

// Keeps drawing order, which the tests index into: page number, then file name, then the pairing
// rows.
std::vector<PrintCommand> texts(const PrintPage& page) {
    std::vector<PrintCommand> out;
    for (const auto& c : page.commands)
        if (c.kind == Kind::Text) out.push_back(c);
    return out;
}

// A single as a selection number from its outcomes of matches 1..13.
int32_t number(const std::string& outcomes) {
    // Reads the outcomes as base-3 digits with match 1 least significant, so "1000000000000" is 1
    // and "0000000000002" is 2 * 3^12 = 1062882. "2222222222222" gives 3^13 - 1 = 1594322, the top
    // value CheckSingles accepts.
    int32_t n = 0, w = 1;
    for (char c : outcomes) n += (c - '0') * w, w *= 3;
    return n;
}

// The margins are parsed from text, as the settings hold them. Orientation 2 means landscape, as
// LiesAtItsBox checks against jobs[0].orientation.
PrintRequest request(int orientation = 1, const char* left = "0", const char* top = "0") {
    PrintRequest r;
    r.settings.PrinterOrientation = orientation;
    r.settings.PrinterLeftMargin = Currency::parse(left);
    r.settings.PrinterTopMargin = Currency::parse(top);
    return r;
}

struct MarkCase {
    const char* name;
    int orientation;
    const char* left;
    const char* top;
    int slot;              // which single of a page of ten
    const char* outcomes;  // its 13 outcomes
    int match;
    double x, y;  // where that match's mark lies
};

class SingleMark : public ::testing::TestWithParam<MarkCase> {};

// The other nine slots hold 0, all draws, so every slot marks 13 boxes. Exactly 130 marks
// therefore proves one mark per match per slot.
TEST_P(SingleMark, LiesAtItsBox) {
    const MarkCase& c = GetParam();
    std::vector<int32_t> singles(10, 0);  // all draws: column 1 of every slot
    singles[static_cast<std::size_t>(c.slot - 1)] = number(c.outcomes);
    MarkSheetPrint print(singles, 0, "", "");
    const auto jobs = print.PrintJobs(request(c.orientation, c.left, c.top), std::nullopt);
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    const auto marks = markCentres(jobs[0].pages[0]);
    EXPECT_EQ(marks.size(), 130u);
    EXPECT_TRUE(marks.count(round3(c.x, c.y))) << c.name;
    EXPECT_EQ(jobs[0].orientation,
              c.orientation == 2 ? PrintOrientation::Landscape : PrintOrientation::Portrait);
}

// x = 23.5 + 3.5 * (14 + 3 * (slot - 1) + offset), with offset 0, 1 or 2 for outcome 1, 0 or 2,
// and y = 4.75 + 5 * (match - 1). For slot 10, away, row 13 that gives 23.5 + 3.5 * 43 = 174.0 and
// 64.75. The left margin is subtracted from x and the top margin from y, so -1.25 and -2 give
// 73.75 and 6.75. Landscape adds 127.5 to y: 4.75 becomes 132.25, and 64.75 + 127.5 - 2 becomes
// 190.25.
INSTANTIATE_TEST_SUITE_P(
    Geometry, SingleMark,
    ::testing::Values(
        MarkCase{"Slot1Home", 1, "0", "0", 1, "1000000000000", 1, 72.5, 4.75},
        MarkCase{"Slot1DrawRow13", 1, "0", "0", 1, "1000000000000", 13, 76.0, 64.75},
        MarkCase{"Slot10AwayRow13", 1, "0", "0", 10, "0000000000002", 13, 174.0, 64.75},
        MarkCase{"Slot10HomeRow1", 1, "0", "0", 10, "1000000000000", 1, 167.0, 4.75},
        MarkCase{"Slot5AwayRow7", 1, "0", "0", 5, "0000002000000", 7, 23.5 + 3.5 * 28, 34.75},
        MarkCase{"LeftShift", 1, "2.5", "0", 1, "1000000000000", 1, 70.0, 4.75},
        MarkCase{"NegativeShiftsMoveRightAndDown", 1, "-1.25", "-2", 1, "1000000000000", 1, 73.75,
                 6.75},
        MarkCase{"TopShift", 1, "0", "1.5", 10, "0000000000002", 13, 174.0, 63.25},
        MarkCase{"Landscape", 2, "0", "0", 1, "1000000000000", 1, 72.5, 132.25},
        MarkCase{"LandscapeShifted", 2, "1", "2", 10, "0000000000002", 13, 173.0, 190.25}),
    [](const ::testing::TestParamInfo<MarkCase>& p) { return std::string(p.param.name); });

// Ten singles fill a page, so 25 make pages of 10, 10 and 5. Empty slots draw nothing, so the last
// page has only five columns. These are the outcome-2 columns 79.5 + 10.5 * (slot - 1).
TEST(MarkSheetPrint, TwentyFiveSinglesMakeThreePagesTheLastWithFiveSlots) {
    std::vector<int32_t> singles(25, number("2222222222222"));
    MarkSheetPrint print(singles, 0, "", "");
    EXPECT_EQ(print.PageCount(), 3);
    const PrintRequest all = print.InitialRequest(PrinterSettings{});
    EXPECT_EQ(all.startPage, 1);
    EXPECT_EQ(all.endPage, 3);
    EXPECT_EQ(print.PagesToPrint(all), (std::vector<int32_t>{1, 2, 3}));

    const auto jobs = print.PrintJobs(all, std::nullopt);
    ASSERT_EQ(jobs.size(), 3u);  // one print job per page
    const auto last = markCentres(jobs[2].pages[0]);
    EXPECT_EQ(last.size(), 5u * 13u);
    std::set<double> columns;
    for (const auto& [x, y] : last) columns.insert(x);
    // The "2" columns of slots 1 to 5.
    EXPECT_EQ(columns, (std::set<double>{79.5, 90.0, 100.5, 111.0, 121.5}));
}

// PrinterSendDataA turns one job per page into a single job with all three pages, sent to the
// chosen printer.
TEST(MarkSheetPrint, SendDataAPutsAllPagesInOneJob) {
    MarkSheetPrint print(std::vector<int32_t>(25, 0), 0, "", "");
    PrintRequest r = print.InitialRequest(PrinterSettings{});
    r.settings.PrinterSendDataA = true;
    r.settings.PrinterName = "Office";
    const auto jobs = print.PrintJobs(r, std::nullopt);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].pages.size(), 3u);
    EXPECT_EQ(jobs[0].printerName, "Office");
}

// With allPages unset, the range is cut to pages 1..PageCount. A reversed range, or one lying
// wholly outside, yields nothing. PrintJobs makes one job per chosen page, so its count follows
// PagesToPrint.
TEST(MarkSheetPrint, RangeRules) {
    MarkSheetPrint print(std::vector<int32_t>(25, 0), 0, "", "");
    struct Range {
        bool all;
        int32_t start, end;
        std::vector<int32_t> pages;
    };
    const Range ranges[] = {
        {true, 5, 1, {1, 2, 3}},  // the range boxes do not count with 全て
        {false, 2, 3, {2, 3}},
        {false, 0, 9, {1, 2, 3}},  // outside the singles: only the pages that hold some
        {false, 3, 2, {}},         // start above end: nothing
        {false, 4, 6, {}},
        {false, -3, -1, {}},
    };
    for (const auto& range : ranges) {
        PrintRequest r;
        r.allPages = range.all;
        r.startPage = range.start;
        r.endPage = range.end;
        EXPECT_EQ(print.PagesToPrint(r), range.pages) << range.start << ".." << range.end;
        EXPECT_EQ(print.PrintJobs(r, std::nullopt).size(), range.pages.size());
    }
    // No singles: OK does nothing.
    MarkSheetPrint none({}, 0, "", "");
    // With no singles there are no pages, so even the full initial request yields no job.
    EXPECT_TRUE(none.PrintJobs(none.InitialRequest(PrinterSettings{}), std::nullopt).empty());
}

// Values spread every 60000 up to 1440000 give pages with different marks, so matching commands
// tie stream page i to the i-th job of the same range.
TEST(MarkSheetPrint, AStreamMakesThePagesOfTheJobsOneAtATime) {
    std::vector<int32_t> singles;
    for (int32_t i = 0; i < 25; ++i) singles.push_back(i * 60000);
    MarkSheetPrint print(singles, 12, "", "a.kvr");
    PrintRequest r = print.InitialRequest(PrinterSettings{});
    r.settings.PrinterPageText = r.settings.PrinterOpenNo = true;
    r.allPages = false;
    r.startPage = 2;
    r.endPage = 3;
    const PrintStream stream = print.Stream(r, std::nullopt);
    EXPECT_EQ(stream.pageCount, 2);
    EXPECT_TRUE(stream.jobPerPage);
    const auto jobs = print.PrintJobs(r, std::nullopt);
    ASSERT_EQ(jobs.size(), 2u);
    // page(i) is indexed from 0 within the chosen range: index 0 is sheet 2 here.
    EXPECT_EQ(stream.page(0).commands, jobs[0].pages[0].commands);
    EXPECT_EQ(stream.page(1).commands, jobs[1].pages[0].commands);
    r.settings.PrinterSendDataA = true;
    EXPECT_FALSE(print.Stream(r, std::nullopt).jobPerPage);
}

// CheckSingles accepts 0 and 1594322 and rejects -1 and 1594323, one message box per rejecting
// call.
TEST(MarkSheetPrint, NumbersThatAreNoSinglesAreRefusedAsThePayoutListRefusesThem) {
    test::MessageRecorder rec;
    EXPECT_TRUE(MarkSheetPrint::CheckSingles({0, 1594322}));
    EXPECT_TRUE(rec.boxes.empty());
    for (const int32_t bad : {-1, 1594323}) {
        EXPECT_FALSE(MarkSheetPrint::CheckSingles({0, bad}));
        ASSERT_FALSE(rec.boxes.empty());
        EXPECT_EQ(rec.boxes.back().title, "Brenvik / frmPrint / ShowForm");
        EXPECT_EQ(rec.boxes.back().text, "インデックスが有効範囲にありません。 ( 9 )");
    }
    EXPECT_EQ(rec.boxes.size(), 2u);
    // A page never marks one: no boxes, and no report for each such single.
    MarkSheetPrint print({-1, 1594323}, 0, "", "");
    const auto jobs = print.PrintJobs(print.InitialRequest(PrinterSettings{}), std::nullopt);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(markCentres(jobs[0].pages[0]).empty());
    EXPECT_EQ(rec.boxes.size(), 2u);
}

// Only the last two digits of the round number are marked: tens at x 30.5, units at 34.0, each at
// y = 19.75 + 5 * digit. For example, 123 marks 2 at 29.75 and 3 at 34.75. Round 0 draws no digit
// marks while 100 marks 0 and 0. A group mark sits at y 34.75, with A at x 44.5 and B at 48.0. It
// is drawn only when a group was handed in, using the chosen group.
TEST(MarkSheetPrint, RoundNumberAndGroupMarks) {
    struct Case {
        int32_t openNo;
        const char* handedKumi;
        const char* chosenKumi;
        std::set<Point> marks;  // outside the single columns
    };
    const Case cases[] = {
        {123, "", "", {{30.5, 29.75}, {34.0, 34.75}}},  // only the last two digits: 2, 3
        {7, "", "", {{30.5, 19.75}, {34.0, 54.75}}},    // 0, 7
        {100, "", "", {{30.5, 19.75}, {34.0, 19.75}}},
        {0, "A", "A", {{44.5, 34.75}}},  // no round: the group mark alone
        {45, "A", "B", {{30.5, 39.75}, {34.0, 44.75}, {48.0, 34.75}}},
        {45, "", "B", {{30.5, 39.75}, {34.0, 44.75}}},  // no group handed in: no group mark
        {-12, "", "", {}},                              // never a mark off the digit boxes
    };
    for (const auto& c : cases) {
        MarkSheetPrint print({0}, c.openNo, c.handedKumi, "");
        PrintRequest r = print.InitialRequest(PrinterSettings{});
        r.settings.PrinterOpenNo = true;
        r.kumi = c.chosenKumi;
        const auto marks = markCentres(print.PrintJobs(r, std::nullopt)[0].pages[0]);
        std::set<Point> extra;
        // Single columns begin at 72.5 here with zero margins, so anything left of x 70 is a round
        // or group mark.
        for (const auto& m : marks)
            if (m.first < 70) extra.insert(m);
        EXPECT_EQ(extra, c.marks) << c.openNo << " " << c.chosenKumi;

        // With PrinterOpenNo off, the group mark vanishes too, leaving only the 13 single marks.
        r.settings.PrinterOpenNo = false;
        EXPECT_EQ(markCentres(print.PrintJobs(r, std::nullopt)[0].pages[0]).size(), 13u);
    }
}

// Left margin 1 moves the page text to x 2.0 and the pairing rows to 36.5 (37.5 - 1). The page
// text sits on row 2 (y 9.75) and the file name on row 3 (14.75). The file name prints as "予想データ",
// not the full name.
TEST(MarkSheetPrint, TextsOfAPage) {
    MarkSheetPrint print(std::vector<int32_t>(25, 0), 0, "", "予想データ１.kvr");
    PrintRequest r = print.InitialRequest(PrinterSettings{});
    r.settings.PrinterPageText = true;
    r.settings.PrinterFileText = true;
    r.settings.PrinterOpenText = true;
    r.settings.PrinterLeftMargin = Currency::parse("1");
    PairingTexts pairings;
    for (int m = 1; m <= 13; ++m) pairings[static_cast<std::size_t>(m)] = "row" + std::to_string(m);
    const auto jobs = print.PrintJobs(r, pairings);
    const auto t = texts(jobs[1].pages[0]);
    // 15 texts are the page number, the file name and 13 pairings; no text appears for round 0
    // here.
    ASSERT_EQ(t.size(), 15u);
    EXPECT_EQ(t[0].text, "      2/3");
    EXPECT_DOUBLE_EQ(t[0].x1, 2.0);
    EXPECT_DOUBLE_EQ(t[0].y1, 9.75);
    EXPECT_EQ(t[0].pointSize, 9.0);
    EXPECT_EQ(t[0].fontName, "ＭＳ ゴシック");
    EXPECT_EQ(t[1].text, "予想データ");
    EXPECT_DOUBLE_EQ(t[1].y1, 14.75);
    for (int m = 1; m <= 13; ++m) {
        const auto& row = t[static_cast<std::size_t>(m + 1)];
        EXPECT_EQ(row.text, "row" + std::to_string(m));
        EXPECT_DOUBLE_EQ(row.x1, 36.5);
        EXPECT_DOUBLE_EQ(row.y1, 4.75 + 5 * (m - 1));
        EXPECT_EQ(row.pointSize, 6.0);
    }
    // A schedule that is not cached: no pairings, the rest prints.
    EXPECT_EQ(texts(print.PrintJobs(r, std::nullopt)[0].pages[0]).size(), 2u);
}

// In landscape the sheet moves down 127.5, and the top margin of 1 lifts it, hence dy.
TEST(MarkSheetPrint, TestPrintOutlinesEveryBox) {
    for (const int orientation : {1, 2}) {
        MarkSheetPrint print({}, 0, "A", "");
        PrintRequest r = request(orientation, "2", "1");
        const PrintJob job = print.TestJob(r);  // round-number marks even with PrinterOpenNo off
        ASSERT_EQ(job.pages.size(), 1u);
        const PrintPage& page = job.pages[0];
        const double dy = (orientation == 2 ? 127.5 : 0.0) - 1.0;

        const auto boxes = markCentres(page, Kind::Rect);
        // 390 boxes are the single boxes, 10 slots by 13 matches by 3 outcomes. Group boxes appear
        // because a group "A" was handed in.
        EXPECT_EQ(boxes.size(), 390u + 20u + 2u);  // singles, digits 0-9 twice, groups A and B
        EXPECT_TRUE(boxes.count(round3(72.5 - 2, 4.75 + dy)));
        EXPECT_TRUE(boxes.count(round3(174.0 - 2, 64.75 + dy)));
        for (int d = 0; d <= 9; ++d) {
            EXPECT_TRUE(boxes.count(round3(30.5 - 2, 19.75 + 5 * d + dy)));
            EXPECT_TRUE(boxes.count(round3(34.0 - 2, 19.75 + 5 * d + dy)));
        }
        EXPECT_TRUE(boxes.count(round3(48.0 - 2, 34.75 + dy)));
        EXPECT_TRUE(markCentres(page, Kind::FillRect).empty());

        // Each box has its two diagonals; the grid adds 204 + 83 light and 21 + 9 blue lines.
        int light = 0, blue = 0, black = 0, red = 0;
        // The red frame spans x -2 to 201 and y 0 to 82.5 before dy, shifted like the marks.
        for (const auto& c : page.commands) {
            if (c.kind == Kind::Rect && c.color == PrintColor{255, 0, 0}) {
                ++red;
                EXPECT_DOUBLE_EQ(c.x1, -2.0);
                EXPECT_DOUBLE_EQ(c.y1, dy);
                EXPECT_DOUBLE_EQ(c.x2, 201.0);
                EXPECT_DOUBLE_EQ(c.y2, 82.5 + dy);
            }
            if (c.kind != Kind::Line) continue;
            if (c.color == PrintColor{200, 200, 255}) ++light;
            if (c.color == PrintColor{0, 0, 255}) ++blue;
            if (c.color == PrintColor{0, 0, 0}) ++black;
        }
        EXPECT_EQ(red, 1);
        EXPECT_EQ(light, 204 + 83);
        EXPECT_EQ(blue, 21 + 9);
        // Black lines are two diagonals for each of the 412 boxes plus the 22 comb lines.
        EXPECT_EQ(black, 2 * 412 + 22);

        // The combs sit unshifted at the page corner: top-left in portrait, bottom-left in
        // landscape.
        const double combTop = orientation == 2 ? 200.0 : 0.0;
        int combs = 0;
        // A comb line is a black line exactly 10 mm long inside the 10 mm square at the page
        // corner. The square is at y 0 in portrait and y 200 in landscape, with no margin shift.
        for (const auto& c : page.commands)
            if (c.kind == Kind::Line && c.color == PrintColor{0, 0, 0} && c.x1 >= 0 && c.x2 <= 10 &&
                c.y1 >= combTop && c.y2 <= combTop + 10 &&
                (c.x1 == c.x2 ? c.y2 - c.y1 == 10 : c.x2 - c.x1 == 10))
                ++combs;
        EXPECT_EQ(combs, 22);
    }
}

// The test job prints placeholder texts whatever the singles. Rows still follow the sheet
// geometry, so the last pairing row lands at 64.75.
TEST(MarkSheetPrint, TestPrintTexts) {
    MarkSheetPrint print({0}, 0, "", "");
    PrintRequest r = request();
    r.settings.PrinterPageText = r.settings.PrinterFileText = r.settings.PrinterOpenText = true;
    const auto t = texts(print.TestJob(r).pages[0]);
    ASSERT_EQ(t.size(), 15u);
    EXPECT_EQ(t[0].text, "9999/9999");
    EXPECT_EQ(t[1].text, "XXXXXXXXXX");
    EXPECT_EQ(t[2].text, "XX/XX ＸＸＸ ＸＸＸ");
    EXPECT_DOUBLE_EQ(t[14].y1, 64.75);
    // No group handed in: no group boxes.
    EXPECT_EQ(markCentres(print.TestJob(r).pages[0], Kind::Rect).size(), 410u);
}

}  // namespace
}  // namespace brenvik
