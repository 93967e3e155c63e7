/*
 * Keeps one round's schedule, taken from the XML cache or downloaded through clsHtmlSchedule, and
 * manages the not-held marks and the list of cached rounds. Initialize must come before
 * GetSchedule and the checked getters; otherwise they report the call and return defaults.
 * GetSchedule tries the cache, then a download if DType and the user allow it. It caches only a
 * complete download whose file does not yet exist, and keeps the record it got even when
 * incomplete. The cancel, not-held and unpublished flags describe the last call and drive
 * FalseDialog.
 */
#include "official/clsSchedule.h"

#include <algorithm>
#include <exception>

#include "app/AppInfo.h"
#include "app/ProgramFolder.h"
#include "app/Utf8.h"
#include "app/clsFileSystemObject.h"
#include "official/clsHtmlSchedule.h"
#include "official/clsWinInet.h"

namespace brenvik {

clsSchedule::clsSchedule() = default;
clsSchedule::~clsSchedule() = default;

void clsSchedule::Initialize(OwnerWindow* objOwnerForm) {
    owner_ = objOwnerForm;
    initialized_ = true;
}

bool clsSchedule::Cancel() const {
    if (!initialized_) {
        report_.notInitialized("Cancel");
        return false;
    }
    return cancel_;
}

bool clsSchedule::NoGame() const {
    if (!initialized_) {
        report_.notInitialized("NoGame");
        return false;
    }
    return noGame_;
}

bool clsSchedule::Unpublished() const {
    if (!initialized_) {
        report_.notInitialized("Unpublished");
        return false;
    }
    return unpublished_;
}

clsHtmlSchedule& clsSchedule::reader() {
    // Created at the first download. The progress flags are copied on every call, so a change
    // between downloads takes effect.
    if (!html_) html_ = std::make_unique<clsHtmlSchedule>();
    html_->ProgressOpen(progressOpen_);
    html_->ProgressClose(progressClose_);
    return *html_;
}

bool clsSchedule::CheckScheduleFile(int32_t Kaisai, const std::string& Kumi) const {
    return clsFileSystemObject().FileExists(xml_.GetFileName(Kaisai, Kumi));
}

int32_t clsSchedule::GetScheduleNo(std::vector<int32_t>& lngListNo) const {
    lngListNo.clear();
    try {
        clsFileSystemObject fso;
        std::vector<std::string> files;
        // Without a match the list stays empty and the count is 0.
        fso.GetFileList(programFolder().dataPath("toto_Schedule/toto_schedule_*.xml"), files,
                        false);
        for (const std::string& name : files) {
            // "toto_schedule_" is 14 characters; a "." as the 19th means four digits.
            const std::string digits = utf8::mid(name, 15, utf8::mid(name, 19, 1) == "." ? 4 : 3);
            // Example: "toto_schedule_1234.xml" has "." as its 19th character and gives 1234;
            // "toto_schedule_123.xml" gives 123.
            if (digits.empty() || !std::all_of(digits.begin(), digits.end(),
                                               [](char c) { return c >= '0' && c <= '9'; }))
                continue;  // a stray file of the pattern, not one of ours
            lngListNo.push_back(std::stoi(digits));
        }
        // Sorted, so rounds come out ascending whatever order the file listing uses.
        std::sort(lngListNo.begin(), lngListNo.end());
    } catch (const std::exception& e) {
        report_.error("GetScheduleNo", e);
    }
    return static_cast<int32_t>(lngListNo.size());
}

FalseMessage clsSchedule::FalseDialogMessage(int32_t Kaisai, bool blnUnpublished) {
    if (blnUnpublished)
        return {MessageIcon::Information, " 開催情報",
                "第" + std::to_string(Kaisai) + "回 開催情報は発表されていません。"};
    return {MessageIcon::Warning, " 開催情報", "インターネットよりダウンロードに失敗しました。"};
}

void clsSchedule::FalseDialog(int32_t Kaisai) const {
    // A declined download shows no box.
    if (cancel_) return;
    const FalseMessage m = FalseDialogMessage(Kaisai, unpublished_);
    messages().show(m.icon, m.title, m.text);
}

bool clsSchedule::XmlSave_NoGame(int32_t Kaisai, const std::string& Kumi) {
    try {
        // A round that already has a cached file, schedule or mark, cannot be marked; the user
        // must confirm before the mark is saved.
        if (CheckScheduleFile(Kaisai, Kumi)) return false;
        if (!messages().ask(app::Title,
                            "第 " + std::to_string(Kaisai) + " 回を未開催に設定しますか？"))
            return false;
        return xml_.XmlSave_NoGame(Kaisai, Kumi);
    } catch (const std::exception& e) {
        report_.error("XmlSave_NoGame", e);
    }
    return false;
}

bool clsSchedule::XmlDelete_NoGame(int32_t Kaisai, const std::string& Kumi) {
    try {
        // Only a round with a cached file can be cleared, and only after the user confirms.
        if (!CheckScheduleFile(Kaisai, Kumi)) return false;
        if (!messages().ask(app::Title,
                            "第 " + std::to_string(Kaisai) + " 回の未開催を解除しますか？"))
            return false;
        return xml_.XmlDelete_NoGame(Kaisai, Kumi);
    } catch (const std::exception& e) {
        report_.error("XmlDelete_NoGame", e);
    }
    return false;
}

bool clsSchedule::GetSchedule(int32_t Kaisai, const std::string& Kumi, int32_t DType,
                              bool DQuestion) {
    if (!initialized_) {
        report_.notInitialized("GetSchedule");
        return false;
    }
    // Every call clears the flags left by the previous look-up.
    cancel_ = noGame_ = unpublished_ = false;
    cacheFailed_ = false;
    ScheduleRecord rec;
    try {
        if (Kaisai > 0) {
            bool read = false;
            if ((DType & 1) != 0 && xml_.XmlLoad(xml_.GetFileName(Kaisai, Kumi))) {
                rec = xml_.Schedule();
                read = true;
                // HoldState 1 in a cached record is the not-held mark.
                noGame_ = rec.HoldState == 1;
            }
            if (!read && (DType & 2) != 0) {
                if (!DownloadQuestion("開催情報", DQuestion)) {
                    cancel_ = true;
                } else {
                    clsHtmlSchedule& html = reader();
                    if (html.GetSchedule(Kaisai, Kumi, owner_)) {
                        rec = html.Schedule();
                        // Written once: a cached file (a not-held mark too) is never replaced.
                        const std::string name = xml_.GetFileName(rec.Kaisaikai, rec.Group);
                        if (IsComplete(rec) && !clsFileSystemObject().FileExists(name)) {
                            xml_.Schedule(rec);
                            if (!xml_.XmlSave(name)) cacheFailed_ = true;
                        }
                    }
                    // Taken from the reader even after a failed fetch, so FalseDialog can tell
                    // "not published" apart from "download failed".
                    unpublished_ = html.Unpublished();
                }
            }
        }
    } catch (const std::exception& e) {
        report_.error("GetSchedule", e);
    }
    // Kept even when incomplete, so Schedule() returns whatever was read; the return value tells
    // whether it is complete.
    record_ = rec;
    return IsComplete(record_);
}

ScheduleRecord clsSchedule::Schedule() const {
    if (!initialized_) {
        report_.notInitialized("Schedule");
        return ScheduleRecord{};
    }
    return record_;
}

bool clsSchedule::IsComplete(const ScheduleRecord& r) {
    // Each of the 13 matches needs both teams, a stadium and a date.
    if (r.Kaisaikai < 1) return false;
    for (int m = 1; m <= 13; ++m) {
        const ScheduleMatch& x = r.Matches[static_cast<std::size_t>(m)];
        if (x.Home.empty() || x.Away.empty() || x.Stadium.empty() || x.MatchDate.isZero())
            return false;
    }
    // The sale start, sale end and result date are required only for HoldState 0. A not-held round
    // (1) or a called-off round (2) is complete without them.
    if (r.HoldState == 0 && (r.SaleStart.isZero() || r.SaleEnd.isZero() || r.ResultDate.isZero()))
        return false;
    return true;
}

}  // namespace brenvik
