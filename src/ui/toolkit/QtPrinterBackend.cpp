#include "ui/toolkit/QtPrinterBackend.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <chrono>
#include <memory>

#include "app/Messages.h"
#include "app/ProgressLog.h"

namespace brenvik::ui {
namespace {

// Thin enough for the test print's millimetre grid, visible on any printer.
constexpr double LineWidthMm = 0.1;

QString toQ(const std::string& s) {
    return QString::fromStdString(s);
}

// Printing needs a GUI application for its fonts; the command line has none, so one is made
// for the duration of the job, without a display.
class GuiScope {
  public:
    GuiScope() {
        if (QGuiApplication::instance()) return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // Without a desktop session Qt warns about its runtime folder, which a PDF never needs.
        previous_ = qInstallMessageHandler(quietRuntimeDir);
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    ~GuiScope() {
        if (!app_) return;
        app_.reset();
        qInstallMessageHandler(previous_);
    }
    GuiScope(const GuiScope&) = delete;
    GuiScope& operator=(const GuiScope&) = delete;

  private:
    static void quietRuntimeDir(QtMsgType type, const QMessageLogContext& context,
                                const QString& text) {
        if (text.startsWith(QStringLiteral("QStandardPaths: "))) return;
        if (previous_) previous_(type, context, text);
    }

    static inline QtMessageHandler previous_ = nullptr;
    int argc_ = 1;
    char name_[8] = "brenvik";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

void mapFonts() {
    // The sheet texts ask for the Windows Japanese font by name; the IPA font has its widths.
    if (QFont::substitutes(QStringLiteral("ＭＳ ゴシック")).isEmpty())
        QFont::insertSubstitutions(
            QStringLiteral("ＭＳ ゴシック"),
            {QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP"),
             QStringLiteral("VL Gothic")});
}

// A4, full page (origin at the paper corner), the orientation set to the other one first and
// then to the chosen one, as the print window's set-up does. Failures are reported and the
// printer keeps its previous state.
void initializePrinter(QPrinter& printer, PrintOrientation orientation) {
    const ErrorReport report("frmPrint");
    auto failed = [&report](const char* step) {
        report.message("Printer_Initialize", std::string(step) + "に失敗しました。");
    };
    printer.setFullPage(true);
    if (!printer.setPageSize(QPageSize(QPageSize::A4))) failed("用紙の設定");
    const auto chosen =
        orientation == PrintOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    const auto other =
        chosen == QPageLayout::Landscape ? QPageLayout::Portrait : QPageLayout::Landscape;
    if (!printer.setPageOrientation(other)) failed("印刷方向の設定");
    if (!printer.setPageOrientation(chosen)) failed("印刷方向の設定(2)");
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QColor colorOf(const PrintColor& c) {
    return QColor(c.r, c.g, c.b);
}

// The painter is scaled to millimetres; point sizes are divided by the same factor because the
// scale applies to fonts too.
void drawPage(QPainter& p, const PrintPage& page, double dpmm) {
    p.save();
    p.scale(dpmm, dpmm);
    for (const PrintCommand& c : page.commands) {
        const QRectF rect = QRectF(QPointF(c.x1, c.y1), QPointF(c.x2, c.y2)).normalized();
        switch (c.kind) {
            case PrintCommand::Kind::FillRect:
                p.fillRect(rect, colorOf(c.color));
                break;
            case PrintCommand::Kind::Rect:
                p.setPen(QPen(colorOf(c.color), LineWidthMm));
                p.setBrush(Qt::NoBrush);
                p.drawRect(rect);
                break;
            case PrintCommand::Kind::Line:
                p.setPen(QPen(colorOf(c.color), LineWidthMm));
                p.drawLine(QPointF(c.x1, c.y1), QPointF(c.x2, c.y2));
                break;
            case PrintCommand::Kind::Text: {
                QFont font(toQ(c.fontName));
                font.setPointSizeF(c.pointSize / dpmm);
                p.setFont(font);
                p.setPen(colorOf(c.color));
                const QFontMetricsF metrics(font, p.device());
                // The text's top at the row's y less half the text height: centred on the row.
                const double top = c.y1 - metrics.height() / 2;
                p.drawText(QPointF(c.x1, top + metrics.ascent()), toQ(c.text));
                break;
            }
        }
    }
    p.restore();
}

const char* const Stopped = "印刷を中止しました。";

// Shows the pages done, at a pace the eye can follow, and asks whether the user stopped.
class PrintProgress {
  public:
    explicit PrintProgress(int32_t pages) : pages_(pages) {
        progressLog().open("印刷中");
        progressLog().allowCancel(true);
        progressLog().setProgress(0, pages_);
        last_ = std::chrono::steady_clock::now();
    }
    ~PrintProgress() { progressLog().close(); }
    PrintProgress(const PrintProgress&) = delete;
    PrintProgress& operator=(const PrintProgress&) = delete;

    // After page `done`; false when the user has asked to stop.
    bool advance(int32_t done) {
        const auto now = std::chrono::steady_clock::now();
        if (done == pages_ || now - last_ >= std::chrono::milliseconds(100)) {
            progressLog().setProgress(done, pages_);
            last_ = now;
        }
        return !progressLog().cancelRequested();
    }

  private:
    int32_t pages_;
    std::chrono::steady_clock::time_point last_;
};

// Draws pages first..last of the stream as one document of the printer.
bool runPages(QPrinter& printer, const PrintStream& stream, int32_t first, int32_t last,
              PrintProgress& progress, std::string& error) {
    initializePrinter(printer, stream.orientation);
    printer.setDocName(QStringLiteral("Brenvik"));
    QPainter painter;
    if (!painter.begin(&printer)) {
        error = "印刷を開始できませんでした。";
        return false;
    }
    const double dpmm = printer.resolution() / 25.4;
    for (int32_t i = first; i <= last; ++i) {
        if (i > first && !printer.newPage()) {
            error = "改ページに失敗しました。";
            painter.end();
            return false;
        }
        drawPage(painter, stream.page(i), dpmm);
        if (!progress.advance(i + 1)) {
            printer.abort();
            painter.end();
            error = Stopped;
            return false;
        }
    }
    if (!painter.end()) {
        error = "印刷を完了できませんでした。";
        return false;
    }
    return true;
}

PrintStream streamOf(const PrintJob& job) {
    PrintStream stream;
    stream.printerName = job.printerName;
    stream.orientation = job.orientation;
    stream.pageCount = static_cast<int32_t>(job.pages.size());
    stream.page = [&job](int32_t i) { return job.pages[static_cast<std::size_t>(i)]; };
    return stream;
}

}  // namespace

bool PrintStreamToPdf(const PrintStream& stream, const std::string& path, std::string& error) {
    GuiScope gui;
    mapFonts();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(toQ(path));
    PrintProgress progress(stream.pageCount);
    if (!runPages(printer, stream, 0, stream.pageCount - 1, progress, error)) {
        if (error != Stopped) error += " (" + path + ")";
        return false;
    }
    return true;
}

bool PrintStreamToPrinter(const PrintStream& stream, std::string& error) {
    GuiScope gui;
    mapFonts();
    PrintProgress progress(stream.pageCount);
    // A job per page is a printer of its own per page, as each is its own document.
    const int32_t step = stream.jobPerPage ? 1 : std::max(stream.pageCount, 1);
    int32_t first = 0;
    do {
        QPrinter printer(QPrinter::HighResolution);
        if (!stream.printerName.empty()) printer.setPrinterName(toQ(stream.printerName));
        // A name no queue has still makes a valid printer, which then fails to start; say what
        // is wrong instead.
        if (!printer.isValid() || (!stream.printerName.empty() &&
                                   QPrinterInfo::printerInfo(toQ(stream.printerName)).isNull())) {
            error = "プリンタが見つかりません。" + stream.printerName;
            return false;
        }
        const int32_t last = std::min(first + step, stream.pageCount) - 1;
        if (!runPages(printer, stream, first, last, progress, error)) return false;
        first += step;
    } while (first < stream.pageCount);
    return true;
}

bool PrintJobToPdf(const PrintJob& job, const std::string& path, std::string& error) {
    return PrintStreamToPdf(streamOf(job), path, error);
}

bool PrintJobToPrinter(const PrintJob& job, std::string& error) {
    return PrintStreamToPrinter(streamOf(job), error);
}

std::vector<std::string> InstalledPrinterNames() {
    GuiScope gui;
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        names.push_back(name.toStdString());
    return names;
}

std::string DefaultPrinterName() {
    GuiScope gui;
    return QPrinterInfo::defaultPrinterName().toStdString();
}

}  // namespace brenvik::ui
