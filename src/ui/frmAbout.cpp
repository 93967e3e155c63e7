/*
 * Builds the fixed-size about dialog from hand-placed labels, a painted program picture and an OK
 * button, with every text taken from AboutText. ShowForm creates the box on its own stack frame
 * and runs it modally, so the object ends when exec returns, and WA_DeleteOnClose stays off. The
 * web and mail labels get their clicks through the dialog's event filter, which hands them to the
 * shell.
 */
#include "ui/frmAbout.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

#include "app/Shell.h"
#include "ui/toolkit/QtText.h"
#include "ui/toolkit/Widgets.h"
#include "window/AboutText.h"

namespace brenvik::ui {
namespace {

// The client area in pixels; setFixedSize keeps the box at exactly this size.
constexpr int ClientWidth = 443;
constexpr int ClientHeight = 184;
// Passed as the show argument each time a link asks the shell to open its target.
constexpr int ShowNormal = 1;

// The program's picture: a corner of a mark sheet with three marked boxes.
QPixmap appPicture() {
    QPixmap pm(64, 64);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath sheet;
    sheet.addRoundedRect(QRectF(2.5, 2.5, 59, 59), 8, 8);
    p.fillPath(sheet, QColor(0, 128, 64));
    p.fillRect(QRectF(10, 10, 44, 44), QColor(255, 250, 235));
    p.setPen(QPen(QColor(230, 60, 60), 1));
    // For each row, the column whose box is filled black; the other boxes get only a red outline.
    // Row 0 fills column 0, row 1 column 2 and row 2 column 1.
    const int marked[3] = {0, 2, 1};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Boxes sit on a 13-pixel pitch from (15, 15), so column 2 of row 1 starts at x 41, y
            // 28.
            const QRectF box(15 + col * 13, 15 + row * 13, 8, 10);
            if (marked[row] == col)
                p.fillRect(box, Qt::black);
            else
                p.drawRect(box);
        }
    return pm;
}

QLabel* placedLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->move(x, y);
    // Only the position is given, so adjustSize fits the label to its text.
    l->adjustSize();
    return l;
}

}  // namespace

frmAbout::frmAbout(QWidget* owner, bool ownerOnTop, const std::string& version) : QDialog(owner) {
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QStringLiteral(" バージョン情報"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    stayOnTopWith(this, ownerOnTop);
    setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    setFixedSize(ClientWidth, ClientHeight);

    imgApp = new QLabel(this);
    imgApp->setObjectName(QStringLiteral("imgApp"));
    imgApp->setGeometry(16, 8, 64, 64);
    imgApp->setPixmap(appPicture());
    lblTitle = placedLabel(this, "lblTitle", toQ(AboutText::Title()), 96, 8);
    lblVersion = placedLabel(this, "lblVersion", toQ(AboutText::Version(version)), 96, 28);
    lblCopyright = placedLabel(this, "lblCopyright", toQ(AboutText::Copyright()), 112, 48);
    lblWeb = placedLabel(this, "lblWeb", toQ(AboutText::Web()), 112, 68);
    lblMail = placedLabel(this, "lblMail", toQ(AboutText::Mail()), 112, 88);
    // Both links get blue text, a hand cursor and this dialog as event filter, which is how their
    // clicks arrive.
    for (QLabel* link : {lblWeb, lblMail}) {
        QPalette blue = link->palette();
        blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
        link->setPalette(blue);
        handCursor(link);
        link->installEventFilter(this);
    }

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(176, 152, 92, 23);
    // Default and cancel at once: Enter presses it, and Escape closes the box as it would.
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    cmdOK->setFocus();
}

void frmAbout::ShowForm(QWidget* owner, bool ownerOnTop, const std::string& version) {
    frmAbout box(owner, ownerOnTop, version);
    // exec blocks until the box closes, and the stack object then goes away with it.
    box.exec();
}

void frmAbout::paintEvent(QPaintEvent* event) {
    // The base painting runs first, so the grey rule is drawn over the filled background.
    QDialog::paintEvent(event);
    QPainter p(this);
    p.setPen(QColor(224, 224, 224));
    p.drawLine(88, 112, 432, 112);  // Line1
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    // Only a left-button release counts as a click; a press alone does nothing.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == lblWeb) lblWeb_Click();
        if (watched == lblMail) lblMail_Click();
    }
    // The event is always passed on, so the labels keep their own handling of the release.
    return QDialog::eventFilter(watched, event);
}

void frmAbout::lblWeb_Click() {
    // Whether a program opened is not checked: the box stays as it is either way.
    (void)shell().open(AboutText::WebTarget(), "", ShowNormal, false);
}

// The same call as the web link but with the mail target, and its result is ignored too.
void frmAbout::lblMail_Click() {
    (void)shell().open(AboutText::MailTarget(), "", ShowNormal, false);
}

}  // namespace brenvik::ui
