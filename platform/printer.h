// The printer through one service: fonts, orientation, one line at a time, pages and jobs.
//
// Positions are in twips from the top-left of the printable area. printLine() prints at the
// current position and moves it to the start of the next line, whose height follows the font.
// A line that would pass the bottom of the page continues on a new page (nothing is lost).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace prn {

// Why the last document did not reach its destination in full.
enum class Failure {
    None,
    FolderMissing,  // the folder of the named file does not exist
    NotWritable,    // the folder or the file may not be written
    Refused,        // the printer or the file did not let the job start
    Interrupted,    // the job started, then a page, a line or its end failed
};

struct FailureReport {
    Failure cause = Failure::None;
    std::string destination;  // the file or "printer NAME" it was going to
};

class PrinterService {
public:
    virtual ~PrinterService() = default;
    // False when there is no printer (every other call then fails).
    virtual bool available() const = 0;
    // Each setter returns false when the device refuses it.
    virtual bool setFontName(const std::string& name) = 0;
    // The font actually selected (the fall-back when the name asked for is not installed).
    virtual std::string fontName() const = 0;
    virtual bool setFontSize(double points) = 0;
    virtual bool setFontBold(bool bold) = 0;
    virtual bool setFontTransparent(bool on) = 0;
    virtual bool setLandscape(bool landscape) = 0;
    virtual long currentX() const = 0;
    virtual long currentY() const = 0;
    virtual bool setCurrentX(long twips) = 0;
    virtual bool setCurrentY(long twips) = 0;
    virtual long pageHeight() const = 0;  // printable height, twips
    virtual long pageWidth() const = 0;
    virtual long lineHeight() const = 0;  // of the current font, twips
    virtual bool printLine(const std::string& text) = 0;
    virtual bool newPage() = 0;
    virtual bool endDoc() = 0;
    // Where the last finished job went ("printer NAME" or a PDF path), for telling the user.
    virtual std::string lastDestination() const = 0;
    // The failure of the document in progress or of the last one ended; None once a new job
    // has started well. A job that cannot start is tried once: every later line and page of
    // that document fails at once, until endDoc(), which then returns false.
    virtual FailureReport lastFailure() const = 0;
};

// The service in use (a recording printer until the program installs the real one).
PrinterService& printer();
PrinterService* setPrinterService(PrinterService* service);  // not owned; returns previous

// Test double: keeps every job, page and line with its font and position.
class RecordingPrinter : public PrinterService {
public:
    struct Line {
        std::string text;
        std::string font;
        double size;
        bool bold;
        long x;
        long y;
    };
    struct Page {
        std::vector<Line> lines;
    };
    struct Job {
        std::vector<Page> pages;
        bool landscape = false;
        bool ended = false;
    };

    // installed: installs itself and restores the previous service on destruction.
    explicit RecordingPrinter(bool installed = true);
    ~RecordingPrinter() override;

    // Fonts the fake device has (others fall back to "Courier"); by default "Courier New".
    void setInstalledFonts(std::vector<std::string> fonts) { fonts_ = std::move(fonts); }
    void setAvailable(bool a) { available_ = a; }
    // A page of another height, whatever the orientation (0: A4 again).
    void setPageHeight(long twips) { pageHeight_ = twips; }
    // Makes the n-th following printLine / newPage / endDoc fail (1 = the next one).
    void failPrintLineAt(int n) { failLine_ = n; }
    void failNewPageAt(int n) { failPage_ = n; }
    void failEndDocAt(int n) { failEnd_ = n; }

    const std::vector<Job>& jobs() const { return jobs_; }
    // Every line text of every job, in order.
    std::vector<std::string> allLines() const;

    bool available() const override { return available_; }
    bool setFontName(const std::string& name) override;
    std::string fontName() const override { return font_; }
    bool setFontSize(double points) override;
    bool setFontBold(bool bold) override;
    bool setFontTransparent(bool on) override;
    bool setLandscape(bool landscape) override;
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
    std::string lastDestination() const override { return "recording"; }
    FailureReport lastFailure() const override { return failure_; }

private:
    Job& currentJob();
    // A call that fails records why; the first output of a document forgets the last one's.
    bool fail(Failure cause);
    void beginOutput();
    std::vector<std::string> fonts_{"Courier New"};
    std::vector<Job> jobs_;
    bool open_ = false;  // a job is in progress
    bool available_ = true;
    bool landscape_ = false;
    std::string font_ = "Arial";
    double size_ = 10;
    bool bold_ = false;
    long x_ = 0, y_ = 0;
    // A4 (595 x 842 pt) less 10 pt margins on each side, in twips.
    static constexpr long kA4ShortSide = 575 * 20;
    static constexpr long kA4LongSide = 822 * 20;
    long pageHeight_ = 0;  // 0: the A4 page of the orientation
    int failLine_ = 0, failPage_ = 0, failEnd_ = 0;
    FailureReport failure_;
    bool documentEnded_ = true;
    PrinterService* previous_ = nullptr;
    bool installed_;
};

}  // namespace prn
