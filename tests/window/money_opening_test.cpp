/*
 * Tests MoneyWindowOpening, the preparation for the estimated-payout window. It builds the
 * window's arguments from the vote status, the singles and the result marks, and makes the save
 * dialog request. It fits a rectangle stored in twips onto the screens. It also builds the caption
 * and status texts and reads and stores the window placement and column widths in the settings.
 */
#include <gtest/gtest.h>

#include "app/ProgramFolder.h"
#include "payout/VoteFixture.h"
#include "support/Recorders.h"
#include "window/MoneyWindowOpening.h"

namespace brenvik {
namespace {

// Builds a vote record for the round with 1000 votes on every outcome of matches 1 to 13; index 0
// of Matches is left unused.
VoteRecord votes(int32_t round) {
    VoteRecord v;
    v.Kaisaikai = round;
    for (std::size_t m = 1; m <= 13; ++m)
        for (auto& o : v.Matches[m].Outcomes) o.Votes = Currency::fromInteger(1000);
    return v;
}

TEST(MoneyWindowOpening, PrepareFromTheMainWindow) {
    test::MessageRecorder boxes;
    MultiMarks marks{};
    // A vote record without a round counts as missing: Prepare returns nothing and shows one
    // message.
    EXPECT_FALSE(MoneyWindowOpening::Prepare(VoteRecord{}, {}, marks));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, " 推定配当");
    EXPECT_EQ(boxes.boxes[0].text,
              "投票状況データがみつかりません。\r\n投票状況をダウンロードして下さい。");

    // No singles: the three reference singles, all draws, all home wins, all away wins.
    marks[1] = 1;  // match 1: home win is the result
    auto args = MoneyWindowOpening::Prepare(votes(45), {}, marks);
    ASSERT_TRUE(args);
    // Singles are 13-digit base-3 numbers, one digit per match, with draw 0, home 1 and away 2.
    // All draws is 0, all home wins is 1 + 3 + … + 3^12 = 797161, and all away wins is 2 × 797161
    // = 1594322.
    EXPECT_EQ(args->singles, (std::vector<int32_t>{0, 797161, 1594322}));
    // The filter holds three flags per match in the order draw, home, away. A home-win mark on
    // match 1 keeps only index 1, while match 2 at indexes 3 to 5 stays open.
    EXPECT_FALSE(args->filter[0]);  // match 1 draw excluded
    EXPECT_TRUE(args->filter[1]);
    EXPECT_FALSE(args->filter[2]);
    EXPECT_TRUE(args->filter[3] && args->filter[4] && args->filter[5]);

