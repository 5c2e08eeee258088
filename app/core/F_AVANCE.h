// Progress window: a title, a message, a bar and a cancel button, kept above every window.
// The caller sets it up, shows it (not modally), steps it, and closes it with Descargar.
#pragma once

#include <cstdint>
#include <string>

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

class F_AVANCE : public QWidget {
    Q_OBJECT

public:
    // Passed as a message, keeps the message shown.
    static constexpr const char* strMantenerMensaje = "@@##~%";

    explicit F_AVANCE(QWidget* parent = nullptr);

    // Write-only texts: shown at once while the window is open.
    void strTitulo(const std::string& p_strValor);
    void strCancelar(const std::string& p_strValor);
    void strMensaje(const std::string& p_strValor);

    void Avanzar(const std::string& p_strMensaje = strMantenerMensaje);
    void Incrementar(int32_t p_lngValor, const std::string& p_strMensaje = strMantenerMensaje);
    // Closes the window; with p_booAvanceRapido the bar first runs to its maximum.
    void Descargar(bool p_booAvanceRapido);
    // Every setting and text back to its default; the window counts as not shown.
    void Clear();

    // Settings: the range, cancel button and timer are read when the window is shown, the
    // step and the automatic flags at each step.
    int32_t lngMinimo = 1;
    int32_t lngMaximo = 100;
    int32_t lngIncremento = 1;
    bool booHabilitarCancelar = false;
    bool booAutoReverse = false;
    bool booAutoIncremento = false;
    double dblSegundos = 0.3;
    // Set by the window when the cancel button is pressed; the caller polls it.
    bool booCancelarPulsado = false;

    // Read access for the caller and for tests.
    bool booMostrado() const { return booMostrado_; }
    int32_t lngValor() const { return lngValor_; }
    QProgressBar* Pgb() const { return Pgb_; }
    QPushButton* cmdCancelar() const { return cmdCancelar_; }
    QLabel* lblTitulo() const { return lblTitulo_; }
    QLabel* lblMensaje() const { return lblMensaje_; }
    QTimer* Timer() const { return Timer_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();
    void Timer_Timer();
    void cmdCancelar_Click();
    void setValor(int64_t value);

    std::string strTitulo_;
    std::string strCancelar_;
    std::string strMensaje_;
    bool booMostrado_ = false;
    int32_t lngValor_ = 1;
    // The range as the bar took it when the window was shown.
    int32_t lngMinimoBarra_ = 1;
    int32_t lngMaximoBarra_ = 100;

    QLabel* lblTitulo_;
    QLabel* lblMensaje_;
    QPushButton* cmdCancelar_;
    QProgressBar* Pgb_;
    QTimer* Timer_;
};
