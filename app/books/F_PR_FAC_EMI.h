// The book of issued invoices: the grid of the declarant's issued invoices of the selected
// year, months and series, and the buttons of the actions on that book.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <QWidget>

#include "platform/collection.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;
class clsFacturasEmitidas;
class clsGestorGrid;

class F_PR_FAC_EMI : public QWidget {
    Q_OBJECT
public:
    explicit F_PR_FAC_EMI(QWidget* padre = nullptr);
    ~F_PR_FAC_EMI() override;

    // Set by the opener before the window is shown.
    int32_t lngPeriodoInicio = 0;   // not read here
    int32_t lngPeriodoFin = 0;      // not read here
    int32_t lngEjercicio = 0;       // not read here: the year comes from Datos
    std::string strIdioma = "C";    // "C" Spanish, any other code Basque
    CollectionPtr Datos;            // shared with the selection window

    // What the actions on the book use.
    std::shared_ptr<clsGestorGrid> objGestorGrid;
    std::shared_ptr<clsFacturasEmitidas> objFacturasEmitidas;
    // Loads the grid again under the progress window; with the flag the invoice Datos holds
    // under "EMITIDAS" is selected again afterwards.
    void CargarGridDeclaracion(bool& p_booMantenerSeleccion);
    // True when the grid has a row selected (1..lngNumFilas).
    bool booHayFilaSeleccionada() const;

    // Button by index, as the user presses it.
    void Cmd_Click(int p_intIndice);
    void grdFacturasEmitidas_DblClick();

public slots:
    void grdFacturasEmitidas_SelChange();

public:

    QTableView* grdFacturasEmitidas;
    QPushButton* Cmd[9];
    QLabel* lbl[5];
    QLabel* lblDat[7];

protected:
    void showEvent(QShowEvent* event) override;
    // Only "Salir_" closes the window: it has no close box, and closes from outside are refused.
    void closeEvent(QCloseEvent* event) override;

private:
    bool booSalir_ = false;
    void Form_Load();
    bool booCargarGridFacturas();
    void RecuperarClavesGrid(Collection& p_Objeto, Collection& p_Claves);
    bool booInicializarControles();
    void MemAPantalla();
    void ImprimirListado();
    // The actions of their own parts of the program; until then they say so.
    void TotalizarFacturas();
    void BorrarFactura();
    void RectificarFactura();
    void AnularFactura();
    void ModificarFactura();
    void NuevaFactura();
    void NuevaFacturaEmitidaDeCopia();
    void accionPendiente();
    class VistaLibro;

    std::string strNombre_;
    bool booCargado_ = false;
    QFrame* picDeclarante_;
    QFrame* picResumenFac_;
    QGroupBox* fraAcciones_[4];
};
