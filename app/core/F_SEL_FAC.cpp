// The selection window.
#include "app/core/F_SEL_FAC.h"

#include <exception>
#include <memory>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>

#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/ValidPantallas.h"
#include "app/core/clsDeclarante.h"
#include "app/core/ctlTextBox.h"
#include "app/core/impresion_libros.h"
#include "app/core/lecturas.h"
#include "app/core/teclas.h"
#include "app/core/trampa.h"
#include "app/core/ventanas.h"
#include "platform/error.h"
#include "platform/msgbox.h"
#include "platform/qt/ui_helpers.h"
#include "platform/text.h"

namespace {

using ui::nuevo;
using ui::px;

// "LST" message naming the print of both VAT books, the title of its one box.
constexpr long kTituloAmbosLibros = 60;

// Makes a stored mark comparable whatever its case and outer blanks: " s" becomes "S".
std::string plegar(const std::string& s) { return text::ucase(text::trim(s)); }

using lecturas::instancia;

// The print button's picture: the desktop's printer icon, or a printer drawn here where the
// desktop has none (the style's fallback pictures say "save", not "print"). Without an icon
// theme of its own the desktop has only "hicolor", which holds programs' icons and none of
// the standard action icons: looking there (some milliseconds of start-up) is spared.
QIcon iconoImprimir() {
    const QString nombreTema = QIcon::themeName();
    QIcon tema;
    // With no theme name, or with "hicolor", the icon stays null and the drawing below is used.
    if (!nombreTema.isEmpty() && nombreTema != QLatin1String("hicolor"))
        tema = QIcon::fromTheme("document-print");
    if (!tema.isNull()) return tema;
    QPixmap dibujo(32, 32);
    dibujo.fill(Qt::transparent);
    QPainter p(&dibujo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    // Painted from back to front: the body hides the paper from 10.5 down to 12.5, and the printed
    // sheet then covers the body from 18.5 down. Another order would show the wrong edges.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9.5, 2.5, 13, 10));  // the paper going in
    p.setBrush(QColor(120, 120, 130));
    p.drawRoundedRect(QRectF(2.5, 10.5, 27, 12), 2, 2);  // the body
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7.5, 18.5, 17, 11));  // the printed sheet
    p.drawLine(QPointF(10, 22.5), QPointF(22, 22.5));
    p.drawLine(QPointF(10, 25.5), QPointF(19, 25.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 200, 60));
    p.drawEllipse(QPointF(25, 14), 1.5, 1.5);  // the power light
    return QIcon(dibujo);
}

// The cast gives null when the object under that name is not a clsPantalla, so the name must be
// that of a screen definition in the collection passed.
PantallaPtr pantallaDe(Collection& pantallas, const std::string& nombre) {
    return std::dynamic_pointer_cast<clsPantalla>(pantallas.Item(nombre).toObject());
}

}  // namespace

// ---- creation and controls -----------------------------------------------------------

F_SEL_FAC::F_SEL_FAC(QWidget* padre) : QWidget(padre) {
    // Creation: nothing here reports an error.
    booTerminado_ = false;
    // The key under which the screen manager's collections hold this window's definitions;
    // pantallaDe looks them up by it.
    strNombre_ = "F_SEL_FAC";
    // Starts empty. Form_Load adds "DECLARANTE" and "SELECCION_FACTURAS"; the validation, the
    // books and the printing all work from this collection.
    Datos = Collection::create();
    setObjectName("F_SEL_FAC");
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // Must come before the filter loop, because findChildren returns only the controls that
    // already exist.
    crearControles();
    // The window previews the keyboard before its controls (Enter as Tab).
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    resize(px(8900), px(4900));
}

F_SEL_FAC::~F_SEL_FAC() { Datos.reset(); }

