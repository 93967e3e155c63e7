#include "ui/ProgramIcon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "ui/PageIcons.h"

namespace brenvik::ui {
namespace {

// The drawing's own size: its insets and line widths are in pixels and fit this size.
constexpr int kDrawnSize = 64;

}  // namespace

void DrawProgramIcon(QPainter& p, int size) {
    p.save();
    if (size >= kDrawnSize) {
        // Larger: the same lines scaled, smooth.
        p.setRenderHint(QPainter::Antialiasing, size > kDrawnSize);
        p.scale(double(size) / kDrawnSize, double(size) / kDrawnSize);
        DrawMultiIcon(p, QRect(0, 0, kDrawnSize, kDrawnSize), true);
    } else {
        // Smaller: the drawing shrunk as a picture, so the cells stay cells at 16 pixels.
        QImage drawn(kDrawnSize, kDrawnSize, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        {
            QPainter d(&drawn);
            DrawMultiIcon(d, drawn.rect(), true);
        }
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(QRect(0, 0, size, size),
                    drawn.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    p.restore();
}

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 32, 64}) {
        QPixmap picture(size, size);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        DrawProgramIcon(p, size);
        icon.addPixmap(picture);
    }
    return icon;
}

}  // namespace brenvik::ui
