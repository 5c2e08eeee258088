// The printer service over Qt Print Support: the system printer, or a PDF file.
//
// A job opens with its first output. It goes to a PDF file when one is named (setPdfOutput,
// or the environment variable KESTRO_PDF), otherwise to the system's default printer, and
// to a new PDF file in the temporary folder when there is no printer. Pages are A4 with
// margins of 10 pt; positions are twips from the top-left of the printable area. A job that
// cannot start (a missing folder, a file that may not be written, a printer that refuses it)
// is tried once and takes no name: the next document gets the name it would have had.
#pragma once

#include <memory>
#include <string>

#include <QFont>

#include "platform/printer.h"

class QPrinter;
class QPainter;

namespace prn {

class QtPrinterService : public PrinterService {
public:
    QtPrinterService();
    ~QtPrinterService() override;  // ends an open job, so nothing printed is lost

    // Names the PDF file of the following jobs ("" goes back to the printer / KESTRO_PDF).
    // When several jobs go to one named file, the second is "<name>-2.pdf" and so on.
    void setPdfOutput(const std::string& path);

    bool available() const override { return true; }  // a PDF file is always possible
    bool setFontName(const std::string& name) override;
    // "Courier New" when its metric twin (Liberation Mono, Cousine) was found for it,
    // otherwise the family that the font system actually chose.
    std::string fontName() const override { return fontName_; }
    bool setFontSize(double points) override;
    bool setFontBold(bool bold) override;
    bool setFontTransparent(bool on) override;
    bool setLandscape(bool landscape) override;  // applies from the next page
    long currentX() const override { return x_; }
    long currentY() const override { return y_; }
    bool setCurrentX(long twips) override;
    bool setCurrentY(long twips) override;
    long pageHeight() const override;
    long pageWidth() const override;
    long lineHeight() const override;
    bool printLine(const std::string& text) override;
    bool newPage() override;
    bool endDoc() override;
    std::string lastDestination() const override { return lastDestination_; }
    FailureReport lastFailure() const override { return failure_; }

    bool jobOpen() const { return painter_ != nullptr; }

private:
    // Opens the document's job at its first output; after a failure, false until endDoc().
    bool startJob();
    bool openOn(const std::string& pdfPath);  // "" = the default printer
    std::string nextPdfPath();
    bool fail(Failure cause, const std::string& destination);
    QFont font() const;
    double deviceDpi() const;
    // The job's font, metrics and painter state, redone only when the font or device changes.
    void prepareFont();
    void measurePage();

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    std::string destination_;  // of the open job
    std::string lastDestination_;
    FailureReport failure_;
    bool startFailed_ = false;  // the document in progress could not start
    std::string pdfOutput_;
    int jobsOnNamedPdf_ = 0;
    std::string family_ = "Courier New";
    std::string fontName_ = "Courier New";
    double size_ = 10;
    bool bold_ = false;
    bool transparent_ = true;
    bool landscape_ = false;
    bool pageHasLines_ = false;
    long x_ = 0, y_ = 0;

    // What the last name resolution was made for: the same font is not looked up again.
    struct FontKey {
        std::string family;
        double size = 0;
        bool bold = false;
        bool operator==(const FontKey&) const = default;
    };
    FontKey resolvedFor_;
    bool resolved_ = false;
    // The open job's drawing state; fontReady_ false after any change of font or device.
    QFont jobFont_;
    bool fontReady_ = false;
    double ascent_ = 0;  // device units
    long lineTwips_ = 0;
    long pageHeightTwips_ = 0;  // of the open job's current page layout
    bool backgroundSet_ = false;
    bool backgroundTransparent_ = true;
};

}  // namespace prn
