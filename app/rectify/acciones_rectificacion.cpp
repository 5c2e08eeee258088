// The book actions that open the rectification editor, one sequence for every opener.
#include "app/rectify/acciones_rectificacion.h"

#include <QWidget>

#include "app/core/FuncGenerales.h"
#include "app/core/lecturas.h"
#include "app/core/trampa.h"
#include "app/rectify/F_RECT_NUEVA.h"
#include "app/rectify/F_SEL_SUBFAC.h"
#include "platform/msgbox.h"
#include "platform/qt/ui_helpers.h"
#include "platform/text.h"

namespace {

// What an opener hands to the editor besides Datos and the language.
struct Apertura {
    CollectionPtr fila;  // null for the new kinds 2 and 3
    // Stays 0 when the opener has no number to give: the kinds typed by hand draw theirs while the
    // record is built, and a stored rectification is found by the CODIGO of its row.
    int32_t numero = 0;
    int16_t tipo = 1;
    // True only on the road through F_SEL_SUBFAC, where numero is the number chosen inside the
    // run.
    bool agrupada = false;
    // False only for ModificarRectificacion, which opens a stored record instead of building one.
    bool alta = true;
};

// Create, set, show modally with the book hidden, take Datos back and reload with
// re-selection after a save, show the book again, release.
void MostrarFormRectificacion(VistaLibro& libro, const Apertura& a, const char* titulo) {
    trampa::Pasos paso(titulo);
    std::unique_ptr<F_RECT_NUEVA> editor;
    paso([&] { editor = std::make_unique<F_RECT_NUEVA>(); });
    // The later steps dereference editor, so a window that could not be built ends the sequence
    // here.
    if (!editor) return;
    paso([&] {
        editor->Datos = libro.datosLibro();
        if (a.fila) editor->colFacturaSeleccionada = a.fila;
        editor->strIdioma = libro.idiomaLibro();
        editor->lngNumFactura = a.numero;
        editor->intTipoRectificacion = a.tipo;
        editor->booFacturaAgrupamiento = a.agrupada;
        editor->booALTA = a.alta;
    });
    paso([&] { libro.ocultarLibro(); });
    paso([&] { ui::showModal(editor.get()); });
    paso([&] {
        // Without booAceptar neither the assignment nor the reload happens, and the book keeps its
        // grid as it was.
        if (!editor->booAceptar) return;
        libro.datosLibro() = editor->Datos;
        libro.CargarGridDeclaracion(true);
    });
    paso([&] { libro.mostrarLibro(); });
    paso([&] { editor.reset(); });
}

// Asks which number of a grouped invoice is meant and goes on to the editor with it. The choice
// window leaves its answer in its own members, which are read once the modal call returns.
void MostrarFormSelecSubfac(VistaLibro& libro, const CollectionPtr& fila) {
    trampa::Pasos paso("MostrarFormSelecSubfac");
    std::unique_ptr<F_SEL_SUBFAC> eleccion;
    paso([&] { eleccion = std::make_unique<F_SEL_SUBFAC>(); });
    if (!eleccion) return;
    paso([&] {
        eleccion->Datos = libro.datosLibro();
        eleccion->colFacturaSeleccionada = fila;
        eleccion->strIdioma = libro.idiomaLibro();
    });
    paso([&] { libro.ocultarLibro(); });
    paso([&] { ui::showModal(eleccion.get()); });
    // Both start as a refusal: if the reading step below fails, no editor opens and the book is
    // shown again.
    bool aceptado = false;
    int32_t numero = 0;
    paso([&] {
        aceptado = eleccion->booAceptar;
        numero = eleccion->lngNumFacturaSeleccionada;
    });
    // The answer is already in the two locals, so the choice window can go before the editor is
    // created.
    eleccion.reset();
    // Accepted: the book stays hidden until the editor has closed.
    if (aceptado) {
        MostrarFormRectificacion(
            libro, {.fila = fila, .numero = numero, .tipo = 1, .agrupada = true, .alta = true},
            "MostrarFormRectificacion");
    } else {
        // No editor follows that would show the book again, so it is done here.
        paso([&] { libro.mostrarLibro(); });
    }
}

void nuevaAMano(VistaLibro& libro, int16_t tipo, const char* titulo) {
    MostrarFormRectificacion(
        libro, {.fila = nullptr, .numero = 0, .tipo = tipo, .agrupada = false, .alta = true},
        titulo);
}

}  // namespace

void RectificarFactura(VistaLibro& p_Libro) {
    trampa::Pasos paso("RectificarFactura");
    CollectionPtr fila;
    paso([&] { fila = filaSeleccionada(p_Libro); });
    if (!fila) return;
    int32_t inicio = 0, fin = 0;
    std::string anulada;
    // The three reads share one step and a failure in it ends the action. Going on with inicio and
    // fin both at 0 would look like an invoice with a single number.
    if (!paso([&] {
            inicio = lecturas::largo("CABECERA_EMITIDAS", "N_INICIO", *fila);
            fin = lecturas::largo("CABECERA_EMITIDAS", "N_FIN", *fila);
            anulada = lecturas::texto("CABECERA_EMITIDAS", "MARCA_ANUL", *fila);
        })) {
        return;
    }
    if (!text::trim(anulada).empty()) {
        ui::MsgBox(strObtenerMensaje("PAN", 5, p_Libro.idiomaLibro()),
                   ui::OKOnly | ui::Information,
                   p_Libro.ventanaLibro().windowTitle().toStdString());
        return;
    }
    // A run from 120 to 120 goes straight to the editor with 120; a run from 120 to 125 needs the
    // choice of one number first.
    if (inicio == fin) {
        MostrarFormRectificacion(
            p_Libro, {.fila = fila, .numero = inicio, .tipo = 1, .agrupada = false, .alta = true},
            "MostrarFormRectificacion");
    } else {
        MostrarFormSelecSubfac(p_Libro, fila);
    }
}

void RectificarEjercicioAnterior(VistaLibro& p_Libro) {
    nuevaAMano(p_Libro, 2, "RectificarEjercicioAnterior");
}

void Rappel(VistaLibro& p_Libro) { nuevaAMano(p_Libro, 3, "Rappel"); }

void ModificarRectificacion(VistaLibro& p_Libro) {
    trampa::Pasos paso("ModificarFactura");
    CollectionPtr fila;
    paso([&] { fila = filaSeleccionada(p_Libro); });
    if (!fila) return;
    int16_t tipo = 1;
    if (!paso([&] {
            auto marca = [&](const char* p) {
                return !text::trim(lecturas::texto("CABECERA_RECTIFICADAS", p, *fila)).empty();
            };
            // MARCA_ANTER is looked at first and wins if both marks are filled; with neither, the
            // row is of kind 1.
            tipo = marca("MARCA_ANTER") ? 2 : marca("MARCA_RAPPEL") ? 3 : 1;
        })) {
        return;
    }
    MostrarFormRectificacion(
        p_Libro, {.fila = fila, .numero = 0, .tipo = tipo, .agrupada = false, .alta = false},
        "ModificarFactura");
}
