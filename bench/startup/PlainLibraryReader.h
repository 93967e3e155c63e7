#pragma once
// The plain way to read the pattern library, as a short C program would: getline, the pattern
// lines split at commas, their numbers converted with strtol and their codes packed as base-3
// numbers, the notes kept as read (no code page conversion, no composites, no checks). The
// reference the program's start-up is set against.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace plainreader {

struct Pattern {
    long fields[6];  // shape D, shape T, listed, ID, list, kind
    uint32_t* codes;
    size_t codeCount;
    char* note;
};

struct Library {
    Pattern* patterns;
    size_t count;
    size_t codes;
};

// Reads every line of f; with `parse` false it only counts them.
inline void read(std::FILE* f, bool parse, Library* lib) {
    std::memset(lib, 0, sizeof *lib);
    char* line = nullptr;
    size_t size = 0;
    ssize_t got;
    size_t capacity = 0;
    while ((got = getline(&line, &size, f)) > 0) {
        if (!parse) {
            ++lib->count;
            continue;
        }
        if (line[0] == ';') continue;
        char* field[8];
        int n = 0;
        for (char* p = line; n < 8 && p; ++n) {
            field[n] = p;
            p = std::strchr(p, ',');
            if (p) *p++ = '\0';
        }
        if (n != 8) continue;
        if (lib->count == capacity) {
            capacity = capacity ? 2 * capacity : 256;
            lib->patterns =
                static_cast<Pattern*>(std::realloc(lib->patterns, capacity * sizeof(Pattern)));
        }
        Pattern* p = &lib->patterns[lib->count++];
        p->fields[0] = std::strtol(field[0] + 1, nullptr, 10);
        p->fields[1] = std::strtol(field[0] + 4, nullptr, 10);
        p->fields[2] = std::strtol(field[1], nullptr, 10);
        p->fields[3] = std::strtol(field[2], nullptr, 10);
        p->fields[4] = std::strtol(field[4], nullptr, 10);
        p->fields[5] = std::strtol(field[5], nullptr, 10);
        size_t blanks = 1;
        for (const char* c = field[6]; *c; ++c) blanks += *c == ' ';
        p->codes = static_cast<uint32_t*>(std::malloc(blanks * sizeof(uint32_t)));
        p->codeCount = 0;
        uint32_t value = 0;
        int digits = 0;
        for (const char* c = field[6];; ++c) {
            if (*c >= '0' && *c <= '2') {
                value = value * 3 + static_cast<uint32_t>(*c - '0');
                ++digits;
            } else if (*c == ' ' || *c == '\0') {
                if (digits) p->codes[p->codeCount++] = value;
                value = 0;
                digits = 0;
                if (!*c) break;
            }
        }
        lib->codes += p->codeCount;
        p->note = strdup(field[7]);
    }
    std::free(line);
}

// The same for a file; false when it cannot be opened.
inline bool read(const char* path, bool parse, Library* lib) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    read(f, parse, lib);
    std::fclose(f);
    return true;
}

inline void release(Library* lib) {
    for (size_t i = 0; i < lib->count && lib->patterns; ++i) {
        std::free(lib->patterns[i].codes);
        std::free(lib->patterns[i].note);
    }
    std::free(lib->patterns);
    std::memset(lib, 0, sizeof *lib);
}

}  // namespace plainreader
