// Fixture of the book tests: both databases in a fresh program folder, the program's start-up
// without its windows, the Datos the selection window hands over, and a watcher of the
// progress windows.
#pragma once

#include <cstdint>
#include <functional>
#include <filesystem>
#include <memory>
#include <string>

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

class LibroFacturas;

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
