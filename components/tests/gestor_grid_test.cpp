// The grid helper against a real temporary write database: filters, order, column set-up,
// the row instances, the selection kept across a reload and an empty result.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QFontMetrics>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

#include "components/clsGestorGrid.h"
#include "components/tests/bd_prueba.h"
#include "objects/gestor_objetos.h"
#include "platform/qt/test_app.h"
#include "platform/msgbox.h"
#include "storage/cls_interfaz_almac_dao36.h"

namespace {

// Drives clsGestorGrid against real databases in a temporary folder and checks what reaches the
// table view, the row instances and the message boxes. SetUp fills a local database, from which
// the object manager loads, and a write database; tests change the latter through escritura_ while
// the grid reads it through its own connection, bd_. A typical test inserts rows with factura,
// binds the grid with vincular, adds filters and calls booCargarGrid, and codigos then gives the
// record codes in the order shown. The helper counts rows and columns from 1, while the Qt model
// and view count from 0.
class GestorGrid : public ::testing::Test {
protected:
    void SetUp() override {
        // The application object must exist before any widget is created, so this comes first.
        testApplication();
        prueba::crearBDDesdeDatos(carpeta_.fichero("ZORP_BDL.MDB"), "local");
        escritura_ = prueba::crearBDDesdeDatos(carpeta_.fichero("Libros.mdb"), "write");
        local_ = std::make_shared<clsInterfazAlmacDAO36>();
        ASSERT_TRUE(local_->booConectar(carpeta_.fichero("ZORP_BDL.MDB"), false, true));
        gestor_ = std::make_shared<clsgestorObjetos>();
        // The object manager reads its definitions through local_, which therefore has to be
        // connected already.
        ASSERT_TRUE(gestor_->booCargarGestorObjetos(*local_));
        bd_ = std::make_shared<clsInterfazAlmacDAO36>();
        ASSERT_TRUE(bd_->booConectar(carpeta_.fichero("Libros.mdb"), false, false));
        // The window is made here and not as a plain member, because fixture members are
        // constructed before SetUp, when there may be no application yet.
        ventanaPtr_ = std::make_unique<QWidget>();
        // The window is the grid's parent and deletes it, so grid_ is a plain pointer that owns
        // nothing.
        grid_ = new QTableView(&ventana_());
    }
    QWidget& ventana_() { return *ventanaPtr_; }

    // One issued invoice; amounts in ten-thousandths as the database keeps them.
    void factura(int codigo, const std::string& nif, int ejercicio, int periodo,
                 const std::string& serie, int numero, const std::string& fecha = "2003-01-15",
                 int64_t total = 0) {
        escritura_->execute(
            "INSERT INTO EMITIDAS (CODIGO, NIF_DEC, EJERCICIO, PERIODO, SERIE, N_INICIO, N_FIN,"
            " FECHA, NIF, NOMBRE, TOTAL) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            db::positional({int32_t(codigo), nif, int32_t(ejercicio), int32_t(periodo), serie,
                            int32_t(numero), int32_t(numero), fecha, "B12345678",
                            "Cliente " + std::to_string(codigo), Currency::fromRaw(total)}));
    }

    // Column definitions and row buttons are given to the helper before this call in the tests
    // that use them; filters are added after it and take effect at the next load.
    void vincular(clsGestorGrid& g, const std::string& idioma = "C") {
        g.EstablecerOpcion(1);
        g.booVincularGrid(nullptr, nullptr, bd_, gestor_, ventana_(), "CABECERA_EMITIDAS",
                          "CABECERA_EMITIDAS", idioma, *grid_);
    }
    // Each range is given as two filters, one for each end, and both ends are included: with
    // months 3 to 6, invoices of months 3 and 6 are kept.
    void filtrosLibro(clsGestorGrid& g, const std::string& nif, int ejercicio, int desde,
                      int hasta, const std::string& serieDesde, const std::string& serieHasta) {
        std::string vacio;
        g.AgregarFiltro("NIF_DEC", "=", Variant(nif), vacio);
        g.AgregarFiltro("EJERCICIO", "=", Variant(int32_t(ejercicio)), vacio);
        g.AgregarFiltro("PERIODO_DESDE", ">=", Variant(int32_t(desde)), vacio);
        g.AgregarFiltro("PERIODO_HASTA", "<=", Variant(int32_t(hasta)), vacio);
        g.AgregarFiltro("SERIE_DESDE", ">=", Variant(serieDesde), vacio);
        g.AgregarFiltro("SERIE_HASTA", "<=", Variant(serieHasta), vacio);
    }
    std::vector<int32_t> codigos(clsGestorGrid& g) {
        std::vector<int32_t> r;
        auto filas = g.colFilas();
        for (long i = 1; i <= filas->Count(); ++i) {
            // Set again for every row, so an instance whose code cannot be recovered shows as -1
            // instead of repeating the code before it.
            int32_t c = -1;
            gestor_->RecuperarValor("CABECERA_EMITIDAS", "CODIGO", c,
                                    *filas->Item(i).toCollection());
            r.push_back(c);
        }
        return r;
    }
    Collection orden(std::initializer_list<const char*> campos) {
        Collection c;
        for (const char* f : campos) c.Add(Variant(f));
        return c;
    }

    // Declared first and so destroyed last: the files are removed only after the window, the
    // interfaces and the write connection held below have gone.
    prueba::CarpetaTemporal carpeta_;
    db::DatabasePtr escritura_;
    std::shared_ptr<clsInterfazAlmacDAO36> local_, bd_;
    std::shared_ptr<clsgestorObjetos> gestor_;
    std::unique_ptr<QWidget> ventanaPtr_;
    QTableView* grid_ = nullptr;
    ui::ScriptedMessageBoxes cajas_;
};

