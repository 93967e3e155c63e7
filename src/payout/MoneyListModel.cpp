/*
 * Holds the rows of the estimated payout list: for each single its payouts by grade, a count from
 * the result filter and its outcome tallies, plus model values kept apart. Fill builds the rows
 * from a vote record with clsMoney and clsDeme, and FillValues later attaches grade probabilities
 * and expected value. order_ maps display positions to row indices, so ColumnClick's sorting never
 * moves the rows themselves. Check and selection marks live in each row's flags. checkedCount_,
 * selectedCount_ and checkedEV_ are updated by the methods that change those marks. TickedCsv and
 * SaveTicked export the checked singles in display order.
 */
#include "payout/MoneyListModel.h"

#include <algorithm>
#include <cstdio>

#include "app/BusyPointer.h"
#include "app/Classic.h"
#include "app/RuntimeError.h"
#include "app/clsFileStream.h"
#include "lottery/clsTotoNo.h"
#include "payout/NumberFormat.h"

namespace brenvik {
namespace {

// Powers of three up to 3^13. A selection number holds match m's outcome as base-3 digit m - 1.
constexpr std::array<int32_t, 14> Power3 = {1,    3,    9,     27,    81,     243,    729,
                                            2187, 6561, 19683, 59049, 177147, 531441, 1594323};

// Outcome of match m (1..13) of a selection number.
int32_t digitOf(int32_t no, int32_t match) {
    // no = 5 is 12 in base 3, so match 1 gives 2 and match 2 gives 1.
    return (no / Power3[static_cast<std::size_t>(match - 1)]) % 3;
}

}  // namespace

const std::array<MoneyColumn, MoneyListModel::ColumnCount>& MoneyListModel::Columns() {
    using A = ColumnAlignment;
    // Column indices follow this array: 0 is the row number, 1..13 the matches, 14..16 the
    // payouts, 17 the filter count, 18..23 the tallies, 24..27 the values and 28 the filler.
    // rowValue and Text rely on these positions.
    static const std::array<MoneyColumn, ColumnCount> columns = {{
        {"No.", 50, A::Right},      {"1", 25, A::Center},       {"2", 25, A::Center},
        {"3", 25, A::Center},       {"4", 25, A::Center},       {"5", 25, A::Center},
        {"6", 25, A::Center},       {"7", 25, A::Center},       {"8", 25, A::Center},
        {"9", 25, A::Center},       {"10", 30, A::Center},      {"11", 30, A::Center},
        {"12", 30, A::Center},      {"13", 30, A::Center},      {"１等配当", 90, A::Right},
        {"２等配当", 80, A::Right}, {"３等配当", 80, A::Right}, {"当数", 40, A::Center},
        {"1", 25, A::Center},       {"0", 25, A::Center},       {"2", 25, A::Center},
        {"順当", 30, A::Center},    {"波乱", 30, A::Center},    {"0+波乱", 30, A::Center},
        {"1等確率", 70, A::Right},  {"2等確率", 70, A::Right},  {"3等確率", 70, A::Right},
        {"期待値", 80, A::Right},   {"", 1, A::Center},
    }};
    return columns;
}

MoneyListModel::ResultFilter MoneyListModel::BuildResultFilter(const MultiMarks& resultMarks) {
    ResultFilter filter{};
    for (std::size_t i = 1; i <= 13; ++i) {
        // resultMarks holds home marks at 1..13, draw at 14..26 and away at 27..39. The filter
        // keeps three flags per match in outcome order draw, home, away. A match with no marks
        // allows all three outcomes.
        const bool draw = resultMarks[13 + i] != 0;
        const bool home = resultMarks[i] != 0;
        const bool away = resultMarks[26 + i] != 0;
        const bool none = !draw && !home && !away;
        filter[(i - 1) * 3 + 0] = none || draw;
        filter[(i - 1) * 3 + 1] = none || home;
        filter[(i - 1) * 3 + 2] = none || away;
    }
    return filter;
}

MoneyListModel::ResultFilter MoneyListModel::AllPossible() {
    ResultFilter filter;
    filter.fill(true);
    return filter;
}

std::vector<int32_t> MoneyListModel::OpeningSingles(const std::vector<SingleRecord>& singles) {
    // With no singles given, the list opens with three: the first, the middle and the last
    // selection number.
    if (singles.empty()) return {0, (clsTotoNo::kCount - 1) / 2, clsTotoNo::kCount - 1};
    const clsTotoNo no;
    std::vector<int32_t> list;
    list.reserve(singles.size());
    for (const SingleRecord& s : singles) list.push_back(no.GetByteNo(s.Outcome));
    return list;
}

bool MoneyListModel::CheckVote(const VoteRecord& vote) {
    // A vote round of 0 counts as no vote data: the user is asked to download it and false is
    // returned.
    if (vote.Kaisaikai != 0) return true;
    showInformation(" 推定配当",
                    "投票状況データがみつかりません。\r\n投票状況をダウンロードして下さい。");
    return false;
}

void MoneyListModel::Fill(const VoteRecord& vote, std::vector<int32_t> singles,
                          const ResultFilter& filter) {
    BusyScope busy;
    // Numbers are checked before any state is reset, so an out-of-range single raises and the old
    // rows stay intact.
    for (const int32_t no : singles)
        if (no < 0 || no >= clsTotoNo::kCount) err::raise(err::SubscriptOutOfRange);
    clsMoney money;
    money.SetVote(vote);  // throws for a match without votes: the window does not open
    clsDeme deme;
    deme.SetVote(vote);

    // Rows, sort state, counts and values are all reset, so values from an earlier FillValues do
    // not survive a refill.
    rows_.clear();
    order_.clear();
    sortColumn_ = -1;
    descending_ = false;
    checkedCount_ = selectedCount_ = moneyFailures_ = 0;
    values_ = AllSingleValues{};
    hasValues_ = valuesFromPublic_ = false;
    checkedEV_ = 0;
    rows_.resize(singles.size());
    order_.resize(singles.size());

    std::optional<RuntimeError> firstFailure;
    std::array<uint8_t, 14> outcomes{};
    for (std::size_t r = 0; r < singles.size(); ++r) {
        Row& row = rows_[r];
        order_[r] = static_cast<int32_t>(r);
        row.no = singles[r];
        row.flags = 0;
        // Digits are taken from match 1 upward, and possible counts the matches whose outcome the
        // filter allows.
        int32_t rest = singles[r];
        int32_t possible = 0;
        for (std::size_t m = 1; m <= 13; ++m) {
            outcomes[m] = static_cast<uint8_t>(rest % 3);
            rest /= 3;
            if (filter[(m - 1) * 3 + outcomes[m]]) ++possible;
        }
        money.SingleNo(outcomes);
        // Failures are counted, and only the first error is kept for the single report below.
        if (auto failure = money.Calculate()) {
            if (!firstFailure) firstFailure = std::move(failure);
            ++moneyFailures_;
        }
        // Payouts are stored in whole units: the raw amount divided by Currency::Scale.
        for (int k = 0; k < 3; ++k) row.money[k] = money.Money(k + 1).raw() / Currency::Scale;
        // All 13 matches allowed gives 1, and each disallowed match adds one.
        row.reach = static_cast<uint8_t>(14 - possible);
        deme.SingleNo(outcomes);
        deme.GetDeme();
        row.deme[0] = static_cast<uint8_t>(deme.Home());
        row.deme[1] = static_cast<uint8_t>(deme.Draw());
        row.deme[2] = static_cast<uint8_t>(deme.Away());
        row.deme[3] = static_cast<uint8_t>(deme.Juntou());
        row.deme[4] = static_cast<uint8_t>(deme.Haran());
        row.deme[5] = static_cast<uint8_t>(deme.ZeroHaran());
    }
    // One report for the whole fill: a box per failing row would be a million boxes.
    if (firstFailure) {
        report_.message("GetMoney", "推定配当を計算できないシングルが " +
                                        std::to_string(moneyFailures_) + " 口ありました。\r\n" +
                                        "これらの配当は 0 と表示しています。\r\n" +
                                        firstFailure->description() + " ( " +
                                        std::to_string(firstFailure->number()) + " )");
    }
}

bool MoneyListModel::Open(const VoteRecord& vote, std::vector<int32_t> singles,
                          const ResultFilter& filter) {
    try {
        Fill(vote, std::move(singles), filter);
        return true;
    } catch (const RuntimeError& e) {
        // Only RuntimeError is caught and reported under frmMoney; other exceptions reach the
        // caller.
        ErrorReport("frmMoney").error("ShowForm", e);
    }
    return false;
}

bool MoneyListModel::FillValues(const ValueModel& model, const ProgressHook& hook) {
    // hasValues_ stays false if the hook stops either computation, so the value columns show
    // empty.
    hasValues_ = false;
    AllSingleValues values;
    // Above SingleBySingleLimit rows the values come as one table over every selection number,
    // indexed by the single's number. Otherwise there is one value per row, in row order.
    // valuesBySingle_ tells rowNumber which index to use.
    if (rows_.size() > ValueModel::SingleBySingleLimit) {
        // One table of every single, looked up by number: a SingleValue per row would double it.
        std::optional<AllSingleValues> all = model.ComputeAll(hook);
        if (!all) return false;
        values = std::move(*all);
        valuesBySingle_ = true;
    } else {
        std::vector<int32_t> numbers(rows_.size());
        for (std::size_t r = 0; r < rows_.size(); ++r) numbers[r] = rows_[r].no;
        const ValueResult<std::vector<SingleValue>> v = model.ValuesOf(numbers, hook);
        if (!v) return false;
        // The grades and EV of each single go into parallel columns at the row's index.
        for (std::vector<double>* column : {&values.G1, &values.G2, &values.G3, &values.EV})
            column->resize(v->size());
        for (std::size_t r = 0; r < v->size(); ++r) {
            const SingleValue& one = (*v)[r];
            values.G1[r] = one.G[1];
            values.G2[r] = one.G[2];
            values.G3[r] = one.G[3];
            values.EV[r] = one.EV;
        }
        valuesBySingle_ = false;
    }
    values_ = std::move(values);
    valuesFromPublic_ = model.Player().FromPublic;
    hasValues_ = true;
    // checkedEV_ is rebuilt, since rows checked before values existed contributed nothing.
    recountCheckedEV();
    return true;
}

double MoneyListModel::rowNumber(int32_t index, int32_t column) const {
    // Columns outside the value range, or no values yet, give 0.
    if (!hasValues_ || column < FirstValueColumn || column > EVColumn) return 0;
    const auto i = static_cast<std::size_t>(
        valuesBySingle_ ? rows_[static_cast<std::size_t>(index)].no : index);
    switch (column - FirstValueColumn) {
        case 0:
            return values_.G1[i];
        case 1:
            return values_.G2[i];
        case 2:
            return values_.G3[i];
        default:
            return values_.EV[i];
    }
}

double MoneyListModel::ValueNumber(int32_t position, int32_t column) const {
    return rowNumber(order_.at(static_cast<std::size_t>(position)), column);
}

void MoneyListModel::recountCheckedEV() {
    checkedEV_ = 0;
    if (!hasValues_) return;
    for (std::size_t r = 0; r < rows_.size(); ++r)
        if (rows_[r].flags & CheckedBit) checkedEV_ += rowNumber(static_cast<int32_t>(r), EVColumn);
}

// Checks the min(n, rows) rows with the highest rank key of expected value and clears every other
// check; a negative n checks none. Ties go to the lower single number and then the lower row
// index, so the choice is repeatable.
int32_t MoneyListModel::CheckHighestEV(int32_t n) {
    if (!hasValues_) return 0;
    const std::size_t count =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(n, 0)), rows_.size());
    std::vector<int32_t> index(rows_.size());
    for (std::size_t r = 0; r < rows_.size(); ++r) index[r] = static_cast<int32_t>(r);
    std::vector<double> key(rows_.size());
    for (std::size_t r = 0; r < rows_.size(); ++r)
        key[r] = ValueRankKey(rowNumber(static_cast<int32_t>(r), EVColumn));
    std::partial_sort(index.begin(), index.begin() + static_cast<std::ptrdiff_t>(count),
                      index.end(), [&](int32_t a, int32_t b) {
                          const auto ia = static_cast<std::size_t>(a);
                          const auto ib = static_cast<std::size_t>(b);
                          if (key[ia] != key[ib]) return key[ia] > key[ib];
                          if (rows_[ia].no != rows_[ib].no) return rows_[ia].no < rows_[ib].no;
                          return a < b;
                      });
    for (Row& row : rows_) row.flags = static_cast<uint8_t>(row.flags & ~CheckedBit);
    for (std::size_t i = 0; i < count; ++i)
        rows_[static_cast<std::size_t>(index[i])].flags |= CheckedBit;
    // Set directly because every earlier check was cleared above.
    checkedCount_ = static_cast<int32_t>(count);
    recountCheckedEV();
    return checkedCount_;
}

