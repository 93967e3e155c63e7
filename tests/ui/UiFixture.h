#pragma once
#include <gtest/gtest.h>

#include <filesystem>

#include "app/basIniFile.h"
#include "support/Recorders.h"

namespace brenvik::test {

// Each window test starts from the default settings in a program folder of its own, with
// every message box recorded instead of shown.
class UiTest : public ::testing::Test {
  protected:
    UiTest() {
        std::filesystem::create_directories(folder.path() / "SysData");
        resetSettings();
    }
    ~UiTest() override { resetSettings(); }

    // The defaults, and no stored payout window (the defaults leave the window texts alone).
    static void resetSettings() {
        basIniFile::MemoryInitialize();
        basIniFile::values().WindowMoney.clear();
        basIniFile::values().WindowMoneyColumn.clear();
    }

    TempProgramFolder folder;
    MessageRecorder boxes;
};

}  // namespace brenvik::test
