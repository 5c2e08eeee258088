// The storage interface: forwards to the engine wrapper with its own open database.
#include "storage/cls_interfaz_almac_dao36.h"

#include <cmath>
#include <limits>

#include "platform/msgbox.h"
#include "platform/text.h"
#include "storage/bfg_modulos.h"
#include "storage/cls_sgbd.h"

namespace {

void avisar(const std::string& texto, const std::string& titulo) {
    ui::MsgBox(texto, ui::OKOnly | ui::Information, titulo);
}

// A condition value compared as a number: whole numbers bind as Long, others as Double.
Variant valorNumerico(const Variant& v) {
    // Raises for Null or for text that is not a number; strConstruirWhere catches that and marks
    // the condition as failed.
    double d = v.toDouble();
    // The range test must come before the cast, because converting a double outside the int32_t
    // range is undefined. So 12.0 binds as Long 12, while 2.5 and the whole number 3000000000 stay
    // Double.
    if (std::nearbyint(d) == d && d >= std::numeric_limits<int32_t>::min()
        && d <= std::numeric_limits<int32_t>::max())
        return Variant(static_cast<int32_t>(d));
    return Variant(d);
}

}  // namespace

clsInterfazAlmacDAO36::clsInterfazAlmacDAO36() : sgbd_(std::make_unique<clsSGBD>()) {}

// The wrapper can go first because CerrarBD works on Dtb alone.
clsInterfazAlmacDAO36::~clsInterfazAlmacDAO36() {
    sgbd_.reset();
    CerrarBD();
}

bool clsInterfazAlmacDAO36::booEjecutarSQL(const std::string& p_strSQL, bool p_booMensajeError,
                                           bool p_booMensajeSiDuplicado) {
    return booEjecutarSQL(p_strSQL, db::Params{}, p_booMensajeError, p_booMensajeSiDuplicado);
}

bool clsInterfazAlmacDAO36::booEjecutarSQL(const std::string& p_strSQL,
                                           const db::Params& p_Parametros, bool p_booMensajeError,
                                           bool p_booMensajeSiDuplicado) {
    try {
        // The wrapper keeps no database of its own for this call, so Dtb is passed each time. With
        // no open database the pointer is null, which the wrapper treats as a failed execution and
        // answers False.
        return sgbd_->booEjecutarSQL(p_strSQL, p_booMensajeError, p_booMensajeSiDuplicado,
                                     Dtb.get(), p_Parametros);
    } catch (...) {
        return false;
    }
}

// Reports on the latest booEjecutarSQL, which resets the recorded error when it starts, so ask
// before running another statement.
bool clsInterfazAlmacDAO36::booClaveDuplicada() const {
    try {
        return sgbd_->booClaveDuplicada();
    } catch (...) {
        return false;
    }
}

bool clsInterfazAlmacDAO36::booConectar(const std::string& p_strBD, bool p_booExclusivo,
                                        bool p_booSoloLectura) {
    try {
        // The old database is closed before the new one is tried. If the opening fails, Dtb stays
        // null and the former connection is not restored.
        CerrarBD();
        db::DatabasePtr nueva;
        // p_booExclusivo is passed twice: first as the opening mode, then as the silent flag that
        // suppresses the Retry and Cancel box.
        if (!sgbd_
                 ->booAbrirBaseDatos(nueva, p_strBD, p_booExclusivo, p_booSoloLectura,
                                     p_booExclusivo)
                 .toBool())
            return false;
        Dtb = std::move(nueva);
        return true;
    } catch (...) {
        return false;
    }
}

Variant clsInterfazAlmacDAO36::booAgregarLista(
    const std::string& p_strNombre, const std::string& p_strCampoCodigo, bool p_booCodigoNumerico,
    const std::string& p_strCampoDesCas, const std::string& p_strCampoDesEus,
    const std::string& p_strCampoOrden, const std::string& p_strTabla, Collection& p_Listas) {
    try {
        auto lista = Collection::create();
        // The list is filled completely before it joins p_Listas, so a load that fails part-way
        // adds nothing to the caller's collection. booCrearLista has already shown its box by
        // then, so none is shown here.
        if (!booCrearLista(*lista, p_strCampoCodigo, p_booCodigoNumerico, p_strCampoDesCas,
                           p_strCampoDesEus, p_strCampoOrden, p_strTabla))
            return Variant(false);
        // A name already present in p_Listas cannot be added again; that failure is reported under
        // the title "Agregar Lista".
        p_Listas.Add(Variant(lista), text::ucase(text::trim(p_strNombre)));
        return Variant(true);
    } catch (...) {
        avisar(falloActual().descripcion, "Agregar Lista");
        return Variant(false);
    }
}

