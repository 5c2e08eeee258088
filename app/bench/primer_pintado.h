// Measuring start-up, the same way in the program and in the bare window it is compared
// with: when KESTRO_T0 holds the launch time (nanoseconds of the real-time clock), the first
// paint of a window prints the milliseconds since then and ends the process.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>

class MedidorPrimerPintado : public QObject {
public:
    // Does nothing unless KESTRO_T0 is set.
    static void instalar() {
        const char* t0 = std::getenv("KESTRO_T0");
        if (!t0 || !*t0) return;
        qApp->installEventFilter(new MedidorPrimerPintado(std::strtoll(t0, nullptr, 10)));
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType() && !visto_) {
            visto_ = true;
            // Reported once this paint and the rest of its window's are done.
            QTimer::singleShot(0, [this] {
                timespec ahora{};
                clock_gettime(CLOCK_REALTIME, &ahora);
                const long long ns = ahora.tv_sec * 1000000000LL + ahora.tv_nsec;
                std::printf("%.1f\n", (ns - t0_) / 1e6);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    explicit MedidorPrimerPintado(long long t0) : t0_(t0) {}
    long long t0_;
    bool visto_ = false;
};
