// Fixture of the start-up tests.
#include "components/tests/bd_prueba.h"
#include "platform/qt/test_app.h"
#include "app/core/tests/app_fixture.h"

#include <QApplication>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/core/adaptador_ctltextbox.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/registro.h"
#include "general/register.h"
#include "messages/register.h"
#include "objects/register.h"
#include "storage/register.h"

namespace fs = std::filesystem;

// Builds a throwaway program folder for each test and takes it down again, with the global
// services as the state shared by the steps. SetUp fixes the paths, so it comes first; crearBases
// and ajustes then put files at those paths, and iniciar runs the start-up over them. TearDown
// releases the services before it deletes the folder.
bool globalesVacios() {
    return !objGestorPantallas && !objGestorObjetos && !objGeneradorSQL && !objBDLocal
           && !objBDEscritura && !colListas && !objGestorMensajes;
}

void EntornoPrograma::SetUp() {
    testApplication();
    registrarNucleo();
    std::string plantilla = (fs::temp_directory_path() / "kestro_appXXXXXX").string();
    // mkdtemp writes the final name over the six X's, so it needs a writable buffer ending in a
    // null character.
    std::vector<char> buf(plantilla.begin(), plantilla.end());
    buf.push_back('\0');
    carpeta_ = mkdtemp(buf.data());
    rutaLocal_ = carpeta_ + "/ZORP_BDL.MDB";
    rutaEscritura_ = carpeta_ + "/Libros.mdb";
    rutaAjustes_ = carpeta_ + "/kestro.ini";
    strCarpetaPrograma = carpeta_;
    cajas_ = new ui::ScriptedMessageBoxes();
}

void EntornoPrograma::TearDown() {
    reiniciarGlobales();
    // The second connection is closed too before its file is removed.
    escritura_.reset();
    delete cajas_;
    // With an error code, a folder that cannot be deleted does not throw out of TearDown.
    std::error_code ec;
    fs::remove_all(carpeta_, ec);
}

// An empty argument leaves its line out of the file, which is not the same as a key with an empty
// value. Each call rewrites the whole file.
void EntornoPrograma::ajustes(const std::string& nif, const std::string& idioma,
                              const std::string& bd) {
    std::ofstream f(rutaAjustes_);
    f << "[PARAMETROS]\n";
    if (!nif.empty()) f << "NIF=" << nif << "\n";
    f << "[OPCIONES]\n";
    if (!idioma.empty()) f << "IDIOMA=" << idioma << "\n";
    if (!bd.empty()) f << "BASEDATOSESCRITURA=" << bd << "\n";
    strLineaComandos = rutaAjustes_;
}

void EntornoPrograma::crearBases(const std::vector<std::string>& extrasLocal,
                                 const std::vector<std::string>& extrasEscritura) {
    prueba::crearBDDesdeDatos(rutaLocal_, "local", extrasLocal);
    prueba::crearBDDesdeDatos(rutaEscritura_, "write", extrasEscritura);
    escritura_ = db::Database::open(rutaEscritura_);
}

bool EntornoPrograma::iniciar() {
    objGestorPantallas = std::make_shared<clsGestorPantallas>();
    return booInicializarObjetos();
}
