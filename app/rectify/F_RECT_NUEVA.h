// F_RECT_NUEVA: the editor window of one rectification. A thin window over clsRectificacion:
// it copies its screen into Datos and back, calls the logic and focuses what the logic names.
#pragma once

#include <cstdint>
#include <string>

#include "app/editors/editor_factura.h"
#include "app/rectify/clsRectificacion.h"

class QPushButton;
class QTabWidget;

class F_RECT_NUEVA : public EditorFactura {
    Q_OBJECT

public:
    // Form_Initialize: the defaults of the public members.
    explicit F_RECT_NUEVA(QWidget* parent = nullptr);
    // Form_Terminate: releases the window's reference to Datos.
    ~F_RECT_NUEVA() override;

    // Set by the opener besides the base's members (booALTA starts True here).
    int32_t lngNumFactura = 0;
    bool booFacturaAgrupamiento = false;
    int16_t intTipoRectificacion = 0;  // 1 issued of the year, 2 previous year, 3 rappels

    QPushButton* cmdL() const { return cmdL_; }
    QTabWidget* tabRectificacion() const { return tabRectificacion_; }

    // Handlers of the window's events (the window system calls them; tests may too).
    void Form_Load() override;
    void tabRectificacion_Click(int p_intTabAnterior);

    // The rectification's logic as the window has set it up.
    const clsRectificacion& rectificacion() const { return rectificacion_; }

protected:
    // The rectification is prepared by its own load and has no copy, rule table or
    // observation lines of the invoice editors.
    void CargaFactura() override {}
    void CopiaActual() override {}
    const reglas::Cadena& cadena() const override;
    QTabWidget* pestanas() const override { return tabRectificacion_; }
    void accionBoton(int p_intIndex) override;
    void alSalirDeCaja(int p_intIndex) override;
    void Recalcular() override;
    bool booValidar() override;
    bool escribir() override;
    std::string campoInicial() const override { return "FECHA"; }
    void showEvent(QShowEvent* event) override;

private:
    void ConstruirControles();
    void InicioRectificacion();
    bool booInicializarControlesPantalla();
    void HabilDeshabilObservaciones();
    bool guardar();
    void enfocar(const std::string& p_strPropiedad);

    clsRectificacion rectificacion_;
    QPushButton* cmdL_ = nullptr;
    QTabWidget* tabRectificacion_ = nullptr;
};
