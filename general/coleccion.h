// Keyed collection clsColeccion: items in order, each optionally under a key, that also
// knows the key of every position and the position of every key.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/collection.h"
#include "platform/variant.h"

class clsColeccion : public Object {
public:
    static constexpr const char* ClassId = "{6F193A89-EF97-451E-BBAF-162AE8B27815}";
    static constexpr const char* ProgId = "KESTRO_GENERAL.clsColeccion";

    ~clsColeccion() override;

    // A blank key adds the item without a key; a key already present adds nothing.
    void Add(const Variant& p_varItem, const std::string& p_strClave = "");
    // The items in order.
    std::vector<Variant> NewEnum() const;
    // By key (a text) or by position (a number); an unknown one removes nothing.
    void Remove(const Variant& p_varClave);
    // Empty for an unknown key or a position out of range.
    Variant Item(const Variant& p_varClave) const;
    std::string strClave(int32_t p_lngIndice) const;
    int32_t lngIndice(const std::string& p_strClave) const;
    int32_t lngCount() const;
    void Clear();

private:
    void ensure();

    CollectionPtr colElementos_;
    CollectionPtr colClaves_;
    CollectionPtr colIndices_;
};
