/*
 * Checks where the pattern side window sits against the main window. It also checks the text and
 * form choice for a 1-based index into the shared PatternTable, and the fixed labels of the about
 * box.
 */
#include <gtest/gtest.h>

#include "engine/PatternTable.h"
#include "engine/basPattern.h"
#include "window/AboutText.h"
#include "window/PatternView.h"

namespace brenvik {
namespace {

TEST(PatternView, PlacedAtTheMainWindowsRightEdge) {
    // The view's right edge meets the window's: 100 + 795 − 320 = 575. At 96 DPI, 22 twips is
    // about 1.47 pixels, so the top moves down by 1 and the height shrinks by 1.
    EXPECT_EQ(PatternView::Place(Rect{100, 50, 795, 555}, 320, 96), (Rect{575, 51, 320, 554}));
    // 22 twips are two pixels from 130 DPI on.
    EXPECT_EQ(PatternView::Place(Rect{0, 0, 1000, 600}, 400, 144), (Rect{600, 2, 400, 598}));
}

TEST(PatternView, TextOfTheSelectedPattern) {
    PatternRecord p;
    p.ID = 7;
    p.Doubles = 2;
    p.Kind = 2;
    p.Codes = {"00", "11"};
    // Replaces the shared table for this test. Indexes are 1-based, so 0 and 2 fall outside the
    // single pattern.
    PatternTable() = PatternLibrary({p});
    EXPECT_EQ(PatternView::Text(0, true), "");
    EXPECT_EQ(PatternView::Text(2, true), "");  // beyond the library: nothing to show
    EXPECT_EQ(PatternView::Text(1, true), basPattern::PatternReport(2, 0, "00 11", 2));
    EXPECT_EQ(PatternView::Text(1, false), basPattern::PatternReport(2, 0, "00 11", 0));
    // A pattern of kind 0 opens in the plain form, any other kind in the conditional one.
    EXPECT_TRUE(PatternView::OpensConditional(1));
    EXPECT_FALSE(PatternView::OpensConditional(0));
    EXPECT_FALSE(PatternView::OpensConditional(2));
    p.Kind = 0;
    PatternTable() = PatternLibrary({p});
    EXPECT_FALSE(PatternView::OpensConditional(1));
    // Empties the shared table again so that later tests start without this pattern.
    PatternTable() = PatternLibrary();
}

// The web and mail labels carry a prefix; their targets drop it, and the mail target gains
// mailto:.
TEST(AboutText, Labels) {
    EXPECT_EQ(AboutText::Version("1.05.3"), "Version 1.05.3 [Final Version]");
    EXPECT_EQ(AboutText::Caption(), " バージョン情報");
    EXPECT_EQ(AboutText::Title(), "Brenvik");
    EXPECT_EQ(AboutText::Copyright(), "Copyright (C) 2026 Talvenmoore");
    EXPECT_EQ(AboutText::Web(), "WEB : https://www.talvenmoore.example/brenvik/");
    EXPECT_EQ(AboutText::Mail(), "MAIL: brenvik@talvenmoore.example");
    EXPECT_EQ(AboutText::WebTarget(), "https://www.talvenmoore.example/brenvik/");
    EXPECT_EQ(AboutText::MailTarget(), "mailto:brenvik@talvenmoore.example");
}

}  // namespace
}  // namespace brenvik
