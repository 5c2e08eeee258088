// The selection window: the declarant, the book, the fiscal year, the periods and the series;
// it opens the chosen book window modally or prints the VAT books, and owns the shared Datos.
#pragma once

#include <string>

#include <QWidget>

#include "app/core/MDI.h"
#include "app/core/impresion_libros.h"
#include "platform/collection.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class ctlTextBox;

class F_SEL_FAC : public QWidget, public VentanaSeleccion {
    Q_OBJECT
public:
    explicit F_SEL_FAC(QWidget* padre = nullptr);
    ~F_SEL_FAC() override;

    // Set by the main window before the window is shown.
    void strNifDeclarante(const std::string& p_strValor) override {
        strNifDeclarante_ = p_strValor;
    }
    const std::string& strNifDeclarante() const { return strNifDeclarante_; }
    void strIdioma(const std::string& p_strValor) override { strIdioma_ = p_strValor; }
    const std::string& strIdioma() const { return strIdioma_; }
    // True once the window has unloaded.
    bool booTerminado() const override { return booTerminado_; }
    QWidget* ventana() override { return this; }

    // The instances shared with every window and printer opened from here.
    CollectionPtr Datos;

    // The actions of the buttons and options.
    bool booAceptar();
    bool booImprimirListados();
    void ActualizarEstadoControles(int p_intIndice);
    bool booGuardarDatosEnMemoria();
    std::string strObtenerTipoFactura();

    // The load; it runs by itself the first time the window is shown.
    void Form_Load();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void crearControles();
    bool booInicializarControles();
    bool booCargarCombos();
    void MemAPantalla();
    void PantallaAMemoria();
    bool booImprimirEmitidasRectificadas(impresion_libros::Peticion p_Peticion);
    bool booImprimirRecibidas(impresion_libros::Peticion p_Peticion);
    // What hides while a book window is open: the MDI child frame when there is one.
    QWidget* marco();
    std::string titulo() const;

    std::string strNombre_;
    std::string strNifDeclarante_;
    std::string strIdioma_;
    bool booTerminado_ = false;
    bool booCargado_ = false;

    QGroupBox* fraGeneral_;
    QLabel* lblDat_[4];
    QGroupBox* fra_[3];
    QGroupBox* fraEjercicio_;
    QLabel* lbl_[8];
    QRadioButton* opt_[3];
    QComboBox* cbo_[3];
    ctlTextBox* Txt_[2];
    QPushButton* Cmd_[3];
    QCheckBox* chk_0_;
};
