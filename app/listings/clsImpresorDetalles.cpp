// Printing a built detail listing: every failure is shown in a box titled with the step's
// name and marks the step failed, and printing goes on, so a listing is never cut short.
#include "app/listings/clsImpresorDetalles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <exception>
#include <string_view>
#include <utility>
#include <vector>

#include "app/core/BFG_STR.h"
#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/listings/BFG_IMP.h"
#include "app/core/trampa.h"
#include "app/listings/LineaListado.h"
#include "app/listings/listado_en_disco.h"
#include "app/listings/listado_comun.h"
#include "platform/error.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/text.h"

namespace {

constexpr long kAnchoCabecera = 151;    // header rules and blank lines
constexpr long kColumnaEtiqueta = 139;  // where the right-hand labels end
constexpr long kTamanoCabecera = 9;
constexpr long kTamanoLinea = 7;

using listado::gestor;
using listado::instancia;

// Left part, blanks up to the label's end in column 139, the label, one blank and the value.
std::string conEtiqueta(const std::string& p_strIzquierda, const std::string& p_strEtiqueta,
                        const std::string& p_strValor) {
    const long relleno = kColumnaEtiqueta - text::len(p_strIzquierda) - text::len(p_strEtiqueta);
    if (relleno < 0) throw VbError(vberr::InvalidCall, vbErrorText(vberr::InvalidCall));
    return p_strIzquierda + text::space(relleno) + p_strEtiqueta + " " + p_strValor;
}

std::string dosCifras(int n) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

std::string hora(const Date& d) {
    const double dia = d.serial() - std::floor(d.serial());
    long s = static_cast<long>(std::floor(dia * 86400.0 + 1e-6));
    if (s >= 86400) s = 86399;
    return dosCifras(static_cast<int>(s / 3600)) + ":" + dosCifras(static_cast<int>(s / 60 % 60))
           + ":" + dosCifras(static_cast<int>(s % 60));
}

}  // namespace

clsImpresorDetalles::clsImpresorDetalles(LibroDetalle p_Libro)
    : fechaHora(listado::reloj()), libro_(std::move(p_Libro)) {}

bool clsImpresorDetalles::imprimir(bool p_booNegrita, const std::string& p_strTexto,
                                   long p_lngTamano) {
    if (ImprimirCadena(p_booNegrita, p_strTexto, p_lngTamano)) return true;
    booFalloImpresora_ = true;
    return false;
}

bool clsImpresorDetalles::booImprimirListadoDetalles(Collection& p_colListado) {
    return imprimirLineas(&p_colListado, nullptr);
}

bool clsImpresorDetalles::booImprimirListadoDetalles(ListadoEnDisco& p_Listado) {
    return imprimirLineas(nullptr, &p_Listado);
}

