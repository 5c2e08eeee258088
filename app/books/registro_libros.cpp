// The built books that the selection window opens, and the VAT-book printers it runs.
#include "app/books/registro_libros.h"

#include "app/books/F_PR_FAC_EMI.h"
#include "app/books/F_PR_FAC_REC.h"
#include "app/books/F_PR_FAC_RTF.h"
#include "app/core/registro.h"
#include "app/core/ventanas.h"
#include "app/listings/registro_libros_iva.h"

void registrarLibros() {
    registrarNucleo();
    ventanas::registrarLibro("EMITIDA", ventanas::fabrica<F_PR_FAC_EMI>());
    ventanas::registrarLibro("RECIBIDA", ventanas::fabrica<F_PR_FAC_REC>());
    ventanas::registrarLibro("RECTIFICADA", ventanas::fabrica<F_PR_FAC_RTF>());
    registrarLibrosIVA();
}