TEST_F(GestorGrid, FiltersKeepTheDeclarantYearPeriodsAndSeries) {
    factura(1, "11111111H", 2003, 3, "A", 2);
    factura(2, "11111111H", 2003, 3, "A", 1);
    factura(3, "11111111H", 2003, 2, "A", 3);  // month before the range
    factura(4, "11111111H", 2003, 7, "A", 4);  // month after
    factura(5, "11111111H", 2003, 6, "B", 1);  // last month, last series: kept
    factura(6, "11111111H", 2003, 4, "C", 1);  // series after the range
    factura(7, "22222222J", 2003, 4, "A", 9);  // another declarant
    factura(8, "11111111H", 2002, 4, "A", 8);  // another year
    factura(9, "11111111h", 2003, 5, "a", 7);  // texts compare without case
    clsGestorGrid g;
    vincular(g);
    filtrosLibro(g, "11111111H", 2003, 3, 6, "A", "B");
    Collection o = orden({"SERIE", "N_INICIO"});
    EXPECT_TRUE(g.booCargarGrid(o, true).toBool());
    // By series and then number the rows are A 1 (code 2), A 2 (code 1), a 7 (code 9) and B 1
    // (code 5). Code 9 also shows that the lower-case declarant and series match the filters and
    // sort among the capitals.
    EXPECT_EQ(codigos(g), (std::vector<int32_t>{2, 1, 9, 5}));
    EXPECT_EQ(g.lngNumFilas(), 4);
    EXPECT_TRUE(cajas_.shown().empty());
    // Values reach the statement bound, never pasted into it.
    EXPECT_EQ(g.strUltimaSentencia().find("11111111H"), std::string::npos);
}

TEST_F(GestorGrid, OrderListsSortInTurn) {
    factura(1, "X", 2003, 1, "B", 1);
    factura(2, "X", 2003, 1, "A", 2);
    factura(3, "X", 2003, 1, "A", 1);
    factura(4, "X", 2003, 1, "B", 0);
    struct Caso {
        std::initializer_list<const char*> orden;
        std::vector<int32_t> esperado;
    };
    // With the series first the rows are A 1, A 2, B 0 and B 1, codes 3, 2, 4, 1. With the number
    // first they are 0 B, 1 A, 1 B and 2 A, codes 4, 3, 1, 2, where the series decides the tie at
    // number 1.
    const Caso casos[] = {{{"SERIE", "N_INICIO"}, {3, 2, 4, 1}},
                          {{"N_INICIO", "SERIE"}, {4, 3, 1, 2}},
                          {{"CODIGO"}, {1, 2, 3, 4}}};
    clsGestorGrid g;
    vincular(g);
    for (const auto& c : casos) {
        // The grid stays bound through all the cases; a new order needs only a clear and a load.
        g.Limpiar();
        Collection o = orden(c.orden);
        g.booCargarGrid(o, true);
        EXPECT_EQ(codigos(g), c.esperado) << *c.orden.begin();
    }
}

