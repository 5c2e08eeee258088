// General functions: record codes and numbering tables, the last day of the period, the
// message lookup and the known-NIF list.
#include <memory>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/ctlTextBox.h"
#include "app/core/lecturas.h"
#include "app/core/tests/app_fixture.h"
#include "platform/error.h"

namespace {

// Runs the general functions against a started program whose write database holds a few invoices
// chosen so that each numbering rule has a row that would spoil a wrong filter. SetUp also fills
// datos_ with the declarant and the year 2004, which the numbering and period functions read. The
// derived window fixture adds a small bound screen for the NIF functions. Some tests replace the
// clock, the language or the message catalogue, which are global, and put them back before they
// end.
class Funciones : public EntornoPrograma {
protected:
    void SetUp() override {
        EntornoPrograma::SetUp();
        // A screen of our own with the NIF and name boxes of an issued invoice.
        crearBases({R"SQL(
INSERT INTO PANTALLAS (PANTALLA, TXT_CAS, TXT_EUS) VALUES ('F_PRUEBA_NIF', NULL, NULL);
INSERT INTO PANTALLAS_CONTROLES (PANTALLA, CONTROL, OBJETO, PROPIEDAD, FORMATO) VALUES
    ('F_PRUEBA_NIF', 'Txt_1', 'EMITIDAS', 'NIF', 'TEXTO'),
    ('F_PRUEBA_NIF', 'Txt_2', 'EMITIDAS', 'NOMBRE', 'TEXTO');
)SQL"},
                   {R"SQL(
INSERT INTO EMITIDAS (CODIGO, NIF_DEC, EJERCICIO, SERIE, N_FIN) VALUES
    (57, 'OTRO', 2003, 'A', 90), (3, '12345678Z', 2004, 'A', 12),
    (4, '12345678Z', 2004, 'A''B', 5), (5, '12345678Z', 2003, 'B', 40);
INSERT INTO RECIBIDAS (CODIGO, NIF_DEC, EJERCICIO, N_FIN) VALUES
    (1, '12345678Z', 2004, 7), (2, '12345678Z', 2003, 70);
INSERT INTO RECTIFICADAS (CODIGO, NIF_DEC, EJERCICIO, N_RECTIFICACION, SERIE_ANT,
    N_FACTURA_EMI, MARCA_ANTER, MARCA_RAPPEL, COD_EMITIDA) VALUES
    (1, '12345678Z', 2004, 3, 'R', 8, 'X', NULL, NULL),
    (2, '12345678Z', 2004, 4, 'R', 2, NULL, 'X', NULL),
    (3, '12345678Z', 2004, 5, NULL, 1, NULL, NULL, 3);
)SQL"});
        // The settings come before the start-up, which reads the database path and the language
        // from them.
        ajustes("12345678Z", "C", rutaEscritura_);
        ASSERT_TRUE(iniciar()) << ::testing::PrintToString(cajas_->texts());
        cajas_->clear();
        // This declarant is built by hand with just the NIF that the seeded rows carry, so its tax
        // situation starts empty.
        auto dec = Collection::create();
        objGestorObjetos->booCrearObjeto("DECLARANTE", *dec);
        objGestorObjetos->AsignarValor("DECLARANTE", "NIF", Variant(std::string("12345678Z")),
                                       *dec);
        auto sel = Collection::create();
        objGestorObjetos->booCrearObjeto("SELECCION_FACTURAS", *sel);
        objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "EJERCICIO", Variant(int32_t(2004)),
                                       *sel);
        // Stored under the object names, which is how the functions under test look them up.
        datos_.Add(Variant(dec), "DECLARANTE");
        datos_.Add(Variant(sel), "SELECCION_FACTURAS");
    }
    void situacion(const char* res, const char* simp) {
        // This is the collection that datos_ holds, not a copy, so the change reaches the next
        // call that reads datos_.
        auto dec = datos_.Item("DECLARANTE").toCollection();
        objGestorObjetos->AsignarValor("DECLARANTE", "SIT_TRIB_RES", Variant(std::string(res)),
                                       *dec);
        objGestorObjetos->AsignarValor("DECLARANTE", "SIT_TRIB_SIMP", Variant(std::string(simp)),
                                       *dec);
    }
    Collection datos_;
};

TEST_F(Funciones, Numeracion) {
    // The highest code, 57, belongs to another declarant and to 2003, and still counts: 57 + 1 =
    // 58.
    EXPECT_EQ(lngNuevoCodigo("EMITIDAS"), 58);  // over every declarant and year
    EXPECT_EQ(lngNuevoCodigo("LISTA_NIF"), 0);  // no CODIGO: the error box and 0
    cajas_->clear();
    // Emptied to show that numbering starts at 1; the received-invoice number further down starts
    // at 1 for the same reason.
    escritura_->execute("DELETE FROM RECIBIDAS");
    EXPECT_EQ(lngNuevoCodigo("RECIBIDAS"), 1);  // empty table
    // Series A gives 12 + 1 = 13, since the 90 belongs to another declarant in 2003. B was used
    // only in 2003, so it starts again at 1 in 2004, as does C, which has no rows. A'B checks the
    // quoting of the series.
    struct {
        const char* serie;
        int32_t esperado;
    } series[] = {{"A", 13}, {"A'B", 6}, {"B", 1}, {"C", 1}};
    for (const auto& s : series) {
        EXPECT_EQ(lngNuevoNumeroEmitida(datos_, s.serie), s.esperado) << s.serie;
    }
    EXPECT_EQ(lngNuevoNumeroRecibida(datos_), 1);
    // The last N_RECTIFICACION of the year is 5, whatever the marks of its row.
    EXPECT_EQ(lngNuevoNumeroRectificada(datos_), 6);
    // In series R the row marked MARCA_ANTER ends at 8 and the one marked MARCA_RAPPEL at 2, so
    // the two counts run on separately to 9 and 3.
    EXPECT_EQ(lngNuevoNumAnteriorRappel(true, datos_, "R"), 9);  // apart from rappels
    EXPECT_EQ(lngNuevoNumAnteriorRappel(false, datos_, "R"), 3);
    EXPECT_TRUE(cajas_->shown().empty());

    // Without a declarant the number cannot be worked out: the answer is 0, which is no valid
    // number, with one box titled after the function.
    Collection sinDeclarante;
    EXPECT_EQ(lngNuevoNumeroRecibida(sinDeclarante), 0);
    EXPECT_EQ(cajas_->titles(), std::vector<std::string>{"lngNuevoNumeroRecibida"});
}

// SIT_TRIB_RES "S" gives the end of the quarter, also when both marks are set; SIT_TRIB_SIMP "S"
// alone gives the end of the year; with neither it is the end of the month. May gives 30 June, 31
// December or 31 May. "s " shows that case and spaces do not matter.
TEST_F(Funciones, UltimoDiaDelPeriodo) {
    struct {
        int mes;
        const char *res, *simp, *esperado;
    } casos[] = {
        {5, "S", "", "30-06-2004"},
        {5, "", "S", "31-12-2004"},
        {5, "", "", "31-05-2004"},
        {5, "S", "S", "30-06-2004"},
        {2, "", "", "29-02-2004"},
        {11, "s ", "", "31-12-2004"},
        // A quarter's last day, today pinned to the 15th of its last month.
        {3, "S", "", "31-03-2004"},
        {12, "S", "", "31-12-2004"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.esperado);
        // The month comes from this clock but the year from the selection: today is in 2010 and
        // the results are in 2004, hence 29 February. The month is copied into the lambda because
        // the clock outlives this turn of the loop.
        fechaHoy = [m = c.mes] { return Date::fromYMD(2010, m, 15); };
        situacion(c.res, c.simp);
        EXPECT_EQ(strUltimoDiaMesPeriodo(datos_), c.esperado);
    }
    fechaHoy = [] { return Date::today(); };
}

TEST_F(Funciones, PeriodoYEjercicioDiaPrimero) {
    // The day and the month could be swapped in this date; the 11 expected below shows that the
    // day is read first.
    EXPECT_EQ(lngObtenerEjercicio("05-11-2004"), 2004);
    auto emi = Collection::create();
    objGestorObjetos->booCrearObjeto("EMITIDAS", *emi);
    objGestorObjetos->AsignarValor("EMITIDAS", "FECHA", Variant(std::string("05-11-2004")), *emi);
    EXPECT_EQ(lngObtenerPeriodo("EMITIDAS", *emi), 11);
    // Every form the date check accepts, read by its rules (short years by its century).
    EXPECT_EQ(lngObtenerEjercicio("15.11.2003"), 2003);
    EXPECT_EQ(lngObtenerEjercicio("1/5/3"), 2003);
    EXPECT_EQ(lngObtenerEjercicio("01/05/04"), 2004);
    // Two-digit years turn at 50: 50 is 2050 and 51 is 1951.
    EXPECT_EQ(lngObtenerEjercicio("01/05/50"), 2050);
    EXPECT_EQ(lngObtenerEjercicio("01/05/51"), 1951);
    // Six digits without separators are read as day, month and short year: 15, 11, 03.
    EXPECT_EQ(lngObtenerEjercicio("151103"), 2003);
    EXPECT_TRUE(cajas_->shown().empty());
    // A text that is no date gives year 0 and one box.
    EXPECT_EQ(lngObtenerEjercicio("no es fecha"), 0);
    EXPECT_EQ(cajas_->titles(), std::vector<std::string>{"lngObtenerEjercicio"});
}

TEST_F(Funciones, ListaNIF) {
    // The name is passed as a variable because the function may write the listed name back into
    // it.
    std::string nombre = "O'Hara S.L.";
    // A NIF not yet listed is added without a question.
    EXPECT_TRUE(booActualizarListaNIF("B12345678", "Editor", "C", nombre));
    std::string vacio;
    EXPECT_TRUE(booActualizarListaNIF("B12345678", "Editor", "C", vacio));
    EXPECT_EQ(vacio, "O'Hara S.L.");  // filled without a question
    EXPECT_TRUE(cajas_->shown().empty());

    std::string otro = "O'HARA S.L.";  // differs in case only: asks
    // The answer is queued before the call, since the box is answered inside it. No keeps the
    // listed name and puts it back in the caller's variable.
    cajas_->answer(ui::No);
    EXPECT_TRUE(booActualizarListaNIF("B12345678", "Editor", "C", otro));
    ASSERT_EQ(cajas_->shown().size(), 1u);
    EXPECT_EQ(cajas_->shown()[0].title, "Editor");
    EXPECT_EQ(otro, "O'Hara S.L.");
    // Yes goes the other way: the typed name replaces the listed one, in the Spanish and the
    // Basque column alike, as the query below shows.
    cajas_->answer(ui::Yes);
    otro = "Nuevo nombre";
    EXPECT_TRUE(booActualizarListaNIF("B12345678", "Editor", "C", otro));
    auto rs = escritura_->openRecordset("SELECT NOMBRE_CAS || '|' || NOMBRE_EUS FROM LISTA_NIF");
    EXPECT_EQ(rs.field(0).text, "Nuevo nombre|Nuevo nombre");
}

TEST_F(Funciones, MensajeSinCatalogo) {
    // Kept so that the second half can show that the same message is found once the catalogue is
    // back.
    auto guardado = objGestorMensajes;
    objGestorMensajes.reset();
    // Without a catalogue the lookup gives an empty text and a box, and does not throw.
    EXPECT_EQ(strObtenerMensaje("PAN", 4, "C"), "");
    EXPECT_EQ(cajas_->titles(), std::vector<std::string>{"Obtener Mensaje"});
    objGestorMensajes = guardado;
    EXPECT_FALSE(strObtenerMensaje("PAN", 4, "C").empty());
}

// The failures raised below the windows come from the catalogue in the program's language,
// naming what failed; without a catalogue the number and the name still say it.
TEST_F(Funciones, FallosEnElIdiomaDelPrograma) {
    struct Caso {
        const char* idioma;
        long numero;
        const char* nombre;
        bool conCatalogo;
        const char* texto;
    };
    const Caso casos[] = {
        {"E", 52, "TOTALES", true,
         "Ez dira aurkitu leihoaren «TOTALES» datuak. Itxi leihoa eta saiatu berriro."},
        {"C", 52, "TOTALES", true,
         "No se encuentran los datos «TOTALES» de la ventana. Cierre la ventana y vuelva a "
         "intentarlo."},
        {"E", 50, "", true,
         "Ezin izan dira guztizkoak kalkulatu: kontsultak ez du daturik itzuli."},
        {"C", 50, "", true,
         "No se han podido calcular los totales: la consulta no ha devuelto ningún dato."},
        {"E", 53, "", true, "Ezin izan da gordetako azken zenbakia irakurri. Saiatu berriro."},
        {"C", 51, "EMITIDAS.SERIE", false, "ERR 51 «EMITIDAS.SERIE»"},
        {"C", 53, "", false, "ERR 53"},
    };
    // The language is global, so the value set by the start-up is kept and put back after the last
    // call that depends on it.
    const std::string idioma = strIdiomaAplicacion;
    auto guardado = objGestorMensajes;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        strIdiomaAplicacion = c.idioma;
        // Dropped for the cases without a catalogue and put back right after each call, so the
        // order of the cases does not matter.
        if (!c.conCatalogo) objGestorMensajes.reset();
        // The name goes between the «» of the text. Without a catalogue what remains is "ERR", the
        // number and, if there is one, the name: 51 with EMITIDAS.SERIE gives "ERR 51
        // «EMITIDAS.SERIE»".
        EXPECT_EQ(strMensajeFallo(c.numero, c.nombre), c.texto);
        objGestorMensajes = guardado;
    }
    // Unlike strObtenerMensaje, this lookup shows no box when the catalogue is missing.
    EXPECT_TRUE(cajas_->shown().empty()) << ::testing::PrintToString(cajas_->texts());

