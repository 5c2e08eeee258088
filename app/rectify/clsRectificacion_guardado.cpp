// The rectification editor's saving: a kind-2 rectification that replaces an earlier one,
// and the save roads of each kind, all in one transaction on copies of the record.
#include "app/rectify/clsRectificacion.h"

#include "app/calc/CalculosRectificacion.h"
#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/clsFacturaBase.h"
#include "app/core/lecturas.h"
#include "app/core/trampa.h"
#include "app/rectify/clsRectificacion_comun.h"
#include "platform/db.h"
#include "platform/msgbox.h"

using namespace rectificacion;

// ---- saving --------------------------------------------------------------------------

bool clsRectificacion::booExisteAnterior(int32_t& p_lngCodigo, int32_t& p_lngNumero,
                                         bool& p_booSi) {
    p_lngCodigo = 0;
    p_booSi = false;
    bool existe = false;
    bool ok = trampa::paso("booExisteAnterior", [&] {
        Collection& inst = *instancia(*Datos, kRtf);
        std::string serieAnt = texto(kRtf, "SERIE_ANT", inst);
        int32_t numero = largo(kRtf, "N_FACTURA_EMI", inst);
        std::string nif = texto("DECLARANTE", "NIF", *instancia(*Datos, "DECLARANTE"));
        Collection filas;
        objBDEscritura->booRecuperarDatosSQL(
            "SELECT CODIGO, N_RECTIFICACION FROM RECTIFICADAS WHERE SERIE_ANT = ?"
            " AND NIF_DEC = ? AND EJERCICIO = ? AND N_FACTURA_EMI = ?"
            " AND MARCA_ANTER IS NOT NULL ORDER BY CODIGO",
            db::positional(
                {Variant(serieAnt), Variant(nif), Variant(ejercicio(*Datos)), Variant(numero)}),
            filas, false);
        if (filas.Count() == 0) return;
        existe = true;
        p_booSi = ui::MsgBox(strObtenerMensaje("PAN", 12, strIdioma),
                             ui::YesNo | ui::Question | ui::DefaultButton1, strTitulo)
                  == ui::Yes;
        auto fila = filas.collectionAt(1);
        p_lngCodigo = Variant(fila->textAt(1)).toLong();
        p_lngNumero = Variant(fila->textAt(2)).toLong();
    });
    return ok && existe;
}

bool clsRectificacion::booGuardar(std::string& p_strFoco) {
    p_strFoco.clear();
    if (!booPreparada_) {
        ui::MsgBox(strObtenerMensaje("ERR", 31, strIdioma), ui::Information, strTitulo);
        return false;
    }
    // The amounts saved are those of the values on screen.
    CalculosRectificacion(*Datos);
    booObtenerValoresDiferencia(*Datos);
    if (!booValidar(p_strFoco)) return false;

    // Every write works on copies; Datos takes them only after the commit.
    CollectionPtr guardada, marcada;
    const char* claveMarcada = nullptr;
    bool rehusada = false;
    bool hecho = false;
    trampa::paso("booGuardar", [&] {
        guardada = Collection::create();
        objGestorObjetos->booCopiarObjeto(kRtf, *instancia(*Datos, kRtf), *guardada);
        // An observation is kept only for a line with a base, whether or not its tab was
        // opened since the base changed; Datos takes it with the rest after the commit.
        VaciarObservSinImporte(*guardada);
        if (!booObtenerValoresCalculados(*guardada)) return;

        // Kind 2 may replace an earlier one: asked before anything is written.
        bool insertar = booALTA;
        if (booALTA && intTipoRectificacion == 2) {
            int32_t codigo = 0, numero = 0;
            bool si = false;
            if (booExisteAnterior(codigo, numero, si)) {
                if (!si) {
                    rehusada = true;
                    return;
                }
                asignar("CODIGO", Variant(codigo), *guardada);
                asignar("N_RECTIFICACION", Variant(numero), *guardada);
                insertar = false;
            }
        }

        // The data classes show their own boxes for a failed statement.
        auto escribir = [&](clsFacturaBase& clase, const char* clave, CollectionPtr inst,
                            bool nuevo) {
            Collection trabajo;
            trabajo.Add(Variant(inst), clave);
            return clase.booMEM_BAS(trabajo, nuevo, strIdioma);
        };
        auto leer = [&](clsFacturaBase& clase, int32_t codigo) {
            auto inst = Collection::create();
            return clase.booBAS_MEM(*inst, codigo) ? inst : nullptr;
        };
        clsFacturasEmitidas emitidas;
        clsFacturasRectificadas rectificadas;
        int32_t codigo = largo(kRtf, "CODIGO", *guardada);
        db::Transaction transaccion(*objBDEscritura->Dtb);
        if (booALTA && intTipoRectificacion == 1 && booRectificacionDeEmitida) {
            marcada = leer(emitidas, largo(kRtf, "COD_EMITIDA", *guardada));
            if (!marcada) return;
            asignar("EMITIDAS", "COD_RECTIFICADA_POR", Variant(codigo), *marcada);
            asignar("EMITIDAS", "MARCA_RECT", Variant("X"), *marcada);
            claveMarcada = "EMITIDAS";
            if (!escribir(emitidas, "EMITIDAS", marcada, false)) return;
            if (!escribir(rectificadas, kRtf, guardada, true)) return;
        } else if (booALTA && intTipoRectificacion == 1) {
            if (!escribir(rectificadas, kRtf, guardada, true)) return;
            marcada = leer(rectificadas, largo(kRtf, "COD_RECTIFICADA", *guardada));
            if (!marcada) return;
            asignar("COD_RECTIFICADA_POR", Variant(codigo), *marcada);
            asignar("MARCA_RECT", Variant("X"), *marcada);
            claveMarcada = kRtf;
            if (!escribir(rectificadas, kRtf, marcada, false)) return;
        } else {
            if (!escribir(rectificadas, kRtf, guardada, insertar)) return;
        }
        transaccion.commit();
        hecho = true;
    });
    if (rehusada) return false;
    if (!hecho) {
        ui::MsgBox(strObtenerMensaje("ERR", 32, strIdioma), ui::Information, strTitulo);
        return false;
    }
    // As the roads leave them: the saved rectification, or what its save marked.
    EliminarDeColeccion(kRtf, *Datos);
    Datos->Add(Variant(claveMarcada && std::string(claveMarcada) == kRtf ? marcada : guardada),
               kRtf);
    if (claveMarcada && std::string(claveMarcada) == "EMITIDAS") {
        EliminarDeColeccion("EMITIDAS", *Datos);
        Datos->Add(Variant(marcada), "EMITIDAS");
    }
    return true;
}
