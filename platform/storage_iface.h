// The one storage member that the object manager calls on the object it is handed.
#pragma once

#include "platform/collection.h"

// Any object answering booRecuperarDatos serves the object manager's loader.
class IRecuperarDatos {
public:
    virtual ~IRecuperarDatos() = default;
    // Rows of a SELECT DISTINCT built from field, table, condition and order lists, into
    // p_Datos (emptied first), one positional row collection per record.
    virtual bool booRecuperarDatos(Collection& p_Campos, Collection& p_Tablas,
                                   Collection& p_Opciones, Collection& p_CamposOrdenacion,
                                   Collection& p_Datos) = 0;
};
