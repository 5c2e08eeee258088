// The totals window: the period totals of one book (issued, received or rectifying
// invoices) for the selection's declarant, year and months, and the way to its series.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <QWidget>

#include "platform/collection.h"

class QLabel;
class QPushButton;

class F_RESUMEN : public QWidget {
    Q_OBJECT
public:
    explicit F_RESUMEN(QWidget* padre = nullptr);
    ~F_RESUMEN() override;

    // Set by the opener before the window is shown.
    CollectionPtr Datos;                // the book's Datos; "TOTALES" is replaced in it
    std::string strIdioma = "C";        // "C" Spanish, any other code Basque
    bool booAceptar = false;            // never changed here
    int16_t intTipoFacturaResumen = 0;  // 1 issued, 2 received, 3 rectifying invoices

    // Button by index, as the user presses it.
    void Cmd_Click(int p_intIndice);

    QPushButton* Cmd[2];
    QLabel* lblDat[36];
    QLabel* lblCte[10];
    QLabel* lbl[12];

protected:
    void showEvent(QShowEvent* event) override;
    // Only "Salir_" closes the window: it has no close box.
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    bool booInicializarControles(int16_t& p_intTipo);
    void MostrarTotales(int16_t p_intTipo);
    void MemAPantalla();
    void MostrarSeries();
    void ajustarCabeceras();

    std::string strNombre_;
    bool booCargado_ = false;
    bool booSalir_ = false;
};

// "Totales_" of a book: hides the book, shows a new totals window of that kind modally over
// the book's Datos (declarant and selection) and language, then runs the reload when given
// (the received and rectifying books reload, the issued one does not) while the book is
// still hidden, and shows the book again. Failures are shown titled "TotalizarFacturas".
void TotalizarFacturas(QWidget& p_Libro, const CollectionPtr& p_Datos,
                       const std::string& p_strIdioma, int16_t p_intTipo,
                       const std::function<void()>& p_Recargar = {});
