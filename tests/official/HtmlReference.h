/*
 * Cuts a page into items by plain string handling, then derives text cells and the title from
 * them. items makes two passes: the first cuts the page into tag and text pieces, and the second
 * normalises each piece and classifies it, carrying comment and body state from piece to piece.
 * cells and title each rerun items; cells keeps only body items and title keeps only the rest.
 */
#pragma once
// The page tokenizer as first written: every item cut and kept as strings, straight from the
// description of the rules. The compact one must give the same items, cells and title.
#include <string>
#include <string_view>
#include <vector>

#include "app/Utf8.h"
#include "official/clsHtmlData.h"

namespace brenvik::reference {

// Scanning resumes after each match, so replacement text is never searched again.
inline void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    std::size_t pos = 0;
    for (std::size_t hit; (hit = text.find(from, pos)) != std::string::npos;
         pos = hit + from.size()) {
        out.append(text, pos, hit - pos);
        out.append(to);
    }
    out.append(text, pos, std::string::npos);
    text = std::move(out);
}

inline std::string normalise(std::string_view raw) {
    std::string text;
    for (char ch : raw) text.push_back(static_cast<unsigned char>(ch) < 32 ? ' ' : ch);
    while (text.find("  ") != std::string::npos) replaceAll(text, "  ", " ");
    replaceAll(text, "&lt;", "<");
    replaceAll(text, "&gt;", ">");
    replaceAll(text, "&quot;", "\"");
    // Decoding &amp; after &lt; but before &#169; turns "&amp;lt;" into "&lt;", yet turns
    // "&amp;#169;" into "(c)".
    replaceAll(text, "&amp;", "&");
    replaceAll(text, "&#169;", "(c)");
    replaceAll(text, "&#174;", "(r)");
    return utf8::trim(text);
}

inline std::vector<HtmlItem> items(const std::string& page) {
    struct Piece {
        std::string text;
        bool tag;
    };
    std::vector<Piece> raw;
    bool inTag = false, inText = false;
    std::size_t start = 0;
    // A tag runs from '<' to the next '>' and swallows any '<' inside it, so "<a <b>" is one
    // piece. A '>' outside a tag is text. Whatever is still open when the page ends is dropped.
    for (std::size_t i = 0; i < page.size(); ++i) {
        const char c = page[i];
        if (inTag) {
            if (c == '>') {
                raw.push_back({normalise(page.substr(start, i - start + 1)), true});
                inTag = false;
            }
        } else if (c == '<') {
            if (inText) raw.push_back({normalise(page.substr(start, i - start)), false});
            inText = false;
            inTag = true;
            start = i;
        } else if (!inText) {
            inText = true;
            start = i;
        }
    }
    std::vector<HtmlItem> out;
    bool inComment = false, inBody = false;
    for (Piece& piece : raw) {
        if (piece.text.empty()) continue;
        HtmlItem item;
        item.Text = piece.text;
        const std::string& t = item.Text;
        // An unclosed comment turns every following piece into a non-tag comment item, with InBody
        // left unset, up to and including the piece holding "-->".
        if (inComment) {
            item.IsComment = true;
            if (t.find("-->") != std::string::npos) inComment = false;
            out.push_back(item);
            continue;
        }
        if (piece.tag) {
            item.IsTag = true;
            if (t.rfind("<!--", 0) == 0) {
                item.IsComment = true;
                const bool closed = t.size() >= 3 && t.compare(t.size() - 3, 3, "-->") == 0;
                // Seven is the length of "<!---->", and "<!-- one -->" is named "one".
                if (closed && t.size() >= 7)
                    item.Name = utf8::trim(t.substr(4, t.size() - 7));
                else if (!closed)
                    inComment = true;
            } else {
                const std::string inner = t.substr(1, t.size() - 2);
                std::size_t s = 0;
                for (;;) {
                    // Blanks were already collapsed to single ones, so the split gives the name
                    // first. A blank before '>' leaves an empty last attribute.
                    const std::size_t blank = inner.find(' ', s);
                    item.Attributes.push_back(inner.substr(s, blank - s));
                    if (blank == std::string::npos) break;
                    s = blank + 1;
                }
                item.Name = item.Attributes[0];
                item.AttributeCount = static_cast<int32_t>(item.Attributes.size()) - 1;
            }
            // Comment names count too, so "<!--/x-->" becomes an end tag named "x".
            if (!item.Name.empty() && item.Name[0] == '/') {
                item.Name.erase(0, 1);
                item.IsEndTag = true;
            }
        } else {
            item.Name = t;
        }
        const bool bodyTag =
            item.IsTag && !item.IsComment && utf8::equalsIgnoreCase(item.Name, "body");
        // The flag is cleared before the item is stamped and set after it, which keeps both body
        // tags outside the body.
        if (bodyTag && item.IsEndTag) inBody = false;
        item.InBody = inBody;
        if (bodyTag && !item.IsEndTag) inBody = true;
        out.push_back(item);
    }
    return out;
}

// The name as the page readers see it: blanks, ideographic blanks and tabs gone.
inline std::string withoutBlanks(const std::string& name) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ' ' || name[i] == '\t') continue;
        if (name.compare(i, 3, "\xE3\x80\x80") == 0) {
            i += 2;
            continue;
        }
        out.push_back(name[i]);
    }
    return out;
}

inline std::vector<std::string> cells(const std::string& page) {
    std::vector<std::string> out;
    bool join = false;
    for (const HtmlItem& item : items(page)) {
        if (!item.InBody) continue;
        const std::string name = withoutBlanks(item.Name);
        // "<br />" joins the next text to the last cell, but "<Br/>", named "Br/", does not. Any
        // other tag ends the join, and a joined text with no cell before it is dropped.
        if (item.IsTag) {
            join = utf8::length(name) == 2 && utf8::equalsIgnoreCase(name, "BR");
        } else if (!join) {
            out.push_back(name);
        } else if (!out.empty()) {
            out.back() += name;
        }
    }
    return out;
}

inline std::string title(const std::string& page) {
    std::string out;
    bool collecting = false;
    for (const HtmlItem& item : items(page)) {
        if (item.InBody) continue;
        const bool titleTag = item.IsTag && !item.IsComment &&
                              utf8::equalsIgnoreCase(withoutBlanks(item.Name), "title");
        // The end tag is checked before appending and the start tag after, which leaves both tags
        // out. Several title pairs run together.
        if (titleTag && item.IsEndTag) collecting = false;
        if (collecting) out += item.Text;
        if (titleTag && !item.IsEndTag) collecting = true;
    }
    return out;
}

}  // namespace brenvik::reference
