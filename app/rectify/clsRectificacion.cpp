// The rectification editor's logic: building, enabling, validation and saving, on the object
// instances of Datos and the write database, with no window.
#include "app/rectify/clsRectificacion.h"

#include <array>
#include <memory>

#include "app/calc/CalculosRectificacion.h"
#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/clsFacturaBase.h"
#include "app/core/lecturas.h"
#include "app/core/trampa.h"
#include "general/val_fecha.h"
#include "platform/db.h"
#include "platform/error.h"
#include "platform/msgbox.h"
#include "platform/text.h"

namespace {

constexpr const char* kRtf = "RECTIFICADAS";

using lecturas::instancia;
using lecturas::largo;
using lecturas::texto;

Currency importe(const std::string& p, Collection& inst) {
    Currency c;
    objGestorObjetos->RecuperarValor(kRtf, p, c, inst);
    return c;
}

Currency absoluto(Currency c) { return c < Currency() ? -c : c; }

void asignar(const char* objeto, const std::string& p, const Variant& v, Collection& inst) {
    objGestorObjetos->AsignarValor(objeto, p, v, inst);
}
void asignar(const std::string& p, const Variant& v, Collection& inst) {
    asignar(kRtf, p, v, inst);
}

// The Spanish text of an item of the code list "SERIES", counted from 1.
std::string serie(long n) {
    auto lista = colListas->Item("SERIES").toCollection();
    return lista->collectionAt(n)->Item("DES_CAS").toString();
}

int32_t ejercicio(Collection& datos) {
    return largo("SELECCION_FACTURAS", "EJERCICIO", *instancia(datos, "SELECCION_FACTURAS"));
}

// A new "RECTIFICADAS" at its defaults, in Datos and in the collection the connections read.
CollectionPtr nuevaRectificada(Collection& datos, Collection& instancias) {
    auto inst = Collection::create();
    objGestorObjetos->booCrearObjeto(kRtf, *inst);
    datos.Add(Variant(inst), kRtf);
    instancias.Add(Variant(inst), kRtf);
    return inst;
}

bool leerConexion(const char* conexion, Collection& instancias) {
    return booRecuperarDatosConexion(conexion, instancias, objGeneradorSQL, objGestorObjetos);
}

// Property groups of the enabling, as the window's set-up names them.
using Grupo = std::vector<const char*>;
const Grupo kCabeceraFija = {"SERIE", "N_RECTIFICACION"};
const Grupo kCabeceraRectificacion = {"FECHA", "NIF", "NOMBRE"};
const Grupo kCabeceraAnterior = {"SERIE_ANT", "N_FACTURA_EMI", "N_FACTURA_RTF", "FECHA_ANT"};
const Grupo kBasesAnt = {"BASE_IMP_4_ANT",        "BASE_IMP_7_ANT", "BASE_IMP_16_ANT",
                         "BASE_IMP_SIN_TIPO_ANT", "BASE_RE_05_ANT", "BASE_RE_1_ANT",
                         "BASE_RE_4_ANT",         "BASE_RE_175_ANT"};
const Grupo kNVAnt = {"BASE_IMP_NV_ANT", "TIPO_NV_ANT", "CUOTA_NV_ANT", "BASE_RE_NV_ANT",
                      "CUOTA_RE_NV_ANT"};
const Grupo kBasesNue = {"BASE_IMP_4_NUE",        "BASE_IMP_7_NUE", "BASE_IMP_16_NUE",
                         "BASE_IMP_SIN_TIPO_NUE", "BASE_RE_05_NUE", "BASE_RE_1_NUE",
                         "BASE_RE_4_NUE",         "BASE_RE_175_NUE"};
const Grupo kNVNue = {"BASE_IMP_NV_NUE", "TIPO_NV_NUE", "CUOTA_NV_NUE", "BASE_RE_NV_NUE",
                      "CUOTA_RE_NV_NUE"};
const Grupo kObservaciones = {"DESC_DET_4_NUE", "DESC_DET_7_NUE", "DESC_DET_16_NUE",
                              "DESC_DET_SIN_TIPO_NUE"};
const Grupo kObservacionNV = {"DESC_DET_TIPO_NV_NUE"};

// Each observation of the new part and the base that governs it.
const std::array<std::pair<const char*, const char*>, 5> kObservacionBase = {{
    {"DESC_DET_4_NUE", "BASE_IMP_4_NUE"},
    {"DESC_DET_7_NUE", "BASE_IMP_7_NUE"},
    {"DESC_DET_16_NUE", "BASE_IMP_16_NUE"},
    {"DESC_DET_SIN_TIPO_NUE", "BASE_IMP_SIN_TIPO_NUE"},
    {"DESC_DET_TIPO_NV_NUE", "BASE_IMP_NV_NUE"},
}};

// The previous amounts a new kind-1 rectification starts its new part from: no N.V. line.
const std::array<const char*, 24> kCopiados = {
    "BASE_IMP_4",      "BASE_IMP_7",      "BASE_IMP_16", "BASE_IMP_SIN_TIPO",
    "TOTAL_BASES_IMP", "CUOTA_4",         "CUOTA_7",     "CUOTA_16",
    "TOTAL_CUOTAS",    "BASE_RE_05",      "BASE_RE_1",   "BASE_RE_4",
    "BASE_RE_175",     "CUOTA_RE_05",     "CUOTA_RE_1",  "CUOTA_RE_4",
    "CUOTA_RE_175",    "TOTAL_CUOTAS_RE", "TOTAL_LIN1",  "TOTAL_LIN2",
    "TOTAL_LIN3",      "TOTAL_LIN4",      "TOTAL_LIN6",  "TOTAL"};

// The 31 amounts of the previous part compared with their twins.
const std::array<const char*, 31> kImportesAnt = {
    "BASE_IMP_4_ANT",  "BASE_IMP_7_ANT",      "BASE_IMP_16_ANT", "BASE_IMP_SIN_TIPO_ANT",
    "BASE_IMP_NV_ANT", "TOTAL_BASES_IMP_ANT", "TIPO_NV_ANT",     "CUOTA_4_ANT",
    "CUOTA_7_ANT",     "CUOTA_16_ANT",        "CUOTA_NV_ANT",    "TOTAL_CUOTAS_ANT",
    "BASE_RE_05_ANT",  "BASE_RE_1_ANT",       "BASE_RE_4_ANT",   "BASE_RE_NV_ANT",
    "BASE_RE_175_ANT", "TIPO_RE_NV_ANT",      "CUOTA_RE_05_ANT", "CUOTA_RE_1_ANT",
    "CUOTA_RE_4_ANT",  "CUOTA_RE_175_ANT",    "CUOTA_RE_NV_ANT", "TOTAL_CUOTAS_RE_ANT",
    "TOTAL_LIN1_ANT",  "TOTAL_LIN2_ANT",      "TOTAL_LIN3_ANT",  "TOTAL_LIN4_ANT",
    "TOTAL_LIN5_ANT",  "TOTAL_LIN6_ANT",      "TOTAL_ANT"};

bool booEsCampoImporteAnt(const std::string& p) {
    for (const char* n : kImportesAnt)
        if (p == n) return true;
    return false;
}

struct Par {
    const char* primero;
    const char* segundo;  // the one named on failure
};

const Par kIgualSigno[] = {
    {"BASE_IMP_4_ANT", "BASE_RE_05_ANT"},  {"BASE_IMP_7_ANT", "BASE_RE_1_ANT"},
    {"BASE_IMP_16_ANT", "BASE_RE_4_ANT"},  {"BASE_IMP_16_ANT", "BASE_RE_175_ANT"},
    {"BASE_IMP_4_NUE", "BASE_RE_05_NUE"},  {"BASE_IMP_7_NUE", "BASE_RE_1_NUE"},
    {"BASE_IMP_16_NUE", "BASE_RE_4_NUE"},  {"BASE_IMP_16_NUE", "BASE_RE_175_NUE"},
    {"BASE_IMP_NV_ANT", "BASE_RE_NV_ANT"}, {"BASE_IMP_NV_NUE", "BASE_RE_NV_NUE"},
    {"BASE_IMP_NV_ANT", "CUOTA_NV_ANT"},   {"BASE_RE_NV_ANT", "CUOTA_RE_NV_ANT"},
    {"BASE_IMP_NV_NUE", "CUOTA_NV_NUE"},   {"BASE_RE_NV_NUE", "CUOTA_RE_NV_NUE"},
};
const Par kBasesRE[] = {
    {"BASE_IMP_4_ANT", "BASE_RE_05_ANT"},  {"BASE_IMP_7_ANT", "BASE_RE_1_ANT"},
    {"BASE_IMP_4_NUE", "BASE_RE_05_NUE"},  {"BASE_IMP_7_NUE", "BASE_RE_1_NUE"},
    {"BASE_IMP_NV_ANT", "BASE_RE_NV_ANT"}, {"BASE_IMP_NV_NUE", "BASE_RE_NV_NUE"},
};
// The N.V. lines: base (named) and quota.
const Par kLineasNV[] = {
    {"BASE_IMP_NV_ANT", "CUOTA_NV_ANT"},
    {"BASE_RE_NV_ANT", "CUOTA_RE_NV_ANT"},
    {"BASE_IMP_NV_NUE", "CUOTA_NV_NUE"},
    {"BASE_RE_NV_NUE", "CUOTA_RE_NV_NUE"},
};

// A date text that the validator accepts, and its year; 0 when it accepts none.
int32_t anioValido(const std::string& fecha) {
    bool correcta = false;
    {
        clsValFecha val;
        val.strValor(fecha);
        correcta = val.booVal_Correcto();
    }
    return correcta ? lngObtenerEjercicio(fecha) : 0;
}

}  // namespace

