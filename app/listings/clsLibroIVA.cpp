// The shared printing of the VAT books. Every procedure traps its own failures (a box titled
// with its name), marks itself failed and goes on, so what can be printed is printed.
#include "app/listings/clsLibroIVA.h"

#include <algorithm>
#include <string_view>

#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/trampa.h"
#include "app/listings/BFG_IMP.h"
#include "app/listings/fallo_impresora.h"
#include "platform/error.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/text.h"

namespace {

constexpr long kAnchoCabecera = 151;    // header rules and blank lines
constexpr long kColumnaEtiqueta = 139;  // where the right-hand labels and left texts end
constexpr long kTamanoCabecera = 9;
constexpr long kTamanoLinea = 7;
constexpr int32_t kLineasPorPagina = 50;  // a new page only once more lines than this

using listado::gestor;
using listado::instancia;

// A text cut or filled with blanks to exactly the width: a long name never fails a page.
std::string aMedida(const std::string& p_strTexto, long p_lngAncho) {
    const long largo = text::len(p_strTexto);
    if (largo > p_lngAncho) return text::left(p_strTexto, p_lngAncho);
    return p_strTexto + text::space(p_lngAncho - largo);
}

// Half of the free room, a half going to the even neighbour.
long mitadAlPar(long p_lngLibre) {
    long n = p_lngLibre / 2;
    if (p_lngLibre % 2 != 0 && n % 2 != 0) ++n;
    return n;
}

Currency importe(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                 Collection& p_Totales) {
    Currency c;
    gestor().RecuperarValor(p_strObjeto, p_strPropiedad, c, p_Totales);
    return c;
}

}  // namespace

clsLibroIVA::clsLibroIVA(const LibroIVA& p_Libro) : libro_(p_Libro) {}

int32_t clsLibroIVA::lngPeriodosAnio() const {
    if (strTipoListado == "MENSUAL") return 12;
    if (strTipoListado == "TRIMESTRAL" || strTipoListado == "ANUAL") return 4;
    return 0;
}

bool clsLibroIVA::booPeriodoUnico() const {
    if (strTipoListado == "MENSUAL") return lngPeriodo < 13;
    if (strTipoListado == "TRIMESTRAL") return lngPeriodo < 5;
    return false;
}

bool clsLibroIVA::booImprimirLibro(const char* p_strTitulo) {
    trampa::Pasos pasos(p_strTitulo);
    booDocumentoAbierto_ = booDocumentoEnCurso;
    Collection anio;
    pasos([&] { listado::gestor().booCrearObjeto(libro_.strObjetoTotales, anio); });
    const int32_t periodos = lngPeriodosAnio();
    bool conLineas = false, consultaFallida = false;
    if (booPeriodoUnico()) {
        pasos.anotar(booImprimirPeriodo(lngPeriodo, false, anio, conLineas, consultaFallida));
    } else {
        for (int32_t p = 1; p <= periodos; ++p)
            if (!pasos.anotar(booImprimirPeriodo(p, true, anio, conLineas, consultaFallida)))
                break;
        if (pasos.bien() && conLineas)
            pasos([&] { pasos.anotar(booImprimirTotalesAnuales(periodos, anio)); });
    }
    // The run's lists and its annual page are one document, ended here (or by the next book
    // of the same print command).
    const bool impreso = booDocumentoAbierto_;
    const bool terminar = booTerminarDocumento || !pasos.bien() || booFalloImpresora_;
    if (terminar) {
        if (impreso && !prn::printer().endDoc()) booFalloImpresora_ = true;
        booDocumentoAbierto_ = false;
    }
    booDocumentoEnCurso = booDocumentoAbierto_;
    avisarFallos(consultaFallida, p_strTitulo);
    if (terminar && impreso && !booFalloImpresora_) decirDestino();
    return pasos.bien() && !booFalloImpresora();
}

const std::vector<listado::Columna>& clsLibroIVA::columnas(const std::string& p_strObjeto) {
    auto it = columnas_.find(p_strObjeto);
    if (it == columnas_.end())
        it = columnas_.emplace(p_strObjeto, listado::columnas(p_strObjeto)).first;
    return it->second;
}

