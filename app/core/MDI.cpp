// The main window and the program's main loop.
#include "app/core/MDI.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include "app/core/FuncGenerales.h"
#include "app/core/F_SEL_FAC.h"
#include "app/core/VELNO_MAIN.h"
#include "platform/msgbox.h"

namespace {
// Long enough for any desktop to expose a new window; a hidden one only delays start-up so.
constexpr int kEsperaPrimerPintadoMs = 500;

FabricaSeleccion& fabrica() {
    static FabricaSeleccion f;
    return f;
}
}  // namespace

void instalarFabricaSeleccion(FabricaSeleccion f) { fabrica() = std::move(f); }

std::unique_ptr<VentanaSeleccion> crearVentanaSeleccion(QWidget* padre) {
    if (fabrica()) return fabrica()(padre);
    return std::make_unique<F_SEL_FAC>(padre);
}

MDI::MDI() : strNombre_("MDI") {
    setObjectName("MDI");
    setWindowTitle("I.V.A. - Ejercicio: 2002 - 2003");
    area_ = new QMdiArea(this);
    area_->setObjectName("areaMDI");
    area_->setBackground(palette().brush(QPalette::Dark));
    setCentralWidget(area_);
    resize(4680 / 15, 3195 / 15);
    auto abrir = menuBar()->addAction("Abrir Facturas_");
    abrir->setObjectName("mnuAbrir_0");
    abrir->setVisible(false);
    auto salir = menuBar()->addAction("Salir_");
    salir->setObjectName("mnuSalir_0");
    salir->setVisible(false);
    auto vacio = menuBar()->addAction(" ");
    vacio->setObjectName("mnuVacio_0");
}

MDI::~MDI() = default;

void MDI::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    booPintado_ = true;
    // The icon is looked up in the desktop's icon themes, which the first paint does not
    // need: it is set once that paint has reached the screen.
    if (!booIcono_) {
        booIcono_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] { setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView)); },
            Qt::QueuedConnection);
    }
}

void MDI::MostrarMarco() {
    if (booMarco_) return;
    booMarco_ = true;
    // Without a window manager "maximised" keeps the designed size: fill the screen first.
    if (QScreen* pantalla = screen()) setGeometry(pantalla->availableGeometry());
    showMaximized();
    // The frame reaches the screen before the rest of start-up; keys and clicks meanwhile are
    // kept for the selection window. A frame that is never exposed does not hold start-up long.
    QTimer limite;
    limite.setSingleShot(true);
    limite.start(kEsperaPrimerPintadoMs);
    while (!booPintado_ && isVisible() && limite.isActive()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents
                                        | QEventLoop::WaitForMoreEvents);
    }
}

void MDI::Mostrar() {
    MostrarMarco();
    Form_Load();
}

void MDI::Form_Load() {
    // No screen object "MDI" is a run-time error that reaches start-up.
    objGestorPantallas->Pantalla(strNombre_)->booInicializarPantalla(*this, strIdioma, true);

    seleccion_ = crearVentanaSeleccion(nullptr);
    seleccion_->strNifDeclarante(strNifDeclarante);
    seleccion_->strIdioma(strIdioma);
    QMdiSubWindow* sub = area_->addSubWindow(seleccion_->ventana());
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->show();

    // The main loop: window messages run until the selection window has ended; waiting for
    // the next message between tests ends the program at the same moment as polling.
    while (!seleccion_->booTerminado()) {
        QEventLoop bucle;
        bucle.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    }
    hide();
}

bool MDI::Form_QueryUnload(bool p_booDelUsuario) {
    if (!p_booDelUsuario) return false;
    ui::MsgBox(strObtenerMensaje("PAN", 4, strIdioma), ui::OKOnly | ui::Information,
               windowTitle().toStdString());
    return true;
}

void MDI::closeEvent(QCloseEvent* event) {
    // While start-up is still loading there is nothing to close and no catalogue to say so.
    if (!seleccion_) {
        event->ignore();
        return;
    }
    if (Form_QueryUnload(event->spontaneous())) {
        event->ignore();
        return;
    }
    // Closing the frame closes the selection window, whose unload ends the main loop.
    if (seleccion_ && seleccion_->ventana()) seleccion_->ventana()->close();
    event->accept();
}
