#pragma once
#include <string>

namespace brenvik {

// The about box's texts and the targets of its two links; the maker's addresses and the legal
// notice are build settings (see AppInfo.h).
struct AboutText {
    static std::string Caption() { return " バージョン情報"; }
    static std::string Title();
    // "Version " + version + " [Final Version]".
    static std::string Version(const std::string& version);
    static std::string Copyright();
    static std::string Web();   // "WEB : " + address
    static std::string Mail();  // "MAIL: " + address
    static std::string WebTarget();
    static std::string MailTarget();  // "mailto:" + address
};

}  // namespace brenvik
