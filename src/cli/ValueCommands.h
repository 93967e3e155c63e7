#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace brenvik::cli {

// value FILE [--probs CSV | --odds CSV] [--carry YEN]: G_1, G_2, G_3 and EV of the file's
// singles, one TSV line each.
int valueCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// best FILE N [--within] [options of value]: the N singles of highest EV.
int bestCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// calibrate: the model's expected winners beside the official counts, per cached round.
int calibrateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace brenvik::cli
