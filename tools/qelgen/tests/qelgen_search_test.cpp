// The generator's own guarantees: searches keep their time caps (a cell that cannot be covered
// must fail in time, not hang the long run through every cell), and released IDs stay. Where a
// search is to succeed, it runs on a budget of steps or matrices, not of time, so that its
// result is the same on a busy machine; where the time cap is the behaviour, the bound on it is
// loose (ten times the cap).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Cache.h"
#include "CosetSearch.h"
#include "Library.h"
#include "Matrix.h"
#include "MatrixSearch.h"
#include "Space.h"
#include "Update.h"

using namespace qelgen;

namespace {

double since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// A time cap no test reaches: the budget of matrices ends the search instead.
constexpr double NoTimeCap = 1e6;
// Matrices each search may try: several times what the fixed seeds need (825 for the slowest
// cover below, 2 for the nine-triple record, 9 on the first refined matrix that covers, 27 for
// the held codes' sizes).
constexpr int64_t CoverBudget = 4000;
constexpr int64_t AmalgamatedBudget = 50;
constexpr int64_t RefinedBudget = 40;
constexpr int64_t HeldBudget = 100;

struct HeldSearch {
    int improved = 0;
    std::size_t size = 0;
    int64_t uncovered = -1;
};

// Runs `search --cosets --weighted` on the whole cell of radius R that SC holds, in a scratch
// cache of its own with a one-line bounds table, and reports the code it leaves.
HeldSearch searchFromHeldCode(const std::string& name, const ShapeCache& sc, int R,
                              const std::string& bounds, int64_t matrices) {
    const auto folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    saveShape(folder.string(), sc);
    const auto reference = (folder / "bounds.tsv").string();
    std::ofstream(reference) << bounds;
    SearchOptions o;
    o.cosets = true;
    o.weighted = true;
    o.only = {Cell{sc.D, sc.T, 0, R}};
    o.cellSeconds = NoTimeCap;
    o.cosetMatrices = matrices;
    o.reference = reference;
    HeldSearch h;
    h.improved = searchCells(folder.string(), o);
    const ShapeCache after = loadShape(folder.string(), sc.D, sc.T);
    const auto& codes = after.find(0, R)->current().codes;
    const Space s(sc.D, sc.T);
    h.size = codes.size();
    h.uncovered = uncoveredCount(plainProblem(s, R, 0), wordsOf(s, codes));
    std::filesystem::remove_all(folder);
    return h;
}

}  // namespace

TEST(SyndromeSearch, EverySplitOfSmallShapesEndsWithinItsCap) {
    // One row of a kind leaves its other columns no choice; such splits once spun forever.
    for (int D = 0; D <= 4; ++D)
        for (int T = 0; T + D <= 6; ++T)
            for (int a = 0; a <= D; ++a)
                for (int b = 0; b <= T; ++b) {
                    if (a + b == 0 || (a == D && b == T)) continue;
                    for (int R = 1; R <= 2; ++R) {
                        SyndromeSearch s;
                        s.binary = D;
                        s.ternary = T;
                        s.rowsBinary = a;
                        s.rowsTernary = b;
                        s.radius = R;
                        s.size = 1;
                        s.steps = int64_t{1} << 40;
                        s.seconds = 0.02;
                        CheckMatrix h;
                        std::vector<int32_t> set;
                        const auto t0 = std::chrono::steady_clock::now();
                        const bool ok = annealSyndromes(s, h, set);
                        EXPECT_LT(since(t0), 1.0) << D << "," << T << " rows " << a << "+" << b;
                        if (ok) {
                            // A success is a real cover of the quotient: check it on the code.
                            const Space code(D, T), syn(a, b);
                            const auto words = expand(code, syn, h, set);
                            EXPECT_EQ(uncoveredCount(plainProblem(code, R, 0), words), 0);
                        }
                    }
                }
}