bool clsInterfazAlmacDAO36::booCrearLista(Collection& p_Lista, const std::string& p_strCampoCodigo,
                                          bool p_booCodigoNumerico,
                                          const std::string& p_strCampoDesCas,
                                          const std::string& p_strCampoDesEus,
                                          const std::string& p_strCampoOrden,
                                          const std::string& p_strTabla) {
    VaciarColeccion(&p_Lista);
    // opciones stays empty, which gives an empty condition and so a SELECT without WHERE: the
    // whole table is listed.
    Collection campos, tablas, opciones, orden, filas;
    // The order of these three Adds fixes the positions 1, 2 and 3 read from each row below;
    // change both together.
    campos.Add(p_strCampoCodigo);
    campos.Add(p_strCampoDesCas);
    campos.Add(p_strCampoDesEus);
    tablas.Add(p_strTabla);
    orden.Add(p_strCampoOrden);
    if (!booRecuperarDatos(campos, tablas, opciones, orden, filas)) return false;
    try {
        for (long i = 1; i <= filas.Count(); ++i) {
            CollectionPtr fila = filas.collectionAt(i);
            std::string codigo = text::ucase(text::trim(fila->textAt(1)));
            // A numeric code is parsed and written back, so "007" and "7" give the same code and
            // the same key. A text code such as " ab1 " becomes "AB1", with key "K_AB1".
            if (p_booCodigoNumerico) codigo = text::trim(Variant(text::val(codigo)).toString());
            auto item = Collection::create();
            item->Add(codigo, "CODIGO");
            item->Add(text::trim(fila->textAt(2)), "DES_CAS");
            item->Add(text::trim(fila->textAt(3)), "DES_EUS");
            // A repeated code repeats the key and raises, which ends the load with False; the
            // items added before it remain in p_Lista.
            p_Lista.Add(Variant(item), "K_" + codigo);
        }
        return true;
    } catch (...) {
        avisar(falloActual().descripcion, "Crear Lista");
        return false;
    }
}

bool clsInterfazAlmacDAO36::booRecuperarDatosSQL(const std::string& p_strSQL, Collection& p_Datos,
                                                 bool p_booIndexar) {
    return booRecuperarDatosSQL(p_strSQL, db::Params{}, p_Datos, p_booIndexar);
}

bool clsInterfazAlmacDAO36::booRecuperarDatosSQL(const std::string& p_strSQL,
                                                 const db::Params& p_Parametros,
                                                 Collection& p_Datos, bool p_booIndexar) {
    try {
        // The lists are empty because the statement already names its columns and tables. The
        // wrapper fills campos with the column names of the result, and they are discarded here.
        Collection campos, tablas, orden;
        return sgbd_->booRecuperarDatos_Extendida(Dtb.get(), campos, tablas, "", orden, p_Datos,
                                                  p_strSQL, p_booIndexar, p_Parametros);
    } catch (...) {
        return false;
    }
}

bool clsInterfazAlmacDAO36::booObtenerDatosQuery(const std::string& p_strNombreQuery,
                                                 Collection& p_colParametrosQuery,
                                                 Collection& p_colResultado) {
    try {
        // The wrapper answers with a Boolean variant and has already shown a box for the failures
        // it traps.
        return sgbd_
            ->booObtenerDatosQuery(Dtb.get(), p_strNombreQuery, p_colParametrosQuery,
                                   p_colResultado)
            .toBool();
    } catch (...) {
        return false;
    }
}

bool clsInterfazAlmacDAO36::booRecorrerQuery(const std::string& p_strNombreQuery,
                                             Collection& p_colParametrosQuery,
                                             const std::function<bool(Collection&)>& p_Fila) {
    // There is no try here, unlike in the neighbouring methods: an exception thrown by p_Fila has
    // to reach the caller, while engine failures already come back as False.
    return sgbd_->booRecorrerQuery(Dtb.get(), p_strNombreQuery, p_colParametrosQuery, p_Fila);
}

