/*
 * Builds the main window's view switches and size from the stored settings and writes each later
 * change straight back to the settings, so the next start restores it. The View menu and the page
 * buttons read their rules from here: `items` turns the size and single mode into what the menu
 * and the frame show, and `sizeForNewPrediction` says whether mark size has to be left before the
 * round list can show.
 */
#include "window/MainViewState.h"

#include "app/basIniFile.h"

namespace brenvik {

// The size stays None here; the window sets it later through setViewSize with the size from
// openingSize.
MainViewState MainViewState::opening(const Settings& settings) {
    MainViewState s;
    s.voteGraphOn_ = settings.AppVoteGraph;
    s.voteTextOn_ = settings.AppVoteGraphText;
    s.playerGraphOn_ = settings.AppPlayerGraph;
    s.topMost_ = settings.AppTopWindow;
    return s;
}

ViewSize MainViewState::openingSize(int32_t appViewType) {
    // 2 and 3, and any value the program does not know, which would otherwise leave the
    // window without a layout, open in the standard size.
    return appViewType == 1 ? ViewSize::Enlarged : ViewSize::Standard;
}

bool MainViewState::toggleVoteGraph() {
    voteGraphOn_ = !voteGraphOn_;
    basIniFile::values().AppVoteGraph = voteGraphOn_;
    return voteGraphOn_;
}

bool MainViewState::toggleVoteText() {
    voteTextOn_ = !voteTextOn_;
    basIniFile::values().AppVoteGraphText = voteTextOn_;
    return voteTextOn_;
}

bool MainViewState::togglePlayerGraph() {
    playerGraphOn_ = !playerGraphOn_;
    basIniFile::values().AppPlayerGraph = playerGraphOn_;
    return playerGraphOn_;
}

bool MainViewState::toggleTopMost() {
    topMost_ = !topMost_;
    basIniFile::values().AppTopWindow = topMost_;
    return topMost_;
}

bool MainViewState::setViewSize(ViewSize size) {
    if (size == viewSize_) return false;
    viewSize_ = size;
    // The enum's value is what the setting keeps: mark size stores 3, which openingSize reads back
    // as the standard size.
    basIniFile::values().AppViewType = static_cast<int32_t>(size);
    return true;
}

// Mark size hides the tool bar and the singles row and disables CSV; single mode disables only
// 名前を付けて保存 and マークサイズ.
MainViewItems MainViewState::items(bool singleMode) const {
    const bool mark = viewSize_ == ViewSize::Mark;
    MainViewItems i;
    i.ticked = viewSize_;
    i.saveAsEnabled = !singleMode;
    i.markSizeEnabled = !singleMode;
    i.csvEnabled = !mark;
    i.toolBarVisible = !mark;
    i.singlesRowVisible = !mark;
    return i;
}

// Only mark size asks for a change, to the standard size; every other size returns None.
ViewSize MainViewState::sizeForNewPrediction() const {
    return viewSize_ == ViewSize::Mark ? ViewSize::Standard : ViewSize::None;
}

}  // namespace brenvik
