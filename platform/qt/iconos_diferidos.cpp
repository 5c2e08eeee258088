// Standard icons made on first use, over the desktop's own style.
#include "platform/qt/iconos_diferidos.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>

namespace ui {
namespace {

// Asks the style for the icon the first time anything needs more than the icon itself.
class IconoDiferido : public QIconEngine {
public:
    IconoDiferido(const QStyle* estilo, QStyle::StandardPixmap cual, const QWidget* ventana)
        : estilo_(const_cast<QStyle*>(estilo)),
          cual_(cual),
          ventana_(const_cast<QWidget*>(ventana)),
          conVentana_(ventana != nullptr) {}

    void paint(QPainter* p, const QRect& r, QIcon::Mode m, QIcon::State s) override {
        icono().paint(p, r, Qt::AlignCenter, m, s);
    }
    QSize actualSize(const QSize& t, QIcon::Mode m, QIcon::State s) override {
        return icono().actualSize(t, m, s);
    }
    QPixmap pixmap(const QSize& t, QIcon::Mode m, QIcon::State s) override {
        return icono().pixmap(t, m, s);
    }
    QPixmap scaledPixmap(const QSize& t, QIcon::Mode m, QIcon::State s, qreal escala) override {
        return icono().pixmap(t, escala, m, s);
    }
    QList<QSize> availableSizes(QIcon::Mode m, QIcon::State s) override {
        return icono().availableSizes(m, s);
    }
    QString iconName() override { return icono().name(); }
    bool isNull() override { return icono().isNull(); }
    QIconEngine* clone() const override { return new IconoDiferido(*this); }

private:
    const QIcon& icono() {
        if (!hecho_) {
            hecho_ = true;
            // A widget that is gone by now is not asked for.
            if (estilo_ && (!conVentana_ || ventana_))
                icono_ = estilo_->standardIcon(cual_, nullptr, ventana_.data());
        }
        return icono_;
    }

    QPointer<QStyle> estilo_;
    QStyle::StandardPixmap cual_;
    QPointer<QWidget> ventana_;
    bool conVentana_;
    bool hecho_ = false;
    QIcon icono_;
};

class EstiloIconosDiferidos : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap cual, const QStyleOption* opcion,
                       const QWidget* ventana) const override {
        // An option describes the moment of the request: that icon is made now.
        if (opcion) return QProxyStyle::standardIcon(cual, opcion, ventana);
        return QIcon(new IconoDiferido(baseStyle(), cual, ventana));
    }
};

}  // namespace

void diferirIconosEstandar() {
    static bool hecho = false;
    if (hecho || !qApp) return;
    hecho = true;
    QApplication::setStyle(new EstiloIconosDiferidos);
}

}  // namespace ui
