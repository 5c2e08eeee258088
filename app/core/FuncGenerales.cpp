// The general functions the windows share.
#include "app/core/FuncGenerales.h"

#include <cctype>

#include <QTabWidget>
#include <QWidget>

#include "app/core/VELNO_MAIN.h"
#include "app/core/lecturas.h"
#include "app/core/trampa.h"
#include "components/generador_sql.h"
#include "components/gestor_pantallas.h"
#include "general/val_nif.h"
#include "platform/error.h"
#include "platform/msgbox.h"
#include "platform/text.h"

namespace {

using lecturas::instancia;
using lecturas::largo;
using lecturas::texto;

// The greatest value read by a statement, plus 1; an empty value counts as 0. A statement
// that fails gives no row, which is an error of the caller.
int32_t siguiente(const std::string& sql, const db::Params& params) {
    // An aggregate without GROUP BY returns one row even when no record matches, so an empty
    // result is not the "no records yet" case and is raised as an error for the caller to trap.
    Collection filas;
    if (!objBDEscritura->booRecuperarDatosSQL(sql, params, filas, false) || filas.Count() == 0) {
        throw VbError(vberr::InvalidCall, strMensajeFallo(53, ""));
    }
    // Rows and columns count from 1. A greatest value of 41 gives 42, and an empty text, as when
    // nothing matches the filter, gives 1.
    std::string v = text::trim(filas.collectionAt(1)->textAt(1));
    return (v.empty() ? 0 : Variant(v).toLong()) + 1;
}

// Turns an unreadable date into a type mismatch exception, so the month and year functions below
// need a single catch to return their 0.
Date fechaDe(const std::string& t) {
    auto f = conversion::leerFecha(t);
    if (!f) throw VbError(vberr::TypeMismatch, vbErrorText(vberr::TypeMismatch));
    return *f;
}

// Fills the two filters shared by the invoice number queries. The NIF comes from the declarant and
// the year from the selection, not from today's date, so each declarant and fiscal year has its
// own numbering.
void declaranteYEjercicio(Collection& datos, std::string& nif, int32_t& ejercicio) {
    auto dec = instancia(datos, "DECLARANTE");
    auto sel = instancia(datos, "SELECCION_FACTURAS");
    nif = texto("DECLARANTE", "NIF", *dec);
    ejercicio = largo("SELECCION_FACTURAS", "EJERCICIO", *sel);
}

}  // namespace

// An exception from the removal is swallowed, so a caller can clear a key without first checking
// that it is present. booSeleccionarNIF does this before it reloads its list.
void EliminarDeColeccion(const std::string& p_strClave, Collection& p_Coleccion) {
    try {
        p_Coleccion.Remove(std::string_view(p_strClave));
    } catch (...) {
    }
}

// Gives 1 to 12 from the object's FECHA. A result of 0 means the date could not be read, and the
// error has then already gone to trampa::mostrar.
int32_t lngObtenerPeriodo(const std::string& p_strObjeto, Collection& p_Objeto) {
    try {
        std::string f;
        objGestorObjetos->RecuperarValor(p_strObjeto, "FECHA", f, p_Objeto);
        return fechaDe(f).month();
    } catch (const std::exception& e) {
        trampa::mostrar(e, "lngObtenerPeriodo");
        return 0;
    }
}

// Works as lngObtenerPeriodo does, with 0 on failure, but reads FECHA_ANT.
int32_t lngObtenerPeriodoAnt(const std::string& p_strObjeto, Collection& p_Objeto) {
    try {
        std::string f;
        objGestorObjetos->RecuperarValor(p_strObjeto, "FECHA_ANT", f, p_Objeto);
        return fechaDe(f).month();
    } catch (const std::exception& e) {
        trampa::mostrar(e, "lngObtenerPeriodoAnt");
        return 0;
    }
}

// Takes the date text itself instead of an object holding it; 0 stands for a date that could not
// be read.
int32_t lngObtenerEjercicio(const std::string& p_strFecha) {
    try {
        return fechaDe(p_strFecha).year();
    } catch (const std::exception& e) {
        trampa::mostrar(e, "lngObtenerEjercicio");
        return 0;
    }
}

