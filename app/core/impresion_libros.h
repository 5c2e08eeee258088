// What the selection window's print command needs of the VAT-book listings: the period
// dialog and the two book printers, and the one document the books of a command print into.
// The listings library fills these entry points at start-up (the core does not link it);
// until then a print command fails with a box.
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

// The one document of a print command: the books of the command print into it in turn.
// Its first list opens it and every later list begins on a new page; it ends with the last
// book, or with a book that fails (no book follows one). A book printed alone has one of
// its own.
class Documento {
public:
    // p_intLibros: the books the command prints. p_lngTitulo: the "LST" message that names
    // the print as a whole, the title of the box that says where it went (0: the title of
    // the book that ends it, as also when a failure ends it before its last book).
    explicit Documento(int p_intLibros = 1, long p_lngTitulo = 0)
        : librosPendientes_(p_intLibros), lngTitulo_(p_lngTitulo) {}

    // A list begins: its first page is the document's first, or a new page after the rest.
    // False when the printer refused the new page.
    bool empezarLista();

    enum class Fin {
        Sigue,      // the next book goes on in it
        Vacio,      // ended with nothing printed
        Terminado,  // ended and sent
        Fallido,    // the printer refused to end it
    };
    // A book is done with it; p_booFallo: the book failed.
    Fin terminarLibro(bool p_booFallo);

    bool abierto() const { return abierto_; }
    long titulo() const { return lngTitulo_; }

private:
    int librosPendientes_;
    long lngTitulo_;
    bool abierto_ = false;
};

// The five values a book printer is given, in the order the printers take them, and the
// document it prints into (none: a document of its own).
struct Peticion {
    std::string strIdioma;
    CollectionPtr Datos;
    int32_t lngPagina = 0;
    std::string strTipoListado;
    int32_t lngPeriodo = 0;
    std::shared_ptr<Documento> documento;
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
