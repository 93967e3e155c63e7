#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/FileDialogs.h"
#include "engine/MultiTypes.h"
#include "engine/SingleRecord.h"
#include "files/clsTFileKVR.h"
#include "official/VoteRecord.h"
#include "payout/PlayerFigures.h"

namespace brenvik {

class OwnerWindow;
class PatternSelection;

// What opening a multi file or a data file gives the working state to apply.
struct OpenedPrediction {
    int32_t round = 0;
    MultiMarks marks{};
    int32_t patternID = 0;
    std::optional<VoteRecord> vote;  // a data file's vote block
    // A data file's block of the player's figures; none for a multi file and a data file
    // without the block.
    std::optional<PlayerFigures> figures;
};

// The prediction files as the program's commands know them, for the window and the command
// line alike: which kind a path is, the dialogs of 開く, 名前を付けて保存 and the CSV
// commands with the names they propose and the extension a chosen name gets, and the reading
// and writing of each kind (each false after its message).
class PredictionFiles {
  public:
    enum class Kind { Data, Multi, Csv };

    // By the extension, in any letter case: "csv", "qel", anything else a data file.
    static Kind kindOf(const std::string& path);
    // "Qel-" + round in at least three digits + "." + extension.
    static std::string proposedName(int32_t round, const std::string& extension);

    static FileDialogRequest openRequest(const std::string& folder, int32_t round);
    static FileDialogRequest saveAsRequest(const std::string& folder, int32_t round);
    static FileDialogRequest csvOpenRequest(const std::string& folder, int32_t round);
    static FileDialogRequest csvSaveRequest(const std::string& folder, int32_t round);
    // A chosen name without the extension gets it.
    static std::string dataFilePath(const std::string& chosen);
    static std::string csvFilePath(const std::string& chosen);

    // The owner of the data file's wait dialog.
    void initialize(OwnerWindow* owner) { kvr_.Initialize(owner); }

    bool readMulti(const std::string& path, OpenedPrediction& opened) const;
    bool readData(const std::string& path, OpenedPrediction& opened);
    static bool readCsv(const std::string& path, std::vector<SingleRecord>& singles);
    // The round a CSV file's name gives ("Qel-123.csv" is round 123).
    static int32_t csvRound(const std::string& path);

    // Converts the multi with the selection and saves the data file; the player's figures as
    // its block when there are any.
    bool saveData(const std::string& path, int32_t round, const MultiMarks& marks,
                  PatternSelection& selection, const VoteRecord& vote,
                  const std::optional<PlayerFigures>& figures = std::nullopt);
    static bool saveCsv(const std::string& path, const std::vector<SingleRecord>& singles);
    // The clipboard text: the singles in single mode, else the multi with the pattern's count.
    static bool copyToClipboard(bool singleMode, const MultiMarks& marks,
                                const std::vector<SingleRecord>& singles,
                                int32_t patternSingleCount);

  private:
    clsTFileKVR kvr_;
};

}  // namespace brenvik
