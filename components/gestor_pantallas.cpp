// Screen manager: definitions, bindings of controls by object name, copies and the pick dialog.
#include "components/gestor_pantallas.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QVariant>

#include "components/generador_sql.h"
#include "platform/error.h"
#include "platform/msgbox.h"
#include "platform/qt/ui_helpers.h"
#include "platform/registry.h"
#include "platform/text.h"

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
std::string ss(const QString& s) { return s.toStdString(); }
std::string fold(const std::string& s) { return text::ucase(text::trim(s)); }

bool tienePropiedad(const QObject* o, const char* nombre) {
    return o->metaObject()->indexOfProperty(nombre) >= 0;
}

long numero(const std::string& s) {
    std::string t = text::trim(s);
    return t.empty() || !text::isDigits(t) ? 0 : std::stol(t);
}

bool marca(const std::string& s) {
    std::string f = fold(s);
    return f == "S" || f == "X";
}

bool leerTabla(IRecuperarDatos& bd, const std::string& tabla,
               const std::vector<std::string>& campos, const std::vector<std::string>& orden,
               Collection& filas) {
    Collection colCampos, colTablas, colOpciones, colOrden;
    for (const auto& c : campos) colCampos.Add(Variant(c));
    colTablas.Add(Variant(tabla));
    for (const auto& c : orden) colOrden.Add(Variant(c));
    return bd.booRecuperarDatos(colCampos, colTablas, colOpciones, colOrden, filas);
}

std::string celda(const Collection& fila, long i) { return text::trim(fila.Item(i).toString()); }

bool esMarcable(const QWidget* w) {
    auto b = qobject_cast<const QAbstractButton*>(w);
    return b && b->isCheckable() && !controles::adaptador(w);
}

bool esNumerico(const std::string& formato) {
    return formato == "IMPORTE" || formato == "NUMERO" || formato == "CODIGO";
}

// The caption a control shows, for the controls that have one.
bool leerTitulo(QObject* o, QString& titulo) {
    if (auto b = qobject_cast<QAbstractButton*>(o))
        titulo = b->text();
    else if (auto l = qobject_cast<QLabel*>(o))
        titulo = l->text();
    else if (auto g = qobject_cast<QGroupBox*>(o))
        titulo = g->title();
    else if (auto a = qobject_cast<QAction*>(o))
        titulo = a->text();
    else if (auto m = qobject_cast<QMenu*>(o))
        titulo = m->title();
    else
        return false;
    return true;
}

void ponerTitulo(QObject* o, const QString& titulo) {
    if (auto b = qobject_cast<QAbstractButton*>(o))
        b->setText(titulo);
    else if (auto l = qobject_cast<QLabel*>(o))
        l->setText(titulo);
    else if (auto g = qobject_cast<QGroupBox*>(o))
        g->setTitle(titulo);
    else if (auto a = qobject_cast<QAction*>(o))
        a->setText(titulo);
    else if (auto m = qobject_cast<QMenu*>(o))
        m->setTitle(titulo);
    else if (tienePropiedad(o, "Caption"))
        o->setProperty("Caption", titulo);
    else if (auto w = qobject_cast<QWidget*>(o))
        w->setWindowTitle(titulo);
}

QObject* buscar(QWidget& ventana, const std::string& nombre) {
    if (ventana.objectName() == qs(nombre)) return &ventana;
    return ventana.findChild<QObject*>(qs(nombre));
}

std::string textoDe(const Variant& v, const EnlaceControl& e) {
    switch (v.type()) {
    case VarType::Currency:
        return controles::importePantalla(*v.get<Currency>(),
                                          e.decimales > 0 ? int(e.decimales) : 2);
    case VarType::Boolean: return v.toBool() ? "S" : "N";
    case VarType::Empty:
    case VarType::Null: return "";
    default: return v.toString();
    }
}

Variant valorDe(QWidget* w, const Variant& actual, const EnlaceControl& e) {
    if (esMarcable(w)) {
        bool marcado = static_cast<QAbstractButton*>(w)->isChecked();
        if (actual.type() == VarType::Boolean) return Variant(marcado);
        return Variant(std::string(marcado ? "S" : "N"));
    }
    std::string t = text::trim(controles::strTexto(w));
    switch (actual.type()) {
    case VarType::Currency:
        return Variant(controles::importeDesdePantalla(t, e.decimales > 0 ? int(e.decimales) : 2));
    case VarType::Long: {
        std::string d = text::replaceAll(t, ".", "");
        if (d.empty() || !text::isNumeric(d)) return Variant(int32_t(0));
        return Variant(Variant(d).toLong());
    }
    case VarType::Integer: {
        std::string d = text::replaceAll(t, ".", "");
        if (d.empty() || !text::isNumeric(d)) return Variant(int16_t(0));
        return Variant(Variant(d).toInteger());
    }
    case VarType::Boolean: {
        std::string f = fold(t);
        return Variant(f == "S" || f == "X");
    }
    default: break;
    }
    if (e.formato == "FECHA") {
        auto f = conversion::leerFecha(t);
        if (f) return Variant(conversion::fechaPantalla(*f));
    }
    return Variant(t);
}

}  // namespace

