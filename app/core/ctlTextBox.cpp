// Formatted text box. Keys are filtered as they are typed; a number keeps its digit budget:
// a key that would push the integer digits past it is refused, so a typed amount is never
// turned silently into another when the focus leaves.
#include "app/core/ctlTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QValidator>

#include "app/core/BFG_FOR.h"
#include "app/core/FuncConversionYColecciones.h"
#include "platform/text.h"

namespace {

constexpr int twips(int t) { return t / 15; }

// The background of the box that holds the focus: pure blue, under white text.
QColor focusBackground() { return QColor(0, 0, 255); }

const char* const kFormatos[] = {"TEXTO", "NUMERO", "IMPORTE", "CODIGO", "FECHA", "HORA"};

bool isNumberFormat(const std::string& f) { return f == "NUMERO" || f == "IMPORTE"; }

QString toQt(const std::string& s) { return QString::fromStdString(s); }

// Integer digits that count against the budget: leading zeros change no amount.
int significantIntegerDigits(const QString& s) {
    std::string signo, entero, decimal;
    BFG_FOR::voidTrocearNumeroAuto(s.toStdString(), signo, entero, decimal);
    const size_t first = entero.find_first_not_of('0');
    return first == std::string::npos ? 0 : static_cast<int>(entero.size() - first);
}

}  // namespace

// The inner text box: hands keys and focus changes to its owner.
class TextBoxEdit : public QLineEdit {
public:
    TextBoxEdit(ctlTextBox* owner) : QLineEdit(owner), owner_(owner) {}
    // The owner is being destroyed: no more calls into it.
    void detach() { owner_ = nullptr; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QString withSelectionReplacedBy(const QString& s) const;
    QString afterErase(bool forward) const;

    ctlTextBox* owner_;
    // The window lost activation while the box held the focus: no focus steps either way.
    bool awayWithWindow_ = false;
};

QString TextBoxEdit::withSelectionReplacedBy(const QString& s) const {
    QString t = text();
    if (hasSelectedText()) return t.replace(selectionStart(), selectedText().length(), s);
    return t.insert(cursorPosition(), s);
}

QString TextBoxEdit::afterErase(bool forward) const {
    QString t = text();
    if (hasSelectedText()) return t.remove(selectionStart(), selectedText().length());
    const int at = cursorPosition();
    if (forward && at < t.length())
        t.remove(at, 1);
    else if (!forward && at > 0)
        t.remove(at - 1, 1);
    return t;
}

void TextBoxEdit::keyPressEvent(QKeyEvent* e) {
    if (!owner_) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const int k = e->key();
    const Qt::KeyboardModifiers mods = e->modifiers();
    if (k == Qt::Key_Escape) {
        // A window key, as Enter is; the box never takes it.
        e->ignore();
        return;
    }
    // Editing keys (Ctrl+A/C/X/V/Z, Shift+Insert ...) are the desktop's: the filter judges
    // only characters, and whatever they put in passes the box's one rule (its validator).
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    char32_t code = 0;
    if (k == Qt::Key_Backspace) {
        code = 8;
    } else if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        code = 13;
    } else if (!e->text().isEmpty()) {
        const QList<uint> ucs = e->text().toUcs4();
        code = ucs.isEmpty() ? 0 : ucs.front();
    }

    if (code == 0 || (code < 32 && code != 8 && code != 13)) {
        // Not a character key (arrows, Home, Delete, Tab ...).
        if (k == Qt::Key_Delete && !owner_->keepsIntegerBudget(afterErase(true))) {
            e->accept();
            return;
        }
        QLineEdit::keyPressEvent(e);
        return;
    }

    char32_t key = code;
    if (!owner_->txt_KeyPress(key)) {
        // A refused Enter still reaches the window, which may take it as Tab.
        if (code == 13)
            e->ignore();
        else
            e->accept();
        return;
    }
    if (key == 8) {
        if (owner_->keepsIntegerBudget(afterErase(false)))
            QLineEdit::keyPressEvent(e);
        else
            e->accept();
        return;
    }
    const QString s = QString::fromUcs4(&key, 1);
    if (owner_->keepsIntegerBudget(withSelectionReplacedBy(s))) insert(s);
    e->accept();
}

