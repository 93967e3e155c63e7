/*
 * Converts a round's vote status to and from XML text. GetXmlString writes record_ element by
 * element through xmltext::Writer, and setXml reads it back through xmltext::read, whose callback
 * gets each leaf as a key of nested tags plus its text. XmlSave and XmlLoad wrap these with file
 * access, and exceptions inside them end up in report_. Parsing fills a fresh VoteRecord and
 * replaces record_ only when the whole text was read, so a failed load keeps the previous record.
 * Within a match the number element must come before the match's other fields, because those
 * fields go to the match numbered last.
 */
#include "official/clsXmlVote.h"

#include <cstdio>
#include <exception>

#include "app/ProgramFolder.h"
#include "app/RuntimeError.h"
#include "official/XmlText.h"

namespace brenvik {

namespace {

// Element names of the outcomes in file order (draw, home win, away win) with their codes.
struct OutcomeElement {
    const char* name;
    std::size_t code;
};
// GetXmlString writes the outcome blocks in this array's order, and setXml matches keys against
// the same names. Renaming an element changes both what is written and what is read.
constexpr OutcomeElement OutcomeElements[] = {{"その他", 0}, {"ホーム勝ち", 1}, {"ホーム負け", 2}};

// Writes one totals block: the name as the opening and closing tag, with the three amounts inside
// in the order total, multi, single.
void writeTotals(xmltext::Writer& w, const char* name, const VoteTotals& t) {
    w.line(std::string("<") + name + ">");
    w.element("合計", t.Total);
    w.element("マルチ", t.Multi);
    w.element("シングル", t.Single);
    w.line(std::string("</") + name + ">");
}

// "<売上金額><合計>" and the like into the totals; false when the key is none of them.
bool readTotals(std::string_view key, std::string_view value, std::string_view block,
                VoteTotals& t) {
    // A key that does not start with this block's tag path is left for the caller's other
    // branches.
    if (key.substr(0, block.size()) != block) return false;
    const std::string_view item = key.substr(block.size());
    if (item == "<合計>")
        t.Total = xmltext::toCurrency(value);
    else if (item == "<マルチ>")
        t.Multi = xmltext::toCurrency(value);
    else if (item == "<シングル>")
        t.Single = xmltext::toCurrency(value);
    // True for any key under the block, even an unknown item. Such keys count as handled and are
    // dropped rather than passed to later branches.
    return true;
}

}  // namespace

std::string clsXmlVote::GetFileName(int32_t Kaisai, const std::string& Kumi) const {
    char b[16];
    // The round is zero padded to at least three digits. Kaisai 7 gives toto_vote_007.xml, and
    // with Kumi "A" it gives toto_vote_007_A.xml. Rounds above 999 keep all their digits.
    std::snprintf(b, sizeof b, "%03d", Kaisai);
    return programFolder().dataPath(std::string("toto_Vote/toto_vote_") + b +
                                    (Kumi.empty() ? "" : "_" + Kumi) + ".xml");
}

// With blnHeader the text is a full document with declaration, stylesheet reference and <toto>
// root. Without it, only the <投票状況> element is written, which SetXmlString with false wraps in a
// root again before reading.
std::string clsXmlVote::GetXmlString(bool blnHeader) const {
    xmltext::Writer w;
    if (blnHeader) {
        w.line("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>");
        w.line("<?xml-stylesheet type=\"text/xsl\" href=\"toto_vote.xsl\"?>");
        w.line("<toto>");
    }
    w.line("<投票状況>");
    w.element("開催回", record_.Kaisaikai);
    if (!record_.Group.empty()) w.element("組", record_.Group);
    w.element("販売終了時点", record_.AsOf);
    // Matches go out from index 1 to 13 of record_.Matches, and index 0 is never written. The
    // number element comes first because setXml uses it to route the match's later fields.
    for (int32_t m = 1; m <= 13; ++m) {
        const VoteMatch& match = record_.Matches[static_cast<std::size_t>(m)];
        w.line("<指定試合>");
        w.element("番号", m);
        w.element("試合開催日", match.MatchDate);
        w.element("試合開始予定時間", match.StartTime);
        w.element("ホーム", match.Home);
        w.element("アウェイ", match.Away);
        for (const OutcomeElement& o : OutcomeElements) {
            w.line(std::string("<") + o.name + ">");
            w.element("投票口数", match.Outcomes[o.code].Votes);
            w.element("投票率", match.Outcomes[o.code].Ratio);
            w.line(std::string("</") + o.name + ">");
        }
        w.line("</指定試合>");
    }
    writeTotals(w, "売上金額", record_.SalesAmount);
    writeTotals(w, "投票口数", record_.VoteUnits);
    writeTotals(w, "投票枚数", record_.TicketCount);
    w.element("販売開始日", record_.SaleStart);
    w.element("販売終了日", record_.SaleEnd);
    w.element("結果発表日", record_.ResultDate);
    w.element("払戻開始日", record_.PayoutStart);
    w.element("払戻期限", record_.PayoutDeadline);
    w.line("</投票状況>");
    if (blnHeader) w.line("</toto>");
    return w.text();
}

// Any exception from building the text or saving is reported under XmlSave and turned into false.
// saveFile is also given report_ for its own failures.
bool clsXmlVote::XmlSave(const std::string& strFileName) {
    try {
        return xmltext::saveFile(report_, "XmlSave", strFileName, GetXmlString(true));
    } catch (const std::exception& e) {
        report_.error("XmlSave", e);
    }
    return false;
}

bool clsXmlVote::XmlLoad(const std::string& strFileName) {
    std::string text;
    // An unreadable file returns false without a report from this method. The text is then read as
    // a complete document with its root.
    if (!xmltext::loadFile(strFileName, text)) return false;
    return setXml(text, true, "XmlLoad");
}

bool clsXmlVote::SetXmlString(const std::string& strXML, bool blnHeader) {
    return setXml(strXML, blnHeader, "SetXmlString");
}

bool clsXmlVote::setXml(const std::string& strXML, bool blnHeader, const char* procedure) {
    try {
        // Text without a header gets a <toto> root with CRLF breaks, so xmltext::read sees the
        // same structure as in a saved file.
        const std::string text = blnHeader ? strXML : "<toto>\r\n" + strXML + "\r\n</toto>";
        VoteRecord rec;
        // match is the number of the match being read and stays 0 until the first <指定試合><番号>.
        // current() raises for a match field seen before any number, and the catch below reports
        // it.
        std::size_t match = 0;
        auto current = [&]() -> VoteMatch& {
            if (match == 0) err::raise(err::SubscriptOutOfRange);
            return rec.Matches[match];
        };
        const bool ok =
            xmltext::read(text, "投票状況", [&](std::string_view key, std::string_view value) {
                if (key == "<開催回>") {
                    rec.Kaisaikai = xmltext::toLong(value);
                } else if (key == "<販売終了時点>") {
                    rec.AsOf = xmltext::toDateTime(value);
                } else if (readTotals(key, value, "<売上金額>", rec.SalesAmount) ||
                           readTotals(key, value, "<投票口数>", rec.VoteUnits) ||
                           readTotals(key, value, "<投票枚数>", rec.TicketCount)) {
                } else if (key == "<販売開始日>") {
                    rec.SaleStart = xmltext::toDateTime(value);
                } else if (key == "<販売終了日>") {
                    rec.SaleEnd = xmltext::toDateTime(value);
                } else if (key == "<結果発表日>" || key == "<結果速報発表日>") {
                    rec.ResultDate = xmltext::toDateTime(value);
                } else if (key == "<払戻開始日>") {
                    rec.PayoutStart = xmltext::toDateTime(value);
                } else if (key == "<払戻期限>") {
                    rec.PayoutDeadline = xmltext::toDateTime(value);
                } else if (key == "<指定試合><番号>") {
                    const int32_t n = xmltext::toLong(value);
                    // Numbers outside 1..13 raise instead of selecting a match slot.
                    if (n < 1 || n > 13) err::raise(err::SubscriptOutOfRange);
                    match = static_cast<std::size_t>(n);
                } else if (key == "<指定試合><試合開催日>") {
                    current().MatchDate = xmltext::toDateTime(value);
                } else if (key == "<指定試合><試合開始予定時間>") {
                    current().StartTime = xmltext::toDateTime(value);
                } else if (key == "<指定試合><ホーム>") {
                    current().Home = value;
                } else if (key == "<指定試合><アウェイ>") {
                    current().Away = value;
                } else {
                    // Any other key is tested against each outcome's vote count and ratio paths. A
                    // key that matches none of them is ignored.
                    for (const OutcomeElement& o : OutcomeElements) {
                        const std::string prefix = std::string("<指定試合><") + o.name + ">";
                        if (key == prefix + "<投票口数>")
                            current().Outcomes[o.code].Votes = xmltext::toCurrency(value);
                        else if (key == prefix + "<投票率>")
                            current().Outcomes[o.code].Ratio = xmltext::toCurrency(value);
                    }
                }
            });
        // A false from xmltext::read gives the malformed-text message and leaves record_ as it
        // was.
        if (!ok) {
            report_.message(procedure, xmltext::MalformedMessage);
            return false;
        }
        // record_ is replaced only here, after the whole text was read without an exception.
        record_ = std::move(rec);
        return true;
    } catch (const std::exception& e) {
        // Exceptions from value conversions, from current() and from the number check end here,
        // reported under the caller's procedure name.
        report_.error(procedure, e);
    }
    return false;
}

}  // namespace brenvik