// Builds the controls with provisional texts and connects them. No data is read here: the lists,
// the marks and the final captions come in Form_Load, which relies on the control arrays filled
// here.
void F_SEL_FAC::crearControles() {
    fraGeneral_ = nuevo<QGroupBox>(this, "fraGeneral", 60, 15, 8775, 4785);

    auto img = nuevo<QLabel>(fraGeneral_, "imgEscudo", 150, 195, 315, 315);
    img->setScaledContents(true);
    img->setPixmap(style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(64, 64));

    auto titulo = nuevo<QLabel>(fraGeneral_, "lblTitulo_0", 510, 195, 8115, 315);
    titulo->setText("Libros Registro de Facturas_");
    titulo->setAutoFillBackground(true);
    titulo->setStyleSheet(
        "QLabel { background-color: #000080; color: white; "
        "font-size: 12pt; padding-left: 4px; }");

    auto picDeclarante = nuevo<QFrame>(fraGeneral_, "picDeclarante", 150, 600, 8490, 690);
    picDeclarante->setFrameShape(QFrame::StyledPanel);
    // The index in lbl_ matters: 4 and 5 are the labels of the period range and 6 and 7 those of
    // the series range. Form_Load aligns them and ActualizarEstadoControles enables them by these
    // numbers.
    lbl_[0] = nuevo<QLabel>(picDeclarante, "lbl_0", 240, 90);
    lbl_[0]->setText("Declarante:#");
    lbl_[0]->setProperty("Tag", "L2");
    // The last two labels share one place, 1980 by 345, because booInicializarControles shows just
    // one of them, according to the language.
    const int datX[4] = {1980, 3540, 1980, 1980};
    const int datY[4] = {90, 90, 345, 345};
    const int datW[4] = {1500, 4850, 6400, 6400};
    const char* datNombre[4] = {"lblDat_0", "lblDat_1", "lblDat_2", "lblDat_3"};
    for (int i = 0; i < 4; ++i) {
        lblDat_[i] = nuevo<QLabel>(picDeclarante, datNombre[i], datX[i], datY[i], datW[i], 255);
        lblDat_[i]->setText("#");
        lblDat_[i]->setStyleSheet("QLabel { color: blue; }");
    }
    lbl_[1] = nuevo<QLabel>(picDeclarante, "lbl_1", 240, 375);
    lbl_[1]->setText("Situación tributaria:#");
    lbl_[1]->setProperty("Tag", "L3");

    auto picSelecFac = nuevo<QFrame>(fraGeneral_, "picSelecFac", 150, 1350, 8490, 2835);
    picSelecFac->setFrameShape(QFrame::StyledPanel);
    lbl_[2] = nuevo<QLabel>(picSelecFac, "lbl_2", 3315, 120);
    lbl_[2]->setText("Acotar la Selección:#");
    lbl_[2]->setProperty("Tag", "L102");
    lbl_[2]->setAlignment(Qt::AlignHCenter);
    QFont negrita = lbl_[2]->font();
    negrita.setBold(true);
    lbl_[2]->setFont(negrita);

    fra_[0] = nuevo<QGroupBox>(picSelecFac, "fra_0", 120, 390, 1725, 2250);
    fra_[0]->setTitle("Tipo facturas#");
    fra_[0]->setProperty("Tag", "L9");
    const char* optNombre[3] = {"opt_0", "opt_1", "opt_2"};
    const char* optTexto[3] = {"Emitidas#", "Recibidas#", "Rectificadas#"};
    const char* optTag[3] = {"L10", "L11", "L12"};
    const int optY[3] = {405, 1050, 1725};
    for (int i = 0; i < 3; ++i) {
        opt_[i] = nuevo<QRadioButton>(fra_[0], optNombre[i], 135, optY[i], 1500, 285);
        opt_[i]->setText(optTexto[i]);
        opt_[i]->setProperty("Tag", optTag[i]);
        // Qt sends clicked for a user's click but not for setChecked, so code that checks an
        // option must call ActualizarEstadoControles itself, as booInicializarControles does.
        connect(opt_[i], &QRadioButton::clicked, this,
                [this, i] { ActualizarEstadoControles(i); });
    }

    fraEjercicio_ = nuevo<QGroupBox>(picSelecFac, "fraEjercicio", 2040, 390, 6300, 660);
    lbl_[3] = nuevo<QLabel>(fraEjercicio_, "lbl_3", 195, 300);
    lbl_[3]->setText("Ejercicio#");
    lbl_[3]->setProperty("Tag", "G97");
    cbo_[0] = nuevo<QComboBox>(fraEjercicio_, "cbo_0", 1215, 210, 1245, 315);

    // The "Desde:#" and "Hasta:#" labels of a range frame, lbl(i) and lbl(i + 1).
    auto desdeHasta = [&](QGroupBox* fra, int i, int xDesde, int xHasta, int y) {
        const char* textos[] = {"Desde:#", "Hasta:#"};
        const char* tags[] = {"L7", "L8"};
        const int xs[] = {xDesde, xHasta};
        for (int k = 0; k < 2; ++k) {
            // Called with 4 it names and fills lbl_4 and lbl_5, with 6 lbl_6 and lbl_7, so name
            // and index stay the same number.
            const std::string nombre = "lbl_" + std::to_string(i + k);
            lbl_[i + k] = nuevo<QLabel>(fra, nombre.c_str(), xs[k], y);
            lbl_[i + k]->setText(textos[k]);
            lbl_[i + k]->setProperty("Tag", tags[k]);
        }
    };
    fra_[1] = nuevo<QGroupBox>(picSelecFac, "fra_1", 2040, 1200, 6300, 660);
    fra_[1]->setTitle("Período#");
    desdeHasta(fra_[1], 4, 195, 3465, 300);
    cbo_[1] = nuevo<QComboBox>(fra_[1], "cbo_1", 1200, 210, 1770, 315);
    cbo_[2] = nuevo<QComboBox>(fra_[1], "cbo_2", 4440, 210, 1770, 315);

    fra_[2] = nuevo<QGroupBox>(picSelecFac, "fra_2", 2040, 1995, 6315, 660);
    fra_[2]->setTitle("Serie#");
    desdeHasta(fra_[2], 6, 180, 3450, 315);
    Txt_[0] = nuevo<ctlTextBox>(fra_[2], "Txt_0", 1185, 270, 1770, 240);
    Txt_[1] = nuevo<ctlTextBox>(fra_[2], "Txt_1", 4425, 270, 1770, 240);

    Cmd_[2] = nuevo<QPushButton>(fraGeneral_, "Cmd_2", 165, 4260, 510, 420);
    Cmd_[2]->setIcon(iconoImprimir());
    Cmd_[2]->setProperty("Tag", "L16");
    chk_0_ = nuevo<QCheckBox>(fraGeneral_, "chk_0", 795, 4350, 855, 255);
    chk_0_->setText("Todas#");
    chk_0_->setProperty("Tag", "L74");
    Cmd_[1] = nuevo<QPushButton>(fraGeneral_, "Cmd_1", 5790, 4260, 1410, 420);
    Cmd_[1]->setText("Aceptar_");
    Cmd_[1]->setProperty("Tag", "L16");
    Cmd_[0] = nuevo<QPushButton>(fraGeneral_, "Cmd_0", 7245, 4260, 1410, 420);
    Cmd_[0]->setText("Salir_");
    Cmd_[0]->setProperty("Tag", "G39");
    // Buttons never act on Enter: the window takes it as Tab.
    for (QPushButton* b : Cmd_) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    connect(Cmd_[0], &QPushButton::clicked, this,
            [this] { trampa::paso("Cmd_Click", [&] { close(); }); });
    // The result is not needed here: booAceptar runs its work in its own steps, so the click adds
    // no further trampa::paso, unlike the close button.
    connect(Cmd_[1], &QPushButton::clicked, this, [this] { booAceptar(); });
    connect(Cmd_[2], &QPushButton::clicked, this, [this] { booImprimirListados(); });

    // The group titles sit on their frame line, the controls inside the frame;
    // the series boxes are framed as the lists are.
    for (QGroupBox* g : {fra_[0], fra_[1], fra_[2], fraEjercicio_})
        g->setStyleSheet(
            "QGroupBox { border: 1px solid palette(mid); border-radius: 2px;"
            " margin-top: 7px; }"
            "QGroupBox::title { subcontrol-origin: margin; left: 7px;"
            " padding: 0 2px; }");
    for (ctlTextBox* t : Txt_) {
        // Replaces the top and height given at creation with those of the period lists, 210 and
        // 315, so both rows look alike in their frames.
        t->setGeometry(t->x(), px(210), t->width(), px(315));
        t->txt()->setFrame(true);
        t->txt()->move(0, 0);
    }

    // Each call links only two neighbours, so the array must be walked from first to last. For the
    // series boxes the inner edit is linked, not the ctlTextBox around it. A new control needs its
    // place here.
    QWidget* orden[] = {opt_[0],        opt_[1],        opt_[2], cbo_[0], cbo_[1], cbo_[2],
                        Txt_[0]->txt(), Txt_[1]->txt(), Cmd_[2], chk_0_,  Cmd_[1], Cmd_[0]};
    for (size_t i = 1; i < std::size(orden); ++i) setTabOrder(orden[i - 1], orden[i]);
}

