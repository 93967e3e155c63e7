#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brenvik {

// One item of a page: a tag, a comment piece or a piece of text, in page order.
struct HtmlItem {
    std::string Text;  // as it stood in the page, normalised (blanks, entities)
    bool IsTag = false;
    bool IsEndTag = false;
    bool IsComment = false;
    bool InBody = false;  // between the body start and end tags (both outside)
    // Tag name without "/"; the inner text of a one-item comment; the text of a text item.
    std::string Name;
    // The tag content split at each blank; entry 0 is the name as written (with its "/").
    std::vector<std::string> Attributes;
    int32_t AttributeCount = 0;  // last index of Attributes
};

// An item as the tokenizer walks it: views that hold only while the visit lasts.
struct HtmlToken {
    std::string_view Raw;   // the piece of the page as it was cut
    std::string_view Text;  // normalised, as HtmlItem::Text
    std::string_view Name;  // as HtmlItem::Name
    bool IsTag = false;
    bool IsEndTag = false;
    bool IsComment = false;
    bool InBody = false;
};

// The tokenizer: page text to a flat item list, without an HTML library. It keeps the page
// text and no item at all: the items are cut again on every walk, so that a page of millions
// of tiny tags costs no more than its text.
class clsHtmlData {
  public:
    // Keeps the page and counts its items; returns their number.
    int32_t GetHtmlData(std::string strHtml);
    int32_t Count() const { return count_; }
    const std::string& Text() const { return text_; }

    // Every item in page order.
    void ForEach(const std::function<void(const HtmlToken&)>& visit) const;
    // Item lngIndex from 1 to Count(); an empty item for any other index.
    HtmlItem Item(int32_t lngIndex) const;
    // All items, 0-based: element i - 1 is item i. For small pages (tests).
    std::vector<HtmlItem> Items() const;
    static HtmlItem ToItem(const HtmlToken& token);

  private:
    // Where a walk may start again: every CheckpointStep-th item.
    struct Checkpoint {
        std::size_t pos = 0;
        bool inComment = false;
        bool inBody = false;
    };
    static constexpr int32_t CheckpointStep = 1024;

    std::string text_;
    int32_t count_ = 0;
    std::vector<Checkpoint> checkpoints_;
};

}  // namespace brenvik
