// Building the received-invoice rows of a period. Each step traps its own errors (a box
// titled with the step's name), marks itself failed and goes on with its next statement.
#include "app/listings/clsLstRecibidasPeriodo.h"

#include <iterator>
#include <vector>

#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/trampa.h"
#include "app/listings/listado_comun.h"
#include "app/listings/listado_periodo.h"
#include "platform/error.h"
#include "platform/text.h"

namespace {

const char* const kColumnas[14] = {"FACTURA",      "ANULADA",        "FECHA",    "NIF",
                                   "DESCR_OBSERV", "BASE_IMPONIBLE", "TIPO",     "CUOTA",
                                   "BASE_RE",      "TIPO_RE",        "CUOTA_RE", "CUOTA_NO_DED",
                                   "CUOTA_DED",    "TOTAL_FACTURA"};

// The fields of one rate slot; nullptr leaves the cell empty. A rate text that starts with
// "@" is the field whose text, followed by "%", is the rate.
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

// Slot 0 is no rate line: the identification alone.
const Tramo kDeducibles[6] = {
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"DED_DESC_DET_4", "DED_BASE_IMP_4", "4%", "DED_CUOTA_4", nullptr, nullptr, nullptr,
     "DED_TOTAL_LIN1"},
    {"DED_DESC_DET_7", "DED_BASE_IMP_7", "7%", "DED_CUOTA_7", nullptr, nullptr, nullptr,
     "DED_TOTAL_LIN2"},
    {"DED_DESC_DET_16", "DED_BASE_IMP_16", "16%", "DED_CUOTA_16", nullptr, nullptr, nullptr,
     "DED_TOTAL_LIN3"},
    {"DED_DESC_DET_SIN_TIPO", "DED_BASE_IMP_SIN_TIPO", "--", nullptr, nullptr, nullptr, nullptr,
     "DED_TOTAL_LIN4"},
    {"DED_DESC_DET_NV", "DED_BASE_IMP_NV", "@DED_TIPO_NV", "DED_CUOTA_NV", nullptr, nullptr,
     nullptr, "DED_TOTAL_LIN5"},
};

const Tramo kNoDeducibles[7] = {
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"NO_DED_DESC_DET_4", "NO_DED_BASE_IMP_4", "4%", "NO_DED_CUOTA_4", "NO_DED_BASE_RE_05", "0,5%",
     "NO_DED_CUOTA_RE_05", "NO_DED_TOTAL_LIN1"},
    {"NO_DED_DESC_DET_7", "NO_DED_BASE_IMP_7", "7%", "NO_DED_CUOTA_7", "NO_DED_BASE_RE_1", "1%",
     "NO_DED_CUOTA_RE_1", "NO_DED_TOTAL_LIN2"},
    {"NO_DED_DESC_DET_16", "NO_DED_BASE_IMP_16", "16%", "NO_DED_CUOTA_16", "NO_DED_BASE_RE_4",
     "4%", "NO_DED_CUOTA_RE_4", "NO_DED_TOTAL_LIN3"},
    {nullptr, nullptr, nullptr, nullptr, "NO_DED_BASE_RE_175", "1,75%", "NO_DED_CUOTA_RE_175",
     "NO_DED_TOTAL_LIN6"},
    {"NO_DED_DESC_DET_SIN_TIPO", "NO_DED_BASE_IMP_SIN_TIPO", "--", nullptr, nullptr, nullptr,
     nullptr, "NO_DED_TOTAL_LIN4"},
    {"NO_DED_DESC_DET_NV", "NO_DED_BASE_IMP_NV", "@NO_DED_TIPO_NV", "NO_DED_CUOTA_NV",
     "NO_DED_BASE_RE_NV", "@NO_DED_TIPO_RE_NV", "NO_DED_CUOTA_RE_NV", "NO_DED_TOTAL_LIN5"},
};

}  // namespace

