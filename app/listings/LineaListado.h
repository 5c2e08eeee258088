// A compact listing line: its display texts held by position in one buffer, found by the
// "K_" + counter keys of the line's record type without a collection item per cell.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/variant.h"

// The columns a builder fills, in its order, with the counters that make their keys.
class DisenoLinea {
public:
    explicit DisenoLinea(std::vector<int32_t> p_Contadores);
    size_t columnas() const { return contadores_.size(); }
    int32_t contador(size_t p_intPosicion) const { return contadores_.at(p_intPosicion); }
    // Position of the first column with that counter; -1 when none.
    int posicion(int32_t p_lngContador) const;
    // Position of the key "K_" + counter (as a keyed collection reads it); -1 when none.
    int posicion(std::string_view p_strClave) const;

private:
    std::vector<int32_t> contadores_;
};

class LineaListado : public Object {
public:
    explicit LineaListado(std::shared_ptr<const DisenoLinea> p_Diseno);

    // Adds the cell under its key. A key already in the line raises error 457 and adds
    // nothing (as a keyed collection does); a key outside the record type raises error 5.
    void Add(std::string_view p_strTexto, std::string_view p_strClave);
    // The same under the key of the column at that position of the design.
    void AddEn(std::string_view p_strTexto, size_t p_intPosicion);
    long Count() const { return static_cast<long>(celdas_.size()); }
    // The cell under the key; error 5 when the line has none.
    std::string_view Item(std::string_view p_strClave) const;
    // The cell of the column with that counter; false when the line lacks it.
    bool celda(int32_t p_lngContador, std::string_view& p_strTexto) const;

    const std::shared_ptr<const DisenoLinea>& diseno() const { return diseno_; }
    // The cells as the line keeps them, written out and read back by a spooled listing.
    const std::string& textoGuardado() const { return texto_; }
    std::string& textoGuardado() { return texto_; }
    const std::vector<uint32_t>& celdasGuardadas() const { return celdas_; }
    std::vector<uint32_t>& celdasGuardadas() { return celdas_; }

private:
    void ponerEn(std::string_view p_strTexto, int p_intPosicion);
    bool enPosicion(int p_intPosicion, std::string_view& p_strTexto) const;

    std::shared_ptr<const DisenoLinea> diseno_;
    std::string texto_;             // the cells one after another, in the order added
    std::vector<uint32_t> celdas_;  // per cell added: position (low byte), end in texto_
};

using LineaListadoPtr = std::shared_ptr<LineaListado>;

// The cell under a key of a listing line, compact or a keyed collection (lines built
// elsewhere keep working); error 5 when the line has no such cell.
std::string celdaListado(const Variant& p_Linea, std::string_view p_strClave);
