/*
 * Holds a page's cells in one string, each cell ended by '\0', and records the start offset of
 * every MarkStep-th cell in marks_. operator[] moves a mutable cursor forward from where it
 * stands, or jumps to the nearest earlier mark first, so reading cells in order costs one step
 * each. push_back and appendToLast keep every cell terminated, and nextCell relies on that.
 */
#include "official/TextCells.h"

#include <cstring>

#include "app/RuntimeError.h"

namespace brenvik {

namespace {

// Returns the offset just past the next '\0'; memchr always finds one because every cell is
// terminated.
std::size_t nextCell(const std::string& text, std::size_t offset) {
    return static_cast<std::size_t>(static_cast<const char*>(std::memchr(text.data() + offset, '\0',
                                                                         text.size() - offset)) -
                                    text.data()) +
           1;
}

}  // namespace

std::string_view TextCells::operator[](std::size_t i) const {
    if (i >= count_) err::raise(err::SubscriptOutOfRange);
    // A read before the cursor, or MarkStep or more cells after it, restarts from the mark at or
    // below i; nearer reads go on from the cursor.
    if (i < cursorIndex_ || i - cursorIndex_ >= MarkStep) {
        cursorIndex_ = i / MarkStep * MarkStep;
        cursorOffset_ = marks_[i / MarkStep];
    }
    for (; cursorIndex_ < i; ++cursorIndex_) cursorOffset_ = nextCell(text_, cursorOffset_);
    const std::size_t end = nextCell(text_, cursorOffset_) - 1;
    return std::string_view(text_).substr(cursorOffset_, end - cursorOffset_);
}

void TextCells::clear() {
    text_.clear();
    marks_.clear();
    count_ = cursorIndex_ = cursorOffset_ = 0;
}

void TextCells::push_back(std::string_view cell) {
    // The offset is taken before appending, so each mark is the start of cells 0, MarkStep,
    // 2·MarkStep and so on.
    if (count_ % MarkStep == 0) {
        // Offsets are 32 bits: far beyond any page a download can bring.
        if (text_.size() > UINT32_MAX) err::raise(err::OutOfMemory);
        marks_.push_back(static_cast<uint32_t>(text_.size()));
    }
    text_.append(cell);
    text_.push_back('\0');
    ++count_;
}

void TextCells::appendToLast(std::string_view text) {
    if (count_ == 0) return;
    // Drops the terminator and adds a new one, so the cell count and the marks stay valid.
    text_.pop_back();
    text_.append(text);
    text_.push_back('\0');
}

std::vector<std::string> TextCells::toVector() const {
    std::vector<std::string> cells;
    cells.reserve(count_);
    // Walks the terminators rather than count_; the two agree because every cell ends in '\0'.
    for (std::size_t offset = 0; offset < text_.size();) {
        const std::size_t next = nextCell(text_, offset);
        cells.emplace_back(text_, offset, next - 1 - offset);
        offset = next;
    }
    return cells;
}

}  // namespace brenvik
