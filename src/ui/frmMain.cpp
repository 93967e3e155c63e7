/*
 * Assembles the main window: a menu bar, a tool bar of four picture buttons and four page widgets
 * in one container, all driven by a shared MainState. Menu actions and page signals go to commands
 * on the state or to handlers here. The state's change events come back as refresh calls on the
 * pages, so the state holds the data and this window reflects it. The view switches and the view
 * size live in a separate view state, read from the settings at start and applied to menu ticks,
 * graph visibility and window geometry. The constructor builds widgets and wiring before it
 * initializes the state.
 */
#include "ui/frmMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <random>

#include "app/AppInfo.h"
#include "app/Messages.h"
#include "app/Random.h"
#include "app/basIniFile.h"
#include "app/basStandard.h"
#include "ui/BestSingles.h"
#include "ui/CheckPage.h"
#include "ui/MultiPage.h"
#include "ui/PageIcons.h"
#include "ui/ProgramIcon.h"
#include "ui/RoundListPage.h"
#include "ui/SinglesPage.h"
#include "ui/frmAbout.h"
#include "ui/frmMoney.h"
#include "ui/frmOption.h"
#include "ui/frmPrint.h"
#include "ui/frmProbability.h"
#include "ui/frmResult.h"
#include "ui/frmView.h"
#include "ui/toolkit/PictureButton.h"
#include "ui/toolkit/QtText.h"
#include "ui/toolkit/Widgets.h"
#include "ui/views/GameListView.h"
#include "ui/views/GameNoView.h"
#include "ui/views/HitGridView.h"
#include "ui/views/ViewScale.h"
#include "window/MainLayout.h"

namespace brenvik::ui {

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    // Each run draws other random multis.
    Randomize();
    setWindowIcon(ProgramIcon());
    menu_ = BuildMainMenu(*menuBar());
    BuildBody();
    ConnectMenu();
    ConnectState();

    // The state is initialized only after every subscription exists, so any change event it raises
    // already reaches the pages.
    state_.initialize(&owner_);
    ApplyOpeningSettings();
    setWindowTitle(toQ(state_.caption()));
    ApplyItems();
    // ShowPage hides all pages and shows the state's current one; the round list then takes the
    // focus.
    ShowPage();
    picGameList_->FocusList();
}

bool frmMain::GetTopWindow() const {
    // Reads the current window flag, so dialogs opened from here stay on top exactly when this
    // window does.
    return staysOnTop(this);
}

frmMain::~frmMain() {
    // The pages draw from the state; let them go before it does.
    delete client_;
    // client_ is cleared after the delete, so no later comparison in eventFilter matches a freed
    // pointer.
    client_ = nullptr;
}

void frmMain::BuildBody() {
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("frmMainClient"));
    whiteBackground(client_);
    // Resizes of the client area come back through eventFilter, which lays out the containers
    // again.
    client_->installEventFilter(this);
    setCentralWidget(client_);

    picMain = new QWidget(client_);
    picMain->setObjectName(QStringLiteral("picMain"));
    whiteBackground(picMain);

    picMenu = new QWidget(picMain);
    picMenu->setObjectName(QStringLiteral("picMenu"));
    whiteBackground(picMenu);
    // The tool bar accepts focus, so its event filter can catch the arrow keys.
    picMenu->setFocusPolicy(Qt::StrongFocus);
    picMenu->installEventFilter(this);
    const std::array<std::pair<const char*, PictureButton::Picture>, 4> buttons{{
        {"開催回", DrawRoundListIcon},
        {"マルチ", DrawMultiIcon},
        {"シングル", DrawSingleIcon},
        {"チェック", DrawCheckIcon},
    }};
    // Button i stands for page i, matching the Page order that imgMenu_Click and ShowPage rely on.
    for (int i = 0; i < 4; ++i) {
        imgMenu[i] =
            new PictureButton(QString::fromUtf8(buttons[i].first), buttons[i].second, picMenu);
        imgMenu[i]->setObjectName(QStringLiteral("imgMenu(%1)").arg(i));
        imgMenu[i]->setGeometry(scaled(MainLayout::PageButton(i)));
        connect(imgMenu[i], &QAbstractButton::clicked, this, [this, i] { imgMenu_Click(i); });
    }

    picGameList_ = new RoundListPage(state_, menu_, picMain);
    whiteBackground(picGameList_);
    picMulti_ = new MultiPage(state_, picMain);
    picSingle_ = new SinglesPage(state_, picMain);
    picCheckBase_ = new CheckPage(state_, picMain);

    // The multi page's file buttons run the same state commands as the File menu.
    connect(picMulti_, &MultiPage::OpenClicked, this, [this] { state_.openCommand(); });
    connect(picMulti_, &MultiPage::SaveAsClicked, this, [this] { state_.saveAsCommand(); });
    connect(picMulti_, &MultiPage::CsvOpenClicked, this, [this] { state_.csvOpenCommand(); });
    connect(picMulti_, &MultiPage::CsvSaveClicked, this, [this] { state_.csvSaveCommand(); });
}

