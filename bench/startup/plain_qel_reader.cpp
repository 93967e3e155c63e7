// plain_qel_reader [--lines] FILE: reads the pattern library the plain way (see
// PlainLibraryReader.h), or with --lines only its lines; prints the counts.
#include <cstdio>
#include <cstring>

#include "PlainLibraryReader.h"

int main(int argc, char** argv) {
    const bool lines = argc == 3 && std::strcmp(argv[1], "--lines") == 0;
    if (argc != (lines ? 3 : 2)) return 2;
    plainreader::Library lib;
    if (!plainreader::read(argv[argc - 1], !lines, &lib)) return 1;
    std::printf("%zu %zu\n", lib.count, lib.codes);
    return 0;
}
