// Building the issued-invoice rows of a period. Each step traps its own errors (a box
// titled with the step's name), marks itself failed and goes on with its next statement.
#include "app/listings/clsLstEmitidasPeriodo.h"

#include "app/core/BFG_FOR.h"
#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/trampa.h"
#include "app/listings/listado_comun.h"
#include "app/listings/listado_periodo.h"
#include "platform/error.h"
#include "platform/text.h"

namespace {

const char* const kColumnas[14] = {
    "FACTURA", "ANULADA", "RECTIFICADA", "FECHA", "NIF", "DESCR_OBSERV", "BASE_IMPONIBLE",
    "TIPO", "CUOTA", "BASE_RE", "TIPO_RE", "CUOTA_RE", "TOTAL_IVA", "TOTAL_FACTURA"};

// The fields of one rate slot; nullptr leaves the cell empty.
struct Tramo {
    const char* descripcion;
    const char* base;
    const char* tipo;
    const char* cuota;
    const char* baseRE;
    const char* tipoRE;
    const char* cuotaRE;
    const char* total;
};

// Slot 0 is no rate line: the identification alone. The 1.75 % surcharge (TOTAL_LIN6)
// comes before the base without rate (TOTAL_LIN4).
const Tramo kTramos[6] = {
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"DESC_DET_4", "BASE_IMP_4", "4%", "CUOTA_4", "BASE_RE_05", "0,5%", "CUOTA_RE_05",
     "TOTAL_LIN1"},
    {"DESC_DET_7", "BASE_IMP_7", "7%", "CUOTA_7", "BASE_RE_1", "1%", "CUOTA_RE_1",
     "TOTAL_LIN2"},
    {"DESC_DET_16", "BASE_IMP_16", "16%", "CUOTA_16", "BASE_RE_4", "4%", "CUOTA_RE_4",
     "TOTAL_LIN3"},
    {nullptr, nullptr, nullptr, nullptr, "BASE_RE_175", "1,75%", "CUOTA_RE_175",
     "TOTAL_LIN6"},
    {"DESC_DET_SIN_TIPO", "BASE_IMP_SIN_TIPO", "--", nullptr, nullptr, nullptr, nullptr,
     "TOTAL_LIN4"},
};

bool anulada(Collection& p_Fila) {
    return !text::trim(p_Fila.Item("MARCA_ANUL").toString()).empty();
}

}  // namespace

bool clsLstEmitidasPeriodo::booObtenerLstPeriodo(const std::string& p_strTipoListado,
                                                 int32_t p_lngPeriodo,
                                                 const CollectionPtr& p_Datos,
                                                 Collection& p_colObjTotalesTrimestre,
                                                 Collection& p_colListado) {
    trampa::Pasos pasos("booObtenerLstPeriodo");
    booConsultaFallida_ = false;
    pasos([&] {
        claves_.clear();
        for (const char* c : kColumnas) claves_.push_back(listado::clave(strObjetoLinea, c));
    });
    Collection filas;
    pasos([&] {
        if (!listado::booConsultarPeriodo(strConsulta, p_strTipoListado, p_lngPeriodo, p_Datos,
                                          filas))
            booConsultaFallida_ = true;
    });
    if (booConsultaFallida_) return false;
    if (pasos.bien() && filas.Count() > 0) {
        pasos([&] {
            pasos.anotar(booProcesarFacturasPeriodo(filas, p_colObjTotalesTrimestre,
                                                    p_colListado));
        });
    }
    return pasos.bien();
}

bool clsLstEmitidasPeriodo::booProcesarFacturasPeriodo(Collection& p_colFilas,
                                                       Collection& p_Totales,
                                                       Collection& p_colListado) {
    trampa::Pasos pasos("booProcesarFacturasPeriodo");
    for (const Variant& v : p_colFilas) {
        if (pasos.fallo()) break;   // after a failure no further invoice is listed or added
        Collection& fila = *v.toCollection();
        pasos([&] { pasos.anotar(booInsertarFilasListado(fila, p_colListado)); });
        if (pasos.fallo()) break;
        pasos([&] {
            if (!anulada(fila)) pasos.anotar(booIncrementarTotalesPeriodo(fila, p_Totales));
        });
    }
    return pasos.bien();
}

