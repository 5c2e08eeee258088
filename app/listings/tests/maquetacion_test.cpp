// How the printed books read on paper, for every listing: the faults an independent check of
// a printed year found (cells that shift, numbers and rates cut, titles cut, totals that do
// not add up, pages without their header, a year spread over many files), and the layout rule
// that every body line of every listing keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/core/FuncGenerales.h"
#include "app/core/impresion_libros.h"
#include "app/listings/ImprimirDetalles.h"
#include "app/listings/clsLstEmitidasRectificadas.h"
#include "app/listings/clsLstRecibidas.h"
#include "app/listings/listado_comun.h"
#include "app/listings/tests/entorno_listados.h"
#include "objects/gestor_objetos.h"
#include "platform/currency.h"
#include "platform/qt/qt_printer.h"
#include "platform/text.h"

namespace {

using Campos = std::map<std::string, std::string>;

// The size of the VAT books' lines and headings; the detail listings print at 7.
constexpr double kTamanoLibros = 6.5;

class Maquetacion : public EntornoListados {
public:
    // The cases of a table reach the fixture through it.
    using EntornoListados::cajas_;
    using EntornoListados::impresora_;

    // One row of a book's table in the declarant's year 2003; amounts and rates are
    // database texts.
    void fila(const std::string& tabla, Campos campos) {
        campos.emplace("NIF_DEC", kNif);
        campos.emplace("EJERCICIO", "2003");
        campos.emplace("PERIODO", "1");
        campos.emplace("FECHA", "2003-01-15");
        std::string nombres = "CODIGO", marcas = "?";
        db::Params valores{{"", Variant(static_cast<int32_t>(++codigo_))}};
        for (const auto& [campo, valor] : campos) {
            nombres += ", " + campo;
            marcas += ", ?";
            const bool importe = campo.find("DESC") == std::string::npos
                                 && (campo.find("BASE_") != std::string::npos
                                     || campo.find("CUOTA_") != std::string::npos
                                     || campo.find("TOTAL") != std::string::npos
                                     || campo.find("TIPO_") != std::string::npos);
            if (importe)
                valores.push_back({"", Variant(*Currency::parse(valor))});
            else
                valores.push_back({"", Variant(valor)});
        }
        escritura_->execute("INSERT INTO " + tabla + " (" + nombres + ") VALUES (" + marcas + ")",
                            valores);
    }
    bool libro(bool emitidas, const std::string& tipo, int32_t periodo,
               const std::string& idioma = "C",
               std::shared_ptr<impresion_libros::Documento> documento = nullptr) {
        auto preparar = [&](auto& lst) {
            lst.strIdioma = idioma;
            lst.Datos = datos();
            lst.strTipoListado = tipo;
            lst.lngPeriodo = periodo;
            lst.documento = documento;
        };
        if (emitidas) {
            clsLstEmitidasRectificadas lst;
            preparar(lst);
            return lst.booImprimirLstEmitidasRectificadas();
        }
        clsLstRecibidas lst;
        preparar(lst);
        return lst.booImprimirLstRecibidas();
    }
    // Every line of every sheet printed, in order.
    std::vector<prn::RecordingPrinter::Line> lineas() const {
        std::vector<prn::RecordingPrinter::Line> r;
        for (const auto& j : impresora_->jobs())
            for (const auto& p : j.pages) r.insert(r.end(), p.lines.begin(), p.lines.end());
        return r;
    }
    // The body lines (regular) of a VAT book, or of a detail listing at 7 points.
    std::vector<std::string> cuerpo(double tamano = kTamanoLibros) const {
        std::vector<std::string> r;
        for (const auto& l : lineas())
            if (!l.bold && l.size == tamano) r.push_back(l.text);
        return r;
    }
    // The cell of a column in a body line, by characters.
    static std::string celda(const std::string& linea, const char* objeto, const char* campo,
                             long desplazamiento = 0) {
        long inicio = desplazamiento;
        for (const listado::Columna& c : listado::columnas(objeto)) {
            if (c.campo == campo) return text::mid(linea, inicio + 1, c.ancho);
            inicio += c.ancho + 1;
        }
        return "?";
    }

