// Date validator: reading the three parts in the order set, completing the century and
// checking the date against the calendar and the valid years.
#include "general/val_fecha.h"

#include "general/numeric_detail.h"
#include "general/trap.h"
#include "general/validacion.h"
#include "platform/date.h"
#include "platform/text.h"

using namespace general_detail;

namespace {

// Months with a 31st day, January to December.
const std::string Months31 = "SNSNSNSSNSNS";

// Century years need to be divisible by 400: 2000 is a leap year, 1900 is not.
bool leapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Fills one-digit parts alone; an empty text stays empty.
std::string twoDigits(const std::string& digits) {
    return text::len(digits) == 1 ? "0" + digits : digits;
}

}  // namespace

// estado_ has to exist before the reset runs, because a trapped failure there writes its error
// number into it.
clsValFecha::clsValFecha() : estado_(std::make_unique<clsValidacion>()) { Iniciar_Propiedades(); }

// Defaulted here, where clsValidacion is a complete type, as destroying estado_ requires.
clsValFecha::~clsValFecha() = default;

// Runs a member's body so that no ordinary failure reaches the caller: it shows a box and leaves
// error 100, apart from the numbers 1 to 16 used for bad dates. Whatever the body had already
// changed stays changed.
template <class F> void clsValFecha::trapped(const std::string& title, F&& body) {
    if (auto failure = runTrapped(std::forward<F>(body))) {
        showFailure(*failure, title);
        estado_->intError(100);
    }
}

// Gate for the part getters: the value is handed out when the format was accepted, even if the
// date itself is impossible. After "31/02/2024" the day still reads 31.
template <class T> T clsValFecha::result(const char* title, T value, T empty) {
    T out = empty;
    trapped(std::string("Get_") + title, [&] {
        if (booFmt_Correcto()) out = value;
    });
    return out;
}

// Clears what the last analysis found, but not the settings (order, separator list, year limits)
// or estado_.
void clsValFecha::Iniciar_Propiedades() {
    trapped("Iniciar_Propiedades", [&] {
        booFallo_ = false;
        intNum_Digitos_Dia_ = 0;
        intDia_ = 0;
        strDia_.clear();
        intNum_Digitos_Mes_ = 0;
        intMes_ = 0;
        strMes_.clear();
        intNum_Digitos_Ano_ = 0;
        intAno_ = 0;
        strAno_.clear();
        booHay_Separador_ = false;
        // Reported as it is by strSeparador() for a date typed without separators;
        // booHay_Separador_ tells the two cases apart.
        strSeparador_ = "0";
        intAno_con_siglo_ = 0;
        strAno_con_Siglo_.clear();
    });
}

// Entry point of the analysis: the text goes to estado_, Analizar splits it into parts, and
// Validar checks them against the calendar if the split succeeded. The getters then read the
// stored parts.
void clsValFecha::strValor(const std::string& p_strValor) {
    trapped("Let_strValor", [&] {
        estado_->strValor(p_strValor);
        // An empty or already analysed text stops here. The old parts may remain in the fields,
        // but the getters hide them while the format verdict is false.
        if (!estado_->needsAnalysis()) return;
        Iniciar_Propiedades();
        if (Analizar()) Validar();
        // Marks the text as analysed; without it, assigning the same text again would repeat the
        // work.
        estado_->booValor_Cambiado(false);
    });
}

std::string clsValFecha::strValor() const { return estado_->strValor(); }
int16_t clsValFecha::intError() const { return estado_->intError(); }
bool clsValFecha::booFmt_Correcto() const { return estado_->booFormato_Correcto(); }
bool clsValFecha::booVal_Correcto() const { return estado_->booValor_Correcto(); }

// Reads the three parts in the order set by Formato_, each starting where the previous one ended.
// "01022020" gives day at 1, month at 3, year at 5 and ends at 9, one past the text, which is what
// acceptance requires.
bool clsValFecha::Analizar() {
    bool ok = false;
    trapped("[ValFecha]Analizar", [&] {
        const std::string t = estado_->strValor();
        Field order[3];
        if (Formato_ == tipffDDMMAAAA) {
            order[0] = Field::Day, order[1] = Field::Month, order[2] = Field::Year;
        } else if (Formato_ == tipffaaaammdd) {
            order[0] = Field::Year, order[1] = Field::Month, order[2] = Field::Day;
        } else {
            // An order other than these two fails without setting an error number.
            return;
        }
        size_t pos = 1;
        for (int i = 0; i < 3; ++i) {
            // A failed part returns 0, and the parts after it are not read.
            if (pos == 0 || estado_->intError() > 0) return;
            pos = AnalizarParte(order[i], i == 0, pos);
        }
        if (pos == 0) return;
        if (pos > static_cast<size_t>(text::len(t))) {
            estado_->booFormato_Correcto(true);
            // Comes before Validar, which compares the completed year with the limits.
            Asignar_Siglo_Ano();
            ok = true;
        } else {
            // Characters are left over, as in "01/02/20201", where the year stops after four
            // digits.
            estado_->intError(4);
        }
    });
    return ok;
}

