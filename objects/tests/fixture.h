// Test doubles of the object manager: definition rows and a storage object that answers
// booRecuperarDatos from rows held in memory.
#pragma once

#include <string>
#include <vector>

#include "platform/collection.h"
#include "platform/storage_iface.h"

// One row of the definition table "OBJETOS", column by column.
struct Def {
    std::string OBJETO = "";
    std::string ORDEN = "";
    std::string CAMPO = "";
    std::string DES_CAS = "";
    std::string DES_EUS = "";
    std::string TIPO = "";
    std::string OBLIGATORIO = "";
    std::string VAL_DEF = "";
    std::string NUM = "0";
    std::string TAG = "";
    std::string CONTADOR = "0";
    std::string PARTIDA = "";
    std::string SUBPARTIDA = "";
    std::string TIPO_DATO = "TEXTO";
    std::string DECIMALES = "";
    std::string TIPO_EXT = "";
    std::string LON_EXT = "0";
    std::string TIPO_SAL = "";
    std::string LON_SAL = "0";
    std::string ADMITE_NEG = "";
    std::string CONTADOR_ALTERNATIVO = "0";
    std::string MODALIDAD = "";
    std::vector<std::string> columns() const;
};

// The 22 column names, in the table's order.
const std::vector<std::string>& columnasObjetos();

// Answers SELECT DISTINCT <fields> FROM OBJETOS ORDER BY <order> from its rows, like the
// storage interface does: positional rows of trimmed texts.
class FakeAlmacen : public IRecuperarDatos {
public:
    std::vector<std::vector<std::string>> rows;
    bool answer = true;  // what booRecuperarDatos gives
    int calls = 0;

    void add(const Def& d) { rows.push_back(d.columns()); }
    bool booRecuperarDatos(Collection& p_Campos, Collection& p_Tablas, Collection& p_Opciones,
                           Collection& p_CamposOrdenacion, Collection& p_Datos) override;
};

// A new empty collection (an instance, a list ...).
inline CollectionPtr nueva() { return Collection::create(); }
