// Hostile inputs cost bounded memory and time: the command line runs as its own process on
// generated files, and its peak memory is measured.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "official/HttpTransport.h"
#include "support/ChildProcess.h"
#include "support/Recorders.h"

namespace brenvik {
namespace {

constexpr long MiB = 1024;  // in kB, as the peak is counted

// The program's own start-up costs, whatever the input.
constexpr long ProgramKb = 32 * MiB;

class BoundedCost : public ::testing::Test {
  protected:
    void SetUp() override { home.copyShippedSysData(); }

    test::ChildRun cli(const std::vector<std::string>& args, double timeout = 120) const {
        std::vector<std::string> command{BRENVIK_CLI_PATH};
        command.insert(command.end(), args.begin(), args.end());
        return test::runChild(command, {"BRENVIK_HOME=" + home.str()}, timeout);
    }
    std::string file(const std::string& name, const std::string& bytes) const {
        home.write(name, bytes);
        return (home.path() / name).string();
    }
    // The memory bound is left unchecked where a sanitizer multiplies every allocation.
    static void expectPeakBelow(const test::ChildRun& r, long limitKb) {
        if (test::sanitizedBuild()) return;
        EXPECT_LT(r.peakRssKb, limitKb) << "peak " << r.peakRssKb / MiB << " MiB";
    }

    test::TempProgramFolder home;
};

// A page as big as a download may be, made of one piece repeated.
std::string fullPage(const std::string& head, const std::string& piece) {
    std::string page = head;
    const std::size_t n = (HttpTransport::MaxBodyBytes - head.size()) / piece.size();
    page.reserve(head.size() + n * piece.size());
    for (std::size_t i = 0; i < n; ++i) page += piece;
    return page;
}

TEST_F(BoundedCost, APageIsReadInLessThanFourTimesItsSize) {
    struct Case {
        const char* name;
        std::string page;
    };
    const Case cases[] = {
        {"tiny tags", fullPage("", "<a>")},
        {"one-letter cells", fullPage("<body>", "x<>")},
        {"invalid bytes in cells", fullPage("<body>", "\xff<>")},
        {"a comment of tags", fullPage("<!--", "<a>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = file("page.html", c.page);
        const test::ChildRun r = cli({"page", "result", path, "1201"});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, "第1201回 くじ結果は発表されていません。\n");
        expectPeakBelow(r, 4 * static_cast<long>(c.page.size() / 1024) + ProgramKb);
    }
    // A saved page bigger than any download is refused before it is read.
    const std::string big = file("big.html", std::string(HttpTransport::MaxBodyBytes + 1, 'x'));
    const test::ChildRun r = cli({"page", "result", big, "1201"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err,
              "brenvik-cli: " + big + " is larger than a page download can be (33554432 bytes)\n");
}

// Every code of a shape of that many triples ("000000" ... "222222"), joined by blanks.
std::string allTripleCodes(int triples) {
    std::vector<std::string> codes{""};
    for (int i = 0; i < triples; ++i) {
        std::vector<std::string> longer;
        for (const std::string& c : codes)
            for (const char digit : {'0', '1', '2'}) longer.push_back(c + digit);
        codes = std::move(longer);
    }
    std::string text;
    for (const std::string& c : codes) text += (text.empty() ? "" : " ") + c;
    return text;
}

TEST_F(BoundedCost, ASmallLibraryFileOfHugeCompositesIsRefused) {
    // 27 kB: 64 lines, each composing every single of 13 triples (1,594,323 codes).
    std::string text = "PatternCount, 66\r\nPatternList, 1, X, Y\r\n";
    text += "D00T06, 1, 77700001, 999:999:999:999:999, 1, 0, " + allTripleCodes(6) + ", @\r\n";
    text += "D00T07, 1, 77700002, 999:999:999:999:999, 1, 0, " + allTripleCodes(7) + ", @\r\n";
    for (int i = 0; i < 64; ++i)
        text += "D00T13, 1, " + std::to_string(77700100 + i) +
                ", 999:999:999:999:999, 1, 9999, 77700001-77700002, @\r\n";
    const std::string path = file("ExData/qel101.dat", text);
    const test::ChildRun r = cli({"check"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("多重理論の組合せが多すぎます\nFile:" + path), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(path + "ファイルが壊れています\n"), std::string::npos) << r.err;
    expectPeakBelow(r, 300 * MiB);
}

TEST_F(BoundedCost, TheTypeCheckReadsOnlyTheStartOfAHugeFirstLine) {
    // 100 MB of NULs without a line end (a sparse file: no disk is spent on it), against a
    // small file that is no data file either: opening either costs the same.
    const std::string small = file("small.kvr", "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\n");
    const std::string huge = file("huge.kvr", "");
    std::filesystem::resize_file(huge, 100'000'000);
    const test::ChildRun base = cli({"open", small});
    const test::ChildRun r = cli({"open", huge});
    for (const test::ChildRun* run : {&base, &r}) {
        EXPECT_EQ(run->exitCode, 1);
        EXPECT_EQ(run->err, "Brenvikのファイルではありません。\n");
    }
    expectPeakBelow(r, base.peakRssKb + 16 * MiB);
}

}  // namespace
}  // namespace brenvik
