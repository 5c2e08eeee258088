// Progress window: defaults, the stepping table, automatic stepping, the fast finish,
// texts before and while shown, and the cancel button.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "app/core/F_AVANCE.h"
#include "platform/qt/test_app.h"

namespace {

// gtest builds a new fixture object for each test, so every test starts with its own window at its
// default settings and nothing set on `w` carries over to the next one.
class ProgressWindow : public ::testing::Test {
protected:
    // Runs before the first fixture object, and with it the member `w`, is constructed: a QWidget
    // cannot be created before the application object exists.
    static void SetUpTestSuite() { testApplication(); }
    F_AVANCE w;

    // Shows the window with the bar standing at `value`.
    void showAt(int32_t value) {
        // The window has to be shown first, since steps taken before that change nothing.
        w.show();
        // Incrementar takes a distance, not a target: with the bar at 1, showAt(17) asks for a
        // step of 16.
        w.Incrementar(value - w.lngValor());
        // A failed ASSERT here leaves only this helper; the calling test still runs on.
        ASSERT_EQ(w.lngValor(), value);
    }
};

}  // namespace

TEST_F(ProgressWindow, Defaults) {
    EXPECT_EQ(w.objectName(), "F_AVANCE");
    EXPECT_EQ(w.windowTitle(), "Valdoria");
    EXPECT_EQ(w.size(), QSize(316, 103));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(w.lngMinimo, 1);
    EXPECT_EQ(w.lngMaximo, 100);
    EXPECT_EQ(w.lngIncremento, 1);
    EXPECT_FALSE(w.booHabilitarCancelar);
    EXPECT_FALSE(w.booAutoReverse);
    EXPECT_FALSE(w.booAutoIncremento);
    EXPECT_DOUBLE_EQ(w.dblSegundos, 0.3);
    EXPECT_FALSE(w.booCancelarPulsado);
    EXPECT_FALSE(w.booMostrado());

    w.show();
    EXPECT_TRUE(w.booMostrado());
    EXPECT_EQ(w.Pgb()->minimum(), 1);
    EXPECT_EQ(w.Pgb()->maximum(), 100);
    EXPECT_EQ(w.Pgb()->value(), 1);
    EXPECT_FALSE(w.cmdCancelar()->isEnabled());
    EXPECT_TRUE(w.cmdCancelar()->text().isEmpty());
    EXPECT_FALSE(w.Timer()->isActive());
    // The bar is docked along the bottom edge.
    EXPECT_EQ(w.Pgb()->geometry(), QRect(0, 78, 316, 25));
    // Centred across the screen, one window height above the vertical centre.
    const QRect screen = w.screen()->geometry();
    // On a 1920 x 1080 screen at the origin this gives x = (1920 - 316) / 2 = 802 and y = (1080 -
    // 103) / 2 - 103 = 488 - 103 = 385.
    EXPECT_EQ(w.pos(), QPoint(screen.left() + (screen.width() - 316) / 2,
                              screen.top() + (screen.height() - 103) / 2 - 103));
}

TEST_F(ProgressWindow, SteppingTable) {
    struct {
        int32_t from;
        bool reverse;
        int32_t step;
        int32_t to;
    } const cases[] = {
        {1, false, 5, 6},  {98, false, 5, 100}, {100, false, 5, 100},
        {100, true, 5, 6}, {50, true, 5, 55},   {10, false, -20, 10},  // below the minimum
    };
    // Without the reverse flag a step past the maximum stops there (98 + 5 gives 100). With it, a
    // bar already at the maximum starts over from the minimum (1 + 5 = 6), while one in the middle
    // still goes up (50 + 5 = 55), so the flag means wrapping and not counting down. A step that
    // would fall below the minimum is ignored.
    for (const auto& c : cases) {
        // Undoes the flag and text of the previous case, so the message has to be set after it.
        w.Clear();
        w.strMensaje("trabajando");
        showAt(c.from);
        w.booAutoReverse = c.reverse;
        // This special text leaves the label as it is, which is why "trabajando" is still expected
        // below.
        w.Incrementar(c.step, F_AVANCE::strMantenerMensaje);
        EXPECT_EQ(w.lngValor(), c.to) << c.from << " +" << c.step;
        EXPECT_EQ(w.Pgb()->value(), c.to);
        EXPECT_EQ(w.lblMensaje()->text(), "trabajando");
        w.Descargar(false);
    }
}

