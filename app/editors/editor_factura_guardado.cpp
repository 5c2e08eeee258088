// The invoice editors' buttons and save: the button actions, the save's steps, the checks
// that an invoice was read and is complete, and the validation chain over the editor's rule
// table.
#include "app/editors/editor_factura.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/lecturas.h"
#include "app/core/trampa.h"
#include "components/gestor_pantallas.h"
#include "general/funciones_basicas.h"
#include "general/val_fecha.h"
#include "platform/msgbox.h"
#include "platform/qt/ui_helpers.h"
#include "platform/text.h"

// ---- buttons and save ----------------------------------------------------------------

void EditorFactura::Cmd_Click(int p_intIndex) {
    // No button acts on an invoice that is not on screen yet.
    if (intPreparando_ > 0) return;
    trampa::paso("Cmd_Click", [&] { accionBoton(p_intIndex); });
}

bool EditorFactura::booGuardar() {
    ui::WaitCursor reloj;
    return trampa::valor("booGuardar", false, [&] {
        // Everything below works on the invoice in memory, so the boxes are read first; otherwise
        // the rules and the write would see the values from before the last edits.
        PantallaAMemoria();
        antesDeGuardar();
        // The amounts saved are those of the data saved, and so are the observations: only
        // a line with a base keeps one, whether or not its tab was opened since.
        Recalcular();
        VaciarObservSinImporte();
        // Recalculated amounts and emptied observations go back to the boxes before validation, so
        // a message refers to figures the user can see.
        MemAPantalla();
        booDatosCambiados_ = false;
        if (!booValidar()) return false;
        Collection& inst = factura();
        // The period is worked out once booValidar has accepted the date, and before
        // codigoYNumerosCompletos, which rejects an invoice whose PERIODO is below 1.
        int32_t periodo = lngObtenerPeriodo(strTipo_, inst);
        objGestorObjetos->AsignarValor(strTipo_, "PERIODO", Variant(periodo), inst);
        if (!codigoYNumerosCompletos()) return false;
        return escribir();
    });
}

// Returns true when Datos holds an invoice of this editor's type. Otherwise it shows the message,
// leaves only the close button and schedules the closing, so the caller must stop on false.
bool EditorFactura::facturaLeida() {
    if (Datos && Datos->Exists(strTipo_)) return true;
    ui::MsgBox(strObtenerMensaje("ERR", 46, strIdioma), ui::Information, caption());
    booAceptar = false;
    // Slot 0 is the close button and stays; the other slots may be null if no button was built
    // there.
    for (QPushButton* b : cmd_)
        if (b && b != cmd_[0]) b->setVisible(false);
    // The zero timer closes from the event loop, after the caller has returned, and not in the
    // middle of it.
    QTimer::singleShot(0, this, [this] { cerrar(); });
    return false;
}

bool EditorFactura::codigoYNumerosCompletos() {
    Collection& inst = factura();
    auto largo = [&](const char* p) { return lecturas::largo(strTipo_, p, inst); };
    // A value of 0 counts as missing, as does a negative one: the code and both ends of the number
    // range must be at least 1.
    if (largo("CODIGO") < 1 || largo("N_INICIO") < 1 || largo("N_FIN") < 1) {
        ui::MsgBox(strObtenerMensaje("ERR", 30, strIdioma), ui::Information, caption());
        return false;
    }
    if (largo("PERIODO") < 1) {
        ui::MsgBox(strObtenerMensaje("ERR", 3, strIdioma), ui::Information, caption());
        // Only this failure moves the cursor; the one above names three properties at once and
        // leaves the focus alone.
        objGestorPantallas->EnfocarControl(strTipo_, "FECHA", *this, strNombrePantalla_);
        return false;
    }
    return true;
}

// Button 0 closes, 1 saves and 2 copies; any other index does nothing. A save or a copy leaves the
// editor open on another invoice, except that saving a modification closes it.
void EditorFactura::accionBoton(int p_intIndex) {
    switch (p_intIndex) {
    case 0: cerrar(); break;
    case 1:
        if (booGuardar()) {
            booAceptar = true;
            // The copy is stored by now, so the next invoice starts as a plain new one. It is
            // cleared before CargaFactura, because decidirSoloLectura and others consult this
            // flag.
            booCOPIA = false;
            if (booALTA) {
                abrirEnImportes();
                CargaFactura();
                EnfocarCampoInicial();
            } else {
                cerrar();
            }
        }
        break;
    case 2: {
        // A read-only invoice cannot be changed: it is copied without being written again.
        const bool soloCopia = booSoloLectura_ && !booALTA && !booCOPIA;
        // For a read-only invoice that is neither new nor a copy, booGuardar is skipped and
        // booAceptar keeps its value, since nothing was written. In the other modes a failed save
        // stops here, with the current invoice still on screen.
        if (!soloCopia && !booGuardar()) break;
        if (!soloCopia) booAceptar = true;
        // With both flags set, soloCopia is false from now on: pressing the button again saves
        // this copy before making the next one.
        booALTA = true;
        booCOPIA = true;
        abrirEnImportes();
        CopiaActual();
        EnfocarCampoInicial();
        break;
    }
    default: break;
    }
}

