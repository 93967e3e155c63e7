#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/Messages.h"
#include "engine/PatternTable.h"

namespace brenvik {

// Reads the pattern library: SysData/Qel.dat, then ExData/qel101.dat .. qel109.dat when present.
class clsQelFile {
  public:
    // Loads every file into PatternTable(); false after any failure (its message shown), with
    // the table left empty.
    bool GetAllData();

    // Reads the bytes of one library file (CP932, CR LF) as the file at strPath, appending its
    // patterns to `table`. Pattern lists carry over between calls on one object, as they do
    // between the files of one load. false on a read error (reported).
    bool LoadText(std::string_view bytes, const std::string& strPath,
                  std::vector<PatternRecord>& table);

    // Largest number of codes a composite may have: no multi has more singles.
    static constexpr std::size_t MaxCompositeCodes = 1594323;
    // Memory the composites of one library may take, all files together: two of the
    // largest. A library beyond it is refused as broken instead of taking the machine's
    // memory (64 lines of a small file could otherwise ask for gigabytes). Counted as the
    // texts of their codes: packed they take less, but the same files are refused.
    static constexpr uint64_t MaxCompositeBytes = 128ull << 20;
    // Lines reported one by one in a load; later faulty lines are only counted.
    static constexpr int32_t MaxLineReports = 5;

  private:
    struct PatternList {
        std::string Text;
        std::string Note;
    };

    bool Load(const std::string& strPath, std::vector<PatternRecord>& table);
    void beginFile(const std::string& strPath, const std::vector<PatternRecord>& table);
    // Runs `read` (false: it has reported its fault) and ends the file; a fault thrown while
    // reading is reported as the load's.
    bool readFile(const std::function<bool()>& read);
    // Reads the complete lines of bytes [from, end): a line ends at LF, with or without the CR
    // before it, so that a file saved by another editor reads the same. The search for line
    // ends starts at `searchFrom` (the bytes before it hold none). Returns where the rest, no
    // line yet, starts.
    std::size_t readLines(std::string_view bytes, std::size_t from, std::size_t searchFrom,
                          std::vector<PatternRecord>& table);
    // The text after the last line end, perhaps empty, is a line too.
    void readLastLine(std::string_view rest, std::vector<PatternRecord>& table);
    // One line as read, CP932 without its line end.
    void readLine(std::string_view line, std::vector<PatternRecord>& table);
    void endFile();
    // f: the eight fields but the codes and the note, which are `codes` and `note` as read.
    void readPattern(std::vector<std::string>& f, std::string_view codes, std::string_view note,
                     std::vector<PatternRecord>& table);
    bool AddPatternList(const std::vector<std::string>& f);
    const PatternList* GetPatternList(int32_t n) const;
    // Composes a 9999 pattern into `codes`; the budget of the library is charged for it.
    bool SetTRiron(std::vector<std::string>& f, const std::vector<PatternRecord>& table,
                   std::string& listText, PatternCodes& codes);
    const PatternRecord* findID(const std::vector<PatternRecord>& table, int32_t id);
    static std::string GetShapeName(const PatternRecord& p);
    static std::string GetConditionLine(const PatternRecord& p);
    static bool HasDuplicateID(const std::vector<PatternRecord>& table);

    std::string tail() const;
    void report(const char* procedure, const std::string& reason) const;
    // A fault of the current line that loading survives: shown while few lines had one.
    void lineReport(const char* procedure, const std::string& reason);

    std::map<int32_t, PatternList> lists_;
    // First table index of each ID, kept up to date while loading, so that composites do not
    // search the whole table each.
    std::unordered_map<int32_t, std::size_t> firstOfID_;
    std::size_t indexed_ = 0;
    uint64_t compositeBytes_ = 0;
    int32_t faultyLines_ = 0;
    int32_t unshownLines_ = 0;
    int32_t lastFaultyLine_ = -1;
    std::vector<std::string_view> fields_;  // of the current line, reused
    std::string path_;
    int32_t line_ = 0;
    int32_t declared_ = 0;
    int32_t counted_ = 0;
    ErrorReport report_{"clsQelFile"};
};

}  // namespace brenvik
