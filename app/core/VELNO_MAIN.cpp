// Start-up, global services and their release, and the record read of a named connection.
#include "app/core/VELNO_MAIN.h"

#include "app/core/MDI.h"
#include "app/core/clsDeclarante.h"
#include "app/core/diseno_escritura.h"
#include "app/core/trampa.h"
#include "app/core/traduccion_qt.h"
#include "general/general.h"
#include "messages/textos_motor.h"
#include "platform/error.h"
#include "platform/msgbox.h"
#include "platform/qt/qt_services.h"
#include "platform/registry.h"
#include "platform/system.h"
#include "platform/text.h"

const char* const kTextoFalloInicio =
    "No se pudo iniciar correctamente la carga de la aplicación 'Ledgora'.";
const char* const kNombrePrograma = "Valdoria";

namespace {

void cajaFalloInicio() {
    ui::MsgBox(kTextoFalloInicio, ui::OKOnly | ui::Critical, kNombrePrograma);
}

std::string carpetaPrograma() {
    return strCarpetaPrograma.empty() ? sys::programDir() : strCarpetaPrograma;
}

}  // namespace

int Main() {
    const bool booFallo = !trampa::paso("Main", [] {
        objGestorPantallas = registry::createAs<clsGestorPantallas>(clsGestorPantallas::ClassId);
    });
    // The main window needs only the settings: what is loaded follows its first paint.
    bool booIniciado = false;
    trampa::paso("Main", [&] { booIniciado = booLeerAjustes(); });
    if (!booIniciado || booFallo) {
        cajaFalloInicio();
        LiberarObjetos();
        return 1;
    }
    if (!booMostrarPrimerFormulario(booCargarResto)) {
        cajaFalloInicio();
        LiberarObjetos();
        return 1;
    }
    // The selection window has ended the program: the connections are closed here.
    LiberarObjetos();
    return 0;
}

bool booInicializarObjetos() { return booLeerAjustes() && booCargarResto(); }

bool booLeerAjustes() {
    trampa::Pasos lectura("booInicializarObjetos");
    // The whole command line, as received, is the settings file's path.
    std::string ruta = strLineaComandos;
    lectura([&] {
        strNIF =
            text::ucase(General::instance()->INI_strLeerString(ruta, "PARAMETROS", "NIF", ""));
    });
    lectura([&] {
        strIdiomaAplicacion =
            text::ucase(General::instance()->INI_strLeerString(ruta, "OPCIONES", "IDIOMA", ""));
        ui::setProgramLanguage(strIdiomaAplicacion);
    });
    lectura([&] {
        // A path keeps its case; "\" written on other systems is "/".
        strBaseDatosEscritura = sys::normalisePath(
            General::instance()->INI_strLeerString(ruta, "OPCIONES", "BASEDATOSESCRITURA", ""));
    });
    bool ok = lectura.bien();
    if (text::trim(strNIF).empty() || text::trim(strIdiomaAplicacion).empty()) ok = false;
    return ok;
}

bool booCargarResto() {
    // Each connection and manager needs the ones before it: the first failure ends the run.
    bool ok = true;
    auto paso = [&](auto&& f) {
        if (!ok) return;
        if (!trampa::paso("booInicializarObjetos", [&] { ok = f(); })) ok = false;
    };
    std::string rutaLocal = carpetaPrograma() + "/ZORP_BDL.MDB";
    paso([&] {
        objBDLocal = registry::createAs<clsInterfazAlmacDAO36>(clsInterfazAlmacDAO36::ClassId);
        if (!objBDLocal->booConectar(rutaLocal, false, false)) return false;
        // From here on the engine's failures read in the user's language.
        db::setFailureTexts(textosFalloMotor(objBDLocal->Dtb, strIdiomaAplicacion));
        return true;
    });
    paso([&] {
        objBDEscritura = registry::createAs<clsInterfazAlmacDAO36>(clsInterfazAlmacDAO36::ClassId);
        // A file that is no database is named by the design check, once the catalogue can say
        // it in the user's language: the connection's box would only call it damaged.
        if (!booEsBaseDeDatos(strBaseDatosEscritura)) return true;
        return objBDEscritura->booConectar(strBaseDatosEscritura, false, false);
    });
    paso([&] {
        objGestorMensajes = registry::createAs<clsGestorMensajes>(clsGestorMensajes::ClassId);
        return objGestorMensajes->booInicializar(rutaLocal, "CON", "CON").toBool();
    });
    // Qt's own texts (the text boxes' menu, its dialogs) in the user's language too.
    paso([&] {
        instalarTraduccionQt(strIdiomaAplicacion);
        return true;
    });
    // A file of an earlier version gets what it lacks, or start-up ends here untouched.
    paso([&] { return booPonerAlDiaBaseEscritura(strBaseDatosEscritura, strIdiomaAplicacion); });
    paso([&] {
        if (!objGestorPantallas)
            throw VbError(vberr::ObjectRequired, vbErrorText(vberr::ObjectRequired));
        return objGestorPantallas->booCargarGestorPantallas(*objBDLocal);
    });
    paso([&] {
        objGestorObjetos = registry::createAs<clsgestorObjetos>(clsgestorObjetos::ClassId);
        return objGestorObjetos->booCargarGestorObjetos(*objBDLocal);
    });
    paso([&] {
        objGeneradorSQL = registry::createAs<clsGeneradorSQL>(clsGeneradorSQL::ClassId);
        return objGeneradorSQL->booCargarGeneradorSQL(*objBDLocal);
    });
    paso([&] {
        colListas = Collection::create();
        return booCargarListas();
    });
    paso([&] {
        Collection diseno;
        objGeneradorSQL->ObtenerDisenoBD(diseno);
        return objBDEscritura->booValidarDiseñoBaseDatos(diseno).toBool();
    });
    return ok;
}

