// The three invoice editors' saves: an observation typed for a line whose base is cleared
// afterwards, without opening its tab again, is not stored, on every save road.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>

#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/ctlTextBox.h"
#include "app/editors/F_EMI_NUEVA.h"
#include "app/editors/F_RECIB_NUEVA.h"
#include "app/rectify/F_RECT_NUEVA.h"
#include "app/rectify/tests/rectificacion_fixture.h"
#include "components/gestor_pantallas.h"

namespace {

// Drives the issued, received and rectifying invoice editors through one scenario and reads back
// what the save left in the database. A base and its observation are typed, the base is then
// emptied on the first tab, and the save button's handler runs without the observations tab being
// chosen again. The cases pair an editor with a way of opening it and a button; names for the
// controls and columns come from nombres(), so a single loop serves them. The editors work on the
// fixture's Datos, and the tables are emptied and seeded again before a case starts.
enum class Editor { Emitida, Recibida, Rectificada };
enum class Modo { Nueva, Copia, Modificacion };

struct Caso {
    const char* nombre;
    Editor editor;
    Modo modo;
    int boton;  // 1 "Guardar_" (or "Guardar y Salir"), 2 "Guardar y Hacer Copia_"
};

// The property names serve twice: to find a control on the screen and as column names in the
// SELECT of columna(), so they must match both.
struct Nombres {
    const char* tabla;
    const char* pantalla;
    const char* base;  // the line whose base is cleared
    const char* obs;   // its observation
    const char* otra;  // another line's base: the invoice keeps an amount, and changes one
};

Nombres nombres(Editor e) {
    switch (e) {
    case Editor::Emitida:
        return {"EMITIDAS", "F_EMI_NUEVA", "BASE_IMP_7", "DESC_DET_7", "BASE_IMP_16"};
    case Editor::Recibida:
        return {"RECIBIDAS", "F_RECIB_NUEVA", "DED_BASE_IMP_7", "DED_DESC_DET_7",
                "DED_BASE_IMP_16"};
    // Leaves the switch for the return below, so the function has a value to return after it too.
    case Editor::Rectificada: break;
    }
    return {"RECTIFICADAS", "F_RECT_NUEVA", "BASE_IMP_7_NUE", "DESC_DET_7_NUE", "BASE_IMP_16_NUE"};
}

CollectionPtr fila(const char* objeto, int codigo) {
    auto f = Collection::create();
    objGestorObjetos->booCrearObjeto(objeto, *f);
    objGestorObjetos->AsignarValor(objeto, "CODIGO", Variant(int32_t(codigo)), *f);
    return f;
}

class ObservacionesAlGuardar : public EntornoRectificacion {
protected:
    // The editor of the case as its book opens it, over the stored invoice of code 5.
    std::unique_ptr<EditorFactura> abrir(const Caso& c) {
        std::unique_ptr<EditorFactura> w;
        if (c.editor == Editor::Rectificada) {
            // A rectification starts from issued invoice 5 whatever c.modo says; 7 is the number
            // that invoice is stored with.
            auto r = std::make_unique<F_RECT_NUEVA>();
            r->colFacturaSeleccionada = fila("CABECERA_EMITIDAS", 5);
            r->lngNumFactura = 7;
            r->intTipoRectificacion = 1;
            w = std::move(r);
        } else {
            if (c.editor == Editor::Emitida)
                w = std::make_unique<F_EMI_NUEVA>();
            else
                w = std::make_unique<F_RECIB_NUEVA>();
            const bool emitida = c.editor == Editor::Emitida;
            if (c.modo != Modo::Nueva)
                w->colFacturaSeleccionada =
                    fila(emitida ? "CABECERA_EMITIDAS" : "CABECERA_RECIBIDAS", 5);
            // A copy counts as a new record: Copia gives booALTA and booCOPIA true and
            // booMODIFICACION false, while Modificacion turns booALTA off.
            w->booALTA = c.modo != Modo::Modificacion;
            w->booMODIFICACION = !w->booALTA;
            w->booCOPIA = c.modo == Modo::Copia;
        }
        w->Datos = datos_;
        w->strIdioma = "C";
        w->show();
        QApplication::processEvents();
        return w;
    }
    // Gives null when the control found is not a ctlTextBox; the callers use the pointer without
    // checking it.
    ctlTextBox* caja(EditorFactura& w, const Nombres& n, const std::string& propiedad) {
        QWidget* c = nullptr;
        objGestorPantallas->ObtenerControl(w, n.pantalla, n.tabla, propiedad, c);
        return qobject_cast<ctlTextBox*>(c);
    }
    // Typed into the box and left, as the user leaves it.
    void escribir(EditorFactura& w, const Nombres& n, const std::string& propiedad,
                  const std::string& valor) {
        ctlTextBox* c = caja(w, n, propiedad);
        c->Text(valor);
        // The handler is called with the box's own index, so leaving the box does not depend on
        // the real keyboard focus.
        w.txt_LostFocus(int(controles::lngIndice(c)));
    }
    void pestana(EditorFactura& w, int i) {
        w.findChild<QTabWidget*>()->setCurrentIndex(i);
        QApplication::processEvents();
    }
    // The highest code identifies the saved row: a new one is expected to differ from the seeded
    // 5, and a modification leaves 5 as the highest.
    int ultimoCodigo(const std::string& tabla) {
        auto rs = escritura_->openRecordset("SELECT MAX(CODIGO) AS C FROM " + tabla);
        return rs.eof() ? 0 : std::stoi(rs.field(0).text);
    }
    // The quota is 16 % of the base and the total is their sum: 1000000 + 160000 = 1160000.
    void guardarRecibida(int codigo) {
        escritura_->execute(
            "INSERT INTO RECIBIDAS (CODIGO, NIF_DEC, EJERCICIO, PERIODO, SERIE, N_INICIO, N_FIN,"
            " FECHA, NIF, NOMBRE, DED_BASE_IMP_16, DED_CUOTA_16, DED_TOTAL) VALUES (?, ?, 2003,"
            " 3, 'REC', 1, 1, '2003-03-15', '87654321X', 'PROVEEDOR', 1000000, 160000,"
            " 1160000)",
            db::positional({Variant(int32_t(codigo)), Variant(kNIFDeclarante)}));
    }
};

}  // namespace

