/*
 * Gives 1-based read access over either a TextCells or a vector of strings, whichever one the
 * object was built with. Bad indexes, bad match numbers and texts that are not dates become
 * run-time errors through err::raise. The date helpers parse with the clock's current year as the
 * default year.
 */
#include "official/PageCells.h"

#include "app/Clock.h"
#include "app/RuntimeError.h"
#include "official/clsHtmlToto.h"

namespace brenvik {

namespace {

bool parse(const std::string& text, DateTime& out) {
    return ParseJapaneseDate(text, clock().currentYear(), out);
}

}  // namespace

std::string PageCells::operator[](std::size_t i) const {
    // Turns the 1-based index into a 0-based one without a check; at adds the range check.
    if (text_) return std::string((*text_)[i - 1]);
    return (*list_)[i - 1];
}

std::string PageCells::at(std::size_t i) const {
    if (i < 1 || i > size()) err::raise(err::SubscriptOutOfRange);
    return (*this)[i];
}

int PageCells::matchNumber(const std::string& cell, int max) {
    // "7" with max 13 gives 7. A leading zero such as "07", more than two characters, or a value
    // over max such as "14" all give 0.
    if (cell.empty() || cell.size() > 2 || cell[0] == '0') return 0;
    int n = 0;
    for (const char c : cell) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n <= max ? n : 0;
}

std::size_t PageCells::matchSlot(int n) {
    if (n < 1 || n > 13) err::raise(err::SubscriptOutOfRange);
    return static_cast<std::size_t>(n);
}

bool PageCells::isDate(const std::string& text) {
    DateTime d;
    // A text with only a time has a zero date part, so it is not a date here.
    return parse(text, d) && !d.datePart().isZero();
}

DateTime PageCells::dateOf(const std::string& text) {
    DateTime d;
    if (!parse(text, d) || d.datePart().isZero()) err::raise(err::TypeMismatch);
    return d.datePart();
}

DateTime PageCells::timeOf(const std::string& text) {
    DateTime d;
    if (!parse(text, d)) err::raise(err::TypeMismatch);
    // Keeps only the hour, minute and second, and drops any date.
    return DateTime::fromTime(d.hour(), d.minute(), d.second());
}

}  // namespace brenvik
