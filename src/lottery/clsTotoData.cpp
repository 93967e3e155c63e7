/*
 * Looks up team names in several name tables that are set up when the object is built. A long name
 * is tried against TeamName.dat first, then against one of two tables chosen by the round, then
 * against an optional third table. J1J2.dat maps keys made of a year and a league to text that
 * lists the league's members. Each public method catches std::exception, reports it through
 * report_ under its own name and returns an empty or false result instead.
 */
#include "lottery/clsTotoData.h"

#include <exception>

#include "app/AppInfo.h"
#include "app/ProgramFolder.h"

namespace brenvik {
namespace {

// Rounds from this one on print the names of TeamName2.dat, earlier ones those of TeamName1.dat.
constexpr int32_t kTeamName2FirstRound = 750;

}  // namespace

// All five tables are set up here, so the lookups below can use them at once; the team-name tables
// come from replaceableFile and J1J2.dat from shippedFile.
clsTotoData::clsTotoData() {
    teamName_.Initialize(programFolder().replaceableFile("TeamName.dat"));
    teamName1_.Initialize(programFolder().replaceableFile("TeamName1.dat"));
    teamName2_.Initialize(programFolder().replaceableFile("TeamName2.dat"));
    teamName3_.Initialize(programFolder().replaceableFile("TeamName3.dat"));
    j1j2_.Initialize(programFolder().shippedFile("J1J2.dat"));
}

std::string clsTotoData::GetShortTeamName(const std::string& strLongName, int32_t lngRound) const {
    try {
        // Round 0 only warns and returns empty, without trying any table.
        if (lngRound == 0) {
            showWarning("GetShortTeamName", "開催回が不明です");
            return {};
        }
        std::string shortName = teamName_.GetKey(strLongName);
        if (shortName.empty()) {
            // The round decides the second table: round 749 reads TeamName1, round 750 and later
            // read TeamName2.
            const clsIniFile& byRound = lngRound < kTeamName2FirstRound ? teamName1_ : teamName2_;
            shortName = byRound.GetKey(strLongName);
        }
        if (shortName.empty() && teamName3_.Enabled()) shortName = teamName3_.GetKey(strLongName);
        // A name missing from every table warns with the long name and returns empty.
        if (shortName.empty()) {
            showWarning(app::Title,
                        "チーム名：" + strLongName + " が見つかりません。" + "\r\n" +
                            "最新のチーム名データをダウンロードするかチーム名を追加して下さい。");
        }
        return shortName;
    } catch (const std::exception& e) {
        report_.error("GetShortTeamName", e);
        return {};
    }
}

std::string clsTotoData::GetLongTeamName(const std::string& strShortName) const {
    try {
        // Only teamName_ is searched, and an unknown short name gives the empty default; the round
        // tables are not used here.
        return teamName_.GetItem(strShortName, "");
    } catch (const std::exception& e) {
        report_.error("GetLongTeamName", e);
        return {};
    }
}

std::string clsTotoData::GetShortToJ1J2String(const std::string& strShortName,
                                              int32_t lngYear) const {
    try {
        // Every membership text "contains" the empty text; no team has an empty name.
        if (strShortName.empty()) return {};
        // Keys are the year, "J" and the league, for example 2024 and league 2 give "2024J2". The
        // search looks for the name as a substring, and J1 is tried before J2 and J3, so the first
        // league whose text contains the name wins.
        for (int league = 1; league <= 3; ++league) {
            const std::string key = std::to_string(lngYear) + "J" + std::to_string(league);
            if (j1j2_.GetItem(key, "").find(strShortName) != std::string::npos)
                return "J" + std::to_string(league);
        }
        return {};
    } catch (const std::exception& e) {
        report_.error("GetShortToJ1J2String", e);
        return {};
    }
}

std::string clsTotoData::GetTeamName2Version() const {
    try {
        // Missing items give empty parts, so a table without both items yields ".".
        return teamName2_.GetItem("Version", "") + "." + teamName2_.GetItem("Revision", "");
    } catch (const std::exception& e) {
        report_.error("GetTeamName2Version", e);
        return {};
    }
}

bool clsTotoData::ExistsLongTeamName(const std::string& strLongName) const {
    try {
        // teamName1_ is not consulted here, whatever the round.
        if (teamName_.KeyExists(strLongName)) return true;
        if (teamName2_.KeyExists(strLongName)) return true;
        return teamName3_.Enabled() && teamName3_.KeyExists(strLongName);
    } catch (const std::exception& e) {
        report_.error("ExistsLongTeamName", e);
        return false;
    }
}

}  // namespace brenvik
