#pragma once
// An oracle for the pattern library's percentages and guarantees that shares nothing with the
// program: it reads the file's lines itself and grades by other methods. The program walks
// each code's neighbours; this either compares every entry of the universe with every code
// (small universes), or builds, over the whole space of a shape, the set of entries one changed
// position away from a given set, one position at a time, and combines those sets into "some
// code at exactly 0, 1, 2 changed positions".
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace brenvik::test {

// One pattern line of the file: "DddTtt, listed, ID, p12:p123:p1:p2:p3, list, kind, codes,
// note", the codes of a composite ("A-B") being its two parts' codes joined.
struct LibraryLine {
    int D = 0, T = 0;
    bool listed = false;
    int32_t id = 0;
    std::array<int32_t, 5> pct{};  // as stored: 1～2等, 1～3等, 1等, 2等, 3等
    int kind = 0;
    std::vector<std::string> codes;
};

inline std::vector<std::string> splitOn(const std::string& text, const std::string& sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(sep, start)) != std::string::npos; start = at + sep.size())
        out.push_back(text.substr(start, at - start));
    out.push_back(text.substr(start));
    return out;
}

// The pattern lines of a library file in file order. Only the fields above are read; the
// bytes outside them (CP932 notes) are left alone.
inline std::vector<LibraryLine> readLibraryLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    std::vector<LibraryLine> lines;
    std::map<int32_t, std::size_t> byId;
    for (const std::string& line : splitOn(s.str(), "\r\n")) {
        if (line.size() < 6 || line[0] != 'D' || line[3] != 'T') continue;
        const auto f = splitOn(line, ", ");
        if (f.size() != 8)
            throw std::runtime_error("a pattern line of " + std::to_string(f.size()) + " fields");
        LibraryLine p;
        p.D = std::stoi(f[0].substr(1, 2));
        p.T = std::stoi(f[0].substr(4, 2));
        p.listed = f[1] == "1";
        p.id = std::stoi(f[2]);
        const auto pct = splitOn(f[3], ":");
        if (pct.size() != 5) throw std::runtime_error("percentages " + f[3]);
        for (std::size_t i = 0; i < 5; ++i) p.pct[i] = std::stoi(pct[i]);
        p.kind = std::stoi(f[5]);
        if (p.kind == 9999) {
            const auto parts = splitOn(f[6], "-");
            const LibraryLine& a = lines.at(byId.at(std::stoi(parts.at(0))));
            const LibraryLine& b = lines.at(byId.at(std::stoi(parts.at(1))));
            for (const std::string& cb : b.codes)
                for (const std::string& ca : a.codes) p.codes.push_back(ca + cb);
        } else if (f[6] != "-") {
            p.codes = splitOn(f[6], " ");
        }
        byId.emplace(p.id, lines.size());
        lines.push_back(std::move(p));
    }
    return lines;
}

// Counts of the entries of a shape's universe (codes with at most N digits other than 0;
// every code for N 0) by what the nearest codes of a pattern are.
struct OracleCounts {
    int64_t universe = 0;
    int64_t at0 = 0, at1 = 0, at2 = 0;  // some code at exactly 0, 1, 2 changed positions
    int64_t within1 = 0, within2 = 0;   // some code at most 1, 2 positions away

    void add(bool a0, bool a1, bool a2) {
        ++universe;
        at0 += a0;
        at1 += a1;
        at2 += a2;
        within1 += a0 || a1;
        within2 += a0 || a1 || a2;
    }
};

class ShapeOracle {
  public:
    ShapeOracle(int D, int T) {
        for (int i = 0; i < D + T; ++i) radix_.push_back(i < D ? 2 : 3);
        weight_.assign(radix_.size(), 1);
        for (std::size_t i = radix_.size(); i-- > 0;) {
            weight_[i] = size_;
            size_ *= radix_[i];
        }
    }

    // The universe's codes in full-list order (the order of the digit texts).
    std::vector<std::string> universe(int N) const {
        std::vector<std::string> out;
        std::string code(radix_.size(), '0');
        const int budget = N == 0 ? static_cast<int>(radix_.size()) : N;
        listFrom(0, budget, code, out);
        return out;
    }

    OracleCounts count(const std::vector<std::string>& codes, int N) {
        const std::vector<std::string> u = universe(N);
        // Comparing every pair is the plainer method; it is used while it costs no more than
        // the passes over the whole space.
        if (u.size() * codes.size() <= static_cast<std::size_t>(size_) * 8)
            return countByPairs(u, codes);
        return countBySets(codes, N);
    }

    // Every entry against every code.
    static OracleCounts countByPairs(const std::vector<std::string>& u,
                                     const std::vector<std::string>& codes) {
        OracleCounts r;
        for (const std::string& entry : u) {
            bool at[3] = {false, false, false};
            for (const std::string& c : codes) {
                if (c.size() != entry.size()) throw std::runtime_error("code " + c);
                int differ = 0;
                for (std::size_t k = 0; k < c.size() && differ <= 2; ++k)
                    differ += c[k] != entry[k];
                if (differ <= 2) at[differ] = true;
            }
            r.add(at[0], at[1], at[2]);
        }
        return r;
    }

