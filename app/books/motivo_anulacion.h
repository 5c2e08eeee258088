// The small modal dialog that asks the reason for annulling an invoice and saves the
// annulment. One window for both books, configured by the book's annulment table; the issued
// and the received dialog are that table and a constructor each.
#pragma once

#include <string>

#include <QWidget>

#include "platform/collection.h"

class QGroupBox;
class QPushButton;
class ctlTextBox;
struct DefinicionAnulacion;

class MotivoAnulacion : public QWidget {
    Q_OBJECT
public:
    explicit MotivoAnulacion(const DefinicionAnulacion& p_Def, QWidget* padre = nullptr);
    ~MotivoAnulacion() override;

    // Set by the book before showing the dialog and read after it closes.
    std::string strIdioma = "C";
    CollectionPtr Datos;
    // True only when the annulment was saved.
    bool booAceptar = false;

    // The reason box, the buttons (1 "Aceptar_", 0 "Cancelar_") and the frame.
    ctlTextBox* Txt[1];
    QPushButton* Cmd[2];
    QGroupBox* fraMotivoAnulacion[1];

    // Handlers of the dialog's events (the window system calls them; tests may too).
    void Cmd_Click(int p_intIndice);
    void txt_Change(int p_intIndice);
    void txt_LostFocus(int p_intIndice);
    bool booCargado() const { return booCargado_; }

protected:
    void showEvent(QShowEvent* event) override;
    // Only its buttons close the dialog: it has no close box.
    void closeEvent(QCloseEvent* event) override;
    // Keys reach the dialog before its controls: Enter moves to the next control.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Form_Load();
    void AceptarAnulacion();
    void PantallaAMemoria();
    void MemAPantalla();
    void descargar();

    const DefinicionAnulacion& def_;
    std::string strNombre_;
    bool booDatosCambiados_ = false;
    bool booCargado_ = false;
    bool booSalir_ = false;
    bool booDescargada_ = false;
};
