// bare_qt_window FILE: the least a Qt window that holds the pattern library does at start:
// read the file the plain way, then show a main window with a menu and a label.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include "../startup/PlainLibraryReader.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) return 2;
    plainreader::Library lib;
    if (!plainreader::read(argv[1], true, &lib)) return 1;
    QMainWindow w;
    w.menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    w.setCentralWidget(new QLabel(QString::number(lib.count) + QStringLiteral(" patterns")));
    w.resize(787, 527);
    w.show();
    return QApplication::exec();
}