std::string F_SEL_FAC::titulo() const { return windowTitle().toStdString(); }

// The widget that stands for the whole window: the QMdiSubWindow around it when it lives in the
// main window, otherwise the window itself. booAceptar hands it to showModal as the one to hide.
QWidget* F_SEL_FAC::marco() {
    if (auto sub = qobject_cast<QMdiSubWindow*>(parentWidget())) return sub;
    return this;
}

// ---- load ----------------------------------------------------------------------------

void F_SEL_FAC::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window is shown again each time a book closes. Loading again would add the years and
    // months to the lists a second time and put the user's selection back to its defaults.
    if (booCargado_) return;
    booCargado_ = true;
    Form_Load();
    // A maximised child of the main window, without a control box.
    if (auto sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // Put off until the event loop runs again, because changing the window flags hides the
        // widget, which must not happen while its show event is still being handled. With sub as
        // context the call is dropped if the subwindow is destroyed first.
        QTimer::singleShot(0, sub, [sub] {
            sub->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
            sub->showMaximized();
        });
    }
}

// Loads the window once: screen definition, lists and options, data, default marks, and last the
// data onto the controls. strIdioma_ and strNifDeclarante_ are read on the way, so they must be
// set before the first show. The steps follow one another without asking paso.bien(), unlike those
// of booAceptar.
void F_SEL_FAC::Form_Load() {
    const char* kTitulo = "Form_Load";
    trampa::Pasos paso(kTitulo);
    // Set here as well, so that a load started by a direct call is not repeated by the first show.
    booCargado_ = true;
    auto declarante = Collection::create();
    auto seleccion = Collection::create();
    paso([&] { objDeclarante = std::make_shared<clsDeclarante>(); });
    // colPantallas holds the definition that prepares the form; MemAPantalla and PantallaAMemoria
    // use the one in colPantallasDatos, under the same name.
    paso([&] {
        pantallaDe(objGestorPantallas->colPantallas(), strNombre_)
            ->booInicializarPantalla(*this, strIdioma_, true);
        objGestorPantallas->booPrepararPantalla(*this, objGestorObjetos, strNombre_, strIdioma_);
    });
    // Captions set by the screen manager: the labels take their text's size.
    for (QLabel* l : lbl_) l->adjustSize();
    // ...centred on the row of the control they name.
    const std::pair<QLabel*, QWidget*> filas[] = {{lbl_[3], cbo_[0]},
                                                  {lbl_[4], cbo_[1]},
                                                  {lbl_[5], cbo_[2]},
                                                  {lbl_[6], Txt_[0]},
                                                  {lbl_[7], Txt_[1]}};
    for (const auto& [etiqueta, control] : filas)
        etiqueta->move(etiqueta->x(), control->y() + (control->height() - etiqueta->height()) / 2);
    // Comes before MemAPantalla, so that the lists have their entries when the data is written to
    // the controls.
    paso([&] { booInicializarControles(); });
    paso([&] { objDeclarante->booBAS_MEM(*declarante, strNifDeclarante_); });
    paso([&] { objGestorObjetos->booCrearObjeto("SELECCION_FACTURAS", *seleccion); });
    // These keys are the ones instancia is given later to find both objects, so they must not
    // change on one side only.
    paso([&] {
        Datos->Add(Variant(declarante), "DECLARANTE");
        Datos->Add(Variant(seleccion), "SELECCION_FACTURAS");
    });
    // The default marks must agree with the option checked in booInicializarControles: issued "S",
    // the other two "N". Read back unchanged, they make strObtenerTipoFactura answer "EMITIDA".
    paso([&] {
        objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "MARCA_EMITIDAS",
                                       Variant(std::string("S")), *seleccion);
        objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "MARCA_RECIBIDAS",
                                       Variant(std::string("N")), *seleccion);
        objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "MARCA_RECTIFICADAS",
                                       Variant(std::string("N")), *seleccion);
    });
    paso([&] { MemAPantalla(); });
    // Needed only for reading the declarant above; from here on the data lives in Datos.
    objDeclarante.reset();
}