namespace controles {

namespace {
std::vector<std::shared_ptr<AdaptadorControl>>& adaptadores() {
    static std::vector<std::shared_ptr<AdaptadorControl>> lista;
    return lista;
}
}  // namespace

void registrarAdaptador(std::shared_ptr<AdaptadorControl> a) {
    if (a) adaptadores().push_back(std::move(a));
}

const AdaptadorControl* adaptador(const QWidget* w) {
    auto& l = adaptadores();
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
    if (tienePropiedad(w, "Text")) return ss(w->property("Text").toString());
    if (auto l = qobject_cast<const QLineEdit*>(w)) return ss(l->text());
    if (auto t = qobject_cast<const QPlainTextEdit*>(w)) return ss(t->toPlainText());
    if (auto t = qobject_cast<const QTextEdit*>(w)) return ss(t->toPlainText());
    if (auto c = qobject_cast<const QComboBox*>(w)) return ss(c->currentText());
    if (auto l = qobject_cast<const QLabel*>(w)) return ss(l->text());
    if (auto b = qobject_cast<const QAbstractButton*>(w)) {
        return b->isCheckable() ? (b->isChecked() ? "S" : "N") : ss(b->text());
    }
    if (auto l = w->findChild<QLineEdit*>()) return ss(l->text());
    return "";
}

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
            b->setChecked(f == "S" || f == "X" || f == "TRUE");
        } else {
            b->setText(qs(valor));
        }
        return;
    }
    if (auto l = w->findChild<QLineEdit*>()) l->setText(qs(valor));
}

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
    if (r.isZero()) return "";
    int64_t raw = r.raw();
    bool negativo = raw < 0;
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
        std::string f = text::zeroPad(static_cast<long long>(fraccion), 4);
        s += "," + f.substr(0, static_cast<size_t>(decimales));
    }
    return s;
}

Currency importeDesdePantalla(const std::string& texto, int decimales) {
    std::string t = text::trim(texto);
    if (t.empty()) return Currency();
    char sep = ',';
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
        if (c < '0' || c > '9') continue;
        (enDecimales ? decs : enteros) += c;
    }
    if (enteros.empty()) enteros = "0";
    std::string db = (negativo ? "-" : "") + enteros + (decs.empty() ? "" : "." + decs);
    auto c = Currency::parse(db);
    if (!c) throw VbError(vberr::Overflow, "Importe demasiado grande");
    return c->rounded(decimales);
}

}  // namespace controles

// ---- screen object -------------------------------------------------------------------

const EnlaceControl* clsPantalla::enlace(const std::string& objeto,
                                         const std::string& propiedad) const {
    for (const auto& e : Enlaces) {
        if (fold(e.objeto) == fold(objeto) && fold(e.propiedad) == fold(propiedad)) return &e;
    }
    return nullptr;
}

bool clsPantalla::booInicializarPantalla(QWidget& p_Ventana, const std::string& p_strIdioma,
                                         bool p_booTitulo) {
    bool eus = controles::esBasque(p_strIdioma);
    if (p_booTitulo) {
        const std::string& t = eus ? strTituloEus : strTituloCas;
        if (!t.empty()) p_Ventana.setWindowTitle(qs(t));
    }
    std::vector<QObject*> hechos;
    for (const auto& t : Textos) {
        QObject* o = buscar(p_Ventana, t.control);
        if (!o) continue;
        ponerTitulo(o, qs(eus ? t.eus : t.cas));
        hechos.push_back(o);
    }
    // Captions marked as data for the screen manager keep no visible mark.
    QList<QObject*> todos = p_Ventana.findChildren<QObject*>();
    for (QObject* o : todos) {
        if (std::find(hechos.begin(), hechos.end(), o) != hechos.end()) continue;
        QString titulo;
        if (!leerTitulo(o, titulo)) continue;
        if (titulo.endsWith('_') || titulo.endsWith('#')) {
            titulo.chop(1);
            ponerTitulo(o, titulo);
        }
    }
    // Message boxes over this window speak its language; its captions stay whole.
    p_Ventana.setProperty("kestroIdioma", qs(eus ? "E" : "C"));
    ui::keepTextsWhole(p_Ventana);
    return true;
}

