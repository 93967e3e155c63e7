/*
 * Fetches the vote status of a round into one current record, from the local XML cache, from the
 * official pages through clsHtmlVote, or from an older cache layout. Initialize must come first;
 * until then the getters report the omission and return false or an empty record. GetVote resets
 * the cancel, unpublished and cache-failure flags, fills record_ and judges it with IsValid.
 * FalseDialog then uses those flags to choose the message after a failed call.
 */
#include "official/clsVote.h"

#include <cstdio>
#include <exception>

#include "app/ProgramFolder.h"
#include "app/clsFileSystemObject.h"
#include "official/clsHtmlVote.h"
#include "official/clsWinInet.h"

namespace brenvik {

clsVote::clsVote() = default;
clsVote::~clsVote() = default;

// Must run before GetVote, Vote, Cancel and Unpublished. The owner is the window that downloads
// are shown over.
void clsVote::Initialize(OwnerWindow* objOwnerForm) {
    owner_ = objOwnerForm;
    folder_ = programFolder().dataPath("toto_Vote");
    initialized_ = true;
}

bool clsVote::Cancel() const {
    if (!initialized_) {
        report_.notInitialized("Cancel");
        return false;
    }
    return cancel_;
}

bool clsVote::Unpublished() const {
    if (!initialized_) {
        report_.notInitialized("Unpublished");
        return false;
    }
    return unpublished_;
}

// The page reader is built on first use and kept. The progress flags are copied in on every call,
// so a change to them takes effect at the next download.
clsHtmlVote& clsVote::reader() {
    if (!html_) html_ = std::make_unique<clsHtmlVote>();
    html_->ProgressOpen(progressOpen_);
    html_->ProgressClose(progressClose_);
    return *html_;
}

// Only tests that the cache file for the round and group exists; its content is not read.
bool clsVote::CheckVoteFile(int32_t Kaisai, const std::string& Kumi) const {
    return clsFileSystemObject().FileExists(xml_.GetFileName(Kaisai, Kumi));
}

// DType is a bit set: 1 tries the cache, and 2 allows a download when the cache gave nothing. With
// 3, a readable cache file means no network access; with 2 alone the cache is never read. A Kaisai
// of 0 or less reads nothing and leaves an empty, invalid record.
bool clsVote::GetVote(int32_t Kaisai, const std::string& Kumi, int32_t DType, bool blnDQuestion) {
    if (!initialized_) {
        report_.notInitialized("GetVote");
        return false;
    }
    // The flags describe this call only, so FalseDialog does not see a previous call's outcome.
    cancel_ = unpublished_ = false;
    cacheFailed_ = false;
    VoteRecord rec;
    try {
        if (Kaisai > 0) {
            bool read = false;
            if ((DType & 1) != 0 && xml_.XmlLoad(xml_.GetFileName(Kaisai, Kumi))) {
                rec = xml_.Vote();
                read = true;
            }
            if (!read && (DType & 2) != 0) {
                // Declining the question marks the call as cancelled, which silences FalseDialog.
                if (!DownloadQuestion("投票状況", blnDQuestion)) {
                    cancel_ = true;
                } else {
                    clsHtmlVote& html = reader();
                    bool final = false;
                    if (html.GetVote(Kaisai, Kumi, owner_, final)) {
                        rec = html.Vote();
                        // Only final figures are kept, and only once.
                        const std::string name = xml_.GetFileName(rec.Kaisaikai, rec.Group);
                        // The file name comes from the round and group the page reported, not from
                        // the arguments. An existing file is never overwritten, and a failed write
                        // only sets the CacheFailed flag while the record is still returned.
                        if (final && IsValid(rec) && !clsFileSystemObject().FileExists(name)) {
                            xml_.Vote(rec);
                            if (!xml_.XmlSave(name)) cacheFailed_ = true;
                        }
                    }
                    // Taken even when the download failed, so an unpublished round can be told
                    // apart from a failed transfer.
                    unpublished_ = html.Unpublished();
                }
            }
        }
    } catch (const std::exception& e) {
        // Only std::exception is caught here. Whatever record was gathered so far is still stored
        // below.
        report_.error("GetVote", e);
    }
    // Every call past the Initialize check replaces record_, so a failed call leaves an empty or
    // partial record rather than the previous one.
    record_ = rec;
    return IsValid(record_);
}

// An unpublished round gives an information message naming the round. Any other failure gives a
// download warning.
FalseMessage clsVote::FalseDialogMessage(int32_t Kaisai, bool blnUnpublished) {
    if (blnUnpublished)
        return {MessageIcon::Information, " 投票状況",
                "第" + std::to_string(Kaisai) + "回 投票状況は発表されていません。"};
    return {MessageIcon::Warning, " 投票状況", "インターネットよりダウンロードに失敗しました。"};
}

void clsVote::FalseDialog(int32_t Kaisai) const {
    // Nothing is shown after the user declined the download.
    if (cancel_) return;
    const FalseMessage m = FalseDialogMessage(Kaisai, unpublished_);
    messages().show(m.icon, m.title, m.text);
}

// Builds the older file name from the round and the sale end date, so round 5 gives vote_005_
// followed by the year, month and day. record_ is replaced only when loading succeeds, and no
// validity check is made.
bool clsVote::GetOldVoteFile(int32_t Kaisai, DateTime SEndTime) {
    try {
        char b[64];
        std::snprintf(b, sizeof b, "Vote/vote_%03d_%04d-%02d-%02d.xml", Kaisai, SEndTime.year(),
                      SEndTime.month(), SEndTime.day());
        clsXmlVote old;
        if (!old.XmlLoad(programFolder().dataPath(b))) return false;
        record_ = old.Vote();
        return true;
    } catch (const std::exception& e) {
        report_.error("GetOldVoteFile", e);
    }
    return false;
}

VoteRecord clsVote::Vote() const {
    if (!initialized_) {
        report_.notInitialized("Vote");
        return {};
    }
    return record_;
}

namespace {

// Totals are valid when no part is negative and multi plus single equals the total exactly. For
// example, 300 and 200 with a total of 500 pass, while a total of 499 fails. A sum that overflows
// also fails.
bool totalsValid(const VoteTotals& t) {
    const Currency zero;
    if (t.Total < zero || t.Multi < zero || t.Single < zero) return false;
    int64_t sum = 0;
    return !__builtin_add_overflow(t.Multi.raw(), t.Single.raw(), &sum) && sum == t.Total.raw();
}

// Sales in yen against bets of 100 yen each.
bool hundredTimes(const Currency& yen, const Currency& bets) {
    // Both amounts are compared in raw form under the one Currency scale, so 5 bets must match
    // exactly 500 yen. An overflowing product fails.
    int64_t product = 0;
    return !__builtin_mul_overflow(bets.raw(), int64_t{100}, &product) && product == yen.raw();
}

}  // namespace

// A valid record has a positive round and as-of time, and matches 1 to 13 (index 0 is not checked)
// each have a date, both teams, and every outcome with positive votes and ratio. The totals must
// also be consistent, the five sale and payout dates set, and sales equal to 100 times the vote
// units for total, multi and single.
bool clsVote::IsValid(const VoteRecord& r) {
    if (r.Kaisaikai <= 0 || r.AsOf.serial() <= 0) return false;
    const Currency zero;
    for (int m = 1; m <= 13; ++m) {
        const VoteMatch& x = r.Matches[static_cast<std::size_t>(m)];
        if (x.MatchDate.isZero() || x.Home.empty() || x.Away.empty()) return false;
        int64_t ratios = 0;
        for (const VoteOutcome& o : x.Outcomes) {
            if (o.Votes <= zero || o.Ratio <= zero) return false;
            if (__builtin_add_overflow(ratios, o.Ratio.raw(), &ratios)) return false;
        }
        // Ratios must add up to exactly 100 in raw units: 45.5, 30.2 and 24.3 pass. Rounded
        // figures summing to 99.9 make the whole record invalid.
        if (ratios != 100 * Currency::Scale) return false;
    }
    if (!totalsValid(r.SalesAmount) || !totalsValid(r.VoteUnits) || !totalsValid(r.TicketCount))
        return false;
    if (r.SaleStart.isZero() || r.SaleEnd.isZero() || r.ResultDate.isZero() ||
        r.PayoutStart.isZero() || r.PayoutDeadline.isZero())
        return false;
    return hundredTimes(r.SalesAmount.Total, r.VoteUnits.Total) &&
           hundredTimes(r.SalesAmount.Multi, r.VoteUnits.Multi) &&
           hundredTimes(r.SalesAmount.Single, r.VoteUnits.Single);
}

}  // namespace brenvik
