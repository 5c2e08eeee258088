// The screen manager's adapter for ctlTextBox: text, focus, enabling and the format members.
#include "app/core/adaptador_ctltextbox.h"

#include <memory>

#include "app/core/ctlTextBox.h"
#include "components/gestor_pantallas.h"

namespace {

// Turns the screen manager's generic calls on a QWidget into calls on ctlTextBox, so that the
// manager can read, fill, focus, enable and format the box without knowing its type. Only acepta
// checks the type; the other methods cast statically, so a widget must have passed acepta before
// it reaches them. The adapter keeps no state of its own, so the single instance registered below
// can serve any number of boxes.
class AdaptadorCtlTextBox : public AdaptadorControl {
public:
    bool acepta(const QWidget* w) const override {
        return qobject_cast<const ctlTextBox*>(w) != nullptr;
    }
    std::string texto(const QWidget* w) const override {
        return static_cast<const ctlTextBox*>(w)->Text();
    }
    void asignarTexto(QWidget* w, const std::string& v) const override {
        static_cast<ctlTextBox*>(w)->Text(v);
    }
    void enfocar(QWidget* w) const override { static_cast<ctlTextBox*>(w)->Enfocar(); }
    void habilitar(QWidget* w, bool h) const override { static_cast<ctlTextBox*>(w)->Enabled(h); }
    void aplicarFormato(QWidget* w, const EnlaceControl& e) const override {
        auto c = static_cast<ctlTextBox*>(w);
        c->strFormato(e.formato);
        c->booSigno(e.signo);
        c->booMayusculas(e.mayusculas);
        c->lngMaxLength(static_cast<int32_t>(e.longitud));
        // The box takes the decimals out of this total to get its integer budget: 10 digits with 2
        // decimals leave 8 before the comma.
        c->lngNumeroMaximoDigitos = static_cast<int32_t>(e.digitos);
        c->lngDecimales = static_cast<int32_t>(e.decimales);
        // An empty list lifts the character set; otherwise each letter opens one group, so "AD"
        // takes letters and digits but no spaces.
        c->booCualquierCaracter = e.caracteres.empty();
        c->booAlfabeticos = e.caracteres.find('A') != std::string::npos;
        c->booDigitos = e.caracteres.find('D') != std::string::npos;
        c->booEspacios = e.caracteres.find('E') != std::string::npos;
        c->strOtrosCaracteres = e.otros;
        c->intAlineacion(e.alineacion == "D"   ? ctlTextBox::AlineacionDerecha
                         : e.alineacion == "C" ? ctlTextBox::AlineacionCentrada
                                               : ctlTextBox::AlineacionIzquierda);
    }
};

}  // namespace

void registrarAdaptadorCtlTextBox() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    controles::registrarAdaptador(std::make_shared<AdaptadorCtlTextBox>());
}
