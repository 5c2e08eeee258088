// Formatted text box of the input windows: key filtering by format kind, upper-casing, focus
// colours, a digit budget for numbers applied when the focus leaves, and a Change event.
// The screen manager sets the format members; the windows read and write Text.
#pragma once

#include <cstdint>
#include <string>

#include <QWidget>

class QLineEdit;

class ctlTextBox : public QWidget {
    Q_OBJECT

public:
    explicit ctlTextBox(QWidget* parent = nullptr);
    // Detaches the inner box first: Qt moves the focus out of it while this object is going.
    ~ctlTextBox() override;

    // Alignment codes of intAlineacion.
    enum : int16_t { AlineacionIzquierda = 0, AlineacionDerecha = 1, AlineacionCentrada = 2 };

    bool booTabStop() const;
    void booTabStop(bool p_boovalor);
    // The characters accepted for the current format; empty means any character.
    std::string strCaracteresAceptados() const;
    // Focus to the box, with its selection and colours even when it had the focus already.
    void Enfocar();
    const std::string& strCodigo() const { return strCodigo_; }
    void strCodigo(const std::string& p_strValor);
    int32_t lngCodigo() const;
    std::string Text() const;
    void Text(const std::string& p_strValor);
    void lngMaxLength(int32_t p_lngValor);
    void strToolTipText(const std::string& p_strValor);
    void intAlineacion(int16_t p_intValor);
    bool Enabled() const;
    void Enabled(bool p_boovalor);
    // Colour as the platform codes it: red + green * 256 + blue * 65536.
    int32_t lngBackColor() const;
    void lngBackColor(int32_t p_lngValor);
    void booSigno(bool p_boovalor) { booSigno_ = p_boovalor; }
    // "TEXTO", "NUMERO", "IMPORTE", "CODIGO", "FECHA" or "HORA"; any other value gives "TEXTO".
    void strFormato(const std::string& p_strValor);
    void booMayusculas(bool p_boovalor) { booMayusculas_ = p_boovalor; }

    // Read access to the format members (the screen manager and tests).
    const std::string& strFormato() const { return strFormato_; }
    bool booSigno() const { return booSigno_; }
    bool booMayusculas() const { return booMayusculas_; }

    // The inner text box.
    QLineEdit* txt() const { return txt_; }

    // Public members: plain variables for any holder of the box.
    std::string strValorGotFocus;
    int32_t lngNumeroMaximoDigitos = 0;
    int32_t lngDecimales = 0;
    bool booCualquierCaracter = true;
    bool booAlfabeticos = false;
    bool booDigitos = false;
    bool booEspacios = false;
    std::string strOtrosCaracteres;
    std::string strProhibidos;

signals:
    // The text changed, typed or set.
    void Change();
    void GotFocus();
    void LostFocus();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class TextBoxEdit;
    friend class TextBoxRule;
    // Returns whether the key goes on; `key` may come back replaced (upper case).
    bool txt_KeyPress(char32_t& key) const;
    // The filter's character steps alone (no length): for typed keys and inserted text.
    bool acceptsCharacter(char32_t& key) const;
    // Whether an edit that turns the text into `after` keeps the integer digit budget.
    bool keepsIntegerBudget(const QString& after) const;
    bool keepsIntegerBudget(const QString& after, const QString& before) const;
    bool showsFocusColours() const;
    // The box holds its window's focus (also while the window is hidden: no event comes).
    bool holdsFocus() const;
    void txt_GotFocus();
    void txt_LostFocus();
    void aplicarPresupuestoDigitos();
    void setColours(const QColor& back, const QColor& fore);

    QLineEdit* txt_;
    std::string strFormato_ = "TEXTO";
    bool booSigno_ = false;
    bool booMayusculas_ = false;
    std::string strCodigo_;
    int32_t lngMaxLength_ = 0;
};