const std::shared_ptr<const DisenoLinea>& clsLibroIVA::diseno(const std::string& p_strObjeto) {
    auto it = disenos_.find(p_strObjeto);
    if (it == disenos_.end()) {
        std::vector<int32_t> contadores;
        for (const listado::Columna& c : columnas(p_strObjeto)) contadores.push_back(c.contador);
        it = disenos_.emplace(p_strObjeto, std::make_shared<const DisenoLinea>(contadores)).first;
    }
    return it->second;
}

// ---- totals rows -----------------------------------------------------------------------

bool clsLibroIVA::booInsertarFilasLstTotales(int32_t p_lngPeriodo,
                                             const std::string& p_strObjetoLinea,
                                             Collection& p_Totales, Collection& p_colListado) {
    trampa::Pasos pasos("booInsertarFilasLstTotales");
    bool primera = true;
    for (const FilaTotales& fila : libro_.filasTotales) {
        pasos([&] {
            auto linea = std::make_shared<LineaListado>(diseno(p_strObjetoLinea));
            bool mostrar = false;
            pasos.anotar(booObtenerLinDetTotales(p_lngPeriodo, fila, p_strObjetoLinea, p_Totales,
                                                 mostrar, *linea));
            if (mostrar) {
                // The block's first row: where it moves to a new page, whole.
                if (primera) iniciosBloque_.insert(linea.get());
                primera = false;
                p_colListado.Add(Variant(linea));
            }
        });
    }
    return pasos.bien();
}

bool clsLibroIVA::booObtenerLinDetTotales(int32_t p_lngPeriodo, const FilaTotales& p_Fila,
                                          const std::string& p_strObjetoLinea,
                                          Collection& p_Totales, bool& p_booMostrar,
                                          LineaListado& p_Linea) {
    trampa::Pasos pasos("booObtenerLinDetTotales");
    p_booMostrar = false;
    const std::string objetoTotales = libro_.strObjetoTotales;
    // The whole-year texts on the annual page only (13 months, or 5 quarters).
    const bool anual = strTipoListado == "MENSUAL" ? p_lngPeriodo == 13 : p_lngPeriodo == 5;
    auto esImporte = [&](const std::string& campo) {
        return std::any_of(libro_.columnasImporte.begin(), libro_.columnasImporte.end(),
                           [&](const char* c) { return campo == c; });
    };
    auto valor = [&](const char* especificacion) {
        std::string e = especificacion;
        if (!e.empty() && e[0] == '=') return e.substr(1);
        const size_t mas = e.find('+');
        Currency c = mas == std::string::npos
                         ? importe(objetoTotales, e, p_Totales)
                         : importe(objetoTotales, e.substr(0, mas), p_Totales)
                               + importe(objetoTotales, e.substr(mas + 1), p_Totales);
        return listado::pantalla(c);
    };

    auto celdaDeTasa = [&](const std::string& campo) {
        return std::any_of(libro_.tasaDeBase.begin(), libro_.tasaDeBase.end(),
                           [&](const auto& t) { return campo == t.first; });
    };
    std::map<std::string, std::string> celdas;
    pasos([&] {
        for (const auto& [columna, especificacion] : p_Fila.celdas)
            celdas[columna] = valor(especificacion);
        for (const auto& [tasa, base] : libro_.tasaDeBase)
            if (text::trim(celdas[base]).empty()) celdas[tasa].clear();
    });

    bool conImporte = false;
    const std::vector<listado::Columna>& cols = columnas(p_strObjetoLinea);
    for (size_t posicion = 0; posicion < cols.size(); ++posicion) {
        const listado::Columna& c = cols[posicion];
        pasos([&] {
            std::string texto;
            const bool descripcion = c.campo == "DESCR_OBSERV";
            switch (p_Fila.clase) {
            case FilaTotales::Raya:
                texto = descripcion || esImporte(c.campo) ? text::repeat("_", c.ancho)
                                                          : text::space(c.ancho);
                break;
            case FilaTotales::Blanco: break;
            case FilaTotales::Titulo:
                if (descripcion) texto = strObtenerMensaje("LST", anual ? 16 : 21, strIdioma);
                break;
            case FilaTotales::Total:
                if (descripcion) texto = strObtenerMensaje("LST", anual ? 17 : 22, strIdioma);
                [[fallthrough]];
            case FilaTotales::Importes:
                if (celdas.count(c.campo)) texto = celdas[c.campo];
                break;
            }
            if (esImporte(c.campo) && !celdaDeTasa(c.campo) && !text::trim(texto).empty())
                conImporte = true;
            p_Linea.AddEn(texto, posicion);
        });
    }
    const bool conImportes =
        p_Fila.clase == FilaTotales::Importes || p_Fila.clase == FilaTotales::Total;
    // A rate row whose amounts all come to zero is left out; one with any amount stays, so
    // the rows always add up to the total line.
    p_booMostrar = !conImportes || conImporte;
    return pasos.bien();
}

