// Property view clsColPropiedades: typed, read-only access to a caller's keyed collection of
// property values, which it shares without copying.
#pragma once

#include <cstdint>
#include <string>

#include "platform/collection.h"
#include "platform/currency.h"
#include "platform/variant.h"

class clsColPropiedades : public Object {
public:
    static constexpr const char* ClassId = "{7ED9F951-FD2B-4CB2-B10F-558104F53B8D}";
    static constexpr const char* ProgId = "KESTRO_GENERAL.clsColPropiedades";

    void colPropiedades(const CollectionPtr& p_col) { colPropiedades_ = p_col; }
    // The stored value; an unknown key, or no collection, raises the collection's error.
    Variant Propiedad(const Variant& p_varClave) const;
    // The converted value when the key holds one, else "" or 0; a value that does not
    // convert raises the conversion error.
    std::string strPropiedad(const Variant& p_varClave) const;
    int32_t lngPropiedad(const Variant& p_varClave) const;
    int16_t intPropiedad(const Variant& p_varClave) const;
    Currency curPropiedad(const Variant& p_varClave) const;
    double dblPropiedad(const Variant& p_varClave) const;
    // The key is held; the value is copied into p_varValor when one is passed.
    bool booExiste(const Variant& p_varClave) const;
    bool booExiste(const Variant& p_varClave, Variant& p_varValor) const;
    // The key holds a value that is neither Empty nor Null (an empty text counts).
    bool booTieneValor(const Variant& p_varClave) const;
    bool booTieneValor(const Variant& p_varClave, Variant& p_varValor) const;

private:
    CollectionPtr colPropiedades_;
};
