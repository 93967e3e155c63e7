#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameNoText.h"
#include "engine/MultiTypes.h"
#include "engine/PatternSelection.h"
#include "engine/Signal.h"
#include "engine/clsMulti.h"
#include "official/ScheduleRecord.h"
#include "official/VoteRecord.h"
#include "official/clsScheduleList.h"
#include "payout/PlayerFigures.h"
#include "payout/ValueModel.h"
#include "window/MainViewState.h"
#include "window/PredictionFiles.h"
#include "window/clsCheckLogic.h"

namespace brenvik {

class OwnerWindow;
class clsSchedule;
class clsVote;
class clsResult;
class clsTalvenmooreDownload;

// Which download buttons and Data menu items are enabled (the menu item i follows button i).
struct DownloadAvailability {
    std::array<bool, 3> Official{};  // 開催情報, 投票状況, くじ結果
    bool SetNoGame = false;          // 未開催情報を設定
    bool SetNoGameClear = false;     // 未開催情報の設定を解除
    bool operator==(const DownloadAvailability&) const = default;
};

// Where a change of the round entry came from.
enum class RoundEntrySource { Typing, List, Program };

// The two mark sheets: the prediction (page 1) and the result (page 3).
enum class Sheet { Prediction, Result };

// The working state of the main window without its widgets: the round, the prediction multi
// and the result multi, the pattern selection with its singles, single mode, the file name
// and the modified indicator, the current vote status and the three official-data stores,
// and the algorithms the window's commands run on them. The window's widgets call the
// commands here and redraw what the signals report; the command line opens files through
// the same class.
//
// Each command announces each change once, when it ends: a command run inside another (or
// from an engine event during one) adds its changes to the outer one's.
class MainState {
  public:
    explicit MainState(const PatternLibrary& library = PatternTable());
    ~MainState();
    MainState(const MainState&) = delete;
    MainState& operator=(const MainState&) = delete;

    // The owner of the stores' downloads and wait dialogs; then the opening steps of the
    // state: pattern list and help text, round list, page 0 with the list's next round.
    void initialize(OwnerWindow* owner);
    // Only the state the command line needs: the stores, no round list.
    void initializeQuiet();

    // --- What the window shows
    int32_t round() const;
    const std::string& roundEntry() const { return entry_; }
    Page page() const { return page_; }
    // The multis, for reading; the sheets' clicks go through the commands below.
    clsMulti& cMulti() { return cMulti_; }
    clsMulti& cCMulti() { return cCMulti_; }
    const clsMulti& cMulti() const { return cMulti_; }
    const clsMulti& cCMulti() const { return cCMulti_; }
    MultiMarks marks() const { return cMulti_.GetMarks(); }
    MultiMarks resultMarks() const { return cCMulti_.GetMarks(); }
    PatternSelection& selection() { return selection_; }
    const PatternSelection& selection() const { return selection_; }
    bool singleMode() const { return selection_.SingleMode(); }
    const std::string& fileName() const { return fileName_; }
    std::string loadFileName() const;  // the file-name part of FileName
    bool modified() const { return modified_; }
    // The overwrite picture: the prediction has unsaved changes (never in single mode).
    bool overwriteVisible() const { return modified_ && !singleMode(); }
    bool loading() const { return loading_; }
    bool noGame() const { return noGame_; }
    const VoteRecord& currentVote() const { return currentVote_; }
    // The player's own figures for the round's matches (予想確率); none: the public's view.
    const std::optional<PlayerFigures>& figures() const { return figures_; }
    // The player's carry-over into 1等 in place of the cached one (none: the cached one).
    std::optional<double> firstCarryOver() const { return firstCarry_; }
    const ScheduleRecord& gameSchedule() const { return gameSchedule_; }
    const DownloadAvailability& availability() const { return availability_; }
    clsScheduleList& roundList() { return roundList_; }
    const clsScheduleList& roundList() const { return roundList_; }
    // Whether the last change of the list's selected row asks for it at the top of the list:
    // not when the user chose the row in the list, whose view then stays where it is.
    bool roundListScroll() const { return roundListScroll_; }
    // 0: the multi page's count box, 1: the check page's.
    const GameNoText& countBox(int index) const { return countBoxes_[index == 0 ? 0 : 1]; }
    std::string caption() const;
    const std::string& userFolder() const { return userFolder_; }