bool F_SEL_FAC::booInicializarControles() {
    trampa::Pasos paso("booInicializarControles");
    paso([&] {
        opt_[0]->setChecked(true);
        opt_[1]->setChecked(false);
        opt_[2]->setChecked(false);
        // Choosing the option runs its click handling.
        ActualizarEstadoControles(0);
    });
    paso([&] {
        if (!booCargarCombos()) paso.fallar();
    });
    paso([&] {
        // "C" shows lblDat_[2] and every other code shows lblDat_[3]. They overlap, so both
        // visible would be unreadable.
        bool castellano = strIdioma_ == "C";
        lblDat_[2]->setVisible(castellano);
        lblDat_[3]->setVisible(!castellano);
    });
    return paso.bien();
}

bool F_SEL_FAC::booCargarCombos() {
    trampa::Pasos paso("booCargarCombos");
    paso([&] {
        // The text itself is the value: booGuardarDatosEnMemoria turns it into a number, so an
        // entry must be a plain year. The last one added, here 2004, is preselected.
        cbo_[0]->addItem("2003");
        cbo_[0]->addItem("2004");
        cbo_[0]->setCurrentIndex(cbo_[0]->count() - 1);
    });
    paso([&] {
        CollectionPtr periodos = colListas->Item("PERIODOS").toCollection();
        const char* clave = strIdioma_ == "C" ? "DES_CAS" : "DES_EUS";
        // The collection counts from 1 and the lists from 0, so entry i lands in row i - 1.
        // booGuardarDatosEnMemoria finds the code of a period again by that position alone;
        // sorting the lists or skipping an entry here would store the wrong period.
        for (long i = 1; i <= periodos->Count(); ++i) {
            QString texto =
                QString::fromStdString(periodos->collectionAt(i)->Item(clave).toString());
            cbo_[1]->addItem(texto);
            cbo_[2]->addItem(texto);
        }
    });
    paso([&] {
        // The whole-year entry is not offered: the selection takes months only.
        if (cbo_[1]->count() <= 12 || cbo_[2]->count() <= 12) {
            throw VbError(vberr::InvalidCall, "Invalid procedure call or argument");
        }
        // Row 12 lies after the twelve months, so its removal does not shift their rows and the
        // match between row and collection entry holds.
        cbo_[1]->removeItem(12);
        cbo_[2]->removeItem(12);
    });
    // Preselects the widest range: with twelve months left, rows 0 and 11, that is entries 1 and
    // 12 of the collection.
    paso([&] {
        cbo_[1]->setCurrentIndex(0);
        cbo_[2]->setCurrentIndex(cbo_[2]->count() - 1);
    });
    return paso.bien();
}