    // Where they are raised: a part missing from Datos, and a numbering that cannot be read.
    strIdiomaAplicacion = "E";
    try {
        // datos_ has no TOTALES entry, so this must throw; reaching the next line is the failure.
        lecturas::instancia(datos_, "TOTALES");
        ADD_FAILURE() << "no failure";
    } catch (const VbError& e) {
        EXPECT_EQ(e.description(),
                  "Ez dira aurkitu leihoaren «TOTALES» datuak. Itxi leihoa eta saiatu berriro.");
    }
    // A table that does not exist makes the read fail; here the error ends in a box and a 0 and
    // does not reach the caller.
    EXPECT_EQ(lngNuevoCodigo("NO_EXISTE"), 0);
    // Put back before the assertion below, which could leave the test early.
    strIdiomaAplicacion = idioma;
    ASSERT_FALSE(cajas_->shown().empty());
    // The last box is the one checked, which leaves room for others before it.
    EXPECT_EQ(cajas_->titles().back(), "lngNuevoCodigo");
    EXPECT_EQ(cajas_->texts().back(),
              "Ezin izan da gordetako azken zenbakia irakurri. Saiatu berriro.");
}

// A window bound to the screen above: Txt_1 the NIF box, Txt_2 the name box.
class VentanaNIF : public Funciones {
protected:
    void SetUp() override {
        Funciones::SetUp();
        // Made here: the application object exists only once the base has set up.
        ventana_ = std::make_unique<QWidget>();
        // The object names tie the window and its boxes to the rows that the base fixture added to
        // PANTALLAS and PANTALLAS_CONTROLES; with other names the boxes would not be matched to
        // NIF and NOMBRE.
        ventana_->setObjectName("F_PRUEBA_NIF");
        ventana_->setWindowTitle("Editor");
        // The window owns both boxes, so these pointers are good until TearDown destroys it.
        nif_ = new ctlTextBox(ventana_.get());
        nif_->setObjectName("Txt_1");
        nombre_ = new ctlTextBox(ventana_.get());
        nombre_->setObjectName("Txt_2");
    }
    void TearDown() override {
        // The window goes while the global services and the application are still up.
        ventana_.reset();
        Funciones::TearDown();
    }
    long filasLista() {
        auto rs = escritura_->openRecordset("SELECT COUNT(*) FROM LISTA_NIF");
        return std::stol(rs.field(0).text);
    }
    // Answers the pick dialog once it is shown: the row chosen, or none to cancel.
    void responder(int fila) {
        // Must be called before the pick: the timer fires once the dialog runs its own event loop,
        // by which time this function has returned, hence the row captured by value.
        QTimer::singleShot(0, [=, this] {
            auto dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dlg) return;
            titulo_ = dlg->windowTitle().toStdString();
            auto tabla = dlg->findChild<QTableWidget*>("grdLista");
            // -1 says that the table was not found, as distinct from a list with no rows.
            filasMostradas_ = tabla ? tabla->rowCount() : -1;
            if (fila < 0) {
                dlg->reject();
                return;
            }
            tabla->selectRow(fila);
            dlg->findChild<QPushButton*>("cmdAceptar")->click();
        });
    }
    std::unique_ptr<QWidget> ventana_;
    ctlTextBox* nif_ = nullptr;
    ctlTextBox* nombre_ = nullptr;
    std::string titulo_;
    int filasMostradas_ = -1;
};

