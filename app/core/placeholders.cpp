// Stand-ins for the book windows, the period dialog and the VAT-book printers.
#include "app/core/placeholders.h"

#include <QTimer>

#include "platform/msgbox.h"

namespace {

// Shows a "not available" box wherever a book window, the period dialog or a book printer is asked
// for, then reports that nothing was done. The windows put up the box from a zero timer started in
// showEvent and then close themselves; the printers show it directly and return false. Language
// "C" selects the Spanish texts, and any other code, even an empty one, the Basque ones.
bool esCastellano(const std::string& idioma) { return idioma == "C"; }

const char* titulo(const std::string& idioma, const char* cas, const char* eus) {
    return esCastellano(idioma) ? cas : eus;
}

void avisar(const std::string& idioma, const std::string& titulo) {
    ui::MsgBox(strTextoNoDisponible(idioma), ui::OKOnly | ui::Information, titulo);
}

}  // namespace

std::string strTextoNoDisponible(const std::string& p_strIdioma) {
    return esCastellano(p_strIdioma) ? "Esta parte del programa aún no está disponible."
                                     : "Programaren zati hau ez dago oraindik erabilgarri.";
}

VentanaLibroPendiente::VentanaLibroPendiente(const char* p_strNombre,
                                             const char* p_strTituloCas,
                                             const char* p_strTituloEus, QWidget* padre)
    : QWidget(padre, Qt::Window), strTituloCas_(p_strTituloCas), strTituloEus_(p_strTituloEus) {
    setObjectName(p_strNombre);
    // Closing only hides the window, so whoever holds it can still read its members or show it
    // again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(400, 120);
}

void VentanaLibroPendiente::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Set on showing because the constructor is not given the language: strIdioma must be set
    // before the window is shown.
    setWindowTitle(titulo(strIdioma, strTituloCas_, strTituloEus_));
    // Once the modal loop runs: the box, then the window closes as its own "Salir" would.
    QTimer::singleShot(0, this, [this] {
        avisar(strIdioma, windowTitle().toStdString());
        close();
    });
}

F_PR_FAC_REC::F_PR_FAC_REC(QWidget* padre)
    : VentanaLibroPendiente("F_PR_FAC_REC", "Libro de facturas recibidas",
                            "Jasotako fakturen liburua", padre) {}

F_SEL_PERIODO::F_SEL_PERIODO(QWidget* padre) : QDialog(padre) {
    setObjectName("F_SEL_PERIODO");
    setModal(true);
    resize(300, 120);
}

void F_SEL_PERIODO::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    setWindowTitle(titulo(strIdioma, "Período", "Aldia"));
    // The zero delay lets showEvent return before the box opens, and with this as the timer's
    // context the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, this, [this] {
        avisar(strIdioma, windowTitle().toStdString());
        // Cleared before reject() ends the dialog, so a caller that reads the flag afterwards
        // finds no accepted period.
        booAceptar = false;
        reject();
    });
}

bool clsLstEmitidasRectificadas::booImprimirLstEmitidasRectificadas() {
    avisar(strIdioma, titulo(strIdioma, "Libro de IVA de facturas emitidas y rectificativas",
                             "Igorritako eta zuzentzaile fakturen BEZ liburua"));
    // False tells the caller that the book was not printed, once the user has closed the box.
    return false;
}

bool clsLstRecibidas::booImprimirLstRecibidas() {
    avisar(strIdioma, titulo(strIdioma, "Libro de IVA de facturas recibidas",
                             "Jasotako fakturen BEZ liburua"));
    return false;
}
