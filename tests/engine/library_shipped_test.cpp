#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "LibraryOracle.h"
#include "engine/basPattern.h"
#include "engine/clsQelFile.h"
#include "support/Recorders.h"

namespace brenvik {
namespace {

namespace bp = basPattern;

// The shipped library, read once for every test of this file.
const std::vector<PatternRecord>& shipped() {
    static const std::vector<PatternRecord> table = [] {
        std::ifstream f(std::string(BRENVIK_SYSDATA_DIR) + "/Qel.dat", std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        test::MessageRecorder rec;
        std::vector<PatternRecord> t;
        clsQelFile qel;
        const bool ok = qel.LoadText(s.str(), "SysData/Qel.dat", t);
        EXPECT_TRUE(ok);
        for (const auto& box : rec.boxes) ADD_FAILURE() << box.title << ": " << box.text;
        return t;
    }();
    return table;
}

struct Id {
    int D, T, K, R, V;
};
Id parts(int32_t id) {
    return {id / 10000000, id / 100000 % 100, id / 1000 % 100, id / 100 % 10, id % 100};
}

TEST(ShippedLibrary, LoadsWithoutAReportAndHasAPlainMultiForEveryShape) {
    const auto& t = shipped();
    std::set<std::pair<int, int>> plain;
    std::set<int32_t> ids;
    for (const auto& p : t) {
        EXPECT_TRUE(ids.insert(p.ID).second) << p.ID;
        if (p.Kind == KindPlain) plain.emplace(p.Doubles, p.Triples);
    }
    EXPECT_EQ(plain.size(), 105u);
    for (int n = 0; n <= 13; ++n)
        for (int d = 0; d <= n; ++d) EXPECT_TRUE(plain.count({d, n - d})) << d << "," << n - d;
}

TEST(ShippedLibrary, IdsFollowTheSchemeAndListedReductionsAreWorthBuying) {
    for (const auto& p : shipped()) {
        SCOPED_TRACE(p.ID);
        const Id id = parts(p.ID);
        EXPECT_EQ(id.D, p.Doubles);
        EXPECT_EQ(id.T, p.Triples);
        EXPECT_GE(id.V, 1);
        if (p.Kind == KindPlain) {
            EXPECT_EQ(id.K, 99);
            EXPECT_EQ(id.R, 0);
            continue;
        }
        EXPECT_EQ(id.K, p.Kind == KindComposite ? 98 : p.Kind);
        EXPECT_LE(id.R, 2);
        if (p.Kind == KindComposite) {
            EXPECT_EQ(id.R, 1);
        }
        if (!p.Listed) continue;
        const auto size = static_cast<int64_t>(p.Codes.size());
        const int64_t whole = bp::CombinationCount(p.Doubles, p.Triples);
        EXPECT_GT(size, 1);
        EXPECT_LE(size, 9999);
        EXPECT_LT(size, whole);
        // The condition of a conditional pattern is the note's line that names it.
        if (p.Kind >= 1 && p.Kind <= 13) {
            EXPECT_NE(p.Note.find("条件：本命を"), std::string::npos) << p.Note;
        }
    }
}

// Every guarantee over its whole universe, and the stored percentages, for every pattern of the
// file (hidden earlier revisions too: saved predictions still open them). The file is read and
// graded by the oracle, which shares no code with the program; the program's own grading of
// the shape (what the pattern view reports) is run once per pattern and must agree.
TEST(ShippedLibrary, EveryGuaranteeHoldsAndEveryPercentageIsTheComputedOne) {
    const auto lines = test::readLibraryLines(std::string(BRENVIK_SYSDATA_DIR) + "/Qel.dat");
    ASSERT_EQ(lines.size(), shipped().size());
    std::map<std::pair<int, int>, test::ShapeOracle> oracles;
    int checked = 0;
    for (const test::LibraryLine& p : lines) {
        SCOPED_TRACE(p.id);
        const Id id = parts(p.id);
        const bool plain = p.kind == KindPlain;
        const int32_t N = plain || p.kind == KindComposite ? 0 : p.kind;
        auto& oracle = oracles.try_emplace({p.D, p.T}, p.D, p.T).first->second;
        const test::OracleCounts counts = plain ? oracle.countAll(N) : oracle.count(p.codes, N);
        const auto expected = test::storedOrder(counts);
        EXPECT_EQ(p.pct, expected);

        // A composite of two ２等保証 halves guarantees 1～3等; the others their radius.
        const int radius = plain ? 0 : p.kind == KindComposite ? 2 : id.R;
        if (radius == 0) {
            if (!plain) {
                EXPECT_EQ(p.codes, oracle.universe(N));
            }
        } else {
            const int64_t covered = radius == 1 ? counts.within1 : counts.within2;
            EXPECT_EQ(covered, counts.universe) << "universe codes outside the guarantee";
            if (p.listed) {
                EXPECT_LT(static_cast<int64_t>(p.codes.size()), counts.universe);
            }
        }
        // The full expansion's own neighbourhoods get large; the small shapes show the rule.
        if (plain && p.D + 2 * p.T > 14) continue;
        const auto program =
            bp::ProbabilitiesOf(plain ? bp::ShapeGradeTable(p.D, p.T, N, oracle.universe(0))
                                      : bp::ShapeGradeTable(p.D, p.T, N, p.codes));
        EXPECT_EQ((std::array<int32_t, 5>{program[bp::P12], program[bp::P123], program[bp::P1],
                                          program[bp::P2], program[bp::P3]}),
                  expected);
        ++checked;
    }
    EXPECT_GT(checked, 1800);
}

// The oracle itself, both its methods, on cases counted by hand.
TEST(ShippedLibrary, TheOracleCountsByHand) {
    using Counts = std::array<int64_t, 6>;
    auto counts = [](const test::OracleCounts& c) {
        return Counts{c.universe, c.at0, c.at1, c.at2, c.within1, c.within2};
    };
    struct Case {
        int D, T, N;
        std::vector<std::string> codes;
        Counts expected;  // universe, at 0, 1, 2 changes, within 1, 2
    };
    const Case cases[] = {
        // 000: itself, 3 entries one change away, 3 two away; 111 is three away.
        {3, 0, 0, {"000"}, {8, 1, 3, 3, 4, 7}},
        // 001 and 010 are one change from both codes, 000 and 011 two from each other.
        {3, 0, 0, {"000", "011"}, {8, 2, 4, 4, 6, 8}},
        // Two triples, at most one of them off 0: 00 01 02 10 20; 12 is in none of them.
        {0, 2, 1, {"12"}, {5, 0, 2, 3, 2, 5}},
        // A double and a triple: 12 reaches 02, 10 and 11 in one change, 00 and 01 in two.
        {1, 1, 0, {"12"}, {6, 1, 3, 2, 4, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "D" << c.D << "T" << c.T << " N" << c.N);
        test::ShapeOracle oracle(c.D, c.T);
        EXPECT_EQ(counts(oracle.countBySets(c.codes, c.N)), c.expected);
        EXPECT_EQ(counts(test::ShapeOracle::countByPairs(oracle.universe(c.N), c.codes)),
                  c.expected);
    }
    test::ShapeOracle two(0, 2);
    EXPECT_EQ(two.universe(1), (std::vector<std::string>{"00", "01", "02", "10", "20"}));
    EXPECT_EQ(counts(two.countAll(0)), (Counts{9, 9, 9, 9, 9, 9}));
    // 12.5 % rounds to 12, 37.5 % to 38, 87.5 % to 88; 0.5 and 1.5 to even.
    EXPECT_EQ(test::storedOrder(test::ShapeOracle(3, 0).count({"000"}, 0)),
              (std::array<int32_t, 5>{50, 88, 12, 38, 38}));
    EXPECT_EQ(test::percentOf(1, 200), 0);
    EXPECT_EQ(test::percentOf(3, 200), 2);
}

}  // namespace
}  // namespace brenvik
