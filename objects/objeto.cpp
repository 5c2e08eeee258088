// Object instances: creation with typed defaults, type-checked reading and writing, empty and
// mandatory checks, counter keys, value lists, copies and the diagnostic dump.
#include <fstream>

#include "objects/definicion_objeto.h"
#include "objects/gestor_objetos.h"
#include "objects/internal.h"
#include "platform/error.h"
#include "platform/msgbox.h"
#include "platform/text.h"

using namespace objetos;

namespace {

// Reads and writes property values in instances, where the definition found by record-type name
// sets the type a caller's variable must already have. Reads go through recuperar, on which the
// RecuperarValor forms, booVacio and booCopiarObjeto rest; writes go through AsignarValor, which
// moves the property to the end. A copy therefore starts from a destination filled with defaults
// and rewrites its properties in order. RecuperarValor and AsignarValor return false whatever
// happens, so success shows only in the variable or the instance.
bool tipoConocido(const std::string& tipo) {
    return tipo == "CUR" || tipo == "LNG" || tipo == "BOO" || tipo == "STR";
}

// Whether the variable's own type is the memory type; no conversion is considered. A memory
// type outside the four is not checked.
bool tipoAdmitido(const std::string& tipo, const Variant& v) {
    if (tipo == "CUR") return v.type() == VarType::Currency;
    if (tipo == "LNG") return v.type() == VarType::Long;
    if (tipo == "BOO") return v.type() == VarType::Boolean;
    if (tipo == "STR") return v.type() == VarType::String;
    return true;
}

// The stored value converted to the type of the caller's variable.
Variant convertirA(const Variant& destino, const Variant& valor) {
    // For the four known memory types the variable has already passed tipoAdmitido, so this only
    // brings a value stored under another type to the expected one. The Integer, Double and Date
    // cases are reached when the memory type is outside the four, and an Empty variable then takes
    // the value as stored.
    switch (destino.type()) {
    case VarType::Currency: return valor.toCurrency();
    case VarType::Long: return valor.toLong();
    case VarType::Boolean: return valor.toBool();
    case VarType::String: return valor.toString();
    case VarType::Integer: return valor.toInteger();
    case VarType::Double: return valor.toDouble();
    case VarType::Date: return valor.toDate();
    default: return valor;
    }
}

// The variable of a memory type at its empty value.
Variant vacioDe(const std::string& tipo) {
    if (tipo == "CUR") return Currency();
    if (tipo == "LNG") return int32_t(0);
    if (tipo == "BOO") return false;
    // Covers STR and any other type; booVacio and booCopiarObjeto discard unknown types before
    // calling.
    return std::string();
}

// accion must end with the opening quote of the property name, because the text added here closes
// it.
std::string textoTipo(const char* accion, const std::string& propiedad, const std::string& objeto,
                      const std::string& tipo) {
    return std::string(accion) + propiedad + "' " + "del objeto '" + objeto + "' "
           + "una variable que no es del tipo '" + tipo + "'";
}

}  // namespace

bool clsgestorObjetos::booCrearObjeto(const std::string& p_strObjeto, Collection& p_Objeto) {
    // If the definition is not found, p_Objeto is left as it was, not emptied. Otherwise the
    // definition does the filling and its result is passed on.
    std::shared_ptr<clsDefinicionObjeto> d;
    try {
        d = definicion(p_strObjeto);
    } catch (const std::exception& e) {
        mostrarError(e, "Crear Objeto");
        return false;
    }
    return d->booCrearObjeto(p_Objeto);
}

// Gives true only when p_valor has received the stored value. After a refused type, a missing
// property or a failed conversion it gives false and p_valor keeps what it held, which booVacio
// and booCopiarObjeto use by loading a fallback beforehand.
bool clsgestorObjetos::recuperar(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                 Variant& p_valor, Collection& p_Objeto) {
    const char* titulo = "Recuperar Valor";
    try {
        auto d = definicion(p_strObjeto);
        std::string tipo = d->strTipoMemoria(p_strPropiedad);
        if (!tipoAdmitido(tipo, p_valor)) {
            mostrarAviso(
                textoTipo("Intenta recuperar la propiedad '", p_strPropiedad, p_strObjeto, tipo),
                titulo);
            return false;
        }
        // p_valor serves here only to tell the target type. The conversion finishes before the
        // assignment, so a raise leaves the caller's value intact.
        Variant valor = convertirA(p_valor, p_Objeto.Item(p_strPropiedad));
        p_valor = std::move(valor);
        return true;
    } catch (const std::exception& e) {
        mostrarError(e, titulo);
    }
    return false;
}