// The one rule for every way text enters the box (keys, any paste, drop): the inserted
// characters pass the key filter's character steps, and the result keeps the maximum length
// and the digit budget. A text that does not fit is refused whole. Program code sets the
// text directly (it is shown as given, never cut).
class TextBoxRule : public QValidator {
public:
    explicit TextBoxRule(ctlTextBox* owner) : QValidator(owner), owner_(owner) {}
    void accepted(const QString& t) { last_ = t; }
    // While the program sets the text: taken as it is given.
    void programSets(bool on) { programSets_ = on; }
    State validate(QString& input, int&) const override;

private:
    ctlTextBox* owner_;
    QString last_;
    bool programSets_ = false;
};

QValidator::State TextBoxRule::validate(QString& input, int&) const {
    if (programSets_ || input == last_) return Acceptable;
    int head = 0;
    while (head < input.size() && head < last_.size() && input[head] == last_[head]) ++head;
    int tail = 0;
    while (tail < input.size() - head && tail < last_.size() - head
           && input[input.size() - 1 - tail] == last_[last_.size() - 1 - tail])
        ++tail;
    QString inserted = input.mid(head, input.size() - head - tail);
    const QList<uint> codes = inserted.toUcs4();
    QString mapped;
    for (uint c : codes) {
        char32_t key = c;
        if (!owner_->acceptsCharacter(key)) return Invalid;
        mapped += QString::fromUcs4(&key, 1);
    }
    const QString after = input.left(head) + mapped + input.right(tail);
    const int max = owner_->lngMaxLength_;
    if (max > 0 && after.size() > max && after.size() > last_.size()) return Invalid;
    if (!owner_->keepsIntegerBudget(after, last_)) return Invalid;
    input = after;
    return Acceptable;
}

void TextBoxEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (!owner_) return;
    if (e->reason() == Qt::PopupFocusReason) return;
    if (e->reason() == Qt::ActiveWindowFocusReason && awayWithWindow_) {
        awayWithWindow_ = false;
        return;
    }
    awayWithWindow_ = false;
    owner_->txt_GotFocus();
    emit owner_->GotFocus();
}

void TextBoxEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (!owner_) return;
    if (e->reason() == Qt::PopupFocusReason) return;
    if (e->reason() == Qt::ActiveWindowFocusReason) {
        awayWithWindow_ = true;
        return;
    }
    owner_->txt_LostFocus();
    emit owner_->LostFocus();
}

ctlTextBox::ctlTextBox(QWidget* parent) : QWidget(parent), txt_(new TextBoxEdit(this)) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    resize(twips(2760), twips(345));
    txt_->setObjectName("txt");
    txt_->setFrame(false);
    txt_->setGeometry(0, twips(-15), twips(2685), twips(285));
    setFocusProxy(txt_);
    setColours(Qt::white, Qt::black);
    auto* rule = new TextBoxRule(this);
    txt_->setValidator(rule);
    connect(txt_, &QLineEdit::textChanged, this, [this, rule](const QString& t) {
        rule->accepted(t);
        emit Change();
    });
}

ctlTextBox::~ctlTextBox() { static_cast<TextBoxEdit*>(txt_)->detach(); }

void ctlTextBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    txt_->resize(width(), height());
}

bool ctlTextBox::booTabStop() const { return (txt_->focusPolicy() & Qt::TabFocus) != 0; }

void ctlTextBox::booTabStop(bool p_boovalor) {
    txt_->setFocusPolicy(p_boovalor ? Qt::StrongFocus : Qt::ClickFocus);
}

