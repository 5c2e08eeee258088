// Progress window. It holds no data of the system; every member ignores its own failures, so a
// step that cannot be shown never stops the caller's work.
#include "app/core/F_AVANCE.h"

#include <algorithm>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

// Integer division cuts any fraction: 4740 gives 316 pixels and 1545 gives 103, the size of the
// window.
constexpr int twips(int t) { return t / 15; }

QString toQt(const std::string& s) { return QString::fromStdString(s); }

// Runs the pending events in the middle of a caller's step, so the window repaints. A click, a
// timer tick or a close may arrive here too, so booMostrado_ and lngValor_ can have changed on
// return.
void letMessagesRun() { QCoreApplication::processEvents(); }

}  // namespace

F_AVANCE::F_AVANCE(QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      lblTitulo_(new QLabel(this)),
      lblMensaje_(new QLabel(this)),
      cmdCancelar_(new QPushButton(this)),
      Pgb_(new QProgressBar(this)),
      Timer_(new QTimer(this)) {
    setObjectName("F_AVANCE");
    setWindowTitle("Valdoria");
    setFixedSize(twips(4740), twips(1545));
    setCursor(Qt::BusyCursor);

    lblTitulo_->setObjectName("lblTitulo");
    QFont bold = lblTitulo_->font();
    bold.setBold(true);
    lblTitulo_->setFont(bold);
    lblTitulo_->setGeometry(twips(90), twips(150), twips(4485), twips(255));

    lblMensaje_->setObjectName("lblMensaje");
    lblMensaje_->setGeometry(twips(180), twips(600), twips(3015), twips(375));

    cmdCancelar_->setObjectName("cmdCancelar");
    cmdCancelar_->setGeometry(twips(3360), twips(570), twips(1125), twips(435));
    cmdCancelar_->setCursor(Qt::ArrowCursor);
    connect(cmdCancelar_, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });

    // Docked along the bottom edge.
    Pgb_->setObjectName("Pgb");
    // Needs the fixed size set above: 103 - 25 puts the top of the bar at 78.
    Pgb_->setGeometry(0, height() - twips(375), width(), twips(375));
    Pgb_->setTextVisible(false);

    Timer_->setObjectName("Timer");
    connect(Timer_, &QTimer::timeout, this, [this] { Timer_Timer(); });

    Clear();
}

// Changes only the stored values; the labels, the button and the bar take them in the next
// Form_Load, which runs because booMostrado_ is false again.
void F_AVANCE::Clear() {
    strTitulo_.clear();
    strCancelar_.clear();
    strMensaje_.clear();
    lngMinimo = 1;
    lngMaximo = 100;
    lngIncremento = 1;
    booHabilitarCancelar = false;
    booAutoReverse = false;
    booAutoIncremento = false;
    dblSegundos = 0.3;
    booCancelarPulsado = false;
    booMostrado_ = false;
}

void F_AVANCE::strTitulo(const std::string& p_strValor) {
    strTitulo_ = p_strValor;
    if (booMostrado_) {
        lblTitulo_->setText(toQt(strTitulo_));
        letMessagesRun();
    }
}

void F_AVANCE::strCancelar(const std::string& p_strValor) {
    strCancelar_ = p_strValor;
    if (booMostrado_) {
        cmdCancelar_->setText(toQt(strCancelar_));
        letMessagesRun();
    }
}

void F_AVANCE::strMensaje(const std::string& p_strValor) {
    strMensaje_ = p_strValor;
    if (booMostrado_) {
        lblMensaje_->setText(toQt(strMensaje_));
        letMessagesRun();
    }
}

void F_AVANCE::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt also sends a show event when a minimised window is restored; the test keeps the bar from
    // starting again at its minimum.
    if (!booMostrado_) Form_Load();
}

