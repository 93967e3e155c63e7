#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "window/GameListText.h"
#include "window/ViewGeometry.h"

namespace brenvik {

// One 2-high band of a bar part; each overlaps the next by a row, so the part looks lit from
// above.
struct VoteBand {
    Rect rect;
    uint32_t rgb = 0;  // 0xRRGGBB
    bool operator==(const VoteBand&) const = default;
};

// One of the three parts of a bar, left to right: home win, draw, away win.
struct VoteBarPart {
    Rect rect;
    int32_t colour = 0;    // colour number 1, 2, 3
    int32_t fraction = 0;  // the part's share in 1/10,000 (so also hundredths of a percent)
    std::string text;      // its percentage, once texts were placed
    int32_t textX = 0;
    int32_t textY = 0;
    bool operator==(const VoteBarPart&) const = default;
};

// A three-part vote bar: the part widths (the last takes the rounding remainder), the colours
// of the bands and where the percentage texts go.
class VoteBarLayout {
  public:
    // Text width in pixels of the bar's font.
    using Measure = std::function<int32_t(const std::string&)>;

    static constexpr uint32_t Background = 0xFFFFFF;  // with and without votes

    // Colour numbers 1 home (160, 160, 225), 2 draw (225, 225, 160), 3 away (225, 160, 160),
    // 4 (160, 225, 160); any other (200, 200, 200).
    static uint32_t BaseColour(int32_t colourNumber);
    // The bands of one part: the base colour, +30, -12, then 18 darker a band (0 at least),
    // one band starting on every row of the part, the last cut to the part.
    static std::vector<VoteBand> Bands(const Rect& part, int32_t colourNumber);

    // The bar at `bar` with the values of home win, draw and away win (negatives count 0).
    VoteBarLayout(const Rect& bar, const VoteBarValues& values);

    bool HasVotes() const { return total_ >= 1; }
    // Cleared before the parts: the bar with 2 rows above and below.
    Rect BackgroundRect() const;
    // Empty rects without votes.
    const std::array<VoteBarPart, 3>& Parts() const { return parts_; }

    // Gives each part its percentage text, "0.00", else "0.0", else "0" as the part is wide
    // enough, centred in the part but kept within the bar, and vertically centred on it.
    void PlaceTexts(const Measure& measure, int32_t textHeight);

    // The share in 1/10,000 as a percentage with `decimals` 2, 1 or 0 (halves up).
    static std::string PercentText(int32_t fraction, int32_t decimals);

  private:
    Rect bar_;
    int64_t total_ = 0;
    std::array<VoteBarPart, 3> parts_{};
};

}  // namespace brenvik
