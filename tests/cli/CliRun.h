#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"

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

}  // namespace brenvik::clitest
