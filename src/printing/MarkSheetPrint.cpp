/*
 * Builds the print commands that fill mark sheets with singles, ten to a page, with optional page,
 * file name and pairing texts and the round and group marks. PrintJobs and Stream both rest on
 * PagesToPrint and hand each page number to Page, which turns every single into digits and marks
 * one box per match. PageDrawer applies the user's margin shift and the landscape offset to every
 * command. Pairing texts are read once per request from the schedule through pairingsFor and are
 * shared by all pages. TestJob instead draws a calibration page: a millimetre grid, corner combs
 * and every box outlined with a cross.
 */
#include "printing/MarkSheetPrint.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "app/Classic.h"
#include "app/Cp932.h"
#include "app/Messages.h"
#include "app/RuntimeError.h"
#include "app/Utf8.h"
#include "lottery/clsTNumber.h"
#include "lottery/clsTotoNo.h"
#include "official/clsSchedule.h"
#include "printing/MarkSheetGeometry.h"

namespace brenvik {
namespace {

namespace geo = MarkSheetGeometry;

// RGB triples. Only black reaches real pages; the grid and frame colours are drawn by TestJob
// alone.
constexpr PrintColor Black{0, 0, 0};
constexpr PrintColor GridLight{200, 200, 255};
constexpr PrintColor GridBlue{0, 0, 255};
constexpr PrintColor FrameRed{255, 0, 0};

// Draws onto one page with the user's shift and the orientation applied.
class PageDrawer {
  public:
    // A PrinterOrientation of 2 means landscape, here and in newJob.
    PageDrawer(const PrinterSettings& s, bool testMode, PrintPage& page)
        : left_(s.PrinterLeftMargin.toDouble()),
          top_(s.PrinterTopMargin.toDouble()),
          landscape_(s.PrinterOrientation == 2),
          test_(testMode),
          page_(page) {}

    double x(double x0) const { return x0 - left_; }
    // A positive margin moves the drawing toward the page's left and top edges; landscape also
    // adds the geometry's fixed offset.
    double y(double y0) const { return y0 - top_ + (landscape_ ? geo::LandscapeOffset : 0.0); }

    void mark(int column, int row) {
        const double cx = x(geo::columnX(column));
        const double cy = y(geo::rowY(row));
        const double x1 = cx - geo::MarkWidth / 2, x2 = cx + geo::MarkWidth / 2;
        const double y1 = cy - geo::MarkHeight / 2, y2 = cy + geo::MarkHeight / 2;
        // Real pages get a solid box. The test page gets an outline with both diagonals, which
        // shows where the box centre falls against the grid.
        if (!test_) {
            add(PrintCommand::Kind::FillRect, x1, y1, x2, y2, Black);
            return;
        }
        add(PrintCommand::Kind::Rect, x1, y1, x2, y2, Black);
        add(PrintCommand::Kind::Line, x1, y1, x2, y2, Black);
        add(PrintCommand::Kind::Line, x1, y2, x2, y1, Black);
    }

    void text(double left, int row, const std::string& s, double pointSize) {
        PrintCommand c;
        c.kind = PrintCommand::Kind::Text;
        c.x1 = x(left);
        // Text rows use the same row positions as the marks, so row m - 1 lines up with match m.
        c.y1 = y(geo::rowY(row));
        c.text = s;
        c.fontName = geo::TextFont;
        c.pointSize = pointSize;
        page_.commands.push_back(std::move(c));
    }

    // Unshifted page coordinates.
    void rawLine(double x1, double y1, double x2, double y2, PrintColor color) {
        add(PrintCommand::Kind::Line, x1, y1, x2, y2, color);
    }
    void line(double x1, double y1, double x2, double y2, PrintColor color) {
        rawLine(x(x1), y(y1), x(x2), y(y2), color);
    }
    void rect(double x1, double y1, double x2, double y2, PrintColor color) {
        add(PrintCommand::Kind::Rect, x(x1), y(y1), x(x2), y(y2), color);
    }

    bool landscape() const { return landscape_; }

  private:
    void add(PrintCommand::Kind kind, double x1, double y1, double x2, double y2, PrintColor c) {
        PrintCommand cmd;
        cmd.kind = kind;
        cmd.x1 = x1, cmd.y1 = y1, cmd.x2 = x2, cmd.y2 = y2;
        cmd.color = c;
        page_.commands.push_back(std::move(cmd));
    }

