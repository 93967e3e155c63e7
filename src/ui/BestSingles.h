#pragma once

class QWidget;

namespace brenvik {
class MainState;
}

namespace brenvik::ui {

// 期待値の高いシングル: asks N and where to search, finds the N singles of highest EV (the
// progress window with 中止 for work past 0.3 s) and makes them the prediction's singles in
// single mode.
class BestSingles {
  public:
    static constexpr const char* Title = " 期待値の高いシングル";
    static void Run(QWidget* owner, MainState& state);
};

}  // namespace brenvik::ui
