// Building the rectifying-invoice rows of a period. Each step traps its own errors (a box
// titled with the step's name), marks itself failed and goes on with its next statement.
#include "app/listings/clsLstRectificadasPeriodo.h"

#include <iterator>
#include <vector>

#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/trampa.h"
#include "app/listings/clsConstructorDetalles.h"
#include "app/listings/listado_comun.h"
#include "app/listings/listado_periodo.h"
#include "platform/error.h"
#include "platform/text.h"

namespace {

// Expands each rectifying invoice into lines of 16 cells showing the previous values, the new
// values and their difference; a row marked as rappel gets the difference section alone.
// prepararFila notes the mark in rappel_, which booListarFila then uses, so it must run first for
// every row. The three detail builders all end in booObtenerLinea, which picks fields and labels
// by section. Totals take a separate path through booSumarFila, which adds the change in each
// amount. Cells are filled by number, so the order of these columns and the indexes below must
// change together.
const char* const kColumnas[16] = {"FACTURA",          "ANULADA",  "RECTIFICADA", "TIPO_CABECERA",
                                   "FACTURA_ORIGINAL", "FECHA",    "NIF",         "DESCR_OBSERV",
                                   "BASE_IMPONIBLE",   "TIPO",     "CUOTA",       "BASE_RE",
                                   "TIPO_RE",          "CUOTA_RE", "TOTAL_IVA",   "TOTAL_FACTURA"};

// Stems of one rate slot (with "_ANT" or "_NUE"); the description is the new values'
// observation.
using Tramo = TramoDetalle;

// Slot 0 is no rate line: the identification alone.
const Tramo kTramos[7] = {
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"DESC_DET_4_NUE", "BASE_IMP_4", "4%", nullptr, "CUOTA_4", "BASE_RE_05", "0,5%", nullptr,
     "CUOTA_RE_05", "TOTAL_LIN1"},
    {"DESC_DET_7_NUE", "BASE_IMP_7", "7%", nullptr, "CUOTA_7", "BASE_RE_1", "1%", nullptr,
     "CUOTA_RE_1", "TOTAL_LIN2"},
    {"DESC_DET_16_NUE", "BASE_IMP_16", "16%", nullptr, "CUOTA_16", "BASE_RE_4", "4%", nullptr,
     "CUOTA_RE_4", "TOTAL_LIN3"},
    {nullptr, nullptr, nullptr, nullptr, nullptr, "BASE_RE_175", "1,75%", nullptr, "CUOTA_RE_175",
     "TOTAL_LIN6"},
    {"DESC_DET_SIN_TIPO_NUE", "BASE_IMP_SIN_TIPO", "--", nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr, "TOTAL_LIN4"},
    {"DESC_DET_TIPO_NV_NUE", "BASE_IMP_NV", "N.V.", nullptr, "CUOTA_NV", "BASE_RE_NV", "N.V.",
     nullptr, "CUOTA_RE_NV", "TOTAL_LIN5"},
};

}  // namespace

clsLstRectificadasPeriodo::clsLstRectificadasPeriodo()
    : FilasPeriodo(de<clsLstRectificadasPeriodo>(kColumnas)) {}

// Any text other than blanks in MARCA_RAPPEL counts as the mark. The reset comes before the read
// because a read that throws would otherwise leave the previous row's mark in force.
void clsLstRectificadasPeriodo::prepararFila(Collection& p_Fila) {
    rappel_ = false;  // a row whose mark cannot be read is no rappel
    rappel_ = !text::trim(campos_.texto(p_Fila, "MARCA_RAPPEL")).empty();
}

bool clsLstRectificadasPeriodo::booListarFila(Collection& p_Fila, const CollectionPtr& p_Datos,
                                              Collection& p_colListado) {
    return booInsertarFilasListado(p_Fila, p_Datos, rappel_, p_colListado);
}

