// Formatted text box: the key filter by format, maximum length, focus colours, the digit
// budget (typed and on focus loss), the Change event and the plain properties.
#include <gtest/gtest.h>

#include <functional>

#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include "app/core/ctlTextBox.h"
#include "platform/qt/test_app.h"
#include "platform/msgbox.h"

namespace {

// Drives a ctlTextBox mostly through events sent straight to its inner line edit, which needs no
// shown window and no real focus. GoogleTest builds a new fixture object, and so a new box, for
// each test; the tables of cases build a further box per case, so no setting passes from one case
// to the next.
class TextBox : public ::testing::Test {
protected:
    // Runs before the first fixture object is built, and must: the box is a widget member, and Qt
    // creates no widget without an application.
    static void SetUpTestSuite() { testApplication(); }

    ctlTextBox box;

    // Sends one key press to the inner box; returns whether the box kept the event.
    bool press(int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // sendEvent delivers before it returns and offers a key the box ignores to its parent
        // widgets, so an event that comes back unaccepted was refused in a way that lets it travel
        // on to the window.
        QKeyEvent ev(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(box.txt(), &ev);
        return ev.isAccepted();
    }
    // Types every character of `s` as its own key.
    void type(const QString& s) {
        for (const QChar c : s) press(Qt::Key_unknown, QString(c));
    }
    void focusIn() { sendFocus(QEvent::FocusIn); }
    void focusOut() { sendFocus(QEvent::FocusOut); }
    void sendFocus(QEvent::Type t) {
        // The event is made up: it runs the box's focus steps while hasFocus() stays false. The
        // reason is Tab because the box does not take popup and window activation reasons for a
        // change of focus.
        QFocusEvent ev(t, Qt::TabFocusReason);
        QApplication::sendEvent(box.txt(), &ev);
    }
    QColor base() const { return box.txt()->palette().color(QPalette::Active, QPalette::Base); }
    QColor fore() const { return box.txt()->palette().color(QPalette::Active, QPalette::Text); }
};

void numero(ctlTextBox& b) { b.strFormato("NUMERO"); }

// Processes events until the condition holds (bounded); returns whether it holds.
bool hasta(const std::function<bool()>& cond) {
    // Up to 200 rounds of at most 10 ms, about two seconds; the condition is asked once more at
    // the end because the last round may have fulfilled it.
    for (int i = 0; i < 200 && !cond(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return cond();
}

}  // namespace

TEST_F(TextBox, KeyFilterByFormat) {
    struct Case {
        const char* what;
        std::function<void(ctlTextBox&)> setUp;
        QString typed;
        QString kept;
    };
    // Characters are judged one by one, so a refused one is skipped and the rest goes on:
    // "-12,3.4a" without sign loses the minus and the a and keeps "12,3.4". Upper-casing comes
    // before the check: with "AB" accepted, "abc" is judged as ABC and keeps AB. With
    // booCualquierCaracter off and no set chosen there is no set to filter by, so "a1!ñ" stays
    // whole.
    const Case cases[] = {
        {"any text takes ñ and Ñ", [](ctlTextBox&) {}, "ñaÑ 1!", "ñaÑ 1!"},
        {"accented letters and euro refused", [](ctlTextBox&) {}, "aáçé€ü", "a"},
        {"forbidden characters", [](ctlTextBox&) {}, "a<>[]'\"|*b", "ab"},
        {"upper case", [](ctlTextBox& b) { b.booMayusculas(true); }, "añb1", "AÑB1"},
        {"letters only",
         [](ctlTextBox& b) {
             b.booCualquierCaracter = false;
             b.booAlfabeticos = true;
         },
         "a1 Ñz-", "aÑz"},
        {"digits, blank and others",
         [](ctlTextBox& b) {
             b.booCualquierCaracter = false;
             b.booDigitos = true;
             b.booEspacios = true;
             b.strOtrosCaracteres = "-/";
         },
         "1 -a/b", "1 -/"},
        {"an empty set takes anything", [](ctlTextBox& b) { b.booCualquierCaracter = false; },
         "a1!ñ", "a1!ñ"},
        {"others compared with case, after upper-casing",
         [](ctlTextBox& b) {
             b.booCualquierCaracter = false;
             b.strOtrosCaracteres = "AB";
             b.booMayusculas(true);
         },
         "abc", "AB"},
        {"others compared with case",
         [](ctlTextBox& b) {
             b.booCualquierCaracter = false;
             b.strOtrosCaracteres = "AB";
         },
         "abAB", "AB"},
        {"number without sign", numero, "-12,3.4a", "12,3.4"},
        {"number takes separators any number of times", numero, "1..,,2", "1..,,2"},
        {"number with sign",
         [](ctlTextBox& b) {
             b.strFormato("NUMERO");
             b.booSigno(true);
         },
         "-12", "-12"},
        {"amount as number", [](ctlTextBox& b) { b.strFormato("IMPORTE"); }, "-1,5x", "1,5"},
        {"upper case does nothing to a number",
         [](ctlTextBox& b) {
             b.strFormato("NUMERO");
             b.booMayusculas(true);
         },
         "1a", "1"},
        {"code refuses the comma", [](ctlTextBox& b) { b.strFormato("CODIGO"); }, "12,3.", "123"},
        {"date takes any character", [](ctlTextBox& b) { b.strFormato("FECHA"); }, "12/03-04xñ",
         "12/03-04xñ"},
        {"date refuses the forbidden and accented", [](ctlTextBox& b) { b.strFormato("FECHA"); },
         "1<á*2", "12"},
        {"time takes any character", [](ctlTextBox& b) { b.strFormato("HORA"); }, "12:30",
         "12:30"},
        {"forbidden in every format",
         [](ctlTextBox& b) {
             b.strFormato("FECHA");
             b.strProhibidos = "/";
         },
         "1/2", "12"},
        {"forbidden in a number",
         [](ctlTextBox& b) {
             numero(b);
             b.strProhibidos = ".";
         },
         "1.2,3", "12,3"},
    };
    for (const Case& c : cases) {
        ctlTextBox b;
        c.setUp(b);
        for (const QChar ch : c.typed) {
            QKeyEvent ev(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(b.txt(), &ev);
        }
        EXPECT_EQ(b.txt()->text(), c.kept) << c.what;
    }
}

TEST_F(TextBox, ControlKeysFollowTheFormat) {
    QApplication::clipboard()->setText("99");
    // Ctrl+V passes where any character is accepted...
    press(Qt::Key_V, "", Qt::ControlModifier);
    EXPECT_EQ(box.txt()->text(), "99");
    // ...and where the pasted characters are the format's; others are refused whole.
    box.Text("");
    box.strFormato("NUMERO");
    press(Qt::Key_V, "", Qt::ControlModifier);
    EXPECT_EQ(box.txt()->text(), "99");
    box.Text("");
    QApplication::clipboard()->setText("9a");
    // A paste is judged as a whole, unlike typing: typed, "9a" would keep the 9; pasted, it leaves
    // the box empty.
    press(Qt::Key_V, "", Qt::ControlModifier);
    EXPECT_EQ(box.txt()->text(), "");
    // Backspace is always accepted.
    box.Text("12");
    // Backspace arrives with the text "\b", which is not among the characters of a number; it
    // passes as an editing key, not as a character.
    press(Qt::Key_Backspace, "\b");
    EXPECT_EQ(box.txt()->text(), "1");
}

TEST_F(TextBox, KeyStrokesAsTheWindowSystemSendsThem) {
    box.strFormato("NUMERO");
    QTest::keyClicks(box.txt(), "1a2,5");
    EXPECT_EQ(box.txt()->text(), "12,5");
    QTest::keyClick(box.txt(), Qt::Key_Backspace);
    EXPECT_EQ(box.txt()->text(), "12,");
    QTest::keyClick(box.txt(), Qt::Key_Return);
    QTest::keyClick(box.txt(), Qt::Key_Minus);
    EXPECT_EQ(box.txt()->text(), "12,");
    box.strFormato("TEXTO");
    box.booMayusculas(true);
    QTest::keyClicks(box.txt(), "ab");
    EXPECT_EQ(box.txt()->text(), "12,AB");
}

TEST_F(TextBox, EnterIsRefusedAndReachesTheWindow) {
    box.Text("ab");
    // An unaccepted Return goes on to the window, which needs it to move the focus to the next
    // control; accepted here it would stop at the box.
    EXPECT_FALSE(press(Qt::Key_Return, "\r"));
    EXPECT_EQ(box.txt()->text(), "ab");
    EXPECT_TRUE(press(Qt::Key_unknown, "*"));  // other refused keys stop at the box
    EXPECT_EQ(box.txt()->text(), "ab");
}

TEST_F(TextBox, MaximumLength) {
    type("abcdefgh");
    EXPECT_EQ(box.txt()->text(), "abcdefgh");  // 0: no maximum

    box.Text("");
    box.lngMaxLength(5);
    type("abcdef");
    EXPECT_EQ(box.txt()->text(), "abcde");
    // Start 1, length 2 selects "bc". The limit is measured on the text that results, 5 - 2 + 1 =
    // 4, so typing into a full box works while it replaces something.
    box.txt()->setSelection(1, 2);
    type("X");
    EXPECT_EQ(box.txt()->text(), "aXde");
    // Text set by the program is not cut, nor upper-cased, nor refused.
    box.Text("abcdefgh");
    EXPECT_EQ(box.Text(), "abcdefgh");
    box.booMayusculas(true);
    box.Text("a*b");
    EXPECT_EQ(box.Text(), "a*b");
    box.booMayusculas(false);
    // A paste that does not fit is refused whole; one that fits goes in.
    box.Text("abc");
    box.txt()->end(false);
    QApplication::clipboard()->setText("12345");
    press(Qt::Key_V, "", Qt::ControlModifier);
    EXPECT_EQ(box.txt()->text(), "abc");
    QApplication::clipboard()->setText("12");
    press(Qt::Key_V, "", Qt::ControlModifier);
    EXPECT_EQ(box.txt()->text(), "abc12");
}

TEST_F(TextBox, FocusColoursAndSelection) {
    box.Text("  1,5");
    // Set on the inner edit because Text() trims: the blanks must be there to show that
    // strValorGotFocus and the selection take the text as it stands.
    box.txt()->setText("  1,5 ");
    focusIn();
    EXPECT_EQ(box.strValorGotFocus, "  1,5 ");
    EXPECT_EQ(box.txt()->selectedText(), "  1,5 ");
    EXPECT_EQ(base(), QColor(0, 0, 255));
    EXPECT_EQ(fore(), QColor(Qt::white));
    // The colour number has red in the lowest byte and blue in the third, the reverse of the usual
    // #RRGGBB, so pure blue is 255 * 65536 = 16711680.
    EXPECT_EQ(box.lngBackColor(), 255 * 65536);

    focusOut();
    EXPECT_FALSE(box.txt()->hasSelectedText());
    EXPECT_EQ(box.txt()->cursorPosition(), 0);
    EXPECT_EQ(base(), QColor(Qt::white));
    EXPECT_EQ(fore(), QColor(Qt::black));
    EXPECT_EQ(box.lngBackColor(), 0xFFFFFF);
}

TEST_F(TextBox, EnfocarRunsTheFocusStepsAgain) {
    box.Text("abc");
    focusIn();
    box.Text("abcd");
    box.txt()->deselect();
    // The box is hidden and gets no focus event from this, so Enfocar must do the focus steps
    // itself; the new text becomes strValorGotFocus in place of "abc".
    box.Enfocar();
    EXPECT_EQ(box.strValorGotFocus, "abcd");
    EXPECT_EQ(box.txt()->selectedText(), "abcd");
    EXPECT_EQ(base(), QColor(0, 0, 255));
}

TEST_F(TextBox, FocusEventsReachTheWindow) {
    QSignalSpy gained(&box, &ctlTextBox::GotFocus);
    QSignalSpy lost(&box, &ctlTextBox::LostFocus);
    focusIn();
    focusOut();
    EXPECT_EQ(gained.count(), 1);
    EXPECT_EQ(lost.count(), 1);
    // A context menu or another window taking the activation is no focus change of the box.
    QFocusEvent popupOut(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(box.txt(), &popupOut);
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(box.txt(), &away);
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(box.txt(), &back);
    EXPECT_EQ(lost.count(), 1);
    EXPECT_EQ(gained.count(), 1);
}

TEST_F(TextBox, DigitBudgetOnFocusLoss) {
    // Five digits with two decimals leave three for the integer part. Too many integer digits lose
    // the first ones, and decimals are cut, not rounded: "1234,567" gives "234,56". A comma makes
    // the dots thousands marks, and so do two dots, but a single dot alone is the decimal mark:
    // "12.345" becomes "12,34". An empty integer part gets a 0. Within the budget nothing is
    // rewritten, not even the dot of "1.2".
    const std::pair<const char*, const char*> cases[] = {
        {"1234,567", "234,56"}, {"12,5", "12,5"},    {"-,567", "-0,56"}, {"1.234.567", "567"},
        {"1.234,5", "234,5"},   {"12.345", "12,34"}, {"", ""},           {"1.2", "1.2"},
    };
    for (const char* format : {"IMPORTE", "NUMERO"}) {
        for (const auto& [in, out] : cases) {
            ctlTextBox b;
            b.strFormato(format);
            b.lngNumeroMaximoDigitos = 5;
            b.lngDecimales = 2;
            b.Text(in);
            QFocusEvent ev(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(b.txt(), &ev);
            EXPECT_EQ(b.Text(), out) << format << " " << in;
        }
    }
}

TEST_F(TextBox, NoBudgetNoRewrite) {
    // Rows that must leave the text alone: no maximum, a maximum the decimals use up (2 - 2 leaves
    // no integer digit), and two formats the budget does not apply to.
    for (auto [max, decimals, format] :
         {std::tuple{0, 0, "IMPORTE"}, {2, 2, "NUMERO"}, {5, 2, "TEXTO"}, {5, 2, "CODIGO"}}) {
        ctlTextBox b;
        b.strFormato(format);
        b.lngNumeroMaximoDigitos = max;
        b.lngDecimales = decimals;
        b.Text("1234567,891");
        QFocusEvent ev(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(b.txt(), &ev);
        EXPECT_EQ(b.Text(), "1234567,891") << format << " " << max;
    }
}

TEST_F(TextBox, TypedAmountKeepsTheIntegerBudget) {
    box.strFormato("IMPORTE");
    box.lngNumeroMaximoDigitos = 5;
    box.lngDecimales = 2;
    type("1234");
    EXPECT_EQ(box.Text(), "123");  // the fourth integer digit is refused
    type(",456");
    EXPECT_EQ(box.Text(), "123,456");
    focusOut();
    EXPECT_EQ(box.Text(), "123,45");  // decimals beyond the budget are cut, as ever

    // A separator that would join the digits into a longer integer is refused.
    box.Text("12.3");
    box.txt()->end(false);
    // A second dot turns both into thousands marks, so "12.3." reads as 123, three digits. A 4
    // behind it would make 1234, one too many.
    type(".");
    EXPECT_EQ(box.Text(), "12.3.");  // 123: still within the budget
    type("4");
    EXPECT_EQ(box.Text(), "12.3.");
    box.Text("1.234");
    box.txt()->end(false);
    // The dot of "1.234" is a decimal mark while it stands alone, which leaves one integer digit.
    // The comma would make it a thousands mark and the integer 1234, so the comma is refused.
    type(",");
    EXPECT_EQ(box.Text(), "1.234");

    // So is erasing the separator between them.
    box.Text("123,45");
    // Position 4 is behind the comma and 3 in front of it, so Backspace and Delete aim at the same
    // character; without it the text would read 12345. At position 6 Backspace takes the final 5,
    // which is allowed.
    box.txt()->setCursorPosition(4);
    press(Qt::Key_Backspace, "\b");
    EXPECT_EQ(box.Text(), "123,45");
    box.txt()->setCursorPosition(3);
    press(Qt::Key_Delete, "");
    EXPECT_EQ(box.Text(), "123,45");
    box.txt()->setCursorPosition(6);
    press(Qt::Key_Backspace, "\b");
    EXPECT_EQ(box.Text(), "123,4");

    // Leading zeros change no amount and do not count.
    box.Text("");
    type("000123");
    EXPECT_EQ(box.Text(), "000123");

    // A text already beyond the budget can still be shortened, not lengthened.
    box.Text("12345");
    box.txt()->end(false);
    type("6");
    EXPECT_EQ(box.Text(), "12345");
    // Five digits against three: 1234 is still too long, but shorter than before, and that is
    // enough. Otherwise such a text could not be corrected key by key.
    press(Qt::Key_Backspace, "\b");
    EXPECT_EQ(box.Text(), "1234");
}

TEST_F(TextBox, ChangeEventForTypedAndProgrammaticChanges) {
    QSignalSpy changes(&box, &ctlTextBox::Change);
    type("a");
    EXPECT_EQ(changes.count(), 1);
    type("<");
    EXPECT_EQ(changes.count(), 1);
    box.Text(" xyz ");
    EXPECT_EQ(changes.count(), 2);
    box.Text("xyz");
    EXPECT_EQ(changes.count(), 2);  // the same text is no change

    box.strFormato("IMPORTE");
    box.lngNumeroMaximoDigitos = 5;
    box.lngDecimales = 2;
    box.Text("1,2345");
    EXPECT_EQ(changes.count(), 3);
    focusOut();
    EXPECT_EQ(box.Text(), "1,23");
    EXPECT_EQ(changes.count(), 4);
}

TEST_F(TextBox, Properties) {
    EXPECT_EQ(box.strFormato(), "TEXTO");
    // Names are trimmed and upper-cased, and one that is not known, such as "palabra" below, falls
    // back to TEXTO.
    box.strFormato("importe ");
    EXPECT_EQ(box.strFormato(), "IMPORTE");
    EXPECT_EQ(box.strCaracteresAceptados(), "0123456789,.");
    box.booSigno(true);
    EXPECT_EQ(box.strCaracteresAceptados(), "0123456789,.-");
    box.strFormato("palabra");
    EXPECT_EQ(box.strFormato(), "TEXTO");
    EXPECT_EQ(box.strCaracteresAceptados(), "");
    box.booCualquierCaracter = false;
    box.booDigitos = true;
    box.booAlfabeticos = true;
    box.booEspacios = true;
    box.strOtrosCaracteres = "-";
    // The order is digits, upper and lower case letters with Ñ and ñ, blank, others. An empty
    // string, as for TEXTO before and the date below, means that no set limits the input.
    EXPECT_EQ(box.strCaracteresAceptados(),
              "0123456789ABCDEFGHIJKLMNÑOPQRSTUVWXYZabcdefghijklmnñopqrstuvwxyz -");
    box.strFormato(" codigo");
    EXPECT_EQ(box.strCaracteresAceptados(), "0123456789");
    box.strFormato("Fecha");
    EXPECT_EQ(box.strCaracteresAceptados(), "");

    box.Text("  abc  ");
    EXPECT_EQ(box.txt()->text(), "abc");
    box.txt()->setText("  x ");
    EXPECT_EQ(box.Text(), "x");

    box.lngBackColor(0x00FF00);
    // Enabled sets the colours by the state of the box and so replaces the green set just before.
    // lngBackColor is white even while disabled, since the disabled look sits in the palette's
    // Disabled group.
    box.Enabled(false);
    EXPECT_FALSE(box.Enabled());
    EXPECT_EQ(box.lngBackColor(), 0xFFFFFF);
    // A disabled box looks disabled: not the white of an editable one.
    EXPECT_NE(box.txt()->palette().color(QPalette::Disabled, QPalette::Base), QColor(Qt::white));
    box.Enabled(true);
    EXPECT_TRUE(box.Enabled());

    box.booTabStop(false);
    EXPECT_FALSE(box.booTabStop());
    box.booTabStop(true);
    EXPECT_TRUE(box.booTabStop());

    box.intAlineacion(ctlTextBox::AlineacionDerecha);
    EXPECT_TRUE(box.txt()->alignment() & Qt::AlignRight);
    box.strToolTipText("ayuda");
    EXPECT_EQ(box.txt()->toolTip(), "ayuda");
}

TEST_F(TextBox, Code) {
    ui::ScriptedMessageBoxes boxes;
    box.strCodigo(" 12a ");
    EXPECT_EQ(box.strCodigo(), "12A");
    // lngCodigo reads the number at the start and drops what follows: "12A" gives 12, "2.5" gives
    // 2 and an empty code 0. 99999999999 is beyond the 32-bit limit of 2147483647 and gives 0, not
    // a cut-off number.
    EXPECT_EQ(box.lngCodigo(), 12);
    box.strCodigo("");
    EXPECT_EQ(box.lngCodigo(), 0);
    box.strCodigo("2.5");
    EXPECT_EQ(box.lngCodigo(), 2);
    box.strCodigo("ñu");
    EXPECT_EQ(box.strCodigo(), "ÑU");
    box.strCodigo("99999999999");
    EXPECT_EQ(box.lngCodigo(), 0);
    EXPECT_TRUE(boxes.shown().empty());  // the box shows no message
}

TEST_F(TextBox, Layout) {
    EXPECT_EQ(box.size(), QSize(184, 23));
    EXPECT_EQ(box.txt()->objectName(), "txt");
    EXPECT_FALSE(box.txt()->hasFrame());
    EXPECT_EQ(box.txt()->geometry(), QRect(0, -1, 179, 19));
    box.resize(300, 40);
    // A hidden widget receives its resize event when it is shown, so the inner edit is checked
    // against the new size after show().
    box.show();
    EXPECT_EQ(box.txt()->geometry(), QRect(0, -1, 300, 40));
    EXPECT_EQ(base(), QColor(Qt::white));
    EXPECT_EQ(fore(), QColor(Qt::black));
}

namespace {

// Every road by which text enters a box, beyond typed keys.
enum class Road { CtrlV, ShiftInsert, MenuPaste, Drop };

// Sends s to the box by one road. The clipboard is filled for each of them, though a drop carries
// its text in its own data. The first two roads pass through the key handling, while paste() and
// the drop reach the line edit without a key, so a check on keys alone would miss them.
void enter(ctlTextBox& b, Road road, const QString& s) {
    QApplication::clipboard()->setText(s);
    QLineEdit* t = b.txt();
    switch (road) {
    case Road::CtrlV: {
        QKeyEvent ev(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(t, &ev);
        break;
    }
    case Road::ShiftInsert: {
        QKeyEvent ev(QEvent::KeyPress, Qt::Key_Insert, Qt::ShiftModifier);
        QApplication::sendEvent(t, &ev);
        break;
    }
    case Road::MenuPaste:
        t->paste();  // what the box's own context menu runs
        break;
    case Road::Drop: {
        QMimeData data;
        data.setText(s);
        const QPoint at(t->width() - 1, t->height() / 2);
        QDragEnterEvent enterEv(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(t, &enterEv);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(t, &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(t, &drop);
        break;
    }
    }
}

}  // namespace

TEST_F(TextBox, EveryRoadKeepsLengthCharactersAndBudget) {
    struct Case {
        const char* what;
        std::function<void(ctlTextBox&)> setUp;
        QString entered;
        QString kept;
    };
    const auto number6 = [](ctlTextBox& b) {
        b.strFormato("NUMERO");
        b.lngMaxLength(6);
    };
    const auto amount = [](ctlTextBox& b) {
        b.strFormato("IMPORTE");
        b.lngNumeroMaximoDigitos = 12;
        b.lngDecimales = 2;
    };
    const Case cases[] = {
        {"too long for the box", number6, "1234567", ""},
        {"fits the box", number6, "123456", "123456"},
        {"letters in a number", number6, "12a", ""},
        {"beyond the digit budget", amount, "12.345.678.901,50", ""},
        {"within the digit budget", amount, "2.345.678.901,50", "2.345.678.901,50"},
        {"forbidden character", [](ctlTextBox&) {}, "a*b", ""},
        {"upper-cased", [](ctlTextBox& b) { b.booMayusculas(true); }, "añb", "AÑB"},
    };
    for (Road road : {Road::CtrlV, Road::ShiftInsert, Road::MenuPaste, Road::Drop}) {
        for (const Case& c : cases) {
            ctlTextBox b;
            b.resize(300, 30);
            c.setUp(b);
            enter(b, road, c.entered);
            EXPECT_EQ(b.txt()->text(), c.kept) << c.what << " road " << static_cast<int>(road);
            // Leaving the box keeps what went in: nothing turns into another number.
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(b.txt(), &out);
            EXPECT_EQ(b.txt()->text(), c.kept) << c.what << " road " << static_cast<int>(road);
        }
    }
}

TEST_F(TextBox, DesktopEditingKeysWorkInEveryFormat) {
    for (const char* format : {"TEXTO", "NUMERO", "IMPORTE", "CODIGO", "FECHA"}) {
        ctlTextBox b;
        b.strFormato(format);
        b.lngMaxLength(4);
        b.Text("1234");  // full: the length limit must not block the editing keys
        b.txt()->setCursorPosition(0);
        QTest::keyClick(b.txt(), Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(b.txt()->selectedText(), "1234") << format;
        QTest::keyClick(b.txt(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), "1234") << format;
        QTest::keyClicks(b.txt(), "56");  // typed over the whole selection
        EXPECT_EQ(b.txt()->text(), "56") << format;
        QTest::keyClick(b.txt(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(b.txt(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(b.txt()->text(), "1234") << format;
        // Shift+Left from the end selects the 4, the cut puts it on the clipboard, and pasting at
        // the start gives "4123", again four characters and so just within the limit.
        QTest::keyClick(b.txt(), Qt::Key_End);
        QTest::keyClick(b.txt(), Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(b.txt(), Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(b.txt()->text(), "123") << format;
        EXPECT_EQ(QApplication::clipboard()->text(), "4") << format;
        QTest::keyClick(b.txt(), Qt::Key_Home);
        QTest::keyClick(b.txt(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(b.txt()->text(), "4123") << format;
    }
}

TEST_F(TextBox, OnlyTheBoxWithTheFocusShowsTheColours) {
    // The program moves the focus while the window is hidden (loading): no focus events come.
    QWidget window;
    ctlTextBox a(&window), b(&window), c(&window);
    const auto blue = [](ctlTextBox& x) {
        return x.txt()->palette().color(QPalette::Active, QPalette::Base) == QColor(0, 0, 255);
    };
    // No FocusOut reaches a or b here, so Enfocar has to take the colours from the box that had
    // them before.
    a.Enfocar();
    b.Enfocar();
    c.Enfocar();
    EXPECT_FALSE(blue(a));
    EXPECT_FALSE(blue(b));
    EXPECT_TRUE(blue(c));
    // Shown, the focus moves by the keyboard; then the program moves it again.
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(hasta([&] { return c.txt()->hasFocus(); }));
    a.Enfocar();
    EXPECT_TRUE(blue(a));
    EXPECT_FALSE(blue(c));
    b.Enfocar();
    EXPECT_TRUE(blue(b));
    EXPECT_FALSE(blue(a));
}

// Whatever the program enables or disables, and in whichever order, each box's colours are
// those of its state: the focused box blue under white text, any other white under black.
TEST_F(TextBox, ColoursFollowEveryStateChange) {
    QWidget window;
    ctlTextBox a(&window), b(&window);
    a.move(0, 0);
    b.move(0, 40);
    a.Text("obs cuatro");
    b.Text("otra");
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(hasta([&] { return window.isActiveWindow(); }));
    enum Estado { Foco, Normal };
    // One step and the state expected after it. The steps build on each other and cannot be
    // reordered: a later one starts with the focus and the enabled state the former left.
    struct Paso {
        const char* que;
        std::function<void()> hacer;
        Estado a, b;
        bool aHabilitada;
    };
    // Disabling the focused a makes Qt pass the focus to b, and enabling a again does not bring it
    // back; the colours must follow both times. Enabling alone must not take the blue from the
    // focused box nor give it to another.
    const Paso pasos[] = {
        {"a takes the focus", [&] { a.Enfocar(); }, Foco, Normal, true},
        {"the focused box enabled again", [&] { a.Enabled(true); }, Foco, Normal, true},
        {"another box enabled", [&] { b.Enabled(true); }, Foco, Normal, true},
        {"another box disabled and enabled",
         [&] {
             b.Enabled(false);
             b.Enabled(true);
         },
         Foco, Normal, true},
        {"b takes the focus", [&] { b.Enfocar(); }, Normal, Foco, true},
        {"a enabled without the focus", [&] { a.Enabled(true); }, Normal, Foco, true},
        {"a disabled without the focus", [&] { a.Enabled(false); }, Normal, Foco, false},
        {"a enabled again", [&] { a.Enabled(true); }, Normal, Foco, true},
        {"the focused box disabled: the focus moves on",
         [&] {
             a.Enfocar();
             a.Enabled(false);
         },
         Normal, Foco, false},
        {"and enabled again, without the focus", [&] { a.Enabled(true); }, Normal, Foco, true},
        {"back on a, then enabled",
         [&] {
             a.Enfocar();
             a.Enabled(true);
         },
         Foco, Normal, true},
    };
    // Background and text, as the user sees them while the window is active.
    const auto colores = [](ctlTextBox& x) {
        // The Active group is read for a disabled box as well, which is why a shows white and
        // black in the steps where it is disabled; its disabled look is in another group.
        const QPalette p = x.txt()->palette();
        return (p.color(QPalette::Active, QPalette::Base).name() + "/"
                + p.color(QPalette::Active, QPalette::Text).name())
            .toStdString();
    };
    const auto de = [](Estado e) { return e == Foco ? "#0000ff/#ffffff" : "#ffffff/#000000"; };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.que);
        p.hacer();
        QApplication::processEvents();
        EXPECT_EQ(a.txt()->hasFocus(), p.a == Foco);
        EXPECT_EQ(a.Enabled(), p.aHabilitada);
        EXPECT_EQ(colores(a), de(p.a));
        EXPECT_EQ(colores(b), de(p.b));
    }
}

TEST_F(TextBox, DisabledBoxLooksDisabled) {
    QWidget window;
    ctlTextBox b(&window);
    b.Enabled(false);
    // grab() paints the widget although the window is hidden. The box is empty, so the middle
    // pixel is plain background; the same pixel turning white after enabling shows that it is the
    // right place to look.
    QImage shot = b.txt()->grab().toImage();
    EXPECT_NE(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(Qt::white));
    b.Enabled(true);
    shot = b.txt()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(Qt::white));
}

TEST_F(TextBox, DestroyedWithTheFocusRunsNoStepOfTheGoingBox) {
    // A window closing while one of its boxes holds the focus: the box is destroyed focused.
    auto* window = new QWidget;
    auto* b = new ctlTextBox(window);
    int lost = 0;
    // Listens from outside the box: the counter is a local and outlives window and box, so a
    // signal sent during destruction would still be counted.
    QObject::connect(b, &ctlTextBox::LostFocus, [&lost] { ++lost; });
    window->show();
    QApplication::setActiveWindow(window);
    b->Enfocar();
    ASSERT_TRUE(hasta([&] { return b->txt()->hasFocus(); }));
    // The window owns b and deletes it. Handlers of LostFocus would then work on a box half
    // destroyed, so the signal must not come.
    delete window;
    EXPECT_EQ(lost, 0);
}