TEST_F(VentanaNIF, SalidaDeLasCajasDeNIFYNombre) {
    // Leaving the name box with an empty NIF does nothing.
    nombre_->Text("Alguien");
    // The number is that of the box being left: 2 for Txt_2, 1 for Txt_1.
    CargarNIFNombre(*ventana_, 2, "EMITIDAS", "C", datos_);
    EXPECT_EQ(filasLista(), 0);
    EXPECT_TRUE(cajas_->shown().empty());

    // An invalid NIF: "ERR" 20 titled with the caption; the list is not touched.
    nif_->Text("12345678A");
    // The control letter is wrong: 12345678 divided by 23 leaves 14, which stands for Z and not A.
    CargarNIFNombre(*ventana_, 1, "EMITIDAS", "C", datos_);
    ASSERT_EQ(cajas_->shown().size(), 1u);
    EXPECT_EQ(cajas_->shown()[0].text, strObtenerMensaje("ERR", 20, "C"));
    EXPECT_EQ(cajas_->shown()[0].title, "Editor");
    EXPECT_EQ(cajas_->shown()[0].style, ui::Information);
    EXPECT_EQ(filasLista(), 0);
    cajas_->clear();

    // A valid new NIF with a name is added; then an empty name is filled from the list.
    nif_->Text("12345678z");
    // The name typed at the start of the test is still in its box, so NIF and name are stored
    // together. The NIF box is rewritten with its letter in upper case.
    CargarNIFNombre(*ventana_, 1, "EMITIDAS", "C", datos_);
    EXPECT_EQ(nif_->Text(), "12345678Z");
    EXPECT_EQ(filasLista(), 1);
    nombre_->Text("");
    // An empty name is no conflict with the listed one, so it is filled in without a question.
    CargarNIFNombre(*ventana_, 1, "EMITIDAS", "C", datos_);
    EXPECT_EQ(nombre_->Text(), "Alguien");
    EXPECT_TRUE(cajas_->shown().empty());
}

