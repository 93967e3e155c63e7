/*
 * Wraps one SinglesView in a white page and feeds it from the shared MainState. ShowSingles passes
 * the current single count and a callback that turns a one-based single number into its marks.
 * Clicks in the view go to the state, which decides whether the edit is taken.
 */
#include "ui/SinglesPage.h"

#include "ui/toolkit/Widgets.h"
#include "ui/views/SinglesView.h"
#include "ui/views/ViewScale.h"
#include "window/MainState.h"
#include "window/clsCheckLogic.h"

namespace brenvik::ui {

SinglesPage::SinglesPage(MainState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("picSingle"));
    whiteBackground(this);
    cSingle_ = new SinglesView(this);
    cSingle_->setObjectName(QStringLiteral("picList"));
    connect(cSingle_, &SinglesView::cellClicked, this, [this](int single, int match, int outcome) {
        // Only a single that the state accepted is redrawn; a refused click leaves the view as it
        // was.
        if (state_.editSingle(single, match, outcome)) cSingle_->refreshSingle(single);
    });
}

void SinglesPage::ApplyDrawSize(int32_t drawSize) {
    cSingle_->move(ViewScale::Screen().toWidget(QRect(0, 5, 1, 1)).topLeft());
    cSingle_->setDrawSize(drawSize);
}

void SinglesPage::ShowSingles() {
    cSingle_->setEditMode(state_.singleMode());
    if (state_.singleCount() == 0) {
        cSingle_->Clear();
        return;
    }
    // The view asks for the ten singles of the page it shows, never for all of them.
    cSingle_->setSingles(state_.singleCount(), [this](int32_t n) {
        // The view numbers singles from 1, so single n is element n - 1 of the state's list: n = 1
        // reads element 0.
        return clsCheckLogic::SingleMarks(state_.singles()[static_cast<std::size_t>(n - 1)]);
    });
}

void SinglesPage::PreviousPage() {
    cSingle_->PreviousPage();
}
void SinglesPage::NextPage() {
    cSingle_->NextPage();
}

}  // namespace brenvik::ui