std::string ctlTextBox::strCaracteresAceptados() const {
    if (strFormato_ == "NUMERO" || strFormato_ == "IMPORTE")
        return std::string("0123456789,.") + (booSigno_ ? "-" : "");
    if (strFormato_ == "CODIGO") return "0123456789";
    if (strFormato_ != "TEXTO" || booCualquierCaracter) return "";
    std::string set;
    if (booDigitos) set += "0123456789";
    if (booAlfabeticos) set += "ABCDEFGHIJKLMNÑOPQRSTUVWXYZabcdefghijklmnñopqrstuvwxyz";
    if (booEspacios) set += " ";
    return set + strOtrosCaracteres;
}

bool ctlTextBox::txt_KeyPress(char32_t& key) const {
    if (key == 8 || key == 9) return true;
    if (lngMaxLength_ > 0 && txt_->text().length() >= lngMaxLength_ && !txt_->hasSelectedText())
        return false;
    return acceptsCharacter(key);
}

bool ctlTextBox::acceptsCharacter(char32_t& key) const {
    static const std::u32string forbidden = U"<>[]'\"|*\n\r";
    if (key < 127 && forbidden.find(key) != std::u32string::npos) return false;
    if (key >= 127 && key != U'ñ' && key != U'Ñ') return false;
    if (strFormato_ == "TEXTO" && booMayusculas_) {
        if (key >= 'a' && key <= 'z')
            key = key - 'a' + 'A';
        else if (key == U'ñ')
            key = U'Ñ';
    }
    const QString k = QString::fromUcs4(&key, 1);
    const QString accepted = toQt(strCaracteresAceptados());
    if (!accepted.isEmpty() && !accepted.contains(k, Qt::CaseSensitive)) return false;
    if (!strProhibidos.empty() && toQt(strProhibidos).contains(k, Qt::CaseSensitive)) return false;
    return true;
}

bool ctlTextBox::keepsIntegerBudget(const QString& after) const {
    return keepsIntegerBudget(after, txt_->text());
}

bool ctlTextBox::keepsIntegerBudget(const QString& after, const QString& before) const {
    if (!isNumberFormat(strFormato_)) return true;
    const int budget = lngNumeroMaximoDigitos - lngDecimales;
    if (budget <= 0) return true;
    const int digits = significantIntegerDigits(after);
    return digits <= budget || digits <= significantIntegerDigits(before);
}

void ctlTextBox::Enfocar() {
    // A disabled box takes no focus, so it takes no focus colours either.
    if (!txt_->isEnabled()) return;
    txt_->setFocus(Qt::OtherFocusReason);
    // Only the box that holds its window's focus shows the colours, also while the window
    // is hidden or loading (no focus event comes then).
    if (holdsFocus()) {
        txt_GotFocus();
    } else {
        strValorGotFocus = txt_->text().toStdString();
        txt_->selectAll();
    }
    QCoreApplication::processEvents();
}

void ctlTextBox::strCodigo(const std::string& p_strValor) {
    strCodigo_ = text::ucase(text::trim(p_strValor));
}

int32_t ctlTextBox::lngCodigo() const {
    // No member of the box shows a message, so the silent reading is used.
    return FuncConversionYColecciones::wholeNumberOf(strCodigo_).value_or(0);
}

std::string ctlTextBox::Text() const { return text::trim(txt_->text().toStdString()); }

void ctlTextBox::Text(const std::string& p_strValor) {
    auto* rule = static_cast<TextBoxRule*>(const_cast<QValidator*>(txt_->validator()));
    rule->programSets(true);
    txt_->setText(toQt(text::trim(p_strValor)));
    rule->programSets(false);
}

void ctlTextBox::lngMaxLength(int32_t p_lngValor) {
    if (p_lngValor >= 0) lngMaxLength_ = p_lngValor;
}

void ctlTextBox::strToolTipText(const std::string& p_strValor) {
    txt_->setToolTip(toQt(p_strValor));
}

void ctlTextBox::intAlineacion(int16_t p_intValor) {
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (p_intValor == AlineacionDerecha)
        horizontal = Qt::AlignRight;
    else if (p_intValor == AlineacionCentrada)
        horizontal = Qt::AlignHCenter;
    else if (p_intValor != AlineacionIzquierda)
        return;
    txt_->setAlignment(horizontal | Qt::AlignVCenter);
}

