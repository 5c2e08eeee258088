// Building the rectifying-invoice rows of a period. Each step traps its own errors (a box
// titled with the step's name), marks itself failed and goes on with its next statement.
#include "app/listings/clsLstRectificadasPeriodo.h"

#include "app/core/BFG_FOR.h"
#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/trampa.h"
#include "app/listings/listado_comun.h"
#include "app/listings/listado_periodo.h"
#include "platform/error.h"
#include "platform/text.h"

namespace {

const char* const kColumnas[16] = {
    "FACTURA", "ANULADA", "RECTIFICADA", "TIPO_CABECERA", "FACTURA_ORIGINAL", "FECHA", "NIF",
    "DESCR_OBSERV", "BASE_IMPONIBLE", "TIPO", "CUOTA", "BASE_RE", "TIPO_RE", "CUOTA_RE",
    "TOTAL_IVA", "TOTAL_FACTURA"};

// Stems of one rate slot (with "_ANT" or "_NUE"); nullptr leaves the cell empty.
struct Tramo {
    const char* base;
    const char* tipo;
    const char* cuota;
    const char* baseRE;
    const char* tipoRE;
    const char* cuotaRE;
    const char* total;
    const char* observacion;   // of the new values
};

// Slot 0 is no rate line: the identification alone.
const Tramo kTramos[7] = {
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"BASE_IMP_4", "4%", "CUOTA_4", "BASE_RE_05", "0,5%", "CUOTA_RE_05", "TOTAL_LIN1",
     "DESC_DET_4_NUE"},
    {"BASE_IMP_7", "7%", "CUOTA_7", "BASE_RE_1", "1%", "CUOTA_RE_1", "TOTAL_LIN2",
     "DESC_DET_7_NUE"},
    {"BASE_IMP_16", "16%", "CUOTA_16", "BASE_RE_4", "4%", "CUOTA_RE_4", "TOTAL_LIN3",
     "DESC_DET_16_NUE"},
    {nullptr, nullptr, nullptr, "BASE_RE_175", "1,75%", "CUOTA_RE_175", "TOTAL_LIN6", nullptr},
    {"BASE_IMP_SIN_TIPO", "--", nullptr, nullptr, nullptr, nullptr, "TOTAL_LIN4",
     "DESC_DET_SIN_TIPO_NUE"},
    {"BASE_IMP_NV", "N.V.", "CUOTA_NV", "BASE_RE_NV", "N.V.", "CUOTA_RE_NV", "TOTAL_LIN5",
     "DESC_DET_TIPO_NV_NUE"},
};

bool marcada(Collection& p_Fila, const char* p_strCampo) {
    return !text::trim(p_Fila.Item(p_strCampo).toString()).empty();
}

}  // namespace

bool clsLstRectificadasPeriodo::booObtenerLstPeriodo(const std::string& p_strTipoListado,
                                                     int32_t p_lngPeriodo,
                                                     const CollectionPtr& p_Datos,
                                                     Collection& p_colObjTotalesPeriodo,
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
            pasos.anotar(booProcesarFacturasPeriodo(filas, p_Datos, p_colObjTotalesPeriodo,
                                                    p_colListado));
        });
    }
    return pasos.bien();
}

bool clsLstRectificadasPeriodo::booProcesarFacturasPeriodo(Collection& p_colFilas,
                                                           const CollectionPtr& p_Datos,
                                                           Collection& p_Totales,
                                                           Collection& p_colListado) {
    trampa::Pasos pasos("booProcesarFacturasPeriodo");
    for (const Variant& v : p_colFilas) {
        if (pasos.fallo()) break;   // after a failure no further one is listed or added
        Collection& fila = *v.toCollection();
        bool rappel = false;
        pasos([&] { rappel = marcada(fila, "MARCA_RAPPEL"); });
        pasos([&] { pasos.anotar(booInsertarFilasListado(fila, p_Datos, rappel, p_colListado)); });
        if (pasos.fallo()) break;
        pasos([&] {
            if (!marcada(fila, "MARCA_ANUL"))
                pasos.anotar(booIncrementarTotalesPeriodo(fila, p_Totales));
        });
    }
    return pasos.bien();
}

