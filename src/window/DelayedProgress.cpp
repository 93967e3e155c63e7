/*
 * Defers the shared progress window until work has run longer than a delay. The work calls the
 * hook at each step; the first step after the delay opens the window with 中止 allowed, and later
 * steps pass progress on and report whether 中止 was pressed. The destructor closes the window only
 * if it was opened.
 */
#include "window/DelayedProgress.h"

#include "app/ProgressLog.h"

namespace brenvik {

DelayedProgress::DelayedProgress(std::string title, std::string line, double delaySeconds,
                                 Seconds elapsed)
    : title_(std::move(title)),
      line_(std::move(line)),
      delay_(delaySeconds),
      elapsed_(std::move(elapsed)) {
    // Without a given clock the time counts from construction on the steady clock.
    if (!elapsed_) {
        const auto start = std::chrono::steady_clock::now();
        elapsed_ = [start] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
    }
}

DelayedProgress::~DelayedProgress() {
    // A window never opened has nothing to close.
    if (!shown_) return;
    progressLog().allowCancel(false);
    progressLog().close();
}

ProgressHook DelayedProgress::hook() {
    // The hook holds this object, so it must not be called after the object is gone.
    return [this](int64_t done, int64_t total) { return step(done, total); };
}

bool DelayedProgress::step(int64_t done, int64_t total) {
    if (!shown_) {
        // Before the delay steps only answer true, to go on; their progress is not shown.
        if (elapsed_() < delay_) return true;
        shown_ = true;
        ProgressLog& log = progressLog();
        log.open(title_);
        log.addLine(line_);
        log.allowCancel(true);
    }
    progressLog().setProgress(done, total);
    // False tells the work to stop.
    return !progressLog().cancelRequested();
}

}  // namespace brenvik
