// A page of one short piece repeated to 2 MiB, as a page of countless tiny tags or cells
// that a download may bring: the page reader must take it in memory near the page's own size.
// CI runs this with an RSS limit that a reader keeping a string and a vector per tag broke.
#include <cstddef>
#include <cstdint>
#include <string>

#include "official/clsHtmlGet.h"
#include "official/clsHtmlResult.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    constexpr std::size_t PageBytes = std::size_t{2} << 20;
    if (size == 0 || size > 64) return 0;
    const std::string piece(reinterpret_cast<const char*>(data), size);
    std::string page;
    page.reserve(PageBytes);
    while (page.size() + piece.size() <= PageBytes) page += piece;

    brenvik::clsHtmlResult reader;
    (void)reader.ReadPage(page, "");
    brenvik::clsHtmlGet get;
    get.SetPage(page);
    (void)get.GetHtmlTitle();
    return 0;
}
