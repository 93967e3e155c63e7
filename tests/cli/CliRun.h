#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "files/clsTFileKVR.h"
#include "support/Recorders.h"

namespace brenvik::clitest {

// One call of the command line in this process: its exit code and what it wrote.
struct Outcome {
    int code;
    std::string out, err;
};

inline Outcome run(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int code = cli::run(args, out, err);
    return {code, out.str(), err.str()};
}

// The pieces of a line or an output between separators; no empty last piece.
inline std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::string piece;
    for (const char c : text) {
        if (c == sep) {
            parts.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) parts.push_back(piece);
    return parts;
}

// A data file pred.kvr in `dir` of an empty multi (so no singles) with `vote` in it, beside the
// shipped library.
inline std::string emptyPrediction(test::TempProgramFolder& dir, const VoteRecord& vote) {
    dir.copyShippedSysData();
    KvrData data;
    data.Kaisaikai = vote.Kaisaikai;
    data.Vote = vote;
    const std::string path = (dir.path() / "pred.kvr").string();
    EXPECT_TRUE(clsTFileKVR().Save(path, data, true));
    return path;
}

}  // namespace brenvik::clitest
