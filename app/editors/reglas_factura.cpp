// The amount rules of an invoice, without a window.
#include "app/editors/reglas_factura.h"

#include "platform/text.h"

namespace reglas {

namespace {

Currency absoluto(Currency c) { return c < Currency() ? -c : c; }

std::vector<std::string> conPrefijo(const std::string& prefijo,
                                    std::initializer_list<const char*> nombres) {
    std::vector<std::string> v;
    for (const char* n : nombres) v.push_back(prefijo + n);
    return v;
}

}  // namespace

std::vector<std::string> bases(const std::string& p) {
    return conPrefijo(p, {"BASE_IMP_4", "BASE_IMP_7", "BASE_IMP_16", "BASE_IMP_SIN_TIPO"});
}

std::vector<std::string> basesRecargo(const std::string& p) {
    return conPrefijo(p, {"BASE_RE_05", "BASE_RE_1", "BASE_RE_4", "BASE_RE_175"});
}

std::vector<Par> paresRecargo(const std::string& p) {
    return {{p + "BASE_IMP_4", p + "BASE_RE_05"},
            {p + "BASE_IMP_7", p + "BASE_RE_1"},
            {p + "BASE_IMP_16", p + "BASE_RE_4"},
            {p + "BASE_IMP_16", p + "BASE_RE_175"}};
}

std::vector<Par> observaciones(const std::string& p) {
    return {{p + "BASE_IMP_4", p + "DESC_DET_4"},
            {p + "BASE_IMP_7", p + "DESC_DET_7"},
            {p + "BASE_IMP_16", p + "DESC_DET_16"},
            {p + "BASE_IMP_SIN_TIPO", p + "DESC_DET_SIN_TIPO"}};
}

bool hayImportes(const LectorImporte& leer, const std::vector<std::string>& lista) {
    for (const auto& nombre : lista)
        if (!leer(nombre).isZero()) return true;
    return false;
}

std::string signoOpuesto(const LectorImporte& leer, const std::vector<Par>& pares) {
    const Currency cero;
    for (const Par& p : pares) {
        Currency a = leer(p.primero), b = leer(p.segundo);
        if ((a > cero && b < cero) || (a < cero && b > cero)) return p.segundo;
    }
    return "";
}

std::string recargoSobreBase(const LectorImporte& leer, const std::vector<Par>& pares) {
    for (const Par& p : pares)
        if (absoluto(leer(p.segundo)) > absoluto(leer(p.primero))) return p.segundo;
    return "";
}

std::string recargo175(const LectorImporte& leer, const std::string& p) {
    if (absoluto(leer(p + "BASE_RE_4")) + absoluto(leer(p + "BASE_RE_175")) >
        absoluto(leer(p + "BASE_IMP_16"))) {
        return p + "BASE_IMP_16";
    }
    return "";
}

Currency limiteAgrupada() { return Currency::fromRaw(22538000); }

bool totalAgrupadaAdmitido(Currency total) { return !(total > limiteAgrupada()); }

std::string textoLimiteAgrupada() {
    return text::replaceAll(limiteAgrupada().toDbText(), ".", ",") + " \xE2\x82\xAC";
}

}  // namespace reglas