// Reads one part from `pos` (1-based); the position where the next part starts, 0 on failure.
size_t clsValFecha::AnalizarParte(Field part, bool first, size_t pos) {
    const char* title = part == Field::Day     ? "[ValFecha]Analizar_Dia"
                        : part == Field::Month ? "[ValFecha]Analizar_Mes"
                                               : "[ValFecha]Analizar_Ano";
    // Stays 0 on a bad part and on a trapped failure alike, so the caller needs one test for both.
    size_t next = 0;
    trapped(title, [&] {
        std::vector<std::string> t = text::chars(estado_->strValor());
        const size_t maxDigits = part == Field::Year ? 4 : 2;
        std::string digits;
        size_t i = pos;
        bool failed = false;
        for (; i <= t.size(); ++i) {
            const std::string& c = t[i - 1];
            if (isDigit(c)) {
                // The part is full, and i stays on this digit so that the next part starts with
                // it. This is how dates without separators are split.
                if (digits.size() == maxDigits) break;
                digits += c;
                continue;
            }
            if (part == Field::Month) {
                // The second separator must equal the first: "5/3-24" fails with error 2. Without
                // a first separator, a non-digit in the month is an error.
                if (booHay_Separador_ && c == strSeparador_) {
                    ++i;
                    break;
                }
            } else if (first
                       && (strSeparadores_Validos_.empty()
                           || text::instr(strSeparadores_Validos_, c) > 0)) {
                // The part read first decides the separator for the whole date; an empty list
                // accepts any non-digit. In the last part a non-digit is always an error.
                booHay_Separador_ = true;
                strSeparador_ = c;
                ++i;
                break;
            }
            failed = true;
            break;
        }
        // Also catches a part with no digits, such as "/03/2024" or a text that ends too early.
        // The number names the part, not its position.
        if (failed || digits.empty()) {
            estado_->intError(part == Field::Day ? 1 : part == Field::Month ? 2 : 3);
            return;
        }
        // At most four digits get here, so the largest value, 9999, fits in 16 bits.
        int16_t value = static_cast<int16_t>(std::stoi(digits));
        int16_t count = static_cast<int16_t>(digits.size());
        // The digits are kept as typed beside the value, and their count later tells the year "24"
        // from "0024".
        switch (part) {
        case Field::Day: intDia_ = value, strDia_ = digits, intNum_Digitos_Dia_ = count; break;
        case Field::Month: intMes_ = value, strMes_ = digits, intNum_Digitos_Mes_ = count; break;
        case Field::Year: intAno_ = value, strAno_ = digits, intNum_Digitos_Ano_ = count; break;
        }
        next = i;
    });
    return next;
}

void clsValFecha::Asignar_Siglo_Ano() {
    trapped("Asignar_Siglo_Ano", [&] {
        // One reading of a short year for the validator and every other reader of dates.
        intAno_con_siglo_ =
            static_cast<int16_t>(Date::yearWithCentury(intAno_, intNum_Digitos_Ano_));
        std::string siglo = std::to_string(intAno_con_siglo_);
        // Four typed digits are kept as text, because "0987" converted from its number would lose
        // the zero.
        strAno_con_Siglo_ = intNum_Digitos_Ano_ >= 4 ? strAno_ : siglo;
    });
}

