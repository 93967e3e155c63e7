/*
 * Reads the player's per-match figures and decimal odds from pasted or file text, and formats
 * probabilities back as figure texts. Text goes through readRows, which converts full-width
 * characters to half-width, drops blank lines, requires exactly 13 rows and splits each into three
 * tokens. A per-caller check lambda validates each row and a store lambda keeps it. ParseFigure
 * and CheckFigureRow are the shared validators, also applied to the "a:b:c" data-file values that
 * ParseFigureLine splits. Faults become messages naming the line or match.
 */
#include "payout/PlayerFigures.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/Utf8.h"
#include "official/FullWidth.h"

namespace brenvik {
namespace {

bool isBlankChar(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && isBlankChar(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlankChar(s.back())) s.remove_suffix(1);
    return s;
}

// The lines of a pasted or read text, ends CR LF, LF or CR, numbered from 1.
struct TextLine {
    std::size_t number;
    std::string_view text;
};

std::vector<TextLine> linesOf(std::string_view text) {
    std::vector<TextLine> lines;
    std::size_t number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back({++number, text.substr(0, end)});
        if (end == std::string_view::npos) break;
        const std::size_t next =
            text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? end + 2 : end + 1;
        text.remove_prefix(next);
    }
    return lines;
}

bool isSeparator(char c) {
    return c == ',' || c == ';' || isBlankChar(c);
}

// The values of a line split at runs of separators.
std::vector<std::string> tokensOf(std::string_view line) {
    // Runs of separators count as one, and leading or trailing ones give no token, so ", 1;;2\t3 "
    // yields "1", "2" and "3".
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isSeparator(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !isSeparator(line[i])) ++i;
        if (i > start) tokens.emplace_back(line.substr(start, i - start));
    }
    return tokens;
}

// The number counts blank lines too, since linesOf numbers every line, so it matches the line as
// it stands in the text.
std::string lineFault(const TextLine& line, FigureFault fault) {
    return std::to_string(line.number) + "行目「" + utf8::clip(line.text, 40) +
           "」: " + FigureFaultText(fault) + "。";
}

// 13 non-blank lines of three values each, checked by `check`; `store` keeps the row.
template <typename Check, typename Store>
std::string readRows(std::string_view text, Check check, Store store) {
    // Full-width characters are made half-width first, so full-width digits and blanks parse and
    // separate like ASCII ones. The byte order mark is looked for after this conversion.
    const std::string half = fullwidth::toHalfWidth(text);
    std::string_view body = half;
    if (body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);  // a byte order mark
    std::vector<TextLine> rows;
    for (const TextLine& line : linesOf(body))
        if (!trimBlanks(line.text).empty()) rows.push_back(line);
    // Only non-blank lines are counted, so blank lines anywhere are allowed, but a fourteenth
    // value line fails the whole text.
    if (rows.size() != 13)
        return "13試合分（13行）の値が必要です（" + std::to_string(rows.size()) + "行あります）。";
    for (std::size_t i = 0; i < 13; ++i) {
        const std::vector<std::string> tokens = tokensOf(rows[i].text);
        std::array<std::string, 3> texts;
        // Starting at Count reports a row with other than three tokens without calling check.
        FigureFault fault = FigureFault::Count;
        if (tokens.size() == 3) {
            texts = {tokens[0], tokens[1], tokens[2]};
            fault = check(texts);
        }
        if (fault != FigureFault::None) return lineFault(rows[i], fault);
        // Rows are stored as they pass, so earlier matches are already stored when a later row
        // faults. The parse functions drop the result on any error.
        store(i + 1, texts);
    }
    return {};
}

}  // namespace

std::string PlayerFigures::Line(std::size_t match) const {
    const auto& t = Text.at(match);
    return t[0] + ":" + t[1] + ":" + t[2];
}

std::string FigureFaultText(FigureFault fault) {
    switch (fault) {
        case FigureFault::None:
            return {};
        case FigureFault::Count:
            return "値が3つではありません";
        case FigureFault::NotANumber:
            return "数ではない値があります";
        case FigureFault::Negative:
            return "負の数があります";
        case FigureFault::AllZero:
            return "すべて0です";
        case FigureFault::NotPositive:
            return "0以下のオッズがあります";
    }
    return {};
}