// Adapts the form to the chosen kind of invoice, 0 issued, 1 received, 2 rectified; another index
// is ignored. It does not check the option button, which the click or the caller has already done.
void F_SEL_FAC::ActualizarEstadoControles(int p_intIndice) {
    if (p_intIndice < 0 || p_intIndice > 2) return;
    trampa::Pasos paso("ActualizarEstadoControles");
    bool emitidas = p_intIndice == 0;
    paso([&] {
        for (int i = 0; i < 3; ++i) {
            QFont f = opt_[i]->font();
            f.setBold(i == p_intIndice);
            opt_[i]->setFont(f);
        }
    });
    // The period applies to all three kinds, so its controls are enabled whatever the index.
    paso([&] {
        for (QWidget* w : {static_cast<QWidget*>(fra_[1]), static_cast<QWidget*>(cbo_[1]),
                           static_cast<QWidget*>(cbo_[2]), static_cast<QWidget*>(lbl_[4]),
                           static_cast<QWidget*>(lbl_[5])}) {
            w->setEnabled(true);
        }
    });
    // Only issued invoices are limited by series. The frame and its labels are switched directly
    // here, the two text boxes through the screen manager below, under their data names.
    paso([&] {
        for (QWidget* w : {static_cast<QWidget*>(fra_[2]), static_cast<QWidget*>(lbl_[6]),
                           static_cast<QWidget*>(lbl_[7])}) {
            w->setEnabled(emitidas);
        }
    });
    for (const char* serie : {"SERIE_DESDE", "SERIE_HASTA"}) {
        paso([&] {
            if (emitidas) {
                objGestorPantallas->HabilitarControl("SELECCION_FACTURAS", serie, *this,
                                                     strNombre_);
            } else {
                objGestorPantallas->DeshabilitarControl("SELECCION_FACTURAS", serie, *this,
                                                        strNombre_);
            }
        });
    }
}

