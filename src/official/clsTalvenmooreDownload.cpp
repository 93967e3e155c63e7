/*
 * Checks the maker's download site for a newer overseas team name table and, when there is one,
 * replaces the local table file with it. DownloadTeamName2 drives the path: it asks the user,
 * fetches version.dat into list_ through GetFileVersion, which parses it with ParseVersionList,
 * then compares the version listed for the table with the one clsTotoData reports. Only a strictly
 * newer remote version leads to GetTeamName2, which downloads the table and writes it to the data
 * folder. list_ is kept between calls, so later calls reuse the first version list, while a failed
 * fetch leaves it empty.
 */
#include "official/clsTalvenmooreDownload.h"

#include "app/Classic.h"
#include "app/Cp932.h"
#include "app/ProgramFolder.h"
#include "app/RuntimeError.h"
#include "app/Utf8.h"
#include "app/clsFileStream.h"
#include "lottery/clsTotoData.h"
#include "official/basTotoSettings.h"

namespace brenvik {

namespace {

const char* const Title = " Talvenmoore";
const char* const Subject = "海外チーム名";
// The table's name is used three ways: as its key in version.dat, as its file name on the site,
// and as its file name in the data folder.
const char* const TableFile = "TeamName2.dat";

void information(const std::string& text) {
    showInformation(Title, text);
}
void failure(const std::string& text) {
    showWarning(Title, text);
}

}  // namespace

// Turns "major.minor" into major × 1000 + minor, so " 1.05 " trims to 1 and 05 and gives 1005. No
// dot, an empty side or any non-digit (a sign, or a second dot in the minor part) gives 0, which
// callers take as unknown. The nine-digit limit keeps each part within toLong's range.
int64_t clsTalvenmooreDownload::VersionNumber(const std::string& strVersion) {
    const std::size_t dot = strVersion.find('.');
    if (dot == std::string::npos) return 0;
    const std::string major = utf8::trim(strVersion.substr(0, dot));
    const std::string minor = utf8::trim(strVersion.substr(dot + 1));
    if (major.empty() || minor.empty()) return 0;
    // Only whole numbers count; anything else is an unknown version.
    const auto whole = [](const std::string& t) {
        return t.find_first_not_of("0123456789") == std::string::npos && t.size() <= 9;
    };
    if (!whole(major) || !whole(minor)) return 0;
    return int64_t{classic::toLong(major)} * 1000 + classic::toLong(minor);
}

// Splits version.dat into name=value pairs in file order. The text counts as valid only if it
// holds the [VersionEnd] marker somewhere. After that check, blank lines, lines starting with //
// or ;, lines without = (such as the marker itself) and pairs with an empty side are dropped. A
// valid text with no pairs still returns true, and duplicate names are all kept.
bool clsTalvenmooreDownload::ParseVersionList(
    const std::string& strText, std::vector<std::pair<std::string, std::string>>& lstItems) {
    lstItems.clear();
    if (strText.find("[VersionEnd]") == std::string::npos) return false;
    std::size_t start = 0;
    // The <= lets a last line without a line break be read. When the text ends in a break, the
    // final pass sees an empty line and skips it.
    while (start <= strText.size()) {
        // Lines end in CR LF; a bare LF is taken as well.
        std::size_t end = strText.find('\n', start);
        if (end == std::string::npos) end = strText.size();
        std::string raw = strText.substr(start, end - start);
        start = end + 1;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const std::string line = utf8::trim(raw);
        if (line.empty() || line.rfind("//", 0) == 0 || line.front() == ';') continue;
        // Only the first = splits the line, so a value may itself hold = signs.
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string name = utf8::trim(line.substr(0, eq));
        std::string value = utf8::trim(line.substr(eq + 1));
        if (name.empty() || value.empty()) continue;
        lstItems.emplace_back(std::move(name), std::move(value));
    }
    return true;
}

// Searches case-insensitively from the start, so with duplicate names the first one in the file
// wins. An empty key gives the default without searching.
std::string clsTalvenmooreDownload::GetItem(const std::string& strKey,
                                            const std::string& strDefault) const {
    if (strKey.empty()) return strDefault;
    for (const auto& [name, value] : list_)
        if (utf8::equalsIgnoreCase(name, strKey)) return value;
    return strDefault;
}

void clsTalvenmooreDownload::downloadFailure(const std::string& strCause) const {
    failure("インターネットよりダウンロードに失敗しました。\r\n" + strCause);
}

// An empty text stands for no answer at all, since no connection and a failed transfer both leave
// it empty. A not-found page from the server still arrives as a body, so its text is checked too.
// Each failure shows its own message.
bool clsTalvenmooreDownload::CheckText(const std::string& strText) const {
    if (strText.empty()) {
        downloadFailure("原因：サイトが見つかりません");
        return false;
    }
    if (strText.find("The requested URL was not found on this server") != std::string::npos) {
        downloadFailure("原因：アドレスが見つかりません");
        return false;
    }
    return true;
}

// Clears list_ first, so a failure never leaves an older list in place. Without a connection the
// text stays empty and CheckText reports it. version.dat is read as CP932 (code 0).
bool clsTalvenmooreDownload::GetFileVersion(OwnerWindow* objOwnerForm) {
    try {
        list_.clear();
        net_.ProgressDialogMessage("ファイルバージョン取得中 (Talvenmoore)");
        std::string text;
        if (net_.Connection())
            text = net_.GetHttpDataString(
                basTotoSettings::values().TalvenmooreDownloadUrl + "version.dat", "", objOwnerForm,
                0);
        if (!CheckText(text)) return false;
        if (!ParseVersionList(text, list_)) {
            downloadFailure("原因：ダウンロード内容(version.dat)が異常です");
            return false;
        }
        return true;
    } catch (const RuntimeError& e) {
        report_.error("GetFileVersion", e);
    } catch (const std::exception& e) {
        report_.error("GetFileVersion", e);
    }
    // Reached only after an exception. The list is emptied again so that DownloadTeamName2 fetches
    // it anew next time.
    list_.clear();
    return false;
}

// Downloads the table raw and decodes a copy only to check it. An empty or not-found answer, or a
// text without its [End] marker, is refused before anything is written. The result is that of the
// file write.
bool clsTalvenmooreDownload::GetTeamName2(OwnerWindow* objOwnerForm) {
    try {
        net_.ProgressDialogMessage("海外チーム名取得中 (Talvenmoore)");
        std::string bytes;
        if (net_.Connection())
            net_.GetHttpData(basTotoSettings::values().TalvenmooreDownloadUrl + TableFile, bytes,
                             "", objOwnerForm);
        const std::string text = cp932::toUtf8(bytes);
        if (!CheckText(text)) return false;
        if (text.find("[End]") == std::string::npos) {
            downloadFailure(std::string("原因：") + TableFile + " が異常です");
            return false;
        }
        // The bytes as they came: a decode and encode would not give every CP932 code back.
        // The write replaces the table only once the new one is complete; an installed copy
        // writes the user's own table, read from then on instead of the shipped one.
        return clsFileStream().SaveToBinaryFile(programFolder().dataPath(TableFile), bytes);
    } catch (const RuntimeError& e) {
        report_.error("GetTeamName2", e);
    } catch (const std::exception& e) {
        report_.error("GetTeamName2", e);
    }
    return false;
}

// A user's No ends the call with false before any network access. A version list already held in
// list_ is reused without a download.
bool clsTalvenmooreDownload::DownloadTeamName2(OwnerWindow* objOwnerForm, bool blnDQuestion) {
    if (!DownloadQuestion(Subject, blnDQuestion, true)) return false;
    if (list_.empty() && !GetFileVersion(objOwnerForm)) return false;

    // Worked case: remote "1.10" gives 1010 and local "1.9" gives 1009, so the table is
    // downloaded. Remote "1.9" against local "1.10" is refused as an older version.
    const int64_t remote = VersionNumber(GetItem(TableFile, ""));
    if (remote == 0) {
        failure("海外チーム名のバージョン取得に失敗しました。");
        return false;
    }
    // A local table whose version cannot be read is not replaced.
    const int64_t local = VersionNumber(clsTotoData().GetTeamName2Version());
    if (local == 0) {
        failure("海外チーム名のバージョンが不明です。");
        return false;
    }
    if (remote < local) {
        failure("海外チーム名のバージョンが異常です。");
        return false;
    }
    // Equal versions count as success, with only a message.
    if (remote == local) {
        information("海外チーム名の情報は最新です。");
        return true;
    }
    if (!GetTeamName2(objOwnerForm)) return false;
    information("海外チーム名を最新版に更新しました。");
    return true;
}

}  // namespace brenvik
