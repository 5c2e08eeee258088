// F_EMI_NUEVA: the editor of one issued invoice (new, modification, copy), its numbering within
// the series, its controls by mode, recalculation on leaving a changed box, validation and save.
#pragma once

#include <functional>
#include <string>

#include "app/core/clsFacturaBase.h"
#include "app/editors/editor_factura.h"
#include "app/editors/reglas_factura.h"
#include "platform/collection.h"

class ctlTextBox;
class QLabel;
class QPushButton;
class QTabWidget;

class F_EMI_NUEVA : public EditorFactura {
    Q_OBJECT

public:
    // Form_Initialize: defaults of the members and private state.
    explicit F_EMI_NUEVA(QWidget* parent = nullptr);
    // Form_Terminate: releases Datos and the data class.
    ~F_EMI_NUEVA() override;

    // Controls of its own, besides the base's arrays.
    QPushButton* cmdL() const { return cmdL_; }
    QTabWidget* tabEmitida() const { return tabEmitida_; }

    // The tab control's click (the window system calls it; tests may too).
    void tabEmitida_Click(int p_intTabAnterior);

protected:
    void CargaFactura() override;
    void CopiaActual() override;
    const reglas::Cadena& cadena() const override;
    QTabWidget* pestanas() const override;
    void antesDeObservaciones() override;
    void alSalirDeCaja(int p_intIndex) override;
    void antesDeGuardar() override;
    void Recalcular() override;
    bool escribir() override;
    std::string campoInicial() const override;

private:
    // Where a change of series was found.
    enum class Origen { SalidaCaja, Pestana, Guardar };

    void ConstruirControles();
    void CargaFacturaEmitida();
    std::string strUltimaSerieIntroducida();
    bool booObtenerNuevaEmitida(const std::string& p_strSerie, bool& p_booPrimeraDeSerie);
    bool booObtenerDatosEmitida();
    bool booObtenerCopiaEmitida();
    void CopiaEmitidaActual();
    void NuevaEmitidaDeNuevaSerie(int p_intIndex);
    bool booObtenerCopiaNuevaSerie(const std::string& p_strSerie);
    bool renumerarEnSerie(const std::string& p_strSerie);
    std::string serieONueva(const std::string& p_strSerie);
    int32_t numerar(Collection& p_Emitida, const std::string& p_strSerie, bool p_booConSerie);
    bool revisarSerie(Origen p_Origen, int p_intIndex);
    bool booInicializarControles(bool p_booPrimeraDeSerie);

    Collection& emitida() const;

    clsFacturasEmitidas* objFacturasEmitidas_ = nullptr;

    // The series the invoice's code and number were drawn for.
    std::string strSerieNumerada_;
    QPushButton* cmdL_ = nullptr;
    QTabWidget* tabEmitida_ = nullptr;
};
