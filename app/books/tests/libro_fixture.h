// Fixture of the book tests: both databases in a fresh program folder, the program's start-up
// without its windows, the Datos the selection window hands over, and a watcher of the
// progress windows.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <QObject>

#include <gtest/gtest.h>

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
