/*
 * Reads and writes the printer settings file, which sits in the settings folder as INI text in the
 * Windows Japanese code page. Settings become text through FileText, and ParseText turns text back
 * into settings: it starts from Defaults and overrides only the keys that are present and convert
 * cleanly. Load decodes the file to UTF-8 before parsing, and Save encodes FileText's output back
 * before writing. A failed read or write is reported under the print window's name and turns into
 * a false return instead of an exception. CreateIfMissing writes the defaults only when no file
 * exists yet.
 */
#include "printing/PrinterIni.h"

#include <filesystem>

#include "app/AppInfo.h"
#include "app/Classic.h"
#include "app/Cp932.h"
#include "app/Messages.h"
#include "app/ProgramFolder.h"
#include "app/clsFileStream.h"
#include "app/clsIniFile.h"

namespace brenvik::PrinterIni {
namespace {

// The print window owns the file; its reports carry its name.
const ErrorReport report("frmPrint");

template <typename T, typename Convert>
void readValue(const clsIniFile& ini, const char* key, T& member, Convert convert) {
    // An absent key leaves the member as it was, which fromIni has already set to the default.
    if (!ini.ItemExists(key)) return;
    try {
        member = convert(ini.GetItem(key, ""));
    } catch (const std::exception&) {
        // A value of the wrong kind keeps the default rather than failing the whole window.
    }
}

// Because everything starts from Defaults, a missing or unconvertible key keeps its default.
// PrinterName is copied as raw text with no conversion, so a present but empty value replaces the
// default printer name with an empty one.
PrinterSettings fromIni(const clsIniFile& ini, const std::string& strDefaultPrinter) {
    PrinterSettings s = Defaults(strDefaultPrinter);
    if (ini.ItemExists("PrinterName")) s.PrinterName = ini.GetItem("PrinterName", "");
    auto toLong = [](const std::string& v) { return classic::toLong(v); };
    auto toCurrency = [](const std::string& v) { return classic::toCurrency(v); };
    auto toBoolean = [](const std::string& v) { return classic::toBoolean(v); };
    // Each key here has the same name that FileText writes, so text written by FileText is read
    // back key by key.
    readValue(ini, "PrinterOrientation", s.PrinterOrientation, toLong);
    readValue(ini, "PrinterLeftMargin", s.PrinterLeftMargin, toCurrency);
    readValue(ini, "PrinterTopMargin", s.PrinterTopMargin, toCurrency);
    readValue(ini, "PrinterOpenNo", s.PrinterOpenNo, toBoolean);
    readValue(ini, "PrinterOpenText", s.PrinterOpenText, toBoolean);
    readValue(ini, "PrinterPageText", s.PrinterPageText, toBoolean);
    readValue(ini, "PrinterFileText", s.PrinterFileText, toBoolean);
    readValue(ini, "PrinterSendDataA", s.PrinterSendDataA, toBoolean);
    return s;
}

}  // namespace

// Every field except the printer name keeps the initial value PrinterSettings gives it.
PrinterSettings Defaults(const std::string& strDefaultPrinter) {
    PrinterSettings s;
    s.PrinterName = strDefaultPrinter;
    return s;
}

std::string FilePath() {
    return programFolder().settingsFile("Printer.ini");
}

// Lines end in CRLF, and the lines starting with ';' are comments, including the section header.
// Nine keys follow, in the order fromIni reads them.
std::string FileText(const PrinterSettings& s) {
    std::string t;
    auto line = [&t](const std::string& text) { t += text + "\r\n"; };
    auto flag = [&line](const char* key, bool value) {
        line(std::string(key) + " = " + classic::booleanText(value));
    };
    line(std::string(";") + app::CompanyName + " Printer Ini File (Printer.ini)");
    line(std::string(";") + app::LegalCopyright);
    line("");
    line(";[Printer]");
    line("PrinterName = " + s.PrinterName);
    line("PrinterOrientation = " + std::to_string(s.PrinterOrientation));
    line("PrinterLeftMargin = " + s.PrinterLeftMargin.toString());
    line("PrinterTopMargin = " + s.PrinterTopMargin.toString());
    flag("PrinterOpenNo", s.PrinterOpenNo);
    flag("PrinterOpenText", s.PrinterOpenText);
    flag("PrinterPageText", s.PrinterPageText);
    flag("PrinterFileText", s.PrinterFileText);
    flag("PrinterSendDataA", s.PrinterSendDataA);
    return t;
}

PrinterSettings ParseText(const std::string& strText, const std::string& strDefaultPrinter) {
    clsIniFile ini;
    ini.InitializeFromText(strText);
    return fromIni(ini, strDefaultPrinter);
}

// If reading fails, settings is left untouched and false is returned, so the caller still holds
// whatever it passed in.
bool Load(const std::string& strFileName, const std::string& strDefaultPrinter,
          PrinterSettings& settings) {
    std::string bytes;
    try {
        bytes = clsFileStream::ReadWholeFile(strFileName);
    } catch (const std::exception&) {
        report.message("Form_Load", "ファイルの読込に失敗しました。\r\n" + strFileName);
        return false;
    }
    // The file is stored in the Japanese code page, while parsing and the rest of the program work
    // in UTF-8.
    settings = ParseText(cp932::toUtf8(bytes), strDefaultPrinter);
    return true;
}

bool Save(const std::string& strFileName, const PrinterSettings& settings) {
    try {
        // The reverse of Load: the UTF-8 text is encoded to the Japanese code page before it is
        // written.
        clsFileStream::WriteFileReplacing(strFileName, cp932::fromUtf8(FileText(settings)));
        return true;
    } catch (const std::exception&) {
        report.message("Form_Unload", "ファイルの保存に失敗しました。\r\n" + strFileName);
    }
    return false;
}

bool CreateIfMissing(const std::string& strFileName, const std::string& strDefaultPrinter) {
    std::error_code ec;
    // The error_code overload does not throw; on an error exists returns false, and Save then
    // tries to write the defaults. An existing file is accepted without reading its contents.
    if (std::filesystem::exists(strFileName, ec)) return true;
    return Save(strFileName, Defaults(strDefaultPrinter));
}

}  // namespace brenvik::PrinterIni