bool booCargarListas() {
    struct Lista {
        const char *nombre, *tabla, *desCas, *desEus;
    };
    static const Lista listas[] = {
        {"PERIODOS", "LISTA_PERIODOS", "TXT_CAS", "TXT_EUS"},
        {"DIAS_PERIODOS", "LISTA_PERIODOS", "DIAS", "TXT_CAS"},
        {"SERIES", "LISTA_SERIES", "TXT_CAS", "TXT_EUS"},
        {"TRIMESTRES", "LISTA_TRIMESTRES", "TXT_CAS", "TXT_EUS"},
    };
    for (const auto& l : listas) {
        // A list that fails to load fails start-up, whether it reports it or raises.
        try {
            if (!objBDLocal
                     ->booAgregarLista(l.nombre, "CODIGO", false, l.desCas, l.desEus, "CODIGO",
                                       l.tabla, *colListas)
                     .toBool()) {
                return false;
            }
        } catch (const std::exception&) {
            return false;
        }
    }
    return true;
}

bool booRecuperarDatosConexion(const std::string& p_strConexion, Collection& p_Instancias,
                               const std::shared_ptr<clsGeneradorSQL>& p_GeneradorSQL,
                               const std::shared_ptr<clsgestorObjetos>& p_GestorObjetos,
                               const std::shared_ptr<clsInterfazAlmacDAO36>& p_BD) {
    try {
        Collection sentencias;
        Collection filas;
        if (!p_GeneradorSQL->booSQLSeleccionar(p_strConexion, p_Instancias, p_GestorObjetos,
                                               sentencias)) {
            return false;
        }
        auto bd = p_BD ? p_BD : objBDEscritura;
        auto s = sentenciaEn(sentencias, 1);
        if (!bd->booRecuperarDatosSQL(s->strSQL, s->Parametros, filas, false)) return false;
        if (filas.Count() == 0) return false;
        Collection& fila = *filas.collectionAt(1);
        p_GeneradorSQL->booFilaAObjetos(p_strConexion, fila, p_Instancias, p_GestorObjetos);
        return true;
    } catch (const std::exception& e) {
        trampa::mostrar(e, "Recuperar datos conexion");
        return false;
    }
}

bool booMostrarPrimerFormulario(const std::function<bool()>& p_Resto) {
    bool booCargado = true;
    const bool ok = trampa::paso("booMostrarPrimerFormulario", [&] {
        auto mdi = std::make_unique<MDI>();
        mdi->strNifDeclarante = strNIF;
        mdi->strIdioma = strIdiomaAplicacion;
        mdi->MostrarMarco();
        // A failure here has told the user why; the frame goes before the failure box.
        if (p_Resto && !(booCargado = p_Resto())) return;
        mdi->Mostrar();
    });
    return ok && booCargado;
}

void LiberarObjetos() {
    db::setFailureTexts(nullptr);
    trampa::callado([] { objGestorPantallas.reset(); });
    trampa::callado([] { objGestorObjetos.reset(); });
    trampa::callado([] { objGeneradorSQL.reset(); });
    trampa::callado([] { objBDLocal.reset(); });
    trampa::callado([] { objBDEscritura.reset(); });
    trampa::callado([] { colListas.reset(); });
    trampa::callado([] { objGestorMensajes.reset(); });
}
