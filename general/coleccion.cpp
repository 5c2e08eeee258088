// Keyed collection: three parallel collections (items, keys by position, positions by key)
// kept in step by Add and Remove. Failures end an operation silently.
#include "general/coleccion.h"

#include "general/funciones_basicas.h"

clsColeccion::~clsColeccion() { Clear(); }

void clsColeccion::ensure() {
    if (!colElementos_) colElementos_ = Collection::create();
    if (!colClaves_) colClaves_ = Collection::create();
    if (!colIndices_) colIndices_ = Collection::create();
}

void clsColeccion::Add(const Variant& p_varItem, const std::string& p_strClave) {
    try {
        ensure();
        if (FuncionesBasicas::booStrVacio(p_strClave)) {
            colElementos_->Add(p_varItem);
            colClaves_->Add(Variant(""));
            colIndices_->Add(Variant(int32_t{0}));
        } else {
            colElementos_->Add(p_varItem, p_strClave);
            colClaves_->Add(Variant(p_strClave));
            colIndices_->Add(Variant(static_cast<int32_t>(colElementos_->Count())), p_strClave);
        }
    } catch (...) {
        // A repeated key fails the first append: nothing is added.
    }
}

std::vector<Variant> clsColeccion::NewEnum() const {
    std::vector<Variant> items;
    if (colElementos_)
        for (const Variant& v : *colElementos_) items.push_back(v);
    return items;
}

void clsColeccion::Remove(const Variant& p_varClave) {
    try {
        if (!colIndices_) return;
        // A position names its entry directly, so items added without a key can be removed
        // too; a key is looked up.
        long position =
            p_varClave.isString() ? colIndices_->Item(p_varClave).toLong() : p_varClave.toLong();
        if (position < 1 || position > colIndices_->Count()) return;
        colClaves_->Remove(position);
        colIndices_->Remove(position);
        colElementos_->Remove(position);
        for (long i = 1; i <= colIndices_->Count(); ++i) {
            Variant& stored = colIndices_->Item(i);
            int32_t p = stored.toLong();
            if (p > position) stored = Variant(static_cast<int32_t>(p - 1));
        }
    } catch (...) {
        // An unknown key or position removes nothing.
    }
}

Variant clsColeccion::Item(const Variant& p_varClave) const {
    try {
        if (!colElementos_) return Variant();
        return colElementos_->Item(p_varClave);
    } catch (...) {
        return Variant();
    }
}

std::string clsColeccion::strClave(int32_t p_lngIndice) const {
    try {
        if (!colClaves_ || p_lngIndice < 1 || p_lngIndice > colClaves_->Count()) return "";
        return colClaves_->Item(static_cast<long>(p_lngIndice)).toString();
    } catch (...) {
        return "";
    }
}

int32_t clsColeccion::lngIndice(const std::string& p_strClave) const {
    try {
        if (!colIndices_ || !colIndices_->Exists(p_strClave)) return 0;
        return colIndices_->Item(p_strClave).toLong();
    } catch (...) {
        return 0;
    }
}

int32_t clsColeccion::lngCount() const {
    return colElementos_ ? static_cast<int32_t>(colElementos_->Count()) : 0;
}

void clsColeccion::Clear() {
    FuncionesBasicas::lngBorrarColeccion(colElementos_);
    FuncionesBasicas::lngBorrarColeccion(colClaves_);
    FuncionesBasicas::lngBorrarColeccion(colIndices_);
}
