/*
 * Grades codes against a universe of codes and turns the grades into prize percentages and a
 * printable report. Grade 1 means equal, 2 and 3 one or two differing positions, 0 more
 * differences or a length mismatch. Rather than compare every pair, regular universes are numbered
 * in mixed radix by Space, each code visits only its neighbours within two replacements, and
 * counts collect per number, then fold per entry in finish and per universe in Tally. Universes
 * that cannot be numbered fall back to pairwise gradeQuiet, and a length mismatch warns once per
 * table.
 */
#include "engine/basPattern.h"

#include <algorithm>

#include "app/AppInfo.h"
#include "app/Messages.h"
#include "app/RuntimeError.h"
#include "app/Utf8.h"

namespace brenvik::basPattern {
namespace {

constexpr int32_t MaxPositions = 13;  // a multi has 13 matches
const char* const SizeWarning = "データのサイズが違う為、等数を取得する事ができません。";
const char* const Rule = "----------------------------------------";

using Counts = std::array<int32_t, 4>;

bool isAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Grade without the warning; -1 for codes of different length.
int32_t gradeQuiet(std::string_view x, std::string_view u) {
    // An empty code on either side grades 1 against anything.
    if (x.empty() || u.empty()) return 1;
    std::size_t differ = 0;
    // ASCII compares bytes, anything else decoded characters, so length counts characters.
    // Example: "012" against "010" differs once and grades 2; three differences grade 0.
    if (isAscii(x) && isAscii(u)) {
        if (x.size() != u.size()) return -1;
        for (std::size_t i = 0; i < x.size(); ++i) differ += x[i] != u[i];
    } else {
        const auto a = utf8::decode(x);
        const auto b = utf8::decode(u);
        if (a.size() != b.size()) return -1;
        for (std::size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
    }
    return differ <= 2 ? static_cast<int32_t>(differ) + 1 : 0;
}

void checkShape(int32_t D, int32_t T) {
    // Negative counts raise InvalidCall and more than 13 positions raise OutOfMemory, before any
    // count table is sized from the shape.
    if (D < 0 || T < 0) err::raise(err::InvalidCall);
    if (D + T > MaxPositions) err::raise(err::OutOfMemory);
}

// A mixed-radix numbering of codes: position 0 is the most significant digit.
struct Space {
    std::vector<uint8_t> radix;
    std::vector<int64_t> weight;
    int64_t size = 1;

    // Weights run from the last position, whose weight is 1. Radix {2,3,3} gives weights {9,3,1}
    // and size 18, so code "102" is number 11.
    explicit Space(std::vector<uint8_t> r) : radix(std::move(r)), weight(radix.size()) {
        for (std::size_t i = radix.size(); i-- > 0;) {
            weight[i] = size;
            size *= radix[i];
        }
    }
    std::size_t length() const { return radix.size(); }
};

// The digits of a code as the space reads them; a character that no universe digit can equal
// becomes 255. false when the code's length is not the space's.
bool codeDigits(std::string_view code, std::size_t length, std::vector<uint8_t>& digits) {
    digits.clear();
    auto put = [&](char32_t c) {
        // Any character but 0-9 becomes 255, and digits at or above the space's radix stay as they
        // are; forEachNeighbour treats both as positions that must be replaced.
        digits.push_back(c >= U'0' && c <= U'9' ? static_cast<uint8_t>(c - U'0') : uint8_t{255});
    };
    if (isAscii(code)) {
        // Length counts bytes for ASCII and characters otherwise, as gradeQuiet does.
        if (code.size() != length) return false;
        for (char c : code) put(static_cast<char32_t>(c));
    } else {
        const auto chars = utf8::decode(code);
        if (chars.size() != length) return false;
        for (char32_t c : chars) put(c);
    }
    return true;
}

// Calls visit(number, grade) for every code of the space within two digit replacements of
// `digits`; positions whose digit lies outside the radix always count as replaced.
template <class Visit>
void forEachNeighbour(const Space& s, const std::vector<uint8_t>& digits, Visit&& visit) {
    const std::size_t n = s.length();
    std::size_t forced[2] = {0, 0};
    int nf = 0;
    int64_t base = 0;
    // base collects the valid digits only; a forced position contributes 0 until one of its values
    // is added.
    for (std::size_t i = 0; i < n; ++i) {
        if (digits[i] >= s.radix[i]) {
            if (nf == 2) return;  // three or more positions can never match
            forced[nf++] = i;
        } else {
            base += digits[i] * s.weight[i];
        }
    }
    auto own = [&](std::size_t i) { return static_cast<int64_t>(digits[i]); };
    // Each neighbour is visited once, at the grade gradeQuiet would give a code of this length:
    // pairs of replacements take i < j only.
    if (nf == 0) {
        visit(base, 1);
        for (std::size_t i = 0; i < n; ++i) {
            for (int64_t a = 0; a < s.radix[i]; ++a) {
                if (a == own(i)) continue;
                const int64_t n1 = base + (a - own(i)) * s.weight[i];
                visit(n1, 2);
                for (std::size_t j = i + 1; j < n; ++j) {
                    for (int64_t b = 0; b < s.radix[j]; ++b) {
                        if (b != own(j)) visit(n1 + (b - own(j)) * s.weight[j], 3);
                    }
                }
            }
        }
    } else if (nf == 1) {
        // The forced position is replaced with every value, so its own invalid digit never
        // appears; one further replacement elsewhere makes grade 3.
        const std::size_t f = forced[0];
        for (int64_t a = 0; a < s.radix[f]; ++a) {
            const int64_t n1 = base + a * s.weight[f];
            visit(n1, 2);
            for (std::size_t j = 0; j < n; ++j) {
                if (j == f) continue;
                for (int64_t b = 0; b < s.radix[j]; ++b) {
                    if (b != own(j)) visit(n1 + (b - own(j)) * s.weight[j], 3);
                }
            }
        }
    } else {
        // Both forced positions take every value pair, all at grade 3.
        for (int64_t a = 0; a < s.radix[forced[0]]; ++a) {
            for (int64_t b = 0; b < s.radix[forced[1]]; ++b) {
                visit(base + a * s.weight[forced[0]] + b * s.weight[forced[1]], 3);
            }
        }
    }
}

// Adds every code's grades into counts indexed by slot (slotOf: number -> slot or -1).
// Returns the number of empty codes (grade 1 against everything) through `ones` and whether a
// code had the wrong length (grade 0 against everything).
template <class SlotOf>
bool countCodes(const Space& space, const std::vector<std::string>& codes, SlotOf&& slotOf,
                std::vector<std::array<int32_t, 3>>& counts, int32_t& ones) {
    bool mismatch = false;
    std::vector<uint8_t> digits;
    digits.reserve(space.length());
    for (const std::string& code : codes) {
        // Empty codes grade 1 against every entry, counted once in ones instead of per number.
        if (code.empty()) {
            ++ones;
            continue;
        }
        // A code of the wrong length grades 0 everywhere: it is left out of counts and reaches
        // grade 0 through finish.
        if (!codeDigits(code, space.length(), digits)) {
            mismatch = true;
            continue;
        }
        forEachNeighbour(space, digits, [&](int64_t number, int grade) {
            const int64_t slot = slotOf(number);
            if (slot >= 0)
                ++counts[static_cast<std::size_t>(slot)][static_cast<std::size_t>(grade - 1)];
        });
    }
    return mismatch;
}

// The grade-0 count is what remains of the code count after grades 1 to 3, which also picks up
// codes of the wrong length. Example: 10 codes, c = {2,3,1} and ones 1 give {3,3,3,1}.
Counts finish(const std::array<int32_t, 3>& c, int32_t ones, std::size_t codeCount) {
    const int32_t c1 = c[0] + ones;
    return {static_cast<int32_t>(codeCount) - c1 - c[1] - c[2], c1, c[1], c[2]};
}

int32_t percent(int64_t count, int64_t size) {
    if (size <= 0) return 0;
    // Rounds count * 100 / size half to even: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and
    // gives 38. A size of 0 gives 0.
    const int64_t scaled = count * 100;
    int64_t q = scaled / size;
    const int64_t r2 = (scaled % size) * 2;
    if (r2 > size || (r2 == size && (q % 2) != 0)) ++q;
    return static_cast<int32_t>(q);
}

// The shape's universe: the code numbers in full-list order with at most N non-zero digits
// (every code when N is 0).
template <class Visit>
void forEachUniverseNumber(const Space& s, int32_t N, Visit&& visit) {
    if (N == 0) {
        for (int64_t number = 0; number < s.size; ++number) visit(number);
        return;
    }
    const std::size_t n = s.length();
    std::vector<uint8_t> digit(n, 0);
    int32_t nonZero = 0;
    // nonZero tracks the non-zero digits of the current number as digit counts up alongside it, so
    // no number is decoded; a negative N visits nothing.
    for (int64_t number = 0; number < s.size; ++number) {
        if (nonZero <= N) visit(number);
        // Count up, least significant position last.
        for (std::size_t i = n; i-- > 0;) {
            // A 0 about to be incremented becomes non-zero, and a digit wrapping back to 0 stops
            // counting: a 1 at radix 2 wraps, the count drops and the carry moves on.
            if (digit[i] == 0) ++nonZero;
            if (++digit[i] < s.radix[i]) break;
            digit[i] = 0;
            --nonZero;
        }
    }
}

Space shapeSpace(int32_t D, int32_t T) {
    // Doubles first, then triples, the order FullCodes uses, so number n is the n-th full code.
    std::vector<uint8_t> radix(static_cast<std::size_t>(D), 2);
    radix.insert(radix.end(), static_cast<std::size_t>(T), 3);
    return Space(std::move(radix));
}

std::string codeText(const Space& s, int64_t number) {
    std::string text(s.length(), '0');
    for (std::size_t i = 0; i < s.length(); ++i) {
        text[i] = static_cast<char>('0' + (number / s.weight[i]) % s.radix[i]);
    }
    return text;
}

// Calls sink(number, counts) for every entry of the shape's conditional universe, in order.
template <class Sink>
void eachShapeEntry(int32_t D, int32_t T, int32_t N, const std::vector<std::string>& codes,
                    Sink&& sink) {
    checkShape(D, T);
    const Space space = shapeSpace(D, T);
    // With D = T = 0 the universe is one empty code, which gradeQuiet grades 1 against anything,
    // so every code counts as grade 1; a negative N gives no entry.
    if (space.length() == 0) {
        // One empty universe code: every code grades 1 against it.
        if (N >= 0) sink(int64_t{0}, Counts{0, static_cast<int32_t>(codes.size()), 0, 0});
        return;
    }
    // One count triple per number of the full space, at most 3^13 = 1,594,323, with numbers as
    // their own slots; the filter by N applies only when entries are read out.
    std::vector<std::array<int32_t, 3>> byNumber(static_cast<std::size_t>(space.size), {0, 0, 0});
    int32_t ones = 0;
    const bool mismatch = countCodes(
        space, codes, [](int64_t number) { return number; }, byNumber, ones);
    if (mismatch) showWarning(app::Title, SizeWarning);
    forEachUniverseNumber(space, N, [&](int64_t number) {
        sink(number, finish(byNumber[static_cast<std::size_t>(number)], ones, codes.size()));
    });
}

// Calls sink(index, counts) for every universe entry, in order.
template <class Sink>
void eachEntry(const std::vector<std::string>& universe, const std::vector<std::string>& codes,
               Sink&& sink) {
    if (universe.empty()) return;
    const std::size_t length = universe.front().size();
    // Numberable universes hold codes of one length from 1 to 13 made of 0-2 only, so a base-3
    // space of that length covers them.
    const bool regular =
        length >= 1 && length <= static_cast<std::size_t>(MaxPositions) &&
        std::all_of(universe.begin(), universe.end(), [&](const std::string& u) {
            return u.size() == length &&
                   std::all_of(u.begin(), u.end(), [](char c) { return c >= '0' && c <= '2'; });
        });
    if (!regular) {
        // Not numberable: grade pair by pair, warning once rather than once per pair.
        bool mismatch = false;
        for (std::size_t i = 0; i < universe.size(); ++i) {
            Counts c{0, 0, 0, 0};
            for (const std::string& x : codes) {
                const int32_t g = gradeQuiet(x, universe[i]);
                mismatch |= g < 0;
                // A mismatch (-1) counts as grade 0, as GradeCodes would return.
                ++c[static_cast<std::size_t>(std::max(g, 0))];
            }
            sink(i, c);
        }
        if (mismatch) showWarning(app::Title, SizeWarning);
        return;
    }
    const Space space(std::vector<uint8_t>(length, 3));
    // slotOf maps each number of the base-3 space to a count slot, -1 outside the universe, so
    // neighbours that hit no entry are dropped.
    std::vector<int32_t> slotOf(static_cast<std::size_t>(space.size), -1);
    std::vector<int32_t> entrySlot(universe.size());
    int32_t slots = 0;
    for (std::size_t i = 0; i < universe.size(); ++i) {
        int64_t number = 0;
        for (char c : universe[i]) number = number * 3 + (c - '0');
        int32_t& slot = slotOf[static_cast<std::size_t>(number)];
        if (slot < 0) slot = slots++;  // equal entries share their counts
        entrySlot[i] = slot;
    }
    std::vector<std::array<int32_t, 3>> counts(static_cast<std::size_t>(slots), {0, 0, 0});
    int32_t ones = 0;
    const bool mismatch = countCodes(
        space, codes, [&](int64_t number) { return slotOf[static_cast<std::size_t>(number)]; },
        counts, ones);
    if (mismatch) showWarning(app::Title, SizeWarning);
    for (std::size_t i = 0; i < universe.size(); ++i) {
        sink(i, finish(counts[static_cast<std::size_t>(entrySlot[i])], ones, codes.size()));
    }
}

// The entries counted for each probability.
struct Tally {
    int64_t n12 = 0, n1 = 0, n2 = 0, n3 = 0, n2one = 0, n2more = 0, n123 = 0, size = 0;
    // Counts universe entries: n1 those with any grade-1 code, n2one those with exactly one
    // grade-2 code and n2more those with two or more, n12 and n123 those with any code in grades
    // 1-2 or 1-3.
    void add(const Counts& c) {
        ++size;
        n1 += c[1] > 0;
        n2 += c[2] > 0;
        n3 += c[3] > 0;
        n2one += c[2] == 1;
        n2more += c[2] >= 2;
        n12 += c[1] + c[2] > 0;
        n123 += c[1] + c[2] + c[3] > 0;
    }
    Probabilities result() const {
        Probabilities p{};
        p[P12] = percent(n12, size);
        p[P1] = percent(n1, size);
        p[P2] = percent(n2, size);
        p[P3] = percent(n3, size);
        p[P2one] = percent(n2one, size);
        p[P2more] = percent(n2more, size);
        p[P123] = percent(n123, size);
        return p;
    }
};

// Maps ASCII digits to the full-width digits from U+FF10; other bytes pass through, so "12"
// becomes "１２".
std::string fullWidthDigits(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            out += utf8::encode(static_cast<char32_t>(U'０' + (c - '0')));
        } else {
            out += c;
        }
    }
    return out;
}

std::string zero3(int32_t v) {
    // Zero-pads to three with the sign in front: -5 gives "-005", 1234 stays "1234".
    std::string s = std::to_string(v < 0 ? -v : v);
    if (s.size() < 3) s.insert(0, 3 - s.size(), '0');
    return v < 0 ? "-" + s : s;
}

std::string pad(int32_t v, std::size_t width) {
    return utf8::padLeft(std::to_string(v), width);
}

}  // namespace

