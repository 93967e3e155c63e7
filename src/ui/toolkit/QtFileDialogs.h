#pragma once
#include "app/FileDialogs.h"

namespace brenvik::ui {

// The open and save dialogs through QFileDialog, owned by the active window.
class QtFileDialogs final : public FileDialogs {
  public:
    std::optional<std::string> openFile(const FileDialogRequest& request) override;
    std::optional<std::string> saveFile(const FileDialogRequest& request) override;
};

}  // namespace brenvik::ui
