/*
 * Builds and lays out page 1. The constructor creates the help text first, so every later child is
 * stacked above it, then the match list, count box, mark sheet, role popup, pattern panel and
 * shortcut pictures. User clicks are passed on to MainState, and the Refresh methods copy
 * MainState's values back into the widgets. Until ApplyDrawSize runs, drawSize_ is 0, and
 * resizeEvent and RefreshPatterns skip the steps that need a layout. quiet_ is set while code, not
 * the user, changes the pattern list, so those changes are not sent back to the state.
 */
#include "ui/MultiPage.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>

#include "ui/toolkit/PictureLabel.h"
#include "ui/toolkit/QtText.h"
#include "ui/toolkit/Widgets.h"
#include "ui/views/GameListView.h"
#include "ui/views/GameNoView.h"
#include "ui/views/HelpTextView.h"
#include "ui/views/MarkSheetView.h"
#include "ui/views/Pictures.h"
#include "ui/views/ViewFonts.h"
#include "ui/views/ViewScale.h"
#include "window/MainLayout.h"
#include "window/MainState.h"

namespace brenvik::ui {
MultiPage::MultiPage(MainState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("picMulti"));
    whiteBackground(this);

    // The help text lies under everything else of the page.
    help_ = new HelpTextView(this);
    help_->setObjectName(QStringLiteral("picMultiHelp"));

    picGame_ = new GameListView(this);
    picGame_->setObjectName(QStringLiteral("picGame"));
    picGame_->setDateVisible(true);
    picGameNo_ = new GameNoView(this);
    picGameNo_->setObjectName(QStringLiteral("picGameNo"));
    picSelect_ = new MarkSheetView(this);
    picSelect_->setObjectName(QStringLiteral("picSelect"));
    picSelect_->setKind(SheetKind::Marking);

    mnuYosou_ = new QMenu(this);
    mnuYosou_->setObjectName(QStringLiteral("mnuYosou"));
    mnuYosou_Honmei_ = mnuYosou_->addAction(QStringLiteral("本命"));
    mnuYosou_Taikou_ = mnuYosou_->addAction(QStringLiteral("対抗(自動)"));
    mnuYosou_Ana_ = mnuYosou_->addAction(QStringLiteral("穴"));
    // The actions are checkable so that ShowRoleMenu can show each role's current tick.
    for (QAction* a : {mnuYosou_Honmei_, mnuYosou_Taikou_, mnuYosou_Ana_}) a->setCheckable(true);

    // The state gets a callback rather than a role. Through it the state can open the popup at the
    // pressed point and receive the chosen role, 0 for none.
    connect(
        picSelect_, &MarkSheetView::cellPressed, this,
        [this](int outcome, int match, Qt::MouseButton button, QPoint globalPos) {
            // The role menu of a right click opens where the mouse was pressed.
            state_.pressCell(
                Sheet::Prediction, outcome, match, MarkSheetView::buttonCode(button),
                [this, globalPos](const RoleMenuState& s) { return ShowRoleMenu(s, globalPos); });
        });
    connect(picSelect_, &MarkSheetView::randomClicked, this, [this] { state_.pressRandom(); });
    connect(picSelect_, &MarkSheetView::cancelClicked, this,
            [this] { state_.pressCancel(Sheet::Prediction); });

    // The panels are created after the sheet, so as later children they are stacked over it.
    BuildPatternPanel();
    BuildShortcutPanel();
}

void MultiPage::BuildPatternPanel() {
    picRiron_ = new QWidget(this);
    picRiron_->setObjectName(QStringLiteral("picRiron"));
    whiteBackground(picRiron_);
    // The rows line up under the title only in a font of fixed width.
    const QFont fixed = ViewFonts::Gothic(9);
    lblQelTitle_ = new QLabel(picRiron_);
    lblQelTitle_->setObjectName(QStringLiteral("lblQelTitle"));
    lblQelTitle_->setFont(fixed);
    lblQelTitle_->setTextFormat(Qt::PlainText);
    lstQel_ = new QListWidget(picRiron_);
    lstQel_->setObjectName(QStringLiteral("lstQel"));
    lstQel_->setFont(fixed);
    // Only one pattern can be current at a time; setCurrentRow in RefreshPatterns relies on this.
    lstQel_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstQel_->setUniformItemSizes(true);
    // The arrow keys change the current row; a click counts also on the row already chosen.
    connect(lstQel_, &QListWidget::currentRowChanged, this, [this](int row) {
        // A row of -1, which means no current row, is ignored, and quiet_ stops RefreshPatterns'
        // own clear and setCurrentRow from reaching the state.
        if (!quiet_ && row >= 0) state_.selectPattern(row);
    });
    connect(lstQel_, &QListWidget::clicked, this, [this](const QModelIndex& index) {
        if (!quiet_ && index.isValid()) state_.selectPattern(index.row());
    });
    lblQelNote_ = new QLabel(picRiron_);
    lblQelNote_->setObjectName(QStringLiteral("lblQelNote"));
    lblQelNote_->setFont(ViewFonts::Mincho(9));
    lblQelNote_->setTextFormat(Qt::PlainText);
    lblQelNote_->setWordWrap(true);
    lblQelNote_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblQelNote_->setFrameShape(QFrame::StyledPanel);
    // The panel stays hidden until RefreshPatterns shows it according to PatternPanelVisible.
    picRiron_->hide();
}

