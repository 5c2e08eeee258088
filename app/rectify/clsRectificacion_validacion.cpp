// The rectification editor's validation: the rules a rectification must pass before it is
// saved, each with its message and the box that takes the focus, and the values computed
// from it on saving.
#include "app/rectify/clsRectificacion.h"

#include <array>

#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/lecturas.h"
#include "app/core/trampa.h"
#include "app/rectify/clsRectificacion_comun.h"
#include "general/val_fecha.h"
#include "platform/msgbox.h"
#include "platform/text.h"

using namespace rectificacion;

namespace {

// Lets the rules compare sizes whatever the sign, as rectified amounts may be negative: -20 counts
// as 20.
Currency absoluto(Currency c) { return c < Currency() ? -c : c; }

// The 31 amounts of the previous part compared with their twins.
const std::array<const char*, 31> kImportesAnt = {
    "BASE_IMP_4_ANT",  "BASE_IMP_7_ANT",      "BASE_IMP_16_ANT", "BASE_IMP_SIN_TIPO_ANT",
    "BASE_IMP_NV_ANT", "TOTAL_BASES_IMP_ANT", "TIPO_NV_ANT",     "CUOTA_4_ANT",
    "CUOTA_7_ANT",     "CUOTA_16_ANT",        "CUOTA_NV_ANT",    "TOTAL_CUOTAS_ANT",
    "BASE_RE_05_ANT",  "BASE_RE_1_ANT",       "BASE_RE_4_ANT",   "BASE_RE_NV_ANT",
    "BASE_RE_175_ANT", "TIPO_RE_NV_ANT",      "CUOTA_RE_05_ANT", "CUOTA_RE_1_ANT",
    "CUOTA_RE_4_ANT",  "CUOTA_RE_175_ANT",    "CUOTA_RE_NV_ANT", "TOTAL_CUOTAS_RE_ANT",
    "TOTAL_LIN1_ANT",  "TOTAL_LIN2_ANT",      "TOTAL_LIN3_ANT",  "TOTAL_LIN4_ANT",
    "TOTAL_LIN5_ANT",  "TOTAL_LIN6_ANT",      "TOTAL_ANT"};

// Exact match against the list. The difference rule uses it to pick, out of all the properties of
// the record, those that have a twin ending in NUE.
bool booEsCampoImporteAnt(const std::string& p) {
    for (const char* n : kImportesAnt)
        if (p == n) return true;
    return false;
}

// Which member receives the focus depends on the rule: the sign and RE rules name the second, the
// two N.V. rules name the first.
struct Par {
    const char* primero;
    const char* segundo;  // the one named on failure
};

// BASE_IMP_16 appears twice in each part because two RE bases hang from it. Quotas are paired only
// on the N.V. lines.
const Par kIgualSigno[] = {
    {"BASE_IMP_4_ANT", "BASE_RE_05_ANT"},  {"BASE_IMP_7_ANT", "BASE_RE_1_ANT"},
    {"BASE_IMP_16_ANT", "BASE_RE_4_ANT"},  {"BASE_IMP_16_ANT", "BASE_RE_175_ANT"},
    {"BASE_IMP_4_NUE", "BASE_RE_05_NUE"},  {"BASE_IMP_7_NUE", "BASE_RE_1_NUE"},
    {"BASE_IMP_16_NUE", "BASE_RE_4_NUE"},  {"BASE_IMP_16_NUE", "BASE_RE_175_NUE"},
    {"BASE_IMP_NV_ANT", "BASE_RE_NV_ANT"}, {"BASE_IMP_NV_NUE", "BASE_RE_NV_NUE"},
    {"BASE_IMP_NV_ANT", "CUOTA_NV_ANT"},   {"BASE_RE_NV_ANT", "CUOTA_RE_NV_ANT"},
    {"BASE_IMP_NV_NUE", "CUOTA_NV_NUE"},   {"BASE_RE_NV_NUE", "CUOTA_RE_NV_NUE"},
};
// BASE_IMP_16 is absent on purpose of this table: its two RE bases share it, so booValidar
// compares their sum in a rule of its own.
const Par kBasesRE[] = {
    {"BASE_IMP_4_ANT", "BASE_RE_05_ANT"},  {"BASE_IMP_7_ANT", "BASE_RE_1_ANT"},
    {"BASE_IMP_4_NUE", "BASE_RE_05_NUE"},  {"BASE_IMP_7_NUE", "BASE_RE_1_NUE"},
    {"BASE_IMP_NV_ANT", "BASE_RE_NV_ANT"}, {"BASE_IMP_NV_NUE", "BASE_RE_NV_NUE"},
};
// The N.V. lines: base (named) and quota.
const Par kLineasNV[] = {
    {"BASE_IMP_NV_ANT", "CUOTA_NV_ANT"},
    {"BASE_RE_NV_ANT", "CUOTA_RE_NV_ANT"},
    {"BASE_IMP_NV_NUE", "CUOTA_NV_NUE"},
    {"BASE_RE_NV_NUE", "CUOTA_RE_NV_NUE"},
};

// A date text that the validator accepts, and its year; 0 when it accepts none.
int32_t anioValido(const std::string& fecha) {
    bool correcta = false;
    {
        clsValFecha val;
        val.strValor(fecha);
        correcta = val.booVal_Correcto();
    }
    // The year is taken only from a text already accepted. The 0 for the rest matches no selected
    // year.
    return correcta ? lngObtenerEjercicio(fecha) : 0;
}

}  // namespace