// ---- screen and memory ---------------------------------------------------------------

void F_SEL_FAC::MemAPantalla() {
    trampa::paso("MEM->PAN", [&] {
        pantallaDe(objGestorPantallas->colPantallasDatos(), strNombre_)
            ->boomem_pan(*this, *Datos, objGestorObjetos, strIdioma_);
    });
}

void F_SEL_FAC::PantallaAMemoria() {
    trampa::paso("PAN->MEM", [&] {
        pantallaDe(objGestorPantallas->colPantallasDatos(), strNombre_)
            ->booPAN_MEM(*this, *Datos, objGestorObjetos, strIdioma_);
    });
}

// Copies the screen to Datos in two passes: the screen definition moves the controls it knows,
// then the year and the period range are written by hand. They come second, so for those fields
// the values stored here are the final ones.
bool F_SEL_FAC::booGuardarDatosEnMemoria() {
    trampa::Pasos paso("booGuardarDatosEnMemoria");
    PantallaAMemoria();
    int32_t ejercicio = 0, desde = 0, hasta = 0;
    std::string textoDesde, textoHasta;
    paso([&] { ejercicio = Variant(cbo_[0]->currentText().toStdString()).toLong(); });
    // Finds the code from the row of the list, not from its text, which depends on the language:
    // row 2 gives entry 3 and its "CODIGO". A row must be selected, since -1 would ask for entry 0
    // of a collection that counts from 1.
    auto periodo = [&](QComboBox* cbo, int32_t& codigo, std::string& texto) {
        paso([&] {
            CollectionPtr periodos = colListas->Item("PERIODOS").toCollection();
            codigo = periodos->collectionAt(cbo->currentIndex() + 1)->Item("CODIGO").toLong();
            texto = cbo->currentText().toStdString();
        });
    };
    periodo(cbo_[1], desde, textoDesde);
    periodo(cbo_[2], hasta, textoHasta);
    // Code and description of each end are stored together, so that whoever reads the selection
    // has the text exactly as it was offered on screen.
    paso([&] {
        Collection& sel = *instancia(*Datos, "SELECCION_FACTURAS");
        objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "EJERCICIO", Variant(ejercicio), sel);
        objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "PERIODO_DESDE", Variant(desde), sel);
        objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "PERIODO_HASTA", Variant(hasta), sel);
        objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "DESC_PERIODO_DESDE",
                                       Variant(textoDesde), sel);
        objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "DESC_PERIODO_HASTA",
                                       Variant(textoHasta), sel);
    });
    return paso.bien();
}

