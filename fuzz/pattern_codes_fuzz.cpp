// Arbitrary bytes as the codes of a pattern: the packed reading must give exactly the list
// that splitting the text gives, and a composite of two lists the codes put together.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/PatternCodes.h"
#include "engine/basPattern.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using brenvik::PatternCodes;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> split = brenvik::basPattern::SplitCodes(text);
    const PatternCodes codes = PatternCodes::fromText(text);
    if (codes.texts() != split || !(codes == PatternCodes(split))) __builtin_trap();
    if (const auto fast = PatternCodes::fromDigitsText(text); fast && !(*fast == codes))
        __builtin_trap();

    // The text cut at its first comma into two lists, kept small.
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return 0;
    const std::vector<std::string> a = brenvik::basPattern::SplitCodes(text.substr(0, comma));
    const std::vector<std::string> b = brenvik::basPattern::SplitCodes(text.substr(comma + 1));
    if (a.size() * b.size() > 4096) return 0;
    std::vector<std::string> naive;
    for (const std::string& y : b)
        for (const std::string& x : a) naive.push_back(x + y);
    const PatternCodes composed = PatternCodes::composed(PatternCodes(a), PatternCodes(b));
    if (composed.texts() != naive || !(composed == PatternCodes(naive))) __builtin_trap();
    return 0;
}
