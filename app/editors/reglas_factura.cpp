// The amount rules of an invoice, without a window.
#include "app/editors/reglas_factura.h"

#include "platform/text.h"

namespace reglas {

namespace {

// Currency() is zero. The rules compare sizes through this, so credit invoices with negative
// amounts obey the same limits as positive ones.
Currency absoluto(Currency c) { return c < Currency() ? -c : c; }

std::vector<std::string> conPrefijo(const std::string& prefijo,
                                    std::initializer_list<const char*> nombres) {
    std::vector<std::string> v;
    // "DED_" and "BASE_IMP_4" give "DED_BASE_IMP_4"; with an empty prefix the name stays bare.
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
    // The order decides which property gets the focus, since the rules return at the first pair
    // that fails.
    return {{p + "BASE_IMP_4", p + "BASE_RE_05"},
            {p + "BASE_IMP_7", p + "BASE_RE_1"},
            {p + "BASE_IMP_16", p + "BASE_RE_4"},
            {p + "BASE_IMP_16", p + "BASE_RE_175"}};
}

std::vector<Par> observaciones(const std::string& p) {
    std::vector<Par> v{{p + "BASE_IMP_4", p + "DESC_DET_4"},
                       {p + "BASE_IMP_7", p + "DESC_DET_7"},
                       {p + "BASE_IMP_16", p + "DESC_DET_16"},
                       {p + "BASE_IMP_SIN_TIPO", p + "DESC_DET_SIN_TIPO"}};
    // An empty prefix means an issued invoice, which has no N.V. line: four lines there, five for
    // each part of a received one.
    if (!p.empty()) v.push_back({p + "BASE_IMP_NV", p + "DESC_DET_NV"});
    return v;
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
        // 100 with -5 fails and returns the second name; 0 with -5 passes, because both
        // comparisons are strict.
        if ((a > cero && b < cero) || (a < cero && b > cero)) return p.segundo;
    }
    return "";
}

// Equal sizes pass: -100 with -100 is accepted and -100 with -120 is not. A zero base rejects any
// surcharge base other than zero.
std::string recargoSobreBase(const LectorImporte& leer, const std::vector<Par>& pares) {
    for (const Par& p : pares)
        if (absoluto(leer(p.segundo)) > absoluto(leer(p.primero))) return p.segundo;
    return "";
}

std::string recargo175(const LectorImporte& leer, const std::string& p) {
    // The sum catches what the pair by pair check lets through: with a 16 % base of 100 and
    // surcharge bases of 60 and 60, each is below 100 but together they make 120. Signs are
    // dropped before adding, so 60 and -60 also count as 120.
    if (absoluto(leer(p + "BASE_RE_4")) + absoluto(leer(p + "BASE_RE_175"))
        > absoluto(leer(p + "BASE_IMP_16"))) {
        return p + "BASE_IMP_16";
    }
    return "";
}

std::vector<Par> paresNV(const std::string& p) {
    if (p.empty()) return {};
    std::vector<Par> v{{p + "BASE_IMP_NV", p + "CUOTA_NV"}};
    // Only the non-deductible part has the surcharge pair.
    if (p == "NO_DED_") v.push_back({p + "BASE_RE_NV", p + "CUOTA_RE_NV"});
    return v;
}

// Fails when just one side is zero: 50 with 0 fails, while 0 with 0 is an unused line and passes.
std::string nvIncompleta(const LectorImporte& leer, const std::vector<Par>& pares) {
    for (const Par& p : pares)
        if (leer(p.primero).isZero() != leer(p.segundo).isZero()) return p.primero;
    return "";
}

// The same comparison as recargoSobreBase, but it returns the first name, so the cursor goes to
// the base and not to the quota.
std::string cuotaSobreBase(const LectorImporte& leer, const std::vector<Par>& pares) {
    for (const Par& p : pares)
        if (absoluto(leer(p.segundo)) > absoluto(leer(p.primero))) return p.primero;
    return "";
}

const Cadena& cadenaEmitida() {
    // Built once, on the first call, and then shared by reference; callers can only read it.
    static const Cadena c = [] {
        Cadena c;
        c.importes = bases("");
        for (auto& b : basesRecargo("")) c.importes.push_back(b);
        c.paresSigno = paresRecargo("");
        // paresNV is not filled, and booValidar skips the N.V. rules when it is empty. The 16 %
        // base with each surcharge is checked here, and with their sum through prefijo175.
        c.paresRecargo = paresRecargo("");
        c.prefijo175 = "";
        c.totales = {"TOTAL"};
        c.observaciones = observaciones("");
        return c;
    }();
    return c;
}

const Cadena& cadenaRecibida() {
    static const Cadena c = [] {
        const std::string d = "DED_", n = "NO_DED_";
        Cadena c;
        // The deductible part contributes six amounts and no surcharge bases; the other part
        // contributes twelve, so any of eighteen can make the invoice valid.
        for (const char* s : {"BASE_IMP_4", "BASE_IMP_7", "BASE_IMP_16", "BASE_IMP_SIN_TIPO",
                              "BASE_IMP_NV", "CUOTA_NV"})
            c.importes.push_back(d + s);
        for (const char* s : {"BASE_IMP_4", "BASE_IMP_7", "BASE_IMP_16", "BASE_IMP_SIN_TIPO",
                              "BASE_IMP_NV", "CUOTA_NV", "BASE_RE_05", "BASE_RE_1", "BASE_RE_4",
                              "BASE_RE_NV", "BASE_RE_175", "CUOTA_RE_NV"})
            c.importes.push_back(n + s);
        // The surcharge pairs and the N.V. lines, the 16 % base with its 1.75 % surcharge last.
        c.paresSigno = {
            {n + "BASE_IMP_4", n + "BASE_RE_05"},  {n + "BASE_IMP_7", n + "BASE_RE_1"},
            {n + "BASE_IMP_16", n + "BASE_RE_4"},  {n + "BASE_IMP_NV", n + "BASE_RE_NV"},
            {d + "BASE_IMP_NV", d + "CUOTA_NV"},   {n + "BASE_IMP_NV", n + "CUOTA_NV"},
            {n + "BASE_RE_NV", n + "CUOTA_RE_NV"}, {n + "BASE_IMP_16", n + "BASE_RE_175"}};
        // The 16 % base is left to the 1.75 % rule.
        c.paresRecargo = {{n + "BASE_IMP_4", n + "BASE_RE_05"},
                          {n + "BASE_IMP_7", n + "BASE_RE_1"},
                          {n + "BASE_IMP_NV", n + "BASE_RE_NV"}};
        c.prefijo175 = n;
        c.paresNV = paresNV(d);
        // The deductible pair goes first, then the two non-deductible ones, so with several faults
        // the cursor lands on the deductible base.
        for (auto& p : paresNV(n)) c.paresNV.push_back(p);
        c.totales = {d + "TOTAL", n + "TOTAL"};
        c.observaciones = observaciones(d);
        for (auto& o : observaciones(n)) c.observaciones.push_back(o);
        return c;
    }();
    return c;
}

Currency limiteAgrupada() { return Currency::fromRaw(22538000); }

// A total equal to the limit is still accepted, and so is any negative total.
bool totalAgrupadaAdmitido(Currency total) { return !(total > limiteAgrupada()); }

std::string textoLimiteAgrupada() {
    // The sign is written as its UTF-8 bytes, so it does not depend on the encoding of the source.
    return text::replaceAll(limiteAgrupada().toDbText(), ".", ",") + " \xE2\x82\xAC";
}

}  // namespace reglas
