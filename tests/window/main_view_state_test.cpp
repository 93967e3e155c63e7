/*
 * Checks MainViewState, which works out the menu and frame items from the view size and single
 * mode. At opening it reads the view switches from the stored settings without writing them. Each
 * command that changes a switch or the size writes the new value back to the settings.
 */
#include <gtest/gtest.h>

#include "app/basIniFile.h"
#include "window/MainViewState.h"

namespace brenvik {
namespace {

class MainViewStateTest : public ::testing::Test {
  protected:
    // The in-memory settings are reset before and after each test, so values written by the
    // commands do not reach other tests.
    MainViewStateTest() { basIniFile::MemoryInitialize(); }
    ~MainViewStateTest() override { basIniFile::MemoryInitialize(); }
};

TEST_F(MainViewStateTest, TheMenuAndFrameFollowTheSizeAndTheMode) {
    struct Case {
        ViewSize size;
        bool singleMode;
        MainViewItems items;
    };
    // Each expected item set lists the size and then five flags. Mark size clears the last three
    // flags and single mode clears the first two.
    const Case cases[] = {
        {ViewSize::Enlarged, false, {ViewSize::Enlarged, true, true, true, true, true}},
        {ViewSize::Standard, false, {ViewSize::Standard, true, true, true, true, true}},
        // Mark size: the sheet alone, without the tool bar, the CSV items or the singles row.
        {ViewSize::Mark, false, {ViewSize::Mark, true, true, false, false, false}},
        // Single mode: no multi to save, and no mark size.
        {ViewSize::Standard, true, {ViewSize::Standard, false, false, true, true, true}},
    };
    for (const Case& c : cases) {
        MainViewState s;
        s.setViewSize(c.size);
        EXPECT_EQ(s.items(c.singleMode), c.items)
            << static_cast<int>(c.size) << " single " << c.singleMode;
    }
}

TEST_F(MainViewStateTest, OpeningTakesTheSettingsAsTheyAreAndWritesNothing) {
    Settings& stored = basIniFile::values();
    for (const bool on : {false, true}) {
        stored.AppVoteGraph = stored.AppVoteGraphText = stored.AppTopWindow = on;
        stored.AppPlayerGraph = on;
        // AppViewType 3 is mark size, as the size command stores it; opening does not lay it out
        // and leaves the size None.
        stored.AppViewType = 3;
        const Settings before = stored;
        const MainViewState s = MainViewState::opening(stored);
        EXPECT_EQ(s.voteGraphOn(), on);
        EXPECT_EQ(s.voteTextOn(), on);
        EXPECT_EQ(s.topMost(), on);
        EXPECT_EQ(s.playerGraphOn(), on);
        EXPECT_EQ(s.viewSize(), ViewSize::None);  // laid out by the size command
        EXPECT_EQ(stored.AppViewType, before.AppViewType);
        EXPECT_EQ(stored.AppVoteGraph, before.AppVoteGraph);
    }
    // Only 1 restores the enlarged size; mark size (3), 0 and any other number open at the
    // standard size.
    const std::pair<int32_t, ViewSize> sizes[] = {{1, ViewSize::Enlarged},
                                                  {2, ViewSize::Standard},
                                                  {3, ViewSize::Standard},
                                                  {0, ViewSize::Standard},
                                                  {7, ViewSize::Standard}};
    for (const auto& [appViewType, size] : sizes)
        EXPECT_EQ(MainViewState::openingSize(appViewType), size) << appViewType;
}

// Size commands write AppViewType only on a real change, as the 99 that survives a repeated mark
// size shows.
TEST_F(MainViewStateTest, CommandsStoreWhatTheyChange) {
    MainViewState s;
    EXPECT_TRUE(s.setViewSize(ViewSize::Mark));
    EXPECT_EQ(basIniFile::values().AppViewType, 3);
    basIniFile::values().AppViewType = 99;
    EXPECT_FALSE(s.setViewSize(ViewSize::Mark));  // the size in use: nothing happens
    EXPECT_EQ(basIniFile::values().AppViewType, 99);
    // 新規作成 leaves mark size for the standard size; the other sizes stay.
    EXPECT_EQ(s.sizeForNewPrediction(), ViewSize::Standard);
    s.setViewSize(ViewSize::Enlarged);
    EXPECT_EQ(s.sizeForNewPrediction(), ViewSize::None);
    EXPECT_TRUE(MainViewState::needsMultiPage(ViewSize::Mark));
    EXPECT_FALSE(MainViewState::needsMultiPage(ViewSize::Standard));

    // Each toggle flips its switch and writes it to the matching setting. Top-most, vote text and
    // player graph start off, so their first toggle returns true.
    EXPECT_TRUE(s.toggleTopMost());
    EXPECT_TRUE(basIniFile::values().AppTopWindow);
    // The vote graph's default is taken from a fresh state, so this holds whatever that default
    // is.
    EXPECT_EQ(s.toggleVoteGraph(), !MainViewState().voteGraphOn());
    EXPECT_EQ(basIniFile::values().AppVoteGraph, s.voteGraphOn());
    EXPECT_TRUE(s.toggleVoteText());
    EXPECT_TRUE(basIniFile::values().AppVoteGraphText);
    EXPECT_TRUE(s.togglePlayerGraph());
    EXPECT_TRUE(basIniFile::values().AppPlayerGraph);
    EXPECT_FALSE(s.togglePlayerGraph());
    EXPECT_FALSE(basIniFile::values().AppPlayerGraph);
    // The vote status shows on the pages with match lists only.
    for (const Page page : {Page::RoundList, Page::Multi, Page::Singles, Page::Check})
        EXPECT_EQ(MainViewState::showsVotes(page), page != Page::RoundList);
}

}  // namespace
}  // namespace brenvik
