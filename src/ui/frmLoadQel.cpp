/*
 * Draws the start-up splash: a frameless splash window holding a painted logo above a centred
 * label with the legal notice and the version. ShowNow centres it on the primary screen's
 * available area, shows it and paints it at once. It then processes pending events other than user
 * input, so the window appears before the caller's long work begins and accepts no clicks or keys
 * meanwhile.
 */
#include "ui/frmLoadQel.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "app/AppInfo.h"
#include "app/basStandard.h"
#include "ui/toolkit/QtText.h"
#include "ui/toolkit/Widgets.h"

namespace brenvik::ui {
namespace {

// The product logo: the name beside a small mark sheet with a few cells filled.
class Logo final : public QWidget {
  public:
    explicit Logo(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("picLogo"));
        // The size is fixed, so the painted coordinates below always fit.
        setFixedSize(340, 120);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor line(254, 55, 67), stripe(254, 217, 211);
        p.fillRect(rect(), Qt::white);

        // Sheet: three outcome columns, five match rows, the marked cells filled.
        const QRectF sheet(16, 14, 78, 92);
        p.setPen(QPen(line, 1.5));
        p.setBrush(stripe);
        p.drawRoundedRect(sheet, 4, 4);
        static const int marks[5][3] = {{1, 0, 0}, {0, 1, 1}, {0, 0, 1}, {1, 1, 0}, {0, 1, 0}};
        // The sheet minus a 6-pixel margin on each side is split into 3 columns and 5 rows: (78 -
        // 12) / 3 = 22 wide and (92 - 12) / 5 = 16 high.
        const double cw = (sheet.width() - 12) / 3, ch = (sheet.height() - 12) / 5;
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col) {
                // Each cell is inset 4 px from the left and 3 px from the top of its slot, and is
                // 8 px narrower and 6 px lower, giving 14 by 10 px cells.
                const QRectF cell(sheet.left() + 6 + col * cw + 4, sheet.top() + 6 + row * ch + 3,
                                  cw - 8, ch - 6);
                p.setPen(QPen(line, 1));
                // A nonzero entry fills the cell dark grey, and zero leaves it white.
                p.setBrush(marks[row][col] ? QBrush(QColor(35, 35, 35)) : QBrush(Qt::white));
                p.drawRect(cell);
            }

        QFont title(QStringLiteral("IPAPGothic"));
        title.setPixelSize(44);
        title.setBold(true);
        p.setFont(title);
        p.setPen(QColor(40, 40, 40));
        p.drawText(QRectF(110, 18, 230, 56), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8(app::Title));
        p.setPen(QPen(line, 3));
        p.drawLine(QPointF(112, 78), QPointF(322, 78));
        QFont sub(QStringLiteral("ＭＳ Ｐゴシック"));
        sub.setPixelSize(13);
        p.setFont(sub);
        p.setPen(QColor(90, 90, 90));
        p.drawText(QRectF(112, 82, 220, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("toto マルチ・シングル変換"));
    }
};

}  // namespace

frmLoadQel::frmLoadQel(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmLoadQel"));
    // The splash is shown without taking the focus from any other window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    whiteBackground(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(new Logo(this));
    lblCopyright = new QLabel(this);
    lblCopyright->setObjectName(QStringLiteral("lblCopyright"));
    lblCopyright->setAlignment(Qt::AlignCenter);
    lblCopyright->setText(QString::fromUtf8(app::LegalCopyright) + QStringLiteral("\n") +
                          QStringLiteral("Version ") + toQ(basStandard::AppVersionText()));
    layout->addWidget(lblCopyright);
    // The size is fixed at what the layout asks for: the logo's 340 by 120, the label and the
    // 8-pixel margins.
    setFixedSize(sizeHint());
}

void frmLoadQel::paintEvent(QPaintEvent*) {
    // Frameless, so it draws its own border.
    QPainter p(this);
    p.setPen(QColor(254, 55, 67));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void frmLoadQel::ShowNow() {
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect area = s->availableGeometry();
        // Moving by the difference of the two centres puts the window's centre on the area's
        // centre; without a primary screen the window stays where it is.
        move(area.center() - rect().center());
    }
    show();
    // repaint draws at once instead of waiting for the event loop, which the caller may not return
    // to for a while.
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace brenvik::ui