bool clsgestorObjetos::RecuperarValor(const std::string& p_strObjeto,
                                      const std::string& p_strPropiedad, Variant& p_valor,
                                      Collection& p_Objeto) {
    // The outcome is dropped; a caller that must know whether the value arrived needs recuperar.
    recuperar(p_strObjeto, p_strPropiedad, p_valor, p_Objeto);
    return false;
}

namespace {
// Wraps the caller's variable so that its C++ type becomes the type recuperar checks: an int32_t
// arrives as Long and is refused for a CUR property.
template <class T> Variant comoVariant(const T& v) { return Variant(v); }
// Dereferences without a test, so it may be used only after recuperar returned true, when the
// Variant still has the type it was built with. Strings are held as SmallText and need their own
// form.
template <class T> T valorDe(const Variant& v) { return *v.get<T>(); }
template <> std::string valorDe<std::string>(const Variant& v) {
    return v.get<SmallText>()->str();
}
}  // namespace

// The body works on a temporary Variant and writes p_valor back only on success, so a failed read
// leaves the caller's variable unchanged.
#define RECUPERAR_TIPADO(T)                                                               \
    bool clsgestorObjetos::RecuperarValor(const std::string& p_strObjeto,                 \
                                          const std::string& p_strPropiedad, T& p_valor,  \
                                          Collection& p_Objeto) {                         \
        Variant v = comoVariant(p_valor);                                                 \
        if (recuperar(p_strObjeto, p_strPropiedad, v, p_Objeto)) p_valor = valorDe<T>(v); \
        return false;                                                                     \
    }

// One form for each known memory type: STR, CUR, LNG and BOO.
RECUPERAR_TIPADO(std::string)
RECUPERAR_TIPADO(Currency)
RECUPERAR_TIPADO(int32_t)
RECUPERAR_TIPADO(bool)

bool clsgestorObjetos::AsignarValor(const std::string& p_strObjeto,
                                    const std::string& p_strPropiedad, const Variant& p_valor,
                                    Collection& p_Objeto) {
    const char* titulo = "Asignar Valor";
    try {
        // Only a property already present can be assigned. A missing one raises and ends in the
        // box below, so this method does not add new properties to an instance.
        long posicion = p_Objeto.IndexOf(p_strPropiedad);
        if (posicion == 0) vbRaise(vberr::InvalidCall);
        // The old value stays until the new one is accepted: a refused value never leaves
        // the instance without the property.
        auto d = definicion(p_strObjeto);
        std::string tipo = d->strTipoMemoria(p_strPropiedad);
        if (!tipoAdmitido(tipo, p_valor)) {
            mostrarAviso(
                textoTipo("Intenta asignar a la propiedad '", p_strPropiedad, p_strObjeto, tipo),
                titulo);
            return false;
        }
        // Copied before the removal: the value may be an item of this same instance.
        Variant valor = p_valor;
        // The key is taken as stored, and before the removal, because afterwards the position no
        // longer belongs to this property.
        std::string clave = p_Objeto.KeyAt(posicion);
        p_Objeto.Remove(posicion);
        // Add puts the item last: in an instance A, B, C, assigning A leaves B, C, A. Code that
        // reads an instance by position must allow for this.
        p_Objeto.Add(std::move(valor), clave);
    } catch (const std::exception& e) {
        mostrarError(e, titulo);
    }
    return false;
}

