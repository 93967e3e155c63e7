#pragma once
#include <string>

namespace brenvik::app {

// The program's identity as its version information gives it.
inline constexpr const char* Title = "Brenvik";
inline constexpr const char* ProductName = "Brenvik";
inline constexpr const char* CompanyName = "Talvenmoore";
// Build settings (CMake cache: BRENVIK_LEGAL_NOTICE, BRENVIK_MAKER_WEB, BRENVIK_MAKER_MAIL),
// defined in AppInfo.cpp alone so that changing one rebuilds one file.
extern const char* const LegalCopyright;
extern const char* const MakerWeb;
extern const char* const MakerMail;
inline constexpr const char* ExeName = "brenvik";
// The name of the desktop entry, icon and file types an install puts in place.
inline constexpr const char* DesktopId = BRENVIK_DESKTOP_ID;
inline constexpr int VersionMajor = BRENVIK_VERSION_MAJOR;
inline constexpr int VersionMinor = BRENVIK_VERSION_MINOR;
inline constexpr int VersionRevision = BRENVIK_VERSION_PATCH;

}  // namespace brenvik::app
