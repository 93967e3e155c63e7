/*
 * Detects the program folder from argv[0] and the environment, reports each detection note on
 * stderr, and returns cli::run's result as the exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/ProgramFolder.h"
#include "cli/Cli.h"

int main(int argc, char** argv) {
    std::vector<std::string> notes;
    brenvik::programFolder() = brenvik::ProgramFolder::detect(
        brenvik::ProgramFolder::systemEnvironment(argc > 0 ? argv[0] : nullptr), notes);
    for (const std::string& note : notes) std::cerr << "brenvik-cli: " << note << '\n';
    // When argc is 0, nothing is skipped and the argument list is empty.
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return brenvik::cli::run(args, std::cout, std::cerr);
}
