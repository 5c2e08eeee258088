// Window helpers over Qt: the hourglass pointer, modal showing of a child, the synthetic Tab,
// controls placed in twips.
#pragma once

class QWidget;

namespace ui {

// The hourglass pointer while the object lives (nested ones keep it until the outermost
// ends). Harmless without a QApplication.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    static int depth();  // how many are alive (tests check that work ran under it)

private:
    bool applied_;
};

// "The caller hides itself, shows the child modally and shows itself again": the caller (when
// given) hides, the child runs its own modal loop until it is closed (or destroyed), then the
// caller shows again. A child that hides itself to show a window of its own stays in its loop. A
// QDialog child returns its exec() result; any other widget returns 0. A child already in its
// modal loop is not entered again (returns -1 at once).
int showModal(QWidget* child, QWidget* caller = nullptr);

// The Tab key stroke sent to a widget (the focused one when null), which moves the focus to
// the next control in tab order ("Enter acts as Tab"). False when there is no widget.
bool sendTab(QWidget* target = nullptr);

// Centres a window on its screen (the designs centre their dialogs there).
void centreOnScreen(QWidget& window);

// The first showing of a window that loads itself then: marks `shown`, centres the window and
// answers true; any later showing answers false.
bool firstShowing(QWidget& window, bool& shown);

// Every caption of the window's labels, buttons and group boxes is shown whole, now and
// whenever it changes later: runs of blanks (drawn to break a caption on a narrow button)
// become one blank, and a control grows from its designed size where its text still does
// not fit (a right-aligned label keeps its right edge, a centred one its centre).
void keepTextsWhole(QWidget& window);

// Whether the control shows its whole caption (labels, buttons, group-box titles; any other
// widget counts as whole). For tests that walk the windows.
bool showsWholeText(const QWidget& w);

// Places given in twips, as the designs give them: 15 twips to the pixel.
inline int px(int twips) { return twips / 15; }

// A new control of the window, named and placed in twips; sized too when both sizes are given.
template <class W>
W* nuevo(QWidget* padre, const char* nombre, int x, int y, int w = 0, int h = 0) {
    auto c = new W(padre);
    c->setObjectName(nombre);
    c->move(px(x), px(y));
    if (w > 0 && h > 0) c->resize(px(w), px(h));
    return c;
}

}  // namespace ui
