// The series window: load, the series grid, and the rename of the rectifying series in
// both databases, all or nothing.
#include "app/calc/F_SERIES.h"

#include "app/calc/renombrar_serie.h"

#include <cmath>

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/ctlTextBox.h"
#include "app/core/lecturas.h"
#include "app/core/teclas.h"
#include "app/core/trampa.h"
#include "components/clsGestorGrid.h"
#include "components/gestor_pantallas.h"
#include "platform/db.h"
#include "platform/error.h"
#include "platform/msgbox.h"
#include "platform/qt/ui_helpers.h"
#include "platform/text.h"

namespace {

// Places are given in twips: 15 twips to the pixel.
constexpr int px(int twips) { return twips / 15; }

// The message shown when the rename could not be made (nothing was changed).
constexpr long kErrRenombrar = 45;
// The message shown when the series list has no row for the rectifying series.
constexpr long kErrSinFilaEnLista = 55;

// Looks a screen up by name and narrows it to clsPantalla. An entry that holds another type gives
// a null cast and raises ObjectRequired, so callers can use the result in the same expression
// without a test of their own.
PantallaPtr pantallaDe(Collection& pantallas, const std::string& nombre) {
    auto p = std::dynamic_pointer_cast<clsPantalla>(pantallas.Item(nombre).toObject());
    if (!p) vbRaise(vberr::ObjectRequired);
    return p;
}

// Treats an interface that is absent and one without an open database as the same failure. The
// rename calls this inside its trapped block, so a database that is not open ends as a failed
// rename, before any statement runs.
db::Database& abierta(const std::shared_ptr<clsInterfazAlmacDAO36>& bd) {
    if (!bd || !bd->Dtb) vbRaise(vberr::ObjectRequired);
    return *bd->Dtb;
}

// The code list "SERIES" read again from the local database into a list of its own, put in
// place of the old one only when the whole list could be read.
bool booRecargarListaSeries() {
    if (!objBDLocal || !colListas) vbRaise(vberr::ObjectRequired);
    Collection nuevas;
    if (!objBDLocal
             ->booAgregarLista("SERIES", "CODIGO", false, "TXT_CAS", "TXT_EUS", "CODIGO",
                               "LISTA_SERIES", nuevas)
             .toBool())
        return false;
    // The entry is overwritten when the key exists; Add serves only when it is absent. Up to this
    // point the old list has not been touched, so the early return above leaves it whole.
    if (colListas->Exists("SERIES"))
        colListas->Item("SERIES") = nuevas.Item("SERIES");
    else
        colListas->Add(nuevas.Item("SERIES"), "SERIES");
    return true;
}

}  // namespace