// Turns the three marks into the kind name that ventanas::crearLibro takes. An error is shown and
// gives the empty text.
std::string F_SEL_FAC::strObtenerTipoFactura() {
    try {
        Collection& sel = *instancia(*Datos, "SELECCION_FACTURAS");
        std::string emitidas, recibidas, rectificadas;
        objGestorObjetos->RecuperarValor("SELECCION_FACTURAS", "MARCA_EMITIDAS", emitidas, sel);
        objGestorObjetos->RecuperarValor("SELECCION_FACTURAS", "MARCA_RECIBIDAS", recibidas, sel);
        objGestorObjetos->RecuperarValor("SELECCION_FACTURAS", "MARCA_RECTIFICADAS", rectificadas,
                                         sel);
        // The first "S" wins, in either case: marks N, S, N give "RECIBIDA". The third mark is not
        // tested, so with no "S" in the first two the answer is "RECTIFICADA".
        if (text::ucase(emitidas) == "S") return "EMITIDA";
        if (text::ucase(recibidas) == "S") return "RECIBIDA";
        return "RECTIFICADA";
    } catch (const std::exception& e) {
        trampa::mostrar(e, "strObtenerTipoFactura");
        return "";
    }
}

// ---- actions -------------------------------------------------------------------------

bool F_SEL_FAC::booAceptar() {
    // A chain in which each stage runs only while paso.bien() holds: save, validate, find the
    // kind, create the book, show it. Validation reads Datos, so the screen must have been saved
    // first.
    trampa::Pasos paso("booAceptar");
    paso([&] {
        if (!booGuardarDatosEnMemoria()) paso.fallar();
    });
    if (paso.bien()) {
        paso([&] {
            if (!booValidar_F_SEL_FAC(*this, *Datos)) paso.fallar();
        });
    }
    std::string tipo;
    if (paso.bien()) paso([&] { tipo = strObtenerTipoFactura(); });
    // Declared outside the steps because one step creates the book and a later one shows it.
    std::unique_ptr<QWidget> libro;
    if (paso.bien()) {
        paso([&] {
            Collection& sel = *instancia(*Datos, "SELECCION_FACTURAS");
            ventanas::AperturaLibro a{Datos, strIdioma_};
            // The year and the range are read back from the stored selection, so the book opens
            // with the values that were validated and not with the controls' present state.
            objGestorObjetos->RecuperarValor("SELECCION_FACTURAS", "EJERCICIO", a.lngEjercicio,
                                             sel);
            objGestorObjetos->RecuperarValor("SELECCION_FACTURAS", "PERIODO_DESDE",
                                             a.lngPeriodoInicio, sel);
            objGestorObjetos->RecuperarValor("SELECCION_FACTURAS", "PERIODO_HASTA",
                                             a.lngPeriodoFin, sel);
            libro = ventanas::crearLibro(tipo, a);
            // No book for the kind counts as a failure, so showModal is never reached with a null
            // pointer.
            if (!libro) paso.fallar();
        });
    }
    if (paso.bien()) {
        // This window hides while the book is open and comes back when it closes.
        paso([&] { ui::showModal(libro.get(), marco()); });
    }
    // showModal got only a plain pointer, so libro still owns the book and destroys it here, after
    // it has closed.
    libro.reset();
    return paso.bien();
}

// The request is passed by value, but its documento is a shared pointer, so both books add to the
// same document. If an error is caught the result is false, which booImprimirListados counts as a
// failure.
bool F_SEL_FAC::booImprimirEmitidasRectificadas(impresion_libros::Peticion p_Peticion) {
    return trampa::valor("booImprimirListados", false, [&] {
        return impresion_libros::imprimirEmitidasRectificadas(p_Peticion);
    });
}

bool F_SEL_FAC::booImprimirRecibidas(impresion_libros::Peticion p_Peticion) {
    return trampa::valor("booImprimirListados", false,
                         [&] { return impresion_libros::imprimirRecibidas(p_Peticion); });
}

