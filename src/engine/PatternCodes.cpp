#include "engine/PatternCodes.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>

#include "app/RuntimeError.h"
#include "engine/basPattern.h"

namespace brenvik {
namespace {

// Longest packed code: 19 digits of base 10 still fit 64 bits.
constexpr std::size_t MaxPackedLength = 19;

// r^n, 0 when it does not fit 64 bits.
uint64_t power(uint32_t r, std::size_t n) {
    uint64_t v = 1;
    for (std::size_t i = 0; i < n; ++i) {
        if (v > UINT64_MAX / r) return 0;
        v *= r;
    }
    return v;
}

uint64_t load8(const char* p) {
    uint64_t v = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&v, p, 8);
    } else {
        for (int k = 8; k-- > 0;) v = (v << 8) | static_cast<unsigned char>(p[k]);
    }
    return v;
}

// Eight digits (byte 0 the most significant, each 0..9) as one number of base r, by pairs,
// then pairs of pairs: no lane can carry into the next for r up to 10.
uint64_t combine8(uint64_t d, uint64_t r) {
    d = (d * r + (d >> 8)) & 0x00FF00FF00FF00FFull;
    d = (d * (r * r) + (d >> 16)) & 0x0000FFFF0000FFFFull;
    return (d * (r * r * r * r) + (d >> 32)) & 0xFFFFFFFFull;
}

constexpr uint64_t Ones = 0x0101010101010101ull;
constexpr uint64_t Highs = 0x8080808080808080ull;

// Reads `count` codes of `length` digits (at most 16) joined by single blanks as numbers of
// base r into `store`, eight characters at a time; false unless the text is just that, with
// the digits 0 to 2. `twos` tells whether a 2 was among them.
template <class Store>
bool readDigits(std::string_view text, std::size_t length, std::size_t count, uint64_t r,
                Store&& store, bool& twos) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const std::size_t stride = length + 1;
    uint64_t bad = 0, seen = 0;
    unsigned blanks = 0;
    // Eight characters as digits, shifted so that the code's own are the last ones: what is
    // shifted out belongs to the next code, and zeros come in as leading digits.
    auto digits = [&](uint64_t raw, unsigned shift) {
        const uint64_t d = (raw - '0' * Ones) << shift;
        bad |= ((d + 0x7D * Ones) | d) & Highs;  // a byte that is no digit 0 to 2
        seen |= d;
        return d;
    };
    auto blankAfter = [&](std::size_t i) {
        if (i + 1 < count) blanks |= static_cast<unsigned char>(begin[i * stride + length]) ^ ' ';
    };
    std::size_t i = 0;
    if (length <= 8) {
        const unsigned shift = 8 * static_cast<unsigned>(8 - length);
        for (; i < count && end - (begin + i * stride) >= 8; ++i) {
            store(i, combine8(digits(load8(begin + i * stride), shift), r));
            blankAfter(i);
        }
        for (; i < count; ++i) {  // the last codes: nothing is read beyond the text
            char tail[8] = {};
            const char* q = begin + i * stride;
            std::memcpy(tail, q, static_cast<std::size_t>(end - q));
            store(i, combine8(digits(load8(tail), shift), r));
            blankAfter(i);
        }
    } else {
        const unsigned shift = 8 * static_cast<unsigned>(16 - length);
        const uint64_t high = r * r * r * r * r * r * r * r;
        for (; i < count; ++i) {
            const char* q = begin + i * stride;
            const uint64_t a = digits(load8(q), shift);
            const uint64_t b = digits(load8(q + length - 8), 0);
            store(i, combine8(a, r) * high + combine8(b, r));
            blankAfter(i);
        }
    }
    twos = (seen & (0x02 * Ones)) != 0;
    return bad == 0 && blanks == 0;
}

// The `length` digits of v in base R, most significant first, each plus `zero` (0 for digits,
// '0' for characters). Every shipped code fits 32 bits, where dividing by 3 is cheap.
template <uint32_t R, class Out>
void decode(uint64_t v, std::size_t length, Out* out, Out zero) {
    if (v <= UINT32_MAX) {
        auto w = static_cast<uint32_t>(v);
        for (std::size_t k = length; k-- > 0;) {
            out[k] = static_cast<Out>(zero + w % R);
            w /= R;
        }
        return;
    }
    for (std::size_t k = length; k-- > 0;) {
        out[k] = static_cast<Out>(zero + v % R);
        v /= R;
    }
}