bool clsLibroIVA::booAcumularTotalAnual(Collection& p_Periodo, Collection& p_Anio) {
    trampa::Pasos pasos("booAcumularTotalAnual");
    const std::string objeto = libro_.strObjetoTotales;
    Collection nombres;
    pasos([&] { gestor().ObtenerListaPropiedades(objeto, nombres); });
    for (const Variant& n : nombres) {
        pasos([&] {
            const std::string propiedad = n.toString();
            Currency suma =
                importe(objeto, propiedad, p_Anio) + importe(objeto, propiedad, p_Periodo);
            gestor().AsignarValor(objeto, propiedad, Variant(suma), p_Anio);
        });
    }
    return pasos.bien();
}

// ---- pages -----------------------------------------------------------------------------

bool clsLibroIVA::imprimir(bool p_booNegrita, const std::string& p_strTexto, long p_lngTamano) {
    if (ImprimirCadena(p_booNegrita, p_strTexto, p_lngTamano)) return true;
    booFalloImpresora_ = true;
    return false;
}

namespace {

// Puts p_strPieza, padded to the column's width, in the column that begins at character
// p_intInicio of a composed line.
void enHueco(std::string& p_strLinea, size_t p_intInicio, long p_lngAncho,
             const std::string& p_strPieza) {
    const long inicio = static_cast<long>(p_intInicio);
    p_strLinea = text::left(p_strLinea, inicio) + text::padRight(p_strPieza, p_lngAncho)
                 + text::mid(p_strLinea, inicio + p_lngAncho + 1);
}

// The cell of a column in a line, compact or a keyed collection (error 424 for another
// kind); false when the line lacks it. p_strPropia holds a collection's text.
bool celdaDe(const Variant& p_Linea, const listado::Columna& p_Columna, std::string& p_strPropia,
             std::string_view& p_strCelda) {
    if (p_Linea.isObject())
        if (auto* c = dynamic_cast<const LineaListado*>(p_Linea.get<ObjectPtr>()->get()))
            return c->celda(p_Columna.contador, p_strCelda);
    const CollectionPtr linea = p_Linea.toCollection();
    const long i = linea->IndexOf(p_Columna.clave);
    if (i == 0) return false;
    p_strPropia = linea->Item(i).toString();
    p_strCelda = p_strPropia;
    return true;
}

}  // namespace

void clsLibroIVA::componer(const Variant& p_Linea, const std::vector<listado::Columna>& p_Columnas,
                           bool& p_booFalta, std::string& p_strTexto) const {
    std::string propia;
    for (const listado::Columna& c : p_Columnas) {
        // A cell the line lacks keeps its column blank, so the rest stays in place.
        std::string_view celda;
        if (celdaDe(p_Linea, c, propia, celda)) {
            listado::anexarAjustado(p_strTexto, celda, c);
        } else {
            p_booFalta = true;
            p_strTexto.append(static_cast<size_t>(std::max<int32_t>(0, c.ancho)), ' ');
        }
        p_strTexto += ' ';
    }
}

bool clsLibroIVA::booAbrirDocumento() {
    // One run is one document: a later list begins on a page of its own.
    if (!booDocumentoAbierto_) {
        booDocumentoAbierto_ = true;
        return true;
    }
    if (prn::printer().newPage()) return true;
    booFalloImpresora_ = true;
    return false;
}

