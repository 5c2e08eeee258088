// The reason dialog of an annulment in the issued book.
#pragma once

#include "app/books/motivo_anulacion.h"

class F_MOTIV_ANUL_E : public MotivoAnulacion {
    Q_OBJECT
public:
    explicit F_MOTIV_ANUL_E(QWidget* padre = nullptr);
};
