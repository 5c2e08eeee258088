// The reason dialog of an annulment in the received book.
#pragma once

#include "app/books/motivo_anulacion.h"

class F_MOTIV_ANUL_R : public MotivoAnulacion {
    Q_OBJECT
public:
    explicit F_MOTIV_ANUL_R(QWidget* padre = nullptr);
};
