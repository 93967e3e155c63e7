/*
 * Checks the compact tokenizer in clsHtmlData and clsHtmlGet on hand-made pages, and in bulk
 * against reference::items, cells and title on random pages. The local items and cells helpers
 * also check that each call's returned count matches the size of what it filled. The item tests
 * look at how a page is cut, normalised and classified. The cell and title tests look at what
 * clsHtmlGet derives from those items.
 */
#include <gtest/gtest.h>

#include <random>

#include "HtmlReference.h"
#include "official/clsHtmlData.h"
#include "official/clsHtmlGet.h"

namespace brenvik {
namespace {

std::vector<HtmlItem> items(const std::string& html) {
    clsHtmlData data;
    const int32_t n = data.GetHtmlData(html);
    EXPECT_EQ(n, static_cast<int32_t>(data.Items().size()));
    return data.Items();
}

std::vector<std::string> texts(const std::string& html) {
    std::vector<std::string> out;
    for (const HtmlItem& item : items(html)) out.push_back(item.Text);
    return out;
}

std::vector<std::string> cells(const std::string& html) {
    clsHtmlGet page;
    page.SetPage(html);
    std::vector<std::string> out;
    const int32_t n = page.GetTextData(out);
    EXPECT_EQ(n, static_cast<int32_t>(out.size()));
    return out;
}

using Strings = std::vector<std::string>;

TEST(HtmlTokenizer, CutsTagsAndTextPieces) {
    EXPECT_EQ(texts("<a <b>x"), Strings{"<a <b>"});           // "<" inside a tag; tail dropped
    EXPECT_EQ(texts("a<b>c<d"), (Strings{"a", "<b>", "c"}));  // an unclosed tag is dropped
    EXPECT_EQ(texts("<p>  </p>"), (Strings{"<p>", "</p>"}));  // blank-only text is no item
    EXPECT_EQ(texts(""), Strings{});
    // A '>' outside any tag is ordinary text.
    EXPECT_EQ(texts(">x<y>"), (Strings{">x", "<y>"}));
}

TEST(HtmlTokenizer, NormalisesEveryItem) {
    struct Case {
        const char* page;
        const char* text;
    };
    // Each page is tag, text, tag, so item 1 is the text. Unknown entities such as &nbsp; stay as
    // written, and "&amp;lt;" is decoded only once.
    const Case cases[] = {
        {"<b>\ta\r\n\r\n  b\x01</b>", "a b"},
        {"<b>&lt;x&gt; &quot;q&quot; &amp;</b>", "<x> \"q\" &"},
        {"<b>&amp;#169; &#174;</b>", "(c) (r)"},
        {"<b>&amp;lt;</b>", "&lt;"},
        {"<b>&nbsp;</b>", "&nbsp;"},
        {"<b>&#8203;&copy;</b>", "&#8203;&copy;"},
    };
    for (const Case& c : cases) {
        const auto got = items(c.page);
        ASSERT_EQ(got.size(), 3u) << c.page;
        EXPECT_EQ(got[1].Text, c.text) << c.page;
        EXPECT_EQ(got[1].Name, c.text) << c.page;
        EXPECT_FALSE(got[1].IsTag);
    }
    // The newlines become blanks and every run collapses to one. The blank left before '>' is the
    // empty fourth attribute, so AttributeCount is 3.
    const auto tag = items("<td   class=\"a\"\n\nid=x >");
    ASSERT_EQ(tag.size(), 1u);
    EXPECT_EQ(tag[0].Text, "<td class=\"a\" id=x >");
    EXPECT_EQ(tag[0].Attributes, (Strings{"td", "class=\"a\"", "id=x", ""}));
    EXPECT_EQ(tag[0].AttributeCount, 3);
}

TEST(HtmlTokenizer, ClassifiesTagsEndTagsAndComments) {
    // Names keep their case. The closed comment gets a name but no attributes, and the end tag's
    // attribute list keeps its slash.
    const auto got = items("<TD><!-- one --></td><!--/x-->");
    ASSERT_EQ(got.size(), 4u);
    EXPECT_TRUE(got[0].IsTag);
    EXPECT_EQ(got[0].Name, "TD");
    EXPECT_EQ(got[0].AttributeCount, 0);
    EXPECT_TRUE(got[1].IsTag && got[1].IsComment);
    EXPECT_EQ(got[1].Name, "one");
    EXPECT_TRUE(got[1].Attributes.empty());
    EXPECT_TRUE(got[2].IsEndTag);
    EXPECT_EQ(got[2].Name, "td");
    EXPECT_EQ(got[2].Attributes, Strings{"/td"});
    // A comment's name that begins with "/" counts as an end tag, as the classic reader did.
    EXPECT_TRUE(got[3].IsComment && got[3].IsEndTag);
    EXPECT_EQ(got[3].Name, "x");
}

TEST(HtmlTokenizer, CommentHoldingAngleBracketStaysOutOfTheCells) {
    const std::string page =
        "<body><p>before</p><!-- if (a > b) <p>hidden</p> --><p>after</p></body>";
    const auto got = items(page);
    // <body> <p> before </p> "<!-- if (a >" "b)" "<p>" "hidden" "</p>" "-->" <p> after </p> </body>
    ASSERT_EQ(got.size(), 14u);
    // The first '>' inside the comment closes its opening piece without "-->". So the pieces up to
    // the text "-->" are comment items, and these are never marked as in the body.
    EXPECT_EQ(got[4].Text, "<!-- if (a >");
    EXPECT_TRUE(got[4].IsTag && got[4].IsComment && got[4].InBody);
    EXPECT_EQ(got[4].Name, "");
    for (std::size_t i = 5; i <= 9; ++i) {
        EXPECT_TRUE(got[i].IsComment) << i;
        EXPECT_FALSE(got[i].IsTag) << i;
        EXPECT_FALSE(got[i].InBody) << i;
    }
    EXPECT_FALSE(got[10].IsComment);
    // Because they are outside the body, the commented-out paragraph gives no cell.
    EXPECT_EQ(cells(page), (Strings{"before", "after"}));
}

TEST(HtmlTokenizer, BodyTagsInAnyCase) {
    for (const char* page : {"<p>out</p><body>in</body>tail<p>x</p>",
                             "<p>out</p><BODY bgcolor=white>in</BODY>tail<p>x</p>",
                             "<p>out</p><Body>in</bOdY>tail<p>x</p>"}) {
        const auto got = items(page);
        // Items 3, 4 and 5 are the body start tag, "in" and the body end tag, whatever their case
        // or attributes.
        EXPECT_FALSE(got[3].InBody) << page;  // the start tag itself is outside
        EXPECT_TRUE(got[4].InBody) << page;
        EXPECT_FALSE(got[5].InBody) << page;  // and so is the end tag
        // "tail" and "x" follow the body end, so only "in" is a cell.
        EXPECT_EQ(cells(page), Strings{"in"}) << page;
    }
    // A comment naming the body does not open it.
    EXPECT_EQ(cells("<!--body--><p>x</p>"), Strings{});
}

TEST(HtmlTextCells, LineBreaksJoinAndBlanksGo) {
    struct Case {
        const char* body;
        Strings cells;
    };
    // A leading <br> drops the text after it, since no cell exists yet. Tabs and ideographic
    // blanks vanish from cells, and "&nbsp;" stays as written. A closed comment counts as a tag,
    // so the text right after it starts a new cell.
    const Case cases[] = {
        {"a<br>b<br>c", {"abc"}},
        {"<br>a<p>b</p>", {"b"}},
        {"abc<br><b>def</b>", {"abc", "def"}},
        {"abc<BR>def<Br/>ghi<br />jkl", {"abcdef", "ghijkl"}},
        {"<td>2009年 3月　7日\t</td><td>x</td>", {"2009年3月7日", "x"}},
        {"<td>&nbsp;</td>", {"&nbsp;"}},
        {"<td>a</td><!-- c --><br>b", {"ab"}},
        {"<td>a</td><!-- c -->b", {"a", "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cells(std::string("<html><body>") + c.body + "</body></html>"), c.cells)
            << c.body;
}

// The items are the body start tag, a million <b> tags, the junk text, and "<</body>". The last is
// one tag because the stray '<' swallows the end tag, giving 1,000,003 items in all. The body
// therefore never closes, and the junk is the only cell.
TEST(HtmlTokenizer, AMillionTinyTagsAndJunk) {
    std::string page = "<body>";
    for (int i = 0; i < 1000000; ++i) page += "<b>";
    page += std::string("x\0\xff\xfe<", 5) + "</body>";
    clsHtmlGet get;
    EXPECT_EQ(get.SetPage(page), 1000003);
    std::vector<std::string> out;
    EXPECT_EQ(get.GetTextData(out), 1);
}

void expectSameItem(const HtmlItem& got, const HtmlItem& want) {
    EXPECT_EQ(got.Text, want.Text);
    EXPECT_EQ(got.Name, want.Name);
    EXPECT_EQ(got.IsTag, want.IsTag);
    EXPECT_EQ(got.IsEndTag, want.IsEndTag);
    EXPECT_EQ(got.IsComment, want.IsComment);
    EXPECT_EQ(got.InBody, want.InBody);
    EXPECT_EQ(got.Attributes, want.Attributes);
    EXPECT_EQ(got.AttributeCount, want.AttributeCount);
}

// Pages of the pieces that the rules turn on, in random order; the compact tokenizer keeps
// nothing per item and cuts the page again on every walk, so it must agree with the
// straightforward one on every item, every cell and the title.
TEST(HtmlTokenizer, AgreesWithTheStraightforwardTokenizer) {
    static const char* const pieces[] = {
        "<",       ">",       "<!--",     "-->",        "--",   "&gt;", "&lt;", "&amp;", "&#169;",
        "&quot;",  " ",       "  ",       "\t",         "\r\n", "\x01", "body", "BODY",  "/",
        "br",      "Br",      "title",    "　",         "x",    "日本", "a b",  "<br>",  "<body>",
        "</body>", "<title>", "</title>", "<!-- c -->", "<td>", "&"};
    // A fixed seed makes every run draw the same pages, so a failure can be replayed.
    std::mt19937 random(25);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    for (int round = 0; round < 3000; ++round) {
        // Mostly small pages; some long enough to be walked again from a kept position.
        const int length = round % 100 == 0 ? 6000 : static_cast<int>(random() % 40);
        std::string page;
        for (int i = 0; i < length; ++i) page += pieces[pick(random)];
        // Long pages are left out of failure messages.
        SCOPED_TRACE(page.size() < 300 ? page : "(long page)");

        const std::vector<HtmlItem> want = reference::items(page);
        clsHtmlData data;
        ASSERT_EQ(data.GetHtmlData(page), static_cast<int32_t>(want.size()));
        const std::vector<HtmlItem> got = data.Items();
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) expectSameItem(got[i], want[i]);

        clsHtmlGet get;
        get.SetPage(page);
        std::vector<std::string> cellsGot;
        get.GetTextData(cellsGot);
        EXPECT_EQ(cellsGot, reference::cells(page));
        EXPECT_EQ(get.GetHtmlTitle(), reference::title(page));
        if (!want.empty()) {
            // Item is 1-based and returns the name with blanks removed. So a random item is
            // checked against the reference copy, adjusted the same way.
            const auto k = static_cast<int32_t>(random() % want.size());
            HtmlItem w = want[static_cast<std::size_t>(k)];
            w.Name = reference::withoutBlanks(w.Name);
            expectSameItem(get.Item(k + 1), w);
        }
        // Later rounds are skipped once any check has failed.
        if (HasFailure()) return;
    }
}

TEST(HtmlTitle, TakesTheRawTextBetweenTheTitleTags) {
    clsHtmlGet page;
    page.SetPage(
        "<html><head><TITLE>toto  くじ情報 <b>x</b></title></head>"
        "<body><title>not this</title></body></html>");
    // The title joins the items' normalised texts, tags included, with no separator. So the double
    // blank shrinks and the blank before <b> goes, while the title inside the body is ignored. A
    // page without a title gives an empty string.
    EXPECT_EQ(page.GetHtmlTitle(), "toto くじ情報<b>x</b>");
    page.SetPage("<html><head></head></html>");
    EXPECT_EQ(page.GetHtmlTitle(), "");
}

}  // namespace
}  // namespace brenvik