bool clsLibroIVA::booImprimirListado(int32_t p_lngPeriodo, const std::string& p_strObjetoLinea,
                                     Collection& p_colListado) {
    trampa::Pasos pasos("booImprimirListado");
    prn::PrinterService& impresora = prn::printer();
    pasos([&] { impresora.setLandscape(true); });
    booAbrirDocumento();
    pasos([&] { pasos.anotar(booGenerarNuevaPagina(p_lngPeriodo, p_strObjetoLinea, false)); });
    const std::vector<listado::Columna>* cols = nullptr;
    listado::Columna factura;
    // The columns whose text is printed whole, and where each begins in a line.
    std::vector<std::pair<listado::Columna, size_t>> enteras;
    pasos([&] {
        cols = &columnas(p_strObjetoLinea);
        factura = listado::columna(p_strObjetoLinea, "FACTURA");
        size_t inicio = 0;
        for (const listado::Columna& c : *cols) {
            if (c.campo == "FACTURA" || c.campo == "FACTURA_ORIGINAL")
                enteras.emplace_back(c, inicio);
            inicio += static_cast<size_t>(std::max<int32_t>(0, c.ancho)) + 1;
        }
    });

    // The blocks of the list: an invoice or rectification from its line with a number, the
    // totals from their opening rule. A page breaks only before a block, once more than 50
    // lines are on it or when the block would not fit; a block longer than a page breaks
    // before the line that does not fit. Every page so begins with its header.
    const long n = p_colListado.Count();
    std::vector<char> inicioBloque(static_cast<size_t>(n) + 2, 0);
    std::vector<std::vector<std::string>> piezas(static_cast<size_t>(n) + 1);
    for (long i = 1; i <= n; ++i) {
        pasos([&] {
            const Variant& v = p_colListado.Item(i);
            std::string_view numero;
            std::string propio;
            celdaDe(v, factura, propio, numero);
            const bool conNumero = numero.find_first_not_of(' ') != std::string_view::npos;
            const Object* o = v.isObject() ? v.get<ObjectPtr>()->get() : nullptr;
            inicioBloque[static_cast<size_t>(i)] = conNumero || iniciosBloque_.count(o) > 0;
        });
    }
    // Lines a block needs: its own, and one more for each piece of a number that the lines
    // under it cannot hold.
    auto fin = [&](long i) {
        long j = i + 1;
        while (j <= n && !inicioBloque[static_cast<size_t>(j)]) ++j;
        return j;
    };

    int32_t lineas = 0;
    bool falta = false;
    std::string texto;
    // Pieces of a number still to print under it, by column, and the block's end.
    std::vector<std::vector<std::string>> pendientes(enteras.size());
    long finBloque = 0;
    auto saltar = [&] {
        if (!impresora.newPage()) booFalloImpresora_ = true;
        lineas = 0;
        pasos.anotar(booGenerarNuevaPagina(p_lngPeriodo, p_strObjetoLinea, false));
    };
    // A line under the number takes its next piece where its own cell is blank.
    auto seguir = [&](std::string& linea) {
        for (size_t k = 0; k < enteras.size(); ++k) {
            if (pendientes[k].empty()) continue;
            const long ancho = enteras[k].first.ancho;
            const long desde = static_cast<long>(enteras[k].second);
            if (!text::trim(text::mid(linea, desde + 1, ancho)).empty()) continue;
            enHueco(linea, enteras[k].second, ancho, pendientes[k].front());
            pendientes[k].erase(pendientes[k].begin());
        }
    };
    auto resto = [&] {
        size_t r = 0;
        for (const auto& p : pendientes) r = std::max(r, p.size());
        return static_cast<long>(r);
    };
    for (long i = 1; i <= n; ++i) {
        pasos([&] {
            const Variant& v = p_colListado.Item(i);
            if (!cols) return;
            texto.clear();
            componer(v, *cols, falta, texto);
            if (inicioBloque[static_cast<size_t>(i)]) {
                finBloque = fin(i);
                // The line's whole numbers, piece by piece.
                for (size_t k = 0; k < enteras.size(); ++k) {
                    std::string_view celda;
                    std::string propia;
                    pendientes[k].clear();
                    if (!celdaDe(v, enteras[k].first, propia, celda)) continue;
                    auto p = listado::trozos(std::string(celda), enteras[k].first.ancho);
                    if (p.size() < 2) continue;
                    enHueco(texto, enteras[k].second, enteras[k].first.ancho, p[0]);
                    pendientes[k].assign(p.begin() + 1, p.end());
                }
                const long bajo = finBloque - i - 1;  // lines under the first one
                const long necesarias = finBloque - i + std::max(0L, resto() - bajo);
                if (lineas > 0 && (lineas > kLineasPorPagina || !listado::caben(necesarias)))
                    saltar();
            } else {
                if (lineas > 0 && !listado::caben(1)) saltar();
                seguir(texto);
            }
            imprimir(false, texto, kTamanoLinea);
            ++lineas;
            // The pieces the block's own lines could not hold, on lines of their own.
            while (i + 1 == finBloque && resto() > 0) {
                if (!listado::caben(1)) saltar();
                std::string linea;
                for (const listado::Columna& c : *cols)
                    linea += text::space(std::max<int32_t>(0, c.ancho)) + " ";
                seguir(linea);
                imprimir(false, linea, kTamanoLinea);
                ++lineas;
            }
        });
    }
    pasos([&] {
        if (falta) throw VbError(vberr::SubscriptRange, vbErrorText(vberr::SubscriptRange));
    });
    return pasos.bien() && !booFalloImpresora_;
}