bool clsImpresorDetalles::imprimirLineas(Collection* p_colListado, ListadoEnDisco* p_Listado) {
    static const char* const titulo = "booImprimirListadoDetalles";
    bool fallo = false;
    int32_t lineas = 0;
    const std::string& objeto = libro_.strObjetoLinea;

    if (!booGenerarNuevaPagina()) fallo = true;

    // What every line needs of its columns, asked of the object manager once per listing.
    using listado::Columna;
    std::vector<Columna> columnas;
    Columna columnaClave{};
    try {
        Collection lista;
        gestor().ObtenerListaPropiedades(objeto, lista);
        for (const Variant& c : lista) {
            const std::string campo = c.toString();
            Columna col;
            col.campo = campo;
            col.contador = gestor().lngContador(objeto, campo);
            col.clave = "K_" + std::to_string(col.contador);
            col.ancho = gestor().lngNumero(objeto, campo);
            col.alineacion = gestor().strTipoDato(objeto, campo) == "TEXTO"
                                 ? BFG_STR::intAlineacionIzquierda
                                 : BFG_STR::intAlineacionDerecha;
            columnas.push_back(std::move(col));
        }
        columnaClave.contador = gestor().lngContador(objeto, libro_.strColumnaClave);
        columnaClave.clave = "K_" + std::to_string(columnaClave.contador);
    } catch (const std::exception& e) {
        trampa::mostrar(e, titulo);
        fallo = true;
    }
    // The columns never cut, and the pieces of their texts still to print under them.
    std::vector<char> entera(columnas.size(), 0);
    for (size_t c = 0; c < columnas.size(); ++c)
        entera[c] = std::find(libro_.enteras.begin(), libro_.enteras.end(), columnas[c].campo)
                    != libro_.enteras.end();
    std::vector<std::deque<std::string>> pendientes(columnas.size());

    // A compact line is read by position; a keyed collection (lines built elsewhere) by key.
    auto celda = [](const Collection* coleccion, const LineaListado* compacta,
                    const Columna& col) {
        if (coleccion) return coleccion->Item(col.clave).toString();
        std::string_view t;
        if (!compacta->celda(col.contador, t)) vbRaise(vberr::InvalidCall);
        return std::string(t);
    };

    auto nuevaPagina = [&] {
        if (!prn::printer().newPage()) {
            booFalloImpresora_ = true;
            fallo = true;
        }
        if (!booGenerarNuevaPagina()) fallo = true;
        lineas = 0;
    };

    // The lines of one invoice wait until the next invoice begins, so that an invoice that
    // would not fit on the page moves whole to the next one; an invoice longer than a page
    // breaks before the line that does not fit.
    std::vector<std::string> bloque;
    bool bloqueConClave = false;
    auto imprimirBloque = [&] {
        for (size_t k = 0; k < bloque.size(); ++k) {
            if (lineas > 0) {
                if (k == 0 && bloqueConClave) {
                    if (lineas > libro_.lngLimiteLineas
                        || !listado::caben(static_cast<long>(bloque.size())))
                        nuevaPagina();
                } else if (!listado::caben(1)) {
                    nuevaPagina();
                }
            }
            if (!imprimir(false, bloque[k], kTamanoLinea)) fallo = true;
            ++lineas;
        }
        bloque.clear();
    };
    // The pieces that the invoice's own lines could not hold end it on lines of their own.
    auto cerrarBloque = [&] {
        auto quedan = [&] {
            return std::any_of(pendientes.begin(), pendientes.end(),
                               [](const auto& p) { return !p.empty(); });
        };
        while (quedan()) {
            std::string linea(1, ' ');
            for (size_t c = 0; c < columnas.size(); ++c) {
                if (pendientes[c].empty()) {
                    linea.append(std::max<long>(0, columnas[c].ancho), ' ');
                } else {
                    linea += listado::ajustar(pendientes[c].front(), columnas[c]);
                    pendientes[c].pop_front();
                }
                linea += ' ';
            }
            bloque.push_back(std::move(linea));
        }
        imprimirBloque();
    };

    std::string texto;
    // A spooled line comes as itself; an item of a collection is one of the two kinds.
    auto imprimirLinea = [&](const LineaListado* compacta, const Variant* linea) {
        try {
            CollectionPtr coleccion;
            if (!compacta && linea->isObject())
                compacta = dynamic_cast<const LineaListado*>(linea->get<ObjectPtr>()->get());
            if (!compacta) coleccion = linea->toCollection();

            std::string celdaClave;
            try {
                celdaClave = celda(coleccion.get(), compacta, columnaClave);
            } catch (const std::exception& e) {
                trampa::mostrar(e, titulo);
                fallo = true;
            }
            if (!text::trim(celdaClave).empty()) {
                cerrarBloque();
                bloqueConClave = true;
            }

            texto.assign(1, ' ');
            for (size_t c = 0; c < columnas.size(); ++c) {
                const Columna& col = columnas[c];
                try {
                    const std::string valor = celda(coleccion.get(), compacta, col);
                    std::vector<std::string> piezas;
                    // Bytes count at least the characters: a shorter text fits as it is.
                    if (entera[c] && static_cast<long>(valor.size()) > col.ancho)
                        piezas = listado::trozos(valor, col.ancho);
                    if (piezas.size() > 1) {
                        texto += listado::ajustar(piezas[0], col);
                        pendientes[c].insert(pendientes[c].end(), piezas.begin() + 1,
                                             piezas.end());
                    } else if (!pendientes[c].empty() && text::trim(valor).empty()) {
                        // A blank cell under a whole text takes its next piece.
                        texto += listado::ajustar(pendientes[c].front(), col);
                        pendientes[c].pop_front();
                    } else {
                        listado::anexarAjustado(texto, valor, col);
                    }
                } catch (const std::exception& e) {
                    // A cell the line lacks keeps its column blank, so the rest stays in place.
                    trampa::mostrar(e, titulo);
                    fallo = true;
                    texto.append(std::max<long>(0, col.ancho), ' ');
                }
                texto += ' ';
            }
            bloque.push_back(texto);
            // Lines before the first invoice are not held.
            if (!bloqueConClave) cerrarBloque();
        } catch (const std::exception& e) {
            trampa::mostrar(e, titulo);
            fallo = true;
        }
    };
    if (p_colListado)
        for (const Variant& linea : *p_colListado) imprimirLinea(nullptr, &linea);
    if (p_Listado) {
        try {
            p_Listado->recorrer([&](const LineaListado& l) { imprimirLinea(&l, nullptr); });
        } catch (const std::exception& e) {
            trampa::mostrar(e, titulo);
            fallo = true;
        }
    }
    cerrarBloque();
    return !fallo;
}