// Whichever tab the last invoice was left on, the next one opens on its amounts: the entry
// order goes from the name to the first base. Nothing is focused on the way.
void EditorFactura::abrirEnImportes() {
    // Lives to the end of the method, so it covers the page change and the handlers that the
    // change sets off.
    Preparacion preparando(*this);
    if (QTabWidget* tab = pestanas()) tab->setCurrentIndex(0);
}

// ---- validation ----------------------------------------------------------------------

Currency EditorFactura::importe(const std::string& p_strPropiedad) const {
    // Reads the invoice in memory, not the box, so a caller that needs what was just typed must
    // run PantallaAMemoria first.
    Currency v;
    objGestorObjetos->RecuperarValor(strTipo_, p_strPropiedad, v, factura());
    return v;
}

reglas::LectorImporte EditorFactura::lector() const {
    // Holds this and reads on each call: the rules see the current amounts, but the reader must
    // not outlive the editor.
    return [this](const std::string& propiedad) { return importe(propiedad); };
}

// Runs the rules in order and stops at the first one that blocks. Some failures are errors and end
// the save; the sign and surcharge rules only ask, and the chain goes on if the user accepts. It
// works on memory, so booGuardar has read the boxes and recalculated before calling it.
bool EditorFactura::booValidar() {
    try {
        auto error = [&](long n) {
            ui::MsgBox(strObtenerMensaje("ERR", n, strIdioma), ui::Information, caption());
        };
        // Only an explicit No stops the save; Yes is the default button.
        auto pregunta = [&](long n) {
            return ui::MsgBox(strObtenerMensaje("ERR", n, strIdioma),
                              ui::YesNo | ui::Question | ui::DefaultButton1, caption())
                   != ui::No;
        };
        auto enfocar = [&](const std::string& prop) {
            objGestorPantallas->EnfocarControl(strTipo_, prop, *this, strNombrePantalla_);
        };
        Collection& inst = factura();
        std::string nif = text::trim(lecturas::texto(strTipo_, "NIF", inst));
        // Trimmed and in upper case on both sides when compared, so " ab1 " and "AB1" are the same
        // NIF.
        std::string nifDec = text::ucase(text::trim(
            lecturas::texto("DECLARANTE", "NIF", *lecturas::instancia(Datos, "DECLARANTE"))));

        // An empty NIF is allowed: it skips both this check and the comparison with the declarant.
        if (!nif.empty() && !booValidarNIF(nif)) {
            error(20);
            enfocar("NIF");
            return false;
        }
        if (!nif.empty() && text::ucase(nif) == nifDec) {
            error(21);
            enfocar("NIF");
            return false;
        }
        // Filled by the number check and used at the end of the chain, where the total limit
        // applies only to a range of numbers.
        bool agrupada = false;
        if (!booValidarNumInicioFin(agrupada)) {
            error(2);
            return false;
        }
        if (!booValidarFecha()) {
            error(3);
            enfocar("FECHA");
            return false;
        }
        if (!booValidarExistenImportes()) {
            error(4);
            return false;
        }
        std::string campo;
        // The question is asked only if the rule fails. Answering Yes continues with campo still
        // filled.
        if (!booValidarBasesIgualSigno(campo) && !pregunta(16)) {
            enfocar(campo);
            return false;
        }
        // A rule writes campo only when it names a property. Without this, a rule that fails
        // through a trapped error would send the cursor to the property of an earlier rule.
        campo.clear();
        if (!booValidarBasesRE(campo) && !pregunta(5)) {
            enfocar(campo);
            return false;
        }
        campo.clear();
        if (!booValidarBaseRE175(campo) && !pregunta(15)) {
            enfocar(campo);
            return false;
        }
        // Issued invoices have no N.V. pairs, so errors 7 and 18 can arise only for received ones.
        if (!cadena().paresNV.empty()) {
            campo.clear();
            if (!booValidarBaseCuotaNV(campo)) {
                error(7);
                enfocar(campo);
                return false;
            }
            campo.clear();
            if (!booValidarBaseNoMenorACuota(campo)) {
                error(18);
                enfocar(campo);
                return false;
            }
        }
        if (agrupada && !booValidarTotalFacturaAgrup()) {
            std::string t = strObtenerMensaje("ERR", 6, strIdioma);
            // The "-" in the message text gives way to the limit, so the figure shown comes from
            // the same value that the rule compares.
            t = FuncionesBasicas::strSustituirString(t, "-", reglas::textoLimiteAgrupada(), true,
                                                     1);
            ui::MsgBox(t, ui::Information, caption());
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        trampa::mostrar(e, "booValidar");
        return false;
    }
}

bool EditorFactura::booValidarNumInicioFin(bool& p_booAgrupada) {
    // Reset before the trap, so a failed read cannot leave the caller with an old value.
    p_booAgrupada = false;
    return trampa::valor("booValidarNumInicioFin", false, [&] {
        Collection& inst = factura();
        int32_t ini = lecturas::largo(strTipo_, "N_INICIO", inst);
        int32_t fin = lecturas::largo(strTipo_, "N_FIN", inst);
        if (fin < ini) return false;
        // 5 to 5 is a single invoice, 5 to 8 a grouped one, and 8 to 5 has already been refused
        // above.
        p_booAgrupada = ini < fin;
        return true;
    });
}

bool EditorFactura::booValidarFecha() {
    return trampa::valor("booValidarFecha", false, [&] {
        std::string fecha = lecturas::texto(strTipo_, "FECHA", factura());
        bool correcta = false;
        {
            clsValFecha val;
            val.strValor(fecha);
            correcta = val.booVal_Correcto();
        }
        // The date must be well formed before its year is taken from it.
        if (!correcta) return false;
        int32_t ejercicio = lecturas::largo("SELECCION_FACTURAS", "EJERCICIO",
                                            *lecturas::instancia(Datos, "SELECCION_FACTURAS"));
        // A correct date still fails, with the same message, when it falls in another year than
        // the EJERCICIO of the selection.
        return lngObtenerEjercicio(fecha) == ejercicio;
    });
}

bool EditorFactura::booValidarExistenImportes() {
    return trampa::valor("booValidarExistenImportes", false,
                         [&] { return reglas::hayImportes(lector(), cadena().importes); });
}

// A rule that names the property to focus when it fails ("" when it passes); its errors are
// trapped under its own name.
bool EditorFactura::reglaConCampo(const char* p_strTitulo, std::string& p_strCampo,
                                  const ReglaConCampo& p_Regla) {
    return trampa::valor(p_strTitulo, false, [&] {
        // The rules in reglas answer with a property name, and this turns it round: an empty name
        // means valid. p_strCampo is untouched on success.
        std::string campo = p_Regla(lector());
        if (campo.empty()) return true;
        p_strCampo = campo;
        return false;
    });
}

bool EditorFactura::booValidarBasesIgualSigno(std::string& p_strCampo) {
    return reglaConCampo("booValidarBasesIgualSigno", p_strCampo, [&](const auto& leer) {
        return reglas::signoOpuesto(leer, cadena().paresSigno);
    });
}

bool EditorFactura::booValidarBasesRE(std::string& p_strCampo) {
    return reglaConCampo("booValidarBasesRE", p_strCampo, [&](const auto& leer) {
        return reglas::recargoSobreBase(leer, cadena().paresRecargo);
    });
}

bool EditorFactura::booValidarBaseRE175(std::string& p_strCampo) {
    return reglaConCampo("booValidarBaseRE175", p_strCampo, [&](const auto& leer) {
        // The prefix is "" for issued invoices and "NO_DED_" for received ones, so only the
        // non-deductible part of the latter is checked.
        return reglas::recargo175(leer, cadena().prefijo175);
    });
}

bool EditorFactura::booValidarBaseCuotaNV(std::string& p_strCampo) {
    return reglaConCampo("booValidarBaseCuotaNV", p_strCampo, [&](const auto& leer) {
        return reglas::nvIncompleta(leer, cadena().paresNV);
    });
}

bool EditorFactura::booValidarBaseNoMenorACuota(std::string& p_strCampo) {
    return reglaConCampo("booValidarBaseNoMenorACuota", p_strCampo, [&](const auto& leer) {
        return reglas::cuotaSobreBase(leer, cadena().paresNV);
    });
}

bool EditorFactura::booValidarTotalFacturaAgrup() {
    return trampa::valor("booValidarTotalFacturaAgrup", false, [&] {
        Currency total;
        // A received invoice adds up its deductible and non-deductible totals, so two parts that
        // are each within the limit can exceed it together. The sum is signed: a negative part
        // offsets the other.
        for (const auto& t : cadena().totales) total = total + importe(t);
        return reglas::totalAgrupadaAdmitido(total);
    });
}