TEST_F(VentanaNIF, SeleccionRecargaLaListaCadaVez) {
    std::string nombre = "Primero";
    ASSERT_TRUE(booActualizarListaNIF("B12345678", "Editor", "C", nombre));
    // Starts as true so that the cancel is seen to turn it false.
    bool aceptado = true;
    responder(-1);
    // Cancelling is not a failure: the call still returns true, and just the last argument tells
    // that nothing was picked.
    EXPECT_TRUE(booSeleccionarNIF("EMITIDAS", *ventana_, "C", aceptado));
    EXPECT_FALSE(aceptado);
    EXPECT_EQ(filasMostradas_, 1);
    EXPECT_EQ(titulo_, strObtenerMensaje("PAN", 27, "C"));
    EXPECT_EQ(nif_->Text(), "");

    // A name added since appears at the next pick.
    nombre = "Segundo";
    ASSERT_TRUE(booActualizarListaNIF("A11111111", "Editor", "C", nombre));
    // Row 0 is the NIF added last: the list puts A11111111 ahead of B12345678, whatever the order
    // of entry.
    responder(0);
    EXPECT_TRUE(booSeleccionarNIF("EMITIDAS", *ventana_, "C", aceptado));
    EXPECT_TRUE(aceptado);
    EXPECT_EQ(filasMostradas_, 2);
    // One pick fills both boxes, the NIF and the name that goes with it.
    EXPECT_EQ(nif_->Text(), "A11111111");
    EXPECT_EQ(nombre_->Text(), "Segundo");
    EXPECT_TRUE(cajas_->shown().empty());
}