bool ctlTextBox::Enabled() const { return txt_->isEnabled(); }

void ctlTextBox::Enabled(bool p_boovalor) {
    txt_->setEnabled(p_boovalor);
    // The colours follow the state, never half of it: the box that keeps the focus keeps
    // both focus colours (a white background alone left white text on white); any other box
    // is white with black text, and a disabled one keeps the desktop's disabled look.
    if (p_boovalor && holdsFocus())
        setColours(focusBackground(), Qt::white);
    else
        setColours(Qt::white, Qt::black);
}

int32_t ctlTextBox::lngBackColor() const {
    const QColor c = txt_->palette().color(QPalette::Active, QPalette::Base);
    return c.red() + c.green() * 256 + c.blue() * 65536;
}

void ctlTextBox::lngBackColor(int32_t p_lngValor) {
    if (p_lngValor < 0 || p_lngValor > 0xFFFFFF) return;
    QPalette p = txt_->palette();
    const QColor c(p_lngValor & 0xFF, (p_lngValor >> 8) & 0xFF, (p_lngValor >> 16) & 0xFF);
    p.setColor(QPalette::Active, QPalette::Base, c);
    p.setColor(QPalette::Inactive, QPalette::Base, c);
    txt_->setPalette(p);
}

void ctlTextBox::strFormato(const std::string& p_strValor) {
    const std::string f = text::ucase(text::trim(p_strValor));
    strFormato_ = "TEXTO";
    for (const char* known : kFormatos)
        if (f == known) strFormato_ = f;
}

void ctlTextBox::setColours(const QColor& back, const QColor& fore) {
    // The disabled group is left to the desktop, so that a disabled box looks disabled.
    QPalette p = txt_->palette();
    p.setColor(QPalette::Active, QPalette::Base, back);
    p.setColor(QPalette::Inactive, QPalette::Base, back);
    p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Disabled, QPalette::Window));
    p.setColor(QPalette::Active, QPalette::Text, fore);
    p.setColor(QPalette::Inactive, QPalette::Text, fore);
    txt_->setPalette(p);
}

bool ctlTextBox::holdsFocus() const { return txt_->hasFocus() || window()->focusWidget() == txt_; }

void ctlTextBox::txt_GotFocus() {
    strValorGotFocus = txt_->text().toStdString();
    txt_->selectAll();
    setColours(focusBackground(), Qt::white);
    // A box that took the focus while no event came (hidden window) gives up the colours.
    for (ctlTextBox* other : window()->findChildren<ctlTextBox*>())
        if (other != this && other->showsFocusColours()) other->setColours(Qt::white, Qt::black);
}

bool ctlTextBox::showsFocusColours() const {
    return txt_->palette().color(QPalette::Active, QPalette::Base) == focusBackground();
}

void ctlTextBox::txt_LostFocus() {
    txt_->deselect();
    txt_->setCursorPosition(0);
    setColours(Qt::white, Qt::black);
    if (isNumberFormat(strFormato_) && !Text().empty()) aplicarPresupuestoDigitos();
}

void ctlTextBox::aplicarPresupuestoDigitos() {
    std::string signo, entero, decimal;
    BFG_FOR::voidTrocearNumeroAuto(Text(), signo, entero, decimal);
    const int32_t budget = lngNumeroMaximoDigitos - lngDecimales;
    if (budget <= 0) return;
    const size_t decimals = lngDecimales > 0 ? static_cast<size_t>(lngDecimales) : 0;
    if (entero.size() <= static_cast<size_t>(budget) && decimal.size() <= decimals) return;
    if (entero.size() > static_cast<size_t>(budget))
        entero = entero.substr(entero.size() - static_cast<size_t>(budget));
    if (decimal.size() > decimals) decimal.resize(decimals);
    std::string rewritten = signo + (entero.empty() ? "0" : entero);
    if (!decimal.empty()) rewritten += "," + decimal;
    txt_->setText(toQt(rewritten));
}
