// The window mechanics the invoice editors share: construction, the load and the first
// activation, the key preview, screen to memory and back, the leave-a-box sequence with the
// keys held meanwhile, and the known-NIF "..." button. The layout, the save with its
// validation and the controls by mode are in the files beside it.
#include "app/editors/editor_factura.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShowEvent>
#include <QTabWidget>

#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/ctlTextBox.h"
#include "app/core/lecturas.h"
#include "app/core/teclas.h"
#include "app/core/trampa.h"
#include "components/gestor_pantallas.h"
#include "platform/error.h"
#include "platform/qt/ui_helpers.h"

EditorFactura::EditorFactura(const char* p_strTipo, const char* p_strPantalla, QWidget* parent)
    : QWidget(parent), strTipo_(p_strTipo), strNombrePantalla_(p_strPantalla) {}

EditorFactura::~EditorFactura() {
    // Deleting the boxes moves the focus out of one of them: no handler runs on a window
    // that is going away, and the focus leaves while every box is still whole.
    booDescargada_ = true;
    if (QWidget* f = focusWidget()) f->clearFocus();
}

ctlTextBox* EditorFactura::Txt(int i) const {
    return i >= 0 && i < int(txt_.size()) ? txt_[size_t(i)] : nullptr;
}
QLabel* EditorFactura::lblDat(int i) const {
    return i >= 0 && i < int(lblDat_.size()) ? lblDat_[size_t(i)] : nullptr;
}
QPushButton* EditorFactura::Cmd(int i) const {
    return i >= 0 && i < int(cmd_.size()) ? cmd_[size_t(i)] : nullptr;
}

// ---- load, activation, keys ----------------------------------------------------------

void EditorFactura::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!booCargado_ && !booCargando_) {
        booCargando_ = true;
        ui::centreOnScreen(*this);
        {
            Preparacion preparando(*this);
            Form_Load();
        }
        booCargando_ = false;
        booCargado_ = true;
    }
    if (!booMostrada_) {
        booMostrada_ = true;
        Form_Activate();
    }
}

void EditorFactura::closeEvent(QCloseEvent* event) {
    if (booSaliendo_ || booDescargada_)
        event->accept();
    else
        event->ignore();
}

void EditorFactura::cerrar() {
    booSaliendo_ = true;
    close();
    booSaliendo_ = false;
}

void EditorFactura::Form_Load() {
    const std::string titulo = caption();
    ui::WaitCursor reloj;
    trampa::paso(titulo, [&] {
        objGestorPantallas->Pantalla(strNombrePantalla_)
            ->booInicializarPantalla(*this, strIdioma, true);
    });
    trampa::paso(titulo, [&] {
        objGestorPantallas->booPrepararPantalla(*this, objGestorObjetos, strNombrePantalla_,
                                                strIdioma);
    });
    if (booRepintarAlCargar_) trampa::paso(caption(), [&] { repaint(); });
    trampa::paso(caption(), [&] { CargarDescripcionesSSTAB(*this, *pestanas(), strIdioma); });
    trampa::paso(caption(), [&] { CargaFactura(); });
}

// A closed message box does not count as an activation.
void EditorFactura::Form_Activate() { EnfocarCampoInicial(); }

void EditorFactura::EnfocarCampoInicial() {
    trampa::callado([&] {
        objGestorPantallas->EnfocarControl(strTipo_, campoInicial(), *this, strNombrePantalla_);
    });
}

bool EditorFactura::eventFilter(QObject* watched, QEvent* event) {
    // A typed key that arrives while a box is being left (pending events run meanwhile, also
    // while the leave puts a new invoice on screen) waits until the focus has settled, and then
    // goes to the box that holds it; the keys typed while some wait queue behind them. Keys
    // the window sends itself (Enter's Tab, the held ones handed on) go at once, in their place.
    const bool tecla = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (tecla && event->spontaneous() && (booEnSalidaCaja_ || !teclasRetenidas_.empty())) {
        teclasRetenidas_.emplace_back(static_cast<QKeyEvent*>(event)->clone());
        return true;
    }
    if (intPreparando_ > 0) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel: return true;
        default: break;
        }
    }
    // Form_KeyPress: Enter acts as Tab.
    if (teclas::enterComoTab(watched, event)) return true;
    return QWidget::eventFilter(watched, event);
}