int32_t CombinationCount(int32_t D, int32_t T) {
    if (D < 0 || T < 0) err::raise(err::InvalidCall);
    // 2^D * 3^T, checked against INT32_MAX after each factor; D = 3, T = 2 gives 72.
    int64_t n = 1;
    for (int32_t i = 0; i < D; ++i) {
        n *= 2;
        if (n > INT32_MAX) err::raise(err::Overflow);
    }
    for (int32_t i = 0; i < T; ++i) {
        n *= 3;
        if (n > INT32_MAX) err::raise(err::Overflow);
    }
    return static_cast<int32_t>(n);
}

std::string BinaryDigits(int32_t value, int32_t width) {
    // Most significant first, width digits wide, with higher bits beyond width dropped: 5 in width
    // 4 gives "0101". A negative value or width gives an empty text.
    if (value < 0 || width < 0) return {};
    std::string s(static_cast<std::size_t>(width), '0');
    int64_t v = value;
    for (int32_t i = width; i-- > 0 && v > 0;) {
        s[static_cast<std::size_t>(i)] = static_cast<char>('0' + v % 2);
        v /= 2;
    }
    return s;
}

std::string TernaryDigits(int32_t value, int32_t width) {
    // The same in base 3: 5 in width 3 gives "012".
    if (value < 0 || width < 0) return {};
    std::string s(static_cast<std::size_t>(width), '0');
    int64_t v = value;
    for (int32_t i = width; i-- > 0 && v > 0;) {
        s[static_cast<std::size_t>(i)] = static_cast<char>('0' + v % 3);
        v /= 3;
    }
    return s;
}