bool clsImpresorDetalles::booGenerarNuevaPagina() {
    bool correcto = true;
    try {
        if (!booImprimirCabeceraGeneral()) correcto = false;
        if (!booImprimirCabeceraDetalles()) correcto = false;
    } catch (const std::exception& e) {
        trampa::mostrar(e, "booGenerarNuevaPagina");
        correcto = false;
    }
    return correcto;
}

bool clsImpresorDetalles::booImprimirCabeceraGeneral() {
    static const char* const titulo = "booImprimirCabeceraGeneral";
    trampa::Pasos atrapar(titulo);

    // A 16-bit page counter, as the listing has always had: past 32767 it stays there.
    atrapar([&] {
        if (intPagina_ == INT16_MAX) vbRaise(vberr::Overflow);
        ++intPagina_;
    });

    std::string nif, nombre;
    int32_t ejercicio = 0;
    atrapar([&] {
        Collection& declarante = instancia(Datos, "DECLARANTE");
        gestor().RecuperarValor("DECLARANTE", "NIF", nif, declarante);
        gestor().RecuperarValor("DECLARANTE", "NOMBRE", nombre, declarante);
    });
    atrapar([&] {
        Collection& seleccion = instancia(Datos, "SELECCION_FACTURAS");
        gestor().RecuperarValor("SELECCION_FACTURAS", "EJERCICIO", ejercicio, seleccion);
    });

    auto mensaje = [&](long n) { return strObtenerMensaje("LST", n, strIdioma); };
    // A line that cannot be composed is printed in its plainest form, so nothing is lost.
    auto linea = [&](const std::string& izquierda, const std::string& etiqueta,
                     const std::string& valor) {
        std::string t;
        try {
            t = conEtiqueta(izquierda, etiqueta, valor);
        } catch (const std::exception& e) {
            trampa::mostrar(e, titulo);
            atrapar.fallar();
            t = izquierda + " " + etiqueta + " " + valor;
        }
        return t;
    };

    const std::string raya = text::repeat("_", kAnchoCabecera);
    const std::string blancos = text::space(kAnchoCabecera);
    std::string lineas[9];
    lineas[0] = raya;
    lineas[1] = blancos;
    lineas[2] = linea(" ", mensaje(3), std::to_string(intPagina_));
    {
        const std::string izquierda = " " + mensaje(libro_.lngTitulo);
        const std::string etiqueta = mensaje(5);
        std::string fecha;
        atrapar([&] {
            Date d = fechaHora();
            fecha =
                dosCifras(d.day()) + "/" + dosCifras(d.month()) + "/" + text::zeroPad(d.year(), 4);
        });
        lineas[3] = linea(izquierda, etiqueta, fecha);
    }
    {
        const std::string izquierda = " " + mensaje(6) + "   " + std::to_string(ejercicio);
        const std::string etiqueta = mensaje(7);
        std::string ahora;
        atrapar([&] { ahora = hora(fechaHora()); });
        lineas[4] = linea(izquierda, etiqueta, ahora);
    }
    {
        std::string declarante = " " + nif + libro_.strSeparadorNIF + nombre;
        const long largo = text::len(declarante);
        if (largo > kColumnaEtiqueta) {
            ui::MsgBox(vbErrorText(vberr::InvalidCall), ui::Information, titulo);
            atrapar.fallar();
        } else {
            declarante += text::space(kColumnaEtiqueta - largo);
        }
        lineas[5] = declarante;
    }
    lineas[6] = blancos;
    lineas[7] = raya;
    lineas[8] = blancos;

    for (const std::string& l : lineas)
        if (!imprimir(true, l, kTamanoCabecera)) atrapar.fallar();
    return atrapar.bien();
}

bool clsImpresorDetalles::booImprimirCabeceraDetalles() {
    static const char* const titulo = "booImprimirCabeceraDetalles";
    bool fallo = false;
    std::string encabezado = " ", guiones = " ";
    try {
        const std::string& objeto = libro_.strObjetoLinea;
        Collection columnas;
        gestor().ObtenerListaPropiedades(objeto, columnas);
        for (const Variant& c : columnas) {
            const std::string campo = c.toString();
            encabezado +=
                listado::ajustar(gestor().strDescripcion(objeto, campo, strIdioma), objeto, campo)
                + " ";
            guiones +=
                text::repeat("-", std::max<long>(0, gestor().lngNumero(objeto, campo))) + " ";
        }
    } catch (const std::exception& e) {
        trampa::mostrar(e, titulo);
        fallo = true;
    }
    if (!imprimir(true, encabezado, kTamanoLinea)) fallo = true;
    if (!imprimir(true, guiones, kTamanoLinea)) fallo = true;
    if (!imprimir(true, text::space(text::len(guiones)), kTamanoLinea)) fallo = true;
    return !fallo;
}
