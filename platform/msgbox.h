// Message boxes through one service, so that tests answer them from a script and read them.
//
// Style flags are the system's: buttons + icon + default button, as the callers name them.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace ui {

enum Style : int {
    OKOnly = 0,
    OKCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
    DefaultButton1 = 0,
    DefaultButton2 = 256,
    DefaultButton3 = 512,
};

enum Answer : int { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

int buttonsOf(int style);  // style & 7
int iconOf(int style);     // style & 0x70
// The answer of the default button of a style (first button unless DefaultButton2/3).
Answer defaultAnswer(int style);

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual Answer show(const std::string& text, int style, const std::string& title) = 0;
};

// The service in use. Until a program installs its own, boxes are written to standard error
// and answered with their default button.
MessageBoxService& messageBoxes();
// Installs a service (not owned; nullptr restores the default). Returns the previous one.
MessageBoxService* setMessageBoxService(MessageBoxService* service);

// Shows a box through the current service.
Answer MsgBox(const std::string& text, int style = OKOnly, const std::string& title = "");

// Test double: records every box and answers from a script (then with the default button).
class ScriptedMessageBoxes : public MessageBoxService {
public:
    struct Shown {
        std::string text;
        int style;
        std::string title;
        Answer answer;
    };
    ScriptedMessageBoxes();            // installs itself
    ~ScriptedMessageBoxes() override;  // puts the previous service back
    void answer(Answer a) { script_.push_back(a); }
    Answer show(const std::string& text, int style, const std::string& title) override;
    const std::vector<Shown>& shown() const { return shown_; }
    void clear() {
        shown_.clear();
        script_.clear();
    }
    // Texts or titles only, in order (convenient in assertions).
    std::vector<std::string> texts() const;
    std::vector<std::string> titles() const;

private:
    std::deque<Answer> script_;
    std::vector<Shown> shown_;
    MessageBoxService* previous_;
};

}  // namespace ui
