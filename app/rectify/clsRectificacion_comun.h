// What the rectification editor's files share: the record's key, reading and writing its
// properties, and the year selected.
#pragma once

#include <cstdint>
#include <string>

#include "app/core/lecturas.h"
#include "platform/collection.h"
#include "platform/currency.h"
#include "platform/variant.h"

namespace rectificacion {

constexpr const char* kRtf = "RECTIFICADAS";

using lecturas::instancia;
using lecturas::largo;
using lecturas::texto;

Currency importe(const std::string& p, Collection& inst);
void asignar(const char* objeto, const std::string& p, const Variant& v, Collection& inst);
void asignar(const std::string& p, const Variant& v, Collection& inst);
int32_t ejercicio(Collection& datos);

}  // namespace rectificacion
