/*
 * Shows modal message and yes/no boxes owned by the active window, maps the program's icon kinds
 * to Qt's, and keeps a box on top when its owner stays on top.
 */
#include "ui/toolkit/QtMessages.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/toolkit/QtText.h"
#include "ui/toolkit/Widgets.h"

namespace brenvik::ui {
namespace {

QMessageBox::Icon iconOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Error:
            return QMessageBox::Critical;
    }
    // Reached only for a value outside the named cases; such a box shows no icon.
    return QMessageBox::NoIcon;
}

// A window kept on top would hide a box that is not.
void keepAboveOwner(QMessageBox& box, const QWidget* owner) {
    if (staysOnTop(owner)) stayOnTopWith(&box, true);
}

}  // namespace

void QtMessages::show(MessageIcon icon, const std::string& title, const std::string& text) {
    QWidget* owner = QApplication::activeWindow();
    QMessageBox box(iconOf(icon), toQ(title), messageText(text), QMessageBox::Ok, owner);
    keepAboveOwner(box, owner);
    box.exec();
}

bool QtMessages::ask(const std::string& title, const std::string& text) {
    QWidget* owner = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Question, toQ(title), messageText(text),
                    QMessageBox::Yes | QMessageBox::No, owner);
    // Yes is the default button, so Enter confirms.
    box.setDefaultButton(QMessageBox::Yes);
    keepAboveOwner(box, owner);
    // Any result other than Yes returns false.
    return box.exec() == QMessageBox::Yes;
}

}  // namespace brenvik::ui