TEST(CosetSearch, FindsTightQuotientsAndFailsInTime) {
    // Quotients the library holds (6 syndromes of 4 ternary rows give the record of 8 triples,
    // mixed rows, radius 2), a fixed cyclic matrix, and quotients that cannot exist: those
    // must fail within their time. Both walks, plain and weighted.
    struct Case {
        int D, T, rowsB, rowsT, R, m;
        std::vector<int> generator;
        bool covers;
        std::vector<std::string> columns = {};
    };
    const Case cases[] = {
        {0, 8, 0, 4, 1, 6, {}, true},
        {0, 4, 0, 3, 2, 1, {}, true},
        {9, 1, 5, 1, 1, 11, {}, true},
        {3, 3, 2, 3, 2, 4, {}, true},
        {13, 0, 6, 0, 2, 1, {}, true},
        {7, 0, 3, 0, 1, 1, {1, 1, 0, 1}, true},  // cyclic: the binary Hamming code
        {0, 4, 0, 2, 1, 1, {1, 1, 1}, false},    // (x - 1)^2 repeats a column: balls of 7 < 9
        {0, 8, 0, 4, 1, 4, {}, false},           // under the sphere bound of the quotient
        {0, 6, 0, 5, 1, 27, {}, true},           // m > 2 B: losses kept up to date
        {0, 6, 0, 6, 1, 84, {}, true},           // the same over the whole space
        {0, 4, 0, 2, 1, 1, {}, true, {"10", "01", "11", "12"}},   // given: the Hamming code
        {0, 4, 0, 2, 1, 1, {}, false, {"10", "01", "11", "22"}},  // 22 = 2 x 11
    };
    for (const bool weighted : {false, true})
        for (const Case& c : cases) {
            CosetSearch q;
            q.weighted = weighted;
            q.binary = c.D;
            q.ternary = c.T;
            q.rowsBinary = c.rowsB;
            q.rowsTernary = c.rowsT;
            q.radius = c.R;
            q.size = c.m;
            // The covers within a budget of matrices; the impossible ones end at their time cap.
            q.seconds = c.covers ? NoTimeCap : 0.3;
            q.maxMatrices = c.covers ? CoverBudget : 0;
            q.generator = c.generator;
            q.columns = c.columns;
            const auto t0 = std::chrono::steady_clock::now();
            const CosetResult r = searchCosets(q);
            ASSERT_EQ(r.covered, c.covers)
                << c.D << "," << c.T << " m " << c.m << " weighted " << weighted;
            if (!c.covers) {
                EXPECT_GE(since(t0), 0.3);
                EXPECT_LT(since(t0), 3.0);
            }
            if (!r.covered) {
                EXPECT_GT(r.leastUncovered, 0);
                continue;
            }
            const Space code(c.D, c.T), syn(c.rowsB, c.rowsT);
            const auto words = expand(code, syn, r.h, r.syndromes);
            EXPECT_EQ(static_cast<int64_t>(words.size()),
                      int64_t{c.m} * code.size() / syn.size());  // H has full rank
            EXPECT_EQ(uncoveredCount(plainProblem(code, c.R, 0), words), 0);
        }
}

TEST(CosetSearch, AmalgamatedMatricesFitTheirShapesAndHoldTheNineTripleRecord) {
    // Every shape that takes a block gets one column per coordinate inside its own part and
    // full rank (each syndrome stands for `kernel` words).
    for (const auto& [D, T] : shapes())
        for (const FixedMatrix& m : amalgamatedMatrices(D, T)) {
            const Space code(D, T), syn(m.rowsBinary, m.rowsTernary);
            ASSERT_EQ(static_cast<int>(m.columns.size()), D + T) << D << "," << T;
            EXPECT_EQ(int64_t{syn.size()} * m.kernel, int64_t{code.size()}) << D << "," << T;
            CheckMatrix h;
            h.rowsBinary = m.rowsBinary;
            h.rowsTernary = m.rowsTernary;
            for (std::size_t i = 0; i < m.columns.size(); ++i) {
                const int32_t x = syn.word(m.columns[i]);
                ASSERT_GE(x, 0) << m.columns[i];
                Delta d;
                for (int k = 0; k < syn.length(); ++k) {
                    if (!syn.digit(x, k)) continue;
                    EXPECT_EQ(k < m.rowsBinary, static_cast<int>(i) < D) << D << "," << T;
                    d.emplace_back(static_cast<uint8_t>(k), static_cast<uint8_t>(syn.digit(x, k)));
                }
                h.columns.push_back(d);
            }
            const auto all = expand(code, syn, h, {0});
            EXPECT_EQ(static_cast<int64_t>(all.size()), m.kernel) << D << "," << T;
        }
    EXPECT_TRUE(amalgamatedMatrices(6, 3).empty());
    // With the ternary Hamming block, 73 syndromes of 8 rows cover nine triples at radius 2:
    // 219 tickets, the size of the best known code, which no free matrix walk reached.
    const auto ms = amalgamatedMatrices(0, 9);
    ASSERT_EQ(ms.size(), 1u);
    CosetSearch q;
    q.ternary = 9;
    q.rowsTernary = ms[0].rowsTernary;
    q.radius = 2;
    q.size = 73;
    q.columns = ms[0].columns;
    q.weighted = true;
    q.seed = 1000076;
    q.seconds = NoTimeCap;
    q.maxMatrices = AmalgamatedBudget;
    const CosetResult r = searchCosets(q);
    ASSERT_TRUE(r.covered);
    const Space code(0, 9), syn(0, ms[0].rowsTernary);
    const auto words = expand(code, syn, r.h, r.syndromes);
    EXPECT_EQ(words.size(), 219u);
    EXPECT_EQ(uncoveredCount(plainProblem(code, 2, 0), words), 0);
}

