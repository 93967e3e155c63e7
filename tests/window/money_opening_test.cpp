#include <gtest/gtest.h>

#include "app/ProgramFolder.h"
#include "support/Recorders.h"
#include "window/MoneyWindowOpening.h"

namespace brenvik {
namespace {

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
    EXPECT_FALSE(MoneyWindowOpening::Prepare(VoteRecord{}, {}, marks));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, " 推定配当");
    EXPECT_EQ(boxes.boxes[0].text,
              "投票状況データがみつかりません。\r\n投票状況をダウンロードして下さい。");

    // No singles: the three reference singles, all draws, all home wins, all away wins.
    marks[1] = 1;  // match 1: home win is the result
    auto args = MoneyWindowOpening::Prepare(votes(45), {}, marks);
    ASSERT_TRUE(args);
    EXPECT_EQ(args->singles, (std::vector<int32_t>{0, 797161, 1594322}));
    EXPECT_FALSE(args->filter[0]);  // match 1 draw excluded
    EXPECT_TRUE(args->filter[1]);
    EXPECT_FALSE(args->filter[2]);
    EXPECT_TRUE(args->filter[3] && args->filter[4] && args->filter[5]);

    SingleRecord s{};
    s.Outcome[13] = 2;
    args = MoneyWindowOpening::Prepare(votes(45), {s, SingleRecord{}}, MultiMarks{});
    ASSERT_TRUE(args);
    EXPECT_EQ(args->singles, (std::vector<int32_t>{2 * 531441, 0}));
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST(MoneyWindowOpening, SaveDialog) {
    test::TempProgramFolder folder;
    const FileDialogRequest r = MoneyWindowOpening::SaveRequest(7);
    EXPECT_EQ(r.title, "名前を付けて保存");
    EXPECT_EQ(r.filterDescription, "CSVファイル(*.csv)");
    EXPECT_EQ(r.filterPattern, "*.csv");
    EXPECT_EQ(r.folder, folder.str() + "/UserData/Brenvik");
    EXPECT_EQ(r.proposedName, "Qel-007.csv");
    EXPECT_EQ(MoneyWindowOpening::SaveRequest(1234).proposedName, "Qel-1234.csv");
}

TEST(MoneyWindowOpening, StoredRectangleMustLieOnAScreen) {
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
    const auto twips = MoneyWindowOpening::StoredRect(Rect{100, 200, 880, 500}, 96, 96);
    EXPECT_EQ(twips, (std::array<double, 4>{1500, 3000, 13200, 7500}));
}

}  // namespace
}  // namespace brenvik
