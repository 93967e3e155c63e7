#include "app/basMain.h"

#include <cstdio>
#include <vector>

#include "app/AppInfo.h"
#include "app/Currency.h"
#include "app/Messages.h"
#include "app/ProgramFolder.h"
#include "app/Random.h"
#include "app/Utf8.h"
#include "app/basIniFile.h"
#include "app/basStandard.h"
#include "app/clsFileSystemObject.h"

namespace brenvik::basMain {
namespace {

const ErrorReport report("basMain");

}  // namespace

std::string CheckRequiredFiles() {
    const ProgramFolder& folder = programFolder();
    clsFileSystemObject fso;
    if (!fso.FolderExists(folder.shippedDataFolder())) {
        // Beside the executable the name says enough; an installed copy names the whole path.
        const std::string name = folder.portable() ? "SysData" : folder.shippedDataFolder();
        return "システムデータフォルダ(" + name + ")が見つかりません";
    }
    for (const char* name : {"TeamName.dat", "TeamName1.dat", "TeamName2.dat"}) {
        if (!fso.FileExists(folder.replaceableFile(name)))
            return std::string("データファイル(") + name + ")が見つかりません";
    }
    for (const char* name : {"J1J2.dat", "Qel.dat"}) {
        if (!fso.FileExists(folder.shippedFile(name)))
            return std::string("データファイル(") + name + ")が見つかりません";
    }
    return {};
}

bool Startup(StartupSteps& steps) {
    if (const std::string missing = CheckRequiredFiles(); !missing.empty()) {
        steps.showFatal(missing);
        return false;
    }
    steps.createTeamNames();
    steps.loadSiteSettings();
    steps.createToto();
    Randomize();
    steps.showLoadingWindow();
    basIniFile::LoadSettings();
    // Only a portable folder has a UserData of older versions to tidy.
    if (basIniFile::values().Version == Currency() && programFolder().portable()) MigrateUserData();
    if (!steps.loadPatternLibrary()) {
        steps.closeLoadingWindow();
        return false;
    }
    SetDrawingColors();
    CreateDataFolders();
    CleanTempResults();
    steps.showMainWindow();
    steps.closeLoadingWindow();
    return true;
}

void CreateDataFolders() {
    const ProgramFolder& folder = programFolder();
    std::vector<std::string> failed;
    try {
        clsFileSystemObject fso;
        for (const std::string& path : folder.startupFolders()) {
            // An installed copy's folders are made (and checked to be folders) every time.
            if (folder.portable() && fso.FolderExists(path)) continue;
            if (fso.FolderCheck(path)) continue;
            // Quietly in a program folder: a folder that cannot be made shows up where it is
            // needed.
            if (folder.portable()) return;
            // The folders below one that failed fail with it; naming the first is enough.
            const bool below = !failed.empty() && path.rfind(failed.back() + "/", 0) == 0;
            if (!below) failed.push_back(path);
        }
    } catch (...) {
        if (folder.portable()) return;
    }
    if (failed.empty()) return;
    // The program goes on without them: settings and downloads are then not kept.
    std::string text;
    for (const std::string& path : failed) text += "フォルダ(" + path + ")を作成できません\r\n";
    text += "設定とダウンロードしたデータは保存されません。";
    showWarning(app::Title, text);
}

void CleanTempResults() {
    try {
        clsFileSystemObject fso;
        const std::string temp = programFolder().dataPath("Temp");
        std::vector<std::string> files;
        // The listing takes any name with the prefix; the length rule below picks the round
        // numbers of three and four digits.
        fso.GetFileList(fso.BuildPath(temp, "Brenvik_Result_*.dat"), files, false);
        for (const std::string& name : files) {
            const std::size_t len = utf8::length(name);
            std::string round;
            if (len == 22) round = utf8::mid(name, 16, 3);
            else if (len == 23) round = utf8::mid(name, 16, 4);
            else continue;
            const std::string cached = fso.BuildPath(programFolder().dataPath("toto_Result"),
                                                     "toto_result_" + round + ".xml");
            if (fso.FileExists(cached)) std::remove(fso.BuildPath(temp, name).c_str());
        }
        files.clear();
        // Downloaded result pages: "result_" and up to three characters.
        fso.GetFileList(fso.BuildPath(temp, "result_*.dat"), files, false);
        for (const std::string& name : files) {
            const std::size_t len = utf8::length(name);
            if (len >= 11 && len <= 14) std::remove(fso.BuildPath(temp, name).c_str());
        }
    } catch (const std::exception& e) {
        report.error("CleanTempResults", e);
    }
}

void MigrateUserData() {
    try {
        clsFileSystemObject fso;
        if (!fso.FolderCheck("UserData")) return;
        for (const char* old : {"UserData/QelPrint.csv", "UserData/QelData.qel"}) {
            if (fso.FileExists(old)) std::remove(fso.GetFullPath(old).c_str());
        }
        if (!fso.FolderCheck("UserData/Brenvik")) return;
        std::vector<std::string> files;
        fso.GetFileList("UserData/*", files, true);
        for (const std::string& name : files) {
            const std::string target = "UserData/Brenvik/" + name;
            // A file of that name already in the user folder is never overwritten.
            if (fso.FileExists(target)) continue;
            fso.ShellMove("UserData/" + name, target, true);
        }
    } catch (const std::exception& e) {
        report.error("MigrateUserData", e);
    }
}

void ShowModuleError(const std::string& strModule, const std::string& strProcedure,
                     const std::string& strMessage) {
    ErrorReport(strModule).message(strProcedure, strMessage);
}

}  // namespace brenvik::basMain
