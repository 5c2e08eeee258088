// The printing half that the two VAT books share: the five values a run is given, the
// totals rows of a period or of the year, the year's accumulation, and the landscape pages
// (header of 151 columns, column heads, 6.5-point lines, a new page only before an invoice or
// the totals block, after more than 50 lines or when it would not fit, the annual-totals
// page), all of a print command in one document. What differs between the books is given by
// LibroIVA.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/core/impresion_libros.h"
#include "app/listings/LineaListado.h"
#include "app/listings/listado_comun.h"
#include "platform/collection.h"

// One row of a totals block.
struct FilaTotales {
    enum Clase { Raya, Blanco, Titulo, Importes, Total };
    Clase clase;
    // Column and what it shows: an amount property, two joined by "+" (their sum), or a
    // text after "=" (a rate, shown only when the base beside it is not empty).
    std::vector<std::pair<const char*, const char*>> celdas;
};

// What one VAT book prints differently.
struct LibroIVA {
    const char* strObjetoTotales;     // record type of the period and year totals
    const char* strObjetoLineaAnual;  // line layout of the annual-totals page
    long lngTitulo;                   // "LST" message of the book's title
    const char* strInicioLineaAnual;  // what stands before each annual-totals line
    // The rate text beside each base column: shown only when that base is not empty.
    std::vector<std::pair<const char*, const char*>> tasaDeBase;
    std::vector<const char*> columnasImporte;  // they hold rules on the rule rows
    std::vector<FilaTotales> filasTotales;
};

class clsLibroIVA {
public:
    explicit clsLibroIVA(const LibroIVA& p_Libro);
    virtual ~clsLibroIVA() = default;

    // Set by the caller, in this order, before the run.
    std::string strIdioma;
    CollectionPtr Datos = Collection::create();
    int32_t lngPagina = 0;       // the last page already printed
    std::string strTipoListado;  // "MENSUAL", "TRIMESTRAL" or "ANUAL"
    int32_t lngPeriodo = 0;
    // The document the run prints into, shared by the books of one print command; none: the
    // run makes one of its own.
    std::shared_ptr<impresion_libros::Documento> documento;

protected:
    // Periods of the year of the listing type (0 for another type) and whether one period
    // alone is printed.
    int32_t lngPeriodosAnio() const;
    bool booPeriodoUnico() const;

    // The run both books make: the one period, or every period of the year and then the
    // annual-totals page when any printed lines; the steps' boxes are titled p_strTitulo.
    bool booImprimirLibro(const char* p_strTitulo);
    // The steps of period p; false when the run is to stop.
    virtual bool booImprimirPeriodo(int32_t p_lngPeriodo, bool p_booAnual,
                                    Collection& p_TotalesAnio, bool& p_booConLineas,
                                    bool& p_booConsultaFallida) = 0;

    bool booInsertarFilasLstTotales(int32_t p_lngPeriodo, const std::string& p_strObjetoLinea,
                                    Collection& p_Totales, Collection& p_colListado);
    bool booAcumularTotalAnual(Collection& p_Periodo, Collection& p_Anio);
    // One list on landscape pages of the run's document; its totals rows, when it has them,
    // begin at line p_lngTotales (the count of its lines before they were added, plus one).
    bool booImprimirListado(int32_t p_lngPeriodo, const std::string& p_strObjetoLinea,
                            Collection& p_colListado, long p_lngTotales = 0);
    bool booImprimirTotalesAnuales(int32_t p_lngPeriodos, Collection& p_Totales);

    // A line, a new page or the end of a job did not reach the printer during the run.
    bool booFalloImpresora() const { return booFalloImpresora_; }
    // Tells the user once, at the end of a run, why the book is not whole.
    void avisarFallos(bool p_booConsultaFallida, const char* p_strTitulo) const;
    // Tells the user where the run's document went.
    void decirDestino() const;

    const LibroIVA& libro() const { return libro_; }

private:
    bool booObtenerLinDetTotales(int32_t p_lngPeriodo, const FilaTotales& p_Fila,
                                 const std::string& p_strObjetoLinea, Collection& p_Totales,
                                 bool& p_booMostrar, LineaListado& p_Linea);
    // The first page of a list in the run's document.
    bool booEmpezarLista();
    bool booGenerarNuevaPagina(int32_t p_lngPeriodo, const std::string& p_strObjetoLinea,
                               bool p_booAnual);
    bool booImprimirCabeceraGeneral(int32_t p_lngPeriodo, bool p_booAnual);
    bool booImprimirCabeceraDetalles(const std::string& p_strObjetoLinea,
                                     const std::string& p_strInicio);
    bool booImprimirListadoTotAnual(const std::string& p_strObjetoLinea, Collection& p_colListado);
    // A line's text (compact or a keyed collection): every cell fitted to its column and
    // followed by one blank, appended to p_strTexto.
    void componer(const Variant& p_Linea, const std::vector<listado::Columna>& c, bool& p_booFalta,
                  std::string& p_strTexto) const;
    bool imprimir(bool p_booNegrita, const std::string& p_strTexto, double p_dblTamano);
    // Places a block's lines on the list's pages: on a new page once more than 50 lines are
    // on this one or when the block would not fit; a block longer than a page breaks before
    // the line that does not fit. False when a new page's headers failed.
    bool booColocar(const std::vector<std::string>& p_Lineas, int32_t p_lngPeriodo,
                    const std::string& p_strObjetoLinea, int32_t& p_lngEnHoja);
    const std::vector<listado::Columna>& columnas(const std::string& p_strObjetoLinea);
    // The layout of the totals lines: every column, in definition order.
    const std::shared_ptr<const DisenoLinea>& diseno(const std::string& p_strObjetoLinea);

    const LibroIVA& libro_;
    bool booFalloImpresora_ = false;
    std::map<std::string, std::vector<listado::Columna>> columnas_;
    std::map<std::string, std::shared_ptr<const DisenoLinea>> disenos_;
};