TEST_F(Funciones, EscrituraFallidaDeLaListaNIFSeInforma) {
    // The trigger aborts the insert and leaves reading alone, so the failure comes from the write
    // itself.
    escritura_->executeScript(
        "CREATE TRIGGER NO_NIF BEFORE INSERT ON LISTA_NIF "
        "BEGIN SELECT RAISE(ABORT, 'bloqueada'); END;");
    std::string nombre = "Alguien";
    EXPECT_FALSE(booActualizarListaNIF("B12345678", "Editor", "C", nombre));
    // A failed write must both return false and show a box, so the user knows that the name was
    // not kept.
    EXPECT_FALSE(cajas_->shown().empty());
}

TEST_F(Funciones, MarcaDeAnulacionDeRectificadas) {
    auto marcas = [&] {
        // Gives the marks of the three rows as one text, with "-" for null, so a mark on the wrong
        // row shows too. The inner query fixes the order.
        auto rs = escritura_->openRecordset(
            "SELECT group_concat(CODIGO || ':' || IFNULL(MARCA_ANUL, '-'), ' ') FROM "
            "(SELECT CODIGO, MARCA_ANUL FROM RECTIFICADAS ORDER BY CODIGO)");
        return rs.field(0).text;
    };
    // The 3 is the issued invoice: one seeded row has it as COD_EMITIDA, and the two with none
    // must stay unmarked.
    EXPECT_TRUE(booAnularRectificadas(3, true));
    EXPECT_EQ(marcas(), "1:- 2:- 3:X");
    // Undoing sets the mark back to null and not to an empty text, which would show as "3:"
    // without the dash.
    EXPECT_TRUE(booAnularRectificadas(3, false));
    EXPECT_EQ(marcas(), "1:- 2:- 3:-");
    EXPECT_TRUE(cajas_->shown().empty());
}