template <class Out>
void decodeAny(uint64_t v, uint32_t r, std::size_t length, Out* out, Out zero) {
    for (std::size_t k = length; k-- > 0;) {
        out[k] = static_cast<Out>(zero + v % r);
        v /= r;
    }
}

}  // namespace

PatternCodes::PatternCodes(const std::vector<std::string>& codes) {
    pack(codes);
}

PatternCodes& PatternCodes::operator=(const std::vector<std::string>& codes) {
    *this = PatternCodes(codes);
    return *this;
}

void PatternCodes::setShape(std::size_t count, std::size_t length, uint32_t radix) {
    count_ = count;
    length_ = static_cast<uint8_t>(length);
    radix_ = radix;
    const uint64_t largest = power(radix, length) - 1;
    width_ = 1;
    while (width_ < 8 && (largest >> (8 * width_)) != 0) ++width_;
    texts_.clear();
    bytes_.assign(count * width_ + Padding, 0);
}

void PatternCodes::store(std::size_t i, uint64_t value) {
    // Eight bytes at once, in code order: the bytes past this code belong to the next one,
    // which is written after it, or to the padding.
    uint8_t* p = bytes_.data() + i * width_;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &value, 8);
    } else {
        for (int k = 0; k < 8; ++k) p[k] = static_cast<uint8_t>(value >> (8 * k));
    }
}

uint64_t PatternCodes::number(std::size_t i) const {
    const uint64_t v = load8(reinterpret_cast<const char*>(bytes_.data() + i * width_));
    return width_ == 8 ? v : v & ((uint64_t{1} << (8 * width_)) - 1);
}

void PatternCodes::pack(const std::vector<std::string>& codes) {
    const std::size_t length = codes.empty() ? 0 : codes.front().size();
    bool packable = length >= 1 && length <= MaxPackedLength;
    char largest = '0';
    for (const std::string& c : codes) {
        if (!packable) break;
        packable = c.size() == length;
        for (char ch : c) {
            packable = packable && ch >= '0' && ch <= '9';
            largest = std::max(largest, ch);
        }
    }
    const uint32_t radix = std::max<uint32_t>(2, static_cast<uint32_t>(largest - '0') + 1);
    if (!packable || power(radix, length) == 0) {
        *this = PatternCodes();
        texts_ = codes;
        count_ = codes.size();
        return;
    }
    setShape(codes.size(), length, radix);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        uint64_t v = 0;
        for (char ch : codes[i]) v = v * radix + static_cast<uint64_t>(ch - '0');
        store(i, v);
    }
}

std::optional<PatternCodes> PatternCodes::fromDigitsText(std::string_view text) {
    PatternCodes c;
    if (text.empty()) return c;
    const std::size_t length = std::min(text.find(' '), text.size());
    if (length < 1 || length > 16 || (text.size() + 1) % (length + 1) != 0) return std::nullopt;
    const std::size_t count = (text.size() + 1) / (length + 1);
    auto store = [&c](std::size_t i, uint64_t v) { c.store(i, v); };
    bool twos = false;
    c.setShape(count, length, 3);
    if (!readDigits(text, length, count, 3, store, twos)) return std::nullopt;
    if (!twos) {  // binary codes take fewer bytes
        c.setShape(count, length, 2);
        readDigits(text, length, count, 2, store, twos);
    }
    return c;
}

PatternCodes PatternCodes::fromText(std::string_view text) {
    if (auto packed = fromDigitsText(text)) return std::move(*packed);
    return PatternCodes(basPattern::SplitCodes(text));
}

