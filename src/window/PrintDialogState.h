#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "printing/MarkSheetPrint.h"
#include "printing/PrinterIni.h"

namespace brenvik {

// The print window's controls as values, and the rules between them and the printer settings:
// what the window shows on opening, what its boxes mean when printing and saving.
struct PrintDialogState {
    static constexpr std::array<const char*, 2> DirectionItems = {"A4(縦)", "A4(横)"};
    static constexpr std::array<const char*, 2> KumiItems = {"Ａ組", "Ｂ組"};

    int32_t cmbDirection = 0;  // index into DirectionItems
    bool allPages = true;      // optPages(0); optPages(1) is the range
    std::string txtStart, txtEnd, txtLeft, txtTop, txtOpenNo;
    bool chkOpenNo = false, chkOpenText = false, chkPageText = false, chkFileText = false,
         chkSendDataA = false;
    int32_t cmbKumi = -1;  // index into KumiItems, -1 for none

    // The controls as the window opens for these singles and settings.
    static PrintDialogState Opening(const MarkSheetPrint& print, const PrinterSettings& settings);

    // The settings the controls hold, with the program's printer as the printer name.
    PrinterSettings Settings(const std::string& printerName) const;
    // The whole request of OK or of the test print.
    PrintRequest Request(const std::string& printerName) const;

    // A number box's value: 0 when the text is not a number ("", "-", "."). Pages and rounds
    // are whole numbers kept within the 32-bit range.
    static int32_t WholeValue(const std::string& text);
    static Currency ShiftValue(const std::string& text);
    // The characters a number box accepts: digits, ".", "-" and backspace.
    static bool AcceptsKey(char32_t c);

    // The row of an installed printer by device name, -1 when it is not installed.
    static int32_t PrinterIndex(const std::vector<std::string>& names, const std::string& name);
    // The printer the program prints on for the rest of the run ("" for the system default);
    // choosing a printer in the window makes it this one.
    static std::string& ProgramPrinter();
};

}  // namespace brenvik
