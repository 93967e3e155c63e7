/*
 * Turns the operator's round information page into a ScheduleRecord. GetSchedule fetches the page
 * over HTTP, ReadPage takes page text already at hand and ReadCells takes the text cells directly.
 * Each of them clears record_ and unpublished_ first and then gives a PageCells view to readCells.
 * readCells walks the cells once: it looks for the round heading, then reads the labelled dates
 * and the seven-cell match rows, and it replaces record_ only when the walk succeeds. Exceptions
 * are reported under the name "GetSchedule" and turn into false.
 */
#include "official/clsHtmlSchedule.h"

#include <exception>

#include "app/Clock.h"
#include "official/OperatorSite.h"
#include "official/PageCells.h"
#include "official/basTotoSettings.h"

namespace brenvik {

clsHtmlSchedule::clsHtmlSchedule() : urlBase_(basTotoSettings::values().totoOfficialScheduleUrl) {}

bool clsHtmlSchedule::GetSchedule(int32_t Kaisai, const std::string& Kumi,
                                  OwnerWindow* objOwnerForm) {
    // Cleared first, so a failed fetch leaves an empty record and a cleared flag instead of the
    // previous round's values.
    record_ = ScheduleRecord{};
    unpublished_ = false;
    try {
        html_.ProgressDialogMessage("第" + std::to_string(Kaisai) +
                                    "回 開催情報取得中 (オフィシャル)");
        // A return below 1 counts as a failed fetch; unpublished_ stays false, so the caller's box
        // is the download-failure one.
        if (html_.GetHttp(operator_site::ScheduleUrl(urlBase_, Kaisai), operator_site::Proxy,
                          objOwnerForm, operator_site::PageCode) < 1)
            return false;
        TextCells cells;
        html_.GetTextData(cells);
        return readCells(PageCells(cells), Kaisai, Kumi);
    } catch (const std::exception& e) {
        report_.error("GetSchedule", e);
    }
    return false;
}

bool clsHtmlSchedule::ReadPage(std::string strHtml, int32_t Kaisai, const std::string& Kumi) {
    record_ = ScheduleRecord{};
    unpublished_ = false;
    try {
        // The same below-1 test as the fetch: nothing usable to read.
        if (html_.SetPage(std::move(strHtml)) < 1) return false;
        TextCells cells;
        html_.GetTextData(cells);
        return readCells(PageCells(cells), Kaisai, Kumi);
    } catch (const std::exception& e) {
        report_.error("GetSchedule", e);
    }
    return false;
}

bool clsHtmlSchedule::ReadCells(const std::vector<std::string>& strList, int32_t Kaisai,
                                const std::string& Kumi) {
    record_ = ScheduleRecord{};
    unpublished_ = false;
    return readCells(PageCells(strList), Kaisai, Kumi);
}

bool clsHtmlSchedule::readCells(const PageCells& cells, int32_t Kaisai, const std::string& Kumi) {
    try {
        // The heading depends on the group: an empty Kumi looks for the plain heading, and Kumi
        // "A" looks for "toto-A組くじ情報".
        const std::string heading =
            Kumi.empty() ? std::string("totoくじ情報") : "toto-" + Kumi + "組くじ情報";
        ScheduleRecord rec;
        rec.Group = Kumi;
        // Match cells carry only month and day, so a year is prefixed. It is the clock's year
        // until a sale start cell supplies its own year; rows read before that cell use the
        // clock's year.
        int year = clock().currentYear();
        bool found = false;
        bool rejected = false;
        bool lastMatchRead = false;
        // Cells are 1-based. The loop ends at the last cell, on a rejection, or at a break.
        std::size_t i = 1;
        while (i <= cells.size() && !rejected) {
            const std::string& c = cells[i];
            if (!found) {
                // The not-shown notice before the heading ends the walk with found still false,
                // which marks the round unpublished.
                if (c == operator_site::ScheduleNotShown) break;
                int32_t k = rec.Kaisaikai;
                // The round number counts only when the cell contains the heading and GetKaisaikai
                // succeeds; otherwise the walk keeps looking.
                if (c.find(heading) != std::string::npos && toto_.GetKaisaikai(c, k, heading)) {
                    found = true;
                    rec.Kaisaikai = k;
                }
                ++i;
                continue;
            }
            if (c == "くじは中止となりました。") {
                // A called-off note sets HoldState 2; the store's completeness test then no longer
                // asks for the sale dates.
                rec.HoldState = 2;
                ++i;
            } else if (c == "販売開始日") {
                // Each label is followed by its value cell. A label in the last cell makes at()
                // throw, which the catch below turns into false.
                rec.SaleStart = toto_.StringToDateEx(cells.at(i + 1));
                year = rec.SaleStart.year();
                i += 2;
            } else if (c == "販売終了日") {
                rec.SaleEnd = toto_.StringToDateEx2(cells.at(i + 1));
                i += 2;
            } else if (c == "結果発表日") {
                rec.ResultDate = toto_.StringToDateEx(cells.at(i + 1));
                i += 2;
            } else if (c == "払戻開始日") {
                rec.PayoutStart = toto_.StringToDateEx(cells.at(i + 1));
                i += 2;
            } else if (c == "払戻期限") {
                rec.PayoutDeadline = toto_.StringToDateEx(cells.at(i + 1));
                // The payout deadline ends the walk; no cell after it is read.
                break;
            } else if (const int n = PageCells::matchNumber(c, 14); n > 0) {
                // Once row 13 has been read, any further numbered row rejects the whole page.
                if (lastMatchRead) {
                    rejected = true;
                    break;
                }
                ScheduleMatch& m = rec.Matches.at(PageCells::matchSlot(n));
                m.MatchDate = PageCells::dateOf(std::to_string(year) + "/" + cells.at(i + 1));
                m.StartTime = PageCells::timeOf(cells.at(i + 2));
                m.Stadium = cells.at(i + 3);
                // A home team that teamNames_ cannot shorten comes back empty and rejects the
                // page, as does a state other than "VS" or "中止".
                m.Home = teamNames_.GetShortTeamName(cells.at(i + 4), Kaisai);
                if (m.Home.empty()) rejected = true;
                const std::string& state = cells.at(i + 5);
                if (!rejected && state != "VS" && state != "中止") rejected = true;
                if (!rejected) {
                    m.MatchState = state;
                    m.Away = teamNames_.GetShortTeamName(cells.at(i + 6), Kaisai);
                    if (m.Away.empty()) rejected = true;
                }
                if (n == 13) lastMatchRead = true;
                i += 7;
            } else {
                ++i;
            }
        }
        // No heading means the page holds no schedule for the round: unpublished, and record_
        // stays as the caller cleared it.
        if (!found) {
            unpublished_ = true;
            return false;
        }
        if (rejected) return false;
        // record_ changes only here, on a walk without rejection.
        record_ = std::move(rec);
        return true;
    } catch (const std::exception& e) {
        report_.error("GetSchedule", e);
    }
    return false;
}

}  // namespace brenvik
