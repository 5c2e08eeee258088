// The window mechanics the invoice editors share.
#include "app/editors/editor_factura.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/ctlTextBox.h"
#include "app/core/lecturas.h"
#include "app/core/teclas.h"
#include "app/core/trampa.h"
#include "components/gestor_pantallas.h"
#include "general/funciones_basicas.h"
#include "general/val_fecha.h"
#include "platform/error.h"
#include "platform/msgbox.h"
#include "platform/qt/ui_helpers.h"
#include "platform/text.h"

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

QLabel* EditorFactura::etiqueta(QWidget* padre, const std::string& nombre, const char* titulo,
                                int x, int y, int w) {
    return etiqueta(padre, nombre.c_str(), titulo, {x, y, w, 20});
}

QLabel* EditorFactura::dato(QWidget* padre, int i, int x, int y, int w) {
    return dato(padre, i, {x, y, w, 20});
}

ctlTextBox* EditorFactura::caja(QWidget* padre, int i, int x, int y, int w) {
    return caja(padre, i, {x, y, w, 22});
}

void EditorFactura::franjaDeclarante(const Declarante& d) {
    auto pic = new QWidget(this);
    pic->setObjectName("picDeclarante");
    pic->setGeometry(8, 8, d.ancho, d.alto);
    const int x = 4 + d.etiqueta + 2, y2 = d.fila + 24;
    etiqueta(pic, "lbl_0", "Declarante:_", 4, d.fila, d.etiqueta);
    dato(pic, d.datos[0], x, d.fila, 100);
    dato(pic, d.datos[1], x + 104, d.fila, d.nombre);
    etiqueta(pic, "lbl_1", "Situación tributaria:_", 4, y2, d.etiqueta);
    dato(pic, d.datos[2], x, y2, d.situacion);
    dato(pic, d.datos[3], x, y2, d.situacion);
    etiqueta(pic, "lbl_2", "Ejercicio:_", d.anioX, d.anioY, d.anioEtiqueta);
    dato(pic, d.datos[4], d.anioX + d.anioEtiqueta + 2, d.anioY, d.anioAncho);
}

QPushButton* EditorFactura::cabeceraConRango(const Cabecera& c) {
    auto pnl = new QWidget(this);
    pnl->setObjectName(c.nombre);
    pnl->setGeometry(8, 64, c.ancho, 84);
    const int x1 = 4 + c.etiqueta + 2, x2 = c.x2 + c.etiqueta2 + 2, x3 = c.x3 + c.etiqueta3 + 2;
    etiqueta(pnl, "lbl_3", "Serie:_", 4, 4, c.etiqueta);
    caja(pnl, c.primera, x1, 4, 110);
    etiqueta(pnl, "lbl_4", "Nº Inicio:_", c.x2, 4, c.etiqueta2);
    caja(pnl, c.primera + 1, x2, 4, 80);
    etiqueta(pnl, "lbl_5", "Nº Term.:_", c.x3, 4, c.etiqueta3);
    caja(pnl, c.primera + 2, x3, 4, 80);
    etiqueta(pnl, "lbl_6", "Fecha:_", 4, 30, c.etiqueta);
    caja(pnl, c.primera + 3, x1, 30, 110);
    etiqueta(pnl, "lbl_7", "N.I.F.:_", c.x2, 30, c.etiqueta2);
    caja(pnl, c.primera + 4, x2, 30, 110);
    auto nif = botonNif(pnl, x2 + 112, 30);
    etiqueta(pnl, "lbl_8", "Nombre:_", 4, 56, c.etiqueta);
    caja(pnl, c.primera + 5, x1, 56, c.anchoNombre);
    return nif;
}

QPushButton* EditorFactura::botonNif(QWidget* padre, int x, int y) {
    auto b = new QPushButton("...", padre);
    b->setObjectName("cmdL");
    b->setGeometry(x, y, 26, 22);
    // A mouse button: the entry order goes from the NIF straight to the name.
    b->setFocusPolicy(Qt::ClickFocus);
    connect(b, &QPushButton::clicked, this, [this] { cmdL_Click(); });
    return b;
}

