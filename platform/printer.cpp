// The printer service in use and the recording printer that tests read.
//
// The recording printer behaves like a simple device: a job starts with its first output,
// a line that would pass the bottom of the page goes to the top of a new page, and a line's
// height is the font size in twips with a little leading (points * 20 * 1.15, rounded).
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
    font_ = "Courier";   // what the device substitutes for a font it does not have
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

long RecordingPrinter::lineHeight() const { return std::lround(size_ * 20 * 1.15); }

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

bool RecordingPrinter::printLine(const std::string& text) {
    if (!available_ || failsNow(failLine_)) return false;
    Job& job = currentJob();
    long h = lineHeight();
    if (y_ + h > pageHeight_ && y_ > 0) {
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
    if (!available_ || failsNow(failPage_)) return false;
    currentJob().pages.emplace_back();
    x_ = 0;
    y_ = 0;
    return true;
}

bool RecordingPrinter::endDoc() {
    if (!available_ || failsNow(failEnd_)) return false;
    if (open_) {
        jobs_.back().ended = true;
        open_ = false;
    }
    x_ = 0;
    y_ = 0;
    return true;
}

}  // namespace prn
