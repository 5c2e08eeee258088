// The VAT-book entry points of the selection window.
#include "app/listings/registro_libros_iva.h"

#include "app/core/impresion_libros.h"
#include "app/listings/F_SEL_PERIODO.h"
#include "app/listings/clsLstEmitidasRectificadas.h"
#include "app/listings/clsLstRecibidas.h"
#include "platform/qt/ui_helpers.h"

namespace {

// Hands impresion_libros a Servicios value holding three lambdas: one asks for the period in a
// modal dialog, the other two print a book. Each printing lambda builds its printer, fills it
// through preparar and returns the result of the print call. preparar is a template so that both
// printer classes share it; they need only have the same six member names.
template <class Impresor>
void preparar(Impresor& p_Impresor, const impresion_libros::Peticion& p) {
    p_Impresor.strIdioma = p.strIdioma;
    p_Impresor.Datos = p.Datos;
    p_Impresor.lngPagina = p.lngPagina;
    p_Impresor.strTipoListado = p.strTipoListado;
    p_Impresor.lngPeriodo = p.lngPeriodo;
    p_Impresor.documento = p.documento;
}

}  // namespace

void registrarLibrosIVA() {
    impresion_libros::Servicios s;
    s.elegirPeriodo = [](QWidget* padre, const CollectionPtr& Datos, const std::string& strIdioma,
                         const std::string& strTipoListado) {
        F_SEL_PERIODO dlg(padre);
        dlg.Datos = Datos;
        dlg.strIdioma = strIdioma;
        dlg.strTipoListado = strTipoListado;
        ui::showModal(&dlg);
        // Read after showModal returns, and copied out because dlg ends with the lambda; the order
        // is acceptance, period, page.
        return impresion_libros::Periodo{dlg.booAceptar, dlg.lngPeriodo, dlg.lngPagina};
    };
    s.imprimirEmitidasRectificadas = [](const impresion_libros::Peticion& p) {
        clsLstEmitidasRectificadas lst;
        preparar(lst, p);
        return lst.booImprimirLstEmitidasRectificadas();
    };
    s.imprimirRecibidas = [](const impresion_libros::Peticion& p) {
        clsLstRecibidas lst;
        preparar(lst, p);
        return lst.booImprimirLstRecibidas();
    };
    impresion_libros::registrar(std::move(s));
}