    // " Talvenmoore  Brenvik ": the fixed start of the caption.
    static std::string TitleBase();

    // --- Events; the window redraws what each names.
    Signal<> CaptionChange;
    Signal<> ModifiedChange;      // the overwrite picture
    Signal<> SingleModeChange;    // menu items and shortcut pictures
    Signal<> RoundEntryChange;    // the round entry's text
    Signal<> GamesChange;         // both match lists (schedule and vote status)
    Signal<> AvailabilityChange;  // the download buttons and Data menu items
    Signal<> PageChange;
    Signal<> PatternListChange;  // help text, pattern panel
    Signal<> CountBoxChange;
    Signal<> RoundListChange;    // the rows of the round list
    Signal<> RoundListSelect;    // the selected row (see RoundListScroll)
    Signal<> MarksChange;        // the prediction sheet
    Signal<> ResultMarksChange;  // the result sheet
    Signal<> GradeChange;        // the hit list and the prize counter
    Signal<> WinningsRequest;    // the result download placed a result: the winnings window
    Signal<> FiguresChange;      // the player's figures (match lists, value displays)

    // --- The round
    // Every change of the round entry's text. Returns false when the round has no row in the
    // round list (a typing change then keeps the focus in the entry).
    bool setRoundEntry(const std::string& text, RoundEntrySource source);
    // The list's IndexChange: the round of that row into the entry.
    void roundListIndexChange(int32_t index);
    void refreshRoundList();

    // --- Commands
    void newPrediction();
    // A page button; false when refused (the multi page in single mode, with its message).
    bool showPage(Page page);
    // Data menu and round-list page buttons.
    void officialDownload(int32_t index);
    void setNoGameCommand();
    void setNoGameClearCommand();
    void talvenmooreDownload();

    // The sheets. button: MouseLeft or MouseRight; outcome the column's code (1, 0, 2). A right
    // press on a marked cell of the prediction asks `chooseRole` for the cell's role (the
    // role menu's state in, the chosen role 1..3 or 0 for none out); without it nothing is
    // chosen.
    void pressCell(Sheet sheet, int32_t outcome, int32_t match, int32_t button,
                   const clsMulti::RoleMenuPresenter& chooseRole = {});
    void pressRandom();
    void pressCancel(Sheet sheet);
    // The result sheet's download button: the round's result from the cache or the site.
    void pressResultDownload();
    // A click on row `row` (0-based) of the pattern list, also on the row already chosen.
    void selectPattern(int32_t row);

    // The file commands with their dialogs (false when cancelled or failed).
    bool openCommand();
    bool saveAsCommand();
    bool csvOpenCommand();
    bool csvSaveCommand();
    bool clipCopyCommand();
    // The clipboard text of the prediction without the confirmation box.
    bool copyToClipboard();

    // The file algorithms behind them; each false (state unchanged) after its message.
    bool LoadMultiFile(const std::string& path);
    bool FileLoadKVR(const std::string& path);
    bool FileSaveKVR(const std::string& path);
    bool loadCsvFile(const std::string& path);
    bool saveCsvFile(const std::string& path);
    // Opens any prediction file as 開く and CSV 開く do, by its extension.
    bool openPath(const std::string& path);

    // --- The player's figures
    // 予想確率's OK: stores the figures with the prediction (none: back to the public's view)
    // and marks it modified when they changed.
    void setFigures(const std::optional<PlayerFigures>& figures);
    // The player's carry-over into 1等 (none: the cached one). It is a fact of the round, not of
    // the prediction: no file holds it, the round change drops it.
    void setFirstCarryOver(std::optional<double> yen);
    // What the value model needs from the prediction: the vote status, the figures and the
    // previous round's cached result for the carry-over.
    ValueRequest valueRequest() const;
    // 期待値の高いシングル: the singles (selection numbers, in their order) become the
    // prediction's singles in single mode, as a CSV opening makes them; the round, the vote
    // status and the figures stay. False (nothing changed) for an empty list or a number out
    // of range.
    bool takeSingles(const std::vector<int32_t>& numbers);

