#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brenvik {

// The role codes of one pattern. A library holds some 1.6 million of them, so a list whose
// codes are all digits of one length is packed: each code is a number in base r (r = its
// largest digit + 1, at least 2), the first digit the most significant, stored in as few
// bytes as r^length needs. Any other list (codes of different lengths or with other
// characters, an empty code, codes too long for 64 bits) keeps its texts. The form follows
// from the codes alone: two lists of the same codes are stored alike.
//
// It reads as a list of texts: size(), [i], iteration and comparison give the code texts.
class PatternCodes {
  public:
    class const_iterator {
      public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::string;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string;

        const_iterator() = default;
        const_iterator(const PatternCodes* codes, std::size_t index)
            : codes_(codes), index_(index) {}
        std::string operator*() const { return (*codes_)[index_]; }
        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator old = *this;
            ++index_;
            return old;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.index_ == b.index_;
        }

      private:
        const PatternCodes* codes_ = nullptr;
        std::size_t index_ = 0;
    };
    using iterator = const_iterator;
    using value_type = std::string;
    using size_type = std::size_t;

    PatternCodes() = default;
    explicit PatternCodes(const std::vector<std::string>& codes);
    PatternCodes& operator=(const std::vector<std::string>& codes);

    // The codes of a text as the library writes them, split at single blanks (an empty text
    // has none): the same list as PatternCodes(basPattern::SplitCodes(text)).
    static PatternCodes fromText(std::string_view text);
    // The same for the usual text, codes of one length of the digits 0 to 2 joined by single
    // blanks, read eight characters at a time without a text for each code; nothing for any
    // other text (which may then be in another code page: no byte of it was taken).
    static std::optional<PatternCodes> fromDigitsText(std::string_view text);
    // For each code of `second` in order, each code of `first` followed by it.
    static PatternCodes composed(const PatternCodes& first, const PatternCodes& second);

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    std::string operator[](std::size_t i) const;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, count_}; }
    std::vector<std::string> texts() const;
    operator std::vector<std::string>() const { return texts(); }
    // The codes joined by single blanks, as the library writes them.
    std::string joined() const;
    // How many codes have each length, as (length, count) pairs in ascending length.
    std::vector<std::pair<std::size_t, uint64_t>> lengthCounts() const;

    // Packed: every code is codeLength() digits of base radix().
    bool packed() const { return width_ > 0; }
    std::size_t codeLength() const { return length_; }
    uint32_t radix() const { return radix_; }
    // The digits (0..9) of `count` packed codes from `first` into out, codeLength() per code.
    void decodeDigits(std::size_t first, std::size_t count, uint8_t* out) const;

    friend bool operator==(const PatternCodes& a, const PatternCodes& b);
    friend bool operator==(const PatternCodes& a, const std::vector<std::string>& b);

  private:
    static constexpr std::size_t Padding = 8;  // a code is read as 8 bytes at once

    void pack(const std::vector<std::string>& codes);
    uint64_t number(std::size_t i) const;
    // The codes from `first` as digits plus `zero`, each `stride` after the one before.
    template <class Out>
    void decodeTo(std::size_t first, std::size_t count, Out* out, Out zero,
                  std::size_t stride) const;
    void setShape(std::size_t count, std::size_t length, uint32_t radix);
    void store(std::size_t i, uint64_t value);

    std::size_t count_ = 0;
    uint32_t radix_ = 0;
    uint8_t length_ = 0;
    uint8_t width_ = 0;           // bytes per packed code; 0 = texts_ holds the codes
    std::vector<uint8_t> bytes_;  // count_ * width_ bytes, then Padding
    std::vector<std::string> texts_;
};

}  // namespace brenvik
