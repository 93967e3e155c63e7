#pragma once
// The working state's fixture: a program folder with the cache folders, a fixed clock, a small
// pattern library and the fixture files of tests/data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/basIniFile.h"
#include "lottery/CurrentRound.h"
#include "support/Recorders.h"
#include "window/MainState.h"

namespace brenvik::test {

inline std::string fixtureBytes(const std::string& relative) {
    std::ifstream in(std::string(BRENVIK_TEST_DATA_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline PatternRecord pattern(int32_t id, int32_t d, int32_t t, int32_t kind,
                             std::vector<std::string> codes, uint8_t listed = 1) {
    PatternRecord p;
    p.ID = id;
    p.Listed = listed;
    p.Doubles = d;
    p.Triples = t;
    p.Kind = kind;
    p.Codes = std::move(codes);
    p.ListText = "P" + std::to_string(id);
    p.Note = " note " + std::to_string(id);
    return p;
}

// The shape of the fixture files (two doubles and a triple) with a plain, a reduced and a
// hidden pattern, and a one-double shape.
inline PatternLibrary smallLibrary() {
    return PatternLibrary({
        pattern(20199001, 2, 1, KindPlain, {}),
        pattern(50, 2, 1, 0, {"000", "011", "102", "110"}),
        pattern(51, 2, 1, 0, {"000"}, 0),
        pattern(60, 1, 0, KindPlain, {}),
    });
}

// Marks of the fixture multi: match 1 home 本命 draw 対抗, match 3 a triple, match 13 a
// double, every other match one mark.
inline MultiMarks fixtureMarks() {
    MultiMarks m{};
    const char* rows[] = {"120", "002", "123", "200", "020", "002", "200",
                          "020", "002", "200", "020", "002", "210"};
    for (std::size_t j = 1; j <= 13; ++j)
        for (std::size_t k = 0; k < 3; ++k)
            m[k * 13 + j] = static_cast<uint8_t>(rows[j - 1][k] - '0');
    return m;
}

class MainStateTest : public ::testing::Test {
  protected:
    MainStateTest() {
        basIniFile::MemoryInitialize();
        for (const char* sub : {"SysData/toto_Schedule", "SysData/toto_Vote", "SysData/toto_Result",
                                "SysData/Temp", "UserData/Brenvik"})
            std::filesystem::create_directories(folder.path() / sub);
        CurrentRound() = 0;
    }
    ~MainStateTest() override {
        CurrentRound() = 0;
        basIniFile::MemoryInitialize();
    }

    void cacheSchedule() {
        folder.write("SysData/toto_Schedule/toto_schedule_1201.xml",
                     fixtureBytes("official/pages/schedule_normal/expected.xml"));
    }
    void cacheVote() {
        folder.write("SysData/toto_Vote/toto_vote_1201.xml",
                     fixtureBytes("official/pages/vote_final/expected.xml"));
    }
    void cacheResult() {
        folder.write("SysData/toto_Result/toto_result_1201.xml",
                     fixtureBytes("official/pages/result_normal/expected.xml"));
    }
    std::string userFile(const std::string& name) {
        return (folder.path() / "UserData/Brenvik" / name).string();
    }
    void copyFixture(const std::string& name, const std::string& as) {
        folder.write("UserData/Brenvik/" + as, fixtureBytes("files/" + name));
    }

    TempProgramFolder folder;
    MessageRecorder boxes;
    FileDialogRecorder dialogs;
    FixedClock clock{DateTime::fromFields(2026, 3, 9, 12, 0, 0)};
    PatternLibrary library = smallLibrary();
};

}  // namespace brenvik::test
