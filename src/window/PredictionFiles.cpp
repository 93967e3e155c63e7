/*
 * Sorts prediction files by their extension, builds the open and save dialog requests with a
 * proposed "Qel-" name, and reads or writes each kind through the file classes. A reader leaves
 * its output untouched when loading fails and fills it whole when loading succeeds. Data files go
 * through the member kvr_, which keeps the owner given by initialize. Multi, CSV and clipboard
 * work each use a new object per call.
 */
#include "window/PredictionFiles.h"

#include <cstdio>

#include "app/Utf8.h"
#include "app/basStandard.h"
#include "engine/clsBrenvik.h"
#include "files/clsClipboard.h"
#include "files/clsFileMulti.h"
#include "files/clsFileSingle.h"

namespace brenvik {
namespace {

std::string extensionOf(const std::string& path) {
    // Only the file name is searched, so a dot in a folder name is never taken for an extension.
    // "a.b.kvr" gives "kvr", and a name without a dot gives "", which makes it a data file.
    const std::string name = basStandard::FileNameOfPath(path);
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

FileDialogRequest request(const char* title, const char* kind, const std::string& folder,
                          int32_t round) {
    // Any kind other than "csv" gets the data file's filter, while the proposed name uses the kind
    // itself as its extension.
    const bool csv = std::string(kind) == "csv";
    return {title, csv ? "CSVファイル(*.csv)" : "データファイル(*.kvr)", csv ? "*.csv" : "*.kvr",
            folder, PredictionFiles::proposedName(round, kind)};
}

}  // namespace

PredictionFiles::Kind PredictionFiles::kindOf(const std::string& path) {
    const std::string ext = extensionOf(path);
    if (utf8::equalsIgnoreCase(ext, "csv")) return Kind::Csv;
    if (utf8::equalsIgnoreCase(ext, "qel")) return Kind::Multi;
    return Kind::Data;
}

std::string PredictionFiles::proposedName(int32_t round, const std::string& extension) {
    char b[32];
    // Pads to at least three digits: round 7 gives "Qel-007." and round 1234 gives "Qel-1234.".
    // The buffer fits any int32 value.
    std::snprintf(b, sizeof b, "Qel-%03d.", round);
    return b + extension;
}

FileDialogRequest PredictionFiles::openRequest(const std::string& folder, int32_t round) {
    // Both kinds that open as a prediction with a multi; the proposed name is a data file's.
    return {"ファイルを開く", "データファイル(*.kvr; *.qel)", "*.kvr; *.qel", folder,
            proposedName(round, "kvr")};
}

FileDialogRequest PredictionFiles::saveAsRequest(const std::string& folder, int32_t round) {
    return request("名前を付けて保存", "kvr", folder, round);
}

FileDialogRequest PredictionFiles::csvOpenRequest(const std::string& folder, int32_t round) {
    return request("ファイルを開く", "csv", folder, round);
}

FileDialogRequest PredictionFiles::csvSaveRequest(const std::string& folder, int32_t round) {
    return request("名前を付けて保存", "csv", folder, round);
}

std::string PredictionFiles::dataFilePath(const std::string& chosen) {
    return WithExtension(chosen, "kvr");
}

std::string PredictionFiles::csvFilePath(const std::string& chosen) {
    return WithExtension(chosen, "csv");
}

bool PredictionFiles::readMulti(const std::string& path, OpenedPrediction& opened) const {
    clsFileMulti file;
    if (!file.LoadMultiData(path)) return false;
    const FileMultiData data = file.Data();
    // A multi file holds no vote block and no player's figures, so both are left empty.
    opened = {data.GameNo, data.Marks, data.PatternID, std::nullopt, std::nullopt};
    return true;
}

bool PredictionFiles::readData(const std::string& path, OpenedPrediction& opened) {
    LoadedPrediction loaded;
    if (!kvr_.FileLoadKVR(path, loaded)) return false;
    opened = {loaded.Kaisaikai, loaded.Marks, loaded.PatternID, loaded.Vote, loaded.Figures};
    return true;
}

bool PredictionFiles::readCsv(const std::string& path, std::vector<SingleRecord>& singles) {
    clsFileSingle file;
    if (!file.LoadCsvData(path)) return false;
    // The singles are taken from the loader only after it succeeds, so a failed read keeps the
    // caller's list.
    singles = file.TakeSingles();
    return true;
}

int32_t PredictionFiles::csvRound(const std::string& path) {
    // Only the file name is read, never the folder part.
    return clsBrenvik().GetFileName_To_GameNo(basStandard::FileNameOfPath(path));
}

bool PredictionFiles::saveData(const std::string& path, int32_t round, const MultiMarks& marks,
                               PatternSelection& selection, const VoteRecord& vote,
                               const std::optional<PlayerFigures>& figures) {
    return kvr_.FileSaveKVR(path, round, marks, selection, vote, figures);
}

bool PredictionFiles::saveCsv(const std::string& path, const std::vector<SingleRecord>& singles) {
    // The count passed is the whole list's size, so every single is written.
    return clsFileSingle().SinglesSave(path, false, singles, static_cast<int32_t>(singles.size()));
}

bool PredictionFiles::copyToClipboard(bool singleMode, const MultiMarks& marks,
                                      const std::vector<SingleRecord>& singles,
                                      int32_t patternSingleCount) {
    clsClipboard clip;
    return singleMode ? clip.SetCsvData(singles, static_cast<int32_t>(singles.size()))
                      : clip.SetData(marks, patternSingleCount);
}

}  // namespace brenvik