bool clsLstRectificadasPeriodo::booInsertarFilasListado(Collection& p_Fila,
                                                        const CollectionPtr& p_Datos,
                                                        bool p_booRappel,
                                                        Collection& p_colListado) {
    trampa::Pasos pasos("booInsertarFilasListado");
    bool fallo = false;
    // The section that carries the rectification's identification: its first line does,
    // or, when it gives no line, the line that closes it.
    auto seccion = [&](Seccion s, bool identifica) {
        bool primeraLinea = true;
        auto construir = [&](int16_t tramo, bool primera, bool& presente, Collection& linea) {
            switch (s) {
            case Seccion::Anteriores:
                return booObtenerLineaDetalleEMI(tramo, p_Fila, p_Datos, primera, presente,
                                                 linea);
            case Seccion::Nuevos:
                return booObtenerLineaDetalleRTF(tramo, p_Fila, p_Datos, primera, presente,
                                                 linea);
            case Seccion::Diferencia:
                break;
            }
            return booObtenerLineaDetalleDIF(tramo, p_Fila, p_Datos, p_booRappel, primera,
                                             presente, linea);
        };
        for (int16_t tramo = 1; tramo <= 6; ++tramo) {
            pasos([&] {
                CollectionPtr linea = Collection::create();
                bool presente = false;
                if (!construir(tramo, primeraLinea, presente, *linea)) fallo = true;
                if (!fallo && presente) {
                    p_colListado.Add(Variant(linea));
                    primeraLinea = false;
                }
            });
        }
        pasos([&] {
            CollectionPtr cierre = Collection::create();
            bool presente = false;
            const bool ok = identifica && primeraLinea && !fallo
                                ? construir(0, true, presente, *cierre)
                                : booInsertarLineaBlanco(p_Datos, *cierre);
            if (!ok) fallo = true;
            p_colListado.Add(Variant(cierre));
        });
    };
    if (!p_booRappel) {
        seccion(Seccion::Anteriores, true);
        seccion(Seccion::Nuevos, false);
    }
    seccion(Seccion::Diferencia, p_booRappel);
    return pasos.bien() && !fallo;
}

bool clsLstRectificadasPeriodo::booObtenerLineaDetalleEMI(int16_t p_intTramo,
                                                          Collection& p_Fila,
                                                          const CollectionPtr&,
                                                          bool p_booPrimeraLinea,
                                                          bool& p_booLineaPresente,
                                                          Collection& p_Linea) {
    return booObtenerLinea(Seccion::Anteriores, "booObtenerLineaDetalleEMI", p_intTramo, p_Fila,
                           false, p_booPrimeraLinea, p_booLineaPresente, p_Linea);
}

bool clsLstRectificadasPeriodo::booObtenerLineaDetalleRTF(int16_t p_intTramo,
                                                          Collection& p_Fila,
                                                          const CollectionPtr&,
                                                          bool p_booPrimeraLinea,
                                                          bool& p_booLineaPresente,
                                                          Collection& p_Linea) {
    return booObtenerLinea(Seccion::Nuevos, "booObtenerLineaDetalleRTF", p_intTramo, p_Fila,
                           false, p_booPrimeraLinea, p_booLineaPresente, p_Linea);
}

bool clsLstRectificadasPeriodo::booObtenerLineaDetalleDIF(int16_t p_intTramo,
                                                          Collection& p_Fila,
                                                          const CollectionPtr&,
                                                          bool p_booRappel,
                                                          bool p_booPrimeraLinea,
                                                          bool& p_booLineaPresente,
                                                          Collection& p_Linea) {
    return booObtenerLinea(Seccion::Diferencia, "booObtenerLineaDetalleDIF", p_intTramo,
                           p_Fila, p_booRappel, p_booPrimeraLinea, p_booLineaPresente, p_Linea);
}