std::optional<double> ParseFigure(std::string_view text) {
    text = trimBlanks(text);
    // from_chars takes no leading '+', so one is removed here. A second '+' still fails the parse.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    // Digits, a point, an exponent and signs only: from_chars would also take "inf" and "nan".
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+'))
            return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A text like "1-2" passes the character test but stops early, which the end check catches.
    // Overflowing values fail on ec.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

FigureFault CheckFigureRow(const std::array<std::string, 3>& texts, std::array<double, 3>* values) {
    std::array<double, 3> v{};
    // All three are parsed before any sign test, so a non-number is reported ahead of a negative
    // value.
    for (std::size_t c = 0; c < 3; ++c) {
        const auto figure = ParseFigure(texts[c]);
        if (!figure) return FigureFault::NotANumber;
        v[c] = *figure;
    }
    for (const double x : v)
        if (x < 0) return FigureFault::Negative;
    if (v[0] + v[1] + v[2] <= 0) return FigureFault::AllZero;
    // values is written only when the row passes.
    if (values) *values = v;
    return FigureFault::None;
}

FigureFault ParseFigureLine(std::string_view value, std::array<std::string, 3>& texts) {
    std::array<std::string, 3> pieces;
    std::size_t n = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t colon = value.find(':', start);
        // This is tested before storing, so a fourth piece after a third colon yields Count. With
        // no colon left, colon - start covers the rest because substr clamps the length.
        if (n == 3) return FigureFault::Count;
        pieces[n++] = std::string(trimBlanks(value.substr(start, colon - start)));
        if (colon == std::string_view::npos) break;
        start = colon + 1;
    }
    if (n != 3) return FigureFault::Count;
    const FigureFault fault = CheckFigureRow(pieces);
    // texts stays untouched on any fault.
    if (fault == FigureFault::None) texts = std::move(pieces);
    return fault;
}

ValueResult<PlayerFigures> ParseProbabilityText(std::string_view text) {
    PlayerFigures figures;
    const std::string error = readRows(
        text, [](const std::array<std::string, 3>& t) { return CheckFigureRow(t); },
        [&](std::size_t match, const std::array<std::string, 3>& t) {
            // The texts rather than numbers are stored, so a later save writes the figures as
            // typed.
            for (std::size_t c = 0; c < 3; ++c)
                figures.Text[match][c] = std::string(trimBlanks(t[c]));
        });
    if (!error.empty()) return ValueResult<PlayerFigures>::fail(error);
    return ValueResult<PlayerFigures>::ok(std::move(figures));
}

ValueResult<OutcomeTable> ParseOddsText(std::string_view text) {
    OutcomeTable odds{};
    const std::string error = readRows(
        text,
        [](const std::array<std::string, 3>& t) {
            for (const std::string& s : t) {
                const auto o = ParseFigure(s);
                if (!o) return FigureFault::NotANumber;
                if (*o <= 0) return FigureFault::NotPositive;
            }
            return FigureFault::None;
        },
        [&](std::size_t match, const std::array<std::string, 3>& t) {
            // Column c is mapped to its outcome code, so odds read in the order 1 0 2 land at
            // their codes. ParseFigure cannot fail here because check has already passed.
            for (std::size_t c = 0; c < 3; ++c) odds[match][ColumnOutcomes[c]] = *ParseFigure(t[c]);
        });
    if (!error.empty()) return ValueResult<OutcomeTable>::fail(error);
    return ValueResult<OutcomeTable>::ok(odds);
}

PlayerFigures FiguresFromProbabilities(const OutcomeTable& p, int decimals) {
    PlayerFigures figures;
    for (std::size_t i = 1; i <= 13; ++i)
        for (std::size_t c = 0; c < 3; ++c) {
            char buffer[64];
            // For example, 0.455 prints "45.50" and becomes "45.5", and 0.3 becomes "30". The
            // point test keeps the zeros of "30" when decimals is 0 and no point is printed.
            std::snprintf(buffer, sizeof buffer, "%.*f", decimals, p[i][ColumnOutcomes[c]] * 100);
            std::string s = buffer;
            if (s.find('.') != std::string::npos) {
                while (s.back() == '0') s.pop_back();
                if (s.back() == '.') s.pop_back();
            }
            // A tiny negative probability rounds to "-0.00", is trimmed to "-0" and is shown as
            // "0".
            if (s == "-0") s = "0";
            figures.Text[i][c] = s;
        }
    return figures;
}

}  // namespace brenvik
