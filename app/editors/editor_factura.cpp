// The base of the invoice editors.
#include "app/editors/editor_factura.h"

EditorFactura::EditorFactura(QWidget* parent) : QWidget(parent) {}

EditorFactura::~EditorFactura() = default;
