// Tax identifier validator: normalisation, personal and legal-entity analyses, control
// characters and the kind getters read from the type mark.
#include "general/val_nif.h"

#include "general/numeric_detail.h"
#include "general/trap.h"
#include "general/validacion.h"
#include "platform/text.h"

using namespace general_detail;

namespace {

// Checks Spanish tax identifiers of persons and legal entities and works out the control character
// each should end in. An assigned text is trimmed, upper-cased, perhaps zero-padded and stored in
// estado_, which also holds the verdicts and the error number. Analizar then tests the shape,
// computes the control characters and marks the type, and Validar compares the last character with
// them. Validar must come second, since it reads the flags and the format verdict that Analizar
// sets. The kind getters afterwards read the type mark, which means something only together with
// booPF_ or booPJ_.
const std::string PersonalTypes = "0KLXTMW";
// A letter's index here is its place in the type mark, as in PersonalTypes, so reordering either
// list moves the marks of both writer and getters together.
const std::string LegalEntityTypes = "ABCDEFGHNPQSW";
// The identity-card letters for remainders 1..22, then 0 (indexed from 1 by the remainder,
// 23 standing for 0).
const std::string PersonalLetters = "RWAGMYFPDXBNJZSQVHLCKET";
// Indexed from 0 by the control digit: 0 gives J, 4 gives D.
const std::string LegalEntityLetters = "JABCDEFGHI";
// Must be at least as long as the longer type list, now 13 letters, because MarcarTipo writes at
// the index found without a further check.
constexpr size_t MarkWidth = 15;

// Both bounds are inclusive and unchecked, so callers test the length first.
bool allDigits(const std::vector<std::string>& t, size_t from, size_t to) {
    for (size_t i = from; i <= to; ++i)
        if (!isDigit(t[i])) return false;
    return true;
}

}  // namespace

clsValNIF::clsValNIF() : estado_(std::make_unique<clsValidacion>()) {}

clsValNIF::~clsValNIF() = default;

// Returns false only when the step failed unexpectedly. An ordinary rejection inside the step
// still gives true, which is why the analyses report through their own ok variable.
template <class F> bool clsValNIF::trapped(const char* title, F&& step) {
    auto failure = runTrapped(std::forward<F>(step));
    if (!failure) return true;
    showFailure(*failure, std::string("[ValNif] ") + title);
    estado_->intError(static_cast<int16_t>(failure->number));
    return false;
}

void clsValNIF::strValor(const std::string& p_strValor) {
    Asignar_Valor(p_strValor, Kind::Automatic);
}
void clsValNIF::strValorNIF(const std::string& p_strValor) {
    Asignar_Valor(p_strValor, Kind::Personal);
}
void clsValNIF::strValorCIF(const std::string& p_strValor) {
    Asignar_Valor(p_strValor, Kind::LegalEntity);
}

// Padding applies to 1 to 8 characters, which keeps the zero counts below from going negative, and
// is skipped while booDesconocido_ is set.
void clsValNIF::Asignar_Valor(const std::string& texto, Kind kind) {
    trapped("Asignar_Valor", [&] {
        std::string t = text::ucase(text::trim(texto));
        long n = text::len(t);
        if (!booDesconocido_ && booAutoFormato_ && n >= 1 && n <= 8) {
            bool firstDigit = isDigit(text::left(t, 1));
            bool lastDigit = isDigit(text::right(t, 1));
            // Digits alone are filled to 8 places, leaving the control letter absent: "1234"
            // becomes "00001234", which the analyses reject as too short.
            if (firstDigit && lastDigit)
                t = std::string(static_cast<size_t>(8 - n), '0') + t;
            else if (firstDigit)
                t = std::string(static_cast<size_t>(9 - n), '0') + t;
            else
                t = text::left(t, 1) + std::string(static_cast<size_t>(9 - n), '0')
                    + text::mid(t, 2);
        }
        estado_->strValor(t);
        if (!estado_->needsAnalysis()) return;
        // Results of the previous text are cleared only once a new analysis is certain; after the
        // return above they still stand.
        booPJ_ = false;
        booPF_ = false;
        strLetra_Control_.clear();
        strDigito_Control_.clear();
        if (Analizar(kind)) {
            Validar(kind);
            if (kind == Kind::Automatic) ProbarComoCifTrasNif();
        }
        estado_->booValor_Cambiado(false);
    });
}

