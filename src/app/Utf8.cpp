/*
 * Implements character-wise string helpers over UTF-8 bytes, where every position and count is in
 * code points and each invalid byte stands alone as one character. validLength decides at each
 * offset whether a well-formed sequence starts there, and decode, length, clip, sanitize and the
 * positional functions all step by its result, advancing one byte when it returns 0. mid and find
 * first build the table of character start offsets, so a 1-based character position maps to a byte
 * offset by indexing that table.
 */
#include "app/Utf8.h"

#include <algorithm>

namespace brenvik::utf8 {
namespace {

// Length in bytes of the character at `i`, or 0 when the bytes there are not valid UTF-8.
std::size_t validLength(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n;
    char32_t minimum;
    if (b < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they could only start overlong two-byte forms; lead bytes
    // above 0xF4 would exceed U+10FFFF.
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
        minimum = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        minimum = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        minimum = 0x10000;
    } else
        return 0;
    // A sequence cut off by the end of the text is invalid as a whole, so its lead byte then
    // counts alone.
    if (i + n > s.size()) return 0;
    // The lead byte keeps its low 7 - n bits: for n = 3, 0xFF >> 4 = 0x0F masks 0xE3 down to 0x03.
    char32_t c = b & (0xFF >> (n + 1));
    for (std::size_t k = 1; k < n; ++k) {
        const auto cb = static_cast<unsigned char>(s[i + k]);
        if ((cb & 0xC0) != 0x80) return 0;
        c = (c << 6) | (cb & 0x3F);
    }
    // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800), values past U+10FFFF and UTF-16
    // surrogate halves.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return n;
}

// Byte offsets of each character start, plus the end.
std::vector<std::size_t> offsets(std::string_view s) {
    std::vector<std::size_t> o;
    o.reserve(s.size() + 1);
    std::size_t i = 0;
    while (i < s.size()) {
        o.push_back(i);
        const std::size_t n = validLength(s, i);
        // An invalid byte is one character, so "a" followed by one invalid byte gives offsets 0,
        // 1, 2.
        i += n ? n : 1;
    }
    o.push_back(s.size());
    return o;
}

}  // namespace

std::vector<char32_t> decode(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t n = validLength(s, i);
        if (n == 0) {
            // One U+FFFD per invalid byte, so the result has exactly length(s) entries.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        auto b = static_cast<unsigned char>(s[i]);
        // ASCII is not masked: 0xFF >> 2 = 0x3F would turn 'A' (0x41) into 0x01.
        char32_t c = n == 1 ? b : (b & (0xFF >> (n + 1)));
        for (std::size_t k = 1; k < n; ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(c);
        i += n;
    }
    return out;
}

// The byte count follows only the magnitude of c: U+3042 takes the three-byte branch and gives E3
// 81 82.
std::string encode(char32_t c) {
    std::string o;
    if (c < 0x80) {
        o += static_cast<char>(c);
    } else if (c < 0x800) {
        o += static_cast<char>(0xC0 | (c >> 6));
        o += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        o += static_cast<char>(0xE0 | (c >> 12));
        o += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        o += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        o += static_cast<char>(0xF0 | (c >> 18));
        o += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        o += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        o += static_cast<char>(0x80 | (c & 0x3F));
    }
    return o;
}

std::string encode(const std::vector<char32_t>& chars) {
    std::string o;
    o.reserve(chars.size());
    for (char32_t c : chars) o += encode(c);
    return o;
}

bool isValid(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = validLength(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

namespace {

// The text with every invalid byte replaced by U+FFFD, sized exactly before it is filled: a
// page of invalid bytes must not cost more than the text it becomes.
std::string replaceInvalid(std::string_view s) {
    static constexpr std::string_view Replacement = "\xEF\xBF\xBD";
    std::size_t size = 0;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = validLength(s, i);
        // This first pass only sizes the result: valid sequences keep their bytes and each invalid
        // byte grows to three, so 100 invalid bytes reserve 300.
        size += n ? n : Replacement.size();
        i += n ? n : 1;
    }
    std::string out;
    out.reserve(size);
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = validLength(s, i);
        if (n == 0) {
            out += Replacement;
            ++i;
        } else {
            out.append(s, i, n);
            i += n;
        }
    }
    return out;
}

}  // namespace

std::string sanitize(std::string_view s) {
    // Valid text costs one scan and a copy; replaceInvalid's two scans run only when needed.
    return isValid(s) ? std::string(s) : replaceInvalid(s);
}

void sanitizeInPlace(std::string& text) {
    if (!isValid(text)) text = replaceInvalid(text);
}

std::size_t length(std::string_view s) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); ++count) {
        const std::size_t n = validLength(s, i);
        i += n ? n : 1;
    }
    return count;
}