// The next code runs over the whole table, with no filter by declarant or year. Since siguiente
// gives at least 1 for an empty table, a 0 here signals failure.
int32_t lngNuevoCodigo(const std::string& p_strTabla) {
    try {
        // A table name cannot be bound as a parameter and has to be joined into the statement, so
        // other characters than letters, digits and underscore are refused first. The unsigned
        // char matters because isalnum is undefined for negative values.
        for (unsigned char c : p_strTabla) {
            if (!(std::isalnum(c) || c == '_'))
                throw VbError(vberr::InvalidCall, "Tabla no válida");
        }
        return siguiente("SELECT MAX(CODIGO) AS MAXIMO FROM " + p_strTabla, {});
    } catch (const std::exception& e) {
        trampa::mostrar(e, "lngNuevoCodigo");
        return 0;
    }
}

// Numbers run separately for each series within the declarant and year. The maximum is taken over
// N_FIN, so a last record with N_FIN 15 gives 16.
int32_t lngNuevoNumeroEmitida(Collection& p_Datos, const std::string& p_strSerie) {
    try {
        std::string nif;
        int32_t ejercicio;
        declaranteYEjercicio(p_Datos, nif, ejercicio);
        return siguiente(
            "SELECT MAX(N_FIN) AS MAXIMO FROM EMITIDAS WHERE SERIE = ?"
            " AND NIF_DEC = ? AND EJERCICIO = ?",
            db::positional({Variant(p_strSerie), Variant(nif), Variant(ejercicio)}));
    } catch (const std::exception& e) {
        trampa::mostrar(e, "lngNuevoNumeroEmitida");
        return 0;
    }
}

// Unlike issued invoices, received ones have no series in the filter: one sequence serves the
// declarant and year.
int32_t lngNuevoNumeroRecibida(Collection& p_Datos) {
    try {
        std::string nif;
        int32_t ejercicio;
        declaranteYEjercicio(p_Datos, nif, ejercicio);
        return siguiente(
            "SELECT MAX(N_FIN) AS MAXIMO FROM RECIBIDAS WHERE NIF_DEC = ?"
            " AND EJERCICIO = ?",
            db::positional({Variant(nif), Variant(ejercicio)}));
    } catch (const std::exception& e) {
        trampa::mostrar(e, "lngNuevoNumeroRecibida");
        return 0;
    }
}

// Counts on N_RECTIFICACION, again one sequence for the declarant and year; 0 means the lookup
// failed.
int32_t lngNuevoNumeroRectificada(Collection& p_Datos) {
    try {
        std::string nif;
        int32_t ejercicio;
        declaranteYEjercicio(p_Datos, nif, ejercicio);
        return siguiente(
            "SELECT MAX(N_RECTIFICACION) AS MAXIMO FROM RECTIFICADAS"
            " WHERE NIF_DEC = ? AND EJERCICIO = ?",
            db::positional({Variant(nif), Variant(ejercicio)}));
    } catch (const std::exception& e) {
        trampa::mostrar(e, "lngNuevoNumeroRectificada");
        return 0;
    }
}

// Continues the numbers in N_FACTURA_EMI among the rectifications of one series that carry the
// chosen mark, so the two kinds of mark are numbered independently.
int32_t lngNuevoNumAnteriorRappel(bool p_booAnterior, Collection& p_Datos,
                                  const std::string& p_strSerie) {
    try {
        std::string nif;
        int32_t ejercicio;
        declaranteYEjercicio(p_Datos, nif, ejercicio);
        // A column name cannot be a bound parameter. It is picked from two fixed literals, and the
        // caller's values still go through the placeholders, whose order must match the list
        // below.
        std::string marca = p_booAnterior ? "MARCA_ANTER" : "MARCA_RAPPEL";
        return siguiente(
            "SELECT MAX(N_FACTURA_EMI) AS MAXIMO FROM RECTIFICADAS"
            " WHERE NIF_DEC = ? AND EJERCICIO = ? AND SERIE_ANT = ? AND "
                + marca + " IS NOT NULL",
            db::positional({Variant(nif), Variant(ejercicio), Variant(p_strSerie)}));
    } catch (const std::exception& e) {
        trampa::mostrar(e, "lngNuevoNumAnteriorRappel");
        return 0;
    }
}

