// The object manager: loading of the record types, getters, the property-number index and
// the members that forward to a record type's definition.
#include "objects/gestor_objetos.h"

#include <dlfcn.h>

#include "objects/definicion_objeto.h"
#include "objects/internal.h"
#include "platform/error.h"
#include "platform/text.h"

using namespace objetos;

namespace {

// Keeps the record types by name in Objetos and an index from property number to record type and
// property. booCargarGestorObjetos has to run first: it reads the names, creates a definition for
// each, then reads the property rows, hands them to their definitions and indexes their numbers.
// After that, most members look up the definition through consultar and forward the question to
// it. An unknown record type gives a box and an empty result, while a failure inside a definition
// is reported by the definition itself.
const char* const ColumnasObjetos[] = {"OBJETO",      "ORDEN",      "CAMPO",
                                       "DES_CAS",     "DES_EUS",    "TIPO",
                                       "OBLIGATORIO", "VAL_DEF",    "NUM",
                                       "TAG",         "CONTADOR",   "PARTIDA",
                                       "SUBPARTIDA",  "TIPO_DATO",  "DECIMALES",
                                       "TIPO_EXT",    "LON_EXT",    "TIPO_SAL",
                                       "LON_SAL",     "ADMITE_NEG", "CONTADOR_ALTERNATIVO",
                                       "MODALIDAD"};

// Asks the definition of a record type for something; an unknown record type shows the
// manager's box and gives `vacio`.
template <class R, class F>
R consultar(const clsgestorObjetos& gestor,
            std::shared_ptr<clsDefinicionObjeto> (clsgestorObjetos::*buscar)(const std::string&)
                const,
            const std::string& objeto, const char* titulo, R vacio, F&& f) {
    // Shared ownership keeps the definition alive while f works on it.
    std::shared_ptr<clsDefinicionObjeto> d;
    try {
        d = (gestor.*buscar)(objeto);
    } catch (const std::exception& e) {
        mostrarError(e, titulo);
        return vacio;
    }
    // Called outside the try: the box above is for the lookup alone, and an exception that the
    // definition lets out goes on to the caller.
    return f(*d);
}

}  // namespace

// Looks up the record type and evaluates expr with the definition as d. The type of vacio becomes
// the return type, which is why the callers write std::string() or int32_t(0) and not a bare
// literal. The lambda may capture by reference because it runs before consultar returns.
#define CONSULTAR(objeto, titulo, vacio, expr)                             \
    consultar(*this, &clsgestorObjetos::definicion, objeto, titulo, vacio, \
              [&](clsDefinicionObjeto& d) { return expr; })

clsgestorObjetos::clsgestorObjetos()
    : Objetos(Collection::create()),
      Campos(Collection::create()),
      Campos_Origen(Collection::create()),
      Campos_Orden(Collection::create()),
      Opciones_(Collection::create()),
      Indice_Partidas_(Collection::create()) {
    // The order of the names matters: the rows are requested with these columns and then read by
    // position through constants such as colOBJETO and colCAMPO. A column added or moved here has
    // to be matched there.
    for (const char* c : ColumnasObjetos) Campos->Add(c);
    Campos_Origen->Add("OBJETOS");
    // The order of the second read, by record type and then by position; the rows of a definition
    // are added in the order they arrive.
    Campos_Orden->Add("OBJETO");
    Campos_Orden->Add("ORDEN");
}

clsgestorObjetos::~clsgestorObjetos() = default;

std::shared_ptr<clsDefinicionObjeto> clsgestorObjetos::definicion(
    const std::string& p_strObjeto) const {
    // An item of another class makes the cast give null, which is raised as a type mismatch, so
    // callers can use the result without testing it.
    auto d = std::dynamic_pointer_cast<clsDefinicionObjeto>(Objetos->Item(p_strObjeto).toObject());
    if (!d) vbRaise(vberr::TypeMismatch);
    return d;
}

// ---- Loading ---------------------------------------------------------------------------

bool clsgestorObjetos::booCrearDefinicionObjeto(const std::string& p_strNombre) {
    try {
        auto d = std::make_shared<clsDefinicionObjeto>();
        d->strNombre = p_strNombre;
        // Kept under the name as read, which is also the text that the second read uses to find
        // the definition.
        Objetos->Add(d, p_strNombre);
        return true;
    } catch (const std::exception& e) {
        mostrarError(e, "Crear Definicion Objeto");
    }
    return false;
}