    int codigo_ = 0;
};

constexpr const char* kEmi = "LST_LINEA_IMPRESO_EMITIDAS";
constexpr const char* kRec = "LST_LINEA_IMPRESO_RECIBIDAS";
constexpr const char* kRtf = "LST_LINEA_IMPRESO_RECTIFICADAS";

// An issued invoice of one 16 % line.
Campos emitida(const std::string& serie, int numero, const std::string& observacion = "") {
    Campos c{{"SERIE", serie},           {"N_INICIO", std::to_string(numero)},
             {"BASE_IMP_16", "100"},     {"CUOTA_16", "16"},
             {"TOTAL_LIN3", "116"},      {"TOTAL_CUOTAS", "16"},
             {"TOTAL", "116"}};
    if (!observacion.empty()) c["DESC_DET_16"] = observacion;
    return c;
}

// A received invoice with a non-deductible N.V. line of that rate.
Campos recibida(const std::string& serie, int numero, const std::string& tipo) {
    return {{"SERIE", serie},
            {"N_INICIO", std::to_string(numero)},
            {"NO_DED_BASE_IMP_NV", "100"},
            {"NO_DED_CUOTA_NV", tipo},
            {"NO_DED_TIPO_NV", tipo},
            {"NO_DED_TOTAL_LIN5", "110"},
            {"NO_DED_TOTAL", "110"}};
}

// A rectification of an issued invoice's 16 % line, as the editor writes it.
Campos rectificada(int numero, const std::string& serie, const std::string& factura) {
    return {{"N_RECTIFICACION", std::to_string(numero)},
            {"DESC_RECTIFICACION", serie + "/" + factura},
            {"SERIE_ANT", serie},
            {"N_FACTURA_EMI", factura},
            {"BASE_IMP_16_ANT", "100"},
            {"CUOTA_16_ANT", "16"},
            {"TOTAL_LIN3_ANT", "116"},
            {"BASE_IMP_16_NUE", "90"},
            {"CUOTA_16_NUE", "14.4"},
            {"TOTAL_LIN3_NUE", "104.4"}};
}

// Each fault as a case: the rows, the print, and what the pages must show.
TEST_F(Maquetacion, LasFaltasDeUnAnioImpreso) {
    struct Caso {
        const char* falta;
        std::function<void(Maquetacion&)> filas;
        std::function<bool(Maquetacion&)> imprimir;
        std::function<void(Maquetacion&)> comprobar;
    };
    auto emitidas = [](Maquetacion& m) { return m.libro(true, "MENSUAL", 1); };
    auto recibidas = [](Maquetacion& m) { return m.libro(false, "MENSUAL", 1); };
    const std::vector<Caso> casos = {
        {"a text cut in a blank keeps the rest of its line in place",
         [](Maquetacion& m) { m.fila("EMITIDAS", emitida("A", 1, "Materiales papel y cola")); },
         emitidas,
         [](Maquetacion& m) {
             const std::string l = m.cuerpo().at(0);
             EXPECT_EQ(celda(l, kEmi, "DESCR_OBSERV"), "Materiales ");
             EXPECT_EQ(celda(l, kEmi, "BASE_IMPONIBLE"), std::string(13, ' ') + "100,00");
         }},
        {"an issued number and run are printed whole",
         [](Maquetacion& m) {
             auto f = emitida("T", 100000);
             f["N_FIN"] = "100250";
             m.fila("EMITIDAS", f);
         },
         emitidas,
         [](Maquetacion& m) {
             EXPECT_EQ(text::trim(celda(m.cuerpo().at(0), kEmi, "FACTURA")), "T 100000-100250");
         }},
        {"a received number of a ten-character series and six digits stands whole, a longer "
         "one goes on under itself",
         [](Maquetacion& m) {
             m.fila("RECIBIDAS", recibida("PROVEEDOR1", 123456, "10"));
             auto f = recibida("PROVEEDOR DE ZONA NORTE", 10, "10");
             f["N_FIN"] = "14";
             m.fila("RECIBIDAS", f);
         },
         recibidas,
         [](Maquetacion& m) {
             std::vector<std::string> piezas;
             for (const auto& l : m.cuerpo()) {
                 const std::string c = text::trim(celda(l, kRec, "FACTURA"));
                 if (!c.empty()) piezas.push_back(c);
             }
             EXPECT_EQ(piezas, (std::vector<std::string>{"PROVEEDOR DE ZONA", "NORTE 10-14",
                                                         "PROVEEDOR1 123456"}));
         }},
        {"an N.V. rate reads as the screen shows it, whole",
         [](Maquetacion& m) {
             m.fila("RECIBIDAS", recibida("R", 1, "1.5"));
             m.fila("RECIBIDAS", recibida("R", 2, "11.99"));
         },
         recibidas,
         [](Maquetacion& m) {
             std::vector<std::string> tasas;
             for (const auto& l : m.cuerpo()) {
                 const std::string t = text::trim(celda(l, kRec, "TIPO"));
                 if (!t.empty() && t.find('_') == std::string::npos) tasas.push_back(t);
             }
             EXPECT_EQ(tasas, (std::vector<std::string>{"1,5%", "11,99%", "N.V."}));
         }},
        {"the received annual page has its titles whole",
         [](Maquetacion& m) {
             auto f = recibida("R", 1, "10");
             f.insert({{"DED_BASE_IMP_16", "100"}, {"DED_CUOTA_16", "16"},
                       {"DED_TOTAL_LIN3", "116"}, {"DED_TOTAL_CUOTAS", "16"},
                       {"DED_TOTAL", "116"}});
             m.fila("RECIBIDAS", f);
         },
         [](Maquetacion& m) { return m.libro(false, "TRIMESTRAL", 5); },
         [](Maquetacion& m) {
             // The annual page is the run's last page: its title and its total line.
             const auto& hoja = m.impresora_->jobs().at(0).pages.back().lines;
             std::vector<std::string> titulos;
             for (const auto& l : hoja) {
                 const std::string t = text::trim(celda(l.text, kRec, "DESCR_OBSERV"));
                 if (!l.bold && !t.empty() && t[0] != '_') titulos.push_back(t);
             }
             EXPECT_EQ(titulos, (std::vector<std::string>{"TOTAL AÑO", "Total año"}));
         }},
        {"the totals show an N.V. row whose base and quota change with the same total",
         [](Maquetacion& m) {
             m.fila("RECTIFICADAS", {{"N_RECTIFICACION", "1"},
                                     {"BASE_IMP_NV_ANT", "100"},
                                     {"CUOTA_NV_ANT", "10"},
                                     {"TIPO_NV_ANT", "10"},
                                     {"TOTAL_LIN5_ANT", "110"},
                                     {"TOTAL_ANT", "110"},
                                     {"BASE_IMP_NV_NUE", "80"},
                                     {"CUOTA_NV_NUE", "30"},
                                     {"TIPO_NV_NUE", "37.5"},
                                     {"TOTAL_LIN5_NUE", "110"},
                                     {"TOTAL_NUE", "110"}});
         },
         emitidas,
         [](Maquetacion& m) {
             // The totals follow the rectifications, in their layout.
             bool filaNV = false;
             for (const auto& l : m.cuerpo())
                 filaNV = filaNV
                          || (text::trim(celda(l, kRtf, "TIPO")) == "N.V."
                              && text::trim(celda(l, kRtf, "BASE_IMPONIBLE")) == "-20,00"
                              && text::trim(celda(l, kRtf, "CUOTA")) == "20,00");
             EXPECT_TRUE(filaNV) << ::testing::PrintToString(m.cuerpo());
         }},
        {"every sheet carries its header when the totals would pass the bottom",
         [](Maquetacion& m) {
             for (int i = 1; i <= 26; ++i) m.fila("EMITIDAS", emitida("A", i));
         },
         emitidas,
         [](Maquetacion& m) {
             const auto& hojas = m.impresora_->jobs().at(0).pages;
             ASSERT_EQ(hojas.size(), 2u);
             for (size_t i = 0; i < hojas.size(); ++i) {
                 EXPECT_TRUE(hojas[i].lines.at(0).bold && hojas[i].lines.at(0).size == 9);
                 EXPECT_EQ(text::trim(hojas[i].lines.at(2).text),
                           "Página: " + std::to_string(i + 1));
             }
         }},
        {"one print of the year is one document, and the user is told where it went",
         [](Maquetacion& m) {
             m.fila("EMITIDAS", emitida("A", 1));
             auto f = emitida("A", 2);
             f["PERIODO"] = "7";
             m.fila("EMITIDAS", f);
         },
         [](Maquetacion& m) { return m.libro(true, "MENSUAL", 13); },
         [](Maquetacion& m) {
             ASSERT_EQ(m.impresora_->jobs().size(), 1u);
             EXPECT_EQ(m.impresora_->jobs()[0].pages.size(), 3u);  // January, July, the year
             EXPECT_EQ(m.cajas_->texts(), std::vector<std::string>{
                                              strObtenerMensaje("LST", 50, "C") + " recording"});
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.falta);
        TearDown();  // a fresh write database and printer for each case
        SetUp();
        codigo_ = 0;
        caso.filas(*this);
        EXPECT_TRUE(caso.imprimir(*this)) << ::testing::PrintToString(cajas_->texts());
        caso.comprobar(*this);
    }
}

// The received detail listing keeps what the user typed as the issued one does.
TEST_F(Maquetacion, ElDetalleDeRecibidasNoCortaLoTecleado) {
    auto f = recibida("R", 1, "10");
    f["NO_DED_DESC_DET_NV"] = "Tornillos de acero";
    fila("RECIBIDAS", f);
    fila("RECIBIDAS", {{"SERIE", "R"}, {"N_INICIO", "2"}, {"MARCA_ANUL", "X"},
                       {"MOTIVO_ANUL", "Duplicada"}, {"DED_BASE_IMP_16", "1"},
                       {"DED_TOTAL_LIN3", "1"}, {"DED_TOTAL", "1"}});
    ASSERT_TRUE(booImprimirDetalleRecibidas(datos(), "C"));
    const std::string todo = ::testing::PrintToString(cuerpo(7));
    EXPECT_NE(todo.find("Tornillos de "), std::string::npos) << todo;
    EXPECT_NE(todo.find("Duplicada"), std::string::npos) << todo;
}

// The layout rule over every listing, in both languages: every body line is the sum of its
// columns, every cell starts under its heading, no amount and no rate is cut.
TEST_F(Maquetacion, LaReglaDeLasColumnasEnTodoListado) {
    // A year with every kind of line: rate slots, surcharges, long observations and
    // numbers, N.V. rates, annulled invoices, every kind of rectification.
    for (int mes : {1, 2}) {
        auto a = emitida("SERIE", 100000 + mes, "Materiales oficina y mas");
        a["PERIODO"] = std::to_string(mes);
        a["N_FIN"] = "100250";
        a["BASE_RE_4"] = "100";
        a["CUOTA_RE_4"] = "4";
        a["BASE_IMP_SIN_TIPO"] = "99999999999.99";
        a["TOTAL_LIN4"] = "99999999999.99";
        fila("EMITIDAS", a);
        auto b = emitida("B", mes, "Otra cosa");
        b["MARCA_ANUL"] = "X";
        b["MOTIVO_ANUL"] = "Error de numeracion";
        fila("EMITIDAS", b);
        auto r = recibida("REC", 12345 + mes, "11.99");
        r["PERIODO"] = std::to_string(mes);
        r["NO_DED_DESC_DET_NV"] = "Material  de oficina";
        r["NO_DED_BASE_RE_NV"] = "100";
        r["NO_DED_CUOTA_RE_NV"] = "1.5";
        r["NO_DED_TIPO_RE_NV"] = "1.5";
        r["DED_BASE_IMP_16"] = "-99999999999.99";
        r["DED_DESC_DET_16"] = "Tornillos  de acero";
        r["DED_TOTAL_LIN3"] = "-99999999999.99";
        fila("RECIBIDAS", r);
        // Series of 10 characters and longer ones, which two share their first six.
        auto s = emitida(mes == 1 ? "FACT-2003V" : "FACTURAS-RECTIFICATIVAS-2003", 10666 + mes);
        s["PERIODO"] = std::to_string(mes);
        fila("EMITIDAS", s);
        auto p = recibida(mes == 1 ? "PROVEEDOR1" : "PROVEEDOR2-ZONA NORTE", 667 + mes, "10");
        p["PERIODO"] = std::to_string(mes);
        fila("RECIBIDAS", p);
        fila("RECTIFICADAS", {{"PERIODO", std::to_string(mes)},
                              {"N_RECTIFICACION", std::to_string(123455 + mes)},
                              {"DESC_RECTIFICACION", mes == 1 ? "FACT-2003V/10667"
                                                              : "VENTAS AL POR MAYOR ZONA "
                                                                "NORTE/99790"},
                              {"SERIE_ANT", "SERIE"},
                              {"N_FACTURA_EMI", "100001"},
                              {"DESC_DET_TIPO_NV_NUE", "Cambio de  precio"},
                              {"BASE_IMP_NV_ANT", "100"},
                              {"CUOTA_NV_ANT", "10"},
                              {"TOTAL_LIN5_ANT", "110"},
                              {"BASE_IMP_NV_NUE", "80"},
                              {"CUOTA_NV_NUE", "30"},
                              {"TIPO_NV_NUE", "37.5"},
                              {"TOTAL_LIN5_NUE", "110"}});
    }
    // Numbers of a ten-character series and six digits, a rectified number too long for its
    // column, annulled invoices with a long reason.
    fila("EMITIDAS", emitida("FACT-2003V", 654321));
    fila("RECIBIDAS", recibida("PROVEEDOR1", 123456, "10"));
    const std::string motivo = "Duplicada por error del proveedor en marzo";
    for (const char* tabla : {"EMITIDAS", "RECIBIDAS"}) {
        auto f = std::string(tabla) == "EMITIDAS" ? emitida("ANUL", 7) : recibida("ANUL", 7, "10");
        f["MARCA_ANUL"] = "X";
        f["MOTIVO_ANUL"] = motivo;
        fila(tabla, f);
    }
    const std::string largo = "VENTAS AL POR MAYOR ZONA NORTE, AÑO 2003";
    int rectificacion = 200000;
    for (const auto& [serie, numero] :
         {std::pair<std::string, std::string>{"FACT-2003V", "654321"}, {largo, "99790"}}) {
        fila("RECTIFICADAS", rectificada(++rectificacion, serie, numero));
    }
    // What the columns printed whole may hold: each run of cells under one another reads as
    // one of these, whole.
    auto sinBlancos = [](std::string t) {
        t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
        return t;
    };
    std::set<std::string> textos;
    for (const char* t : {"SERIE 100001-100250", "SERIE 100002-100250", "B 1", "B 2", "ANUL 7",
                          "FACT-2003V 654321", "REC 12346", "REC 12347", "PROVEEDOR1 123456",
                          "SERIE 100001", "123456", "123457", "200001", "200002"})
        textos.insert(sinBlancos(t));
    textos.insert(sinBlancos(largo + " 99790"));
    for (const char* idioma : {"C", "E"})
        for (long m : {2, 11}) textos.insert(sinBlancos(strObtenerMensaje("LST", m, idioma)));
    for (const char* t : {"FACT-2003V 10667", "FACTURAS-RECTIFICATIVAS-2003 10668",
                          "PROVEEDOR1 668", "PROVEEDOR2-ZONA NORTE 669"})
        textos.insert(sinBlancos(t));
    // The VAT books' number columns; the detail listings name theirs below.
    const std::vector<std::string> numerosLibros = {"FACTURA", "FACTURA_ORIGINAL"};

    const std::regex importe(R"(-?\d{1,3}(\.\d{3})*,\d\d|_+)");
    const std::regex tasa(R"(\d+(,\d+)?%|--|N\.V\.|_+)");

    struct Listado {
        const char* nombre;
        std::function<bool(const std::string&)> imprimir;
        std::vector<const char*> objetos;  // the layouts its pages may use
        double tamano;                     // of its lines and headings
        // A column never cut, and what each invoice holds in it (a detail listing's
        // invoice begins at the line with its date).
        const char* entera = nullptr;
        std::vector<std::string> enteras = {};
    };
    const std::vector<std::string> series = {
        "ANUL", "B", "B", "FACT-2003V", "FACT-2003V", "FACTURAS-RECTIFICATIVAS-2003", "SERIE",
        "SERIE"};
    const std::vector<std::string> proveedores = {
        "ANUL", "PROVEEDOR1", "PROVEEDOR1", "PROVEEDOR2-ZONA NORTE", "REC", "REC"};
    const std::vector<Listado> listados = {
        {"issued and rectifying book, periods and year",
         [&](const std::string& i) { return libro(true, "MENSUAL", 13, i); },
         {kEmi, "LST_LINEA_IMPRESO_RECTIFICADAS"},
         kTamanoLibros},
        {"received book, periods and year",
         [&](const std::string& i) { return libro(false, "MENSUAL", 13, i); },
         {kRec},
         kTamanoLibros},
        {"issued detail",
         [&](const std::string& i) { return booImprimirDetalleEmitidas(datos(), i); },
         {"LST_LIN_DETALLE_IMP_EMITIDAS"},
         7,
         "SERIE",
         series},
        {"received detail",
         [&](const std::string& i) { return booImprimirDetalleRecibidas(datos(), i); },
         {"LST_LIN_DETALLE_IMP_RECIBIDAS"},
         7,
         "SERIE",
         proveedores},
        {"rectifying detail",
         [&](const std::string& i) { return booImprimirDetalleRectificadas(datos(), i); },
         {"LST_LIN_DETALLE_IMP_RECTIFICADAS"},
         7,
         "FACTURA",
         {"FACT-2003V/10667", "VENTAS AL POR MAYOR ZONA NORTE/99790", "FACT-2003V/654321",
          largo + "/99790"}},
    };
    for (const Listado& listado : listados) {
        for (const std::string idioma : {"C", "E"}) {
            SCOPED_TRACE(std::string(listado.nombre) + " " + idioma);
            impresora_ = std::make_unique<prn::RecordingPrinter>();
            ASSERT_TRUE(listado.imprimir(idioma)) << ::testing::PrintToString(cajas_->texts());
            // The layout of each page is the one whose headings stand on it.
            std::vector<listado::Columna> cols;
            std::string objeto;
            long desde = 0;
            size_t lineasCuerpo = 0;
            auto celdaDe = [&](const std::string& linea, const char* campo) {
                long inicio = desde;
                for (const listado::Columna& c : cols) {
                    if (c.campo == campo) return text::trim(text::mid(linea, inicio + 1, c.ancho));
                    inicio += c.ancho + 1;
                }
                return std::string("?");
            };
            std::vector<std::string> porFactura;  // the never-cut column, invoice by invoice
            const std::vector<std::string> enteras =
                listado.entera ? std::vector<std::string>{} : numerosLibros;
            // The runs of the columns printed whole, and the texts that stood on one line.
            std::map<std::string, std::string> corrida;
            std::set<std::string> enUnaLinea;
            auto cerrar = [&](const std::string& campo) {
                if (!corrida[campo].empty()) {
                    EXPECT_TRUE(textos.count(corrida[campo])) << campo << ": " << corrida[campo];
                }
                corrida[campo].clear();
            };
            // An annulled invoice's observation, from "Anulada:" on down its column.
            std::string anulacion;
            std::vector<std::string> anulaciones;
            const std::string anulada = strObtenerMensaje("LST", 23, idioma) + ":";
            for (const auto& l : lineas()) {
                if (l.bold) {
                    for (const std::string& e : enteras) cerrar(e);
                }
                if (l.bold && l.size == listado.tamano) {
                    for (const char* o : listado.objetos) {
                        std::string cab;
                        for (const listado::Columna& c : listado::columnas(o))
                            cab += listado::ajustar(
                                       listado::gestor().strDescripcion(o, c.campo, idioma), c)
                                   + " ";
                        const size_t p = l.text.find(cab);
                        if (p != std::string::npos) {
                            objeto = o;
                            cols = listado::columnas(o);
                            desde = static_cast<long>(p);
                        }
                    }
                    continue;
                }
                if (!l.bold && l.size == listado.tamano && text::trim(l.text).empty()) {
                    for (const std::string& e : enteras) cerrar(e);
                    if (!anulacion.empty()) anulaciones.push_back(anulacion);
                    anulacion.clear();
                }
                if (l.bold || l.size != listado.tamano || text::trim(l.text).empty()) continue;
                ASSERT_FALSE(cols.empty()) << "a body line before its headings: " << l.text;
                ++lineasCuerpo;
                long suma = 0;
                for (const auto& c : cols) suma += c.ancho + 1;
                // As long as its columns, from where the headings begin.
                EXPECT_EQ(text::len(l.text), desde + suma) << l.text;
                long inicio = desde;
                for (const listado::Columna& c : cols) {
                    const std::string s = text::mid(l.text, inicio + 1, c.ancho);
                    const std::string t = text::trim(s);
                    if (std::find(enteras.begin(), enteras.end(), c.campo) != enteras.end()) {
                        // A run ends at a blank cell and where the next invoice begins.
                        if (t.empty() || !celdaDe(l.text, "FECHA").empty()) cerrar(c.campo);
                        corrida[c.campo] += sinBlancos(t);
                        enUnaLinea.insert(objeto + c.campo + " " + t);
                    }
                    if (c.campo == "DESCR_OBSERV") {
                        // A Basque label longer than the column begins cut.
                        if (!t.empty() && (t.starts_with(anulada) || anulada.starts_with(t))) {
                            if (!anulacion.empty()) anulaciones.push_back(anulacion);
                            anulacion = t;
                        } else if (!anulacion.empty()) {
                            if (t.empty()) {
                                anulaciones.push_back(anulacion);
                                anulacion.clear();
                            } else {
                                anulacion += " " + t;
                            }
                        }
                    }
                    EXPECT_EQ(text::mid(l.text, inicio + c.ancho + 1, 1), " ") << l.text;
                    if (!t.empty()) {
                        // Under its heading: texts from the column's first character,
                        // the rest ending at its last one.
                        if (c.alineacion == 11)
                            EXPECT_NE(s.substr(0, 1), " ") << c.campo << ": " << l.text;
                        else
                            EXPECT_NE(s.substr(s.size() - 1), " ") << c.campo << ": " << l.text;
                        const bool esTasa = c.campo == "TIPO" || c.campo == "TIPO_RE";
                        const bool esImporte = c.campo.starts_with("BASE")
                                               || c.campo.starts_with("CUOTA")
                                               || c.campo.starts_with("TOTAL");
                        if (esTasa) {
                            EXPECT_TRUE(std::regex_match(t, tasa)) << t << " " << l.text;
                        }
                        if (esImporte) {
                            EXPECT_TRUE(std::regex_match(t, importe)) << t << " " << l.text;
                        }
                    }
                    inicio += c.ancho + 1;
                }
                if (listado.entera) {
                    // Its pieces, on the invoice's lines, hold every character of the text.
                    if (!celdaDe(l.text, "FECHA").empty()) porFactura.emplace_back();
                    if (!porFactura.empty())
                        porFactura.back() += sinBlancos(celdaDe(l.text, listado.entera));
                }
            }
            EXPECT_GT(lineasCuerpo, 1u);
            for (const std::string& e : enteras) cerrar(e);
            if (listado.objetos[0] == kEmi || listado.objetos[0] == kRec) {
                // A ten-character series with six digits on one line, in each book and in the
                // rectification list; every annulled invoice's reason whole.
                const std::string numero = " FACT-2003V 654321";
                if (listado.objetos[0] == kRec) {
                    EXPECT_TRUE(enUnaLinea.count(std::string(kRec) + "FACTURA PROVEEDOR1 123456"));
                } else {
                    EXPECT_TRUE(enUnaLinea.count(kEmi + std::string("FACTURA") + numero));
                    EXPECT_TRUE(enUnaLinea.count("LST_LINEA_IMPRESO_RECTIFICADASFACTURA_ORIGINAL"
                                                 + numero));
                }
                if (!anulacion.empty()) anulaciones.push_back(anulacion);
                const std::string completa = sinBlancos(anulada + motivo);
                EXPECT_EQ(std::count_if(anulaciones.begin(), anulaciones.end(),
                                        [&](const std::string& a) {
                                            return sinBlancos(a) == completa;
                                        }),
                          1)
                    << ::testing::PrintToString(anulaciones);
                for (const std::string& a : anulaciones)
                    EXPECT_TRUE(sinBlancos(a) == completa
                                || sinBlancos(a) == sinBlancos(anulada + "Error de numeracion"))
                        << a;
            }
            if (listado.entera) {
                std::vector<std::string> esperadas;
                for (const std::string& e : listado.enteras) esperadas.push_back(sinBlancos(e));
                std::sort(esperadas.begin(), esperadas.end());
                std::sort(porFactura.begin(), porFactura.end());
                EXPECT_EQ(porFactura, esperadas);
            }
        }
    }
}

// An invoice whose block, with a line of its own for its number's last piece, ends exactly on
// a page's last line stays whole on that page; one line less of page, and it moves whole to
// the next page, under its header. No line ever passes the bottom of its page.
TEST_F(Maquetacion, UnBloqueQueAcabaEnLaUltimaLineaDeLaHoja) {
    auto con16 = [](Campos c) {
        c.insert({{"DED_BASE_IMP_16", "100"}, {"DED_CUOTA_16", "16"}, {"DED_TOTAL_LIN3", "116"},
                  {"DED_TOTAL_CUOTAS", "16"}, {"DED_TOTAL", "116"}});
        return c;
    };
    fila("RECIBIDAS", con16(recibida("A", 1, "10")));
    fila("RECIBIDAS", con16({{"SERIE", "PROVEEDOR DE LA ZONA NORTE DE ESPAÑA"},
                             {"N_INICIO", "123456"}}));
    const std::vector<std::string> piezas = {"PROVEEDOR DE LA", "ZONA NORTE DE", "ESPAÑA 123456"};
    // Where the block's last line ends on a page tall enough for the whole month.
    ASSERT_TRUE(libro(false, "MENSUAL", 1));
    long fin = 0;
    {
        const auto& l = impresora_->jobs().at(0).pages.at(0).lines;
        for (size_t i = 0; i + 1 < l.size(); ++i)
            if (text::trim(celda(l[i].text, kRec, "FACTURA")) == piezas.back()) fin = l[i + 1].y;
        ASSERT_GT(fin, 0);
    }
    struct Caso {
        const char* caso;
        long alto;
        size_t hojaDelBloque;
    };
    for (const Caso& c : {Caso{"exactly to the last line", fin, 0},
                          Caso{"one twip short", fin - 1, 1}}) {
        SCOPED_TRACE(c.caso);
        impresora_ = std::make_unique<prn::RecordingPrinter>();
        impresora_->setPageHeight(c.alto);
        ASSERT_TRUE(libro(false, "MENSUAL", 1)) << ::testing::PrintToString(cajas_->texts());
        const auto& hojas = impresora_->jobs().at(0).pages;
        ASSERT_GE(hojas.size(), 2u);
        std::vector<std::pair<size_t, std::string>> donde;
        for (size_t h = 0; h < hojas.size(); ++h) {
            // Every sheet begins with its header: none was begun by a line passing the bottom.
            ASSERT_GE(hojas[h].lines.size(), 3u);
            ASSERT_TRUE(hojas[h].lines[0].bold && hojas[h].lines[0].size == 9) << h;
            EXPECT_EQ(text::trim(hojas[h].lines.at(2).text), "Página: " + std::to_string(h + 1));
            for (const auto& l : hojas[h].lines) {
                const std::string f = text::trim(celda(l.text, kRec, "FACTURA"));
                if (!l.bold && std::find(piezas.begin(), piezas.end(), f) != piezas.end())
                    donde.emplace_back(h, f);
            }
        }
        const std::vector<std::pair<size_t, std::string>> esperado = {
            {c.hojaDelBloque, piezas[0]}, {c.hojaDelBloque, piezas[1]},
            {c.hojaDelBloque, piezas[2]}};
        EXPECT_EQ(donde, esperado);
    }
}

// The received book of a year through the real printer into one PDF, read back as text.
TEST_F(Maquetacion, ElLibroDeRecibidasEnUnPdf) {
    for (int i = 1; i <= 40; ++i) {
        auto r = recibida("PROVEEDOR1", 123400 + i, i % 2 ? "11.99" : "1.5");
        r["PERIODO"] = std::to_string(i <= 30 ? 1 : 6);
        r.insert({{"DED_BASE_IMP_16", "100"}, {"DED_CUOTA_16", "16"}, {"DED_TOTAL_LIN3", "116"},
                  {"DED_TOTAL_CUOTAS", "16"}, {"DED_TOTAL", "116"}});
        fila("RECIBIDAS", r);
    }
    const std::string ruta = carpeta_ + "/recibidas.pdf";
    {
        prn::QtPrinterService qt;
        qt.setPdfOutput(ruta);
        prn::PrinterService* anterior = prn::setPrinterService(&qt);
        EXPECT_TRUE(libro(false, "MENSUAL", 13)) << ::testing::PrintToString(cajas_->texts());
        prn::setPrinterService(anterior);
    }
    EXPECT_FALSE(std::filesystem::exists(carpeta_ + "/recibidas-2.pdf"));
    const std::string texto = salidaDe("pdftotext -layout '" + ruta + "' -");
    // January (several pages), June, the year: one document.
    const int paginas = paginasPdf(salidaDe("pdfinfo '" + ruta + "'"));
    EXPECT_GE(paginas, 4);
    EXPECT_NE(texto.find("Página: " + std::to_string(paginas)), std::string::npos);
    // A ten-character series with a six-digit number on the invoice's own line.
    for (int i = 1; i <= 40; ++i)
        EXPECT_TRUE(std::regex_search(
            texto, std::regex("PROVEEDOR1 " + std::to_string(123400 + i) + " +15/01/2003")))
            << i << texto;
    EXPECT_NE(texto.find("11,99%"), std::string::npos);
    EXPECT_NE(texto.find("1,5%"), std::string::npos);
    EXPECT_EQ(texto.find("11.99"), std::string::npos);
    EXPECT_NE(texto.find("TOTAL AÑO"), std::string::npos);
    EXPECT_NE(texto.find("Total año"), std::string::npos);
    for (const char* p : {"Página: 1", "Página: 2", "Página: 3", "Página: 4"})
        EXPECT_NE(texto.find(p), std::string::npos) << p;
    for (const auto& pagina : palabrasPorPagina(ruta))
        for (const Palabra& w : pagina) EXPECT_LE(w.xMax, 842 - 9) << w.texto;
    EXPECT_EQ(cajas_->texts(),
              std::vector<std::string>{strObtenerMensaje("LST", 50, "C") + " " + ruta});
}

// The three detail listings through the real printer, read back from their PDFs: series of
// ten characters and rectified invoices of seventeen stand whole on their invoice's line.
TEST_F(Maquetacion, LosDetallesEnPdfConSeriesEnteras) {
    auto f = emitida("FACT-2003V", 10667);
    f["BASE_IMP_16"] = "999999999999.99";
    f["CUOTA_16"] = "159999999999.99";
    f["TOTAL_LIN3"] = "1159999999999.98";
    fila("EMITIDAS", f);
    fila("EMITIDAS", emitida("FACT-2003W", 10668));
    fila("RECIBIDAS", recibida("PROVEEDOR1", 668, "10"));
    fila("RECIBIDAS", recibida("PROVEEDOR2", 669, "10"));
    fila("RECTIFICADAS", {{"N_RECTIFICACION", "44"},
                          {"DESC_RECTIFICACION", "FACT-2003V/10667"},
                          {"BASE_IMP_16_NUE", "1"},
                          {"TOTAL_LIN3_NUE", "1.16"}});
    struct Caso {
        const char* archivo;
        std::function<bool()> imprimir;
        std::vector<std::string> enteros;  // each on one line of the text
    };
    const std::vector<Caso> casos = {
        {"emitidas.pdf", [&] { return booImprimirDetalleEmitidas(datos(), "C"); },
         {"FACT-2003V +10667", "FACT-2003W +10668", "999.999.999.999,99",
          "1.159.999.999.999,98"}},
        {"recibidas.pdf", [&] { return booImprimirDetalleRecibidas(datos(), "C"); },
         {"PROVEEDOR1 +668", "PROVEEDOR2 +669"}},
        {"rectificadas.pdf", [&] { return booImprimirDetalleRectificadas(datos(), "C"); },
         {"FACT-2003V/10667 +44"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.archivo);
        const std::string ruta = carpeta_ + "/" + c.archivo;
        {
            prn::QtPrinterService qt;
            qt.setPdfOutput(ruta);
            prn::PrinterService* anterior = prn::setPrinterService(&qt);
            EXPECT_TRUE(c.imprimir()) << ::testing::PrintToString(cajas_->texts());
            prn::setPrinterService(anterior);
        }
        const std::string texto = salidaDe("pdftotext -layout '" + ruta + "' -");
        for (const std::string& e : c.enteros)
            EXPECT_TRUE(std::regex_search(texto, std::regex("(^|\\s)" + e + "(\\s|$)")))
                << e << "\n" << texto;
        for (const auto& pagina : palabrasPorPagina(ruta))
            for (const Palabra& w : pagina) EXPECT_LE(w.xMax, 842 - 9) << w.texto;
    }
}

// A print into a folder that does not exist: nothing is printed, one box names the file and
// the cause in the user's language, and the next print takes the name the failed one would
// have had.
TEST_F(Maquetacion, UnaImpresionEnUnaCarpetaQueNoExiste) {
    fila("EMITIDAS", emitida("A", 1));
    const std::string ruta = carpeta_ + "/no/listado.pdf";
    prn::QtPrinterService qt;
    qt.setPdfOutput(ruta);
    prn::PrinterService* anterior = prn::setPrinterService(&qt);
    EXPECT_FALSE(booImprimirDetalleEmitidas(datos(), "C"));
    EXPECT_FALSE(libro(true, "MENSUAL", 1, "E"));
    std::filesystem::create_directory(carpeta_ + "/no");
    EXPECT_TRUE(booImprimirDetalleEmitidas(datos(), "C"));
    prn::setPrinterService(anterior);
    EXPECT_EQ(cajas_->texts(),
              (std::vector<std::string>{
                  "El listado no se ha impreso. No se ha podido empezar en: " + ruta
                      + "\nLa carpeta no existe.",
                  "Zerrenda ez da inprimatu. Ezin izan da hemen hasi: " + ruta
                      + "\nKarpeta ez dago.",
                  strObtenerMensaje("LST", 50, "C") + " " + ruta}));
    EXPECT_EQ(paginasPdf(salidaDe("pdfinfo '" + ruta + "'")), 1);
}

// A year of both books with ten-character series and six-digit numbers, printed as "Todas"
// prints it into one PDF and read back as text: every number on its invoice's line, the
// annulment's reason whole, every word on the sheet, one box named for both books.
TEST_F(Maquetacion, LosDosLibrosConSeriesLargasEnUnPdf) {
    for (int i = 1; i <= 30; ++i) {
        auto e = emitida("FACT-2003V", 654300 + i);
        e["PERIODO"] = std::to_string(i <= 20 ? 1 : 2);
        fila("EMITIDAS", e);
        auto r = recibida("PROVEEDOR1", 123400 + i, "10");
        r["PERIODO"] = e["PERIODO"];
        fila("RECIBIDAS", r);
        auto t = rectificada(200000 + i, "FACT-2003V", std::to_string(654300 + i));
        t["PERIODO"] = e["PERIODO"];
        fila("RECTIFICADAS", t);
    }
    auto anulada = emitida("ANUL", 999999);
    anulada["MARCA_ANUL"] = "X";
    anulada["MOTIVO_ANUL"] = "Duplicada por error del proveedor";
    fila("EMITIDAS", anulada);
    const std::string ruta = carpeta_ + "/libros.pdf";
    {
        prn::QtPrinterService qt;
        qt.setPdfOutput(ruta);
        prn::PrinterService* anterior = prn::setPrinterService(&qt);
        auto documento = std::make_shared<impresion_libros::Documento>(2, 60);
        EXPECT_TRUE(libro(true, "MENSUAL", 13, "C", documento));
        EXPECT_TRUE(libro(false, "MENSUAL", 13, "C", documento));
        prn::setPrinterService(anterior);
    }
    EXPECT_FALSE(std::filesystem::exists(carpeta_ + "/libros-2.pdf"));
    const std::string texto = salidaDe("pdftotext -layout '" + ruta + "' -");
    for (int i = 1; i <= 30; ++i) {
        const std::string n = std::to_string(654300 + i);
        EXPECT_TRUE(std::regex_search(texto, std::regex("FACT-2003V " + n + " +15/01/2003")))
            << n;
        EXPECT_TRUE(std::regex_search(texto, std::regex("Anterior +FACT-2003V " + n + "\\b")))
            << n;
        EXPECT_TRUE(std::regex_search(
            texto, std::regex("PROVEEDOR1 " + std::to_string(123400 + i) + " +15/01/2003")));
    }
    EXPECT_TRUE(std::regex_search(
        texto, std::regex("Anulada: +[^\\n]*\\n +Duplicada *\\n +por error *\\n +del *\\n"
                          " +proveedor *\\n")))
        << texto;
    for (const auto& pagina : palabrasPorPagina(ruta))
        for (const Palabra& w : pagina) EXPECT_LE(w.xMax, 842 - 9) << w.texto;
    EXPECT_EQ(cajas_->texts(),
              std::vector<std::string>{strObtenerMensaje("LST", 50, "C") + " " + ruta});
    EXPECT_EQ(cajas_->titles(), std::vector<std::string>{strObtenerMensaje("LST", 60, "C")});
}

}  // namespace
