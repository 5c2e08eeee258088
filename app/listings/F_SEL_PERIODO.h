// The period dialog of the VAT books: one month, one quarter or the whole year, and the last
// page number already printed, so that the new pages continue the numbering.
#pragma once

#include <cstdint>
#include <string>

#include <QDialog>

#include "platform/collection.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class ctlTextBox;

class F_SEL_PERIODO : public QDialog {
    Q_OBJECT
public:
    explicit F_SEL_PERIODO(QWidget* padre = nullptr);
    ~F_SEL_PERIODO() override;

    // Set by the caller before showing: the load reads the language and the listing type.
    std::string strIdioma;
    CollectionPtr Datos;
    // Read by the caller after the dialog has closed.
    int32_t lngPeriodo = 0;
    bool booAceptar = false;
    int32_t lngPagina = 0;
    std::string strTipoListado;

    // The load; it runs by itself the first time the dialog is shown.
    void Form_Load();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool booInicializarControles();
    bool booCargarCombo();
    // The page box shows only while a single month or quarter is chosen.
    void cbo_Click();
    void Aceptar();

    std::string strNombre_;
    bool booCargado_ = false;
    QGroupBox* fraSelTrimestre_;
    QLabel* lbl_[2];
    QComboBox* cbo_;
    ctlTextBox* txt_;
    QPushButton* Cmd_[2];
};