// The bound property and control of a link; nullptr when Datos holds no instance of its type.
// A missing property or control is an error of the window's definition.
Variant* clsPantalla::enlazado(QWidget& p_Ventana, Collection& p_Datos, const EnlaceControl& e,
                               QWidget*& w) const {
    if (!p_Datos.Exists(e.objeto)) return nullptr;
    CollectionPtr inst = p_Datos.Item(e.objeto).toCollection();
    if (!inst->Exists(e.propiedad)) {
        throw VbError(
            5, "No existe la propiedad '" + e.propiedad + "' en el objeto '" + e.objeto + "'");
    }
    w = qobject_cast<QWidget*>(buscar(p_Ventana, e.control));
    if (!w)
        throw VbError(
            5, "No existe el control '" + e.control + "' en la pantalla '" + strNombre + "'");
    return &inst->Item(std::string_view(e.propiedad));
}

bool clsPantalla::boomem_pan(QWidget& p_Ventana, Collection& p_Datos, const ObjectPtr&,
                             const std::string&) {
    for (const auto& e : Enlaces) {
        QWidget* w = nullptr;
        Variant* valor = enlazado(p_Ventana, p_Datos, e, w);
        if (!valor) continue;
        const Variant& v = *valor;
        if (esMarcable(w)) {
            std::string f = fold(textoDe(v, e));
            static_cast<QAbstractButton*>(w)->setChecked(f == "S" || f == "X");
        } else {
            controles::asignarTexto(w, textoDe(v, e));
        }
    }
    return true;
}

bool clsPantalla::booPAN_MEM(QWidget& p_Ventana, Collection& p_Datos, const ObjectPtr&,
                             const std::string&) {
    for (const auto& e : Enlaces) {
        QWidget* w = nullptr;
        Variant* valor = enlazado(p_Ventana, p_Datos, e, w);
        if (!valor) continue;
        Variant& v = *valor;
        v = valorDe(w, v, e);
    }
    return true;
}

// ---- manager -------------------------------------------------------------------------

clsGestorPantallas::clsGestorPantallas()
    : pantallas_(Collection::create()), pantallasDatos_(Collection::create()) {}

bool clsGestorPantallas::booCargarGestorPantallas(IRecuperarDatos& p_BDLocal) {
    try {
        pantallas_->Clear();
        pantallasDatos_->Clear();
        Collection filas;
        if (!leerTabla(p_BDLocal, "PANTALLAS", {"PANTALLA", "TXT_CAS", "TXT_EUS"}, {"PANTALLA"},
                       filas)) {
            return false;
        }
        for (long i = 1; i <= filas.Count(); ++i) {
            Collection& f = *filas.collectionAt(i);
            auto p = std::make_shared<clsPantalla>();
            p->strNombre = celda(f, 1);
            p->strTituloCas = celda(f, 2);
            p->strTituloEus = celda(f, 3);
            pantallas_->Add(Variant(p), p->strNombre);
            pantallasDatos_->Add(Variant(p), p->strNombre);
        }
        auto de = [&](const std::string& nombre) -> clsPantalla& {
            if (!pantallas_->Exists(nombre)) {
                throw VbError(5, "Pantalla no definida: '" + nombre + "'");
            }
            return *std::dynamic_pointer_cast<clsPantalla>(
                pantallas_->Item(std::string_view(nombre)).toObject());
        };

        Collection textos;
        if (!leerTabla(p_BDLocal, "PANTALLAS_TEXTOS",
                       {"PANTALLA", "CONTROL", "TXT_CAS", "TXT_EUS"}, {"PANTALLA", "CONTROL"},
                       textos)) {
            return false;
        }
        for (long i = 1; i <= textos.Count(); ++i) {
            Collection& f = *textos.collectionAt(i);
            de(celda(f, 1))
                .Textos.push_back({celda(f, 2), f.Item(3).toString(), f.Item(4).toString()});
        }

        Collection enlaces;
        if (!leerTabla(
                p_BDLocal, "PANTALLAS_CONTROLES",
                {"PANTALLA", "CONTROL", "OBJETO", "PROPIEDAD", "FORMATO", "LONGITUD", "DIGITOS",
                 "DECIMALES", "SIGNO", "MAYUSCULAS", "CARACTERES", "OTROS", "ALINEACION"},
                {"PANTALLA", "CONTROL"}, enlaces)) {
            return false;
        }
        for (long i = 1; i <= enlaces.Count(); ++i) {
            Collection& f = *enlaces.collectionAt(i);
            EnlaceControl e;
            e.control = celda(f, 2);
            e.objeto = celda(f, 3);
            e.propiedad = celda(f, 4);
            e.formato = fold(celda(f, 5));
            if (e.formato.empty()) e.formato = "TEXTO";
            e.longitud = numero(celda(f, 6));
            e.digitos = numero(celda(f, 7));
            e.decimales = numero(celda(f, 8));
            e.signo = marca(celda(f, 9));
            e.mayusculas = marca(celda(f, 10));
            e.caracteres = fold(celda(f, 11));
            e.otros = f.Item(12).toString();
            e.alineacion = fold(celda(f, 13));
            de(celda(f, 1)).Enlaces.push_back(e);
        }
        return true;
    } catch (const std::exception& e) {
        ui::MsgBox(e.what(), ui::Information, "booCargarGestorPantallas");
        return false;
    }
}

