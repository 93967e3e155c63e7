/*
 * Loads the pattern library from a main file and up to nine optional extra files into one table of
 * PatternRecord, then installs it as PatternTable(), or leaves that empty on any failure. Each
 * file is read line by line, either from disk in growing chunks or from bytes already in memory.
 * Each line is split at commas, and a field is converted from CP932 only when its text is needed.
 * Pattern lists, the ID index and the composite memory budget carry over between the files of one
 * load, so a composite line may refer to patterns of an earlier file. A fault in a single line is
 * reported with its file and line and the line is skipped, while a read failure or an exceeded
 * composite budget fails the whole file.
 */
#include "engine/clsQelFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "app/Classic.h"
#include "app/Cp932.h"
#include "app/ProgramFolder.h"
#include "app/RuntimeError.h"
#include "app/Utf8.h"
#include "engine/basPattern.h"

namespace brenvik {
namespace {

namespace fs = std::filesystem;

// The message for every read failure; tail() appends the file and line to it.
const char* const ReadFailed = "読込に失敗しました";
// Composite texts beyond this many characters are refused like a failed composition: nested
// composites would otherwise grow without bound.
constexpr uint64_t MaxCompositeChars = 64ull << 20;

// The composites of the library ask for more memory than the library may take: the file
// is refused, not just the line.
class LibraryTooLarge : public RuntimeError {
  public:
    // Carries the out-of-memory error; readFile and SetTRiron catch this type before any other, so
    // it is told apart from the fault of a single line.
    LibraryTooLarge() : RuntimeError(err::OutOfMemory, err::describe(err::OutOfMemory)) {}
};

// What a code of that many characters costs in memory: the string, and its own block when
// it is too long to be kept inside the string.
uint64_t codeBytes(std::size_t chars) {
    // The capacity of an empty string is how many characters fit inside the string object itself.
    // If it is 15, a 10-character code costs sizeof(std::string), and a 20-character code adds 21
    // bytes plus two pointers of block overhead.
    const std::size_t inside = std::string().capacity();
    return sizeof(std::string) + (chars > inside ? chars + 1 + 2 * sizeof(void*) : 0);
}

// Always yields at least one part: "" gives one empty part, "12-34" gives two, and a trailing
// separator adds an empty last part.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        // When at is npos, at - start wraps to a huge count and substr takes the rest of the text.
        parts.emplace_back(text.substr(start, at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

// A field as read, without the blanks around it. A blank, a comma or a line end is never part
// of a CP932 character, so the bytes split and trim as the converted text would.
std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The text of a field as read: converted from CP932 unless it is plain ASCII, which reads the
// same in both.
std::string fieldText(std::string_view raw) {
    const bool ascii = std::all_of(raw.begin(), raw.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // Any byte of 0x80 or above sends the field through the converter; pure ASCII is copied as it
    // is.
    return ascii ? std::string(raw) : cp932::toUtf8(raw);
}

// Bytes read from a library file at a time; a longer line is gathered whole.
constexpr std::size_t ChunkBytes = 256 * 1024;

// Raises SubscriptOutOfRange instead of letting a short line be indexed past its fields.
void need(const std::vector<std::string>& f, std::size_t count) {
    if (f.size() < count) err::raise(err::SubscriptOutOfRange);
}

// The file in `folder` whose name equals `name` without regard to letter case (the exact
// name first).
std::optional<std::string> findFile(const std::string& folder, const std::string& name) {
    const std::string exact = folder + "/" + name;
    // The error_code overloads keep a missing or unreadable folder from throwing, and the scan
    // below stops at its first error.
    std::error_code ec;
    if (fs::is_regular_file(exact, ec)) return exact;
    const fs::path dir = folder;
    if (!fs::is_directory(dir, ec)) return std::nullopt;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        // A case-insensitive match must also be a regular file, so a directory of the same name is
        // passed over.
        if (utf8::equalsIgnoreCase(entry, name) && it->is_regular_file(ec)) {
            return folder + "/" + entry;
        }
    }
    return std::nullopt;
}

// An extra pattern file: the user's folder first, then the shipped one.
std::optional<std::string> findExtraFile(const std::string& name) {
    // The first folder that holds the name wins, and the later folders are not looked at.
    for (const std::string& folder : programFolder().exDataFolders()) {
        if (auto path = findFile(folder, name)) return path;
    }
    return std::nullopt;
}

}  // namespace

bool clsQelFile::GetAllData() {
    try {
        // The table is emptied first, so every early return and every exception leaves an empty
        // library rather than a stale one.
        PatternTable() = PatternLibrary();
        lists_.clear();
        firstOfID_.clear();
        indexed_ = 0;
        compositeBytes_ = 0;
        faultyLines_ = 0;
        std::vector<PatternRecord> table;
        // A missing main file is not caught here: the fallback path goes to Load, whose open fails
        // and reports it.
        const std::string main = findFile(programFolder().shippedDataFolder(), "Qel.dat")
                                     .value_or(programFolder().shippedFile("Qel.dat"));
        if (!Load(main, table)) {
            report_.message("GetAllData", main + "ファイルが壊れています");
            return false;
        }
        // qel101.dat to qel109.dat are read in number order, after the main file, so their
        // composites can name any pattern loaded before them; a missing file is skipped and a
        // broken one fails the load.
        for (int n = 101; n <= 109; ++n) {
            const auto path = findExtraFile("qel" + std::to_string(n) + ".dat");
            if (!path) continue;
            if (!Load(*path, table)) {
                report_.message("GetAllData", *path + "ファイルが壊れています");
                return false;
            }
        }
        // A library without a single pattern is no library: nothing could ever be offered.
        if (table.empty()) {
            report_.message("GetAllData", main + "ファイルが壊れています");
            return false;
        }
        // IDs are checked only after all files are read, so a duplicate between two files is
        // caught as well as one within a single file.
        if (HasDuplicateID(table)) {
            report_.message("GetAllData",
                            "パターンIDが重複しています\r\nパターンファイルを確認して下さい");
            return false;
        }
        PatternTable() = PatternLibrary(std::move(table));
        return true;
    } catch (const std::exception& e) {
        report_.error("GetAllData", e);
    }
    PatternTable() = PatternLibrary();
    return false;
}

bool clsQelFile::Load(const std::string& strPath, std::vector<PatternRecord>& table) {
    // Read in chunks: the file is never held whole, only its longest line.
    std::FILE* file = nullptr;
    std::error_code ec;
    // c_str() would cut a path with an embedded NUL short, and a directory is not a readable file,
    // so both are treated as a failed open.
    if (strPath.find('\0') == std::string::npos && !fs::is_directory(strPath, ec))
        file = std::fopen(strPath.c_str(), "rb");
    if (!file) {
        // beginFile has not run yet, so the path and a line of 0 are set here for the message.
        path_ = strPath;
        line_ = 0;
        report("Load", ReadFailed);
        return false;
    }
    // Closes the FILE on every return and on any exception leaving readFile.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> closer(file, &std::fclose);
    beginFile(strPath, table);
    return readFile([&] {
        // Bytes [start, size) of the buffer are read and not yet taken as lines.
        std::size_t capacity = 2 * ChunkBytes, size = 0, start = 0;
        // fread fills these bytes before they are read, so they are left uninitialised.
        auto buffer = std::make_unique_for_overwrite<char[]>(capacity);
        for (;;) {
            // Moves the unfinished line to the front, so the buffer only ever holds that line plus
            // the new chunk.
            if (start > 0) {
                std::memmove(buffer.get(), buffer.get() + start, size - start);
                size -= start;
                start = 0;
            }
            // Growth at least doubles the buffer. For example, 400 KiB of unfinished line in a 512
            // KiB buffer leaves 112 KiB free, so capacity becomes max(1024, 656) KiB, which is 1
            // MiB.
            if (capacity - size < ChunkBytes) {  // a line longer than the buffer
                capacity = std::max(2 * capacity, size + ChunkBytes);
                auto larger = std::make_unique_for_overwrite<char[]>(capacity);
                std::memcpy(larger.get(), buffer.get(), size);
                buffer = std::move(larger);
            }
            const std::size_t got = std::fread(buffer.get() + size, 1, ChunkBytes, file);
            const std::string_view bytes(buffer.get(), size + got);
            // fread returns 0 both at end of file and on error, and ferror tells the two apart;
            // line_ is zeroed so the message names the file but no line.
            if (got == 0) {
                if (std::ferror(file)) {
                    line_ = 0;
                    report("Load", ReadFailed);
                    return false;
                }
                // Whatever follows the last LF, even nothing, goes in as the final line; readLine
                // ignores it if it is blank.
                readLastLine(bytes.substr(start), table);
                return true;
            }
            // Only the bytes from the old size on are new, and the earlier ones were already
            // searched for LF, so the search starts there; size grows afterwards.
            start = readLines(bytes, start, std::max(start, size), table);
            size += got;
        }
    });
}

bool clsQelFile::LoadText(std::string_view bytes, const std::string& strPath,
                          std::vector<PatternRecord>& table) {
    beginFile(strPath, table);
    return readFile([&] {
        // The same per-line reader as Load, over bytes already in memory: all complete lines
        // first, then the remainder as the last line.
        readLastLine(bytes.substr(readLines(bytes, 0, 0, table)), table);
        return true;
    });
}

// endFile's summaries run only after a read that returned true; a read that reported its own fault
// or threw ends without them.
bool clsQelFile::readFile(const std::function<bool()>& read) {
    try {
        if (!read()) return false;
        endFile();
        return true;
    } catch (const LibraryTooLarge&) {
        report("Load", "多重理論の組合せが多すぎます");
    } catch (const std::exception&) {
        report("Load", ReadFailed);
    }
    return false;
}

std::size_t clsQelFile::readLines(std::string_view bytes, std::size_t from, std::size_t searchFrom,
                                  std::vector<PatternRecord>& table) {
    // Each LF ends one line, and from moves past it. For example, "a\r\nb" read from 0 yields the
    // line "a" and returns 3, leaving "b".
    for (std::size_t eol; (eol = bytes.find('\n', searchFrom)) != std::string_view::npos;) {
        std::string_view line = bytes.substr(from, eol - from);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++line_;
        readLine(line, table);
        from = searchFrom = eol + 1;
    }
    return from;
}

void clsQelFile::readLastLine(std::string_view rest, std::vector<PatternRecord>& table) {
    ++line_;
    readLine(rest, table);
}

void clsQelFile::beginFile(const std::string& strPath, const std::vector<PatternRecord>& table) {
    path_ = strPath;
    line_ = 0;
    // Per-file counters are reset here; faultyLines_ is not, so the report limit covers the whole
    // load.
    declared_ = 0;
    counted_ = 0;
    unshownLines_ = 0;
    lastFaultyLine_ = -1;
    // A table shorter than what was indexed cannot be the one indexed, so the index is rebuilt;
    // otherwise only records appended since the last file are added, and emplace keeps the first
    // index of each ID.
    if (table.size() < indexed_) {
        firstOfID_.clear();
        indexed_ = 0;
    }
    for (; indexed_ < table.size(); ++indexed_) firstOfID_.emplace(table[indexed_].ID, indexed_);
}

void clsQelFile::endFile() {
    if (unshownLines_ > 0) {
        report_.message("Load", "この他に " + std::to_string(unshownLines_) +
                                    " 行の読込エラーがあります\r\nFile:" + path_);
    }
    // declared_ stays 0 without a PatternCount line, so a file of patterns without one also gets
    // this message; the load still succeeds.
    if (counted_ != declared_) {
        report_.message("Load",
                        "パターン数の記述が間違っています\r\nPatternCountを確認してください。\r\n" +
                            std::to_string(declared_) + "→" + std::to_string(counted_));
    }
}

void clsQelFile::readLine(std::string_view line, std::vector<PatternRecord>& table) {
    // A semicolon as the first byte marks a comment; blank lines and lines of only spaces are also
    // skipped before any conversion.
    if (!line.empty() && line.front() == ';') return;
    if (trimBlanks(line).empty()) return;
    // The fields are converted from CP932 one by one; the codes of a pattern, nearly all of the
    // file, are read as they are, and its note when it is shown.
    fields_.clear();
    // The views point into line, which lives until readLine returns; fields_ is reused so that it
    // is not reallocated for every line.
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        fields_.push_back(trimBlanks(line.substr(start, comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    const std::string key = fieldText(fields_.front());
    const bool keyword = key == "FileID" || key == "FileBuild" || key == "CheckID" ||
                         key == "FileType" || key == "PatternCount" || key == "PatternList";
    // Keyword lines may have any number of fields, each keyword checking its own minimum with
    // need; every other line is a pattern and must have exactly eight.
    if (!keyword && fields_.size() != 8) {
        lineReport("Load", ReadFailed);
        return;
    }
    std::vector<std::string> f;
    f.reserve(fields_.size());
    // For patterns, fields 6 and 7 are left empty here and passed raw, so readPattern converts
    // them only if it needs their text.
    for (std::size_t i = 0; i < fields_.size(); ++i)
        f.push_back(i == 0 ? key : !keyword && i >= 6 ? std::string() : fieldText(fields_[i]));
    if (key == "FileID" || key == "FileBuild" || key == "CheckID") {
        need(f, 2);
        // Kept by the format but not used; a number that does not fit still fails the file.
        if (classic::isNumeric(f[1])) static_cast<void>(classic::toLong(f[1]));
    } else if (key == "FileType") {
        need(f, 2);
    } else if (key == "PatternCount") {
        need(f, 2);
        // A non-numeric count leaves declared_ as it was.
        if (classic::isNumeric(f[1])) declared_ = classic::toLong(f[1]);
    } else if (key == "PatternList") {
        need(f, 4);
        if (!AddPatternList(f)) lineReport("Load", "パターンリストの追加に失敗しました");
    } else {
        readPattern(f, fields_[6], fields_[7], table);
    }
}

void clsQelFile::readPattern(std::vector<std::string>& f, std::string_view codes,
                             std::string_view note, std::vector<PatternRecord>& table) {
    PatternRecord p;
    // Doubles and Triples come from fixed character positions of the first field, as utf8::mid
    // counts them.
    p.Doubles = classic::toLong(utf8::mid(f[0], 2, 2));
    p.Triples = classic::toLong(utf8::mid(f[0], 5, 2));
    p.Listed = classic::toByte(f[1]);
    p.ID = classic::toLong(f[2]);
    // Five numbers joined by colons; fewer fail the line through need, and more are ignored.
    const auto pct = split(f[3], ':');
    need(pct, 5);
    p.Pct12 = classic::toLong(pct[0]);
    p.Pct123 = classic::toLong(pct[1]);
    p.Pct1 = classic::toLong(pct[2]);
    p.Pct2 = classic::toLong(pct[3]);
    p.Pct3 = classic::toLong(pct[4]);
    // A missing list is reported, but the pattern is still kept with an empty ListText.
    const PatternList* list = GetPatternList(classic::toLong(f[4]));
    if (list) {
        p.ListText = list->Text;
    } else {
        lineReport("Load", "パターンリストの取得に失敗しました");
    }
    const int32_t kind = classic::toLong(f[5]);
    bool composed = false;
    // A composite takes its codes from two earlier patterns named in the codes field; if that
    // fails, the field is read as ordinary codes below.
    if (kind == KindComposite) {
        f[6] = fieldText(codes);
        composed = SetTRiron(f, table, p.ListText, p.Codes);
        if (!composed) lineReport("Load", "多重理論の取得に失敗しました");
    }
    p.Kind = kind;
    if (!composed) {
        // The packed digit form is tried first on the raw bytes; only when it does not apply are
        // the codes converted and parsed as text.
        if (auto packed = PatternCodes::fromDigitsText(codes)) {
            p.Codes = std::move(*packed);
        } else {
            p.Codes = PatternCodes::fromText(fieldText(codes));
        }
    }
    // A composite's note is the text SetTRiron built in f[7], an "@" note borrows its list's note,
    // and any other note is kept as the bytes read.
    if (composed) {
        p.Note = PatternNote::fromLibraryText(f[7]);
    } else if (note == "@") {
        p.Note = PatternNote::fromLibraryText(list ? list->Note : std::string());
    } else {
        p.Note = PatternNote::fromLibraryBytes(note);
    }
    // emplace keeps the earlier index of a repeated ID; the repeat itself fails the load later, in
    // HasDuplicateID.
    firstOfID_.emplace(p.ID, table.size());
    table.push_back(std::move(p));
    // indexed_ follows the table, so the next beginFile does not index this record again.
    indexed_ = table.size();
    ++counted_;
}

bool clsQelFile::AddPatternList(const std::vector<std::string>& f) {
    // A non-numeric number counts as 0 and is refused, as are zero and negative numbers.
    const int32_t n = classic::isNumeric(f[1]) ? classic::toLong(f[1]) : 0;
    if (n <= 0 || f[2].empty() || f[3].empty()) return false;
    lists_[n] = PatternList{f[2], f[3]};  // a later list of the same number replaces it
    return true;
}

const clsQelFile::PatternList* clsQelFile::GetPatternList(int32_t n) const {
    const auto it = lists_.find(n);
    return it == lists_.end() ? nullptr : &it->second;
}

const PatternRecord* clsQelFile::findID(const std::vector<PatternRecord>& table, int32_t id) {
    const auto it = firstOfID_.find(id);
    // A caller's table may be shorter than the one indexed, so an index past its end finds
    // nothing.
    return it == firstOfID_.end() || it->second >= table.size() ? nullptr : &table[it->second];
}

bool clsQelFile::SetTRiron(std::vector<std::string>& f, const std::vector<PatternRecord>& table,
                           std::string& listText, PatternCodes& codes) {
    try {
        const auto ids = split(f[6], '-');
        // Exactly two IDs joined by a hyphen: "12-34" names patterns 12 and 34, while "12" or
        // "1-2-3" fails the line.
        if (ids.size() != 2) err::raise(err::InvalidCall);
        auto find = [&](const std::string& text) -> const PatternRecord& {
            if (!classic::isNumeric(text)) err::raise(err::TypeMismatch);
            const PatternRecord* p = findID(table, classic::toLong(text));
            if (!p) err::raise(err::InvalidCall);
            return *p;
        };
        const PatternRecord& a = find(ids[0]);
        const PatternRecord& b = find(ids[1]);

        const auto lengthsA = a.Codes.lengthCounts();
        const auto lengthsB = b.Codes.lengthCounts();
        uint64_t charsA = 0, charsB = 0;
        for (const auto& [length, count] : lengthsA) charsA += length * count;
        for (const auto& [length, count] : lengthsB) charsB += length * count;
        // The counts are taken in 64 bits, so their products cannot overflow. For example, A with
        // 3 codes of 2 characters and B with 4 codes of 3 characters give 12 pairs and 6·4 + 12·3
        // + 12 = 72 characters.
        const uint64_t pairs = uint64_t{a.Codes.size()} * b.Codes.size();
        if (pairs > MaxCompositeCodes ||
            charsA * b.Codes.size() + charsB * a.Codes.size() + pairs > MaxCompositeChars) {
            err::raise(err::OutOfMemory);
        }
        uint64_t bytes = 0;
        for (const auto& [lengthB, countB] : lengthsB)
            for (const auto& [lengthA, countA] : lengthsA)
                bytes += countA * countB * codeBytes(lengthA + lengthB);
        // The budget is shared by every composite of the load; going over it throws
        // LibraryTooLarge, which ends the file, whereas exceeding the per-composite limits above
        // fails only this line.
        if (compositeBytes_ + bytes > MaxCompositeBytes) throw LibraryTooLarge();
        compositeBytes_ += bytes;

        PatternCodes composed = PatternCodes::composed(a.Codes, b.Codes);
        // As the codes joined by blanks and split again: one empty code is no code at all.
        if (composed.size() == 1 && composed[0].empty()) composed = PatternCodes();

        const std::string nameA = GetShapeName(a);
        const std::string nameB = GetShapeName(b);
        // The outputs are written only after every step that can throw, so a failed composite
        // leaves codes and listText untouched.
        codes = std::move(composed);
        listText += " 　 (" + nameA + "＋" + nameB + ")";
        // Becomes the composite's note: the extended list text, then the shape name and condition
        // line of each source pattern.
        f[7] = listText + "\\ マルチが１等の時 １等～３等が当選\\ [" + nameA + "]" +
               GetConditionLine(a) + "\\ [" + nameB + "]" + GetConditionLine(b);
        return true;
    } catch (const LibraryTooLarge&) {
        // Rethrown so that readFile fails the file; any other fault fails only this line.
        throw;
    } catch (const std::exception&) {
        lineReport("SetTRiron", ReadFailed);
    }
    return false;
}

std::string clsQelFile::GetShapeName(const PatternRecord& p) {
    std::string name;
    // For example, Doubles 2 and Triples 1 give "Double2Triple1", and neither gives an empty name.
    if (p.Doubles > 0) name += "Double" + std::to_string(p.Doubles);
    if (p.Triples > 0) name += "Triple" + std::to_string(p.Triples);
    return name;
}

std::string clsQelFile::GetConditionLine(const PatternRecord& p) {
    std::string found;
    // Keeps the last note line that contains the marker text, without its CR; if no line has it,
    // the result is empty.
    for (const std::string& line : split(p.Note.text(), '\n')) {
        std::string_view l = line;
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        if (l.find("条件") != std::string_view::npos) found = l;
    }
    return found;
}

bool clsQelFile::HasDuplicateID(const std::vector<PatternRecord>& table) {
    std::vector<int32_t> ids;
    ids.reserve(table.size());
    for (const PatternRecord& p : table) ids.push_back(p.ID);
    // Sorting a copy of the IDs finds any repeat without reordering the table.
    std::sort(ids.begin(), ids.end());
    return std::adjacent_find(ids.begin(), ids.end()) != ids.end();
}

std::string clsQelFile::tail() const {
    return "\r\nFile:" + path_ + "\r\nLine:" + std::to_string(line_);
}

void clsQelFile::report(const char* procedure, const std::string& reason) const {
    report_.message(procedure, reason + tail());
}

void clsQelFile::lineReport(const char* procedure, const std::string& reason) {
    // A line counts once, however many faults it has. With MaxLineReports at 5, the first five
    // faulty lines of the load are shown; each later one only raises unshownLines_, which endFile
    // reports for its file.
    if (line_ != lastFaultyLine_) {
        lastFaultyLine_ = line_;
        if (++faultyLines_ > MaxLineReports) ++unshownLines_;
    }
    if (faultyLines_ <= MaxLineReports) report(procedure, reason);
}

}  // namespace brenvik