bool F_SEL_FAC::booImprimirListados() {
    trampa::Pasos paso("booImprimirListados");
    bool emitidasRectificadas = false, recibidas = false;
    paso([&] {
        // The "all" box outranks the options and asks for both books. Issued and rectified
        // invoices share one book, printed through the first option; the third option alone only
        // shows a message and leaves both flags false.
        if (chk_0_->isChecked()) {
            emitidasRectificadas = recibidas = true;
        } else if (opt_[0]->isChecked()) {
            emitidasRectificadas = true;
        } else if (opt_[1]->isChecked()) {
            recibidas = true;
        } else {
            ui::MsgBox(strObtenerMensaje("PAN", 16, strIdioma_), ui::OKOnly | ui::Information,
                       titulo());
        }
    });
    bool imprimir = emitidasRectificadas || recibidas;
    // Without a book to print, saving and validating are skipped, so a mere message does not end
    // as a failure.
    if (imprimir) {
        paso([&] {
            if (!booGuardarDatosEnMemoria()) paso.fallar();
        });
        if (paso.bien()) {
            paso([&] {
                if (!booValidar_F_SEL_FAC(*this, *Datos)) paso.fallar();
            });
        }
    }
    std::string tipo = "MENSUAL";
    paso([&] {
        Collection& dec = *instancia(*Datos, "DECLARANTE");
        std::string resumida, simplificada;
        objGestorObjetos->RecuperarValor("DECLARANTE", "SIT_TRIB_RES", resumida, dec);
        objGestorObjetos->RecuperarValor("DECLARANTE", "SIT_TRIB_SIMP", simplificada, dec);
        // The reduced scheme is tested first: with both marks at "S" the kind is "TRIMESTRAL".
        // Only the second at "S" gives "ANUAL", and neither leaves "MENSUAL". The dialog and the
        // request both receive this value.
        if (plegar(resumida) == "S")
            tipo = "TRIMESTRAL";
        else if (plegar(simplificada) == "S")
            tipo = "ANUAL";
    });
    int32_t periodo = 0, pagina = 0;
    if (paso.bien() && imprimir) {
        paso([&] {
            // Over this window, which stays visible.
            const impresion_libros::Periodo dlg =
                impresion_libros::elegirPeriodo(this, Datos, strIdioma_, tipo);
            if (dlg.booAceptar) {
                periodo = dlg.lngPeriodo;
                pagina = dlg.lngPagina;
            } else {
                imprimir = false;  // cancelled: nothing printed, no failure
            }
        });
    }
    // Created once the period dialog has closed, so the user does not work in it under a wait
    // cursor; it lasts until the method returns.
    ui::WaitCursor reloj;
    if (paso.bien() && imprimir) {
        // Each book numbers its pages from the page typed in the dialog; the books of one
        // command are one document, and its box names the print as a whole.
        const bool ambos = emitidasRectificadas && recibidas;
        // Filled by position: the page comes before the period, and as both are int32_t the
        // compiler would accept them swapped.
        impresion_libros::Peticion peticion{strIdioma_, Datos, pagina, tipo, periodo};
        // Two books give a count of 2 and title 60; a single book gives 1 and 0. It must be set
        // before the calls below, since each passes on a copy of the request.
        peticion.documento = std::make_shared<impresion_libros::Documento>(
            ambos ? 2 : 1, ambos ? kTituloAmbosLibros : 0);
        if (emitidasRectificadas && !booImprimirEmitidasRectificadas(peticion)) {
            paso.fallar();
        }
        // If the first book fails, the second is not started.
        if (paso.bien() && recibidas && !booImprimirRecibidas(peticion)) paso.fallar();
    }
    return paso.bien();
}

// ---- window events -------------------------------------------------------------------

void F_SEL_FAC::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    trampa::paso("Form_Resize", [&] {
        // Centres the frame, then raises it by the height of a button. A window 200 pixels wider
        // than the frame leaves 100 on each side.
        fraGeneral_->move((width() - fraGeneral_->width()) / 2,
                          (height() - fraGeneral_->height()) / 2 - Cmd_[0]->height());
    });
}

void F_SEL_FAC::closeEvent(QCloseEvent* event) {
    // Tells the owner that the window has ended; it has been false since creation. The close is
    // accepted without a question, so unsaved choices are dropped.
    booTerminado_ = true;
    event->accept();
}

// Sees the events of the controls that existed at the end of the constructor before they do.
// Returning true keeps the key from the control. The window test leaves out list popups, which are
// top-level windows of their own.
bool F_SEL_FAC::eventFilter(QObject* objeto, QEvent* evento) {
    // Enter moves to the next control; popups of the lists keep their own Enter.
    if (teclas::enterComoTab(objeto, evento,
                             [this](QWidget* w) { return w->window() == window(); }))
        return true;
    return QWidget::eventFilter(objeto, evento);
}
