// Time from launch to the first drawing a program does on the X server: starts the program
// given on its command line, waits for the first damage of the screen (XDamage on the root
// window, so any window of any client counts) and prints the milliseconds, then ends the
// program. Usage: primer_dano PROGRAM [ARGS...] (display from DISPLAY; a server without
// other clients drawing, such as Xvfb).
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: primer_dano PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    int evento = 0, error = 0;
    if (!d || !XDamageQueryExtension(d, &evento, &error)) {
        std::fprintf(stderr, "primer_dano: no display with the DAMAGE extension\n");
        return 2;
    }
    const Damage dano = XDamageCreate(d, DefaultRootWindow(d), XDamageReportNonEmpty);
    XSync(d, False);
    // Whatever was drawn before the launch is not the program's.
    XDamageSubtract(d, dano, None, None);
    XSync(d, False);
    while (XPending(d)) {
        XEvent e;
        XNextEvent(d, &e);
    }

    const auto t0 = std::chrono::steady_clock::now();
    const pid_t hijo = fork();
    if (hijo == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    // Waits for the damage, or for the program's end without drawing (then no time).
    const int fd = ConnectionNumber(d);
    for (bool visto = false; !visto;) {
        while (!visto && XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            visto = e.type == evento + XDamageNotify;
        }
        if (visto) break;
        if (waitpid(hijo, nullptr, WNOHANG) == hijo) {
            std::fprintf(stderr, "primer_dano: the program ended without drawing\n");
            return 1;
        }
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 20);
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%.1f\n", ms);
    std::fflush(stdout);
    kill(hijo, SIGTERM);
    waitpid(hijo, nullptr, 0);
    XDamageDestroy(d, dano);
    XCloseDisplay(d);
    return 0;
}
