#include "ui/toolkit/QtFileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

#include "ui/toolkit/QtText.h"

namespace brenvik::ui {
namespace {

// Qt reads the patterns from the last brackets of a filter, separated by blanks; the
// description keeps the program's own text, and the details are hidden so it shows as given.
QString filterOf(const FileDialogRequest& r) {
    QString patterns = toQ(r.filterPattern);
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    return toQ(r.filterDescription) + QStringLiteral(" (") + patterns.simplified() +
           QLatin1Char(')');
}

QString startOf(const FileDialogRequest& r) {
    const QString folder = toQ(r.folder);
    // The user's files folder is made on first use; where it cannot be, Qt starts elsewhere.
    if (!folder.isEmpty()) QDir().mkpath(folder);
    if (r.proposedName.empty()) return folder;
    return QDir(folder).filePath(toQ(r.proposedName));
}

std::optional<std::string> chosen(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    return fromQ(QDir::toNativeSeparators(path));
}

}  // namespace

std::optional<std::string> QtFileDialogs::openFile(const FileDialogRequest& request) {
    return chosen(QFileDialog::getOpenFileName(QApplication::activeWindow(), toQ(request.title),
                                               startOf(request), filterOf(request), nullptr,
                                               QFileDialog::HideNameFilterDetails));
}

std::optional<std::string> QtFileDialogs::saveFile(const FileDialogRequest& request) {
    return chosen(QFileDialog::getSaveFileName(QApplication::activeWindow(), toQ(request.title),
                                               startOf(request), filterOf(request), nullptr,
                                               QFileDialog::HideNameFilterDetails));
}

}  // namespace brenvik::ui
