/*
 * Checks how the command line maps to an action (run, version, help or error) and an optional file
 * name.
 */
#include <gtest/gtest.h>

#include "app/ProgramArguments.h"

namespace brenvik {
namespace {

// Help wins wherever it appears, even after an unknown word. "--" makes every later word a file
// name, and more than one file is an error.
TEST(ProgramArgumentsTest, FileHelpVersionAndMistakes) {
    using A = ProgramArguments::Action;
    struct Case {
        std::vector<std::string> args;
        A action;
        std::string file;
    };
    const Case cases[] = {
        {{}, A::Run, ""},
        {{"予想.kvr"}, A::Run, "予想.kvr"},
        {{"--version"}, A::Version, ""},
        {{"-v"}, A::Version, ""},
        {{"a.kvr", "--help"}, A::Help, ""},
        {{"-platform", "--help"}, A::Help, ""},  // answered before the window system looks
        {{"--", "-odd.kvr"}, A::Run, "-odd.kvr"},
        {{"--", "--help"}, A::Run, "--help"},
        {{"--bogus"}, A::Error, ""},
        {{"a.kvr", "b.kvr"}, A::Error, ""},
    };
    for (const Case& c : cases) {
        const ProgramArguments a = ParseProgramArguments(c.args);
        EXPECT_EQ(a.action, c.action) << ::testing::PrintToString(c.args);
        EXPECT_EQ(a.file, c.file) << ::testing::PrintToString(c.args);
        // An error text is present exactly when the action is Error.
        EXPECT_EQ(a.error.empty(), c.action != A::Error);
    }
    // rfind with position 0 only matches at the start, so this checks that the version line begins
    // with "Brenvik ".
    EXPECT_EQ(ProgramVersionLine().rfind("Brenvik ", 0), 0u);
}

}  // namespace
}  // namespace brenvik
