// Fixture of the book tests: both databases in a fresh program folder, the program's start-up
// without its windows, the Datos the selection window hands over, a watcher of the progress
// windows, and the table of what the issued and the received book differ in.
#pragma once

#include <cstdint>
#include <functional>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QObject>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/core/VELNO_MAIN.h"
#include "app/core/ctlTextBox.h"
#include "components/gestor_pantallas.h"
#include "platform/collection.h"
#include "platform/db.h"
#include "platform/msgbox.h"

class EditorFactura;
class LibroFacturas;

// What the issued and the received book differ in, as the tests of both see it.
struct LibroDePrueba {
    const char* nombre;  // in the trace of a failure
    std::unique_ptr<LibroFacturas> (*crear)();
    // Stores an invoice of the declarant's 2003, bound to its code, month and number.
    const char* insercion;
    const char* clave;              // the Datos key of the re-selection (and the table)
    const char* otraClave;          // the other book's key, which this book leaves alone
    bool turnoMensajes;             // window messages run before the first load
    int relojRecarga;               // hourglass depth while a reload's progress window shows
    std::vector<int> accionesFila;  // buttons that act on the selected row
    int sinBoton;                   // an index that has no button
    int16_t tipoTotales;            // the kind the totals window opens with
    int cargasTrasTotales;          // grid loads once the totals window has closed
    bool impresoraDePrueba;         // prints to the recording printer, else to the default
    // The book's editor: its class (and screen), the record type of its boxes and a base it
    // types; the book's buttons that open it; the invoices one new entry saves.
    const char* editor;
    const char* tipoEditor;
    const char* base;
    int nueva, modificar, copia;
    int altas;
};
const LibroDePrueba& libroEmitidas();
const LibroDePrueba& libroRecibidas();
// Both books, the issued one first.
std::vector<const LibroDePrueba*> ambosLibros();

// Watches the progress windows that are shown, what they say, whether the hourglass was up
// meanwhile and whether a grid load was under way.
class ObservadorAvance : public QObject {
public:
    ObservadorAvance();
    ~ObservadorAvance() override;
    bool eventFilter(QObject* o, QEvent* e) override;
    int mostrados = 0;
    std::string titulo;
    bool autoIncremento = false;
    int relojAlMostrar = -1;  // WaitCursor depth when the last one was shown
};

class EntornoLibro : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts an instance of the record type with that code in Datos, as the last action
    // leaves it.
    void enDatos(const char* p_strTipo, int32_t p_lngCodigo);
    // The record code of a grid row.
    static int32_t codigoDeFila(LibroFacturas& p_Libro, long p_lngFila);
    static int avancesVivos();
    // Sets the public members as the selection window does.
    void preparar(LibroFacturas& p_Libro, const std::string& p_strIdioma);
    // The book, set as the selection window sets it.
    std::unique_ptr<LibroFacturas> crearLibro(const LibroDePrueba& p_Libro,
                                              const std::string& p_strIdioma = "C");
    void guardarFactura(const LibroDePrueba& p_Libro, int p_intCodigo, int p_intPeriodo,
                        int p_intNumero);

    static inline int n_ = 0;
    std::filesystem::path carpeta_;
    db::DatabasePtr escritura_;
    CollectionPtr datos_;
    std::unique_ptr<ui::ScriptedMessageBoxes> cajas_;
};

// An editor of type E that a book opens, driven as its user would once an invoice is on
// screen.
template <class E> struct EditorDesdeLibro {
    // The editor the book has opened, once its invoice is on screen.
    static E* abierto() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* e = qobject_cast<E*>(w);
            if (e && e->isVisible() && e->isModal() && e->booCargado() && !e->booPreparando())
                return e;
        }
        return nullptr;
    }
    // Types a value into the box bound to a property of the editor's screen.
    static void escribir(E& e, const char* pantalla, const char* tipo,
                         const std::string& propiedad, const std::string& v) {
        QWidget* c = nullptr;
        objGestorPantallas->ObtenerControl(e, pantalla, tipo, propiedad, c);
        ASSERT_NE(qobject_cast<ctlTextBox*>(c), nullptr) << propiedad;
        qobject_cast<ctlTextBox*>(c)->Text(v);
    }
    // Runs `abrir` (a book's button or its grid's double click); `enEditor` acts on the
    // editor it opened, then "Salir_" closes it; `oculto` tells whether the book was hidden
    // meanwhile. False when no editor was opened.
    static bool accion(QWidget& libro, bool& oculto, const std::function<void(E&)>& enEditor,
                       const std::function<void()>& abrir) {
        bool abierto = false;
        QTimer reloj;
        reloj.setInterval(5);
        QObject::connect(&reloj, &QTimer::timeout, [&] {
            E* e = EditorDesdeLibro::abierto();
            if (!e) return;
            reloj.stop();
            abierto = true;
            oculto = libro.isHidden();
            enEditor(*e);
            QTimer::singleShot(0, e, [e] {
                if (e->isVisible()) e->Cmd_Click(0);
            });
        });
        reloj.start();
        abrir();
        return abierto;
    }
};

// A book with the editor it opens, driven as its user would once an invoice is on screen.
class LibroConEditor : public EntornoLibro {
protected:
    void abrirLibro(const LibroDePrueba& p_Libro);
    // Types a value into the open editor's box of that property.
    void escribir(EditorFactura& e, const std::string& propiedad, const std::string& v);
    // Presses the book's button (or double-clicks its grid when -1); `enEditor` acts on the
    // editor, then "Salir_" closes it. False when no editor (or another one) was opened.
    bool accion(const std::function<void(EditorFactura&)>& enEditor, int boton);

    const LibroDePrueba* def_ = nullptr;
    std::unique_ptr<LibroFacturas> libro_;
    bool libroOculto_ = false;
};
