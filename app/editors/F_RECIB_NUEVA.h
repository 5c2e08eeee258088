// F_RECIB_NUEVA: the editor of one received invoice (new, modification, copy), numbered within
// the declarant's year in the one series of received invoices, with its deductible and
// non-deductible parts, its controls by mode, recalculation on leaving a changed box, the
// observations tab, validation and save.
#pragma once

#include <string>

#include "app/editors/editor_factura.h"

class clsFacturasRecibidas;
class QPushButton;
class QTabWidget;

class F_RECIB_NUEVA : public EditorFactura {
    Q_OBJECT

public:
    // Form_Initialize: defaults of the members and private state.
    explicit F_RECIB_NUEVA(QWidget* parent = nullptr);
    // Form_Terminate: releases Datos and the data class.
    ~F_RECIB_NUEVA() override;

    QPushButton* cmdL() const { return cmdL_; }
    QTabWidget* tabRecibida() const { return tabRecibida_; }

    // The tab control's click (the window system calls it; tests may too).
    void tabRecibida_Click(int p_intTabAnterior);

protected:
    void CargaFactura() override;
    void CopiaActual() override;
    const reglas::Cadena& cadena() const override;
    QTabWidget* pestanas() const override;
    void alSalirDeCaja(int p_intIndex) override;
    void Recalcular() override;
    bool escribir() override;
    std::string campoInicial() const override;

private:
    void ConstruirControles();
    void CargaFacturaRecibida();
    bool booCrearNuevaRecibida();
    bool booObtenerDatosRecibida();
    bool booObtenerCopiaRecibida();
    void CopiaRecibidaActual();
    bool booInicializarControles();
    void EnfocarFecha();

    clsFacturasRecibidas* objFacturasRecibidas_ = nullptr;
    QPushButton* cmdL_ = nullptr;
    QTabWidget* tabRecibida_ = nullptr;
};
