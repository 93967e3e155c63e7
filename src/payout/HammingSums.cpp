#include "payout/HammingSums.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "lottery/clsTotoNo.h"

namespace brenvik::HammingSums {
namespace {

constexpr std::size_t Count = clsTotoNo::kCount;

// The low matches are done block by block while the block stays in the cache; each later
// match is one pass over the whole arrays.
constexpr int LowMatches = 7;
constexpr std::size_t Block = 2187;  // 3^7

// One match's pass over the triples (x, x + stride, x + 2 stride) of [begin, end): the layer
// c takes what b holds at the two other outcomes, then b what a holds there. Sums of the
// other two, never a total minus one, so nothing cancels.
inline void pass(const double* __restrict a, double* __restrict b, double* __restrict c,
                 std::size_t begin, std::size_t end, std::size_t stride) {
    for (std::size_t base = begin; base < end; base += 3 * stride) {
        double* __restrict b0 = b + base;
        double* __restrict c0 = c + base;
        const double* __restrict a0 = a + base;
        for (std::size_t j = 0; j < stride; ++j) {
            const double bx = b0[j], by = b0[j + stride], bz = b0[j + 2 * stride];
            c0[j] += by + bz;
            c0[j + stride] += bx + bz;
            c0[j + 2 * stride] += bx + by;
            const double ax = a0[j], ay = a0[j + stride], az = a0[j + 2 * stride];
            b0[j] = bx + ay + az;
            b0[j + stride] = by + ax + az;
            b0[j + 2 * stride] = bz + ax + ay;
        }
    }
}

void checkSize(std::size_t size) {
    if (size != Count) throw std::invalid_argument("HammingSums: arrays of 3^13 values");
}

bool run(const double* a, double* b, double* c, const ProgressHook& hook, int64_t done,
         int64_t total) {
    for (std::size_t begin = 0; begin < Count; begin += Block) {
        std::size_t stride = 1;
        for (int m = 0; m < LowMatches; ++m, stride *= 3)
            pass(a, b, c, begin, begin + Block, stride);
    }
    if (hook && !hook(++done, total)) return false;
    std::size_t stride = Block;
    for (int m = LowMatches; m < 13; ++m, stride *= 3) {
        pass(a, b, c, 0, Count, stride);
        if (hook && !hook(++done, total)) return false;
    }
    return true;
}

}  // namespace

bool Combine(std::span<const double> w2, std::span<double> w1, std::span<double> near,
             const ProgressHook& hook, int64_t doneBefore, int64_t total) {
    checkSize(w2.size()), checkSize(w1.size()), checkSize(near.size());
    return run(w2.data(), w1.data(), near.data(), hook, doneBefore, total);
}

bool Layers(std::span<const double> w, std::span<double> one, std::span<double> two,
            const ProgressHook& hook, int64_t doneBefore, int64_t total) {
    checkSize(w.size()), checkSize(one.size()), checkSize(two.size());
    std::fill(one.begin(), one.end(), 0.0);
    std::fill(two.begin(), two.end(), 0.0);
    return run(w.data(), one.data(), two.data(), hook, doneBefore, total);
}

}  // namespace brenvik::HammingSums
