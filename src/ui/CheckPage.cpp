/*
 * Builds the check page and links its widgets to MainState. The constructor creates the views,
 * fills the five grade checkboxes from the state's prize filter and routes checkbox toggles and
 * result-sheet clicks into state calls. The state signals reach the page through the Refresh
 * methods, which pull new marks, grades and counts back from the state. ApplyDrawSize positions
 * everything from MainLayout::Check at the chosen size. The state reference is held for the page's
 * lifetime, and the hit grid is also given a pointer into the state.
 */
#include "ui/CheckPage.h"

#include <QCheckBox>
#include <QPushButton>

#include "ui/toolkit/Widgets.h"
#include "ui/views/GameListView.h"
#include "ui/views/GameNoView.h"
#include "ui/views/HitGridView.h"
#include "ui/views/MarkSheetView.h"
#include "ui/views/PrizeView.h"
#include "ui/views/ViewScale.h"
#include "window/MainLayout.h"
#include "window/MainState.h"

namespace brenvik::ui {
CheckPage::CheckPage(MainState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("picCheckBase"));
    whiteBackground(this);

    picCGame_ = new GameListView(this);
    picCGame_->setObjectName(QStringLiteral("picCGame"));
    picCGame_->setDateVisible(false);
    picCGameNo_ = new GameNoView(this);
    picCGameNo_->setObjectName(QStringLiteral("picCGameNo"));
    picCMulti_ = new MarkSheetView(this);
    picCMulti_->setObjectName(QStringLiteral("picCMulti"));
    picCMulti_->setKind(SheetKind::Result);
    picCheck_ = new HitGridView(this);
    picCheck_->setObjectName(QStringLiteral("picCheck"));
    // The grid reads the state's check object directly, so the state must outlive this page.
    picCheck_->setCheck(&state_.check());
    picPrize_ = new PrizeView(this);
    picPrize_->setObjectName(QStringLiteral("picPrize"));

    const char* captions[5] = {"１等", "２等", "３等", "４等", "等外"};
    // Grades run 1 to 5 in the object names and in setPrizeShow, but 0 to 4 in captions, prizeShow
    // and chkPrize_. For example, i = 3 gives captions[2], chkPrize_[2], "chkPrize(3)" and
    // setPrizeShow(3, on).
    for (int i = 1; i <= 5; ++i) {
        auto* box = new QCheckBox(QString::fromUtf8(captions[i - 1]), this);
        box->setObjectName(QStringLiteral("chkPrize(%1)").arg(i));
        // The box is ticked before it is connected, so setting its initial state does not call
        // back into the state.
        box->setChecked(state_.prizeShow()[static_cast<std::size_t>(i - 1)]);
        box->setAutoFillBackground(true);
        connect(box, &QCheckBox::toggled, this, [this, i](bool on) { state_.setPrizeShow(i, on); });
        chkPrize_[static_cast<std::size_t>(i - 1)] = box;
    }
    cmdMoney_ = new QPushButton(QStringLiteral("推定"), this);
    cmdMoney_->setObjectName(QStringLiteral("cmdMoney"));
    connect(cmdMoney_, &QPushButton::clicked, this, &CheckPage::MoneyClicked);

    connect(picCMulti_, &MarkSheetView::cellPressed, this,
            [this](int outcome, int match, Qt::MouseButton button, QPoint) {
                // The click point is ignored; only outcome, match and the button code reach the
                // state.
                state_.pressCell(Sheet::Result, outcome, match, MarkSheetView::buttonCode(button));
            });
    connect(picCMulti_, &MarkSheetView::dloadClicked, this,
            [this] { state_.pressResultDownload(); });
    connect(picCMulti_, &MarkSheetView::cancelClicked, this,
            [this] { state_.pressCancel(Sheet::Result); });
}

// Views that draw at a size are only moved and then sized through setDrawSize. The count box and
// the prize view are only moved, while the checkboxes and the button get their full rectangles.
void CheckPage::ApplyDrawSize(int32_t drawSize) {
    const auto c = MainLayout::Check(drawSize);
    picCGame_->move(scaled(c.picCGame).topLeft());
    picCGame_->setDrawSize(drawSize);
    picCGameNo_->move(scaled(c.picCGameNo).topLeft());
    picCMulti_->move(scaled(c.picCMulti).topLeft());
    picCMulti_->setDrawSize(drawSize);
    picCheck_->move(scaled(c.picCheck).topLeft());
    picCheck_->setDrawSize(drawSize);
    picPrize_->move(scaled(c.picPrize).topLeft());
    for (std::size_t i = 0; i < 5; ++i) chkPrize_[i]->setGeometry(scaled(c.chkPrize[i]));
    cmdMoney_->setGeometry(scaled(c.cmdMoney));
}

void CheckPage::RefreshResultMarks() {
    picCMulti_->setMarks(state_.resultMarks());
}

void CheckPage::RefreshGrading() {
    picCheck_->refresh();
    picPrize_->setCounts(state_.counts());
}

void CheckPage::RefreshCountBox() {
    picCGameNo_->setText(state_.countBox(1));
}

}  // namespace brenvik::ui
