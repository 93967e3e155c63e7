#pragma once
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QString>
#include <QWidget>

namespace brenvik::test {

// Where the UI tests leave pictures of the windows for a person to look at.
inline QString ScreenshotPath(const QString& name) {
    QDir().mkpath(QStringLiteral(BRENVIK_SCREENSHOT_DIR));
    return QStringLiteral(BRENVIK_SCREENSHOT_DIR "/%1.png").arg(name);
}

// Shows the widget, lets it paint and saves its picture; the test checks only the saving.
inline void SaveScreenshot(QWidget& w, const QString& name) {
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(ScreenshotPath(name))) << name.toStdString();
}

}  // namespace brenvik::test
