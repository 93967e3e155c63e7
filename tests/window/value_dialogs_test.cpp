// What the 予想確率 dialog shows and stores, and the progress window that opens only for work
// that takes a while.
#include <gtest/gtest.h>

#include "payout/VoteFixture.h"
#include "support/Recorders.h"
#include "window/CalibrationTable.h"
#include "window/DelayedProgress.h"
#include "window/ProbabilityDialogState.h"

namespace brenvik {
namespace {

// 50 : 30 : 20 for 1 : 0 : 2 in every match, match 13's away win without a vote.
VoteRecord votes() {
    // Every match gets team names from its number. Match 13's outcome 2 is zeroed, so its public
    // shares come from the other two alone.
    VoteRecord v = test::uniformVotes(1500, 300000, 500000, 200000);
    for (std::size_t m = 1; m <= 13; ++m) {
        v.Matches[m].Home = "ホーム" + std::to_string(m);
        v.Matches[m].Away = "アウェイ" + std::to_string(m);
    }
    v.Matches[13].Outcomes[2].Votes = Currency();
    return v;
}

// Builds the three per-outcome texts of a row for comparison.
std::array<std::string, 3> texts(const char* a, const char* b, const char* c) {
    return {a, b, c};
}

TEST(ProbabilityDialogState, PublicSharesPlayersFiguresAndTheirRatios) {
    ProbabilityDialogState s(votes(), ScheduleRecord{}, std::nullopt);
    ASSERT_TRUE(s.HasPublic());
    EXPECT_EQ(s.Row(1).number, "1");
    EXPECT_EQ(s.Row(1).teams, "ホーム1 vs アウェイ1");
    EXPECT_EQ(s.Row(1).publicPercent, texts("50.00", "30.00", "20.00"));
    // With outcome 2 at zero, match 13 splits 50 : 30 as 50 / 80 = 62.50 and 30 / 80 = 37.50.
    EXPECT_EQ(s.Row(13).publicPercent, texts("62.50", "37.50", "0.00"));
    EXPECT_EQ(s.Row(1).player, texts("", "", ""));
    EXPECT_EQ(s.Row(1).ratio, texts("", "", ""));

    // Weights are divided by their sum; the ratio is above 1 where the player believes more.
    for (int c = 0; c < 3; ++c) s.SetText(1, c, std::array<const char*, 3>{"4", "3", "3"}[c]);
    // 4 : 3 : 3 gives shares 0.4, 0.3 and 0.3. Over the public's 0.5, 0.3 and 0.2 that is 0.80,
    // 1.00 and 1.50, and only the one above 1 is marked.
    EXPECT_EQ(s.Row(1).ratio, texts("0.80", "1.00", "1.50"));
    EXPECT_EQ(s.Row(1).above, (std::array<bool, 3>{false, false, true}));
    // An outcome nobody backed beats the public with any belief in it.
    for (int c = 0; c < 3; ++c) s.SetText(13, c, std::array<const char*, 3>{"50", "40", "10"}[c]);
    EXPECT_EQ(s.Row(13).ratio[2], "∞");
    EXPECT_TRUE(s.Row(13).above[2]);
    // A row that cannot be read has no ratios.
    s.SetText(13, 1, "x");
    // One unreadable field blanks the ratios of its whole row, not just its own.
    EXPECT_EQ(s.Row(13).ratio, texts("", "", ""));

    // 投票率をコピー starts from the public.
    s.CopyPublic();
    EXPECT_EQ(s.Row(2).player, texts("50", "30", "20"));
    EXPECT_EQ(s.Row(2).ratio, texts("1.00", "1.00", "1.00"));
    // Copied shares drop trailing zeros: 62.50 becomes 62.5 and 0.00 becomes 0.
    EXPECT_EQ(s.Row(13).player, texts("62.5", "37.5", "0"));
    // Shares copied at two decimals give ratios a hair off 1: none reads "1.00" in colour.
    ProbabilityDialogState thirds(test::uniformVotes(1500, 1, 1, 1), ScheduleRecord{},
                                  std::nullopt);
    for (int c = 0; c < 3; ++c)
        thirds.SetText(1, c, std::array<const char*, 3>{"33.33", "33.33", "33.34"}[c]);
    // 33.34 over a third is about 1.0002, yet it shows 1.00 and is not marked, so marking follows
    // the two-decimal text.
    EXPECT_EQ(thirds.Row(1).ratio, texts("1.00", "1.00", "1.00"));
    EXPECT_EQ(thirds.Row(1).above, (std::array<bool, 3>{false, false, false}));
    for (int c = 0; c < 3; ++c)
        s.SetText(2, c, std::array<const char*, 3>{"50.6", "29.7", "19.7"}[c]);
    // 50.6 over 50 is 1.012, shown as 1.01 and marked, while 29.7 over 30 is 0.99.
    EXPECT_EQ(s.Row(2).ratio, texts("1.01", "0.99", "0.98"));
    EXPECT_EQ(s.Row(2).above, (std::array<bool, 3>{true, false, false}));
}

TEST(ProbabilityDialogState, PastedOddsBecomeProbabilities) {
    ProbabilityDialogState s(votes(), ScheduleRecord{}, std::nullopt);
    std::string odds;
    for (int m = 1; m <= 13; ++m) odds += "2.0\t4.0\t4.0\r\n";
    // Each line holds three tab-separated odds. Their inverses 0.5, 0.25 and 0.25 are scaled to
    // sum to 100, giving 50, 25 and 25; an empty return means success.
    EXPECT_EQ(s.PasteOdds(odds), "");
    EXPECT_EQ(s.Row(7).player, texts("50", "25", "25"));

    const std::string bad = s.PasteOdds("2.0 4.0 4.0\r\n");
    EXPECT_EQ(bad,
              "クリップボードのオッズを読めません。\r\n"
              "13試合分、1行に3つのオッズ（1 0 2 の順）を貼り付けて下さい。\r\n"
              "13試合分（13行）の値が必要です（1行あります）。");
    // A refused paste returns the message, whose last line gives the count of lines found (1
    // here), and leaves every row as it was.
    EXPECT_EQ(s.Row(7).player, texts("50", "25", "25"));  // unchanged
}

TEST(ProbabilityDialogState, OkStoresAllThirteenRowsOrNone) {
    PlayerFigures stored;
    for (std::size_t m = 1; m <= 13; ++m) stored.Text[m] = {"45.5", "30", "24.5"};
    ProbabilityDialogState s(votes(), ScheduleRecord{}, stored);
    // Stored figures open as the player's texts, and accepting them untouched returns them equal.
    EXPECT_EQ(s.Row(3).player, texts("45.5", "30", "24.5"));
    auto accepted = s.Accept();
    EXPECT_EQ(accepted.error, "");
    EXPECT_EQ(accepted.figures, stored);

    // Full-width digits from an input method read as plain ones; blanks go.
    s.SetText(3, 0, " ４５ ");
    accepted = s.Accept();
    ASSERT_TRUE(accepted.figures);
    EXPECT_EQ(accepted.figures->Text[3][0], "45");

    struct Case {
        std::array<const char*, 3> row;
        std::string error;
    };
    // Each message names the match. A blank among typed values counts as not a number, and any
    // error leaves the figures empty.
    const Case cases[] = {
        {{"", "", ""}, "第5試合の予想確率: 入力されていません。"},
        {{"40", "", "30"}, "第5試合の予想確率: 数ではない値があります。"},
        {{"40", "-1", "30"}, "第5試合の予想確率: 負の数があります。"},
        {{"0", "0", "0"}, "第5試合の予想確率: すべて0です。"},
    };
    for (const Case& c : cases) {
        for (int k = 0; k < 3; ++k) s.SetText(5, k, c.row[static_cast<std::size_t>(k)]);
        accepted = s.Accept();
        EXPECT_FALSE(accepted.figures) << c.error;
        EXPECT_EQ(accepted.error, c.error);
    }

    // Every field empty: back to the public's view.
    for (int m = 1; m <= 13; ++m)
        for (int k = 0; k < 3; ++k) s.SetText(m, k, "");
    // Once every one of the 39 fields is empty, Accept succeeds with no figures.
    accepted = s.Accept();
    EXPECT_EQ(accepted.error, "");
    EXPECT_FALSE(accepted.figures);
}

TEST(ProbabilityDialogState, TheCarryOverIntoFirstPrize) {
    ResultRecord previous;
    previous.Kaisaikai = 1499;
    previous.CarryOver[1] = Currency::fromInteger(123456789);
    ProbabilityDialogState s(votes(), ScheduleRecord{}, std::nullopt, previous, std::nullopt);
    // With no carry given, the box starts empty and the note quotes the previous round's carry
    // into first prize. A given carry shows formatted with commas.
    EXPECT_EQ(s.CarryText(), "");
    EXPECT_EQ(s.CarryNote(), "空欄のときは第1499回の結果の繰越金 123,456,789円");
    EXPECT_EQ(ProbabilityDialogState(votes(), ScheduleRecord{}, std::nullopt).CarryNote(),
              "空欄のときは 0円（前回の結果がありません）");
    EXPECT_EQ(
        ProbabilityDialogState(votes(), ScheduleRecord{}, std::nullopt, previous, 5e8).CarryText(),
        "500,000,000");

    // Empty: the cached one stands. A figure of the player's replaces it, with or without the
    // figures; a text that is no amount is refused and nothing is stored.
    EXPECT_FALSE(s.Accept().firstCarry);
    struct Case {
        const char* typed;
        std::optional<double> carry;
        bool refused;
    };
    // Full-width digits, commas and outer blanks are read, and zero is a valid amount. Negatives
    // and words are refused with firstCarry empty. Figures stay empty because no row has player
    // text.
    const Case cases[] = {
        {" ３００,０００,０００ ", 3e8, false},
        {"0", 0.0, false},
        {"-1", std::nullopt, true},
        {"many", std::nullopt, true},
    };
    for (const Case& c : cases) {
        s.SetCarryText(c.typed);
        const auto accepted = s.Accept();
        EXPECT_EQ(accepted.firstCarry, c.carry) << c.typed;
        EXPECT_EQ(!accepted.error.empty(), c.refused) << c.typed;
        EXPECT_FALSE(accepted.figures) << c.typed;
    }
    s.SetCarryText("-1");
    // The refusal quotes the typed text after the colon.
    EXPECT_EQ(s.Accept().error, "繰越金は0以上の金額（円）で指定して下さい: -1");
}

TEST(ProbabilityDialogState, WithoutAVoteStatusOnlyThePlayersFigures) {
    ScheduleRecord schedule;
    schedule.Matches[4].Home = "札幌";
    schedule.Matches[4].Away = "仙台";
    // An empty VoteRecord means no public shares. Teams come from the schedule, the public columns
    // show "-", CopyPublic changes nothing and no ratio can be formed.
    ProbabilityDialogState s(VoteRecord{}, schedule, std::nullopt);
    EXPECT_FALSE(s.HasPublic());
    ASSERT_EQ(s.Notes().size(), 1u);
    EXPECT_EQ(s.Notes()[0], "投票状況データがみつかりません。");
    EXPECT_EQ(s.Row(4).teams, "札幌 vs 仙台");
    EXPECT_EQ(s.Row(4).publicPercent, texts("-", "-", "-"));
    s.CopyPublic();
    EXPECT_EQ(s.Row(4).player, texts("", "", ""));
    for (int k = 0; k < 3; ++k) s.SetText(4, k, "1");
    EXPECT_EQ(s.Row(4).ratio, texts("", "", ""));
}

TEST(DelayedProgress, OpensOnlyAfterTheDelayAndStopsOnRequest) {
    test::ProgressRecorder log;
    double now = 0;
    {
        // The arguments are a title, a line, a delay of 0.3 and a clock; the hook returns true
        // while the work should go on.
        DelayedProgress progress(" 期待値の高いシングル", "計算中", 0.3, [&] { return now; });
        const ProgressHook hook = progress.hook();
        EXPECT_TRUE(hook(1, 23));
        now = 0.29;
        EXPECT_TRUE(hook(2, 23));
        EXPECT_FALSE(log.opened);
        // The window opens on the first call after the delay has passed (0.31 against 0.3, from a
        // clock start of 0) and shows the current step at once.
        now = 0.31;
        EXPECT_TRUE(hook(3, 23));
        EXPECT_TRUE(progress.shown());
        EXPECT_TRUE(log.opened);
        EXPECT_TRUE(log.cancelAllowed);
        EXPECT_EQ(log.titles, std::vector<std::string>{" 期待値の高いシングル"});
        EXPECT_EQ(log.lines, std::vector<std::string>{"計算中"});
        EXPECT_EQ(log.steps.back(), (std::pair<long long, long long>{3, 23}));
        log.cancelAfterSteps = 2;  // 中止
        // With the recorder set to cancel, the fourth call returns false so that the caller stops.
        EXPECT_FALSE(hook(4, 23));
    }
    // Leaving the scope closes the window and withdraws its cancel choice.
    EXPECT_FALSE(log.opened);
    EXPECT_FALSE(log.cancelAllowed);

    // Quick work never shows the window.
    {
        DelayedProgress progress("t", "l", 0.3, [] { return 0.0; });
        EXPECT_TRUE(progress.hook()(23, 23));
    }
    // There is still only one title, so the quick run opened nothing.
    EXPECT_EQ(log.titles.size(), 1u);
}

TEST(CalibrationTable, ExpectedOfficialAndRatioPerGrade) {
    CalibrationRow a;
    a.Round = 1201;
    a.N = 3456789;
    a.Expected = {0, 136.96, 3336.04, 31264.449};
    a.Official = {Currency(), Currency::fromInteger(100), Currency::fromInteger(3034),
                  Currency::fromInteger(31414)};
    CalibrationRow b = a;
    b.Round = 1202;
    b.Expected = {0, 0.1, 5.8, 133};
    b.Official = {Currency(), Currency(), Currency::fromInteger(3), Currency::fromInteger(99)};
    // Expected shows one decimal, official shows as is, and their ratio shows two: 136.96 / 100 =
    // 1.37, 3,336.04 / 3,034 ≈ 1.0995 = 1.10, 31,264.449 / 31,414 ≈ 0.995 = 1.00.
    EXPECT_EQ(CalibrationTable::Texts(a),
              (CalibrationTable::Row{"1201", "3,456,789", "137.0", "100", "1.37", "3,336.0",
                                     "3,034", "1.10", "31,264.4", "31,414", "1.00"}));
    // Nobody won 1等: no ratio.
    EXPECT_EQ(CalibrationTable::Texts(b)[2], "0.1");
    EXPECT_EQ(CalibrationTable::Texts(b)[4], "-");
    const auto totals = CalibrationTable::TotalRatios({a, b});
    EXPECT_EQ(totals[1], "1.37");  // (136.96 + 0.1) / 100
    // Totals divide summed expected by summed official: (3,336.04 + 5.8) / (3,034 + 3) ≈ 1.100 and
    // (31,264.449 + 133) / (31,414 + 99) ≈ 0.996. No rows at all give "-".
    EXPECT_EQ(totals[2], "1.10");
    EXPECT_EQ(totals[3], "1.00");
    EXPECT_EQ(CalibrationTable::TotalRatios({})[1], "-");
    EXPECT_EQ(CalibrationTable::Titles()[2], "1等予測");
}

}  // namespace
}  // namespace brenvik
