// Start-up: broken settings and databases give the failure box and nothing else, and leave
// nothing open; a good start-up opens the main window, which refuses the user's close and
// ends when its selection window is left.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <filesystem>

#include "app/core/MDI.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/tests/app_fixture.h"

namespace {

class Inicio : public EntornoPrograma {};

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
        {"falta un campo del diseño",
         "12345678Z",
         "C",
         false,
         {},
         {"ALTER TABLE LISTA_NIF DROP COLUMN NOMBRE_EUS;"}},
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
        {"C", "La base de datos es de solo lectura: no se puede grabar en ella."},
        {"E", "Datu-basea irakurtzeko soilik da: ezin da bertan grabatu."},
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

    MDI* mdi = nullptr;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == "MDI" && w->isVisible()) mdi = qobject_cast<MDI*>(w);
        }
        ASSERT_NE(mdi, nullptr);
        // The user's close is refused with "PAN" 4 in a box titled with the caption.
        EXPECT_TRUE(mdi->Form_QueryUnload(true));
        EXPECT_TRUE(mdi->isVisible());
        auto sel = mdi->findChild<QWidget*>("F_SEL_FAC");
        ASSERT_NE(sel, nullptr);
        EXPECT_EQ(sel->findChild<QLabel*>("lblDat_0")->text(), "12345678Z");
        sel->findChild<QPushButton*>("Cmd_0")->click();
    });
    cajas_->clear();
    EXPECT_EQ(Main(), 0);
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
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto mdi = qobject_cast<MDI*>(w);
            if (!mdi || !mdi->isVisible()) continue;
            mdi->windowHandle()->close();
            terminada = mdi->seleccion()->booTerminado();
        }
    });
    EXPECT_EQ(Main(), 0);
    EXPECT_TRUE(terminada);
    EXPECT_TRUE(cajas_->shown().empty()) << ::testing::PrintToString(cajas_->texts());
    EXPECT_TRUE(globalesVacios());
}

}  // namespace
