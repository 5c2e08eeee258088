// The invoice editors' layout: the control arrays and the controls built into them, the
// declarant's strip, the header with a range of numbers, the tab control, and the key
// preview with the first box of a page.
#include "app/editors/editor_factura.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "app/core/ctlTextBox.h"

// ---- layout --------------------------------------------------------------------------

void EditorFactura::dimensionar(int p_intCajas, int p_intDatos, int p_intBotones) {
    // Sizes the three control arrays before anything is built: dato, caja and boton store with an
    // unchecked [], so an index at or past its count would write outside the vector. With
    // p_intCajas = 6 the valid boxes are 0 to 5. A slot that no control fills stays null, so a
    // loop over an array must test for it, as facturaLeida does.
    txt_.assign(size_t(p_intCajas), nullptr);
    lblDat_.assign(size_t(p_intDatos), nullptr);
    cmd_.assign(size_t(p_intBotones), nullptr);
}

QLabel* EditorFactura::etiqueta(QWidget* padre, const char* nombre, const char* titulo,
                                QRect sitio) {
    // Read as UTF-8 because the captions hold accented letters, as in "Situación tributaria:_".
    auto l = new QLabel(QString::fromUtf8(titulo), padre);
    l->setObjectName(nombre);
    l->setGeometry(sitio);
    return l;
}

QLabel* EditorFactura::dato(QWidget* padre, int i, QRect sitio) {
    auto l = new QLabel(padre);
    l->setObjectName(QString("lblDat_%1").arg(i));
    // The index is kept three times: in the object name, in the "Index" property and as the slot
    // in lblDat_. All three must agree.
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
    // The lambda carries the index, so all the boxes share txt_Change and txt_LostFocus. With this
    // as the context object, Qt drops the connection when the editor goes.
    connect(t, &ctlTextBox::Change, this, [this, i] { txt_Change(i); });
    connect(t, &ctlTextBox::LostFocus, this, [this, i] { txt_LostFocus(i); });
    return t;
}

QPushButton* EditorFactura::boton(QWidget* padre, int i, const char* titulo, QRect sitio) {
    auto b = new QPushButton(titulo, padre);
    b->setObjectName(QString("Cmd_%1").arg(i));
    b->setProperty("Index", i);
    b->setGeometry(sitio);
    // Qt makes a button with a dialog above it auto-default, and Enter typed in a box could then
    // press it.
    b->setAutoDefault(false);
    cmd_[size_t(i)] = b;
    connect(b, &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    return b;
}

QLabel* EditorFactura::etiqueta(QWidget* padre, const std::string& nombre, const char* titulo,
                                int x, int y, int w) {
    // The four numbers pick this overload and the braces build the QRect that picks the other, so
    // the call does not recurse. Labels are 20 high here and boxes 22.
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
    // Data start after the left margin of 4, the caption and a gap of 2: a caption 100 wide gives
    // x = 106. The second row lies 24 below the first.
    const int x = 4 + d.etiqueta + 2, y2 = d.fila + 24;
    etiqueta(pic, "lbl_0", "Declarante:_", 4, d.fila, d.etiqueta);
    dato(pic, d.datos[0], x, d.fila, 100);
    dato(pic, d.datos[1], x + 104, d.fila, d.nombre);
    etiqueta(pic, "lbl_1", "Situación tributaria:_", 4, y2, d.etiqueta);
    dato(pic, d.datos[2], x, y2, d.situacion);
    // Placed exactly over the previous label, so only one of the two may be visible at a time;
    // situacionPorIdioma does that for the pair of indices it is given.
    dato(pic, d.datos[3], x, y2, d.situacion);
    etiqueta(pic, "lbl_2", "Ejercicio:_", d.anioX, d.anioY, d.anioEtiqueta);
    dato(pic, d.datos[4], d.anioX + d.anioEtiqueta + 2, d.anioY, d.anioAncho);
}

// Takes six consecutive boxes from c.primera: series, first number, last number, date, NIF and
// name. With primera = 0 they are 0 to 5, so dimensionar must already have made room for primera +
// 6. The NIF button is returned because it has no slot in cmd_.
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
    // The NIF box is 110 wide, so x2 + 112 leaves a gap of 2 before the button.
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
    // Created without a parent: addTab hands each page over to the tab widget. Their order
    // matters, since abrirEnImportes selects page 0 and tab_Click acts on page 1.
    auto importes = new QWidget();
    importes->setObjectName(QString("%1_0").arg(nombre));
    auto observ = new QWidget();
    observ->setObjectName(QString("%1_1").arg(nombre));
    tab->addTab(importes, "Importes");
    tab->addTab(observ, "Observaciones");
    return tab;
}

void EditorFactura::verTeclas() {
    // Covers only the controls that exist at this moment, so it must run after the whole layout is
    // built.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    // Connected after the editor's own handler of the tab, which enables the page's boxes.
    for (QTabWidget* tab : findChildren<QTabWidget*>()) {
        // A page change made by code while an invoice is being prepared must not move the focus,
        // nor one that comes before loading or after unloading; abrirEnImportes relies on this.
        connect(tab, &QTabWidget::currentChanged, this, [this, tab](int i) {
            if (booCargado_ && intPreparando_ == 0 && !booDescargada_)
                enfocarPrimeraCaja(tab->widget(i));
        });
    }
}

void EditorFactura::enfocarPrimeraCaja(QWidget* p_Pagina) {
    if (!p_Pagina) return;
    // Qt's focus chain is a ring that follows the entry order; starting at the editor and stopping
    // on return to it visits each widget once. If no box qualifies, the focus stays where it was.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (!qobject_cast<QLineEdit*>(w) || !p_Pagina->isAncestorOf(w)) continue;
        // Visibility is asked relative to the page, so a box hidden by itself is skipped while one
        // whose page or window is not shown yet still counts.
        if (!w->isEnabled() || !w->isVisibleTo(p_Pagina) || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        // With the Tab reason a line edit selects its text, as if the user had arrived by
        // keyboard.
        w->setFocus(Qt::TabFocusReason);
        return;
    }
}