// The first failed check gives the error, so the order matters: the month range is settled before
// the month indexes Months31. 31 February gives 14, 30 February 15, and 29 February 2023 gives 16.
void clsValFecha::Validar() {
    int16_t error = 0;
    if (intDia_ == 0 || intDia_ > 31)
        error = 10;
    else if (intMes_ == 0 || intMes_ > 12)
        error = 11;
    else if (intAno_con_siglo_ > intAno_Mayor_Valido_)
        error = 12;
    else if (intAno_con_siglo_ < intAno_Menor_Valido_)
        error = 13;
    else if (intDia_ == 31 && Months31[static_cast<size_t>(intMes_ - 1)] != 'S')
        error = 14;
    else if (intMes_ == 2 && intDia_ == 30)
        error = 15;
    else if (intMes_ == 2 && intDia_ == 29 && !leapYear(intAno_con_siglo_))
        error = 16;
    // The value verdict counts only together with the format verdict, which Analizar has already
    // set.
    if (error != 0)
        estado_->intError(error);
    else
        estado_->booValor_Correcto(true);
}

void clsValFecha::reanalyse() {
    if (!estado_->booValor_Iniciado()) return;
    // The text itself is unchanged, so without this flag strValor would return before analysing it
    // under the new settings.
    estado_->booValor_Cambiado(true);
    strValor(estado_->strValor());
}

// Takes the first character of the argument unless it is missing, empty or a space; then the
// separator typed in the date, and "/" if there was none.
std::string clsValFecha::separatorFor(const Variant& p_strSeparador) {
    if (!p_strSeparador.isMissing()) {
        std::string given = text::left(p_strSeparador.toString(), 1);
        if (!given.empty() && given != " ") return given;
    }
    return booHay_Separador_ ? strSeparador_ : "/";
}

// Layouts.

std::string clsValFecha::strFechaS_ddmmaa(const Variant& p_strSeparador) {
    // Assigned in one step at the end, so a rejected format or a trapped failure returns an empty
    // text. "5/3/24" comes out as "05/03/24".
    std::string out;
    trapped("Get_strFechaS_ddmmaa", [&] {
        if (!booFmt_Correcto()) return;
        std::string s = separatorFor(p_strSeparador);
        out = strDia_dd() + s + strMes_mm() + s + strAno_aa();
    });
    return out;
}

std::string clsValFecha::strFechaS_ddmmaaaa(const Variant& p_strSeparador) {
    std::string out;
    trapped("Get_strFechaS_ddmmaaaa", [&] {
        if (!booFmt_Correcto()) return;
        std::string s = separatorFor(p_strSeparador);
        out = strDia_dd() + s + strMes_mm() + s + strAno_con_Siglo();
    });
    return out;
}

std::string clsValFecha::strFechaS_aammdd(const Variant& p_strSeparador) {
    std::string out;
    trapped("Get_strFechaS_aammdd", [&] {
        if (!booFmt_Correcto()) return;
        std::string s = separatorFor(p_strSeparador);
        out = strAno_aa() + s + strMes_mm() + s + strDia_dd();
    });
    return out;
}

std::string clsValFecha::strFechaS_aaaammdd(const Variant& p_strSeparador) {
    std::string out;
    trapped("Get_strFechaS_aaaammdd", [&] {
        if (!booFmt_Correcto()) return;
        std::string s = separatorFor(p_strSeparador);
        out = strAno_con_Siglo() + s + strMes_mm() + s + strDia_dd();
    });
    return out;
}

std::string clsValFecha::strFecha_ddmmaa() {
    return booFmt_Correcto() ? strDia_dd() + strMes_mm() + strAno_aa() : "";
}

std::string clsValFecha::strFecha_ddmmaaaa() {
    return booFmt_Correcto() ? strDia_dd() + strMes_mm() + strAno_con_Siglo() : "";
}

// Writes the date in the same order in which Formato_ has it read, always with a completed year.
std::string clsValFecha::strFecha() {
    if (Formato_ == tipffDDMMAAAA) return strFecha_ddmmaaaa();
    if (Formato_ == tipffaaaammdd) return strFecha_aaaammdd();
    return "";
}

std::string clsValFecha::strFechaS() {
    if (Formato_ == tipffDDMMAAAA) return strFechaS_ddmmaaaa();
    if (Formato_ == tipffaaaammdd) return strFechaS_aaaammdd();
    return "";
}

Variant clsValFecha::strFecha_aammdd() {
    // A rejected format gives an empty Variant here, where the sibling layouts give an empty text.
    if (!booFmt_Correcto()) return Variant();
    return Variant(strAno_aa() + strMes_mm() + strDia_dd());
}

std::string clsValFecha::strFecha_aaaammdd() {
    return booFmt_Correcto() ? strAno_con_Siglo() + strMes_mm() + strDia_dd() : "";
}

// Parts.

