// Start-up: broken settings and databases give the failure box and nothing else, and leave
// nothing open; a good start-up opens the main window, which refuses the user's close and
// ends when its selection window is left.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>

#include "app/core/MDI.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/registro.h"
#include "app/core/tests/app_fixture.h"
#include "platform/tests/vfs_fallos.h"

namespace {

class Inicio : public EntornoPrograma {};

// Runs f once the main window shows its selection window (start-up shows the frame first).
// A selection window never seen is a failure, and its window is closed to end the program.
void alVerLaSeleccion(std::function<void(MDI&)> f) {
    auto* espera = new QTimer;
    espera->setInterval(0);
    auto desde = std::make_shared<QElapsedTimer>();
    desde->start();
    QObject::connect(espera, &QTimer::timeout, [espera, f, desde] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto mdi = qobject_cast<MDI*>(w);
            if (!mdi || !mdi->seleccion()) continue;
            if (mdi->isVisible()) {
                espera->stop();
                espera->deleteLater();
                f(*mdi);
                return;
            }
            if (desde->elapsed() > 5000) {
                espera->stop();
                espera->deleteLater();
                ADD_FAILURE() << "the main window is hidden under its selection window";
                mdi->seleccion()->ventana()->close();
                return;
            }
        }
    });
    espera->start();
}

// Notes, at every box, whether the user sees the main window behind it.
class CajasConVentana : public ui::MessageBoxService {
public:
    explicit CajasConVentana(ui::ScriptedMessageBoxes& cajas)
        : cajas_(cajas), previa_(ui::setMessageBoxService(this)) {}
    ~CajasConVentana() override { ui::setMessageBoxService(previa_); }
    ui::Answer show(const std::string& text, int style, const std::string& title) override {
        std::string visto = "-";
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto mdi = qobject_cast<MDI*>(w);
            if (mdi && mdi->isVisible()) visto = "MDI";
        }
        vistos.push_back(visto);
        if (alMostrar) alMostrar();
        return cajas_.show(text, style, title);
    }
    std::function<void()> alMostrar;
    std::vector<std::string> vistos;

private:
    ui::ScriptedMessageBoxes& cajas_;
    ui::MessageBoxService* previa_;
};