bool clsLstRecibidasPeriodo::booObtenerLstPeriodo(const std::string& p_strTipoListado,
                                                  int32_t p_lngPeriodo,
                                                  const CollectionPtr& p_Datos,
                                                  Collection& p_colObjTotalesPeriodo,
                                                  Collection& p_colListado) {
    trampa::Pasos pasos("booObtenerLstPeriodo");
    booConsultaFallida_ = false;
    campos_ = listado::CamposFila();
    pasos([&] {
        diseno_ = listado::diseno(
            strObjetoLinea, std::vector<const char*>(std::begin(kColumnas), std::end(kColumnas)));
    });
    // The rows are listed as the query gives them; after a failure no further invoice is
    // listed or added.
    const bool listar = pasos.bien();
    const long antes = p_colListado.Count();
    listado::SumaTotales suma(strObjetoTotales, p_colObjTotalesPeriodo);
    trampa::Pasos proceso("booProcesarFacturasPeriodo");
    auto fila = [&](Collection& p_Fila) {
        if (!listar) return false;
        proceso([&] { proceso.anotar(booInsertarFilasListado(p_Fila, p_colListado)); });
        if (proceso.fallo()) return false;
        proceso([&] {
            if (text::trim(campos_.texto(p_Fila, "MARCA_ANUL")).empty())
                proceso.anotar(
                    suma.booSumarCampos(p_Fila, campos_, "booIncrementarTotalesPeriodo"));
        });
        return proceso.bien();
    };
    pasos([&] {
        if (!listado::booConsultarPeriodo(strConsulta, p_strTipoListado, p_lngPeriodo, p_Datos,
                                          fila))
            booConsultaFallida_ = true;
    });
    if (booConsultaFallida_) {
        // The lines of the rows read are taken back and nothing is added.
        while (p_colListado.Count() > antes) p_colListado.Remove(p_colListado.Count());
        return false;
    }
    pasos([&] { suma.volcar(); });
    return pasos.bien() && proceso.bien();
}

bool clsLstRecibidasPeriodo::booInsertarFilasListado(Collection& p_Fila,
                                                     Collection& p_colListado) {
    trampa::Pasos pasos("booInsertarFilasListado");
    bool fallo = false;
    bool primeraLinea = true;
    auto blanco = [&] {
        auto linea = std::make_shared<LineaListado>(diseno_);
        pasos([&] {
            if (!booInsertarLineaBlanco(*linea)) fallo = true;
            p_colListado.Add(Variant(linea));
        });
        return p_colListado.Count();
    };
    auto seccion = [&](bool deducible, int16_t tramos) {
        for (int16_t tramo = 1; tramo <= tramos; ++tramo) {
            pasos([&] {
                auto linea = std::make_shared<LineaListado>(diseno_);
                bool presente = false;
                if (!booObtenerLinea(deducible, tramo, p_Fila, primeraLinea, presente, *linea))
                    fallo = true;
                if (!fallo && presente) {
                    p_colListado.Add(Variant(linea));
                    primeraLinea = false;
                }
            });
        }
    };
    blanco();
    seccion(true, 5);
    const long medio = blanco();
    seccion(false, 6);
    // An invoice without a rate line still shows who it is, on the line between its parts.
    if (primeraLinea && !fallo) {
        pasos([&] {
            auto identificacion = std::make_shared<LineaListado>(diseno_);
            p_colListado.Item(medio) = Variant(identificacion);
            bool presente = false;
            if (!booObtenerLinea(true, 0, p_Fila, true, presente, *identificacion)) fallo = true;
        });
    }
    return pasos.bien() && !fallo;
}

bool clsLstRecibidasPeriodo::booObtenerLineaDetalleDED(int16_t p_intTramo, Collection& p_Fila,
                                                       bool p_booPrimeraLinea,
                                                       bool& p_booLineaPresente,
                                                       LineaListado& p_Linea) {
    return booObtenerLinea(true, p_intTramo, p_Fila, p_booPrimeraLinea, p_booLineaPresente,
                           p_Linea);
}

