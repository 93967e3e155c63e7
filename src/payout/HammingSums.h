#pragma once
#include <span>

#include "payout/ValueTypes.h"

namespace brenvik::HammingSums {

// Sums over the results near every single at once, for arrays over all 3^13 selection
// numbers. The sum of w over the results at distance exactly d from s is the degree-d
// coefficient of the product over the matches of (I + t (T_i - I)) applied to w, where T_i
// sums over the three outcomes of match i: one pass per match over three polynomial layers.

// near[s] = w0[s] + sum of w1 over the 26 results one match away + sum of w2 over the 312
// results two matches away. `w1` and `near` are worked in place: `w1` holds scratch
// afterwards, `near` must hold w0 on entry. False when the hook stopped it.
bool Combine(std::span<const double> w2, std::span<double> w1, std::span<double> near,
             const ProgressHook& hook = {}, int64_t doneBefore = 0, int64_t total = 0);

// one[s] and two[s]: the sums of w over the results one and two matches away from s. Both
// are overwritten. False when the hook stopped it.
// Every span holds 3^13 values (std::invalid_argument otherwise).
bool Layers(std::span<const double> w, std::span<double> one, std::span<double> two,
            const ProgressHook& hook = {}, int64_t doneBefore = 0, int64_t total = 0);

// The progress steps one call of either takes (the hook sees doneBefore + 1 .. + Steps).
inline constexpr int64_t Steps = 7;

}  // namespace brenvik::HammingSums
