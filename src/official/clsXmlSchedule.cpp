/*
 * Keeps one round's schedule as a ScheduleRecord and moves it between memory and the schedule
 * cache's XML files, including a short placeholder file for a round with no games. GetXmlString
 * writes the 開催 element with the thirteen matches and the sale dates, followed by either the
 * result and payout dates or a 中止 state. setXml reads any such text back, the placeholder
 * included, keyed by element path. A parse builds a local record and replaces record_ only on
 * success.
 */
#include "official/clsXmlSchedule.h"

#include <cstdio>
#include <exception>
#include <filesystem>

#include "app/ProgramFolder.h"
#include "app/RuntimeError.h"
#include "app/clsFileSystemObject.h"
#include "official/XmlText.h"

namespace brenvik {

namespace {

// Zero-pads to three digits, so 5 gives 005 and 42 gives 042, while 1234 keeps all four digits.
std::string roundDigits(int32_t round) {
    char b[16];
    std::snprintf(b, sizeof b, "%03d", round);
    return b;
}

}  // namespace

// Round 5 with group A gives toto_Schedule/toto_schedule_005_A.xml, and an empty group omits the
// suffix. The placeholder save and delete use the same name.
std::string clsXmlSchedule::GetFileName(int32_t Kaisai, const std::string& Kumi) const {
    return programFolder().dataPath("toto_Schedule/toto_schedule_" + roundDigits(Kaisai) +
                                    (Kumi.empty() ? "" : "_" + Kumi) + ".xml");
}

std::string clsXmlSchedule::GetXmlString() const {
    xmltext::Writer w;
    w.line("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>");
    w.line("<?xml-stylesheet type=\"text/xsl\" href=\"toto_schedule.xsl\"?>");
    w.line("<toto>");
    w.line("<開催>");
    w.element("開催回", record_.Kaisaikai);
    if (!record_.Group.empty()) w.element("組", record_.Group);
    // Writes indices 1 to 13 only. Each block starts with 番号 so that setXml can place the fields
    // that follow.
    for (int32_t m = 1; m <= 13; ++m) {
        const ScheduleMatch& match = record_.Matches[static_cast<std::size_t>(m)];
        w.line("<指定試合>");
        w.element("番号", m);
        w.element("試合開催日", match.MatchDate);
        w.element("試合開始予定時間", match.StartTime);
        w.element("競技場", match.Stadium);
        w.element("状態", match.MatchState);
        w.element("ホーム", match.Home);
        w.element("アウェイ", match.Away);
        w.line("</指定試合>");
    }
    w.element("販売開始日", record_.SaleStart);
    w.element("販売終了日", record_.SaleEnd);
    // HoldState 2 is written as 中止, which setXml maps back to 2, and the result and payout dates
    // are left out.
    if (record_.HoldState == 2) {
        w.line("<開催状態>中止</開催状態>");
    } else {
        w.element("結果発表日", record_.ResultDate);
        w.element("払戻開始日", record_.PayoutStart);
        w.element("払戻期限", record_.PayoutDeadline);
    }
    w.line("</開催>");
    w.line("</toto>");
    return w.text();
}

// Builds a document with only the round and state 1, with no group and no matches.
std::string clsXmlSchedule::NoGameXmlString(int32_t Kaisai) {
    xmltext::Writer w;
    w.line("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>");
    w.line("<?xml-stylesheet type=\"text/xsl\" href=\"style.xsl\"?>");
    w.line("<toto>");
    w.line("<開催>");
    w.element("開催回", Kaisai);
    // When read back, this 1 sets HoldState to 1 through toLong, while all matches stay empty.
    w.element("開催状態", "1");
    w.line("</開催>");
    w.line("</toto>");
    return w.text();
}

bool clsXmlSchedule::XmlSave(const std::string& strFileName) {
    try {
        return xmltext::saveFile(report_, "XmlSave", strFileName, GetXmlString());
    } catch (const std::exception& e) {
        report_.error("XmlSave", e);
    }
    return false;
}

// Writes the placeholder under the name GetFileName gives for the round and group.
bool clsXmlSchedule::XmlSave_NoGame(int32_t Kaisai, const std::string& Kumi) {
    try {
        return xmltext::saveFile(report_, "XmlSave_NoGame", GetFileName(Kaisai, Kumi),
                                 NoGameXmlString(Kaisai));
    } catch (const std::exception& e) {
        report_.error("XmlSave_NoGame", e);
    }
    return false;
}

// A missing file also counts as failure, since remove returns false when nothing was deleted, so
// the message is shown then as well.
bool clsXmlSchedule::XmlDelete_NoGame(int32_t Kaisai, const std::string& Kumi) {
    const std::string name = GetFileName(Kaisai, Kumi);
    std::error_code ec;
    if (std::filesystem::remove(name, ec) && !ec) return true;
    report_.message("XmlDelete_NoGame", "ファイルの削除に失敗しました。\r\n" + name);
    return false;
}

// A file that cannot be loaded gives false and keeps record_.
bool clsXmlSchedule::XmlLoad(const std::string& strFileName) {
    std::string text;
    if (!xmltext::loadFile(strFileName, text)) return false;
    return setXml(text, "XmlLoad");
}

bool clsXmlSchedule::SetXmlString(const std::string& strXML) {
    return setXml(strXML, "SetXmlString");
}

// Follows the same scheme as the result reader. A bad match number or a match field before its
// number raises an error that is caught, reported under the caller's name and gives false.
bool clsXmlSchedule::setXml(const std::string& strXML, const char* procedure) {
    try {
        ScheduleRecord rec;
        std::size_t match = 0;
        auto current = [&]() -> ScheduleMatch& {
            if (match == 0) err::raise(err::SubscriptOutOfRange);
            return rec.Matches[match];
        };
        const bool ok =
            xmltext::read(strXML, "開催", [&](std::string_view key, std::string_view value) {
                if (key == "<開催回>") {
                    rec.Kaisaikai = xmltext::toLong(value);
                } else if (key == "<組>") {
                    rec.Group = value;
                } else if (key == "<販売開始日>") {
                    rec.SaleStart = xmltext::toDateTime(value);
                } else if (key == "<販売終了日>") {
                    rec.SaleEnd = xmltext::toDateTime(value);
                } else if (key == "<結果発表日>" || key == "<結果速報発表日>") {
                    // Both date names fill ResultDate; the later one read wins.
                    rec.ResultDate = xmltext::toDateTime(value);
                } else if (key == "<払戻開始日>") {
                    rec.PayoutStart = xmltext::toDateTime(value);
                } else if (key == "<払戻期限>") {
                    rec.PayoutDeadline = xmltext::toDateTime(value);
                } else if (key == "<指定試合><番号>") {
                    const int32_t n = xmltext::toLong(value);
                    if (n < 1 || n > 13) err::raise(err::SubscriptOutOfRange);
                    match = static_cast<std::size_t>(n);
                } else if (key == "<指定試合><ホーム>") {
                    current().Home = value;
                } else if (key == "<指定試合><アウェイ>") {
                    current().Away = value;
                } else if (key == "<指定試合><試合開催日>") {
                    current().MatchDate = xmltext::toDateTime(value);
                } else if (key == "<指定試合><試合開始予定時間>") {
                    current().StartTime = xmltext::toDateTime(value);
                } else if (key == "<指定試合><競技場>") {
                    current().Stadium = value;
                } else if (key == "<指定試合><状態>") {
                    current().MatchState = value;
                } else if (key == "<開催状態>") {
                    // 中止 maps to 2; any other text goes through toLong, so the placeholder's 1
                    // stays 1.
                    rec.HoldState = value == "中止" ? 2 : xmltext::toLong(value);
                }
            });
        // Text rejected by xmltext::read is reported with the shared malformed message, and
        // record_ keeps its old value.
        if (!ok) {
            report_.message(procedure, xmltext::MalformedMessage);
            return false;
        }
        record_ = std::move(rec);
        return true;
    } catch (const std::exception& e) {
        report_.error(procedure, e);
    }
    return false;
}

}  // namespace brenvik