// In automatic mode the legal-entity analysis runs only if the personal one rejects the text, so
// at most one of booPF_ and booPJ_ is set here.
bool clsValNIF::Analizar(Kind kind) {
    bool ok = false;
    trapped("Analizar", [&] {
        if (!estado_->booValor_Iniciado()) return;
        bool asPersonal = false;
        bool asLegalEntity = false;
        if (kind != Kind::LegalEntity) asPersonal = AnalizarComoNif();
        if (kind == Kind::LegalEntity || (kind == Kind::Automatic && !asPersonal))
            asLegalEntity = AnalizarComoCif();
        if (asPersonal) {
            estado_->booFormato_Correcto(true);
            booPF_ = true;
        }
        if (asLegalEntity) {
            estado_->booFormato_Correcto(true);
            booPJ_ = true;
        }
        // An identifier flagged as unknown passes whatever its shape, possibly with neither kind
        // flag set.
        if (booDesconocido_) estado_->booFormato_Correcto(true);
        ok = estado_->booFormato_Correcto();
    });
    return ok;
}

// Returns the 1-based position of the type in its list, or 0 if it is not there. The old mark is
// wiped first, even on failure. For "PJ" and "B" the X goes to index 1 and the result is 2.
int clsValNIF::MarcarTipo(const std::string& kindCode, const std::string& typeChar) {
    strMarcaTipo_ = std::string(MarkWidth, ' ');
    const std::string* list = kindCode == "PF"   ? &PersonalTypes
                              : kindCode == "PJ" ? &LegalEntityTypes
                                                 : nullptr;
    if (!list || typeChar.size() != 1) return 0;
    size_t found = list->find(typeChar[0]);
    if (found == std::string::npos) return 0;
    strMarcaTipo_[found] = 'X';
    return static_cast<int>(found) + 1;
}

bool clsValNIF::AnalizarComoNif() {
    bool ok = false;
    trapped("AnalizarComoNif", [&] {
        std::vector<std::string> t = text::chars(estado_->strValor());
        if (t.size() > 9) {
            estado_->intError(1);
            return;
        }
        if (t.size() < 9) {
            estado_->intError(2);
            return;
        }
        // A leading digit belongs to the number and is marked as type "0"; a leading letter is
        // left out of the number, which then has seven digits.
        bool digitFirst = isDigit(t[0]);
        if (MarcarTipo("PF", digitFirst ? "0" : t[0]) == 0) {
            estado_->intError(4);
            return;
        }
        size_t from = digitFirst ? 0 : 1;
        if (!allDigits(t, from, 7)) {
            estado_->intError(5);
            return;
        }
        long number = 0;
        for (size_t i = from; i <= 7; ++i) number = number * 10 + (t[i][0] - '0');
        // The number 1 gets no letter, so it can never pass.
        if (number != 1) {
            // For 12345678 the remainder is 14, and the 14th letter is Z. A remainder of 0 becomes
            // 23 and gives T.
            long r = number % 23;
            if (r == 0) r = 23;
            strLetra_Control_ = PersonalLetters.substr(static_cast<size_t>(r - 1), 1);
        }
        ok = true;
    });
    return ok;
}

