// Property view: lookups that answer False for a missing key, and typed getters that pass
// conversion failures to the caller.
#include "general/col_propiedades.h"

#include "platform/error.h"

// Both failures reach the caller: error 91 when no collection has been set, and whatever Item
// raises for a key it does not hold. The lookups below turn the same two cases into false.
Variant clsColPropiedades::Propiedad(const Variant& p_varClave) const {
    if (!colPropiedades_) throw VbError(91, "Object variable or With block variable not set");
    return colPropiedades_->Item(p_varClave);
}

// Item runs before the assignment, so a key that raises leaves p_varValor as it was. The catch
// takes every exception, not just the one for an unknown key.
bool clsColPropiedades::booExiste(const Variant& p_varClave, Variant& p_varValor) const {
    try {
        if (!colPropiedades_) return false;
        p_varValor = colPropiedades_->Item(p_varClave);
        return true;
    } catch (...) {
        return false;
    }
}

bool clsColPropiedades::booExiste(const Variant& p_varClave) const {
    Variant ignored;
    return booExiste(p_varClave, ignored);
}

// Looks up into a local first, because booExiste also succeeds for a stored Empty or Null and
// would overwrite the caller's variable with it. p_varValor changes only when the answer is true.
bool clsColPropiedades::booTieneValor(const Variant& p_varClave, Variant& p_varValor) const {
    Variant value;
    if (!booExiste(p_varClave, value) || value.isEmpty() || value.isNull()) return false;
    p_varValor = value;
    return true;
}

bool clsColPropiedades::booTieneValor(const Variant& p_varClave) const {
    Variant ignored;
    return booTieneValor(p_varClave, ignored);
}

std::string clsColPropiedades::strPropiedad(const Variant& p_varClave) const {
    Variant v;
    return booTieneValor(p_varClave, v) ? v.toString() : "";
}

// The conversion runs outside any try, so its error is not mistaken for a missing key; a stored
// Null gives 0 without being converted.
int32_t clsColPropiedades::lngPropiedad(const Variant& p_varClave) const {
    Variant v;
    return booTieneValor(p_varClave, v) ? v.toLong() : 0;
}

int16_t clsColPropiedades::intPropiedad(const Variant& p_varClave) const {
    Variant v;
    return booTieneValor(p_varClave, v) ? v.toInteger() : int16_t{0};
}

Currency clsColPropiedades::curPropiedad(const Variant& p_varClave) const {
    Variant v;
    return booTieneValor(p_varClave, v) ? v.toCurrency() : Currency();
}

double clsColPropiedades::dblPropiedad(const Variant& p_varClave) const {
    Variant v;
    return booTieneValor(p_varClave, v) ? v.toDouble() : 0.0;
}
