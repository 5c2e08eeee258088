// The rectification's two parts through the shared part computation, and the differences
// between them, each step trapped on its own.
#include "app/calc/CalculosRectificacion.h"

#include <memory>
#include <string>

#include "app/calc/calculo_partes.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/lecturas.h"
#include "app/core/trampa.h"
#include "objects/conversion.h"
#include "platform/currency.h"

void CalculosRectificacion(Collection& Datos) {
    CalcularPartesConSufijo(Datos, "RECTIFICADAS", "CalculosRectificacion", {"_ANT", "_NUE"});
}

bool booObtenerValoresDiferencia(Collection& Datos) {
    trampa::Pasos paso("booObtenerValoresDiferencia");
    std::shared_ptr<clsgestorObjetos> gestor = objGestorObjetos;
    Collection nombres;
    paso([&] { gestor->ObtenerListaPropiedades("DIFERENCIA", nombres); });
    // Live for the whole call: a failed read leaves the previous value in place.
    Currency anterior, nuevo, diferencia;
    for (long i = 1; i <= nombres.Count(); ++i) {
        std::string nombre;
        if (!paso([&] { nombre = nombres.Item(i).toString(); })) continue;
        paso([&] {
            gestor->RecuperarValor("RECTIFICADAS", nombre + "_ANT", anterior,
                                   *lecturas::instancia(Datos, "RECTIFICADAS"));
        });
        paso([&] {
            gestor->RecuperarValor("RECTIFICADAS", nombre + "_NUE", nuevo,
                                   *lecturas::instancia(Datos, "RECTIFICADAS"));
        });
        paso([&] { diferencia = nuevo - anterior; });
        paso([&] { diferencia = FuncConversionYColecciones::curRedondear(diferencia, 2); });
        paso([&] {
            gestor->AsignarValor("DIFERENCIA", nombre, Variant(diferencia),
                                 *lecturas::instancia(Datos, "DIFERENCIA"));
        });
    }
    return paso.bien();
}
