// Message boxes: the style helpers, the service in use, the default and the scripted service.
#include "platform/msgbox.h"

#include <cstdio>

namespace ui {
namespace {

// The buttons of a style, left to right.
std::vector<Answer> buttonsOfStyle(int style) {
    switch (buttonsOf(style)) {
    case OKCancel: return {OK, Cancel};
    case AbortRetryIgnore: return {Abort, Retry, Ignore};
    case YesNoCancel: return {Yes, No, Cancel};
    case YesNo: return {Yes, No};
    case RetryCancel: return {Retry, Cancel};
    default: return {OK};
    }
}

const char* answerName(Answer a) {
    switch (a) {
    case OK: return "OK";
    case Cancel: return "Cancel";
    case Abort: return "Abort";
    case Retry: return "Retry";
    case Ignore: return "Ignore";
    case Yes: return "Yes";
    case No: return "No";
    }
    return "?";
}

// Without a program's own service, a box is written where a developer sees it and gets its
// default button, so nothing waits for a user who is not there.
class StderrMessageBoxes : public MessageBoxService {
public:
    Answer show(const std::string& text, int style, const std::string& title) override {
        Answer a = defaultAnswer(style);
        std::fprintf(stderr, "[MsgBox] %s: %s -> %s\n", title.c_str(), text.c_str(),
                     answerName(a));
        return a;
    }
};

StderrMessageBoxes defaultService;
MessageBoxService* current = nullptr;

}  // namespace

int buttonsOf(int style) { return style & 7; }

int iconOf(int style) { return style & 0x70; }

Answer defaultAnswer(int style) {
    std::vector<Answer> buttons = buttonsOfStyle(style);
    size_t index = static_cast<size_t>((style & 0x300) >> 8);
    // A default beyond the last button falls back to the first, as the system's boxes do.
    return index < buttons.size() ? buttons[index] : buttons.front();
}

MessageBoxService& messageBoxes() { return current ? *current : defaultService; }

MessageBoxService* setMessageBoxService(MessageBoxService* service) {
    MessageBoxService* previous = current;
    current = service;
    return previous;
}

Answer MsgBox(const std::string& text, int style, const std::string& title) {
    return messageBoxes().show(text, style, title);
}

ScriptedMessageBoxes::ScriptedMessageBoxes() : previous_(setMessageBoxService(this)) {}

ScriptedMessageBoxes::~ScriptedMessageBoxes() {
    // Only undo our own installation (another service may have been installed since).
    if (current == this) setMessageBoxService(previous_);
}

Answer ScriptedMessageBoxes::show(const std::string& text, int style, const std::string& title) {
    Answer a = defaultAnswer(style);
    if (!script_.empty()) {
        a = script_.front();
        script_.pop_front();
    }
    shown_.push_back({text, style, title, a});
    return a;
}

std::vector<std::string> ScriptedMessageBoxes::texts() const {
    std::vector<std::string> out;
    for (const auto& s : shown_) out.push_back(s.text);
    return out;
}

std::vector<std::string> ScriptedMessageBoxes::titles() const {
    std::vector<std::string> out;
    for (const auto& s : shown_) out.push_back(s.title);
    return out;
}

}  // namespace ui