bool clsgestorObjetos::booAgregarIndice(int32_t p_lngPartida, const std::string& p_strObjeto,
                                        const std::string& p_strPropiedad) {
    // 0 stands for a property without a number. It is not indexed and counts as success, so many
    // properties may have it.
    if (p_lngPartida == 0) return true;
    std::string clave = claveK(p_lngPartida);
    // The first property keeps the number; the second is refused with a notice, and the false
    // makes the whole load fail.
    if (Indice_Partidas_->Exists(clave)) {
        mostrarAviso("Hay dos propiedades con el mismo número de partida '"
                         + std::to_string(p_lngPartida) + "'",
                     "Agregar Indice");
        return false;
    }
    // The entry repeats both names under fixed keys, which booObtenerObjetoyPropiedadPorPartida
    // reads back.
    auto entrada = Collection::create();
    entrada->Add(p_strObjeto, "OBJETO");
    entrada->Add(p_strPropiedad, "PROPIEDAD");
    entrada->Add(p_lngPartida, "PARTIDA");
    Indice_Partidas_->Add(entrada, clave);
    return true;
}

bool clsgestorObjetos::booCargarGestorObjetos(IRecuperarDatos& p_InterfazAlmacenamiento) {
    bool fallo = false;
    try {
        // First read: the distinct record-type names, in ascending order.
        auto filas = Collection::create();
        auto lista = Collection::create();
        // The first column is OBJETO. The same list is passed twice below, as the columns to read
        // and as the order.
        lista->Add(Campos->Item(1));
        if (!p_InterfazAlmacenamiento.booRecuperarDatos(*lista, *Campos_Origen, *Opciones_, *lista,
                                                        *filas))
            fallo = true;
        // The condition tests fallo as well, so the loop ends at the first name that cannot be
        // created.
        for (long i = 1; !fallo && i <= filas->Count(); ++i)
            if (!booCrearDefinicionObjeto(filas->collectionAt(i)->textAt(1))) fallo = true;
        // Releases the rows of names before the larger read.
        filas.reset();
        lista.reset();
        // The second read needs a definition for each row, so it is not started when one could not
        // be created.
        if (fallo) return false;

        // Second read: every property row, ordered by record type then position.
        filas = Collection::create();
        if (!p_InterfazAlmacenamiento.booRecuperarDatos(*Campos, *Campos_Origen, *Opciones_,
                                                        *Campos_Orden, *filas))
            fallo = true;
        for (long i = 1; !fallo && i <= filas->Count(); ++i) {
            CollectionPtr fila = filas->collectionAt(i);
            // Raises when the row names a record type without a definition; the catch below then
            // fails the load.
            auto d = definicion(fila->textAt(colOBJETO));
            if (!d->booCargarPropiedad(fila)) {
                fallo = true;
            } else {
                // Only after booCargarPropiedad has added the row, because lngPartida looks the
                // property up among the loaded ones.
                std::string campo = fila->textAt(colCAMPO);
                if (!booAgregarIndice(d->lngPartida(campo), d->strNombre, campo)) fallo = true;
            }
        }
    } catch (const std::exception& e) {
        mostrarError(e, "Cargar Gestor Objetos");
        fallo = true;
    }
    // Nothing is rolled back: after false, Objetos and the index may hold part of the table.
    return !fallo;
}

bool clsgestorObjetos::booCargarGestorObjetos(const ObjectPtr& p_InterfazAlmacenamiento) {
    // The storage object is asked for the reading interface at run time. Both a null pointer and
    // an object without that interface give null here, and so a notice and false.
    auto* almacen = dynamic_cast<IRecuperarDatos*>(p_InterfazAlmacenamiento.get());
    if (!almacen) {
        mostrarAviso("Object doesn't support this property or method", "Cargar Gestor Objetos");
        return false;
    }
    return booCargarGestorObjetos(*almacen);
}

// ---- Property-number index and property list -----------------------------------------

