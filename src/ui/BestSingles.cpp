/*
 * Runs the best-singles command. It converts the current multi to singles, builds a value model
 * from the state's request, and asks the user for a count and whether to search only within the
 * current singles. It then computes the highest-value singles under a busy pointer and a
 * cancellable progress window, and hands their numbers to the state as the new singles. A failed
 * model setup, a refused dialog or a cancelled computation each end the command without changing
 * the state.
 */
#include "ui/BestSingles.h"

#include <QWidget>

#include "app/BusyPointer.h"
#include "app/Messages.h"
#include "payout/ValueModel.h"
#include "ui/frmValueCount.h"
#include "ui/toolkit/Widgets.h"
#include "window/DelayedProgress.h"
#include "window/MainState.h"
#include "window/ValueTexts.h"

namespace brenvik::ui {

void BestSingles::Run(QWidget* owner, MainState& state) {
    QWidget* window = owner ? owner->window() : nullptr;
    // The current multi's singles, as the other commands convert it.
    state.SetQelData();
    const ValueSetup setup = MakeValueModel(state.valueRequest());
    if (!setup.Model) {
        std::string text = setup.Error;
        // Kaisaikai 0 means no vote status has been loaded, so the warning adds a hint to download
        // it.
        if (state.currentVote().Kaisaikai == 0) text += "\r\n投票状況をダウンロードして下さい。";
        showWarning(Title, text);
        return;
    }
    const std::vector<int32_t> singles = state.singleNumbers();

    frmValueCount::Question q;
    q.title = QString::fromUtf8(Title);
    q.prompt = QStringLiteral("シングルの数 (1～10,000):");
    q.maximum = ValueModel::MaxBest;
    q.initial = 50;
    q.askScope = true;
    q.currentSingles = static_cast<int>(singles.size());
    if (setup.Model->Player().FromPublic) q.note = QString::fromUtf8(ValueTexts::PublicViewNote);
    frmValueCount ask(window, q, staysOnTop(window));
    if (ask.exec() != QDialog::Accepted) return;

    // Warnings about uneven vote counts appear only after the dialog is accepted. Computation goes
    // ahead regardless.
    if (!setup.Warnings.empty()) {
        std::string text = "投票状況の投票口数が試合ごとに違います。期待値はこのまま計算します。";
        for (const std::string& w : setup.Warnings) text += "\r\n" + w;
        showWarning(Title, text);
    }
    ValueResult<std::vector<SingleValue>> best;
    {
        BusyScope busy;
        DelayedProgress progress(Title, "期待値を計算しています...");
        // With the within choice the search is limited to the singles collected above; otherwise
        // all singles are searched.
        best = ask.within() ? setup.Model->BestWithin(ask.count(), singles, progress.hook())
                            : setup.Model->Best(ask.count(), progress.hook());
    }
    if (best.cancelled) return;
    if (!best) {
        showWarning(Title, best.error);
        return;
    }
    std::vector<int32_t> numbers;
    numbers.reserve(best->size());
    for (const SingleValue& v : *best) numbers.push_back(v.Single);
    state.takeSingles(numbers);
}

}  // namespace brenvik::ui
