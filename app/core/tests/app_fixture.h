// Fixture of the start-up tests: a program folder with the local database built from the
// repo's SQL, a write database from the repo's design, and a settings file.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db.h"
#include "platform/msgbox.h"

class EntornoPrograma : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the settings file and points the command line at it.
    void ajustes(const std::string& nif, const std::string& idioma, const std::string& bd);
    // Builds both databases; extra scripts run on each after the repo's files.
    void crearBases(const std::vector<std::string>& extrasLocal = {},
                    const std::vector<std::string>& extrasEscritura = {});
    // Start-up without the main window.
    bool iniciar();

    std::string carpeta_, rutaLocal_, rutaEscritura_, rutaAjustes_;
    db::DatabasePtr escritura_;  // a second connection, for checking what was written
    ui::ScriptedMessageBoxes* cajas_ = nullptr;
};

// Every global service is empty (after LiberarObjetos).
bool globalesVacios();
