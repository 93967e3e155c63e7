// What reading costs and what it may not do: an open reads each cache once and announces each
// change once, reading a round's kept result marks never rewrites them, and the maker download
// keeps its version list for the run.
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <map>

#include "MainStateFixture.h"
#include "official/basTotoSettings.h"
#include "support/LoopbackServer.h"

namespace brenvik {
namespace {

using test::fixtureMarks;
using test::MainStateTest;

// Counts the opens of one file of a folder (stat and listing do not count).
class OpenCounter {
  public:
    OpenCounter(const std::filesystem::path& folder, std::string name)
        : fd_(inotify_init1(IN_NONBLOCK)), name_(std::move(name)) {
        inotify_add_watch(fd_, folder.c_str(), IN_OPEN | IN_CLOSE);
    }
    ~OpenCounter() { ::close(fd_); }
    OpenCounter(const OpenCounter&) = delete;
    OpenCounter& operator=(const OpenCounter&) = delete;

    // Opens since the last call. Each open is followed by its close, so no two events in a
    // row are the same and the kernel merges none of them.
    int take() {
        alignas(inotify_event) char buffer[8192];
        int opens = 0;
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0) return opens;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                if ((e->mask & IN_OPEN) != 0 && e->len > 0 && name_ == e->name) ++opens;
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
    }

  private:
    int fd_;
    std::string name_;
};

// How often each of the state's signals is raised while the object lives.
class SignalCounts {
  public:
    explicit SignalCounts(MainState& s) {
        const std::pair<const char*, Signal<>*> all[] = {
            {"CaptionChange", &s.CaptionChange},
            {"ModifiedChange", &s.ModifiedChange},
            {"SingleModeChange", &s.SingleModeChange},
            {"RoundEntryChange", &s.RoundEntryChange},
            {"GamesChange", &s.GamesChange},
            {"AvailabilityChange", &s.AvailabilityChange},
            {"PageChange", &s.PageChange},
            {"PatternListChange", &s.PatternListChange},
            {"CountBoxChange", &s.CountBoxChange},
            {"RoundListChange", &s.RoundListChange},
            {"RoundListSelect", &s.RoundListSelect},
            {"GradeChange", &s.GradeChange},
            {"ResultMarksChange", &s.ResultMarksChange},
            {"MarksChange", &s.cMulti().Redraw},
        };
        for (const auto& [name, signal] : all) {
            int& n = counts[name];
            tokens_.emplace_back(signal, signal->subscribe([&n] { ++n; }));
        }
    }
    ~SignalCounts() {
        for (const auto& [signal, token] : tokens_) signal->unsubscribe(token);
    }
    SignalCounts(const SignalCounts&) = delete;
    SignalCounts& operator=(const SignalCounts&) = delete;

    int total() const {
        int t = 0;
        for (const auto& [name, n] : counts) t += n;
        return t;
    }
    std::map<std::string, int> counts;

  private:
    std::vector<std::pair<Signal<>*, Signal<>::Token>> tokens_;
};

TEST_F(MainStateTest, AnOpenReadsEachCacheOnceAndAnnouncesEachChangeOnce) {
    cacheSchedule();
    cacheVote();
    copyFixture("prediction.kvr", "a.kvr");
    copyFixture("prediction.qel", "b.qel");
    MainState s(library);
    s.initializeQuiet();
    for (const char* file : {"a.kvr", "b.qel"}) {
        OpenCounter schedule(folder.path() / "SysData/toto_Schedule", "toto_schedule_1201.xml");
        OpenCounter vote(folder.path() / "SysData/toto_Vote", "toto_vote_1201.xml");
        s.newPrediction();  // round 0 again: the open changes the round
        schedule.take();
        vote.take();
        SignalCounts signals(s);
        ASSERT_TRUE(s.openPath(userFile(file))) << file;
        EXPECT_EQ(s.round(), 1201);
        const int reads = schedule.take();
        EXPECT_EQ(reads, 1) << file;
        EXPECT_EQ(vote.take(), 1) << file;
        for (const auto& [name, n] : signals.counts) EXPECT_LE(n, 1) << file << " " << name;
        std::printf("[ measured ] %s: %d schedule reads, %d signals:", file, reads,
                    signals.total());
        for (const auto& [name, n] : signals.counts) std::printf(" %s %d", name.c_str(), n);
        std::printf("\n");
    }
    // Typing a round reads its schedule once as well.
    OpenCounter schedule(folder.path() / "SysData/toto_Schedule", "toto_schedule_1201.xml");
    s.setRoundEntry("1300", RoundEntrySource::Typing);
    schedule.take();
    SignalCounts signals(s);
    s.setRoundEntry("1201", RoundEntrySource::Typing);
    EXPECT_EQ(schedule.take(), 1);
    for (const auto& [name, n] : signals.counts) EXPECT_LE(n, 1) << name;
}

TEST_F(MainStateTest, ReadingTheUsersResultMarksNeverWritesThem) {
    cacheSchedule();
    copyFixture("prediction.kvr", "a.kvr");
    // Kept marks in a form the program reads but would not write (LF line ends): any rewrite
    // would show.
    std::string kept = "2,0,0\n";
    for (int m = 2; m <= 13; ++m) kept += "0,0,4\n";
    const std::string file = "SysData/Temp/Brenvik_Result_1201.dat";
    folder.write(file, kept);
    MainState s(library);
    s.initializeQuiet();
    ASSERT_TRUE(s.FileLoadKVR(userFile("a.kvr")));
    EXPECT_EQ(s.cCMulti().GetMarks()[1], 2);
    EXPECT_EQ(folder.read(file), kept);
    // Round changes, the check page and its filters read the marks again, and grade.
    s.setRoundEntry("1300", RoundEntrySource::Typing);
    s.setRoundEntry("1201", RoundEntrySource::Typing);
    s.showPage(Page::Check);
    s.setPrizeShow(5, true);
    s.newPrediction();
    s.setRoundEntry("1201", RoundEntrySource::Typing);
    EXPECT_EQ(s.cCMulti().GetMarks()[27 + 2], 4);
    EXPECT_EQ(folder.read(file), kept);

    // An edit on the result sheet is the user's: it is kept.
    s.pressCell(Sheet::Result, 0, 1, MouseLeft);
    std::string edited = "0,2,0\r\n";
    for (int m = 2; m <= 13; ++m) edited += "0,0,4\r\n";
    EXPECT_EQ(folder.read(file), edited);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(MainStateTest, TheMakerDownloadKeepsOneVersionListForTheRun) {
    folder.copyShippedSysData();
    test::LoopbackServer server;
    basTotoSettings::values().TalvenmooreDownloadUrl = server.url("/download/");
    server.serve("/download/version.dat", "TeamName2.dat = 0.1\r\n[VersionEnd]\r\n");
    basIniFile::values().NetConnectionDialog = 0;
    MainState s(library);
    s.initializeQuiet();
    s.talvenmooreDownload();
    s.talvenmooreDownload();
    basTotoSettings::SetTotoSettingsDefaults();
    std::size_t fetches = 0;
    for (const auto& r : server.requests()) fetches += r.path == "/download/version.dat";
    EXPECT_EQ(fetches, 1u);
    ASSERT_EQ(boxes.boxes.size(), 2u);  // the installed table is newer, both times
    EXPECT_EQ(boxes.boxes[1].text, boxes.boxes[0].text);
}

}  // namespace
}  // namespace brenvik