TEST(CosetSearch, RefinedMatricesSplitTheKernelAndSaveSyndromes) {
    // The released 1377-ticket code of nine triples is 51 cosets of a 3-dimensional kernel.
    // Each subgroup of index 3 gives a 7-row matrix whose 153 syndromes hold that code; on
    // most of them the search finds 149 that cover (1341 tickets) in a fraction of a second.
    const Space s(0, 9), syn(0, 7);
    const Words held = wordsOf(s, loadShape(QELGEN_CACHE_DIR, 0, 9).find(0, 1)->revisions[1].codes);
    ASSERT_EQ(held.size(), 1377u);
    EXPECT_EQ(translationKernel(s, held).size(), 27u);
    const auto ms = refinedMatrices(s, held, 13);
    ASSERT_EQ(ms.size(), 13u);  // (27 - 1) / 2 hyperplanes
    for (const FixedMatrix& m : ms) {
        ASSERT_EQ(m.rowsTernary, 7);
        EXPECT_EQ(m.kernel, 9);
        const std::vector<int32_t> syndromes = syndromesOf(s, syn, checkMatrixOf(m), held);
        ASSERT_EQ(syndromes.size(), 153u);
        EXPECT_EQ(expand(s, syn, checkMatrixOf(m), syndromes), held);
    }
    CosetSearch q;
    q.ternary = 9;
    q.rowsTernary = 7;
    q.weighted = true;
    // Started from the held code's syndromes, the search has nothing left to do.
    q.columns = ms[0].columns;
    q.start = syndromesOf(s, syn, checkMatrixOf(ms[0]), held);
    q.size = 153;
    q.seconds = NoTimeCap;
    q.maxMatrices = RefinedBudget;
    const CosetResult kept = searchCosets(q);
    EXPECT_TRUE(kept.covered);
    EXPECT_EQ(kept.matrices, 0);
    q.start.clear();
    q.size = 149;
    bool found = false;
    for (std::size_t i = 0; i < ms.size() && !found; ++i) {
        q.columns = ms[i].columns;
        q.seed = 1000152;
        const CosetResult r = searchCosets(q);
        if (!r.covered) continue;
        found = true;
        const auto words = expand(s, syn, r.h, r.syndromes);
        EXPECT_EQ(words.size(), 1341u);
        EXPECT_EQ(uncoveredCount(plainProblem(s, 1, 0), words), 0);
    }
    EXPECT_TRUE(found);
}

TEST(CosetSearch, RejectsGivenColumnsThatDoNotFit) {
    CosetSearch q;
    q.binary = 1;
    q.ternary = 1;
    q.rowsBinary = 1;
    q.rowsTernary = 1;
    q.size = 1;
    q.seconds = 0.1;
    for (const auto& columns :
         std::vector<std::vector<std::string>>{
             {"01", "01"},  // a binary coordinate on the ternary row
             {"10", "11"},  // a ternary column touching the binary row
             {"10", "03"},  // not a word
             {"10"}})       // too few
    {
        q.columns = columns;
        EXPECT_THROW(searchCosets(q), std::invalid_argument) << columns.front();
    }
}

TEST(CosetSearch, ShortOfTheTargetTakesASmallerCode) {
    // D00T06 R1 held as the direct sum 3 x 27 = 81 against a record of 60 that no search
    // reaches: the sizes just below 81 are searched after the target's and one is taken.
    ShapeCache sc;
    sc.D = 0;
    sc.T = 6;
    Revision r;
    r.source = "direct sum";
    const ShapeCache five = loadShape(QELGEN_CACHE_DIR, 0, 5);
    for (char a : {'0', '1', '2'})
        for (const std::string& c : five.find(0, 1)->current().codes) r.codes.push_back(a + c);
    sc.offer(0, 1, r);
    const HeldSearch h = searchFromHeldCode("qelgen-short-of-target", sc, 1,
                                            "0\t6\t1\t60\tno\t30\t81\t-\n", HeldBudget);
    EXPECT_EQ(h.improved, 1);
    EXPECT_EQ(h.uncovered, 0);
    EXPECT_LT(h.size, 81u);
    EXPECT_GT(h.size, 63u);
}

