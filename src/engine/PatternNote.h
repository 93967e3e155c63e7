#pragma once
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace brenvik {

// The note of a pattern, shown under the pattern list. A library line writes it with "\" for a
// line break; shown, it has one blank in front and a line break and a blank for each "\".
// Notes read from a library file stay as read (CP932) until one is shown: most never are.
class PatternNote {
  public:
    PatternNote() = default;
    explicit PatternNote(std::string text) : text_(std::move(text)) {}
    PatternNote& operator=(std::string text) {
        text_ = std::move(text);
        bytes_ = false;
        return *this;
    }

    // A note as a library line writes it, as text, or as the line's bytes.
    static PatternNote fromLibraryText(std::string_view text);
    static PatternNote fromLibraryBytes(std::string_view bytes);

    // The note as shown.
    std::string text() const;
    operator std::string() const { return text(); }
    std::size_t find(std::string_view what, std::size_t pos = 0) const {
        return text().find(what, pos);
    }

    friend bool operator==(const PatternNote& a, std::string_view b) { return a.text() == b; }
    friend bool operator==(const PatternNote& a, const PatternNote& b) {
        return a.text() == b.text();
    }
    friend std::ostream& operator<<(std::ostream& out, const PatternNote& note);

  private:
    std::string text_;    // the note as shown, or the bytes of a library line
    bool bytes_ = false;  // text_ holds the bytes
};

}  // namespace brenvik
