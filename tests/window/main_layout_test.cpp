/*
 * Checks MainLayout's rectangle arithmetic: the client area per view size, the containers inside
 * it, the multi, pattern and check pages per draw size, and where the frame moves when the
 * window's size changes. All of it is computed from numbers, so each expectation is a worked
 * layout. Several sizes match the list and grid pictures, such as the 213 × 493 game picture and
 * the 681 × 529 check grid.
 */
#include <gtest/gtest.h>

#include "window/MainLayout.h"

namespace brenvik {
namespace {

TEST(MainLayout, ContainersPerViewSize) {
    struct Case {
        int32_t viewSize;
        Rect client, picMain, picMulti, picSingle, picCheckBase;
        bool toolBar;
    };
    // The main picture is the client inset by 1 on each side. The menu is 70 wide, the multi page
    // takes the rest (1006 − 70 = 936) and the singles page starts at 291 (1006 − 291 = 715).
    const Case cases[] = {
        {1,
         {0, 0, 1008, 582},
         {1, 1, 1006, 580},
         {70, 0, 936, 580},
         {291, 0, 715, 580},
         {70, 0, 936, 580},
         true},
        {2,
         {0, 0, 787, 509},
         {1, 1, 785, 507},
         {70, 0, 715, 507},
         {291, 0, 494, 507},
         {70, 0, 715, 507},
         true},
        // Mark size: no tool bar, and the multi page takes the whole width.
        {3,
         {0, 0, 275, 509},
         {1, 1, 273, 507},
         {0, 0, 273, 507},
         {291, 0, 1, 507},
         {70, 0, 203, 507},
         false},
    };
    for (const Case& c : cases) {
        const Rect client = MainLayout::ClientSize(c.viewSize);
        EXPECT_EQ(client, c.client) << c.viewSize;
        // Only view size 3 is passed as the mark size. Widths that would come out below 1 are
        // raised to 1, as the mark size's singles page shows.
        const auto k = MainLayout::ForClient(client.w, client.h, c.viewSize == 3);
        EXPECT_EQ(k.picMain, c.picMain) << c.viewSize;
        EXPECT_EQ(k.picMenu, (Rect{0, 0, 70, c.picMain.h})) << c.viewSize;
        EXPECT_EQ(k.picMulti, c.picMulti) << c.viewSize;
        EXPECT_EQ(k.picSingle, c.picSingle) << c.viewSize;
        EXPECT_EQ(k.picCheckBase, c.picCheckBase) << c.viewSize;
        EXPECT_EQ(k.picGameList, c.picCheckBase) << c.viewSize;
        EXPECT_EQ(k.toolBarVisible, c.toolBar) << c.viewSize;
    }
    // A window squeezed by the user never gives a container no size at all.
    const auto tiny = MainLayout::ForClient(1, 1, false);
    EXPECT_EQ(tiny.picMain, (Rect{1, 1, 1, 1}));
    EXPECT_EQ(tiny.picMulti.w, 1);
    EXPECT_EQ(tiny.picSingle.w, 1);
}

TEST(MainLayout, MultiPagePerDrawSize) {
    struct Case {
        int32_t drawSize;
        Rect picGame, picGameNo, picSelect, picShortcut;
        int32_t helpLeft, helpTop;
        int32_t pageW, pageH;
        Rect picRiron, title, list, note;
    };
    // Containers follow each other with 3-pixel gaps: the game number at 5 + 493 + 3 = 501, the
    // selector at 5 + 213 + 3 = 221. The help panel starts 8 past the selector (221 + 68 + 8 =
    // 297). The pattern panel is 234 high at the page's bottom and ends 3 short of its right (936
    // − 297 − 3 = 636), and its three children are 2 narrower.
    const Case cases[] = {
        {1,
         {5, 5, 213, 493},
         {5, 501, 50, 58},
         {221, 5, 68, 563},
         {75, 503, 130, 68},
         297,
         10,
         936,
         580,
         {297, 346, 636, 234},
         {1, 0, 634, 16},
         {1, 18, 634, 148},
         {1, 168, 634, 62}},
        {2,
         {5, 5, 213, 428},
         {5, 436, 50, 58},
         {221, 5, 48, 490},
         {75, 438, 130, 68},
         277,
         10,
         715,
         507,
         {277, 273, 435, 234},
         {1, 0, 433, 16},
         {1, 18, 433, 148},
         {1, 168, 433, 62}},
        // Mark size: the panel lies beyond the page and keeps a width of 1.
        {2,
         {5, 5, 213, 428},
         {5, 436, 50, 58},
         {221, 5, 48, 490},
         {75, 438, 130, 68},
         277,
         10,
         273,
         507,
         {277, 273, 1, 234},
         {1, 0, 1, 16},
         {1, 18, 1, 148},
         {1, 168, 1, 62}},
    };
    for (const Case& c : cases) {
        const auto m = MainLayout::Multi(c.drawSize);
        EXPECT_EQ(m.picGame, c.picGame) << c.drawSize;
        EXPECT_EQ(m.picGameNo, c.picGameNo) << c.drawSize;
        EXPECT_EQ(m.picSelect, c.picSelect) << c.drawSize;
        EXPECT_EQ(m.picShortcut, c.picShortcut) << c.drawSize;
        EXPECT_EQ(m.helpLeft, c.helpLeft) << c.drawSize;
        EXPECT_EQ(m.helpTop, c.helpTop) << c.drawSize;
        const auto p = MainLayout::Pattern(c.drawSize, c.pageW, c.pageH);
        EXPECT_EQ(p.picRiron, c.picRiron) << c.pageW;
        EXPECT_EQ(p.lblQelTitle, c.title) << c.pageW;
        EXPECT_EQ(p.lstQel, c.list) << c.pageW;
        EXPECT_EQ(p.lblQelNote, c.note) << c.pageW;
        // The panel ends 4 above the page's bottom, the shortcut panel before the singles.
        EXPECT_EQ(p.picRiron.bottom(), c.pageH);
        EXPECT_LE(m.picShortcut.right(), MainLayout::SinglesLeft);
        EXPECT_LE(m.picShortcut.bottom(), c.pageH);
    }
    const auto s = MainLayout::ShortcutPictures();
    EXPECT_EQ(s.imgFileMultiLoad, (Rect{65, 12, 64, 20}));
    EXPECT_EQ(s.imgFileSingle, (Rect{0, 35, 64, 12}));
    EXPECT_EQ(s.imgFileSingleLoad, (Rect{65, 47, 64, 20}));
}

TEST(MainLayout, CheckPageKeepsItsRowOfBoxes) {
    // The check grid takes the hit grid's size and starts 3 past the multi strip (171 + 68 + 3 =
    // 242). Prize boxes and the money button share one row 8 below it (5 + 529 + 8 = 542).
    const auto e = MainLayout::Check(1);
    EXPECT_EQ(e.picCMulti, (Rect{171, 5, 68, 563}));
    EXPECT_EQ(e.picCheck, (Rect{242, 5, 681, 529}));
    EXPECT_EQ(e.chkPrize[0], (Rect{447, 542, 45, 20}));
    EXPECT_EQ(e.cmdMoney.x, 687);
    const auto s = MainLayout::Check(2);
    EXPECT_EQ(s.picCheck, (Rect{222, 5, 481, 460}));
    EXPECT_EQ(s.picPrize, (Rect{60, 435, 100, 60}));
    EXPECT_EQ(s.chkPrize[4], (Rect{592, 473, 45, 20}));
    EXPECT_EQ(s.cmdMoney, (Rect{640, 473, 60, 22}));
    for (const auto& page : {e, s}) {
        for (const Rect& box : page.chkPrize) EXPECT_EQ(box.y, page.cmdMoney.y);
        EXPECT_LE(page.cmdMoney.right(), page.picCheck.right());
    }
    EXPECT_LE(s.cmdMoney.right(), 715);
}

TEST(MainLayout, SizeChangeMovesHalfwayAndStaysOnTheScreen) {
    const Rect screen{0, 0, 1280, 1024};
    struct Case {
        const char* name;
        Rect frame;
        int32_t w, h;
        Rect moved;
    };
    const Case cases[] = {
        // Centred before: half of the re-centring shift keeps it a little off centre.
        {"grow from the centre", {242, 234, 795, 555}, 1016, 628, {187, 216, 1016, 628}},
        {"shrink", {132, 198, 1016, 628}, 795, 555, {187, 216, 795, 555}},
        {"past the right edge", {900, 100, 795, 555}, 1016, 628, {264, 82, 1016, 628}},
        {"past the bottom", {100, 700, 795, 555}, 1016, 628, {45, 368, 1016, 628}},
        {"left of the screen", {-200, -50, 1016, 628}, 283, 571, {0, 0, 283, 571}},
    };
    // A resize shifts the frame by a quarter of the size change, truncated toward zero: growing
    // 795 to 1016 and 555 to 628 moves it by −55 and −18, from 242, 234 to 187, 216, and shrinking
    // moves it back. Past the right edge, 845 + 1016 exceeds 1280, so the left becomes 1280 − 1016
    // = 264; a frame left of or above the screen is clamped to its left and top.
    for (const Case& c : cases)
        EXPECT_EQ(MainLayout::MovedFrame(screen, c.frame, c.w, c.h), c.moved) << c.name;
    // A second screen keeps its own origin.
    EXPECT_EQ(MainLayout::MovedFrame({1280, 0, 1920, 1080}, {1280 + 562, 262, 795, 555}, 795, 555),
              (Rect{1280 + 562, 262, 795, 555}));
}

}  // namespace
}  // namespace brenvik
