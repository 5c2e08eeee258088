// Test doubles of the object manager: definition rows and an in-memory storage object.
#include "objects/tests/fixture.h"

#include <algorithm>
#include <set>

#include "platform/text.h"

// The order must match columnasObjetos, because columnIndex finds a position in that list and
// booRecuperarDatos uses it to index these rows.
std::vector<std::string> Def::columns() const {
    return {OBJETO,    ORDEN,    CAMPO,   DES_CAS,  DES_EUS, TIPO,       OBLIGATORIO,
            VAL_DEF,   NUM,      TAG,     CONTADOR, PARTIDA, SUBPARTIDA, TIPO_DATO,
            DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL, ADMITE_NEG, CONTADOR_ALTERNATIVO,
            MODALIDAD};
}

const std::vector<std::string>& columnasObjetos() {
    static const std::vector<std::string> c = {"OBJETO",      "ORDEN",      "CAMPO",
                                               "DES_CAS",     "DES_EUS",    "TIPO",
                                               "OBLIGATORIO", "VAL_DEF",    "NUM",
                                               "TAG",         "CONTADOR",   "PARTIDA",
                                               "SUBPARTIDA",  "TIPO_DATO",  "DECIMALES",
                                               "TIPO_EXT",    "LON_EXT",    "TIPO_SAL",
                                               "LON_SAL",     "ADMITE_NEG", "CONTADOR_ALTERNATIVO",
                                               "MODALIDAD"};
    return c;
}

namespace {

size_t columnIndex(const std::string& name) {
    const auto& c = columnasObjetos();
    for (size_t i = 0; i < c.size(); ++i)
        if (text::iequals(c[i], name)) return i;
    // The list's size stands for an unknown name; booRecuperarDatos refuses the query when a
    // requested field has this value.
    return c.size();
}

// Numbers compare as numbers, texts without case, as the engine's NOCASE columns do.
bool lessValue(const std::string& a, const std::string& b) {
    // Numeric comparison puts "9" before "10", which text order would reverse. The length limit
    // keeps stoll within its range; longer digit strings compare as texts.
    if (text::isDigits(a) && text::isDigits(b) && a.size() < 18 && b.size() < 18)
        return std::stoll(a) < std::stoll(b);
    return text::ucase(a) < text::ucase(b);
}

}  // namespace

bool FakeAlmacen::booRecuperarDatos(Collection& p_Campos, Collection& p_Tablas, Collection&,
                                    Collection& p_CamposOrdenacion, Collection& p_Datos) {
    ++calls;
    // Clearing comes before the refusals, so a false result leaves no rows of an earlier query
    // behind.
    p_Datos.Clear();
    if (!answer) return false;
    if (p_Tablas.Count() != 1 || !text::iequals(p_Tablas.textAt(1), "OBJETOS")) return false;
    std::vector<size_t> fields, order;
    for (long i = 1; i <= p_Campos.Count(); ++i) fields.push_back(columnIndex(p_Campos.textAt(i)));
    for (long i = 1; i <= p_CamposOrdenacion.Count(); ++i)
        order.push_back(columnIndex(p_CamposOrdenacion.textAt(i)));
    for (size_t f : fields)
        if (f >= columnasObjetos().size()) return false;
    // Sorts a copy, so `rows` keeps the order in which the test added them. The sort is stable:
    // rows equal in the order columns stay in that order.
    std::vector<std::vector<std::string>> sorted = rows;
    std::stable_sort(sorted.begin(), sorted.end(), [&](const auto& a, const auto& b) {
        // The first order column in which two rows differ decides; later ones only break ties.
        for (size_t o : order) {
            if (lessValue(a[o], b[o])) return true;
            if (lessValue(b[o], a[o])) return false;
        }
        return false;
    });
    std::set<std::vector<std::string>> seen;
    for (const auto& r : sorted) {
        std::vector<std::string> out;
        for (size_t f : fields) out.push_back(text::trim(r[f]));
        // Duplicates are judged on the requested fields after trimming, so rows that differ only
        // in other columns give one result row. Sorting came first, so the earliest in the order
        // remains.
        if (!seen.insert(out).second) continue;
        auto row = Collection::create();
        // Values are added without keys, so the reader must fetch them by position, in the order
        // of p_Campos.
        for (const auto& v : out) row->Add(v);
        p_Datos.Add(row);
    }
    return true;
}
