// The series window: the invoices of one book summarised per series for the selection's
// declarant and year and, for the rectifying invoices, the rename of their series.
#pragma once

#include <memory>
#include <string>

#include <QWidget>

#include "platform/collection.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;
class clsGestorGrid;
class ctlTextBox;

class F_SERIES : public QWidget {
    Q_OBJECT
public:
    explicit F_SERIES(QWidget* padre = nullptr);
    ~F_SERIES() override;

    // Set by the opener before the window is shown.
    CollectionPtr Datos;          // the shared Datos; "OTROS" is replaced in it
    std::string strIdioma = "C";  // "C" Spanish, any other code Basque
    std::string intTipoFacturas;  // "EMITIDAS", "RECIBIDAS" or "RECTIFICADAS" (a text)
    bool booAceptar = false;      // True once a save has returned True

    // Button by index, as the user presses it.
    void Cmd_Click(int p_intIndice);

    std::shared_ptr<clsGestorGrid> objGestorGrid;
    QTableView* grdSeries;
    QGroupBox* fraCambioSerie[1];
    ctlTextBox* Txt[1];
    QPushButton* Cmd[3];
    QLabel* lbl[4];
    QLabel* lblDat[9];

protected:
    void showEvent(QShowEvent* event) override;
    // Only "Salir_" closes the window: it has no close box.
    void closeEvent(QCloseEvent* event) override;
    // Enter moves to the next control, as Tab does.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Form_Load();
    void Form_Activate();
    bool booCargarGridSeries();
    void CargarGridDeclaracion();
    void PantallaAMemoria();
    void MemAPantalla();
    bool booGuardar();
    bool booActualizarSerie();
    void Txt_Change();

    std::string strNombre_;
    bool booCargado_ = false;
    bool booSalir_ = false;
    QFrame* picResumen_;
};
