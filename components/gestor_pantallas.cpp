// Screen manager: definitions, bindings of controls by object name and copies between the
// controls and the object instances. The controls' texts and the pick dialog are beside it.
#include "components/gestor_pantallas.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaObject>

#include "components/generador_sql.h"
#include "components/gestor_pantallas_comun.h"
#include "platform/error.h"
#include "platform/msgbox.h"
#include "platform/qt/ui_helpers.h"
#include "platform/registry.h"
#include "platform/text.h"

namespace pantallas {

// Loads screen definitions, each with its captions and its links between controls and object
// properties, and applies them to Qt windows. Controls are found by object name; links are found
// by object and property name, compared without case or outer blanks. Data goes to the window
// through boomem_pan and returns through booPAN_MEM, both going over the same links, with the type
// held by each property deciding the conversion. booCargarGestorPantallas must run before a screen
// is asked for. The load catches its errors and shows a box, while the other members let VbError
// reach the caller.
QString qs(const std::string& s) { return QString::fromStdString(s); }
std::string ss(const QString& s) { return s.toStdString(); }
std::string fold(const std::string& s) { return text::ucase(text::trim(s)); }

// Asks the class's meta-object, so a dynamic property set on a single object does not count.
bool tienePropiedad(const QObject* o, const char* nombre) {
    return o->metaObject()->indexOfProperty(nombre) >= 0;
}

}  // namespace pantallas

using namespace pantallas;

