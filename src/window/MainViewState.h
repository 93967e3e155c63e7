#pragma once
#include <cstdint>

namespace brenvik {

struct Settings;

// The main window's pages, with the numbers of its page buttons.
enum class Page : int32_t { RoundList = 0, Multi = 1, Singles = 2, Check = 3 };

// The main window's view sizes, with the values the settings keep.
enum class ViewSize : int32_t { None = 0, Enlarged = 1, Standard = 2, Mark = 3 };

// What the menu and the frame show for a view size and mode; the window applies it as it is.
struct MainViewItems {
    ViewSize ticked = ViewSize::None;  // the one View size item ticked
    bool saveAsEnabled = true;         // 名前を付けて保存
    bool markSizeEnabled = true;       // マークサイズ
    bool csvEnabled = true;            // CSV 開く and 保存
    bool toolBarVisible = true;        // picMenu
    bool singlesRowVisible = true;     // the singles row of the file shortcuts
    bool operator==(const MainViewItems&) const = default;
};

// The main window's view switches and size, kept in step with the settings that restore
// them at the next start, and the rules the View menu and the page buttons follow.
class MainViewState {
  public:
    ViewSize viewSize() const { return viewSize_; }
    bool topMost() const { return topMost_; }
    bool voteGraphOn() const { return voteGraphOn_; }
    bool voteTextOn() const { return voteTextOn_; }
    // 予想確率の表示: the player's probabilities beside the vote bars.
    bool playerGraphOn() const { return playerGraphOn_; }

    // The switches as stored; no layout yet (the opening size comes from openingSize). The
    // settings stay as they are.
    static MainViewState opening(const Settings& settings);
    // The size the window opens in for a stored AppViewType: 1 enlarged, anything else the
    // standard size (a stored mark size opens as the standard size).
    static ViewSize openingSize(int32_t appViewType);

    // Each toggle inverts its switch and stores it in its setting; returns the new state.
    bool toggleVoteGraph();
    bool toggleVoteText();
    bool togglePlayerGraph();
    bool toggleTopMost();
    // false (and nothing changes) when that size is already set; else sets and stores it.
    bool setViewSize(ViewSize size);

    MainViewItems items(bool singleMode) const;
    // Mark size shows only the multi page: the page must be open before the size changes.
    static bool needsMultiPage(ViewSize size) { return size == ViewSize::Mark; }
    // 新規作成 shows the round list, which mark size has not: the size it needs first
    // (None when the size in use will do).
    ViewSize sizeForNewPrediction() const;
    // The match lists show the current vote status on every page but the round list.
    static bool showsVotes(Page page) { return page != Page::RoundList; }

  private:
    ViewSize viewSize_ = ViewSize::None;
    bool topMost_ = false;
    bool voteGraphOn_ = false;
    bool voteTextOn_ = false;
    bool playerGraphOn_ = false;
};

}  // namespace brenvik
