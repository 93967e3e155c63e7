#include "window/MainViewState.h"

#include "app/basIniFile.h"

namespace brenvik {

bool MainViewState::ToggleVoteGraph() {
    VoteGraphOn = !VoteGraphOn;
    basIniFile::values().AppVoteGraph = VoteGraphOn;
    return VoteGraphOn;
}

bool MainViewState::ToggleVoteText() {
    VoteTextOn = !VoteTextOn;
    basIniFile::values().AppVoteGraphText = VoteTextOn;
    return VoteTextOn;
}

bool MainViewState::ToggleTopMost() {
    TopMost = !TopMost;
    basIniFile::values().AppTopWindow = TopMost;
    return TopMost;
}

bool MainViewState::SetViewSize(int32_t lngSize) {
    if (lngSize == ViewSize) return false;
    ViewSize = lngSize;
    basIniFile::values().AppViewType = lngSize;
    return true;
}

int32_t MainViewState::OpeningViewSize(int32_t lngAppViewType) {
    switch (lngAppViewType) {
        case 1:
            return 1;
        default:
            // 2 and 3 (a stored mark size opens as the standard size), and any value the
            // program does not know, which would otherwise leave the window without a layout.
            return 2;
    }
}

}  // namespace brenvik