// Does not depend on prepararFila: the mark is read again from the row when adding up.
bool clsLstRectificadasPeriodo::booSumarFila(Collection& p_Fila, listado::SumaTotales& p_Suma) {
    return booIncrementarTotalesPeriodo(p_Fila, p_Suma);
}

// An ordinary rectification prints three sections, each with its closing line, and is identified
// in the first. A rappel prints one section, which must therefore identify itself.
bool clsLstRectificadasPeriodo::booInsertarFilasListado(Collection& p_Fila,
                                                        const CollectionPtr& p_Datos,
                                                        bool p_booRappel,
                                                        Collection& p_colListado) {
    trampa::Pasos pasos("booInsertarFilasListado");
    bool fallo = false;
    // The section that carries the rectification's identification: its first line does,
    // or, when it gives no line, the line that closes it.
    auto seccion = [&](Seccion s, bool identifica) {
        // Starts anew in each section, unlike in the received book, because every section has a
        // label or identification of its own to show on its first line.
        bool primeraLinea = true;
        const Constructor construir = [&](int16_t tramo, bool primera, bool& presente,
                                          LineaListado& linea) {
            // Diferencia leaves the switch for the return below it, so every path gives back a
            // result.
            switch (s) {
            case Seccion::Anteriores:
                return booObtenerLineaDetalleEMI(tramo, p_Fila, p_Datos, primera, presente, linea);
            case Seccion::Nuevos:
                return booObtenerLineaDetalleRTF(tramo, p_Fila, p_Datos, primera, presente, linea);
            case Seccion::Diferencia: break;
            }
            return booObtenerLineaDetalleDIF(tramo, p_Fila, p_Datos, p_booRappel, primera,
                                             presente, linea);
        };
        anadirTramos(pasos, 6, construir, primeraLinea, fallo, p_colListado);
        // The closing line is built with identification only if the section should identify the
        // invoice and no slot gave a line. For example, when no slot has a previous total, the
        // line closing Anteriores carries the rectification number, the original invoice and the
        // NIF.
        anadirCierre(pasos, identifica && primeraLinea, construir, fallo, p_colListado);
    };
    if (!p_booRappel) {
        seccion(Seccion::Anteriores, true);
        seccion(Seccion::Nuevos, false);
    }
    // The flag doubles as the request to identify: true for a rappel, whose two other sections
    // were skipped, and false when Anteriores has already done it.
    seccion(Seccion::Diferencia, p_booRappel);
    return pasos.bien() && !fallo;
}

// Passes false for the rappel mark, as booObtenerLinea looks at it in the Diferencia section
// alone.
bool clsLstRectificadasPeriodo::booObtenerLineaDetalleEMI(int16_t p_intTramo, Collection& p_Fila,
                                                          const CollectionPtr&,
                                                          bool p_booPrimeraLinea,
                                                          bool& p_booLineaPresente,
                                                          LineaListado& p_Linea) {
    return booObtenerLinea(Seccion::Anteriores, "booObtenerLineaDetalleEMI", p_intTramo, p_Fila,
                           false, p_booPrimeraLinea, p_booLineaPresente, p_Linea);
}

bool clsLstRectificadasPeriodo::booObtenerLineaDetalleRTF(int16_t p_intTramo, Collection& p_Fila,
                                                          const CollectionPtr&,
                                                          bool p_booPrimeraLinea,
                                                          bool& p_booLineaPresente,
                                                          LineaListado& p_Linea) {
    return booObtenerLinea(Seccion::Nuevos, "booObtenerLineaDetalleRTF", p_intTramo, p_Fila, false,
                           p_booPrimeraLinea, p_booLineaPresente, p_Linea);
}

