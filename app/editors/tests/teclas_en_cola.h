// Keys as the window system delivers them to a window: every press and release is queued at
// once, before any of them runs, and each reaches the control that holds the focus when its
// turn comes. Whatever the program does meanwhile (a box left, an invoice
// prepared, pending events let run) happens while the later keys are still waiting.
#pragma once

#include <cctype>
#include <initializer_list>
#include <string>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace teclas_en_cola {

// A text typed key by key, or one key (Tab, Return ...).
struct Tecleo {
    Tecleo(const char* p_Texto) : texto(p_Texto) {}
    Tecleo(Qt::Key p_Tecla) : tecla(p_Tecla) {}
    std::string texto;
    Qt::Key tecla = Qt::Key_unknown;
};

// Each press and release runs at its turn in the application's queue, through the same entry
// the window system's keys take (the shortcut check first, then the focus of the window).
inline void encolar(QWindow* p_Ventana, int p_Tecla, Qt::KeyboardModifiers p_Mods,
                    const QString& p_Texto) {
    QPointer<QWindow> ventana(p_Ventana);
    for (QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QMetaObject::invokeMethod(
            qApp,
            [=] {
                if (ventana) qt_handleKeyEvent(ventana, tipo, p_Tecla, p_Mods, p_Texto);
            },
            Qt::QueuedConnection);
    }
}

// Queues the keys for the window and lets them all run.
inline void teclear(QWidget& p_Ventana, std::initializer_list<Tecleo> p_Teclas) {
    QWindow* ventana = p_Ventana.windowHandle();
    for (const Tecleo& t : p_Teclas) {
        if (t.texto.empty()) {
            const bool salto = t.tecla == Qt::Key_Return || t.tecla == Qt::Key_Enter;
            encolar(ventana, t.tecla, Qt::NoModifier, salto ? QString("\r") : QString());
            continue;
        }
        for (char c : t.texto) {
            const unsigned char u = static_cast<unsigned char>(c);
            // Qt's key code of a Latin character is its upper-case code.
            const Qt::KeyboardModifiers mods =
                std::isupper(u) ? Qt::ShiftModifier : Qt::NoModifier;
            encolar(ventana, std::toupper(u), mods, QString(QChar(c)));
        }
    }
    // Keys held by the window go on through events it queues itself.
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
}

}  // namespace teclas_en_cola
