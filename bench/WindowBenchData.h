#pragma once
// What the main window's benchmarks share: a program folder of their own with the shipped
// library, and a data file of every single of a plain 13-triple multi.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/ProgramFolder.h"
#include "app/basIniFile.h"
#include "engine/clsQelFile.h"
#include "files/clsTFileKVR.h"
#include "lottery/clsTotoNo.h"

namespace brenvik::bench {

// The folder, made once per run (two runs side by side must not share its files) and removed
// at exit, with the library loaded; the stores find nothing there and write nothing elsewhere.
inline const std::string& ProgramFolderWithLibrary() {
    static const std::string folder = [] {
        static const std::filesystem::path p =
            std::filesystem::temp_directory_path() /
            ("brenvik-window-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p / "SysData/Temp");
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(p, ignored);
        });
        std::error_code ec;
        std::filesystem::create_symlink(BRENVIK_SYSDATA_DIR "/Qel.dat", p / "SysData/Qel.dat", ec);
        programFolder().setPath(p.string());
        basIniFile::MemoryInitialize();
        if (!clsQelFile().GetAllData()) std::abort();
        return p.string();
    }();
    return folder;
}

// The data file of all 1,594,323 singles (pattern D00T13, every combination), made once.
inline const std::string& AllSinglesFile() {
    static const std::string path = [] {
        KvrData d;
        d.Kaisaikai = 1201;
        for (std::size_t r = 0; r < 3; ++r)
            for (std::size_t e = 0; e < 13; ++e) d.Multi(r, e) = 2;
        d.PatternID = 1399001;
        d.SingleCount = clsTotoNo::kCount;
        d.Singles.resize(static_cast<std::size_t>(clsTotoNo::kCount));
        for (int32_t i = 0; i < clsTotoNo::kCount; ++i) d.Singles[static_cast<std::size_t>(i)] = i;
        const std::string file = ProgramFolderWithLibrary() + "/all.kvr";
        clsTFileKVR().Save(file, d, true);
        return file;
    }();
    return path;
}

}  // namespace brenvik::bench
