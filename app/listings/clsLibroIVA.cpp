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
// The lines and their headings: a line of the received book (205 characters) fits the
// landscape sheet at this size, and both books print alike.
constexpr double kTamanoLinea = 6.5;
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
    if (!documento) documento = std::make_shared<impresion_libros::Documento>();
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
    // The document ends with the print command's last book, or with this one when it failed.
    using Fin = impresion_libros::Documento::Fin;
    const Fin fin = documento->terminarLibro(!pasos.bien() || booFalloImpresora_);
    if (fin == Fin::Fallido) booFalloImpresora_ = true;
    avisarFallos(consultaFallida, p_strTitulo);
    if (fin == Fin::Terminado && !booFalloImpresora_) decirDestino();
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
    for (const FilaTotales& fila : libro_.filasTotales) {
        pasos([&] {
            auto linea = std::make_shared<LineaListado>(diseno(p_strObjetoLinea));
            bool mostrar = false;
            pasos.anotar(booObtenerLinDetTotales(p_lngPeriodo, fila, p_strObjetoLinea, p_Totales,
                                                 mostrar, *linea));
            if (mostrar) p_colListado.Add(Variant(linea));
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

bool clsLibroIVA::imprimir(bool p_booNegrita, const std::string& p_strTexto, double p_dblTamano) {
    if (ImprimirCadena(p_booNegrita, p_strTexto, p_dblTamano)) return true;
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

bool clsLibroIVA::booEmpezarLista() {
    if (documento->empezarLista()) return true;
    booFalloImpresora_ = true;
    return false;
}

namespace {

// A column whose text stands whole in a block, and where its cell begins in a line.
struct Entera {
    listado::Columna columna;
    long inicio = 0;
};

bool enBlanco(const std::string& p_strLinea, const Entera& p_Entera) {
    return text::trim(text::mid(p_strLinea, p_Entera.inicio + 1, p_Entera.columna.ancho)).empty();
}

// One block of a list: an invoice from its line with a number, or the totals from their
// first row. Its rows composed, and the texts of its first row that stand whole, one per
// column of those (empty for none).
struct Bloque {
    std::vector<std::string> lineas;
    std::vector<std::string> enteros;
};

// The block's lines as they are printed. A whole text's first piece takes its cell on the
// first line and the rest the cells under it, which are blank and parted by a blank cell from
// any further text of the same column in the block, so the pieces read as one text. Where the
// block lacks such lines, blank lines of their own go in at the end of the shortest blank run
// that lacks them; every column's run there grows by as many.
std::vector<std::string> maquetar(Bloque p_Bloque, const std::vector<Entera>& p_Enteras,
                                  const std::string& p_strBlanca) {
    std::vector<std::string>& lineas = p_Bloque.lineas;
    const size_t n = lineas.size();
    std::vector<std::vector<std::string>> resto(p_Enteras.size());
    size_t faltan = 0, donde = n;
    for (size_t k = 0; k < p_Enteras.size() && n > 0; ++k) {
        const Entera& e = p_Enteras[k];
        std::vector<std::string> piezas = listado::trozos(p_Bloque.enteros[k], e.columna.ancho);
        if (piezas.size() < 2) continue;
        enHueco(lineas[0], static_cast<size_t>(e.inicio), e.columna.ancho, piezas[0]);
        resto[k].assign(piezas.begin() + 1, piezas.end());
        size_t libres = 0;
        while (1 + libres < n && enBlanco(lineas[1 + libres], e)) ++libres;
        const bool otroTexto = 1 + libres < n;
        const size_t necesarias = resto[k].size() + (otroTexto ? 1 : 0);
        if (necesarias > libres) {
            faltan = std::max(faltan, necesarias - libres);
            donde = std::min(donde, 1 + libres);
        }
    }
    lineas.insert(lineas.begin() + static_cast<long>(donde), faltan, p_strBlanca);
    for (size_t k = 0; k < p_Enteras.size(); ++k)
        for (size_t m = 0; m < resto[k].size(); ++m)
            enHueco(lineas[1 + m], static_cast<size_t>(p_Enteras[k].inicio),
                    p_Enteras[k].columna.ancho, resto[k][m]);
    return std::move(lineas);
}

}  // namespace

bool clsLibroIVA::booColocar(const std::vector<std::string>& p_Lineas, int32_t p_lngPeriodo,
                             const std::string& p_strObjetoLinea, int32_t& p_lngEnHoja) {
    bool cabeceras = true;
    auto saltar = [&] {
        if (!prn::printer().newPage()) booFalloImpresora_ = true;
        p_lngEnHoja = 0;
        if (!booGenerarNuevaPagina(p_lngPeriodo, p_strObjetoLinea, false)) cabeceras = false;
    };
    const long necesarias = static_cast<long>(p_Lineas.size());
    if (p_lngEnHoja > 0 && (p_lngEnHoja > kLineasPorPagina || !listado::caben(necesarias)))
        saltar();
    for (const std::string& linea : p_Lineas) {
        // Only a block longer than a page breaks inside.
        if (p_lngEnHoja > 0 && !listado::caben(1)) saltar();
        imprimir(false, linea, kTamanoLinea);
        ++p_lngEnHoja;
    }
    return cabeceras;
}

bool clsLibroIVA::booImprimirListado(int32_t p_lngPeriodo, const std::string& p_strObjetoLinea,
                                     Collection& p_colListado, long p_lngTotales) {
    trampa::Pasos pasos("booImprimirListado");
    pasos([&] { prn::printer().setLandscape(true); });
    booEmpezarLista();
    pasos([&] { pasos.anotar(booGenerarNuevaPagina(p_lngPeriodo, p_strObjetoLinea, false)); });
    const std::vector<listado::Columna>* cols = nullptr;
    // The invoice's numbers stand whole, and so does the observation of an annulled invoice,
    // its reason.
    std::vector<Entera> enteras;
    listado::Columna factura, anulada;
    std::string blanca;
    pasos([&] {
        cols = &columnas(p_strObjetoLinea);
        factura = listado::columna(p_strObjetoLinea, "FACTURA");
        long inicio = 0;
        for (const listado::Columna& c : *cols) {
            if (c.campo == "FACTURA" || c.campo == "FACTURA_ORIGINAL" || c.campo == "DESCR_OBSERV")
                enteras.push_back({c, inicio});
            if (c.campo == "ANULADA") anulada = c;
            inicio += std::max<int32_t>(0, c.ancho) + 1;
            blanca += text::space(std::max<int32_t>(0, c.ancho)) + " ";
        }
    });
    if (!cols) return false;
    auto celda = [](const Variant& v, const listado::Columna& c) {
        std::string_view texto;
        std::string propio;
        if (!celdaDe(v, c, propio, texto)) return std::string();
        return std::string(texto);
    };
    auto empieza = [&](const Variant& v, long i) {
        return i == p_lngTotales || !text::trim(celda(v, factura)).empty();
    };
    auto enteros = [&](const Variant& v) {
        const bool anulado = !text::trim(celda(v, anulada)).empty();
        std::vector<std::string> r;
        for (const Entera& e : enteras)
            r.push_back(e.columna.campo != "DESCR_OBSERV" || anulado ? celda(v, e.columna) : "");
        return r;
    };

    // Each block is laid out whole and then placed; every page so begins with its header.
    int32_t enHoja = 0;
    bool falta = false;
    Bloque bloque;
    const long n = p_colListado.Count();
    for (long i = 1; i <= n; ++i) {
        pasos([&] {
            const Variant& v = p_colListado.Item(i);
            if (empieza(v, i) && !bloque.lineas.empty()) {
                pasos.anotar(booColocar(maquetar(std::move(bloque), enteras, blanca), p_lngPeriodo,
                                        p_strObjetoLinea, enHoja));
                bloque = {};
            }
            if (bloque.lineas.empty()) bloque.enteros = enteros(v);
            std::string texto;
            componer(v, *cols, falta, texto);
            bloque.lineas.push_back(std::move(texto));
        });
    }
    pasos([&] {
        if (!bloque.lineas.empty())
            pasos.anotar(booColocar(maquetar(std::move(bloque), enteras, blanca), p_lngPeriodo,
                                    p_strObjetoLinea, enHoja));
    });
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
        booEmpezarLista();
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
    // Where the pages went, as the detail listings say it, titled for the whole print.
    const long titulo = documento ? documento->titulo() : 0;
    trampa::callado([&] {
        ui::MsgBox(
            strObtenerMensaje("LST", 50, strIdioma) + " " + prn::printer().lastDestination(),
            ui::Information,
            strObtenerMensaje("LST", titulo > 0 ? titulo : libro_.lngTitulo, strIdioma));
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
