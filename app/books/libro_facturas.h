// The one book window of invoices: the grid of the declarant's invoices of the selected year
// and months, the header strip and the action buttons. What differs from book to book is a
// table (`DefinicionLibro`); a book is that table and a small subclass with its actions.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QWidget>

#include "platform/collection.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;
class clsGestorGrid;
class VistaLibro;

// What differs from one book window to another.
struct DefinicionLibro {
    struct Boton {
        int indice;
        const char* titulo;
        const char* tag;
    };
    // A filter of the grid: the value is read by key from the instance in Datos. With
    // `vacioSinLimite` a blank value is no limit and the filter is left out.
    struct Filtro {
        const char* campo;
        const char* operador;
        const char* instancia;
        const char* propiedad;
        bool vacioSinLimite = false;
    };
    // The filters every book has: the declarant, the fiscal year and the range of months.
    static std::vector<Filtro> filtrosDelPeriodo();
    // Columns desde..hasta (from 1), width in twips and the grid's alignment code.
    struct Columnas {
        long desde, hasta, ancho, alineacion;
    };
    const char* nombre;        // the window's own name, key of the screen manager
    const char* titulo;        // the caption as designed; the load adds the year
    const char* nombreGrid;    // the grid control's name
    const char* tipoFila;      // record type of the grid rows
    const char* claveFactura;  // Datos key (and record type) of the re-selection
    std::vector<Boton> botones;
    // The button frames left to right, each with its buttons' indexes left to right.
    std::vector<std::vector<int>> marcos;
    std::vector<int> botonesFila;  // registered as needing a selected row, in this order
    std::vector<Filtro> filtros;
    std::vector<Columnas> columnas;
    std::vector<const char*> orden;  // the order list of the grid load
    bool turnoMensajes;              // window messages run once between binding and the first load
    bool relojCarga;                 // hourglass while the grid loads
    // The book's detail listing; null while its printer is not built.
    std::function<bool(const CollectionPtr&, const std::string&)> imprimir;
    // The control indexes of the five caption labels of the header strip, in the order
    // "Declarante:#", "Ejercicio:#", "Situación tributaria:#", "Desde:#", "Hasta:#".
    std::array<int, 5> etiquetas{0, 1, 2, 3, 4};
};

class LibroFacturas : public QWidget {
    Q_OBJECT
public:
    explicit LibroFacturas(const DefinicionLibro& p_Definicion, QWidget* padre = nullptr);
    ~LibroFacturas() override;

    // Set by the opener before the window is shown.
    int32_t lngPeriodoInicio = 0;  // not read here
    int32_t lngPeriodoFin = 0;     // not read here
    int32_t lngEjercicio = 0;      // not read here: the year comes from Datos
    std::string strIdioma = "C";   // "C" Spanish, any other code Basque
    CollectionPtr Datos;           // shared with the selection window

    std::shared_ptr<clsGestorGrid> objGestorGrid;
    // Loads the grid again under the progress window; with the flag the invoice Datos holds
    // under the book's key is selected again afterwards.
    void CargarGridDeclaracion(bool& p_booMantenerSeleccion);
    // True when the grid has a row selected (1..lngNumFilas).
    bool booHayFilaSeleccionada() const;

    // Button by index, as the user presses it: 0 closes, the others run `accion`.
    void Cmd_Click(int p_intIndice);
    // The grid's double click (modify) and selection change; both ignore errors.
    void grid_DblClick();
    void grid_SelChange();

    // Buttons by index (null where the book has none), the header labels (in the order of
    // `etiquetas`), the grid.
    std::array<QPushButton*, 10> Cmd{};
    QLabel* lbl[5];
    QLabel* lblDat[7];
    QTableView* grid() const { return grid_; }
    const DefinicionLibro& definicion() const { return def_; }

protected:
    // The book's own actions, by button index (1..9) and the double click's modify.
    virtual void accion(int p_intIndice) = 0;
    virtual void ModificarFactura() = 0;
    // The view of this book that the actions opening an editor take.
    std::unique_ptr<VistaLibro> vista();
    void ImprimirListado();

    void showEvent(QShowEvent* event) override;
    // Only "Salir_" closes the window: it has no close box, and closes from outside are refused.
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    bool booCargarGridFacturas();
    void RecuperarClavesGrid(Collection& p_Objeto, Collection& p_Claves);
    bool booInicializarControles();
    void MemAPantalla();
    void colocarBotones();
    void colocarEtiquetas();
    void ensancharColumnas();

    const DefinicionLibro& def_;
    bool booSalir_ = false;
    bool booCargado_ = false;
    QFrame* picDeclarante_;
    QFrame* picResumenFac_;
    QTableView* grid_;
    std::vector<QGroupBox*> fraAcciones_;
};
