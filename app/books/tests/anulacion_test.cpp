// Annulling and reactivating invoices: through the issued book's button over a real write
// database, and the received side's table through the same action without its window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

#include "app/books/F_MOTIV_ANUL_E.h"
#include "app/books/F_MOTIV_ANUL_R.h"
#include "app/books/F_PR_FAC_EMI.h"
#include "app/books/acciones_anulacion.h"
#include "app/books/tests/libros_fixture.h"
#include "app/core/F_AVANCE.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/ctlTextBox.h"
#include "components/clsGestorGrid.h"
#include "platform/msgbox.h"

namespace {

// Drives the annulment as a user would. The dialog runs a modal loop that holds up the code which
// opened it, so a test hands its actions on the dialog to conDialogo beforehand and checks the
// results once the dialog has closed.
class Anulacion : public EntornoLibros {
protected:
    // The reason dialog, once it runs its own modal loop: `enDialogo` acts on it and must
    // close it. False when no dialog was opened.
    bool conDialogo(const std::function<void()>& accion,
                    const std::function<void(MotivoAnulacion&)>& enDialogo) {
        // The timer looks for the dialog every 5 milliseconds while accion is blocked in the modal
        // loop. If accion returns without opening one, the flag stays false and the timer ends
        // with this scope.
        bool abierto = false;
        QTimer reloj;
        reloj.setInterval(5);
        QObject::connect(&reloj, &QTimer::timeout, [&] {
            MotivoAnulacion* d = dialogoAbierto();
            if (!d) return;
            // Stopped before acting, because enDialogo can process events and a further tick would
            // run it a second time on the same dialog.
            reloj.stop();
            abierto = true;
            // Taken while the dialog is open, the only moment when the book is expected to be
            // hidden. Tests without a book window get false.
            libroOcultoDurante_ = libro_ && libro_->isHidden();
            enDialogo(*d);
        });
        reloj.start();
        accion();
        QApplication::processEvents();
        return abierto;
    }
    // Asks for a visible, modal dialog that has had its first show event, so nothing is typed into
    // one that is only constructed.
    static MotivoAnulacion* dialogoAbierto() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<MotivoAnulacion*>(w);
            if (d && d->isVisible() && d->isModal() && d->booCargado()) return d;
        }
        return nullptr;
    }
    // The user types the reason and clicks "Aceptar_".
    static void aceptar(MotivoAnulacion& d, const char* motivo) {
        QTest::keyClicks(d.Txt[0]->txt(), motivo);
        QTest::mouseClick(d.Cmd[1], Qt::LeftButton);
    }
    // Rows must be in the database before this call, since showing the window is what loads the
    // grid.
    void abrirLibro(const std::string& idioma = "C") {
        libro_ = libro(idioma);
        libro_->show();
        QApplication::processEvents();
    }
    // A failed ASSERT leaves only this helper, not the test that called it; the failure is still
    // recorded.
    void seleccionar(long fila) {
        libro_->objGestorGrid->CambioSeleccion(*libro_->grdFacturasEmitidas, fila);
        ASSERT_EQ(libro_->objGestorGrid->lngFilaSeleccionada(), fila);
    }
    // Button 5 is the book's annul and reactivate button; the click returns after any dialog has
    // closed.
    void anularDesdeLibro(const std::function<void(MotivoAnulacion&)>& enDialogo) {
        dialogoVisto_ = conDialogo([&] { libro_->Cmd[5]->click(); }, enDialogo);
    }

    std::unique_ptr<F_PR_FAC_EMI> libro_;
    bool libroOcultoDurante_ = false;
    bool dialogoVisto_ = false;
};

