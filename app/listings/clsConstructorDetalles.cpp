// Building a detail listing. Each step traps its own errors (a box titled with the step's
// name), marks itself failed and goes on with its next statement.
#include "app/listings/clsConstructorDetalles.h"

#include <exception>
#include <string>
#include <utility>

#include "app/core/BFG_FOR.h"
#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/trampa.h"
#include "app/listings/listado_comun.h"
#include "platform/error.h"
#include "platform/text.h"

namespace {

// The cells of a slot, after the identifying cells and the part's label, in this order.
const char* const kColumnasTramo[8] = {"DESC_DETALLE", "BASE_IMPONIBLE", "TIPO",
                                       "CUOTA",        "BASE_RE",        "TIPO_RE",
                                       "CUOTA_RE",     "TOTAL_FACTURA"};

using listado::gestor;
using listado::instancia;

// Wraps one query parameter as a small collection with its name under PARAMETRO and its value
// under VALOR.
CollectionPtr parametro(const std::string& p_strNombre, const Variant& p_Valor) {
    CollectionPtr p = Collection::create();
    p->Add(Variant(p_strNombre), "PARAMETRO");
    p->Add(p_Valor, "VALOR");
    return p;
}

}  // namespace

// The base receives the printing part of the definition, while def_ only refers to the caller's
// object, so a temporary must not be passed.
clsConstructorDetalles::clsConstructorDetalles(const DefinicionDetalle& p_Definicion)
    : clsImpresorDetalles(p_Definicion.impresion), def_(p_Definicion) {}

bool clsConstructorDetalles::booObtenerListadoDetalles(Collection& p_colListado) {
    // The adapter writes straight into the caller's collection, so both overloads share one way of
    // building.
    LineasEnColeccion lineas(p_colListado);
    return booObtenerListadoDetalles(lineas);
}

bool clsConstructorDetalles::booObtenerListadoDetalles(DestinoLineas& p_colListado) {
    trampa::Pasos paso("booObtenerListadoDetalles");
    bool fallo = false;
    std::string nif;
    int32_t ejercicio = 0;

    // A failure here does not stop the build: the query still runs with whatever value nif holds,
    // and paso.bien() turns the final result False.
    paso([&] {
        gestor().RecuperarValor("DECLARANTE", "NIF", nif, instancia(Datos, "DECLARANTE"));
    });
    paso([&] {
        gestor().RecuperarValor("SELECCION_FACTURAS", "EJERCICIO", ejercicio,
                                instancia(Datos, "SELECCION_FACTURAS"));
    });

    Collection parametros;
    // Kept apart from the return value because booProcesarFacturas reports only column and row
    // failures there.
    bool consultaFallida = false;
    paso([&] {
        parametros.Add(parametro("P_NIF_DEC", Variant(nif)));
        parametros.Add(parametro("P_EJERCICIO", Variant(ejercicio)));
    });
    paso([&] {
        if (!objBDEscritura) throw VbError(91, "Object variable not set");
        if (!booProcesarFacturas(parametros, p_colListado, consultaFallida)) fallo = true;
    });
    // The query's failure has been shown; a listing without its rows must not pass for a
    // complete one.
    if (consultaFallida) fallo = true;
    return !fallo && paso.bien();
}

