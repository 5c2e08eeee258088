// Book windows that the selection window opens while their own parts of the program are
// not built yet: each has the members its callers
// set and read, says in a box that it is not available yet and closes.
#pragma once

#include <cstdint>
#include <string>

#include <QWidget>

#include "platform/collection.h"

// What a stand-in says, in the language of the code given ("C" Spanish, else Basque).
std::string strTextoNoDisponible(const std::string& p_strIdioma);

// A book window: shown modally by the caller; it closes itself once its box is answered.
class VentanaLibroPendiente : public QWidget {
    Q_OBJECT
public:
    VentanaLibroPendiente(const char* p_strNombre, const char* p_strTituloCas,
                          const char* p_strTituloEus, QWidget* padre);

    CollectionPtr Datos;
    std::string strIdioma;
    int32_t lngEjercicio = 0;
    int32_t lngPeriodoInicio = 0;
    int32_t lngPeriodoFin = 0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const char* strTituloCas_;
    const char* strTituloEus_;
};

class F_PR_FAC_RTF : public VentanaLibroPendiente {
    Q_OBJECT
public:
    explicit F_PR_FAC_RTF(QWidget* padre = nullptr);
};