int16_t clsValFecha::intDia() { return result<int16_t>("intDia", intDia_, 0); }
int16_t clsValFecha::intNum_Digitos_Dia() {
    return result<int16_t>("intNum_Digitos_Dia", intNum_Digitos_Dia_, 0);
}
int16_t clsValFecha::intNum_Digitos_Mes() {
    return result<int16_t>("intNum_Digitos_Mes", intNum_Digitos_Mes_, 0);
}
int16_t clsValFecha::intNum_Digitos_Ano() {
    return result<int16_t>("intNum_Digitos_Ano", intNum_Digitos_Ano_, 0);
}
int16_t clsValFecha::intMes() { return result<int16_t>("intMes", intMes_, 0); }
int16_t clsValFecha::intAno() { return result<int16_t>("intAno", intAno_, 0); }
int16_t clsValFecha::intAno_con_siglo() {
    return result<int16_t>("intAno_con_Siglo", intAno_con_siglo_, 0);
}
std::string clsValFecha::strDia() { return result<std::string>("strDia", strDia_, ""); }
bool clsValFecha::booHay_Separador() {
    return result<bool>("booHay_Separador", booHay_Separador_, false);
}
std::string clsValFecha::strMes() { return result<std::string>("strMes", strMes_, ""); }
std::string clsValFecha::strSeparador() {
    return result<std::string>("strSeparador", strSeparador_, "");
}
std::string clsValFecha::strAno() { return result<std::string>("strAno", strAno_, ""); }
std::string clsValFecha::strMes_mm() {
    return result<std::string>("strMes_mm", twoDigits(strMes_), "");
}
std::string clsValFecha::strDia_dd() {
    return result<std::string>("strDia_dd", twoDigits(strDia_), "");
}
std::string clsValFecha::strAno_aaaa() { return booFmt_Correcto() ? strAno_con_Siglo_ : ""; }
std::string clsValFecha::strAno_aa() {
    if (!booFmt_Correcto() || strAno_con_Siglo_.empty()) return "";
    // Cut from the completed year, so "2024" and "24" both give "24".
    return text::right(strAno_con_Siglo_, 2);
}
std::string clsValFecha::strAno_con_Siglo() {
    return result<std::string>("strAno_con_Siglo", strAno_con_Siglo_, "");
}

// Settings.

void clsValFecha::strSeparadores_Validos(const std::string& p_strSeparadores) {
    trapped("Let_strSeparadores_Validos", [&] {
        if (p_strSeparadores == strSeparadores_Validos_) return;
        strSeparadores_Validos_ = p_strSeparadores;
        // The stored text is judged again at once, so the verdicts and parts may change without a
        // new strValor call.
        reanalyse();
    });
}

void clsValFecha::Formato(tipFormatoFecha p_Formato) {
    trapped("Let_Formato", [&] {
        if (p_Formato == Formato_) return;
        Formato_ = p_Formato;
        // The same digits can turn invalid: "01022020" read year first gives month 20, hence error
        // 11.
        reanalyse();
    });
}

std::string clsValFecha::strSeparadores_Validos() const { return strSeparadores_Validos_; }
tipFormatoFecha clsValFecha::Formato() const { return Formato_; }
int16_t clsValFecha::intAno_Menor_Valido() const { return intAno_Menor_Valido_; }
int16_t clsValFecha::intAno_Mayor_Valido() const { return intAno_Mayor_Valido_; }

void clsValFecha::intAno_Mayor_Valido(int16_t p_intAno) {
    trapped("Let_intAno_Mayor_Valido", [&] {
        // An unusable limit is ignored without an error. The upper limit must stay above the lower
        // one, so to move a range of 1900-2000 to 2010-2020 the upper limit has to be set first.
        if (p_intAno < 1500 || p_intAno > 2500 || p_intAno == intAno_Mayor_Valido_
            || p_intAno <= intAno_Menor_Valido_)
            return;
        intAno_Mayor_Valido_ = p_intAno;
        reanalyse();
    });
}

void clsValFecha::intAno_Menor_Valido(int16_t p_intAno) {
    trapped("Let_intAno_Menor_Valido", [&] {
        // Mirror of the upper limit's rule: to move the range down past its present start, set
        // this limit first.
        if (p_intAno < 1500 || p_intAno > 2500 || p_intAno == intAno_Menor_Valido_
            || p_intAno >= intAno_Mayor_Valido_)
            return;
        intAno_Menor_Valido_ = p_intAno;
        reanalyse();
    });
}
