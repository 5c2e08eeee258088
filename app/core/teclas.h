// Enter as Tab: the key preview that the windows share.
#pragma once

#include <functional>

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include "app/core/trampa.h"
#include "platform/qt/ui_helpers.h"

namespace teclas {

// On an Enter key press (either key) sends Tab to the control it was meant for, ignoring a
// failure, and answers true: the key is spent. A window whose lists or buttons keep their own
// Enter says which controls take it; without `acepta` any control does, and a key that reached
// no control moves the focus from the focused one.
inline bool enterComoTab(QObject* p_Objeto, QEvent* p_Evento,
                         const std::function<bool(QWidget*)>& acepta = nullptr) {
    if (p_Evento->type() != QEvent::KeyPress) return false;
    auto tecla = static_cast<QKeyEvent*>(p_Evento);
    if (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter) return false;
    auto w = qobject_cast<QWidget*>(p_Objeto);
    if (acepta && !(w && acepta(w))) return false;
    trampa::callado([&] { ui::sendTab(w); });
    return true;
}

}  // namespace teclas