std::string clsInterfazAlmacDAO36::strConstruirWhere(Collection& p_Opciones,
                                                     const Collection& p_Tablas,
                                                     db::Params& p_Parametros, bool& p_booFallo) {
    // Amount columns hold ten-thousandths: a number compared with one binds as an amount.
    auto esImporte = [&](const std::string& campo) {
        if (!Dtb) return false;
        // One table of the list having campo as an amount column is enough, since the condition
        // names the field without its table.
        for (long t = 1; t <= p_Tablas.Count(); ++t)
            if (Dtb->isAmountField(p_Tablas.textAt(t), campo)) return true;
        return false;
    };
    std::string condicion;
    for (long i = 1; i <= p_Opciones.Count(); ++i) {
        try {
            CollectionPtr item = p_Opciones.collectionAt(i);
            std::string campo = item->Item("CAMPO").toString();
            // Any TIPO other than NUMERICO, compared without case or outer blanks, binds the value
            // as text.
            bool numerico = text::ucase(text::trim(item->Item("TIPO").toString())) == "NUMERICO";
            const Variant& valor = item->Item("VALOR");
            // For VALOR "12,5" a text item binds "12,5", an amount column binds the Currency 12.5
            // and another numeric column binds the Double 12.5. The conversion runs before the
            // condition is extended, so an item that fails here leaves no "?" without its value.
            Variant enlazado = !numerico          ? Variant(valor.toString())
                               : esImporte(campo) ? Variant(valor.toCurrency())
                                                  : valorNumerico(valor);
            if (!condicion.empty()) condicion += " AND ";
            // Values never enter the text. Items A and B give "[A] = ? AND [B] = ?", and the
            // parameters are pushed in that same order because the placeholders match by position.
            condicion += "[" + campo + "] = ?";
            p_Parametros.push_back({"", std::move(enlazado)});
        } catch (...) {
            avisar(falloActual().descripcion, "Construir Where");
            // The loop goes on after a bad item, so each one gets its own box; the flag tells
            // booRecuperarDatos not to use the incomplete condition.
            p_booFallo = true;
        }
    }
    return condicion;
}

bool clsInterfazAlmacDAO36::booRecuperarDatos(Collection& p_Campos, Collection& p_Tablas,
                                              Collection& p_Opciones,
                                              Collection& p_CamposOrdenacion,
                                              Collection& p_Datos) {
    try {
        db::Params parametros;
        bool fallo = false;
        std::string condicion = strConstruirWhere(p_Opciones, p_Tablas, parametros, fallo);
        // A condition that could not be built in full would read more rows than were asked
        // for: nothing is read.
        if (fallo) return false;
        // The empty statement makes the wrapper build the SELECT from the lists. An empty
        // condition, from no options, leaves out the WHERE.
        return sgbd_->booRecuperarDatos(Dtb.get(), p_Campos, p_Tablas, condicion,
                                        p_CamposOrdenacion, p_Datos, "", parametros);
    } catch (...) {
        avisar(falloActual().descripcion, "Recuperar Datos");
        return false;
    }
}

void clsInterfazAlmacDAO36::CerrarBD() {
    try {
        // A failure to close is swallowed so that the handle is released in any case. Calling this
        // with nothing open does nothing, which booConectar and the destructor rely on.
        if (Dtb) Dtb->close();
    } catch (...) {
    }
    Dtb.reset();
}

Variant clsInterfazAlmacDAO36::booValidarDiseñoBaseDatos(Collection& p_Diseño) {
    try {
        return Variant(sgbd_->booValidarDiseñoBaseDatos(Dtb.get(), p_Diseño));
    } catch (...) {
        // An unexpected exception answers Empty and not a Boolean, so a caller can tell it from a
        // failed check; toBool reads both as False.
        return Variant();
    }
}

bool clsInterfazAlmacDAO36::booCargarColeccion(Collection& p_Col, const std::string& p_strSQL,
                                               long p_lngMaximo) {
    return booCargarColeccion(p_Col, p_strSQL, db::Params{}, p_lngMaximo);
}

bool clsInterfazAlmacDAO36::booCargarColeccion(Collection& p_Col, const std::string& p_strSQL,
                                               const db::Params& p_Parametros, long p_lngMaximo) {
    try {
        // Passes the open database to the shared procedure, which takes the row limit before the
        // parameters, the reverse of the order here.
        return booBAS_CargarColeccion(Dtb.get(), p_Col, p_strSQL, p_lngMaximo, p_Parametros);
    } catch (...) {
        return false;
    }
}
