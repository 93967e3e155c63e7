/*
 * Builds the singles page, the check page and the winnings window from their views and layout
 * rectangles, saves each as a screenshot and checks colours and texts in the picture. singleMarks
 * turns a single's number into marks by counting in base 3 over the thirteen matches, so any page
 * of the full 3^13 range can be drawn without storing singles. The check page grades forty such
 * singles against a partial result and shows them through the game list, result sheet, hit grid
 * and prize views. The winnings test reads labels both from a form opened by ShowForm through the
 * show hook and from a form built from a computed record.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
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

// Pictures of the singles and check pages for a person to look at, each checked for what it
// shows.
using test::OffsetIn;
using test::PixelsLike;
using test::SaveScreenshot;
using test::ScreenshotPath;

// Copies the fields in the same x, y, w, h order.
QRect toQ(const Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

constexpr auto* blue = &test::LooksBlue;
constexpr auto* red = &test::LooksRed;
constexpr auto* green = &test::LooksGreen;

// Gives an opaque white background, so the screenshot shows only what the views draw.
void whitePage(QWidget& page, QSize size) {
    page.setAutoFillBackground(true);
    page.setPalette(QPalette(Qt::white));
    page.resize(size);
}

// Singles of a plain multi: single n runs through the outcomes like a counter, the doubles
// and triples of matches 9 to 13 decided by the pattern.
MultiMarks singleMarks(int32_t n) {
    MultiMarks m{};
    // rest holds n − 1 in base 3; match 13 takes the lowest digit and match 1 the highest. Digit 0
    // marks outcome 1, digit 1 marks outcome 0 and digit 2 marks outcome 2. Matches 9 to 13 get
    // value 4, the others 2. For example, single 1 marks outcome 1 in every match, and single 2
    // differs only in match 13, on outcome 0.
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
    // The drawing colours are set before any view is made, so the pixel colour checks see them.
    SinglesScreenshots() { SetDrawingColors(); }
};

TEST_F(SinglesScreenshots, SinglesPages) {
    // Each draw size uses the client layout of that size, so the page matches the main window's
    // singles container.
    for (int size : {1, 2}) {
        const MainLayout::Containers c = MainLayout::ForClient(
            MainLayout::ClientSize(size).w, MainLayout::ClientSize(size).h, false);
        QWidget page;
        whitePage(page, QSize(c.picSingle.w, c.picSingle.h));
        auto* view = new SinglesView(&page);
        view->setDrawSize(size);
        view->move(0, 5);
        const QPoint at = OffsetIn(*view, page);
        // Page 3 of 25: singles 21 to 25, then five empty columns.
        view->setSingles(25, singleMarks);
        // 25 singles at ten per page make three pages; page 3 holds singles 21 to 25 in slots 1 to
        // 5.
        view->MovePage(3);
        QImage shot = SaveScreenshot(page, QStringLiteral("singles_%1_25_page3").arg(size));
        EXPECT_EQ(view->paging().Page(), 3);
        test::ExpectSinglesShow(shot, at, view->geometry(), [](int slot) {
            return slot <= 5 ? singleMarks(20 + slot) : MultiMarks{};
        });
        // The last page of 3^13: singles 1,594,321 to 1,594,323.
        view->setSingles(1594323, singleMarks);
        // 1,594,323 = 3^13 singles. Full pages cover 159,432 × 10 = 1,594,320 of them, so page
        // 159,433 holds the last three.
        view->MovePage(159433);
        shot = SaveScreenshot(page, QStringLiteral("singles_%1_last_of_1594323").arg(size));
        test::ExpectSinglesShow(shot, at, view->geometry(), [](int slot) {
            return slot <= 3 ? singleMarks(1594320 + slot) : MultiMarks{};
        });
        // After Clear, every slot is checked against empty marks.
        view->Clear();
        shot = SaveScreenshot(page, QStringLiteral("singles_%1_empty").arg(size));
        test::ExpectSinglesShow(shot, at, view->geometry(), [](int) { return MultiMarks{}; });
    }
}

TEST_F(SinglesScreenshots, CheckPages) {
    // 40 singles against a result of eight matches so far, match 4 void.
    std::vector<MultiMarks> singles;
    // The singles are 8, 15, …, 281. n − 1 stays below 3^6 = 729, so matches 1 to 7 all have digit
    // 0 (outcome 1). Match 8 switches to outcome 0 only once n − 1 reaches 243.
    for (int32_t n = 1; n <= 40; ++n) singles.push_back(singleMarks(n * 7 + 1));
    MultiMarks result{};
    const int outcomes[] = {1, 1, 0, -1, 1, 1, 1, 2};
    for (int j = 1; j <= 8; ++j) {
        // A negative entry marks a void match: all three of its outcomes are set, which the
        // grading takes as a hit for every single.
        if (outcomes[j - 1] < 0) {
            for (int o : {1, 0, 2})
                result[static_cast<std::size_t>(clsDrawMultiMenu::CellIndex(o, j))] = 1;
        } else {
            result[static_cast<std::size_t>(clsDrawMultiMenu::CellIndex(outcomes[j - 1], j))] = 1;
        }
    }
    clsCheckLogic check;
    const GradingCounts counts = check.Grade(singles, result, {true, true, true, true, true});
    // Every single picks "1" for matches 1 to 7 and "1" or "0" for match 8: each misses
    // matches 3 and 8 and has 11 hits, 3等; matches 9 to 13 are still to come.
    EXPECT_EQ(counts.Counts, (std::array<int32_t, 5>{0, 0, 40, 0, 0}));
    EXPECT_FALSE(counts.Complete);

    for (int size : {1, 2}) {
        // The grid pages through check, shared by both sizes. The previous size's PageMove(4) left
        // it on the last page, so it is reset to keep the first shot on singles 1 to 10.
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
        // Column 1 of each page: match 1 a hit in blue, void match 4 a hit, match 3 a miss in
        // red, match 9 not played yet (white), the grade "3" in green.
        auto expectColumnOne = [&](const QImage& shot, const char* number) {
            EXPECT_EQ(grid->shownPage().cells[0][0].text, QString::fromUtf8(number));
            const QPoint o = OffsetIn(*grid, page);
            // In column 1, row r holds match r − 1 as these checks use it, and row 15 holds the
            // grade.
            auto cell = [&](int row) { return toQ(grid->geometry().Cell(1, row)).translated(o); };
            EXPECT_GT(PixelsLike(shot, cell(2), blue), 20);
            EXPECT_GT(PixelsLike(shot, cell(5), blue), 20);
            EXPECT_GT(PixelsLike(shot, cell(4), red), 20);
            for (auto looks : {blue, red, green}) EXPECT_EQ(PixelsLike(shot, cell(10), looks), 0);
            EXPECT_GT(PixelsLike(shot, cell(15), green), 20);
        };
        QImage shot = SaveScreenshot(page, QStringLiteral("check_%1").arg(size));
        expectColumnOne(shot, "1");
        // The result sheet shows the result's marks.
        test::ExpectSheetShows(shot, OffsetIn(*sheet, page), sheet->geometry(), result,
                               SheetKind::Result);
        // 40 singles make four pages of ten, so the last page starts at single 31.
        grid->PageMove(4);
        shot = SaveScreenshot(page, QStringLiteral("check_%1_last").arg(size));
        expectColumnOne(shot, "31");
    }
}

// The figures a winnings window shows, from 1等 to the carry-over, and whether its picture
// shows red (the balance of a loss) in the balance.
struct Figures {
    std::vector<std::string> texts;
    bool redBalance = false;
};
Figures figuresOf(frmResult& form) {
    const QImage shot = SaveScreenshot(form, QStringLiteral("result_%1").arg(form.objectName()));
    Figures f;
    for (const char* name :
         {"lblMoney(1)", "lblMoney(2)", "lblMoney(3)", "lblCount(1)", "lblCount(2)", "lblCount(3)",
          "lblGetMoney(1)", "lblGetMoney(2)", "lblGetMoney(3)", "lblGetMoneyTotal(0)",
          "lblGetMoneyTotal(1)", "lblNextMoney"}) {
        const QLabel* label = form.findChild<QLabel*>(QString::fromUtf8(name));
        // An absent label adds a text naming it, so the vector comparison fails showing that name
        // instead of dereferencing null.
        f.texts.push_back(label ? label->text().toStdString() : std::string("missing ") + name);
    }
    if (const QLabel* balance = form.findChild<QLabel*>(QStringLiteral("lblGetMoneyTotal(1)")))
        f.redBalance =
            PixelsLike(shot, balance->rect().translated(OffsetIn(*balance, form)), red) > 5;
    return f;
}

TEST_F(SinglesScreenshots, WinningsWindow) {
    // Round 1201 has no cached result: no prize, 1 + 3 winners of 100 singles cost 10,000.
    Figures none;
    // ShowForm hands the form to this hook. The object name set here goes into the screenshot file
    // name, as result_none.
    frmResult::SetShowHook([&none](frmResult& form) {
        form.setObjectName(QStringLiteral("none"));
        none = figuresOf(form);
    });
    QWidget owner;
    // 0 + 1 + 3 + 10 + 86 = 100 singles cost 10,000 with nothing won, so the balance is −10,000
    // and drawn red.
    frmResult::ShowForm(&owner, 1201, {0, 1, 3, 10, 86});
    EXPECT_EQ(none.texts, (std::vector<std::string>{"0", "0", "0", "0", "1", "3", "0", "0", "0",
                                                    "0", "-10,000", "0"}));
    EXPECT_TRUE(none.redBalance);
    ResultRecord r;
    r.Kaisaikai = 1201;
    // Index 0 of Prize and of CarryOver stays empty. Indexes 1 to 3 feed lblMoney(1) to
    // lblMoney(3), and CarryOver index 1 feeds lblNextMoney.
    r.Prize = {Currency(), Currency::fromInteger(123456780), Currency::fromInteger(567890),
               Currency::fromInteger(12340)};
    r.CarryOver = {Currency(), Currency::fromInteger(98765432), Currency(), Currency()};
    // This form is built directly, not through ShowForm, so the hook does not run and figuresOf
    // reads the form here.
    frmResult form(nullptr, ResultWinnings::Compute(&r, {1, 2, 3, 4, 10}), false);
    form.setObjectName(QStringLiteral("cached"));
    // 123,456,780 + 2 x 567,890 + 3 x 12,340, less 20 singles of 100.
    const Figures cached = figuresOf(form);
    EXPECT_EQ(cached.texts, (std::vector<std::string>{"123,456,780", "567,890", "12,340", "1", "2",
                                                      "3", "123,456,780", "1,135,780", "37,020",
                                                      "124,629,580", "124,627,580", "98,765,432"}));
    EXPECT_FALSE(cached.redBalance);
    // Clearing the hook stops later ShowForm calls from writing into none.
    frmResult::SetShowHook({});
}

}  // namespace
}  // namespace brenvik::ui