const MoneyListModel::Row& MoneyListModel::rowAt(int32_t position) const {
    return rows_.at(static_cast<std::size_t>(order_.at(static_cast<std::size_t>(position))));
}

MoneyListModel::Row& MoneyListModel::rowAt(int32_t position) {
    return rows_.at(static_cast<std::size_t>(order_.at(static_cast<std::size_t>(position))));
}

int64_t MoneyListModel::rowValue(int32_t index, int32_t column) const {
    const Row& row = rows_[static_cast<std::size_t>(index)];
    // Column 0 shows the row index plus one, which is Fill's order and not the display position,
    // so it travels with the row when sorting.
    if (column == 0) return index + 1;
    if (column <= 13) return digitOf(row.no, column);
    if (column <= 16) return row.money[column - 14];
    if (column == 17) return row.reach;
    // Columns 18..23 map to deme 0..5: home, draw, away, then the three tallies.
    if (column <= 23) return row.deme[column - 18];
    // Value columns and the filler give 0 here; their numbers come from rowNumber.
    return 0;
}

int64_t MoneyListModel::Value(int32_t position, int32_t column) const {
    return rowValue(order_.at(static_cast<std::size_t>(position)), column);
}

int32_t MoneyListModel::SingleNumber(int32_t position) const {
    return rowAt(position).no;
}

