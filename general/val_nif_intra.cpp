// Intra-community VAT numbers: the country table of lengths and digit-only forms.
#include "general/val_nif_intra.h"

#include <vector>

#include "platform/text.h"

namespace {

// Checks a VAT number against the length, and for some countries the digits-only form, listed for
// its country code. The validator trims both stored texts, finds the country's rule and applies
// it; no control digit is computed.
struct CountryRule {
    const char* code;
    std::vector<long> lengths;
    bool digitsOnly;
};

// Spain is not in it: its own identifiers go through the tax-identifier validator.
const std::vector<CountryRule>& countries() {
    static const std::vector<CountryRule> table = {
        {"DK", {8}, true},  {"FI", {8}, true},         {"LU", {8}, true},  {"IE", {8}, false},
        {"AT", {9}, false}, {"DE", {9}, true},         {"BE", {9}, true},  {"EL", {9}, true},
        {"PT", {9}, true},  {"FR", {11}, false},       {"IT", {11}, true}, {"NL", {12}, false},
        {"SE", {12}, true}, {"GB", {5, 9, 12}, false},
    };
    return table;
}

}  // namespace

// An empty number passes the digit loop and is refused by the length.
bool ClsValNifIntra::ComprobarNumeroNif(const std::string& number, long length) {
    for (char c : number)
        if (c < '0' || c > '9') return false;
    return text::len(number) == length;
}

bool ClsValNifIntra::booValidarNifIntracomunitario() const {
    std::string number = text::trim(strNifIntraComunitario_);
    std::string country = text::trim(strCodPais_);
    for (const CountryRule& rule : countries()) {
        if (country != rule.code) continue;
        // Only the first length is read here, so a digits-only country with several lengths would
        // need a change.
        if (rule.digitsOnly) return ComprobarNumeroNif(number, rule.lengths.front());
        long n = text::len(number);
        for (long length : rule.lengths)
            if (n == length) return true;
        return false;
    }
    // Unlisted codes, including lower-case ones, are refused.
    return false;
}
