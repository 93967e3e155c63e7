/*
 * Checks the winnings window through frmResult's show hook, which receives the form while ShowForm
 * opens it. The hook copies the title, the window flags, the modality and each named label's text
 * and text colour into fixture fields, then clicks OK and records whether that closed the window
 * as accepted. One test first writes a cached result file, with a carry-over figure patched in,
 * into the fixture's folder. The other opens the window with no cached file and expects zero
 * prizes and a loss.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <map>
#include <sstream>

#include "UiFixture.h"
#include "ui/frmResult.h"

namespace brenvik::ui {
namespace {

class ResultWindow : public test::UiTest {
  protected:
    // Clearing the hook stops a later ShowForm from calling a lambda that captured this destroyed
    // fixture.
    ~ResultWindow() override { frmResult::SetShowHook({}); }

    // Opens the window as the main window would and reads its labels.
    std::map<QString, QLabel*> open(QWidget* owner, int32_t round,
                                    const std::array<int32_t, 5>& counts) {
        std::map<QString, QLabel*> labels;
        // The hook runs inside the ShowForm call below, so every field is filled by the time open
        // returns. Texts and colours are read before the OK click closes the form.
        frmResult::SetShowHook([&](frmResult& form) {
            shown = true;
            title = form.windowTitle();
            onTop = form.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            modal = form.isModal();
            for (QLabel* label : form.findChildren<QLabel*>())
                if (!label->objectName().isEmpty()) labels[label->objectName()] = label;
            for (auto& [name, label] : labels) {
                texts[name] = label->text();
                colours[name] = label->palette().color(QPalette::WindowText);
            }
            form.show();
            QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("cmdOK")),
                              Qt::LeftButton);
            // Both conditions must hold: the dialog result is Accepted and the form is hidden
            // after the click.
            closedByOK = form.result() == QDialog::Accepted && !form.isVisible();
        });
        frmResult::ShowForm(owner, round, counts);
        return labels;
    }

    bool shown = false, onTop = false, modal = false, closedByOK = false;
    QString title;
    std::map<QString, QString> texts;
    std::map<QString, QColor> colours;
};

TEST_F(ResultWindow, FiguresOfACachedResult) {
    std::ifstream in(
        std::string(BRENVIK_TEST_DATA_DIR) + "/official/pages/result_normal/expected.xml",
        std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string xml = bytes.str();
    // A carry-over for the next round: its first grade.
    const std::string zero = "<\x88\xea\x93\x99>0<";  // <一等>0< in CP932
    ASSERT_NE(xml.find(zero), std::string::npos);
    // Only the first match is replaced, so lblNextMoney is expected to read 98,765,432.
    xml.replace(xml.find(zero), zero.size(), "<\x88\xea\x93\x99>98765432<");
    folder.write("SysData/toto_Result/toto_result_1201.xml", xml);

    QWidget owner;
    owner.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // These counts mean 20 singles. The winnings are 123,456,780 + 2 × 567,890 + 3 × 12,340 =
    // 124,629,580. Less 20 × 100 the balance is 124,627,580, which stays black. The owner is on
    // top, so the window is too.
    open(&owner, 1201, {1, 2, 3, 4, 10});
    ASSERT_TRUE(shown);
    EXPECT_EQ(title, QStringLiteral(" 当選金額"));
    EXPECT_TRUE(onTop);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(closedByOK);
    const std::map<QString, QString> expected = {
        {"lblMoney(1)", "123,456,780"},
        {"lblMoney(2)", "567,890"},
        {"lblMoney(3)", "12,340"},
        {"lblCount(1)", "1"},
        {"lblCount(2)", "2"},
        {"lblCount(3)", "3"},
        {"lblGetMoney(1)", "123,456,780"},
        {"lblGetMoney(2)", "1,135,780"},
        {"lblGetMoney(3)", "37,020"},
        {"lblGetMoneyTotal(0)", "124,629,580"},
        {"lblGetMoneyTotal(1)", "124,627,580"},
        {"lblNextMoney", "98,765,432"},
    };
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(colours["lblGetMoneyTotal(1)"], QColor(Qt::black));
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ResultWindow, WithoutACachedResultTheBalanceIsTheCostInRed) {
    QWidget owner;
    // 0 + 0 + 1 + 4 + 15 = 20 singles cost 2,000 with no prize, so the balance is −2,000 and drawn
    // red. This owner lacks the stay-on-top flag, and the window is expected not to have it
    // either.
    open(&owner, 1201, {0, 0, 1, 4, 15});
    ASSERT_TRUE(shown);
    EXPECT_FALSE(onTop);
    for (int g = 1; g <= 3; ++g) {
        EXPECT_EQ(texts[QStringLiteral("lblMoney(%1)").arg(g)], QStringLiteral("0"));
        EXPECT_EQ(texts[QStringLiteral("lblGetMoney(%1)").arg(g)], QStringLiteral("0"));
    }
    EXPECT_EQ(texts["lblCount(3)"], QStringLiteral("1"));
    EXPECT_EQ(texts["lblNextMoney"], QStringLiteral("0"));
    EXPECT_EQ(texts["lblGetMoneyTotal(0)"], QStringLiteral("0"));
    EXPECT_EQ(texts["lblGetMoneyTotal(1)"], QStringLiteral("-2,000"));
    EXPECT_EQ(colours["lblGetMoneyTotal(1)"], QColor(Qt::red));
}

}  // namespace
}  // namespace brenvik::ui
