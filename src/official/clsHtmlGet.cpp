/*
 * Loads a page from the network, a file or memory into a clsHtmlData, then reads it back as text
 * cells, a title or single items. Every load first clears the tokenizer, so a failed load leaves
 * an empty page with Count 0. GetTextData and GetHtmlTitle each walk the stored page afresh with
 * ForEach. GetPlusAddrees stands apart and joins addresses by path segments.
 */
#include "official/clsHtmlGet.h"

#include "app/RuntimeError.h"
#include "app/Utf8.h"

namespace brenvik {

namespace {

// Blanks, ideographic blanks and tabs out of a name.
void removeBlanks(std::string_view name, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == ' ' || c == '\t') continue;
        // The three-byte UTF-8 sequence is skipped whole: i moves past two bytes here and the loop
        // step takes the third.
        if (name.compare(i, 3, "\xE3\x80\x80") == 0) {
            i += 2;
            continue;
        }
        out.push_back(c);
    }
}

std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t hit; (hit = text.find(sep, start)) != std::string::npos; start = hit + 1)
        parts.push_back(text.substr(start, hit - start));
    // The text after the last separator is always added, so n separators give n + 1 parts and an
    // empty text gives one empty part.
    parts.push_back(text.substr(start));
    return parts;
}

bool isLineBreak(std::string_view name) {
    return utf8::length(name) == 2 && utf8::equalsIgnoreCase(name, "BR");
}

}  // namespace

void clsHtmlGet::clear() {
    html_.GetHtmlData(std::string());
}

int32_t clsHtmlGet::tokenize(std::string strText) {
    return html_.GetHtmlData(std::move(strText));
}

int32_t clsHtmlGet::GetHttp(const std::string& strUrl, const std::string& strProxy,
                            OwnerWindow* objOwnerForm, uint8_t bytCode) {
    clear();
    if (!net_.Connection()) return 0;
    // url_ changes only once a connection exists; without one, the old address stays and the page
    // is empty.
    url_ = strUrl;
    return tokenize(net_.GetHttpDataString(strUrl, strProxy, objOwnerForm, bytCode));
}

int32_t clsHtmlGet::GetFile(const std::string& strFileName) {
    clear();
    std::string text;
    if (file_.LoadFromFile(strFileName, text)) tokenize(std::move(text));
    return Count();
}

int32_t clsHtmlGet::SetPage(std::string strText) {
    clear();
    utf8::sanitizeInPlace(strText);
    return tokenize(std::move(strText));
}

bool clsHtmlGet::SaveToFile(const std::string& strFileName) {
    return file_.SaveToFile(strFileName, html_.Text());
}

int32_t clsHtmlGet::GetTextData(TextCells& cells) const {
    cells.clear();
    // No cell is longer than its piece of the page, and each piece is followed by at least
    // the "<" of the next tag, which pays for the cell's end mark.
    cells.reserve(html_.Text().size());
    bool join = false;
    std::string name;
    html_.ForEach([&](const HtmlToken& t) {
        // Head items, the body tags themselves and pieces inside a multi-piece comment all arrive
        // with InBody false and are skipped.
        if (!t.InBody) return;
        removeBlanks(t.Name, name);
        if (t.IsTag) {
            // Every tag sets join afresh, so only a text piece right after a BR tag joins the
            // previous cell: "12<br>34" gives the one cell "1234".
            join = isLineBreak(name);
        } else if (!join) {
            // Blanks are removed throughout, not only trimmed, so the text "1 234" becomes the
            // cell "1234".
            cells.push_back(name);
        } else {
            cells.appendToLast(name);
        }
    });
    return static_cast<int32_t>(cells.size());
}

int32_t clsHtmlGet::GetTextData(std::vector<std::string>& strList) const {
    TextCells cells;
    GetTextData(cells);
    strList = cells.toVector();
    return static_cast<int32_t>(strList.size());
}

std::string clsHtmlGet::GetHtmlTitle() const {
    std::string title;
    bool collecting = false;
    std::string name;
    html_.ForEach([&](const HtmlToken& t) {
        if (t.InBody) return;
        bool titleTag = false;
        if (t.IsTag && !t.IsComment) {
            removeBlanks(t.Name, name);
            titleTag = utf8::equalsIgnoreCase(name, "title");
        }
        // Testing the end tag before appending and the start tag after keeps both title tags out
        // of the result; every item between them is appended as its normalised text.
        if (titleTag && t.IsEndTag) collecting = false;
        if (collecting) title += t.Text;
        if (titleTag && !t.IsEndTag) collecting = true;
    });
    return title;
}

bool clsHtmlGet::SaveToImage(const std::string& strFileName, const std::string& strUrl,
                             const std::string& strProxy, OwnerWindow* objOwnerForm) {
    try {
        std::string bytes;
        if (net_.GetHttpData(strUrl, bytes, strProxy, objOwnerForm) <= 0) return false;
        return file_.SaveToBinaryFile(strFileName, bytes);
    } catch (const RuntimeError& e) {
        report_.error("SaveToImage", e);
    } catch (const std::exception& e) {
        report_.error("SaveToImage", e);
    }
    return false;
}

std::string clsHtmlGet::GetPlusAddrees(const std::string& Addrees1, const std::string& Addrees2) {
    // The scheme of the base is kept (the classic join knew only http).
    std::string scheme = "http://";
    std::string base = Addrees1;
    if (utf8::startsWithIgnoreCase(base, "http://")) {
        base.erase(0, 7);
    } else if (utf8::startsWithIgnoreCase(base, "https://")) {
        base.erase(0, 8);
        scheme = "https://";
    }
    const std::vector<std::string> baseParts = split(base, '/');
    if (!Addrees2.empty() && Addrees2[0] == '/') return scheme + baseParts[0] + Addrees2;

    long d = static_cast<long>(baseParts.size()) - 1;  // the document name is dropped
    std::string result;
    for (const std::string& part : split(Addrees2, '/')) {
        if (part == "..") {
            --d;
            continue;
        }
        if (result.empty()) {
            // When ".." climbs past the host, the host alone is kept.
            if (d <= 0) {
                result = baseParts[0] + "/";
            } else {
                for (long i = 0; i < d; ++i) result += baseParts[static_cast<std::size_t>(i)] + "/";
            }
        }
        result += part + "/";
    }
    if (!result.empty()) result.pop_back();
    return scheme + result;
}

HtmlItem clsHtmlGet::Item(int32_t lngIndex) const {
    HtmlItem item = html_.Item(lngIndex);
    std::string name;
    // Only Name loses its blanks; Text and Attributes stay as the tokenizer made them.
    removeBlanks(item.Name, name);
    item.Name = std::move(name);
    return item;
}

}  // namespace brenvik
