#pragma once
#include <QWidget>
#include <array>

class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace brenvik {
class MainState;
}

namespace brenvik::ui {

struct MainMenu;

// Page 0, the round list (picGameList): the cached rounds with their sale states, the round
// entry with its up-down control, the official downloads and the maker's download. It shows
// what the working state holds and hands the user's choices to it.
class RoundListPage : public QWidget {
    Q_OBJECT
  public:
    RoundListPage(MainState& state, const MainMenu& menu, QWidget* parent);

    // The list view of the rounds (picGameListView) and the entry.
    QTableWidget* listView() const { return picGameListView_; }
    QSpinBox* roundEntry() const { return txtScheduleNo_; }
    QPushButton* downloadButton(int index) const { return cmdOfficialDownload_[index]; }
    QPushButton* makerButton() const { return cmdTalvenmooreDownload_; }

    // The state's signals: rows, the selected row, the entry's text, what can be fetched.
    void RefreshRows();
    void RefreshSelection();
    void RefreshEntry();
    void RefreshAvailability();

    void FocusList();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Place();
    void txtScheduleNo_Change(const QString& text);
    void picGameListView_SelectionChanged();

    MainState& state_;
    const MainMenu& menu_;
    QTableWidget* picGameListView_ = nullptr;
    QLabel* lblScheduleNo_ = nullptr;
    QSpinBox* txtScheduleNo_ = nullptr;
    QLabel* lblOfficial_ = nullptr;
    std::array<QPushButton*, 3> cmdOfficialDownload_{};
    QLabel* lblMaker_ = nullptr;
    QPushButton* cmdTalvenmooreDownload_ = nullptr;
    bool quiet_ = false;
};

}  // namespace brenvik::ui
