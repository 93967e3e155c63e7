#pragma once
#include <memory>
#include <string>

#include "app/basMain.h"

namespace brenvik::ui {

class frmLoadQel;
class frmMain;

// The program's part of the start-up: its boxes and windows, and the file named on the
// command line, opened once start-up is over.
class ProgramStartup final : public basMain::StartupSteps {
  public:
    explicit ProgramStartup(std::string fileToOpen = {});
    ~ProgramStartup() override;

    void showFatal(const std::string& text) override;
    void createTeamNames() override;
    void loadSiteSettings() override;
    void createToto() override;
    void showLoadingWindow() override;
    bool loadPatternLibrary() override;
    void closeLoadingWindow() override;
    void showMainWindow() override;

    frmMain* mainWindow() const { return main_.get(); }

  private:
    std::unique_ptr<frmLoadQel> loading_;
    std::unique_ptr<frmMain> main_;
    std::string fileToOpen_;
};

}  // namespace brenvik::ui
