// The built books that the selection window opens.
#include "app/books/registro_libros.h"

#include "app/books/F_PR_FAC_EMI.h"
#include "app/books/F_PR_FAC_RTF.h"
#include "app/core/registro.h"
#include "app/core/ventanas.h"

void registrarLibros() {
    registrarNucleo();
    ventanas::registrarLibro("EMITIDA", ventanas::fabrica<F_PR_FAC_EMI>());
    ventanas::registrarLibro("RECTIFICADA", ventanas::fabrica<F_PR_FAC_RTF>());
}
