// The rectification editor's logic, with no window: building the rectification of each
// kind from the issued invoice, the last rectification or by hand. Enabling, validation and
// saving are in the files beside it.
#include "app/rectify/clsRectificacion.h"

#include <array>
#include <memory>

#include "app/calc/CalculosRectificacion.h"
#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/clsFacturaBase.h"
#include "app/core/lecturas.h"
#include "app/core/trampa.h"
#include "app/rectify/clsRectificacion_comun.h"
#include "platform/db.h"
#include "platform/error.h"
#include "platform/msgbox.h"

namespace rectificacion {

// The property name must come complete with its suffix, as in BASE_IMP_4_ANT; the amount comes
// back through the local passed to the call.
Currency importe(const std::string& p, Collection& inst) {
    Currency c;
    objGestorObjetos->RecuperarValor(kRtf, p, c, inst);
    return c;
}

void asignar(const char* objeto, const std::string& p, const Variant& v, Collection& inst) {
    objGestorObjetos->AsignarValor(objeto, p, v, inst);
}
void asignar(const std::string& p, const Variant& v, Collection& inst) {
    asignar(kRtf, p, v, inst);
}

// SELECCION_FACTURAS must already be in Datos: every road that builds a new rectification takes
// its year from here.
int32_t ejercicio(Collection& datos) {
    return largo("SELECCION_FACTURAS", "EJERCICIO", *instancia(datos, "SELECCION_FACTURAS"));
}

}  // namespace rectificacion

using namespace rectificacion;

namespace {

// The Spanish text of an item of the code list "SERIES", counted from 1.
std::string serie(long n) {
    // Item 2 is the series of every rectification built in this file; items 3 and 4 give the
    // SERIE_ANT of a previous year and of rappels.
    auto lista = colListas->Item("SERIES").toCollection();
    return lista->collectionAt(n)->Item("DES_CAS").toString();
}

// A new "RECTIFICADAS" at its defaults, in Datos and in the collection the connections read.
CollectionPtr nuevaRectificada(Collection& datos, Collection& instancias) {
    // The same record goes into both collections, so what a connection fills in through instancias
    // is also seen in Datos and through the returned pointer. From here on Datos holds the record
    // even if a later step of the building fails.
    auto inst = Collection::create();
    objGestorObjetos->booCrearObjeto(kRtf, *inst);
    datos.Add(Variant(inst), kRtf);
    instancias.Add(Variant(inst), kRtf);
    return inst;
}

bool leerConexion(const char* conexion, Collection& instancias) {
    return booRecuperarDatosConexion(conexion, instancias, objGeneradorSQL, objGestorObjetos);
}

// The previous amounts a new kind-1 rectification starts its new part from: no N.V. line.
const std::array<const char*, 24> kCopiados = {
    "BASE_IMP_4",      "BASE_IMP_7",      "BASE_IMP_16", "BASE_IMP_SIN_TIPO",
    "TOTAL_BASES_IMP", "CUOTA_4",         "CUOTA_7",     "CUOTA_16",
    "TOTAL_CUOTAS",    "BASE_RE_05",      "BASE_RE_1",   "BASE_RE_4",
    "BASE_RE_175",     "CUOTA_RE_05",     "CUOTA_RE_1",  "CUOTA_RE_4",
    "CUOTA_RE_175",    "TOTAL_CUOTAS_RE", "TOTAL_LIN1",  "TOTAL_LIN2",
    "TOTAL_LIN3",      "TOTAL_LIN4",      "TOTAL_LIN6",  "TOTAL"};

}  // namespace

// ---- building ------------------------------------------------------------------------

