/*
 * Builds the main window's caption text from a fixed base, a single-mode mark and the loaded
 * file's name.
 */
#include "window/MainCaption.h"

#include "app/AppInfo.h"
#include "app/basStandard.h"

namespace brenvik {

std::string MainTitleBase() {
    return std::string(" Talvenmoore  ") + app::Title + " ";
}

std::string MainCaption(const std::string& titleBase, bool singleMode,
                        const std::string& fileName) {
    std::string caption = titleBase;
    if (singleMode) caption += " [SINGLE MODE]";
    // Only the file's name, not its full path, goes between the brackets.
    if (!fileName.empty()) caption += " - [" + basStandard::FileNameOfPath(fileName) + "]";
    return caption;
}

}  // namespace brenvik
