// The type check of a data file made of the input repeated to 8 MiB: without a line end that
// is one line of 8 MiB, which the check must refuse at once rather than read again and again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "files/clsTFileKVR.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    constexpr std::size_t FileBytes = std::size_t{8} << 20;
    if (size == 0) return 0;
    static const std::string path = "/tmp/brenvik-kvr-header-fuzz-" + std::to_string(::getpid());
    const std::string piece(reinterpret_cast<const char*>(data), size);
    std::string bytes;
    bytes.reserve(FileBytes);
    while (bytes.size() + piece.size() <= FileBytes) bytes += piece;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    brenvik::clsTFileKVR kvr;
    int32_t version = 0;
    (void)kvr.DataTypeCheck(path, version);
    return 0;
}
