// Language texts: a collection of texts keyed by language code, made on first use.
#include "general/texto_idioma.h"

#include "platform/text.h"

void clsTextoIdioma::Add(const std::string& p_strIdioma, const std::string& p_strTexto) {
    try {
        if (!colTextos_) colTextos_ = Collection::create();
        colTextos_->Add(Variant(text::trim(p_strTexto)), p_strIdioma);
    } catch (...) {
        // A code already present keeps its first text.
    }
}

int16_t clsTextoIdioma::intCount() const {
    return colTextos_ ? static_cast<int16_t>(colTextos_->Count()) : 0;
}

std::string clsTextoIdioma::strTexto(const std::string& p_strIdioma) const {
    try {
        if (!colTextos_ || !colTextos_->Exists(p_strIdioma)) return "";
        return colTextos_->Item(p_strIdioma).toString();
    } catch (...) {
        return "";
    }
}