std::string MoneyListModel::Text(int32_t position, int32_t column) const {
    if (column < 0 || column >= FillerColumn) return {};
    // Value columns stay empty until values exist. EV shows as yen and the grade columns as
    // percentages, while payout columns 14..16 get thousands separators.
    if (column >= FirstValueColumn) {
        if (!hasValues_) return {};
        const double v = ValueNumber(position, column);
        return column == EVColumn ? NumberFormat::Yen(v) : NumberFormat::SignificantPercent(v);
    }
    const int64_t v = Value(position, column);
    if (column >= 14 && column <= 16) return NumberFormat::Thousands(v);
    return std::to_string(v);
}

void MoneyListModel::ColumnClick(int32_t column) {
    if (column < 0 || column >= FillerColumn) return;
    // A second click on the same column flips the direction, and a new column starts ascending.
    if (column == sortColumn_) {
        descending_ = !descending_;
    } else {
        sortColumn_ = column;
        descending_ = false;
    }
    const bool desc = descending_;
    auto sortBy = [&](const auto& key) {
        std::sort(order_.begin(), order_.end(), [&](int32_t a, int32_t b) {
            const auto ka = key[static_cast<std::size_t>(a)];
            const auto kb = key[static_cast<std::size_t>(b)];
            if (ka != kb) return desc ? ka > kb : ka < kb;
            // Equal keys fall back to the row index, so ties keep Fill order in both directions.
            return a < b;
        });
    };
    if (column >= FirstValueColumn) {
        // Values equal but for the sums' rounding keep the order of their rows.
        std::vector<double> key(rows_.size());
        for (std::size_t i = 0; i < rows_.size(); ++i)
            key[i] = ValueRankKey(rowNumber(static_cast<int32_t>(i), column));
        sortBy(key);
        return;
    }
    std::vector<int64_t> key(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i)
        key[i] = rowValue(static_cast<int32_t>(i), column);
    sortBy(key);
}

