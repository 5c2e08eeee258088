// Deleting invoices from a book: through the issued book's button over a real write
// database, and the received side's table through the same action without its window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include <string>
#include <vector>

#include "app/books/F_PR_FAC_EMI.h"
#include "app/books/acciones_borrado.h"
#include "app/books/tests/libros_fixture.h"
#include "app/core/VELNO_MAIN.h"
#include "components/clsGestorGrid.h"
#include "platform/msgbox.h"

namespace {

using Codigos = std::vector<int>;

class Borrado : public EntornoLibros {
protected:
    void abrirLibro() {
        libro_ = libro();
        libro_->show();
        QApplication::processEvents();
    }
    // Selects the grid row of the invoice of that code.
    void seleccionarCodigo(int codigo) {
        for (long f = 1; f <= libro_->objGestorGrid->lngNumFilas(); ++f) {
            if (codigoDeFila(*libro_, f) == codigo) {
                libro_->objGestorGrid->CambioSeleccion(*libro_->grdFacturasEmitidas, f);
                ASSERT_EQ(libro_->objGestorGrid->lngFilaSeleccionada(), f);
                return;
            }
        }
        FAIL() << "no row for " << codigo;
    }
    void serieSinLimites() {
        Collection& sel = *datos_->Item("SELECCION_FACTURAS").toCollection();
        for (const char* p : {"SERIE_DESDE", "SERIE_HASTA"})
            objGestorObjetos->AsignarValor("SELECCION_FACTURAS", p, Variant(""), sel);
    }
    std::unique_ptr<F_PR_FAC_EMI> libro_;
};

TEST_F(Borrado, DeletesTheSeriesFromTheSelectedNumberOnInEveryMonth) {
    // Numbers 1..10 of series "A" (codes as numbers), in months inside and outside the
    // selection (1 to 6), number 7 annulled, number 9 rectified.
    const int meses[] = {1, 1, 2, 2, 3, 8, 4, 11, 5, 6};
    for (int n = 1; n <= 10; ++n) {
        emitida({n, "A", n, meses[n - 1], n == 7 ? "X" : "", n == 9 ? "X" : ""});
    }
    rectificada(30, 9);
    emitida({20, "B", 5, 1});                           // another series
    emitida({21, "A", 6, 1, "", "", "", "B12345674"});  // another declarant
    emitida({22, "A", 8, 1, "", "", "", kNIF, 2002});   // another year
    abrirLibro();
    seleccionarCodigo(4);
    ContadorRecargas recargas;
    cajas_->answer(ui::Yes);
    libro_->Cmd[3]->click();
    ASSERT_EQ(cajas_->shown().size(), 1u) << ::testing::PrintToString(cajas_->texts());
    EXPECT_EQ(cajas_->texts()[0],
              "Se borrarán la factura seleccionada y todas las de su serie con un número igual "
              "o mayor, de cualquier mes del ejercicio. ¿Desea continuar?");
    EXPECT_EQ(cajas_->titles()[0], "Borrado de Facturas");
    EXPECT_EQ(cajas_->shown()[0].style, ui::YesNo | ui::Question);
    EXPECT_EQ(codigos("EMITIDAS"), (Codigos{1, 2, 3, 20, 21, 22}));
    // Rectifications recorded against a deleted invoice stay.
    EXPECT_EQ(codigos("RECTIFICADAS"), Codigos{30});
    // Reloaded once, with no row chosen by the book.
    EXPECT_EQ(recargas.veces, 1);
    EXPECT_TRUE(libro_->isVisible());
    EXPECT_EQ(libro_->objGestorGrid->lngNumFilas(), 4);
    EXPECT_EQ(libro_->objGestorGrid->lngFilaSeleccionada(), 1);
}

TEST_F(Borrado, OnlyTheSelectedSeriesGoesWhateverItsText) {
    serieSinLimites();
    struct Caso {
        const char* nombre;
        int seleccionada;
        Codigos quedan;
    } casos[] = {{"a quote in the series", 2, {1, 4, 5, 6, 7, 8}},
                 {"the lowest number", 1, {4, 5, 6, 7, 8}},
                 {"an unset series", 7, {1, 2, 3, 4, 5, 6}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        limpiar();
        emitida({1, "A'B", 1, 1});
        emitida({2, "A'B", 2, 1});
        emitida({3, "A'B", 3, 2});
        emitida({4, "A'", 2, 1});
        emitida({5, "A", 2, 1});
        emitida({6, "B", 2, 1});
        emitida({7, "", 1, 1});
        emitida({8, "", 2, 1});
        abrirLibro();
        seleccionarCodigo(c.seleccionada);
        cajas_->answer(ui::Yes);
        libro_->Cmd[3]->click();
        EXPECT_EQ(codigos("EMITIDAS"), c.quedan);
        EXPECT_EQ(cajas_->shown().size(), 1u) << ::testing::PrintToString(cajas_->texts());
        libro_.reset();
    }
}

TEST_F(Borrado, NoOrAnEmptyGridDeletesNothing) {
    abrirLibro();
    ASSERT_EQ(libro_->objGestorGrid->lngNumFilas(), 0);
    libro_->Cmd[3]->click();
    EXPECT_TRUE(cajas_->shown().empty());
    libro_.reset();

    for (int n = 1; n <= 3; ++n) emitida({n, "A", n, 1});
    const std::string antes = volcado();
    abrirLibro();
    seleccionarCodigo(2);
    ContadorRecargas recargas;
    cajas_->answer(ui::No);
    libro_->Cmd[3]->click();
    EXPECT_EQ(cajas_->shown().size(), 1u);
    EXPECT_EQ(volcado(), antes);
    EXPECT_EQ(recargas.veces, 0);
    EXPECT_EQ(libro_->objGestorGrid->lngFilaSeleccionada(), 2);
}

TEST_F(Borrado, ADeleteThatMatchesNoRowSaysSoAndDoesNotReload) {
    for (int n = 1; n <= 3; ++n) emitida({n, "A", n, 1});
    abrirLibro();
    seleccionarCodigo(2);
    // Gone since the grid was loaded.
    escritura_->execute("DELETE FROM EMITIDAS WHERE N_INICIO >= 2");
    ContadorRecargas recargas;
    cajas_->answer(ui::Yes);
    libro_->Cmd[3]->click();
    ASSERT_EQ(cajas_->shown().size(), 2u);
    EXPECT_EQ(cajas_->texts()[1],
              "No se ha borrado ninguna factura: el libro ya no tiene "
              "facturas de esa serie desde ese número.");
    EXPECT_EQ(cajas_->titles()[1], "Mantenimiento de Facturas Emitidas 2003");
    EXPECT_EQ(recargas.veces, 0);
    EXPECT_TRUE(libro_->isVisible());
}

// A deletion the database refuses half way (a trigger that keeps the statement's earlier
// changes, a lock) is undone whole and told in the user's language; the grid stays.
TEST_F(Borrado, ARefusedDeleteIsUndoneWholeAndTold) {
    struct Caso {
        const char* nombre;
        const char* idioma;
        const char* texto;
    } casos[] = {
        {"a trigger in Spanish", "C", "La base de datos no ha admitido el borrado"},
        {"a trigger in Basque", "E", "Datu-baseak ez du ezabaketa onartu"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        limpiar();
        for (int n = 1; n <= 5; ++n) emitida({n, "A", n, 1});
        // Numbers 2 and 3 go before number 4 is refused.
        escritura_->execute(
            "CREATE TRIGGER no_4 BEFORE DELETE ON EMITIDAS "
            "WHEN OLD.N_INICIO = 4 BEGIN SELECT RAISE(FAIL, 'numero 4'); END");
        const std::string antes = volcado();
        libro_ = libro(c.idioma);
        libro_->show();
        QApplication::processEvents();
        seleccionarCodigo(2);
        ContadorRecargas recargas;
        cajas_->answer(ui::Yes);
        libro_->Cmd[3]->click();
        EXPECT_EQ(volcado(), antes);
        ASSERT_EQ(cajas_->shown().size(), 2u) << ::testing::PrintToString(cajas_->texts());
        EXPECT_EQ(cajas_->texts()[1].rfind(c.texto, 0), 0u) << cajas_->texts()[1];
        EXPECT_NE(cajas_->texts()[1].find("numero 4"), std::string::npos);
        EXPECT_EQ(recargas.veces, 0);
        // Nothing is left open: a later change commits.
        escritura_->execute("DROP TRIGGER no_4");
        cajas_->clear();
        cajas_->answer(ui::Yes);
        libro_->Cmd[3]->click();
        EXPECT_EQ(codigos("EMITIDAS"), (Codigos{1}));
        libro_.reset();
    }
}

// The actions over a view of a book's grid: the received book's table, and rows that the
// issued book's could not read.
class BorradoSinVentana : public EntornoLibros {
protected:
    CollectionPtr filaEmitida(int codigo, int numero) {
        auto f = Collection::create();
        objGestorObjetos->booCrearObjeto("CABECERA_EMITIDAS", *f);
        objGestorObjetos->AsignarValor("CABECERA_EMITIDAS", "CODIGO", Variant(int32_t(codigo)),
                                       *f);
        objGestorObjetos->AsignarValor("CABECERA_EMITIDAS", "SERIE", Variant("A"), *f);
        objGestorObjetos->AsignarValor("CABECERA_EMITIDAS", "N_INICIO", Variant(int32_t(numero)),
                                       *f);
        return f;
    }
};

TEST_F(BorradoSinVentana, TheReceivedBookDeletesItsOneSeriesFromTheNumberOn) {
    for (int n = 1; n <= 5; ++n) recibida({n, n, n == 4 ? 9 : 1});
    recibida({6, 4, 1, "", "", "OTRA"});              // not the received series
    recibida({7, 4, 1, "", "", "REC", "B12345674"});  // another declarant
    recibida({8, 4, 1, "", "", "REC", kNIF, 2002});   // another year
    // The row shows another series: the one series of received invoices is deleted.
    vista_.filas = {filaRecibida(1), filaRecibida(6), filaRecibida(3)};
    vista_.seleccionada = 2;
    cajas_->answer(ui::Yes);
    BorrarFacturas(vista_, borradoRecibidas());
    ASSERT_EQ(cajas_->shown().size(), 1u) << ::testing::PrintToString(cajas_->texts());
    EXPECT_EQ(cajas_->texts()[0],
              "Se borrarán la factura seleccionada y todas las recibidas con un número igual o "
              "mayor, de cualquier mes del ejercicio. ¿Desea continuar?");
    EXPECT_EQ(cajas_->titles()[0], "Mantenimiento de Facturas Recibidas 2003");
    EXPECT_EQ(codigos("RECIBIDAS"), (Codigos{1, 2, 3, 6, 7, 8}));
    ASSERT_EQ(vista_.recargas.size(), 1u);
    EXPECT_FALSE(vista_.recargas[0].mantener);
    EXPECT_TRUE(vista_.recargas[0].libroOculto);
    EXPECT_FALSE(vista_.w->isHidden());

    // From its lowest number the whole series of the year goes; a second delete finds none.
    vista_.filas = {filaRecibida(1)};
    vista_.seleccionada = 1;
    cajas_->clear();
    cajas_->answer(ui::Yes);
    BorrarFacturas(vista_, borradoRecibidas());
    EXPECT_EQ(codigos("RECIBIDAS"), (Codigos{6, 7, 8}));
    cajas_->clear();
    cajas_->answer(ui::Yes);
    BorrarFacturas(vista_, borradoRecibidas());
    ASSERT_EQ(cajas_->shown().size(), 2u);
    EXPECT_EQ(cajas_->titles()[1], "Mantenimiento de Facturas Recibidas 2003");
    EXPECT_EQ(vista_.recargas.size(), 2u);
}

// A value that could not be read is told in the program's language, naming what was missing.
TEST_F(BorradoSinVentana, AnUnreadValueIsToldInTheProgramsLanguage) {
    struct Caso {
        const char* idioma;
        bool sinSeleccion;
        const char* texto;
    } casos[] = {
        {"E", false,
         "Ezin izan da «CABECERA_EMITIDAS.N_INICIO» datua irakurri; ez da fakturarik ezabatu."},
        {"C", false,
         "No se ha podido leer el dato «CABECERA_EMITIDAS.N_INICIO»; no se ha borrado ninguna "
         "factura."},
        {"E", true,
         "Ez dira aurkitu leihoaren «SELECCION_FACTURAS» datuak. Itxi leihoa eta saiatu "
         "berriro."},
    };
    // The case without a selection comes last: it spoils Datos for good.
    const std::string idioma = strIdiomaAplicacion;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        cajas_->clear();
        strIdiomaAplicacion = c.idioma;
        vista_.filas = {filaEmitida(2, 2)};
        vista_.seleccionada = 1;
        if (c.sinSeleccion)
            datos_->Remove("SELECCION_FACTURAS");
        else
            vista_.filas[0]->Remove("N_INICIO");
        BorrarFacturas(vista_, borradoEmitidas());
        ASSERT_EQ(cajas_->shown().size(), 1u) << ::testing::PrintToString(cajas_->texts());
        EXPECT_EQ(cajas_->texts()[0], c.texto);
    }
    strIdiomaAplicacion = idioma;
}

TEST_F(BorradoSinVentana, NothingIsAskedOrDeletedUnlessTheFourValuesWereRead) {
    struct Caso {
        const char* nombre;
        bool recibidas;
        // Spoils the selected row or Datos.
        std::function<void(Collection& fila, Collection& datos)> estropear;
    } casos[] = {
        {"a row without its number", false,
         [](Collection& fila, Collection&) { fila.Remove("N_INICIO"); }},
        {"a row without its series", false,
         [](Collection& fila, Collection&) { fila.Remove("SERIE"); }},
        {"a declarant without its NIF", false,
         [](Collection&, Collection& datos) {
             datos.Item("DECLARANTE").toCollection()->Remove("NIF");
         }},
        {"no selection in Datos", true,
         [](Collection&, Collection& datos) { datos.Remove("SELECCION_FACTURAS"); }},
        {"no series of received invoices", true,
         [](Collection&, Collection&) { colListas->Remove("SERIES"); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        for (int n = 1; n <= 3; ++n) {
            emitida({n, "A", n, 1});
            recibida({n, n, 1});
        }
        vista_.filas = {c.recibidas ? filaRecibida(2) : filaEmitida(2, 2)};
        vista_.seleccionada = 1;
        c.estropear(*vista_.filas[0], *datos_);
        const std::string antes = volcado();
        cajas_->answer(ui::Yes);
        BorrarFacturas(vista_, c.recibidas ? borradoRecibidas() : borradoEmitidas());
        EXPECT_EQ(volcado(), antes);
        EXPECT_TRUE(vista_.recargas.empty());
        // The failure is shown under the action's title; no question follows it.
        ASSERT_FALSE(cajas_->shown().empty());
        for (const auto& caja : cajas_->shown()) EXPECT_NE(caja.style, ui::YesNo | ui::Question);
        EXPECT_EQ(cajas_->titles().back(), c.recibidas ? "BorrarFacturas" : "BorrarFactura");
    }
}

}  // namespace
