/*
 * Holds the main window's state: the round entry and its schedule, vote and result caches, the
 * prediction and result sheets, the singles selection, the player's figures, the file name, the
 * modified flag and the page. Each change is recorded as a bit in pending_, and flush raises the
 * matching signals in a fixed order. Public commands open a Command guard, so all changes made
 * during one command are raised once, when the outermost guard ends. A typed or chosen round goes
 * through roundChange, which looks the round up and then reloads the result marks, the round-list
 * selection and the download availability. initialize must run first, because it sets the owner
 * window that the caches and files need.
 */
#include "window/MainState.h"

#include "app/AppInfo.h"
#include "app/Classic.h"
#include "app/FileDialogs.h"
#include "app/Messages.h"
#include "app/ProgramFolder.h"
#include "app/basIniFile.h"
#include "app/basStandard.h"
#include "app/clsFileSystemObject.h"
#include "app/clsShell.h"
#include "lottery/CurrentRound.h"
#include "lottery/clsTotoNo.h"
#include "official/clsResult.h"
#include "official/clsSchedule.h"
#include "official/clsTalvenmooreDownload.h"
#include "official/clsVote.h"
#include "window/MainCaption.h"

namespace brenvik {
namespace {

bool askBeforeConnecting() {
    // Any non-zero setting means the user is asked before each connection.
    return basIniFile::values().NetConnectionDialog != 0;
}

// The round entry's text as a round: a number, else 0.
int32_t entryNumber(const std::string& text) {
    try {
        return classic::toLong(text);
    } catch (const std::exception&) {
        return 0;
    }
}

// Index 0 stays 0; only matches 1..13 are copied from the record.
std::array<uint8_t, 14> lotResults(const ResultRecord& record) {
    std::array<uint8_t, 14> lot{};
    for (std::size_t m = 1; m <= 13; ++m) lot[m] = record.Matches[m].LotResult;
    return lot;
}

}  // namespace

// Commands nest; the outermost one raises what they changed when it ends.
class MainState::Command {
  public:
    explicit Command(MainState& s) : s_(s) {
        // Only the outermost command clears the flag. Commands can then tell whether a round
        // change inside them has already read the result marks.
        if (s_.commandDepth_++ == 0) s_.resultMarksRead_ = false;
    }
    ~Command() {
        // Signals are raised only when the last open command ends.
        if (--s_.commandDepth_ == 0) s_.flush();
    }
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