TEST_F(GestorGrid, SelectionIsKeptByRecordCodeAfterAReload) {
    // The numbers run against the codes: code 5 gets number 1 and code 1 gets number 5. Row
    // positions therefore differ from codes, and a selection kept by position could not pass for
    // one kept by code.
    for (int i = 1; i <= 5; ++i) factura(i, "X", 2003, 1, "A", 6 - i);
    clsGestorGrid g;
    vincular(g);
    Collection o = orden({"SERIE", "N_INICIO"});
    g.booCargarGrid(o, true);
    // Without a pending selection the first row is selected.
    EXPECT_EQ(g.lngFilaSeleccionada(), 1);
    g.CambioSeleccion(*grid_, 4);
    EXPECT_EQ(g.lngFilaSeleccionada(), 4);

    // Invoice 2 stands at row 4 (numbers run backwards); a new invoice moves it down.
    factura(6, "X", 2003, 1, "A", 0);
    g.Limpiar();
    g.EstablecerIdioma("C");
    Variant codigo(int32_t(2));
    // The request names a record code and is made before the load, which looks for its row once
    // the new rows are there.
    g.SeleccionarFila(codigo);
    g.booCargarGrid(o, true);
    // The new invoice has number 0 and sorts first, which pushes code 2 from row 4 to row 5.
    EXPECT_EQ(g.lngFilaSeleccionada(), 5);
    // The view's own current row must agree with the row that the helper reports.
    EXPECT_EQ(clsGestorGrid::lngFilaActual(*grid_), 5);
    int32_t c = 0;
    gestor_->RecuperarValor("CABECERA_EMITIDAS", "CODIGO", c,
                            *g.colFilas()->Item(g.lngFilaSeleccionada()).toCollection());
    EXPECT_EQ(c, 2);

    // A reload without asking for a row, and one asking for a code no longer there.
    g.Limpiar();
    g.booCargarGrid(o, true);
    // The request served one load only. Without a new one the selection returns to the first row,
    // and it does the same for a code that is not found.
    EXPECT_EQ(g.lngFilaSeleccionada(), 1);
    Variant ausente(int32_t(99));
    g.Limpiar();
    g.SeleccionarFila(ausente);
    g.booCargarGrid(o, true);
    EXPECT_EQ(g.lngFilaSeleccionada(), 1);
}

TEST_F(GestorGrid, EmptyResult) {
    factura(1, "X", 2003, 1, "A", 1);
    clsGestorGrid g;
    vincular(g);
    // No invoice belongs to this declarant. Code 1, asked for below, exists in the table but not
    // in the result, so the pending selection has nothing to find.
    filtrosLibro(g, "OTRO", 2003, 1, 12, "A", "Z");
    Collection o = orden({"SERIE", "N_INICIO"});
    Variant codigo(int32_t(1));
    g.SeleccionarFila(codigo);
    // A result without rows is a successful load: it returns true and shows no box, with 0 as the
    // selected row.
    EXPECT_TRUE(g.booCargarGrid(o, true).toBool());
    EXPECT_EQ(g.lngNumFilas(), 0);
    EXPECT_EQ(g.lngFilaSeleccionada(), 0);
    EXPECT_EQ(g.colFilas()->Count(), 0);
    EXPECT_EQ(grid_->model()->rowCount(), 0);
    EXPECT_TRUE(cajas_.shown().empty());
}

TEST_F(GestorGrid, RowInstancesAndCellsAreTyped) {
    factura(7, "X", 2003, 2, "A", 12, "2003-02-28", 1234567890);  // 123,456.789
    clsGestorGrid g;
    vincular(g);
    Collection o = orden({"SERIE"});
    g.booCargarGrid(o, true);
    ASSERT_EQ(g.lngNumFilas(), 1);
    Collection& fila = *g.colFilas()->Item(1).toCollection();
    // The instance has as many properties as the view has columns, hidden ones included.
    EXPECT_EQ(fila.Count(), 19);
    Currency total;
    gestor_->RecuperarValor("CABECERA_EMITIDAS", "TOTAL", total, fila);
    EXPECT_EQ(total, Currency::fromRaw(1234567890));
    // The mark starts as "?" so that the empty text found below must come from the row. The insert
    // gives no value for MARCA_ANUL.
    std::string fecha, marca = "?";
    gestor_->RecuperarValor("CABECERA_EMITIDAS", "FECHA", fecha, fila);
    gestor_->RecuperarValor("CABECERA_EMITIDAS", "MARCA_ANUL", marca, fila);
    EXPECT_EQ(fecha, "28-02-2003");
    EXPECT_EQ(marca, "");
    int32_t periodo = 0;
    gestor_->RecuperarValor("CABECERA_EMITIDAS", "PERIODO", periodo, fila);
    EXPECT_EQ(periodo, 2);
    EXPECT_TRUE(cajas_.shown().empty());

    auto* m = grid_->model();
    EXPECT_EQ(m->columnCount(), 19);
    // The cell rounds 123456.789 to two decimals with a point for thousands and a comma for
    // decimals, while the instance above keeps the exact amount.
    EXPECT_EQ(m->data(m->index(0, 18)).toString(), QString("123.456,79"));
    EXPECT_EQ(m->data(m->index(0, 17)).toString(), QString("0,00"));
    EXPECT_EQ(m->data(m->index(0, 4)).toString(), QString("12"));
}