void MultiPage::BuildShortcutPanel() {
    picShortcut_ = new QWidget(this);
    picShortcut_->setObjectName(QStringLiteral("picShortcut"));
    // Each picture is drawn at the widget's device pixel ratio, so it stays sharp on screens that
    // scale.
    auto picture = [this](const char* name, Pictures::Shortcut kind, const Rect& at) {
        auto* label = new PictureLabel(picShortcut_);
        label->setObjectName(QString::fromUtf8(name));
        label->setPixmap(Pictures::ShortcutPicture(kind, devicePixelRatioF()));
        place(label, at);
        return label;
    };
    const auto s = MainLayout::ShortcutPictures();
    imgFileMulti_ = picture("imgFileMulti", Pictures::Shortcut::MultiTitle, s.imgFileMulti);
    imgFileMultiSave_ = picture("imgFileMultiSave", Pictures::Shortcut::Save, s.imgFileMultiSave);
    // The disabled and overwrite pictures share the save picture's rectangle; RefreshFilePictures
    // chooses which of them show.
    imgFileMultiSaveD_ =
        picture("imgFileMultiSaveD", Pictures::Shortcut::SaveDisabled, s.imgFileMultiSave);
    imgFileMultiSave2_ =
        picture("imgFileMultiSave2", Pictures::Shortcut::SaveOverwrite, s.imgFileMultiSave);
    imgFileMultiLoad_ = picture("imgFileMultiLoad", Pictures::Shortcut::Load, s.imgFileMultiLoad);
    imgFileSingle_ = picture("imgFileSingle", Pictures::Shortcut::SingleTitle, s.imgFileSingle);
    imgFileSingleSave_ =
        picture("imgFileSingleSave", Pictures::Shortcut::Save, s.imgFileSingleSave);
    imgFileSingleSaveD_ =
        picture("imgFileSingleSaveD", Pictures::Shortcut::SaveDisabled, s.imgFileSingleSave);
    imgFileSingleLoad_ =
        picture("imgFileSingleLoad", Pictures::Shortcut::Load, s.imgFileSingleLoad);
    // These four pictures have no click connection, so they get the plain arrow cursor.
    for (PictureLabel* title :
         {imgFileMulti_, imgFileSingle_, imgFileMultiSaveD_, imgFileSingleSaveD_})
        title->setCursor(Qt::ArrowCursor);
    // SetSinglesRowVisible leaves this picture out, so it stays hidden through those toggles.
    imgFileSingleSaveD_->hide();
    connect(imgFileMultiLoad_, &PictureLabel::clicked, this, &MultiPage::OpenClicked);
    connect(imgFileMultiSave_, &PictureLabel::clicked, this, &MultiPage::SaveAsClicked);
    connect(imgFileMultiSave2_, &PictureLabel::clicked, this, &MultiPage::SaveAsClicked);
    connect(imgFileSingleLoad_, &PictureLabel::clicked, this, &MultiPage::CsvOpenClicked);
    connect(imgFileSingleSave_, &PictureLabel::clicked, this, &MultiPage::CsvSaveClicked);
    // The panel first takes the layout's full size at the origin; ApplyDrawSize later moves it.
    place(picShortcut_, {0, 0, s.width, s.height});
    RefreshFilePictures();
}

void MultiPage::ApplyDrawSize(int32_t drawSize) {
    // The size is stored first because PlacePatternPanel and RefreshPatterns both read drawSize_.
    drawSize_ = drawSize;
    const auto m = MainLayout::Multi(drawSize);
    // Only the top-left corners are moved here; the list and sheet size themselves through
    // setDrawSize.
    picGame_->move(scaled(m.picGame).topLeft());
    picGame_->setDrawSize(drawSize);
    picGameNo_->move(scaled(m.picGameNo).topLeft());
    picSelect_->move(scaled(m.picSelect).topLeft());
    picSelect_->setDrawSize(drawSize);
    picShortcut_->move(scaled(m.picShortcut).topLeft());
    PlacePatternPanel();
    RefreshPatterns();
}

void MultiPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The panel follows any size the window is given, not only the three designed ones.
    if (drawSize_ != 0) PlacePatternPanel();
}

void MultiPage::PlacePatternPanel() {
    const ViewScale scale = ViewScale::Screen();
    // The page rectangle is turned into the layout's units, so MainLayout::Pattern can fit the
    // panel to the page's real size.
    const QRect page = scale.toView(rect());
    const auto m = MainLayout::Multi(drawSize_);
    // The help text covers the whole page, beneath the other children.
    help_->setGeometry(rect());
    const auto p = MainLayout::Pattern(drawSize_, page.width(), page.height());
    place(picRiron_, p.picRiron);
    place(lblQelTitle_, p.lblQelTitle);
    place(lstQel_, p.lstQel);
    place(lblQelNote_, p.lblQelNote);
    PictureText text = state_.selection().Help();
    text.Left(m.helpLeft);
    text.Top(m.helpTop);
    help_->setText(text);
}

void MultiPage::RefreshMarks() {
    picSelect_->setMarks(state_.marks());
}

void MultiPage::RefreshPatterns() {
    const PatternSelection& s = state_.selection();
    // quiet_ covers clear, addItem and setCurrentRow, which would otherwise emit
    // currentRowChanged.
    quiet_ = true;
    const auto& rows = s.lstQel();
    // The list is rebuilt only when the row count differs, the list is empty, or the first row's
    // text changed. A change of selection alone, with the same 12 rows, keeps the existing items.
    // The count == 0 test comes before rows.front(), so an empty rows vector never reaches
    // front().
    if (lstQel_->count() != static_cast<int>(rows.size()) || lstQel_->count() == 0 ||
        lstQel_->item(0)->text() != toQ(rows.front())) {
        lstQel_->clear();
        for (const std::string& row : rows) lstQel_->addItem(toQ(row));
    }
    // The selected index is one higher than the list row: 3 selects row 2, and 0 gives -1, which
    // leaves no current row.
    lstQel_->setCurrentRow(s.SelectedListIndex() - 1);
    quiet_ = false;
    lblQelTitle_->setText(toQ(s.lblQelTitle()));
    lblQelNote_->setText(toQ(s.SelectedNote()));
    picRiron_->setVisible(s.PatternPanelVisible());
    // The help text is placed only once a draw size exists.
    if (drawSize_ != 0) {
        const auto m = MainLayout::Multi(drawSize_);
        PictureText text = s.Help();
        text.Left(m.helpLeft);
        text.Top(m.helpTop);
        help_->setText(text);
    }
}

void MultiPage::RefreshCountBox() {
    picGameNo_->setText(state_.countBox(0));
}

void MultiPage::RefreshFilePictures() {
    const bool single = state_.singleMode();
    imgFileMultiSave_->setVisible(!single);
    // The save and disabled-save pictures swap with single mode, and only one of them shows.
    imgFileMultiSaveD_->setVisible(single);
    // The overwrite picture lies over the save picture while there are unsaved changes.
    imgFileMultiSave2_->setVisible(state_.overwriteVisible());
    // raise keeps the overwrite picture above the save pictures that share its rectangle.
    imgFileMultiSave2_->raise();
}

void MultiPage::SetSinglesRowVisible(bool visible) {
    for (PictureLabel* p : {imgFileSingle_, imgFileSingleLoad_, imgFileSingleSave_})
        p->setVisible(visible);
}

uint8_t MultiPage::ShowRoleMenu(const RoleMenuState& s, QPoint at) {
    QAction* items[3] = {mnuYosou_Honmei_, mnuYosou_Taikou_, mnuYosou_Ana_};
    for (std::size_t i = 0; i < 3; ++i) {
        items[i]->setChecked(s.items[i].checked);
        items[i]->setEnabled(s.items[i].enabled);
        // Each action carries its role in its data, so the chosen action maps straight back to a
        // role.
        items[i]->setData(static_cast<int>(s.items[i].role));
    }
    const QAction* chosen = mnuYosou_->exec(at);
    // exec blocks until an item is chosen or the menu is dismissed; a dismissal returns null,
    // which becomes 0.
    return chosen ? static_cast<uint8_t>(chosen->data().toInt()) : 0;
}

}  // namespace brenvik::ui
