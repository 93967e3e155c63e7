#pragma once

#include <QPixmap>
#include <QSize>

#include "window/SheetGeometry.h"

namespace brenvik::ui {

// Every picture of the views, drawn in code the first time it is asked for at a size and
// device pixel ratio, then served from a cache. A picture is a pixmap of the given logical
// size times the ratio (rounded up), with that ratio set, so it lands on whole device pixels.
class Pictures {
  public:
    // Mark cells, 11 x 25.
    static constexpr int CellWidth = SheetGeometry::CellWidth;
    static constexpr int CellHeight = SheetGeometry::CellHeight;
    static constexpr int CellValues = 6;

    // The cell of outcome code 1/0/2 for a mark value: 0 the empty slot with the outcome's
    // digit in red, 1 light blue, 2 black, 3 light red, 4 dark blue, 5 yellow. Other values
    // show the empty slot.
    static QPixmap Cell(int outcome, int value, qreal dpr);

    // The sheet's buttons for draw size 1 (57 x 29) or 2 (39 x 25): ランダムチャンス, 取消 and
    // the download globe, each beside an empty slot. None and Dividend have no picture.
    static QPixmap Button(SheetButton button, int drawSize, qreal dpr);

    // The match list's title strips: 開催日 (35 x 16) and ホーム VS アウェイ (125 x 20).
    static QPixmap TitleDate(qreal dpr);
    static QPixmap TitleHomeVsAway(qreal dpr);

    // The multi page's file shortcuts: the row titles MULTI and SINGLE (64 x 12) and the
    // buttons (64 x 20) LOAD, SAVE, SAVE disabled, and SAVE with unsaved changes.
    enum class Shortcut { MultiTitle, SingleTitle, Load, Save, SaveDisabled, SaveOverwrite };
    static QSize ShortcutSize(Shortcut shortcut);
    static QPixmap ShortcutPicture(Shortcut shortcut, qreal dpr);

    // The page-move pictures of the singles and check pages (25 x 25): |◀ ◀ ▶ ▶|.
    enum class PageMove { First, Previous, Next, Last };
    static constexpr int PageMoveSize = 25;
    static QPixmap PageMovePicture(PageMove move, qreal dpr);

    // The singles' page buttons "N枚目" (W x 22 of the draw size), white text on the ink
    // colour: Normal, Current (the page shown) and Hover (the mouse over it).
    enum class PageButtonState { Normal, Current, Hover };
    static constexpr int PageButtonHeight = 22;
    static QPixmap PageButton(int page, int drawSize, PageButtonState state, qreal dpr);

    // Backgrounds of the hit list's cells at a cell's size: a hit's blue circle, a miss's red
    // cross, a winning grade's green circle.
    enum class Result { Hit, Miss, Grade };
    static QPixmap ResultPicture(Result result, QSize size, qreal dpr);

    // Drops every cached picture (after the screen's ratio changed for good).
    static void Clear();
    // Number of pictures cached now.
    static int CachedCount();
};

}  // namespace brenvik::ui