    SingleRecord s{};
    s.Outcome[13] = 2;
    args = MoneyWindowOpening::Prepare(votes(45), {s, SingleRecord{}}, MultiMarks{});
    ASSERT_TRUE(args);
    // Match 13 is the highest digit, so outcome 2 there gives 2 × 3^12, and the empty record gives
    // 0. The box count is unchanged, so no new message appeared.
    EXPECT_EQ(args->singles, (std::vector<int32_t>{2 * 531441, 0}));
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST(MoneyWindowOpening, SaveDialog) {
    test::TempProgramFolder folder;
    const FileDialogRequest r = MoneyWindowOpening::SaveRequest(7);
    EXPECT_EQ(r.title, "名前を付けて保存");
    EXPECT_EQ(r.filterDescription, "CSVファイル(*.csv)");
    EXPECT_EQ(r.filterPattern, "*.csv");
    // The dialog opens in the temporary program folder's user data folder, and the proposed name
    // pads the round to three digits.
    EXPECT_EQ(r.folder, folder.str() + "/UserData/Brenvik");
    EXPECT_EQ(r.proposedName, "Qel-007.csv");
    EXPECT_EQ(MoneyWindowOpening::SaveRequest(1234).proposedName, "Qel-1234.csv");
}

TEST(MoneyWindowOpening, StoredRectangleMustLieOnAScreen) {
    // Two screens side by side: 1920 × 1050 at the origin and 1280 × 1000 to its right.
    const std::vector<Rect> screens = {{0, 0, 1920, 1050}, {1920, 0, 1280, 1000}};
    auto placed = [](double l, double t, double w, double h) {
        MoneyWindowPlacement p;
        p.applied = true;
        p.left = l, p.top = t, p.width = w, p.height = h;
        return p;
    };
    struct Case {
        const char* name;
        MoneyWindowPlacement placement;
        std::optional<Rect> rect;
    };
    // At 96 DPI a pixel is 15 twips, so 1500, 3000, 13200 and 7500 become 100, 200, 880 and 500,
    // and a left of 30000 is 2000 on the second screen. A left of 60000 (4000 px) lies past both
    // screens and a top of -600 (-40 px) lies above them. Hanging in by 80 of 880 pixels is kept
    // but 10 pixels is not; an oversized window is cut to its screen, and huge values are refused.
    const Case cases[] = {
        {"none stored", MoneyWindowPlacement{}, std::nullopt},
        {"on the first screen", placed(1500, 3000, 13200, 7500), Rect{100, 200, 880, 500}},
        {"on the second screen", placed(30000, 150, 13200, 7500), Rect{2000, 10, 880, 500}},
        {"right of every screen", placed(60000, 150, 13200, 7500), std::nullopt},
        {"above the screens", placed(1500, -600, 13200, 7500), std::nullopt},
        {"title below the bottom", placed(1500, 15600, 13200, 7500), std::nullopt},
        {"hanging in from the left", placed(-12000, 150, 13200, 7500), Rect{-800, 10, 880, 500}},
        {"a sliver only", placed(-13050, 150, 13200, 7500), std::nullopt},
        {"larger than its screen", placed(0, 0, 999999, 999999), Rect{0, 0, 1920, 1050}},
        {"huge numbers", placed(2e9, 2e9, 2e9, 2e9), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MoneyWindowOpening::RestoredRect(c.placement, 96, 96, screens), c.rect) << c.name;
    // 120 DPI: 12 twips a pixel.
    EXPECT_EQ(MoneyWindowOpening::RestoredRect(placed(1200, 2400, 12000, 6000), 120, 120, screens),
              (Rect{100, 200, 1000, 500}));
    // StoredRect turns pixels back into twips, the reverse of the first placed case at 96 DPI.
    const auto twips = MoneyWindowOpening::StoredRect(Rect{100, 200, 880, 500}, 96, 96);
    EXPECT_EQ(twips, (std::array<double, 4>{1500, 3000, 13200, 7500}));
}

TEST(MoneyWindowOpening, CaptionStatusAndStoredPlacement) {
    VoteRecord v = test::uniformVotes(1234, 1000, 2000, 3000);
    // The caption is built from the vote record's round and its timestamp.
    EXPECT_EQ(MoneyWindowOpening::Caption(v), " 第1234回 2021/05/01 13:50 推定配当");

    // The status bar: rows, then the selection (or "Enter" while a cursor key is held) and
    // the ticks.
    MoneyListModel list;
    std::vector<int32_t> singles;
    for (int32_t i = 0; i < 24; ++i) singles.push_back(i);
    list.Fill(v, singles, MoneyListModel::AllPossible());
    EXPECT_EQ(MoneyWindowOpening::InitialStatusText(list), " パターン総数: 24");
    for (const int32_t row : {0, 5, 7}) list.SetChecked(row, true);
    list.SetSelected(3, true);
    EXPECT_EQ(MoneyWindowOpening::StatusText(list),
              " パターン総数: 24 ／ 選択数: 1 ／ チェック数: 3");
    // Passing 40 as the held key shows Enter in place of the selection count; 41 gives the same
    // text as no key.
    EXPECT_EQ(MoneyWindowOpening::StatusText(list, 40),
              " パターン総数: 24 ／ 選択数: Enter ／ チェック数: 3");
    EXPECT_EQ(MoneyWindowOpening::StatusText(list, 41), MoneyWindowOpening::StatusText(list));

    // With values: the ticked singles' EV and return, and while the player gave no figures
    // the note that the view is the public's.
    {
        ValueRequest request;
        request.Vote = test::uniformVotes(1500, 300000, 500000, 200000);
        MoneyListModel valued;
        // Two rows: all draws (0) and all away wins (1594322).
        valued.Fill(request.Vote, {0, 1594322}, MoneyListModel::AllPossible());
        ASSERT_TRUE(valued.FillValues(*MakeValueModel(request).Model));
        const std::string note = " ／ 予想確率なし: 投票率で計算 (p = q)";
        // Without player figures, the values use the vote shares as probabilities and the note
        // says so. With nothing ticked, the sums show 0.00 yen and no return.
        EXPECT_EQ(MoneyWindowOpening::InitialStatusText(valued), " パターン総数: 2" + note);
        EXPECT_EQ(
            MoneyWindowOpening::StatusText(valued),
            " パターン総数: 2 ／ 選択数: 0 ／ チェック数: 0 ／ 期待値計: 0.00円 ／ 回収率: -" +
                note);
        // The worked example of the documentation: all away wins against 50 : 30 : 20 when the
        // player believes 40 : 30 : 30 is worth 189.08 yen.
        PlayerFigures f;
        for (std::size_t m = 1; m <= 13; ++m) f.Text[m] = {"40", "30", "30"};
        request.Figures = f;
        ASSERT_TRUE(valued.FillValues(*MakeValueModel(request).Model));
        // Row 1 is the all-away single.
        valued.SetChecked(1, true);
        EXPECT_EQ(MoneyWindowOpening::StatusText(valued),
                  " パターン総数: 2 ／ 選択数: 0 ／ チェック数: 1 ／ 期待値計: 189.08円 ／ 回収率: "
                  "189.08%");
        // Once figures are given, the note is dropped from the status text.
        EXPECT_EQ(MoneyWindowOpening::InitialStatusText(valued), " パターン総数: 2");
    }

    Settings s;
    // Default settings store no rectangle, and the column widths start from their designed values,
    // such as 90 for column 14.
    auto p = MoneyWindowOpening::ReadPlacement(s);
    EXPECT_FALSE(p.applied);
    EXPECT_EQ(p.widths[14], 90);
    s.WindowMoney = "100,200,9000,6000";
    s.WindowMoneyColumn = "60,-1,0,40";
    // The widths are read in column order: 60 and 40 apply, -1 keeps the design width of 25, and 0
    // is accepted. Columns past the fourth keep their design widths.
    p = MoneyWindowOpening::ReadPlacement(s);
    EXPECT_TRUE(p.applied);
    EXPECT_EQ(p.left, 100);
    EXPECT_EQ(p.height, 6000);
    EXPECT_EQ(p.widths[0], 60);
    EXPECT_TRUE(p.widthsApplied);
    EXPECT_EQ(p.widths[1], 25);  // negative: keeps its width
    EXPECT_EQ(p.widths[2], 0);
    EXPECT_EQ(p.widths[3], 40);
    EXPECT_EQ(p.widths[4], 25);  // beyond the list: as designed

    // Damaged values are ignored rather than failing the opening.
    const char* badRects[] = {"1,2,3",        "a,b,c,d",    "10,20,0,500",
                              "10,20,500,-5", "1.5,2,3,4",  "10,20,99999999999,400",
                              ",,,",          "10;20;30;40"};
    for (const char* bad : badRects) {
        s.WindowMoney = bad;
        EXPECT_FALSE(MoneyWindowOpening::ReadPlacement(s).applied) << bad;
    }
    // One bad entry discards the whole width list, so column 0 falls back to 50 even though 60 is
    // valid. The last two entries are too large.
    const char* badWidths[] = {"60,-1,x,40", "60,,40", "60,2147483648", "60,20000"};
    for (const char* bad : badWidths) {
        s.WindowMoneyColumn = bad;
        EXPECT_EQ(MoneyWindowOpening::ReadPlacement(s).widths[0], 50) << bad;
        EXPECT_FALSE(MoneyWindowOpening::ReadPlacement(s).widthsApplied) << bad;
    }
    s.WindowMoney = "-300,-200,9000,6000";  // left of the screen: the window decides
    EXPECT_TRUE(MoneyWindowOpening::ReadPlacement(s).applied);

    std::array<int32_t, MoneyListModel::ColumnCount> widths{};
    for (std::size_t i = 0; i < widths.size(); ++i) widths[i] = static_cast<int32_t>(i);
    // Positions are rounded to whole twips: 10.5 gives 10 and 11.5 gives 12 (halves to even),
    // while 5000.4 and 3000.6 give 5000 and 3001.
    MoneyWindowOpening::StorePlacement(s, 10.5, 11.5, 5000.4, 3000.6, widths);
    EXPECT_EQ(s.WindowMoney, "10,12,5000,3001");
    // Every column but the filler, the value columns 24 to 27 included.
    EXPECT_EQ(s.WindowMoneyColumn,
              "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27");
    // Settings stored before the value columns still load; those columns keep their widths.
    s.WindowMoneyColumn = "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23";
    p = MoneyWindowOpening::ReadPlacement(s);
    EXPECT_TRUE(p.widthsApplied);
    EXPECT_EQ(p.widthsStored, 24);
    EXPECT_EQ(p.widths[23], 23);
    // Columns 24 to 27 are missing from the stored list, so they keep their design widths, 70 at
    // the first and 80 at the last.
    EXPECT_EQ(p.widths[24], 70);
    EXPECT_EQ(p.widths[27], 80);
}

}  // namespace
}  // namespace brenvik
