/*
 * Holds the marks of one multi and applies the sheet's edits to them: random fill, clearing,
 * replacement, result entry, clicks handed to the menu helper, and a per-round file of hand-made
 * result marks. Public operations run inside guarded, so a failure is reported and the call
 * returns instead of throwing. After a change the events follow a fixed order: Redraw, then
 * SelectChange, then PatternChange only when the shape changed. For a click, marks_ is passed to
 * menu_, and menu_'s marks are then copied back into marks_.
 */
#include "engine/clsMulti.h"

#include <cmath>
#include <exception>
#include <random>

#include "app/Classic.h"
#include "app/Cp932.h"
#include "app/Messages.h"
#include "app/ProgramFolder.h"
#include "app/Random.h"
#include "app/RuntimeError.h"
#include "app/basIniFile.h"
#include "app/clsFileStream.h"
#include "app/clsFileSystemObject.h"
#include "engine/clsBrenvik.h"
#include "lottery/CurrentRound.h"

namespace brenvik {

namespace {

// Shared reporter for this file; guarded and the file routines pass it the procedure name.
const ErrorReport report("clsMulti");

// Public operations report what escapes them (also from the owner's event handlers) and
// return, as every class of the program does.
template <typename F>
void guarded(const char* procedure, F&& body) {
    // Only RuntimeError and std::exception are caught. RuntimeError is caught first so that it
    // goes through its own report overload; any other thrown type still escapes.
    try {
        body();
    } catch (const RuntimeError& e) {
        report.error(procedure, e);
    } catch (const std::exception& e) {
        report.error(procedure, e);
    }
}

}  // namespace

clsMulti::clsMulti() = default;
clsMulti::~clsMulti() = default;

// One counting rule for the whole program: the pattern list reads the same summary.
MultiSummary clsMulti::Summary(const MultiMarks& marks) {
    return clsBrenvik::GetMultiSummary(marks);
}

bool clsMulti::ShapeDiffers(const MultiSummary& a, const MultiSummary& b) {
    return a.Singles != b.Singles || a.Doubles != b.Doubles || a.Triples != b.Triples;
}

void clsMulti::replaceMarks(const MultiMarks& marks) {
    // Taken before the overwrite so the shape of the old marks can be compared with the new one
    // below.
    const MultiSummary before = Summary(marks_);
    marks_ = marks;
    // Entry 0 is not a sheet cell (click treats CellIndex 0 as no cell), so it is zeroed whatever
    // the caller passed.
    marks_[0] = 0;
    Redraw.raise();
    SelectChange.raise();
    // Redraw and SelectChange fire even when the new marks equal the old ones; PatternChange fires
    // only when the count of singles, doubles or triples moved.
    if (ShapeDiffers(before, Summary(marks_))) PatternChange.raise();
}

void clsMulti::Random() {
    guarded("Random", [this] {
        MultiMarks marks = marks_;
        std::uniform_int_distribution<int32_t> outcome(0, 2);
        for (int32_t m = 1; m <= 13; ++m) {
            const int home = clsDrawMultiMenu::CellIndex(1, m);
            const int draw = clsDrawMultiMenu::CellIndex(0, m);
            const int away = clsDrawMultiMenu::CellIndex(2, m);
            // A match with any mark in any of its three cells is left as it is, so Random only
            // fills matches that are completely empty.
            if (marks[home] != 0 || marks[draw] != 0 || marks[away] != 0) continue;
            // The draw of 0, 1 or 2 is used as the column code (0 draw, 1 home, 2 away), so each
            // outcome has a one-in-three chance.
            marks[clsDrawMultiMenu::CellIndex(outcome(randomEngine()), m)] = RoleTaikou;
        }
        replaceMarks(marks);
    });
}

void clsMulti::Clear() {
    guarded("Clear", [this] { replaceMarks(MultiMarks{}); });
}

void clsMulti::SetMarks(const MultiMarks& marks) {
    guarded("SetMarks", [this, &marks] { replaceMarks(marks); });
}

// Unlike replaceMarks, no PatternChange is raised here and the shape is not compared.
void clsMulti::SetResult(const std::array<uint8_t, 14>& lotResults) {
    guarded("SetResult", [this, &lotResults] {
        for (int32_t m = 1; m <= 13; ++m) {
            const int home = clsDrawMultiMenu::CellIndex(1, m);
            const int draw = clsDrawMultiMenu::CellIndex(0, m);
            const int away = clsDrawMultiMenu::CellIndex(2, m);
            // Clearing first means that a value outside 0..3 leaves the match with no mark at all.
            marks_[home] = marks_[draw] = marks_[away] = 0;
            switch (lotResults[m]) {
                case 0:
                    marks_[draw] = 1;
                    break;
                case 1:
                    marks_[home] = 1;
                    break;
                case 2:
                    marks_[away] = 1;
                    break;
                case 3:
                    marks_[home] = marks_[draw] = marks_[away] = 1;
                    break;
                default:
                    break;
            }
        }
        Redraw.raise();
        SelectChange.raise();
    });
}

std::string clsMulti::ResultUserFileName(int32_t lngRound) {
    const std::string digits = std::to_string(lngRound);
    // Pads to three digits: round 7 gives "Brenvik_Result_007.dat", while round 1234 gives
    // "Brenvik_Result_1234.dat".
    return "Brenvik_Result_" + std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') +
           digits + ".dat";
}

bool clsMulti::SaveResultUser() {
    const int32_t round = CurrentRound();
    // With no current round there is nothing to name the file by, so it returns false without a
    // report.
    if (round <= 0) return false;
    const std::string name = ResultUserFileName(round);
    try {
        bool marked = false;
        std::string text;
        for (int32_t m = 1; m <= 13; ++m) {
            const uint8_t home = marks_[clsDrawMultiMenu::CellIndex(1, m)];
            const uint8_t draw = marks_[clsDrawMultiMenu::CellIndex(0, m)];
            const uint8_t away = marks_[clsDrawMultiMenu::CellIndex(2, m)];
            marked = marked || home != 0 || draw != 0 || away != 0;
            // Each line is written as home,draw,away; parseResultUser reads it back through its
            // column table {1, 0, 2}.
            text += std::to_string(home) + "," + std::to_string(draw) + "," + std::to_string(away) +
                    "\r\n";
        }
        // With nothing marked an earlier file stays: the marks may not have been loaded yet.
        if (!marked) return true;
        clsFileSystemObject fso;
        const std::string folder = programFolder().dataPath("Temp");
        if (fso.FolderCheck(folder)) {
            // The text is converted to CP932 before writing; LoadResultUser converts it back.
            clsFileStream::WriteFileReplacing(fso.BuildPath(folder, name), cp932::fromUtf8(text));
            return true;
        }
    } catch (const std::exception&) {
        // Reported below in the program's words.
    }
    // Reached when the Temp folder check fails or when building or writing the file throws.
    report.message("SaveResultUser", name + "\r\nファイルの保存に失敗しました。");
    return false;
}

namespace {

// 13 lines "home,draw,away" of the values a hand-made result can hold; false for anything else.
bool parseResultUser(const std::string& text, MultiMarks& marks) {
    std::size_t pos = 0;
    for (int32_t m = 1; m <= 13; ++m) {
        // Fewer than 13 lines fails, while any text after the 13th line is ignored.
        if (pos >= text.size()) return false;
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(pos, end - pos);
        pos = end;
        // CR LF, a lone CR or a lone LF each count as one line ending.
        if (pos < text.size() && text[pos] == '\r') ++pos;
        if (pos < text.size() && text[pos] == '\n') ++pos;
        const int columns[3] = {1, 0, 2};
        std::size_t from = 0;
        for (int k = 0; k < 3; ++k) {
            const std::size_t comma = line.find(',', from);
            // The first two pieces must end at a comma and the third must not. For example, "1,0"
            // fails at the second piece, and "1,0,2,4" fails at the third.
            if ((comma == std::string::npos) != (k == 2)) return false;
            const std::string piece =
                line.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
            const int32_t v = classic::toLong(piece);
            // Only 0, 1, 2 and 4 are accepted; any other value rejects the whole file.
            if (v != 0 && v != 1 && v != 2 && v != 4) return false;
            marks[clsDrawMultiMenu::CellIndex(columns[k], m)] = static_cast<uint8_t>(v);
            from = comma + 1;
        }
    }
    return true;
}

}  // namespace

bool clsMulti::LoadResultUser() {
    const int32_t round = CurrentRound();
    if (round <= 0) return false;
    const std::string name = ResultUserFileName(round);
    bool loaded = false;
    guarded("LoadResultUser", [&] {
        clsFileSystemObject fso;
        const std::string path = fso.BuildPath(programFolder().dataPath("Temp"), name);
        // Starts empty, so a missing file loads no marks and still counts as loaded.
        MultiMarks marks{};
        if (fso.FileExists(path)) {
            bool ok = false;
            try {
                ok = parseResultUser(cp932::toUtf8(clsFileStream::ReadWholeFile(path)), marks);
            } catch (const std::exception&) {
                ok = false;
            }
            // On a failed parse, marks_ keeps its old value; the partly filled copy is discarded
            // and the call returns false.
            if (!ok) {
                report.message("LoadResultUser", name + "\r\nファイルの読込に失敗しました。");
                return;
            }
        }
        marks_ = marks;
        loaded = true;
        Redraw.raise();
        SelectChange.raise();
    });
    return loaded;
}

void clsMulti::click(int32_t outcome, int32_t match, int32_t button, bool markLeft) {
    switch (clsDrawMultiMenu::ActionFor(selectMode_, button, markLeft)) {
        case MultiClickAction::None:
            return;
        case MultiClickAction::ToggleMark:
            // Each menu action returns false when nothing changed, and the click then ends without
            // raising any event.
            if (!menu_.ToggleMark(outcome, match, marks_)) return;
            break;
        case MultiClickAction::MarkInOrder:
            if (!menu_.MarkInOrder(outcome, match, marks_)) return;
            break;
        case MultiClickAction::MarkResultLeft:
            if (!menu_.MarkResult(outcome, match, marks_, 2)) return;
            break;
        case MultiClickAction::MarkResultRight:
            if (!menu_.MarkResult(outcome, match, marks_, 4)) return;
            break;
        case MultiClickAction::ShowRoleMenu: {
            // Cells that CellIndex maps to 0 get no role popup.
            if (clsDrawMultiMenu::CellIndex(outcome, match) == 0) return;
            const RoleMenuState state = menu_.ShowRoleMenu(outcome, match, marks_);
            // Without a presenter the role is 0, so no role is set. The marks are still copied
            // back and the events still raised.
            const uint8_t role = roleMenu_ ? roleMenu_(state) : 0;
            if (role != 0) menu_.SetRole(role);
            break;
        }
    }
    marks_ = menu_.GetMarks();
    Redraw.raise();
    SelectChange.raise();
    // menu_ decides whether the click changed the pattern shape.
    if (menu_.PatternChange()) PatternChange.raise();
}

void clsMulti::cMulti_MouseDown(int32_t intOutcome, int32_t intMatch, int32_t intButton,
                                int32_t /*intShift*/) {
    guarded("cMulti_MouseDown",
            [&] { click(intOutcome, intMatch, intButton, basIniFile::values().MarkLeft != 0); });
}

}  // namespace brenvik
