// Screen manager: screen definitions from the local database, one screen object per window
// name, controls bound by object name to record-type properties, copies between instances and
// controls, the formats of the formatted text boxes and the pick-from-list dialog.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/collection.h"
#include "platform/storage_iface.h"
#include "platform/variant.h"

class QWidget;

// One control bound to one property, with the format the control is given.
struct EnlaceControl {
    std::string control;      // object name of the control in its window ("Txt_3")
    std::string objeto;       // record type
    std::string propiedad;    // property
    std::string formato;      // TEXTO, NUMERO, IMPORTE, CODIGO, FECHA, HORA
    long longitud = 0;        // maximum length, 0 = none
    long digitos = 0;         // total digits of a number (kept when focus leaves), 0 = none
    long decimales = 0;       // decimals of a number; amounts are shown with them
    bool signo = false;       // a minus sign may be typed
    bool mayusculas = false;  // typed letters upper-cased
    std::string caracteres;   // "" any; else letters of A (letters), D (digits), E (blank)
    std::string otros;        // further characters accepted
    std::string alineacion;   // I left, D right, C centred; "" right for numbers, else left
};

// The screen object of one window name.
class clsPantalla : public Object {
public:
    std::string strNombre;
    std::string strTituloCas, strTituloEus;
    struct Texto {
        std::string control, cas, eus;
    };
    std::vector<Texto> Textos;
    std::vector<EnlaceControl> Enlaces;

    // Captions of the window's controls in the language; with p_booTitulo also the window's
    // own caption. A caption that ends in "_" or "#" and has no text of its own loses that
    // mark. The result is always True.
    bool booInicializarPantalla(QWidget& p_Ventana, const std::string& p_strIdioma,
                                bool p_booTitulo);
    // Instances of p_Datos shown in their bound controls (a binding whose instance is not in
    // p_Datos is skipped); a missing control or property raises an error.
    bool boomem_pan(QWidget& p_Ventana, Collection& p_Datos, const ObjectPtr& p_GestorObjetos,
                    const std::string& p_strIdioma);
    // Controls copied into the instances, each value converted to the property's type; a
    // check or option button gives "S" when chosen, else "N", to a text property.
    bool booPAN_MEM(QWidget& p_Ventana, Collection& p_Datos, const ObjectPtr& p_GestorObjetos,
                    const std::string& p_strIdioma);

    const EnlaceControl* enlace(const std::string& objeto, const std::string& propiedad) const;

private:
    Variant* enlazado(QWidget& p_Ventana, Collection& p_Datos, const EnlaceControl& e,
                      QWidget*& w) const;
};
using PantallaPtr = std::shared_ptr<clsPantalla>;

class clsGestorPantallas : public Object {
public:
    static constexpr const char* ClassId = "EDBED39D-C2E1-4A27-9019-5653333C024B";
    static constexpr const char* ProgId = "GestorPantallas.clsGestorPantallas";

    clsGestorPantallas();

    // Reads tables PANTALLAS, PANTALLAS_TEXTOS and PANTALLAS_CONTROLES. False, after a box
    // titled "booCargarGestorPantallas", when one cannot be read.
    bool booCargarGestorPantallas(IRecuperarDatos& p_BDLocal);

    // Screen objects keyed by window name (the same objects in both).
    Collection& colPantallas() { return *pantallas_; }
    Collection& colPantallasDatos() { return *pantallasDatos_; }
    // The screen object of a window name; error 5 when there is none.
    PantallaPtr Pantalla(const std::string& p_strNombre) const;

    // Gives every bound formatted text box its format; raises when a bound control is missing.
    void booPrepararPantalla(QWidget& p_Ventana, const ObjectPtr& p_GestorObjetos,
                             const std::string& p_strNombre, const std::string& p_strIdioma);

    // The control bound to a property: focus, enable, disable, set its text. Raise error 5
    // when the window has no such binding or control.
    void EnfocarControl(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                        QWidget& p_Ventana, const std::string& p_strNombre);
    void HabilitarControl(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                          QWidget& p_Ventana, const std::string& p_strNombre);
    void DeshabilitarControl(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                             QWidget& p_Ventana, const std::string& p_strNombre);
    void AsignarValorControl(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                             const std::string& p_strValor, QWidget& p_Ventana,
                             const std::string& p_strNombre);
    void ObtenerControl(QWidget& p_Ventana, const std::string& p_strNombre,
                        const std::string& p_strObjeto, const std::string& p_strPropiedad,
                        QWidget*& p_Control);

    // A modal dialog listing the items {CODIGO, DES_CAS, DES_EUS} of a code list: the title,
    // the prompt p_strTexto1 and the heading of the description column p_strTexto2; the
    // first number is the item chosen on opening (0: the first), the second the dialog's
    // width in pixels (0: its own), and p_booMostrarCodigo shows the code column. True when
    // an item was chosen, with its code and its description in the language.
    bool booSeleccionarDeLista(Collection& p_Lista, const std::string& p_strIdioma,
                               std::string& p_strCodigo, std::string& p_strDescripcion,
                               const std::string& p_strTitulo, long p_lngSeleccion,
                               long p_lngAncho, bool p_booMostrarCodigo,
                               const std::string& p_strTexto1, const std::string& p_strTexto2);

private:
    QWidget* control(const std::string& objeto, const std::string& propiedad, QWidget& ventana,
                     const std::string& nombre) const;
    CollectionPtr pantallas_;
    CollectionPtr pantallasDatos_;
};

// How the screen manager drives a control type of the program (its formatted text box):
// the program registers one at start-up; other controls are driven as Qt widgets.
class AdaptadorControl {
public:
    virtual ~AdaptadorControl() = default;
    virtual bool acepta(const QWidget* control) const = 0;
    virtual std::string texto(const QWidget* control) const = 0;
    virtual void asignarTexto(QWidget* control, const std::string& valor) const = 0;
    virtual void enfocar(QWidget* control) const = 0;
    virtual void habilitar(QWidget* control, bool habilitado) const = 0;
    virtual void aplicarFormato(QWidget* control, const EnlaceControl& enlace) const = 0;
};

// Helpers over any bound control (formatted text box, line edit, check or option button,
// combo box, label).
namespace controles {

// Adds an adapter; the last one registered that accepts a control drives it.
void registrarAdaptador(std::shared_ptr<AdaptadorControl> adaptador);
const AdaptadorControl* adaptador(const QWidget* control);
void enfocar(QWidget* control);
void habilitar(QWidget* control, bool habilitado);

bool esBasque(const std::string& idioma);      // "E", trimmed and upper-cased
std::string strTexto(const QWidget* control);  // the text as the control gives it
void asignarTexto(QWidget* control, const std::string& valor);
// Index of a control array member: property "Index", else the number after the last "_"
// of its object name; -1 when neither.
long lngIndice(const QWidget* control);
// Screen text of an amount: "-", groups of three joined by ".", "," and the decimals;
// a zero amount gives "".
std::string importePantalla(const Currency& importe, int decimales);
// Amount typed on screen: "," decimal separator (or a single "." with no ","), "." grouping,
// other characters skipped, rounded half away from zero to the decimals. "" gives 0.
Currency importeDesdePantalla(const std::string& texto, int decimales);

}  // namespace controles

// Registers the screen manager and the SQL builder under their class identifiers.
void registerComponentes();
