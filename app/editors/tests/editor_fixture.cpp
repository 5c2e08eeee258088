// Fixture of the editor tests.
#include "app/editors/tests/editor_fixture.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/ctlTextBox.h"
#include "app/editors/tests/teclas_en_cola.h"
#include "components/gestor_pantallas.h"

namespace {

// The book's row record type, when the repo's data do not define it yet.
const char* const kCabecera =
    "INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, NUM, TIPO_DATO) "
    "SELECT 'CABECERA_EMITIDAS', 1, 'CODIGO', 'Código', 'Kodea', 'LNG', 6, 'ENTERO' "
    "WHERE NOT EXISTS (SELECT 1 FROM OBJETOS WHERE OBJETO = 'CABECERA_EMITIDAS');";

}  // namespace

// Runs the base setup, then settings, databases and program start, in that order, because the
// records built afterwards need objGestorObjetos. It leaves in datos_ a DECLARANTE and a
// SELECCION_FACTURAS for 2003, which abrir() hands to each editor as its Datos.
void EntornoEditor::SetUp() {
    EntornoPrograma::SetUp();
    ajustes(kNIFDeclarante, "C", rutaEscritura_);
    crearBases({kCabecera});
    // A failed start returns from SetUp here, so datos_ stays null and the test body does not run.
    ASSERT_TRUE(iniciar());
    datos_ = Collection::create();
    auto dec = Collection::create();
    objGestorObjetos->booCrearObjeto("DECLARANTE", *dec);
    objGestorObjetos->AsignarValor("DECLARANTE", "NIF", Variant(kNIFDeclarante), *dec);
    objGestorObjetos->AsignarValor("DECLARANTE", "NOMBRE", Variant("DECLARANTE PRUEBA"), *dec);
    datos_->Add(Variant(dec), "DECLARANTE");
    auto sel = Collection::create();
    objGestorObjetos->booCrearObjeto("SELECCION_FACTURAS", *sel);
    objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "EJERCICIO", Variant(int32_t(2003)),
                                   *sel);
    datos_->Add(Variant(sel), "SELECCION_FACTURAS");
    // Messages recorded so far are dropped, so a test that checks cajas_ sees only its own.
    cajas_->clear();
}

void EntornoEditor::TearDown() {
    datos_.reset();
    EntornoPrograma::TearDown();
}

// Writes the row by SQL, without going through an editor. The quota is 4 % of the base, computed
// as base / 25 on raw ten-thousandths: 1000000 gives 40000 (4,00) and a total of 1040000 (104,00).
void EntornoEditor::guardar(const Factura& f) {
    // An empty mark or reason is stored as NULL, not as an empty text.
    auto nulo = [](const std::string& s) { return s.empty() ? Variant::null() : Variant(s); };
    escritura_->execute(
        "INSERT INTO EMITIDAS (CODIGO, NIF_DEC, EJERCICIO, PERIODO, SERIE, N_INICIO, N_FIN, "
        "FECHA, NIF, NOMBRE, BASE_IMP_4, CUOTA_4, TOTAL_LIN1, TOTAL_BASES_IMP, TOTAL_CUOTAS, "
        "TOTAL, MARCA_ANUL, MARCA_RECT, MOTIVO_ANUL) "
        "VALUES (?, ?, ?, 3, ?, ?, ?, ?, '87654321X', 'CLIENTE', ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        db::positional(
            {Variant(int32_t(f.codigo)), Variant(f.nif_dec), Variant(int32_t(f.ejercicio)),
             Variant(f.serie), Variant(int32_t(f.inicio)), Variant(int32_t(f.fin)),
             Variant(f.fecha), Variant(Currency::fromRaw(f.baseImp4)),
             Variant(Currency::fromRaw(f.baseImp4 / 25)),
             Variant(Currency::fromRaw(f.baseImp4 + f.baseImp4 / 25)),
             Variant(Currency::fromRaw(f.baseImp4)), Variant(Currency::fromRaw(f.baseImp4 / 25)),
             Variant(Currency::fromRaw(f.baseImp4 + f.baseImp4 / 25)), nulo(f.marcaAnul),
             nulo(f.marcaRect), nulo(f.motivoAnul)}));
}

// The condition is pasted into the SQL as it stands, so it takes literals in the database's form,
// such as '2003-12-01' for a date.
long EntornoEditor::cuenta(const std::string& where) {
    auto rs = escritura_->openRecordset("SELECT COUNT(*) AS N FROM " + tipo_ + " WHERE " + where);
    return std::stol(rs.field(0).text);
}

std::string EntornoEditor::campo(int codigo, const std::string& columna) {
    auto rs = escritura_->openRecordset(
        "SELECT " + columna + " AS V FROM " + tipo_ + " WHERE CODIGO = ?",
        db::positional({Variant(int32_t(codigo))}));
    // A missing row gives this text, so it cannot be mistaken for an empty column, which a test
    // may expect as "".
    if (rs.eof()) return "<ninguna>";
    return rs.field(0).text;
}

CollectionPtr EntornoEditor::fila(int codigo) {
    auto f = Collection::create();
    objGestorObjetos->booCrearObjeto("CABECERA_EMITIDAS", *f);
    objGestorObjetos->AsignarValor("CABECERA_EMITIDAS", "CODIGO", Variant(int32_t(codigo)), *f);
    return f;
}

