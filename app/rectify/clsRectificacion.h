// The rectification editor's logic without its window: building a new rectification (from an
// issued invoice, from the current one of its chain, of a previous year, of rappels), the
// enabling of its controls, its validation chain and its six save roads. The window copies
// its screen into Datos and back, calls these members and focuses the properties they name.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/collection.h"

class clsRectificacion {
public:
    // The window's public members, as the opener sets them.
    CollectionPtr Datos;
    CollectionPtr colFacturaSeleccionada;  // "CABECERA_EMITIDAS" or "CABECERA_RECTIFICADAS"
    int32_t lngNumFactura = 0;
    std::string strIdioma = "C";
    bool booALTA = true;
    bool booFacturaAgrupamiento = false;
    int16_t intTipoRectificacion = 0;  // 1 issued of the year, 2 previous year, 3 rappels
    // Title of every box (the window's caption).
    std::string strTitulo = "Rectificación de Factura Emitida_";

    // False once a new kind-1 rectification continues a chain.
    bool booRectificacionDeEmitida = true;
    bool booEncadenada() const { return !booRectificacionDeEmitida; }
    // The records were built or read whole: only then may the rectification be saved.
    bool booPreparada() const { return booPreparada_; }

    // The records of the window's load: removes "EMITIDAS", "RECTIFICADAS" and "DIFERENCIA",
    // builds or reads the rectification for the mode and kind, copies the previous amounts
    // of a new kind 1 into its new part, recomputes both parts and creates "DIFERENCIA" at 0.
    // A failed step tells the user (ERR 31) and answers False: the window then hides
    // "Guardar y Salir_".
    bool booPrepararRectificacion();

    // Which controls the window enables after its set-up: each "RECTIFICADAS" property that
    // the set-up handles, with True for enabled; whether "Guardar y Salir_" is shown and
    // whether the number box of the rectified rectification (N_FACTURA_RTF) takes the place
    // of that of the issued invoice (N_FACTURA_EMI).
    struct EstadoControles {
        std::vector<std::pair<std::string, bool>> propiedades;
        bool booGuardarVisible = false;
        bool booNumeroRectificadaVisible = false;
    };
    EstadoControles estadoControles();
    // A stored rectification may still be changed: not superseded, and its issued invoice
    // (if any) not annulled.
    bool booEditable();

    // The observations of the new lines: blanked where their base is zero (in Datos, or in
    // the given rectification), and which are enabled (base not zero), in table order.
    void VaciarObservSinImporte();
    void VaciarObservSinImporte(Collection& p_Rectificacion);
    std::vector<std::pair<std::string, bool>> ObservacionesHabilitadas();

    // The chain of rules, with their boxes. On a failure p_strFoco names the "RECTIFICADAS"
    // property the window focuses ("" = the focus stays where it is).
    bool booValidar(std::string& p_strFoco);
    // PERIODO and, for kinds 2 and 3, EJERCICIO_ANT, PERIODO_ANT and DESC_RECTIFICACION.
    bool booObtenerValoresCalculados(Collection& p_Rectificada);

    // After the window has copied its screen into Datos: recomputes both parts and the
    // differences, validates and writes along the road of the mode and kind, in one
    // transaction. On failure nothing is written and Datos keeps what it held; p_strFoco
    // as in booValidar.
    bool booGuardar(std::string& p_strFoco);

    // The steps of the preparation, each trapped on its own (public for the tests).
    bool booObtenerObjetoEmitida();
    bool booObtenerObjetoRTFGrid();
    bool booExisteRectificacion();
    bool booCrearObjRectificadaDeEmitida();
    bool booObtenerUltimaRectificacion();
    bool booCrearObjRectificadaDeAnterior();
    bool booCrearObjRectifRappel();
    void CopiarDatosParteAntANue();
    // An earlier previous-year rectification of the same series, number, declarant and year;
    // asks PAN 12 when there is one.
    bool booExisteAnterior(int32_t& p_lngCodigo, int32_t& p_lngNumero, bool& p_booSi);

private:
    bool booPreparada_ = false;
};