// The length test precedes any indexing. The ninth character is not examined here; Validar
// compares it.
bool clsValNIF::AnalizarComoCif() {
    bool ok = false;
    trapped("AnalizarComoCif", [&] {
        std::vector<std::string> t = text::chars(estado_->strValor());
        if (t.size() > 9) {
            estado_->intError(1);
            return;
        }
        if (t.size() < 9) {
            estado_->intError(2);
            return;
        }
        if (isDigit(t[0])) {
            estado_->intError(3);
            return;
        }
        if (MarcarTipo("PJ", t[0]) == 0) {
            estado_->intError(4);
            return;
        }
        if (!allDigits(t, 1, 7)) {
            estado_->intError(5);
            return;
        }
        int sum = 0;
        for (size_t i = 1; i <= 7; ++i) {
            int d = t[i][0] - '0';
            // Digits in even places count as they are; those in odd places are doubled and the two
            // digits of the result added. For 1234567 that is 2+2+6+4+1+6+5 = 26, so the control
            // digit is 4 and the letter D.
            if (i % 2 == 0) {
                sum += d;
            } else {
                int twice = 2 * d;
                sum += twice / 10 + twice % 10;
            }
        }
        // A sum ending in 0 gives 10, which must fold to 0 to stay a single digit and a valid
        // index.
        int c = 10 - sum % 10;
        if (c == 10) c = 0;
        // Type N gets no control digit, so only the letter can match.
        if (t[0] != "N") strDigito_Control_ = std::to_string(c);
        strLetra_Control_ = LegalEntityLetters.substr(static_cast<size_t>(c), 1);
        ok = true;
    });
    return ok;
}

void clsValNIF::Validar(Kind kind) {
    trapped("Validar", [&] {
        std::string last = text::right(estado_->strValor(), 1);
        bool accepted = false;
        if (kind != Kind::LegalEntity && booPF_ && strLetra_Control_ == last) accepted = true;
        // Types P, Q and S accept only the letter; other entities may end in either form. The test
        // on those types works only once the format verdict is set, because its getters check it.
        if (kind != Kind::Personal && booPJ_
            && ((strDigito_Control_ == last && !booPJOrganismoEstatalLocal())
                || strLetra_Control_ == last))
            accepted = true;
        if (booDesconocido_) accepted = true;
        if (accepted) estado_->booValor_Correcto(true);
    });
}

// A letter that is in both kind lists (W) makes a legal-entity identifier pass the personal
// analysis, where its control character cannot match; such a text is tried as a legal
// entity too, and the personal result stands unless that attempt accepts it.
void clsValNIF::ProbarComoCifTrasNif() {
    // W1234567D shows the case: the personal letter would be L, but D is right for a legal entity.
    if (!booPF_ || estado_->booValor_Correcto() || booDesconocido_) return;
    const std::string first = text::left(estado_->strValor(), 1);
    if (first.empty() || LegalEntityTypes.find(first) == std::string::npos) return;
    // AnalizarComoCif overwrites these members, so they are saved to be put back if the second
    // attempt is not accepted.
    const bool pf = booPF_;
    const std::string letra = strLetra_Control_, digito = strDigito_Control_;
    const std::string marca = strMarcaTipo_;
    const int16_t error = estado_->intError();

    booPF_ = false;
    strLetra_Control_.clear();
    strDigito_Control_.clear();
    if (AnalizarComoCif()) {
        // Validar ignores the entity control characters unless this flag is set first.
        booPJ_ = true;
        Validar(Kind::LegalEntity);
        if (estado_->booValor_Correcto()) return;
    }
    booPJ_ = false;
    booPF_ = pf;
    strLetra_Control_ = letra;
    strDigito_Control_ = digito;
    strMarcaTipo_ = marca;
    estado_->booFormato_Correcto(true);
    estado_->intError(error);
}

// Kind getters read the type mark at the letter's place in its kind's list.
bool clsValNIF::personalKind(char letter) const {
    if (!booPF()) return false;
    // The size test also covers a letter not found (npos) and a mark still empty before the first
    // analysis.
    size_t p = PersonalTypes.find(letter);
    return p < strMarcaTipo_.size() && strMarcaTipo_[p] == 'X';
}