void F_AVANCE::Form_Load() {
    // Set first, since Incrementar does nothing while it is false and a timer tick can already
    // arrive in letMessagesRun below.
    booMostrado_ = true;
    lblMensaje_->setText(toQt(strMensaje_));
    lblTitulo_->setText(toQt(strTitulo_));
    cmdCancelar_->setText(toQt(strCancelar_));
    cmdCancelar_->setEnabled(booHabilitarCancelar);

    // A maximum below the minimum leaves the minimum as the only value, as the bar does.
    lngMinimoBarra_ = lngMinimo;
    lngMaximoBarra_ = std::max(lngMinimo, lngMaximo);
    Pgb_->setRange(lngMinimoBarra_, lngMaximoBarra_);
    setValor(lngMinimoBarra_);

    if (booAutoIncremento) {
        // 0.3 seconds gives 300 ms; the upper limit is the largest int, so the cast below cannot
        // overflow.
        const double ms = dblSegundos * 1000.0;
        // An interval of zero means a stopped timer, as it did on the original platform.
        if (ms >= 1.0 && ms <= 2147483647.0) {
            Timer_->setInterval(static_cast<int>(ms));
            Timer_->start();
        }
    }

    repaint();
    letMessagesRun();

    // Centred, then raised by one window height: on a screen 1080 high the top is 488 - 103 = 385.
    if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - width()) / 2,
             area.top() + (area.height() - height()) / 2 - height());
    }
}

// Keeps lngValor_ and the bar equal. Callers pass a value within the bar's range, so the narrowing
// loses nothing.
void F_AVANCE::setValor(int64_t value) {
    lngValor_ = static_cast<int32_t>(value);
    Pgb_->setValue(lngValor_);
}

void F_AVANCE::Avanzar(const std::string& p_strMensaje) {
    Incrementar(lngIncremento, p_strMensaje);
}

void F_AVANCE::Incrementar(int32_t p_lngValor, const std::string& p_strMensaje) {
    if (!booMostrado_) return;
    if (p_strMensaje != strMantenerMensaje) strMensaje(p_strMensaje);
    // With the range 1 to 100 and a step of 1, a full bar goes back to 1 and the same call moves
    // it on to 2; without booAutoReverse it stays at 100.
    if (lngValor_ >= lngMaximoBarra_ && booAutoReverse) setValor(lngMinimoBarra_);
    if (lngValor_ < lngMaximoBarra_) {
        // Added in 64 bits so that a large step cannot overflow, then cut to the maximum: 95 + 10
        // ends at 100.
        const int64_t next = std::min<int64_t>(int64_t(lngValor_) + p_lngValor, lngMaximoBarra_);
        // The bar refuses a value below its minimum; that step is skipped.
        if (next >= lngMinimoBarra_) setValor(next);
    }
    letMessagesRun();
}

void F_AVANCE::Descargar(bool p_booAvanceRapido) {
    if (p_booAvanceRapido) {
        cmdCancelar_->setEnabled(false);
        // Both flags go off so that a timer tick handled inside a step cannot send the full bar
        // back to its minimum. They stay off afterwards.
        booAutoReverse = false;
        booAutoIncremento = false;
        // A step below 1 would never reach the end; the fast finish then steps by 1.
        const int32_t step = std::max<int32_t>(lngIncremento, 1);
        while (booMostrado_ && lngValor_ < lngMaximoBarra_) Incrementar(step, strMantenerMensaje);
    }
    close();
    Form_Unload();
}

void F_AVANCE::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    Form_Unload();
}

void F_AVANCE::Form_Unload() {
    Timer_->stop();
    booMostrado_ = false;
}

void F_AVANCE::Timer_Timer() {
    if (booAutoIncremento) Avanzar(strMantenerMensaje);
}

// Only raises the flag: the window stays open, and within the class only Clear lowers it.
void F_AVANCE::cmdCancelar_Click() { booCancelarPulsado = true; }

void F_AVANCE::keyPressEvent(QKeyEvent* event) {
    // Esc presses the cancel button, and only while it is enabled.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (cmdCancelar_->isEnabled()) cmdCancelar_->click();
        // Accepted even with the button disabled, so Esc goes no further than this window.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
