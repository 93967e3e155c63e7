#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace brenvik {

// A figure per match and outcome: [match 1..13][outcome code 0 draw, 1 home win, 2 away win];
// slot 0 unused, as the vote and result records index them.
using OutcomeTable = std::array<std::array<double, 3>, 14>;

// The outcome codes in the order every three-column layout writes them: 1, 0, 2.
inline constexpr std::array<std::size_t, 3> ColumnOutcomes{1, 0, 2};

// A value or the message that says why there is none. The message is the program's text,
// ready for a box or standard error; the callers show it.
template <typename T>
struct ValueResult {
    std::optional<T> value;
    std::string error;
    bool cancelled = false;  // the progress hook stopped the work; no message

    static ValueResult ok(T v) { return {std::move(v), {}, false}; }
    static ValueResult fail(std::string message) {
        return {std::nullopt, std::move(message), false};
    }
    static ValueResult stopped() { return {std::nullopt, {}, true}; }
    explicit operator bool() const { return value.has_value(); }
    const T& operator*() const { return *value; }
    T& operator*() { return *value; }
    const T* operator->() const { return &*value; }
    T* operator->() { return &*value; }
};

// Long work calls this between its steps with the work done so far out of the total; false
// stops the work, which then returns nothing. The window shows its progress and 中止 from it.
using ProgressHook = std::function<bool(int64_t done, int64_t total)>;

}  // namespace brenvik