bool clsLibroIVA::booGenerarNuevaPagina(int32_t p_lngPeriodo, const std::string& p_strObjetoLinea,
                                        bool p_booAnual) {
    bool correcto = true;
    if (!booImprimirCabeceraGeneral(p_lngPeriodo, p_booAnual)) correcto = false;
    // The annual page's headings begin as its lines do, so each stands over its cells.
    if (!booImprimirCabeceraDetalles(p_strObjetoLinea,
                                     p_booAnual ? libro_.strInicioLineaAnual : ""))
        correcto = false;
    return correcto;
}

bool clsLibroIVA::booImprimirCabeceraGeneral(int32_t p_lngPeriodo, bool p_booAnual) {
    trampa::Pasos pasos("booImprimirCabeceraGeneral");
    pasos([&] {
        if (lngPagina == INT32_MAX) vbRaise(vberr::Overflow);
        ++lngPagina;
    });
    std::string nif, nombre;
    int32_t ejercicio = 0;
    pasos([&] {
        Collection& declarante = instancia(Datos, "DECLARANTE");
        gestor().RecuperarValor("DECLARANTE", "NIF", nif, declarante);
        gestor().RecuperarValor("DECLARANTE", "NOMBRE", nombre, declarante);
    });
    pasos([&] {
        gestor().RecuperarValor("SELECCION_FACTURAS", "EJERCICIO", ejercicio,
                                instancia(Datos, "SELECCION_FACTURAS"));
    });
    auto mensaje = [&](long n) { return strObtenerMensaje("LST", n, strIdioma); };

    std::string periodo;
    pasos([&] {
        if (p_booAnual) {
            periodo = " -  " + mensaje(15);
        } else if (lngPeriodosAnio() > 0) {
            const char* lista = strTipoListado == "MENSUAL" ? "PERIODOS" : "TRIMESTRES";
            if (!colListas) throw VbError(91, "Object variable not set");
            CollectionPtr item = colListas->Item(lista).toCollection()->collectionAt(p_lngPeriodo);
            periodo = " - " + mensaje(19) + " "
                      + item->Item(strIdioma == "C" ? "DES_CAS" : "DES_EUS").toString();
        }
    });

    // The page label ends in column 139; one too long for its room is cut to fit.
    const std::string etiqueta = mensaje(3);
    const long sitio = kColumnaEtiqueta - 1;
    const std::string lineaPagina = " " + text::space(std::max(0L, sitio - text::len(etiqueta)))
                                    + text::left(etiqueta, sitio) + " "
                                    + std::to_string(lngPagina);
    std::string titulo = text::left(mensaje(libro_.lngTitulo), kAnchoCabecera);
    const std::string margen = text::space(mitadAlPar(kAnchoCabecera - text::len(titulo)));

    const std::string raya = text::repeat("_", kAnchoCabecera);
    const std::string blancos = text::space(kAnchoCabecera);
    const std::string lineas[9] = {
        raya,
        blancos,
        lineaPagina,
        margen + titulo + margen,
        aMedida(" " + mensaje(20) + " " + nif + "  " + nombre, kColumnaEtiqueta),
        aMedida(" " + mensaje(6) + " " + std::to_string(ejercicio) + periodo, kColumnaEtiqueta),
        blancos,
        raya,
        blancos};
    for (const std::string& l : lineas) imprimir(true, l, kTamanoCabecera);
    return pasos.bien();
}