bool MoneyListModel::Checked(int32_t position) const {
    return (rowAt(position).flags & CheckedBit) != 0;
}

bool MoneyListModel::Selected(int32_t position) const {
    return (rowAt(position).flags & SelectedBit) != 0;
}

void MoneyListModel::setFlag(int32_t position, uint8_t bit, bool value) {
    Row& row = rowAt(position);
    const bool was = (row.flags & bit) != 0;
    // Leaving an unchanged bit alone keeps the counts exact.
    if (was == value) return;
    row.flags = static_cast<uint8_t>(value ? (row.flags | bit) : (row.flags & ~bit));
    int32_t& count = bit == CheckedBit ? checkedCount_ : selectedCount_;
    count += value ? 1 : -1;
    if (bit == CheckedBit && hasValues_) {
        const double ev = rowNumber(order_.at(static_cast<std::size_t>(position)), EVColumn);
        // checkedEV_ moves by the row's EV and is reset to 0 when no row is left checked, so
        // rounding from adding and subtracting does not linger.
        checkedEV_ = checkedCount_ == 0 ? 0 : checkedEV_ + (value ? ev : -ev);
    }
}

void MoneyListModel::SetChecked(int32_t position, bool value) {
    setFlag(position, CheckedBit, value);
}

void MoneyListModel::SetSelected(int32_t position, bool value) {
    setFlag(position, SelectedBit, value);
}

