// Book windows, the period dialog and the VAT-book printers that the selection window opens
// while their own parts of the program are not built yet: each has the members its callers
// set and read, says in a box that it is not available yet and closes.
#pragma once

#include <cstdint>
#include <string>

#include <QDialog>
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

class F_PR_FAC_REC : public VentanaLibroPendiente {
    Q_OBJECT
public:
    explicit F_PR_FAC_REC(QWidget* padre = nullptr);
};

// The period dialog of the VAT-book printing: it is closed as if cancelled.
class F_SEL_PERIODO : public QDialog {
    Q_OBJECT
public:
    explicit F_SEL_PERIODO(QWidget* padre = nullptr);

    std::string strIdioma;
    CollectionPtr Datos = Collection::create();
    int32_t lngPeriodo = 0;
    bool booAceptar = false;
    int32_t lngPagina = 0;
    std::string strTipoListado;

protected:
    void showEvent(QShowEvent* event) override;
};

// The VAT-book printers: they print nothing and report it as a failure.
class clsLstEmitidasRectificadas {
public:
    std::string strIdioma;
    CollectionPtr Datos = Collection::create();
    int32_t lngPagina = 0;
    std::string strTipoListado;
    int32_t lngPeriodo = 0;
    bool booImprimirLstEmitidasRectificadas();
};

class clsLstRecibidas {
public:
    std::string strIdioma;
    CollectionPtr Datos;
    int32_t lngPagina = 0;
    std::string strTipoListado;
    int32_t lngPeriodo = 0;
    bool booImprimirLstRecibidas();
};