QWidget* frmMain::pageContainer(Page page) const {
    switch (page) {
        case Page::RoundList:
            return picGameList_;
        case Page::Multi:
            return picMulti_;
        case Page::Singles:
            return picSingle_;
        case Page::Check:
            return picCheckBase_;
    }
    // Reached only for a value outside the four listed pages; ShowPage checks for null before
    // showing.
    return nullptr;
}

void frmMain::ConnectMenu() {
    connect(menu_.mnuFile_new, &QAction::triggered, this, [this] { mnuFile_new_Click(); });
    connect(menu_.mnuFile_Open, &QAction::triggered, this, [this] { state_.openCommand(); });
    connect(menu_.mnuFile_SaveAs, &QAction::triggered, this, [this] { state_.saveAsCommand(); });
    connect(menu_.mnuFile_Csv_Open, &QAction::triggered, this, [this] { state_.csvOpenCommand(); });
    connect(menu_.mnuFile_Csv_Save, &QAction::triggered, this, [this] { state_.csvSaveCommand(); });
    connect(menu_.mnuFile_End, &QAction::triggered, this, [this] { close(); });
    connect(menu_.mnuView_VoteGraph, &QAction::triggered, this,
            [this] { mnuView_VoteGraph_Click(); });
    connect(menu_.mnuView_VoteGraphText, &QAction::triggered, this,
            [this] { mnuView_VoteGraphText_Click(); });
    connect(menu_.mnuView_PlayerGraph, &QAction::triggered, this,
            [this] { mnuView_PlayerGraph_Click(); });
    // The names and sizes differ: mnuView_Nomal selects Enlarged and mnuView_Min selects Standard.
    connect(menu_.mnuView_Nomal, &QAction::triggered, this,
            [this] { ViewSizeCommand(ViewSize::Enlarged); });
    connect(menu_.mnuView_Min, &QAction::triggered, this,
            [this] { ViewSizeCommand(ViewSize::Standard); });
    connect(menu_.mnuView_Mark, &QAction::triggered, this,
            [this] { ViewSizeCommand(ViewSize::Mark); });
    connect(menu_.mnuView_TopWindow, &QAction::triggered, this,
            [this] { mnuView_TopWindow_Click(); });
    // Three official-download items, each passing its own index to the state.
    for (int i = 0; i < 3; ++i)
        connect(menu_.mnuData_OfficialDownload[static_cast<std::size_t>(i)], &QAction::triggered,
                this, [this, i] { state_.officialDownload(i); });
    connect(menu_.mnuData_SetNoGame, &QAction::triggered, this,
            [this] { state_.setNoGameCommand(); });
    connect(menu_.mnuData_SetNoGameClear, &QAction::triggered, this,
            [this] { state_.setNoGameClearCommand(); });
    connect(menu_.mnuTool_ClipCopy, &QAction::triggered, this,
            [this] { state_.clipCopyCommand(); });
    connect(menu_.mnuTool_Option, &QAction::triggered, this, [this] { mnuTool_Option_Click(); });
    connect(menu_.mnuTool_Money, &QAction::triggered, this, [this] { mnuTool_Money_Click(); });
    connect(picCheckBase_, &CheckPage::MoneyClicked, this, [this] { mnuTool_Money_Click(); });
    connect(menu_.mnuTool_Probability, &QAction::triggered, this,
            [this] { mnuTool_Probability_Click(); });
    connect(menu_.mnuTool_Best, &QAction::triggered, this, [this] { mnuTool_Best_Click(); });
    connect(menu_.mnuFile_Print, &QAction::triggered, this, [this] { mnuFile_Print_Click(); });
    connect(menu_.mnuTool_PatternChecker, &QAction::triggered, this, [this] {
        // The pattern checker is told whether the current selection has a pattern.
        frmView::mnuTool_PatternChecker(*this, this, state_.selection().PatternPresent());
    });
    connect(menu_.mnuHelp_Version, &QAction::triggered, this, [this] { mnuHelp_Version_Click(); });
}

