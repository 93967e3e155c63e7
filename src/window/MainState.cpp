#include "window/MainState.h"

#include <cstdio>

#include "app/AppInfo.h"
#include "app/Classic.h"
#include "app/FileDialogs.h"
#include "app/Messages.h"
#include "app/ProgramFolder.h"
#include "app/Utf8.h"
#include "app/basIniFile.h"
#include "app/basStandard.h"
#include "app/clsFileSystemObject.h"
#include "app/clsShell.h"
#include "engine/clsBrenvik.h"
#include "files/clsClipboard.h"
#include "files/clsFileMulti.h"
#include "files/clsFileSingle.h"
#include "files/clsTFileKVR.h"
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

std::string extensionOf(const std::string& path) {
    const std::string name = basStandard::FileNameOfPath(path);
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

}  // namespace

MainState::MainState(const PatternLibrary& library)
    : selection_(library),
      schedule_(std::make_unique<clsSchedule>()),
      vote_(std::make_unique<clsVote>()),
      result_(std::make_unique<clsResult>()) {
    selection_.AttachCountBoxes(&countBoxes_[0], &countBoxes_[1]);
    cCMulti_.SelectMode(1);
    wireEvents();
}

MainState::~MainState() = default;

void MainState::wireEvents() {
    cMulti_.SelectChange.subscribe([this] { SetModified(true); });
    cMulti_.PatternChange.subscribe([this] {
        refreshPatternList();
        SetModified(true);
    });
    cCMulti_.DloadClickBefore.subscribe([](bool& ask) { ask = askBeforeConnecting(); });
    cCMulti_.Redraw.subscribe([this] { ResultMarksChange.raise(); });
    cCMulti_.SelectChange.subscribe([this] { Grade(); });
    cCMulti_.DloadClick.subscribe([this] {
        gradeNow();
        refreshAvailability();  // the result is cached now
        WinningsRequest.raise();
    });
    roundList_.IndexChange = [this](int32_t index) { RoundListIndexChange(index); };
}

void MainState::InitializeQuiet() {
    schedule_->Initialize(owner_);
    vote_->Initialize(owner_);
    result_->Initialize(owner_);
    kvr_.Initialize(owner_);
    cCMulti_.OwnerForm(owner_);
    userFolder_ = programFolder().userFilesFolder();
}

void MainState::Initialize(OwnerWindow* owner) {
    owner_ = owner;
    InitializeQuiet();
    roundList_.Initialize(owner_);
    cCMulti_.Clear();
    SetModified(false);
    refreshPatternList();
    RefreshRoundList();
    setPage(0);
    setEntry(roundList_.NextNo());
    CaptionChange.raise();
}

int32_t MainState::Round() const {
    return CurrentRound();
}

std::string MainState::LoadFileName() const {
    return basStandard::FileNameOfPath(fileName_);
}

std::string MainState::Caption() const {
    return MainCaption(TitleBase(), SingleMode(), fileName_);
}

std::string MainState::TitleBase() {
    return MainTitleBase();
}

std::string MainState::ProposedFileName(int32_t lngRound, const std::string& strExtension) {
    char b[32];
    std::snprintf(b, sizeof b, "Qel-%03d.", lngRound);
    return b + strExtension;
}

// --- The round

bool MainState::scheduleCached(int32_t n) {
    return schedule_->GetSchedule(n, "", 1, false);
}

void MainState::SetRound(int32_t n) {
    noGame_ = false;
    if (scheduleCached(n)) {
        CurrentRound() = n;
    } else {
        noGame_ = schedule_->NoGame();
        CurrentRound() = n > 0 ? n : 0;
    }
    setEntry(CurrentRound());
    gameRefresh();
}

void MainState::gameRefresh() {
    gameSchedule_ = scheduleCached(Round()) ? schedule_->Schedule() : ScheduleRecord{};
    for (GameNoText& box : countBoxes_) box.GameNo(Round());
    GamesChange.raise();
    CountBoxChange.raise();
}