// Builds the controls at fixed places only. Datos, the language and the kind of book are set by
// the opener after construction, so whatever depends on them waits for Form_Load.
F_SERIES::F_SERIES(QWidget* padre)
    : QWidget(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    strNombre_ = "F_SERIES";
    // A failure here must not stop the construction: the pointer stays null, and the grid steps
    // that test it raise ObjectRequired later, where the failure can be shown.
    try {
        objGestorGrid = std::make_shared<clsGestorGrid>();
    } catch (...) {
    }
    setObjectName("F_SERIES");
    setWindowTitle(QString::fromUtf8("Series de Facturas_"));
    // 9000 by 6300 twips are 600 by 420 pixels; the places below are already in pixels.
    setFixedSize(px(9000), px(6300));

    auto* dec = new QFrame(this);
    dec->setObjectName("picDeclarante");
    dec->setFrameShape(QFrame::StyledPanel);
    dec->setGeometry(8, 8, width() - 16, 60);
    const char* titulos[4] = {"Declarante:#", "Situación tributaria:#", "Desde:#", "Hasta:#"};
    const QRect sitios[4] = {
        {8, 8, 90, 18}, {8, 34, 140, 18}, {300, 34, 55, 18}, {440, 34, 70, 18}};
    for (int i = 0; i < 4; ++i) {
        lbl[i] = new QLabel(QString::fromUtf8(titulos[i]), dec);
        lbl[i]->setObjectName(QString("lbl_%1").arg(i));
        lbl[i]->setGeometry(sitios[i]);
    }
    // An empty rectangle marks an index without a label. Indexes 0 and 4 share one place, because
    // Form_Load shows one of the two according to the language.
    const QRect datos[9] = {{150, 34, 145, 18}, {100, 8, 90, 18},
                            {195, 8, 370, 18},  {},
                            {150, 34, 145, 18}, {},
                            {360, 34, 75, 18},  {},
                            {515, 34, 80, 18}};
    for (int i = 0; i < 9; ++i) {
        // Set before the skip, so that indexes 3, 5 and 7 hold null instead of an undefined
        // pointer. Code that walks the array has to test for it.
        lblDat[i] = nullptr;
        if (datos[i].isNull()) continue;
        lblDat[i] = new QLabel("#", dec);
        lblDat[i]->setObjectName(QString("lblDat_%1").arg(i));
        lblDat[i]->setGeometry(datos[i]);
        lblDat[i]->setStyleSheet("color: blue;");
    }

    picResumen_ = new QFrame(this);
    picResumen_->setObjectName("picResumen");
    picResumen_->setGeometry(8, 76, width() - 16, 210);
    grdSeries = new QTableView(picResumen_);
    grdSeries->setObjectName("grdSeries");
    grdSeries->setGeometry(0, 0, picResumen_->width(), picResumen_->height());

    fraCambioSerie[0] = new QGroupBox(QString::fromUtf8("Cambiar Serie#"), this);
    fraCambioSerie[0]->setObjectName("fraCambioSerie_0");
    fraCambioSerie[0]->setGeometry(8, 294, 330, 60);
    Txt[0] = new ctlTextBox(fraCambioSerie[0]);
    Txt[0]->setObjectName("Txt_0");
    Txt[0]->setProperty("Index", 0);
    Txt[0]->setGeometry(12, 22, 180, 24);
    connect(Txt[0], &ctlTextBox::Change, this, [this] { Txt_Change(); });

    Cmd[0] = new QPushButton(QString::fromUtf8("Salir_"), this);
    // There is no button 1. The gap keeps the index of "Aceptar_" at 2, which Cmd_Click tests, and
    // the loop below names its two indexes for the same reason.
    Cmd[1] = nullptr;
    Cmd[2] = new QPushButton(QString::fromUtf8("Aceptar_"), fraCambioSerie[0]);
    Cmd[0]->setGeometry(width() - 8 - 110, height() - 44, 110, 32);
    // Relative to the group box, its parent, so hiding the box in Form_Load hides this button
    // along with the text.
    Cmd[2]->setGeometry(204, 18, 110, 30);
    for (int i : {0, 2}) {
        Cmd[i]->setObjectName(QString("Cmd_%1").arg(i));
        Cmd[i]->setProperty("Index", i);
        connect(Cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    Cmd[2]->setEnabled(false);
    // The window previews the keyboard before its controls (Enter as Tab).
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

F_SERIES::~F_SERIES() {
    // Termination: errors are ignored.
    try {
        // Releases this window's hold on the shared Datos; the collection lives on while the
        // opener still holds it.
        Datos.reset();
        objGestorGrid.reset();
    } catch (...) {
    }
}

// Refuses every close, one asked from the keyboard included, until Cmd_Click has set booSalir_.
// The flag has to be set before close(), which delivers this event before it returns.
void F_SERIES::closeEvent(QCloseEvent* event) {
    if (booSalir_)
        event->accept();
    else
        event->ignore();
}

// The load runs at the first showing only, tracked by booCargado_, while the activation runs at
// each one. The load goes first because it decides whether the text box that takes the focus is
// visible.
void F_SERIES::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (ui::firstShowing(*this, booCargado_)) Form_Load();
    Form_Activate();
}

// The constructor installs this filter on the child widgets. Returning true consumes the key, so
// the control does not handle it a second time.
bool F_SERIES::eventFilter(QObject* objeto, QEvent* evento) {
    // A button keeps its own Enter.
    if (teclas::enterComoTab(objeto, evento,
                             [](QWidget* w) { return !qobject_cast<QPushButton*>(w); }))
        return true;
    return QWidget::eventFilter(objeto, evento);
}

// A failure of the load is shown titled as the totals window's opening of this one.
void F_SERIES::Form_Load() {
    // Each step is trapped by itself: one that fails does not keep the later ones from running, so
    // the window still opens with what could be loaded.
    trampa::Pasos pasos("MostrarSeries");
    pasos([&] {
        pantallaDe(objGestorPantallas->colPantallas(), strNombre_)
            ->booInicializarPantalla(*this, strIdioma, true);
        objGestorPantallas->booPrepararPantalla(*this, objGestorObjetos, strNombre_, strIdioma);
    });
    pasos([&] {
        if (!Datos) vbRaise(vberr::ObjectRequired);
        // The old instance goes first so that the Add below finds the key free. The fresh one also
        // drops a SERIE_NUEVA left by an earlier opening, since Datos is shared with the opener.
        EliminarDeColeccion("OTROS", *Datos);
        auto otros = Collection::create();
        objGestorObjetos->booCrearObjeto("OTROS", *otros);
        Datos->Add(Variant(otros), "OTROS");
    });
    pasos([&] {
        bool cas = strIdioma == "C";
        lblDat[0]->setVisible(cas);
        lblDat[4]->setVisible(!cas);
    });
    // The rename exists for the rectifying book only; the text and its accept button are children
    // of this box and vanish with it.
    pasos([&] { fraCambioSerie[0]->setVisible(intTipoFacturas == "RECTIFICADAS"); });
    pasos([&] { booCargarGridSeries(); });
    pasos([&] { MemAPantalla(); });
    // The accept button follows the text from the opening on.
    Txt_Change();
}

// In the other books the text box is hidden, so focus is asked for only here. A failure to take it
// is not worth a message and is dropped.
void F_SERIES::Form_Activate() {
    if (intTipoFacturas == "RECTIFICADAS") trampa::callado([&] { Txt[0]->Enfocar(); });
}

// Sets up the grid in order: options, filters, columns, binding, then the rows. The result covers
// the steps of this method; CargarGridDeclaracion traps its own failures and returns nothing.
bool F_SERIES::booCargarGridSeries() {
    trampa::Pasos pasos("booCargarGridSeries");
    pasos([&] {
        if (!objGestorGrid) vbRaise(vberr::ObjectRequired);
        for (long opcion : {4, 1, 5}) objGestorGrid->EstablecerOpcion(opcion);
    });
    pasos([&] {
        if (!Datos) vbRaise(vberr::ObjectRequired);
        std::string vacio;
        // Both filters belong to one step: when the declarant cannot be read, the year's filter is
        // not added either.
        objGestorGrid->AgregarFiltro(
            "NIF_DEC", "=", lecturas::instancia(*Datos, "DECLARANTE")->Item("NIF"), vacio);
        objGestorGrid->AgregarFiltro(
            "EJERCICIO", "=", lecturas::instancia(*Datos, "SELECCION_FACTURAS")->Item("EJERCICIO"),
            vacio);
    });
    pasos([&] {
        // A third of the grid's width in twips less 20, rounded half to even.
        float tercio = float(grdSeries->width() * 15) / 3.0f - 20.0f;
        // With the grid at its built width of 584 pixels: 584 * 15 = 8760 twips, a third is 2920,
        // less 20 gives 2900 for each of the three visible columns. Columns 4 and 5 get width 0.
        long ancho = long(std::nearbyint(tercio));
        objGestorGrid->DefinirColumna(1, ancho, 0);
        objGestorGrid->DefinirColumna(2, ancho, 7);
        objGestorGrid->DefinirColumna(3, ancho, 7);
        objGestorGrid->DefinirColumna(4, 0, 0);
        objGestorGrid->DefinirColumna(5, 0, 7);
    });
    pasos([&] {
        // The window's kind of book selects the record to bind. An unknown kind gives an empty
        // name, and the return below leaves only this step, so the row load still follows.
        std::string objeto = intTipoFacturas == "EMITIDAS"       ? "SERIES_EMITIDAS"
                             : intTipoFacturas == "RECIBIDAS"    ? "SERIES_RECIBIDAS"
                             : intTipoFacturas == "RECTIFICADAS" ? "SERIES_RECTIFICADAS"
                                                                 : "";
        if (objeto.empty()) return;  // any other book binds nothing
        objGestorGrid->booVincularGrid(objGestorPantallas, objGeneradorSQL, objBDEscritura,
                                       objGestorObjetos, *this, objeto, "SERIES", strIdioma,
                                       *grdSeries);
    });
    pasos([&] { CargarGridDeclaracion(); });
    return pasos.bien();
}

// Fills the rows at the load and again after each successful save, which is why it clears the grid
// first. It relies on the filters, columns and binding that booCargarGridSeries set up once.
void F_SERIES::CargarGridDeclaracion() {
    trampa::Pasos pasos("Cargar Grid Declaración");
    Collection orden;
    pasos([&] {
        // The filters already fix the declarant and the year, so among the rows shown it is SERIE
        // that decides the order.
        for (const char* campo : {"NIF_DEC", "EJERCICIO", "SERIE"}) orden.Add(Variant(campo));
    });
    pasos([&] {
        if (!objGestorGrid) vbRaise(vberr::ObjectRequired);
        objGestorGrid->Limpiar();
        objGestorGrid->EstablecerIdioma(strIdioma);
        objGestorGrid->booCargarGrid(orden, true);
    });
    // Pending events, user input included, are handled before this returns, so another slot of the
    // window may run in between. Without an application object there is nothing to process.
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

// Carries the typed values from the controls into Datos, where booGuardar reads SERIE_NUEVA. A
// failure is shown here and not passed on to the caller.
void F_SERIES::PantallaAMemoria() {
    trampa::paso("PAN->MEM", [&] {
        if (!Datos) vbRaise(vberr::ObjectRequired);
        pantallaDe(objGestorPantallas->colPantallasDatos(), strNombre_)
            ->booPAN_MEM(*this, *Datos, objGestorObjetos, strIdioma);
    });
}

void F_SERIES::MemAPantalla() {
    trampa::paso("MEM->PAN", [&] {
        if (!Datos) vbRaise(vberr::ObjectRequired);
        pantallaDe(objGestorPantallas->colPantallasDatos(), strNombre_)
            ->boomem_pan(*this, *Datos, objGestorObjetos, strIdioma);
    });
}

// Moves the screen into Datos, reads the new series back from "OTROS", refuses one with a "/" and
// leaves the question and the rename to booActualizarSerie. True also covers the user answering
// No, as long as the list could be read again.
bool F_SERIES::booGuardar() {
    trampa::Pasos pasos("booGuardar");
    bool fallo = false;
    PantallaAMemoria();
    std::string serie;
    pasos([&] {
        serie = lecturas::texto("OTROS", "SERIE_NUEVA", *lecturas::instancia(*Datos, "OTROS"));
    });
    // A series is the part of a description before its "/": refused before any question.
    if (serie.find('/') != std::string::npos) {
        pasos([&] {
            ui::MsgBox(strObtenerMensaje("ERR", 1, strIdioma), ui::OKOnly | ui::Information, "");
        });
        // Set outside the message's step, so the refusal stands even when the message itself
        // fails.
        fallo = true;
    }
    if (!fallo && !booActualizarSerie()) fallo = true;
    return !fallo && pasos.bien();
}

// Asks, renames, then reads the series list again. After No only the rename, the clearing of the
// text and the final message are skipped, and the result can still be true.
bool F_SERIES::booActualizarSerie() {
    trampa::Pasos pasos("booActualizarSerie");
    const std::string titulo = windowTitle().toStdString();
    bool si = false;
    pasos([&] {
        si = ui::MsgBox(strObtenerMensaje("PAN", 10, strIdioma), ui::YesNo | ui::Question, titulo)
             == ui::Yes;
    });
    std::string serie, nif;
    pasos([&] {
        serie = lecturas::texto("OTROS", "SERIE_NUEVA", *lecturas::instancia(*Datos, "OTROS"));
        nif = lecturas::texto("DECLARANTE", "NIF", *lecturas::instancia(*Datos, "DECLARANTE"));
    });
    // A failed question or read stops here, before either database is touched; otherwise the
    // rename could run with an empty series or NIF.
    if (pasos.fallo()) return false;

    if (si) {
        // Both databases or neither: one transaction over the write database with the local
        // one attached, so that one commit (or none) reaches both files.
        std::string motivo;
        // Looked at only when the call completed, so this starting value is never taken for an
        // answer.
        ResultadoRenombrar resultado = ResultadoRenombrar::SinFilaEnLista;
        bool hecho = trampa::callado([&] {
            // Keeps the error's text for the message and throws again, so that the outer trap
            // still reports the failure. Anything not derived from std::exception leaves motivo
            // empty, and the message then goes without a detail.
            try {
                resultado = RenombrarSerieRectificadas(abierta(objBDEscritura),
                                                       abierta(objBDLocal).path(), serie, nif);
            } catch (const std::exception& e) {
                motivo = e.what();
                throw;
            }
        });
        // The call completed but wrote nothing, so it gets its own message instead of the failure
        // one, and the list is not read again.
        if (hecho && resultado == ResultadoRenombrar::SinFilaEnLista) {
            trampa::callado([&] {
                ui::MsgBox(strObtenerMensaje("ERR", kErrSinFilaEnLista, strIdioma),
                           ui::OKOnly | ui::Exclamation, titulo);
            });
            return false;
        }
        if (!hecho) {
            trampa::callado([&] {
                std::string texto = strObtenerMensaje("ERR", kErrRenombrar, strIdioma);
                if (!motivo.empty()) texto += "\n\n" + motivo;
                ui::MsgBox(texto, ui::OKOnly | ui::Exclamation, titulo);
            });
            return false;
        }
    }
    // Also after No: the list is read again from the (unchanged) table.
    bool recargada = false;
    pasos([&] { recargada = booRecargarListaSeries(); });
    // A rename is already committed by now: false here tells only that the list could not be
    // refreshed and undoes nothing in the databases.
    if (!recargada || pasos.fallo()) return false;
    if (si) {
        // A step apart from the message below, so the user is told of the rename even if the text
        // cannot be cleared.
        pasos([&] { Txt[0]->Text(""); });
        pasos([&] {
            ui::MsgBox(strObtenerMensaje("PAN", 11, strIdioma), ui::OKOnly | ui::Information,
                       titulo);
        });
    }
    return pasos.bien();
}

// A text of blanks only counts as empty and keeps the button disabled. The trim serves this test
// alone and does not alter the text.
void F_SERIES::Txt_Change() {
    trampa::callado([&] { Cmd[2]->setEnabled(!text::trim(Txt[0]->Text()).empty()); });
}

// Index 2 saves; any other index leaves the window. After a save booAceptar stays true for the
// opener to read, and the grid is reloaded to show the series as they now stand.
void F_SERIES::Cmd_Click(int p_intIndice) {
    trampa::paso("Cmd_Click", [&] {
        if (p_intIndice == 2) {
            if (booGuardar()) {
                booAceptar = true;
                CargarGridDeclaracion();
            }
        } else {
            booSalir_ = true;
            close();
        }
    });
}