void frmMain::ConnectState() {
    state_.CaptionChange.subscribe([this] { setWindowTitle(toQ(state_.caption())); });
    state_.ModifiedChange.subscribe([this] { picMulti_->RefreshFilePictures(); });
    state_.SingleModeChange.subscribe([this] { ApplyItems(); });
    state_.RoundEntryChange.subscribe([this] { picGameList_->RefreshEntry(); });
    state_.GamesChange.subscribe([this] { RefreshGames(); });
    state_.AvailabilityChange.subscribe([this] { picGameList_->RefreshAvailability(); });
    state_.PageChange.subscribe([this] { ShowPage(); });
    state_.PatternListChange.subscribe([this] { picMulti_->RefreshPatterns(); });
    // A change of the count box refreshes both the multi page and the check page.
    state_.CountBoxChange.subscribe([this] {
        picMulti_->RefreshCountBox();
        picCheckBase_->RefreshCountBox();
    });
    state_.ResultMarksChange.subscribe([this] { picCheckBase_->RefreshResultMarks(); });
    state_.GradeChange.subscribe([this] { picCheckBase_->RefreshGrading(); });
    // A winnings request opens the result window with the round and the winning counts read at
    // that moment.
    state_.WinningsRequest.subscribe(
        [this] { frmResult::ShowForm(this, state_.round(), state_.winningCounts()); });
    state_.RoundListChange.subscribe([this] { picGameList_->RefreshRows(); });
    state_.RoundListSelect.subscribe([this] { picGameList_->RefreshSelection(); });
    state_.MarksChange.subscribe([this] { picMulti_->RefreshMarks(); });
    state_.FiguresChange.subscribe([this] { RefreshPlayer(); });
}

void frmMain::ApplyOpeningSettings() {
    // The stored switches as they are; the size as the View menu sets it, which stores the
    // size the window really opens in.
    view_ = MainViewState::opening(basIniFile::values());
    ViewSizeCommand(MainViewState::openingSize(basIniFile::values().AppViewType));
    ApplySwitches();
}

void frmMain::ApplySwitches() {
    menu_.mnuView_VoteGraph->setChecked(view_.voteGraphOn());
    menu_.mnuView_VoteGraphText->setChecked(view_.voteTextOn());
    menu_.mnuView_PlayerGraph->setChecked(view_.playerGraphOn());
    menu_.mnuView_TopWindow->setChecked(view_.topMost());
    // The game lists on the multi and check pages both follow the same three switches.
    for (GameListView* list : {picMulti_->gameList(), picCheckBase_->gameList()}) {
        list->setGraphVisible(view_.voteGraphOn());
        list->setGraphTextVisible(view_.voteTextOn());
        list->setPlayerVisible(view_.playerGraphOn());
    }
    // Top-most is applied last, and ApplyTopMost returns early when the flag already matches.
    ApplyTopMost();
}

void frmMain::ApplyItems() {
    // Which size is ticked and which items are enabled depend on single mode as well as on the
    // view state.
    const MainViewItems items = view_.items(state_.singleMode());
    menu_.mnuView_Nomal->setChecked(items.ticked == ViewSize::Enlarged);
    menu_.mnuView_Min->setChecked(items.ticked == ViewSize::Standard);
    menu_.mnuView_Mark->setChecked(items.ticked == ViewSize::Mark);
    menu_.mnuFile_SaveAs->setEnabled(items.saveAsEnabled);
    menu_.mnuView_Mark->setEnabled(items.markSizeEnabled);
    menu_.mnuFile_Csv_Open->setEnabled(items.csvEnabled);
    menu_.mnuFile_Csv_Save->setEnabled(items.csvEnabled);
    picMenu->setVisible(items.toolBarVisible);
    picMulti_->SetSinglesRowVisible(items.singlesRowVisible);
    picMulti_->RefreshFilePictures();
}

void frmMain::RefreshGames() {
    for (GameListView* list : {picMulti_->gameList(), picCheckBase_->gameList()})
        list->setSchedule(state_.gameSchedule());
    // Votes are refreshed only for a page that shows them; other pages get them later, when
    // ShowPage or imgMenu_Click turns to such a page.
    if (MainViewState::showsVotes(state_.page())) RefreshVotes();
}

