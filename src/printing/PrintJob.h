#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace brenvik {

// What a printer back end draws: millimetres from the top-left corner of the A4 page.
struct PrintColor {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const PrintColor&) const = default;
};

struct PrintCommand {
    enum class Kind {
        FillRect,  // a filled rectangle (x1, y1)-(x2, y2)
        Rect,      // the outline of that rectangle
        Line,      // a line from (x1, y1) to (x2, y2)
        Text,      // text starting at x1, centred vertically on y1
    };
    Kind kind = Kind::Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    PrintColor color;
    std::string text;  // Text only: UTF-8
    std::string fontName;
    double pointSize = 0;

    bool operator==(const PrintCommand&) const = default;
};

struct PrintPage {
    std::vector<PrintCommand> commands;
};

enum class PrintOrientation { Portrait = 1, Landscape = 2 };

// One print job (one document): its pages go to the printer together.
struct PrintJob {
    std::string printerName;  // empty: the system's default printer
    PrintOrientation orientation = PrintOrientation::Portrait;
    std::vector<PrintPage> pages;
};

// A print made page by page: each page is built just before it is drawn and dropped after,
// so that a print of any length holds one page at a time.
struct PrintStream {
    std::string printerName;  // empty: the system's default printer
    PrintOrientation orientation = PrintOrientation::Portrait;
    int32_t pageCount = 0;
    bool jobPerPage = false;  // each page its own print job; otherwise one job of all
    std::function<PrintPage(int32_t index)> page;  // index 0 to pageCount - 1
};

}  // namespace brenvik