// The invoice's MARCA_RECT decides, not the presence of rectifications: invoice 2 has 10 and 11 in
// both cases, but they are annulled only when the mark is "X". Rectification 12 belongs to invoice
// 3 and stays as it was in both.
TEST_F(Anulacion, AnnullingAnIssuedInvoiceTakesItsRectificationsAlong) {
    struct Caso {
        const char* marcaRect;
        const char* anuladasOtraFactura;  // MARCA_ANUL of rectification 12 afterwards
        const char* anuladasEsta;         // of rectifications 10 and 11
    } casos[] = {{"X", "NULL", "X"}, {"", "NULL", "NULL"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("MARCA_RECT '") + c.marcaRect + "'");
        limpiar();
        emitida({1, "A", 1, 1});
        emitida({2, "A", 2, 2, "", c.marcaRect});
        emitida({3, "A", 3, 3});
        rectificada(10, 2);
        rectificada(11, 2);
        rectificada(12, 3);
        abrirLibro();
        seleccionar(2);
        // Created after the book has opened, so the first load is not counted.
        ContadorRecargas recargas;
        // The answer has to be in place before the click, because the question comes up inside it.
        cajas_->answer(ui::Yes);
        anularDesdeLibro([](MotivoAnulacion& d) { aceptar(d, "Duplicada"); });
        EXPECT_TRUE(dialogoVisto_);
        EXPECT_TRUE(libroOcultoDurante_);
        // One box means the question alone: a successful annulment adds no message.
        ASSERT_EQ(cajas_->shown().size(), 1u) << ::testing::PrintToString(cajas_->texts());
        EXPECT_EQ(cajas_->texts()[0], "¿Desea anular la factura?");
        EXPECT_EQ(cajas_->shown()[0].style, ui::YesNo | ui::Question);
        EXPECT_EQ(cajas_->titles()[0], "Mantenimiento de Facturas Emitidas 2003");
        EXPECT_EQ(columna("EMITIDAS", 2, "MARCA_ANUL"), "X");
        EXPECT_EQ(columna("EMITIDAS", 2, "MOTIVO_ANUL"), "Duplicada");
        EXPECT_EQ(columna("EMITIDAS", 1, "MARCA_ANUL"), "NULL");
        EXPECT_EQ(columna("RECTIFICADAS", 10, "MARCA_ANUL"), c.anuladasEsta);
        EXPECT_EQ(columna("RECTIFICADAS", 11, "MARCA_ANUL"), c.anuladasEsta);
        EXPECT_EQ(columna("RECTIFICADAS", 12, "MARCA_ANUL"), c.anuladasOtraFactura);
        // Reloaded once, the annulled invoice selected again and shown annulled.
        EXPECT_EQ(recargas.veces, 1);
        EXPECT_TRUE(libro_->isVisible());
        EXPECT_EQ(libro_->objGestorGrid->lngFilaSeleccionada(), 2);
        EXPECT_EQ(codigoDeFila(*libro_, 2), 2);
        EXPECT_EQ(textoDeFila(*libro_, 2, "MARCA_ANUL"), "X");
        // The window goes before the next case clears the tables, so the new case starts with a
        // freshly loaded book.
        libro_.reset();
    }
}

// Starts from an invoice annulled with its two rectifications and expects NULL in the marks and in
// the reason, not an empty text.
TEST_F(Anulacion, ReactivatingClearsMarksAndReasonsToTheOneUnsetMark) {
    emitida({1, "A", 1, 1});
    emitida({2, "A", 2, 2, "X", "X", "Duplicada"});
    rectificada(10, 2, "X");
    rectificada(11, 2, "X");
    abrirLibro();
    seleccionar(2);
    ContadorRecargas recargas;
    cajas_->answer(ui::Yes);
    // The dialog is not expected; should it open, cancelling it ends the modal loop and the test
    // fails instead of hanging.
    anularDesdeLibro([](MotivoAnulacion& d) { d.Cmd_Click(0); });
    EXPECT_FALSE(dialogoVisto_);  // a reactivation asks no reason
    ASSERT_EQ(cajas_->shown().size(), 1u) << ::testing::PrintToString(cajas_->texts());
    EXPECT_EQ(cajas_->texts()[0], "La factura está anulada. ¿Desea reactivarla?");
    EXPECT_EQ(cajas_->titles()[0], "Mantenimiento de Facturas Emitidas 2003");
    // NULL, as every unset mark of the write database, on the invoice as on its
    // rectifications.
    EXPECT_EQ(columna("EMITIDAS", 2, "MARCA_ANUL"), "NULL");
    EXPECT_EQ(columna("EMITIDAS", 2, "MOTIVO_ANUL"), "NULL");
    EXPECT_EQ(columna("RECTIFICADAS", 10, "MARCA_ANUL"), "NULL");
    EXPECT_EQ(columna("RECTIFICADAS", 11, "MARCA_ANUL"), "NULL");
    EXPECT_EQ(recargas.veces, 1);
    EXPECT_TRUE(libro_->isVisible());
    EXPECT_EQ(libro_->objGestorGrid->lngFilaSeleccionada(), 2);
    // The NULL in the table reads as an empty text in the grid's row.
    EXPECT_EQ(textoDeFila(*libro_, 2, "MARCA_ANUL"), "");
}