// The one builder that passes the mark on, since it decides between full identification and a
// plain label.
bool clsLstRectificadasPeriodo::booObtenerLineaDetalleDIF(int16_t p_intTramo, Collection& p_Fila,
                                                          const CollectionPtr&, bool p_booRappel,
                                                          bool p_booPrimeraLinea,
                                                          bool& p_booLineaPresente,
                                                          LineaListado& p_Linea) {
    return booObtenerLinea(Seccion::Diferencia, "booObtenerLineaDetalleDIF", p_intTramo, p_Fila,
                           p_booRappel, p_booPrimeraLinea, p_booLineaPresente, p_Linea);
}

// The three builders are one: what a section reads and where its labels go is data.
bool clsLstRectificadasPeriodo::booObtenerLinea(Seccion p_Seccion, const char* p_strTitulo,
                                                int16_t p_intTramo, Collection& p_Fila,
                                                bool p_booRappel, bool p_booPrimeraLinea,
                                                bool& p_booLineaPresente, LineaListado& p_Linea) {
    trampa::Pasos pasos(p_strTitulo);
    p_booLineaPresente = false;
    // Each read is its own step: a field that cannot be read gives an empty text and marks the
    // line as failed, while the other cells are still filled.
    auto campo = [&](std::string_view nombre) {
        std::string v;
        pasos([&] { v = campos_.texto(p_Fila, nombre); });
        return v;
    };
    auto mensaje = [&](long n) { return strObtenerMensaje("LST", n, strIdioma); };
    std::string celdas[16];

    // Raised inside a step so that the error is shown and remembered without leaving the method.
    pasos([&] {
        if (p_intTramo < 0 || p_intTramo > 6) vbRaise(vberr::SubscriptRange);
    });
    // The trapped error does not stop the method, so the index must be brought back into the table
    // before use. Slot 7, for instance, becomes slot 0: the line holds at most its identification
    // and labels, and the result is false.
    if (p_intTramo < 0 || p_intTramo > 6) p_intTramo = 0;
    const Tramo& t = kTramos[p_intTramo];

    // Later lines of a section leave these cells empty. Both marks are repeated at the head of
    // each section, whereas the number and NIF appear once per rectification.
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
        // The label takes the column where the previous values show the original invoice, and the
        // date is the rectification's own instead of FECHA_ANT.
        case Seccion::Nuevos:
            celdas[4] = mensaje(11);
            celdas[5] = campo("FECHA");
            break;
        case Seccion::Diferencia:
            // With no earlier section to lean on, a rappel shows number, original invoice and NIF
            // here, with the rectification's own date.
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
    // Must follow the block above, which fills the annulled mark tested here. Previous values show
    // a message only on the first line of an annulled invoice, new values show the slot's own
    // description, and a difference has none.
    if (p_Seccion == Seccion::Anteriores) {
        if (p_booPrimeraLinea && !text::trim(celdas[1]).empty()) celdas[7] = mensaje(23);
    } else if (p_Seccion == Seccion::Nuevos && t.descripcion) {
        celdas[7] = campo(t.descripcion);
    }

    // The amount of a stem in the section: as stored, or new minus previous.
    std::string nombre;  // a stem's field, made in one buffer
    // Joins stem and ending, as in "CUOTA_4" and "_ANT" for "CUOTA_4_ANT". The result refers to
    // the shared buffer and is overwritten by the next call, so it must be read at once and two
    // results never held together.
    auto de = [&](const char* stem, const char* fin) -> const std::string& {
        return nombre.assign(stem).append(fin);
    };
    // A slot without the stem gives a default amount and reads nothing. In the difference section,
    // 120.00 new against 100.00 previous gives 20.00, and 80.00 against 100.00 gives -20.00. The
    // two reads are separate statements because both names use the same buffer.
    auto cantidad = [&](const char* stem) {
        Currency c;
        if (!stem) return c;
        pasos([&] {
            switch (p_Seccion) {
            case Seccion::Anteriores: c = listado::importe(campo(de(stem, "_ANT"))); break;
            case Seccion::Nuevos: c = listado::importe(campo(de(stem, "_NUE"))); break;
            case Seccion::Diferencia:
                c = listado::importe(campo(de(stem, "_NUE")));
                c = c - listado::importe(campo(de(stem, "_ANT")));
                break;
            }
        });
        return c;
    };
    auto pantalla = [](Currency c) { return listado::pantalla(c); };
    // Kept as amounts because each is used twice, in its own cell and in the sum of cell 14.
    const Currency cuota = cantidad(t.cuota), cuotaRE = cantidad(t.cuotaRE);
    celdas[8] = pantalla(cantidad(t.base));
    // The rate depends on the base being shown, so a difference section whose base did not change
    // prints no percentage.
    celdas[9] = t.tipo && !celdas[8].empty() ? t.tipo : "";
    celdas[10] = pantalla(cuota);
    celdas[11] = pantalla(cantidad(t.baseRE));
    celdas[12] = t.tipoRE && !celdas[11].empty() ? t.tipoRE : "";
    celdas[13] = pantalla(cuotaRE);
    // Adds amounts, not shown texts: 16.00 and 4.00 give 20.00. If the sum raises an error, this
    // cell alone stays empty and the line goes on.
    pasos([&] { celdas[14] = pantalla(cuota + cuotaRE); });
    // Slot 0 has no total, so it never reports itself present and serves for identification only.
    if (t.total) {
        // One changed amount is enough, even if the total is the same, as when a base moves and a
        // quota offsets it. Cell 14 need not be tested, being the sum of 10 and 13.
        if (p_Seccion == Seccion::Diferencia) {
            celdas[15] = pantalla(cantidad(t.total));
            // A slot whose amounts changed prints, so the lines add up to the totals.
            for (int i : {8, 10, 11, 13, 15})
                if (!celdas[i].empty()) p_booLineaPresente = true;
        } else {
            const std::string total =
                campo(de(t.total, p_Seccion == Seccion::Anteriores ? "_ANT" : "_NUE"));
            // For stored values the text decides, not the amount, so a total of "0" still prints
            // its line.
            if (!total.empty()) {
                p_booLineaPresente = true;
                celdas[15] = pantalla(listado::importe(total));
            }
        }
    }
    // All 16 cells are written in column order, also after a failure, so the line keeps its full
    // width.
    for (size_t i = 0; i < 16; ++i) pasos([&] { p_Linea.AddEn(celdas[i], i); });
    return pasos.bien();
}

