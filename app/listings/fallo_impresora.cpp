// A failed print told with its destination and cause, through the message catalogue.
#include "app/listings/fallo_impresora.h"

#include "app/core/FuncGenerales.h"
#include "platform/printer.h"

std::string strTextoFalloImpresora(const std::string& p_strIdioma) {
    auto mensaje = [&](long n) { return strObtenerMensaje("LST", n, p_strIdioma); };
    const prn::FailureReport fallo = prn::printer().lastFailure();
    switch (fallo.cause) {
    case prn::Failure::FolderMissing:
    case prn::Failure::NotWritable:
    case prn::Failure::Refused: {
        // Nothing was printed: the file (or printer) named, then the cause.
        const long causa = fallo.cause == prn::Failure::FolderMissing ? 56
                           : fallo.cause == prn::Failure::NotWritable ? 57
                                                                      : 58;
        return mensaje(55) + " " + fallo.destination + "\n" + mensaje(causa);
    }
    case prn::Failure::Interrupted:
        return mensaje(52) + "\n" + mensaje(59) + " " + fallo.destination;
    case prn::Failure::None: break;
    }
    // A failure the service did not see (a listing's own step): the general text.
    return mensaje(52);
}