bool clsgestorObjetos::booObtenerObjetoyPropiedadPorPartida(int32_t p_lngPartida,
                                                            std::string& p_strObjeto,
                                                            std::string& p_strPropiedad) {
    // Cleared first, so a result of false leaves both names empty.
    p_strObjeto.clear();
    p_strPropiedad.clear();
    try {
        std::string clave = claveK(p_lngPartida);
        // An unknown number is an ordinary answer: false, without a box.
        if (!Indice_Partidas_->Exists(clave)) return false;
        CollectionPtr entrada = Indice_Partidas_->Item(clave).toCollection();
        p_strObjeto = entrada->Item("OBJETO").toString();
        p_strPropiedad = entrada->Item("PROPIEDAD").toString();
        return true;
    } catch (...) {
        // A failure between the two reads could have left the first name set without the second.
        p_strObjeto.clear();
        p_strPropiedad.clear();
    }
    return false;
}

bool clsgestorObjetos::booExisteNumeroPartida(int32_t p_lngPartida) {
    // Gives false for 0, since booAgregarIndice does not store it.
    return Indice_Partidas_->Exists(claveK(p_lngPartida));
}

void clsgestorObjetos::ObtenerListaPropiedades(const std::string& p_strObjeto,
                                               Collection& p_Lista) {
    try {
        // The list is cleared by the definition, so an unknown record type shows a box and leaves
        // the caller's list as it was.
        definicion(p_strObjeto)->ObtenerListaPropiedades(p_Lista);
    } catch (const std::exception& e) {
        mostrarError(e, "Obtener Lista Propiedades");
    }
}

// ---- Getters ---------------------------------------------------------------------------

bool clsgestorObjetos::booAdmiteNegativo(const std::string& o, const std::string& p) {
    // The title here appears only when the record type is unknown. An unknown property is reported
    // by the definition under its own title, "Admite Negativo", so there is one box in either
    // case.
    return CONSULTAR(o, "Comprobar Admite Negativos", false, d.booAdmiteNegativo(p));
}

int32_t clsgestorObjetos::lngContadorAlternativo(const std::string& o, const std::string& p) {
    return CONSULTAR(o, "Comprobar Admite Negativos", int32_t(0), d.lngContadorAlternativo(p));
}

std::string clsgestorObjetos::strTipoMemoria(const std::string& o, const std::string& p) {
    return CONSULTAR(o, "Tipo", std::string(), d.strTipoMemoria(p));
}

std::string clsgestorObjetos::strTipoExterno(const std::string& o, const std::string& p) {
    return CONSULTAR(o, "Tipo externo", std::string(), d.strTipoExterno(p));
}

std::string clsgestorObjetos::strTipoSalida(const std::string& o, const std::string& p) {
    return CONSULTAR(o, "Tipo salida", std::string(), d.strTipoSalida(p));
}

std::string clsgestorObjetos::strModalidad(const std::string& o, const std::string& p) {
    return CONSULTAR(o, "Modalidad", std::string(), d.strModalidad(p));
}

std::string clsgestorObjetos::strTag(const std::string& o, const std::string& p) {
    return CONSULTAR(o, "TAG", std::string(), d.strTag(p));
}

bool clsgestorObjetos::booSubPartida(const std::string& o, const std::string& p) {
    return CONSULTAR(o, "SubPartida", false, d.booSubPartida(p));
}

int32_t clsgestorObjetos::lngContador(const std::string& o, const std::string& p) {
    return CONSULTAR(o, "Contador", int32_t(0), d.lngContador(p));
}

int32_t clsgestorObjetos::lngPartida(const std::string& o, const std::string& p) {
    return CONSULTAR(o, "Partida", int32_t(0), d.lngPartida(p));
}

int32_t clsgestorObjetos::intDecimales(const std::string& o, const std::string& p) {
    // The definition gives 16 bits; widened here to the return type of this member.
    return CONSULTAR(o, "Partida", int32_t(0), int32_t(d.intDecimales(p)));
}

std::string clsgestorObjetos::strTipoDato(const std::string& o, const std::string& p) {
    return CONSULTAR(o, "Partida", std::string(), d.strTipoDato(p));
}

int32_t clsgestorObjetos::lngNumero(const std::string& o, const std::string& p) {
    return CONSULTAR(o, "Numero", int32_t(0), d.lngNumero(p));
}