std::unique_ptr<F_EMI_NUEVA> EntornoEditor::abrir(bool alta, bool copia, int codigo) {
    auto e = std::make_unique<F_EMI_NUEVA>();
    e->Datos = datos_;
    // Code 0 means no selected row, as for a blank new invoice.
    if (codigo) e->colFacturaSeleccionada = fila(codigo);
    e->strIdioma = "C";
    e->booALTA = alta;
    // A copy is opened with alta and copia both true, so it never counts as a modification.
    e->booMODIFICACION = !alta;
    e->booCOPIA = copia;
    e->show();
    // Work queued by showing the window runs before the test looks at it.
    QApplication::processEvents();
    return e;
}

// Finds the box through the screen manager's binding of tipo_ and the property. The result is null
// when the bound control is no ctlTextBox, and the callers here use it unchecked.
ctlTextBox* EntornoEditor::caja(EditorFactura& e, const std::string& propiedad) {
    QWidget* w = nullptr;
    objGestorPantallas->ObtenerControl(e, e.objectName().toStdString(), tipo_, propiedad, w);
    return qobject_cast<ctlTextBox*>(w);
}

// Sets the text from code and then calls the lost-focus handler by hand; the real focus does not
// move. With salir false the handler is skipped, as if the user were still in the box.
void EntornoEditor::escribir(EditorFactura& e, const std::string& propiedad, const std::string& v,
                             bool salir) {
    ctlTextBox* c = caja(e, propiedad);
    c->Text(v);
    if (salir) e.txt_LostFocus(int(controles::lngIndice(c)));
}

// The focus may sit on a widget inside the ctlTextBox, so the search climbs through the parents
// until it meets one.
ctlTextBox* EntornoEditor::cajaConFoco(EditorFactura& e) {
    for (QWidget* w = e.focusWidget(); w; w = w->parentWidget()) {
        if (auto c = qobject_cast<ctlTextBox*>(w)) return c;
    }
    return nullptr;
}

// The inverse of caja(): matches the focused box's object name against the screen's bindings. It
// gives "" when no box has the focus or the box is not bound.
std::string EntornoEditor::propiedadConFoco(EditorFactura& e) {
    ctlTextBox* c = cajaConFoco(e);
    if (!c) return "";
    auto p = objGestorPantallas->Pantalla(e.objectName().toStdString());
    for (const auto& en : p->Enlaces) {
        if (QString::fromStdString(en.control) == c->objectName()) return en.propiedad;
    }
    return "";
}

Variant EntornoEditor::valor(const std::string& propiedad) {
    auto inst = datos_->Item(tipo_).toCollection();
    return inst->Item(propiedad);
}

void EntornoEditor::probarAniosDeDosCifras(
    const std::vector<AnioDeDosCifras>& casos, const std::string& base,
    const std::function<std::unique_ptr<EditorFactura>()>& abrirNueva) {
    for (const AnioDeDosCifras& c : casos) {
        SCOPED_TRACE(c.escrita);
        // With the table empty the new invoice gets code 1, which campo(1, ...) below relies on.
        escritura_->execute("DELETE FROM " + tipo_);
        // The fiscal year must be in Datos before abrirNueva opens the editor on it.
        objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "EJERCICIO",
                                       Variant(int32_t(c.ejercicio)),
                                       *datos_->Item("SELECCION_FACTURAS").toCollection());
        auto e = abrirNueva();
        escribir(*e, "FECHA", c.escrita);
        escribir(*e, base, "10");
        cajas_->clear();
        e->Cmd_Click(1);
        // Looks at the first character: an empty expected text means the date must be refused.
        if (*c.guardada) {
            EXPECT_EQ(campo(1, "FECHA"), c.guardada);
            EXPECT_TRUE(cajas_->shown().empty()) << cajas_->texts()[0];
        } else {
            EXPECT_EQ(cuenta(), 0);
            EXPECT_EQ(cajas_->texts(), std::vector<std::string>{strObtenerMensaje("ERR", 3, "C")});
        }
    }
}

void EntornoEditor::probarSiguienteEnImportes(
    const std::function<std::unique_ptr<EditorFactura>()>& abrirNueva, const std::string& base,
    const std::string& obs) {
    for (int boton : {1, 2}) {
        SCOPED_TRACE(boton == 1 ? "Guardar" : "Guardar y Hacer Copia");
        escritura_->execute("DELETE FROM " + tipo_);
        auto e = abrirNueva();
        // QApplication::focusWidget(), used below for typing, needs an active window.
        QApplication::setActiveWindow(e.get());
        escribir(*e, "FECHA", "15/04/2003", false);
        escribir(*e, base, "100,00", false);
        auto tab = e->findChild<QTabWidget*>();
        QTabBar* barra = tab->tabBar();
        // A real click on the tab moves the focus as it would for the user, which the next check
        // needs.
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(1).center());
        ASSERT_EQ(propiedadConFoco(*e), obs);
        QTest::keyClicks(QApplication::focusWidget(), "NOTA");
        e->Cmd_Click(boton);
        ASSERT_EQ(cuenta(), 1) << ::testing::PrintToString(cajas_->texts());
        EXPECT_EQ(tab->currentIndex(), 0);
        caja(*e, "NOMBRE")->Enfocar();
        teclas_en_cola::teclear(*e, {Qt::Key_Tab, "50"});
        EXPECT_EQ(propiedadConFoco(*e), base);
        EXPECT_EQ(caja(*e, base)->Text(), "50");
        // The copy brings its date and the blank invoice has none, so both get one before the
        // second save.
        escribir(*e, "FECHA", "16/04/2003", false);
        e->Cmd_Click(1);
        EXPECT_EQ(cuenta(), 2) << ::testing::PrintToString(cajas_->texts());
        EXPECT_EQ(campo(2, base), "50");
        // Only the copy inherits the note; after a plain save the next invoice starts without it.
        EXPECT_EQ(campo(2, obs), boton == 2 ? "NOTA" : "");
    }
}
