/*
 * Declares the handles of the main window's menu bar. Each member is a plain pointer that stays
 * null until BuildMainMenu fills the bar it is given and returns the struct by value. The round
 * list page keeps a const reference to it and enables or disables the Data actions as availability
 * changes.
 */
#pragma once
#include <array>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace brenvik::ui {

// The main window's menu bar; every action is named after its menu item.
struct MainMenu {
    QMenu* mnuFile = nullptr;
    QAction* mnuFile_new = nullptr;
    QAction* mnuFile_Open = nullptr;
    QAction* mnuFile_SaveAs = nullptr;
    QMenu* mnuFile_Csv = nullptr;
    QAction* mnuFile_Csv_Open = nullptr;
    QAction* mnuFile_Csv_Save = nullptr;
    QAction* mnuFile_Print = nullptr;
    QAction* mnuFile_End = nullptr;

    QMenu* mnuView = nullptr;
    QAction* mnuView_VoteGraph = nullptr;
    QAction* mnuView_VoteGraphText = nullptr;
    QAction* mnuView_PlayerGraph = nullptr;
    QAction* mnuView_Nomal = nullptr;
    QAction* mnuView_Min = nullptr;
    QAction* mnuView_Mark = nullptr;
    QAction* mnuView_TopWindow = nullptr;
    QActionGroup* viewSizes = nullptr;

    QMenu* mnuData = nullptr;
    // These three download actions are indexed 0 to 2 in step with the round list page's three
    // download buttons. That page enables each action together with its button, from the same
    // availability flag.
    std::array<QAction*, 3> mnuData_OfficialDownload{};
    // This action and the next are enabled and disabled by RoundListPage::RefreshAvailability from
    // the SetNoGame flags.
    QAction* mnuData_SetNoGame = nullptr;
    QAction* mnuData_SetNoGameClear = nullptr;

    QMenu* mnuTool = nullptr;
    QAction* mnuTool_Money = nullptr;
    QAction* mnuTool_Probability = nullptr;
    QAction* mnuTool_Best = nullptr;
    QAction* mnuTool_ClipCopy = nullptr;
    QMenu* mnuTool_OLD = nullptr;
    QAction* mnuTool_PatternChecker = nullptr;
    QAction* mnuTool_Option = nullptr;

    QMenu* mnuHelp = nullptr;
    QAction* mnuHelp_Version = nullptr;
};

// Fills the menu bar with the main window's menus and returns their actions.
MainMenu BuildMainMenu(QMenuBar& bar);

}  // namespace brenvik::ui
