// Test helper of the input windows: the focus walked round a window's entry order with Tab,
// and back with Shift+Tab, naming each stop; the focus must never rest on a tab bar, where a
// key typed would go nowhere.
#pragma once

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// From the focus as it stands, round `orden` and back to its first stop, both ways: each
// way must stop where `orden` says, in its order. `nombre` names the control with the focus;
// `tab` sends Tab to it (the windows with held keys hand it on their own way).
inline void comprobarVueltaConTab(const std::vector<std::string>& orden,
                                  const std::function<std::string(QWidget*)>& nombre,
                                  const std::function<void(QWidget*)>& tab) {
    std::vector<std::string> vuelta = orden;
    vuelta.push_back(orden.front());
    for (bool adelante : {true, false}) {
        SCOPED_TRACE(adelante ? "Tab" : "Shift+Tab");
        std::vector<std::string> vistos;
        for (size_t i = 0; i < vuelta.size(); ++i) {
            QWidget* foco = QApplication::focusWidget();
            ASSERT_TRUE(foco) << "after " << ::testing::PrintToString(vistos);
            EXPECT_FALSE(qobject_cast<QTabBar*>(foco) || qobject_cast<QTabWidget*>(foco))
                << "after " << ::testing::PrintToString(vistos);
            vistos.push_back(nombre(foco));
            if (i + 1 == vuelta.size()) break;
            if (adelante)
                tab(foco);
            else
                QTest::keyClick(foco, Qt::Key_Backtab, Qt::ShiftModifier);
        }
        if (adelante)
            EXPECT_EQ(vistos, vuelta);
        else
            EXPECT_EQ(vistos, std::vector<std::string>(vuelta.rbegin(), vuelta.rend()));
    }
}