bool clsLstRecibidasPeriodo::booObtenerLineaDetalleNODED(int16_t p_intTramo, Collection& p_Fila,
                                                         bool p_booPrimeraLinea,
                                                         bool& p_booLineaPresente,
                                                         LineaListado& p_Linea) {
    return booObtenerLinea(false, p_intTramo, p_Fila, p_booPrimeraLinea, p_booLineaPresente,
                           p_Linea);
}

// The two builders are one: the fields of each slot and the quota cell they fill are data.
bool clsLstRecibidasPeriodo::booObtenerLinea(bool p_booDeducible, int16_t p_intTramo,
                                             Collection& p_Fila, bool p_booPrimeraLinea,
                                             bool& p_booLineaPresente, LineaListado& p_Linea) {
    trampa::Pasos pasos(p_booDeducible ? "booObtenerLineaDetalleDED"
                                       : "booObtenerLineaDetalleNODED");
    p_booLineaPresente = false;
    auto campo = [&](const char* nombre) {
        std::string v;
        if (nombre) pasos([&] { v = campos_.texto(p_Fila, nombre); });
        return v;
    };
    auto tasa = [&](const char* t) -> std::string {
        if (!t) return "";
        if (t[0] == '@') return text::trim(campo(t + 1)) + "%";
        return t;
    };
    std::string celdas[14];
    pasos([&] {
        const int16_t ultimo = p_booDeducible ? 5 : 6;
        if (p_intTramo < 0 || p_intTramo > ultimo) vbRaise(vberr::SubscriptRange);
        const Tramo& t = p_booDeducible ? kDeducibles[p_intTramo] : kNoDeducibles[p_intTramo];
        const bool anu = !text::trim(campos_.texto(p_Fila, "MARCA_ANUL")).empty();
        if (p_booPrimeraLinea) {
            celdas[0] = campo("FACTURA");
            celdas[1] = campo("MARCA_ANUL");
            celdas[2] = campo("FECHA");
            celdas[3] = campo("NIF");
        }
        if (anu) {
            if (p_booPrimeraLinea)
                celdas[4] = strObtenerMensaje("LST", 23, strIdioma) + ": "
                            + text::trim(campo("MOTIVO_ANUL"));
        } else {
            celdas[4] = campo(t.descripcion);
        }
        // Each amount read once; its shown text is made from the amount.
        celdas[5] = listado::pantalla(listado::importe(campo(t.base)));
        celdas[6] = !celdas[5].empty() ? tasa(t.tipo) : "";
        const Currency q = listado::importe(campo(t.cuota));
        celdas[7] = listado::pantalla(q);
        if (!p_booDeducible) {
            celdas[8] = listado::pantalla(listado::importe(campo(t.baseRE)));
            celdas[9] = !celdas[8].empty() ? tasa(t.tipoRE) : "";
            const Currency qRE = listado::importe(campo(t.cuotaRE));
            celdas[10] = listado::pantalla(qRE);
            celdas[11] = listado::pantalla(q + qRE);
        } else {
            celdas[12] = listado::pantalla(q);
        }
        const std::string total = campo(t.total);
        if (t.total && !text::trim(total).empty()) {
            p_booLineaPresente = true;
            celdas[13] = listado::pantalla(listado::importe(total));
        }
    });
    for (size_t i = 0; i < 14; ++i) pasos([&] { p_Linea.AddEn(celdas[i], i); });
    return pasos.bien();
}

bool clsLstRecibidasPeriodo::booInsertarLineaBlanco(LineaListado& p_Linea) {
    trampa::Pasos pasos("booInsertarLineaBlanco");
    for (size_t i = 0; i < 14; ++i) pasos([&] { p_Linea.AddEn("", i); });
    return pasos.bien();
}
