/*
 * Holds the process-wide site settings in one function-local static, built from the operator site
 * constants on first use, and moves them to and from an INI file in the program's settings folder.
 * LoadTotoSettings is the entry point: it resets to defaults, reads the file over them, and
 * rewrites the file when it is missing or its Version is below CurrentVersion. The TextKeys table
 * drives both reading and writing, so a key added there is read, written and commented in the same
 * order.
 */
#include "official/basTotoSettings.h"

#include "app/AppInfo.h"
#include "app/Classic.h"
#include "app/Messages.h"
#include "app/ProgramFolder.h"
#include "app/RuntimeError.h"
#include "app/clsFileStream.h"
#include "app/clsFileSystemObject.h"
#include "app/clsIniFile.h"
#include "official/OperatorSite.h"

namespace brenvik::basTotoSettings {

namespace {

// The keys after Version, in file order, with their comment lines.
struct TextKey {
    const char* name;
    const char* comment;
    // Pointer to the TotoSettings member the key fills; ReadTotoSettings and TotoSettingsText both
    // go through it.
    std::string TotoSettings::*member;
};

const TextKey TextKeys[] = {
    {"totoOfficialScheduleUrl", ";totoオフィシャル開催情報URL",
     &TotoSettings::totoOfficialScheduleUrl},
    {"totoOfficialVoteUrl", ";totoオフィシャル投票状況URL", &TotoSettings::totoOfficialVoteUrl},
    {"totoOfficialResultUrl", ";totoオフィシャルくじ結果URL", &TotoSettings::totoOfficialResultUrl},
    {"totoOfficialTotoUrl", ";totoオフィシャルURL(toto)", &TotoSettings::totoOfficialTotoUrl},
    {"totoOfficialTotoGoal3Url", ";totoオフィシャルURL(totoGoal3)",
     &TotoSettings::totoOfficialTotoGoal3Url},
    {"totoOfficialTotoGoal2Url", ";totoオフィシャルURL(totoGoal2)",
     &TotoSettings::totoOfficialTotoGoal2Url},
    {"totoOfficialMiniTotoAUrl", ";totoオフィシャルURL(mini toto-A組)",
     &TotoSettings::totoOfficialMiniTotoAUrl},
    {"totoOfficialMiniTotoBUrl", ";totoオフィシャルURL(mini toto-B組)",
     &TotoSettings::totoOfficialMiniTotoBUrl},
};

TotoSettings defaults() {
    namespace site = operator_site;
    const std::string host = std::string(site::Scheme) + site::Host;
    TotoSettings s;
    s.Version = CurrentVersion;
    s.totoOfficialScheduleUrl = host + site::SchedulePath;
    s.totoOfficialVoteUrl = host + site::VotePath;
    s.totoOfficialResultUrl = host + site::ResultPath;
    s.totoOfficialTotoUrl = site::TotoProduct;
    s.totoOfficialTotoGoal3Url = site::TotoGoal3Product;
    s.totoOfficialTotoGoal2Url = site::TotoGoal2Product;
    s.totoOfficialMiniTotoAUrl = site::MiniTotoAProduct;
    s.totoOfficialMiniTotoBUrl = site::MiniTotoBProduct;
    // No key of the file sets this member; in this file only defaults() writes it.
    s.TalvenmooreDownloadUrl = std::string("http://") + MakerHost + MakerFolder;
    return s;
}

void brokenFile() {
    showError(app::Title, std::string(FileName) + "ファイルが破損しています。");
}

}  // namespace

TotoSettings& values() {
    // Built on first call; SetTotoSettingsDefaults later assigns over it in place, so references
    // taken earlier stay valid.
    static TotoSettings settings = defaults();
    return settings;
}

void SetTotoSettingsDefaults() {
    values() = defaults();
}

std::string TotoSettingsPath() {
    return programFolder().settingsFile(FileName);
}

void ReadTotoSettings() {
    clsIniFile ini;
    ini.Initialize(TotoSettingsPath());
    if (!ini.Enabled()) {
        // Unreadable: every key keeps its default.
        brokenFile();
        return;
    }
    TotoSettings& s = values();
    try {
        // A Version that does not parse reports the file broken and keeps the value held before,
        // which after LoadTotoSettings is CurrentVersion.
        s.Version = classic::toLong(ini.GetItem("Version", "0"));
    } catch (const RuntimeError&) {
        brokenFile();
    }
    // Each key falls back to the value already held, so a missing key keeps its default rather
    // than becoming empty.
    for (const TextKey& key : TextKeys) s.*key.member = ini.GetItem(key.name, s.*key.member);
    if (ini.ItemExists(DownloadTimeLimitKey)) {
        try {
            const int32_t limit = classic::toLong(ini.GetItem(DownloadTimeLimitKey, ""));
            // Seconds above MaxDownloadTimeLimit would overflow an int32 once multiplied by 1000
            // (2147483 × 1000 = 2147483000 still fits); such a value, or one that does not parse,
            // reports the file broken and leaves the limit as it was.
            if (limit > MaxDownloadTimeLimit) err::raise(err::Overflow);
            s.DownloadTimeLimit = limit;
        } catch (const RuntimeError&) {
            brokenFile();
        }
    }
}

std::string TotoSettingsText() {
    const TotoSettings& s = values();
    std::string text;
    const auto line = [&text](const std::string& l) { text += l + "\r\n"; };
    line(std::string(";Talvenmoore Toto Settings Ini File (") + FileName + ")");
    line(std::string(";") + app::LegalCopyright);
    line("");
    line("Version = " + std::to_string(s.Version));
    line("");
    for (const TextKey& key : TextKeys) {
        line(key.comment);
        line(std::string(key.name) + " = " + s.*key.member);
    }
    return text;
}

bool SaveTotoSettings() {
    return clsFileStream().SaveToFile(TotoSettingsPath(), TotoSettingsText());
}

void LoadTotoSettings() {
    SetTotoSettingsDefaults();
    if (clsFileSystemObject().FileExists(TotoSettingsPath())) {
        ReadTotoSettings();
        // An outdated file is dropped wholesale: every key goes back to its default, including
        // ones the user changed, and the file is rewritten.
        if (values().Version < CurrentVersion) {
            SetTotoSettingsDefaults();
            SaveTotoSettings();
        }
    } else {
        SaveTotoSettings();
    }
}

}  // namespace brenvik::basTotoSettings
