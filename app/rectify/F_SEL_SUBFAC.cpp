// F_SEL_SUBFAC: the number choice inside a grouped issued invoice.
#include "app/rectify/F_SEL_SUBFAC.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/ctlTextBox.h"
#include "app/core/lecturas.h"
#include "app/core/teclas.h"
#include "app/core/trampa.h"
#include "components/gestor_pantallas.h"
#include "platform/msgbox.h"
#include "platform/qt/ui_helpers.h"
#include "platform/text.h"

namespace {

// Fifteen twips make one pixel at 96 dots per inch. The division drops the remainder: px(5250) is
// 350 and px(410) is 27.
constexpr int px(int twips) { return twips / 15; }

// A whole number in decimal digits that fits a long integer; nothing else is one.
bool numeroEntero(const std::string& p_strTexto, int32_t& p_lngNumero) {
    // Blanks around the number are accepted, blanks inside it are not.
    std::string t = text::trim(p_strTexto);
    // Nine digits reach 999999999 at most, below the 2147483647 of an int32_t, so neither the
    // conversion nor the cast can overflow. Leading zeros count towards the nine. The empty text
    // has to be refused here, because the digit loop would let it through and stol would throw.
    if (t.empty() || t.size() > 9) return false;
    for (char c : t)
        if (c < '0' || c > '9') return false;
    // The output is written only on success; on a refusal the caller's variable keeps its value.
    p_lngNumero = int32_t(std::stol(t));
    return true;
}

}  // namespace

