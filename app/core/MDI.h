// The main window: a frame holding the selection window, the main loop that runs until the
// selection window reports it has ended, and the refusal of the user's close.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QMainWindow>

class QMdiArea;
class QCloseEvent;
class QPaintEvent;

// What the main window needs of its selection window.
class VentanaSeleccion {
public:
    virtual ~VentanaSeleccion() = default;
    virtual QWidget* ventana() = 0;
    virtual void strNifDeclarante(const std::string& p_strValor) = 0;
    virtual void strIdioma(const std::string& p_strValor) = 0;
    // True once the window has been unloaded.
    virtual bool booTerminado() const = 0;
};

using FabricaSeleccion = std::function<std::unique_ptr<VentanaSeleccion>(QWidget* padre)>;
// The factory the main window uses; F_SEL_FAC unless another is installed (tests).
void instalarFabricaSeleccion(FabricaSeleccion fabrica);
std::unique_ptr<VentanaSeleccion> crearVentanaSeleccion(QWidget* padre);

class MDI : public QMainWindow {
    Q_OBJECT
public:
    MDI();
    ~MDI() override;

    std::string strNifDeclarante;
    std::string strIdioma;

    // Shows the frame and waits until it has been painted.
    void MostrarMarco();
    // Shows the frame if it is not yet, then runs its load, which returns when the selection
    // window has ended.
    void Mostrar();
    // The close request: True cancels it. A close by the user shows "PAN" 4 and is refused.
    bool Form_QueryUnload(bool p_booDelUsuario);
    VentanaSeleccion* seleccion() const { return seleccion_.get(); }
    QMdiArea* area() const { return area_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Form_Load();
    std::string strNombre_;
    QMdiArea* area_;
    std::unique_ptr<VentanaSeleccion> seleccion_;
    bool booIcono_ = false;
    bool booMarco_ = false;
    bool booPintado_ = false;
};
