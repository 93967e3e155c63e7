#pragma once
#include <string>
#include <vector>

namespace brenvik::test {

// What one run of another program did.
struct ChildRun {
    int exitCode = -1;     // -1 when it did not exit normally (killed by a signal)
    long peakRssKb = 0;    // its own peak resident memory
    double seconds = 0;    // wall-clock time until it ended
    std::string out, err;  // what it wrote
};

// Runs a program (argv[0] is its path) with extra environment entries ("NAME=value") and
// waits for it; the peak memory is that of this child alone. A run that outlives
// timeoutSeconds is killed (exitCode -1).
ChildRun runChild(const std::vector<std::string>& argv, const std::vector<std::string>& env = {},
                  double timeoutSeconds = 120);

// Whether this build carries the address sanitizer, whose shadow memory and quarantine make
// memory figures meaningless.
constexpr bool sanitizedBuild() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

}  // namespace brenvik::test
