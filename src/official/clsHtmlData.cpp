/*
 * Tokenizes a page held as one string into tags, comment pieces and text pieces without storing
 * any item. GetHtmlData keeps the text, walks it once with HtmlWalker to count the items, and
 * records a Checkpoint of the walker's position and comment and body state before every
 * CheckpointStep-th item. Item resumes a fresh walker from the nearest checkpoint and steps
 * forward, while ForEach and Items walk from the start. ToItem turns a token, whose views point
 * into the page or the walker's buffers, into an owning HtmlItem.
 */
#include "official/clsHtmlData.h"

#include <cstring>
#include <limits>

#include "app/RuntimeError.h"
#include "app/Utf8.h"

namespace brenvik {

namespace {

void replaceAll(std::string& text, std::string_view from, std::string_view to,
                std::string& scratch) {
    // Text without the pattern returns untouched, so scratch is not touched and text keeps its
    // buffer.
    if (text.find(from) == std::string::npos) return;
    scratch.clear();
    std::size_t pos = 0;
    for (std::size_t hit; (hit = text.find(from, pos)) != std::string::npos;
         pos = hit + from.size()) {
        scratch.append(text, pos, hit - pos);
        scratch.append(to);
    }
    scratch.append(text, pos, std::string::npos);
    // Swapping hands scratch the old buffer, which the next call reuses instead of allocating.
    text.swap(scratch);
}

// Control characters to blanks, blank runs to one blank, the six entities, then trimmed.
// Works on bytes: every character it looks at is ASCII, and UTF-8 never hides one.
void normalise(std::string_view raw, std::string& text, std::string& scratch) {
    text.clear();
    for (char ch : raw) {
        const char c = static_cast<unsigned char>(ch) < 32 ? ' ' : ch;
        // Control characters already count as blanks here, so a tab followed by a blank collapses
        // to one blank.
        if (c == ' ' && !text.empty() && text.back() == ' ') continue;
        text.push_back(c);
    }
    if (text.find('&') != std::string::npos) {
        replaceAll(text, "&lt;", "<", scratch);
        replaceAll(text, "&gt;", ">", scratch);
        replaceAll(text, "&quot;", "\"", scratch);
        // &amp; is replaced after the others so that "&amp;lt;" comes out as the text "&lt;"
        // rather than "<".
        replaceAll(text, "&amp;", "&", scratch);
        replaceAll(text, "&#169;", "(c)", scratch);
        replaceAll(text, "&#174;", "(r)", scratch);
    }
    // Runs are already collapsed, so at most one blank sits at each end.
    if (!text.empty() && text.back() == ' ') text.pop_back();
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
}

bool startsWith(std::string_view s, std::string_view p) {
    return s.substr(0, p.size()) == p;
}
bool endsWith(std::string_view s, std::string_view p) {
    return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}

// Whether normalising would change the piece: a control character, two blanks in a row, the
// "&" of an entity, or a blank at either end. Most pieces are clean and are taken as they are.
bool needsNormalising(std::string_view raw) {
    if (raw.empty()) return false;
    if (raw.front() == ' ' || raw.back() == ' ') return true;
    char previous = 0;
    for (const char c : raw) {
        // These tests mirror normalise: a piece that normalising would change must be caught here,
        // or it is passed on raw.
        if (static_cast<unsigned char>(c) < 32 || c == '&' || (c == ' ' && previous == ' '))
            return true;
        previous = c;
    }
    return false;
}

// Nothing but blanks and control characters: empty once normalised.
bool isBlankPiece(std::string_view raw) {
    for (char c : raw)
        if (static_cast<unsigned char>(c) > 32) return false;
    return true;
}

}  // namespace

// Cuts the page into pieces and classifies them, one item at a time. A tag runs from "<" to
// the next ">", a text piece up to the next "<"; what is left open at the end is dropped.
class HtmlWalker {
  public:
    HtmlWalker(std::string_view page, std::size_t pos, bool inComment, bool inBody)
        : page_(page), pos_(pos), inComment_(inComment), inBody_(inBody) {}

    std::size_t pos() const { return pos_; }
    bool inComment() const { return inComment_; }
    bool inBody() const { return inBody_; }

    // The next item, or false at the end of the page.
    bool next(HtmlToken& t) {
        for (;;) {
            if (pos_ >= page_.size()) return false;
            const char* base = page_.data();
            const bool tag = page_[pos_] == '<';
            // A tag searches for ">" from just after its "<"; a text piece stops before the next
            // "<", which then starts the next piece.
            const void* stop = std::memchr(base + pos_ + (tag ? 1 : 0), tag ? '>' : '<',
                                           page_.size() - pos_ - (tag ? 1 : 0));
            if (!stop) {
                // An unclosed tag or trailing text with no later "<" is dropped, and the walk ends
                // for good.
                pos_ = page_.size();
                return false;
            }
            const std::size_t end =
                static_cast<std::size_t>(static_cast<const char*>(stop) - base) + (tag ? 1 : 0);
            const std::string_view raw = page_.substr(pos_, end - pos_);
            pos_ = end;
            // Blank text pieces are skipped without being counted, so Count, Item and ForEach all
            // agree on item numbers.
            if (!tag && isBlankPiece(raw)) continue;
            classify(raw, tag, t);
            return true;
        }
    }