void MainState::setEntry(int32_t n) {
    // Writing the entry is a change of its text like any other, when the text differs.
    SetRoundEntry(std::to_string(n), RoundEntrySource::Program);
}

bool MainState::SetRoundEntry(const std::string& text, RoundEntrySource source) {
    if (text == entry_) return true;
    entry_ = text;
    RoundEntryChange.raise();
    return roundChange(source);
}

bool MainState::roundChange(RoundEntrySource source) {
    SetRound(entryNumber(entry_));
    LoadResultMarks();
    currentVote_ = VoteRecord{};
    const bool found = roundList_.SetScheduleNo(Round(), source != RoundEntrySource::List);
    RoundListSelect.raise();
    refreshAvailability();
    return found;
}

void MainState::RoundListIndexChange(int32_t index) {
    if (quietList_) return;
    SetRoundEntry(std::to_string(roundList_.IndexToNo(index)), RoundEntrySource::List);
}

void MainState::refreshAvailability() {
    const int32_t n = Round();
    DownloadAvailability a;
    if (n == 0) {
        // nothing can be fetched or marked without a round
    } else if (noGame_) {
        schedule_->GetSchedule(n, "", 1, false);
        a.SetNoGameClear = schedule_->NoGame();
    } else {
        a.Official[0] = a.SetNoGame = !schedule_->CheckScheduleFile(n, "");
        const bool voteCached = vote_->GetVote(n, "", 1, false);
        a.Official[1] = !voteCached;
        if (voteCached) currentVote_ = vote_->Vote();
        a.Official[2] = !result_->CheckResultFile(n, "");
    }
    availability_ = a;
    AvailabilityChange.raise();
}

void MainState::LoadResultMarks() {
    const int32_t n = Round();
    if (n > 0 && result_->GetResult(n, "", 1, false)) {
        const ResultRecord record = result_->Result();
        std::array<uint8_t, 14> lot{};
        for (std::size_t m = 1; m <= 13; ++m) lot[m] = record.Matches[m].LotResult;
        cCMulti_.SetResult(lot);
    } else if (n > 0) {
        // A broken file of the round is reported and must not leave another round's result.
        if (!cCMulti_.LoadResultUser()) cCMulti_.Clear();
    } else {
        // No round: no result of another round may stay on the sheet.
        cCMulti_.Clear();
    }
}

void MainState::RefreshRoundList() {
    // Rebuilding the list selects its chosen row; that is no choice of the user's.
    quietList_ = true;
    roundList_.Refresh();
    if (Round() > 0) roundList_.SetScheduleNo(Round(), true);
    quietList_ = false;
    RoundListChange.raise();
    RoundListSelect.raise();
}

// --- Commands

void MainState::NewPrediction() {
    SetRound(roundList_.NextNo());
    cMulti_.Clear();
    cCMulti_.Clear();
    setSingleMode(false);
    SetQelData();
    setPage(0);
    LoadResultMarks();
    setFileName("");
}

bool MainState::ShowPage(int32_t page) {
    switch (page) {
        case 0:
            setPage(0);
            return true;
        case 1:
            if (SingleMode()) {
                showInformation(" シングルモード実行中",
                                "シングルデータからマルチデータには変換出来ません。");
                return false;
            }
            setPage(1);
            return true;
        case 2:
            SetQelData();
            setPage(2);
            return true;
        case 3:
            setPage(3);
            SetQelData();
            gradeNow();
            return true;
        default:
            return false;
    }
}

void MainState::setPage(int32_t page) {
    page_ = page;
    PageChange.raise();
}

void MainState::OfficialDownload(int32_t index) {
    const int32_t n = Round();
    const bool ask = askBeforeConnecting();
    switch (index) {
        case 0: {
            const bool ok = schedule_->GetSchedule(n, "", 2, ask);
            if (!ok) schedule_->FalseDialog(n);
            SetRound(entryNumber(entry_));
            // A downloaded round belongs in the list at once.
            if (ok) RefreshRoundList();
            break;
        }
        case 1:
            if (vote_->GetVote(n, "", 2, ask)) {
                currentVote_ = vote_->Vote();
                GamesChange.raise();
            } else {
                vote_->FalseDialog(n);
            }
            break;
        case 2:
            if (!result_->GetResult(n, "", 2, ask)) result_->FalseDialog(n);
            LoadResultMarks();
            break;
        default:
            return;
    }
    refreshAvailability();
}

