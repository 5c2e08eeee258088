// The object manager: record types loaded from the definition table "OBJETOS", object
// instances (Objeto: a Collection of Variants keyed by property name) and their typed
// reading, writing, checking, copying, dumping and rendering.
//
// Every member traps its own failures, shows them in information boxes (ui::MsgBox) and
// returns the empty value of its result; nothing is raised to the caller.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/collection.h"
#include "platform/storage_iface.h"
#include "platform/variant.h"

class clsDefinicionObjeto;

class clsgestorObjetos : public Object {
public:
    // Class identifier of the component (registry::create).
    static constexpr const char* ClassId = "{9CEF19A4-A121-45F1-B5FB-9C94987FB062}";
    static constexpr const char* ProgId = "KESTRO_OBJETOS.clsgestorObjetos";

    clsgestorObjetos();
    ~clsgestorObjetos() override;

    // Readable and replaceable by any caller; the loader uses what they hold when it runs.
    CollectionPtr Objetos;        // clsDefinicionObjeto per record type, keyed by name
    CollectionPtr Campos;         // the 22 column names of "OBJETOS", in order
    CollectionPtr Campos_Origen;  // "OBJETOS"
    CollectionPtr Campos_Orden;   // "OBJETO", "ORDEN"

    // Fills p_Lista with one {PROPIEDAD, DESCRIPCION, VALOR} item per property.
    Variant ListaValores(const std::string& p_strObjeto, Collection& p_Valores,
                         Collection& p_Lista, const std::string& p_strIdioma);
    // Copies the property into the caller's variable when the variable's own type is the
    // property's memory type (CUR Currency, LNG Long, BOO Boolean, STR String). Always false.
    bool RecuperarValor(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                        Variant& p_valor, Collection& p_Objeto);
    // Stores a copy of the value, after the same type check, at the end of the instance.
    // A refused value leaves the old one in place. Always false.
    bool AsignarValor(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                      const Variant& p_valor, Collection& p_Objeto);
    // Typed forms of the two: the variable's C++ type is its own type.
    bool RecuperarValor(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                        std::string& p_valor, Collection& p_Objeto);
    bool RecuperarValor(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                        Currency& p_valor, Collection& p_Objeto);
    bool RecuperarValor(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                        int32_t& p_valor, Collection& p_Objeto);
    bool RecuperarValor(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                        bool& p_valor, Collection& p_Objeto);
    // Empties the instance and fills it with every property at its typed default.
    bool booCrearObjeto(const std::string& p_strObjeto, Collection& p_Objeto);
    bool booVacio(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                  Collection& p_Objeto);
    // p_strKey = "K_" + counter when the property has one.
    bool booContador(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                     Collection& p_Objeto, std::string& p_strKey);
    Variant varValorDefecto(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    bool booErrorDatoObligatorio(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                 Collection& p_Objeto);
    bool booAdmiteNegativo(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    int32_t lngContadorAlternativo(const std::string& p_strObjeto,
                                   const std::string& p_strPropiedad);
    std::string strTipoMemoria(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::string strTipoExterno(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::string strTipoSalida(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::string strModalidad(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::string strTag(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    bool booSubPartida(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    int32_t lngContador(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    int32_t lngPartida(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    int32_t intDecimales(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    std::string strTipoDato(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    int32_t lngNumero(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    int32_t lngLongitudExterna(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    int32_t lngLongitudSalida(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    // DES_EUS when the code, trimmed and upper-cased, is "E"; else DES_CAS.
    std::string strDescripcion(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                               const std::string& p_strIdioma);
    int16_t VersionMajor() const;
    int16_t VersionMinor() const;
    int16_t VersionRevision() const;
    // Folder from which the library was loaded.
    std::string VersionPath() const;
    // Loads every record type through the storage object's booRecuperarDatos. Run once.
    bool booCargarGestorObjetos(IRecuperarDatos& p_InterfazAlmacenamiento);
    // The same, for a storage object held as a plain object: it must answer booRecuperarDatos.
    bool booCargarGestorObjetos(const ObjectPtr& p_InterfazAlmacenamiento);
    // Empties p_Lista and adds every property name, as stored, in definition order.
    void ObtenerListaPropiedades(const std::string& p_strObjeto, Collection& p_Lista);
    // Writes p_strRuta + "/TOZ_" + p_strObjeto + ".TXT", one "name=value" line per property.
    void MostrarValoresObjeto(const std::string& p_strRuta, Collection& p_Valores,
                              const std::string& p_strObjeto);
    bool booObtenerObjetoyPropiedadPorPartida(int32_t p_lngPartida, std::string& p_strObjeto,
                                              std::string& p_strPropiedad);
    bool booExisteNumeroPartida(int32_t p_lngPartida);
    // Screen texts keyed "K_" + counter (or alternative counter), added to p_MAC_IMP.
    bool booObtenerMAC_IMP(Collection& p_ValoresObjeto, const std::string& p_strNombreObjeto,
                           Collection& p_MAC_IMP, bool p_booUtilizarContadorAlternativo = false);
    // File texts keyed the same way; the flag is a variant converted to a Boolean.
    bool booObtenerMAC_FIC(Collection& p_ValoresObjeto, const std::string& p_strNombreObjeto,
                           Collection& p_MAC_FIC,
                           const Variant& p_booUtilizarContadorAlternativo = Variant::missing());
    // One {PARTIDA, VALOR} item per numbered property, keyed "K_" + number.
    bool booObtenerTablaPartidas(Collection& p_ValoresObjeto, const std::string& p_strNombreObjeto,
                                 Collection& p_TablaPartidas, bool p_booTexto = false);
    // p_objDestino becomes a copy of p_ObjOrigen, property by property, in definition order.
    bool booCopiarObjeto(const std::string& p_strObjeto, Collection& p_ObjOrigen,
                         Collection& p_objDestino);
    // Adds to the destination, under the record-type name, a copy of the source's instance.
    bool booAgregarObjeto_Col(const std::string& p_strObjeto, Collection& p_colObjetosOrigen,
                              Collection& p_colObjetosDestino);

private:
    std::shared_ptr<clsDefinicionObjeto> definicion(const std::string& p_strObjeto) const;
    bool booCrearDefinicionObjeto(const std::string& p_strNombre);
    bool booAgregarIndice(int32_t p_lngPartida, const std::string& p_strObjeto,
                          const std::string& p_strPropiedad);
    // RecuperarValor telling whether the variable received the value.
    bool recuperar(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                   Variant& p_valor, Collection& p_Objeto);

    CollectionPtr Opciones_;         // always empty: the loader's reads have no conditions
    CollectionPtr Indice_Partidas_;  // "K_" + number -> {OBJETO, PROPIEDAD, PARTIDA}
};
