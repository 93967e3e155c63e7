// Arbitrary bytes into the data file reader: it may refuse them, never crash, hang or size a
// list from a count the file names beyond every single there is.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "files/TextFile.h"
#include "files/clsTFileKVR.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    brenvik::clsTFileKVR kvr;
    try {
        std::string warning;
        const brenvik::KvrData d = kvr.LoadText(brenvik::textfile::fromFileBytes(bytes), &warning);
        if (d.SingleCount < 0 || d.SingleCount > brenvik::clsTFileKVR::MaxSingleCount)
            __builtin_trap();
        // The player's figures are taken whole and sound, or not at all with a warning.
        if (d.Figures) {
            if (!warning.empty()) __builtin_trap();
            for (std::size_t i = 1; i <= 13; ++i)
                if (brenvik::CheckFigureRow(d.Figures->Text[i]) != brenvik::FigureFault::None)
                    __builtin_trap();
        }
        // What was read converts to a prediction and writes out again; the figures come back.
        (void)brenvik::clsTFileKVR::ToPrediction(d);
        const std::string saved = kvr.SaveText(d);
        if (d.Figures && kvr.LoadText(saved).Figures != d.Figures) __builtin_trap();
    } catch (const std::exception&) {
        // Refused: the read error.
    }
    return 0;
}
