// The bare Qt Widgets window that the program's start-up is compared with: one label.
#include <QApplication>
#include <QLabel>

#include "app/bench/primer_pintado.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    MedidorPrimerPintado::instalar();
    QLabel etiqueta("I.V.A. - Ejercicio: 2002 - 2003");
    etiqueta.show();
    return app.exec();
}