TEST_F(GestorGrid, EachRowKeepsItsOwnCellsWhateverTheirLengths) {
    // Rows are kept packed one after another: texts of every length side by side, a null
    // name, a name with "ñ", and numbers the engine kept as a real or a text.
    struct Caso {
        int codigo;
        const char* nombre;   // nullptr: NULL
        // This text is written into the statement and not bound, so that each case decides with
        // its own SQL literal what is handed to the engine.
        const char* periodo;  // SQL text of the stored value
        int64_t total;
        const char* celdaNombre;
        const char* celdaPeriodo;
        const char* celdaTotal;
    };
    // Amounts are ten-thousandths shown with two decimals: -2500 gives -0,25, and 5, which is
    // 0.0005, gives 0,00. A NULL name and an empty one both show as an empty cell, and a period of
    // 4.5 shows as 4.
    const Caso casos[] = {
        {1, "", "1", 0, "", "1", "0,00"},
        {2, nullptr, "2", -2500, "", "2", "-0,25"},
        {3, "Peña y Cía., distribuidores de material de oficina", "3", 1234567890,
         "Peña y Cía., distribuidores de material de oficina", "3", "123.456,79"},
        {4, "x", "4.5", 10000, "x", "4", "1,00"},
        {5, "Otro", "'7'", 5, "Otro", "7", "0,00"},
    };
    for (const Caso& c : casos)
        escritura_->execute(
            std::string("INSERT INTO EMITIDAS (CODIGO, NIF_DEC, EJERCICIO, PERIODO, SERIE, "
                        "N_INICIO, N_FIN, FECHA, NIF, NOMBRE, TOTAL) VALUES (?, 'X', 2003, ")
                + c.periodo + ", 'A', ?, ?, '2003-02-28', 'B12345678', ?, ?)",
            db::positional({int32_t(c.codigo), int32_t(c.codigo), int32_t(c.codigo),
                            c.nombre ? Variant(c.nombre) : Variant::null(),
                            Currency::fromRaw(c.total)}));
    clsGestorGrid g;
    vincular(g);
    Collection o = orden({"N_INICIO"});
    ASSERT_TRUE(g.booCargarGrid(o, true).toBool());
    ASSERT_EQ(g.lngNumFilas(), 5);
    auto* m = grid_->model();
    const auto& props = g.propiedades();
    // Columns follow the order of propiedades(), so the position of a name there is its column in
    // the model. A name that is not found would give the number of properties, one past the last
    // column.
    auto columna = [&](const char* p) {
        return int(std::find(props.begin(), props.end(), p) - props.begin());
    };
    const int cNombre = columna("NOMBRE"), cPeriodo = columna("PERIODO"),
              cTotal = columna("TOTAL"), cFecha = columna("FECHA");
    // The load is sorted by N_INICIO, which equals the code here, so case i stands in model row i
    // and in row i + 1 for the helper.
    for (int i = 0; i < 5; ++i) {
        const Caso& c = casos[i];
        EXPECT_EQ(m->data(m->index(i, cNombre)).toString(), QString::fromUtf8(c.celdaNombre))
            << c.codigo;
        EXPECT_EQ(m->data(m->index(i, cPeriodo)).toString(), QString(c.celdaPeriodo)) << c.codigo;
        EXPECT_EQ(m->data(m->index(i, cTotal)).toString(), QString(c.celdaTotal)) << c.codigo;
        EXPECT_EQ(m->data(m->index(i, cFecha)).toString(), QString("28-02-2003")) << c.codigo;
        // The row's instance holds the same values, typed.
        CollectionPtr instancia = g.objFila(i + 1);
        ASSERT_TRUE(instancia);
        Collection& fila = *instancia;
        std::string nombre = "?";
        Currency total;
        int32_t codigo = 0;
        gestor_->RecuperarValor("CABECERA_EMITIDAS", "NOMBRE", nombre, fila);
        gestor_->RecuperarValor("CABECERA_EMITIDAS", "TOTAL", total, fila);
        gestor_->RecuperarValor("CABECERA_EMITIDAS", "CODIGO", codigo, fila);
        EXPECT_EQ(nombre, c.celdaNombre);
        // The instance is not limited to the decimals on the screen: the last case shows 0,00 in
        // its cell and still gives back 5 ten-thousandths.
        EXPECT_EQ(total, Currency::fromRaw(c.total));
        EXPECT_EQ(codigo, c.codigo);
    }
    EXPECT_TRUE(cajas_.shown().empty());
}

