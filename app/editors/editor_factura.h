// The base of the invoice editors: the public members that a book sets and reads, and the
// window mechanics every editor shares: input held while an invoice is being put on screen,
// Enter as Tab, the load and the first activation run once, the control arrays built from
// the editor's layout, screen to memory and back, the leave-a-box sequence with its hooks,
// the known-NIF "..." button, the buttons, the save, the validation chain over the editor's
// rule table, the read-only state and the button captions by mode, the copy's cleared
// marks and the observations tab.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QRect>
#include <QWidget>

#include "app/core/trampa.h"
#include "app/editors/reglas_factura.h"
#include "platform/collection.h"
#include "platform/currency.h"

class ctlTextBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTabWidget;

class EditorFactura : public QWidget {
    Q_OBJECT
public:
    // `p_strTipo` is the record type of the invoice and its key in Datos ("EMITIDAS");
    // `p_strPantalla` the window's own name, the key of the screen manager ("F_EMI_NUEVA").
    EditorFactura(const char* p_strTipo, const char* p_strPantalla, QWidget* parent = nullptr);
    ~EditorFactura() override;

    // Set by the book before showing the window and read after it closes.
    CollectionPtr Datos;
    CollectionPtr colFacturaSeleccionada;
    std::string strIdioma = "C";
    bool booALTA = false;
    bool booMODIFICACION = false;  // set by the book, never read by the issued editor
    bool booCOPIA = false;
    bool booAceptar = false;

    // Controls, by their index in the window's control arrays.
    ctlTextBox* Txt(int i) const;
    QLabel* lblDat(int i) const;
    QPushButton* Cmd(int i) const;

    // Handlers of the window's events (the window system calls them; tests may too).
    virtual void Form_Load();
    // The first showing and the return from a window that the editor opened itself.
    virtual void Form_Activate();
    void Cmd_Click(int p_intIndex);
    void cmdL_Click();
    void txt_Change(int p_intIndex);
    void txt_LostFocus(int p_intIndex);
    // The tab control's click: the observations tab is prepared when it is shown.
    void tab_Click();

    bool booSoloLectura() const { return booSoloLectura_; }

    bool booDatosCambiados() const { return booDatosCambiados_; }
    // The load has ended: the first invoice is on screen.
    bool booCargado() const { return booCargado_; }
    // An invoice is being prepared on screen (load, continuous entry, copy, new series).
    bool booPreparando() const { return intPreparando_ > 0; }

protected:
    // Marks the preparation of an invoice on screen for as long as it lives: the window
    // takes no input meanwhile.
    class Preparacion {
    public:
        explicit Preparacion(EditorFactura& w) : w_(w) { ++w_.intPreparando_; }
        ~Preparacion() { --w_.intPreparando_; }
        Preparacion(const Preparacion&) = delete;
        Preparacion& operator=(const Preparacion&) = delete;

    private:
        EditorFactura& w_;
    };

    // ---- layout: the control arrays, sized by the editor before it builds them
    void dimensionar(int p_intCajas, int p_intDatos, int p_intBotones);
    QLabel* etiqueta(QWidget* padre, const char* nombre, const char* titulo, QRect sitio);
    QLabel* dato(QWidget* padre, int i, QRect sitio);
    ctlTextBox* caja(QWidget* padre, int i, QRect sitio);
    QPushButton* boton(QWidget* padre, int i, const char* titulo, QRect sitio);
    // The same at (x, y), `w` wide, with the height of their kind (20, or 22 for a box).
    QLabel* etiqueta(QWidget* padre, const std::string& nombre, const char* titulo, int x, int y,
                     int w);
    QLabel* dato(QWidget* padre, int i, int x, int y, int w);
    ctlTextBox* caja(QWidget* padre, int i, int x, int y, int w);
    // The declarant's strip at the window's top: code and name on the first row, the two tax
    // situation labels in one spot on the second (one of them is shown), and the year.
    struct Declarante {
        int ancho, alto;                            // the strip's size at (8, 8)
        int fila;                                   // the first row's top; the second is 24 below
        int etiqueta;                               // the row captions' width
        int nombre, situacion;                      // the name's and the situations' widths
        int anioX, anioY, anioEtiqueta, anioAncho;  // the year's caption and its value's width
        int datos[5];                               // code, name, both situations and year
    };
    void franjaDeclarante(const Declarante& d);
    // The header of an invoice with a range of numbers: series, first and last number, date,
    // NIF with its "..." button (answered), and name, in boxes `primera` onwards.
    struct Cabecera {
        const char* nombre;
        int ancho;
        int etiqueta;                      // the first column's captions
        int x2, etiqueta2, x3, etiqueta3;  // the second and third columns and their captions
        int anchoNombre;
        int primera;
    };
    QPushButton* cabeceraConRango(const Cabecera& c);
    // The known-NIF "..." button at (x, y); its click is cmdL_Click.
    QPushButton* botonNif(QWidget* padre, int x, int y);
    // The tab control with its "Importes" and "Observaciones" pages, named `nombre`_0 and _1.
    QTabWidget* pestanasFactura(const char* nombre, QRect sitio);
    // Key preview: the window sees every key before its controls do; a page of a tab control
    // opens on its first box. Called once the controls are built.
    void verTeclas();
    // Focus to the first box of the page, in entry order, that can take it.
    void enfocarPrimeraCaja(QWidget* p_Pagina);