PatternCodes PatternCodes::composed(const PatternCodes& first, const PatternCodes& second) {
    PatternCodes c;
    if (first.empty() || second.empty()) return c;
    const std::size_t length = std::size_t{first.length_} + second.length_;
    const uint32_t radix = std::max(first.radix_, second.radix_);
    if (first.packed() && second.packed() && length <= MaxPackedLength &&
        power(radix, length) != 0) {
        // Each half once as a number of the common base, the first moved up past the second.
        auto numbers = [radix](const PatternCodes& half, uint64_t factor) {
            std::vector<uint64_t> out(half.count_);
            std::vector<uint8_t> digits(half.length_);
            for (std::size_t i = 0; i < half.count_; ++i) {
                uint64_t v = half.number(i);
                if (half.radix_ != radix) {
                    half.decodeTo<uint8_t>(i, 1, digits.data(), 0, 0);
                    v = 0;
                    for (uint8_t d : digits) v = v * radix + d;
                }
                out[i] = v * factor;
            }
            return out;
        };
        const std::vector<uint64_t> highs = numbers(first, power(radix, second.length_));
        const std::vector<uint64_t> lows = numbers(second, 1);
        c.setShape(first.count_ * second.count_, length, radix);
        std::size_t i = 0;
        for (const uint64_t low : lows)
            for (const uint64_t high : highs) c.store(i++, high + low);
        return c;
    }
    std::vector<std::string> composed;
    composed.reserve(first.count_ * second.count_);
    for (std::size_t b = 0; b < second.count_; ++b) {
        const std::string low = second[b];
        for (std::size_t a = 0; a < first.count_; ++a) composed.push_back(first[a] + low);
    }
    return PatternCodes(composed);
}

std::string PatternCodes::operator[](std::size_t i) const {
    if (i >= count_) err::raise(err::SubscriptOutOfRange);
    if (!packed()) return texts_[i];
    std::string text(length_, '0');
    decodeTo<char>(i, 1, text.data(), '0', 0);
    return text;
}

std::vector<std::string> PatternCodes::texts() const {
    if (!packed()) return texts_;
    std::string all(count_ * length_, '0');
    decodeTo<char>(0, count_, all.data(), '0', length_);
    std::vector<std::string> out;
    out.reserve(count_);
    for (std::size_t i = 0; i < count_; ++i) out.emplace_back(all, i * length_, length_);
    return out;
}

std::string PatternCodes::joined() const {
    std::string out;
    if (!packed()) {
        for (const std::string& c : texts_) {
            if (!out.empty()) out += ' ';
            out += c;
        }
        return out;
    }
    // Blanks everywhere, then each code's digits in its place.
    out.assign(count_ * (length_ + std::size_t{1}) - 1, ' ');
    decodeTo<char>(0, count_, out.data(), '0', length_ + std::size_t{1});
    return out;
}

std::vector<std::pair<std::size_t, uint64_t>> PatternCodes::lengthCounts() const {
    if (packed()) return {{length_, count_}};
    std::map<std::size_t, uint64_t> counts;
    for (const std::string& c : texts_) ++counts[c.size()];
    return {counts.begin(), counts.end()};
}

void PatternCodes::decodeDigits(std::size_t first, std::size_t count, uint8_t* out) const {
    if (!packed() || first > count_ || count > count_ - first) err::raise(err::SubscriptOutOfRange);
    decodeTo<uint8_t>(first, count, out, 0, length_);
}

template <class Out>
void PatternCodes::decodeTo(std::size_t first, std::size_t count, Out* out, Out zero,
                            std::size_t stride) const {
    auto each = [&](auto&& one) {
        for (std::size_t i = first; i < first + count; ++i, out += stride) one(number(i), out);
    };
    switch (radix_) {
        case 2:
            return each([&](uint64_t v, Out* at) { decode<2>(v, length_, at, zero); });
        case 3:
            return each([&](uint64_t v, Out* at) { decode<3>(v, length_, at, zero); });
        default:
            return each([&](uint64_t v, Out* at) { decodeAny(v, radix_, length_, at, zero); });
    }
}

bool operator==(const PatternCodes& a, const PatternCodes& b) {
    // The form follows from the codes alone, so lists of different forms differ.
    if (a.count_ != b.count_ || a.width_ != b.width_) return false;
    if (!a.packed()) return a.texts_ == b.texts_;
    return a.length_ == b.length_ && a.radix_ == b.radix_ &&
           std::equal(a.bytes_.begin(),
                      a.bytes_.begin() + static_cast<std::ptrdiff_t>(a.count_ * a.width_),
                      b.bytes_.begin());
}

bool operator==(const PatternCodes& a, const std::vector<std::string>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < b.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

}  // namespace brenvik
