/*
 * Tests PatternCodes, a list of pattern code strings, and PatternNote's reading of notes from a
 * pattern library. A list must compare equal to the vector it was built from, iterate in the same
 * order, join with single spaces, and, when its codes allow, report itself as packed with a radix.
 * fromText and fromDigitsText are checked on random texts against building from
 * basPattern::SplitCodes. composed is checked against a naive double loop, and decodeDigits
 * against a traced digit order.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/Cp932.h"
#include "engine/PatternCodes.h"
#include "engine/PatternNote.h"
#include "engine/basPattern.h"

namespace brenvik {
namespace {

using Codes = std::vector<std::string>;

// Puts one space between codes, with none at either end. An empty list gives an empty text.
std::string joined(const Codes& codes) {
    std::string text;
    for (const auto& c : codes) text += (text.empty() ? "" : " ") + c;
    return text;
}

// Every list reads back as it was given, packed or not, and its text reads as the same list.
TEST(PatternCodeList, ReadsBackEveryListInTheFormItsCodesAllow) {
    // `radix` is checked only when `packed` is true.
    struct Case {
        const char* name;
        Codes codes;
        bool packed;
        uint32_t radix;
    };
    // The radix in these cases is the highest digit plus one, but never below 2: codes of all
    // zeros give 2, and nines give 10. Packing needs equal-length codes of ASCII digits; 19 nines
    // still pack, while 20 zeros do not.
    const Case cases[] = {
        {"binary", {"000", "011", "101", "110"}, true, 2},
        {"ternary", {"0", "1", "2"}, true, 3},
        {"zeros only", {"0000000000000"}, true, 2},
        {"13 triples", {"2222222222222", "0000000000001"}, true, 3},
        {"16 digits", {"2101210121012101", "0000000000000002"}, true, 3},
        {"17 digits", {"21012101210121012", "00000000000000000"}, true, 3},
        {"19 nines", {"9999999999999999999"}, true, 10},
        {"larger digits", {"09", "91", "30"}, true, 10},
        {"20 digits", {"00000000000000000000"}, false, 0},
        {"lengths differ", {"01", "1"}, false, 0},
        {"letter", {"0a"}, false, 0},
        {"empty code", {"01", "", "10"}, false, 0},
        {"plain multi's dash", {"-"}, false, 0},
        {"full-width digit", {"1０0"}, false, 0},
        {"no codes", {}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PatternCodes codes(c.codes);
        EXPECT_EQ(codes.packed(), c.packed);
        if (c.packed) {
            EXPECT_EQ(codes.radix(), c.radix);
        }
        EXPECT_EQ(codes, c.codes);
        EXPECT_EQ(codes.texts(), c.codes);
        EXPECT_EQ(codes.size(), c.codes.size());
        EXPECT_EQ(codes.joined(), joined(c.codes));
        // Reading the joined text directly must give the same list as splitting it first,
        // including for the cases that do not pack.
        EXPECT_EQ(PatternCodes::fromText(joined(c.codes)),
                  PatternCodes(basPattern::SplitCodes(joined(c.codes))));
        Codes iterated;
        for (const std::string& code : codes) iterated.push_back(code);
        EXPECT_EQ(iterated, c.codes);
    }
    // lengthCounts pairs each code length with how many codes have it, in ascending length. The
    // dash counts as a length-1 code, so {"0","12","1","-"} gives three of length 1 and one of
    // length 2.
    EXPECT_EQ(PatternCodes({"012", "210"}).lengthCounts(),
              (std::vector<std::pair<std::size_t, uint64_t>>{{3, 2}}));
    EXPECT_EQ(PatternCodes({"0", "12", "1", "-"}).lengthCounts(),
              (std::vector<std::pair<std::size_t, uint64_t>>{{1, 3}, {2, 1}}));
    EXPECT_NE(PatternCodes({"01"}), PatternCodes({"10"}));
    // Order matters, and a duplicated code makes the vector differ from the one-code list.
    EXPECT_NE(PatternCodes({"01"}), (Codes{"01", "01"}));
}

// The text read eight characters at a time gives the list that splitting it gives, whatever
// the text: lengths around the chunks of eight, last codes near the end, stray characters.
TEST(PatternCodeList, FastReadingOfATextEqualsSplittingIt) {
    // A fixed seed keeps every failing text reproducible.
    std::mt19937 rng(32);
    // Weighted toward 0, 1 and 2, with a 3, a letter and a space available to break a code.
    const std::string alphabet = "0120120120123a ";
    for (int trial = 0; trial < 4000; ++trial) {
        // Lengths run from 1 to 18, crossing the eight-character chunks. Every third trial takes
        // up to 40 codes, the others up to 4, and every fifth trial uses only binary digits.
        const std::size_t length = 1 + rng() % 18;
        const std::size_t count = 1 + rng() % (trial % 3 == 0 ? 40 : 4);
        const std::string digits = trial % 5 == 0 ? "01" : "012";
        std::string text;
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0) text += ' ';
            for (std::size_t k = 0; k < length; ++k) text += digits[rng() % digits.size()];
        }
        // On every fourth trial, one character is overwritten with a random character from the
        // alphabet.
        if (trial % 4 == 0) text[rng() % text.size()] = alphabet[rng() % alphabet.size()];
        SCOPED_TRACE(text);
        const PatternCodes split(basPattern::SplitCodes(text));
        ASSERT_EQ(PatternCodes::fromText(text), split);
        ASSERT_EQ(PatternCodes::fromText(text).texts(), basPattern::SplitCodes(text));
        // fromDigitsText may decline a text, but any list it does return must equal the split one
        // and be packed or empty.
        if (const auto fast = PatternCodes::fromDigitsText(text)) {
            ASSERT_EQ(*fast, split);
            ASSERT_TRUE(fast->packed() || fast->empty());
        }
    }
    // What only the careful reading takes.
    for (const char* text : {"012 3", "01 2a", "01  10", "01 ", " 01", "0\x82\x4f"}) {
        EXPECT_FALSE(PatternCodes::fromDigitsText(text)) << text;
    }
}

TEST(PatternCodeList, ComposedIsEachSecondCodeAfterEachFirstCode) {
    const Codes binary{"00", "01", "11"}, ternary{"2", "0"}, odd{"1-2"},
        long18{"012012012012012012"};
    // Each code of `b` in turn is appended to every code of `a`, so the first code varies fastest.
    auto naive = [](const Codes& a, const Codes& b) {
        Codes out;
        for (const auto& y : b)
            for (const auto& x : a) out.push_back(x + y);
        return out;
    };
    // The pairs include a code with a dash, an 18-character code, and an empty second list that
    // must give an empty result.
    for (const auto& [a, b] : std::vector<std::pair<Codes, Codes>>{{binary, ternary},
                                                                   {ternary, binary},
                                                                   {binary, binary},
                                                                   {odd, ternary},
                                                                   {long18, ternary},
                                                                   {binary, Codes{}}}) {
        SCOPED_TRACE(joined(a) + " + " + joined(b));
        const PatternCodes composed = PatternCodes::composed(PatternCodes(a), PatternCodes(b));
        EXPECT_EQ(composed, PatternCodes(naive(a, b)));
        EXPECT_EQ(composed.texts(), naive(a, b));
    }
    const PatternCodes c = PatternCodes::composed(PatternCodes(binary), PatternCodes(ternary));
    std::vector<uint8_t> digits(c.size() * c.codeLength());
    // decodeDigits writes codeLength digits per code for codes [0, size) in list order. Here the
    // list is 002, 012, 112, 000, 010, 110, so its digits read 0,0,2, 0,1,2, 1,1,2, 0,0,0, 0,1,0,
    // 1,1,0.
    c.decodeDigits(0, c.size(), digits.data());
    EXPECT_EQ(digits, (std::vector<uint8_t>{0, 0, 2, 0, 1, 2, 1, 1, 2, 0, 0, 0, 0, 1, 0, 1, 1, 0}));
}

// A note read from a library stays as read until shown; "\" is a line break only where it is
// one, not where it is the second byte of a CP932 character (ソ is 83 5C).
TEST(PatternCodeList, LibraryNotesAreShownWithTheirLineBreaks) {
    const std::string bytes = cp932::fromUtf8("ソフト\\条件：本命を１試合まで");
    // Confirms that the converted text really contains that byte pair, so the case the test name
    // describes is exercised.
    ASSERT_NE(bytes.find("\x83\x5c"), std::string::npos);
    const PatternNote fromBytes = PatternNote::fromLibraryBytes(bytes);
    // Reading prefixes a space, then turns each real backslash into CRLF followed by a space.
    EXPECT_EQ(fromBytes, " ソフト\r\n 条件：本命を１試合まで");
    EXPECT_EQ(fromBytes, PatternNote::fromLibraryText("ソフト\\条件：本命を１試合まで"));
    // Even an empty note reads as a single space.
    EXPECT_EQ(PatternNote::fromLibraryBytes(""), " ");
    PatternNote assigned;
    // Assignment stores the text unchanged, leaving any trailing backslash as it is.
    assigned = " as given\\";
    EXPECT_EQ(assigned.text(), " as given\\");
}

}  // namespace
}  // namespace brenvik