// ---- validation ----------------------------------------------------------------------

bool clsRectificacion::booValidar(std::string& p_strFoco) {
    // The rules run in a fixed order and the first one that blocks ends the validation. The focus
    // is emptied first because some rules, such as those of messages 8, 17 and 19, name no box,
    // and the caller must not see one left from an earlier try.
    p_strFoco.clear();
    try {
        auto error = [&](long n) {
            ui::MsgBox(strObtenerMensaje("ERR", n, strIdioma), ui::Information, strTitulo);
        };
        // Used by the rules the user may overrule. Anything but No goes on to the next rule, and
        // Yes is the default button.
        auto pregunta = [&](long n) {
            return ui::MsgBox(strObtenerMensaje("ERR", n, strIdioma),
                              ui::YesNo | ui::Question | ui::DefaultButton1, strTitulo)
                   != ui::No;
        };
        Collection& inst = *instancia(*Datos, kRtf);
        std::string nif = text::trim(texto(kRtf, "NIF", inst));
        std::string nifDec =
            text::ucase(text::trim(texto("DECLARANTE", "NIF", *instancia(*Datos, "DECLARANTE"))));
        int32_t anio = ejercicio(*Datos);

        // Each rule traps its own errors: an error counts as a failure of the rule.
        auto regla = [&](const char* titulo, auto&& f) {
            // Errors are turned into false here, so a blocking rule blocks and a rule with a
            // question still asks it.
            bool r = false;
            if (!trampa::paso(titulo, [&] { r = f(); })) return false;
            return r;
        };

        // An empty NIF passes this rule and the next one; only a typed one is checked.
        if (!nif.empty() && !booValidarNIF(nif)) {
            error(20);
            p_strFoco = "NIF";
            return false;
        }
        // The declarant cannot be the other party of its own invoice. Both sides are trimmed and
        // in capitals, so b95000001 equals B95000001.
        if (!nif.empty() && text::ucase(nif) == nifDec) {
            error(21);
            p_strFoco = "NIF";
            return false;
        }
        // With 2003 selected, 31-05-2003 passes and 31-05-2004 does not. An invalid date gives
        // year 0 and fails too.
        if (!regla("booValidarFecha",
                   [&] { return anioValido(texto(kRtf, "FECHA", inst)) == anio; })) {
            error(3);
            p_strFoco = "FECHA";
            return false;
        }
        // The rectified invoice lies in a year before the one selected.
        if (intTipoRectificacion == 2 && booALTA && !regla("booValidarFechaAnt", [&] {
                // Checking for more than 0 is needed: an invalid date gives 0, which would
                // otherwise pass as earlier than any year.
                int32_t a = anioValido(texto(kRtf, "FECHA_ANT", inst));
                return a > 0 && a < anio;
            })) {
            error(8);
            return false;
        }
        if (!regla("booValidarExistenImportes", [&] {
                auto alguno = [&](std::initializer_list<const char*> l) {
                    for (const char* p : l)
                        if (!importe(p, inst).isZero()) return true;
                    return false;
                };
                // Either the N.V. base or its quota is enough to count the line as filled in;
                // whether both are there is checked further down.
                bool anterior = alguno({"BASE_IMP_4_ANT", "BASE_IMP_7_ANT", "BASE_IMP_16_ANT",
                                        "BASE_IMP_SIN_TIPO_ANT", "BASE_IMP_NV_ANT", "CUOTA_NV_ANT",
                                        "BASE_RE_05_ANT", "BASE_RE_1_ANT", "BASE_RE_4_ANT",
                                        "BASE_RE_NV_ANT", "BASE_RE_175_ANT"});
                bool nuevo = alguno({"BASE_IMP_4_NUE", "BASE_IMP_7_NUE", "BASE_IMP_16_NUE",
                                     "BASE_IMP_SIN_TIPO_NUE", "BASE_IMP_NV_NUE", "CUOTA_NV_NUE"});
                // Kind 3 has no previous amounts to type, so only its new part is required. The
                // other kinds need an amount on each side.
                return intTipoRectificacion == 3 ? nuevo : anterior && nuevo;
            })) {
            error(17);
            return false;
        }
        std::string campo;
        const Currency cero;
        if (!regla("booValidarBasesCuotasIgualSigno",
                   [&] {
                       for (const Par& p : kIgualSigno) {
                           Currency a = importe(p.primero, inst), b = importe(p.segundo, inst);
                           // Only strictly opposite signs fail: 100 with -5 does, while a zero
                           // goes with either sign.
                           if ((a > cero && b < cero) || (a < cero && b > cero)) {
                               campo = p.segundo;
                               return false;
                           }
                       }
                       return true;
                   })
            && !pregunta(16)) {
            // The box is named only when the user answers No. After Yes the focus stays empty and
            // the next rule runs.
            p_strFoco = campo;
            return false;
        }
        // The name is emptied before each rule that fills it, so an error inside the rule cannot
        // send the focus to the box of an earlier one.
        campo.clear();
        if (!regla("booValidarBasesRE",
                   [&] {
                       for (const Par& p : kBasesRE) {
                           // Sizes are compared, so -120 over a base of -100 fails just as 120
                           // over 100 does.
                           if (absoluto(importe(p.segundo, inst))
                               > absoluto(importe(p.primero, inst))) {
                               campo = p.segundo;
                               return false;
                           }
                       }
                       return true;
                   })
            && !pregunta(5)) {
            p_strFoco = campo;
            return false;
        }
        campo.clear();
        if (!regla("booValidarBaseRE175",
                   [&] {
                       bool pasa = true;
                       // Both parts are looked at even if the first fails, so when both do the new
                       // one is named. With a 16 % base of 100, RE bases of 60 and 50 add up to
                       // 110 and raise the question.
                       for (const char* s : {"_ANT", "_NUE"}) {
                           std::string suf = s;
                           if (absoluto(importe("BASE_RE_4" + suf, inst))
                                   + absoluto(importe("BASE_RE_175" + suf, inst))
                               > absoluto(importe("BASE_IMP_16" + suf, inst))) {
                               campo = "BASE_IMP_16" + suf;
                               pasa = false;
                           }
                       }
                       return pasa;
                   })
            && !pregunta(15)) {
            p_strFoco = campo;
            return false;
        }
        campo.clear();
        if (!regla("booValidarBaseCuotaNV", [&] {
                for (const Par& p : kLineasNV) {
                    // Fails when just one of the two is zero. An empty line, with both at zero,
                    // passes.
                    if (importe(p.primero, inst).isZero() != importe(p.segundo, inst).isZero()) {
                        campo = p.primero;
                        return false;
                    }
                }
                return true;
            })) {
            error(7);
            p_strFoco = campo;
            return false;
        }
        campo.clear();
        if (!regla("booValidarBaseNoMenorACuota", [&] {
                for (const Par& p : kLineasNV) {
                    // By now both amounts of a line are zero or neither is, so this only compares
                    // their sizes: 3.5 on 50 passes, 60 on 50 does not.
                    if (absoluto(importe(p.segundo, inst)) > absoluto(importe(p.primero, inst))) {
                        campo = p.primero;
                        return false;
                    }
                }
                return true;
            })) {
            error(18);
            p_strFoco = campo;
            return false;
        }
        if (!regla("booValidarExisteDiferencia", [&] {
                Collection nombres;
                objGestorObjetos->ObtenerListaPropiedades(kRtf, nombres);
                for (long i = 1; i <= nombres.Count(); ++i) {
                    std::string p = nombres.Item(i).toString();
                    if (!booEsCampoImporteAnt(p)) continue;
                    // The last three letters, ANT, give way to NUE: BASE_IMP_4_ANT is compared
                    // with BASE_IMP_4_NUE.
                    std::string gemelo = p.substr(0, p.size() - 3) + "NUE";
                    // One different amount is enough. A rectification that leaves every amount as
                    // it was corrects nothing and is refused with message 19.
                    if (importe(p, inst) != importe(gemelo, inst)) return true;
                }
                return false;
            })) {
            error(19);
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        // Catches what happens outside the trapped rules, such as reading the record or checking
        // the NIF, and treats it as not valid.
        trampa::mostrar(e, "booValidar");
        return false;
    }
}

bool clsRectificacion::booObtenerValoresCalculados(Collection& p_Rectificada) {
    return trampa::paso("booObtenerValoresCalculados", [&] {
        // The period follows the date of the rectification and is computed for every kind.
        asignar("PERIODO", Variant(lngObtenerPeriodo(kRtf, p_Rectificada)), p_Rectificada);
        // Kind 1 leaves here without error, its previous year, period and description untouched by
        // this method.
        if (intTipoRectificacion != 2 && intTipoRectificacion != 3) return;
        asignar("EJERCICIO_ANT",
                Variant(lngObtenerEjercicio(texto(kRtf, "FECHA_ANT", p_Rectificada))),
                p_Rectificada);
        asignar("PERIODO_ANT", Variant(lngObtenerPeriodoAnt(kRtf, p_Rectificada)), p_Rectificada);
        // Built from the number as it stands on saving, because a new kind 2 lets the user type
        // it. If 2 was proposed and 1 typed over it, series ANT gives ANT/1.
        asignar("DESC_RECTIFICACION",
                Variant(texto(kRtf, "SERIE_ANT", p_Rectificada) + "/"
                        + std::to_string(largo(kRtf, "N_FACTURA_EMI", p_Rectificada))),
                p_Rectificada);
    });
}
