// Printing with Qt Print Support: A4, narrow margins, one line at a time at twip positions.
#include "platform/qt/qt_printer.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <cmath>
#include <cstdlib>

namespace prn {
namespace {

// Draws text lines with a QPainter on a QPrinter, which writes to a real printer or a PDF file.
// The setters only store values; the first printLine() or newPage() has startJob() choose a
// destination and openOn() create the printer and painter, which then live together until
// endDoc(). A non-null painter_ is the mark of an open job. Positions stay in twips and become
// device units only when a line is drawn. endDoc() closes the job and also clears a failed start,
// so each document has to finish with it.
constexpr double kTwipsPerInch = 1440;
const QMarginsF kMargins(10, 10, 10, 10);  // points

QPageLayout layoutFor(bool landscape) {
    return QPageLayout(QPageSize(QPageSize::A4),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, kMargins,
                       QPageLayout::Point);
}

// Case and outer spaces do not matter: " courier new" counts too.
bool isCourierNew(const std::string& name) {
    return QString::fromStdString(name).trimmed().compare("Courier New", Qt::CaseInsensitive) == 0;
}

// A 1200 dpi surface for measuring fonts while no job is open (the PDF device's resolution).
const QImage& measuringSurface() {
    // Built once and kept. 47244 dots per metre x 0.0254 is about 1200 dpi, the figure deviceDpi()
    // gives when no printer exists; the two must agree or lineHeight() converts wrongly.
    static QImage img = [] {
        QImage i(1, 1, QImage::Format_Mono);
        i.setDotsPerMeterX(47244);
        i.setDotsPerMeterY(47244);
        return i;
    }();
    return img;
}

}  // namespace

QtPrinterService::QtPrinterService() = default;

QtPrinterService::~QtPrinterService() {
    if (painter_) endDoc();
}

void QtPrinterService::setPdfOutput(const std::string& path) {
    pdfOutput_ = path;
    jobsOnNamedPdf_ = 0;
}

QFont QtPrinterService::font() const {
    QFont f(QString::fromStdString(family_));
    f.setPointSizeF(size_);
    f.setBold(bold_);
    return f;
}

double QtPrinterService::deviceDpi() const { return printer_ ? printer_->resolution() : 1200.0; }

bool QtPrinterService::setFontName(const std::string& name) {
    if (QString::fromStdString(name).trimmed().isEmpty()) return false;
    if (name != family_) fontReady_ = false;
    family_ = name;
    // The listings set the same name before every line: a look-up only when the font changed.
    const FontKey key{family_, size_, bold_};
    if (resolved_ && key == resolvedFor_) return true;
    resolvedFor_ = key;
    resolved_ = true;
    // QFontInfo tells the family really matched, not the one asked for.
    QString resolved = QFontInfo(font()).family();
    // Qt adds the foundry when two share a family name ("Nimbus Mono PS [urw]").
    static const QRegularExpression foundry(R"(\s*\[[^\]]*\]$)");
    resolved.remove(foundry);
    // The metric twins of "Courier New" stand for it: the pages look the same.
    if (isCourierNew(name)
        && (resolved.compare("Courier New", Qt::CaseInsensitive) == 0
            || resolved == "Liberation Mono" || resolved == "Cousine"))
        fontName_ = "Courier New";
    else
        fontName_ = resolved.toStdString();
    return true;
}

bool QtPrinterService::setFontSize(double points) {
    // Written as a negation so that NaN, which fails every comparison, is refused as well.
    if (!(points > 0) || points > 1638) return false;
    if (points != size_) fontReady_ = false;
    size_ = points;
    return true;
}

bool QtPrinterService::setFontBold(bool bold) {
    if (bold != bold_) fontReady_ = false;
    bold_ = bold;
    return true;
}

bool QtPrinterService::setFontTransparent(bool on) {
    transparent_ = on;
    return true;
}

bool QtPrinterService::setLandscape(bool landscape) {
    landscape_ = landscape;  // an open job takes it at its next page
    return true;
}

bool QtPrinterService::setCurrentX(long twips) {
    x_ = twips;
    return true;
}

bool QtPrinterService::setCurrentY(long twips) {
    y_ = twips;
    return true;
}

// An open job answers with the height of its current page, so a change of orientation shows only
// after newPage(). Without a job it shows at once: portrait is 842 - 20 = 822 pt, or 16440 twips,
// and landscape 575 pt, or 11500.
long QtPrinterService::pageHeight() const {
    if (painter_) return pageHeightTwips_;
    QPageLayout l = printer_ ? printer_->pageLayout() : layoutFor(landscape_);
    return std::lround(l.paintRect(QPageLayout::Point).height() * 20);
}

long QtPrinterService::pageWidth() const {
    QPageLayout l = printer_ ? printer_->pageLayout() : layoutFor(landscape_);
    return std::lround(l.paintRect(QPageLayout::Point).width() * 20);
}

// Measures the stored font afresh, so it is right even before prepareFont() has run. A spacing of
// 200 units at 1200 dpi gives 200 x 1440 / 1200 = 240 twips.
long QtPrinterService::lineHeight() const {
    const QPaintDevice* device =
        printer_ ? static_cast<const QPaintDevice*>(printer_.get()) : &measuringSurface();
    QFontMetricsF fm(font(), device);
    return std::lround(fm.lineSpacing() * kTwipsPerInch / deviceDpi());
}

std::string QtPrinterService::nextPdfPath() {
    std::string named = pdfOutput_;
    if (named.empty()) {
        const char* env = std::getenv("KESTRO_PDF");
        if (env && *env) named = env;
    }
    if (!named.empty()) {
        // A second job must not overwrite the first one's pages.
        if (++jobsOnNamedPdf_ == 1) return named;
        // The second job on "out/list.pdf" goes to "out/list-2.pdf". Only the last extension is
        // dropped, so "a.b.pdf" becomes "a.b-2.pdf".
        QFileInfo fi(QString::fromStdString(named));
        QString stem = fi.path() + "/" + fi.completeBaseName();
        return (stem + "-" + QString::number(jobsOnNamedPdf_) + ".pdf").toStdString();
    }
    QTemporaryFile tf(QDir::tempPath() + "/kestro-XXXXXX.pdf");
    // The file must outlive this object: it holds the unique name until the printer writes to it.
    tf.setAutoRemove(false);
    if (!tf.open()) return "";
    std::string path = tf.fileName().toStdString();
    tf.close();
    return path;
}

bool QtPrinterService::openOn(const std::string& pdfPath) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (pdfPath.empty()) {
        QPrinterInfo info = QPrinterInfo::defaultPrinter();
        printer_->setOutputFormat(QPrinter::NativeFormat);
        printer_->setPrinterName(info.printerName());
        destination_ = "printer " + info.printerName().toStdString();
    } else {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(QString::fromStdString(pdfPath));
        destination_ = pdfPath;
    }
    printer_->setDocName("Kestro");
    // With full page off, the painter's origin is the corner of the printable area, so positions
    // need no margin added.
    printer_->setFullPage(false);
    printer_->setPageLayout(layoutFor(landscape_));
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        printer_.reset();
        destination_.clear();
        return false;
    }
    // A new painter knows nothing of the last job's font or background, and the resolution may
    // differ, so both are set again before the first line.
    pageHasLines_ = false;
    fontReady_ = false;
    backgroundSet_ = false;
    painter_->setPen(Qt::black);
    painter_->setBackground(Qt::white);
    measurePage();
    return true;
}