void MainState::SetNoGameCommand() {
    if (!schedule_->XmlSave_NoGame(Round(), "")) return;
    RefreshRoundList();
    roundChange(RoundEntrySource::Program);
}

void MainState::SetNoGameClearCommand() {
    if (!schedule_->XmlDelete_NoGame(Round(), "")) return;
    RefreshRoundList();
    roundChange(RoundEntrySource::Program);
}

void MainState::TalvenmooreDownload() {
    if (!clsShell().CheckVirtualstoreAdmin()) return;
    clsTalvenmooreDownload download;
    if (!download.DownloadTeamName2(owner_, askBeforeConnecting())) return;
    // The new team names apply from the next schedule read on.
    schedule_ = std::make_unique<clsSchedule>();
    schedule_->Initialize(owner_);
}

void MainState::lstQel_Click(int32_t row) {
    selection_.lstQel_Click(row);
    SetModified(true);
    PatternListChange.raise();
}

void MainState::refreshPatternList() {
    selection_.ShowMultiHelp(Marks());
    PatternListChange.raise();
    CountBoxChange.raise();
}

void MainState::SetModified(bool on) {
    if (on && loading_) return;
    if (modified_ == on) return;
    modified_ = on;
    ModifiedChange.raise();
}

void MainState::setSingleMode(bool on) {
    selection_.SingleMode(on);
    if (!on)
        for (GameNoText& box : countBoxes_) box.SingleCount(0);
    SingleModeChange.raise();
    ModifiedChange.raise();
    CountBoxChange.raise();
    CaptionChange.raise();
}

void MainState::setFileName(const std::string& path) {
    fileName_ = path;
    CaptionChange.raise();
}

// --- Files

bool MainState::OpenCommand() {
    const auto path =
        fileDialogs().openFile({"ファイルを開く", "データファイル(*.kvr; *.qel)", "*.kvr; *.qel",
                                userFolder_, ProposedFileName(Round(), "kvr")});
    if (!path) return false;
    if (utf8::equalsIgnoreCase(extensionOf(*path), "qel")) return LoadMultiFile(*path);
    return FileLoadKVR(*path);
}

bool MainState::SaveAsCommand() {
    if (SingleMode()) return false;
    const auto path = fileDialogs().saveFile({"名前を付けて保存", "データファイル(*.kvr)", "*.kvr",
                                              userFolder_, ProposedFileName(Round(), "kvr")});
    if (!path) return false;
    return FileSaveKVR(WithExtension(*path, "kvr"));
}

bool MainState::CsvOpenCommand() {
    const auto path = fileDialogs().openFile({"ファイルを開く", "CSVファイル(*.csv)", "*.csv",
                                              userFolder_, ProposedFileName(Round(), "csv")});
    return path && LoadCsvFile(*path);
}

bool MainState::CsvSaveCommand() {
    SetQelData();
    const auto path = fileDialogs().saveFile({"名前を付けて保存", "CSVファイル(*.csv)", "*.csv",
                                              userFolder_, ProposedFileName(Round(), "csv")});
    return path && SaveCsvFile(WithExtension(*path, "csv"));
}

bool MainState::CopyToClipboard() {
    clsClipboard clip;
    return SingleMode() ? clip.SetCsvData(Singles(), SingleCount())
                        : clip.SetData(Marks(), selection_.PatternSingleCount());
}

bool MainState::ClipCopyCommand() {
    if (!CopyToClipboard()) return false;
    showInformation(app::Title, "予想データをクリップボードにコピーしました。");
    return true;
}

bool MainState::OpenPath(const std::string& path) {
    if (!clsFileSystemObject().FileExists(path)) {
        showWarning(app::Title, "ファイルが見つかりません。\r\n" + path);
        return false;
    }
    const std::string ext = extensionOf(path);
    if (utf8::equalsIgnoreCase(ext, "csv")) return LoadCsvFile(path);
    if (utf8::equalsIgnoreCase(ext, "qel")) return LoadMultiFile(path);
    return FileLoadKVR(path);
}