// Three ways to back out, each compared by a dump taken before the book opens. Only the second
// case reaches the dialog, where a reason is typed and then cancelled.
TEST_F(Anulacion, NoCancelOrAnEmptyGridChangeNothingAndReloadNothing) {
    struct Caso {
        const char* nombre;
        bool anulada;
        ui::Answer respuesta;
        bool cancelar;  // the dialog's "Cancelar_"
        bool dialogo;
    } casos[] = {{"No to annulling", false, ui::No, false, false},
                 {"Cancel in the dialog", false, ui::Yes, true, true},
                 {"No to reactivating", true, ui::No, false, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        limpiar();
        // The annulled case carries both mark and reason, so that "No" to reactivating has
        // something to lose.
        emitida({1, "A", 1, 1, c.anulada ? "X" : "", "X", c.anulada ? "Duplicada" : ""});
        rectificada(10, 1, c.anulada ? "X" : "");
        const std::string antes = volcado();
        abrirLibro();
        seleccionar(1);
        ContadorRecargas recargas;
        cajas_->answer(c.respuesta);
        anularDesdeLibro([](MotivoAnulacion& d) {
            QTest::keyClicks(d.Txt[0]->txt(), "No vale");
            QTest::mouseClick(d.Cmd[0], Qt::LeftButton);
        });
        EXPECT_EQ(dialogoVisto_, c.dialogo);
        // Cancelling the dialog brings no second box: the question is the only one in each case.
        EXPECT_EQ(cajas_->shown().size(), 1u);
        EXPECT_EQ(volcado(), antes);
        EXPECT_EQ(recargas.veces, 0);
        EXPECT_TRUE(libro_->isVisible());
        EXPECT_EQ(libro_->objGestorGrid->lngFilaSeleccionada(), 1);
        libro_.reset();
    }
    // An empty grid: no question, no dialog.
    limpiar();
    abrirLibro();
    ASSERT_EQ(libro_->objGestorGrid->lngNumFilas(), 0);
    ContadorRecargas recargas;
    anularDesdeLibro([](MotivoAnulacion& d) { d.Cmd_Click(0); });
    EXPECT_FALSE(dialogoVisto_);
    EXPECT_TRUE(cajas_->shown().empty());
    EXPECT_EQ(recargas.veces, 0);
}

// The change to the invoice would succeed by itself; only the one to its rectifications fails. An
// unchanged dump therefore shows that the two are saved together or not at all, for annulling and
// for reactivating.
TEST_F(Anulacion, AFailedRectificationsStatementSavesNothingAndSaysSo) {
    struct Caso {
        bool anulada;
        const char* mensaje;
    } casos[] = {{false, "No se ha podido anular la factura. No se ha modificado ningún dato."},
                 {true, "No se ha podido reactivar la factura. No se ha modificado ningún dato."}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensaje);
        limpiar();
        // MARCA_RECT is "X" here, as the rectifications are only touched with that mark; without
        // it the trigger would never fire.
        emitida({1, "A", 1, 1, c.anulada ? "X" : "", "X", c.anulada ? "Duplicada" : ""});
        rectificada(10, 1, c.anulada ? "X" : "");
        // The rectifications refuse every change.
        escritura_->execute(
            "CREATE TRIGGER RECTIFICADAS_FIJAS BEFORE UPDATE ON RECTIFICADAS "
            "BEGIN SELECT RAISE(ABORT, 'bloqueada'); END");
        const std::string antes = volcado();
        abrirLibro();
        seleccionar(1);
        ContadorRecargas recargas;
        cajas_->answer(ui::Yes);
        anularDesdeLibro([](MotivoAnulacion& d) { aceptar(d, "Duplicada"); });
        // Annulling fails after the dialog was accepted, while reactivating fails without any
        // dialog.
        EXPECT_EQ(dialogoVisto_, !c.anulada);
        EXPECT_EQ(volcado(), antes);
        // Checked with ASSERT because back() on an empty list is undefined. Only the last text is
        // compared, as the question comes before it.
        ASSERT_FALSE(cajas_->shown().empty());
        EXPECT_EQ(cajas_->texts().back(), c.mensaje);
        // The book reloads only when something changed.
        EXPECT_EQ(recargas.veces, 0);
        EXPECT_TRUE(libro_->isVisible());
        // Memory holds what is stored.
        Collection& f = *datos_->Item("EMITIDAS").toCollection();
        // The failed attempt had set the mark in memory, so it must be back at "X" for the
        // annulled invoice and empty for the other.
        EXPECT_EQ(f.Item("MARCA_ANUL").toString(), c.anulada ? "X" : "");
        libro_.reset();
        // Creating a trigger whose name exists is an error, so it has to go before the next case.
        escritura_->execute("DROP TRIGGER RECTIFICADAS_FIJAS");
    }
}

