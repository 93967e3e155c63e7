#pragma once
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/MainMenu.h"
#include "ui/PatternViewOwner.h"
#include "ui/frmWinInet.h"
#include "window/MainState.h"
#include "window/MainViewState.h"

namespace brenvik::ui {

class CheckPage;
class MultiPage;
class PictureButton;
class RoundListPage;
class SinglesPage;

// The main window: the menu, the tool bar of page buttons and the four pages placed inside
// picMain. The working state and its algorithms live in MainState; the window routes its
// events there and redraws what the state reports. Closing it saves the settings and ends
// the program.
class frmMain : public QMainWindow, public PatternViewOwner {
    Q_OBJECT
  public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Dialogs stay above the window while it is kept on top.
    bool GetTopWindow() const override;
    // The file-name part of the file last loaded or saved.
    std::string GetLoadFileName() const { return state_.loadFileName(); }
    int32_t GetSelectQel() const override { return state_.selection().GetSelectQel(); }
    QAction* PatternCheckerItem() const override { return menu_.mnuTool_PatternChecker; }
    int32_t GetSingleCount() const { return state_.singleCount(); }
    int32_t GetPatternID() const { return state_.selection().GetPatternID(); }

    Page page() const { return state_.page(); }
    MainState& state() { return state_; }
    const MainViewState& viewState() const { return view_; }
    const MainMenu& menu() const { return menu_; }
    RoundListPage* roundListPage() const { return picGameList_; }
    MultiPage* multiPage() const { return picMulti_; }
    SinglesPage* singlesPage() const { return picSingle_; }
    CheckPage* checkPage() const { return picCheckBase_; }
    QWidget* pageContainer(Page page) const;

    void imgMenu_Click(int index);
    // Sizes, ticks and places the window for a view size.
    void SetViewOld(ViewSize size);

  signals:
    // The window has closed and saved the settings: the program ends.
    void Unloaded();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildBody();
    void ConnectMenu();
    void ConnectState();
    void ApplyOpeningSettings();

    void ShowPage();
    void LayoutContainers();
    void ViewSizeCommand(ViewSize size);
    void ApplyViewSize(ViewSize size);
    void ApplySwitches();
    void ApplyTopMost();
    // Menu ticks and enables, the tool bar and the shortcut rows for the size and mode.
    void ApplyItems();
    void RefreshGames();
    void RefreshVotes();
    void RefreshPlayer();
    void picMenu_KeyDown(int key);

    void mnuFile_new_Click();
    void mnuView_VoteGraph_Click();
    void mnuView_VoteGraphText_Click();
    void mnuView_PlayerGraph_Click();
    void mnuView_TopWindow_Click();
    void mnuTool_Option_Click();
    void mnuTool_Money_Click();
    void mnuTool_Probability_Click();
    void mnuTool_Best_Click();
    void mnuFile_Print_Click();
    void mnuHelp_Version_Click();

    MainMenu menu_;
    MainViewState view_;
    MainState state_;
    QtOwnerWindow owner_{this};
    bool unloaded_ = false;

    QWidget* client_ = nullptr;
    QWidget* picMain = nullptr;
    QWidget* picMenu = nullptr;
    std::array<PictureButton*, 4> imgMenu{};
    RoundListPage* picGameList_ = nullptr;
    MultiPage* picMulti_ = nullptr;
    SinglesPage* picSingle_ = nullptr;
    CheckPage* picCheckBase_ = nullptr;
};

}  // namespace brenvik::ui
