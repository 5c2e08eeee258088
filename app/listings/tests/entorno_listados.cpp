// Fixture of the listing tests.
#include "app/listings/tests/entorno_listados.h"

#include <QApplication>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/core/VELNO_MAIN.h"
#include "app/listings/listado_comun.h"
#include "components/tests/bd_prueba.h"
#include "platform/qt/test_app.h"
#include "platform/currency.h"

namespace fs = std::filesystem;

namespace {

// Two lifetimes are kept apart here. The suite builds one folder, one local database and the
// global services on it, and its tests share them; each test then gets a write database, message
// boxes and a printer of its own. These two variables carry the suite's part from SetUpTestSuite
// to TearDownTestSuite.
std::string carpetaSuite;
std::shared_ptr<clsInterfazAlmacDAO36> bdLocal;

// mkdtemp writes the unique suffix over the six X's in place, so it gets a writable,
// null-terminated copy of the template.
std::string carpetaTemporal() {
    std::string plantilla = (fs::temp_directory_path() / "kestro_lstXXXXXX").string();
    std::vector<char> buf(plantilla.begin(), plantilla.end());
    buf.push_back('\0');
    return mkdtemp(buf.data());
}

// Columns that factura binds as Currency. A column missing from this set is bound as text, so a
// new amount column of EMITIDAS has to be added here too.
const std::set<std::string>& camposImporte() {
    static const std::set<std::string> s = {
        "BASE_IMP_4",  "BASE_IMP_7",   "BASE_IMP_16",    "BASE_IMP_SIN_TIPO", "CUOTA_4",
        "CUOTA_7",     "CUOTA_16",     "BASE_RE_05",     "BASE_RE_1",         "BASE_RE_4",
        "BASE_RE_175", "CUOTA_RE_05",  "CUOTA_RE_1",     "CUOTA_RE_4",        "CUOTA_RE_175",
        "TOTAL_LIN1",  "TOTAL_LIN2",   "TOTAL_LIN3",     "TOTAL_LIN4",        "TOTAL_LIN6",
        "TOTAL",       "TOTAL_CUOTAS", "TOTAL_CUOTAS_RE"};
    return s;
}

}  // namespace

// The order matters: the database file is built before it is opened, and the managers load from
// the open connection. A failed ASSERT leaves the function at once, so the later services then
// stay unset.
void EntornoListados::SetUpTestSuite() {
    testApplication();

    carpetaSuite = carpetaTemporal();
    const std::string local = carpetaSuite + "/ZORP_BDL.MDB";
    prueba::crearBDDesdeDatos(local, "local");
    bdLocal = std::make_shared<clsInterfazAlmacDAO36>();
    ASSERT_TRUE(bdLocal->booConectar(local, false, true));
    objGestorObjetos = std::make_shared<clsgestorObjetos>();
    ASSERT_TRUE(objGestorObjetos->booCargarGestorObjetos(*bdLocal));
    objGestorMensajes = std::make_shared<clsGestorMensajes>();
    ASSERT_TRUE(objGestorMensajes->booInicializar(local, "CON", "CON").toBool());
    // The code lists and the screen definitions, for the VAT books and their dialog.
    objBDLocal = bdLocal;
    // booCargarListas takes no arguments, so the global connection and the collection are put in
    // place before the call.
    colListas = Collection::create();
    ASSERT_TRUE(booCargarListas());
    objGestorPantallas = std::make_shared<clsGestorPantallas>();
    ASSERT_TRUE(objGestorPantallas->booCargarGestorPantallas(*bdLocal));
}

// The services go before the connection they were loaded from, and both handles on the local
// database are dropped before its folder is deleted.
void EntornoListados::TearDownTestSuite() {
    objGestorObjetos.reset();
    objGestorMensajes.reset();
    objGestorPantallas.reset();
    colListas.reset();
    objBDLocal.reset();
    bdLocal.reset();
    std::error_code ec;
    fs::remove_all(carpetaSuite, ec);
}

// The write database is rebuilt for each test, so rows from one test can't show up in another. Two
// connections open the same file: escritura_ for the rows the test inserts, objBDEscritura as the
// program's global one.
void EntornoListados::SetUp() {
    carpeta_ = carpetaTemporal();
    const std::string ruta = carpeta_ + "/Libros.mdb";
    prueba::crearBDDesdeDatos(ruta, "write");
    escritura_ = db::Database::open(ruta);
    objBDEscritura = std::make_shared<clsInterfazAlmacDAO36>();
    ASSERT_TRUE(objBDEscritura->booConectar(ruta, false, false));
    cajas_ = std::make_unique<ui::ScriptedMessageBoxes>();
    impresora_ = std::make_unique<prn::RecordingPrinter>();
    // Saved before it is overwritten, since TearDown puts this clock back.
    relojAnterior_ = listado::reloj();
    listado::reloj() = &EntornoListados::ahora;
}

void EntornoListados::TearDown() {
    listado::reloj() = relojAnterior_;
    impresora_.reset();
    cajas_.reset();
    objBDEscritura.reset();
    escritura_.reset();
    // With an error_code, remove_all reports a failed deletion there instead of throwing out of
    // the teardown.
    std::error_code ec;
    fs::remove_all(carpeta_, ec);
}

