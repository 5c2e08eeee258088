// The window mechanics the invoice editors share.
#include "app/editors/editor_factura.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/ctlTextBox.h"
#include "app/core/lecturas.h"
#include "app/core/trampa.h"
#include "components/gestor_pantallas.h"
#include "platform/error.h"
#include "platform/msgbox.h"
#include "platform/qt/ui_helpers.h"

EditorFactura::EditorFactura(const char* p_strTipo, const char* p_strPantalla, QWidget* parent)
    : QWidget(parent), strTipo_(p_strTipo), strNombrePantalla_(p_strPantalla) {}

EditorFactura::~EditorFactura() {
    // Deleting the boxes moves the focus out of one of them: no handler runs on a window
    // that is going away.
    booDescargada_ = true;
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

// ---- layout --------------------------------------------------------------------------

void EditorFactura::dimensionar(int p_intCajas, int p_intDatos, int p_intBotones) {
    txt_.assign(size_t(p_intCajas), nullptr);
    lblDat_.assign(size_t(p_intDatos), nullptr);
    cmd_.assign(size_t(p_intBotones), nullptr);
}

QLabel* EditorFactura::etiqueta(QWidget* padre, const char* nombre, const char* titulo,
                                QRect sitio) {
    auto l = new QLabel(QString::fromUtf8(titulo), padre);
    l->setObjectName(nombre);
    l->setGeometry(sitio);
    return l;
}

QLabel* EditorFactura::dato(QWidget* padre, int i, QRect sitio) {
    auto l = new QLabel(padre);
    l->setObjectName(QString("lblDat_%1").arg(i));
    l->setProperty("Index", i);
    l->setGeometry(sitio);
    l->setStyleSheet("color: #000080;");
    lblDat_[size_t(i)] = l;
    return l;
}

ctlTextBox* EditorFactura::caja(QWidget* padre, int i, QRect sitio) {
    auto t = new ctlTextBox(padre);
    t->setObjectName(QString("Txt_%1").arg(i));
    t->setProperty("Index", i);
    t->setGeometry(sitio);
    txt_[size_t(i)] = t;
    connect(t, &ctlTextBox::Change, this, [this, i] { txt_Change(i); });
    connect(t, &ctlTextBox::LostFocus, this, [this, i] { txt_LostFocus(i); });
    return t;
}

QPushButton* EditorFactura::boton(QWidget* padre, int i, const char* titulo, QRect sitio) {
    auto b = new QPushButton(titulo, padre);
    b->setObjectName(QString("Cmd_%1").arg(i));
    b->setProperty("Index", i);
    b->setGeometry(sitio);
    b->setAutoDefault(false);
    cmd_[size_t(i)] = b;
    connect(b, &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    return b;
}

void EditorFactura::verTeclas() {
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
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

// A closed message box does not count as an activation.
void EditorFactura::Form_Activate() { EnfocarCampoInicial(); }

void EditorFactura::EnfocarCampoInicial() {
    trampa::callado([&] {
        objGestorPantallas->EnfocarControl(strTipo_, campoInicial(), *this, strNombrePantalla_);
    });
}

bool EditorFactura::eventFilter(QObject* watched, QEvent* event) {
    if (intPreparando_ > 0) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        default:
            break;
        }
    }
    // Form_KeyPress: Enter acts as Tab.
    if (event->type() == QEvent::KeyPress) {
        auto k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            trampa::callado([&] { ui::sendTab(qobject_cast<QWidget*>(watched)); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

std::string EditorFactura::caption() const { return windowTitle().toStdString(); }

Collection& EditorFactura::factura() const {
    return *lecturas::instancia(Datos, strTipo_);
}

// ---- screen and memory ---------------------------------------------------------------

void EditorFactura::PantallaAMemoria() {
    trampa::paso("PAN->MEM", [&] {
        objGestorPantallas->Pantalla(strNombrePantalla_)
            ->booPAN_MEM(*this, *Datos, objGestorObjetos, strIdioma);
    });
}

void EditorFactura::MemAPantalla() {
    trampa::paso("MEM->PAN", [&] {
        objGestorPantallas->Pantalla(strNombrePantalla_)
            ->boomem_pan(*this, *Datos, objGestorObjetos, strIdioma);
    });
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

// ---- buttons and save ----------------------------------------------------------------

void EditorFactura::Cmd_Click(int p_intIndex) {
    // No button acts on an invoice that is not on screen yet.
    if (intPreparando_ > 0) return;
    trampa::paso("Cmd_Click", [&] { accionBoton(p_intIndex); });
}

bool EditorFactura::booGuardar() {
    ui::WaitCursor reloj;
    return trampa::valor("booGuardar", false, [&] {
        PantallaAMemoria();
        antesDeGuardar();
        // The amounts saved are those of the data saved.
        Recalcular();
        MemAPantalla();
        booDatosCambiados_ = false;
        if (!booValidar()) return false;
        Collection& inst = factura();
        int32_t periodo = lngObtenerPeriodo(strTipo_, inst);
        objGestorObjetos->AsignarValor(strTipo_, "PERIODO", Variant(periodo), inst);
        if (!codigoYNumerosCompletos()) return false;
        return escribir();
    });
}

bool EditorFactura::codigoYNumerosCompletos() {
    Collection& inst = factura();
    auto largo = [&](const char* p) { return lecturas::largo(strTipo_, p, inst); };
    if (largo("CODIGO") < 1 || largo("N_INICIO") < 1 || largo("N_FIN") < 1) {
        ui::MsgBox(strObtenerMensaje("ERR", 30, strIdioma), ui::Information, caption());
        return false;
    }
    if (largo("PERIODO") < 1) {
        ui::MsgBox(strObtenerMensaje("ERR", 3, strIdioma), ui::Information, caption());
        objGestorPantallas->EnfocarControl(strTipo_, "FECHA", *this, strNombrePantalla_);
        return false;
    }
    return true;
}