std::vector<std::string> FullCodes(int32_t D, int32_t T) {
    checkShape(D, T);
    const int32_t total = CombinationCount(D, T);
    const int32_t triples = CombinationCount(0, T);
    std::vector<std::string> codes;
    codes.reserve(static_cast<std::size_t>(total));
    // The combination index splits into a binary prefix c / 3^T and a ternary suffix c % 3^T; D =
    // 1, T = 1 gives 00, 01, 02, 10, 11, 12.
    for (int32_t c = 0; c < total; ++c) {
        codes.push_back(BinaryDigits(c / triples, D) + TernaryDigits(c % triples, T));
    }
    return codes;
}

std::vector<std::string> ConditionFilter(const std::vector<std::string>& codes, int32_t N) {
    // N = 0 keeps every code; otherwise codes with at most N characters other than "0" remain, so
    // a negative N keeps none.
    if (N == 0) return codes;
    std::vector<std::string> kept;
    for (const std::string& code : codes) {
        const auto misses =
            std::count_if(code.begin(), code.end(), [](char c) { return c != '0'; });
        if (misses <= N) kept.push_back(code);
    }
    return kept;
}

int32_t GradeCodes(std::string_view x, std::string_view u) {
    const int32_t g = gradeQuiet(x, u);
    if (g >= 0) return g;
    // Warns on each call that meets codes of different length, then grades 0.
    showWarning(app::Title, SizeWarning);
    return 0;
}

