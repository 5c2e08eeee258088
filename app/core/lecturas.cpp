// Reading the instances of Datos and typed property values.
#include "app/core/lecturas.h"

#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "platform/error.h"

namespace lecturas {

// Fetches record instances from a window's Datos and reads their properties through
// objGestorObjetos, which must be filled before texto or largo is called. The pointer form of
// instancia checks for null here, then hands over to the reference form.
Collection& datos(const CollectionPtr& p_Datos) {
    if (!p_Datos) vbRaise(vberr::ObjectNotSet);
    return *p_Datos;
}

CollectionPtr instancia(const CollectionPtr& p_Datos, const char* p_strObjeto) {
    return instancia(datos(p_Datos), p_strObjeto);
}

CollectionPtr instancia(Collection& p_Datos, const char* p_strObjeto) {
    // Checked before Item so that the error raised carries the record type's name.
    if (!p_Datos.Exists(p_strObjeto))
        throw VbError(vberr::InvalidCall, strMensajeFallo(52, p_strObjeto));
    return p_Datos.Item(p_strObjeto).toCollection();
}

std::string texto(const char* p_strObjeto, const char* p_strPropiedad, Collection& p_Objeto) {
    std::string v;
    objGestorObjetos->RecuperarValor(p_strObjeto, p_strPropiedad, v, p_Objeto);
    return v;
}

int32_t largo(const char* p_strObjeto, const char* p_strPropiedad, Collection& p_Objeto) {
    // Starts at 0, which is the result if RecuperarValor leaves it untouched.
    int32_t v = 0;
    objGestorObjetos->RecuperarValor(p_strObjeto, p_strPropiedad, v, p_Objeto);
    return v;
}

}  // namespace lecturas