// The three builders are one: what a section reads and where its labels go is data.
bool clsLstRectificadasPeriodo::booObtenerLinea(Seccion p_Seccion, const char* p_strTitulo,
                                                int16_t p_intTramo, Collection& p_Fila,
                                                bool p_booRappel, bool p_booPrimeraLinea,
                                                bool& p_booLineaPresente,
                                                Collection& p_Linea) {
    trampa::Pasos pasos(p_strTitulo);
    p_booLineaPresente = false;
    auto campo = [&](const std::string& nombre) {
        std::string v;
        pasos([&] { v = p_Fila.Item(nombre).toString(); });
        return v;
    };
    auto mensaje = [&](long n) { return strObtenerMensaje("LST", n, strIdioma); };
    std::string celdas[16];

    pasos([&] {
        if (p_intTramo < 0 || p_intTramo > 6) vbRaise(vberr::SubscriptRange);
    });
    if (p_intTramo < 0 || p_intTramo > 6) p_intTramo = 0;
    const Tramo& t = kTramos[p_intTramo];

    if (p_booPrimeraLinea) {
        celdas[1] = campo("MARCA_ANUL");
        celdas[2] = campo("MARCA_RECT");
        switch (p_Seccion) {
        case Seccion::Anteriores:
            celdas[0] = campo("N_RECTIFICACION");
            celdas[3] = mensaje(10);
            celdas[4] = campo("FACTURA_ORIGINAL");
            celdas[5] = campo("FECHA_ANT");
            celdas[6] = campo("NIF");
            break;
        case Seccion::Nuevos:
            celdas[4] = mensaje(11);
            celdas[5] = campo("FECHA");
            break;
        case Seccion::Diferencia:
            if (p_booRappel) {
                celdas[0] = campo("N_RECTIFICACION");
                celdas[4] = campo("FACTURA_ORIGINAL");
                celdas[5] = campo("FECHA");
                celdas[6] = campo("NIF");
            } else {
                celdas[4] = mensaje(2);
            }
            break;
        }
    }
    if (p_Seccion == Seccion::Anteriores) {
        if (p_booPrimeraLinea && !text::trim(celdas[1]).empty()) celdas[7] = mensaje(23);
    } else if (p_Seccion == Seccion::Nuevos && t.observacion) {
        celdas[7] = campo(t.observacion);
    }

    // The amount of a stem in the section: as stored, or new minus previous.
    auto cantidad = [&](const char* stem) {
        Currency c;
        if (!stem) return c;
        const std::string s = stem;
        pasos([&] {
            switch (p_Seccion) {
            case Seccion::Anteriores:
                c = BFG_FOR::curBAS_VAL(campo(s + "_ANT"), "E");
                break;
            case Seccion::Nuevos:
                c = BFG_FOR::curBAS_VAL(campo(s + "_NUE"), "E");
                break;
            case Seccion::Diferencia:
                c = BFG_FOR::curBAS_VAL(campo(s + "_NUE"), "E") -
                    BFG_FOR::curBAS_VAL(campo(s + "_ANT"), "E");
                break;
            }
        });
        return c;
    };
    auto pantalla = [](Currency c) { return BFG_FOR::strCurrencyVAL_PAN(c, "E"); };
    const Currency cuota = cantidad(t.cuota), cuotaRE = cantidad(t.cuotaRE);
    celdas[8] = pantalla(cantidad(t.base));
    celdas[9] = t.tipo && !celdas[8].empty() ? t.tipo : "";
    celdas[10] = pantalla(cuota);
    celdas[11] = pantalla(cantidad(t.baseRE));
    celdas[12] = t.tipoRE && !celdas[11].empty() ? t.tipoRE : "";
    celdas[13] = pantalla(cuotaRE);
    pasos([&] { celdas[14] = pantalla(cuota + cuotaRE); });
    if (t.total) {
        if (p_Seccion == Seccion::Diferencia) {
            celdas[15] = pantalla(cantidad(t.total));
            // A slot whose amounts changed prints, so the lines add up to the totals.
            for (int i : {8, 10, 11, 13, 15})
                if (!celdas[i].empty()) p_booLineaPresente = true;
        } else {
            const std::string total =
                campo(std::string(t.total) + (p_Seccion == Seccion::Anteriores ? "_ANT" : "_NUE"));
            if (!total.empty()) {
                p_booLineaPresente = true;
                celdas[15] = BFG_FOR::strCurrencyBAS_PAN(total, "E");
            }
        }
    }
    for (size_t i = 0; i < 16; ++i)
        pasos([&] { p_Linea.Add(Variant(celdas[i]), claves_.at(i)); });
    return pasos.bien();
}

bool clsLstRectificadasPeriodo::booInsertarLineaBlanco(const CollectionPtr&,
                                                       Collection& p_Linea) {
    trampa::Pasos pasos("booInsertarLineaBlanco");
    for (size_t i = 0; i < 16; ++i)
        pasos([&] { p_Linea.Add(Variant(std::string()), claves_.at(i)); });
    return pasos.bien();
}

bool clsLstRectificadasPeriodo::booIncrementarTotalesPeriodo(Collection& p_Fila,
                                                             Collection& p_Totales) {
    trampa::Pasos pasos("booIncrementarTotalesPeriodo");
    Collection nombres;
    bool rappel = false;
    pasos([&] {
        listado::gestor().ObtenerListaPropiedades(strObjetoTotales, nombres);
        rappel = marcada(p_Fila, "MARCA_RAPPEL");
    });
    for (const Variant& n : nombres) {
        if (pasos.fallo()) break;   // what was added before the failure stays
        pasos([&] {
            const std::string p = n.toString();
            if (!listado::booExistePropiedad(p + "_ANT", p_Fila) ||
                !listado::booExistePropiedad(p + "_NUE", p_Fila))
                return;
            Currency cambio = BFG_FOR::curBAS_VAL(p_Fila.Item(p + "_NUE").toString(), "E");
            if (!rappel)
                cambio = cambio - BFG_FOR::curBAS_VAL(p_Fila.Item(p + "_ANT").toString(), "E");
            Currency actual;
            listado::gestor().RecuperarValor(strObjetoTotales, p, actual, p_Totales);
            listado::gestor().AsignarValor(strObjetoTotales, p, Variant(cambio + actual),
                                           p_Totales);
        });
    }
    return pasos.bien();
}
