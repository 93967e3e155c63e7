#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brenvik {

// The text cells of a page in one buffer, each cell followed by a NUL (a cell never holds
// one: control characters and blanks are gone from it). Every 64th cell's offset is kept,
// and the last one looked up, so that reading on from it is cheap: a page of millions of
// one-letter cells costs about twice their text, not a string per cell.
class TextCells {
  public:
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // 0-based; the view holds until the next change.
    std::string_view operator[](std::size_t i) const;

    void clear();
    void reserve(std::size_t bytes) { text_.reserve(bytes); }
    void push_back(std::string_view cell);
    // Text added to the last cell.
    void appendToLast(std::string_view text);

    std::vector<std::string> toVector() const;

  private:
    static constexpr std::size_t MarkStep = 64;

    std::string text_;
    std::vector<uint32_t> marks_;  // offset of cells 0, 64, 128, ...
    std::size_t count_ = 0;
    mutable std::size_t cursorIndex_ = 0;
    mutable std::size_t cursorOffset_ = 0;
};

}  // namespace brenvik