std::string EditorFactura::caption() const { return windowTitle().toStdString(); }

Collection& EditorFactura::factura() const { return *lecturas::instancia(Datos, strTipo_); }

// ---- screen and memory ---------------------------------------------------------------

void EditorFactura::PantallaAMemoria() {
    trampa::paso("PAN->MEM", [&] {
        objGestorPantallas->Pantalla(strNombrePantalla_)
            ->booPAN_MEM(*this, *Datos, objGestorObjetos, strIdioma);
    });
}

void EditorFactura::MemAPantalla() {
    // Rewriting a box drops its selection. The box that holds the focus with its whole text
    // selected (the program has just handed it the focus, maybe from inside a leave) keeps
    // it whole, so that the first key typed replaces the text instead of joining it.
    QLineEdit* foco = qobject_cast<QLineEdit*>(focusWidget());
    const bool entera = foco && qobject_cast<ctlTextBox*>(foco->parentWidget())
                        && foco->selectedText() == foco->text();
    trampa::paso("MEM->PAN", [&] {
        objGestorPantallas->Pantalla(strNombrePantalla_)
            ->boomem_pan(*this, *Datos, objGestorObjetos, strIdioma);
    });
    if (entera && focusWidget() == foco) foco->selectAll();
}

// ---- editing -------------------------------------------------------------------------

void EditorFactura::txt_Change(int p_intIndex) {
    if (booDescargada_) return;
    trampa::callado([&] {
        booDatosCambiados_ = true;
        if (!objGestorPantallas) return;
        // A changed NIF no longer names the one found for it.
        QWidget* ctl = nullptr;
        objGestorPantallas->ObtenerControl(*this, strNombrePantalla_, strTipo_, "NIF", ctl);
        if (controles::lngIndice(ctl) == p_intIndex) {
            objGestorPantallas->AsignarValorControl(strTipo_, "NOMBRE", "", *this,
                                                    strNombrePantalla_);
        }
    });
}

void EditorFactura::txt_LostFocus(int p_intIndex) {
    // Boxes shown from inside the handler take the focus away; that is no new leave. Nor is
    // the focus moved while an invoice is being put on screen.
    if (booEnSalidaCaja_ || intPreparando_ > 0 || booDescargada_) return;
    if (!booDatosCambiados_ || !booCargado_) {
        booDatosCambiados_ = false;
        return;
    }
    booEnSalidaCaja_ = true;
    trampa::Pasos paso("txt_LostFocus");
    paso([&] { CargarNIFNombre(*this, p_intIndex, strTipo_, strIdioma, *Datos); });
    paso([&] { PantallaAMemoria(); });
    alSalirDeCaja(p_intIndex);
    paso([&] { MemAPantalla(); });
    booDatosCambiados_ = false;
    booEnSalidaCaja_ = false;
    // The leave runs inside the focus change: the keys held go on once it has ended.
    if (!teclasRetenidas_.empty())
        QMetaObject::invokeMethod(
            this, [this] { entregarTeclasRetenidas(); }, Qt::QueuedConnection);
}

void EditorFactura::entregarTeclasRetenidas() {
    // Called again while a key is being handed on (pending events run in a box it left): the
    // loop already running hands on the rest, in their order.
    if (booEntregando_) return;
    booEntregando_ = true;
    while (!teclasRetenidas_.empty() && !booEnSalidaCaja_ && !booDescargada_) {
        std::unique_ptr<QKeyEvent> tecla = std::move(teclasRetenidas_.front());
        teclasRetenidas_.pop_front();
        QWidget* foco = QApplication::focusWidget();
        if (!foco || foco->window() != this) continue;
        // Sent, not typed: it passes the key preview (Enter as Tab) without being held again.
        QApplication::sendEvent(foco, tecla.get());
    }
    booEntregando_ = false;
}

void EditorFactura::cmdL_Click() {
    if (intPreparando_ > 0) return;
    trampa::callado([&] {
        bool aceptado = false;
        booSeleccionarNIF(strTipo_, *this, strIdioma, aceptado);
        // Back from a window of its own: the window is active again.
        Form_Activate();
        if (!aceptado) return;
        booDatosCambiados_ = true;
        objGestorPantallas->EnfocarControl(strTipo_, "NIF", *this, strNombrePantalla_);
    });
}
