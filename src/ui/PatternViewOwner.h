#pragma once
#include <cstdint>

class QAction;

namespace brenvik::ui {

// What the pattern view asks of the main window, which implements it.
class PatternViewOwner {
  public:
    virtual ~PatternViewOwner() = default;
    // The library index of the pattern selected in the pattern list, 0 for none.
    virtual int32_t GetSelectQel() const = 0;
    // Whether the main window stays above all others.
    virtual bool GetTopWindow() const = 0;
    // The menu item パターンチェック, ticked while the view is open.
    virtual QAction* PatternCheckerItem() const = 0;
};

}  // namespace brenvik::ui