    // --- The singles
    void SetQelData();
    int32_t singleCount() const { return selection_.SingleCount(); }
    const std::vector<SingleRecord>& singles() const { return selection_.Singles(); }
    // Selection numbers of the singles (empty without singles).
    std::vector<int32_t> singleNumbers() const;
    // A single edited on the singles page (single mode only): outcome index 0..2 of match j.
    bool editSingle(int32_t single, int32_t match, int32_t outcome);

    void setModified(bool on);

    // --- The check page
    // chkPrize(1) to chkPrize(5): show the singles of 1等, 2等, 3等, 4等 and those of no grade.
    const clsCheckLogic::ShowFlags& prizeShow() const { return prizeShow_; }
    void setPrizeShow(int32_t index, bool on);
    const clsCheckLogic& check() const { return check_; }
    clsCheckLogic& check() { return check_; }
    const GradingCounts& counts() const { return counts_; }
    // The five counts the winnings window shows: 1等 to 4等 and the others.
    std::array<int32_t, 5> winningCounts() const { return counts_.Counts; }

  private:
    // What a command changed; raised in this order when the outermost command ends.
    enum Change : uint32_t {
        RoundEntryChanged = 1u << 0,
        GamesChanged = 1u << 1,
        CountBoxChanged = 1u << 2,
        AvailabilityChanged = 1u << 3,
        RoundListChanged = 1u << 4,
        RoundListSelected = 1u << 5,
        MarksChanged = 1u << 6,
        PatternListChanged = 1u << 7,
        ResultMarksChanged = 1u << 8,
        GradeChanged = 1u << 9,
        SingleModeChanged = 1u << 10,
        ModifiedChanged = 1u << 11,
        CaptionChanged = 1u << 12,
        PageChanged = 1u << 13,
        WinningsRequested = 1u << 14,
        FiguresChanged = 1u << 15,
    };
    class Command;
    void announce(uint32_t changes);
    void flush();

    void wireEvents();
    void setSingleMode(bool on);
    void setFileName(const std::string& path);
    void setPage(Page page);
    void setRound(int32_t n);
    void lookUpRound(int32_t n);
    bool roundChange(RoundEntrySource source);
    void refreshAvailability();
    void loadResultMarks();
    void resultMarksEdited();
    void gradeShown();
    void gradeNow();
    bool applyOpened(const OpenedPrediction& opened, const std::string& path);
    void refreshPatternList();
    void replaceFigures(const std::optional<PlayerFigures>& figures);
    void enterSingleMode(std::vector<SingleRecord> singles, int32_t round);

    PatternSelection selection_;
    clsMulti cMulti_;
    clsMulti cCMulti_;
    std::array<GameNoText, 2> countBoxes_;
    clsScheduleList roundList_;
    std::unique_ptr<clsSchedule> schedule_;
    std::unique_ptr<clsVote> vote_;
    std::unique_ptr<clsResult> result_;
    std::unique_ptr<clsTalvenmooreDownload> maker_;  // one version list for the run
    PredictionFiles files_;
    OwnerWindow* owner_ = nullptr;

    std::string entry_ = "0";
    Page page_ = Page::RoundList;
    std::string fileName_;
    std::string userFolder_;
    bool modified_ = false;
    bool loading_ = false;
    bool noGame_ = false;
    bool resultCached_ = false;     // the round's official result is in the cache
    bool placingResult_ = false;    // result marks read, not edited: nothing to keep
    bool resultMarksRead_ = false;  // this command has read the round's result marks
    bool quietList_ = false;
    bool roundListScroll_ = true;
    VoteRecord currentVote_;
    std::optional<PlayerFigures> figures_;
    std::optional<double> firstCarry_;
    ScheduleRecord gameSchedule_;
    DownloadAvailability availability_;
    clsCheckLogic check_;
    clsCheckLogic::ShowFlags prizeShow_{true, true, true, false, false};
    GradingCounts counts_;

    int commandDepth_ = 0;
    uint32_t pending_ = 0;
};

}  // namespace brenvik
