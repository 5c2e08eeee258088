// The invoice editors' controls by mode: the read-only state, the button captions, the
// tax situation label of the language, the copy's cleared marks and the observations tab.
#include "app/editors/editor_factura.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/lecturas.h"
#include "app/core/trampa.h"
#include "components/gestor_pantallas.h"
#include "platform/qt/ui_helpers.h"
#include "platform/text.h"

// ---- controls by mode, copies, observations ------------------------------------------

void EditorFactura::decidirSoloLectura(const std::vector<const char*>& p_Marcas,
                                       trampa::Pasos& paso) {
    // A copy can be edited even if the invoice it came from carries a mark, so the marks are not
    // even read.
    if (booCOPIA) {
        booSoloLectura_ = false;
        return;
    }
    bool marcada = false;
    for (const char* m : p_Marcas) {
        paso([&] {
            if (!text::trim(lecturas::texto(strTipo_, m, factura())).empty()) marcada = true;
        });
    }
    // Only ever switches the state on: a read-only state set earlier survives an invoice without
    // marks.
    if (marcada) booSoloLectura_ = true;
}

void EditorFactura::botonesPorModo() {
    auto poner = [&](QPushButton* b, long n) {
        b->setText(QString::fromStdString(strObtenerMensaje("PAN", n, strIdioma)));
    };
    // Tested first, so a copy, which is also a new invoice, gets these captions. A modification
    // leaves the caption of button 2 as it was, and a read-only invoice hides the save button.
    if (booALTA) {
        poner(cmd_[2], 21);
        poner(cmd_[1], 25);
        cmd_[1]->setVisible(true);
    } else if (!booSoloLectura_) {
        poner(cmd_[1], 26);
        cmd_[1]->setVisible(true);
    } else {
        poner(cmd_[2], 22);
        cmd_[1]->setVisible(false);
    }
}

void EditorFactura::situacionPorIdioma(int p_intCastellano, int p_intEuskera) {
    // Any language other than "C" shows the second label.
    const bool cas = strIdioma == "C";
    lblDat_[size_t(p_intCastellano)]->setVisible(cas);
    lblDat_[size_t(p_intEuskera)]->setVisible(!cas);
}

void EditorFactura::LimpiarMarcasDeCopia(Collection& p_Factura) {
    for (const char* p : {"MARCA_RECT", "MARCA_ANUL", "MOTIVO_ANUL"}) {
        // A property the invoice lacks is skipped, not created, so one list serves invoices with
        // different properties.
        if (p_Factura.Exists(p))
            objGestorObjetos->AsignarValor(strTipo_, p, Variant(std::string()), p_Factura);
    }
    if (p_Factura.Exists("COD_RECTIFICADA_POR")) {
        objGestorObjetos->AsignarValor(strTipo_, "COD_RECTIFICADA_POR", Variant(int32_t(0)),
                                       p_Factura);
    }
}

void EditorFactura::tab_Click() {
    trampa::callado([&] {
        QTabWidget* tab = pestanas();
        // Acts only when the user opens the observations page, index 1, of a loaded and editable
        // invoice; page changes made during preparation are ignored.
        if (!booCargado_ || intPreparando_ > 0 || booDescargada_ || !tab
            || tab->currentIndex() != 1 || booSoloLectura_) {
            return;
        }
        ui::WaitCursor reloj;
        // The amounts just typed must be in memory first, because they decide which observations
        // are emptied and enabled.
        PantallaAMemoria();
        // Has a trap of its own, so an error in this step does not prevent the ones below.
        trampa::callado([&] { antesDeObservaciones(); });
        VaciarObservSinImporte();
        HabilDeshabilObservaciones();
        MemAPantalla();
    });
}

void EditorFactura::VaciarObservSinImporte() {
    for (const reglas::Par& l : cadena().observaciones) {
        trampa::paso("VaciarObservSinImporte", [&] {
            // Only an exact zero empties the observation: a base of -50 keeps its text. Each line
            // is trapped separately, so one failure does not stop the rest.
            if (importe(l.primero).isZero()) {
                objGestorObjetos->AsignarValor(strTipo_, l.segundo, Variant(std::string()),
                                               factura());
            }
        });
    }
}

void EditorFactura::HabilDeshabilObservaciones() {
    for (const reglas::Par& l : cadena().observaciones) {
        trampa::paso("HabilDeshabilObservaciones", [&] {
            // Uses the same zero test as VaciarObservSinImporte, so a disabled box is one whose
            // text was emptied there. enfocarPrimeraCaja skips disabled boxes.
            if (importe(l.primero).isZero()) {
                objGestorPantallas->DeshabilitarControl(strTipo_, l.segundo, *this,
                                                        strNombrePantalla_);
            } else {
                objGestorPantallas->HabilitarControl(strTipo_, l.segundo, *this,
                                                     strNombrePantalla_);
            }
        });
    }
}