bool clsRectificacion::booPrepararRectificacion() {
    // Lowered first so that an earlier success cannot outlive a failed run: booGuardar refuses to
    // save while this is False.
    booPreparada_ = false;
    booRectificacionDeEmitida = true;
    bool ok = trampa::paso("InicioRectificacion", [&] {
        // A null Datos makes this step fail, and the whole building block below is then skipped.
        if (!Datos) vbRaise(vberr::ObjectRequired);
        // Leftovers of an earlier preparation go first. An old "RECTIFICADAS" would satisfy the
        // Exists test below although nothing had been built this time.
        EliminarDeColeccion("EMITIDAS", *Datos);
        EliminarDeColeccion(kRtf, *Datos);
        EliminarDeColeccion("DIFERENCIA", *Datos);
    });
    if (ok) {
        if (booALTA) {
            switch (intTipoRectificacion) {
            case 1:
                // Must come before the search for a rectification: it puts "EMITIDAS" into Datos
                // and, for an invoice that is not grouped, sets lngNumFactura. The query uses
                // both.
                ok = booObtenerObjetoEmitida();
                if (ok) {
                    if (booExisteRectificacion()) {
                        // booGuardar chooses by this flag which record to mark as rectified: the
                        // issued invoice, or the rectification this one follows.
                        booRectificacionDeEmitida = false;
                        ok = booObtenerUltimaRectificacion();
                    } else {
                        ok = booCrearObjRectificadaDeEmitida();
                    }
                    // The copy goes before CalculosRectificacion, so that the recomputation
                    // already finds the starting amounts in the new part.
                    CopiarDatosParteAntANue();
                }
                break;
            case 2: ok = booCrearObjRectificadaDeAnterior(); break;
            case 3: ok = booCrearObjRectifRappel(); break;
            default: ok = false; break;
            }
        } else {
            ok = booObtenerObjetoRTFGrid();
        }
        // Without a rectification there is nothing to recompute: no box for every step.
        if (Datos->Exists(kRtf)) {
            CalculosRectificacion(*Datos);
        } else {
            ok = false;
        }
        // The step stands to the left of "&& ok" so that it runs after an earlier failure too; the
        // other way round, "DIFERENCIA" would then not be created.
        ok = trampa::paso("InicioRectificacion",
                          [&] {
                              auto dif = Collection::create();
                              objGestorObjetos->booCrearObjeto("DIFERENCIA", *dif);
                              Datos->Add(Variant(dif), "DIFERENCIA");
                          })
             && ok;
    }
    booPreparada_ = ok;
    if (!ok) {
        ui::MsgBox(strObtenerMensaje("ERR", 31, strIdioma), ui::Information, strTitulo);
    }
    return ok;
}

bool clsRectificacion::booObtenerObjetoEmitida() {
    trampa::Pasos paso("booObtenerObjetoEmitida");
    bool leida = false;
    paso([&] {
        int32_t codigo = largo("CABECERA_EMITIDAS", "CODIGO", *colFacturaSeleccionada);
        auto emi = Collection::create();
        clsFacturasEmitidas facturas;
        leida = facturas.booBAS_MEM(*emi, codigo);
        // This leaves only the step, not the method. An unsuccessful read is an answer and not a
        // trapped error, so leida has to carry it to the result.
        if (!leida) return;
        Datos->Add(Variant(emi), "EMITIDAS");
        // For a grouped invoice the number was chosen beforehand and must stay. With a run from
        // 120 to 125 and 123 chosen, taking N_INICIO would rectify 120 instead.
        if (!booFacturaAgrupamiento) lngNumFactura = largo("EMITIDAS", "N_INICIO", *emi);
    });
    // Both tests are needed: leida tells whether the invoice was read, paso.bien() whether the
    // step ran without an error, the Add into Datos included.
    return leida && paso.bien();
}

// Reads a stored rectification by the CODIGO of its row. No code or number is drawn, so the record
// keeps its own, and "EMITIDAS" is not loaded on this road.
bool clsRectificacion::booObtenerObjetoRTFGrid() {
    trampa::Pasos paso("booObtenerObjetoRTFGrid");
    bool leida = false;
    paso([&] {
        int32_t codigo = largo("CABECERA_RECTIFICADAS", "CODIGO", *colFacturaSeleccionada);
        auto inst = Collection::create();
        clsFacturasRectificadas facturas;
        leida = facturas.booBAS_MEM(*inst, codigo);
        if (leida) Datos->Add(Variant(inst), kRtf);
    });
    return leida && paso.bien();
}

bool clsRectificacion::booExisteRectificacion() {
    bool existe = false;
    trampa::paso("booExisteRectificacion", [&] {
        int32_t codigo = largo("EMITIDAS", "CODIGO", *instancia(*Datos, "EMITIDAS"));
        Collection filas;
        // Looks for the end of the chain: saving a further rectification writes its code into
        // COD_RECTIFICADA_POR of the one before, which then no longer matches. The number is part
        // of the search because those of a grouped invoice share COD_EMITIDA, so 121 and 123 each
        // have a chain of their own.
        if (!objBDEscritura->booRecuperarDatosSQL(
                "SELECT CODIGO FROM RECTIFICADAS WHERE COD_EMITIDA = ?"
                " AND COD_RECTIFICADA_POR IS NULL AND N_FACTURA_EMI = ?",
                db::positional({Variant(codigo), Variant(lngNumFactura)}), filas, false)) {
            return;
        }
        existe = filas.Count() > 0;
    });
    return existe;
}