// Reads the column layout first, then turns each row of the query into lines as it arrives. A
// failed query is reported through p_booConsultaFallida alone, so the caller must look at both
// results.
bool clsConstructorDetalles::booProcesarFacturas(Collection& p_colParametros,
                                                 DestinoLineas& p_colListado,
                                                 bool& p_booConsultaFallida) {
    static const char* const titulo = "booProcesarFacturas";
    const std::string& objeto = def_.impresion.strObjetoLinea;
    bool fallo = false;
    const bool diseno = trampa::paso(titulo, [&] {
        // The order fixes each cell's position, and booObtenerLineaDetalle fills by the same
        // order: with three identifying cells and a label, these take 0 to 2 and 3, and the slot's
        // eight cells take 4 to 11. Change both together.
        std::vector<int32_t> contadores;
        for (const CeldaIdentificadora& c : def_.identificacion)
            contadores.push_back(gestor().lngContador(objeto, c.columna));
        if (def_.strColumnaEtiqueta)
            contadores.push_back(gestor().lngContador(objeto, def_.strColumnaEtiqueta));
        for (const char* columna : kColumnasTramo)
            contadores.push_back(gestor().lngContador(objeto, columna));
        diseno_ = std::make_shared<const DisenoLinea>(std::move(contadores));
    });
    // Without a layout no line can be built, so the query is not even run.
    if (!diseno) return false;

    // The rows are listed as the query gives them, so a large year's rows are never all
    // held; should the query fail part-way, the lines of its rows are taken back.
    const long antes = p_colListado.lineas();
    auto fila = [&](Collection& p_Fila) {
        // A row can fail in two ways, by returning False or by an error trapped here; both set
        // fallo.
        if (!trampa::paso(titulo, [&] {
                if (!booInsertarFilasListado(p_Fila, p_colListado)) fallo = true;
            }))
            fallo = true;
        return !fallo;  // once a row has failed, the remaining ones are not listed
    };
    const bool leida = listado::recorrerConsulta(def_.strConsulta, p_colParametros, fila);
    if (!leida) {
        p_booConsultaFallida = true;
        // Cuts back to the length at entry, so lines that were there before stay: with 40 lines at
        // entry and 25 added, 65 become 40 again. It has its own trap because the cut may fail as
        // well.
        trampa::paso(titulo, [&] { p_colListado.recortar(antes); });
    }
    return !fallo;
}

// Turns one row into the lines of one invoice: for each part, its slots that have a total, then a
// blank line.
bool clsConstructorDetalles::booInsertarFilasListado(Collection& p_Fila,
                                                     DestinoLineas& p_colListado) {
    trampa::Pasos paso("booInsertarFilasListado");
    bool fallo = false;
    // Not reset between the parts: the invoice's first line carries its identifying cells,
    // whichever part it belongs to.
    bool primeraLinea = true;
    for (const ParteDetalle& parte : def_.partes) {
        const auto tramos = static_cast<int16_t>(parte.tramos.size());
        // Slots are numbered from 1, and booObtenerLineaDetalle subtracts one to index them.
        for (int16_t tramo = 1; tramo <= tramos; ++tramo) {
            paso([&] {
                auto linea = std::make_shared<LineaListado>(diseno_);
                bool presente = false;
                if (!booObtenerLineaDetalle(parte, tramo, p_Fila, primeraLinea, presente, *linea))
                    fallo = true;
                // fallo and paso cover the whole invoice, so after a failure its later slots are
                // still tried, and can show their own errors, but add no line. primeraLinea falls
                // only once a line is really added: if slot 1 is absent and slots 2 and 4 are
                // present, slot 2 carries the identifying cells.
                if (!fallo && paso.bien() && presente) {
                    p_colListado.anadir(linea);
                    primeraLinea = false;
                }
            });
        }
        // Added even when no slot of the part was present, or after a failure, so an invoice with
        // two parts normally gets two blank lines.
        paso([&] {
            auto blanco = std::make_shared<LineaListado>(diseno_);
            if (!booInsertarLineaBlanco(*blanco)) fallo = true;
            p_colListado.anadir(blanco);
        });
    }
    return !fallo && paso.bien();
}

