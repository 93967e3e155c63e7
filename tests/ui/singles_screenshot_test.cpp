#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>

#include "Screenshots.h"
#include "UiFixture.h"
#include "ViewSamples.h"
#include "app/basStandard.h"
#include "engine/clsDrawMultiMenu.h"
#include "ui/frmResult.h"
#include "ui/views/GameListView.h"
#include "ui/views/HitGridView.h"
#include "ui/views/MarkSheetView.h"
#include "ui/views/PrizeView.h"
#include "ui/views/SinglesView.h"
#include "window/MainLayout.h"

namespace brenvik::ui {
namespace {

// Pictures of the singles and check pages for a person to look at; the tests check only that
// they were saved.
using test::SaveScreenshot;
using test::ScreenshotPath;

QRect toQ(const Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

void whitePage(QWidget& page, QSize size) {
    page.setAutoFillBackground(true);
    page.setPalette(QPalette(Qt::white));
    page.resize(size);
}

// Singles of a plain multi: single n runs through the outcomes like a counter, the doubles
// and triples of matches 9 to 13 decided by the pattern.
MultiMarks singleMarks(int32_t n) {
    MultiMarks m{};
    int32_t rest = n - 1;
    for (int j = 13; j >= 1; --j) {
        const int outcome = rest % 3;
        rest /= 3;
        m[static_cast<std::size_t>(clsDrawMultiMenu::CellIndex(outcome == 0   ? 1
                                                               : outcome == 1 ? 0
                                                                              : 2,
                                                               j))] = j >= 9 ? 4 : 2;
    }
    return m;
}

class SinglesScreenshots : public test::UiTest {
  protected:
    SinglesScreenshots() { SetDrawingColors(); }
};

TEST_F(SinglesScreenshots, SinglesPages) {
    for (int size : {1, 2}) {
        const MainLayout::Containers c = MainLayout::ForClient(
            MainLayout::ClientSize(size).w, MainLayout::ClientSize(size).h, false);
        QWidget page;
        whitePage(page, QSize(c.picSingle.w, c.picSingle.h));
        auto* view = new SinglesView(&page);
        view->setDrawSize(size);
        view->move(0, 5);
        view->setSingles(25, singleMarks);
        view->MovePage(3);
        SaveScreenshot(page, QStringLiteral("singles_%1_25_page3").arg(size));
        view->setSingles(1594323, singleMarks);
        view->MovePage(159433);
        SaveScreenshot(page, QStringLiteral("singles_%1_last_of_1594323").arg(size));
        view->Clear();
        SaveScreenshot(page, QStringLiteral("singles_%1_empty").arg(size));
    }
}

TEST_F(SinglesScreenshots, CheckPages) {
    // 40 singles against a result of eight matches so far, match 4 void.
    std::vector<MultiMarks> singles;
    for (int32_t n = 1; n <= 40; ++n) singles.push_back(singleMarks(n * 7 + 1));
    MultiMarks result{};
    const int outcomes[] = {1, 1, 0, -1, 1, 1, 1, 2};
    for (int j = 1; j <= 8; ++j) {
        if (outcomes[j - 1] < 0) {
            for (int o : {1, 0, 2})
                result[static_cast<std::size_t>(clsDrawMultiMenu::CellIndex(o, j))] = 1;
        } else {
            result[static_cast<std::size_t>(clsDrawMultiMenu::CellIndex(outcomes[j - 1], j))] = 1;
        }
    }
    clsCheckLogic check;
    const GradingCounts counts = check.Grade(singles, result, {true, true, true, true, true});

    for (int size : {1, 2}) {
        check.Paging().TopPage();
        const MainLayout::Containers c = MainLayout::ForClient(
            MainLayout::ClientSize(size).w, MainLayout::ClientSize(size).h, false);
        const MainLayout::CheckPage l = MainLayout::Check(size);
        QWidget page;
        whitePage(page, QSize(c.picCheckBase.w, c.picCheckBase.h));
        auto* games = new GameListView(&page);
        games->setDrawSize(size);
        games->setDateVisible(false);
        games->setSchedule(test::sampleSchedule());
        games->setGeometry(toQ(l.picCGame));
        auto* sheet = new MarkSheetView(&page);
        sheet->setDrawSize(size);
        sheet->setKind(SheetKind::Result);
        sheet->setMarks(result);
        sheet->move(l.picCMulti.x, l.picCMulti.y);
        auto* grid = new HitGridView(&page);
        grid->setDrawSize(size);
        grid->move(l.picCheck.x, l.picCheck.y);
        grid->setCheck(&check);
        auto* prize = new PrizeView(&page);
        prize->move(l.picPrize.x, l.picPrize.y);
        prize->setCounts(counts);
        static const char* const captions[] = {"１等", "２等", "３等", "４等", "等外"};
        for (int i = 0; i < 5; ++i) {
            auto* box = new QCheckBox(QString::fromUtf8(captions[i]), &page);
            box->setChecked(true);
            box->setGeometry(toQ(l.chkPrize[i]));
        }
        auto* money = new QPushButton(QStringLiteral("推定"), &page);
        money->setEnabled(false);
        money->setGeometry(toQ(l.cmdMoney));
        SaveScreenshot(page, QStringLiteral("check_%1").arg(size));
        grid->PageMove(4);
        SaveScreenshot(page, QStringLiteral("check_%1_last").arg(size));
    }
}

TEST_F(SinglesScreenshots, WinningsWindow) {
    frmResult::SetShowHook(
        [](frmResult& form) { SaveScreenshot(form, QStringLiteral("result_none")); });
    QWidget owner;
    frmResult::ShowForm(&owner, 1201, {0, 1, 3, 10, 86});
    ResultRecord r;
    r.Kaisaikai = 1201;
    r.Prize = {Currency(), Currency::fromInteger(123456780), Currency::fromInteger(567890),
               Currency::fromInteger(12340)};
    r.CarryOver = {Currency(), Currency::fromInteger(98765432), Currency(), Currency()};
    frmResult form(nullptr, ResultWinnings::Compute(&r, {1, 2, 3, 4, 10}), false);
    SaveScreenshot(form, QStringLiteral("result_cached"));
    frmResult::SetShowHook({});
}

}  // namespace
}  // namespace brenvik::ui
