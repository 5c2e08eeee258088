// The rectification editor's enabling: which property groups the user may type in, whether
// the record can be saved, and the observations that follow their bases.
#include "app/rectify/clsRectificacion.h"

#include <array>

#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/lecturas.h"
#include "app/core/trampa.h"
#include "app/rectify/clsRectificacion_comun.h"
#include "platform/db.h"
#include "platform/text.h"

using namespace rectificacion;

namespace {

// Property groups of the enabling, as the window's set-up names them.
using Grupo = std::vector<const char*>;
// No enabling rule names these two, so they are reported as disabled in every state, new or
// stored.
const Grupo kCabeceraFija = {"SERIE", "N_RECTIFICACION"};
const Grupo kCabeceraRectificacion = {"FECHA", "NIF", "NOMBRE"};
// Opened only for a new kind 2. Once stored, the reference to the previous invoice stays closed
// even while the amounts can still be changed.
const Grupo kCabeceraAnterior = {"SERIE_ANT", "N_FACTURA_EMI", "N_FACTURA_RTF", "FECHA_ANT"};
const Grupo kBasesAnt = {"BASE_IMP_4_ANT",        "BASE_IMP_7_ANT", "BASE_IMP_16_ANT",
                         "BASE_IMP_SIN_TIPO_ANT", "BASE_RE_05_ANT", "BASE_RE_1_ANT",
                         "BASE_RE_4_ANT",         "BASE_RE_175_ANT"};
const Grupo kNVAnt = {"BASE_IMP_NV_ANT", "TIPO_NV_ANT", "CUOTA_NV_ANT", "BASE_RE_NV_ANT",
                      "CUOTA_RE_NV_ANT"};
const Grupo kBasesNue = {"BASE_IMP_4_NUE",        "BASE_IMP_7_NUE", "BASE_IMP_16_NUE",
                         "BASE_IMP_SIN_TIPO_NUE", "BASE_RE_05_NUE", "BASE_RE_1_NUE",
                         "BASE_RE_4_NUE",         "BASE_RE_175_NUE"};
const Grupo kNVNue = {"BASE_IMP_NV_NUE", "TIPO_NV_NUE", "CUOTA_NV_NUE", "BASE_RE_NV_NUE",
                      "CUOTA_RE_NV_NUE"};
const Grupo kObservaciones = {"DESC_DET_4_NUE", "DESC_DET_7_NUE", "DESC_DET_16_NUE",
                              "DESC_DET_SIN_TIPO_NUE"};
const Grupo kObservacionNV = {"DESC_DET_TIPO_NV_NUE"};

// Each observation of the new part and the base that governs it.
const std::array<std::pair<const char*, const char*>, 5> kObservacionBase = {{
    {"DESC_DET_4_NUE", "BASE_IMP_4_NUE"},
    {"DESC_DET_7_NUE", "BASE_IMP_7_NUE"},
    {"DESC_DET_16_NUE", "BASE_IMP_16_NUE"},
    {"DESC_DET_SIN_TIPO_NUE", "BASE_IMP_SIN_TIPO_NUE"},
    {"DESC_DET_TIPO_NV_NUE", "BASE_IMP_NV_NUE"},
}};

}  // namespace

// ---- enabling ------------------------------------------------------------------------

bool clsRectificacion::booEditable() {
    // Stays false unless the step below runs as far as deciding otherwise, so an error on reading
    // the record leaves it closed.
    bool editable = false;
    trampa::paso("booEditable", [&] {
        Collection& inst = *instancia(*Datos, kRtf);
        // A marked rectification has been superseded by a later one in its chain. Changing it
        // would alter the amounts that the later one started from.
        if (!text::trim(texto(kRtf, "MARCA_RECT", inst)).empty()) return;
        int32_t emitida = largo(kRtf, "COD_EMITIDA", inst);
        // Kinds 2 and 3 are built without an issued invoice and carry 0 here, so there is no
        // annulment to look up.
        if (emitida <= 0) {
            editable = true;
            return;
        }
        bool anulada = false;
        trampa::paso("booEmitidaAnulada", [&] {
            Collection filas;
            objBDEscritura->booRecuperarDatosSQL(
                "SELECT MARCA_ANUL FROM EMITIDAS WHERE CODIGO = ?",
                db::positional({Variant(emitida)}), filas, false);
            // A missing issued invoice counts as not annulled.
            if (filas.Count() == 0) return;
            // Rows and columns count from 1, so this is MARCA_ANUL of the invoice found. Any text
            // other than blanks counts as annulled.
            anulada = !text::trim(filas.collectionAt(1)->textAt(1)).empty();
        });
        editable = !anulada;
    });
    return editable;
}