// A grid over a stored query: an amount the query computes without marking it as one is a
// number of units, not of ten-thousandths.
TEST_F(GestorGrid, AmountsOfAStoredQueryShowAsTheQueryGivesThem) {
    struct Caso {
        const char* total;  // SQL of the query's TOTAL
        const char* celda;
    };
    // A plain 5 means five units and shows as 5,00. Only CURRENCY marks its argument as
    // ten-thousandths, so 12345 is 1.2345 and shows as 1,23. A text is read as a number of units,
    // '7.5' giving 7,50.
    const Caso casos[] = {
        {"5", "5,00"},
        {"-2", "-2,00"},
        {"CURRENCY(12345)", "1,23"},
        {"'7.5'", "7,50"},
    };
    factura(1, "X", 2003, 1, "A", 1);
    // The table gives up its name and its TOTAL column, so that a stored query called EMITIDAS can
    // stand in its place and supply its own TOTAL.
    escritura_->executeScript(
        "ALTER TABLE EMITIDAS RENAME TO EMITIDAS_T; ALTER TABLE EMITIDAS_T DROP COLUMN TOTAL;");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.total);
        // Each round saves the query again under the same name, with another expression for TOTAL.
        escritura_->saveQuery("EMITIDAS",
                              std::string("SELECT *, ") + c.total + " AS TOTAL FROM EMITIDAS_T");
        clsGestorGrid g;
        vincular(g);
        Collection o = orden({"N_INICIO"});
        ASSERT_TRUE(g.booCargarGrid(o, true).toBool());
        ASSERT_EQ(g.lngNumFilas(), 1);
        const auto& props = g.propiedades();
        const int cTotal = int(std::find(props.begin(), props.end(), "TOTAL") - props.begin());
        auto* m = grid_->model();
        EXPECT_EQ(m->data(m->index(0, cTotal)).toString().toStdString(), c.celda);
    }
    EXPECT_TRUE(cajas_.shown().empty());
}

TEST_F(GestorGrid, ARowThatCannotBeReadIsLeftOutWithTheRowsBeforeItKept) {
    factura(1, "X", 2003, 1, "A", 1, "2003-01-15", 10000);
    factura(2, "X", 2003, 1, "A", 2, "2003-01-15", 20000);
    // SQLite lets a numeric column hold a text it cannot convert, which is how the unreadable row
    // gets into the table.
    escritura_->execute("UPDATE EMITIDAS SET TOTAL = 'no es un importe' WHERE CODIGO = 2");
    factura(3, "X", 2003, 1, "A", 3, "2003-01-15", 30000);
    clsGestorGrid g;
    vincular(g);
    Collection o = orden({"N_INICIO"});
    // Invoice 3 is sound but comes after the bad row in the order of the load. Only code 1 is
    // expected, so the load stops at the failure instead of passing over it.
    EXPECT_FALSE(g.booCargarGrid(o, true).toBool());
    EXPECT_EQ(cajas_.titles(), std::vector<std::string>{"booCargarGrid"});
    ASSERT_EQ(g.lngNumFilas(), 1);
    EXPECT_EQ(codigos(g), std::vector<int32_t>{1});
    // The next load starts from a clean row.
    escritura_->execute("UPDATE EMITIDAS SET TOTAL = 20000 WHERE CODIGO = 2");
    // Loading again without Limpiar must not add to the row kept from the failed load: codes 1, 2
    // and 3 appear once each.
    ASSERT_TRUE(g.booCargarGrid(o, true).toBool());
    EXPECT_EQ(codigos(g), (std::vector<int32_t>{1, 2, 3}));
    auto* m = grid_->model();
    const auto& props = g.propiedades();
    const int cTotal = int(std::find(props.begin(), props.end(), "TOTAL") - props.begin());
    EXPECT_EQ(m->data(m->index(1, cTotal)).toString(), QString("2,00"));
}

