// The compact listing line.
#include "app/listings/LineaListado.h"

#include <charconv>
#include <utility>

#include "platform/collection.h"
#include "platform/error.h"

// Keeps a listing line as one text buffer plus a 32-bit entry per cell. DisenoLinea turns a key or
// counter into a column position, and LineaListado packs that position with the end of the cell's
// text. A cell's start is the end of the entry before it, so entries must stay in the order their
// texts were appended. Lookups scan both lists from the front.
DisenoLinea::DisenoLinea(std::vector<int32_t> p_Contadores)
    : contadores_(std::move(p_Contadores)) {
    // A position is one byte of a cell's entry.
    if (contadores_.size() > 255) vbRaise(vberr::InvalidCall);
}

int DisenoLinea::posicion(int32_t p_lngContador) const {
    for (size_t i = 0; i < contadores_.size(); ++i)
        if (contadores_[i] == p_lngContador) return static_cast<int>(i);
    return -1;
}

int DisenoLinea::posicion(std::string_view p_strClave) const {
    // Keys compare without regard to case; the counter is plain decimal, so "K_07" is
    // another key than "K_7".
    if (p_strClave.size() < 3 || (p_strClave[0] != 'K' && p_strClave[0] != 'k')
        || p_strClave[1] != '_')
        return -1;
    // The size check above leaves at least one character here, so front() is valid.
    std::string_view n = p_strClave.substr(2);
    const bool negativo = n.front() == '-';
    std::string_view digitos = negativo ? n.substr(1) : n;
    if (digitos.empty() || (digitos.size() > 1 && digitos.front() == '0')
        || (negativo && digitos == "0"))
        return -1;
    int32_t contador = 0;
    // A number beyond int32_t sets ec, and trailing characters, as in "K_12x", leave fin short of
    // the end; both give -1.
    auto [fin, ec] = std::from_chars(n.data(), n.data() + n.size(), contador);
    if (ec != std::errc() || fin != n.data() + n.size()) return -1;
    return posicion(contador);
}

LineaListado::LineaListado(std::shared_ptr<const DisenoLinea> p_Diseno)
    : diseno_(std::move(p_Diseno)) {
    celdas_.reserve(diseno_->columnas());
}

void LineaListado::Add(std::string_view p_strTexto, std::string_view p_strClave) {
    ponerEn(p_strTexto, diseno_->posicion(p_strClave));
}

void LineaListado::AddEn(std::string_view p_strTexto, size_t p_intPosicion) {
    // Two columns of one counter share a key: the second finds the first one's place taken.
    ponerEn(p_strTexto, diseno_->posicion(diseno_->contador(p_intPosicion)));
}

// The checks all come before the first change, so a refused cell leaves the line as it was.
void LineaListado::ponerEn(std::string_view p_strTexto, int p_intPosicion) {
    if (p_intPosicion < 0) vbRaise(vberr::InvalidCall);
    std::string_view ya;
    if (enPosicion(p_intPosicion, ya)) vbRaise(vberr::DuplicateKey);
    // The end offset has 24 bits in the entry, so the buffer may reach 16,777,215 bytes at most.
    if (texto_.size() + p_strTexto.size() >= (1u << 24)) vbRaise(vberr::Overflow);
    texto_ += p_strTexto;
    // "AB" at position 3 gives 2 * 256 + 3 = 515; "XYZ" then added at position 0 gives 5 * 256 =
    // 1280 and reads back as bytes 2 to 4.
    celdas_.push_back(static_cast<uint32_t>(texto_.size()) << 8
                      | static_cast<uint32_t>(p_intPosicion));
}

bool LineaListado::enPosicion(int p_intPosicion, std::string_view& p_strTexto) const {
    uint32_t inicio = 0;
    for (uint32_t c : celdas_) {
        const uint32_t fin = c >> 8;
        if (static_cast<int>(c & 0xFF) == p_intPosicion) {
            // The view points into texto_, so adding another cell can invalidate it.
            p_strTexto = std::string_view(texto_).substr(inicio, fin - inicio);
            return true;
        }
        inicio = fin;
    }
    return false;
}

bool LineaListado::celda(int32_t p_lngContador, std::string_view& p_strTexto) const {
    const int p = diseno_->posicion(p_lngContador);
    return p >= 0 && enPosicion(p, p_strTexto);
}

std::string_view LineaListado::Item(std::string_view p_strClave) const {
    std::string_view t;
    // Position -1 matches no entry, so an unknown key and an absent cell raise the same error.
    if (!enPosicion(diseno_->posicion(p_strClave), t)) vbRaise(vberr::InvalidCall);
    return t;
}

std::string celdaListado(const Variant& p_Linea, std::string_view p_strClave) {
    if (p_Linea.isObject()) {
        auto linea = std::dynamic_pointer_cast<LineaListado>(p_Linea.toObject());
        if (linea) return std::string(linea->Item(p_strClave));
    }
    // Objects of another type also land here and are read as keyed collections.
    return p_Linea.toCollection()->Item(p_strClave).toString();
}