void frmMain::RefreshVotes() {
    for (GameListView* list : {picMulti_->gameList(), picCheckBase_->gameList()})
        list->setVote(state_.currentVote());
}

void frmMain::RefreshPlayer() {
    for (GameListView* list : {picMulti_->gameList(), picCheckBase_->gameList()})
        list->setPlayer(state_.figures());
}

void frmMain::ShowPage() {
    const Page page = state_.page();
    // Every button is unselected and every page hidden first, so only the current page ends up
    // shown and only its button selected.
    for (PictureButton* b : imgMenu) b->setSelected(false);
    for (const Page p : {Page::RoundList, Page::Multi, Page::Singles, Page::Check})
        pageContainer(p)->hide();
    // The singles of the conversion the state ran before it turned to the page.
    if (page == Page::Singles) {
        picSingle_->ShowSingles();
        // The multi page is shown too, beneath the singles page.
        picMulti_->show();
    }
    if (QWidget* shown = pageContainer(page)) {
        shown->show();
        shown->raise();
    }
    // The numeric value of page indexes the button array, so the Page order 0 to 3 must match the
    // buttons.
    imgMenu[static_cast<std::size_t>(page)]->setSelected(true);
    if (MainViewState::showsVotes(page)) RefreshVotes();
}

void frmMain::imgMenu_Click(int index) {
    // Indices outside 0 to 3 have no page and are ignored.
    if (index < 0 || index > 3) return;
    const Page page = static_cast<Page>(index);
    // Votes are refreshed before the switch, so the page already shows them when it appears.
    if (MainViewState::showsVotes(page)) RefreshVotes();
    // The state may refuse the page, and then the focus is left alone.
    if (!state_.showPage(page)) return;
    if (page == Page::RoundList) {
        // Skipped while the window is hidden, as when ViewSizeCommand switches pages during
        // start-up.
        if (isVisible()) picGameList_->FocusList();
    } else if (page == Page::Singles || page == Page::Check) {
        // The arrow keys page the singles and the hit list from the tool bar.
        picMenu->setFocus();
    }
}

void frmMain::mnuFile_new_Click() {
    // A new prediction may call for another size first; None keeps the current one.
    const ViewSize size = view_.sizeForNewPrediction();
    if (size != ViewSize::None) ViewSizeCommand(size);
    state_.newPrediction();
}

void frmMain::mnuView_VoteGraph_Click() {
    // Each switch flips in the view state, then ApplySwitches pushes all four switches to the menu
    // and the lists.
    view_.toggleVoteGraph();
    ApplySwitches();
}

void frmMain::mnuView_VoteGraphText_Click() {
    view_.toggleVoteText();
    ApplySwitches();
}

void frmMain::mnuView_PlayerGraph_Click() {
    view_.togglePlayerGraph();
    ApplySwitches();
}

void frmMain::mnuView_TopWindow_Click() {
    view_.toggleTopMost();
    ApplySwitches();
}

