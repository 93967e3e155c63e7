#pragma once
#include <QWidget>
#include <cstdint>

namespace brenvik {
class MainState;
}

namespace brenvik::ui {

class SinglesView;

// Page 2, the singles (picSingle): the ten-column drawing of the current singles with its
// paging bar. It covers the multi page from 221 px, so the match list and the count box stay
// visible at its left. Singles are edited here in single mode only.
class SinglesPage : public QWidget {
    Q_OBJECT
  public:
    SinglesPage(MainState& state, QWidget* parent);

    void ApplyDrawSize(int32_t drawSize);
    // Shows the singles of the last conversion from page 1 (or empty columns without any).
    void ShowSingles();
    void PreviousPage();
    void NextPage();

    SinglesView* singles() const { return cSingle_; }

  private:
    MainState& state_;
    SinglesView* cSingle_ = nullptr;
};

}  // namespace brenvik::ui
