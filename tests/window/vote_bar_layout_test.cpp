#include <gtest/gtest.h>

#include "window/VoteBarLayout.h"

namespace brenvik {
namespace {

constexpr Rect kBar{74, 64, 136, 7};

std::array<int32_t, 3> widths(const VoteBarLayout& l) {
    return {l.Parts()[0].rect.w, l.Parts()[1].rect.w, l.Parts()[2].rect.w};
}

TEST(VoteBarLayout, PartWidthsTakeTheRemainderLast) {
    struct Case {
        const char* what;
        VoteBarValues values;
        std::array<int32_t, 3> widths;
    };
    const Case cases[] = {
        {"40.8 rounds to 41, the rest is 27", {5000, 3000, 2000}, {68, 41, 27}},
        {"thirds", {3333, 3333, 3334}, {45, 45, 46}},
        {"8.5 and 127.5 round to even", {625, 9375, 0}, {8, 128, 0}},
        {"one outcome only", {0, 0, 1}, {0, 0, 136}},
        {"values need not add up to 10000", {1, 1, 2}, {34, 34, 68}},
        {"a negative value counts as none", {-500, 5000, 5000}, {0, 68, 68}},
        {"huge values do not overflow", {2000000000, 2000000000, 0}, {68, 68, 0}},
    };
    for (const Case& c : cases) {
        const VoteBarLayout l(kBar, c.values);
        ASSERT_TRUE(l.HasVotes()) << c.what;
        EXPECT_EQ(widths(l), c.widths) << c.what;
        EXPECT_EQ(l.Parts()[0].rect.x, 74) << c.what;
        EXPECT_EQ(l.Parts()[1].rect.x, 74 + c.widths[0]) << c.what;
        EXPECT_EQ(l.Parts()[2].rect.right(), kBar.right()) << c.what;
        EXPECT_EQ(l.Parts()[1].rect.y, 64) << c.what;
        EXPECT_EQ(l.Parts()[1].rect.h, 7) << c.what;
    }
    EXPECT_EQ(VoteBarLayout(kBar, {5000, 3000, 2000}).Parts()[1].fraction, 3000);
    EXPECT_EQ(VoteBarLayout(kBar, {1, 1, 1}).Parts()[2].fraction, 3333);
}

TEST(VoteBarLayout, NoVotesLeavesTheBarWhite) {
    const VoteBarLayout l(kBar, {0, 0, 0});
    EXPECT_FALSE(l.HasVotes());
    EXPECT_EQ(l.BackgroundRect(), (Rect{74, 62, 136, 11}));
    EXPECT_EQ(VoteBarLayout::Background, 0xFFFFFFu);
    for (const auto& part : l.Parts()) EXPECT_EQ(part.rect, Rect{});
}

TEST(VoteBarLayout, BandsAreLitFromAbove) {
    const auto bands = VoteBarLayout::Bands({10, 20, 30, 7}, 1);
    const std::vector<VoteBand> expected = {
        {{10, 20, 30, 2}, 0xA0A0E1}, {{10, 21, 30, 2}, 0xBEBEFF}, {{10, 22, 30, 2}, 0xB2B2F3},
        {{10, 23, 30, 2}, 0xA0A0E1}, {{10, 24, 30, 2}, 0x8E8ECF}, {{10, 25, 30, 2}, 0x7C7CBD},
        {{10, 26, 30, 1}, 0x6A6AAB},
    };
    EXPECT_EQ(bands, expected);
    EXPECT_EQ(VoteBarLayout::BaseColour(2), 0xE1E1A0u);
    EXPECT_EQ(VoteBarLayout::BaseColour(3), 0xE1A0A0u);
    EXPECT_EQ(VoteBarLayout::BaseColour(4), 0xA0E1A0u);
    EXPECT_EQ(VoteBarLayout::BaseColour(0), 0xC8C8C8u);
    // A tall part darkens down to black and stays there.
    const auto tall = VoteBarLayout::Bands({0, 0, 1, 20}, 9);
    EXPECT_EQ(tall[13].rgb, 0x141414u);
    EXPECT_EQ(tall.back().rgb, 0u);
    EXPECT_TRUE(VoteBarLayout::Bands({0, 0, 0, 7}, 1).empty());
}

TEST(VoteBarLayout, PercentTextsShortenToFitAndStayInTheBar) {
    // 6 pixels a character, 12 high.
    const VoteBarLayout::Measure measure = [](const std::string& s) {
        return static_cast<int32_t>(s.size()) * 6;
    };
    struct Case {
        const char* what;
        VoteBarValues values;
        std::array<const char*, 3> texts;
        std::array<int32_t, 3> xs;
    };
    const Case cases[] = {
        // Parts 68, 41, 27 wide at 74, 142, 183: "20.00" is 30 wide, "20.0" 24.
        {"two decimals where they fit",
         {5000, 3000, 2000},
         {"50.00", "30.00", "20.0"},
         {93, 148, 185}},
        // Parts 10, 10, 116: "7" fits a 10-wide part, centred at 2 right of its left.
        {"whole numbers in narrow parts", {700, 700, 8600}, {"7", "7", "86.00"}, {76, 86, 137}},
        // The 0-wide middle part still writes its "0", kept inside the bar.
        {"an empty part", {5000, 0, 5000}, {"50.00", "0", "50.00"}, {93, 139, 161}},
        // A 1-wide last part: its "1" is clamped to end at the bar's right edge.
        {"clamped at the right", {9950, 0, 50}, {"99.50", "0", "1"}, {126, 204, 204}},
    };
    for (const Case& c : cases) {
        VoteBarLayout l(kBar, c.values);
        l.PlaceTexts(measure, 12);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(l.Parts()[i].text, c.texts[i]) << c.what << " part " << i;
            EXPECT_EQ(l.Parts()[i].textX, c.xs[i]) << c.what << " part " << i;
            EXPECT_EQ(l.Parts()[i].textY, 62) << c.what;  // 64 + (7 - 12) / 2, half to even
        }
    }
    VoteBarLayout none(kBar, {});
    none.PlaceTexts(measure, 12);
    EXPECT_EQ(none.Parts()[0].text, "");
}

TEST(VoteBarLayout, PercentTextRounding) {
    struct Case {
        int32_t fraction;
        const char *two, *one, *zero;
    };
    const Case cases[] = {
        {1234, "12.34", "12.3", "12"},   {1235, "12.35", "12.4", "12"},
        {1250, "12.50", "12.5", "13"},   {5, "0.05", "0.1", "0"},
        {0, "0.00", "0.0", "0"},         {10000, "100.00", "100.0", "100"},
        {9996, "99.96", "100.0", "100"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VoteBarLayout::PercentText(c.fraction, 2), c.two) << c.fraction;
        EXPECT_EQ(VoteBarLayout::PercentText(c.fraction, 1), c.one) << c.fraction;
        EXPECT_EQ(VoteBarLayout::PercentText(c.fraction, 0), c.zero) << c.fraction;
    }
}

}  // namespace
}  // namespace brenvik
