/*
 * Checks how GameListText turns a schedule, the public's vote ratios and the player's own figures
 * into the list's cell strings and per-row bar values. Cells are addressed by column 1..4 and row
 * 1..13; reads outside that give an empty string and writes outside it are refused.
 */
#include <gtest/gtest.h>

#include "window/GameListText.h"

namespace brenvik {
namespace {

TEST(GameListText, SetDataWritesDateNumberAndSides) {
    ScheduleRecord record;
    record.Matches[1] = {"浦和", "鹿島", DateTime::fromDate(2024, 3, 9), {}, {}, "VS"};
    record.Matches[13] = {"甲府", "千葉", DateTime::fromDate(2024, 11, 23), {}, {}, "VS"};
    // Match 2 has sides but no date.
    record.Matches[2].Home = "札幌";
    record.Matches[2].Away = "柏";

    GameListText text;
    text.SetData(record);
    struct Case {
        int32_t column, row;
        const char* text;
    };
    // Dates print as two-digit month/day, the number column as the row's own number, and each side
    // with one leading space.
    const Case cases[] = {
        {1, 1, "03/09"},
        {2, 1, "1"},
        {3, 1, " 浦和"},
        {4, 1, " 鹿島"},
        {1, 2, ""},
        {2, 2, "2"},
        {3, 2, " 札幌"},
        {4, 2, " 柏"},
        {1, 13, "11/23"},
        {2, 13, "13"},
        // An unknown match still shows its number; its sides are a blank each.
        {1, 5, ""},
        {2, 5, "5"},
        {3, 5, " "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text.List(c.column, c.row), c.text) << c.column << "," << c.row;
}

TEST(GameListText, ListOutOfRangeChangesNothing) {
    GameListText text;
    // The number column is filled before any SetData, and a write inside the grid returns true.
    EXPECT_EQ(text.List(2, 7), "7");  // numbers before any schedule
    EXPECT_TRUE(text.List(3, 7, " 新潟"));
    EXPECT_EQ(text.List(3, 7), " 新潟");
    for (auto [column, row] : {std::pair{0, 1}, {5, 1}, {1, 0}, {1, 14}}) {
        EXPECT_FALSE(text.List(column, row, "x"));
        EXPECT_EQ(text.List(column, row), "");
    }
}

TEST(GameListText, SetVoteTakesRatiosTimes100InHomeDrawAwayOrder) {
    auto match = [](const char* home, const char* draw, const char* away) {
        VoteMatch m;
        m.Outcomes[1].Ratio = Currency::parse(home);
        m.Outcomes[0].Ratio = Currency::parse(draw);
        m.Outcomes[2].Ratio = Currency::parse(away);
        return m;
    };
    VoteRecord record;
    record.Matches[1] = match("45.67", "30.00", "24.33");
    record.Matches[2] = match("12.345", "12.355", "75.3");  // halves go to even
    record.Matches[3] = match("-1", "0.004", "100");

    GameListText text;
    text.SetVote(record);
    EXPECT_EQ(text.Vote(1), (VoteBarValues{4567, 3000, 2433}));
    // Ratios are percentages scaled by 100 and rounded half to even: 12.345 gives 1234.5, then
    // 1234, and 12.355 gives 1235.5, then 1236. A negative ratio becomes 0, 0.004 gives 0.4 and
    // rounds to 0, and 100 gives 10000.
    EXPECT_EQ(text.Vote(2), (VoteBarValues{1234, 1236, 7530}));
    EXPECT_EQ(text.Vote(3), (VoteBarValues{0, 0, 10000}));
    // Match 4 has no ratios and row 14 lies past the last row: both give empty values.
    EXPECT_EQ(text.Vote(4), VoteBarValues{});
    EXPECT_EQ(text.Vote(14), VoteBarValues{});
}

TEST(GameListText, ThePlayersFiguresAsBarValues) {
    GameListText text;
    EXPECT_FALSE(text.HasPlayer());
    PlayerFigures f;
    for (std::size_t m = 1; m <= 13; ++m) f.Text[m] = {"2", "1", "1"};  // weights: 50 : 25 : 25
    f.Text[2] = {"45.5", "30", "24.5"};
    f.Text[3] = {"1", "1", "1"};
    text.SetPlayer(f);
    EXPECT_TRUE(text.HasPlayer());
    // Figures are weights scaled to a total of 10000: 2 : 1 : 1 gives 5000, 2500, 2500, and 1 : 1
    // : 1 gives 3333 each, with the leftover unit not added back.
    EXPECT_EQ(text.Player(1), (VoteBarValues{5000, 2500, 2500}));
    EXPECT_EQ(text.Player(2), (VoteBarValues{4550, 3000, 2450}));
    EXPECT_EQ(text.Player(3), (VoteBarValues{3333, 3333, 3333}));
    EXPECT_EQ(text.Player(14), VoteBarValues{});
    // Figures that cannot be read, or none: the public's view.
    f.Text[4] = {"1", "-1", "1"};
    text.SetPlayer(f);
    EXPECT_FALSE(text.HasPlayer());
    // One negative figure in match 4 rejects the whole set, so even match 1 loses its values.
    EXPECT_EQ(text.Player(1), VoteBarValues{});
    text.SetPlayer(std::nullopt);
    EXPECT_FALSE(text.HasPlayer());
}

}  // namespace
}  // namespace brenvik