// Returns the date as dd-mm-yyyy text, or an empty text on failure. The period is a quarter, the
// full year or a month, tested in that order, so SIT_TRIB_RES wins when both marks are "S".
std::string strUltimoDiaMesPeriodo(Collection& p_Datos) {
    try {
        auto dec = instancia(p_Datos, "DECLARANTE");
        auto sel = instancia(p_Datos, "SELECCION_FACTURAS");
        // The month is today's but the year is the selected one: in May, with 2020 selected, the
        // monthly case gives 31-05-2020.
        int m = fechaHoy().month();
        int32_t y = largo("SELECCION_FACTURAS", "EJERCICIO", *sel);
        std::string anio = std::to_string(y);
        // The last day comes from the calendar of the selected year (29 February in leap
        // years); the code list "DIAS_PERIODOS" must still be there.
        colListas->Item("DIAS_PERIODOS").toCollection();
        auto dia = [&](int mes) { return text::zeroPad(daysInMonth(y, mes), 2); };
        if (text::ucase(text::trim(texto("DECLARANTE", "SIT_TRIB_RES", *dec))) == "S") {
            // Integer division finds the last month of the quarter: May gives (4 / 3 + 1) * 3 = 6,
            // hence 30-06, and December gives (11 / 3 + 1) * 3 = 12.
            int q = ((m - 1) / 3 + 1) * 3;
            return dia(q) + "-" + text::zeroPad(q, 2) + "-" + anio;
        }
        // The yearly period ends on the same day whatever the month, so neither the month nor the
        // calendar is consulted.
        if (text::ucase(text::trim(texto("DECLARANTE", "SIT_TRIB_SIMP", *dec))) == "S") {
            return "31-12-" + anio;
        }
        // With neither mark the current month is the period; February of 2024 gives 29-02-2024.
        return dia(m) + "-" + text::zeroPad(m, 2) + "-" + anio;
    } catch (const std::exception& e) {
        trampa::mostrar(e, "strUltimoDiaMesPeriodo");
        return "";
    }
}

// A missing message manager is raised as an error, shown, and turned into an empty text, so
// callers get no exception for it and must cope with an empty caption or question.
std::string strObtenerMensaje(const std::string& p_strGrupo, long p_lngNumero,
                              const std::string& p_strIdioma) {
    try {
        if (!objGestorMensajes) vbRaise(vberr::ObjectNotSet);
        return objGestorMensajes->strMensaje(p_strGrupo, p_lngNumero, p_strIdioma);
    } catch (const std::exception& e) {
        trampa::mostrar(e, "Obtener Mensaje");
        return "";
    }
}

// Does not go through strObtenerMensaje, which would show a box when the manager is missing. Here
// that case falls through to the built-in text, which suits a message about to be thrown.
std::string strMensajeFallo(long p_lngNumero, const std::string& p_strNombre) {
    std::string t;
    if (objGestorMensajes)
        t = objGestorMensajes->strMensaje("ERR", p_lngNumero, strIdiomaAplicacion);
    // Without a catalogue the failure still says which message and what failed.
    if (t.empty()) t = "ERR " + std::to_string(p_lngNumero) + " «-»";
    // Only the first marker is handled, and a message without one is returned unchanged. The sizes
    // are those of the string in bytes, so they stay right for the quote characters whatever their
    // encoded length.
    const std::string marca = "«-»";
    std::size_t pos = t.find(marca);
    if (pos == std::string::npos) return t;
    if (!p_strNombre.empty()) return t.replace(pos, marca.size(), "«" + p_strNombre + "»");
    // The blank before the marker goes with it, hence the size plus 1: "ERR 53 «-»" with no name
    // becomes "ERR 53".
    if (pos > 0 && t[pos - 1] == ' ') return t.erase(pos - 1, marca.size() + 1);
    return t.erase(pos, marca.size());
}

void CargarDescripcionesSSTAB(QWidget& p_Ventana, QTabWidget& p_Tab,
                              const std::string& p_strIdioma) {
    // Each caption is set in its own step, which names this function if it fails. Tabs count from
    // 0 and their messages from 1.
    auto poner = [&](int tab, long num) {
        trampa::paso("CargarDescripcionesSSTAB", [&] {
            std::string t = strObtenerMensaje("PAN", num, p_strIdioma);
            // Qt ignores a caption for an index that does not exist, so without this check a
            // missing tab would pass unnoticed.
            if (tab >= p_Tab.count()) throw VbError(vberr::InvalidCall, "Pestaña inexistente");
            p_Tab.setTabText(tab, QString::fromStdString(t));
        });
    };
    poner(0, 1);
    poner(1, 2);
    // The third caption belongs to one window only, recognised by its object name; asking for it
    // elsewhere could hit the check on the tab count.
    if (p_Ventana.objectName() == "F_RECT_NUEVA") poner(2, 3);
}

