// One record type: property rows, per-property getters, typed defaults and new instances.
#include "objects/definicion_objeto.h"

#include "objects/internal.h"
#include "platform/error.h"
#include "platform/text.h"

using namespace objetos;

// Answers questions about one record type from its property rows, which are kept as column texts
// and converted again on each call. booCargarPropiedad has to add the rows first; the getters then
// find a row by its CAMPO and read one column, mostly through textoMayusculas and entero.
// booCrearObjeto walks the rows in order and fills an instance with the typed values of
// varValorDefecto. The getters do not pass a failed read on to the caller: they show a box and
// return an empty text, zero or false.
clsDefinicionObjeto::clsDefinicionObjeto() : Propiedades(Collection::create()) {}

std::string clsDefinicionObjeto::columna(const std::string& p_strPropiedad,
                                         long p_lngColumna) const {
    return Propiedades->Item(p_strPropiedad).toCollection()->textAt(p_lngColumna);
}

// Shared reader of the code columns: blanks and case in the table do not matter to callers that
// compare the result.
std::string clsDefinicionObjeto::textoMayusculas(const std::string& p_strPropiedad,
                                                 long p_lngColumna, const char* p_strTitulo) {
    try {
        return text::ucase(text::trim(columna(p_strPropiedad, p_lngColumna)));
    } catch (const std::exception& e) {
        mostrarError(e, p_strTitulo);
    }
    return "";
}

// Shared reader of the whole-number columns; a failure, such as an undefined property, shows a box
// under the given title and gives 0.
int32_t clsDefinicionObjeto::entero(const std::string& p_strPropiedad, long p_lngColumna,
                                    const char* p_strTitulo) {
    try {
        return leerEntero(text::ucase(text::trim(columna(p_strPropiedad, p_lngColumna))));
    } catch (const std::exception& e) {
        mostrarError(e, p_strTitulo);
    }
    return 0;
}

bool clsDefinicionObjeto::booCargarPropiedad(const CollectionPtr& p_Propiedad) {
    try {
        // The key is the CAMPO text as read, neither trimmed nor upper-cased.
        Propiedades->Add(p_Propiedad, p_Propiedad->textAt(colCAMPO));
        return true;
    } catch (const std::exception& e) {
        mostrarError(e, "Cargar Propiedad");
    }
    return false;
}

int32_t clsDefinicionObjeto::lngNumero(const std::string& p) {
    return entero(p, colNUM, "Longitud del campo");
}

int32_t clsDefinicionObjeto::lngLongitudExterna(const std::string& p) {
    return entero(p, colLON_EXT, "Longitud externa del campo");
}

int32_t clsDefinicionObjeto::lngLongitudSalida(const std::string& p) {
    return entero(p, colLON_SAL, "Longitud salida del campo");
}

int32_t clsDefinicionObjeto::lngContador(const std::string& p) {
    return entero(p, colCONTADOR, "Contador");
}

int32_t clsDefinicionObjeto::lngContadorAlternativo(const std::string& p) {
    return entero(p, colCONTADOR_ALTERNATIVO, "Contador");
}

std::string clsDefinicionObjeto::strTipoMemoria(const std::string& p) {
    return textoMayusculas(p, colTIPO, "Tipo Memoria");
}

std::string clsDefinicionObjeto::strTipoDato(const std::string& p) {
    return textoMayusculas(p, colTIPO_DATO, "Tipo Dato");
}

std::string clsDefinicionObjeto::strTipoExterno(const std::string& p) {
    return textoMayusculas(p, colTIPO_EXT, "Tipo Externo");
}

std::string clsDefinicionObjeto::strTipoSalida(const std::string& p) {
    return textoMayusculas(p, colTIPO_SAL, "Tipo Salida");
}

std::string clsDefinicionObjeto::strModalidad(const std::string& p) {
    return textoMayusculas(p, colMODALIDAD, "Modalidad");
}

std::string clsDefinicionObjeto::strTag(const std::string& p) {
    return textoMayusculas(p, colTAG, "Tag");
}

std::string clsDefinicionObjeto::strPropiedad(long p_lngPosicion) {
    try {
        return text::ucase(text::trim(Propiedades->collectionAt(p_lngPosicion)->textAt(colCAMPO)));
    } catch (const std::exception& e) {
        mostrarError(e, "Propiedad");
    }
    return "";
}

// Only "S" means yes, after trimming and upper-casing: " s " counts, an empty column does not.
bool clsDefinicionObjeto::booObligatorio(const std::string& p) {
    return textoMayusculas(p, colOBLIGATORIO, "Obligatorio") == "S";
}

bool clsDefinicionObjeto::booAdmiteNegativo(const std::string& p) {
    return textoMayusculas(p, colADMITE_NEG, "Admite Negativo") == "S";
}