bool clsgestorObjetos::booVacio(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                Collection& p_Objeto) {
    try {
        std::string tipo = strTipoMemoria(p_strObjeto, p_strPropiedad);
        // A Boolean has no empty state, so false counts as a filled-in value.
        if (tipo == "BOO") return false;
        if (!tipoConocido(tipo)) {
            mostrarAviso("La propiedad '" + p_strPropiedad + "' del objeto '" + p_strObjeto
                             + "' tiene un tipo desconocido '" + tipo + "'",
                         "Gestor de Objetos");
            return false;
        }
        // Starts at the empty value, so a property missing from the instance counts as empty.
        Variant v = vacioDe(tipo);
        RecuperarValor(p_strObjeto, p_strPropiedad, v, p_Objeto);
        // Zero counts as empty for amounts and whole numbers, and so does a string of blanks. The
        // get calls rely on v keeping the type vacioDe gave it, which recuperar preserves.
        if (tipo == "CUR") return v.get<Currency>()->isZero();
        if (tipo == "LNG") return *v.get<int32_t>() == 0;
        return text::trim(v.get<SmallText>()->view()).empty();
    } catch (const std::exception& e) {
        mostrarError(e, "Comprobar campo vacío");
    }
    return false;
}

bool clsgestorObjetos::booErrorDatoObligatorio(const std::string& p_strObjeto,
                                               const std::string& p_strPropiedad,
                                               Collection& p_Objeto) {
    try {
        // booVacio runs only for mandatory properties, so an optional one missing from the
        // instance shows no box. A mandatory Boolean never gives an error here, since booVacio
        // answers false for it.
        return definicion(p_strObjeto)->booObligatorio(p_strPropiedad)
               && booVacio(p_strObjeto, p_strPropiedad, p_Objeto);
    } catch (const std::exception& e) {
        mostrarError(e, "Comprobar campo vacío");
    }
    return false;
}

bool clsgestorObjetos::booContador(const std::string& p_strObjeto,
                                   const std::string& p_strPropiedad, Collection&,
                                   std::string& p_strKey) {
    try {
        int32_t contador = lngContador(p_strObjeto, p_strPropiedad);
        // Zero means the property has no counter, and p_strKey is then left untouched. A counter
        // of 12 gives "K_12".
        if (contador == 0) return false;
        p_strKey = claveK(contador);
        return true;
    } catch (const std::exception& e) {
        mostrarError(e, "Campo con contador");
    }
    return false;
}

Variant clsgestorObjetos::ListaValores(const std::string& p_strObjeto, Collection& p_Valores,
                                       Collection& p_Lista, const std::string& p_strIdioma) {
    const char* titulo = "Lista Valores";
    try {
        // Cleared before the lookup, so an unknown record type leaves an empty list and not the
        // previous one.
        p_Lista.Clear();
        auto d = definicion(p_strObjeto);
        long total = d->Propiedades->Count();
        for (long i = 1; i <= total; ++i) {
            std::string nombre = text::trim(d->strPropiedad(i));
            std::string valor;
            // Trapped for each property: a value that is missing or cannot become text shows a box
            // and stays as an empty string, and its item is still added. The list thus keeps one
            // item per property.
            try {
                valor = text::trim(p_Valores.Item(nombre).toString());
            } catch (const std::exception& e) {
                mostrarError(e, titulo);
            }
            auto item = Collection::create();
            item->Add(nombre, "PROPIEDAD");
            item->Add(d->strDescripcion(nombre, p_strIdioma), "DESCRIPCION");
            item->Add(valor, "VALOR");
            // Added without a key, so the items are reached by position, in definition order.
            p_Lista.Add(item);
        }
    } catch (const std::exception& e) {
        mostrarError(e, titulo);
    }
    // The result is always empty; what the caller wants is in p_Lista.
    return Variant();
}