// The values are gathered while the dialog is open and checked after it closes, since its widgets
// may be gone by then. The pointers are only compared, not followed.
TEST_F(Anulacion, EnterInTheReasonBoxMovesOnAndDoesNotAccept) {
    emitida({1, "A", 1, 1});
    abrirLibro();
    seleccionar(1);
    cajas_->answer(ui::Yes);
    bool sigueAbierto = false, sinAceptar = false;
    QWidget* foco = nullptr;
    QWidget* caja = nullptr;
    QWidget* aceptar = nullptr;
    anularDesdeLibro([&](MotivoAnulacion& d) {
        // Focus moves reliably only in the active window, and a test window does not become active
        // by itself.
        QApplication::setActiveWindow(&d);
        caja = d.Txt[0]->txt();
        aceptar = d.Cmd[1];
        d.Txt[0]->Enfocar();
        QTest::keyClicks(caja, "Error");
        QTest::keyClick(caja, Qt::Key_Return);
        // Asks the dialog for its own focus child, which is the button that Enter moved to.
        foco = d.focusWidget();
        // Enter again, now on "Aceptar_": it still only moves on.
        QTest::keyClick(d.Cmd[1], Qt::Key_Return);
        sigueAbierto = d.isVisible();
        sinAceptar = !d.booAceptar;
        // Ends the modal loop; with nothing accepted, the invoice must still have no mark.
        d.Cmd_Click(0);
    });
    EXPECT_TRUE(dialogoVisto_);
    EXPECT_EQ(foco, aceptar);
    EXPECT_NE(foco, caja);
    EXPECT_TRUE(sigueAbierto);
    EXPECT_TRUE(sinAceptar);
    EXPECT_EQ(columna("EMITIDAS", 1, "MARCA_ANUL"), "NULL");
}

