// The shared steps of the period row builders.
#include "app/listings/listado_periodo.h"

#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/trampa.h"
#include "platform/error.h"
#include "platform/text.h"

namespace listado {

// Builds the lines and totals of one period from a stored query. booObtenerLstPeriodo drives the
// run: booConsultarPeriodo turns the period into months and passes each row to a callback, which
// prepares it, lists it through the derived builder and, unless it is annulled, adds it to a
// SumaTotales. The sums stay in memory and are written back by volcar only if the query did not
// fail. The layout, the field positions and the failure flag are members reset at the start of
// each run, so one object can serve several runs but not two at once.
void mesesPeriodo(const std::string& p_strTipoListado, int32_t p_lngPeriodo, int32_t& p_lngPrimero,
                  int32_t& p_lngUltimo) {
    p_lngPrimero = p_lngUltimo = 0;
    if (p_strTipoListado == "MENSUAL") {
        p_lngPrimero = p_lngUltimo = p_lngPeriodo;
    } else if ((p_strTipoListado == "TRIMESTRAL" || p_strTipoListado == "ANUAL")
               && p_lngPeriodo >= 1 && p_lngPeriodo <= 4) {
        // Quarter 3 gives months 7 to 9. "ANUAL" takes the same path, so its period is a quarter
        // number too.
        p_lngPrimero = 3 * p_lngPeriodo - 2;
        p_lngUltimo = 3 * p_lngPeriodo;
    }
}

bool booConsultarPeriodo(const char* p_strConsulta, const std::string& p_strTipoListado,
                         int32_t p_lngPeriodo, const CollectionPtr& p_Datos,
                         const std::function<bool(Collection&)>& p_Fila) {
    int32_t primero = 0, ultimo = 0;
    mesesPeriodo(p_strTipoListado, p_lngPeriodo, primero, ultimo);
    std::string nif;
    int32_t ejercicio = 0;
    gestor().RecuperarValor("DECLARANTE", "NIF", nif, instancia(p_Datos, "DECLARANTE"));
    gestor().RecuperarValor("SELECCION_FACTURAS", "EJERCICIO", ejercicio,
                            instancia(p_Datos, "SELECCION_FACTURAS"));
    Collection parametros;
    parametros.Add(Variant(parametro("P_NIF_DEC", Variant(nif))));
    parametros.Add(Variant(parametro("P_EJERCICIO", Variant(ejercicio))));
    parametros.Add(Variant(parametro("P_PERIODO_1", Variant(primero))));
    parametros.Add(Variant(parametro("P_PERIODO_2", Variant(ultimo))));
    if (!objBDEscritura) throw VbError(91, "Object variable not set");
    return recorrerConsulta(p_strConsulta, parametros, p_Fila);
}

bool booExistePropiedad(const std::string& p_strCampo, const Collection& p_Fila) {
    return p_Fila.Exists(p_strCampo);
}

std::shared_ptr<const DisenoLinea> diseno(const char* p_strObjetoLinea,
                                          const std::vector<const char*>& p_Columnas) {
    std::vector<int32_t> contadores;
    contadores.reserve(p_Columnas.size());
    // The counters follow the order of p_Columnas, so a cell's index in a line is its column's
    // index in that list.
    for (const char* c : p_Columnas)
        contadores.push_back(gestor().lngContador(p_strObjetoLinea, c));
    return std::make_shared<const DisenoLinea>(std::move(contadores));
}

SumaTotales::SumaTotales(const char* p_strObjetoTotales, Collection& p_Totales)
    : objeto_(p_strObjetoTotales), totales_(p_Totales) {}

void SumaTotales::leer() {
    if (leidas_) return;
    Collection nombres;
    gestor().ObtenerListaPropiedades(objeto_, nombres);
    std::vector<std::string> propiedades;
    std::vector<Currency> sumas;
    // Filled into local vectors and moved to the members at the end: if a read raises, the object
    // still counts as unread and holds no partial list.
    for (const Variant& n : nombres) {
        propiedades.push_back(n.toString());
        Currency actual;
        gestor().RecuperarValor(objeto_, propiedades.back(), actual, totales_);
        sumas.push_back(actual);
    }
    propiedades_ = std::move(propiedades);
    sumas_ = std::move(sumas);
    leidas_ = true;
}

bool SumaTotales::booSumarCampos(Collection& p_Fila, CamposFila& p_Campos,
                                 const char* p_strTitulo) {
    trampa::Pasos pasos(p_strTitulo);
    // If the reading raises, propiedades_ is still empty and the loop below adds nothing.
    pasos([&] { leer(); });
    for (size_t i = 0; i < propiedades_.size(); ++i) {
        if (pasos.fallo()) break;
        pasos([&] {
            // A total with no field of the same name in the row is left as it is.
            if (!p_Campos.existe(p_Fila, propiedades_[i])) return;
            // importe rounds each amount to cents before it is added: a sum of 100.00 and a row
            // text of "-20.505" give 79.49.
            sumas_[i] = importe(p_Campos.texto(p_Fila, propiedades_[i])) + sumas_[i];
        });
    }
    return pasos.bien();
}

void SumaTotales::volcar() {
    // Without a successful leer there are no sums, and the instance keeps its amounts.
    if (!leidas_) return;
    for (size_t i = 0; i < propiedades_.size(); ++i)
        gestor().AsignarValor(objeto_, propiedades_[i], Variant(sumas_[i]), totales_);
}

bool FilasPeriodo::booSumarFila(Collection& p_Fila, SumaTotales& p_Suma) {
    return p_Suma.booSumarCampos(p_Fila, campos_, "booIncrementarTotalesPeriodo");
}

bool FilasPeriodo::booObtenerLstPeriodo(const std::string& p_strTipoListado, int32_t p_lngPeriodo,
                                        const CollectionPtr& p_Datos,
                                        Collection& p_colObjTotalesPeriodo,
                                        Collection& p_colListado) {
    trampa::Pasos pasos("booObtenerLstPeriodo");
    booConsultaFallida_ = false;
    // Positions found in an earlier run may not fit this query's rows, so the look-up starts
    // empty.
    campos_ = CamposFila();
    celdas_ = def_.columnas.size();
    pasos([&] { diseno_ = diseno(def_.strObjetoLinea, def_.columnas); });
    const bool listar = pasos.bien();
    // The listing may already hold other periods' lines; this count marks where this run's begin.
    const long antes = p_colListado.Count();
    SumaTotales suma(def_.strObjetoTotales, p_colObjTotalesPeriodo);
    trampa::Pasos proceso("booProcesarFacturasPeriodo");
    auto fila = [&](Collection& p_Fila) {
        // Without a layout no line can be built, so the first row ends the reading.
        if (!listar) return false;
        proceso([&] { prepararFila(p_Fila); });
        // The builder can report failure by returning false as well as by raising; anotar receives
        // that result.
        proceso([&] { proceso.anotar(booListarFila(p_Fila, p_Datos, p_colListado)); });
        // Leaves before the totals, so a row whose lines failed is not added.
        if (proceso.fallo()) return false;
        proceso([&] {
            // A mark of blanks counts as not annulled. An annulled row has been listed by now but
            // stays out of the totals.
            if (text::trim(campos_.texto(p_Fila, "MARCA_ANUL")).empty())
                proceso.anotar(booSumarFila(p_Fila, suma));
        });
        return proceso.bien();
    };
    pasos([&] {
        if (!booConsultarPeriodo(def_.strConsulta, p_strTipoListado, p_lngPeriodo, p_Datos, fila))
            booConsultaFallida_ = true;
    });
    // Undoes this run alone: with 40 lines before and 7 added, items 47 down to 41 are removed.
    // Returning here also skips volcar, so the totals instance is not changed.
    if (booConsultaFallida_) {
        while (p_colListado.Count() > antes) p_colListado.Remove(p_colListado.Count());
        return false;
    }
    pasos([&] { suma.volcar(); });
    return pasos.bien() && proceso.bien();
}

void FilasPeriodo::anadirTramos(trampa::Pasos& p_Pasos, int16_t p_intUltimo,
                                const Constructor& p_Construir, bool& p_booPrimeraLinea,
                                bool& p_booFallo, Collection& p_colListado) {
    for (int16_t tramo = 1; tramo <= p_intUltimo; ++tramo) {
        p_Pasos([&] {
            auto linea = std::make_shared<LineaListado>(diseno_);
            bool presente = false;
            // The flag is never cleared here, so after one failed slot no later slot adds its
            // line, even if it builds well.
            if (!p_Construir(tramo, p_booPrimeraLinea, presente, *linea)) p_booFallo = true;
            if (!p_booFallo && presente) {
                p_colListado.Add(Variant(linea));
                // Cleared only when a line is really added: if slot 1 is absent and slot 2
                // present, slot 2 is built as the first line and carries the identification.
                p_booPrimeraLinea = false;
            }
        });
    }
}

void FilasPeriodo::anadirCierre(trampa::Pasos& p_Pasos, bool p_booIdentificar,
                                const Constructor& p_Construir, bool& p_booFallo,
                                Collection& p_colListado) {
    p_Pasos([&] {
        auto cierre = std::make_shared<LineaListado>(diseno_);
        bool presente = false;
        // Slot 0 is built as a first line so that it shows the identification. After an earlier
        // failure a blank line is used instead.
        const bool ok = p_booIdentificar && !p_booFallo ? p_Construir(0, true, presente, *cierre)
                                                        : booLineaBlanco(*cierre);
        if (!ok) p_booFallo = true;
        // Added even when the builder returned false, so the part still gets its closing line.
        p_colListado.Add(Variant(cierre));
    });
}

std::string FilasPeriodo::campo(trampa::Pasos& p_Pasos, Collection& p_Fila,
                                const char* p_strCampo) {
    std::string v;
    // A null name means that the cell has no field. Assigning to v copies the text, which keeps it
    // valid after the next look-up.
    if (p_strCampo) p_Pasos([&] { v = campos_.texto(p_Fila, p_strCampo); });
    return v;
}

// p_Celdas needs room for the identification fields and one more cell: with three fields, cells 0
// to 2 hold them and cell 3 the annulment text or the description.
void FilasPeriodo::celdasIniciales(trampa::Pasos& p_Pasos, Collection& p_Fila,
                                   bool p_booPrimeraLinea,
                                   const std::vector<const char*>& p_Identificacion,
                                   const char* p_strDescripcion, std::string* p_Celdas) {
    const bool anu = !text::trim(campos_.texto(p_Fila, "MARCA_ANUL")).empty();
    const size_t d = p_Identificacion.size();
    if (p_booPrimeraLinea)
        for (size_t i = 0; i < d; ++i) p_Celdas[i] = campo(p_Pasos, p_Fila, p_Identificacion[i]);
    if (anu) {
        // On an annulled invoice's later lines the description cell is not written and keeps what
        // the caller put there.
        if (p_booPrimeraLinea)
            p_Celdas[d] = strObtenerMensaje("LST", 23, strIdioma) + ": "
                          + text::trim(campo(p_Pasos, p_Fila, "MOTIVO_ANUL"));
    } else {
        p_Celdas[d] = campo(p_Pasos, p_Fila, p_strDescripcion);
    }
}

bool FilasPeriodo::booLineaBlanco(LineaListado& p_Linea) {
    trampa::Pasos pasos("booInsertarLineaBlanco");
    // Uses the cell count set by booObtenerLstPeriodo; before a run it is 0 and no cell would be
    // added.
    for (size_t i = 0; i < celdas_; ++i) pasos([&] { p_Linea.AddEn("", i); });
    return pasos.bien();
}

}  // namespace listado