    // The sets of entries 0, 1 and 2 changes away from the codes, over the whole space.
    OracleCounts countBySets(const std::vector<std::string>& codes, int N) {
        const std::size_t size = static_cast<std::size_t>(size_);
        std::vector<uint8_t> at0(size, 0), at1(size, 0), at2(size, 0), later(size, 0), moved(size);
        for (const std::string& c : codes) at0[static_cast<std::size_t>(number(c))] = 1;
        // Changing positions i < j: the entries one change at i away from those one change at
        // j away, for each i from the last, with `later` holding the changes at positions > i.
        for (std::size_t i = radix_.size(); i-- > 0;) {
            changeAt(i, later, moved);
            orBytes(at2.data(), moved.data(), size);
            changeAt(i, at0, moved);
            orBytes(at1.data(), moved.data(), size);
            orBytes(later.data(), moved.data(), size);
        }
        const std::vector<uint8_t>& nonZero = nonZeroDigits();
        OracleCounts r;
        for (std::size_t k = 0; k < size; ++k)
            if (N == 0 || nonZero[k] <= N) r.add(at0[k], at1[k], at2[k]);
        return r;
    }

    // The plain multi: every entry is a code.
    OracleCounts countAll(int N) const {
        OracleCounts r;
        const int n = static_cast<int>(radix_.size());
        for (const std::string& u : universe(N)) {
            static_cast<void>(u);
            r.add(true, n >= 1, n >= 2);
        }
        return r;
    }

  private:
    void listFrom(std::size_t i, int budget, std::string& code,
                  std::vector<std::string>& out) const {
        if (i == radix_.size()) {
            out.push_back(code);
            return;
        }
        for (int d = 0; d < radix_[i]; ++d) {
            if (d > 0 && budget == 0) break;
            code[i] = static_cast<char>('0' + d);
            listFrom(i + 1, d > 0 ? budget - 1 : budget, code, out);
        }
        code[i] = '0';
    }

    int64_t number(const std::string& code) const {
        if (code.size() != radix_.size()) throw std::runtime_error("code " + code);
        int64_t n = 0;
        for (std::size_t i = 0; i < code.size(); ++i) {
            const int d = code[i] - '0';
            if (d < 0 || d >= radix_[i]) throw std::runtime_error("code " + code);
            n += d * weight_[i];
        }
        return n;
    }

    // out = the entries whose digit at position i can be changed to reach an entry of `in`.
    void changeAt(std::size_t i, const std::vector<uint8_t>& in, std::vector<uint8_t>& out) const {
        const int64_t w = weight_[i], r = radix_[i], block = w * r;
        const std::size_t n = static_cast<std::size_t>(w);
        for (int64_t high = 0; high < size_; high += block)
            for (int64_t x = 0; x < r; ++x) {
                uint8_t* o = out.data() + high + x * w;
                bool first = true;
                for (int64_t a = 0; a < r; ++a) {
                    if (a == x) continue;
                    const uint8_t* s = in.data() + high + a * w;
                    if (first)
                        std::memcpy(o, s, n);
                    else
                        orBytes(o, s, n);
                    first = false;
                }
            }
    }

    // a |= b, eight bytes at a time.
    static void orBytes(uint8_t* a, const uint8_t* b, std::size_t n) {
        std::size_t k = 0;
        for (; k + 8 <= n; k += 8) {
            uint64_t x, y;
            std::memcpy(&x, a + k, 8);
            std::memcpy(&y, b + k, 8);
            x |= y;
            std::memcpy(a + k, &x, 8);
        }
        for (; k < n; ++k) a[k] |= b[k];
    }

    // The count of digits other than 0 of every entry, made once per shape.
    const std::vector<uint8_t>& nonZeroDigits() {
        if (nonZero_.empty()) {
            nonZero_.assign(static_cast<std::size_t>(size_), 0);
            for (std::size_t i = 0; i < radix_.size(); ++i)
                for (int64_t k = 0; k < size_; ++k)
                    nonZero_[static_cast<std::size_t>(k)] += (k / weight_[i]) % radix_[i] != 0;
        }
        return nonZero_;
    }

    std::vector<int> radix_;
    std::vector<int64_t> weight_;
    int64_t size_ = 1;
    std::vector<uint8_t> nonZero_;
};

// count / size as a whole percentage, halves to even.
inline int32_t percentOf(int64_t count, int64_t size) {
    if (size <= 0) return 0;
    int64_t q = 100 * count / size;
    const int64_t twice = 2 * (100 * count % size);
    if (twice > size || (twice == size && q % 2 == 1)) ++q;
    return static_cast<int32_t>(q);
}

// The stored order: 1～2等, 1～3等, 1等, 2等, 3等.
inline std::array<int32_t, 5> storedOrder(const OracleCounts& c) {
    return {percentOf(c.within1, c.universe), percentOf(c.within2, c.universe),
            percentOf(c.at0, c.universe), percentOf(c.at1, c.universe),
            percentOf(c.at2, c.universe)};
}

}  // namespace brenvik::test