bool clsLstEmitidasPeriodo::booInsertarFilasListado(Collection& p_Fila,
                                                    Collection& p_colListado) {
    trampa::Pasos pasos("booInsertarFilasListado");
    bool fallo = false;
    bool primeraLinea = true;
    for (int16_t tramo = 1; tramo <= 5; ++tramo) {
        pasos([&] {
            CollectionPtr linea = Collection::create();
            bool presente = false;
            if (!booObtenerLineaDetalle(tramo, p_Fila, primeraLinea, presente, *linea))
                fallo = true;
            if (!fallo && presente) {
                p_colListado.Add(Variant(linea));
                primeraLinea = false;
            }
        });
    }
    pasos([&] {
        // An invoice without a rate line still shows who it is, on the line that closes it.
        CollectionPtr cierre = Collection::create();
        bool presente = false;
        const bool ok = !fallo && primeraLinea
                            ? booObtenerLineaDetalle(0, p_Fila, true, presente, *cierre)
                            : booInsertarLineaBlanco(*cierre);
        if (!ok) fallo = true;
        p_colListado.Add(Variant(cierre));
    });
    return pasos.bien() && !fallo;
}

bool clsLstEmitidasPeriodo::booObtenerLineaDetalle(int16_t p_intTramo, Collection& p_Fila,
                                                   bool p_booPrimeraLinea,
                                                   bool& p_booLineaPresente,
                                                   Collection& p_Linea) {
    trampa::Pasos pasos("booObtenerLineaDetalle");
    p_booLineaPresente = false;
    auto campo = [&](const char* nombre) {
        std::string v;
        if (nombre) pasos([&] { v = p_Fila.Item(nombre).toString(); });
        return v;
    };
    std::string celdas[14];
    Currency cuota, cuotaRE;
    pasos([&] {
        if (p_intTramo < 0 || p_intTramo > 5) vbRaise(vberr::SubscriptRange);
        const Tramo& t = kTramos[p_intTramo];
        const bool anu = anulada(p_Fila);
        if (p_booPrimeraLinea) {
            celdas[0] = campo("FACTURA");
            celdas[1] = campo("MARCA_ANUL");
            celdas[2] = campo("MARCA_RECT");
            celdas[3] = campo("FECHA");
            celdas[4] = campo("NIF");
        }
        if (anu) {
            if (p_booPrimeraLinea)
                celdas[5] = strObtenerMensaje("LST", 23, strIdioma) + ": " +
                            text::trim(campo("MOTIVO_ANUL"));
        } else {
            celdas[5] = campo(t.descripcion);
        }
        celdas[6] = BFG_FOR::strCurrencyBAS_PAN(campo(t.base), "E");
        celdas[7] = t.tipo && !celdas[6].empty() ? t.tipo : "";
        const std::string textoCuota = campo(t.cuota);
        celdas[8] = BFG_FOR::strCurrencyBAS_PAN(textoCuota, "E");
        cuota = BFG_FOR::curBAS_VAL(textoCuota, "E");
        celdas[9] = BFG_FOR::strCurrencyBAS_PAN(campo(t.baseRE), "E");
        celdas[10] = t.tipoRE && !celdas[9].empty() ? t.tipoRE : "";
        const std::string textoCuotaRE = campo(t.cuotaRE);
        celdas[11] = BFG_FOR::strCurrencyBAS_PAN(textoCuotaRE, "E");
        cuotaRE = BFG_FOR::curBAS_VAL(textoCuotaRE, "E");
        celdas[12] = BFG_FOR::strCurrencyVAL_PAN(cuota + cuotaRE, "E");
        const std::string total = campo(t.total);
        if (t.total && !total.empty()) {
            p_booLineaPresente = true;
            celdas[13] = BFG_FOR::strCurrencyBAS_PAN(total, "E");
        }
    });
    for (size_t i = 0; i < 14; ++i)
        pasos([&] { p_Linea.Add(Variant(celdas[i]), claves_.at(i)); });
    return pasos.bien();
}

bool clsLstEmitidasPeriodo::booInsertarLineaBlanco(Collection& p_Linea) {
    trampa::Pasos pasos("booInsertarLineaBlanco");
    for (size_t i = 0; i < 14; ++i)
        pasos([&] { p_Linea.Add(Variant(std::string()), claves_.at(i)); });
    return pasos.bien();
}

bool clsLstEmitidasPeriodo::booIncrementarTotalesPeriodo(Collection& p_Fila,
                                                        Collection& p_Totales) {
    return listado::booSumarCampos(strObjetoTotales, p_Fila, p_Totales,
                                   "booIncrementarTotalesPeriodo");
}
