// Fixture of the totals and series tests: the program started on both databases built from
// the repo's SQL, the Datos a book hands over, and rows written with bound amounts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/tests/app_fixture.h"
#include "platform/currency.h"
#include "platform/db.h"

// Starts the program on newly made databases with one declarant, then fills datos_ with what the
// totals take from a book: a DECLARANTE object and a SELECCION_FACTURAS object covering periods 1
// to 6 of 2003. Tests add invoices with factura, which completes the key columns and inserts
// through fila, and read computed amounts back with total. Rows must be inserted before the totals
// are computed, and total can only be called once datos_ holds a TOTALES entry.
class EntornoTotales : public EntornoPrograma {
protected:
    using Campos = std::vector<std::pair<std::string, Variant>>;

    void SetUp() override {
        EntornoPrograma::SetUp();
        crearBases({}, {"INSERT INTO DECLARANTE (NIF, NOMBRE) VALUES "
                        "('12345678Z', 'Comercial Demo, S.L.')"});
        ajustes("12345678Z", "C", rutaEscritura_);
        // A failed start ends this SetUp with the texts of the boxes shown, and googletest then
        // skips the test body.
        ASSERT_TRUE(iniciar()) << ::testing::PrintToString(cajas_->texts());
        // Boxes from the start are dropped, so a test counts only its own.
        cajas_->clear();
        datos_ = Collection::create();
        auto dec = Collection::create();
        objGestorObjetos->booCrearObjeto("DECLARANTE", *dec);
        objGestorObjetos->AsignarValor("DECLARANTE", "NIF", Variant("12345678Z"), *dec);
        objGestorObjetos->AsignarValor("DECLARANTE", "NOMBRE", Variant("Comercial Demo"), *dec);
        datos_->Add(Variant(dec), "DECLARANTE");
        auto sel = Collection::create();
        objGestorObjetos->booCrearObjeto("SELECCION_FACTURAS", *sel);
        poner(*sel, "SELECCION_FACTURAS", "EJERCICIO", Variant(int32_t(2003)));
        poner(*sel, "SELECCION_FACTURAS", "PERIODO_DESDE", Variant(int32_t(1)));
        poner(*sel, "SELECCION_FACTURAS", "PERIODO_HASTA", Variant(int32_t(6)));
        poner(*sel, "SELECCION_FACTURAS", "DESC_PERIODO_DESDE", Variant("Enero"));
        poner(*sel, "SELECCION_FACTURAS", "DESC_PERIODO_HASTA", Variant("Junio"));
        datos_->Add(Variant(sel), "SELECCION_FACTURAS");
    }

    static void poner(Collection& inst, const char* objeto, const char* prop, Variant v) {
        objGestorObjetos->AsignarValor(objeto, prop, v, inst);
    }
    static Variant cur(const char* texto) { return Variant(*Currency::parse(texto)); }

    // One row of a write-database table, every value bound.
    void fila(const std::string& tabla, const Campos& campos) {
        // Column names, marks and values grow in the same loop, so the n-th mark belongs to the
        // n-th value. Two fields A and B give "(A, B) VALUES (?, ?)".
        std::string cols, marcas;
        db::Params params;
        for (const auto& [c, v] : campos) {
            cols += (cols.empty() ? "" : ", ") + c;
            marcas += marcas.empty() ? "?" : ", ?";
            params.push_back({"", v});
        }
        escritura_->execute("INSERT INTO " + tabla + " (" + cols + ") VALUES (" + marcas + ")",
                            params);
    }
    // The declarant's row of a book: code, year, period and the rest.
    void factura(const std::string& tabla, int codigo, int periodo, Campos resto,
                 const char* nif = "12345678Z", int ejercicio = 2003) {
        Campos c = {{"CODIGO", Variant(int32_t(codigo))},
                    {"NIF_DEC", Variant(nif)},
                    {"EJERCICIO", Variant(int32_t(ejercicio))},
                    {"PERIODO", Variant(int32_t(periodo))}};
        c.insert(c.end(), resto.begin(), resto.end());
        fila(tabla, c);
    }

    Currency total(const std::string& prop) {
        // The odd starting amount makes a value that was never filled in fail a comparison, even
        // one that expects zero.
        Currency c = Currency::fromRaw(-987654321);
        objGestorObjetos->RecuperarValor("TOTALES", prop, c,
                                         *datos_->Item("TOTALES").toCollection());
        return c;
    }

    CollectionPtr datos_;
};
