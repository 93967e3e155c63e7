/*
 * Turns a note from a library line into its shown form: a leading blank, and a CR LF and a blank
 * in place of each backslash. Text notes convert at once; byte notes stay raw and convert from
 * CP932 on every text() call.
 */
#include "engine/PatternNote.h"

#include <ostream>

#include "app/Cp932.h"

namespace brenvik {
namespace {

// Example: "a\b" becomes " a\r\n b".
std::string shown(std::string_view text) {
    std::string out = " ";
    out.reserve(text.size() + 8);
    for (char c : text) {
        if (c == '\\') {
            out += "\r\n ";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

PatternNote PatternNote::fromLibraryText(std::string_view text) {
    return PatternNote(shown(text));
}

PatternNote PatternNote::fromLibraryBytes(std::string_view bytes) {
    PatternNote note;
    note.text_ = bytes;
    note.bytes_ = true;
    return note;
}

std::string PatternNote::text() const {
    // "\" is also the second byte of some CP932 characters: replaced only once converted.
    return bytes_ ? shown(cp932::toUtf8(text_)) : text_;
}

std::ostream& operator<<(std::ostream& out, const PatternNote& note) {
    return out << note.text();
}

}  // namespace brenvik