bool clsRectificacion::booCrearObjRectificadaDeEmitida() {
    trampa::Pasos paso("booCrearObjRectificadaDeEmitida");
    bool ok = true;
    int32_t codigo = 0, numero = 0;
    paso([&] { codigo = lngNuevoCodigo(kRtf); });
    paso([&] { numero = lngNuevoNumeroRectificada(*Datos); });
    // A number service that failed gave 0: such a record must never be saved.
    if (codigo <= 0 || numero <= 0) ok = false;
    Collection instancias;
    CollectionPtr inst;
    // Without a record there is nothing to fill, so this failure returns at once. The others only
    // lower the result and let the remaining fields be filled.
    if (!paso([&] { inst = nuevaRectificada(*Datos, instancias); })) return false;
    // The lookup is repeated inside each step that needs it, so a missing "EMITIDAS" fails within
    // a trapped step.
    auto emi = [&]() -> Collection& { return *instancia(*Datos, "EMITIDAS"); };
    paso([&] { asignar("CODIGO", Variant(codigo), *inst); });
    paso([&] { asignar("N_RECTIFICACION", Variant(numero), *inst); });
    paso([&] {
        // With series "A" and number 123 the description is "A/123".
        asignar("DESC_RECTIFICACION",
                Variant(texto("EMITIDAS", "SERIE", emi()) + "/" + std::to_string(lngNumFactura)),
                *inst);
    });
    paso([&] { asignar("SERIE", Variant(serie(2)), *inst); });
    paso([&] { asignar("EJERCICIO", Variant(ejercicio(*Datos)), *inst); });
    paso([&] { asignar("COD_EMITIDA", Variant(largo("EMITIDAS", "CODIGO", emi())), *inst); });
    paso([&] {
        std::string fecha = strUltimoDiaMesPeriodo(*Datos);
        // An empty date lowers the result, so the record cannot be saved, but the remaining fields
        // are still filled.
        if (fecha.empty()) ok = false;
        asignar("FECHA", Variant(fecha), *inst);
    });
    paso([&] { asignar("NIF", Variant(texto("EMITIDAS", "NIF", emi())), *inst); });
    paso([&] { asignar("NOMBRE", Variant(texto("EMITIDAS", "NOMBRE", emi())), *inst); });
    paso([&] {
        if (!leerConexion("DAT_CAB_EMI_A_RTF", instancias)) ok = false;
    });
    // Written after the header connection, so that the number being rectified is the one that
    // stands.
    paso([&] { asignar("N_FACTURA_EMI", Variant(lngNumFactura), *inst); });
    // A grouped invoice's amounts cover several numbers: the user types the previous part.
    if (!booFacturaAgrupamiento) {
        paso([&] {
            if (!leerConexion("DAT_DET_EMI_A_RTF", instancias)) ok = false;
        });
    }
    return ok && paso.bien();
}

// Builds the next link of a chain. Its previous part comes from the last rectification and not
// from the issued invoice, which only gives COD_EMITIDA here.
bool clsRectificacion::booObtenerUltimaRectificacion() {
    trampa::Pasos paso("booObtenerUltimaRectificacion");
    bool ok = true;
    int32_t codigo = 0, numero = 0;
    paso([&] { codigo = lngNuevoCodigo(kRtf); });
    paso([&] { numero = lngNuevoNumeroRectificada(*Datos); });
    if (codigo <= 0 || numero <= 0) ok = false;
    Collection instancias;
    CollectionPtr inst;
    if (!paso([&] { inst = nuevaRectificada(*Datos, instancias); })) return false;
    auto emi = [&]() -> Collection& { return *instancia(*Datos, "EMITIDAS"); };
    paso([&] { asignar("CODIGO", Variant(codigo), *inst); });
    paso([&] { asignar("N_RECTIFICACION", Variant(numero), *inst); });
    paso([&] { asignar("SERIE", Variant(serie(2)), *inst); });
    paso([&] { asignar("EJERCICIO", Variant(ejercicio(*Datos)), *inst); });
    paso([&] { asignar("COD_EMITIDA", Variant(largo("EMITIDAS", "CODIGO", emi())), *inst); });
    paso([&] { asignar("N_FACTURA_EMI", Variant(lngNumFactura), *inst); });
    // Nothing rectifies the new record yet. When it is saved, its own CODIGO goes into this field
    // of the rectification it follows.
    paso([&] { asignar("COD_RECTIFICADA_POR", Variant(int32_t(0)), *inst); });
    paso([&] {
        // The keys of the invoice and its number are set above, before the connection runs. The
        // steps below read NIF_ANT, NOMBRE_ANT and N_FACTURA_RTF, which nothing here assigns, so
        // they have to stay after it.
        if (!leerConexion("ULTIMA_RECTIFICACION", instancias)) ok = false;
    });
    paso([&] { asignar("NIF", Variant(texto(kRtf, "NIF_ANT", *inst)), *inst); });
    paso([&] { asignar("NOMBRE", Variant(texto(kRtf, "NOMBRE_ANT", *inst)), *inst); });
    paso([&] {
        std::string fecha = strUltimoDiaMesPeriodo(*Datos);
        if (fecha.empty()) ok = false;
        asignar("FECHA", Variant(fecha), *inst);
    });
    paso([&] {
        // Names the rectification being rectified, not the issued invoice: its number 7 gives the
        // text of serie(2) followed by "/7".
        asignar("DESC_RECTIFICACION",
                Variant(serie(2) + "/" + std::to_string(largo(kRtf, "N_FACTURA_RTF", *inst))),
                *inst);
    });
    return ok && paso.bien();
}