// Marks or unmarks every rectification tied to one issued record. Removing the annulment writes
// null rather than an empty text, so tests with IS NULL keep working on the column.
bool booAnularRectificadas(int32_t p_lngCodigo, bool p_booAnular) {
    try {
        return objBDEscritura->booEjecutarSQL(
            "UPDATE RECTIFICADAS SET MARCA_ANUL = ? WHERE COD_EMITIDA = ?",
            db::positional({p_booAnular ? Variant("X") : Variant::null(), Variant(p_lngCodigo)}),
            false, false);
    } catch (const std::exception& e) {
        trampa::mostrar(e, "booAnularRectificadas");
        return false;
    }
}

// The name is both input and output. An unknown NIF is stored if a name was given, an empty name
// is filled from the list, and a differing one is settled by asking the user. False means that a
// read or write failed, not that the user kept the old name.
bool booActualizarListaNIF(const std::string& p_strNIF, const std::string& p_strTitulo,
                           const std::string& p_strIdioma, std::string& p_strNombre) {
    try {
        Collection filas;
        if (!objBDEscritura->booRecuperarDatosSQL("SELECT NOMBRE_CAS FROM LISTA_NIF WHERE NIF = ?",
                                                  db::positional({Variant(p_strNIF)}), filas,
                                                  false)) {
            return false;
        }
        // Starts as true because several branches write nothing, and having nothing to write
        // counts as success.
        bool escrito = true;
        if (filas.Count() == 0) {
            if (!text::trim(p_strNombre).empty()) {
                // One typed name fills both language columns, so the entry has a description
                // whichever language is used.
                escrito = objBDEscritura->booEjecutarSQL(
                    "INSERT INTO LISTA_NIF (NIF, NOMBRE_CAS, NOMBRE_EUS) VALUES (?, ?, ?)",
                    db::positional(
                        {Variant(p_strNIF), Variant(p_strNombre), Variant(p_strNombre)}),
                    true, true);
            }
        } else {
            std::string guardado = filas.collectionAt(1)->textAt(1);
            if (text::trim(p_strNombre).empty()) {
                p_strNombre = guardado;
            } else if (p_strNombre != guardado) {
                // The comparison is exact, so even a difference in case brings up the question.
                // Only Yes changes the stored name; any other answer puts it back in the caller's
                // variable.
                if (ui::MsgBox(strObtenerMensaje("PAN", 20, p_strIdioma), ui::YesNo | ui::Question,
                               p_strTitulo)
                    == ui::Yes) {
                    escrito = objBDEscritura->booEjecutarSQL(
                        "UPDATE LISTA_NIF SET NOMBRE_CAS = ?, NOMBRE_EUS = ? WHERE NIF = ?",
                        db::positional(
                            {Variant(p_strNombre), Variant(p_strNombre), Variant(p_strNIF)}),
                        true, true);
                } else {
                    p_strNombre = guardado;
                }
            }
        }
        // A failed write has been reported by the storage interface; it is not a success.
        return escrito;
    } catch (const std::exception& e) {
        trampa::mostrar(e, "Actualizar Lista NIF");
        return false;
    }
}

