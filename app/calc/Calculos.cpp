// The part computation of an invoice and its two rounding functions.
//
// Quotas and rates are worked out exactly on ten-thousandths (128-bit) and rounded once:
// going through floating point and four decimals first rounds twice and loses a cent now
// and then (2.99 at 0.5 % must give 0.01, 2.57 at 1.75 % must give 0.04).
#include "app/calc/Calculos.h"
#include "app/calc/calculo_partes.h"

#include <exception>
#include <memory>
#include <string>

#include "app/core/VELNO_MAIN.h"
#include "app/core/trampa.h"
#include "platform/error.h"
#include "platform/msgbox.h"

namespace {

constexpr __int128 kInt64Max = INT64_MAX;
constexpr __int128 kInt64Min = INT64_MIN;

bool fitsInt64(__int128 v) { return v >= kInt64Min && v <= kInt64Max; }

__int128 magnitude(Currency c) {
    __int128 v = c.raw();
    return v < 0 ? -v : v;
}

// What a part of an invoice has: an N.V. line, surcharges, an N.V. surcharge line.
struct Parte {
    const char* prefijo;
    bool N;
    bool S;
    bool NS;
    const char* sufijo = "";  // the rectification's parts end their names instead
};

// One run of a procedure: the working amounts live for the whole run, as the procedure's own
// variables would, so a failed read leaves the previous operand in place.
class Calculo {
public:
    Calculo(Collection& datos, const char* objeto, const char* titulo)
        : datos_(datos), objeto_(objeto), titulo_(titulo), gestor_(objGestorObjetos) {}

    void parte(const Parte& p) {
        prefijo_ = p.prefijo;
        sufijo_ = p.sufijo;
        // 1: total of the bases.
        sumar("TOTAL_BASES_IMP",
              p.N ? std::initializer_list<const char*>{"BASE_IMP_4", "BASE_IMP_7", "BASE_IMP_16",
                                                       "BASE_IMP_SIN_TIPO", "BASE_IMP_NV"}
                  : std::initializer_list<const char*>{"BASE_IMP_4", "BASE_IMP_7", "BASE_IMP_16",
                                                       "BASE_IMP_SIN_TIPO"});
        // 2: quotas at the VAT rates in force.
        cuota("BASE_IMP_4", 4, "CUOTA_4");
        cuota("BASE_IMP_7", 7, "CUOTA_7");
        cuota("BASE_IMP_16", 16, "CUOTA_16");
        // 3: total of the VAT quotas, the typed N.V. quota as typed.
        sumar(
            "TOTAL_CUOTAS",
            p.N ? std::initializer_list<const char*>{"CUOTA_4", "CUOTA_7", "CUOTA_16", "CUOTA_NV"}
                : std::initializer_list<const char*>{"CUOTA_4", "CUOTA_7", "CUOTA_16"});
        // 4: the rate of the N.V. line.
        if (p.N) tipoNV("BASE_IMP_NV", "CUOTA_NV", "TIPO_NV");
        // 5: surcharge quotas.
        if (p.S) {
            cuota("BASE_RE_05", Currency::fromRaw(5000), "CUOTA_RE_05");
            cuota("BASE_RE_1", 1, "CUOTA_RE_1");
            cuota("BASE_RE_4", 4, "CUOTA_RE_4");
            cuota("BASE_RE_175", Currency::fromRaw(17500), "CUOTA_RE_175");
        }
        // 6: the rate of the N.V. surcharge line.
        if (p.NS) tipoNV("BASE_RE_NV", "CUOTA_RE_NV", "TIPO_RE_NV");
        // 7: total of the surcharge quotas.
        if (p.S) {
            sumar("TOTAL_CUOTAS_RE",
                  p.NS ? std::initializer_list<const char*>{"CUOTA_RE_05", "CUOTA_RE_1",
                                                            "CUOTA_RE_4", "CUOTA_RE_NV",
                                                            "CUOTA_RE_175"}
                       : std::initializer_list<const char*>{"CUOTA_RE_05", "CUOTA_RE_1",
                                                            "CUOTA_RE_4", "CUOTA_RE_175"});
        }
        // 8 to 13: line totals.
        if (p.S) {
            sumar("TOTAL_LIN1", {"BASE_IMP_4", "CUOTA_4", "CUOTA_RE_05"});
            sumar("TOTAL_LIN2", {"BASE_IMP_7", "CUOTA_7", "CUOTA_RE_1"});
            sumar("TOTAL_LIN3", {"BASE_IMP_16", "CUOTA_16", "CUOTA_RE_4"});
        } else {
            sumar("TOTAL_LIN1", {"BASE_IMP_4", "CUOTA_4"});
            sumar("TOTAL_LIN2", {"BASE_IMP_7", "CUOTA_7"});
            sumar("TOTAL_LIN3", {"BASE_IMP_16", "CUOTA_16"});
        }
        sumar("TOTAL_LIN4", {"BASE_IMP_SIN_TIPO"});
        if (p.N) {
            if (p.NS)
                sumar("TOTAL_LIN5", {"BASE_IMP_NV", "CUOTA_NV", "CUOTA_RE_NV"});
            else
                sumar("TOTAL_LIN5", {"BASE_IMP_NV", "CUOTA_NV"});
        }
        if (p.S) sumar("TOTAL_LIN6", {"CUOTA_RE_175"});
        // 14: total of the part.
        if (p.N && p.S)
            sumar("TOTAL", {"TOTAL_LIN1", "TOTAL_LIN2", "TOTAL_LIN3", "TOTAL_LIN4", "TOTAL_LIN5",
                            "TOTAL_LIN6"});
        else if (p.N)
            sumar("TOTAL", {"TOTAL_LIN1", "TOTAL_LIN2", "TOTAL_LIN3", "TOTAL_LIN4", "TOTAL_LIN5"});
        else if (p.S)
            sumar("TOTAL", {"TOTAL_LIN1", "TOTAL_LIN2", "TOTAL_LIN3", "TOTAL_LIN4", "TOTAL_LIN6"});
        else
            sumar("TOTAL", {"TOTAL_LIN1", "TOTAL_LIN2", "TOTAL_LIN3", "TOTAL_LIN4"});
    }

private:
    // One step: a run-time error is shown and the run goes on.
    template <class F> void paso(F&& f) { trampa::paso(titulo_, std::forward<F>(f)); }