// Fills all cells in a local vector first and copies them to the line at the end. diseno_ must
// already be set, as its column count sizes the vector.
bool clsConstructorDetalles::booObtenerLineaDetalle(const ParteDetalle& p_Parte,
                                                    int16_t p_intTramo, Collection& p_Fila,
                                                    bool p_booPrimeraLinea,
                                                    bool& p_booLineaPresente,
                                                    LineaListado& p_Linea) {
    trampa::Pasos paso(p_Parte.strPaso);
    p_booLineaPresente = false;
    // A null name gives an empty text without an error; a field that cannot be read also gives
    // one, but marks the step failed while the other cells are still filled.
    auto campo = [&](const char* nombre) {
        std::string v;
        if (nombre) paso([&] { v = p_Fila.Item(nombre).toString(); });
        return v;
    };
    auto importe = [&](const char* nombre) {
        if (!nombre) return std::string();
        std::string v = campo(nombre);
        // If the conversion raises an error, v keeps the field's unformatted text and the cell
        // shows that.
        paso([&] { v = BFG_FOR::strCurrencyBAS_PAN(v, "E"); });
        return v;
    };
    auto tipo = [&](const char* fijo, const char* nombreCampo) {
        // The row's field wins over the fixed text: a field holding "7" shows "7%".
        if (nombreCampo) return campo(nombreCampo) + "%";
        return std::string(fijo ? fijo : "");
    };

    std::vector<std::string> celdas(diseno_->columnas());
    size_t i = 0;
    for (const CeldaIdentificadora& c : def_.identificacion) {
        if (p_booPrimeraLinea) {
            const std::string v = campo(c.campo);
            celdas[i] = c.booRecortar ? text::trim(v) : v;
        }
        // Advances on later lines too, where the cell stays empty; otherwise the label and amounts
        // would slide into the identifying columns.
        ++i;
    }
    if (def_.strColumnaEtiqueta) {
        paso([&] { celdas[i] = strObtenerMensaje("LST", p_Parte.lngEtiqueta, strIdioma); });
        ++i;
    }

    const bool enRango = p_intTramo >= 1 && p_intTramo <= static_cast<int>(p_Parte.tramos.size());
    paso([&] {
        // The trap swallows this error after showing it, so the separate test of enRango below is
        // still needed to keep the index within the slots.
        if (!enRango) vbRaise(vberr::SubscriptRange);
    });
    if (enRango) {
        const TramoDetalle& t = p_Parte.tramos[static_cast<size_t>(p_intTramo - 1)];
        // From here s[0] to s[7] follow the order of kColumnasTramo; the layout guarantees that
        // eight cells remain from position i.
        std::string* s = &celdas[i];
        s[0] = campo(t.descripcion);
        s[1] = importe(t.base);
        s[2] = tipo(t.tipo, t.campoTipo);
        s[3] = importe(t.cuota);
        s[4] = importe(t.baseRE);
        s[5] = tipo(t.tipoRE, t.campoTipoRE);
        s[6] = importe(t.cuotaRE);
        s[7] = importe(t.total);
        // Where the book says so, a rate is shown exactly where its base is not zero.
        if (def_.booTipoSoloConBase) {
            // The test looks at the formatted base: beside an empty one "16%" is cleared, beside
            // "100,00" it stays.
            if (text::trim(s[1]).empty()) s[2].clear();
            if (text::trim(s[4]).empty()) s[5].clear();
        }
    }

    // Each cell has its own trap, so one that cannot be stored does not keep the rest from the
    // line.
    for (size_t c = 0; c < celdas.size(); ++c) paso([&] { p_Linea.AddEn(celdas[c], c); });
    // The last cell is the slot's total, and it alone decides whether the line is listed; a slot
    // out of range leaves it empty and so counts as absent.
    if (!celdas.back().empty()) p_booLineaPresente = true;
    return paso.bien();
}

bool clsConstructorDetalles::booInsertarLineaBlanco(LineaListado& p_Linea) {
    trampa::Pasos paso("booInsertarLineaBlanco");
    // Every column gets an explicit empty text, because the printing side raises an error for each
    // cell that a line lacks.
    for (size_t c = 0; c < diseno_->columnas(); ++c) paso([&] { p_Linea.AddEn("", c); });
    return paso.bien();
}