// The window flags give a title bar without a close box, so the window is left through its two
// buttons, both handled in Cmd_Click.
F_SEL_SUBFAC::F_SEL_SUBFAC(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    trampa::callado([&] {
        colFacturaSeleccionada = Collection::create();
        strIdioma = "C";
        booAceptar = false;
    });
    setObjectName("F_SEL_SUBFAC");
    setWindowTitle("Selección en un Rango_");
    setFixedSize(px(5250) + 20, px(1140) + 16);

    auto fra = new QGroupBox("Factura a Rectificar#", this);
    fra->setObjectName("fraSelSubfactura_0");
    fra->setGeometry(px(75), px(45), px(3585) + 20, px(930) + 10);
    auto lbl = new QLabel("Seleccione un Número:#", fra);
    lbl->setObjectName("lbl_13");
    lbl->setGeometry(px(180), px(345), px(2205) - px(180) + 12, 20);
    txt_ = new ctlTextBox(fra);
    txt_->setObjectName("Txt_0");
    txt_->setProperty("Index", 0);
    txt_->setGeometry(px(2205) + 12, px(345), px(1215), 22);
    lblDat0_ = new QLabel("#Inicial#", fra);
    lblDat0_->setObjectName("lblDat_0");
    lblDat0_->setGeometry(px(270), px(555) + 10, px(615), 18);
    lblDat0_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblDat0_->setStyleSheet("color: #000080;");
    auto guion = new QLabel("-", fra);
    guion->setObjectName("lblCte_0");
    guion->setGeometry(px(975) + 2, px(540) + 10, 8, 18);
    lblDat1_ = new QLabel("#Final#", fra);
    lblDat1_->setObjectName("lblDat_1");
    lblDat1_->setGeometry(px(1140), px(555) + 10, px(540), 18);
    lblDat1_->setStyleSheet("color: #000080;");

    // The buttons start at 252 + 20 = 272, clear of the group box, which ends at 5 + 239 + 20 =
    // 264. They are 94 wide and end at 366, inside the window's 370.
    const int x = px(3780) + 20;
    cmd1_ = new QPushButton("Aceptar_", this);
    cmd1_->setObjectName("Cmd_1");
    cmd1_->setGeometry(x, px(150), px(1410), px(410));
    cmd0_ = new QPushButton("Cancelar_", this);
    cmd0_->setObjectName("Cmd_0");
    cmd0_->setGeometry(x, px(585) + 4, px(1410), px(410));
    // The index given to each button is the one Cmd_Click tests: 0 cancels, 1 accepts. The lambda
    // copies it, as the loop variable is gone by the time of a click.
    for (auto [b, i] : {std::pair{cmd0_, 0}, std::pair{cmd1_, 1}}) {
        b->setProperty("Index", i);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    // Key preview: Enter moves on like Tab.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

F_SEL_SUBFAC::~F_SEL_SUBFAC() {
    trampa::callado([&] {
        // The box loses the focus while it still exists.
        if (QWidget* f = focusWidget()) f->clearFocus();
        Datos.reset();
        colFacturaSeleccionada.reset();
    });
}

void F_SEL_SUBFAC::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The load depends on firstShowing, while the activation runs at every showing and after the
    // load, so the box gets the focus once the screen is prepared.
    if (ui::firstShowing(*this, booCargado_)) Form_Load();
    Form_Activate();
}

void F_SEL_SUBFAC::Form_Load() {
    const std::string titulo = windowTitle().toStdString();
    trampa::paso(titulo, [&] {
        objGestorPantallas->Pantalla(strNombrePantalla_)
            ->booInicializarPantalla(*this, strIdioma, true);
    });
    // The title is read again for this step and the next, so a caption changed by the previous
    // step is the one passed on.
    trampa::paso(windowTitle().toStdString(), [&] {
        objGestorPantallas->booPrepararPantalla(*this, objGestorObjetos, strNombrePantalla_,
                                                strIdioma);
    });
    trampa::paso(windowTitle().toStdString(), [&] {
        // The opener has to fill colFacturaSeleccionada before showing the window: the run's first
        // and last numbers are read from it here, and the constructor leaves only a newly created
        // collection.
        lngInicio_ = lecturas::largo("CABECERA_EMITIDAS", "N_INICIO", *colFacturaSeleccionada);
        lngFin_ = lecturas::largo("CABECERA_EMITIDAS", "N_FIN", *colFacturaSeleccionada);
    });
    // The limits replace the placeholder texts only after the screen set-up, and they are the same
    // values that booGuardar checks against.
    lblDat0_->setText(QString::number(lngInicio_));
    lblDat1_->setText(QString::number(lngFin_));
}

void F_SEL_SUBFAC::Form_Activate() {
    trampa::callado([&] { txt_->Enfocar(); });
}

bool F_SEL_SUBFAC::eventFilter(QObject* watched, QEvent* event) {
    // Returning true ends the handling of the key here, so the watched control does not receive it
    // as well.
    if (teclas::enterComoTab(watched, event)) return true;
    return QWidget::eventFilter(watched, event);
}

void F_SEL_SUBFAC::Cmd_Click(int p_intIndex) {
    trampa::paso("Cmd_Click", [&] {
        if (p_intIndex == 0) {
            // The result is set before close(), so it is already in place for whoever reacts to
            // the closing.
            booAceptar = false;
            close();
        } else if (p_intIndex == 1 && booGuardar()) {
            // Reached only when booGuardar has accepted the number; after a refusal the window
            // stays open for another try.
            booAceptar = true;
            close();
        }
    });
}

// Only a whole number of the run is taken: a text with anything but digits is refused, not
// read up to its first non-digit.
bool F_SEL_SUBFAC::booGuardar() {
    return trampa::valor("booGuardar", false, [&] {
        int32_t numero = 0;
        bool entero = numeroEntero(txt_->Text(), numero);
        // The member is written even when the number is then refused. With a run from 10 to 20,
        // "15" is stored and accepted, "25" is stored but refused, and "1a" stores 0 and is
        // refused. A caller must therefore look at booAceptar before using the number.
        lngNumFacturaSeleccionada = entero ? numero : 0;
        // Both ends of the run are valid choices.
        if (entero && lngInicio_ <= numero && numero <= lngFin_) return true;
        ui::MsgBox(strObtenerMensaje("ERR", 9, strIdioma), ui::Information,
                   windowTitle().toStdString());
        // The focus goes back to the box after the message, ready for a correction.
        txt_->Enfocar();
        return false;
    });
}