std::array<int32_t, 4> GradeCounts(const std::vector<std::string>& codes,
                                   const std::vector<std::string>& universe, std::size_t index) {
    Counts c{0, 0, 0, 0};
    // universe.at throws std::out_of_range for an index past the end.
    const std::string& u = universe.at(index);
    for (const std::string& x : codes) ++c[static_cast<std::size_t>(GradeCodes(x, u))];
    return c;
}

std::vector<std::array<int32_t, 4>> GradeTable(const std::vector<std::string>& universe,
                                               const std::vector<std::string>& codes) {
    std::vector<Counts> table;
    table.reserve(universe.size());
    // One row per universe entry in order, its counts indexed by grade.
    eachEntry(universe, codes, [&](std::size_t, const Counts& c) { table.push_back(c); });
    return table;
}

std::vector<std::array<int32_t, 4>> ShapeGradeTable(int32_t D, int32_t T, int32_t N,
                                                    const std::vector<std::string>& codes) {
    std::vector<Counts> table;
    eachShapeEntry(D, T, N, codes, [&](int64_t, const Counts& c) { table.push_back(c); });
    return table;
}

Probabilities ProbabilitiesOf(const std::vector<std::array<int32_t, 4>>& table) {
    Tally tally;
    for (const Counts& c : table) tally.add(c);
    return tally.result();
}

