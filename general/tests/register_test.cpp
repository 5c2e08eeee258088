// Every creatable class of the library can be made by its class identifier.
#include <gtest/gtest.h>

#include "general/coleccion.h"
#include "general/col_propiedades.h"
#include "general/fichero_temporal.h"
#include "general/fichero_unico.h"
#include "general/general.h"
#include "general/observer.h"
#include "general/register.h"
#include "general/texto_idioma.h"
#include "general/val_banco.h"
#include "general/val_fecha.h"
#include "general/val_nif.h"
#include "general/val_nif_intra.h"
#include "general/val_num_fijo.h"
#include "general/val_numero.h"
#include "platform/registry.h"

namespace {

// True when the object made for the identifier really is a T. The cast gives null for an object of
// another class, so an identifier registered to the wrong class fails here too.
template <class T> bool creates(const char* classId) {
    return std::dynamic_pointer_cast<T>(registry::create(classId)) != nullptr;
}

}  // namespace

TEST(Register, EveryClassByItsIdentifier) {
    registerKestroGeneral();
    registerKestroGeneral();  // a second call does nothing
    // This identifier is passed with braces and the ones below without, so the registry has to
    // find both spellings.
    EXPECT_TRUE(creates<General>("{56E53F71-CF71-48F4-A005-DCAC27D41141}"));
    EXPECT_TRUE(creates<clsValNumero>("BB2D25C6-009D-4EA6-BCBD-628C764E5E8C"));
    EXPECT_TRUE(creates<clsValNIF>("81A59ABC-A804-457A-A6F5-577F78D68306"));
    EXPECT_TRUE(creates<clsValFecha>("3E520D79-4FF3-4F98-A4D7-AE9CC4296131"));
    EXPECT_TRUE(creates<clsValNumFijo>("E5E3EBC7-0C5B-49E6-BB8D-22246332AE9D"));
    EXPECT_TRUE(creates<clsValBanco>("361BEA4C-90CD-47C3-8902-0CB359DE04DE"));
    EXPECT_TRUE(creates<ClsValNifIntra>("51F91C35-FE73-4FB9-A4EE-C7A545AB051E"));
    EXPECT_TRUE(creates<clsColeccion>("6F193A89-EF97-451E-BBAF-162AE8B27815"));
    EXPECT_TRUE(creates<clsTextoIdioma>("3C400083-7CFC-4D7D-8A1F-3F5B46232B0B"));
    EXPECT_TRUE(creates<clsColPropiedades>("7ED9F951-FD2B-4CB2-B10F-558104F53B8D"));
    EXPECT_TRUE(creates<iObserver>("8D408BB8-1AF2-4109-B524-A11F124E4599"));
    EXPECT_TRUE(creates<iObservable>("06FE5108-097C-400A-91C6-8FC70C93CADC"));
    EXPECT_TRUE(creates<clsFicheroTemporal>("D701F36A-617B-4016-A340-1C1AA7400D42"));
    EXPECT_TRUE(creates<clsFicheroUnico>("EE207327-55DD-42AD-BF6A-5554ABA7C7F3"));
    // A class can also be asked for by its dotted name, which must reach the same class as the
    // 81A59ABC identifier above.
    EXPECT_TRUE(creates<clsValNIF>("KESTRO_GENERAL.clsValNIF"));
    // The application object is shared; validators are new each time.
    EXPECT_EQ(registry::create(General::ClassId), registry::create(General::ClassId));
    // Both pointers live until the comparison ends, so neither object can be freed early and lend
    // its address to the other.
    EXPECT_NE(registry::create(clsValFecha::ClassId), registry::create(clsValFecha::ClassId));
}

TEST(Register, ValidatorsAsTheProgramUsesThem) {
    // Registers for itself, so this test can run alone or before the one above.
    registerKestroGeneral();
    auto nif = registry::createAs<clsValNIF>(clsValNIF::ClassId);
    // Switched on before the text arrives: 1234567l has eight characters and is rejected unless a
    // zero is put in front.
    nif->booAutoFormato(true);
    nif->strValor(" 1234567l");
    EXPECT_TRUE(nif->booVal_Correcto());
    EXPECT_EQ(nif->strValor(), "01234567L");
    auto fecha = registry::createAs<clsValFecha>(clsValFecha::ClassId);
    // Well formed, but 2003 is not a leap year, so the value check fails.
    fecha->strValor("29-02-2003");
    EXPECT_FALSE(fecha->booVal_Correcto());
}