// Has to follow each change of the page layout, since printLine() compares with this stored
// height.
void QtPrinterService::measurePage() {
    pageHeightTwips_ =
        std::lround(printer_->pageLayout().paintRect(QPageLayout::Point).height() * 20);
}

void QtPrinterService::prepareFont() {
    if (!fontReady_) {
        jobFont_ = font();
        QFontMetricsF fm(jobFont_, printer_.get());
        ascent_ = fm.ascent();
        lineTwips_ = std::lround(fm.lineSpacing() * kTwipsPerInch / deviceDpi());
        painter_->setFont(jobFont_);
        fontReady_ = true;
    }
    if (!backgroundSet_ || backgroundTransparent_ != transparent_) {
        painter_->setBackgroundMode(transparent_ ? Qt::TransparentMode : Qt::OpaqueMode);
        backgroundTransparent_ = transparent_;
        backgroundSet_ = true;
    }
}

bool QtPrinterService::fail(Failure cause, const std::string& destination) {
    failure_ = {cause, destination};
    return false;
}

bool QtPrinterService::startJob() {
    if (startFailed_) return false;
    failure_ = {};
    const char* env = std::getenv("KESTRO_PDF");
    bool named = !pdfOutput_.empty() || (env && *env);
    if (!named && !QPrinterInfo::defaultPrinter().isNull()) {
        if (openOn("")) return true;
        // The printer refused: the job goes to a PDF file, as when there is none.
    }
    // nextPdfPath() counts a name as soon as it gives it out. If the count is 1 and the job for
    // "-2" fails, it goes back to 1 and the next document tries "-2" again.
    const int jobsBefore = jobsOnNamedPdf_;
    std::string path = nextPdfPath();
    Failure why = Failure::None;
    if (path.empty()) {
        why = Failure::NotWritable;
        // No file name exists to report, so the report names the temporary folder.
        path = QDir::tempPath().toStdString();
    } else {
        // Asked before the device, which would only say that it could not begin.
        const QFileInfo file(QString::fromStdString(path));
        const QFileInfo folder(file.absolutePath());
        if (!folder.isDir())
            why = Failure::FolderMissing;
        else if (!folder.isWritable() || (file.exists() && !file.isWritable()))
            why = Failure::NotWritable;
        else if (openOn(path))
            return true;
        else
            why = Failure::Refused;
    }
    // A job that never began takes no name, and is not tried again for this document.
    jobsOnNamedPdf_ = jobsBefore;
    startFailed_ = true;
    return fail(why, path);
}

