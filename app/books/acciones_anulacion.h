// Annulling and reactivating the selected invoice of a book, with the reason asked in a small
// dialog. One implementation for every book; each book gives its table.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/collection.h"

class MotivoAnulacion;
class VistaLibro;
class clsFacturaBase;

// What differs from book to book in annulling and reactivating.
struct DefinicionAnulacion {
    const char* claveFactura;  // Datos key and record type of the invoice ("EMITIDAS")
    const char* tipoFila;      // record type of the grid rows ("CABECERA_EMITIDAS")
    const char* tituloCarga;   // title of the load's trap ("booObtenerDatosEmitida")
    // An invoice marked rectified takes its rectifications along.
    bool conRectificadas;
    std::function<std::unique_ptr<clsFacturaBase>()> clase;
    // The reason dialog: its own name (the screen manager's key), its caption as designed,
    // and a new instance of it.
    const char* nombreDialogo;
    const char* tituloDialogo;
    std::function<std::unique_ptr<MotivoAnulacion>()> dialogo;
};

// The tables of the issued and the received book (beside their dialogs).
const DefinicionAnulacion& anulacionEmitidas();
const DefinicionAnulacion& anulacionRecibidas();

// The action of "Anu./React._": the selected invoice, read again from the write database,
// is reactivated after question PAN 7 when annulled, or annulled after question PAN 8 and
// the reason dialog when active; the grid then reloads keeping the invoice selected.
void AnularFactura(VistaLibro& p_Libro, const DefinicionAnulacion& p_Def);

// Saves the annulment marks that Datos holds for the invoice, and annuls (or reactivates)
// its rectifications when it is marked rectified, all in one transaction. On a failure
// nothing is saved, the instance is read again as stored, and message ERR 40 (annulling) or
// ERR 41 (reactivating) tells the user, titled `p_strVentana`; `p_strTrampa` titles the box
// of a run-time error. True when everything was saved.
bool booGuardarAnulacion(const DefinicionAnulacion& p_Def, Collection& p_Datos, bool p_booAnular,
                         const std::string& p_strIdioma, const std::string& p_strTrampa,
                         const std::string& p_strVentana);
