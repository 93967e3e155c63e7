#include "window/MainLayout.h"

#include <algorithm>

namespace brenvik {
namespace {

// GetLW / GetTH: the right or bottom edge of a control plus a margin.
int32_t rightOf(const Rect& r, int32_t margin) {
    return r.x + r.w + margin;
}
int32_t belowOf(const Rect& r, int32_t margin) {
    return r.y + r.h + margin;
}

// The match list with its date column and the sheet beside it, as on both pages.
constexpr int32_t GameListWidth = 213;
constexpr int32_t CheckGameListWidth = 163;
constexpr int32_t CountBoxWidth = 50, CountBoxHeight = 58;

// Shortcut pictures: titles 12 high, buttons 64 x 20; the load button 65 right of the save.
constexpr int32_t TitleHeight = 12;
constexpr int32_t ShortcutButtonW = 64, ShortcutButtonH = 20;

}  // namespace

Rect MainLayout::ClientSize(int32_t viewSize) {
    // The outer sizes of a classic frame (4-px borders, caption and one menu row, 8 x 46)
    // less that frame; the mark size needs no more height than the standard size.
    switch (viewSize) {
        case 1:
            return {0, 0, 1016 - 8, 628 - 46};
        case 3:
            return {0, 0, 283 - 8, 555 - 46};
        default:
            return {0, 0, 795 - 8, 555 - 46};
    }
}

MainLayout::Containers MainLayout::ForClient(int32_t clientWidth, int32_t clientHeight,
                                             bool markSize) {
    Containers c;
    c.picMain = {1, 1, std::max(clientWidth - 2, 1), std::max(clientHeight - 2, 1)};
    const int32_t w = c.picMain.w, h = c.picMain.h;
    c.toolBarVisible = !markSize;
    c.picMenu = {0, 0, ToolBarWidth, h};
    const int32_t pagesLeft = markSize ? 0 : ToolBarWidth;
    c.picGameList = {ToolBarWidth, 0, std::max(w - ToolBarWidth, 1), h};
    c.picCheckBase = c.picGameList;
    // In mark size the multi page has the whole width, or the sheet would be cut off.
    c.picMulti = {pagesLeft, 0, std::max(w - pagesLeft, 1), h};
    const int32_t singlesLeft = ToolBarWidth + SinglesLeft;
    c.picSingle = {singlesLeft, 0, std::max(w - singlesLeft, 1), h};
    return c;
}

Rect MainLayout::PageButton(int32_t index) {
    return {3, 3 + 67 * index, PageButtonSize, PageButtonSize};
}

MainLayout::MultiPage MainLayout::Multi(int32_t drawSize) {
    const RowGrid g = RowGrid::For(drawSize);
    MultiPage m;
    m.picGame = {5, 5, GameListWidth, g.H + 13 * g.R};
    m.picGameNo = {5, belowOf(m.picGame, 3), CountBoxWidth, CountBoxHeight};
    m.picSelect = {rightOf(m.picGame, 3), 5, g.W, g.H + 15 * g.R};
    const Shortcut s = ShortcutPictures();
    m.picShortcut = {m.picGame.x + 70, belowOf(m.picGame, 5), s.width, s.height};
    m.helpLeft = rightOf(m.picSelect, 8);
    m.helpTop = m.picSelect.y + 5;
    return m;
}

MainLayout::PatternPanel MainLayout::Pattern(int32_t drawSize, int32_t pageWidth,
                                             int32_t pageHeight) {
    // From the bottom up: 4 margin, the note 62, 2, the list 148, 2, the title 16.
    constexpr int32_t Height = 4 + 62 + 2 + 148 + 2 + 16;
    const MultiPage m = Multi(drawSize);
    PatternPanel p;
    const int32_t width = std::max(pageWidth - m.helpLeft - 3, 1);
    p.picRiron = {m.helpLeft, pageHeight - Height, width, Height};
    const int32_t inner = std::max(width - 2, 1);
    p.lblQelTitle = {1, 0, inner, 16};
    p.lstQel = {1, 18, inner, 148};
    p.lblQelNote = {1, 168, inner, 62};
    return p;
}

MainLayout::Shortcut MainLayout::ShortcutPictures() {
    Shortcut s;
    s.imgFileMulti = {0, 0, ShortcutButtonW, TitleHeight};
    s.imgFileMultiSave = {0, 12, ShortcutButtonW, ShortcutButtonH};
    s.imgFileMultiLoad = {65, 12, ShortcutButtonW, ShortcutButtonH};
    const int32_t singlesTop = belowOf(s.imgFileMulti, 23);
    s.imgFileSingle = {0, singlesTop, ShortcutButtonW, TitleHeight};
    s.imgFileSingleSave = {0, singlesTop + 12, ShortcutButtonW, ShortcutButtonH};
    s.imgFileSingleLoad = {65, singlesTop + 12, ShortcutButtonW, ShortcutButtonH};
    s.width = rightOf(s.imgFileMultiLoad, 1);
    s.height = belowOf(s.imgFileSingleLoad, 1);
    return s;
}

MainLayout::CheckPage MainLayout::Check(int32_t drawSize) {
    const RowGrid g = RowGrid::For(drawSize);
    const bool enlarged = drawSize == 1;
    CheckPage c;
    c.picCGame = {5, 5, CheckGameListWidth, g.H + 13 * g.R};
    c.picCGameNo = {5, belowOf(c.picCGame, 3), CountBoxWidth, CountBoxHeight};
    c.picCMulti = {rightOf(c.picCGame, 3), 5, g.W, g.H + 15 * g.R};
    c.picCheck = {enlarged ? 242 : 222, 5, 10 * g.W + 1, g.H + 14 * g.R + 1};
    c.picPrize = {60, enlarged ? 501 : 435, 100, 60};
    // One row: the five boxes 45 x 20, each 3 right of the previous, then the button.
    int32_t x = enlarged ? 447 : 400;
    const int32_t y = enlarged ? 542 : 473;
    for (Rect& box : c.chkPrize) {
        box = {x, y, 45, 20};
        x = rightOf(box, 3);
    }
    c.cmdMoney = {x, y, 60, 22};
    return c;
}

Rect MainLayout::MovedFrame(const Rect& screen, const Rect& frame, int32_t newWidth,
                            int32_t newHeight) {
    // In the screen's own coordinates; C++ division truncates toward zero as "÷" does.
    int32_t x = frame.x - screen.x, y = frame.y - screen.y;
    const int32_t ox = (screen.w - frame.w) / 2, oy = (screen.h - frame.h) / 2;
    x += ((screen.w - newWidth) / 2 - ox) / 2;
    y += ((screen.h - newHeight) / 2 - oy) / 2;
    if (x + newWidth > screen.w) x = screen.w - newWidth;
    if (y + newHeight > screen.h) y = screen.h - newHeight - 28;
    x = std::max(x, 0);
    y = std::max(y, 0);
    return {screen.x + x, screen.y + y, newWidth, newHeight};
}

}  // namespace brenvik