QTabWidget* EditorFactura::pestanasFactura(const char* nombre, QRect sitio) {
    auto tab = new QTabWidget(this);
    tab->setObjectName(nombre);
    tab->setGeometry(sitio);
    // The entry order never stops on the tab bar: keys typed there would go nowhere.
    tab->setFocusPolicy(Qt::NoFocus);
    tab->tabBar()->setFocusPolicy(Qt::NoFocus);
    auto importes = new QWidget();
    importes->setObjectName(QString("%1_0").arg(nombre));
    auto observ = new QWidget();
    observ->setObjectName(QString("%1_1").arg(nombre));
    tab->addTab(importes, "Importes");
    tab->addTab(observ, "Observaciones");
    return tab;
}

void EditorFactura::verTeclas() {
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    // Connected after the editor's own handler of the tab, which enables the page's boxes.
    for (QTabWidget* tab : findChildren<QTabWidget*>()) {
        connect(tab, &QTabWidget::currentChanged, this, [this, tab](int i) {
            if (booCargado_ && intPreparando_ == 0 && !booDescargada_)
                enfocarPrimeraCaja(tab->widget(i));
        });
    }
}

void EditorFactura::enfocarPrimeraCaja(QWidget* p_Pagina) {
    if (!p_Pagina) return;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (!qobject_cast<QLineEdit*>(w) || !p_Pagina->isAncestorOf(w)) continue;
        if (!w->isEnabled() || !w->isVisibleTo(p_Pagina) || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        w->setFocus(Qt::TabFocusReason);
        return;
    }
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

bool EditorFactura::facturaLeida() {
    if (Datos && Datos->Exists(strTipo_)) return true;
    ui::MsgBox(strObtenerMensaje("ERR", 46, strIdioma), ui::Information, caption());
    booAceptar = false;
    for (QPushButton* b : cmd_)
        if (b && b != cmd_[0]) b->setVisible(false);
    QTimer::singleShot(0, this, [this] { cerrar(); });
    return false;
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

void EditorFactura::accionBoton(int p_intIndex) {
    switch (p_intIndex) {
    case 0: cerrar(); break;
    case 1:
        if (booGuardar()) {
            booAceptar = true;
            booCOPIA = false;
            if (booALTA) {
                CargaFactura();
                EnfocarCampoInicial();
            } else {
                cerrar();
            }
        }
        break;
    case 2: {
        // A read-only invoice cannot be changed: it is copied without being written again.
        const bool soloCopia = booSoloLectura_ && !booALTA && !booCOPIA;
        if (!soloCopia && !booGuardar()) break;
        if (!soloCopia) booAceptar = true;
        booALTA = true;
        booCOPIA = true;
        CopiaActual();
        EnfocarCampoInicial();
        break;
    }
    default: break;
    }
}

// ---- validation ----------------------------------------------------------------------

Currency EditorFactura::importe(const std::string& p_strPropiedad) const {
    Currency v;
    objGestorObjetos->RecuperarValor(strTipo_, p_strPropiedad, v, factura());
    return v;
}

reglas::LectorImporte EditorFactura::lector() const {
    return [this](const std::string& propiedad) { return importe(propiedad); };
}

bool EditorFactura::booValidar() {
    try {
        auto error = [&](long n) {
            ui::MsgBox(strObtenerMensaje("ERR", n, strIdioma), ui::Information, caption());
        };
        auto pregunta = [&](long n) {
            return ui::MsgBox(strObtenerMensaje("ERR", n, strIdioma),
                              ui::YesNo | ui::Question | ui::DefaultButton1, caption())
                   != ui::No;
        };
        auto enfocar = [&](const std::string& prop) {
            objGestorPantallas->EnfocarControl(strTipo_, prop, *this, strNombrePantalla_);
        };
        Collection& inst = factura();
        std::string nif = text::trim(lecturas::texto(strTipo_, "NIF", inst));
        std::string nifDec = text::ucase(text::trim(
            lecturas::texto("DECLARANTE", "NIF", *lecturas::instancia(Datos, "DECLARANTE"))));

        if (!nif.empty() && !booValidarNIF(nif)) {
            error(20);
            enfocar("NIF");
            return false;
        }
        if (!nif.empty() && text::ucase(nif) == nifDec) {
            error(21);
            enfocar("NIF");
            return false;
        }
        bool agrupada = false;
        if (!booValidarNumInicioFin(agrupada)) {
            error(2);
            return false;
        }
        if (!booValidarFecha()) {
            error(3);
            enfocar("FECHA");
            return false;
        }
        if (!booValidarExistenImportes()) {
            error(4);
            return false;
        }
        std::string campo;
        if (!booValidarBasesIgualSigno(campo) && !pregunta(16)) {
            enfocar(campo);
            return false;
        }
        campo.clear();
        if (!booValidarBasesRE(campo) && !pregunta(5)) {
            enfocar(campo);
            return false;
        }
        campo.clear();
        if (!booValidarBaseRE175(campo) && !pregunta(15)) {
            enfocar(campo);
            return false;
        }
        if (!cadena().paresNV.empty()) {
            campo.clear();
            if (!booValidarBaseCuotaNV(campo)) {
                error(7);
                enfocar(campo);
                return false;
            }
            campo.clear();
            if (!booValidarBaseNoMenorACuota(campo)) {
                error(18);
                enfocar(campo);
                return false;
            }
        }
        if (agrupada && !booValidarTotalFacturaAgrup()) {
            std::string t = strObtenerMensaje("ERR", 6, strIdioma);
            t = FuncionesBasicas::strSustituirString(t, "-", reglas::textoLimiteAgrupada(), true,
                                                     1);
            ui::MsgBox(t, ui::Information, caption());
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        trampa::mostrar(e, "booValidar");
        return false;
    }
}

bool EditorFactura::booValidarNumInicioFin(bool& p_booAgrupada) {
    p_booAgrupada = false;
    return trampa::valor("booValidarNumInicioFin", false, [&] {
        Collection& inst = factura();
        int32_t ini = lecturas::largo(strTipo_, "N_INICIO", inst);
        int32_t fin = lecturas::largo(strTipo_, "N_FIN", inst);
        if (fin < ini) return false;
        p_booAgrupada = ini < fin;
        return true;
    });
}

bool EditorFactura::booValidarFecha() {
    return trampa::valor("booValidarFecha", false, [&] {
        std::string fecha = lecturas::texto(strTipo_, "FECHA", factura());
        bool correcta = false;
        {
            clsValFecha val;
            val.strValor(fecha);
            correcta = val.booVal_Correcto();
        }
        if (!correcta) return false;
        int32_t ejercicio = lecturas::largo("SELECCION_FACTURAS", "EJERCICIO",
                                            *lecturas::instancia(Datos, "SELECCION_FACTURAS"));
        return lngObtenerEjercicio(fecha) == ejercicio;
    });
}

bool EditorFactura::booValidarExistenImportes() {
    return trampa::valor("booValidarExistenImportes", false,
                         [&] { return reglas::hayImportes(lector(), cadena().importes); });
}

// A rule that names the property to focus when it fails ("" when it passes); its errors are
// trapped under its own name.
bool EditorFactura::reglaConCampo(const char* p_strTitulo, std::string& p_strCampo,
                                  const ReglaConCampo& p_Regla) {
    return trampa::valor(p_strTitulo, false, [&] {
        std::string campo = p_Regla(lector());
        if (campo.empty()) return true;
        p_strCampo = campo;
        return false;
    });
}

bool EditorFactura::booValidarBasesIgualSigno(std::string& p_strCampo) {
    return reglaConCampo("booValidarBasesIgualSigno", p_strCampo, [&](const auto& leer) {
        return reglas::signoOpuesto(leer, cadena().paresSigno);
    });
}

bool EditorFactura::booValidarBasesRE(std::string& p_strCampo) {
    return reglaConCampo("booValidarBasesRE", p_strCampo, [&](const auto& leer) {
        return reglas::recargoSobreBase(leer, cadena().paresRecargo);
    });
}

bool EditorFactura::booValidarBaseRE175(std::string& p_strCampo) {
    return reglaConCampo("booValidarBaseRE175", p_strCampo, [&](const auto& leer) {
        return reglas::recargo175(leer, cadena().prefijo175);
    });
}

bool EditorFactura::booValidarBaseCuotaNV(std::string& p_strCampo) {
    return reglaConCampo("booValidarBaseCuotaNV", p_strCampo, [&](const auto& leer) {
        return reglas::nvIncompleta(leer, cadena().paresNV);
    });
}

bool EditorFactura::booValidarBaseNoMenorACuota(std::string& p_strCampo) {
    return reglaConCampo("booValidarBaseNoMenorACuota", p_strCampo, [&](const auto& leer) {
        return reglas::cuotaSobreBase(leer, cadena().paresNV);
    });
}

bool EditorFactura::booValidarTotalFacturaAgrup() {
    return trampa::valor("booValidarTotalFacturaAgrup", false, [&] {
        Currency total;
        for (const auto& t : cadena().totales) total = total + importe(t);
        return reglas::totalAgrupadaAdmitido(total);
    });
}

// ---- controls by mode, copies, observations ------------------------------------------

void EditorFactura::decidirSoloLectura(const std::vector<const char*>& p_Marcas,
                                       trampa::Pasos& paso) {
    if (booCOPIA) {
        booSoloLectura_ = false;
        return;
    }
    bool marcada = false;
    for (const char* m : p_Marcas) {
        paso([&] {
            if (!text::trim(lecturas::texto(strTipo_, m, factura())).empty()) marcada = true;
        });
    }
    if (marcada) booSoloLectura_ = true;
}

void EditorFactura::botonesPorModo() {
    auto poner = [&](QPushButton* b, long n) {
        b->setText(QString::fromStdString(strObtenerMensaje("PAN", n, strIdioma)));
    };
    if (booALTA) {
        poner(cmd_[2], 21);
        poner(cmd_[1], 25);
        cmd_[1]->setVisible(true);
    } else if (!booSoloLectura_) {
        poner(cmd_[1], 26);
        cmd_[1]->setVisible(true);
    } else {
        poner(cmd_[2], 22);
        cmd_[1]->setVisible(false);
    }
}

void EditorFactura::situacionPorIdioma(int p_intCastellano, int p_intEuskera) {
    const bool cas = strIdioma == "C";
    lblDat_[size_t(p_intCastellano)]->setVisible(cas);
    lblDat_[size_t(p_intEuskera)]->setVisible(!cas);
}

void EditorFactura::LimpiarMarcasDeCopia(Collection& p_Factura) {
    for (const char* p : {"MARCA_RECT", "MARCA_ANUL", "MOTIVO_ANUL"}) {
        if (p_Factura.Exists(p))
            objGestorObjetos->AsignarValor(strTipo_, p, Variant(std::string()), p_Factura);
    }
    if (p_Factura.Exists("COD_RECTIFICADA_POR")) {
        objGestorObjetos->AsignarValor(strTipo_, "COD_RECTIFICADA_POR", Variant(int32_t(0)),
                                       p_Factura);
    }
}

void EditorFactura::tab_Click() {
    trampa::callado([&] {
        QTabWidget* tab = pestanas();
        if (!booCargado_ || intPreparando_ > 0 || booDescargada_ || !tab
            || tab->currentIndex() != 1 || booSoloLectura_) {
            return;
        }
        ui::WaitCursor reloj;
        PantallaAMemoria();
        trampa::callado([&] { antesDeObservaciones(); });
        VaciarObservSinImporte();
        HabilDeshabilObservaciones();
        MemAPantalla();
    });
}

void EditorFactura::VaciarObservSinImporte() {
    for (const reglas::Par& l : cadena().observaciones) {
        trampa::paso("VaciarObservSinImporte", [&] {
            if (importe(l.primero).isZero()) {
                objGestorObjetos->AsignarValor(strTipo_, l.segundo, Variant(std::string()),
                                               factura());
            }
        });
    }
}

void EditorFactura::HabilDeshabilObservaciones() {
    for (const reglas::Par& l : cadena().observaciones) {
        trampa::paso("HabilDeshabilObservaciones", [&] {
            if (importe(l.primero).isZero()) {
                objGestorPantallas->DeshabilitarControl(strTipo_, l.segundo, *this,
                                                        strNombrePantalla_);
            } else {
                objGestorPantallas->HabilitarControl(strTipo_, l.segundo, *this,
                                                     strNombrePantalla_);
            }
        });
    }
}
