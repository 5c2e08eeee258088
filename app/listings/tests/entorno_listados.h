// Fixture of the listing tests: a local database built from data/local, a write database
// from data/write, the program's global services on them (code lists and screens included),
// a Datos of one declarant and year, scripted message boxes and a recording printer.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/collection.h"
#include "platform/date.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/printer.h"

class EntornoListados : public ::testing::Test {
protected:
    static constexpr const char* kNif = "B12345678";
    static constexpr const char* kNombre = "TALLERES LEIZA S.L.";

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // One EMITIDAS row of the declarant's year 2003; amounts are given as database texts
    // ("1234.5"), the rest as texts or numbers. Unnamed fields stay NULL.
    void factura(std::map<std::string, std::string> campos);
    // Datos with "DECLARANTE" and "SELECCION_FACTURAS" (either may be left out).
    CollectionPtr datos(const std::string& nif = kNif, const std::string& nombre = kNombre,
                        int ejercicio = 2003, bool conDeclarante = true, bool conSeleccion = true);
    // 06/05/2003 at the given time of day.
    static Date momento(int h, int m, int s);
    // What the listings' clock reads during a test: no header depends on the real time.
    static Date ahora() { return momento(10, 11, 12); }

    db::DatabasePtr escritura_;
    std::unique_ptr<ui::ScriptedMessageBoxes> cajas_;
    std::unique_ptr<prn::RecordingPrinter> impresora_;
    std::string carpeta_;

private:
    int codigo_ = 0;
    std::function<Date()> relojAnterior_;
};

// A listing line with the 15 cells K_1..K_15 (missing ones are left out when marked).
CollectionPtr lineaListado(const std::vector<std::string>& celdas);

// The output of a shell command (its errors dropped), the page count pdfinfo gives, and the
// words of each page of a PDF with their boxes in points, as pdftotext -bbox gives them.
std::string salidaDe(const std::string& orden);
int paginasPdf(const std::string& info);
struct Palabra {
    std::string texto;
    double xMax, yMax;
};
std::vector<std::vector<Palabra>> palabrasPorPagina(const std::string& ruta);