bool clsgestorObjetos::booCopiarObjeto(const std::string& p_strObjeto, Collection& p_ObjOrigen,
                                       Collection& p_objDestino) {
    const char* titulo = "Copiar Objeto";
    try {
        // Source and destination must be different collections, since this would erase the values
        // to copy. An unknown record type also leaves the destination empty.
        p_objDestino.Clear();
        try {
            // Called only to find out whether the record type exists, so that a failure gets its
            // own message.
            definicion(p_strObjeto);
        } catch (const std::exception& e) {
            mostrarError(e, titulo);
            ui::MsgBox("No se encuentra el objeto '" + p_strObjeto + "' en la lista de objetos.",
                       ui::OKOnly, "");
            return false;
        }
        // Needed before the loop, because AsignarValor refuses a property that is not already in
        // the instance.
        booCrearObjeto(p_strObjeto, p_objDestino);
        auto nombres = Collection::create();
        ObtenerListaPropiedades(p_strObjeto, *nombres);
        for (const Variant& n : *nombres) {
            std::string nombre = n.toString();
            std::string tipo = text::ucase(text::trim(strTipoMemoria(p_strObjeto, nombre)));
            if (!tipoConocido(tipo)) {
                mostrarAviso("La propiedad '" + nombre + "' del objeto '" + p_strObjeto
                                 + "' tiene un tipo no tratable '" + tipo + "'.",
                             titulo);
                // The property keeps the default it got from booCrearObjeto, and the copy goes on.
                continue;
            }
            // The variable starts at the copy's default, so a property the source lacks
            // keeps it, and every property is written back in definition order.
            Variant v = p_objDestino.Exists(nombre) ? p_objDestino.Item(nombre) : vacioDe(tipo);
            // The result can be ignored because v already holds the fallback. AsignarValor then
            // writes even an unchanged default, to keep the order.
            recuperar(p_strObjeto, nombre, v, p_ObjOrigen);
            AsignarValor(p_strObjeto, nombre, v, p_objDestino);
        }
        // True means the loop reached its end, not that each value was copied: a property that
        // could not be read was shown in a box and has its default.
        return true;
    } catch (const std::exception& e) {
        mostrarError(e, titulo);
    }
    return false;
}

bool clsgestorObjetos::booAgregarObjeto_Col(const std::string& p_strObjeto,
                                            Collection& p_colObjetosOrigen,
                                            Collection& p_colObjetosDestino) {
    const char* titulo = "Agregar Objeto";
    CollectionPtr origen;
    try {
        origen = p_colObjetosOrigen.Item(p_strObjeto).toCollection();
    } catch (const std::exception& e) {
        mostrarError(e, titulo);
        mostrarAviso("No se encuentra el objeto '" + p_strObjeto +
                         "' en la colección origen de objetos.\r\n"
                         "Compruebe que lo ha insertado con la clave correspondiente: '" +
                         p_strObjeto + "'",
                     titulo);
        return false;
    }
    // Built apart and added only once the copy has returned true, so a failed copy puts nothing in
    // the destination.
    auto nuevo = Collection::create();
    if (!booCopiarObjeto(p_strObjeto, *origen, *nuevo)) return false;
    try {
        // A failure here is reported as a record type that may have been added before; the new
        // copy is then discarded.
        p_colObjetosDestino.Add(nuevo, p_strObjeto);
    } catch (const std::exception& e) {
        mostrarError(e, titulo);
        mostrarAviso("No se puedo agregar el objeto '" + p_strObjeto +
                         "' a la colección destino de objetos.\r\n"
                         "Compruebe que no le ha agregado antes.",
                     titulo);
        return false;
    }
    return true;
}

void clsgestorObjetos::MostrarValoresObjeto(const std::string& p_strRuta, Collection& p_Valores,
                                            const std::string& p_strObjeto) {
    try {
        // Binary mode writes "\r\n" exactly as given. The file is created or emptied before the
        // names are fetched, so a dump that fails early leaves it empty.
        std::ofstream fichero(p_strRuta + "/TOZ_" + p_strObjeto + ".TXT",
                              std::ios::out | std::ios::trunc | std::ios::binary);
        // A file that cannot be opened ends the dump with no box, as does any later failure; lines
        // already written stay, because the stream closes on leaving the block.
        if (!fichero) return;
        auto nombres = Collection::create();
        ObtenerListaPropiedades(p_strObjeto, *nombres);
        for (const Variant& n : *nombres) {
            // The name is used as stored, without the trimming ListaValores applies, both as key
            // and in the output.
            std::string nombre = n.toString();
            // A property missing from the instance ends the dump here.
            std::string valor = p_Valores.Item(nombre).toString();
            fichero << nombre << "=" << valor << "\r\n";
        }
    } catch (...) {
    }
}