// ---- building ------------------------------------------------------------------------

bool clsRectificacion::booPrepararRectificacion() {
    booPreparada_ = false;
    booRectificacionDeEmitida = true;
    bool ok = trampa::paso("InicioRectificacion", [&] {
        if (!Datos) vbRaise(vberr::ObjectRequired);
        EliminarDeColeccion("EMITIDAS", *Datos);
        EliminarDeColeccion(kRtf, *Datos);
        EliminarDeColeccion("DIFERENCIA", *Datos);
    });
    if (ok) {
        if (booALTA) {
            switch (intTipoRectificacion) {
            case 1:
                ok = booObtenerObjetoEmitida();
                if (ok) {
                    if (booExisteRectificacion()) {
                        booRectificacionDeEmitida = false;
                        ok = booObtenerUltimaRectificacion();
                    } else {
                        ok = booCrearObjRectificadaDeEmitida();
                    }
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
        if (!leida) return;
        Datos->Add(Variant(emi), "EMITIDAS");
        if (!booFacturaAgrupamiento) lngNumFactura = largo("EMITIDAS", "N_INICIO", *emi);
    });
    return leida && paso.bien();
}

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
    if (!paso([&] { inst = nuevaRectificada(*Datos, instancias); })) return false;
    auto emi = [&]() -> Collection& { return *instancia(*Datos, "EMITIDAS"); };
    paso([&] { asignar("CODIGO", Variant(codigo), *inst); });
    paso([&] { asignar("N_RECTIFICACION", Variant(numero), *inst); });
    paso([&] {
        asignar("DESC_RECTIFICACION",
                Variant(texto("EMITIDAS", "SERIE", emi()) + "/" + std::to_string(lngNumFactura)),
                *inst);
    });
    paso([&] { asignar("SERIE", Variant(serie(2)), *inst); });
    paso([&] { asignar("EJERCICIO", Variant(ejercicio(*Datos)), *inst); });
    paso([&] { asignar("COD_EMITIDA", Variant(largo("EMITIDAS", "CODIGO", emi())), *inst); });
    paso([&] {
        std::string fecha = strUltimoDiaMesPeriodo(*Datos);
        if (fecha.empty()) ok = false;
        asignar("FECHA", Variant(fecha), *inst);
    });
    paso([&] { asignar("NIF", Variant(texto("EMITIDAS", "NIF", emi())), *inst); });
    paso([&] { asignar("NOMBRE", Variant(texto("EMITIDAS", "NOMBRE", emi())), *inst); });
    paso([&] {
        if (!leerConexion("DAT_CAB_EMI_A_RTF", instancias)) ok = false;
    });
    paso([&] { asignar("N_FACTURA_EMI", Variant(lngNumFactura), *inst); });
    // A grouped invoice's amounts cover several numbers: the user types the previous part.
    if (!booFacturaAgrupamiento) {
        paso([&] {
            if (!leerConexion("DAT_DET_EMI_A_RTF", instancias)) ok = false;
        });
    }
    return ok && paso.bien();
}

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
    paso([&] { asignar("COD_RECTIFICADA_POR", Variant(int32_t(0)), *inst); });
    paso([&] {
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
    paso([&] { nuevo = lngNuevoNumAnteriorRappel(anterior, Datos, serieAnt); });
    if (codigo <= 0 || numero <= 0 || nuevo <= 0 || serieAnt.empty()) ok = false;
    Collection instancias;
    CollectionPtr inst;
    if (!paso([&] { inst = nuevaRectificada(Datos, instancias); })) return false;
    int32_t anio = 0;
    paso([&] { anio = ejercicio(Datos); });
    paso([&] { asignar("CODIGO", Variant(codigo), *inst); });
    paso([&] {
        asignar("NIF_DEC", Variant(texto("DECLARANTE", "NIF", *instancia(Datos, "DECLARANTE"))),
                *inst);
    });
    paso([&] { asignar("N_RECTIFICACION", Variant(numero), *inst); });
    paso([&] { asignar("SERIE", Variant(serie(2)), *inst); });
    paso([&] { asignar("EJERCICIO", Variant(anio), *inst); });
    paso([&] { asignar("FECHA", Variant("31-12-" + std::to_string(anio)), *inst); });
    paso([&] { asignar("FECHA_ANT", Variant("31-12-" + std::to_string(anio - 1)), *inst); });
    paso([&] { asignar("SERIE_ANT", Variant(serieAnt), *inst); });
    paso([&] { asignar("N_FACTURA_EMI", Variant(nuevo), *inst); });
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
    for (const char* raiz : kCopiados) {
        trampa::paso("CopiarDatosParteAntANue", [&] {
            Collection& inst = *instancia(*Datos, kRtf);
            std::string r = raiz;
            asignar(r + "_NUE", Variant(importe(r + "_ANT", inst)), inst);
        });
    }
}

// ---- enabling ------------------------------------------------------------------------

bool clsRectificacion::booEditable() {
    bool editable = false;
    trampa::paso("booEditable", [&] {
        Collection& inst = *instancia(*Datos, kRtf);
        if (!text::trim(texto(kRtf, "MARCA_RECT", inst)).empty()) return;
        int32_t emitida = largo(kRtf, "COD_EMITIDA", inst);
        if (emitida <= 0) {
            editable = true;
            return;
        }
        bool anulada = false;
        trampa::paso("booEmitidaAnulada", [&] {
            Collection filas;
            objBDEscritura->booRecuperarDatosSQL(
                "SELECT MARCA_ANUL FROM EMITIDAS WHERE CODIGO = ?",
                db::positional({Variant(emitida)}), filas, false);
            // A missing issued invoice counts as not annulled.
            if (filas.Count() == 0) return;
            anulada = !text::trim(filas.collectionAt(1)->textAt(1)).empty();
        });
        editable = !anulada;
    });
    return editable;
}

clsRectificacion::EstadoControles clsRectificacion::estadoControles() {
    EstadoControles e;
    std::vector<std::pair<const Grupo*, bool>> grupos = {{&kCabeceraFija, false},
                                                         {&kCabeceraRectificacion, false},
                                                         {&kCabeceraAnterior, false},
                                                         {&kBasesAnt, false},
                                                         {&kNVAnt, false},
                                                         {&kBasesNue, false},
                                                         {&kNVNue, false},
                                                         {&kObservaciones, false},
                                                         {&kObservacionNV, false}};
    auto habilitar = [&](const Grupo& g) {
        for (auto& [grupo, si] : grupos)
            if (grupo == &g) si = true;
    };
    auto detallesRectificacion = [&] {
        habilitar(kCabeceraRectificacion);
        habilitar(kBasesNue);
        habilitar(kObservaciones);
        if (intTipoRectificacion != 1) habilitar(kNVNue);
        if (intTipoRectificacion == 2) {
            habilitar(kBasesAnt);
            habilitar(kNVAnt);
        }
        if (intTipoRectificacion == 3) habilitar(kObservacionNV);
    };
    bool guardar = false;
    if (booALTA) {
        if (intTipoRectificacion == 1 && !booEncadenada() && booFacturaAgrupamiento) {
            habilitar(kBasesAnt);
        }
        if (intTipoRectificacion == 2) {
            habilitar(kCabeceraAnterior);
            habilitar(kBasesAnt);
            habilitar(kNVAnt);
        }
        detallesRectificacion();
        guardar = true;
    } else if (booEditable()) {
        detallesRectificacion();
        guardar = true;
    }
    for (const auto& [grupo, si] : grupos)
        for (const char* p : *grupo) e.propiedades.push_back({p, si});
    e.booGuardarVisible = guardar && booPreparada_;
    e.booNumeroRectificadaVisible = booALTA && booEncadenada();
    return e;
}

void clsRectificacion::VaciarObservSinImporte() {
    for (const auto& [obs, base] : kObservacionBase) {
        trampa::paso("VaciarObservSinImporte", [&] {
            Collection& inst = *instancia(*Datos, kRtf);
            if (importe(base, inst).isZero()) asignar(obs, Variant(std::string()), inst);
        });
    }
}

std::vector<std::pair<std::string, bool>> clsRectificacion::ObservacionesHabilitadas() {
    std::vector<std::pair<std::string, bool>> r;
    for (const auto& [obs, base] : kObservacionBase) {
        bool si = false;
        trampa::paso("HabilDeshabilObservaciones",
                     [&] { si = !importe(base, *instancia(*Datos, kRtf)).isZero(); });
        r.push_back({obs, si});
    }
    return r;
}

// ---- validation ----------------------------------------------------------------------

bool clsRectificacion::booValidar(std::string& p_strFoco) {
    p_strFoco.clear();
    try {
        auto error = [&](long n) {
            ui::MsgBox(strObtenerMensaje("ERR", n, strIdioma), ui::Information, strTitulo);
        };
        auto pregunta = [&](long n) {
            return ui::MsgBox(strObtenerMensaje("ERR", n, strIdioma),
                              ui::YesNo | ui::Question | ui::DefaultButton1, strTitulo)
                   != ui::No;
        };
        Collection& inst = *instancia(*Datos, kRtf);
        std::string nif = text::trim(texto(kRtf, "NIF", inst));
        std::string nifDec =
            text::ucase(text::trim(texto("DECLARANTE", "NIF", *instancia(*Datos, "DECLARANTE"))));
        int32_t anio = ejercicio(*Datos);

        // Each rule traps its own errors: an error counts as a failure of the rule.
        auto regla = [&](const char* titulo, auto&& f) {
            bool r = false;
            if (!trampa::paso(titulo, [&] { r = f(); })) return false;
            return r;
        };

        if (!nif.empty() && !booValidarNIF(nif)) {
            error(20);
            p_strFoco = "NIF";
            return false;
        }
        if (!nif.empty() && text::ucase(nif) == nifDec) {
            error(21);
            p_strFoco = "NIF";
            return false;
        }
        if (!regla("booValidarFecha",
                   [&] { return anioValido(texto(kRtf, "FECHA", inst)) == anio; })) {
            error(3);
            p_strFoco = "FECHA";
            return false;
        }
        // The rectified invoice lies in a year before the one selected.
        if (intTipoRectificacion == 2 && booALTA && !regla("booValidarFechaAnt", [&] {
                int32_t a = anioValido(texto(kRtf, "FECHA_ANT", inst));
                return a > 0 && a < anio;
            })) {
            error(8);
            return false;
        }
        if (!regla("booValidarExistenImportes", [&] {
                auto alguno = [&](std::initializer_list<const char*> l) {
                    for (const char* p : l)
                        if (!importe(p, inst).isZero()) return true;
                    return false;
                };
                bool anterior = alguno({"BASE_IMP_4_ANT", "BASE_IMP_7_ANT", "BASE_IMP_16_ANT",
                                        "BASE_IMP_SIN_TIPO_ANT", "BASE_IMP_NV_ANT", "CUOTA_NV_ANT",
                                        "BASE_RE_05_ANT", "BASE_RE_1_ANT", "BASE_RE_4_ANT",
                                        "BASE_RE_NV_ANT", "BASE_RE_175_ANT"});
                bool nuevo = alguno({"BASE_IMP_4_NUE", "BASE_IMP_7_NUE", "BASE_IMP_16_NUE",
                                     "BASE_IMP_SIN_TIPO_NUE", "BASE_IMP_NV_NUE", "CUOTA_NV_NUE"});
                return intTipoRectificacion == 3 ? nuevo : anterior && nuevo;
            })) {
            error(17);
            return false;
        }
        std::string campo;
        const Currency cero;
        if (!regla("booValidarBasesCuotasIgualSigno",
                   [&] {
                       for (const Par& p : kIgualSigno) {
                           Currency a = importe(p.primero, inst), b = importe(p.segundo, inst);
                           if ((a > cero && b < cero) || (a < cero && b > cero)) {
                               campo = p.segundo;
                               return false;
                           }
                       }
                       return true;
                   })
            && !pregunta(16)) {
            p_strFoco = campo;
            return false;
        }
        campo.clear();
        if (!regla("booValidarBasesRE",
                   [&] {
                       for (const Par& p : kBasesRE) {
                           if (absoluto(importe(p.segundo, inst))
                               > absoluto(importe(p.primero, inst))) {
                               campo = p.segundo;
                               return false;
                           }
                       }
                       return true;
                   })
            && !pregunta(5)) {
            p_strFoco = campo;
            return false;
        }
        campo.clear();
        if (!regla("booValidarBaseRE175",
                   [&] {
                       bool pasa = true;
                       for (const char* s : {"_ANT", "_NUE"}) {
                           std::string suf = s;
                           if (absoluto(importe("BASE_RE_4" + suf, inst))
                                   + absoluto(importe("BASE_RE_175" + suf, inst))
                               > absoluto(importe("BASE_IMP_16" + suf, inst))) {
                               campo = "BASE_IMP_16" + suf;
                               pasa = false;
                           }
                       }
                       return pasa;
                   })
            && !pregunta(15)) {
            p_strFoco = campo;
            return false;
        }
        campo.clear();
        if (!regla("booValidarBaseCuotaNV", [&] {
                for (const Par& p : kLineasNV) {
                    if (importe(p.primero, inst).isZero() != importe(p.segundo, inst).isZero()) {
                        campo = p.primero;
                        return false;
                    }
                }
                return true;
            })) {
            error(7);
            p_strFoco = campo;
            return false;
        }
        campo.clear();
        if (!regla("booValidarBaseNoMenorACuota", [&] {
                for (const Par& p : kLineasNV) {
                    if (absoluto(importe(p.segundo, inst)) > absoluto(importe(p.primero, inst))) {
                        campo = p.primero;
                        return false;
                    }
                }
                return true;
            })) {
            error(18);
            p_strFoco = campo;
            return false;
        }
        if (!regla("booValidarExisteDiferencia", [&] {
                Collection nombres;
                objGestorObjetos->ObtenerListaPropiedades(kRtf, nombres);
                for (long i = 1; i <= nombres.Count(); ++i) {
                    std::string p = nombres.Item(i).toString();
                    if (!booEsCampoImporteAnt(p)) continue;
                    std::string gemelo = p.substr(0, p.size() - 3) + "NUE";
                    if (importe(p, inst) != importe(gemelo, inst)) return true;
                }
                return false;
            })) {
            error(19);
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        trampa::mostrar(e, "booValidar");
        return false;
    }
}

bool clsRectificacion::booObtenerValoresCalculados(Collection& p_Rectificada) {
    return trampa::paso("booObtenerValoresCalculados", [&] {
        asignar("PERIODO", Variant(lngObtenerPeriodo(kRtf, p_Rectificada)), p_Rectificada);
        if (intTipoRectificacion != 2 && intTipoRectificacion != 3) return;
        asignar("EJERCICIO_ANT",
                Variant(lngObtenerEjercicio(texto(kRtf, "FECHA_ANT", p_Rectificada))),
                p_Rectificada);
        asignar("PERIODO_ANT", Variant(lngObtenerPeriodoAnt(kRtf, p_Rectificada)), p_Rectificada);
        asignar("DESC_RECTIFICACION",
                Variant(texto(kRtf, "SERIE_ANT", p_Rectificada) + "/"
                        + std::to_string(largo(kRtf, "N_FACTURA_EMI", p_Rectificada))),
                p_Rectificada);
    });
}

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