bool clsLstRectificadasPeriodo::booIncrementarTotalesPeriodo(Collection& p_Fila,
                                                             listado::SumaTotales& p_Totales) {
    trampa::Pasos pasos("booIncrementarTotalesPeriodo");
    bool rappel = false;
    pasos([&] {
        // Called before the names and sums are used. If it or the reading of the mark fails, the
        // loop stops on its first pass and nothing is added.
        p_Totales.leer();
        rappel = !text::trim(campos_.texto(p_Fila, "MARCA_RAPPEL")).empty();
    });
    std::string anterior, nuevo;
    const std::vector<std::string>& propiedades = p_Totales.propiedades();
    for (size_t i = 0; i < propiedades.size(); ++i) {
        if (pasos.fallo()) break;  // what was added before the failure stays
        pasos([&] {
            anterior.assign(propiedades[i]).append("_ANT");
            nuevo.assign(propiedades[i]).append("_NUE");
            // A total for which the row lacks either field is passed over without counting as a
            // failure; testing first avoids reading a field that is not there.
            if (!campos_.existe(p_Fila, anterior) || !campos_.existe(p_Fila, nuevo)) return;
            Currency cambio = listado::importe(campos_.texto(p_Fila, nuevo));
            if (!rappel) cambio = cambio - listado::importe(campos_.texto(p_Fila, anterior));
            p_Totales.suma(i) = cambio + p_Totales.suma(i);
        });
    }
    return pasos.bien();
}