    Collection& instancia() {
        if (!gestor_) vbRaise(vberr::ObjectRequired);
        CollectionPtr inst = datos_.Item(std::string_view(objeto_)).toCollection();
        if (!inst) vbRaise(vberr::ObjectRequired);
        return *inst;
    }

    std::string nombre(const char* raiz) const { return prefijo_ + raiz + sufijo_; }

    void leer(const char* raiz, Currency& destino) {
        paso([&] { gestor_->RecuperarValor(objeto_, nombre(raiz), destino, instancia()); });
    }

    void escribir(const char* raiz) {
        paso([&] {
            Collection& inst = instancia();
            gestor_->AsignarValor(objeto_, nombre(raiz), Variant(resultado_), inst);
        });
    }

    void sumar(const char* destino, std::initializer_list<const char*> terminos) {
        resultado_ = Currency();
        for (const char* t : terminos) {
            leer(t, operando_);
            paso([&] { resultado_ = resultado_ + operando_; });
        }
        escribir(destino);
    }

    void cuota(const char* base, Currency tipo, const char* destino) {
        leer(base, operando_);
        paso([&] { resultado_ = curCuota(operando_, tipo); });
        escribir(destino);
    }
    void cuota(const char* base, int tipo, const char* destino) {
        cuota(base, Currency::fromRaw(static_cast<int64_t>(tipo) * Currency::Scale), destino);
    }

    // The N.V. rate rule: a quota larger than its base gives a rate of 0.
    void tipoNV(const char* base, const char* cuotaTecleada, const char* destino) {
        resultado_ = Currency();
        leer(base, baseNV_);
        leer(cuotaTecleada, cuotaNV_);
        paso([&] {
            if (magnitude(baseNV_) >= magnitude(cuotaNV_))
                resultado_ = curPorcentaje(baseNV_, cuotaNV_);
        });
        escribir(destino);
    }

    Collection& datos_;
    const char* objeto_;
    const char* titulo_;
    std::shared_ptr<clsgestorObjetos> gestor_;
    std::string prefijo_;
    std::string sufijo_;
    Currency resultado_;
    Currency operando_;
    Currency baseNV_;
    Currency cuotaNV_;
};

}  // namespace

Currency curCuota(Currency p_curBase, Currency p_curTipo) try {
    // base x rate in hundred-millionths; the product itself must be an amount.
    __int128 producto = static_cast<__int128>(p_curBase.raw()) * p_curTipo.raw();
    if (!fitsInt64(producto / Currency::Scale)) return Currency();
    // quota = base x rate / 100, in hundredths: producto / 10^8.
    int64_t centesimas = roundedDivide(producto, 100000000, Rounding::HalfAwayFromZero);
    __int128 raw = static_cast<__int128>(centesimas) * 100;
    if (!fitsInt64(raw)) return Currency();
    return Currency::fromRaw(static_cast<int64_t>(raw));
} catch (const VbError&) {
    return Currency();
}

Currency curPorcentaje(Currency p_curBase, Currency p_curCuota) try {
    if (!fitsInt64(static_cast<__int128>(p_curCuota.raw()) * 100)) return Currency();
    if (p_curBase.raw() == 0) return Currency();
    // rate = 100 x quota / base, in hundredths of a percent: 10^4 x quota / base.
    __int128 numerador = static_cast<__int128>(p_curCuota.raw()) * 10000;
    __int128 centesimas = numerador / p_curBase.raw();  // a first bound, before rounding
    if (!fitsInt64(centesimas * 100)) return Currency();
    int64_t redondeado = roundedDivide(numerador, p_curBase.raw(), Rounding::HalfAwayFromZero);
    __int128 raw = static_cast<__int128>(redondeado) * 100;
    if (!fitsInt64(raw)) return Currency();
    return Currency::fromRaw(static_cast<int64_t>(raw));
} catch (const VbError&) {
    return Currency();
}

void CalculosEmitida(Collection& Datos) {
    Calculo c(Datos, "EMITIDAS", "CalculosEmitida");
    c.parte({.prefijo = "", .N = false, .S = true, .NS = false});
}

void CalculosRecibida(Collection& Datos) {
    Calculo c(Datos, "RECIBIDAS", "CalculosRecibida");
    c.parte({.prefijo = "DED_", .N = true, .S = false, .NS = false});
    c.parte({.prefijo = "NO_DED_", .N = true, .S = true, .NS = true});
}

void CalcularPartesConSufijo(Collection& Datos, const char* p_strObjeto, const char* p_strTitulo,
                             std::initializer_list<const char*> p_Sufijos) {
    Calculo c(Datos, p_strObjeto, p_strTitulo);
    for (const char* s : p_Sufijos)
        c.parte({.prefijo = "", .N = true, .S = true, .NS = true, .sufijo = s});
}