    double left_, top_;
    bool landscape_, test_;
    PrintPage& page_;
};

void roundMarks(PageDrawer& d, int32_t n) {
    // A negative round would put marks above the digit boxes, onto other fields of the sheet.
    if (n <= 0) return;
    // The tens and units of the round. A round of 100 or more keeps only its last two digits; for
    // example, 1234 marks 3 and 4.
    d.mark(geo::TensColumn, geo::DigitRow0 + (n % 100) / 10);
    d.mark(geo::UnitsColumn, geo::DigitRow0 + n % 10);
}

void groupMark(PageDrawer& d, const std::string& kumi) {
    if (kumi.empty()) return;
    // Any group other than "B", "A" included, marks the A box.
    d.mark(kumi == "B" ? geo::GroupBColumn : geo::GroupAColumn, geo::GroupRow);
}

void pairingRows(PageDrawer& d, const PairingTexts& texts) {
    // The texts of matches 1..13 go in rows 0..12 of the pairing column; slot 0 of texts is not
    // read.
    for (int m = 1; m <= 13; ++m)
        d.text(geo::columnX(geo::PairingColumn), m - 1, texts[static_cast<std::size_t>(m)],
               geo::PairingPointSize);
}

PrintJob newJob(const PrinterSettings& s) {
    PrintJob job;
    job.printerName = s.PrinterName;
    job.orientation =
        s.PrinterOrientation == 2 ? PrintOrientation::Landscape : PrintOrientation::Portrait;
    return job;
}

// The bytes a character takes in the Windows Japanese code page (a character it lacks is
// written as "?", one byte).
std::size_t cp932Bytes(char32_t c) {
    // An ASCII character is one byte and needs no conversion.
    if (c < 0x80) return 1;
    return cp932::fromUtf8(utf8::encode(c)).size();
}

}  // namespace

MarkSheetPrint::MarkSheetPrint(std::vector<int32_t> lngSingleNo, int32_t lngOpenNo,
                               std::string strKumi, std::string strFileName)
    : singles_(std::move(lngSingleNo)),
      openNo_(lngOpenNo),
      kumi_(std::move(strKumi)),
      fileName_(std::move(strFileName)) {}

std::string MarkSheetPrint::effectiveKumi(const PrintRequest& request) const {
    // The group box counts only when the caller handed a group in.
    return kumi_.empty() ? std::string() : request.kumi;
}

std::vector<int32_t> MarkSheetPrint::PagesToPrint(const PrintRequest& request) const {
    std::vector<int32_t> pages;
    if (singles_.empty()) return pages;
    // Example: pages 0 to 9 requested against a PageCount of 3 print 1, 2 and 3. A start past the
    // end gives no pages.
    const int32_t first = request.allPages ? 1 : request.startPage;
    const int32_t last = request.allPages ? PageCount() : request.endPage;
    // Pages outside the singles print nothing, so the loop stays within them.
    for (int64_t p = std::max<int64_t>(first, 1); p <= std::min<int64_t>(last, PageCount()); ++p)
        pages.push_back(static_cast<int32_t>(p));
    return pages;
}

std::vector<PrintJob> MarkSheetPrint::PrintJobs(const PrintRequest& request) const {
    // The pairings are read once here and shared by every job and page.
    return PrintJobs(request, pairingsFor(request));
}

std::vector<PrintJob> MarkSheetPrint::PrintJobs(const PrintRequest& request,
                                                const std::optional<PairingTexts>& pairings) const {
    const PrintStream stream = Stream(request, pairings);
    std::vector<PrintJob> jobs;
    for (int32_t i = 0; i < stream.pageCount; ++i) {
        // With PrinterSendDataA set, all pages go into one job; otherwise each page gets a job of
        // its own.
        if (jobs.empty() || stream.jobPerPage) jobs.push_back(newJob(request.settings));
        jobs.back().pages.push_back(stream.page(i));
    }
    return jobs;
}

std::optional<PairingTexts> MarkSheetPrint::pairingsFor(const PrintRequest& request) const {
    // No schedule lookup happens when pairing texts are off or when nothing would print.
    if (!request.settings.PrinterOpenText || PagesToPrint(request).empty()) return std::nullopt;
    return CachedPairings(request.openNo, effectiveKumi(request));
}

PrintStream MarkSheetPrint::Stream(const PrintRequest& request) const {
    return Stream(request, pairingsFor(request));
}

PrintStream MarkSheetPrint::Stream(const PrintRequest& request,
                                   const std::optional<PairingTexts>& pairings) const {
    const PrintJob job = newJob(request.settings);
    PrintStream stream;
    stream.printerName = job.printerName;
    stream.orientation = job.orientation;
    stream.jobPerPage = !request.settings.PrinterSendDataA;
    const std::vector<int32_t> pages = PagesToPrint(request);
    stream.pageCount = static_cast<int32_t>(pages.size());
    // The pages to print are one run of numbers: the first and the count say it all.
    const int32_t first = pages.empty() ? 1 : pages.front();
    // The lambda copies the request and pairings but holds this by pointer, so the stream must not
    // outlive this MarkSheetPrint.
    stream.page = [this, request, pairings, first](int32_t index) {
        return Page(request, first + index, pairings);
    };
    return stream;
}

PrintPage MarkSheetPrint::Page(const PrintRequest& request, int32_t p,
                               const std::optional<PairingTexts>& pairings) const {
    const PrinterSettings& s = request.settings;
    PrintPage page;
    // false selects real filled marks, not the outlined test ones.
    PageDrawer d(s, false, page);
    const clsTNumber numbers;
    for (int k = 1; k <= geo::SlotsPerPage; ++k) {
        // Page p holds the singles from index (p - 1) × 10 onward; page 3, for example, starts at
        // index 20. The 64-bit product keeps a large p from overflowing.
        const int64_t index = (int64_t{p} - 1) * 10 + (k - 1);
        // Once the singles run out, every later slot on the page is empty as well.
        if (index < 0 || index >= static_cast<int64_t>(singles_.size())) break;
        const int32_t no = singles_[static_cast<std::size_t>(index)];
        // A number that is no single has no boxes to mark (CheckSingles refuses it first).
        if (no < 0 || no >= clsTotoNo::kCount) continue;
        clsTNumber::Digits digits{};
        numbers.NoToByte(no, digits);
        for (int m = 1; m <= 13; ++m) {
            const int column = geo::singleColumn(k, digits[static_cast<std::size_t>(m - 1)]);
            // digits[m - 1] is match m's outcome. A negative column from singleColumn leaves that
            // match unmarked.
            if (column >= 0) d.mark(column, m - 1);
        }
    }
    if (s.PrinterPageText)
        d.text(geo::InfoTextX, geo::PageTextRow, PageText(p, PageCount()), geo::InfoPointSize);
    if (s.PrinterFileText)
        d.text(geo::InfoTextX, geo::FileTextRow, FileText(fileName_), geo::InfoPointSize);
    if (s.PrinterOpenText && pairings) pairingRows(d, *pairings);
    if (s.PrinterOpenNo) {
        // The round and group marks appear only with PrinterOpenNo set, and the group only when
        // the sheet was given one.
        roundMarks(d, request.openNo);
        groupMark(d, effectiveKumi(request));
    }
    return page;
}

bool MarkSheetPrint::CheckSingles(const std::vector<int32_t>& lngSingleNo) {
    for (const int32_t no : lngSingleNo) {
        if (no < 0 || no >= clsTotoNo::kCount) {
            // The first number out of range reports a subscript error under frmPrint's ShowForm
            // and ends the check.
            ErrorReport("frmPrint")
                .error("ShowForm", RuntimeError(err::SubscriptOutOfRange,
                                                err::describe(err::SubscriptOutOfRange)));
            return false;
        }
    }
    return true;
}

PrintJob MarkSheetPrint::TestJob(const PrintRequest& request) const {
    const PrinterSettings& s = request.settings;
    PrintJob job = newJob(s);
    PrintPage& page = job.pages.emplace_back();
    PageDrawer d(s, true, page);

    // The sheet area: a millimetre grid, every tenth line in blue, and the red frame.
    for (int gx = 0; gx <= static_cast<int>(geo::SheetWidth); ++gx)
        d.line(gx, 0, gx, geo::SheetHeight, GridLight);
    for (int gy = 0; gy <= static_cast<int>(geo::SheetHeight); ++gy)
        d.line(0, gy, geo::SheetWidth, gy, GridLight);
    for (int gx = 0; gx <= static_cast<int>(geo::SheetWidth); gx += 10)
        d.line(gx, 0, gx, geo::SheetHeight, GridBlue);
    for (int gy = 0; gy <= static_cast<int>(geo::SheetHeight); gy += 10)
        d.line(0, gy, geo::SheetWidth, gy, GridBlue);
    d.rect(0, 0, geo::SheetWidth, geo::SheetHeight, FrameRed);

    // Two combs at the corner of the page itself, to measure the printer's own offset.
    const double top = d.landscape() ? 200.0 : 0.0;
    // Eleven ticks, a millimetre apart and 10 long: vertical first, then horizontal.
    for (int i = 0; i <= 10; ++i) d.rawLine(i, top, i, top + 10, Black);
    for (int i = 0; i <= 10; ++i) d.rawLine(0, top + i, 10, top + i, Black);

    if (s.PrinterPageText)
        d.text(geo::InfoTextX, geo::PageTextRow, PageText(9999, 9999), geo::InfoPointSize);
    if (s.PrinterFileText)
        d.text(geo::InfoTextX, geo::FileTextRow, "XXXXXXXXXX", geo::InfoPointSize);
    if (s.PrinterOpenText) {
        PairingTexts texts;
        for (int m = 1; m <= 13; ++m) texts[static_cast<std::size_t>(m)] = "XX/XX ＸＸＸ ＸＸＸ";
        pairingRows(d, texts);
    }
    // 11, 22, ..., 99 mark digit rows 1..9 in both columns, and 100 marks row 0 in each.
    for (int n = 11; n <= 99; n += 11) roundMarks(d, n);
    roundMarks(d, 100);
    // The two group boxes are shown only when this sheet was given a group.
    if (!kumi_.empty()) {
        groupMark(d, "A");
        groupMark(d, "B");
    }
    // This marks each slot's three outcome columns, in the order 1, 0, 2, for all 13 matches.
    for (int k = 1; k <= geo::SlotsPerPage; ++k)
        for (const int outcome : {1, 0, 2})
            for (int m = 1; m <= 13; ++m) d.mark(geo::singleColumn(k, outcome), m - 1);
    return job;
}

PrintRequest MarkSheetPrint::InitialRequest(const PrinterSettings& settings) const {
    PrintRequest r;
    r.settings = settings;
    r.allPages = true;
    r.startPage = 1;
    r.endPage = PageCount();
    r.openNo = openNo_;
    // Only "A" or "B" carries into the request; any other group leaves it empty.
    r.kumi = kumi_ == "A" || kumi_ == "B" ? kumi_ : std::string();
    return r;
}

double MarkSheetPrint::BoxValue(const std::string& strText) {
    try {
        // Text that is not numeric, or a conversion that throws, reads as 0.
        if (classic::isNumeric(strText)) return classic::toDouble(strText);
    } catch (const std::exception&) {
    }
    return 0.0;
}

std::string MarkSheetPrint::ShiftText(Currency curMillimetres) {
    // raw counts ten-thousandths, so adding or subtracting 50 and dividing by 100 rounds to
    // hundredths. Example: 12345 gives 123, printed as 1.23; 12350 gives 124, printed as 1.24;
    // -12355 gives -124, printed as -1.24.
    const int64_t raw = curMillimetres.raw();
    // "##0.00": two decimals, rounded half away from zero as the classic Format does.
    const int64_t hundredths = (raw >= 0 ? raw + 50 : raw - 50) / 100;
    const int64_t a = hundredths < 0 ? -hundredths : hundredths;
    char text[32];
    std::snprintf(text, sizeof text, "%s%lld.%02lld", hundredths < 0 ? "-" : "",
                  static_cast<long long>(a / 100), static_cast<long long>(a % 100));
    return text;
}

std::string MarkSheetPrint::PageText(int32_t lngPage, int32_t lngPageCount) {
    // The text gets ten spaces on the left and is cut to its right nine characters; page 3 of 12
    // becomes five spaces, then "3/12".
    return utf8::right(
        std::string(10, ' ') + std::to_string(lngPage) + "/" + std::to_string(lngPageCount), 9);
}

std::string MarkSheetPrint::FileText(const std::string& strFileName) {
    std::string out;
    std::size_t bytes = 0;
    // Characters are kept until the next one would pass 10 bytes in the Japanese code page, where
    // a full-width character counts two. One ASCII letter and five full-width characters would
    // take 11 bytes, so the fifth is dropped.
    for (const char32_t c : utf8::decode(strFileName)) {
        bytes += cp932Bytes(c);
        if (bytes > 10) break;
        out += utf8::encode(c);
    }
    return out;
}

std::string MarkSheetPrint::PairingText(int month, int day, const std::string& strHome,
                                        const std::string& strAway) {
    // Each team name is cut to three characters and padded with full-width spaces up to three.
    auto name = [](const std::string& n) {
        std::string s = utf8::left(n, 3);
        for (std::size_t i = utf8::length(s); i < 3; ++i) s += "　";
        return s;
    };
    char date[16];
    // %02d keeps the date and its trailing space at six characters, as in "03/07 ".
    std::snprintf(date, sizeof date, "%02d/%02d ", month, day);
    return date + name(strHome) + " " + name(strAway);
}

std::optional<PairingTexts> MarkSheetPrint::CachedPairings(int32_t lngOpenNo,
                                                           const std::string& strKumi) {
    clsSchedule schedule;
    schedule.Initialize(nullptr);
    // When the schedule for the round and group cannot be read, there are no pairing texts, and
    // the pages print without them.
    if (!schedule.GetSchedule(lngOpenNo, strKumi, 1, false)) return std::nullopt;
    const ScheduleRecord record = schedule.Schedule();
    PairingTexts texts;
    for (int m = 1; m <= 13; ++m) {
        // Matches 1..13, as the schedule record indexes them; slot 0 of the texts stays empty.
        const ScheduleMatch& match = record.Matches[static_cast<std::size_t>(m)];
        texts[static_cast<std::size_t>(m)] =
            PairingText(match.MatchDate.month(), match.MatchDate.day(), match.Home, match.Away);
    }
    return texts;
}

}  // namespace brenvik
