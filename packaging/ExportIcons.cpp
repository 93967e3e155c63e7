// Writes the program's icon into an icon theme folder: hicolor/NxN/apps/ID.png for the usual
// sizes and hicolor/scalable/apps/ID.svg, from the drawing the window uses for its icon.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

#include "ui/ProgramIcon.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: brenvik_export_icons OUTPUT_FOLDER ICON_NAME\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);

    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        if (!out.mkpath(folder)) return 1;
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            brenvik::ui::DrawProgramIcon(p, size);
        }
        if (!image.save(out.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"))))
            return 1;
    }

    // The largest drawing that keeps its own line weights, as vectors.
    constexpr int svgSize = 64;
    if (!out.mkpath(QStringLiteral("hicolor/scalable/apps"))) return 1;
    QSvgGenerator svg;
    svg.setFileName(
        out.filePath(QStringLiteral("hicolor/scalable/apps/") + name + QStringLiteral(".svg")));
    svg.setSize(QSize(svgSize, svgSize));
    svg.setViewBox(QRect(0, 0, svgSize, svgSize));
    svg.setTitle(QStringLiteral("Brenvik"));
    {
        QPainter p(&svg);
        if (!p.isActive()) return 1;
        brenvik::ui::DrawProgramIcon(p, svgSize);
    }
    return 0;
}