bool clsLibroIVA::booImprimirCabeceraDetalles(const std::string& p_strObjetoLinea,
                                              const std::string& p_strInicio) {
    trampa::Pasos pasos("booImprimirCabeceraDetalles");
    std::string cabeceras = p_strInicio, guiones = p_strInicio;
    pasos([&] {
        for (const listado::Columna& c : columnas(p_strObjetoLinea)) {
            cabeceras +=
                listado::ajustar(gestor().strDescripcion(p_strObjetoLinea, c.campo, strIdioma), c)
                + " ";
            guiones += text::repeat("-", std::max<int32_t>(0, c.ancho)) + " ";
        }
    });
    imprimir(true, cabeceras, kTamanoLinea);
    imprimir(true, guiones, kTamanoLinea);
    return pasos.bien();
}

bool clsLibroIVA::booImprimirTotalesAnuales(int32_t p_lngPeriodos, Collection& p_Totales) {
    trampa::Pasos pasos("booImprimirTotalesAnuales");
    prn::PrinterService& impresora = prn::printer();
    const std::string objeto = libro_.strObjetoLineaAnual;
    const int32_t anual = p_lngPeriodos + 1;
    Collection lineas;
    pasos([&] { impresora.setLandscape(true); });
    pasos([&] { pasos.anotar(booInsertarFilasLstTotales(anual, objeto, p_Totales, lineas)); });
    if (pasos.bien()) {
        booAbrirDocumento();
        pasos([&] { pasos.anotar(booGenerarNuevaPagina(anual, objeto, true)); });
    }
    if (pasos.bien()) {
        pasos([&] {
            // The block stands alone on its page: without the rule that opens it.
            if (lineas.Count() > 0) lineas.Remove(1);
            pasos.anotar(booImprimirListadoTotAnual(objeto, lineas));
        });
    }
    return pasos.bien() && !booFalloImpresora_;
}

bool clsLibroIVA::booImprimirListadoTotAnual(const std::string& p_strObjetoLinea,
                                             Collection& p_colListado) {
    trampa::Pasos pasos("booImprimirListadoTotAnual");
    bool falta = false;
    for (const Variant& v : p_colListado) {
        pasos([&] {
            std::string texto = libro_.strInicioLineaAnual;
            componer(v, columnas(p_strObjetoLinea), falta, texto);
            imprimir(false, texto, kTamanoLinea);
        });
    }
    pasos([&] {
        if (falta) throw VbError(vberr::SubscriptRange, vbErrorText(vberr::SubscriptRange));
    });
    return pasos.bien();
}

void clsLibroIVA::decirDestino() const {
    // Where the pages went, as the detail listings say it.
    trampa::callado([&] {
        ui::MsgBox(
            strObtenerMensaje("LST", 50, strIdioma) + " " + prn::printer().lastDestination(),
            ui::Information, strObtenerMensaje("LST", libro_.lngTitulo, strIdioma));
    });
}

void clsLibroIVA::avisarFallos(bool p_booConsultaFallida, const char* p_strTitulo) const {
    if (p_booConsultaFallida)
        trampa::callado([&] {
            ui::MsgBox(strObtenerMensaje("LST", 53, strIdioma), ui::Exclamation, p_strTitulo);
        });
    if (booFalloImpresora_)
        trampa::callado([&] {
            ui::MsgBox(strTextoFalloImpresora(strIdioma), ui::Exclamation, p_strTitulo);
        });
}
