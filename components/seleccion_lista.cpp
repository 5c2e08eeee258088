// The screen manager's pick dialog: one code of a list, chosen by the user.
#include "components/gestor_pantallas.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "components/gestor_pantallas_comun.h"

using namespace pantallas;

// Shows a modal dialog with the list in a two-column table and turns the row the user accepts back
// into a code and a description. The list is read once, into a vector in the same order as the
// table rows, so one row number serves for both. The output strings are written only after an
// accepted dialog with a valid row; otherwise they keep the caller's values and the result is
// false. The widgets are children of the dialog, which lives on the stack and deletes them on
// return.
bool clsGestorPantallas::booSeleccionarDeLista(Collection& p_Lista, const std::string& p_strIdioma,
                                               std::string& p_strCodigo,
                                               std::string& p_strDescripcion,
                                               const std::string& p_strTitulo, long p_lngSeleccion,
                                               long p_lngAncho, bool p_booMostrarCodigo,
                                               const std::string& p_strTexto1,
                                               const std::string& p_strTexto2) {
    bool eus = controles::esBasque(p_strIdioma);
    QDialog dlg(QApplication::activeWindow());
    dlg.setObjectName("F_SELECCION_LISTA");
    dlg.setWindowTitle(qs(p_strTitulo));
    dlg.setModal(true);
    auto lay = new QVBoxLayout(&dlg);
    auto etiqueta = new QLabel(qs(p_strTexto1), &dlg);
    etiqueta->setObjectName("lblTexto");
    lay->addWidget(etiqueta);
    auto tabla = new QTableWidget(int(p_Lista.Count()), 2, &dlg);
    tabla->setObjectName("grdLista");
    tabla->setHorizontalHeaderLabels({eus ? "Kodea" : "Código", qs(p_strTexto2)});
    tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabla->setSelectionMode(QAbstractItemView::SingleSelection);
    tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabla->verticalHeader()->setVisible(false);
    tabla->horizontalHeader()->setStretchLastSection(true);
    // The code column is hidden rather than left out, so the description stays in column 1 either
    // way.
    tabla->setColumnHidden(0, !p_booMostrarCodigo);
    std::vector<std::pair<std::string, std::string>> items;
    // The collection counts from 1 and the table from 0: item 1 goes to row 0.
    for (long i = 1; i <= p_Lista.Count(); ++i) {
        CollectionPtr it = p_Lista.collectionAt(i);
        std::string cod = it->Item("CODIGO").toString();
        std::string des = it->Item(eus ? "DES_EUS" : "DES_CAS").toString();
        items.emplace_back(cod, des);
        tabla->setItem(int(i - 1), 0, new QTableWidgetItem(qs(cod)));
        tabla->setItem(int(i - 1), 1, new QTableWidgetItem(qs(des)));
    }
    if (!items.empty()) {
        // The requested position also counts from 1, and one outside the list falls back to the
        // first item: of 5 items, 3 selects row 2, while 0 or 9 selects row 0.
        long sel =
            p_lngSeleccion >= 1 && p_lngSeleccion <= long(items.size()) ? p_lngSeleccion : 1;
        tabla->selectRow(int(sel - 1));
    }
    lay->addWidget(tabla);
    // Created without a parent; addLayout below gives it to the dialog's layout.
    auto botones = new QHBoxLayout();
    auto aceptar = new QPushButton(eus ? "Onartu" : "Aceptar", &dlg);
    aceptar->setObjectName("cmdAceptar");
    aceptar->setDefault(true);
    auto cancelar = new QPushButton(eus ? "Utzi" : "Cancelar", &dlg);
    cancelar->setObjectName("cmdCancelar");
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    lay->addLayout(botones);
    QObject::connect(aceptar, &QPushButton::clicked, &dlg, &QDialog::accept);
    QObject::connect(cancelar, &QPushButton::clicked, &dlg, &QDialog::reject);
    QObject::connect(tabla, &QTableWidget::cellDoubleClicked, &dlg, &QDialog::accept);
    dlg.resize(p_lngAncho > 0 ? int(p_lngAncho) : 480, 360);

    if (dlg.exec() != QDialog::Accepted) return false;
    int fila = tabla->currentRow();
    // A selected row takes precedence over the current cell, which is used only when nothing is
    // selected.
    auto sel = tabla->selectionModel()->selectedRows();
    if (!sel.isEmpty()) fila = sel.first().row();
    // With an empty list the row is -1, so accepting still gives false.
    if (fila < 0 || fila >= int(items.size())) return false;
    p_strCodigo = items[size_t(fila)].first;
    p_strDescripcion = items[size_t(fila)].second;
    return true;
}