TEST_F(Inicio, ConfiguracionesYBasesRotas) {
    struct Caso {
        const char* nombre;
        std::string nif, idioma;
        bool sinBaseEscritura;
        std::vector<std::string> local, escritura;
    };
    std::vector<Caso> casos = {
        {"NIF en blanco", "   ", "C", false, {}, {}},
        {"idioma vacío", "12345678Z", "", false, {}, {}},
        {"sin base de escritura", "12345678Z", "C", true, {}, {}},
        {"falta la tabla de una lista", "12345678Z", "C", false, {"DROP TABLE LISTA_SERIES;"}, {}},
        {"falta un campo del diseño que no se puede añadir",
         "12345678Z",
         "C",
         false,
         {},
         {"DROP TABLE LISTA_NIF; CREATE TABLE LISTA_NIF (NOMBRE_CAS TEXT, NOMBRE_EUS TEXT);"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        crearBases(c.local, c.escritura);
        escritura_.reset();
        ajustes(c.nif, c.idioma, c.sinBaseEscritura ? "" : rutaEscritura_);
        cajas_->answer(ui::Cancel);  // the storage interface's Retry/Cancel, if it asks
        EXPECT_EQ(Main(), 1);
        ASSERT_FALSE(cajas_->shown().empty());
        const auto& ultima = cajas_->shown().back();
        EXPECT_EQ(ultima.text, kTextoFalloInicio);
        EXPECT_EQ(ultima.title, "Valdoria");
        EXPECT_EQ(ultima.style, ui::OKOnly | ui::Critical);
        if (std::string(c.nombre) == "NIF en blanco" || std::string(c.nombre) == "idioma vacío") {
            EXPECT_EQ(cajas_->shown().size(), 1u);  // the failure box and nothing else
        }
        EXPECT_TRUE(globalesVacios());
    }
}

// A write database that cannot be written fails at start-up, as a missing one does, and the
// box says why in the user's language with the engine's own number kept.
TEST_F(Inicio, BaseDeEscrituraDeSoloLecturaFallaAlArrancarEnElIdiomaDelUsuario) {
    struct Caso {
        const char* idioma;
        const char* texto;
    };
    const Caso casos[] = {
        {"C",
         "La base de datos es de solo lectura: no se pueden guardar datos en ella. "
         "Compruebe los permisos del fichero."},
        {"E",
         "Datu-basea irakurtzeko soilik da: ezin da bertan daturik gorde. "
         "Egiaztatu fitxategiaren baimenak."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        TearDown();
        SetUp();
        crearBases();
        escritura_.reset();
        std::filesystem::permissions(rutaEscritura_, std::filesystem::perms::owner_read);
        ajustes("12345678Z", c.idioma, rutaEscritura_);
        cajas_->answer(ui::Cancel);
        EXPECT_EQ(Main(), 1);
        ASSERT_EQ(cajas_->shown().size(), 2u) << ::testing::PrintToString(cajas_->texts());
        EXPECT_EQ(cajas_->shown()[0].title, "Base de Datos");
        EXPECT_EQ(cajas_->shown()[0].text.rfind(c.texto, 0), 0u) << cajas_->shown()[0].text;
        EXPECT_EQ(cajas_->shown()[1].text, kTextoFalloInicio);
        EXPECT_TRUE(globalesVacios());
        // Once the program has ended, the engine's own texts stand again.
        EXPECT_EQ(db::errorText(db::ErrReadOnly), "attempt to write a readonly database");
    }
}

// A write database of an earlier version: what it lacks can be added.
const std::string kEscrituraAnterior =
    "DELETE FROM MSYS_CONSULTAS WHERE NOMBRE LIKE 'TOTALES%' OR NOMBRE LIKE 'SERIES%';"
    "ALTER TABLE EMITIDAS DROP COLUMN MARCA_RECT; DROP INDEX EMITIDAS_NUMERO;"
    "INSERT INTO EMITIDAS (CODIGO, NIF_DEC, EJERCICIO, SERIE, N_INICIO) VALUES "
    "(1, '12345678Z', 2003, 'A', 1), (2, '12345678Z', 2003, 'A', 2);";

std::vector<std::string> ficherosDe(const std::string& carpeta) {
    std::vector<std::string> v;
    for (const auto& e : std::filesystem::directory_iterator(carpeta))
        v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
}

std::string contenido(const std::string& ruta) {
    std::ifstream in(ruta, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A write database of an earlier version: what it lacks is added at start-up, after a
// dated copy beside it, and the user is told where the copy is; what cannot be added ends
// start-up with one message in the user's language, the file untouched.
TEST_F(Inicio, BaseDeEscrituraDeUnaVersionAnterior) {
    const std::string& anterior = kEscrituraAnterior;
    auto ficheros = [&] { return ficherosDe(carpeta_); };
    struct Caso {
        const char* idioma;
        const char* puestaAlDia;
        const char* rechazo;
        const char* filas;
    };
    const Caso casos[] = {
        {"C", "La base de datos de escritura era de una versión anterior",
         "La base de datos de escritura es de una versión anterior",
         "EMITIDAS_NUMERO: índice único que no se puede crear"},
        {"E", "Idazketako datu-basea programaren aurreko bertsio batekoa zen",
         "Idazketako datu-basea programaren aurreko bertsio batekoa da",
         "EMITIDAS_NUMERO: ezin da indize bakarra sortu"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        TearDown();
        SetUp();
        crearBases({}, {anterior});
        escritura_.reset();
        ajustes("12345678Z", c.idioma, rutaEscritura_);
        ASSERT_TRUE(iniciar()) << ::testing::PrintToString(cajas_->texts());
        ASSERT_EQ(cajas_->shown().size(), 1u);
        EXPECT_EQ(cajas_->shown()[0].text.rfind(c.puestaAlDia, 0), 0u) << cajas_->texts()[0];
        EXPECT_EQ(cajas_->shown()[0].style, ui::OKOnly | ui::Information);
        auto v = ficheros();
        std::string copia;
        for (const auto& f : v)
            if (f.rfind("Libros-", 0) == 0) copia = carpeta_ + "/" + f;
        ASSERT_FALSE(copia.empty()) << ::testing::PrintToString(v);
        EXPECT_NE(cajas_->shown()[0].text.find(copia), std::string::npos);
        EXPECT_TRUE(objBDEscritura->Dtb->hasQuery("SERIES_RECTIFICADAS"));
        reiniciarGlobales();

        // The same older file with one invoice number twice: refused, left as it was.
        TearDown();
        SetUp();
        crearBases({}, {anterior + "UPDATE EMITIDAS SET N_INICIO = 1;"});
        escritura_.reset();
        const std::string antes = contenido(rutaEscritura_);
        ajustes("12345678Z", c.idioma, rutaEscritura_);
        EXPECT_EQ(Main(), 1);
        ASSERT_EQ(cajas_->shown().size(), 2u) << ::testing::PrintToString(cajas_->texts());
        const std::string& texto = cajas_->shown()[0].text;
        EXPECT_EQ(texto.rfind(c.rechazo, 0), 0u) << texto;
        EXPECT_NE(texto.find(c.filas), std::string::npos) << texto;
        EXPECT_EQ(cajas_->shown()[1].text, kTextoFalloInicio);
        EXPECT_EQ(contenido(rutaEscritura_), antes);
        EXPECT_EQ(ficheros(),
                  (std::vector<std::string>{"Libros.mdb", "ZORP_BDL.MDB", "kestro.ini"}));
        EXPECT_TRUE(globalesVacios());
    }
}

// The copy of an older file cannot be made (the folder takes no new file, the disk fills
// half way): one box in the user's language with the reason and the folder, the file as it
// was, no copy and no partial copy, and start-up ends.
TEST_F(Inicio, CopiaDeUnaBaseAnteriorQueNoSePuedeHacer) {
    struct Caso {
        const char* idioma;
        bool discoLleno;
        const char* texto;
        const char* motivo;
    };
    const Caso casos[] = {
        {"C", false, "La base de datos de escritura es de una versión anterior del programa, "
                     "pero no se ha podido guardar una copia",
         "la carpeta no admite ficheros nuevos"},
        {"E", false, "Idazketako datu-basea programaren aurreko bertsio batekoa da, baina ezin "
                     "izan da fitxategiaren kopiarik gorde",
         "karpetak ez du fitxategi berririk onartzen"},
        {"C", true, "La base de datos de escritura es de una versión anterior del programa, "
                    "pero no se ha podido guardar una copia",
         "el disco está lleno"},
        {"E", true, "Idazketako datu-basea programaren aurreko bertsio batekoa da, baina ezin "
                    "izan da fitxategiaren kopiarik gorde",
         "diskoa beteta dago"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.idioma) + (c.discoLleno ? " disco lleno" : " carpeta"));
        TearDown();
        SetUp();
        crearBases({}, {kEscrituraAnterior});
        escritura_.reset();
        const std::string antes = contenido(rutaEscritura_);
        ajustes("12345678Z", c.idioma, rutaEscritura_);
        vfs_fallos::instalar();
        if (c.discoLleno)
            vfs_fallos::fallarEn(".copia.tmp", 1, SQLITE_FULL);
        else
            vfs_fallos::negarApertura(".copia.tmp");
        int salida = Main();
        vfs_fallos::quitar();
        EXPECT_EQ(salida, 1);
        ASSERT_EQ(cajas_->shown().size(), 2u) << ::testing::PrintToString(cajas_->texts());
        const auto& caja = cajas_->shown()[0];
        EXPECT_EQ(caja.text.rfind(c.texto, 0), 0u) << caja.text;
        EXPECT_NE(caja.text.find(std::string("\n") + c.motivo), std::string::npos) << caja.text;
        EXPECT_NE(caja.text.find("\n" + carpeta_), std::string::npos) << caja.text;
        EXPECT_EQ(caja.title, "Base de Datos");
        EXPECT_EQ(caja.style, ui::OKOnly | ui::Critical);
        EXPECT_EQ(cajas_->shown()[1].text, kTextoFalloInicio);
        EXPECT_EQ(contenido(rutaEscritura_), antes);
        EXPECT_EQ(ficherosDe(carpeta_),
                  (std::vector<std::string>{"Libros.mdb", "ZORP_BDL.MDB", "kestro.ini"}));
        EXPECT_TRUE(globalesVacios());
    }
}

// Files that are no write database of this program named as the write database: refused at
// start-up with one box that names the file, each byte of it as it was.
TEST_F(Inicio, FicheroQueNoEsUnaBaseDeEscrituraSeRechazaSinTocarlo) {
    enum Fichero { Vacio, BaseLocal, NoEsBase };
    struct Caso {
        Fichero fichero;
        const char* idioma;
        const char* texto;
    };
    const char* const cas = "El fichero no es una base de datos de escritura de este programa o";
    const char* const eus = "Fitxategia ez da programa honen idazketako datu-base bat, edo";
    const Caso casos[] = {
        {Vacio, "C", cas}, {Vacio, "E", eus}, {BaseLocal, "C", cas},
        {BaseLocal, "E", eus}, {NoEsBase, "C", cas}, {NoEsBase, "E", eus},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.idioma) + " " + std::to_string(c.fichero));
        TearDown();
        SetUp();
        crearBases();
        escritura_.reset();
        std::string ruta = rutaEscritura_;
        if (c.fichero == BaseLocal) {
            ruta = rutaLocal_;
        } else {
            std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
            if (c.fichero == NoEsBase) f << std::string(3000, 'x');
        }
        const std::string antes = contenido(ruta);
        ajustes("12345678Z", c.idioma, ruta);
        const auto ficherosAntes = ficherosDe(carpeta_);
        cajas_->answer(ui::Cancel);
        EXPECT_EQ(Main(), 1);
        ASSERT_EQ(cajas_->shown().size(), 2u) << ::testing::PrintToString(cajas_->texts());
        const std::string& t = cajas_->shown()[0].text;
        EXPECT_EQ(t.rfind(c.texto, 0), 0u) << t;
        EXPECT_NE(t.find("kestro_newdb"), std::string::npos) << t;
        EXPECT_NE(t.find("\n" + ruta), std::string::npos) << t;
        EXPECT_EQ(cajas_->shown()[1].text, kTextoFalloInicio);
        EXPECT_EQ(contenido(ruta), antes);
        EXPECT_EQ(ficherosDe(carpeta_), ficherosAntes);
        EXPECT_TRUE(globalesVacios());
    }
}

// A write database that is missing, a path that names a folder, a file that cannot be
// written: the box says it in the user's language, with the path after the text in brackets
// (never "...ella.: /path").
TEST_F(Inicio, BaseDeEscrituraQueNoSeAbreSeNombraConSuRutaEnElIdiomaDelUsuario) {
    enum Fallo { NoExiste, EsCarpeta, SoloLectura };
    struct Caso {
        Fallo fallo;
        const char* idioma;
        const char* texto;  // "" where another text of the catalogue says it
    };
    const Caso casos[] = {
        {NoExiste, "C",
         "No se encuentra el fichero de la base de datos. Compruebe la ruta del fichero de "
         "configuración."},
        {NoExiste, "E",
         "Ez da datu-basearen fitxategia aurkitzen. Egiaztatu konfigurazio-fitxategiko bidea."},
        {EsCarpeta, "C",
         "La ruta de la base de datos no es válida. Compruebe la ruta del fichero de "
         "configuración."},
        {EsCarpeta, "E",
         "Datu-basearen bidea ez da baliozkoa. Egiaztatu konfigurazio-fitxategiko bidea."},
        {SoloLectura, "C", ""},
        {SoloLectura, "E", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.idioma) + " " + std::to_string(c.fallo));
        TearDown();
        SetUp();
        crearBases();
        escritura_.reset();
        std::string ruta = rutaEscritura_;
        if (c.fallo == NoExiste) {
            std::filesystem::remove(ruta);
        } else if (c.fallo == EsCarpeta) {
            ruta = std::filesystem::path(ruta).parent_path().string();
        } else {
            std::filesystem::permissions(ruta, std::filesystem::perms::owner_read);
        }
        ajustes("12345678Z", c.idioma, ruta);
        cajas_->answer(ui::Cancel);
        EXPECT_EQ(Main(), 1);
        ASSERT_EQ(cajas_->shown().size(), 2u) << ::testing::PrintToString(cajas_->texts());
        const std::string& t = cajas_->shown()[0].text;
        if (*c.texto) EXPECT_EQ(t.rfind(c.texto, 0), 0u) << t;
        EXPECT_NE(t.find(" (" + ruta + ")"), std::string::npos) << t;
        EXPECT_EQ(t.find(".:"), std::string::npos) << t;
        EXPECT_EQ(t.find("Could not"), std::string::npos) << t;
    }
}

TEST_F(Inicio, RutaDeEscrituraConBarrasInvertidasYSuMayuscula) {
    crearBases();
    std::string ruta = rutaEscritura_;
    for (char& c : ruta)
        if (c == '/') c = '\\';
    ajustes("12345678Z", "E", ruta);
    ASSERT_TRUE(iniciar()) << ::testing::PrintToString(cajas_->texts());
    EXPECT_EQ(strBaseDatosEscritura, rutaEscritura_);
    EXPECT_TRUE(cajas_->shown().empty());
}

TEST_F(Inicio, SinPantallaDeLaVentanaPrincipalFallaElArranque) {
    crearBases(
        {"DELETE FROM PANTALLAS_TEXTOS WHERE PANTALLA = 'MDI';"
         "DELETE FROM PANTALLAS WHERE PANTALLA = 'MDI';"});
    ajustes("12345678Z", "C", rutaEscritura_);
    EXPECT_EQ(Main(), 1);
    ASSERT_EQ(cajas_->shown().size(), 2u) << ::testing::PrintToString(cajas_->texts());
    EXPECT_EQ(cajas_->shown()[0].title, "booMostrarPrimerFormulario");
    EXPECT_EQ(cajas_->shown()[1].text, kTextoFalloInicio);
    EXPECT_TRUE(globalesVacios());
}

TEST_F(Inicio, ArrancaMuestraLaVentanaYTerminaConLaSeleccion) {
    crearBases();
    ajustes("12345678z", "c", rutaEscritura_);
    ASSERT_TRUE(iniciar()) << ::testing::PrintToString(cajas_->texts());
    EXPECT_EQ(strNIF, "12345678Z");
    EXPECT_EQ(strIdiomaAplicacion, "C");
    EXPECT_EQ(colListas->Count(), 4);
    LiberarObjetos();

    bool vista = false;
    alVerLaSeleccion([&](MDI& mdi) {
        vista = true;
        // The user's close is refused with "PAN" 4 in a box titled with the caption.
        EXPECT_TRUE(mdi.Form_QueryUnload(true));
        EXPECT_TRUE(mdi.isVisible());
        auto sel = mdi.findChild<QWidget*>("F_SEL_FAC");
        ASSERT_NE(sel, nullptr);
        EXPECT_EQ(sel->findChild<QLabel*>("lblDat_0")->text(), "12345678Z");
        sel->findChild<QPushButton*>("Cmd_0")->click();
    });
    cajas_->clear();
    EXPECT_EQ(Main(), 0);
    EXPECT_TRUE(vista);
    ASSERT_EQ(cajas_->shown().size(), 1u);
    EXPECT_EQ(cajas_->shown()[0].title, "I.V.A. - Ejercicio: 2002 - 2003");
    EXPECT_EQ(cajas_->shown()[0].style, ui::OKOnly | ui::Information);
    EXPECT_FALSE(cajas_->shown()[0].text.empty());
    EXPECT_TRUE(globalesVacios());  // the connections are closed at the end
}

// A close that does not come from the user (the session ending, the program's own code) is
// let through: it closes the selection window and the program ends, without "PAN" 4.
TEST_F(Inicio, CierreQueNoEsDelUsuarioTerminaElPrograma) {
    crearBases();
    ajustes("12345678Z", "C", rutaEscritura_);
    bool terminada = false;
    alVerLaSeleccion([&](MDI& mdi) {
        mdi.windowHandle()->close();
        terminada = mdi.seleccion()->booTerminado();
    });
    EXPECT_EQ(Main(), 0);
    EXPECT_TRUE(terminada);
    EXPECT_TRUE(cajas_->shown().empty()) << ::testing::PrintToString(cajas_->texts());
    EXPECT_TRUE(globalesVacios());
}

// The frame is on the screen before the databases and the rest are loaded; a failure there
// takes the frame away before the failure box. A failure in the settings shows no frame.
TEST_F(Inicio, LaVentanaPrincipalSeVeAntesDeCargarElResto) {
    struct Caso {
        const char* nombre;
        const char* nif;
        bool sinBaseEscritura;
        std::vector<std::string> local;
        std::vector<std::string> vistos;  // behind each box
    };
    const Caso casos[] = {
        {"NIF en blanco", " ", false, {}, {"-"}},
        {"sin base de escritura", "12345678Z", true, {}, {"MDI", "-"}},
        {"falta la tabla de una lista", "12345678Z", false, {"DROP TABLE LISTA_SERIES;"},
         {"MDI", "-"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        crearBases(c.local);
        escritura_.reset();
        ajustes(c.nif, "C", c.sinBaseEscritura ? carpeta_ + "/no.mdb" : rutaEscritura_);
        cajas_->answer(ui::Cancel);
        CajasConVentana cajas(*cajas_);
        EXPECT_EQ(Main(), 1);
        EXPECT_EQ(cajas.vistos, c.vistos) << ::testing::PrintToString(cajas_->texts());
        ASSERT_FALSE(cajas_->shown().empty());
        EXPECT_EQ(cajas_->shown().back().text, kTextoFalloInicio);
        EXPECT_TRUE(globalesVacios());
    }
}

// A close that reaches the frame while start-up is still loading (here: while the box about
// an earlier version's file is open) is refused without a box, and start-up goes on.
TEST_F(Inicio, UnCierreMientrasArrancaSeRechaza) {
    crearBases({}, {"DELETE FROM MSYS_CONSULTAS WHERE NOMBRE LIKE 'SERIES%';"});
    escritura_.reset();
    ajustes("12345678Z", "C", rutaEscritura_);
    CajasConVentana cajas(*cajas_);
    std::vector<bool> abierta;
    cajas.alMostrar = [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto mdi = qobject_cast<MDI*>(w);
            if (!mdi || !mdi->isVisible()) continue;
            mdi->close();
            abierta.push_back(mdi->isVisible());
        }
    };
    bool vista = false;
    alVerLaSeleccion([&](MDI& mdi) {
        vista = true;
        mdi.findChild<QWidget*>("F_SEL_FAC")->findChild<QPushButton*>("Cmd_0")->click();
    });
    EXPECT_EQ(Main(), 0);
    EXPECT_TRUE(vista);
    EXPECT_EQ(abierta, std::vector<bool>{true});
    ASSERT_EQ(cajas_->shown().size(), 1u) << ::testing::PrintToString(cajas_->texts());
    EXPECT_EQ(cajas_->shown()[0].style, ui::OKOnly | ui::Information);
    EXPECT_TRUE(globalesVacios());
}

}  // namespace
