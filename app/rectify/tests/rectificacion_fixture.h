// Fixture of the rectification tests: the program's globals over temporary local and write
// databases, a declarant and fiscal year in Datos, issued invoices and rectifications stored
// by hand, and the rectification logic set up as each opener sets the editor.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/core/tests/app_fixture.h"
#include "app/rectify/clsRectificacion.h"
#include "platform/collection.h"
#include "platform/currency.h"

class EntornoRectificacion : public EntornoPrograma {
protected:
    void SetUp() override;
    void TearDown() override;

    static constexpr const char* kNIFDeclarante = "12345678Z";

    // An issued invoice of 2003 with a base at 16 % (its quota and totals as stored).
    void guardarEmitida(int codigo, const std::string& serie, int inicio, int fin,
                        const char* base16 = "100", const std::string& marcaAnul = "");
    // A stored rectification of the declarant in 2003 with the columns given.
    void guardarRectificada(int codigo,
                            const std::vector<std::pair<std::string, Variant>>& campos);
    // The selected fiscal year.
    void ejercicio(int anio);

    // The logic as the openers set the editor: kind 1 from the issued book, kinds 2 and 3
    // new from the rectifying book, or the modification of a stored rectification.
    std::unique_ptr<clsRectificacion> deEmitida(int codigo, int numero, bool agrupada);
    std::unique_ptr<clsRectificacion> aMano(int tipo);
    std::unique_ptr<clsRectificacion> modificar(int codigo, int tipo);

    // A property of Datos(clave), as text / amount.
    std::string texto(const std::string& propiedad, const char* clave = "RECTIFICADAS");
    int32_t largo(const std::string& propiedad, const char* clave = "RECTIFICADAS");
    Currency importe(const std::string& propiedad, const char* clave = "RECTIFICADAS");
    void poner(const std::string& propiedad, const Variant& valor);
    void ponerImporte(const std::string& propiedad, const char* valor);

    // A column of the write database's row ("<ninguna>" when no row), NULL as "<null>".
    std::string columna(const std::string& tabla, int codigo, const std::string& campo);
    long filas(const std::string& tabla);
    // Every row of a table as one text, to compare a database before and after.
    std::string volcado(const std::string& tabla);

    CollectionPtr datos_;
};