Probabilities ProbabilityTable(const std::vector<std::string>& universe,
                               const std::vector<std::string>& codes) {
    Tally tally;
    eachEntry(universe, codes, [&](std::size_t, const Counts& c) { tally.add(c); });
    return tally.result();
}

Probabilities ProbabilityTableLiteral(const std::vector<std::string>& universe,
                                      const std::vector<std::string>& codes) {
    Tally tally;
    // Grades each pair through GradeCounts without the numbering shortcut, so a length mismatch
    // warns once per pair.
    for (std::size_t i = 0; i < universe.size(); ++i) tally.add(GradeCounts(codes, universe, i));
    return tally.result();
}

std::vector<std::string> SplitCodes(std::string_view text) {
    std::vector<std::string> codes;
    if (text.empty()) return codes;
    std::size_t start = 0;
    for (;;) {
        const std::size_t blank = text.find(' ', start);
        // Each blank ends a code, so "01  2" yields "01", "" and "2", and a leading or trailing
        // blank yields an empty code; with no blank left, blank - start reaches past the end and
        // substr takes the rest.
        codes.emplace_back(text.substr(start, blank - start));
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    return codes;
}

std::string PatternReport(int32_t D, int32_t T, const std::string& codes, int32_t N) {
    // A failure is reported through ErrorReport and yields an empty text.
    try {
        return PatternReport(D, T, SplitCodes(codes), N);
    } catch (const std::exception& e) {
        ErrorReport("basPattern").error("PatternReport", e);
    }
    return {};
}

std::string PatternReport(int32_t D, int32_t T, const std::vector<std::string>& P, int32_t N) {
    constexpr std::size_t MaxLines = 999;
    try {
        // The percentages over the whole universe; the lines for its first entries only.
        Tally tally;
        std::vector<Counts> shownCounts;
        std::vector<std::string> shownCodes;
        checkShape(D, T);
        const Space space = shapeSpace(D, T);
        eachShapeEntry(D, T, N, P, [&](int64_t number, const Counts& c) {
            tally.add(c);
            if (shownCounts.size() < MaxLines) {
                shownCounts.push_back(c);
                shownCodes.push_back(codeText(space, number));
            }
        });
        const Probabilities p = tally.result();
        std::string out;
        auto line = [&](const std::string& s) { out += s + "\r\n"; };

        // A conditional multi shows N in full-width digits, so 2 appears as "２".
        line(N == 0 ? std::string("マルチ")
                    : "条件マルチ 「条件：本命を" + fullWidthDigits(std::to_string(N)) +
                          "試合まで外すことを許す」");
        line(" 「Multi」Double(" + std::to_string(D) + ") Triple(" + std::to_string(T) +
             ") Total(" + std::to_string(CombinationCount(D, T)) + ")");
        line(Rule);
        // The bracketed summary gives the five percentages zero-padded in the order 1-2, 1-3, 1st,
        // 2nd, 3rd.
        line("「当選確率」      [" + zero3(p[P12]) + ":" + zero3(p[P123]) + ":" + zero3(p[P1]) +
             ":" + zero3(p[P2]) + ":" + zero3(p[P3]) + "]");
        line("　１～２等 " + pad(p[P12], 3) + "%");
        line("　１～３等 " + pad(p[P123], 3) + "%");
        line("　　　１等 " + pad(p[P1], 3) + "%");
        line("　　　２等 " + pad(p[P2], 3) + "%" + " (1:" + pad(p[P2one], 3) + "%)" +
             " (2～:" + pad(p[P2more], 3) + "%)");
        line("　　　３等 " + pad(p[P3], 3) + "%");
        line(Rule);
        line("[No.][1][2][3][x]　　 [Pattern]");
        for (std::size_t i = 0; i < shownCounts.size(); ++i) {
            const Counts& c = shownCounts[i];
            auto cell = [](int32_t v, std::size_t width) {
                return utf8::padLeft(v == 0 ? " - " : std::to_string(v) + " ", width);
            };
            // Built by appending: prepending to a temporary trips a false -Wrestrict in g++ 12.
            std::string row(" ");
            row += zero3(static_cast<int32_t>(i + 1));
            row += ' ';
            // Column [1] is a dash for zero or the count between blanks without padding; [2] and
            // [3] are padded to 3, [x] (grade 0) to 4.
            if (c[1] == 0) {
                row += " - ";
            } else {
                row += ' ';
                row += std::to_string(c[1]);
                row += ' ';
            }
            row += cell(c[2], 3);
            row += cell(c[3], 3);
            row += cell(c[0], 4);
            row += " >>> ";
            row += shownCodes[i];
            line(row);
        }
        // The note follows once the universe has 999 entries or more, counted over every entry and
        // not only the shown lines.
        if (tally.size >= static_cast<int64_t>(MaxLines)) line("※ No.999以降は表示できません。");
        line("");
        line(Rule);
        line("※補足説明");
        line(" [No.]     ～ 通し番号");
        line(" [1]       ～ Pattern 時の１等 当選口数");
        line(" [2]       ～ Pattern 時の２等 当選口数");
        line(" [3]       ～ Pattern 時の３等 当選口数");
        line(" [x]       ～ Pattern 時の   未当選口数");
        line(" [Pattern] ～ パターン「0」本命「1」対抗「2」穴");
        return out;
    } catch (const std::exception& e) {
        ErrorReport("basPattern").error("PatternReport", e);
    }
    return {};
}

}  // namespace brenvik::basPattern

namespace brenvik::basPattern {

std::string ReportText(const PatternRecord& p, int32_t N) {
    // A plain pattern always gives the plain text; otherwise N from 0 to 13 picks a report whose
    // universe allows at most N non-zero digits.
    if (p.Kind == KindPlain) N = KindPlain;
    if (N >= 0 && N <= 13) {
        // Packed codes have no empty code for the blanks to lose: their list is the text's.
        if (p.Codes.packed()) return PatternReport(p.Doubles, p.Triples, p.Codes.texts(), N);
        // Unpacked codes go through their joined, trimmed text and SplitCodes again.
        return PatternReport(p.Doubles, p.Triples, utf8::trim(p.Codes.joined()), N);
    }
    if (N == KindComposite) return "条件マルチ 「合成理論のため未確定」";
    if (N == KindPlain) return "通常マルチです";
    return {};
}

std::string ViewReport(const PatternRecord& p, bool conditional) {
    // A conditional view passes the Kind as N, so kinds 0 to 13 give conditional reports,
    // KindComposite its fixed text and other kinds nothing; otherwise N is 0.
    return ReportText(p, conditional ? p.Kind : 0);
}

}  // namespace brenvik::basPattern