void frmMain::ApplyTopMost() {
    // Nothing happens when the window already has the wanted flag, so the native window is not
    // re-created needlessly.
    if (staysOnTop(this) == view_.topMost()) return;
    // Changing the flag re-creates the native window, hiding it; bring it back where it was
    // without taking the focus.
    const bool wasVisible = isVisible();
    const QPoint where = pos();
    stayOnTopWith(this, view_.topMost());
    if (wasVisible) {
        // The attribute holds only for this one show and is cleared again, so later shows activate
        // as usual.
        setAttribute(Qt::WA_ShowWithoutActivating, true);
        move(where);
        show();
        setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
}

void frmMain::ViewSizeCommand(ViewSize size) {
    // Choosing the size in use does nothing; the exclusive group keeps its tick.
    if (size == view_.viewSize()) return;
    // Sizes that need the multi page switch to it first; if the state refuses, the size stays as
    // it was.
    if (MainViewState::needsMultiPage(size)) {
        imgMenu_Click(1);
        if (state_.page() != Page::Multi) return;
    }
    // The container is hidden while the sizes change and is shown once, after the patterns are
    // redrawn.
    view_.setViewSize(size);
    picMain->hide();
    ApplyViewSize(size);
    SetViewOld(size);
    picMulti_->RefreshPatterns();
    picMain->show();
}

void frmMain::ApplyViewSize(ViewSize size) {
    // The size's enum value is the index MainLayout takes, and all three drawing pages get the
    // same draw size.
    const int32_t drawSize = MainLayout::DrawSize(static_cast<int32_t>(size));
    picMulti_->ApplyDrawSize(drawSize);
    picSingle_->ApplyDrawSize(drawSize);
    picCheckBase_->ApplyDrawSize(drawSize);
}

void frmMain::SetViewOld(ViewSize size) {
    // The items come first, so the ticks and enabled states follow the new size.
    ApplyItems();
    const Rect clientSize = MainLayout::ClientSize(static_cast<int32_t>(size));
    const QSize client = ViewScale::Screen().toWidget(clientSize.w, clientSize.h);
    // The menu bar's height is added, because the window's inner size includes it while
    // MainLayout's client size does not.
    const QSize inner(client.width(), client.height() + menuBar()->sizeHint().height());
    if (!isVisible()) {
        // While the window is hidden only the size changes, and the position is left as it is.
        resize(inner);
    } else {
        // Half of the shift that would centre the window again, then back onto its screen.
        const QRect before = frameGeometry();
        // The frame thickness is the difference between the frame and inner geometry; it is added
        // so MovedFrame works on outer sizes.
        const QSize frame = before.size() - geometry().size();
        const QSize outer = inner + frame;
        const QScreen* screen = this->screen();
        // The whole screen: the 28 pixels above its bottom are kept for the task bar.
        const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
        const Rect moved =
            MainLayout::MovedFrame({area.x(), area.y(), area.width(), area.height()},
                                   {before.x(), before.y(), before.width(), before.height()},
                                   outer.width(), outer.height());
        resize(inner);
        move(moved.x, moved.y);
    }
    LayoutContainers();
}

void frmMain::LayoutContainers() {
    const ViewScale scale = ViewScale::Screen();
    // The client rectangle is turned into view units for MainLayout, and each rectangle it returns
    // is scaled back to widget units.
    const QRect inner = scale.toView(client_->rect());
    const auto c =
        MainLayout::ForClient(inner.width(), inner.height(), view_.viewSize() == ViewSize::Mark);
    picMain->setGeometry(scaled(c.picMain));
    picMenu->setGeometry(scaled(c.picMenu));
    picGameList_->setGeometry(scaled(c.picGameList));
    picMulti_->setGeometry(scaled(c.picMulti));
    picSingle_->setGeometry(scaled(c.picSingle));
    picCheckBase_->setGeometry(scaled(c.picCheckBase));
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    // Any resize of the client area runs the layout again, whether it comes from SetViewOld or
    // from the user.
    if (watched == client_ && event->type() == QEvent::Resize) LayoutContainers();
    if (watched == picMenu && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Only Left and Right are consumed; every other key goes on to the base filter.
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            picMenu_KeyDown(key);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::picMenu_KeyDown(int key) {
    const bool back = key == Qt::Key_Left;
    if (state_.page() == Page::Singles) {
        back ? picSingle_->PreviousPage() : picSingle_->NextPage();
    } else if (state_.page() == Page::Check) {
        picCheckBase_->hitGrid()->PageMove(back ? 2 : 3);
    }
}

void frmMain::mnuTool_Option_Click() {
    frmOption dialog(this, GetTopWindow());
    dialog.exec();
}

void frmMain::mnuHelp_Version_Click() {
    frmAbout::ShowForm(this, GetTopWindow(), basStandard::AppVersionText());
}

void frmMain::mnuTool_Money_Click() {
    // The window estimates the singles the prediction has now.
    state_.SetQelData();
    frmMoney::OpenFromMain(this, GetTopWindow(), state_.currentVote(), state_.singles(),
                           state_.cCMulti().GetMarks(), state_.valueRequest());
}

void frmMain::mnuTool_Probability_Click() {
    frmProbability::ShowForm(this, state_);
}

void frmMain::mnuTool_Best_Click() {
    BestSingles::Run(this, state_);
}

void frmMain::mnuFile_Print_Click() {
    // As for the money window, the singles are brought up to date before printing.
    state_.SetQelData();
    frmPrint::ShowForm(this, state_.singleCount(), state_.singleNumbers(), state_.round(), "",
                       GetLoadFileName());
}

void frmMain::closeEvent(QCloseEvent* event) {
    // The close is always accepted; nothing here can cancel it.
    event->accept();
    // The settings reach the file only here, once per run.
    if (unloaded_) return;
    unloaded_ = true;
    basIniFile::SaveIniFile();
    // Unloaded is emitted only after the settings are saved.
    emit Unloaded();
}

}  // namespace brenvik::ui
