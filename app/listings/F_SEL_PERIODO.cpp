// The period dialog.
#include "app/listings/F_SEL_PERIODO.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QPushButton>

#include "app/core/FuncConversionYColecciones.h"
#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/ctlTextBox.h"
#include "app/core/teclas.h"
#include "app/core/trampa.h"
#include "platform/error.h"
#include "platform/msgbox.h"
#include "platform/qt/ui_helpers.h"

using ui::nuevo;
using ui::px;

F_SEL_PERIODO::F_SEL_PERIODO(QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    strNombre_ = "F_SEL_PERIODO";
    Datos = Collection::create();
    booAceptar = false;
    setObjectName("F_SEL_PERIODO");
    setModal(true);
    setWindowTitle("Selección del Período_");
    setFixedSize(px(4965), px(2100));

    fraSelTrimestre_ = nuevo<QGroupBox>(this, "fraSelTrimestre_0", 60, 30, 4845, 1515);
    lbl_[0] = nuevo<QLabel>(fraSelTrimestre_, "lbl_0", 225, 480);
    lbl_[0]->setText("Seleccione un período:_");
    cbo_ = nuevo<QComboBox>(fraSelTrimestre_, "cbo_0", 2325, 375, 2310, 315);
    cbo_->setEditable(false);
    lbl_[1] = nuevo<QLabel>(fraSelTrimestre_, "lbl_1", 210, 1035);
    lbl_[1]->setText("Introduzca el último número de página impreso:_");
    txt_ = nuevo<ctlTextBox>(fraSelTrimestre_, "txt_0", 3825, 990, 795, 240);
    // Framed and as tall as the list above it, on the same middle line: a bare white patch
    // on the frame does not read as a box to type in.
    txt_->setGeometry(txt_->x(), px(990 + 240 / 2 - 315 / 2), txt_->width(), px(315));
    txt_->txt()->setFrame(true);
    txt_->txt()->move(0, 0);
    Cmd_[1] = nuevo<QPushButton>(this, "Cmd_1", 2040, 1635, 1410, 420);
    Cmd_[1]->setText("Aceptar_");
    Cmd_[1]->setProperty("Tag", "L16");
    Cmd_[0] = nuevo<QPushButton>(this, "Cmd_0", 3510, 1635, 1410, 420);
    Cmd_[0]->setText("Cancelar_");
    Cmd_[0]->setProperty("Tag", "G39");
    // Neither button is the default: Enter moves to the next control.
    for (QPushButton* b : Cmd_) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    setTabOrder(cbo_, txt_->txt());
    setTabOrder(txt_->txt(), Cmd_[1]);
    setTabOrder(Cmd_[1], Cmd_[0]);

    connect(cbo_, &QComboBox::currentIndexChanged, this, [this] { cbo_Click(); });
    connect(Cmd_[1], &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(Cmd_[0], &QPushButton::clicked, this, [this] { reject(); });
    // The dialog sees the key strokes before its controls (Enter as Tab).
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

F_SEL_PERIODO::~F_SEL_PERIODO() { Datos.reset(); }

void F_SEL_PERIODO::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (booCargado_) return;
    Form_Load();
}

void F_SEL_PERIODO::Form_Load() {
    booCargado_ = true;
    trampa::paso("Form_Load", [&] {
        if (!objGestorPantallas) throw VbError(91, "Object variable not set");
        std::dynamic_pointer_cast<clsPantalla>(
            objGestorPantallas->colPantallas().Item(strNombre_).toObject())
            ->booInicializarPantalla(*this, strIdioma, true);
    });
    trampa::paso("Form_Load", [&] {
        objGestorPantallas->booPrepararPantalla(*this, objGestorObjetos, strNombre_, strIdioma);
    });
    // Captions set by the screen manager: the labels take their text's size, and one too
    // long for the room before its control wraps onto a second line beside it; each sits on
    // its control's middle line.
    QWidget* controlDe[2] = {cbo_, txt_};
    for (int i = 0; i < 2; ++i) {
        QLabel* l = lbl_[i];
        l->adjustSize();
        const int sitio = controlDe[i]->x() - l->x() - px(90);
        if (l->width() > sitio && sitio > 0) {
            l->setWordWrap(true);
            l->resize(sitio, l->heightForWidth(sitio));
        }
        l->move(l->x(), controlDe[i]->geometry().center().y() - l->height() / 2);
    }
    trampa::paso("Form_Load", [&] { booInicializarControles(); });
    // Centred on the screen.
    if (const QScreen* pantalla = screen())
        move(pantalla->availableGeometry().center() - rect().center());
}

bool F_SEL_PERIODO::booInicializarControles() {
    trampa::Pasos pasos("booInicializarControles");
    pasos([&] { pasos.anotar(booCargarCombo()); });
    return pasos.bien();
}

bool F_SEL_PERIODO::booCargarCombo() {
    trampa::Pasos pasos("booCargarCombo");
    const char* clave = strIdioma == "C" ? "DES_CAS" : "DES_EUS";
    auto lista = [&](const char* nombre) {
        if (!colListas) throw VbError(91, "Object variable not set");
        return colListas->Item(nombre).toCollection();
    };
    auto anadir = [&](const CollectionPtr& l, long i) {
        cbo_->addItem(QString::fromStdString(l->collectionAt(i)->Item(clave).toString()));
    };
    const QSignalBlocker bloqueo(cbo_);
    if (strTipoListado == "MENSUAL" || strTipoListado == "TRIMESTRAL") {
        CollectionPtr l;
        pasos([&] { l = lista(strTipoListado == "MENSUAL" ? "PERIODOS" : "TRIMESTRES"); });
        for (long i = 1; l && i <= l->Count(); ++i) pasos([&] { anadir(l, i); });
    } else if (strTipoListado == "ANUAL") {
        pasos([&] { anadir(lista("TRIMESTRES"), 5); });
    }
    pasos([&] {
        if (cbo_->count() == 0) vbRaise(vberr::InvalidCall);
        cbo_->setCurrentIndex(0);
    });
    // The first selection runs the page-box rule like any other.
    cbo_Click();
    return pasos.bien();
}

void F_SEL_PERIODO::cbo_Click() {
    const int i = cbo_->currentIndex();
    bool mostrar;
    if (strTipoListado == "MENSUAL")
        mostrar = i < 12;
    else if (strTipoListado == "TRIMESTRAL")
        mostrar = i < 4;
    else if (strTipoListado == "ANUAL")
        mostrar = false;
    else
        return;
    lbl_[1]->setVisible(mostrar);
    txt_->setVisible(mostrar);
}

void F_SEL_PERIODO::Aceptar() {
    // The page box counts whether shown or hidden.
    const int32_t pagina = FuncConversionYColecciones::lngPAN_MEM(txt_->Text());
    if (pagina < 0) {
        ui::MsgBox(strObtenerMensaje("LST", 54, strIdioma), ui::OKOnly | ui::Exclamation,
                   windowTitle().toStdString());
        if (txt_->isVisible()) txt_->Enfocar();
        return;
    }
    lngPeriodo = cbo_->currentIndex() + 1;
    lngPagina = pagina;
    booAceptar = true;
    accept();
}

bool F_SEL_PERIODO::eventFilter(QObject* objeto, QEvent* evento) {
    // Enter moves to the next control; the open list keeps its own Enter.
    if (teclas::enterComoTab(objeto, evento,
                             [this](QWidget* w) { return w->window() == window(); }))
        return true;
    return QDialog::eventFilter(objeto, evento);
}