// Opens the dialogs directly with show(), without a modal loop, so the checks run in line. Both
// classes go through the same four texts, in Spanish and in Basque.
TEST_F(Anulacion, BothDialogsSpeakTheBooksLanguage) {
    struct Caso {
        bool recibida;
        const char* idioma;
        const char *titulo, *marco, *aceptar, *cancelar;
    } casos[] = {
        {false, "C", "Anulación de Factura Emitida", "Motivo de Anulación", "Aceptar", "Cancelar"},
        {false, "E", "Igorritako faktura baliogabetzea", "Baliogabetzeko arrazoia", "Onartu",
         "Utzi"},
        {true, "C", "Anulación de Factura Recibida", "Motivo de Anulación", "Aceptar", "Cancelar"},
        {true, "E", "Jasotako faktura baliogabetzea", "Baliogabetzeko arrazoia", "Onartu", "Utzi"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.titulo));
        const char* clave = c.recibida ? "RECIBIDAS" : "EMITIDAS";
        auto f = Collection::create();
        objGestorObjetos->booCrearObjeto(clave, *f);
        objGestorObjetos->AsignarValor(clave, "MOTIVO_ANUL", Variant("Guardado"), *f);
        // The key is reused by the next case of the same book, so the earlier object is taken out
        // before the new one is added.
        if (datos_->Exists(clave)) datos_->Remove(clave);
        datos_->Add(Variant(f), clave);
        std::unique_ptr<MotivoAnulacion> d;
        if (c.recibida)
            d = std::make_unique<F_MOTIV_ANUL_R>();
        else
            d = std::make_unique<F_MOTIV_ANUL_E>();
        d->Datos = datos_;
        d->strIdioma = c.idioma;
        d->show();
        EXPECT_EQ(d->windowTitle().toStdString(), c.titulo);
        EXPECT_EQ(d->fraMotivoAnulacion[0]->title().toStdString(), c.marco);
        EXPECT_EQ(d->Cmd[1]->text().toStdString(), c.aceptar);
        EXPECT_EQ(d->Cmd[0]->text().toStdString(), c.cancelar);
        // The reason stored shows in the box; what is typed keeps to the property's length.
        EXPECT_EQ(d->Txt[0]->Text(), "Guardado");
        // With the old text selected, the first key replaces "Guardado" instead of adding to it.
        // Of the 60 letters typed, 50 must remain.
        d->Txt[0]->txt()->selectAll();
        QTest::keyClicks(d->Txt[0]->txt(), std::string(60, 'a').c_str());
        EXPECT_EQ(d->Txt[0]->Text(), std::string(50, 'a'));
        EXPECT_TRUE(cajas_->shown().empty()) << ::testing::PrintToString(cajas_->texts());
        // Cancelling after typing must close the dialog and leave booAceptar false.
        d->Cmd_Click(0);
        EXPECT_FALSE(d->isVisible());
        EXPECT_FALSE(d->booAceptar);
    }
}

// The caption may be broken into lines. Joined again they must give the whole text, each line must
// fit the width with 2 pixels to spare, and the lines together must fit the height.
TEST_F(Anulacion, TheButtonsCaptionIsWholeInBothLanguages) {
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        abrirLibro(idioma);
        QPushButton* b = libro_->Cmd[5];
        const QStringList lineas = b->text().split('\n');
        EXPECT_EQ(lineas.join(""),
                  idioma == std::string("C") ? "Anu./React." : "Baliogabetu/Berraktibatu");
        for (const QString& l : lineas)
            EXPECT_LE(b->fontMetrics().horizontalAdvance(l), b->width() - 2) << l.toStdString();
        EXPECT_LE(b->fontMetrics().height() * lineas.size(), b->height());
        libro_.reset();
    }
}

// The received book's table through the same action, over a view of its grid.
class AnulacionRecibidas : public Anulacion {
protected:
    // Runs the action over the fixture's view; libro_ stays null here. A test sets enDialogo_ and
    // the view's rows before calling it.
    void accion() {
        dialogoVisto_ =
            conDialogo([&] { AnularFactura(vista_, anulacionRecibidas()); }, enDialogo_);
    }
    std::function<void(MotivoAnulacion&)> enDialogo_;
    // Starts as true, so the expected false can only come from the dialog.
    bool aceptado_ = true;
};