TEST(CosetSearch, ACoveredSizeIsWalkedDown) {
    // D06T03 R1 held at its first revision, the direct sum 2 x 128 = 256: 6+2 rows cover with
    // far fewer syndromes than the one size below, and the search keeps going down.
    ShapeCache sc;
    sc.D = 6;
    sc.T = 3;
    sc.offer(0, 1, loadShape(QELGEN_CACHE_DIR, 6, 3).find(0, 1)->revisions.front());
    ASSERT_EQ(sc.find(0, 1)->current().codes.size(), 256u);
    const HeldSearch h = searchFromHeldCode("qelgen-walked-down", sc, 1,
                                            "6\t3\t1\tmissing\tunknown\t133\t288\t-\n", HeldBudget);
    EXPECT_EQ(h.improved, 1);
    EXPECT_EQ(h.uncovered, 0);
    EXPECT_LT(h.size, 200u);
}

TEST(SyndromeSearch, WholeCellSearchKeepsItsBudget) {
    const auto t0 = std::chrono::steady_clock::now();
    const SyndromeCode c = searchSyndromeCodes(2, 4, 1, 36, 35, 0.5, 8192, 1, false);
    EXPECT_LT(since(t0), 5.0);
    if (c.words > 0) {
        const Space code(2, 4), syn(c.h.rowsBinary, c.h.rowsTernary);
        const auto words = expand(code, syn, c.h, c.syndromes);
        EXPECT_EQ(static_cast<int64_t>(words.size()), c.words);
        EXPECT_EQ(uncoveredCount(plainProblem(code, 1, 0), words), 0);
    }
}

TEST(Library, EveryReleasedRevisionKeepsItsIdInTheFile) {
    // A saved prediction names its pattern by ID: a released revision may be hidden, never
    // dropped, even once a weaker condition or a better code makes it not worth listing.
    const std::string bytes = libraryBytes(QELGEN_CACHE_DIR);
    std::set<int32_t> ids;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) {
        if (line.size() < 8 || line[0] != 'D' || line[6] != ',') continue;
        const auto a = line.find(", ", 7), b = line.find(',', a + 2);
        ids.insert(std::stoi(line.substr(a + 2, b - a - 2)));
    }
    int released = 0;
    for (const auto& [D, T] : shapes())
        for (const auto& e : loadShape(QELGEN_CACHE_DIR, D, T).cells) {
            if (e.R == 0) continue;
            for (const Revision& r : e.revisions) {
                const Cell c{D, T, e.N, e.R};
                if (!r.frozen || !listedSize(c, static_cast<int64_t>(r.codes.size()), 0)) continue;
                ++released;
                EXPECT_TRUE(ids.count(patternID(D, T, e.N, e.R, r.number)))
                    << c.name() << " revision " << r.number;
            }
        }
    EXPECT_GT(released, 0);
}

TEST(CosetSearch, SplitsGiveEveryKindRowsAndStayUnderTheSize) {
    for (const Cell& c :
         {Cell{1, 7, 0, 1}, Cell{7, 4, 0, 2}, Cell{0, 9, 0, 1}, Cell{13, 0, 0, 1}}) {
        const int64_t words = sphereBound(c) * 3 / 2;
        const auto splits = cosetSplits(c, words);
        ASSERT_FALSE(splits.empty()) << c.name();
        EXPECT_LE(splits.size(), 4u);
        for (const CosetSplit& sp : splits) {
            EXPECT_TRUE(c.D == 0 || sp.rowsBinary > 0) << c.name();
            EXPECT_TRUE(c.T == 0 || sp.rowsTernary > 0) << c.name();
            EXPECT_LE(int64_t{sp.m} * combinations(c.D - sp.rowsBinary, c.T - sp.rowsTernary),
                      words);
        }
    }
    EXPECT_TRUE(cosetSplits(Cell{0, 9, 0, 1}, 10).empty());  // no split holds so few words
}

TEST(CosetSearch, SplitsRankBallsOfDistinctColumns) {
    // One binary row gives the three binary coordinates one column, which widens no ball; two
    // rows over 3^7 (a group above 3^8) hold the 2+7 split that covers D03T09 R2 with 1440.
    const auto splits = cosetSplits(Cell{3, 9, 0, 2}, 1457);
    for (const CosetSplit& sp : splits) EXPECT_GE(sp.rowsBinary, 2);
    EXPECT_NE(std::find(splits.begin(), splits.end(), CosetSplit{2, 7, 80}), splits.end());
}