TEST_F(ProgressWindow, MessageOfAStepIsShownAtOnce) {
    w.show();
    w.Avanzar("paso 2");
    EXPECT_EQ(w.lngValor(), 2);
    EXPECT_EQ(w.lblMensaje()->text(), "paso 2");
}

TEST_F(ProgressWindow, AutoIncrementCyclesWithTheBooksSettings) {
    w.lngMinimo = 1;
    w.lngMaximo = 40;
    w.booAutoIncremento = true;
    w.booAutoReverse = true;
    w.dblSegundos = 0.001;
    w.show();
    ASSERT_TRUE(w.Timer()->isActive());
    EXPECT_EQ(w.Timer()->interval(), 1);

    // Ticks are given here one by one; a step lets events run, so the real 1 ms timer may
    // add ticks of its own: every tick is counted, and the bar must stand where that many
    // steps lead. No wait on the clock.
    int ticks = 0;
    // Counts the ticks sent by hand and those of the running timer alike, so the expected position
    // depends on the count alone.
    QObject::connect(w.Timer(), &QTimer::timeout, [&] { ++ticks; });
    // Emits the signal by name; in the same thread the connected slots have run by the time the
    // call returns.
    const auto tick = [&] { QMetaObject::invokeMethod(w.Timer(), "timeout"); };
    // 2, 3, ... 40, 2, 3 ...: the bar never rests on the minimum.
    const auto after = [](int n) { return int32_t(2 + (n - 1) % 39); };
    // The cycle is 39 steps long because the wrap lands on 1 + 1 = 2: tick 39 gives 40, tick 40
    // gives 2 and tick 45 gives 7. Going to 45 therefore covers one wrap.
    while (ticks < 45) {
        tick();
        ASSERT_EQ(w.lngValor(), after(ticks)) << "after " << ticks << " ticks";
    }
    // Clearing the flag stops the steps but not the timer.
    w.booAutoIncremento = false;
    const int32_t stopped = w.lngValor();
    const int before = ticks;
    while (ticks < before + 5) tick();
    EXPECT_EQ(w.lngValor(), stopped);
    EXPECT_TRUE(w.Timer()->isActive());
}

TEST_F(ProgressWindow, TimerPeriodDropsTheFraction) {
    w.booAutoIncremento = true;
    w.dblSegundos = 0.1;
    w.show();
    EXPECT_EQ(w.Timer()->interval(), 100);
    w.Descargar(false);
    EXPECT_FALSE(w.Timer()->isActive());
    // The period is worked out when the window is shown, so the new value is set while it is
    // closed.
    w.dblSegundos = 0.3;
    w.show();
    EXPECT_EQ(w.Timer()->interval(), 300);
}

TEST_F(ProgressWindow, FastFinishRunsTheBarToItsEnd) {
    w.lngMinimo = 1;
    w.lngMaximo = 40;
    w.booHabilitarCancelar = true;
    w.booAutoReverse = true;
    showAt(17);
    std::vector<int> values;
    // Connected after the bar is placed at 17, so that jump is not among the recorded values.
    QObject::connect(w.Pgb(), &QProgressBar::valueChanged, [&](int v) { values.push_back(v); });
    w.Descargar(true);
    std::vector<int> expected;
    // The fast finish passes through every value up to the maximum and stops there, although the
    // wrap flag was on when it began.
    for (int v = 18; v <= 40; ++v) expected.push_back(v);
    EXPECT_EQ(values, expected);
    EXPECT_FALSE(w.booMostrado());
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.cmdCancelar()->isEnabled());
    EXPECT_FALSE(w.booAutoReverse);
}

TEST_F(ProgressWindow, FastFinishEndsWhateverTheIncrement) {
    // Steps of 0 or -3 would never reach the maximum and 1000 would overshoot it, so the finish
    // must not depend on lngIncremento.
    for (int32_t step : {0, -3, 1000}) {
        w.Clear();
        w.lngIncremento = step;
        w.show();
        w.Descargar(true);
        EXPECT_FALSE(w.booMostrado()) << step;
        EXPECT_EQ(w.lngValor(), 100) << step;
    }
    // A range whose maximum is not above its minimum.
    w.Clear();
    w.lngMinimo = 10;
    w.lngMaximo = 5;
    w.show();
    w.Avanzar();
    // With no room between the limits the bar opens at the minimum, and a step leaves it there.
    EXPECT_EQ(w.lngValor(), 10);
    w.Descargar(true);
    EXPECT_FALSE(w.booMostrado());
}

