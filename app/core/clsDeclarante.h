// The declarant's data class: its record, read only, from the write database.
#pragma once

#include <string>

#include "platform/collection.h"

class clsDeclarante : public Object {
public:
    bool booNuevo(Collection& p_Objeto);
    // An empty NIF reads nothing and leaves the defaults.
    bool booBAS_MEM(Collection& p_Objeto, const std::string& p_strNIF);
};
