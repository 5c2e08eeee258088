// Grid helper: fills a table view with the rows of a record type read from the write database
// (filters, order, column widths and alignments), keeps one object instance per row and
// follows the selected row. Rows are read in batches, so the first screen shows while the
// rest is still being read, and the message pump runs between batches.
#pragma once

#include <memory>

#include <QPointer>
#include <QTableView>
#include <string>
#include <vector>

#include "platform/collection.h"
#include "platform/db.h"
#include "platform/variant.h"

class QWidget;
class clsGestorPantallas;
class clsGeneradorSQL;
class clsInterfazAlmacDAO36;
class clsgestorObjetos;
class ModeloGestorGrid;

class clsGestorGrid : public Object {
public:
    clsGestorGrid();
    ~clsGestorGrid() override;
    clsGestorGrid(const clsGestorGrid&) = delete;
    clsGestorGrid& operator=(const clsGestorGrid&) = delete;

    // 1: whole rows are selected, one at a time. Other options are kept and have no effect.
    void EstablecerOpcion(long p_lngOpcion);
    // A button of the window ("Cmd", index) that acts on the selected row. Kept only: the
    // actions themselves check the selected row, and no button is ever disabled here.
    void AgregarBotonFila(const std::string& p_strNombre, long p_lngIndice);
    // A condition on the rows: operator "=", ">=" or "<=", the value as the instance holds
    // it. A field that is no property of the record type is taken without its "_DESDE" or
    // "_HASTA" ending ("PERIODO_DESDE" -> PERIODO). The last argument is not used.
    void AgregarFiltro(const std::string& p_strCampo, const std::string& p_strOperador,
                       const Variant& p_varValor, std::string& p_strTexto);
    // Width in twips (0 hides the column) and alignment code (0-2 left, 3-5 centre, 6-8
    // right; every cell vertically centred). Columns not defined take the display width of
    // their property; a shown column is never narrower than its heading or the texts of the
    // first rows loaded.
    void DefinirColumna(long p_lngColumna, long p_lngAncho, long p_lngAlineacion);
    // Binds the view to the record type of the rows. Column n shows property n of the record
    // type; the rows come from the table (or else the stored query, without parameters)
    // named in the TAG of its properties. The screen manager and the SQL builder are
    // accepted for the callers' sake.
    void booVincularGrid(const std::shared_ptr<clsGestorPantallas>& p_GestorPantallas,
                         const std::shared_ptr<clsGeneradorSQL>& p_GeneradorSQL,
                         const std::shared_ptr<clsInterfazAlmacDAO36>& p_BD,
                         const std::shared_ptr<clsgestorObjetos>& p_GestorObjetos,
                         QWidget& p_Formulario, const std::string& p_strObjeto,
                         const std::string& p_strNombre, const std::string& p_strIdioma,
                         QTableView& p_Grid);

    // No rows, no selection, no pending selection.
    void Limpiar();
    // Language of the column headings ("E" Basque, else Spanish).
    void EstablecerIdioma(const std::string& p_strIdioma);
    // After the next load, the row whose record code (property CODIGO) equals this value is
    // selected.
    void SeleccionarFila(Variant& p_varCodigo);
    // Replaces the rows by those that meet every filter, ordered by the fields of the list
    // in turn. A Limpiar or a load started while this one runs the message pump stops it.
    // Failures show a box titled "booCargarGrid" and give False; the rows read so far stay.
    Variant booCargarGrid(Collection& p_Orden, bool p_booRefrescar);

    long lngNumFilas() const;
    // The selected row from 1; 0 when there is none. After a load: the row asked for with
    // SeleccionarFila, else the first row.
    long lngFilaSeleccionada() const { return lngFilaSeleccionada_; }
    // One instance of the bound record type per row, item n being row n. Built on the first
    // call after a load and kept until the next one.
    CollectionPtr colFilas();
    // The instance of one row (1..lngNumFilas), built on demand; nullptr outside the range.
    CollectionPtr objFila(long p_lngFila);
    // The window tells a selection change: the grid's row counted from 1.
    void CambioSeleccion(QTableView& p_Grid, long p_lngFila);
    // The selected row of a view counted from 1 (0 when none), as the windows pass it.
    static long lngFilaActual(const QTableView& p_Grid);

    // Read by tests and the benchmark.
    const std::vector<std::string>& propiedades() const { return propiedades_; }
    long lngOpcion() const { return lngOpcion_; }
    std::string strUltimaSentencia() const { return strUltimaSentencia_; }
    // Batches appended to the view during the last load (the first one right away).
    long lngLotes() const { return lngLotes_; }

private:
    struct Filtro {
        std::string campo;
        std::string operador;
        Variant valor;
    };
    struct Columna {
        long ancho = -1;  // twips; -1: not defined
        long alineacion = -1;
    };
    std::string columnaDe(const std::string& campo) const;
    void aplicarColumnas();
    int anchoTitulo(size_t columna) const;
    void ensancharColumnas(long desde, long hasta);
    void seleccionarEnVista();

    std::shared_ptr<clsInterfazAlmacDAO36> bd_;
    std::shared_ptr<clsgestorObjetos> gestor_;
    QPointer<QTableView> grid_;  // the view may go before the helper
    ModeloGestorGrid* modelo_ = nullptr;
    std::string strObjeto_;
    std::string strTabla_;
    std::string strIdioma_ = "C";
    std::vector<std::string> propiedades_;
    std::vector<Filtro> filtros_;
    std::vector<Columna> columnas_;
    std::vector<std::pair<std::string, long>> botones_;
    long lngOpcion_ = 0;
    long lngFilaSeleccionada_ = 0;
    bool booSeleccionPendiente_ = false;
    Variant varCodigoPendiente_;
    CollectionPtr plantilla_;  // a fresh instance of the record type
    CollectionPtr colFilas_;
    std::string strUltimaSentencia_;
    long lngLotes_ = 0;
    long lngCarga_ = 0;  // counts the loads and clears, so a superseded load stops
};
