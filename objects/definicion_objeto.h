// One record type: its property rows as read from the definition table, the per-property
// getters, the filling of new instances and the renderings of property values.
//
// Internal to the object manager; callers see it only as an item of clsgestorObjetos::Objetos.
#pragma once

#include <cstdint>
#include <string>

#include "platform/collection.h"
#include "platform/variant.h"

class clsDefinicionObjeto : public Object {
public:
    clsDefinicionObjeto();

    std::string strNombre;
    // Property rows (positional collections of the 22 column texts) keyed by CAMPO.
    CollectionPtr Propiedades;

    bool booCrearObjeto(Collection& p_Objeto);
    bool booCargarPropiedad(const CollectionPtr& p_Propiedad);
    int32_t lngNumero(const std::string& p_strPropiedad);
    int32_t lngLongitudExterna(const std::string& p_strPropiedad);
    int32_t lngLongitudSalida(const std::string& p_strPropiedad);
    int32_t lngContador(const std::string& p_strPropiedad);
    int32_t lngContadorAlternativo(const std::string& p_strPropiedad);
    std::string strTipoMemoria(const std::string& p_strPropiedad);
    std::string strTipoDato(const std::string& p_strPropiedad);
    std::string strTipoExterno(const std::string& p_strPropiedad);
    std::string strTipoSalida(const std::string& p_strPropiedad);
    std::string strModalidad(const std::string& p_strPropiedad);
    std::string strTag(const std::string& p_strPropiedad);
    // CAMPO of the property at a position counted from 1, trimmed and upper-cased.
    std::string strPropiedad(long p_lngPosicion);
    bool booObligatorio(const std::string& p_strPropiedad);
    bool booAdmiteNegativo(const std::string& p_strPropiedad);
    std::string strDescripcion(const std::string& p_strPropiedad, const std::string& p_strIdioma);
    Variant varValorDefecto(const std::string& p_strPropiedad);
    void ObtenerListaPropiedades(Collection& p_Lista);
    int32_t lngPartida(const std::string& p_strPropiedad);
    bool booSubPartida(const std::string& p_strPropiedad);
    std::string strValorPAN(const std::string& p_strPropiedad, Collection& p_Objeto);
    bool booObtenerMAC_IMP(Collection& p_Objeto, Collection& p_MAC_IMP,
                           bool p_booUtilizarContadorAlternativo);
    std::string strValorFIC(const std::string& p_strPropiedad, Collection& p_Objeto);
    std::string strValorTablaPartidas(const std::string& p_strPropiedad, Collection& p_Objeto,
                                      bool p_booFecha);
    bool booObtenerMAC_FIC(Collection& p_Objeto, Collection& p_MAC_FIC,
                           bool p_booUtilizarContadorAlternativo);
    bool booObtenerTablaPartidas(Collection& p_Objeto, Collection& p_TablaPartidas,
                                 bool p_booTexto);
    int16_t intDecimales(const std::string& p_strPropiedad);

private:
    // Column text of a property's row (raises when the property is not defined).
    std::string columna(const std::string& p_strPropiedad, long p_lngColumna) const;
    std::string textoMayusculas(const std::string& p_strPropiedad, long p_lngColumna,
                                const char* p_strTitulo);
    int32_t entero(const std::string& p_strPropiedad, long p_lngColumna, const char* p_strTitulo);
    bool booObtenerMAC(Collection& p_Objeto, Collection& p_MAC, bool p_booAlternativo,
                       bool p_booFichero);
};
