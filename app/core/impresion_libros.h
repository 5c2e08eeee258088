// What the selection window's print command needs of the VAT-book listings: the period
// dialog and the two book printers. The listings library fills these entry points at
// start-up (the core does not link it); until then a print command fails with a box.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/collection.h"

class QWidget;

namespace impresion_libros {

// What the period dialog answers; the period and page count only when accepted.
struct Periodo {
    bool booAceptar = false;
    int32_t lngPeriodo = 0;
    int32_t lngPagina = 0;
};

// The five values a book printer is given, in the order the printers take them.
struct Peticion {
    std::string strIdioma;
    CollectionPtr Datos;
    int32_t lngPagina = 0;
    std::string strTipoListado;
    int32_t lngPeriodo = 0;
    // Both books of one print command make one document: the first leaves it open (without
    // `terminarDocumento`), the second goes on in it on a new page, ends it and says where it
    // went. `documentoEnCurso` says whether it is open; without it a book prints alone.
    std::shared_ptr<bool> documentoEnCurso;
    bool terminarDocumento = true;
};

struct Servicios {
    // Shows the dialog modally over the window given.
    std::function<Periodo(QWidget* padre, const CollectionPtr& Datos, const std::string& strIdioma,
                          const std::string& strTipoListado)>
        elegirPeriodo;
    std::function<bool(const Peticion&)> imprimirEmitidasRectificadas;
    std::function<bool(const Peticion&)> imprimirRecibidas;
};

// Replaces every entry point; returns the previous ones (tests put them back).
Servicios registrar(Servicios p_Servicios);
const Servicios& servicios();

// Each call raises error 91 when its entry point is not set.
Periodo elegirPeriodo(QWidget* padre, const CollectionPtr& Datos, const std::string& strIdioma,
                      const std::string& strTipoListado);
bool imprimirEmitidasRectificadas(const Peticion& p_Peticion);
bool imprimirRecibidas(const Peticion& p_Peticion);

}  // namespace impresion_libros