PantallaPtr clsGestorPantallas::Pantalla(const std::string& p_strNombre) const {
    if (!pantallas_->Exists(p_strNombre)) {
        throw VbError(5, "No existe la pantalla '" + p_strNombre + "'");
    }
    return std::dynamic_pointer_cast<clsPantalla>(
        pantallas_->Item(std::string_view(p_strNombre)).toObject());
}

void clsGestorPantallas::booPrepararPantalla(QWidget& p_Ventana, const ObjectPtr&,
                                             const std::string& p_strNombre, const std::string&) {
    PantallaPtr p = Pantalla(p_strNombre);
    for (const auto& e : p->Enlaces) {
        auto w = qobject_cast<QWidget*>(buscar(p_Ventana, e.control));
        if (!w)
            throw VbError(5, "No existe el control '" + e.control + "' en la pantalla '"
                                 + p_strNombre + "'");
        std::string al = e.alineacion;
        if (al.empty()) al = esNumerico(e.formato) ? "D" : "I";
        Qt::Alignment alin = al == "D"   ? Qt::AlignRight
                             : al == "C" ? Qt::AlignHCenter
                                         : Qt::AlignLeft;
        if (auto a = controles::adaptador(w)) {
            EnlaceControl conAlineacion = e;
            conAlineacion.alineacion = al;
            a->aplicarFormato(w, conAlineacion);
        } else if (auto l = qobject_cast<QLineEdit*>(w)) {
            l->setMaxLength(e.longitud > 0 ? int(e.longitud) : 32767);
            l->setAlignment(alin | Qt::AlignVCenter);
        }
    }
}

QWidget* clsGestorPantallas::control(const std::string& objeto, const std::string& propiedad,
                                     QWidget& ventana, const std::string& nombre) const {
    PantallaPtr p = Pantalla(nombre);
    const EnlaceControl* e = p->enlace(objeto, propiedad);
    if (!e) {
        throw VbError(5, "La propiedad '" + objeto + "." + propiedad
                             + "' no tiene control en la pantalla '" + nombre + "'");
    }
    auto w = qobject_cast<QWidget*>(buscar(ventana, e->control));
    if (!w)
        throw VbError(5,
                      "No existe el control '" + e->control + "' en la pantalla '" + nombre + "'");
    return w;
}

void clsGestorPantallas::EnfocarControl(const std::string& p_strObjeto,
                                        const std::string& p_strPropiedad, QWidget& p_Ventana,
                                        const std::string& p_strNombre) {
    QWidget* w = control(p_strObjeto, p_strPropiedad, p_Ventana, p_strNombre);
    controles::enfocar(w);
}

void clsGestorPantallas::HabilitarControl(const std::string& p_strObjeto,
                                          const std::string& p_strPropiedad, QWidget& p_Ventana,
                                          const std::string& p_strNombre) {
    QWidget* w = control(p_strObjeto, p_strPropiedad, p_Ventana, p_strNombre);
    controles::habilitar(w, true);
}

void clsGestorPantallas::DeshabilitarControl(const std::string& p_strObjeto,
                                             const std::string& p_strPropiedad, QWidget& p_Ventana,
                                             const std::string& p_strNombre) {
    QWidget* w = control(p_strObjeto, p_strPropiedad, p_Ventana, p_strNombre);
    controles::habilitar(w, false);
}

