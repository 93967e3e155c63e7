/*
 * Tests basPattern's code functions, clsPattern's byte-matrix forms and clsBrenvik's round-number
 * parsing. A code has one digit per position: the doubles come first with 0 or 1, then the triples
 * with 0, 1 or 2. Grades count the positions in which two codes differ, and the probability tables
 * turn grade counts over a universe of codes into rounded percentages. The fast grade tables are
 * checked against literal pair-by-pair grading on random patterns. The text report is checked,
 * along with how ViewReport and ReportText pick it by the pattern's kind.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/basPattern.h"
#include "engine/clsBrenvik.h"
#include "engine/clsPattern.h"
#include "support/Recorders.h"

namespace brenvik {
namespace {

using Codes = std::vector<std::string>;

// Codes count up with the last position fastest, and a shape with no positions gives one empty
// code.
TEST(PatternCodes, FullCodesAreInFullListOrder) {
    EXPECT_EQ(basPattern::FullCodes(1, 1), (Codes{"00", "01", "02", "10", "11", "12"}));
    EXPECT_EQ(basPattern::FullCodes(2, 1), (Codes{"000", "001", "002", "010", "011", "012", "100",
                                                  "101", "102", "110", "111", "112"}));
    EXPECT_EQ(basPattern::FullCodes(0, 0), Codes{""});
    // CombinationCount(d, t) is 2^d times 3^t: 2^13 is 8192 and 3^13 is 1594323.
    EXPECT_EQ(basPattern::CombinationCount(13, 0), 8192);
    EXPECT_EQ(basPattern::CombinationCount(0, 13), 1594323);
    EXPECT_EQ(basPattern::BinaryDigits(5, 4), "0101");
    // Digits are written most significant first: 5 is 0·9 + 1·3 + 2, which gives "012". A negative
    // value gives an empty text.
    EXPECT_EQ(basPattern::TernaryDigits(5, 3), "012");
    EXPECT_EQ(basPattern::TernaryDigits(-1, 3), "");
    // With N = 1, only codes with at most one nonzero digit are kept, so 11 is dropped. N = 0
    // keeps all four codes.
    EXPECT_EQ(basPattern::ConditionFilter(basPattern::FullCodes(2, 0), 1),
              (Codes{"00", "01", "10"}));
    EXPECT_EQ(basPattern::ConditionFilter(basPattern::FullCodes(2, 0), 0).size(), 4u);
}

TEST(PatternCodes, GradesByDifferingPositions) {
    test::MessageRecorder rec;
    // Zero differing positions give grade 1, one gives 2, two give 3, and three or more give 0.
    EXPECT_EQ(basPattern::GradeCodes("012", "012"), 1);
    EXPECT_EQ(basPattern::GradeCodes("012", "011"), 2);
    EXPECT_EQ(basPattern::GradeCodes("012", "102"), 3);
    EXPECT_EQ(basPattern::GradeCodes("012", "120"), 0);
    // An empty first code grades 1 and raises no box, while the non-empty mismatch below returns 0
    // and raises one box.
    EXPECT_EQ(basPattern::GradeCodes("", "120"), 1);
    EXPECT_TRUE(rec.boxes.empty());
    EXPECT_EQ(basPattern::GradeCodes("01", "012"), 0);
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_EQ(rec.boxes[0].title, "Brenvik");
    EXPECT_EQ(rec.boxes[0].text, "データのサイズが違う為、等数を取得する事ができません。");
}

TEST(PatternCodes, PercentagesRoundHalvesToEven) {
    const Codes u = basPattern::FullCodes(3, 0);  // 8 entries
    // 1 of 8 entries won: 12.5 -> 12; 3 of 8: 37.5 -> 38.
    EXPECT_EQ(basPattern::ProbabilityTable(u, {"000"})[basPattern::P1], 12);
    EXPECT_EQ(basPattern::ProbabilityTable(u, {"000", "011", "101"})[basPattern::P1], 38);
    const auto p = basPattern::ProbabilityTable(u, {"000"});
    // 000 wins 1等 once, 2等 against 3 entries, 3等 against 3.
    EXPECT_EQ(p, (basPattern::Probabilities{50, 12, 38, 38, 38, 0, 88}));
    // An empty universe gives all zeros rather than dividing by zero.
    EXPECT_EQ(basPattern::ProbabilityTable({}, {"0"}), basPattern::Probabilities{});
}

// Random patterns of every shape up to six positions, each compared entry by entry and in
// its percentages with grading every pair.
TEST(PatternCodes, NeighbourhoodCountsEqualTheLiteralAlgorithm) {
    // A fixed seed keeps failures reproducible across runs.
    std::mt19937 rng(20240601);
    for (int d = 0; d <= 6; ++d) {
        for (int t = 0; d + t <= 6; ++t) {
            const Codes full = basPattern::FullCodes(d, t);
            for (int trial = 0; trial < 4; ++trial) {
                Codes codes;
                // Codes are drawn with repetition, so duplicate winners must be counted once each.
                const std::size_t n = 1 + rng() % full.size();
                for (std::size_t i = 0; i < n; ++i) codes.push_back(full[rng() % full.size()]);
                // Every condition from 0 to the number of positions is tried. The universe shrinks
                // with N, but the drawn codes stay the same.
                for (int N = 0; N <= d + t; ++N) {
                    const Codes u = basPattern::ConditionFilter(full, N);
                    SCOPED_TRACE(testing::Message() << "D" << d << "T" << t << " N" << N);
                    const auto fast = basPattern::GradeTable(u, codes);
                    // ShapeGradeTable works from the shape and N alone, without being given the
                    // filtered universe.
                    const auto shape = basPattern::ShapeGradeTable(d, t, N, codes);
                    ASSERT_EQ(fast.size(), u.size());
                    ASSERT_EQ(shape.size(), u.size());
                    for (std::size_t i = 0; i < u.size(); ++i) {
                        const auto literal = basPattern::GradeCounts(codes, u, i);
                        ASSERT_EQ(fast[i], literal) << u[i];
                        ASSERT_EQ(shape[i], literal) << u[i];
                    }
                    EXPECT_EQ(basPattern::ProbabilityTable(u, codes),
                              basPattern::ProbabilityTableLiteral(u, codes));
                }
            }
        }
    }
}

TEST(PatternCodes, OddCodesCountAsTheLiteralAlgorithmGradesThem) {
    test::MessageRecorder rec;
    const Codes u = basPattern::FullCodes(2, 1);
    // A 2 at a double, a digit outside 0..2, an empty code, a code of the wrong length, a
    // letter and a character of several bytes.
    const Codes codes{"201", "091", "", "01", "0a2", "1０0", "111", "111"};
    const auto literal = basPattern::ProbabilityTableLiteral(u, codes);
    // Clears the box raised by the literal computation, so the count below covers only the two
    // fast computations.
    rec.boxes.clear();
    EXPECT_EQ(basPattern::ProbabilityTable(u, codes), literal);
    EXPECT_EQ(basPattern::ProbabilitiesOf(basPattern::ShapeGradeTable(2, 1, 0, codes)), literal);
    // Once per computation, not once per pair.
    EXPECT_EQ(rec.boxes.size(), 2u);
    // A universe that is not numbered codes is graded pair by pair.
    const Codes oddUniverse{"0a", "11", "1", ""};
    EXPECT_EQ(basPattern::ProbabilityTable(oddUniverse, {"01", "1a"}),
              basPattern::ProbabilityTableLiteral(oddUniverse, {"01", "1a"}));
}

// The legend that closes every report. The expected texts below append it.
const char* const ReportTail =
    "\r\n----------------------------------------\r\n※補足説明\r\n [No.]     ～ 通し番号\r\n"
    " [1]       ～ Pattern 時の１等 当選口数\r\n [2]       ～ Pattern 時の２等 当選口数\r\n"
    " [3]       ～ Pattern 時の３等 当選口数\r\n [x]       ～ Pattern 時の   未当選口数\r\n"
    " [Pattern] ～ パターン「0」本命「1」対抗「2」穴\r\n";

TEST(PatternReport, ListsPercentagesAndEveryEntrysGradeCounts) {
    // With one double and the code "0", the universe is {0, 1}. Entry 001 matches the code exactly
    // and wins 1等 once, and entry 002 differs in one place and wins 2等 once. A zero count prints
    // as a dash.
    EXPECT_EQ(basPattern::PatternReport(1, 0, "0", 0),
              std::string("マルチ\r\n"
                          " 「Multi」Double(1) Triple(0) Total(2)\r\n"
                          "----------------------------------------\r\n"
                          "「当選確率」      [100:100:050:050:000]\r\n"
                          "　１～２等 100%\r\n"
                          "　１～３等 100%\r\n"
                          "　　　１等  50%\r\n"
                          "　　　２等  50% (1: 50%) (2～:  0%)\r\n"
                          "　　　３等   0%\r\n"
                          "----------------------------------------\r\n"
                          "[No.][1][2][3][x]　　 [Pattern]\r\n"
                          " 001  1  -  -   -  >>> 0\r\n"
                          " 002  -  1  -   -  >>> 1\r\n") +
                  ReportTail);
}

TEST(PatternReport, ConditionalHeadingCountsAndTheCutOffAt999) {
    // With N = 2, the universe drops 111, which has three nonzero digits. The first line names the
    // condition.
    const std::string r = basPattern::PatternReport(2, 1, "000 000 011 111 012", 2);
    EXPECT_EQ(r.substr(0, r.find("\r\n")), "条件マルチ 「条件：本命を２試合まで外すことを許す」");
    // 000 against itself twice; 011 and 012 two away; 111 three away.
    EXPECT_NE(r.find(" 001  2  -  2   1  >>> 000\r\n"), std::string::npos) << r;
    EXPECT_EQ(r.find(">>> 111"), std::string::npos);  // three misses are outside N = 2

    // For seven triples with N = 0 there are 3^7 = 2187 entries, so the rows stop at 999 and a
    // note follows. Six triples give 729 entries and no note.
    const std::string big = basPattern::PatternReport(0, 7, "0000000", 0);
    EXPECT_NE(big.find(" 999 "), std::string::npos);
    EXPECT_EQ(big.find(" 1000 "), std::string::npos);
    EXPECT_NE(big.find("\r\n※ No.999以降は表示できません。\r\n\r\n---"), std::string::npos);
    EXPECT_EQ(basPattern::PatternReport(0, 6, "000000", 0).find("※ No.999"), std::string::npos);
}

TEST(PatternReport, ShapeBeyondThirteenPositionsIsReportedAndEmpty) {
    test::MessageRecorder rec;
    // Fourteen positions exceed thirteen, so the report is empty and one box is raised.
    EXPECT_EQ(basPattern::PatternReport(7, 7, "0", 0), "");
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_EQ(rec.boxes[0].title, "Brenvik / basPattern / PatternReport");
}

TEST(PatternReport, ViewChoosesTheConditionByKind) {
    PatternRecord p;
    p.Doubles = 2;
    p.Codes = {"00", "11"};
    const std::string plain = basPattern::PatternReport(2, 0, "00 11", 0);
    // Each pair holds a kind and then the texts for ViewReport with the flag false and then true.
    // Kind 0 shows the plain report both ways. Kind 2 shows the condition for N = 2 when the flag
    // is true. Kind 9999 and kind 10000 give fixed texts, and kind 14 gives an empty conditional
    // text.
    const std::pair<int32_t, std::array<std::string, 2>> cases[] = {
        {0, {plain, plain}},
        {2, {plain, basPattern::PatternReport(2, 0, "00 11", 2)}},
        {9999, {plain, "条件マルチ 「合成理論のため未確定」"}},
        {10000, {"通常マルチです", "通常マルチです"}},
        {14, {plain, ""}},
    };
    for (const auto& [kind, texts] : cases) {
        p.Kind = kind;
        EXPECT_EQ(basPattern::ViewReport(p, false), texts[0]) << kind;
        EXPECT_EQ(basPattern::ViewReport(p, true), texts[1]) << kind;
    }
    // The command line's condition: any N, a plain multi named whatever N is.
    p.Kind = 2;
    // ReportText takes N from its argument rather than the kind. It gives empty text for -1 and
    // 14, and kind 10000 gives its fixed text for any N.
    EXPECT_EQ(basPattern::ReportText(p, 13), basPattern::PatternReport(2, 0, "00 11", 13));
    EXPECT_EQ(basPattern::ReportText(p, 9999), "条件マルチ 「合成理論のため未確定」");
    EXPECT_EQ(basPattern::ReportText(p, -1), "");
    EXPECT_EQ(basPattern::ReportText(p, 14), "");
    p.Kind = 10000;
    EXPECT_EQ(basPattern::ReportText(p, 3), "通常マルチです");
    // Over the universe 00, 01, 10, 11 with the codes 00 and 11, the entries 01 and 10 are one
    // away from both codes and win 2等 twice. Entry 11 wins 1等 against itself and 3等 against 00.
    EXPECT_NE(plain.find("\r\n 002  -  2  -   -  >>> 01\r\n 003  -  2  -   -  >>> 10\r\n 004  1  - "
                         " 1   -  >>> 11\r\n"),
              std::string::npos);
}

TEST(PatternMatrix, ByteFormMatchesTheTextForm) {
    clsPattern pat;
    // 2^2 · 3^3 = 4 · 27 = 108. GetCombinationCount is the binomial coefficient, so C(13, 2) is
    // 78.
    EXPECT_EQ(pat.GetDoubleTriple(2, 3), 108);
    EXPECT_EQ(pat.GetCombinationCount(13, 2), 78);
    EXPECT_EQ(pat.GetCombinationCount(13, 0), 1);
    EXPECT_EQ(pat.GetCombinationCount(13, 13), 1);
    for (int N : {0, 1, 2}) {
        EXPECT_EQ(pat.GetByteToString(pat.GetMultiPatternEx(2, 2, N)),
                  basPattern::ConditionFilter(basPattern::FullCodes(2, 2), N));
    }
    // The text splits into one row per code, with one column per position.
    const CodeMatrix m = pat.GetStrToByte("012 120");
    EXPECT_EQ(m.Rows, 2);
    EXPECT_EQ(m.Columns, 3);
    EXPECT_EQ(pat.GetByteToString(m), (Codes{"012", "120"}));
    EXPECT_EQ(pat.Get2Sin(6, 4), (std::vector<uint8_t>{0, 1, 1, 0}));
    // Get2Sin gives the most significant digit first, as 6 gives 0110, while Get3Sin gives the
    // least significant first: 5 is 012 in base three but comes out as 2, 1, 0.
    EXPECT_EQ(pat.Get3Sin(5, 3), (std::vector<uint8_t>{2, 1, 0}));
}

TEST(PatternMatrix, BadArgumentsAreReported) {
    test::MessageRecorder rec;
    clsPattern pat;
    // A negative value, zero digits, codes of unequal length and 14 doubles each give an empty
    // result and a box.
    EXPECT_TRUE(pat.Get2Sin(-1, 3).empty());
    EXPECT_TRUE(pat.Get3Sin(4, 0).empty());
    EXPECT_EQ(pat.GetStrToByte("012 1").Rows, 0);
    EXPECT_EQ(pat.GetMultiPatternEx(14, 0, 0).Rows, 0);
    ASSERT_EQ(rec.boxes.size(), 4u);
    EXPECT_EQ(rec.boxes[0].title, "Brenvik / clsPattern / Get2Sin");
    EXPECT_EQ(rec.boxes[0].text, "値が異常です\r\nValue = -1 Bit=3");
    EXPECT_EQ(rec.boxes[1].title, "Brenvik / clsPattern / Get3Sin");
    EXPECT_EQ(rec.boxes[1].text, "値が異常です\r\nValue = 4 Bit=0");
    EXPECT_EQ(rec.boxes[2].icon, MessageIcon::Error);
}

TEST(PatternNames, RoundNumberFromFileName) {
    // Prefixes are matched regardless of case, and the digits after them give the round. A letter
    // right after the prefix, or no digits, gives 0. "qel-123" with no extension gives 0, while
    // "Mr5x" gives 5.
    const std::pair<const char*, int32_t> cases[] = {
        {"qel-123.csv", 123}, {"QELEX45.csv", 45}, {"qel7.dat", 7},   {"mr0912_a.csv", 912},
        {"qel-123", 0},       {"data.csv", 0},     {"qela12.csv", 0}, {"qel", 0},
        {"Mr5x", 5},          {"qelex.csv", 0}};
    clsBrenvik b;
    for (const auto& [name, round] : cases) EXPECT_EQ(b.GetFileName_To_GameNo(name), round) << name;
}

}  // namespace
}  // namespace brenvik
