// The base of the invoice editors: the public members that a book sets before showing an
// editor and reads after it has closed.
#pragma once

#include <string>

#include <QWidget>

#include "platform/collection.h"

class EditorFactura : public QWidget {
    Q_OBJECT
public:
    explicit EditorFactura(QWidget* parent = nullptr);
    ~EditorFactura() override;

    // Set by the book before showing the window and read after it closes.
    CollectionPtr Datos;
    CollectionPtr colFacturaSeleccionada;
    std::string strIdioma = "C";
    bool booALTA = false;
    bool booMODIFICACION = false;   // set by the book, never read by the issued editor
    bool booCOPIA = false;
    bool booAceptar = false;
};
