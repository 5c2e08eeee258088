// Fixture of the editor tests: the program's globals over temporary local and write
// databases, a declarant and fiscal year in Datos, helpers to store invoices and to drive
// the issued-invoice editor as its user would.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/tests/app_fixture.h"
#include "app/editors/F_EMI_NUEVA.h"
#include "platform/collection.h"

class ctlTextBox;

class EntornoEditor : public EntornoPrograma {
protected:
    void SetUp() override;
    void TearDown() override;

    static constexpr const char* kNIFDeclarante = "12345678Z";

    // An issued invoice stored in the write database.
    struct Factura {
        int codigo;
        std::string serie;
        int inicio, fin;
        std::string nif_dec = kNIFDeclarante;
        int ejercicio = 2003;
        std::string fecha = "2003-03-15";
        std::string marcaAnul{}, marcaRect{}, motivoAnul{};
        long baseImp4 = 1000000;  // ten-thousandths: 100,00
    };
    void guardar(const Factura& f);
    // Rows and a stored value of the editor's table (`tipo_`).
    long cuenta(const std::string& where = "1=1");
    std::string campo(int codigo, const std::string& columna);

    // A grid row of the issued book for the invoice of that code.
    CollectionPtr fila(int codigo);

    // An editor opened as the book opens it, loaded and shown.
    std::unique_ptr<F_EMI_NUEVA> abrir(bool alta, bool copia, int codigo = 0);
    // Types a text into the box bound to the property and leaves it.
    void escribir(EditorFactura& e, const std::string& propiedad, const std::string& valor,
                  bool salir = true);
    ctlTextBox* caja(EditorFactura& e, const std::string& propiedad);
    // The box that holds the window's focus (or null).
    ctlTextBox* cajaConFoco(EditorFactura& e);
    std::string propiedadConFoco(EditorFactura& e);
    // Property of the invoice in Datos (record type `tipo_`).
    Variant valor(const std::string& propiedad);

    // A date typed with a two-digit year into a new invoice of the fiscal year: "" when it
    // must be refused (not of the year).
    struct AnioDeDosCifras {
        int ejercicio;
        const char* escrita;
        const char* guardada;
    };
    // Each date into a new invoice that `abrirNueva` opens, with 10 in `base`, saved: stored
    // as meant, or refused with "ERR" 3 and nothing stored.
    void probarAniosDeDosCifras(const std::vector<AnioDeDosCifras>& casos, const std::string& base,
                                const std::function<std::unique_ptr<EditorFactura>()>& abrirNueva);

    // A new invoice that `abrirNueva` opens, with a date and 100 in `base`, saved from its
    // observations tab (a note typed in `obs`) with "Guardar_" and with "Guardar y Hacer
    // Copia_": the invoice shown next is on its amounts, so Tab from the name and "50" land in
    // `base`, and it is saved so.
    void probarSiguienteEnImportes(
        const std::function<std::unique_ptr<EditorFactura>()>& abrirNueva,
        const std::string& base, const std::string& obs);

    // The record type of the editor under test.
    std::string tipo_ = "EMITIDAS";

    CollectionPtr datos_;
};
