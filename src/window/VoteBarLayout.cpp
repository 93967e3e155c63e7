/*
 * Splits a bar rectangle into home, draw and away parts by vote share, supplies the shaded band
 * colours for drawing a part, and places the percentage texts. The constructor computes each share
 * in 1/10,000 with half-even rounding and derives the part widths from it. PlaceTexts must come
 * after construction; it uses the caller's text measure and fills the text fields of the parts.
 * With no votes, the parts keep empty rects.
 */
#include "window/VoteBarLayout.h"

#include <algorithm>

namespace brenvik {

namespace {

// n / d rounded half to even, for n >= 0 and d > 0.
int64_t divideHalfEven(int64_t n, int64_t d) {
    int64_t q = n / d;
    const int64_t r = n % d;
    // divideHalfEven(25, 10) gives 2 because the tie goes to the even quotient; divideHalfEven(35,
    // 10) gives 4.
    if (2 * r > d || (2 * r == d && q % 2 != 0)) ++q;
    return q;
}

uint32_t rgb(int32_t r, int32_t g, int32_t b) {
    // Clamping each channel to 0..255 keeps shading from carrying into the neighbouring channel.
    auto clamp = [](int32_t v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); };
    return (clamp(r) << 16) | (clamp(g) << 8) | clamp(b);
}

uint32_t shade(uint32_t colour, int32_t by) {
    return rgb(static_cast<int32_t>((colour >> 16) & 0xFF) + by,
               static_cast<int32_t>((colour >> 8) & 0xFF) + by,
               static_cast<int32_t>(colour & 0xFF) + by);
}

}  // namespace

uint32_t VoteBarLayout::BaseColour(int32_t colourNumber) {
    switch (colourNumber) {
        case 1:
            return rgb(160, 160, 225);
        case 2:
            return rgb(225, 225, 160);
        case 3:
            return rgb(225, 160, 160);
        case 4:
            return rgb(160, 225, 160);
        default:
            return rgb(200, 200, 200);
    }
}

std::vector<VoteBand> VoteBarLayout::Bands(const Rect& part, int32_t colourNumber) {
    std::vector<VoteBand> bands;
    if (part.w <= 0 || part.h <= 0) return bands;
    uint32_t colour = BaseColour(colourNumber);
    // The colour accumulates row by row. For colour 1 (160, 160, 225): row 1 is (190, 190, 255),
    // row 2 is (178, 178, 243) and row 3 is back to (160, 160, 225).
    for (int32_t k = 0; k < part.h; ++k) {
        if (k == 1)
            colour = shade(colour, 30);
        else if (k == 2)
            colour = shade(colour, -12);
        else if (k > 2)
            colour = shade(colour, -18);
        // Each band is 2 high but starts one row after the previous one, so bands overlap; the
        // band on the last row is cut to 1 high.
        bands.push_back({{part.x, part.y + k, part.w, std::min(2, part.h - k)}, colour});
    }
    return bands;
}

VoteBarLayout::VoteBarLayout(const Rect& bar, const VoteBarValues& values) : bar_(bar) {
    const std::array<int64_t, 3> v = {std::max(values.home, 0), std::max(values.draw, 0),
                                      std::max(values.away, 0)};
    total_ = v[0] + v[1] + v[2];
    // With a zero total, the parts keep default empty rects and zero fractions.
    if (!HasVotes()) return;
    int32_t x = bar.x;
    int32_t left = bar.w;
    for (std::size_t i = 0; i < 3; ++i) {
        VoteBarPart& part = parts_[i];
        part.colour = static_cast<int32_t>(i) + 1;
        // Votes 1, 1, 1 give 10000 / 3 = 3333 each; on a 100-wide bar the widths are 33, 33 and
        // the remaining 34.
        part.fraction = static_cast<int32_t>(divideHalfEven(v[i] * 10000, total_));
        // The last part takes what the rounding of the others left over.
        int32_t width = i < 2 ? static_cast<int32_t>(divideHalfEven(
                                    static_cast<int64_t>(bar.w) * part.fraction, 10000))
                              : left;
        // Rounding can push the first two widths past what is left, so each is held within the
        // remainder and x never passes the bar's right edge.
        width = std::clamp(width, 0, left);
        part.rect = {x, bar.y, width, bar.h};
        x += width;
        left -= width;
    }
}

Rect VoteBarLayout::BackgroundRect() const {
    return {bar_.x, bar_.y - 2, bar_.w, bar_.h + 4};
}

std::string VoteBarLayout::PercentText(int32_t fraction, int32_t decimals) {
    const int64_t f = std::max(fraction, 0);
    if (decimals >= 2) {
        // Adding 100 pads the hundredths to two digits: f = 1205 gives "105", then "05", so the
        // text is "12.05".
        const std::string cents = std::to_string(100 + f % 100);
        return std::to_string(f / 100) + "." + cents.substr(1);
    }
    if (decimals == 1) {
        // f = 1255 rounds half up to 126 tenths ("12.6"); the 0-decimal case gives (1255 + 50) /
        // 100 = 13.
        const int64_t tenths = (f + 5) / 10;
        return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    }
    return std::to_string((f + 50) / 100);
}

void VoteBarLayout::PlaceTexts(const Measure& measure, int32_t textHeight) {
    if (!HasVotes()) return;
    for (VoteBarPart& part : parts_) {
        int32_t width = 0;
        // Texts are tried with 2, 1 and then 0 decimals; if even "0" decimals is too wide, that
        // text and width are kept anyway.
        for (int32_t decimals = 2; decimals >= 0; --decimals) {
            part.text = PercentText(part.fraction, decimals);
            width = measure(part.text);
            if (width <= part.rect.w) break;
        }
        const int32_t centred = part.rect.x + RoundHalfEven((part.rect.w - width) / 2.0);
        // The text is first held against the bar's right edge and then its left, so a text wider
        // than the bar starts at bar_.x.
        part.textX = std::max(bar_.x, std::min(centred, bar_.right() - width));
        part.textY = bar_.y + RoundHalfEven((bar_.h - textHeight) / 2.0);
    }
}

}  // namespace brenvik
