/*
 * Backs the program's clipboard with the Qt application clipboard, and installs itself through
 * setClipboard when constructed.
 */
#include "ui/toolkit/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "ui/toolkit/QtText.h"

namespace brenvik::ui {

QtClipboard::QtClipboard() {
    setClipboard(this);
}

QtClipboard::~QtClipboard() {
    // Uninstalls only while it is still the installed clipboard, so one installed later is left in
    // place.
    if (&clipboard() == this) setClipboard(nullptr);
}

void QtClipboard::clear() {
    QGuiApplication::clipboard()->clear();
}

void QtClipboard::setText(const std::string& text) {
    QGuiApplication::clipboard()->setText(messageText(text));
}

std::string QtClipboard::text() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

}  // namespace brenvik::ui
