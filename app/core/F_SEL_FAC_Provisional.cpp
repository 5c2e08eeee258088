// The stand-in selection window.
#include "app/core/F_SEL_FAC_Provisional.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Builds a small window that shows the declarant's NIF and a single button. The button calls
// close(), so it ends in the same closeEvent as the title bar's close control, which raises the
// flag that booTerminado() reports to the owner.
F_SEL_FAC_Provisional::F_SEL_FAC_Provisional(QWidget* padre) : QWidget(padre) {
    setObjectName("F_SEL_FAC");
    setWindowTitle("Selección de Facturas");
    auto lay = new QVBoxLayout(this);
    lblNif_ = new QLabel(this);
    lblNif_->setObjectName("lblNif");
    lay->addWidget(lblNif_);
    auto salir = new QPushButton("Salir", this);
    salir->setObjectName("Salir_");
    lay->addWidget(salir);
    connect(salir, &QPushButton::clicked, this, &QWidget::close);
}

void F_SEL_FAC_Provisional::strNifDeclarante(const std::string& p_strValor) {
    lblNif_->setText(QString::fromStdString(p_strValor));
}

void F_SEL_FAC_Provisional::closeEvent(QCloseEvent* event) {
    booTerminado_ = true;
    event->accept();
}
