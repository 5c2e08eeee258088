// General functions: record codes and numbering tables, the last day of the period, the
// message lookup and the known-NIF list.
#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/tests/app_fixture.h"

namespace {

class Funciones : public EntornoPrograma {
protected:
    void SetUp() override {
        EntornoPrograma::SetUp();
        crearBases({}, {R"SQL(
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
        ajustes("12345678Z", "C", rutaEscritura_);
        ASSERT_TRUE(iniciar()) << ::testing::PrintToString(cajas_->texts());
        cajas_->clear();
        auto dec = Collection::create();
        objGestorObjetos->booCrearObjeto("DECLARANTE", *dec);
        objGestorObjetos->AsignarValor("DECLARANTE", "NIF", Variant(std::string("12345678Z")),
                                       *dec);
        auto sel = Collection::create();
        objGestorObjetos->booCrearObjeto("SELECCION_FACTURAS", *sel);
        objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "EJERCICIO", Variant(int32_t(2004)),
                                       *sel);
        datos_.Add(Variant(dec), "DECLARANTE");
        datos_.Add(Variant(sel), "SELECCION_FACTURAS");
    }
    void situacion(const char* res, const char* simp) {
        auto dec = datos_.Item("DECLARANTE").toCollection();
        objGestorObjetos->AsignarValor("DECLARANTE", "SIT_TRIB_RES", Variant(std::string(res)),
                                       *dec);
        objGestorObjetos->AsignarValor("DECLARANTE", "SIT_TRIB_SIMP", Variant(std::string(simp)),
                                       *dec);
    }
    Collection datos_;
};

TEST_F(Funciones, Numeracion) {
    EXPECT_EQ(lngNuevoCodigo("EMITIDAS"), 58);          // over every declarant and year
    EXPECT_EQ(lngNuevoCodigo("LISTA_NIF"), 0);          // no CODIGO: the error box and 0
    cajas_->clear();
    escritura_->execute("DELETE FROM RECIBIDAS");
    EXPECT_EQ(lngNuevoCodigo("RECIBIDAS"), 1);          // empty table
    struct { const char* serie; int32_t esperado; } series[] = {
        {"A", 13}, {"A'B", 6}, {"B", 1}, {"C", 1}};
    for (const auto& s : series) {
        EXPECT_EQ(lngNuevoNumeroEmitida(datos_, s.serie), s.esperado) << s.serie;
    }
    EXPECT_EQ(lngNuevoNumeroRecibida(datos_), 1);
    EXPECT_EQ(lngNuevoNumeroRectificada(datos_), 6);
    EXPECT_EQ(lngNuevoNumAnteriorRappel(true, datos_, "R"), 9);    // apart from rappels
    EXPECT_EQ(lngNuevoNumAnteriorRappel(false, datos_, "R"), 3);
    EXPECT_TRUE(cajas_->shown().empty());

    Collection sinDeclarante;
    EXPECT_EQ(lngNuevoNumeroRecibida(sinDeclarante), 0);
    EXPECT_EQ(cajas_->titles(), std::vector<std::string>{"lngNuevoNumeroRecibida"});
}

TEST_F(Funciones, UltimoDiaDelPeriodo) {
    struct {
        int mes;
        const char *res, *simp, *esperado;
    } casos[] = {
        {5, "S", "", "30-06-2004"}, {5, "", "S", "31-12-2004"}, {5, "", "", "31-05-2004"},
        {5, "S", "S", "30-06-2004"}, {2, "", "", "29-02-2004"}, {11, "s ", "", "31-12-2004"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.esperado);
        fechaHoy = [m = c.mes] { return Date::fromYMD(2010, m, 10); };
        situacion(c.res, c.simp);
        EXPECT_EQ(strUltimoDiaMesPeriodo(datos_), c.esperado);
    }
    fechaHoy = [] { return Date::today(); };
}

TEST_F(Funciones, PeriodoYEjercicioDiaPrimero) {
    EXPECT_EQ(lngObtenerEjercicio("05-11-2004"), 2004);
    auto emi = Collection::create();
    objGestorObjetos->booCrearObjeto("EMITIDAS", *emi);
    objGestorObjetos->AsignarValor("EMITIDAS", "FECHA", Variant(std::string("05-11-2004")), *emi);
    EXPECT_EQ(lngObtenerPeriodo("EMITIDAS", *emi), 11);
    EXPECT_TRUE(cajas_->shown().empty());
    EXPECT_EQ(lngObtenerEjercicio("no es fecha"), 0);
    EXPECT_EQ(cajas_->titles(), std::vector<std::string>{"lngObtenerEjercicio"});
}

TEST_F(Funciones, ListaNIF) {
    std::string nombre = "O'Hara S.L.";
    EXPECT_TRUE(booActualizarListaNIF("B12345678", "Editor", "C", nombre));
    std::string vacio;
    EXPECT_TRUE(booActualizarListaNIF("B12345678", "Editor", "C", vacio));
    EXPECT_EQ(vacio, "O'Hara S.L.");                    // filled without a question
    EXPECT_TRUE(cajas_->shown().empty());

    std::string otro = "O'HARA S.L.";                   // differs in case only: asks
    cajas_->answer(ui::No);
    EXPECT_TRUE(booActualizarListaNIF("B12345678", "Editor", "C", otro));
    ASSERT_EQ(cajas_->shown().size(), 1u);
    EXPECT_EQ(cajas_->shown()[0].title, "Editor");
    EXPECT_EQ(otro, "O'Hara S.L.");
    cajas_->answer(ui::Yes);
    otro = "Nuevo nombre";
    EXPECT_TRUE(booActualizarListaNIF("B12345678", "Editor", "C", otro));
    auto rs = escritura_->openRecordset("SELECT NOMBRE_CAS || '|' || NOMBRE_EUS FROM LISTA_NIF");
    EXPECT_EQ(rs.field(0).text, "Nuevo nombre|Nuevo nombre");
}

TEST_F(Funciones, MensajeSinCatalogo) {
    auto guardado = objGestorMensajes;
    objGestorMensajes.reset();
    EXPECT_EQ(strObtenerMensaje("PAN", 4, "C"), "");
    EXPECT_EQ(cajas_->titles(), std::vector<std::string>{"Obtener Mensaje"});
    objGestorMensajes = guardado;
    EXPECT_FALSE(strObtenerMensaje("PAN", 4, "C").empty());
}

}  // namespace
