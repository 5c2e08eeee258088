// F_EMI_NUEVA: the editor of one issued invoice (new, modification, copy), its numbering within
// the series, its controls by mode, recalculation on leaving a changed box, validation and save.
#pragma once

#include <array>
#include <string>

#include "app/core/clsDeclarante.h"
#include "app/editors/editor_factura.h"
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

    // Controls, by their index in the window's control arrays.
    ctlTextBox* Txt(int i) const;
    QLabel* lblDat(int i) const;
    QPushButton* Cmd(int i) const;
    QPushButton* cmdL() const { return cmdL_; }
    QTabWidget* tabEmitida() const { return tabEmitida_; }

    // Handlers of the window's events (the window system calls them; tests may too).
    void Form_Load();
    void Form_Activate();
    void Cmd_Click(int p_intIndex);
    void cmdL_Click();
    void txt_Change(int p_intIndex);
    void txt_LostFocus(int p_intIndex);
    void tabEmitida_Click(int p_intTabAnterior);

    bool booSoloLectura() const { return booSoloLectura_; }
    bool booDatosCambiados() const { return booDatosCambiados_; }
    // The load has ended: the first invoice is on screen.
    bool booCargado() const { return booCargado_; }
    // An invoice is being prepared on screen (load, continuous entry, copy, new series).
    bool booPreparando() const { return intPreparando_ > 0; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where a change of series was found.
    enum class Origen { SalidaCaja, Pestana, Guardar };

    void ConstruirControles();
    void EnfocarCampoInicial();
    void CargaFacturaEmitida();
    std::string strUltimaSerieIntroducida();
    bool booObtenerNuevaEmitida(const std::string& p_strSerie, bool& p_booPrimeraDeSerie);
    bool booObtenerDatosEmitida();
    bool booObtenerCopiaEmitida();
    void CopiaEmitidaActual();
    void NuevaEmitidaDeNuevaSerie(int p_intIndex);
    bool booObtenerCopiaNuevaSerie(const std::string& p_strSerie);
    bool booRenumerarEnSerie(const std::string& p_strSerie);
    std::string serieONueva(const std::string& p_strSerie);
    int32_t numerar(Collection& p_Emitida, const std::string& p_strSerie, bool p_booConSerie);
    bool booRevisarSerie(Origen p_Origen, int p_intIndex);
    bool booInicializarControles(bool p_booPrimeraDeSerie);
    void VaciarObservSinImporte();
    void HabilDeshabilObservaciones();
    void PantallaAMemoria();
    void MemAPantalla();
    void Recalcular();
    void LimpiarMarcasDeCopia(Collection& p_Emitida);

    bool booGuardar();
    bool booValidar();
    bool booValidarNumInicioFin(bool& p_booAgrupada);
    bool booValidarFecha();
    bool booValidarExistenImportes();
    bool booValidarBasesIgualSigno(std::string& p_strCampo);
    bool booValidarBasesRE(std::string& p_strCampo);
    bool booValidarBaseRE175(std::string& p_strCampo);
    bool booValidarTotalFacturaAgrup();
    bool booValidarCodigoYNumeros();

    Collection& emitida() const;
    std::string caption() const;

    std::string strNombrePantalla_;
    bool booDatosCambiados_ = false;
    clsFacturasEmitidas* objFacturasEmitidas_ = nullptr;
    bool booSoloLectura_ = false;

    // The series the invoice's code and number were drawn for.
    std::string strSerieNumerada_;
    bool booCargado_ = false;
    bool booCargando_ = false;
    bool booMostrada_ = false;
    // While above 0 the window takes no input: focusing a box lets pending events run, and
    // they must not reach boxes that do not show the invoice yet.
    int intPreparando_ = 0;
    class Preparacion;
    bool booDescargada_ = false;   // set once the window is being destroyed
    bool booEnSalidaCaja_ = false;

    std::array<ctlTextBox*, 23> txt_{};
    std::array<QLabel*, 26> lblDat_{};
    std::array<QPushButton*, 3> cmd_{};
    QPushButton* cmdL_ = nullptr;
    QTabWidget* tabEmitida_ = nullptr;
};
