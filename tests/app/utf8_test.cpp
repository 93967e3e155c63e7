/*
 * Tests the utf8 helpers. They count, cut, search and pad by character rather than by byte, count
 * each invalid byte as one character, and fold case for ASCII only. Character positions in find
 * and mid start at 1, and find returns 0 when the text is not found.
 */
#include <gtest/gtest.h>

#include "app/Utf8.h"

namespace brenvik {
namespace {

TEST(Utf8, CharacterWiseCutsOnJapaneseText) {
    const std::string s = "本命対抗穴ABC";
    // Five kanji of three bytes each plus three ASCII letters make 8 characters in 18 bytes.
    EXPECT_EQ(utf8::length(s), 8u);
    EXPECT_EQ(utf8::left(s, 2), "本命");
    EXPECT_EQ(utf8::left(s, 100), s);
    EXPECT_EQ(utf8::right(s, 4), "穴ABC");
    EXPECT_EQ(utf8::right(s, 0), "");
    EXPECT_EQ(utf8::mid(s, 3, 2), "対抗");
    EXPECT_EQ(utf8::mid(s, 5), "穴ABC");
    EXPECT_EQ(utf8::mid(s, 9), "");
    EXPECT_EQ(utf8::mid(s, 0, 1), "本");
    // 穴 is the fifth character.
    EXPECT_EQ(utf8::find(s, "穴"), 5u);
    EXPECT_EQ(utf8::find(s, "B", 7), 7u);
    // 本 appears only before position 2, so the result is 0, not found.
    EXPECT_EQ(utf8::find(s, "本", 2), 0u);
    EXPECT_EQ(utf8::find(s, "", 3), 3u);
    EXPECT_EQ(utf8::padLeft("本", 3), "  本");
    EXPECT_EQ(utf8::padRight("本命", 3), "本命 ");
    EXPECT_EQ(utf8::trim("  本 命  "), "本 命");
    EXPECT_EQ(utf8::trim("\t x \t"), "\t x \t");  // blanks only
    EXPECT_EQ(utf8::clip(s, 8), s);
    // Three characters are kept and an ellipsis is added.
    EXPECT_EQ(utf8::clip(s, 3), "本命対…");
    EXPECT_EQ(utf8::clip("", 0), "");
}

TEST(Utf8, InvalidBytesCountAsOneCharacterEach) {
    const std::string bad = "a\xE3\x81z\xFF\xC0\x80";  // cut, stray and overlong bytes
    EXPECT_FALSE(utf8::isValid(bad));
    // "a", the cut pair E3 81, "z", FF, C0 and 80: the cut pair counts as two characters here,
    // giving seven in all.
    EXPECT_EQ(utf8::length(bad), 7u);
    EXPECT_EQ(utf8::mid(bad, 4, 1), "z");
    EXPECT_EQ(utf8::sanitize(bad), "a\uFFFD\uFFFDz\uFFFD\uFFFD\uFFFD");
    std::string repaired = bad;
    utf8::sanitizeInPlace(repaired);
    EXPECT_EQ(repaired, utf8::sanitize(bad));
    // The three bytes of an encoded surrogate decode as three separate replacement points.
    EXPECT_EQ(utf8::decode("\xED\xA0\x80").size(), 3u);  // a surrogate is no character
    EXPECT_EQ(utf8::encode(utf8::decode("本😀")), "本😀");
    // A byte that continues a character is not found inside it.
    EXPECT_EQ(utf8::find("あ", "\x81"), 0u);
    EXPECT_EQ(utf8::find("あ\x81", "\x81"), 2u);
}

TEST(Utf8, CaseInsensitiveCompareFoldsAsciiOnly) {
    EXPECT_TRUE(utf8::equalsIgnoreCase("AppViewType", "appviewTYPE"));
    // Full-width letters are not folded.
    EXPECT_FALSE(utf8::equalsIgnoreCase("Ａ", "ａ"));
    EXPECT_TRUE(utf8::startsWithIgnoreCase("Version = 1", "VERSION"));
    EXPECT_FALSE(utf8::startsWithIgnoreCase("Ver", "Version"));
}

}  // namespace
}  // namespace brenvik
