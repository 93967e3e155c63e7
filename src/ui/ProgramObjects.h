#pragma once
#include <optional>

#include "lottery/clsToto.h"

namespace brenvik::ui {

// The lottery object of the start-up's step. It holds no state, so the windows make their
// own where they need one; nothing reads this one.
std::optional<clsToto>& SharedToto();

}  // namespace brenvik::ui
