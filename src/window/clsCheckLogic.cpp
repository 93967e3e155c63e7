/*
 * Checks singles against the marks of a result and grades them. readResult reduces each match to
 * -1 (unmarked), 3 (all three outcomes marked) or the one outcome read. A Grade overload counts
 * hits per single, tallies grades and keeps the indices and hit counts of singles whose grade is
 * shown. It also stores the singles, the result and the paging. DisplayMarks, DisplayLabel and
 * Cell read that stored state, so they need a prior Grade call.
 */
#include "window/clsCheckLogic.h"

#include "engine/clsDrawMultiMenu.h"

namespace brenvik {
namespace {

std::size_t cellOf(int32_t outcome, int32_t j) {
    return static_cast<std::size_t>(clsDrawMultiMenu::CellIndex(outcome, j));
}

// The outcome a match's marks read as: "2" if its cell is set, else "0", else "1"; -1 none.
int32_t outcomeOf(const MultiMarks& marks, int32_t j) {
    // When several cells of a match are set, the order 2, 0, 1 decides which outcome is read.
    for (const int32_t outcome : {2, 0, 1})
        if (marks[cellOf(outcome, j)] != 0) return outcome;
    return -1;
}

}  // namespace

clsCheckLogic::ResultOutcomes clsCheckLogic::readResult(const MultiMarks& result, bool* complete) {
    ResultOutcomes r{};
    *complete = true;
    for (int32_t j = 1; j <= 13; ++j) {
        int marks = 0;
        for (const int32_t outcome : {1, 0, 2}) marks += result[cellOf(outcome, j)] != 0;
        if (marks == 0) *complete = false;
        // With two marks the match reads as one of them by the 2, 0, 1 order; for example, 0 and 1
        // marked read as 0.
        r[static_cast<std::size_t>(j)] = static_cast<int8_t>(marks == 0   ? -1
                                                             : marks == 3 ? 3
                                                                          : outcomeOf(result, j));
    }
    return r;
}

MultiMarks clsCheckLogic::SingleMarks(const SingleRecord& single) {
    MultiMarks marks{};
    for (int32_t j = 1; j <= 13; ++j) {
        const int32_t o = single.Outcome[static_cast<std::size_t>(j)];
        // An outcome above 2 means the match has no pick, and its cells stay 0.
        if (o > 2) continue;
        marks[cellOf(o, j)] = single.PatternDecided(j) ? 4 : 2;
    }
    return marks;
}

int32_t clsCheckLogic::Hits(const MultiMarks& single, const MultiMarks& result,
                            MultiMarks* changed) {
    bool complete = false;
    const ResultOutcomes r = readResult(result, &complete);
    if (changed) *changed = single;
    int32_t hits = 0;
    for (std::size_t j = 1; j <= 13; ++j) {
        const int32_t mine = outcomeOf(single, j);
        uint8_t mark;
        // An unmarked result still counts as a hit, so 12 right picks plus one pending match give
        // 13.
        if (r[j] < 0) {
            mark = MarkPending;
        } else if (r[j] == 3 || r[j] == mine) {
            mark = MarkHit;
        } else {
            mark = MarkMiss;
        }
        if (mark != MarkMiss) ++hits;
        // Only the picked cell of a match is overwritten; a match with no pick counts for hits but
        // changes no mark.
        if (changed && mine >= 0) (*changed)[cellOf(mine, j)] = mark;
    }
    return hits;
}

int32_t clsCheckLogic::GradeIndexOfHits(int32_t hits) {
    // 13 hits give grade 1, 12 give 2, 11 give 3, 10 give 4, and anything else gives 5; grade g is
    // stored at index g - 1.
    return hits >= 10 && hits <= 13 ? 14 - hits : 5;
}

template <class Singles, class HitsOf>
GradingCounts clsCheckLogic::grade(const Singles& singles, const MultiMarks& result,
                                   const ShowFlags& show, HitsOf hitsOf) {
    GradingCounts counts;
    const ResultOutcomes r = readResult(result, &counts.Complete);
    // hit[j][o]: outcome o of match j counts as a hit (o = 3 for a match without a pick).
    std::array<std::array<uint8_t, 4>, 14> hit{};
    for (std::size_t j = 1; j <= 13; ++j)
        for (int o = 0; o < 4; ++o)
            hit[j][static_cast<std::size_t>(o)] = r[j] < 0 || r[j] == 3 || r[j] == o;
    result_ = result;
    shown_.clear();
    shownHits_.clear();
    for (std::size_t i = 0; i < singles.size(); ++i) {
        const int32_t hits = hitsOf(singles[i], hit);
        const int32_t g = GradeIndexOfHits(hits);
        ++counts.Counts[static_cast<std::size_t>(g - 1)];
        // show is indexed by grade - 1, so only singles of enabled grades enter the display list.
        if (show[static_cast<std::size_t>(g - 1)]) {
            shown_.push_back(static_cast<int32_t>(i));
            shownHits_.push_back(static_cast<uint8_t>(hits));
        }
    }
    // SetCount also returns the paging to page 1.
    paging_.SetCount(DisplayCount());
    return counts;
}

GradingCounts clsCheckLogic::Grade(const std::vector<MultiMarks>& singles, const MultiMarks& result,
                                   const ShowFlags& show) {
    // The singles are copied, and records_ tells DisplayMarks which of the two vectors to read.
    markSingles_ = singles;
    recordSingles_.clear();
    records_ = false;
    return grade(singles, result, show, [](const MultiMarks& s, const auto& hit) {
        int32_t hits = 0;
        for (std::size_t j = 1; j <= 13; ++j) {
            const int32_t o = outcomeOf(s, j);
            hits += hit[j][static_cast<std::size_t>(o < 0 ? 3 : o)];
        }
        return hits;
    });
}

GradingCounts clsCheckLogic::Grade(const std::vector<SingleRecord>& singles,
                                   const MultiMarks& result, const ShowFlags& show) {
    recordSingles_ = singles;
    markSingles_.clear();
    records_ = true;
    return grade(singles, result, show, [](const SingleRecord& s, const auto& hit) {
        int32_t hits = 0;
        for (std::size_t j = 1; j <= 13; ++j) {
            const uint8_t o = s.Outcome[j];
            hits += hit[j][o > 2 ? 3 : o];
        }
        return hits;
    });
}

MultiMarks clsCheckLogic::DisplayMarks(int32_t index) const {
    // at() throws std::out_of_range for an index outside the shown list.
    const auto i = static_cast<std::size_t>(shown_.at(static_cast<std::size_t>(index)));
    const MultiMarks single = records_ ? SingleMarks(recordSingles_[i]) : markSingles_[i];
    MultiMarks changed{};
    // Hits are recomputed on every call from the stored result; nothing is cached.
    Hits(single, result_, &changed);
    return changed;
}

std::string clsCheckLogic::DisplayLabel(int32_t index) const {
    return GradeLabel(shownHits_.at(static_cast<std::size_t>(index)));
}

HitGridCell clsCheckLogic::Cell(int32_t slot, int32_t row) const {
    const int32_t n = paging_.SlotNumber(slot);
    // The header row shows the slot's number even past the end of the list.
    if (row == 1) return {std::to_string(n), HitColor::White};
    // Rows 2 to 14 are matches 1 to 13, and row 15 holds the grade label.
    if (n < 1 || n > DisplayCount() || row < 2 || row > 15) return {};
    if (row == 15) {
        const std::string label = DisplayLabel(n - 1);
        // Only the labels "1", "2" and "3" are drawn green.
        const bool prize = label == "1" || label == "2" || label == "3";
        return {label, prize ? HitColor::Green : HitColor::White};
    }
    const MultiMarks marks = DisplayMarks(n - 1);
    // The match index is row - 1, so row 2 is match 1.
    const auto j = static_cast<std::size_t>(row - 1);
    const int32_t o = outcomeOf(marks, j);
    if (o < 0) return {};
    const uint8_t mark = marks[cellOf(o, j)];
    return {std::to_string(o), mark == MarkHit    ? HitColor::Blue
                               : mark == MarkMiss ? HitColor::Red
                                                  : HitColor::White};
}

}  // namespace brenvik
