// Building the issued-invoice rows of a period. Each step traps its own errors (a box
// titled with the step's name), marks itself failed and goes on with its next statement.
#include "app/listings/clsLstEmitidasPeriodo.h"

#include <iterator>
#include <vector>

#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/trampa.h"
#include "app/listings/listado_comun.h"
#include "app/listings/listado_periodo.h"
#include "platform/currency.h"
#include "platform/error.h"
#include "platform/text.h"

namespace {

const char* const kColumnas[14] = {
    "FACTURA", "ANULADA", "RECTIFICADA", "FECHA",   "NIF",      "DESCR_OBSERV", "BASE_IMPONIBLE",
    "TIPO",    "CUOTA",   "BASE_RE",     "TIPO_RE", "CUOTA_RE", "TOTAL_IVA",    "TOTAL_FACTURA"};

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
    {"DESC_DET_7", "BASE_IMP_7", "7%", "CUOTA_7", "BASE_RE_1", "1%", "CUOTA_RE_1", "TOTAL_LIN2"},
    {"DESC_DET_16", "BASE_IMP_16", "16%", "CUOTA_16", "BASE_RE_4", "4%", "CUOTA_RE_4",
     "TOTAL_LIN3"},
    {nullptr, nullptr, nullptr, nullptr, "BASE_RE_175", "1,75%", "CUOTA_RE_175", "TOTAL_LIN6"},
    {"DESC_DET_SIN_TIPO", "BASE_IMP_SIN_TIPO", "--", nullptr, nullptr, nullptr, nullptr,
     "TOTAL_LIN4"},
};

}  // namespace

bool clsLstEmitidasPeriodo::booObtenerLstPeriodo(const std::string& p_strTipoListado,
                                                 int32_t p_lngPeriodo,
                                                 const CollectionPtr& p_Datos,
                                                 Collection& p_colObjTotalesTrimestre,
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
    listado::SumaTotales suma(strObjetoTotales, p_colObjTotalesTrimestre);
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

bool clsLstEmitidasPeriodo::booInsertarFilasListado(Collection& p_Fila, Collection& p_colListado) {
    trampa::Pasos pasos("booInsertarFilasListado");
    bool fallo = false;
    bool primeraLinea = true;
    for (int16_t tramo = 1; tramo <= 5; ++tramo) {
        pasos([&] {
            auto linea = std::make_shared<LineaListado>(diseno_);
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
        auto cierre = std::make_shared<LineaListado>(diseno_);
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
                                                   LineaListado& p_Linea) {
    trampa::Pasos pasos("booObtenerLineaDetalle");
    p_booLineaPresente = false;
    auto campo = [&](const char* nombre) {
        std::string v;
        if (nombre) pasos([&] { v = campos_.texto(p_Fila, nombre); });
        return v;
    };
    std::string celdas[14];
    Currency cuota, cuotaRE;
    pasos([&] {
        if (p_intTramo < 0 || p_intTramo > 5) vbRaise(vberr::SubscriptRange);
        const Tramo& t = kTramos[p_intTramo];
        const bool anu = !text::trim(campos_.texto(p_Fila, "MARCA_ANUL")).empty();
        if (p_booPrimeraLinea) {
            celdas[0] = campo("FACTURA");
            celdas[1] = campo("MARCA_ANUL");
            celdas[2] = campo("MARCA_RECT");
            celdas[3] = campo("FECHA");
            celdas[4] = campo("NIF");
        }
        if (anu) {
            if (p_booPrimeraLinea)
                celdas[5] = strObtenerMensaje("LST", 23, strIdioma) + ": "
                            + text::trim(campo("MOTIVO_ANUL"));
        } else {
            celdas[5] = campo(t.descripcion);
        }
        // Each amount read once; its shown text is made from the amount.
        celdas[6] = listado::pantalla(listado::importe(campo(t.base)));
        celdas[7] = t.tipo && !celdas[6].empty() ? t.tipo : "";
        cuota = listado::importe(campo(t.cuota));
        celdas[8] = listado::pantalla(cuota);
        celdas[9] = listado::pantalla(listado::importe(campo(t.baseRE)));
        celdas[10] = t.tipoRE && !celdas[9].empty() ? t.tipoRE : "";
        cuotaRE = listado::importe(campo(t.cuotaRE));
        celdas[11] = listado::pantalla(cuotaRE);
        celdas[12] = listado::pantalla(cuota + cuotaRE);
        const std::string total = campo(t.total);
        if (t.total && !total.empty()) {
            p_booLineaPresente = true;
            celdas[13] = listado::pantalla(listado::importe(total));
        }
    });
    for (size_t i = 0; i < 14; ++i) pasos([&] { p_Linea.AddEn(celdas[i], i); });
    return pasos.bien();
}

bool clsLstEmitidasPeriodo::booInsertarLineaBlanco(LineaListado& p_Linea) {
    trampa::Pasos pasos("booInsertarLineaBlanco");
    for (size_t i = 0; i < 14; ++i) pasos([&] { p_Linea.AddEn("", i); });
    return pasos.bien();
}
