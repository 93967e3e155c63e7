#pragma once
#include <cstdint>

#include "window/ViewGeometry.h"

namespace brenvik {

// Where the main window's containers and the multi page's objects stand for a view size
// (1 enlarged, 2 standard, 3 mark size), in pixels at 96 DPI.
struct MainLayout {
    static constexpr int32_t ToolBarWidth = 70;
    static constexpr int32_t PageButtonSize = 64;
    // The singles cover the multi page from here on, right of the tool bar, so that the match
    // list and the count box stay visible beside them.
    static constexpr int32_t SinglesLeft = 221;

    // The draw size of the views: 1 for the enlarged view, 2 for the other two.
    static int32_t DrawSize(int32_t viewSize) { return viewSize == 1 ? 1 : 2; }

    // The client area (below the menu bar) that SetViewOld gives the window.
    static Rect ClientSize(int32_t viewSize);

    // The containers for a client area of that size: picMain inset 1 px, the tool bar at its
    // left (hidden in mark size), the pages right of it, the singles from 221 px further on.
    struct Containers {
        Rect picMain, picMenu, picGameList, picMulti, picSingle, picCheckBase;
        bool toolBarVisible = true;
    };
    static Containers ForClient(int32_t clientWidth, int32_t clientHeight, bool markSize);

    // The page button i (0..3) in the tool bar.
    static Rect PageButton(int32_t index);

    // The multi page's objects in picMulti, for a draw size.
    struct MultiPage {
        Rect picGame, picGameNo, picSelect, picShortcut;
        int32_t helpLeft = 0, helpTop = 0;
    };
    static MultiPage Multi(int32_t drawSize);

    // The pattern panel for a picMulti of that size: its rectangle (at least 1 wide) and its
    // title, list and note inside it, stacked from the bottom up.
    struct PatternPanel {
        Rect picRiron, lblQelTitle, lstQel, lblQelNote;
    };
    static PatternPanel Pattern(int32_t drawSize, int32_t pageWidth, int32_t pageHeight);

    // The file shortcut pictures inside picShortcut.
    struct Shortcut {
        Rect imgFileMulti, imgFileMultiSave, imgFileMultiLoad;
        Rect imgFileSingle, imgFileSingleSave, imgFileSingleLoad;
        int32_t width = 0, height = 0;
    };
    static Shortcut ShortcutPictures();

    // The check page's objects in picCheckBase, for a draw size.
    struct CheckPage {
        Rect picCGame, picCGameNo, picCMulti, picCheck, picPrize;
        Rect chkPrize[5];
        Rect cmdMoney;
    };
    static CheckPage Check(int32_t drawSize);

    // SetViewOld's move: the window (outer frame `frame`) takes the new outer size; it moves by
    // half the shift that would re-centre it, then back onto the screen `screen` (whose
    // bottom keeps 28 px free).
    static Rect MovedFrame(const Rect& screen, const Rect& frame, int32_t newWidth,
                           int32_t newHeight);
};

}  // namespace brenvik
