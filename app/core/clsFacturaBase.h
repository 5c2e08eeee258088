// The invoice data classes: the issued, received and rectifying invoices (new, read, save,
// delete) between the write database and object instances.
#pragma once

#include <cstdint>
#include <string>

#include "platform/collection.h"

// The three invoice classes differ only in their record type and texts.
class clsFacturaBase : public Object {
public:
    bool booNuevo(Collection& p_Objeto);
    bool booBAS_MEM(Collection& p_Objeto, int32_t p_lngCodigo);
    // INSERT when p_booNuevo, else UPDATE, of p_Datos(record type).
    bool booMEM_BAS(Collection& p_Datos, bool p_booNuevo, const std::string& p_strIdioma);
    bool booELIMINAR(Collection& p_Objeto, const std::string& p_strIdioma);

protected:
    struct Textos {
        const char* objeto;
        const char* nuevo;
        const char* basMem;
        const char* memBas;
        const char* eliminar;
        const char* duplicada;
    };
    explicit clsFacturaBase(const Textos& t) : t_(t) {}

private:
    Textos t_;
};

class clsFacturasEmitidas : public clsFacturaBase {
public:
    clsFacturasEmitidas();
};
class clsFacturasRecibidas : public clsFacturaBase {
public:
    clsFacturasRecibidas();
};
class clsFacturasRectificadas : public clsFacturaBase {
public:
    clsFacturasRectificadas();
};