TEST_F(AnulacionRecibidas, AnnulAndReactivateTheSelectedReceivedInvoice) {
    recibida({1, 1, 1});
    recibida({2, 2, 2, "", "X"});  // a mark of its own: received invoices carry no others
    recibida({3, 3, 3});
    // It shares code 2 with the received invoice and must stay unmarked, which shows that the
    // received table does not reach into RECTIFICADAS.
    rectificada(10, 2);  // an issued invoice's rectification with the same code
    vista_.filas = {filaRecibida(1), filaRecibida(2), filaRecibida(3)};
    vista_.seleccionada = 2;
    std::string clase;
    enDialogo_ = [&](MotivoAnulacion& d) {
        // The run-time class name tells which of the two dialogs was opened, as the handler only
        // sees their common base.
        clase = d.metaObject()->className();
        aceptar(d, "Mercancia devuelta");
    };
    cajas_->answer(ui::Yes);
    accion();
    EXPECT_TRUE(dialogoVisto_);
    EXPECT_EQ(clase, "F_MOTIV_ANUL_R");
    EXPECT_EQ(columna("RECIBIDAS", 2, "MARCA_ANUL"), "X");
    EXPECT_EQ(columna("RECIBIDAS", 2, "MOTIVO_ANUL"), "Mercancia devuelta");
    EXPECT_EQ(columna("RECIBIDAS", 1, "MARCA_ANUL"), "NULL");
    EXPECT_EQ(columna("RECTIFICADAS", 10, "MARCA_ANUL"), "NULL");
    // One reload, asked to keep the selection, with the book still hidden and the annulled
    // invoice's code 2 in memory.
    ASSERT_EQ(vista_.recargas.size(), 1u);
    EXPECT_TRUE(vista_.recargas[0].mantener);
    EXPECT_TRUE(vista_.recargas[0].libroOculto);
    EXPECT_EQ(vista_.recargas[0].codigo, 2);
    EXPECT_EQ(cajas_->texts(), std::vector<std::string>{"¿Desea anular la factura?"});

    // Forgets the first question, so the second run starts with an empty list of boxes and its own
    // answer.
    cajas_->clear();
    cajas_->answer(ui::Yes);
    accion();
    EXPECT_FALSE(dialogoVisto_);
    EXPECT_EQ(columna("RECIBIDAS", 2, "MARCA_ANUL"), "NULL");
    EXPECT_EQ(columna("RECIBIDAS", 2, "MOTIVO_ANUL"), "NULL");
    EXPECT_EQ(columna("RECTIFICADAS", 10, "MARCA_ANUL"), "NULL");
    ASSERT_EQ(vista_.recargas.size(), 2u);
    EXPECT_TRUE(vista_.recargas[1].mantener);
    // After the second run the book's window is visible again.
    EXPECT_FALSE(vista_.w->isHidden());
}

// A statement that runs without error but changes no row must count as a failed save: booAceptar
// is false, the user is told and the grid is not reloaded.
TEST_F(AnulacionRecibidas, ADialogThatCouldNotSaveReportsNothingAccepted) {
    recibida({1, 1, 1});
    vista_.filas = {filaRecibida(1)};
    vista_.seleccionada = 1;
    // The invoice goes away while its reason is being typed: the update touches no row.
    enDialogo_ = [&](MotivoAnulacion& d) {
        escritura_->execute("DELETE FROM RECIBIDAS WHERE CODIGO = 1");
        aceptar(d, "Duplicada");
        // Read inside the handler, while the dialog certainly still exists.
        aceptado_ = d.booAceptar;
    };
    cajas_->answer(ui::Yes);
    accion();
    EXPECT_TRUE(dialogoVisto_);
    EXPECT_FALSE(aceptado_);
    EXPECT_TRUE(vista_.recargas.empty());
    EXPECT_EQ(cajas_->texts().back(),
              "No se ha podido anular la factura. No se ha modificado ningún dato.");
    // The failure carries the dialog's title because the dialog passes its own to the save.
    EXPECT_EQ(cajas_->titles().back(), "Anulación de Factura Recibida");
}

}  // namespace
