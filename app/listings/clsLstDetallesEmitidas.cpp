// Building the issued-invoice detail listing. Each step traps its own errors (a box titled
// with the step's name), marks itself failed and goes on with its next statement.
#include "app/listings/clsLstDetallesEmitidas.h"

#include <exception>

#include "app/core/BFG_FOR.h"
#include "app/core/VELNO_MAIN.h"
#include "app/listings/listado_comun.h"
#include "platform/error.h"
#include "platform/msgbox.h"
#include "platform/text.h"

namespace {

// The columns of a line, in the order their cells are added.
const char* const kColumnas[15] = {
    "ANULADA", "RECTIFICADA", "SERIE", "N_INICIO", "N_FIN", "FECHA", "MOTIVO_ANULACION",
    "DESC_DETALLE", "BASE_IMPONIBLE", "TIPO", "CUOTA", "BASE_RE", "TIPO_RE", "CUOTA_RE",
    "TOTAL_FACTURA"};

// The fields of one rate line; nullptr leaves the cell empty.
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

// The surcharge line (TOTAL_LIN6) is listed before the line without rate (TOTAL_LIN4).
const Tramo kTramos[5] = {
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

using listado::gestor;
using listado::instancia;
using listado::mostrarError;
using listado::parametro;

}  // namespace

clsLstDetallesEmitidas::clsLstDetallesEmitidas()
    : clsImpresorDetalles(LibroDetalle{strObjetoLinea, "SERIE", 50, 4, "   "}) {}

bool clsLstDetallesEmitidas::booObtenerListadoDetalles(Collection& p_colListado) {
    static const char* const titulo = "booObtenerListadoDetalles";
    bool fallo = false;
    std::string nif;
    int32_t ejercicio = 0;
    auto atrapar = [&](auto&& paso) {
        try {
            paso();
        } catch (const std::exception& e) {
            mostrarError(e, titulo);
            fallo = true;
        }
    };

    atrapar([&] {
        gestor().RecuperarValor("DECLARANTE", "NIF", nif,
                                instancia(Datos, "DECLARANTE"));
    });
    atrapar([&] {
        gestor().RecuperarValor("SELECCION_FACTURAS", "EJERCICIO", ejercicio,
                                instancia(Datos, "SELECCION_FACTURAS"));
    });

    Collection parametros;
    Collection filas;
    bool consultaFallida = false;
    atrapar([&] {
        parametros.Add(parametro("P_NIF_DEC", Variant(nif)));
        parametros.Add(parametro("P_EJERCICIO", Variant(ejercicio)));
    });
    atrapar([&] {
        if (!objBDEscritura) throw VbError(91, "Object variable not set");
        // The storage interface has shown why the query failed; a listing without its rows
        // must not pass for a complete one.
        if (!objBDEscritura->booObtenerDatosQuery(strConsulta, parametros, filas))
            consultaFallida = true;
    });
    if (consultaFallida) fallo = true;
    if (!consultaFallida && filas.Count() > 0) {
        atrapar([&] {
            if (!booProcesarFacturas(filas, p_colListado)) fallo = true;
        });
    }
    return !fallo;
}

bool clsLstDetallesEmitidas::booProcesarFacturas(Collection& p_colFilas,
                                                 Collection& p_colListado) {
    bool fallo = false;
    for (long i = 1; i <= p_colFilas.Count() && !fallo; ++i) {
        try {
            if (!booInsertarFilasListado(*p_colFilas.Item(i).toCollection(), p_colListado))
                fallo = true;
        } catch (const std::exception& e) {
            mostrarError(e, "booProcesarFacturas");
            fallo = true;
        }
    }
    return !fallo;
}

bool clsLstDetallesEmitidas::booInsertarFilasListado(Collection& p_Fila,
                                                     Collection& p_colListado) {
    static const char* const titulo = "booInsertarFilasListado";
    bool fallo = false;
    bool primeraLinea = true;
    for (int16_t tramo = 1; tramo <= 5; ++tramo) {
        try {
            CollectionPtr linea = Collection::create();
            bool presente = false;
            if (!booObtenerLineaDetalle(tramo, p_Fila, primeraLinea, presente, *linea))
                fallo = true;
            if (!fallo && presente) {
                p_colListado.Add(Variant(linea));
                primeraLinea = false;
            }
        } catch (const std::exception& e) {
            mostrarError(e, titulo);
            fallo = true;
        }
    }
    try {
        CollectionPtr blanco = Collection::create();
        if (!booInsertarLineaBlanco(*blanco)) fallo = true;
        p_colListado.Add(Variant(blanco));
    } catch (const std::exception& e) {
        mostrarError(e, titulo);
        fallo = true;
    }
    return !fallo;
}

bool clsLstDetallesEmitidas::booObtenerLineaDetalle(int16_t p_intTramo, Collection& p_Fila,
                                                    bool p_booPrimeraLinea,
                                                    bool& p_booLineaPresente,
                                                    Collection& p_Linea) {
    static const char* const titulo = "booObtenerLineaDetalle";
    bool fallo = false;
    p_booLineaPresente = false;
    auto atrapar = [&](auto&& paso) {
        try {
            paso();
        } catch (const std::exception& e) {
            mostrarError(e, titulo);
            fallo = true;
        }
    };
    auto campo = [&](const char* nombre) {
        std::string v;
        if (nombre) atrapar([&] { v = p_Fila.Item(nombre).toString(); });
        return v;
    };
    auto importe = [&](const char* nombre) {
        std::string v = campo(nombre);
        atrapar([&] { v = BFG_FOR::strCurrencyBAS_PAN(v, "E"); });
        return v;
    };

    std::string celdas[15];
    if (p_booPrimeraLinea) {
        celdas[0] = campo("MARCA_ANUL");
        celdas[1] = campo("MARCA_RECT");
        celdas[2] = text::trim(campo("SERIE"));
        celdas[3] = text::trim(campo("N_INICIO"));
        celdas[4] = text::trim(campo("N_FIN"));
        celdas[5] = text::trim(campo("FECHA"));
        celdas[6] = text::trim(campo("MOTIVO_ANUL"));
    }
    atrapar([&] {
        if (p_intTramo < 1 || p_intTramo > 5) vbRaise(vberr::SubscriptRange);
    });
    if (p_intTramo >= 1 && p_intTramo <= 5) {
        const Tramo& t = kTramos[p_intTramo - 1];
        celdas[7] = campo(t.descripcion);
        celdas[8] = t.base ? importe(t.base) : "";
        celdas[10] = t.cuota ? importe(t.cuota) : "";
        celdas[11] = t.baseRE ? importe(t.baseRE) : "";
        celdas[13] = t.cuotaRE ? importe(t.cuotaRE) : "";
        celdas[14] = importe(t.total);
        // A rate is shown exactly where its base is not zero.
        celdas[9] = t.tipo && !text::trim(celdas[8]).empty() ? t.tipo : "";
        celdas[12] = t.tipoRE && !text::trim(celdas[11]).empty() ? t.tipoRE : "";
    }

    for (int i = 0; i < 15; ++i) {
        atrapar([&] {
            const std::string clave =
                "K_" + std::to_string(gestor().lngContador(strObjetoLinea, kColumnas[i]));
            p_Linea.Add(Variant(celdas[i]), clave);
        });
    }
    if (!celdas[14].empty()) p_booLineaPresente = true;
    return !fallo;
}

bool clsLstDetallesEmitidas::booInsertarLineaBlanco(Collection& p_Linea) {
    bool fallo = false;
    for (const char* columna : kColumnas) {
        try {
            p_Linea.Add(Variant(std::string()),
                        "K_" + std::to_string(gestor().lngContador(strObjetoLinea, columna)));
        } catch (const std::exception& e) {
            mostrarError(e, "booInsertarLineaBlanco");
            fallo = true;
        }
    }
    return !fallo;
}