// emplace leaves a field the caller gave untouched, so these are defaults only. On the first call
// codigo_ is 0: N_INICIO becomes "1" and the increment below makes CODIGO 1 as well.
void EntornoListados::factura(std::map<std::string, std::string> campos) {
    campos.emplace("NIF_DEC", kNif);
    campos.emplace("EJERCICIO", "2003");
    campos.emplace("SERIE", "A");
    campos.emplace("N_INICIO", std::to_string(codigo_ + 1));
    // Comes after the N_INICIO default, so that a given N_INICIO of "7" also yields N_FIN "7".
    campos.emplace("N_FIN", campos["N_INICIO"]);
    campos.emplace("FECHA", "2003-01-15");
    std::string nombres = "CODIGO", marcas = "?";
    db::Params valores{{"", Variant(static_cast<int32_t>(++codigo_))}};
    // Names, marks and values grow together in the map's order; the marks are bound by position,
    // so the three must stay in step.
    for (const auto& [campo, valor] : campos) {
        nombres += ", " + campo;
        marcas += ", ?";
        if (camposImporte().count(campo))
            valores.push_back({"", Variant(*Currency::parse(valor))});
        else
            valores.push_back({"", Variant(valor)});
    }
    escritura_->execute("INSERT INTO EMITIDAS (" + nombres + ") VALUES (" + marcas + ")", valores);
}

// The objects are made through objGestorObjetos, which the suite setup must have loaded. A part
// left out is absent from the result, not empty, and its arguments are ignored.
CollectionPtr EntornoListados::datos(const std::string& nif, const std::string& nombre,
                                     int ejercicio, bool conDeclarante, bool conSeleccion) {
    CollectionPtr d = Collection::create();
    if (conDeclarante) {
        CollectionPtr dec = Collection::create();
        objGestorObjetos->booCrearObjeto("DECLARANTE", *dec);
        objGestorObjetos->AsignarValor("DECLARANTE", "NIF", Variant(nif), *dec);
        objGestorObjetos->AsignarValor("DECLARANTE", "NOMBRE", Variant(nombre), *dec);
        d->Add(Variant(dec), "DECLARANTE");
    }
    if (conSeleccion) {
        CollectionPtr sel = Collection::create();
        objGestorObjetos->booCrearObjeto("SELECCION_FACTURAS", *sel);
        objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "EJERCICIO",
                                       Variant(static_cast<int32_t>(ejercicio)), *sel);
        d->Add(Variant(sel), "SELECCION_FACTURAS");
    }
    return d;
}

// A serial counts days, so the time is added as a fraction of 86400 seconds: 10:11:12 is 36672
// seconds, about 0.4244 of a day.
Date EntornoListados::momento(int h, int m, int s) {
    return Date(Date::fromYMD(2003, 5, 6).serial() + (h * 3600 + m * 60 + s) / 86400.0);
}

// Keys count from 1 while the vector counts from 0: celdas[14] becomes K_15. A vector of 14 cells
// gives a line with no K_15 at all.
CollectionPtr lineaListado(const std::vector<std::string>& celdas) {
    CollectionPtr l = Collection::create();
    for (size_t i = 0; i < celdas.size(); ++i)
        l->Add(Variant(celdas[i]), "K_" + std::to_string(i + 1));
    return l;
}

std::string salidaDe(const std::string& orden) {
    // pclose as the deleter ends the pipe on each way out. The exit status is dropped, so a failed
    // command shows just as missing or partial output.
    std::unique_ptr<FILE, int (*)(FILE*)> f(popen((orden + " 2>/dev/null").c_str(), "r"), pclose);
    std::string salida;
    if (!f) return salida;
    std::array<char, 512> b{};
    while (fgets(b.data(), b.size(), f.get())) salida += b.data();
    return salida;
}

int paginasPdf(const std::string& info) {
    const auto p = info.find("Pages:");
    // Skips the six characters of "Pages:"; stoi passes over the blanks that follow. -1 means the
    // label was not found.
    return p == std::string::npos ? -1 : std::stoi(info.substr(p + 6));
}

// Words of a PDF page as pdftotext -bbox gives them: the text and its box, in points.
std::vector<std::vector<Palabra>> palabrasPorPagina(const std::string& ruta) {
    const std::string html = salidaDe("pdftotext -bbox '" + ruta + "' -");
    std::vector<std::vector<Palabra>> paginas;
    size_t p = 0;
    // Stops at each '<' and acts on opening page and word tags; the trailing blank in the compared
    // text keeps longer tag names out.
    while ((p = html.find('<', p)) != std::string::npos) {
        if (html.compare(p, 6, "<page ") == 0) {
            paginas.emplace_back();
        } else if (html.compare(p, 6, "<word ") == 0 && !paginas.empty()) {
            auto atributo = [&](const char* nombre) {
                // The search starts at the word's own tag, so it finds this word's attribute
                // first. For xMax the number begins 4 + 2 characters on, and stod stops at the
                // closing quote.
                const size_t a = html.find(std::string(nombre) + "=\"", p);
                return std::stod(html.substr(a + std::strlen(nombre) + 2));
            };
            const size_t ini = html.find('>', p) + 1;
            const size_t fin = html.find("</word>", ini);
            paginas.back().push_back(
                {html.substr(ini, fin - ini), atributo("xMax"), atributo("yMax")});
        }
        ++p;
    }
    return paginas;
}
