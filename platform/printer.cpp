// The printer service in use and the recording printer that tests read.
//
// The recording printer models the page of the Qt printer service: A4 with 10 pt margins
// (printable 16440 x 11500 twips in landscape), a job starts with its first output, a line
// that would pass the bottom of the page goes to the top of a new page, and a line is as high
// as the font's line spacing there (the font's height over its em, as the fonts in use have).
#include "platform/printer.h"

#include <cmath>

namespace prn {
namespace {

PrinterService* current = nullptr;

bool sameFontName(const std::string& a, const std::string& b) {
    auto trimmed = [](const std::string& s) {
        size_t x = s.find_first_not_of(' ');
        if (x == std::string::npos) return std::string();
        return s.substr(x, s.find_last_not_of(' ') - x + 1);
    };
    std::string x = trimmed(a), y = trimmed(b);
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i) {
        char c = x[i], d = y[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        if (d >= 'a' && d <= 'z') d = static_cast<char>(d - 32);
        if (c != d) return false;
    }
    return true;
}

// Line spacing over the em of the fonts the Qt service prints with: Liberation Mono for
// "Courier New" (and the device's "Courier"), Liberation Sans for "Arial", DejaVu Sans for
// any other name (the fall-back the font system chooses).
double lineSpacingPerEm(const std::string& font) {
    if (sameFontName(font, "Courier New") || sameFontName(font, "Courier")) return 2320 / 2048.0;
    if (sameFontName(font, "Arial")) return 2355 / 2048.0;
    return 2384 / 2048.0;
}

// A failure counter: counts one call down and says whether this call is the one that fails.
bool failsNow(int& counter) {
    if (counter <= 0) return false;
    return --counter == 0;
}

}  // namespace

PrinterService& printer() {
    static RecordingPrinter fallback(false);
    return current ? *current : fallback;
}

PrinterService* setPrinterService(PrinterService* service) {
    PrinterService* previous = current;
    current = service;
    return previous;
}

RecordingPrinter::RecordingPrinter(bool installed) : installed_(installed) {
    if (installed_) previous_ = setPrinterService(this);
}

RecordingPrinter::~RecordingPrinter() {
    if (installed_ && current == this) setPrinterService(previous_);
}

std::vector<std::string> RecordingPrinter::allLines() const {
    std::vector<std::string> out;
    for (const auto& job : jobs_)
        for (const auto& page : job.pages)
            for (const auto& line : page.lines) out.push_back(line.text);
    return out;
}

bool RecordingPrinter::setFontName(const std::string& name) {
    if (!available_ || name.empty()) return false;
    for (const auto& installed : fonts_) {
        if (sameFontName(installed, name)) {
            font_ = installed;
            return true;
        }
    }
    font_ = "Courier";  // what the device substitutes for a font it does not have
    return true;
}

bool RecordingPrinter::setFontSize(double points) {
    if (!available_ || !(points > 0) || points > 1638) return false;
    size_ = points;
    return true;
}

bool RecordingPrinter::setFontBold(bool bold) {
    if (!available_) return false;
    bold_ = bold;
    return true;
}

bool RecordingPrinter::setFontTransparent(bool) { return available_; }

bool RecordingPrinter::setLandscape(bool landscape) {
    if (!available_) return false;
    landscape_ = landscape;
    // A job that has printed nothing yet still takes the new orientation.
    if (open_) {
        Job& job = jobs_.back();
        bool empty = true;
        for (const auto& p : job.pages) empty = empty && p.lines.empty();
        if (empty) job.landscape = landscape;
    }
    return true;
}

bool RecordingPrinter::setCurrentX(long twips) {
    if (!available_) return false;
    x_ = twips;
    return true;
}

bool RecordingPrinter::setCurrentY(long twips) {
    if (!available_) return false;
    y_ = twips;
    return true;
}

long RecordingPrinter::lineHeight() const {
    return std::lround(size_ * 20 * lineSpacingPerEm(font_));
}

long RecordingPrinter::pageHeight() const {
    if (pageHeight_ > 0) return pageHeight_;
    return landscape_ ? kA4ShortSide : kA4LongSide;
}

long RecordingPrinter::pageWidth() const { return landscape_ ? kA4LongSide : kA4ShortSide; }

RecordingPrinter::Job& RecordingPrinter::currentJob() {
    if (!open_) {
        Job job;
        job.landscape = landscape_;
        job.pages.emplace_back();
        jobs_.push_back(std::move(job));
        open_ = true;
    }
    return jobs_.back();
}

bool RecordingPrinter::fail(Failure cause) {
    failure_ = {cause, lastDestination()};
    return false;
}

void RecordingPrinter::beginOutput() {
    if (!documentEnded_) return;
    documentEnded_ = false;
    failure_ = {};
}

bool RecordingPrinter::printLine(const std::string& text) {
    beginOutput();
    if (!available_) return fail(Failure::Refused);
    if (failsNow(failLine_)) return fail(Failure::Interrupted);
    Job& job = currentJob();
    long h = lineHeight();
    if (y_ + h > pageHeight() && y_ > 0) {
        // The line would pass the bottom: it goes to the top of a new page. A page that
        // holds nothing yet is reused instead of leaving a blank sheet.
        if (!job.pages.back().lines.empty()) job.pages.emplace_back();
        x_ = 0;
        y_ = 0;
    }
    job.pages.back().lines.push_back({text, font_, size_, bold_, x_, y_});
    x_ = 0;
    y_ += h;
    return true;
}

bool RecordingPrinter::newPage() {
    beginOutput();
    if (!available_) return fail(Failure::Refused);
    if (failsNow(failPage_)) return fail(Failure::Interrupted);
    currentJob().pages.emplace_back();
    x_ = 0;
    y_ = 0;
    return true;
}

bool RecordingPrinter::endDoc() {
    documentEnded_ = true;
    if (!available_) return false;
    if (failsNow(failEnd_)) return fail(Failure::Interrupted);
    if (open_) {
        jobs_.back().ended = true;
        open_ = false;
    }
    x_ = 0;
    y_ = 0;
    return true;
}

}  // namespace prn