TEST_F(Funciones, PestanasDeLosEditores) {
    // A null third text means that the caption must come from the catalogue; otherwise the tab has
    // to keep the given one.
    struct {
        const char* ventana;
        const char* tercera;
    } casos[] = {{"F_EMI_NUEVA", "sin tocar"}, {"F_RECT_NUEVA", nullptr}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ventana);
        QWidget ventana;
        // The object name decides which tabs are captioned: two for F_EMI_NUEVA, three for
        // F_RECT_NUEVA.
        ventana.setObjectName(c.ventana);
        // Declared after its parent, so it is destroyed first; the other way round the parent
        // would delete an object that lives on the stack.
        QTabWidget tab(&ventana);
        // A marker caption makes an untouched tab recognisable.
        for (int i = 0; i < 3; ++i) tab.addTab(new QWidget(&tab), "sin tocar");
        CargarDescripcionesSSTAB(ventana, tab, "E");
        EXPECT_EQ(tab.tabText(0).toStdString(), strObtenerMensaje("PAN", 1, "E"));
        EXPECT_EQ(tab.tabText(1).toStdString(), strObtenerMensaje("PAN", 2, "E"));
        EXPECT_EQ(tab.tabText(2).toStdString(),
                  c.tercera ? c.tercera : strObtenerMensaje("PAN", 3, "E"));
    }
    EXPECT_TRUE(cajas_->shown().empty());
}

}  // namespace