namespace {

// An empty text, or one that isDigits refuses, gives 0, which the code below takes as "not set"
// for lengths and decimals.
long numero(const std::string& s) {
    std::string t = text::trim(s);
    return t.empty() || !text::isDigits(t) ? 0 : std::stol(t);
}

bool marca(const std::string& s) {
    std::string f = fold(s);
    return f == "S" || f == "X";
}

// Each position in a row matches the position of the name in campos, counted from 1, so the celda
// indices in the load must move along with these lists.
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

// A control with an adapter is handled through its text even if it is a checkable button, so the
// adapter test has to stay part of this answer.
bool esMarcable(const QWidget* w) {
    auto b = qobject_cast<const QAbstractButton*>(w);
    return b && b->isCheckable() && !controles::adaptador(w);
}

// Expects a folded format, as the load leaves it. Decides only the default alignment.
bool esNumerico(const std::string& formato) {
    return formato == "IMPORTE" || formato == "NUMERO" || formato == "CODIGO";
}

// The caption a control shows, for the controls that have one.
bool leerTitulo(QObject* o, QString& titulo) {
    // False means the control has no caption here. A QLineEdit is such a case, so its contents are
    // not taken for a caption when marks are removed.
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

// Reaches further than leerTitulo: a control with a declared Caption property gets its text there,
// and another widget gets it as window title. The Caption test must come before the QWidget one,
// which would otherwise catch those controls first.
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

// The window is tested on its own because findChild searches only its descendants. Gives nullptr
// when no object has the name.
QObject* buscar(QWidget& ventana, const std::string& nombre) {
    if (ventana.objectName() == qs(nombre)) return &ventana;
    return ventana.findChild<QObject*>(qs(nombre));
}

std::string textoDe(const Variant& v, const EnlaceControl& e) {
    switch (v.type()) {
    case VarType::Currency:
        // decimales is 0 when its cell is empty, and then two decimals are shown. valorDe applies
        // the same rule, so an amount is read with as many decimals as it was shown with.
        return controles::importePantalla(*v.get<Currency>(),
                                          e.decimales > 0 ? int(e.decimales) : 2);
    case VarType::Boolean: return v.toBool() ? "S" : "N";
    case VarType::Empty:
    case VarType::Null: return "";
    default: return v.toString();
    }
}

// Counterpart of textoDe: the result takes its type from actual, so that a property holding a
// number, an amount or a Boolean still does after a screen copy.
Variant valorDe(QWidget* w, const Variant& actual, const EnlaceControl& e) {
    if (esMarcable(w)) {
        // The static cast holds because esMarcable has already checked the class.
        bool marcado = static_cast<QAbstractButton*>(w)->isChecked();
        if (actual.type() == VarType::Boolean) return Variant(marcado);
        return Variant(std::string(marcado ? "S" : "N"));
    }
    std::string t = text::trim(controles::strTexto(w));
    switch (actual.type()) {
    case VarType::Currency:
        return Variant(controles::importeDesdePantalla(t, e.decimales > 0 ? int(e.decimales) : 2));
    case VarType::Long: {
        // Dots are taken as thousands separators: "1.234" becomes "1234" and then 1234. A blank or
        // non-numeric text gives 0 and not an error.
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
    // "5/3/2024" is stored as "05-03-2024", the same form that valorDesdeBase gives for a row's
    // date. A text that is no date stays as typed, so checking it is left to others.
    if (e.formato == "FECHA") {
        auto f = conversion::leerFecha(t);
        if (f) return Variant(conversion::fechaPantalla(*f));
    }
    return Variant(t);
}

}  // namespace

// ---- screen object -------------------------------------------------------------------

const EnlaceControl* clsPantalla::enlace(const std::string& objeto,
                                         const std::string& propiedad) const {
    // The first match wins. The pointer refers to an element of Enlaces, so it must not be kept
    // across a change to that list.
    for (const auto& e : Enlaces) {
        if (fold(e.objeto) == fold(objeto) && fold(e.propiedad) == fold(propiedad)) return &e;
    }
    return nullptr;
}

bool clsPantalla::booInicializarPantalla(QWidget& p_Ventana, const std::string& p_strIdioma,
                                         bool p_booTitulo) {
    // There are two languages: what esBasque does not accept is shown in Spanish.
    bool eus = controles::esBasque(p_strIdioma);
    if (p_booTitulo) {
        const std::string& t = eus ? strTituloEus : strTituloCas;
        // An empty title in the definitions leaves the window's own title alone.
        if (!t.empty()) p_Ventana.setWindowTitle(qs(t));
    }
    // Remembers the objects given a defined caption, so that one ending in "_" or "#" on purpose
    // is not cut below.
    std::vector<QObject*> hechos;
    for (const auto& t : Textos) {
        QObject* o = buscar(p_Ventana, t.control);
        // A caption for a control that the window lacks is skipped, while a missing control in a
        // link raises an error in enlazado.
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
        // Just one character goes: "Nombre_" becomes "Nombre", but "A__" becomes "A_". The
        // window's own title is not reached, as findChildren returns descendants only.
        if (titulo.endsWith('_') || titulo.endsWith('#')) {
            titulo.chop(1);
            ponerTitulo(o, titulo);
        }
    }
    // Message boxes over this window speak its language; its captions stay whole.
    p_Ventana.setProperty("kestroIdioma", qs(eus ? "E" : "C"));
    // Comes after the captions have their final texts in the chosen language.
    ui::keepTextsWhole(p_Ventana);
    return true;
}

// The bound property and control of a link; nullptr when Datos holds no instance of its type.
// A missing property or control is an error of the window's definition.
Variant* clsPantalla::enlazado(QWidget& p_Ventana, Collection& p_Datos, const EnlaceControl& e,
                               QWidget*& w) const {
    // w is set only on the way to a non-null result, so callers must test the pointer before using
    // the control. The pointer leads into the instance itself, and writing through it changes the
    // caller's data.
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
    // Objects absent from p_Datos are passed over, so a window can be filled in parts. Links are
    // copied one by one: an error at the third leaves the first two already shown.
    for (const auto& e : Enlaces) {
        QWidget* w = nullptr;
        Variant* valor = enlazado(p_Ventana, p_Datos, e, w);
        if (!valor) continue;
        const Variant& v = *valor;
        if (esMarcable(w)) {
            // A Boolean arrives here as "S" or "N" from textoDe, so Boolean and text properties
            // share one test.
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
        // The old value is passed in for its type before being replaced. A property that was Empty
        // or Null has no type to keep and becomes a text.
        v = valorDe(w, v, e);
    }
    return true;
}

// ---- manager -------------------------------------------------------------------------

clsGestorPantallas::clsGestorPantallas()
    : pantallas_(Collection::create()), pantallasDatos_(Collection::create()) {}

bool clsGestorPantallas::booCargarGestorPantallas(IRecuperarDatos& p_BDLocal) {
    try {
        // Both collections are emptied so that a repeated load starts afresh.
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
            // Both collections hold the same object, so captions and links added later through one
            // are seen through the other.
            pantallas_->Add(Variant(p), p->strNombre);
            pantallasDatos_->Add(Variant(p), p->strNombre);
        }
        // Screens must be loaded before this is used. A caption or link of an undefined screen
        // throws, which ends the load with a box and False.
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
            // Captions are read without trimming, unlike the names beside them, so blanks in them
            // reach the window.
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
            // Folded here once, so later comparisons with "FECHA" or "IMPORTE" can be exact. An
            // empty format then becomes "TEXTO".
            e.formato = fold(celda(f, 5));
            if (e.formato.empty()) e.formato = "TEXTO";
            e.longitud = numero(celda(f, 6));
            e.digitos = numero(celda(f, 7));
            e.decimales = numero(celda(f, 8));
            e.signo = marca(celda(f, 9));
            e.mayusculas = marca(celda(f, 10));
            e.caracteres = fold(celda(f, 11));
            // Kept exactly as stored, blanks and case included, in contrast to the codes around
            // it.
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

// Gives the shared definition, not a copy, so a change made through it affects later uses of the
// screen.
PantallaPtr clsGestorPantallas::Pantalla(const std::string& p_strNombre) const {
    if (!pantallas_->Exists(p_strNombre)) {
        throw VbError(5, "No existe la pantalla '" + p_strNombre + "'");
    }
    return std::dynamic_pointer_cast<clsPantalla>(
        pantallas_->Item(std::string_view(p_strNombre)).toObject());
}

void clsGestorPantallas::booPrepararPantalla(QWidget& p_Ventana, const ObjectPtr&,
                                             const std::string& p_strNombre, const std::string&) {
    // Only formats are applied here; captions belong to booInicializarPantalla and values to
    // boomem_pan. An unknown screen or a missing control raises error 5.
    PantallaPtr p = Pantalla(p_strNombre);
    for (const auto& e : p->Enlaces) {
        auto w = qobject_cast<QWidget*>(buscar(p_Ventana, e.control));
        if (!w)
            throw VbError(5, "No existe el control '" + e.control + "' en la pantalla '"
                                 + p_strNombre + "'");
        std::string al = e.alineacion;
        // With no alignment defined, numeric formats go to the right and the rest to the left, so
        // "IMPORTE" gives "D" and "TEXTO" gives "I".
        if (al.empty()) al = esNumerico(e.formato) ? "D" : "I";
        Qt::Alignment alin = al == "D"   ? Qt::AlignRight
                             : al == "C" ? Qt::AlignHCenter
                                         : Qt::AlignLeft;
        if (auto a = controles::adaptador(w)) {
            // The adapter gets a copy with the alignment already resolved, because the link
            // belongs to the shared definition and must keep its own.
            EnlaceControl conAlineacion = e;
            conAlineacion.alineacion = al;
            a->aplicarFormato(w, conAlineacion);
        } else if (auto l = qobject_cast<QLineEdit*>(w)) {
            // 32767 is QLineEdit's own default and stands for a length that is not set.
            // setMaxLength also cuts a longer text already in the box.
            l->setMaxLength(e.longitud > 0 ? int(e.longitud) : 32767);
            l->setAlignment(alin | Qt::AlignVCenter);
        }
    }
}

// Goes in two steps, from object and property to the link, and from the link's control name to the
// widget. It throws at either failure and does not return null, so the members below use the
// result directly. An object that is no QWidget, such as a QAction, counts as missing.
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
    // Changes the control only; the instance gets the value when booPAN_MEM next runs. The text is
    // handed over as given, without the formatting of textoDe.
    controles::asignarTexto(control(p_strObjeto, p_strPropiedad, p_Ventana, p_strNombre),
                            p_strValor);
}

void clsGestorPantallas::ObtenerControl(QWidget& p_Ventana, const std::string& p_strNombre,
                                        const std::string& p_strObjeto,
                                        const std::string& p_strPropiedad, QWidget*& p_Control) {
    // If the lookup throws, p_Control keeps the value it had.
    p_Control = control(p_strObjeto, p_strPropiedad, p_Ventana, p_strNombre);
}

void registerComponentes() {
    // Later calls return at once, so the two classes are registered a single time however many
    // callers ask for it.
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    // The registry gets a function instead of an object; each call of it makes a new manager with
    // no definitions, which still has to be loaded.
    registry::registerClass(clsGestorPantallas::ClassId, clsGestorPantallas::ProgId,
                            [] { return ObjectPtr(std::make_shared<clsGestorPantallas>()); });
    registry::registerClass(clsGeneradorSQL::ClassId, clsGeneradorSQL::ProgId,
                            [] { return ObjectPtr(std::make_shared<clsGeneradorSQL>()); });
}
