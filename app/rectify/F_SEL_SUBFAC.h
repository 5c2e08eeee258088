// F_SEL_SUBFAC: the choice of one number inside a grouped issued invoice, before it is
// rectified. It shows the invoice's run and accepts a whole number inside it.
#pragma once

#include <cstdint>
#include <string>

#include <QWidget>

#include "platform/collection.h"

class ctlTextBox;
class QLabel;
class QPushButton;

class F_SEL_SUBFAC : public QWidget {
    Q_OBJECT

public:
    // Form_Initialize.
    explicit F_SEL_SUBFAC(QWidget* parent = nullptr);
    // Form_Terminate: releases Datos and the row.
    ~F_SEL_SUBFAC() override;

    // Set by the issued book before showing the window and read after it closes.
    std::string strIdioma = "C";
    CollectionPtr Datos;
    CollectionPtr colFacturaSeleccionada;  // a "CABECERA_EMITIDAS" row
    int32_t lngNumFacturaSeleccionada = 0;
    bool booAceptar = false;

    ctlTextBox* Txt0() const { return txt_; }
    QLabel* lblDat(int i) const { return i == 0 ? lblDat0_ : i == 1 ? lblDat1_ : nullptr; }
    QPushButton* Cmd(int i) const { return i == 0 ? cmd0_ : i == 1 ? cmd1_ : nullptr; }

    void Cmd_Click(int p_intIndex);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void Form_Activate();
    bool booGuardar();

    const std::string strNombrePantalla_ = "F_SEL_SUBFAC";
    int32_t lngInicio_ = 0;
    int32_t lngFin_ = 0;
    bool booCargado_ = false;
    ctlTextBox* txt_ = nullptr;
    QLabel* lblDat0_ = nullptr;
    QLabel* lblDat1_ = nullptr;
    QPushButton* cmd0_ = nullptr;
    QPushButton* cmd1_ = nullptr;
};
