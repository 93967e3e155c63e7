#include <gtest/gtest.h>

#include <QApplication>
#include <QSet>
#include <QWidget>

#include "ui/toolkit/AppSetup.h"

namespace {

// A window a test opens and never closes and frees stays alive for every later test (and
// under the leak checker Qt's own list of widgets keeps it reachable): each test must leave
// the top-level widgets as it found them.
class TopLevelWidgetCheck : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { before_ = current(); }
    void OnTestEnd(const testing::TestInfo&) override {
        for (QWidget* w : current()) {
            // A window with a parent goes with its parent.
            if (before_.contains(w) || w->parentWidget() || isQtInternal(w)) continue;
            ADD_FAILURE() << "a window outlived the test: " << w->metaObject()->className() << " \""
                          << w->objectName().toStdString() << "\" "
                          << w->windowTitle().toStdString();
            // Once reported, it is no later test's fault.
            before_.insert(w);
        }
    }
    static QSet<QWidget*> current() {
        // Windows closed with deleteLater are gone once their deletions have run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QSet<QWidget*> set;
        for (QWidget* w : QApplication::topLevelWidgets()) set.insert(w);
        return set;
    }
    // Qt keeps some top-level helpers of its own (tool tips, the desktop screen widget).
    static bool isQtInternal(QWidget* w) {
        const QByteArray name = w->metaObject()->className();
        return name == "QTipLabel" || name == "QDesktopScreenWidget";
    }
    QSet<QWidget*> before_;
};

}  // namespace

int main(int argc, char* argv[]) {
    // Test discovery runs the program outside CTest's environment, where there is no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    brenvik::ui::setUpApplication(app);
    testing::UnitTest::GetInstance()->listeners().Append(new TopLevelWidgetCheck);
    return RUN_ALL_TESTS();
}