// Two results are reported apart: p_booAceptado tells whether the user picked an entry, while the
// return value reflects the loading of the list. Cancelling therefore leaves p_booAceptado false
// without turning the return value into a failure.
bool booSeleccionarNIF(const std::string& p_strObjeto, QWidget& p_Ventana,
                       const std::string& p_strIdioma, bool& p_booAceptado) {
    p_booAceptado = false;
    bool resultado = true;
    std::string t27, t28, t29;
    try {
        // The three texts are fetched separately, so losing one leaves it empty and does not
        // prevent the others or the selection.
        t27 = strObtenerMensaje("PAN", 27, p_strIdioma);
    } catch (...) {
    }
    try {
        t28 = strObtenerMensaje("PAN", 28, p_strIdioma);
    } catch (...) {
    }
    try {
        t29 = strObtenerMensaje("PAN", 29, p_strIdioma);
    } catch (...) {
    }
    try {
        // The old copy is dropped before loading under the same key, so that the selection shows
        // names added since by booActualizarListaNIF.
        EliminarDeColeccion("LISTA_NIF", *colListas);
        resultado = objBDEscritura
                        ->booAgregarLista("LISTA_NIF", "NIF", false, "NOMBRE_CAS", "NOMBRE_EUS",
                                          "NIF", "LISTA_NIF", *colListas)
                        .toBool();
    } catch (...) {
    }
    std::string codigo, descripcion;
    bool elegido = false;
    try {
        // If the list is absent or the dialog throws, elegido stays false and the case is treated
        // like a cancelled selection.
        elegido = objGestorPantallas->booSeleccionarDeLista(
            *colListas->Item("LISTA_NIF").toCollection(), p_strIdioma, codigo, descripcion, t27, 0,
            0, true, t28, t29);
    } catch (...) {
    }
    if (!elegido) return resultado;
    std::string nombre = p_Ventana.objectName().toStdString();
    try {
        // The window's controls are filled one at a time, so a failure with the NIF does not stop
        // the name from being assigned.
        objGestorPantallas->AsignarValorControl(p_strObjeto, "NIF", codigo, p_Ventana, nombre);
    } catch (...) {
    }
    try {
        objGestorPantallas->AsignarValorControl(p_strObjeto, "NOMBRE", descripcion, p_Ventana,
                                                nombre);
    } catch (...) {
    }
    p_booAceptado = true;
    return resultado;
}

// Only answers whether the NIF is correct; it neither tells the user nor hands back the formatted
// text, as CargarNIFNombre does. An exception is shown and counts as incorrect.
bool booValidarNIF(const std::string& p_strNIF) {
    try {
        clsValNIF val;
        val.booAutoFormato(true);
        val.strValor(p_strNIF);
        return val.booVal_Correcto();
    } catch (const std::exception& e) {
        trampa::mostrar(e, "Validar NIF");
        return false;
    }
}

// Reacts to leaving the NIF or the name box, found through the screen manager, and ignores other
// indexes. Both paths end in booActualizarListaNIF, which keeps the box and the list of known
// names in step.
void CargarNIFNombre(QWidget& p_Ventana, long p_lngIndice, const std::string& p_strObjeto,
                     const std::string& p_strIdioma, Collection&) {
    try {
        std::string nombreVentana = p_Ventana.objectName().toStdString();
        std::string titulo = p_Ventana.windowTitle().toStdString();
        QWidget* ctlNIF = nullptr;
        QWidget* ctlNombre = nullptr;
        objGestorPantallas->ObtenerControl(p_Ventana, nombreVentana, p_strObjeto, "NIF", ctlNIF);
        objGestorPantallas->ObtenerControl(p_Ventana, nombreVentana, p_strObjeto, "NOMBRE",
                                           ctlNombre);
        std::string nif = controles::strTexto(ctlNIF);
        std::string nombre = text::trim(controles::strTexto(ctlNombre));
        // Works on a copy of the typed name, which the list may replace. The box is written only
        // when there is a name, so an unknown NIF with no name leaves it as it was.
        auto actualizar = [&](const std::string& n) {
            std::string resultado = nombre;
            booActualizarListaNIF(n, titulo, p_strIdioma, resultado);
            if (!text::trim(resultado).empty()) controles::asignarTexto(ctlNombre, resultado);
        };
        if (p_lngIndice == controles::lngIndice(ctlNIF)) {
            if (text::trim(nif).empty()) return;
            clsValNIF val;
            val.booAutoFormato(true);
            val.strValor(nif);
            // The formatted NIF goes back into the box before the check, so the user sees it even
            // when it is rejected.
            controles::asignarTexto(ctlNIF, val.strValor());
            if (!val.booVal_Correcto()) {
                ui::MsgBox(strObtenerMensaje("ERR", 20, p_strIdioma), ui::Information, titulo);
                objGestorPantallas->EnfocarControl(p_strObjeto, "NIF", p_Ventana, nombreVentana);
                return;
            }
            // The box is read again because nif still holds the text as typed, and the list must
            // be searched with the formatted one.
            actualizar(controles::strTexto(ctlNIF));
        } else if (p_lngIndice == controles::lngIndice(ctlNombre)) {
            // The NIF is the key of the list, so a name without one has nowhere to be looked up or
            // stored and is left alone.
            if (!text::trim(nif).empty()) actualizar(nif);
        }
    } catch (const std::exception& e) {
        trampa::mostrar(e, "CargarNIFNombre");
    }
}