    // ---- hooks
    // Prepares the invoice of the current mode and shows it (new, modification, copy).
    virtual void CargaFactura() = 0;
    // After a save with "Guardar    y    Hacer Copia_": the invoice on screen becomes a copy.
    virtual void CopiaActual() = 0;
    // The editor's rule table and its tab control.
    virtual const reglas::Cadena& cadena() const = 0;
    virtual QTabWidget* pestanas() const = 0;
    // Before the observations tab is prepared, the screen already in memory.
    virtual void antesDeObservaciones() {}
    // Between the screen copied to memory and memory shown again, when a changed box is left.
    virtual void alSalirDeCaja(int p_intIndex) = 0;
    // The save's steps: after the screen is copied (e.g. the series check), the amounts and
    // the writing.
    virtual void antesDeGuardar() {}
    virtual void Recalcular() = 0;
    virtual bool escribir() = 0;
    // The property that takes the focus when the window is activated.
    virtual std::string campoInicial() const = 0;

    // ---- shared steps
    // The button by index, once no invoice is being prepared; inside the "Cmd_Click" trap.
    // An editor whose buttons are not the invoice editors' own gives its own.
    virtual void accionBoton(int p_intIndex);
    // Closes the window: only "Salir_" and a saved modification do.
    void cerrar();
    bool booGuardar();
    // The tab control back on the amounts, before the next or copied invoice is prepared.
    void abrirEnImportes();
    // The validation chain over the editor's rule table; another editor may give its own.
    virtual bool booValidar();
    bool booValidarNumInicioFin(bool& p_booAgrupada);
    bool booValidarFecha();
    bool booValidarExistenImportes();
    bool booValidarBasesIgualSigno(std::string& p_strCampo);
    bool booValidarBasesRE(std::string& p_strCampo);
    bool booValidarBaseRE175(std::string& p_strCampo);
    bool booValidarBaseCuotaNV(std::string& p_strCampo);
    bool booValidarBaseNoMenorACuota(std::string& p_strCampo);
    bool booValidarTotalFacturaAgrup();
    // Read-only state: a copy never is; otherwise the invoice is when one of the marks is
    // set (blanks are no mark). Each read is a step of the procedure `p_Pasos`.
    void decidirSoloLectura(const std::vector<const char*>& p_Marcas, trampa::Pasos& p_Pasos);
    // Captions of the save buttons by mode (PAN 21, 22, 25, 26) and Cmd(1)'s visibility.
    void botonesPorModo();
    // The declarant's tax situation label of the window's language.
    void situacionPorIdioma(int p_intCastellano, int p_intEuskera);
    // A copy is a new invoice: no mark, no annulment reason, no rectification link.
    void LimpiarMarcasDeCopia(Collection& p_Factura);
    void VaciarObservSinImporte();
    void HabilDeshabilObservaciones();
    Currency importe(const std::string& p_strPropiedad) const;
    void EnfocarCampoInicial();
    void PantallaAMemoria();
    void MemAPantalla();
    // After the invoice of the window's mode was asked for: false when Datos has none (it
    // was deleted elsewhere, it could not be read). The user is told once ("ERR" 46), the
    // save buttons go and the window closes once its modal loop runs, with nothing saved.
    bool facturaLeida();
    // Never saved without a record code, numbers or period: "ERR" 30, or "ERR" 3 on the date.
    bool codigoYNumerosCompletos();
    Collection& factura() const;
    std::string caption() const;

    void showEvent(QShowEvent* event) override;
    // Escape and the close box do nothing: the window has no control box.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    const char* const strTipo_;
    std::string strNombrePantalla_;
    bool booDatosCambiados_ = false;
    bool booCargado_ = false;
    int intPreparando_ = 0;
    bool booDescargada_ = false;  // set once the window is being destroyed
    bool booSoloLectura_ = false;
    bool booRepintarAlCargar_ = false;  // the load repaints before the tab captions
    std::vector<ctlTextBox*> txt_;
    std::vector<QLabel*> lblDat_;
    std::vector<QPushButton*> cmd_;

private:
    using ReglaConCampo = std::function<std::string(const reglas::LectorImporte&)>;
    bool reglaConCampo(const char* p_strTitulo, std::string& p_strCampo,
                       const ReglaConCampo& p_Regla);
    reglas::LectorImporte lector() const;

    void entregarTeclasRetenidas();

    // Keys that arrived while a box was being left, in their order.
    std::deque<std::unique_ptr<QKeyEvent>> teclasRetenidas_;
    bool booEntregando_ = false;  // the held keys are being handed on
    bool booSaliendo_ = false;
    bool booCargando_ = false;
    bool booMostrada_ = false;
    bool booEnSalidaCaja_ = false;
};
