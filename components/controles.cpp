// The controls of the screens: adapters for controls of our own, and reading, writing,
// focusing and enabling a control whatever its kind, with the screen text of an amount.
#include "components/gestor_pantallas.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>

#include "components/gestor_pantallas_comun.h"
#include "platform/error.h"
#include "platform/text.h"

using namespace pantallas;

namespace controles {

namespace {
// Reads, writes, focuses and enables a widget without the caller knowing its class, and converts
// amounts to and from screen text. A registered adapter that accepts the widget takes precedence;
// otherwise strTexto and asignarTexto try a "Text" property, then the known Qt classes, then a
// line edit inside the widget. The adapters sit in one static list created on first use, so they
// can be registered before main starts. They must be registered before the widgets they serve are
// used, since the list is searched again on each call.
std::vector<std::shared_ptr<AdaptadorControl>>& adaptadores() {
    static std::vector<std::shared_ptr<AdaptadorControl>> lista;
    return lista;
}
}  // namespace

// A null adapter is ignored. The list shares ownership and is never shortened here, so the
// pointers adaptador returns stay good while the program runs.
void registrarAdaptador(std::shared_ptr<AdaptadorControl> a) {
    if (a) adaptadores().push_back(std::move(a));
}

const AdaptadorControl* adaptador(const QWidget* w) {
    auto& l = adaptadores();
    // Searched from the newest, so an adapter registered later overrides an earlier one that
    // accepts the same widget.
    for (auto it = l.rbegin(); it != l.rend(); ++it) {
        if ((*it)->acepta(w)) return it->get();
    }
    return nullptr;
}

void enfocar(QWidget* w) {
    if (!w) return;
    if (auto a = adaptador(w)) {
        a->enfocar(w);
        return;
    }
    w->setFocus(Qt::OtherFocusReason);
}

void habilitar(QWidget* w, bool habilitado) {
    if (!w) return;
    if (auto a = adaptador(w)) {
        a->habilitar(w, habilitado);
        return;
    }
    w->setEnabled(habilitado);
}

bool esBasque(const std::string& idioma) { return fold(idioma) == "E"; }

std::string strTexto(const QWidget* w) {
    if (!w) return "";
    if (auto a = adaptador(w)) return a->texto(w);
    // Qt property names are case-sensitive: this "Text" is not the "text" that QLineEdit declares
    // itself.
    if (tienePropiedad(w, "Text")) return ss(w->property("Text").toString());
    if (auto l = qobject_cast<const QLineEdit*>(w)) return ss(l->text());
    if (auto t = qobject_cast<const QPlainTextEdit*>(w)) return ss(t->toPlainText());
    if (auto t = qobject_cast<const QTextEdit*>(w)) return ss(t->toPlainText());
    if (auto c = qobject_cast<const QComboBox*>(w)) return ss(c->currentText());
    if (auto l = qobject_cast<const QLabel*>(w)) return ss(l->text());
    if (auto b = qobject_cast<const QAbstractButton*>(w)) {
        // A checkable button gives its state as "S" or "N", not its caption; asignarTexto takes
        // the same letters back.
        return b->isCheckable() ? (b->isChecked() ? "S" : "N") : ss(b->text());
    }
    if (auto l = w->findChild<QLineEdit*>()) return ss(l->text());
    return "";
}

// Tries the kinds in the same order as strTexto, so that a value is written to the place it will
// be read from. A new kind of control has to be added to both.
void asignarTexto(QWidget* w, const std::string& valor) {
    if (!w) return;
    if (auto a = adaptador(w)) {
        a->asignarTexto(w, valor);
        return;
    }
    if (tienePropiedad(w, "Text")) {
        w->setProperty("Text", qs(valor));
        return;
    }
    if (auto l = qobject_cast<QLineEdit*>(w)) {
        l->setText(qs(valor));
        return;
    }
    if (auto t = qobject_cast<QPlainTextEdit*>(w)) {
        t->setPlainText(qs(valor));
        return;
    }
    if (auto t = qobject_cast<QTextEdit*>(w)) {
        t->setPlainText(qs(valor));
        return;
    }
    if (auto c = qobject_cast<QComboBox*>(w)) {
        // A text missing from the list of a combo that is not editable changes nothing: the
        // earlier choice stays.
        int i = c->findText(qs(valor));
        if (i >= 0)
            c->setCurrentIndex(i);
        else if (c->isEditable())
            c->setEditText(qs(valor));
        return;
    }
    if (auto l = qobject_cast<QLabel*>(w)) {
        l->setText(qs(valor));
        return;
    }
    if (auto b = qobject_cast<QAbstractButton*>(w)) {
        if (b->isCheckable()) {
            std::string f = fold(valor);
            // Other values, the empty one included, uncheck the button.
            b->setChecked(f == "S" || f == "X" || f == "TRUE");
        } else {
            b->setText(qs(valor));
        }
        return;
    }
    if (auto l = w->findChild<QLineEdit*>()) l->setText(qs(valor));
}

// The "Index" property wins over the name. Otherwise the digits after the last underscore count:
// "Cmd_12" gives 12, while "Cmd", "Cmd_" and "Cmd_a" give -1.
long lngIndice(const QWidget* w) {
    if (!w) return -1;
    QVariant v = w->property("Index");
    if (v.isValid()) return v.toInt();
    std::string n = ss(w->objectName());
    auto p = n.rfind('_');
    if (p == std::string::npos || p + 1 >= n.size()) return -1;
    std::string d = n.substr(p + 1);
    return text::isDigits(d) ? std::stol(d) : -1;
}

std::string importePantalla(const Currency& importe, int decimales) {
    Currency r = importe.rounded(decimales);
    // Zero shows as blank, unlike in importeEnGrid. It is tested after rounding, so 0.004 with 2
    // decimals is blank too.
    if (r.isZero()) return "";
    int64_t raw = r.raw();
    bool negativo = raw < 0;
    // Adding 1 before the sign change and again afterwards keeps the lowest int64_t from
    // overflowing.
    uint64_t a = negativo ? uint64_t(-(raw + 1)) + 1 : uint64_t(raw);
    uint64_t enteros = a / Currency::Scale;
    uint64_t fraccion = a % Currency::Scale;
    std::string d = std::to_string(enteros);
    std::string agrupado;
    int n = 0;
    for (auto it = d.rbegin(); it != d.rend(); ++it) {
        if (n > 0 && n % 3 == 0) agrupado.insert(agrupado.begin(), '.');
        agrupado.insert(agrupado.begin(), *it);
        ++n;
    }
    std::string s = (negativo ? "-" : "") + agrupado;
    if (decimales > 0) {
        // The padding keeps leading zeros: for 0.05 the fraction is 500, padded to "0500" and cut
        // to "05"; unpadded it would read "50".
        std::string f = text::zeroPad(static_cast<long long>(fraccion), 4);
        s += "," + f.substr(0, static_cast<size_t>(decimales));
    }
    return s;
}

Currency importeDesdePantalla(const std::string& texto, int decimales) {
    std::string t = text::trim(texto);
    if (t.empty()) return Currency();
    char sep = ',';
    // With a comma present, dots are grouping. Without one, a single dot is the decimal sign and
    // several are grouping: "12.5" is 12.5 and "1.234.567" is 1234567.
    if (t.find(',') == std::string::npos) {
        size_t puntos = 0;
        for (char c : t) puntos += c == '.';
        if (puntos == 1) sep = '.';
    }
    bool negativo = false;
    std::string enteros, decs;
    bool enDecimales = false;
    bool inicio = true;
    for (char c : t) {
        // A sign counts just as the first character; later ones are dropped like other signs.
        if (inicio && (c == '-' || c == '+')) {
            negativo = c == '-';
            inicio = false;
            continue;
        }
        inicio = false;
        if (c == sep && !enDecimales) {
            enDecimales = true;
            continue;
        }
        // Skips grouping dots, blanks and currency signs, so "1.234,50 €" is read as 1234.50.
        if (c < '0' || c > '9') continue;
        (enDecimales ? decs : enteros) += c;
    }
    // Lets ",5" through as "0.5"; text without digits ends up as zero.
    if (enteros.empty()) enteros = "0";
    std::string db = (negativo ? "-" : "") + enteros + (decs.empty() ? "" : "." + decs);
    auto c = Currency::parse(db);
    // The text built above holds digits, a sign and one point at most, so a failure to parse is
    // reported as an amount out of range.
    if (!c) throw VbError(vberr::Overflow, "Importe demasiado grande");
    return c->rounded(decimales);
}

}  // namespace controles