  private:
    void classify(std::string_view raw, bool tag, HtmlToken& t) {
        t = HtmlToken{};
        t.Raw = raw;
        if (needsNormalising(raw)) {
            normalise(raw, text_, scratch_);
            t.Text = text_;
        } else {
            t.Text = raw;
        }
        // Inside an open comment every piece, tag or text, becomes a comment item with no name and
        // with IsTag and InBody false; the piece holding "-->" ends the comment.
        if (inComment_) {
            t.IsComment = true;
            if (t.Text.find("-->") != std::string_view::npos) inComment_ = false;
            return;
        }
        std::string_view name;
        if (tag) {
            t.IsTag = true;
            const std::string_view text = t.Text;
            if (startsWith(text, "<!--")) {
                t.IsComment = true;
                // A comment closed in the same tag is named by its trimmed inner text; seven bytes
                // are the least that hold both "<!--" and "-->".
                if (endsWith(text, "-->") && text.size() >= 7) {
                    name_ = utf8::trim(text.substr(4, text.size() - 7));
                    name = name_;
                } else if (!endsWith(text, "-->")) {
                    inComment_ = true;
                }
            } else {
                const std::string_view inner = text.substr(1, text.size() - 2);
                // Normalising left single blanks, so the name is everything before the first
                // blank: for "<a href=x>" it is "a".
                name = inner.substr(0, inner.find(' '));
            }
            if (!name.empty() && name[0] == '/') {
                name.remove_prefix(1);
                t.IsEndTag = true;
            }
        } else {
            name = t.Text;
        }
        t.Name = name;
        const bool bodyTag = t.IsTag && !t.IsComment && utf8::equalsIgnoreCase(name, "body");
        // Clearing before the store and setting after it leaves both body tags themselves with
        // InBody false.
        if (bodyTag && t.IsEndTag) inBody_ = false;
        t.InBody = inBody_;
        if (bodyTag && !t.IsEndTag) inBody_ = true;
    }

    std::string_view page_;
    std::size_t pos_;
    bool inComment_;
    bool inBody_;
    std::string text_;
    std::string name_;
    std::string scratch_;
};

int32_t clsHtmlData::GetHtmlData(std::string strHtml) {
    text_ = std::move(strHtml);
    count_ = 0;
    checkpoints_.clear();
    HtmlWalker walker(text_, 0, false, false);
    HtmlToken t;
    for (;;) {
        // The checkpoint is taken before item count_ + 1 is cut, so checkpoint j holds the walker
        // state just before item j × 1024 + 1.
        if (count_ % CheckpointStep == 0)
            checkpoints_.push_back({walker.pos(), walker.inComment(), walker.inBody()});
        if (!walker.next(t)) break;
        // The count is an int32 for the 1-based item API, so a page with more items raises
        // overflow instead of wrapping.
        if (count_ == std::numeric_limits<int32_t>::max()) err::raise(err::Overflow);
        ++count_;
    }
    return count_;
}

void clsHtmlData::ForEach(const std::function<void(const HtmlToken&)>& visit) const {
    HtmlWalker walker(text_, 0, false, false);
    HtmlToken t;
    while (walker.next(t)) visit(t);
}

HtmlItem clsHtmlData::ToItem(const HtmlToken& token) {
    HtmlItem item;
    item.Text = std::string(token.Text);
    item.IsTag = token.IsTag;
    item.IsEndTag = token.IsEndTag;
    item.IsComment = token.IsComment;
    item.InBody = token.InBody;
    item.Name = std::string(token.Name);
    if (token.IsTag && !token.IsComment) {
        const std::string_view inner = token.Text.substr(1, token.Text.size() - 2);
        std::size_t start = 0;
        for (;;) {
            const std::size_t blank = inner.find(' ', start);
            // With no blank left, blank is npos and the substring runs to the end, so the last
            // part is added once and the loop stops.
            item.Attributes.emplace_back(inner.substr(start, blank - start));
            if (blank == std::string_view::npos) break;
            start = blank + 1;
        }
        // "<a href=x>" gives Attributes "a" and "href=x" with AttributeCount 1; "<br>" gives 0,
        // and comment tags keep 0 with no attributes.
        item.AttributeCount = static_cast<int32_t>(item.Attributes.size()) - 1;
    }
    return item;
}

HtmlItem clsHtmlData::Item(int32_t lngIndex) const {
    if (lngIndex < 1 || lngIndex > count_) return {};
    const std::size_t k = static_cast<std::size_t>(lngIndex - 1);
    const Checkpoint& c = checkpoints_[k / CheckpointStep];
    HtmlWalker walker(text_, c.pos, c.inComment, c.inBody);
    HtmlToken t;
    // For item 2050, k is 2049, checkpoint 2 stands before item 2049, one item is skipped, and the
    // next call returns item 2050.
    for (std::size_t skip = k % CheckpointStep; skip > 0; --skip) walker.next(t);
    walker.next(t);
    return ToItem(t);
}

std::vector<HtmlItem> clsHtmlData::Items() const {
    std::vector<HtmlItem> items;
    items.reserve(static_cast<std::size_t>(count_));
    // Each token's views are copied into an HtmlItem before the next token overwrites the walker
    // buffers they may point into.
    ForEach([&items](const HtmlToken& t) { items.push_back(ToItem(t)); });
    return items;
}

}  // namespace brenvik