TEST_F(ObservacionesAlGuardar, AnObservationOfALineWhoseBaseWasClearedIsNotStored) {
    const Caso casos[] = {
        {"issued, copy, Guardar", Editor::Emitida, Modo::Copia, 1},
        {"issued, new, Guardar y Hacer Copia", Editor::Emitida, Modo::Nueva, 2},
        {"issued, modify, Guardar y Salir", Editor::Emitida, Modo::Modificacion, 1},
        {"received, new, Guardar y Hacer Copia", Editor::Recibida, Modo::Nueva, 2},
        {"received, copy, Guardar", Editor::Recibida, Modo::Copia, 1},
        {"received, modify, Guardar y Salir", Editor::Recibida, Modo::Modificacion, 1},
        {"rectifying, new, Guardar y Salir", Editor::Rectificada, Modo::Nueva, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Rows of an earlier case would change the MAX(CODIGO) that picks out the saved row.
        for (const char* t : {"EMITIDAS", "RECIBIDAS", "RECTIFICADAS"})
            escritura_->execute(std::string("DELETE FROM ") + t);
        guardarEmitida(5, "A", 7, 7, "100");
        guardarRecibida(5);
        cajas_->clear();
        const Nombres n = nombres(c.editor);
        auto w = abrir(c);
        if (c.editor != Editor::Rectificada) escribir(*w, n, "FECHA", "15/04/2003");
        // The 16 % base goes from the seeded 100 to 80, so the invoice still has an amount once
        // the 7 % line is emptied.
        escribir(*w, n, n.otra, "80,00");
        escribir(*w, n, n.base, "10,00");
        pestana(*w, 1);
        // The base of 10,00 is what opens the observation's box; the test is pointless if the text
        // goes into a locked one.
        ASSERT_TRUE(caja(*w, n, n.obs)->Enabled());
        escribir(*w, n, n.obs, "siete");
        pestana(*w, 0);
        // Tab 1 is not chosen after this, so the save itself has to drop "siete".
        escribir(*w, n, n.base, "");
        w->Cmd_Click(c.boton);
        EXPECT_TRUE(w->booAceptar) << ::testing::PrintToString(cajas_->texts());
        const int codigo = ultimoCodigo(n.tabla);
        EXPECT_EQ(codigo == 5, c.modo == Modo::Modificacion) << codigo;
        // The column must be NULL: an empty string would read as "" and an absent row as
        // "<ninguna>".
        EXPECT_EQ(columna(n.tabla, codigo, n.obs), "<null>");
        EXPECT_EQ(columna(n.tabla, codigo, n.otra), "80");
        EXPECT_TRUE(cajas_->shown().empty()) << cajas_->texts()[0];
        // The copy that follows a save carries no such observation either.
        if (c.boton == 2) {
            // This button leaves the editor in use with the copy loaded, so its box can still be
            // read.
            EXPECT_EQ(caja(*w, n, n.obs)->Text(), "");
        }
    }
}
