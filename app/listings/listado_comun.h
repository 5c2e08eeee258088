// Helpers shared by the listing builders and printers: the object manager, the instances of
// the window's Datos, the cells of a listing line, stored-query parameters and rows, and the
// headers' clock.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include <string_view>
#include <unordered_map>

#include "platform/collection.h"
#include "platform/currency.h"
#include "platform/date.h"

class clsgestorObjetos;

namespace listado {

// The program's object manager; error 91 when start-up has not made it.
clsgestorObjetos& gestor();
// An instance of the window's Datos; a listing object given no Datos fails its reads.
Collection& instancia(const CollectionPtr& p_Datos, const char* p_strNombre);
// Runs a stored query of the write database and hands its rows in order to p_Fila, while it
// returns true, as the storage interface would give them (keyed by field name, untrimmed
// texts, empty for a null field), one row in memory at a time: a large year's rows are never
// all held. A failure of the query is shown as the storage interface shows it (its text,
// titled "booObtenerDatosQuery") and gives false; what p_Fila raises reaches the caller.
bool recorrerConsulta(const std::string& p_strConsulta, Collection& p_colParametros,
                      const std::function<bool(Collection&)>& p_Fila);
// The clock that a new listing's page headers read: the machine's, unless a test fixes it.
std::function<Date()>& reloj();

// One column of a line layout, as its definition gives it.
struct Columna {
    std::string campo;
    std::string clave;  // of its cell in a line: "K_" and the column's counter
    int32_t contador = 0;
    int32_t ancho = 0;
    int16_t alineacion = 0;  // texts stand at the left, the rest at the right
};
Columna columna(const std::string& p_strObjeto, const std::string& p_strCampo);
// Every column of a layout, in definition order.
std::vector<Columna> columnas(const std::string& p_strObjeto);

// The key of a column's cell in a listing line.
std::string clave(const std::string& p_strObjeto, const std::string& p_strCampo);
// A cell or a heading fitted to its column (a number wider than the column stays whole).
std::string ajustar(const std::string& p_strValor, const Columna& p_Columna);
std::string ajustar(const std::string& p_strValor, const std::string& p_strObjeto,
                    const std::string& p_strCampo);

// Appends the cell fitted to its column, as ajustar gives it, without a text of its own.
void anexarAjustado(std::string& p_strDestino, std::string_view p_strValor,
                    const Columna& p_Columna);

// A text of a column that is printed whole: pieces of at most the column's width, cut after
// a blank or a "-" where one stands in the piece, the blank dropped.
std::vector<std::string> trozos(const std::string& p_strTexto, long p_lngAncho);

// Whether p_lngLineas more lines of the printer's current font still fit on its page.
bool caben(long p_lngLineas);

// A rate of a database text ("1.5") as the screen shows it ("1,5%").
std::string tasa(const std::string& p_strBaseDatos);

// An amount of a row's text, exactly as BFG_FOR::curBAS_VAL(text, "E") reads it; the plain
// texts the database gives are read directly, any other by that routine.
Currency importe(std::string_view p_strTexto);
// An amount as BFG_FOR::strCurrencyVAL_PAN(amount, "E") shows it ("" for zero), without
// its round trips through texts when the amount has no more than two decimals.
std::string pantalla(Currency p_curValor);

// The fields of a stored query's rows by position: a name is looked up in the first row
// that has it, as every row of one run has the same fields in the same order (one object per
// run). A field the row lacks raises error 5, as the row's own look-up does.
class CamposFila {
public:
    // Valid until the row changes or the next call for a value that is no text.
    std::string_view texto(Collection& p_Fila, std::string_view p_strCampo);
    bool existe(Collection& p_Fila, std::string_view p_strCampo);

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    long posicion(Collection& p_Fila, std::string_view p_strCampo);
    std::unordered_map<std::string, long, Hash, std::equal_to<>> posiciones_;
    std::string otro_;  // a value that is no text, as text
};

// A stored-query parameter {PARAMETRO, VALOR}.
CollectionPtr parametro(const std::string& p_strNombre, const Variant& p_Valor);

}  // namespace listado