// The mark in this column is "X", unlike the "S" of the other flags.
bool clsDefinicionObjeto::booSubPartida(const std::string& p) {
    return textoMayusculas(p, colSUBPARTIDA, "SubPartida") == "X";
}

int32_t clsDefinicionObjeto::lngPartida(const std::string& p) {
    try {
        std::string t = text::ucase(text::trim(columna(p, colPARTIDA)));
        // An empty column is normal and gives 0 without a box; booAgregarIndice takes 0 as "no
        // number".
        if (t.empty()) return 0;
        return leerEntero(t);
    } catch (const std::exception& e) {
        mostrarError(e, "Partida");
    }
    return 0;
}

int16_t clsDefinicionObjeto::intDecimales(const std::string& p) {
    try {
        std::string t = text::trim(columna(p, colDECIMALES));
        if (t.empty()) return 0;
        int64_t n = leerEnteroInicial(text::ucase(t));
        // Tested before narrowing: 40000 shows a box and gives 0 instead of wrapping to a negative
        // count.
        if (n < INT16_MIN || n > INT16_MAX) vbRaise(vberr::Overflow);
        return static_cast<int16_t>(n);
    } catch (const std::exception& e) {
        mostrarError(e, "Decimales");
    }
    return 0;
}

std::string clsDefinicionObjeto::strDescripcion(const std::string& p_strPropiedad,
                                                const std::string& p_strIdioma) {
    try {
        // Languages other than "E" read the DES_CAS column.
        bool euskera = text::ucase(text::trim(p_strIdioma)) == "E";
        return columna(p_strPropiedad, euskera ? colDES_EUS : colDES_CAS);
    } catch (const std::exception& e) {
        mostrarError(e, "Descripcion");
    }
    return "";
}

Variant clsDefinicionObjeto::varValorDefecto(const std::string& p_strPropiedad) {
    // Declared outside the try so that the fallback after a failure still knows the type.
    std::string tipo;
    try {
        std::string valor = text::trim(columna(p_strPropiedad, colVAL_DEF));
        tipo = text::ucase(text::trim(columna(p_strPropiedad, colTIPO)));
        if (tipo == "CUR") return valor.empty() ? Currency() : leerNumeroInicial(valor);
        if (tipo == "LNG") {
            if (valor.empty()) return int32_t(0);
            // A long may be preceded by an empty column, which gave 0 above; a text such as
            // "3000000000" is beyond int32, shows a box and ends as the int32 zero below.
            int64_t n = leerEnteroInicial(valor);
            if (n < INT32_MIN || n > INT32_MAX) vbRaise(vberr::Overflow);
            return static_cast<int32_t>(n);
        }
        // The default is trimmed but not upper-cased, so "s" gives false here.
        if (tipo == "BOO") return valor == "S";
        if (tipo == "STR") return valor;
        return std::string();
    } catch (const std::exception& e) {
        mostrarError(e, "Valor por defecto");
    }
    // A default out of range gives the zero of its type.
    if (tipo == "CUR") return Currency();
    if (tipo == "LNG") return int32_t(0);
    // Also the result when the property is not defined, since the failure then comes before the
    // type is read.
    return std::string();
}

bool clsDefinicionObjeto::booCrearObjeto(Collection& p_Objeto) {
    bool ok = true;
    // Whatever the instance held before is discarded.
    p_Objeto.Clear();
    for (long i = 1; i <= Propiedades->Count(); ++i) {
        // The try is inside the loop, so a property that fails makes the result false but the
        // remaining ones are still created.
        try {
            CollectionPtr fila = Propiedades->collectionAt(i);
            std::string campo = fila->textAt(colCAMPO);
            std::string tipo = text::ucase(text::trim(fila->textAt(colTIPO)));
            if (tipo == "CUR" || tipo == "LNG" || tipo == "BOO" || tipo == "STR") {
                // The default decides the type that the value starts with. A default that cannot
                // be read has already been replaced by varValorDefecto, so it does not make the
                // result false.
                p_Objeto.Add(varValorDefecto(campo), campo);
            } else {
                // The property is left out of the instance, but the result is not changed by it.
                mostrarAviso("Propiedad de tipo desconocido '" + tipo + "'", "Crear Objeto");
            }
        } catch (const std::exception& e) {
            mostrarError(e, "Crear Objeto");
            ok = false;
        }
    }
    return ok;
}

void clsDefinicionObjeto::ObtenerListaPropiedades(Collection& p_Lista) {
    p_Lista.Clear();
    // Gives the names in row order and as read, without the trimming and upper-casing of
    // strPropiedad.
    for (const Variant& fila : *Propiedades) p_Lista.Add(fila.toCollection()->textAt(colCAMPO));
}