  private:
    MainState& s_;
};

MainState::MainState(const PatternLibrary& library)
    : selection_(library),
      schedule_(std::make_unique<clsSchedule>()),
      vote_(std::make_unique<clsVote>()),
      result_(std::make_unique<clsResult>()) {
    // The selection keeps pointers to both count boxes, which are members of this object and live
    // as long as it does.
    selection_.AttachCountBoxes(&countBoxes_[0], &countBoxes_[1]);
    cCMulti_.SelectMode(1);
    // The subscriptions capture this, so the sheets and the round list call back into this object.
    wireEvents();
}

MainState::~MainState() = default;

void MainState::announce(uint32_t changes) {
    pending_ |= changes;
    // Outside any command, a change is raised at once.
    if (commandDepth_ == 0) flush();
}

void MainState::flush() {
    // A subscriber may run a command of its own; what that changes is raised in the next turn.
    ++commandDepth_;
    while (pending_ != 0) {
        // The pending bits are copied and cleared before raising, so bits announced by a
        // subscriber are handled on the next pass of the loop.
        const uint32_t p = pending_;
        pending_ = 0;
        const std::pair<Change, Signal<>*> order[] = {
            {RoundEntryChanged, &RoundEntryChange},
            {GamesChanged, &GamesChange},
            {CountBoxChanged, &CountBoxChange},
            {AvailabilityChanged, &AvailabilityChange},
            {RoundListChanged, &RoundListChange},
            {RoundListSelected, &RoundListSelect},
            {MarksChanged, &MarksChange},
            {PatternListChanged, &PatternListChange},
            {ResultMarksChanged, &ResultMarksChange},
            {GradeChanged, &GradeChange},
            {SingleModeChanged, &SingleModeChange},
            {ModifiedChanged, &ModifiedChange},
            {CaptionChanged, &CaptionChange},
            {PageChanged, &PageChange},
            {WinningsRequested, &WinningsRequest},
            {FiguresChanged, &FiguresChange},
        };
        // Signals are raised in table order; for example, a round entry change is raised before
        // the games change it causes.
        for (const auto& [change, signal] : order)
            if ((p & change) != 0) signal->raise();
    }
    --commandDepth_;
}

void MainState::wireEvents() {
    cMulti_.Redraw.subscribe([this] { announce(MarksChanged); });
    cMulti_.SelectChange.subscribe([this] { setModified(true); });
    cMulti_.PatternChange.subscribe([this] {
        refreshPatternList();
        setModified(true);
    });
    cCMulti_.Redraw.subscribe([this] { announce(ResultMarksChanged); });
    cCMulti_.SelectChange.subscribe([this] {
        // Result marks placed by the program are not treated as user edits and are not saved as
        // the user's marks.
        if (!placingResult_) resultMarksEdited();
    });
    roundList_.IndexChange = [this](int32_t index) { roundListIndexChange(index); };
}

void MainState::initializeQuiet() {
    // These calls raise nothing; owner_ must already be set.
    schedule_->Initialize(owner_);
    vote_->Initialize(owner_);
    result_->Initialize(owner_);
    files_.initialize(owner_);
    userFolder_ = programFolder().userFilesFolder();
}

void MainState::initialize(OwnerWindow* owner) {
    Command command(*this);
    // owner_ is set before initializeQuiet, which hands it to the caches and the files.
    owner_ = owner;
    initializeQuiet();
    roundList_.Initialize(owner_);
    cCMulti_.Clear();
    setModified(false);
    refreshPatternList();
    refreshRoundList();
    setPage(Page::RoundList);
    // The round is set after the list is built, so the list can select its row.
    setRound(roundList_.NextNo());
    announce(CaptionChanged);
}

int32_t MainState::round() const {
    // The round lives in CurrentRound's storage, which lookUpRound writes.
    return CurrentRound();
}

std::string MainState::loadFileName() const {
    return basStandard::FileNameOfPath(fileName_);
}

std::string MainState::caption() const {
    return MainCaption(TitleBase(), singleMode(), fileName_);
}

std::string MainState::TitleBase() {
    return MainTitleBase();
}

// --- The round

void MainState::lookUpRound(int32_t n) {
    // The schedule cache only, once: the round, NoGame, the match lists and the count boxes.
    noGame_ = false;
    // Reads from the cache only and never asks the user.
    if (schedule_->GetSchedule(n, "", 1, false)) {
        CurrentRound() = n;
        gameSchedule_ = schedule_->Schedule();
    } else {
        noGame_ = schedule_->NoGame();
        // A negative round is stored as 0. The failed look-up still keeps a positive n, with empty
        // matches.
        CurrentRound() = n > 0 ? n : 0;
        gameSchedule_ = ScheduleRecord{};
    }
    for (GameNoText& box : countBoxes_) box.GameNo(round());
    announce(GamesChanged | CountBoxChanged);
}

void MainState::setRound(int32_t n) {
    // Setting the round writes it into the entry; a new text there is a round change.
    const std::string text = std::to_string(n > 0 ? n : 0);
    // Setting the same text again still looks the round up, for example to pick up a schedule that
    // was just downloaded. It does not count as a round change. setRound(-3) gives "0".
    if (text == entry_) {
        lookUpRound(n);
        return;
    }
    entry_ = text;
    announce(RoundEntryChanged);
    roundChange(RoundEntrySource::Program);
}

bool MainState::setRoundEntry(const std::string& text, RoundEntrySource source) {
    Command command(*this);
    // Unchanged text returns true without any look-up.
    if (text == entry_) return true;
    entry_ = text;
    announce(RoundEntryChanged);
    return roundChange(source);
}

bool MainState::roundChange(RoundEntrySource source) {
    const int32_t before = round();
    lookUpRound(entryNumber(entry_));
    // The figures name the matches of one round.
    if (round() != before) {
        replaceFigures(std::nullopt);
        setFirstCarryOver(std::nullopt);
    }
    // The entry shows the round it stands for ("12a" is round 0).
    const std::string text = std::to_string(round());
    // For example, an entry of "007" is rewritten to "7".
    if (text != entry_) {
        entry_ = text;
        announce(RoundEntryChanged);
    }
    loadResultMarks();
    // The vote is cleared here; refreshAvailability takes it from the cache again if the round has
    // one.
    currentVote_ = VoteRecord{};
    // Only a change made from the list itself leaves the list where it is, without scrolling.
    roundListScroll_ = source != RoundEntrySource::List;
    const bool found = roundList_.SetScheduleNo(round(), roundListScroll_);
    announce(RoundListSelected);
    refreshAvailability();
    return found;
}

void MainState::roundListIndexChange(int32_t index) {
    // Ignores the index changes caused by rebuilding the list.
    if (quietList_) return;
    setRoundEntry(std::to_string(roundList_.IndexToNo(index)), RoundEntrySource::List);
}

void MainState::refreshAvailability() {
    const int32_t n = round();
    DownloadAvailability a;
    if (n == 0) {
        // nothing can be fetched or marked without a round
    } else if (noGame_) {
        // The look-up of the round found the not-held mark.
        a.SetNoGameClear = true;
    } else {
        // Official[i] is true when the file is not cached, which offers its download. Marking the
        // round as not held is offered only while its schedule is missing.
        a.Official[0] = a.SetNoGame = !schedule_->CheckScheduleFile(n, "");
        const bool voteCached = vote_->GetVote(n, "", 1, false);
        a.Official[1] = !voteCached;
        if (voteCached) currentVote_ = vote_->Vote();
        a.Official[2] = !result_->CheckResultFile(n, "");
    }
    availability_ = a;
    // GamesChanged is also raised because the look-up may have replaced currentVote_.
    announce(AvailabilityChanged | GamesChanged);
}

void MainState::loadResultMarks() {
    // The official result, else the marks the user kept for the round. Reading them is no
    // edit: nothing is written back.
    resultMarksRead_ = true;
    const int32_t n = round();
    // Keeps the sheet's change handler from saving these marks as user edits.
    placingResult_ = true;
    resultCached_ = n > 0 && result_->GetResult(n, "", 1, false);
    if (resultCached_) {
        cCMulti_.SetResult(lotResults(result_->Result()));
    } else if (n > 0) {
        // A broken file of the round is reported and must not leave another round's result.
        if (!cCMulti_.LoadResultUser()) cCMulti_.Clear();
    } else {
        // No round: no result of another round may stay on the sheet.
        cCMulti_.Clear();
    }
    placingResult_ = false;
    gradeShown();
}

void MainState::refreshRoundList() {
    Command command(*this);
    // Rebuilding the list selects its chosen row; that is no choice of the user's.
    quietList_ = true;
    roundList_.Refresh();
    // Round 0 selects no row.
    if (round() > 0) roundList_.SetScheduleNo(round(), true);
    quietList_ = false;
    roundListScroll_ = true;
    announce(RoundListChanged | RoundListSelected);
}

// --- Commands

void MainState::newPrediction() {
    Command command(*this);
    // The sheets are emptied before the round is set, so that a new round's result marks,
    // read once by the round change, are the ones that stay.
    cMulti_.Clear();
    placingResult_ = true;
    cCMulti_.Clear();
    placingResult_ = false;
    setSingleMode(false);
    replaceFigures(std::nullopt);
    // When the next round's text equals the entry, this only looks the round up, without a round
    // change, so the result marks are not read.
    setRound(roundList_.NextNo());
    SetQelData();
    setPage(Page::RoundList);
    // This covers that case: the marks are read if no round change in this command has read them.
    if (!resultMarksRead_) loadResultMarks();
    setFileName("");
}

bool MainState::showPage(Page page) {
    Command command(*this);
    switch (page) {
        case Page::RoundList:
            setPage(Page::RoundList);
            return true;
        case Page::Multi:
            // The multi page is refused in single mode, with a message explaining why.
            if (singleMode()) {
                showInformation(" シングルモード実行中",
                                "シングルデータからマルチデータには変換出来ません。");
                return false;
            }
            setPage(Page::Multi);
            return true;
        case Page::Singles:
            SetQelData();
            setPage(Page::Singles);
            return true;
        case Page::Check:
            setPage(Page::Check);
            // The singles are rebuilt before grading, so the hit list matches the current marks.
            SetQelData();
            gradeNow();
            return true;
        default:
            return false;
    }
}

void MainState::setPage(Page page) {
    page_ = page;
    announce(PageChanged);
}

void MainState::officialDownload(int32_t index) {
    Command command(*this);
    const int32_t n = round();
    const bool ask = askBeforeConnecting();
    switch (index) {
        case 0: {
            // Mode 2 is passed here, where the cache-only look-ups use 1.
            const bool ok = schedule_->GetSchedule(n, "", 2, ask);
            if (!ok) schedule_->FalseDialog(n);
            // Passing the same entry text looks the round up again, so a downloaded schedule is
            // read.
            setRound(entryNumber(entry_));
            // A downloaded round belongs in the list at once.
            if (ok) refreshRoundList();
            break;
        }
        case 1:
            if (vote_->GetVote(n, "", 2, ask)) {
                currentVote_ = vote_->Vote();
                announce(GamesChanged);
            } else {
                vote_->FalseDialog(n);
            }
            break;
        case 2:
            if (!result_->GetResult(n, "", 2, ask)) result_->FalseDialog(n);
            loadResultMarks();
            break;
        default:
            // An unknown index returns without refreshing availability.
            return;
    }
    refreshAvailability();
}

void MainState::setNoGameCommand() {
    Command command(*this);
    // If the save fails, nothing changes.
    if (!schedule_->XmlSave_NoGame(round(), "")) return;
    refreshRoundList();
    // Looks the round up again, so noGame_ and the availability reflect the new mark.
    roundChange(RoundEntrySource::Program);
}

void MainState::setNoGameClearCommand() {
    Command command(*this);
    if (!schedule_->XmlDelete_NoGame(round(), "")) return;
    refreshRoundList();
    roundChange(RoundEntrySource::Program);
}

void MainState::talvenmooreDownload() {
    // Nothing is downloaded unless this check passes.
    if (!clsShell().CheckVirtualstoreAdmin()) return;
    // Created on first use and kept for later downloads.
    if (!maker_) maker_ = std::make_unique<clsTalvenmooreDownload>();
    if (!maker_->DownloadTeamName2(owner_, askBeforeConnecting())) return;
    // The new team names apply from the next schedule read on.
    schedule_ = std::make_unique<clsSchedule>();
    // The new schedule object needs the owner window, just as in initializeQuiet.
    schedule_->Initialize(owner_);
}

// --- The sheets

void MainState::pressCell(Sheet sheet, int32_t outcome, int32_t match, int32_t button,
                          const clsMulti::RoleMenuPresenter& chooseRole) {
    Command command(*this);
    if (sheet == Sheet::Result) {
        cCMulti_.cMulti_MouseDown(outcome, match, button, 0);
        return;
    }
    // The role is this press's question: the answer comes from whoever pressed.
    cMulti_.PopupMenu(chooseRole);
    cMulti_.cMulti_MouseDown(outcome, match, button, 0);
    cMulti_.PopupMenu({});
}

void MainState::pressRandom() {
    Command command(*this);
    cMulti_.cMulti_RandomClick();
}

void MainState::pressCancel(Sheet sheet) {
    Command command(*this);
    (sheet == Sheet::Prediction ? cMulti_ : cCMulti_).cMulti_CancelClick();
}

void MainState::pressResultDownload() {
    Command command(*this);
    const int32_t n = round();
    // Without a round, the user is told to load the game data first.
    if (n <= 0) {
        showInformation(" 結果情報",
                        "開催回が指定されていません。\r\n"
                        "左上の[GameLoad]より試合データを読み込んでください。");
        return;
    }
    // Both modes are passed together, 1 | 2, unlike the single mode used elsewhere.
    if (result_->GetResult(n, "", 1 | 2, askBeforeConnecting())) {
        placingResult_ = true;
        cCMulti_.SetResult(lotResults(result_->Result()));
        placingResult_ = false;
        // From now on, edits to the result sheet are no longer saved as the user's marks.
        resultCached_ = true;
        gradeNow();
        refreshAvailability();  // the result is cached now
        announce(WinningsRequested);
        return;
    }
    // A cancelled download ends silently.
    if (result_->Cancel()) return;
    if (result_->Unpublished()) {
        showInformation(" 結果情報", "現在、この開催回のくじ結果は発表されていません。");
    } else {
        showWarning(" 結果情報", "インターネットよりダウンロードに失敗しました。");
    }
}

void MainState::selectPattern(int32_t row) {
    Command command(*this);
    const int32_t before = selection_.SelectedListIndex();
    selection_.lstQel_Click(row);
    // The pattern list is raised only if the selected row moved; the prediction counts as modified
    // in either case.
    if (selection_.SelectedListIndex() != before) announce(PatternListChanged);
    setModified(true);
}

void MainState::refreshPatternList() {
    selection_.ShowMultiHelp(marks());
    announce(PatternListChanged | CountBoxChanged);
}

void MainState::setModified(bool on) {
    // While a file is applied, its setup steps do not mark the prediction as modified.
    if (on && loading_) return;
    // Repeating the same state raises nothing.
    if (modified_ == on) return;
    modified_ = on;
    announce(ModifiedChanged);
}

void MainState::setSingleMode(bool on) {
    selection_.SingleMode(on);
    // Leaving single mode resets both count boxes' single counts to zero.
    if (!on)
        for (GameNoText& box : countBoxes_) box.SingleCount(0);
    announce(SingleModeChanged | ModifiedChanged | CountBoxChanged | CaptionChanged);
}

void MainState::setFileName(const std::string& path) {
    fileName_ = path;
    announce(CaptionChanged);
}

// --- Files

bool MainState::openCommand() {
    const auto path = fileDialogs().openFile(PredictionFiles::openRequest(userFolder_, round()));
    if (!path) return false;
    // Any file that is not a multi file is read as a data file.
    if (PredictionFiles::kindOf(*path) == PredictionFiles::Kind::Multi) return LoadMultiFile(*path);
    return FileLoadKVR(*path);
}

bool MainState::saveAsCommand() {
    // Single mode has no data file to save, so Save As does nothing.
    if (singleMode()) return false;
    const auto path = fileDialogs().saveFile(PredictionFiles::saveAsRequest(userFolder_, round()));
    return path && FileSaveKVR(PredictionFiles::dataFilePath(*path));
}

bool MainState::csvOpenCommand() {
    const auto path = fileDialogs().openFile(PredictionFiles::csvOpenRequest(userFolder_, round()));
    return path && loadCsvFile(*path);
}

bool MainState::csvSaveCommand() {
    // The singles are rebuilt from the marks before the dialog opens.
    SetQelData();
    const auto path = fileDialogs().saveFile(PredictionFiles::csvSaveRequest(userFolder_, round()));
    return path && saveCsvFile(PredictionFiles::csvFilePath(*path));
}

bool MainState::copyToClipboard() {
    return PredictionFiles::copyToClipboard(singleMode(), marks(), singles(),
                                            selection_.PatternSingleCount());
}

bool MainState::clipCopyCommand() {
    if (!copyToClipboard()) return false;
    showInformation(app::Title, "予想データをクリップボードにコピーしました。");
    return true;
}

bool MainState::openPath(const std::string& path) {
    // A missing file is reported together with its path.
    if (!clsFileSystemObject().FileExists(path)) {
        showWarning(app::Title, "ファイルが見つかりません。\r\n" + path);
        return false;
    }
    switch (PredictionFiles::kindOf(path)) {
        case PredictionFiles::Kind::Csv:
            return loadCsvFile(path);
        case PredictionFiles::Kind::Multi:
            return LoadMultiFile(path);
        case PredictionFiles::Kind::Data:
            break;
    }
    // Data files, and any kind not listed above, are read here.
    return FileLoadKVR(path);
}

bool MainState::LoadMultiFile(const std::string& path) {
    OpenedPrediction opened;
    return files_.readMulti(path, opened) && applyOpened(opened, path);
}

bool MainState::FileLoadKVR(const std::string& path) {
    OpenedPrediction opened;
    return files_.readData(path, opened) && applyOpened(opened, path);
}

bool MainState::applyOpened(const OpenedPrediction& opened, const std::string& path) {
    Command command(*this);
    // Suppresses setModified for the rest of this function; the flag is set directly at the end.
    loading_ = true;
    selection_.LoadedPatternID(opened.patternID);
    setSingleMode(false);
    // The caption drops the old name while loading; the new path is set only at the end.
    setFileName("");
    // This must come before replaceFigures, because a round change would clear the figures read
    // from the file.
    setRound(opened.round);
    // A prediction file brings its own figures, or none.
    replaceFigures(opened.figures);
    cMulti_.SetMarks(opened.marks);
    clsTFileKVR::SelectLoadedPattern(selection_, opened.marks, opened.patternID);
    announce(PatternListChanged | CountBoxChanged);
    // A vote stored in the file replaces the one that the round change cleared or read from the
    // cache.
    if (opened.vote) {
        currentVote_ = *opened.vote;
        announce(GamesChanged);
    }
    SetQelData();
    setPage(Page::Multi);
    if (!resultMarksRead_) loadResultMarks();
    setFileName(path);
    loading_ = false;
    // Assigned and announced directly, so ModifiedChanged is raised even when the flag was already
    // false.
    modified_ = false;
    announce(ModifiedChanged);
    return true;
}

bool MainState::FileSaveKVR(const std::string& path) {
    Command command(*this);
    if (!files_.saveData(path, round(), marks(), selection_, currentVote_, figures_)) return false;
    // A failed save keeps the name and the indicator: the prediction is not in that file.
    setFileName(path);
    setModified(false);
    return true;
}

bool MainState::loadCsvFile(const std::string& path) {
    std::vector<SingleRecord> singles;
    // The file is read before the command opens, so a failed read raises nothing.
    if (!PredictionFiles::readCsv(path, singles)) return false;
    Command command(*this);
    // The file holds tickets only: the figures of its round stay (another round clears them).
    enterSingleMode(std::move(singles), PredictionFiles::csvRound(path));
    setFileName(path);
    return true;
}

void MainState::enterSingleMode(std::vector<SingleRecord> singles, int32_t round) {
    // The marks are cleared and the pattern list refreshed before the singles are set.
    cMulti_.SetMarks(MultiMarks{});
    refreshPatternList();
    selection_.SetSingles(std::move(singles));
    setSingleMode(true);
    setRound(round);
    // Done after setRound, whose look-up has already given the boxes the round.
    for (GameNoText& box : countBoxes_) box.SingleCount(singleCount());
    announce(CountBoxChanged);
    setPage(Page::Singles);
    if (!resultMarksRead_) loadResultMarks();
}

bool MainState::saveCsvFile(const std::string& path) {
    SetQelData();
    return PredictionFiles::saveCsv(path, singles());
}

// --- The player's figures

void MainState::replaceFigures(const std::optional<PlayerFigures>& figures) {
    // Unchanged figures raise nothing. Unlike setFigures, this does not mark the prediction as
    // modified.
    if (figures == figures_) return;
    figures_ = figures;
    announce(FiguresChanged);
}

void MainState::setFigures(const std::optional<PlayerFigures>& figures) {
    Command command(*this);
    if (figures == figures_) return;
    replaceFigures(figures);
    setModified(true);
}

void MainState::setFirstCarryOver(std::optional<double> yen) {
    Command command(*this);
    if (yen == firstCarry_) return;
    firstCarry_ = yen;
    announce(FiguresChanged);
}

ValueRequest MainState::valueRequest() const {
    ValueRequest request;
    request.Vote = currentVote_;
    request.Figures = figures_;
    request.FirstCarryOver = firstCarry_;
    // The previous result is looked up only when the vote names a positive round.
    if (currentVote_.Kaisaikai > 0)
        request.PreviousResult = CachedPreviousResult(currentVote_.Kaisaikai);
    return request;
}

bool MainState::takeSingles(const std::vector<int32_t>& numbers) {
    if (numbers.empty()) return false;
    const clsTotoNo no;
    std::vector<SingleRecord> singles;
    singles.reserve(numbers.size());
    for (const int32_t n : numbers) {
        // Any number out of range rejects the whole list before anything changes; the command
        // opens only after this check.
        if (n < 0 || n >= clsTotoNo::kCount) return false;
        SingleRecord s{};
        s.Outcome = no.GetNoByte(n);
        singles.push_back(s);
    }
    Command command(*this);
    // The current round is kept.
    enterSingleMode(std::move(singles), round());
    // The singles are in no file yet.
    setFileName("");
    setModified(true);
    return true;
}

// --- The check page

void MainState::setPrizeShow(int32_t index, bool on) {
    // Indexes 1..5 map to prizeShow_[0..4]; other indexes are ignored.
    if (index < 1 || index > 5) return;
    Command command(*this);
    prizeShow_[static_cast<std::size_t>(index - 1)] = on;
    gradeShown();
}

void MainState::resultMarksEdited() {
    // The user's own marks are kept for the round until its official result is cached.
    gradeShown();
    // Once the official result is cached, edits are no longer saved.
    if (!resultCached_) cCMulti_.SaveResultUser();
}

void MainState::gradeShown() {
    // Grading a million singles on every round typed in the entry would be wasted: the hit
    // list shows only on its page, which grades again when it opens.
    if (page_ == Page::Check) gradeNow();
}

void MainState::gradeNow() {
    // Grades the singles against the result sheet's marks, counting only the prize grades that are
    // switched on.
    counts_ = check_.Grade(singles(), cCMulti_.GetMarks(), prizeShow_);
    announce(GradeChanged);
}

// --- The singles

void MainState::SetQelData() {
    selection_.SetQelData(marks());
}

std::vector<int32_t> MainState::singleNumbers() const {
    std::vector<int32_t> numbers;
    numbers.reserve(singles().size());
    const clsTotoNo no;
    // One number for each single, in the order of the singles.
    for (const SingleRecord& s : singles()) numbers.push_back(no.GetByteNo(s.Outcome));
    return numbers;
}

bool MainState::editSingle(int32_t single, int32_t match, int32_t outcome) {
    // Works only in single mode, with an outcome of 0..2.
    if (!singleMode() || outcome < 0 || outcome > 2) return false;
    return selection_.SetOutcome(single, match, static_cast<uint8_t>(outcome));
}

}  // namespace brenvik
