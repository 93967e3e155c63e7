/*
 * Checks the main window caption built from the title base, the single-mode flag and the open
 * file, where only the file name, not its folder, is shown after " - ".
 */
#include <gtest/gtest.h>

#include "window/MainCaption.h"

namespace brenvik {
namespace {

TEST(MainCaption, BaseHasItsBlanks) {
    // One blank before, two between and one after the words.
    EXPECT_EQ(MainTitleBase(), " Talvenmoore  Brenvik ");
}

TEST(MainCaption, SingleModeAndFileName) {
    struct Case {
        bool singleMode;
        const char* fileName;
        const char* caption;
    };
    // "[SINGLE MODE]" follows the base and comes before the file part; an empty name adds no file
    // part.
    const Case cases[] = {
        {false, "", " Talvenmoore  Brenvik "},
        {true, "", " Talvenmoore  Brenvik  [SINGLE MODE]"},
        {false, "/home/u/UserData/Brenvik/第1200回.kvr", " Talvenmoore  Brenvik  - [第1200回.kvr]"},
        {true, "/tmp/singles.csv", " Talvenmoore  Brenvik  [SINGLE MODE] - [singles.csv]"},
        {false, "plain.qel", " Talvenmoore  Brenvik  - [plain.qel]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainCaption(MainTitleBase(), c.singleMode, c.fileName), c.caption) << c.fileName;
}

}  // namespace
}  // namespace brenvik
