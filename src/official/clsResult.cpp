/*
 * Keeps one round's result, taken from the XML cache or downloaded through clsHtmlResult.
 * Initialize must come before GetResult and the checked getters; otherwise they report the call
 * and return defaults. GetResult tries the cache, then a download if DType and the user allow it.
 * A valid download is written to the cache only when no file exists yet for the record's own round
 * and group. The record is kept even when invalid, and FalseDialog uses cancel_ and unpublished_
 * to explain a failed look-up.
 */
#include "official/clsResult.h"

#include <exception>

#include "app/clsFileSystemObject.h"
#include "lottery/clsToto.h"
#include "official/clsHtmlResult.h"
#include "official/clsWinInet.h"

namespace brenvik {

clsResult::clsResult() = default;
clsResult::~clsResult() = default;

void clsResult::Initialize(OwnerWindow* objOwnerForm) {
    owner_ = objOwnerForm;
    initialized_ = true;
}

bool clsResult::Cancel() const {
    if (!initialized_) {
        report_.notInitialized("Cancel");
        return false;
    }
    return cancel_;
}

bool clsResult::Unpublished() const {
    if (!initialized_) {
        report_.notInitialized("Unpublished");
        return false;
    }
    return unpublished_;
}

// Created at the first download. The progress flags are copied on every call, so a change between
// downloads takes effect.
clsHtmlResult& clsResult::reader() {
    if (!html_) html_ = std::make_unique<clsHtmlResult>();
    html_->ProgressOpen(progressOpen_);
    html_->ProgressClose(progressClose_);
    return *html_;
}

bool clsResult::CheckResultFile(int32_t Kaisai, const std::string& Kumi) const {
    // The file name follows xml_'s naming for the round and group.
    return clsFileSystemObject().FileExists(xml_.GetFileName(Kaisai, Kumi));
}

FalseMessage clsResult::FalseDialogMessage(int32_t Kaisai, bool blnUnpublished) {
    if (blnUnpublished)
        return {MessageIcon::Information, " くじ結果",
                "第" + std::to_string(Kaisai) + "回 くじ結果は発表されていません。"};
    return {MessageIcon::Warning, " くじ結果", "インターネットよりダウンロードに失敗しました。"};
}

void clsResult::FalseDialog(int32_t Kaisai) const {
    // A declined download shows no box.
    if (cancel_) return;
    const FalseMessage m = FalseDialogMessage(Kaisai, unpublished_);
    messages().show(m.icon, m.title, m.text);
}

bool clsResult::GetResult(int32_t Kaisai, const std::string& Kumi, int32_t DType, bool DQuestion) {
    if (!initialized_) {
        report_.notInitialized("GetResult");
        return false;
    }
    // Every call clears the flags left by the previous look-up.
    cancel_ = unpublished_ = false;
    cacheFailed_ = false;
    ResultRecord rec;
    try {
        if (Kaisai > 0) {
            bool read = false;
            // DType bit 1 allows the cache and bit 2 allows a download when the cache gave
            // nothing. With DType 3 the cache is tried first; with DType 2 the round is always
            // downloaded.
            if ((DType & 1) != 0 && xml_.XmlLoad(xml_.GetFileName(Kaisai, Kumi))) {
                rec = xml_.Result();
                read = true;
            }
            if (!read && (DType & 2) != 0) {
                if (!DownloadQuestion("くじ結果", DQuestion)) {
                    cancel_ = true;
                } else {
                    clsHtmlResult& html = reader();
                    if (html.GetResult(Kaisai, Kumi, owner_)) {
                        rec = html.Result();
                        // The cache name comes from the downloaded record's round and group, not
                        // from the requested ones.
                        const std::string name = xml_.GetFileName(rec.Kaisaikai, rec.Group);
                        if (IsValid(rec) && !clsFileSystemObject().FileExists(name)) {
                            xml_.Result(rec);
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
        report_.error("GetResult", e);
    }
    // Kept even when invalid, so Result() returns whatever was read; the return value tells
    // whether it is valid.
    record_ = rec;
    return IsValid(record_);
}

ResultRecord clsResult::Result() const {
    if (!initialized_) {
        report_.notInitialized("Result");
        return {};
    }
    return record_;
}

bool clsResult::IsValid(const ResultRecord& r) {
    if (r.Kaisaikai <= 0) return false;
    for (std::size_t m = 1; m <= 13; ++m) {
        const ResultMatch& x = r.Matches[m];
        if (x.Home.empty() || x.Away.empty() || x.Stadium.empty()) return false;
        // Each of the 13 matches needs both teams and a stadium, scores of at most 30 and a lot
        // result of at most 3.
        if (x.HomeScore > 30 || x.AwayScore > 30 || x.LotResult > 3) return false;
    }
    // A called-off round is valid without any prize figures or dates.
    if (r.CalledOff) return true;
    const int32_t grades = clsToto().GetMaxGrade(r.Kaisaikai);
    const Currency zero;
    // The grades checked are those clsToto gives for the round, at most 3; a negative prize,
    // winner count or carry-over invalidates the record.
    for (int32_t g = 1; g <= grades && g <= 3; ++g) {
        const auto i = static_cast<std::size_t>(g);
        if (r.Prize[i] < zero || r.Winners[i] < zero || r.CarryOver[i] < zero) return false;
    }
    return !(r.SaleStart.isZero() || r.SaleEnd.isZero() || r.ResultDate.isZero() ||
             r.PayoutStart.isZero() || r.PayoutDeadline.isZero());
}

}  // namespace brenvik
