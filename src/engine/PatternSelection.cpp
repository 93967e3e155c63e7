/*
 * Keeps the state behind the main window's pattern selection. ShowMultiHelp writes the help text
 * and, once no match is unmarked, ShowPatternList fills the rows with the library's patterns of
 * the multi's shape. A row click or SelectPatternID picks a row, and GetSelectQel maps its 1-based
 * list index to a 1-based library index. SetQelData then expands the multi into singles with that
 * pattern, from the generated matrix of a plain pattern or from the pattern's codes, and caches
 * them against the marks and index.
 */
#include "engine/PatternSelection.h"

#include <algorithm>

#include "app/AppInfo.h"
#include "app/BusyPointer.h"
#include "app/Messages.h"
#include "app/Utf8.h"
#include "engine/basPattern.h"
#include "engine/clsBrenvik.h"
#include "engine/clsPattern.h"

namespace brenvik {
namespace {

// Characters of a library line a message quotes at most.
constexpr std::size_t QuotedChars = 200;

// "#,###0"
std::string thousands(int64_t value) {
    // Groups from the right: 1234567 has 7 digits, so commas go before indexes 1 and 4, giving
    // "1,234,567".
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string percentCell(int32_t v) {
    // 999 shows as "---"; any other value is right-aligned to three, so 45 gives " 45%: ".
    return (v == 999 ? std::string("---") : utf8::padLeft(std::to_string(v), 3)) + "%: ";
}

// The outcome of a match with one mark (0 when unmarked).
uint8_t markedOutcome(const MultiMarks& marks, int m) {
    // The three blocks of marks, offset by 0, 13 and 26, give outcomes 1, 0 and 2, and the first
    // marked block wins: with m = 4, a mark at index 4 yields 1 even when index 17 is also set.
    if (marks[static_cast<std::size_t>(m)] != 0) return 1;
    if (marks[static_cast<std::size_t>(13 + m)] != 0) return 0;
    if (marks[static_cast<std::size_t>(26 + m)] != 0) return 2;
    return 0;
}

// A match whose outcome the code chooses, in code order, and the outcomes of its roles.
struct Position {
    int match;
    int radix;  // 2 for a double, 3 for a triple
    // role[d] is the outcome a code digit d selects at this match.
    std::array<uint8_t, 3> role;
};

}  // namespace

// Keeps a reference, so the library must outlive this object; the default is the process-wide
// table.
PatternSelection::PatternSelection(const PatternLibrary& library) : library_(library) {}

void PatternSelection::AttachCountBoxes(GameNoText* first, GameNoText* second) {
    countBoxes_ = {first, second};
}

void PatternSelection::setCountBoxes(int32_t doubles, int32_t triples) {
    doubleCount_ = doubles;
    tripleCount_ = triples;
    // Null boxes are skipped, so counts can be set before or without AttachCountBoxes.
    for (GameNoText* box : countBoxes_) {
        if (!box) continue;
        box->DoubleCount(doubles);
        box->TripleCount(triples);
    }
}

void PatternSelection::clearSelection() {
    // Dropping converted_ makes the next SetQelData rebuild the singles even for the same marks
    // and index.
    converted_ = false;
    patternPresent_ = false;
    selectedListIndex_ = 0;
    listToPattern_.clear();
    rows_.clear();
}

void PatternSelection::ShowMultiHelp(const MultiMarks& marks) {
    clearSelection();
    setCountBoxes(0, 0);
    help_.Cls();
    const MultiSummary summary = clsBrenvik::GetMultiSummary(marks);
    for (const char* print : {
             "\\2■□ 操作説明 □■\\/",
             "",
             "左の\\3[1][0][2]\\2の上で\\7左クリック\\2するとマークします。\\/",
             "マークされた状態で\\7左クリック\\2するとマークを解除します。\\/",
             "",
             "左の\\3[1][0][2]\\2の上で\\7右クリック\\2すると\\5[本命][対抗][穴]\\2を\\/",
             "選択します。本命は\\5[青] \\2対抗は\\5[黒] \\2穴は\\5[赤]\\2で表示されます。\\/",
             "必ず指定する必要はありませんが、なるべく指定して下さい。\\/",
             "指定する事により\\5最適な購入パターン\\2になります。\\/",
             "",
             "本命などを指定しない場合\\3[1][2][0]\\2の順で\\5[本命][対抗][穴]"
             "\\2を選択したことになります。",
             "\\1例えば[0][2]にマークを行った場合は[2]が本命[0]が対抗になります。\\/",
             "",
             "\\3[ﾗﾝﾀﾞﾑﾁｬﾝｽ]\\2を\\7クリック\\2するとランダムでマークします。\\/",
             "",
             "\\3[取消]\\2を\\7クリック\\2すると全てのマークを解除します。\\/",
             "",
             "左下の\\3[SAVE][LOAD]\\2を\\7クリック\\2すると、予想をファイルに保存したり読み込む"
             "事が出来ます。\\/",
             "",
             "通常の保存は\\3MULTI\\2を利用して下さい。\\3SINGLE\\2は主に他のソフトウェアとデータ"
             "を",
             "やり取りしたりする時に利用します｡\\/",
             "",
         }) {
        help_.CPrint(print);
    }
    help_.CPrint("あと\\5" + utf8::padLeft(std::to_string(summary.Unmarked), 2) +
                 "試合\\2マークして下さい。\\/");
    HelpRefresh.raise();
    // With matches still unmarked the pattern panel hides; otherwise ShowPatternList rebuilds the
    // help panel and raises HelpRefresh a second time.
    if (summary.Unmarked > 0) {
        patternPanelVisible_ = false;
    } else {
        ShowPatternList(marks);
    }
}

void PatternSelection::ShowPatternList(const MultiMarks& marks) {
    help_.Cls();
    const MultiSummary s = clsBrenvik::GetMultiSummary(marks);
    clearSelection();
    help_.CPrint("\\2■□ Multi □■\\/");
    help_.CPrint("");
    help_.CPrint("\\1ダブル\\2[\\1" + std::to_string(s.Doubles) + "\\2]\\2通り ");
    help_.CPrint("\\1トリプル\\2[\\1" + std::to_string(s.Triples) + "\\2]\\2通り ");
    help_.CPrint("\\1トータル\\2[\\1" + thousands(s.Combinations) + "\\2]\\2通り\\/");
    help_.CPrint("");
    setCountBoxes(s.Doubles, s.Triples);

    for (const int32_t i : library_.ofShape(s.Doubles, s.Triples)) {
        const PatternRecord& p = library_.at(i);
        // Unlisted patterns are skipped unless their ID is the one a loaded file named, so that
        // file's pattern stays selectable.
        if (p.Listed == 0 && p.ID != loadedPatternID_) continue;
        patternPresent_ = true;
        listToPattern_.push_back(i);
        // The leading count is one per combination for a plain pattern and one per code otherwise;
        // above 9999 it shows as "----".
        const int64_t n =
            p.Kind == KindPlain ? int64_t{s.Combinations} : static_cast<int64_t>(p.Codes.size());
        std::string row = n > 9999 ? std::string("----") : utf8::padLeft(std::to_string(n), 4);
        row += ": ";
        for (int32_t pct : {p.Pct12, p.Pct123, p.Pct1, p.Pct2, p.Pct3}) row += percentCell(pct);
        row += p.ListText;
        rows_.push_back(std::move(row));
    }

    if (patternPresent_) {
        lstQel_Click(0);
        title_ = " 口数 1-2等 1-3等　１等　２等　３等　 パターン名称";
        for (const char* print : {
                 "\\2■□ 操作説明 □■\\/",
                 "",
                 "下記のリストのようにマルチをシングルに変換できます。\\/",
                 "リストより変換したいパターンを選択して下さい。\\/",
                 "リストの一番左が購入に必要な口数です。\\/",
                 "",
                 "シングルの構成を見るには左の\\5[SINGLE]\\2を\\5クリック\\2して下さい。\\/",
             }) {
            help_.CPrint(print);
        }
        patternPanelVisible_ = true;
    } else {
        help_.CPrint("\\2■□ 操作説明 □■\\/");
        help_.CPrint("");
        help_.CPrint("\\2マークされた組合せは現在サポートされていません。");
        patternPanelVisible_ = false;
    }
    HelpRefresh.raise();
}

void PatternSelection::lstQel_Click(int32_t row) {
    // Converts the 0-based row into the 1-based selectedListIndex_; a row out of range leaves the
    // selection as it was.
    if (row >= 0 && row < ListCount()) selectedListIndex_ = row + 1;
}

bool PatternSelection::SetOutcome(int32_t single, int32_t match, uint8_t outcome) {
    if (single < 1 || single > SingleCount() || match < 1 || match > 13) return false;
    // Outcome is indexed by match number 1 to 13 directly, while singles are numbered from 1.
    singles_[static_cast<std::size_t>(single - 1)].Outcome[static_cast<std::size_t>(match)] =
        outcome;
    return true;
}

int32_t PatternSelection::PatternSingleCount() const {
    const int32_t index = GetSelectQel();
    if (!patternPresent_ || index < 1) return 0;
    const PatternRecord& p = library_.at(index);
    // A plain pattern has no codes: its count comes from clsPattern with the pattern's doubles and
    // triples.
    if (p.Kind == KindPlain) return clsPattern().GetDoubleTriple(p.Doubles, p.Triples);
    return static_cast<int32_t>(p.Codes.size());
}

bool PatternSelection::SelectPatternID(int32_t id) {
    // Searches only the rows shown; the first row with the ID wins.
    for (int32_t r = 0; r < ListCount(); ++r) {
        if (library_.at(listToPattern_[static_cast<std::size_t>(r)]).ID == id) {
            selectedListIndex_ = r + 1;
            return true;
        }
    }
    return false;
}

int32_t PatternSelection::GetSelectQel() const {
    if (selectedListIndex_ < 1 || selectedListIndex_ > ListCount()) return 0;
    return listToPattern_[static_cast<std::size_t>(selectedListIndex_ - 1)];
}

int32_t PatternSelection::GetPatternID() const {
    const int32_t i = GetSelectQel();
    return patternPresent_ && i > 0 ? library_.at(i).ID : 0;
}

std::string PatternSelection::SelectedNote() const {
    const int32_t i = GetSelectQel();
    return i > 0 ? library_.at(i).Note.text() : std::string();
}

void PatternSelection::SetQelData(const MultiMarks& marks) {
    // In single mode the singles came from SetSingles and stay as they are.
    if (singleMode_) return;
    const int32_t index = GetSelectQel();
    // Unchanged marks and selection reuse the singles already built.
    if (converted_ && marks == convertedMarks_ && index == convertedIndex_) return;
    BusyScope busy;
    singles_.clear();
    singles_.shrink_to_fit();  // a previous 13-triple expansion should not linger
    // Set before the early returns, so a missing selection caches an empty list; only the warning
    // paths below clear it again, so the next call retries.
    converted_ = true;
    convertedMarks_ = marks;
    convertedIndex_ = index;
    if (!patternPresent_ || index < 1) return;
    const PatternRecord& p = library_.at(index);

    // Kinds 0 to 13 and KindComposite expand from codes, KindPlain from the generated matrix; any
    // other kind warns and builds nothing.
    const bool coded = (p.Kind >= 0 && p.Kind <= 13) || p.Kind == KindComposite;
    if (!coded && p.Kind != KindPlain) {
        converted_ = false;
        showWarning(app::Title, "パターンタイプのプログラムが見つかりません\r\nパターン番号 [" +
                                    std::to_string(p.Kind) + "]");
        return;
    }

    // The roles of the doubles, then of the triples, in match order.
    std::vector<Position> positions;
    // chosen[m] marks the matches that have a position; index 0 is unused.
    bool chosen[14] = {};
    // Two passes over the role list put every double before every triple, so code digit k
    // addresses positions[k] in that order.
    for (int marksWanted : {2, 3}) {
        for (const RoleEntry& e : clsBrenvik::GetRoleList(marks)) {
            if (e.Marks != marksWanted) continue;
            positions.push_back({e.Match,
                                 marksWanted,
                                 {static_cast<uint8_t>(e.Role1), static_cast<uint8_t>(e.Role2),
                                  static_cast<uint8_t>(e.Role3)}});
            chosen[e.Match] = true;
        }
    }
    SingleRecord fixed;
    // Matches without a position take the single outcome their mark gives.
    for (int m = 1; m <= 13; ++m) {
        if (!chosen[m]) fixed.Outcome[static_cast<std::size_t>(m)] = markedOutcome(marks, m);
    }
    // place builds one single: the fixed outcomes, then for each position k the role chosen by
    // digitAt(k). With two positions, code "12" sets positions[0].match to role[1] and
    // positions[1].match to role[2].
    auto place = [&](auto digitAt) {
        SingleRecord s = fixed;
        for (std::size_t k = 0; k < positions.size(); ++k) {
            const Position& pos = positions[k];
            s.Outcome[static_cast<std::size_t>(pos.match)] = pos.role[digitAt(k)];
            s.SetPatternDecided(pos.match, true);
        }
        singles_.push_back(s);
    };

    if (!coded) {
        const CodeMatrix all = clsPattern().GetMultiPatternEx(p.Doubles, p.Triples, 0);
        // A matrix with fewer columns than positions yields no singles, with converted_ left set.
        if (static_cast<std::size_t>(all.Columns) < positions.size()) return;
        singles_.reserve(static_cast<std::size_t>(all.Rows));
        for (int32_t r = 0; r < all.Rows; ++r) {
            const uint8_t* row = all.row(r);
            place([row](std::size_t k) { return row[k]; });
        }
        return;
    }

    // A code that is too short, or whose digit names a role the match does not have, would
    // make a single the multi does not contain: the whole conversion is refused.
    auto refuse = [&](const std::string& code) {
        converted_ = false;
        // The quoted code is clipped to QuotedChars characters.
        showWarning(app::Title,
                    "パターンのコードが正しくないため、シングルに変換できません\r\n"
                    "パターンID [" +
                        std::to_string(p.ID) + "]\r\nコード [" + utf8::clip(code, QuotedChars) +
                        "]");
    };
    const PatternCodes& codes = p.Codes;
    // Unpacked codes are all checked before any is placed, so a refusal leaves singles_ empty.
    if (!codes.packed()) {
        const std::vector<std::string> texts = codes.texts();
        for (const std::string& code : texts) {
            // Each character must be a digit below the radix of its position, or below 3 past the
            // last position; those extra characters are checked but never placed. At a double
            // position, "2" is refused.
            bool good = code.size() >= positions.size();
            for (std::size_t k = 0; good && k < code.size(); ++k) {
                const int radix = k < positions.size() ? positions[k].radix : 3;
                good = code[k] >= '0' && code[k] < '0' + radix;
            }
            if (!good) return refuse(code);
        }
        singles_.reserve(texts.size());
        for (const std::string& code : texts) {
            place([&code](std::size_t k) { return static_cast<std::size_t>(code[k] - '0'); });
        }
        return;
    }

    // Packed codes are all of one length and below one base: most patterns need no check of
    // each code.
    const std::size_t length = codes.codeLength();
    // Packed codes share one length, so a short first code means every code is short.
    if (length < positions.size()) return refuse(codes[0]);
    std::vector<uint8_t> limit(length, 3);
    bool checkEach = false;
    // limit[k] is 2 at a double position and 3 elsewhere; every packed digit is below radix(), so
    // codes need checking only where some limit falls below it. Example: radix 3 with a double
    // position sets checkEach; radix 2 never does.
    for (std::size_t k = 0; k < length; ++k) {
        if (k < positions.size()) limit[k] = static_cast<uint8_t>(positions[k].radix);
        checkEach = checkEach || limit[k] < codes.radix();
    }
    // Checked and placed in one pass; a refused code takes back the singles placed before it.
    constexpr std::size_t Block = 1024;
    // Codes are decoded up to 1024 at a time into one reused buffer of Block * length digits.
    std::vector<uint8_t> digits(Block * length);
    singles_.reserve(codes.size());
    for (std::size_t first = 0; first < codes.size(); first += Block) {
        const std::size_t count = std::min(Block, codes.size() - first);
        codes.decodeDigits(first, count, digits.data());
        for (std::size_t i = 0; i < count; ++i) {
            const uint8_t* d = digits.data() + i * length;
            for (std::size_t k = 0; checkEach && k < length; ++k) {
                if (d[k] >= limit[k]) {
                    singles_.clear();
                    singles_.shrink_to_fit();
                    return refuse(codes[first + i]);
                }
            }
            place([d](std::size_t k) { return static_cast<std::size_t>(d[k]); });
        }
    }
}

}  // namespace brenvik