bool QtPrinterService::printLine(const std::string& text) {
    if (!painter_ && !startJob()) return false;
    // Comes before lineTwips_ and ascent_ are read, as it refreshes both after a font change.
    prepareFont();
    const double dpi = deviceDpi();
    const long h = lineTwips_;
    // On a page of 16440 twips a 240 twip line at 16200 just fits, and at 16201 it moves on. At
    // the top of a page a line is drawn even if it is taller than the page, or it would never find
    // room.
    if (y_ + h > pageHeightTwips_ && y_ > 0) {
        // The line would pass the bottom of the sheet: it opens the next page instead.
        if (pageHasLines_ && !newPage()) return false;
        // Needed when the page is still empty: newPage() is then skipped and the line goes to the
        // top of the same sheet.
        x_ = 0;
        y_ = 0;
    }
    // y_ is the top of the line but drawText() wants the baseline, hence the ascent, already in
    // device units. At 1200 dpi, 720 twips are 600 units.
    QPointF at(x_ * dpi / kTwipsPerInch, y_ * dpi / kTwipsPerInch + ascent_);
    painter_->drawText(at, QString::fromStdString(text));
    pageHasLines_ = true;
    x_ = 0;
    y_ += h;
    return true;
}

bool QtPrinterService::newPage() {
    if (!painter_ && !startJob()) return false;
    auto wanted = landscape_ ? QPageLayout::Landscape : QPageLayout::Portrait;
    // The orientation is changed before the page is opened, because a running job takes a new
    // layout from its next page.
    if (printer_->pageLayout().orientation() != wanted) {
        printer_->setPageOrientation(wanted);
        measurePage();
    }
    if (!printer_->newPage()) return fail(Failure::Interrupted, destination_);
    pageHasLines_ = false;
    x_ = 0;
    y_ = 0;
    return true;
}

bool QtPrinterService::endDoc() {
    x_ = 0;
    y_ = 0;
    // failure_ is left alone, so lastFailure() can still tell why the document did not start.
    if (startFailed_) {
        startFailed_ = false;
        return false;
    }
    // A document without output opened no job, and that counts as success.
    if (!painter_) return true;
    bool ok = painter_->end();
    // The painter draws on the printer, so it goes first.
    painter_.reset();
    printer_.reset();
    lastDestination_ = destination_;
    if (!ok) fail(Failure::Interrupted, destination_);
    destination_.clear();
    return ok;
}

}  // namespace prn
