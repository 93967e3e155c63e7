#pragma once
#include <string>

namespace brenvik {

// The fixed start of the main window's caption.
std::string MainTitleBase();

// The main window's caption: the base, the single-mode mark, and the file name in brackets.
std::string MainCaption(const std::string& titleBase, bool singleMode, const std::string& fileName);

}  // namespace brenvik
