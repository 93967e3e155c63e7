/*
 * Tests the basStandard and basStandard2 helpers: path pieces, the version text, weekday kanji,
 * DPI scaling and twip conversion, Min1, and the drawing colours. FakeScreen installs itself as
 * the current screen and clears the DPI cache both when it is constructed and when it is
 * destroyed. Scaling therefore reads its DPI while it lives and falls back to 96 DPI once it is
 * gone.
 */
#include <gtest/gtest.h>

#include "app/Screen.h"
#include "app/basStandard.h"

namespace brenvik {
namespace {

class FakeScreen final : public Screen {
  public:
    FakeScreen(double x, double y) : x_(x), y_(y) {
        setScreen(this);
        // Without this reset, a scale cached from an earlier screen would be returned.
        basStandard::ResetDpiCache();
    }
    ~FakeScreen() override {
        setScreen(nullptr);
        basStandard::ResetDpiCache();
    }
    double logicalDpiX() const override { return x_; }
    double logicalDpiY() const override { return y_; }

  private:
    double x_, y_;
};

TEST(BasStandard, PathPieces) {
    const struct {
        const char* path;
        const char* name;
        const char* stripped;
    } cases[] = {
        {"/home/u/a.b.txt", "a.b.txt", "a.b"},
        {"a.txt", "a.txt", "a"},
        {"/a.txt", "/a.txt", "/a"},  // the only "/" is the first character: the whole text
        {"dir/.hidden", ".hidden", ".hidden"},
        {"dir/README", "README", "README"},
        {"", "", ""},
    };
    // "/" counts as a separator only after the first character, and "." starts an extension only
    // when it is not the first character of the name.
    for (const auto& c : cases) {
        EXPECT_EQ(basStandard::FileNameOfPath(c.path), c.name) << c.path;
        EXPECT_EQ(basStandard::StripExtension(c.path), c.stripped) << c.path;
    }
}

TEST(BasStandard, VersionTextAndWeekday) {
    // The project's version 1.0.0: the minor number in two digits, no revision while it is 0.
    EXPECT_EQ(basStandard::AppVersionText(), "1.00");
    // 2026-12-06 is a Sunday.
    const char* const expected[] = {"日", "月", "火", "水", "木", "金", "土"};
    // Days 6 to 12 walk from Sunday through Saturday.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(basStandard::WeekdayKanji(DateTime::fromDate(2026, 12, 6 + i)), expected[i]);
}

TEST(BasStandard, ScalesByTheScreensLogicalDpiAndCachesIt) {
    {
        FakeScreen s(144, 120);
        // 144 / 96 = 1.5 and 120 / 96 = 1.25.
        EXPECT_DOUBLE_EQ(basStandard::DpiScaleX(), 1.5);
        EXPECT_DOUBLE_EQ(basStandard::DpiScaleY(), 1.25);
        EXPECT_DOUBLE_EQ(basStandard::ScalePixelsX(10), 15);
        EXPECT_DOUBLE_EQ(basStandard2::GetLW({10, 20, 100, 30}, 8), 120);  // 10 + 100 + 8 × 1.25
        // 20 + 30 + 8 × 1.25 = 60.
        EXPECT_DOUBLE_EQ(basStandard2::GetTH({10, 20, 100, 30}, 8), 60);
        // At a scale of 1.5, a pixel is 15 / 1.5 = 10 twips.
        EXPECT_DOUBLE_EQ(basStandard::PixelsToTwipsX(1), 10);
    }
    // Without a screen: 96 DPI, 15 twips a pixel.
    EXPECT_DOUBLE_EQ(basStandard::DpiScaleX(), 1.0);
    EXPECT_DOUBLE_EQ(basStandard::PixelsToTwipsY(2), 30);
    // 150 twips / 15 = 10 pixels.
    EXPECT_DOUBLE_EQ(basStandard::TwipsToPixelsX(150), 10);
}

TEST(BasStandard, Min1) {
    EXPECT_EQ(basStandard2::Min1(0), 1);
    EXPECT_EQ(basStandard2::Min1(-5), 1);
    EXPECT_EQ(basStandard2::Min1(7), 7);
}

TEST(DrawingColors, SetAtStartUp) {
    SetDrawingColors();
    EXPECT_EQ(drawingColors().ColorLine, 0xFE3743u);
    EXPECT_EQ(drawingColors().ColorStripeA, 0xFED9D3u);
    EXPECT_EQ(drawingColors().ColorStripeB, 0xFFFFFFu);
    EXPECT_EQ(drawingColors().ColorNotice, 0xFF4A36u);
}

}  // namespace
}  // namespace brenvik