TEST_F(GestorGrid, ColumnsTakeWidthsAlignmentsAndHeadingsByLanguage) {
    clsGestorGrid g;
    // Columns are numbered from 1 in these calls, so column 1 is index 0 in the view. A width of 0
    // hides it.
    g.DefinirColumna(1, 0, 1);
    g.DefinirColumna(4, 1450, 0);
    g.DefinirColumna(5, 900, 7);
    g.DefinirColumna(7, 1000, 3);
    vincular(g, "E");
    auto* m = grid_->model();
    EXPECT_TRUE(grid_->isColumnHidden(0));
    // The given width is divided by 15 to get pixels: 1450 gives 96 and 900 gives 60. The check is
    // for a minimum, since a column may be widened to fit its heading.
    EXPECT_GE(grid_->columnWidth(3), 1450 / 15);
    EXPECT_GE(grid_->columnWidth(4), 900 / 15);
    // Not defined: the display width of the property, never measured from the rows.
    EXPECT_FALSE(grid_->isColumnHidden(8));
    EXPECT_GT(grid_->columnWidth(8), grid_->columnWidth(1));
    factura(1, "X", 2003, 1, "A", 1);
    Collection o;
    g.booCargarGrid(o, true);
    // The codes given above set the horizontal side: 7 aligns to the right, 3 centres and 0 aligns
    // to the left.
    EXPECT_EQ(m->data(m->index(0, 4), Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);
    // Every cell vertically centred, whatever the code's vertical part.
    EXPECT_EQ(m->data(m->index(0, 6), Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(m->data(m->index(0, 3), Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(m->headerData(8, Qt::Horizontal).toString(), QString("Izena"));
    // The language can change after the load: the headings follow at once, without binding or
    // loading again.
    g.EstablecerIdioma("C");
    EXPECT_EQ(m->headerData(8, Qt::Horizontal).toString(), QString("Nombre"));
}

TEST_F(GestorGrid, FirstRowsReachTheViewBeforeTheLastIsRead) {
    // One transaction for the 3000 inserts keeps the preparation short.
    escritura_->beginTrans();
    for (int i = 1; i <= 3000; ++i) factura(i, "X", 2003, 1, "A", i);
    escritura_->commitTrans();
    clsGestorGrid g;
    vincular(g);
    // What the view holds each time rows reach it (no timer: the insertions themselves).
    std::vector<int> vistas;
    // Connected after vincular, when the model exists and the view already listens to it. Qt calls
    // handlers in the order of their connection, so the view has taken in the rows when its header
    // is counted here.
    QObject::connect(grid_->model(), &QAbstractItemModel::rowsInserted,
                     [&] { vistas.push_back(grid_->verticalHeader()->count()); });
    Collection o = orden({"N_INICIO"});
    g.booCargarGrid(o, true);
    // At least two insertions are needed to show that the rows come in batches; the first must
    // bring some of them but not all.
    ASSERT_GE(vistas.size(), 2u);
    EXPECT_GT(vistas.front(), 0);
    EXPECT_LT(vistas.front(), 3000);
    // Every later batch reaches the view as well, up to the last row.
    EXPECT_EQ(vistas.back(), 3000);
    EXPECT_EQ(grid_->verticalHeader()->count(), 3000);
    EXPECT_EQ(g.lngNumFilas(), 3000);
    ventana_().resize(600, 300);
    grid_->resize(600, 300);
    ventana_().show();
    grid_->scrollToBottom();
    QApplication::processEvents();
    // A point two pixels above the lower edge of the viewport falls on the last visible row. After
    // scrolling to the end that is index 2999, whose column 4 holds number 3000.
    const int ultima = grid_->rowAt(grid_->viewport()->height() - 2);
    EXPECT_EQ(ultima, 2999);
    EXPECT_EQ(grid_->model()->data(grid_->model()->index(2999, 4)).toString(), "3000");
}

TEST_F(GestorGrid, ColumnsAreWideEnoughForHeadingsAndCells) {
    clsGestorGrid g;
    // Designed far too narrow for the date, the NIF and the name.
    g.DefinirColumna(8, 150, 1);
    g.DefinirColumna(9, 150, 1);
    g.DefinirColumna(10, 150, 1);
    // Headings differ in length between the languages, so the widths are checked with both on the
    // same view.
    for (const char* idioma : {"C", "E"}) {
        vincular(g, idioma);
        factura(1, "12345678Z", 2003, 1, "SERIE-LARGA", 123456, "2003-03-15");
        Collection o;
        g.booCargarGrid(o, true);
        auto* m = grid_->model();
        QFontMetrics fm(grid_->font());
        QFontMetrics fh(grid_->horizontalHeader()->font());
        for (int c = 0; c < m->columnCount(); ++c) {
            // A hidden column has width 0 and would fail a comparison that does not concern it.
            if (grid_->isColumnHidden(c)) continue;
            const QString cell = m->data(m->index(0, c)).toString();
            const QString head = m->headerData(c, Qt::Horizontal).toString();
            // The width must exceed that of the text, not merely equal it, as the cell also needs
            // some margin. Headings are measured with the header's own font, which may differ from
            // that of the cells.
            EXPECT_GT(grid_->columnWidth(c), fm.horizontalAdvance(cell)) << c << " " << idioma;
            EXPECT_GT(grid_->columnWidth(c), fh.horizontalAdvance(head)) << c << " " << idioma;
        }
        // Leaves the table empty, so the next language also starts with a single row.
        escritura_->execute("DELETE FROM EMITIDAS", {});
    }
}

TEST_F(GestorGrid, OnlyTheKnownOperatorsReachTheStatement) {
    factura(1, "X", 2003, 1, "A", 1);
    factura(2, "X", 2003, 1, "B", 2);
    struct Case {
        const char* operador;
        bool valido;
        long filas;
    };
    // With one invoice in series A and one in B compared with "A", = and <= keep one row and >=
    // keeps both. Any other operator must make the load fail with no rows, even <>, which SQL
    // itself accepts.
    const Case cases[] = {
        {"=", true, 1},   {">=", true, 2},    {"<=", true, 1},
        {"<>", false, 0}, {"LIKE", false, 0}, {"= 'A' OR 1=1 --", false, 0},
        {"", false, 0},   {"=;", false, 0},
    };
    for (const Case& c : cases) {
        cajas_.clear();
        clsGestorGrid g;
        vincular(g);
        std::string vacio;
        // An unknown operator is added like any other here; the failure is reported by the load,
        // under the title booCargarGrid.
        g.AgregarFiltro("SERIE", c.operador, Variant("A"), vacio);
        Collection o;
        EXPECT_EQ(g.booCargarGrid(o, true).toBool(), c.valido) << c.operador;
        EXPECT_EQ(g.lngNumFilas(), c.filas) << c.operador;
        if (!c.valido) {
            EXPECT_EQ(cajas_.titles(), std::vector<std::string>{"booCargarGrid"}) << c.operador;
            // The operator is searched for together with the start of a parameter, the place it
            // would have in a condition. For the empty operator this means that the statement
            // holds no parameter at all.
            EXPECT_EQ(g.strUltimaSentencia().find(c.operador + std::string(" :")),
                      std::string::npos)
                << c.operador;
        } else {
            // A valid filter reads as the quoted field, the operator and a named parameter, for
            // instance "SERIE" >= :F1.
            EXPECT_NE(g.strUltimaSentencia().find(std::string("\"SERIE\" ") + c.operador + " :F1"),
                      std::string::npos)
                << g.strUltimaSentencia();
        }
    }
}

// The message pump runs inside a load: what the window does meanwhile must not leave the grid
// and its row instances apart.
TEST_F(GestorGrid, ALoadShowsTheRowsOnceWhatHappensMeanwhile) {
    escritura_->beginTrans();
    for (int i = 1; i <= 3000; ++i) factura(i, "X", 2003, 1, "A", i);
    escritura_->commitTrans();
    clsGestorGrid g;
    vincular(g);
    Collection o = orden({"N_INICIO"});

    // A second load without Limpiar replaces the rows.
    g.booCargarGrid(o, true);
    g.booCargarGrid(o, true);
    EXPECT_EQ(g.lngNumFilas(), 3000);
    EXPECT_EQ(grid_->model()->rowCount(), 3000);

    // An action that reads the rows while the load runs: posted when the first batch
    // reaches the view, so it runs at the pump that follows it.
    const auto trasPrimerLote = [&](std::function<void()> accion) {
        // The handler has to disconnect itself after its first call, but the connection is known
        // only once connect returns. The shared pointer lets the handler reach it later.
        auto c = std::make_shared<QMetaObject::Connection>();
        *c = QObject::connect(grid_->model(), &QAbstractItemModel::rowsInserted, [c, accion] {
            QObject::disconnect(*c);
            // Queued, so the action does not run inside the insertion signal but when the load
            // next processes events.
            QMetaObject::invokeMethod(qApp, accion, Qt::QueuedConnection);
        });
    };
    // A count of -1 at the end would mean that the action never ran, so the check for more than 0
    // also proves that it did.
    long vistas = -1;
    trasPrimerLote([&] { vistas = g.colFilas()->Count(); });
    g.Limpiar();
    g.booCargarGrid(o, true);
    EXPECT_GT(vistas, 0);
    // The action runs between two batches and sees only the instances of the rows read so far;
    // after the load the same call gives all 3000.
    EXPECT_LT(vistas, 3000);
    EXPECT_EQ(g.colFilas()->Count(), 3000);

    // A reload started while the load runs: the rows of one load only, each once.
    bool recargado = false;
    // This load is nested in the outer one, which still has rows to read when it resumes. The
    // outer load must not add them to those of the nested load, or some invoices would appear
    // twice.
    trasPrimerLote([&] {
        g.Limpiar();
        g.booCargarGrid(o, true);
        recargado = true;
    });
    g.Limpiar();
    g.booCargarGrid(o, true);
    // Without this check the test could pass although no reload had taken place during the load.
    ASSERT_TRUE(recargado);
    EXPECT_EQ(g.lngNumFilas(), 3000);
    EXPECT_EQ(grid_->model()->rowCount(), 3000);
    std::vector<int32_t> c = codigos(g);
    ASSERT_EQ(c.size(), 3000u);
    // Numbers equal codes, so position i must hold code i + 1. A missing, repeated or misplaced
    // row fails at the first position it affects.
    for (size_t i = 0; i < c.size(); ++i) ASSERT_EQ(c[i], int32_t(i + 1)) << i;
    EXPECT_TRUE(cajas_.shown().empty());
}

TEST_F(GestorGrid, UnknownFieldFailsInABox) {
    clsGestorGrid g;
    vincular(g);
    std::string vacio;
    // Adding the filter reports nothing by itself. The single box expected below comes from the
    // load, which is where the field turns out to be unknown.
    g.AgregarFiltro("NO_EXISTE", "=", Variant("x"), vacio);
    Collection o;
    EXPECT_FALSE(g.booCargarGrid(o, true).toBool());
    ASSERT_EQ(cajas_.shown().size(), 1u);
    EXPECT_EQ(cajas_.titles()[0], "booCargarGrid");
    EXPECT_EQ(g.lngNumFilas(), 0);
}

TEST_F(GestorGrid, RegisteredButtonsKeepTheStateTheWindowGaveThem) {
    // The window decides the enabling of its row buttons; loads, empty or not, and clears
    // leave it as it stands, both ways.
    QPushButton* imprimir = new QPushButton("Imprimir", &ventana_());
    // The names follow the registration below: "Cmd" with 1 stands for the button called Cmd_1.
    imprimir->setObjectName("Cmd_1");
    QPushButton* borrar = new QPushButton("Borrar", &ventana_());
    borrar->setObjectName("Cmd_2");
    // One button is enabled and the other disabled, so a helper that switched them all on or all
    // off would be noticed either way.
    borrar->setEnabled(false);
    ventana_().show();
    clsGestorGrid g;
    g.AgregarBotonFila("Cmd", 1);
    g.AgregarBotonFila("Cmd", 2);
    vincular(g);
    Collection o;
    const auto estados = [&] { return std::pair{imprimir->isEnabled(), borrar->isEnabled()}; };
    g.booCargarGrid(o, true);
    EXPECT_EQ(g.lngNumFilas(), 0);
    EXPECT_EQ(estados(), std::pair(true, false));
    factura(1, "X", 2003, 1, "A", 1);
    g.booCargarGrid(o, true);
    EXPECT_EQ(g.lngNumFilas(), 1);
    EXPECT_EQ(estados(), std::pair(true, false));
    g.Limpiar();
    EXPECT_EQ(estados(), std::pair(true, false));
    // Row 0 is the value the helper gives when nothing is selected, so this is the change to no
    // selection.
    g.CambioSeleccion(*grid_, 0);
    EXPECT_EQ(estados(), std::pair(true, false));
}

}  // namespace
