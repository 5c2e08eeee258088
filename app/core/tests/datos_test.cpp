// Data classes against a real temporary write database: save new, save changed, duplicate
// key, delete, read missing, and the declarant read.
#include "app/core/VELNO_MAIN.h"
#include "app/core/clsDeclarante.h"
#include "app/core/clsFacturaBase.h"
#include "app/core/tests/app_fixture.h"

namespace {

// Saves, reads and deletes invoices and the declarant through the data classes, and checks the
// stored rows through a second connection, so that a value merely kept in memory cannot pass.
// SetUp builds the databases with one declarant, points the settings at that same NIF, starts the
// program and empties the list of boxes. Each test can then state exactly which boxes its own
// calls raise. Values travel in a collection per object, held under the object's name in an outer
// collection that the save takes.
class DatosTest : public EntornoPrograma {
protected:
    void SetUp() override {
        EntornoPrograma::SetUp();
        crearBases({}, {"INSERT INTO DECLARANTE (NIF, NOMBRE, SIT_TRIB_RES) "
                        "VALUES ('12345678Z', 'Declarante de prueba', 'S');"});
        ajustes("12345678Z", "C", rutaEscritura_);
        ASSERT_TRUE(iniciar()) << ::testing::PrintToString(cajas_->texts());
        cajas_->clear();
    }
    std::string leer(const std::string& sql) {
        // Two marker texts tell a missing row from a null field, which an empty text would hide.
        auto rs = escritura_->openRecordset(sql);
        return rs.eof() ? "<sin fila>" : (rs.field(0).isNull ? "<NULL>" : rs.field(0).text);
    }
};

TEST_F(DatosTest, FacturaNuevaCambiadaDuplicadaYEliminada) {
    clsFacturasEmitidas emitidas;
    auto inst = Collection::create();
    // The instance needs its properties created before values can be assigned to it.
    ASSERT_TRUE(emitidas.booNuevo(*inst));
    objGestorObjetos->AsignarValor("EMITIDAS", "CODIGO", Variant(int32_t(1)), *inst);
    // The apostrophe checks that the name reaches the SQL correctly quoted.
    objGestorObjetos->AsignarValor("EMITIDAS", "NOMBRE", Variant(std::string("D'Arcy")), *inst);
    objGestorObjetos->AsignarValor("EMITIDAS", "FECHA", Variant(std::string("15-05-2004")), *inst);
    objGestorObjetos->AsignarValor("EMITIDAS", "BASE_IMP_16", Variant(*Currency::parse("100.5")),
                                   *inst);
    Collection datos;
    // The outer collection shares this instance and does not copy it, so a later change through
    // inst is what the next save of datos writes.
    datos.Add(Variant(inst), "EMITIDAS");
    // With true the save inserts a new row; with false, further down, it changes the row with that
    // code.
    ASSERT_TRUE(emitidas.booMEM_BAS(datos, true, "C"));
    EXPECT_EQ(leer("SELECT NOMBRE FROM EMITIDAS WHERE CODIGO = 1"), "D'Arcy");

    // The same key again: the class's own box, no report of the storage interface.
    EXPECT_FALSE(emitidas.booMEM_BAS(datos, true, "C"));
    ASSERT_EQ(cajas_->shown().size(), 1u);
    EXPECT_EQ(cajas_->shown()[0].text, "Clave Duplicada - Facturas Emitidas");
    EXPECT_EQ(cajas_->shown()[0].title, "Valdoria");
    EXPECT_EQ(cajas_->shown()[0].style, ui::OKOnly);
    cajas_->clear();

    // Just the name changes; the date and the base are read back below to show that the update
    // kept them.
    objGestorObjetos->AsignarValor("EMITIDAS", "NOMBRE", Variant(std::string("Otro")), *inst);
    ASSERT_TRUE(emitidas.booMEM_BAS(datos, false, "C"));
    // A fresh collection, so the values checked can come only from the database.
    auto leida = Collection::create();
    ASSERT_TRUE(emitidas.booBAS_MEM(*leida, 1));
    std::string nombre, fecha;
    Currency base;
    objGestorObjetos->RecuperarValor("EMITIDAS", "NOMBRE", nombre, *leida);
    objGestorObjetos->RecuperarValor("EMITIDAS", "FECHA", fecha, *leida);
    objGestorObjetos->RecuperarValor("EMITIDAS", "BASE_IMP_16", base, *leida);
    EXPECT_EQ(nombre, "Otro");
    EXPECT_EQ(fecha, "15-05-2004");
    EXPECT_EQ(base, *Currency::parse("100.5"));

    ASSERT_TRUE(emitidas.booELIMINAR(*inst, "C"));
    EXPECT_EQ(leer("SELECT COUNT(*) FROM EMITIDAS"), "0");
    // Nothing left to change or delete: both fail rather than report a lost save as done.
    EXPECT_FALSE(emitidas.booMEM_BAS(datos, false, "C"));
    EXPECT_FALSE(emitidas.booELIMINAR(*inst, "C"));
    // These two failures raise no box: the caller learns of them from the false alone.
    EXPECT_TRUE(cajas_->shown().empty());
}

// A number drawn at opening and saved first by another copy of the program: the second save
// of the same declarant, year, series and first number is refused as a duplicate key.
TEST_F(DatosTest, DosFacturasConElMismoNumeroDeSerieSonUnaClaveDuplicada) {
    // One entry per invoice class, so both go through the same steps and differ only in object
    // name and box text.
    struct Caso {
        std::unique_ptr<clsFacturaBase> clase;
        const char* objeto;
        const char* caja;
    };
    Caso casos[2];
    casos[0] = {std::make_unique<clsFacturasEmitidas>(), "EMITIDAS",
                "Clave Duplicada - Facturas Emitidas"};
    casos[1] = {std::make_unique<clsFacturasRecibidas>(), "RECIBIDAS",
                "Clave Duplicada - Facturas Recibidas"};
    for (auto& c : casos) {
        SCOPED_TRACE(c.objeto);
        // Each call takes a new CODIGO, so a refusal cannot come from the record code: it has to
        // come from declarant, year, series and number.
        auto factura = [&](int32_t codigo, const char* serie, int32_t numero, int32_t ejercicio) {
            auto inst = Collection::create();
            EXPECT_TRUE(c.clase->booNuevo(*inst));
            auto poner = [&](const char* campo, Variant v) {
                objGestorObjetos->AsignarValor(c.objeto, campo, v, *inst);
            };
            poner("CODIGO", Variant(codigo));
            poner("NIF_DEC", Variant(std::string("12345678Z")));
            poner("EJERCICIO", Variant(ejercicio));
            poner("SERIE", Variant(std::string(serie)));
            poner("N_INICIO", Variant(numero));
            poner("N_FIN", Variant(numero));
            poner("FECHA", Variant(std::string("15-05-2004")));
            // The collection is returned by shared pointer; the temporary lives until the end of
            // the statement that saves it.
            auto datos = std::make_shared<Collection>();
            datos->Add(Variant(inst), c.objeto);
            return datos;
        };
        // The first invoice, A 7 of 2004, is the one that the later ones are measured against.
        ASSERT_TRUE(c.clase->booMEM_BAS(*factura(1, "A", 7, 2004), true, "C"));
        // Another number, series or year is another invoice.
        EXPECT_TRUE(c.clase->booMEM_BAS(*factura(2, "A", 8, 2004), true, "C"));
        EXPECT_TRUE(c.clase->booMEM_BAS(*factura(3, "B", 7, 2004), true, "C"));
        EXPECT_TRUE(c.clase->booMEM_BAS(*factura(4, "A", 7, 2003), true, "C"));
        EXPECT_TRUE(cajas_->shown().empty()) << ::testing::PrintToString(cajas_->texts());

        // Series "a" counts as the same as "A", so this fifth invoice collides with the first
        // although its code is new.
        EXPECT_FALSE(c.clase->booMEM_BAS(*factura(5, "a", 7, 2004), true, "C"));
        ASSERT_EQ(cajas_->shown().size(), 1u) << ::testing::PrintToString(cajas_->texts());
        EXPECT_EQ(cajas_->shown()[0].text, c.caja);
        // Four accepted saves give four rows, so the refused one left nothing behind.
        EXPECT_EQ(leer(std::string("SELECT COUNT(*) FROM ") + c.objeto), "4");
        // Emptied for the second class, whose checks also count boxes from zero.
        cajas_->clear();
    }
}

TEST_F(DatosTest, LecturaSinFilaFallaSinMensaje) {
    for (clsFacturaBase* c : std::initializer_list<clsFacturaBase*>{
             new clsFacturasEmitidas, new clsFacturasRecibidas, new clsFacturasRectificadas}) {
        // The list holds bare pointers; each object gets its owner at the start of its turn and is
        // deleted at the end of it.
        std::unique_ptr<clsFacturaBase> propia(c);
        auto inst = Collection::create();
        EXPECT_FALSE(c->booBAS_MEM(*inst, 999));
        int32_t codigo = 0;
        // The object name is found from a property that tells the kinds apart: N_RECTIFICACION for
        // RECTIFICADAS, DED_TOTAL for RECIBIDAS, and EMITIDAS when neither exists.
        objGestorObjetos->RecuperarValor(inst->Exists("N_RECTIFICACION") ? "RECTIFICADAS"
                                         : inst->Exists("DED_TOTAL")     ? "RECIBIDAS"
                                                                         : "EMITIDAS",
                                         "CODIGO", codigo, *inst);
        // The code asked for stays in the instance even though the read failed, so a caller must
        // go by the returned value and not by a filled CODIGO.
        EXPECT_EQ(codigo, 999);
    }
    EXPECT_TRUE(cajas_->shown().empty());
}

TEST_F(DatosTest, DeclarantePorNIF) {
    clsDeclarante dec;
    auto inst = Collection::create();
    // Spaces around the NIF and a lower-case letter do not stop it from being found.
    ASSERT_TRUE(dec.booBAS_MEM(*inst, " 12345678z "));
    std::string nombre, res;
    objGestorObjetos->RecuperarValor("DECLARANTE", "NOMBRE", nombre, *inst);
    objGestorObjetos->RecuperarValor("DECLARANTE", "SIT_TRIB_RES", res, *inst);
    EXPECT_EQ(nombre, "Declarante de prueba");
    EXPECT_EQ(res, "S");
    // A blank NIF counts as success, and the instance filled by the previous read goes back to
    // defaults, which the empty name below shows.
    ASSERT_TRUE(dec.booBAS_MEM(*inst, "   "));  // nothing read, defaults
    objGestorObjetos->RecuperarValor("DECLARANTE", "NOMBRE", nombre, *inst);
    EXPECT_EQ(nombre, "");
    // A NIF that is well formed but not stored fails, again without a box.
    EXPECT_FALSE(dec.booBAS_MEM(*inst, "00000000T"));
    EXPECT_TRUE(cajas_->shown().empty());
}

}  // namespace