clsRectificacion::EstadoControles clsRectificacion::estadoControles() {
    EstadoControles e;
    // Every group starts closed and the rules below can only open it, so their order is free and
    // opening one twice does no harm. A group missing from this list would not be reported at all,
    // and habilitar would pass over it silently.
    std::vector<std::pair<const Grupo*, bool>> grupos = {{&kCabeceraFija, false},
                                                         {&kCabeceraRectificacion, false},
                                                         {&kCabeceraAnterior, false},
                                                         {&kBasesAnt, false},
                                                         {&kNVAnt, false},
                                                         {&kBasesNue, false},
                                                         {&kNVNue, false},
                                                         {&kObservaciones, false},
                                                         {&kObservacionNV, false}};
    auto habilitar = [&](const Grupo& g) {
        // Groups are matched by address, not by content: pass the constants themselves, since a
        // copy would match nothing.
        for (auto& [grupo, si] : grupos)
            if (grupo == &g) si = true;
    };
    // What a new record and a stored editable one have in common. A stored kind 2 gets the header,
    // both sets of bases, both N.V. lines and the observations, but not kCabeceraAnterior.
    auto detallesRectificacion = [&] {
        habilitar(kCabeceraRectificacion);
        habilitar(kBasesNue);
        habilitar(kObservaciones);
        if (intTipoRectificacion != 1) habilitar(kNVNue);
        if (intTipoRectificacion == 2) {
            habilitar(kBasesAnt);
            habilitar(kNVAnt);
        }
        if (intTipoRectificacion == 3) habilitar(kObservacionNV);
    };
    bool guardar = false;
    if (booALTA) {
        // The amounts of a grouped invoice cover several numbers, so the part belonging to this
        // one has to be typed. A chained one takes its previous amounts from the rectification it
        // continues and keeps them closed.
        if (intTipoRectificacion == 1 && !booEncadenada() && booFacturaAgrupamiento) {
            habilitar(kBasesAnt);
        }
        if (intTipoRectificacion == 2) {
            habilitar(kCabeceraAnterior);
            habilitar(kBasesAnt);
            habilitar(kNVAnt);
        }
        detallesRectificacion();
        guardar = true;
    } else if (booEditable()) {
        detallesRectificacion();
        guardar = true;
    }
    for (const auto& [grupo, si] : grupos)
        for (const char* p : *grupo) e.propiedades.push_back({p, si});
    // A record whose preparation failed cannot be saved, whatever its kind allows.
    e.booGuardarVisible = guardar && booPreparada_;
    e.booNumeroRectificadaVisible = booALTA && booEncadenada();
    return e;
}

void clsRectificacion::VaciarObservSinImporte() {
    CollectionPtr inst;
    trampa::paso("VaciarObservSinImporte", [&] { inst = instancia(*Datos, kRtf); });
    // When the lookup fails there is no instance and nothing is emptied.
    if (inst) VaciarObservSinImporte(*inst);
}

void clsRectificacion::VaciarObservSinImporte(Collection& p_Rectificacion) {
    for (const auto& [obs, base] : kObservacionBase) {
        // One step per pair, so an error in one observation does not keep the others from being
        // reviewed.
        trampa::paso("VaciarObservSinImporte", [&] {
            // Only an exact zero empties the text: a base of -20 keeps its observation.
            if (importe(base, p_Rectificacion).isZero())
                asignar(obs, Variant(std::string()), p_Rectificacion);
        });
    }
}

// Gives one entry per observation, in the order of kObservacionBase, open when its base is not
// zero. The kind of rectification plays no part here; estadoControles weighs that by groups.
std::vector<std::pair<std::string, bool>> clsRectificacion::ObservacionesHabilitadas() {
    std::vector<std::pair<std::string, bool>> r;
    for (const auto& [obs, base] : kObservacionBase) {
        // An observation whose base cannot be read stays closed.
        bool si = false;
        trampa::paso("HabilDeshabilObservaciones",
                     [&] { si = !importe(base, *instancia(*Datos, kRtf)).isZero(); });
        r.push_back({obs, si});
    }
    return r;
}