int32_t clsgestorObjetos::lngLongitudExterna(const std::string& o, const std::string& p) {
    return CONSULTAR(o, "Longitud externa", int32_t(0), d.lngLongitudExterna(p));
}

int32_t clsgestorObjetos::lngLongitudSalida(const std::string& o, const std::string& p) {
    return CONSULTAR(o, "Longitud salida", int32_t(0), d.lngLongitudSalida(p));
}

std::string clsgestorObjetos::strDescripcion(const std::string& o, const std::string& p,
                                             const std::string& idioma) {
    return CONSULTAR(o, "Obtener Descripción", std::string(), d.strDescripcion(p, idioma));
}

Variant clsgestorObjetos::varValorDefecto(const std::string& o, const std::string& p) {
    // An unknown record type gives an empty text, as an unknown property does, and not a typed
    // zero.
    return CONSULTAR(o, "Valor Por defecto de una Propiedad", Variant(std::string()),
                     d.varValorDefecto(p));
}

// ---- Version ---------------------------------------------------------------------------

int16_t clsgestorObjetos::VersionMajor() const { return 1; }
int16_t clsgestorObjetos::VersionMinor() const { return 4; }
int16_t clsgestorObjetos::VersionRevision() const { return 0; }

std::string clsgestorObjetos::VersionPath() const {
    Dl_info info{};
    // Static so that its address lies inside the loaded module; dladdr could not match a variable
    // on the stack to a file.
    static const int ancla = 0;
    // Finds the file, executable or shared library, from which this code was loaded; "" when it
    // cannot be told.
    if (dladdr(&ancla, &info) == 0 || !info.dli_fname) return "";
    std::string ruta = info.dli_fname;
    auto barra = ruta.rfind('/');
    // A file name without a directory gives ".", otherwise the part before the last slash:
    // "/opt/app/lib.so" gives "/opt/app".
    return barra == std::string::npos ? std::string(".") : ruta.substr(0, barra);
}

// ---- Rendering of whole instances ------------------------------------------------------

bool clsgestorObjetos::booObtenerMAC_IMP(Collection& p_ValoresObjeto,
                                         const std::string& p_strNombreObjeto,
                                         Collection& p_MAC_IMP,
                                         bool p_booUtilizarContadorAlternativo) {
    // The definition fills p_MAC_IMP; for an unknown record type the collection is not touched and
    // the result is false.
    return CONSULTAR(
        p_strNombreObjeto, "Obtener MAC_IMP", false,
        d.booObtenerMAC_IMP(p_ValoresObjeto, p_MAC_IMP, p_booUtilizarContadorAlternativo));
}

bool clsgestorObjetos::booObtenerMAC_FIC(Collection& p_ValoresObjeto,
                                         const std::string& p_strNombreObjeto,
                                         Collection& p_MAC_FIC,
                                         const Variant& p_booUtilizarContadorAlternativo) {
    // Written out instead of using CONSULTAR because the optional argument is also converted
    // inside the try, so a value that is no boolean gives the same box and false as an unknown
    // record type.
    std::shared_ptr<clsDefinicionObjeto> d;
    bool alternativo = false;
    try {
        d = definicion(p_strNombreObjeto);
        // An argument that was not passed counts as false, the ordinary counter.
        if (!p_booUtilizarContadorAlternativo.isMissing())
            alternativo = p_booUtilizarContadorAlternativo.toBool();
    } catch (const std::exception& e) {
        mostrarError(e, "Obtener MAC_FIC");
        return false;
    }
    // Outside the try, as in consultar.
    return d->booObtenerMAC_FIC(p_ValoresObjeto, p_MAC_FIC, alternativo);
}

bool clsgestorObjetos::booObtenerTablaPartidas(Collection& p_ValoresObjeto,
                                               const std::string& p_strNombreObjeto,
                                               Collection& p_TablaPartidas, bool p_booTexto) {
    // p_booTexto is handed on unchanged; only the lookup of the record type is done here.
    return CONSULTAR(p_strNombreObjeto, "Obtener Tabla de Partidas", false,
                     d.booObtenerTablaPartidas(p_ValoresObjeto, p_TablaPartidas, p_booTexto));
}