void MainState::applyLoaded(int32_t round, const MultiMarks& marks, int32_t patternID) {
    selection_.LoadedPatternID(patternID);
    setSingleMode(false);
    setFileName("");
    SetRound(round);
    cMulti_.SetMarks(marks);
    clsTFileKVR::SelectLoadedPattern(selection_, marks, patternID);
    PatternListChange.raise();
    CountBoxChange.raise();
}

bool MainState::LoadMultiFile(const std::string& path) {
    clsFileMulti file;
    if (!file.LoadMultiData(path)) return false;
    const FileMultiData data = file.Data();
    loading_ = true;
    applyLoaded(data.GameNo, data.Marks, data.PatternID);
    finishLoading(path);
    return true;
}

bool MainState::FileLoadKVR(const std::string& path) {
    LoadedPrediction loaded;
    if (!kvr_.FileLoadKVR(path, loaded)) return false;
    loading_ = true;
    applyLoaded(loaded.Kaisaikai, loaded.Marks, loaded.PatternID);
    currentVote_ = loaded.Vote;
    GamesChange.raise();
    finishLoading(path);
    return true;
}

void MainState::finishLoading(const std::string& path) {
    SetQelData();
    setPage(1);
    LoadResultMarks();
    setFileName(path);
    loading_ = false;
    modified_ = false;
    ModifiedChange.raise();
}

bool MainState::FileSaveKVR(const std::string& path) {
    if (!kvr_.FileSaveKVR(path, Round(), Marks(), selection_, currentVote_)) return false;
    // A failed save keeps the name and the indicator: the prediction is not in that file.
    setFileName(path);
    SetModified(false);
    return true;
}

bool MainState::LoadCsvFile(const std::string& path) {
    clsFileSingle file;
    if (!file.LoadCsvData(path)) return false;
    cMulti_.SetMarks(MultiMarks{});
    refreshPatternList();
    selection_.SetSingles(file.TakeSingles());
    setSingleMode(true);
    SetRound(clsBrenvik().GetFileName_To_GameNo(basStandard::FileNameOfPath(path)));
    for (GameNoText& box : countBoxes_) box.SingleCount(SingleCount());
    CountBoxChange.raise();
    setPage(2);
    LoadResultMarks();
    setFileName(path);
    return true;
}

bool MainState::SaveCsvFile(const std::string& path) {
    SetQelData();
    return clsFileSingle().SinglesSave(path, false, Singles(), SingleCount());
}

// --- The check page

void MainState::SetPrizeShow(int32_t index, bool on) {
    if (index < 1 || index > 5) return;
    prizeShow_[static_cast<std::size_t>(index - 1)] = on;
    Grade();
}

void MainState::Grade() {
    // Grading a million singles on every round typed in the entry would be wasted: the hit
    // list shows only on its page, which grades again when it opens.
    if (page_ == 3) {
        gradeNow();
    } else {
        cCMulti_.SaveResultUser();
    }
}

void MainState::gradeNow() {
    counts_ = check_.Grade(Singles(), cCMulti_.GetMarks(), prizeShow_);
    GradeChange.raise();
    cCMulti_.SaveResultUser();
}

// --- The singles

void MainState::SetQelData() {
    selection_.SetQelData(Marks());
}

std::vector<int32_t> MainState::SingleNumbers() const {
    std::vector<int32_t> numbers;
    numbers.reserve(Singles().size());
    const clsTotoNo no;
    for (const SingleRecord& s : Singles()) numbers.push_back(no.GetByteNo(s.Outcome));
    return numbers;
}

bool MainState::EditSingle(int32_t single, int32_t match, int32_t outcome) {
    if (!SingleMode() || outcome < 0 || outcome > 2) return false;
    return selection_.SetOutcome(single, match, static_cast<uint8_t>(outcome));
}

}  // namespace brenvik