TEST_F(ProgressWindow, PlainUnloadClosesAtOnce) {
    showAt(17);
    w.lngMaximo = 40;
    w.Descargar(false);
    EXPECT_EQ(w.lngValor(), 17);
    EXPECT_FALSE(w.isVisible());
    // After it is closed, steps change nothing.
    w.Avanzar("nada");
    EXPECT_EQ(w.lngValor(), 17);
    EXPECT_TRUE(w.lblMensaje()->text().isEmpty());
}

TEST_F(ProgressWindow, StepsBeforeShowingChangeNothing) {
    w.Avanzar("antes");
    w.Incrementar(10);
    EXPECT_EQ(w.lngValor(), 1);
    EXPECT_TRUE(w.lblMensaje()->text().isEmpty());
}

TEST_F(ProgressWindow, TextsBeforeAndWhileShown) {
    w.strTitulo("Cargando");
    w.strMensaje("Espere");
    w.strCancelar("Cancelar");
    // Texts given before showing are kept aside and reach the labels only when the window is
    // shown; later ones go straight to them.
    EXPECT_TRUE(w.lblTitulo()->text().isEmpty());
    w.show();
    EXPECT_EQ(w.lblTitulo()->text(), "Cargando");
    EXPECT_EQ(w.lblMensaje()->text(), "Espere");
    EXPECT_EQ(w.cmdCancelar()->text(), "Cancelar");
    EXPECT_TRUE(w.lblTitulo()->font().bold());
    w.strMensaje("Casi");
    w.strTitulo("Otro");
    EXPECT_EQ(w.lblMensaje()->text(), "Casi");
    EXPECT_EQ(w.lblTitulo()->text(), "Otro");
}

TEST_F(ProgressWindow, ShowingAgainRunsTheLoadingAgain) {
    showAt(30);
    w.Descargar(false);
    w.lngMinimo = 5;
    w.lngMaximo = 8;
    w.booHabilitarCancelar = true;
    w.show();
    // The new limits are read on showing, and the bar restarts at the minimum instead of the
    // earlier 30.
    EXPECT_EQ(w.lngValor(), 5);
    EXPECT_EQ(w.Pgb()->maximum(), 8);
    EXPECT_TRUE(w.cmdCancelar()->isEnabled());
}

TEST_F(ProgressWindow, EscPressesTheCancelButtonOnlyWhenEnabled) {
    w.show();
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.booCancelarPulsado);

    // The enabling flag is read when the window is shown, hence the close and second show around
    // the change.
    w.Descargar(false);
    w.booHabilitarCancelar = true;
    w.show();
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.booCancelarPulsado);
    // Cancelling only raises the flag; the window stays open until the code that runs the work
    // closes it.
    EXPECT_TRUE(w.booMostrado());
    EXPECT_TRUE(w.isVisible());

    // Lowered by hand so that the mouse click is seen to raise it again.
    w.booCancelarPulsado = false;
    QTest::mouseClick(w.cmdCancelar(), Qt::LeftButton);
    EXPECT_TRUE(w.booCancelarPulsado);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(ProgressWindow, ClearRestoresTheDefaults) {
    w.lngMaximo = 7;
    w.booAutoReverse = true;
    w.dblSegundos = 2;
    w.booCancelarPulsado = true;
    w.strTitulo("x");
    w.show();
    w.Clear();
    EXPECT_FALSE(w.booMostrado());
    EXPECT_EQ(w.lngMaximo, 100);
    EXPECT_FALSE(w.booAutoReverse);
    EXPECT_DOUBLE_EQ(w.dblSegundos, 0.3);
    EXPECT_FALSE(w.booCancelarPulsado);
    // QWidget::show() does nothing to a widget that is already visible, so it is hidden first to
    // make the next show a real one.
    w.hide();
    w.show();
    EXPECT_TRUE(w.lblTitulo()->text().isEmpty());
}
