/*
 * Keeps the installed file dialogs behind one pointer, falling back to an implementation that
 * cancels every request, and adds an extension to a name that lacks it.
 */
#include "app/FileDialogs.h"

#include "app/Utf8.h"

namespace brenvik {
namespace {

class CancellingDialogs final : public FileDialogs {
  public:
    std::optional<std::string> openFile(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> saveFile(const FileDialogRequest&) override { return {}; }
};

CancellingDialogs cancelling;
FileDialogs* installed = &cancelling;

}  // namespace

FileDialogs& fileDialogs() {
    return *installed;
}
void setFileDialogs(FileDialogs* impl) {
    installed = impl ? impl : &cancelling;
}

std::string WithExtension(const std::string& strName, const std::string& strExtension) {
    const auto slash = strName.find_last_of('/');
    const auto dot = strName.rfind('.');
    // Only a dot after the last slash counts, so "my.dir/list" becomes "my.dir/list.csv".
    const bool hasDot = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    if (hasDot && utf8::equalsIgnoreCase(strName.substr(dot + 1), strExtension)) return strName;
    return strName + "." + strExtension;
}

}  // namespace brenvik