void clsGestorPantallas::AsignarValorControl(const std::string& p_strObjeto,
                                             const std::string& p_strPropiedad,
                                             const std::string& p_strValor, QWidget& p_Ventana,
                                             const std::string& p_strNombre) {
    controles::asignarTexto(control(p_strObjeto, p_strPropiedad, p_Ventana, p_strNombre),
                            p_strValor);
}

void clsGestorPantallas::ObtenerControl(QWidget& p_Ventana, const std::string& p_strNombre,
                                        const std::string& p_strObjeto,
                                        const std::string& p_strPropiedad, QWidget*& p_Control) {
    p_Control = control(p_strObjeto, p_strPropiedad, p_Ventana, p_strNombre);
}

bool clsGestorPantallas::booSeleccionarDeLista(Collection& p_Lista, const std::string& p_strIdioma,
                                               std::string& p_strCodigo,
                                               std::string& p_strDescripcion,
                                               const std::string& p_strTitulo, long p_lngSeleccion,
                                               long p_lngAncho, bool p_booMostrarCodigo,
                                               const std::string& p_strTexto1,
                                               const std::string& p_strTexto2) {
    bool eus = controles::esBasque(p_strIdioma);
    QDialog dlg(QApplication::activeWindow());
    dlg.setObjectName("F_SELECCION_LISTA");
    dlg.setWindowTitle(qs(p_strTitulo));
    dlg.setModal(true);
    auto lay = new QVBoxLayout(&dlg);
    auto etiqueta = new QLabel(qs(p_strTexto1), &dlg);
    etiqueta->setObjectName("lblTexto");
    lay->addWidget(etiqueta);
    auto tabla = new QTableWidget(int(p_Lista.Count()), 2, &dlg);
    tabla->setObjectName("grdLista");
    tabla->setHorizontalHeaderLabels({eus ? "Kodea" : "Código", qs(p_strTexto2)});
    tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabla->setSelectionMode(QAbstractItemView::SingleSelection);
    tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabla->verticalHeader()->setVisible(false);
    tabla->horizontalHeader()->setStretchLastSection(true);
    tabla->setColumnHidden(0, !p_booMostrarCodigo);
    std::vector<std::pair<std::string, std::string>> items;
    for (long i = 1; i <= p_Lista.Count(); ++i) {
        CollectionPtr it = p_Lista.collectionAt(i);
        std::string cod = it->Item("CODIGO").toString();
        std::string des = it->Item(eus ? "DES_EUS" : "DES_CAS").toString();
        items.emplace_back(cod, des);
        tabla->setItem(int(i - 1), 0, new QTableWidgetItem(qs(cod)));
        tabla->setItem(int(i - 1), 1, new QTableWidgetItem(qs(des)));
    }
    if (!items.empty()) {
        long sel =
            p_lngSeleccion >= 1 && p_lngSeleccion <= long(items.size()) ? p_lngSeleccion : 1;
        tabla->selectRow(int(sel - 1));
    }
    lay->addWidget(tabla);
    auto botones = new QHBoxLayout();
    auto aceptar = new QPushButton(eus ? "Onartu" : "Aceptar", &dlg);
    aceptar->setObjectName("cmdAceptar");
    aceptar->setDefault(true);
    auto cancelar = new QPushButton(eus ? "Utzi" : "Cancelar", &dlg);
    cancelar->setObjectName("cmdCancelar");
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    lay->addLayout(botones);
    QObject::connect(aceptar, &QPushButton::clicked, &dlg, &QDialog::accept);
    QObject::connect(cancelar, &QPushButton::clicked, &dlg, &QDialog::reject);
    QObject::connect(tabla, &QTableWidget::cellDoubleClicked, &dlg, &QDialog::accept);
    dlg.resize(p_lngAncho > 0 ? int(p_lngAncho) : 480, 360);

    if (dlg.exec() != QDialog::Accepted) return false;
    int fila = tabla->currentRow();
    auto sel = tabla->selectionModel()->selectedRows();
    if (!sel.isEmpty()) fila = sel.first().row();
    if (fila < 0 || fila >= int(items.size())) return false;
    p_strCodigo = items[size_t(fila)].first;
    p_strDescripcion = items[size_t(fila)].second;
    return true;
}

void registerComponentes() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    registry::registerClass(clsGestorPantallas::ClassId, clsGestorPantallas::ProgId,
                            [] { return ObjectPtr(std::make_shared<clsGestorPantallas>()); });
    registry::registerClass(clsGeneradorSQL::ClassId, clsGeneradorSQL::ProgId,
                            [] { return ObjectPtr(std::make_shared<clsGeneradorSQL>()); });
}
