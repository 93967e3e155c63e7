#pragma once
#include <chrono>
#include <functional>
#include <string>

#include "payout/ValueTypes.h"

namespace brenvik {

// The progress window for work that is usually quick: it opens, with 中止, only once the work
// has run longer than a delay, and closes with this object. Its hook hands the work's steps
// to the window and answers false once 中止 was pressed.
class DelayedProgress {
  public:
    using Seconds = std::function<double()>;  // time since the start; a clock for tests

    DelayedProgress(std::string title, std::string line, double delaySeconds = 0.3,
                    Seconds elapsed = {});
    ~DelayedProgress();
    DelayedProgress(const DelayedProgress&) = delete;
    DelayedProgress& operator=(const DelayedProgress&) = delete;

    ProgressHook hook();
    bool shown() const { return shown_; }

  private:
    bool step(int64_t done, int64_t total);

    std::string title_, line_;
    double delay_;
    Seconds elapsed_;
    bool shown_ = false;
};

}  // namespace brenvik
