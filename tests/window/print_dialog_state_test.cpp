/*
 * Tests the print dialog's state: how its text boxes turn typed text into page numbers, margins
 * and an opening number. It covers how Opening fills the controls from a mark-sheet print job and
 * stored printer settings, and how Settings and Request read them back. Request's page range is
 * checked through MarkSheetPrint::PagesToPrint, so box parsing and page clipping are tested
 * together.
 */
#include <gtest/gtest.h>

#include "window/PrintDialogState.h"

namespace brenvik {
namespace {

TEST(PrintDialogState, NumberBoxesReadNonNumbersAsZero) {
    // Halves round to even (2.5 to 2, 3.5 to 4) and surrounding blanks are trimmed. Any text that
    // is not a single number reads 0, and values past the 32-bit range clamp to its limits.
    const std::pair<const char*, int32_t> whole[] = {{"", 0},
                                                     {"-", 0},
                                                     {".", 0},
                                                     {"-.", 0},
                                                     {"3", 3},
                                                     {" 12 ", 12},
                                                     {"2.5", 2},
                                                     {"3.5", 4},
                                                     {"-7", -7},
                                                     {"1-2", 0},
                                                     {"99999999999", 2147483647},
                                                     {"-99999999999", -2147483647 - 1}};
    for (const auto& [text, value] : whole)
        EXPECT_EQ(PrintDialogState::WholeValue(text), value) << text;
    // Margins keep their decimals; text that is no number, or too large to hold, reads 0.
    const std::pair<const char*, const char*> shift[] = {
        {"", "0"},          {"-", "0"},    {".", "0"},     {"2.5", "2.5"},
        {"-1.25", "-1.25"}, {"0.00", "0"}, {"1e400", "0"}, {"9999999999999999999", "0"}};
    for (const auto& [text, value] : shift)
        EXPECT_EQ(PrintDialogState::ShiftValue(text).toString(), value) << text;
    // Only digits, the point, the minus sign and backspace are accepted; letters, '+', blanks,
    // commas and the full-width zero are refused.
    for (const char32_t c : std::u32string(U"0123456789.-\b"))
        EXPECT_TRUE(PrintDialogState::AcceptsKey(c));
    for (const char32_t c : std::u32string(U"a+eE ,０"))
        EXPECT_FALSE(PrintDialogState::AcceptsKey(c));
}

TEST(PrintDialogState, OpeningShowsTheSinglesAndSettings) {
    PrinterSettings s;
    s.PrinterName = "Office";
    s.PrinterOrientation = 2;
    s.PrinterLeftMargin = Currency::parse("2.5");
    s.PrinterTopMargin = Currency::parse("-1");
    s.PrinterOpenNo = s.PrinterFileText = true;
    const MarkSheetPrint print(std::vector<int32_t>(25, 0), 123, "B", "yosou.kvr");
    const PrintDialogState d = PrintDialogState::Opening(print, s);
    // Orientation 2 shows as list index 1, one below the stored value. 25 singles give an end page
    // of 3, and margins show two decimals.
    EXPECT_EQ(d.cmbDirection, 1);
    EXPECT_TRUE(d.allPages);
    EXPECT_EQ(d.txtStart, "1");
    EXPECT_EQ(d.txtEnd, "3");
    EXPECT_EQ(d.txtLeft, "2.50");
    EXPECT_EQ(d.txtTop, "-1.00");
    EXPECT_EQ(d.txtOpenNo, "123");
    EXPECT_TRUE(d.chkOpenNo && d.chkFileText);
    EXPECT_FALSE(d.chkOpenText || d.chkPageText || d.chkSendDataA);
    EXPECT_EQ(d.cmbKumi, 1);
    // Kumi "B" selects index 1; an empty kumi with no singles selects nothing.
    EXPECT_EQ(PrintDialogState::Opening(MarkSheetPrint({}, 0, "", ""), s).cmbKumi, -1);

    // Back to settings: the printer is the program's, the rest as the controls say.
    PrinterSettings back = d.Settings("Office");
    // Reading the controls straight back reproduces these settings, so Opening and Settings undo
    // each other here.
    EXPECT_EQ(back, s);
    EXPECT_EQ(d.Settings("Other").PrinterName, "Other");
}

TEST(PrintDialogState, RangeRules) {
    const MarkSheetPrint print(std::vector<int32_t>(25, 0), 45, "", "");
    struct Case {
        bool all;
        const char* start;
        const char* end;
        std::vector<int32_t> pages;
    };
    // Empty and "." both read 0, giving the range 0..0, so nothing prints. The huge values clamp
    // to 2147483647, far past page 3, so they print nothing too.
    const Case cases[] = {
        {true, "2", "2", {1, 2, 3}},                          // 全て ignores the range boxes
        {false, "2", "3", {2, 3}},    {false, "3", "2", {}},  // start above end prints nothing
        {false, "0", "9", {1, 2, 3}},  // outside the singles: only their pages
        {false, "-", "2", {1, 2}},     // "-" counts as 0
        {false, "", ".", {}},         {false, "99999999999", "99999999999", {}},
    };
    for (const Case& c : cases) {
        PrintDialogState d = PrintDialogState::Opening(print, PrinterSettings{});
        d.allPages = c.all;
        d.txtStart = c.start;
        d.txtEnd = c.end;
        EXPECT_EQ(print.PagesToPrint(d.Request("")), c.pages) << c.start << ".." << c.end;
    }
    PrintDialogState d = PrintDialogState::Opening(print, PrinterSettings{});
    d.txtOpenNo = "-";
    d.cmbKumi = 0;
    const PrintRequest r = d.Request("P");
    // The opening-number box reads "-" as 0, kumi index 0 stands for "A", and the printer name
    // comes from Request's argument.
    EXPECT_EQ(r.openNo, 0);
    EXPECT_EQ(r.kumi, "A");
    EXPECT_EQ(r.settings.PrinterName, "P");
}

TEST(PrintDialogState, PrinterByName) {
    const std::vector<std::string> names = {"A", "PDF", "Office"};
    // Matching is exact and case-sensitive; no match, an empty name or an empty list gives -1.
    EXPECT_EQ(PrintDialogState::PrinterIndex(names, "PDF"), 1);
    EXPECT_EQ(PrintDialogState::PrinterIndex(names, "pdf"), -1);
    EXPECT_EQ(PrintDialogState::PrinterIndex(names, ""), -1);
    EXPECT_EQ(PrintDialogState::PrinterIndex({}, "A"), -1);
}

}  // namespace
}  // namespace brenvik
