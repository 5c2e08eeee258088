// The print commands of the three books: each builds its whole-year detail listing, prints
// it on landscape pages and tells the user where it went.
#pragma once

#include <string>

#include "platform/collection.h"

// Each builds the listing from the window's Datos ("DECLARANTE", "SELECCION_FACTURAS") in the
// window's language, then prints it as one job and ends the document. A year without
// invoices prints its header page. A listing that could not be built (a failed stored query
// included) is not printed at all; a printer that fails on a line, a new page or the end of
// the document is reported. Every outcome is told in a box. True when the whole listing was
// printed.
bool booImprimirDetalleEmitidas(const CollectionPtr& p_Datos, const std::string& p_strIdioma);
bool booImprimirDetalleRecibidas(const CollectionPtr& p_Datos, const std::string& p_strIdioma);
bool booImprimirDetalleRectificadas(const CollectionPtr& p_Datos, const std::string& p_strIdioma);
