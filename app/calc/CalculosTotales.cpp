// Period totals from the stored totals queries.
#include "app/calc/CalculosTotales.h"

#include <memory>

#include "app/core/FuncConversionYColecciones.h"
#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/lecturas.h"
#include "app/core/trampa.h"
#include "objects/conversion.h"
#include "platform/error.h"
#include "platform/text.h"

namespace {

// The four parameters of every totals query, in their order.
CollectionPtr parametros(const std::string& nif, int32_t ejercicio, int32_t inicio, int32_t fin) {
    auto lista = Collection::create();
    auto entrada = [&](const char* nombre, Variant valor) {
        auto p = Collection::create();
        p->Add(Variant(std::string(nombre)), "PARAMETRO");
        p->Add(std::move(valor), "VALOR");
        lista->Add(Variant(p));
    };
    entrada("P_NIF_DEC", Variant(nif));
    entrada("P_EJERCICIO", Variant(ejercicio));
    entrada("P_PERIODO_INICIO", Variant(inicio));
    entrada("P_PERIODO_FIN", Variant(fin));
    return lista;
}

// The first row's values into TOTALES, assigned or added. A result without a row is
// reported once (not once per property) unless its query has reported its own failure.
bool pasarFila(Collection& datos, Collection& resultado, bool sumar, const char* titulo,
               const std::string& consulta, bool avisarSinFila) {
    trampa::Pasos pasos(titulo);
    bool sinFila = false;
    std::shared_ptr<clsgestorObjetos> gestor = objGestorObjetos;
    Collection propiedades;
    pasos([&] {
        if (!gestor) vbRaise(vberr::ObjectRequired);
        gestor->ObtenerListaPropiedades("TOTALES", propiedades);
    });
    CollectionPtr fila;
    pasos([&] {
        if (resultado.Count() >= 1) fila = resultado.collectionAt(1);
        if (fila) return;
        sinFila = true;
        if (avisarSinFila) throw VbError(3021, strMensajeFallo(50, consulta));
    });
    for (long i = 1; i <= propiedades.Count(); ++i) {
        const std::string p = propiedades.textAt(i);
        std::string texto;
        if (fila) pasos([&] { texto = fila->Item(p).toString(); });
        Currency valor = curBasAMem(texto, 2);
        pasos([&] {
            CollectionPtr totales = lecturas::instancia(datos, "TOTALES");
            if (sumar) {
                Currency actual;
                gestor->RecuperarValor("TOTALES", p, actual, *totales);
                valor = actual + valor;
            }
            gestor->AsignarValor("TOTALES", p, Variant(valor), *totales);
        });
    }
    return pasos.bien() && !sinFila;
}

// One query; false when it failed, the storage interface having shown why.
bool consultar(trampa::Pasos& pasos, const char* nombre, CollectionPtr& lista,
               Collection& resultado) {
    bool ok = false;
    pasos([&] {
        if (!objBDEscritura || !lista) vbRaise(vberr::ObjectRequired);
        ok = objBDEscritura->booObtenerDatosQuery(nombre, *lista, resultado);
    });
    return ok;
}

bool obtenerTotales(Collection& datos, const std::string& nif, int32_t ejercicio, int32_t inicio,
                    int32_t fin, const char* titulo, const char* asignada, const char* sumada) {
    trampa::Pasos pasos(titulo);
    CollectionPtr lista;
    pasos([&] { lista = parametros(nif, ejercicio, inicio, fin); });
    // Both queries run before any value is stored.
    auto primera = Collection::create();
    auto segunda = Collection::create();
    bool bien = consultar(pasos, asignada, lista, *primera);
    bool bienSumada = !sumada || consultar(pasos, sumada, lista, *segunda);
    bool ok = bien && bienSumada;
    if (!pasarFila(datos, *primera, false, "booAsignarValoresQueryEmi", asignada, bien))
        ok = false;
    if (sumada && !pasarFila(datos, *segunda, true, "booSumarValoresQueryRTF", sumada, bienSumada))
        ok = false;
    return ok && pasos.bien();
}

}  // namespace

bool booObtenerTotalesEmitidas(Collection& Datos, const std::string& p_strNIF,
                               int32_t p_lngEjercicio, int32_t p_lngPeriodoInicio,
                               int32_t p_lngPeriodoFin) {
    return obtenerTotales(Datos, p_strNIF, p_lngEjercicio, p_lngPeriodoInicio, p_lngPeriodoFin,
                          "booObtenerTotalesEmitidas", "TOTALES_EMITIDAS", "TOTALES_RECTIFICADAS");
}

bool booObtenerTotalesRecibidas(Collection& Datos, const std::string& p_strNIF,
                                int32_t p_lngEjercicio, int32_t p_lngPeriodoInicio,
                                int32_t p_lngPeriodoFin) {
    return obtenerTotales(Datos, p_strNIF, p_lngEjercicio, p_lngPeriodoInicio, p_lngPeriodoFin,
                          "booObtenerTotalesRecibidas", "TOTALES_RECIBIDAS", nullptr);
}

bool booObtenerTotalesRectificadas(Collection& Datos, const std::string& p_strNIF,
                                   int32_t p_lngEjercicio, int32_t p_lngPeriodoInicio,
                                   int32_t p_lngPeriodoFin) {
    return obtenerTotales(Datos, p_strNIF, p_lngEjercicio, p_lngPeriodoInicio, p_lngPeriodoFin,
                          "booObtenerTotalesRectificadas", "SUMA_RTF_ANTERIORES",
                          "SUMA_RTF_NORMALES_Y_RAPPELS");
}

bool booAsignarValoresQueryEmi(Collection& Datos, Collection& p_colResultado) {
    return pasarFila(Datos, p_colResultado, false, "booAsignarValoresQueryEmi", "", true);
}

bool booSumarValoresQueryRTF(Collection& Datos, Collection& p_colResultado) {
    return pasarFila(Datos, p_colResultado, true, "booSumarValoresQueryRTF", "", true);
}

Currency curBasAMem(const std::string& p_strValor, int32_t p_lngDecimales) {
    Currency importe;
    trampa::paso("(currency) BAS -> MEM", [&] {
        std::string t = text::trim(text::ucase(p_strValor));
        if (t.empty()) return;
        // Whichever decimal mark the engine wrote, the screen reader takes its own.
        const std::string separador = FuncConversionYColecciones::strSeparadorDecimal();
        if (separador != ".") {
            size_t punto = t.rfind('.');
            if (punto != std::string::npos) t.replace(punto, 1, separador);
        }
        importe = FuncConversionYColecciones::curPAN_MEM(t, p_lngDecimales);
    });
    return importe;
}
