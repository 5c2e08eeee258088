// The windows that the selection window opens, by the invoice kind chosen: a small registry of
// window factories that the program and the tests fill, so that the core needs no book.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/collection.h"

class QWidget;

namespace ventanas {

// What the selection window hands to a book before showing it.
struct AperturaLibro {
    CollectionPtr Datos;
    std::string strIdioma;
    int32_t lngEjercicio = 0;
    int32_t lngPeriodoInicio = 0;
    int32_t lngPeriodoFin = 0;
};

using FabricaLibro = std::function<std::unique_ptr<QWidget>(const AperturaLibro&)>;

// The kinds are those of the selection: "EMITIDA", "RECIBIDA", "RECTIFICADA". A later
// registration of a kind replaces the earlier one (a built book replaces its stand-in).
void registrarLibro(const std::string& p_strTipo, FabricaLibro p_Fabrica);
// A new book of the kind, or null when none is registered.
std::unique_ptr<QWidget> crearLibro(const std::string& p_strTipo, const AperturaLibro& p_Datos);
// Forgets every factory (tests).
void olvidarLibros();

// The factory of a book class with the public members Datos, strIdioma, lngEjercicio,
// lngPeriodoInicio and lngPeriodoFin.
template <class Libro> FabricaLibro fabrica() {
    return [](const AperturaLibro& a) -> std::unique_ptr<QWidget> {
        auto libro = std::make_unique<Libro>();
        libro->Datos = a.Datos;
        libro->strIdioma = a.strIdioma;
        libro->lngEjercicio = a.lngEjercicio;
        libro->lngPeriodoInicio = a.lngPeriodoInicio;
        libro->lngPeriodoFin = a.lngPeriodoFin;
        return libro;
    };
}

}  // namespace ventanas
