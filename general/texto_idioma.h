// Language texts clsTextoIdioma: one text per language code.
#pragma once

#include <cstdint>
#include <string>

#include "platform/collection.h"
#include "platform/variant.h"

class clsTextoIdioma : public Object {
public:
    static constexpr const char* ClassId = "{3C400083-7CFC-4D7D-8A1F-3F5B46232B0B}";
    static constexpr const char* ProgId = "KESTRO_GENERAL.clsTextoIdioma";

    // The text is kept trimmed; a code already present keeps its first text.
    void Add(const std::string& p_strIdioma, const std::string& p_strTexto);
    int16_t intCount() const;
    // "" for an unknown code.
    std::string strTexto(const std::string& p_strIdioma) const;

private:
    CollectionPtr colTextos_;
};
