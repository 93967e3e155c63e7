/*
 * Starts the program. Arguments are parsed once before QApplication, so --help and --version need
 * no window system, and again after Qt has removed its own options. The Qt adapters for messages,
 * busy pointer, progress, screen, shell and file dialogs are installed, and the program folder is
 * detected. Startup and the event loop then run in an inner scope, and the adapters are cleared
 * last.
 */
#include <QApplication>
#include <iostream>

#include "app/AppInfo.h"
#include "app/BusyPointer.h"
#include "app/FileDialogs.h"
#include "app/Messages.h"
#include "app/ProgramArguments.h"
#include "app/ProgramFolder.h"
#include "app/ProgressLog.h"
#include "app/Screen.h"
#include "app/Shell.h"
#include "app/basMain.h"
#include "ui/ProgramStartup.h"
#include "ui/toolkit/AppSetup.h"
#include "ui/toolkit/QtBusyPointer.h"
#include "ui/toolkit/QtClipboard.h"
#include "ui/toolkit/QtFileDialogs.h"
#include "ui/toolkit/QtMessages.h"
#include "ui/toolkit/QtProgressLog.h"
#include "ui/toolkit/QtScreen.h"
#include "ui/toolkit/QtShell.h"

int main(int argc, char* argv[]) {
    // --help and --version need no window system.
    const auto early = brenvik::ParseProgramArguments({argv + (argc > 0 ? 1 : 0), argv + argc});
    if (early.action == brenvik::ProgramArguments::Action::Help) {
        std::cout << brenvik::ProgramUsage();
        return 0;
    }
    if (early.action == brenvik::ProgramArguments::Action::Version) {
        std::cout << brenvik::ProgramVersionLine();
        return 0;
    }
    QApplication app(argc, argv);
    // The window system has taken its own options out of argv by now.
    const auto args = brenvik::ParseProgramArguments({argv + (argc > 0 ? 1 : 0), argv + argc});
    if (args.action == brenvik::ProgramArguments::Action::Error) {
        std::cerr << brenvik::app::ExeName << ": " << args.error << '\n' << brenvik::ProgramUsage();
        // Invalid arguments print the error and the usage to stderr and exit with 2.
        return 2;
    }
    brenvik::ui::setUpApplication(app);

    brenvik::ui::QtMessages messages;
    brenvik::ui::QtBusyPointer busy;
    brenvik::ui::QtProgressLog progress;
    brenvik::ui::QtScreen screen;
    brenvik::ui::QtShell shell;
    brenvik::ui::QtClipboard clipboard;  // installs itself
    brenvik::ui::QtFileDialogs dialogs;
    brenvik::setMessages(&messages);
    brenvik::setBusyPointer(&busy);
    brenvik::setProgressLog(&progress);
    brenvik::setScreen(&screen);
    brenvik::setShell(&shell);
    brenvik::setFileDialogs(&dialogs);

    std::vector<std::string> notes;
    // Notes from folder detection go to stderr; startup continues after them.
    brenvik::programFolder() = brenvik::ProgramFolder::detect(
        brenvik::ProgramFolder::systemEnvironment(argc > 0 ? argv[0] : nullptr), notes);
    for (const std::string& note : notes)
        std::cerr << brenvik::app::ExeName << ": " << note << '\n';

    // rc stays 1 when Startup returns false, so the event loop never runs in that case.
    int rc = 1;
    {
        // The windows go before the adapters they may still call.
        brenvik::ui::ProgramStartup steps(args.file);
        if (brenvik::basMain::Startup(steps)) rc = QApplication::exec();
    }

    // The adapters are cleared in reverse order of installation, after the windows are gone, so no
    // global points at a destroyed adapter.
    brenvik::setFileDialogs(nullptr);
    brenvik::setShell(nullptr);
    brenvik::setScreen(nullptr);
    brenvik::setProgressLog(nullptr);
    brenvik::setBusyPointer(nullptr);
    brenvik::setMessages(nullptr);
    return rc;
}
