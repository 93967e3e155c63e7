/*
 * Decodes the cell numbers of the singles drawing and keeps the current page of a list shown ten
 * to a page. Every page move goes through MovePage, which clamps to 1..PageCount, and SetCount
 * always returns to page 1.
 */
#include "window/SinglePaging.h"

#include <algorithm>

namespace brenvik {

std::optional<SingleCell> SingleCell::FromNumber(int32_t number) {
    // For example, 3121 gives slot 3, match 12, outcome 1, while 3125 yields outcome 5 and is
    // rejected.
    SingleCell c{number / 1000, (number % 1000) / 10, number % 10};
    if (number < 0 || c.slot < 1 || c.slot > 10 || c.match < 1 || c.match > 13 || c.outcome > 2)
        return std::nullopt;
    return c;
}

void SinglePaging::SetCount(int32_t count) {
    // A negative count becomes 0, and PageCount is then (0 - 1) / 10 + 1 = 1, because the division
    // truncates toward zero, so std::clamp always gets a valid range.
    count_ = std::max(count, 0);
    page_ = 1;
}

void SinglePaging::MovePage(int32_t page) {
    page_ = std::clamp(page, 1, PageCount());
}

void SinglePaging::PageMove(int32_t code) {
    switch (code) {
        case 1:
            TopPage();
            break;
        case 2:
            PreviousPage();
            break;
        case 3:
            NextPage();
            break;
        case 4:
            EndPage();
            break;
        default:
            break;
    }
}

std::string SinglePaging::PageLabel() const {
    return std::to_string(page_) + "/" + std::to_string(PageCount());
}

int32_t SinglePaging::VisibleButtons(bool buttonsVisible) const {
    return buttonsVisible ? std::min(PageCount(), MaxButtons) : 0;
}

}  // namespace brenvik