bool clsValNIF::legalKind(char letter) const {
    if (!booPJ()) return false;
    size_t p = LegalEntityTypes.find(letter);
    return p < strMarcaTipo_.size() && strMarcaTipo_[p] == 'X';
}

// "0" stands for an identifier that starts with a digit.
bool clsValNIF::booPFNormal() const { return personalKind('0'); }
bool clsValNIF::booPFMenorDeEdad() const { return personalKind('K'); }
bool clsValNIF::booPFResidenteEnExtranjero() const { return personalKind('L'); }
bool clsValNIF::booPFExtranjeroConNie() const { return personalKind('X'); }
bool clsValNIF::booPFExtranjeroConNieNoResidente() const { return personalKind('M'); }
bool clsValNIF::booPFExtranjeroSinNie() const { return personalKind('T'); }
bool clsValNIF::booPFProvisionalToz() const { return personalKind('W'); }
bool clsValNIF::booPJSociedadAnonima() const { return legalKind('A'); }
bool clsValNIF::booPJSociedadLimitada() const { return legalKind('B'); }
bool clsValNIF::booPJSociedadColectiva() const { return legalKind('C'); }
bool clsValNIF::booPJSociedadComanditaria() const { return legalKind('D'); }
bool clsValNIF::booPJComunidadDeBienes() const { return legalKind('E'); }
bool clsValNIF::booPJSociedadCooperativa() const { return legalKind('F'); }
bool clsValNIF::booPJAsociacion() const { return legalKind('G'); }
bool clsValNIF::booPJComunidadDePropietarios() const { return legalKind('H'); }
bool clsValNIF::booPJEntidadNoResidente() const { return legalKind('N'); }
bool clsValNIF::booPJCorporacionLocal() const { return legalKind('P'); }
bool clsValNIF::booPJOrganismoAutonomo() const { return legalKind('Q'); }
bool clsValNIF::booPJOrganoDeLaAdministracion() const { return legalKind('S'); }
bool clsValNIF::booPJOrganismoEstatalLocal() const {
    return booPJCorporacionLocal() || booPJOrganismoAutonomo() || booPJOrganoDeLaAdministracion();
}
bool clsValNIF::booPJProvisionalToz() const { return legalKind('W'); }

bool clsValNIF::booDesconocido() const { return booDesconocido_; }

// The text is unchanged, so the changed flag is raised by hand before assigning it again. The new
// pass is automatic even if the text came in through strValorNIF or strValorCIF.
void clsValNIF::booDesconocido(bool p_booDesconocido) {
    if (p_booDesconocido == booDesconocido_) return;
    booDesconocido_ = p_booDesconocido;
    if (estado_->booValor_Iniciado()) {
        estado_->booValor_Cambiado(true);
        Asignar_Valor(estado_->strValor(), Kind::Automatic);
    }
}

int16_t clsValNIF::intError() const { return estado_->intError(); }
std::string clsValNIF::strValor() const { return estado_->strValor(); }
bool clsValNIF::booVal_Correcto() const { return estado_->booValor_Correcto(); }
bool clsValNIF::booAutoFormato() const { return booAutoFormato_; }
// Takes effect at the next assignment; the stored text is not padded again.
void clsValNIF::booAutoFormato(bool p_booAutoFormato) { booAutoFormato_ = p_booAutoFormato; }
bool clsValNIF::booFmt_Correcto() const { return estado_->booFormato_Correcto(); }
bool clsValNIF::booPJ() const { return booFmt_Correcto() && booPJ_; }
std::string clsValNIF::strLetra_Control() const {
    return booFmt_Correcto() ? strLetra_Control_ : "";
}
std::string clsValNIF::strDigito_Control() const {
    return booFmt_Correcto() ? strDigito_Control_ : "";
}
bool clsValNIF::booPF() const { return booFmt_Correcto() && booPF_; }
