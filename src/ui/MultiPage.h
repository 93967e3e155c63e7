#pragma once
#include <QWidget>
#include <cstdint>

class QLabel;
class QListWidget;
class QMenu;
class QAction;

namespace brenvik {
class MainState;
struct RoleMenuState;
}  // namespace brenvik

namespace brenvik::ui {

class GameListView;
class GameNoView;
class HelpTextView;
class MarkSheetView;
class PictureLabel;

// Page 1, the multi (picMulti): the match list, the count box, the mark sheet, the help text,
// the pattern panel and the file shortcut pictures. It draws what the working state holds and
// routes clicks to it; the role popup mnuYosou opens on a right click of a cell.
class MultiPage : public QWidget {
    Q_OBJECT
  public:
    MultiPage(MainState& state, QWidget* parent);

    // Places and draws every object for draw size 1 or 2.
    void ApplyDrawSize(int32_t drawSize);
    int32_t DrawSize() const { return drawSize_; }

    GameListView* gameList() const { return picGame_; }
    GameNoView* countBox() const { return picGameNo_; }
    MarkSheetView* sheet() const { return picSelect_; }
    HelpTextView* help() const { return help_; }
    QWidget* patternPanel() const { return picRiron_; }
    QListWidget* patternList() const { return lstQel_; }
    QLabel* patternTitle() const { return lblQelTitle_; }
    QLabel* patternNote() const { return lblQelNote_; }
    QWidget* shortcutPanel() const { return picShortcut_; }
    QMenu* roleMenu() const { return mnuYosou_; }

    // The state's signals.
    void RefreshMarks();
    void RefreshPatterns();
    void RefreshCountBox();
    void RefreshFilePictures();
    // The singles-row pictures are hidden in mark size.
    void SetSinglesRowVisible(bool visible);

  signals:
    void OpenClicked();
    void SaveAsClicked();
    void CsvOpenClicked();
    void CsvSaveClicked();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void BuildPatternPanel();
    void BuildShortcutPanel();
    void PlacePatternPanel();
    // mnuYosou at a point of the screen; the chosen role, 0 for none.
    uint8_t ShowRoleMenu(const RoleMenuState& state, QPoint at);

    MainState& state_;
    int32_t drawSize_ = 0;
    GameListView* picGame_ = nullptr;
    GameNoView* picGameNo_ = nullptr;
    MarkSheetView* picSelect_ = nullptr;
    HelpTextView* help_ = nullptr;
    QWidget* picRiron_ = nullptr;
    QLabel* lblQelTitle_ = nullptr;
    QListWidget* lstQel_ = nullptr;
    QLabel* lblQelNote_ = nullptr;
    QWidget* picShortcut_ = nullptr;
    PictureLabel* imgFileMulti_ = nullptr;
    PictureLabel* imgFileMultiLoad_ = nullptr;
    PictureLabel* imgFileMultiSave_ = nullptr;
    PictureLabel* imgFileMultiSaveD_ = nullptr;
    PictureLabel* imgFileMultiSave2_ = nullptr;
    PictureLabel* imgFileSingle_ = nullptr;
    PictureLabel* imgFileSingleLoad_ = nullptr;
    PictureLabel* imgFileSingleSave_ = nullptr;
    PictureLabel* imgFileSingleSaveD_ = nullptr;
    QMenu* mnuYosou_ = nullptr;
    QAction* mnuYosou_Honmei_ = nullptr;
    QAction* mnuYosou_Taikou_ = nullptr;
    QAction* mnuYosou_Ana_ = nullptr;
    bool quiet_ = false;
};

}  // namespace brenvik::ui
