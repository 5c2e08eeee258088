// The reason dialog of an annulment.
#include "app/books/motivo_anulacion.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "app/books/acciones_anulacion.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/ctlTextBox.h"
#include "app/core/lecturas.h"
#include "app/core/teclas.h"
#include "app/core/trampa.h"
#include "components/gestor_pantallas.h"
#include "platform/qt/ui_helpers.h"

namespace {

// Places are given in twips: 15 twips to the pixel.
constexpr int px(int twips) { return twips / 15; }
// Converts the four values one by one: 120, 390, 5520 and 330 twips give a box at 8, 26 of 368 by
// 22 pixels.
QRect sitio(int x, int y, int w, int h) { return QRect(px(x), px(y), px(w), px(h)); }

}  // namespace

// The annulment table is kept by reference and must outlive the dialog. Texts are the designed
// ones until the first show, when strIdioma and Datos, set in between, are used.
MotivoAnulacion::MotivoAnulacion(const DefinicionAnulacion& p_Def, QWidget* padre)
    : QWidget(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      def_(p_Def),
      strNombre_(p_Def.nombreDialogo) {
    setObjectName(def_.nombreDialogo);
    setWindowTitle(QString::fromUtf8(def_.tituloDialogo));
    setFixedSize(px(6000), px(1800));

    fraMotivoAnulacion[0] = new QGroupBox(QString::fromUtf8("Motivo de Anulación_"), this);
    fraMotivoAnulacion[0]->setObjectName("fraMotivoAnulacion_0");
    fraMotivoAnulacion[0]->setGeometry(sitio(120, 60, 5760, 900));
    Txt[0] = new ctlTextBox(fraMotivoAnulacion[0]);
    Txt[0]->setObjectName("Txt_0");
    Txt[0]->setProperty("Index", 0);
    Txt[0]->setGeometry(sitio(120, 390, 5520, 330));
    connect(Txt[0], &ctlTextBox::Change, this, [this] { txt_Change(0); });
    connect(Txt[0], &ctlTextBox::LostFocus, this, [this] { txt_LostFocus(0); });

    const char* titulos[2] = {"Cancelar_", "Aceptar_"};
    const char* tags[2] = {"G39", "G242"};
    // "Aceptar_" stands on the left at 204 pixels and "Cancelar_" on the right at 302, although
    // their indexes run the other way.
    const int x[2] = {4530, 3060};
    for (int i = 0; i < 2; ++i) {
        Cmd[i] = new QPushButton(QString::fromUtf8(titulos[i]), this);
        Cmd[i]->setObjectName(QString("Cmd_%1").arg(i));
        Cmd[i]->setProperty("Index", i);
        Cmd[i]->setProperty("Tag", tags[i]);
        Cmd[i]->setGeometry(sitio(x[i], 1140, 1350, 420));
        // Buttons never act on Enter: the dialog takes it as Tab.
        Cmd[i]->setAutoDefault(false);
        Cmd[i]->setDefault(false);
        connect(Cmd[i], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    // Enter acts as Tab, so this order also decides where Enter leads: from the reason to
    // "Aceptar_", then to "Cancelar_".
    setTabOrder(Txt[0]->txt(), Cmd[1]);
    setTabOrder(Cmd[1], Cmd[0]);
    // Runs last because it reaches only the children that exist by now. The search is recursive,
    // so the line edit inside the reason box is covered too.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

MotivoAnulacion::~MotivoAnulacion() {
    // Deleting the box moves the focus out of it: no handler runs on a dialog going away.
    booDescargada_ = true;
    Datos.reset();
}

void MotivoAnulacion::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A later show neither centres the dialog nor loads it again, so a typed reason is not
    // overwritten.
    if (booCargado_) return;
    booCargado_ = true;
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    Form_Load();
}

void MotivoAnulacion::Form_Load() {
    trampa::Pasos paso("Form_Load");
    // Read afresh for each step, because the first step can change the title to the window's
    // language.
    auto titulo = [&] { return windowTitle().toStdString(); };
    paso(titulo(), [&] {
        objGestorPantallas->Pantalla(strNombre_)->booInicializarPantalla(*this, strIdioma, true);
    });
    paso(titulo(), [&] {
        objGestorPantallas->booPrepararPantalla(*this, objGestorObjetos, strNombre_, strIdioma);
    });
    // The reason stored shows in the box.
    MemAPantalla();
    paso(titulo(), [&] { Txt[0]->Enfocar(); });
}

void MotivoAnulacion::closeEvent(QCloseEvent* event) {
    if (booSalir_)
        event->accept();
    else
        event->ignore();
}

bool MotivoAnulacion::eventFilter(QObject* objeto, QEvent* evento) {
    // The condition limits the handling to widgets of this dialog. A key that was handled stops
    // here, so a focused button does not receive the Enter.
    if (teclas::enterComoTab(objeto, evento, [this](QWidget* w) { return w->window() == this; }))
        return true;
    return QWidget::eventFilter(objeto, evento);
}

// The flag comes first: close() calls closeEvent at once, and that refuses while booSalir_ is
// false.
void MotivoAnulacion::descargar() {
    booSalir_ = true;
    close();
}

// Both buttons close the dialog, "Aceptar_" even when the save failed; the caller learns the
// outcome from booAceptar. Other indexes do nothing.
void MotivoAnulacion::Cmd_Click(int p_intIndice) {
    if (p_intIndice == 1) {
        trampa::paso("Cmd_Click", [&] { AceptarAnulacion(); });
        descargar();
    } else if (p_intIndice == 0) {
        descargar();
    }
}

void MotivoAnulacion::txt_Change(int) {
    if (!booDescargada_) booDatosCambiados_ = true;
}

void MotivoAnulacion::txt_LostFocus(int) {
    // An untouched box is not written to memory, and a dialog being destroyed no longer reaches
    // for its data.
    if (booDescargada_ || !booDatosCambiados_) return;
    trampa::paso("txt_LostFocus", [&] {
        // The reason goes to memory and comes back, so the box shows what memory holds.
        PantallaAMemoria();
        MemAPantalla();
    });
    // Cleared after the refill, so a change signalled by the refill itself does not count as
    // typing.
    booDatosCambiados_ = false;
}

// Memory gets the reason and then the mark before the save reads them. The box is read here again
// because accepting does not depend on it having lost the focus. If a step raises an error,
// booAceptar keeps its initial false.
void MotivoAnulacion::AceptarAnulacion() {
    // The reason typed goes into MOTIVO_ANUL through the box's binding.
    PantallaAMemoria();
    Collection& datos = lecturas::datos(Datos);
    objGestorObjetos->AsignarValor(def_.claveFactura, "MARCA_ANUL", Variant("X"),
                                   *lecturas::instancia(datos, def_.claveFactura));
    booAceptar = booGuardarAnulacion(def_, datos, true, strIdioma, "Cmd_Click",
                                     windowTitle().toStdString());
}

void MotivoAnulacion::PantallaAMemoria() {
    trampa::paso("PAN->MEM", [&] {
        objGestorPantallas->Pantalla(strNombre_)
            ->booPAN_MEM(*this, lecturas::datos(Datos), objGestorObjetos, strIdioma);
    });
}

void MotivoAnulacion::MemAPantalla() {
    trampa::paso("MEM->PAN", [&] {
        objGestorPantallas->Pantalla(strNombre_)
            ->boomem_pan(*this, lecturas::datos(Datos), objGestorObjetos, strIdioma);
    });
}
