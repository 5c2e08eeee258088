// A stand-in selection window until the real one is plugged in: the declarant's NIF and an
// exit button that ends the program.
#pragma once

#include <QWidget>

#include "app/core/MDI.h"

class QLabel;

class F_SEL_FAC_Provisional : public QWidget, public VentanaSeleccion {
    Q_OBJECT
public:
    explicit F_SEL_FAC_Provisional(QWidget* padre = nullptr);
    QWidget* ventana() override { return this; }
    void strNifDeclarante(const std::string& p_strValor) override;
    void strIdioma(const std::string& p_strValor) override { strIdioma_ = p_strValor; }
    bool booTerminado() const override { return booTerminado_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* lblNif_;
    std::string strIdioma_ = "C";
    bool booTerminado_ = false;
};