std::string clip(std::string_view s, std::size_t maxChars) {
    std::size_t i = 0;
    for (std::size_t chars = 0; i < s.size() && chars < maxChars; ++chars) {
        const std::size_t n = validLength(s, i);
        i += n ? n : 1;
    }
    // Reaching the end within maxChars returns the text whole, without the ellipsis: "abc" clipped
    // to 3 stays "abc", clipped to 2 becomes "ab…".
    if (i >= s.size()) return std::string(s);
    return std::string(s.substr(0, i)) + "…";
}

std::string mid(std::string_view s, std::size_t start, std::size_t count) {
    // Position 0 is taken as 1.
    if (start < 1) start = 1;
    const auto o = offsets(s);
    const std::size_t chars = o.size() - 1;
    // A start past the last character gives empty text; start == chars still yields the last
    // character.
    if (start > chars) return {};
    const std::size_t first = start - 1;
    const std::size_t last =
        (count == std::string::npos || count > chars - first) ? chars : first + count;
    return std::string(s.substr(o[first], o[last] - o[first]));
}

std::string left(std::string_view s, std::size_t count) {
    return mid(s, 1, count);
}

std::string right(std::string_view s, std::size_t count) {
    const std::size_t n = length(s);
    // count 0 falls through to mid(s, n + 1), which lies past the end and gives empty text.
    if (count >= n) return std::string(s);
    return mid(s, n - count + 1);
}

std::size_t find(std::string_view s, std::string_view what, std::size_t start) {
    if (start < 1) start = 1;
    const auto o = offsets(s);
    const std::size_t chars = o.size() - 1;
    // start may be one past the last character, where only an empty `what` matches: find then
    // returns the end offset, the last entry of o, giving chars + 1.
    if (start > chars + 1) return 0;
    std::size_t from = o[start - 1];
    while (true) {
        const std::size_t at = s.find(what, from);
        if (at == std::string_view::npos) return 0;
        // A match that starts inside a character (possible when either side holds invalid
        // bytes) is no match: look further.
        const auto it = std::lower_bound(o.begin(), o.end(), at);
        // lower_bound never reaches o.end(), since a match begins at or before s.size(), the last
        // entry; the entry's index is the 0-based character number.
        if (*it == at) return static_cast<std::size_t>(it - o.begin()) + 1;
        from = at + 1;
    }
}

std::string trimLeft(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return std::string(s.substr(i));
}

std::string trimRight(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return std::string(s.substr(0, n));
}

std::string trim(std::string_view s) {
    return trimRight(trimLeft(s));
}

std::string padLeft(std::string_view s, std::size_t width) {
    const std::size_t n = length(s);
    // Width counts characters, so "あい" padded to 4 gets two blanks although it is six bytes.
    return n >= width ? std::string(s) : std::string(width - n, ' ') + std::string(s);
}

std::string padRight(std::string_view s, std::size_t width) {
    const std::size_t n = length(s);
    return n >= width ? std::string(s) : std::string(s) + std::string(width - n, ' ');
}

std::string toLowerAscii(std::string_view s) {
    std::string o(s);
    for (char& c : o)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return o;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && toLowerAscii(a) == toLowerAscii(b);
}

bool startsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && equalsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace brenvik::utf8