namespace {

// Kinds 2 and 3: typed by hand, numbered per series of the rectified invoices.
bool crearAMano(Collection& Datos, bool anterior, const char* titulo) {
    trampa::Pasos paso(titulo);
    bool ok = true;
    int32_t codigo = 0, numero = 0, nuevo = 0;
    std::string serieAnt;
    paso([&] { codigo = lngNuevoCodigo(kRtf); });
    paso([&] { numero = lngNuevoNumeroRectificada(Datos); });
    paso([&] { serieAnt = serie(anterior ? 3 : 4); });
    // The number is drawn for the series just read, so serieAnt has to be filled before this step.
    paso([&] { nuevo = lngNuevoNumAnteriorRappel(anterior, Datos, serieAnt); });
    // A number of 0 or an empty series does not stop the building, but the False it leads to keeps
    // the record from being saved.
    if (codigo <= 0 || numero <= 0 || nuevo <= 0 || serieAnt.empty()) ok = false;
    Collection instancias;
    CollectionPtr inst;
    if (!paso([&] { inst = nuevaRectificada(Datos, instancias); })) return false;
    int32_t anio = 0;
    paso([&] { anio = ejercicio(Datos); });
    paso([&] { asignar("CODIGO", Variant(codigo), *inst); });
    paso([&] {
        // booExisteAnterior searches by this declarant, together with the series, number and year,
        // when a kind-2 rectification is saved.
        asignar("NIF_DEC", Variant(texto("DECLARANTE", "NIF", *instancia(Datos, "DECLARANTE"))),
                *inst);
    });
    paso([&] { asignar("N_RECTIFICACION", Variant(numero), *inst); });
    paso([&] { asignar("SERIE", Variant(serie(2)), *inst); });
    paso([&] { asignar("EJERCICIO", Variant(anio), *inst); });
    paso([&] { asignar("FECHA", Variant("31-12-" + std::to_string(anio)), *inst); });
    // Both dates come from the selected year: 2024 gives 31-12-2024 for the rectification and
    // 31-12-2023 for what it rectifies.
    paso([&] { asignar("FECHA_ANT", Variant("31-12-" + std::to_string(anio - 1)), *inst); });
    paso([&] { asignar("SERIE_ANT", Variant(serieAnt), *inst); });
    // There is no issued invoice behind these kinds, so the field takes the number just drawn for
    // the series.
    paso([&] { asignar("N_FACTURA_EMI", Variant(nuevo), *inst); });
    // The mark is what keeps the kind in the record: ModificarRectificacion works it out again
    // from these two properties.
    paso([&] { asignar(anterior ? "MARCA_ANTER" : "MARCA_RAPPEL", Variant("X"), *inst); });
    paso([&] {
        asignar("DESC_RECTIFICACION", Variant(serieAnt + "/" + std::to_string(nuevo)), *inst);
    });
    return ok && paso.bien();
}

}  // namespace

bool clsRectificacion::booCrearObjRectificadaDeAnterior() {
    return crearAMano(*Datos, true, "booCrearObjRectificadaDeAnterior");
}

bool clsRectificacion::booCrearObjRectifRappel() {
    return crearAMano(*Datos, false, "booCrearObjRectifRappel");
}

void clsRectificacion::CopiarDatosParteAntANue() {
    // Each name is a root shared by both parts: the value of BASE_IMP_4_ANT goes to
    // BASE_IMP_4_NUE. Every amount has a step of its own, so one that fails does not keep the rest
    // from being copied.
    for (const char* raiz : kCopiados) {
        trampa::paso("CopiarDatosParteAntANue", [&] {
            Collection& inst = *instancia(*Datos, kRtf);
            // Two character pointers cannot be joined with +, so the root becomes a string before
            // the suffixes are added.
            std::string r = raiz;
            asignar(r + "_NUE", Variant(importe(r + "_ANT", inst)), inst);
        });
    }
}
