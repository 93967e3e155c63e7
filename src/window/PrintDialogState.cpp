/*
 * Converts between the print window's control values and the printer settings and print request,
 * and turns box texts into numbers. Opening fills the controls from the settings and the mark
 * sheet's initial request. Settings and Request read the controls back, mapping orientation and
 * group between their stored codes and combo indexes. ProgramPrinter holds the one printer name
 * shared for the run.
 */
#include "window/PrintDialogState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/Classic.h"

namespace brenvik {

PrintDialogState PrintDialogState::Opening(const MarkSheetPrint& print,
                                           const PrinterSettings& settings) {
    const PrintRequest r = print.InitialRequest(settings);
    PrintDialogState d;
    // Stored orientation 2 is the landscape item at index 1. Any other value shows portrait, and
    // Settings then writes it back as 1.
    d.cmbDirection = settings.PrinterOrientation == 2 ? 1 : 0;
    d.allPages = true;
    d.txtStart = std::to_string(r.startPage);
    d.txtEnd = std::to_string(r.endPage);
    d.txtLeft = MarkSheetPrint::ShiftText(settings.PrinterLeftMargin);
    d.txtTop = MarkSheetPrint::ShiftText(settings.PrinterTopMargin);
    d.txtOpenNo = std::to_string(print.OpenNo());
    d.chkOpenNo = settings.PrinterOpenNo;
    d.chkOpenText = settings.PrinterOpenText;
    d.chkPageText = settings.PrinterPageText;
    d.chkFileText = settings.PrinterFileText;
    d.chkSendDataA = settings.PrinterSendDataA;
    // A group other than "A" or "B" leaves the combo unselected, and Request then leaves kumi at
    // PrintRequest's default.
    d.cmbKumi = print.Kumi() == "A" ? 0 : print.Kumi() == "B" ? 1 : -1;
    return d;
}

PrinterSettings PrintDialogState::Settings(const std::string& printerName) const {
    PrinterSettings s;
    s.PrinterName = printerName;
    s.PrinterOrientation = cmbDirection == 1 ? 2 : 1;
    s.PrinterLeftMargin = ShiftValue(txtLeft);
    s.PrinterTopMargin = ShiftValue(txtTop);
    s.PrinterOpenNo = chkOpenNo;
    s.PrinterOpenText = chkOpenText;
    s.PrinterPageText = chkPageText;
    s.PrinterFileText = chkFileText;
    s.PrinterSendDataA = chkSendDataA;
    return s;
}

PrintRequest PrintDialogState::Request(const std::string& printerName) const {
    PrintRequest r;
    r.settings = Settings(printerName);
    r.allPages = allPages;
    r.startPage = WholeValue(txtStart);
    r.endPage = WholeValue(txtEnd);
    r.openNo = WholeValue(txtOpenNo);
    if (cmbKumi == 0 || cmbKumi == 1) r.kumi.assign(1, cmbKumi == 0 ? 'A' : 'B');
    return r;
}

int32_t PrintDialogState::WholeValue(const std::string& text) {
    const double v = MarkSheetPrint::BoxValue(text);
    // A non-finite value gives 0. The value is rounded and clamped before the cast so that it fits
    // int32: 2.5 becomes 2 under the default rounding mode, and 1e12 becomes 2147483647.
    if (!std::isfinite(v)) return 0;
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(std::nearbyint(v), lo, hi));
}

Currency PrintDialogState::ShiftValue(const std::string& text) {
    // Text that is not numeric never reaches parse. Either way, a bad text gives no shift rather
    // than an error.
    if (!classic::isNumeric(text)) return Currency();
    try {
        return Currency::parse(text);
    } catch (const std::exception&) {
        // A number beyond the currency's range or in a form it does not read: no shift.
        return Currency();
    }
}

bool PrintDialogState::AcceptsKey(char32_t c) {
    return (c >= U'0' && c <= U'9') || c == U'.' || c == U'-' || c == U'\b';
}

int32_t PrintDialogState::PrinterIndex(const std::vector<std::string>& names,
                                       const std::string& name) {
    // An empty name gives -1 even if the list holds an empty entry. With duplicate names, the
    // first row wins.
    if (name.empty()) return -1;
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int32_t>(it - names.begin());
}

std::string& PrintDialogState::ProgramPrinter() {
    // A function-local static holds one string for the whole run, empty until a caller assigns
    // through the returned reference.
    static std::string name;
    return name;
}

}  // namespace brenvik