void MoneyListModel::SelectAll() {
    for (Row& row : rows_) row.flags |= SelectedBit;
    selectedCount_ = RowCount();
}

void MoneyListModel::InvertSelection() {
    for (Row& row : rows_) row.flags ^= SelectedBit;
    // Flipping every row's bit turns the selected count into its complement.
    selectedCount_ = RowCount() - selectedCount_;
}

void MoneyListModel::CheckSelected() {
    for (Row& row : rows_) {
        // Only rows that change are counted, so rows already checked are not counted twice. The EV
        // sum is rebuilt afterwards rather than adjusted.
        if ((row.flags & SelectedBit) && !(row.flags & CheckedBit)) {
            row.flags |= CheckedBit;
            ++checkedCount_;
        }
    }
    recountCheckedEV();
}

void MoneyListModel::UncheckSelected() {
    for (Row& row : rows_) {
        if ((row.flags & SelectedBit) && (row.flags & CheckedBit)) {
            row.flags = static_cast<uint8_t>(row.flags & ~CheckedBit);
            --checkedCount_;
        }
    }
    recountCheckedEV();
}

std::string MoneyListModel::TickedCsv() const {
    std::string text;
    // Rows go out in display order, each as 13 comma separated outcome digits for matches 1..13
    // with a CRLF ending.
    for (const int32_t index : order_) {
        const Row& row = rows_[static_cast<std::size_t>(index)];
        if (!(row.flags & CheckedBit)) continue;
        for (int32_t m = 1; m <= 13; ++m) {
            if (m > 1) text += ',';
            text += static_cast<char>('0' + digitOf(row.no, m));
        }
        text += "\r\n";
    }
    return text;
}

bool MoneyListModel::SaveTicked(const std::string& strFileName) const {
    // With no checked row nothing is written: the user gets a warning and false is returned.
    if (checkedCount_ == 0) {
        showWarning(
            " シングルファイル保存",
            "保存対象データがありません。\r\n保存するためには最低でも１つのチェックが必要です。");
        return false;
    }
    clsFileStream writer;
    return writer.SaveToFile(strFileName, TickedCsv());
}

}  // namespace brenvik
