// Stand-ins for the book windows.
#include "app/core/placeholders.h"

#include <QTimer>

#include "platform/msgbox.h"

namespace {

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
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(400, 120);
}

void VentanaLibroPendiente::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    setWindowTitle(titulo(strIdioma, strTituloCas_, strTituloEus_));
    // Once the modal loop runs: the box, then the window closes as its own "Salir" would.
    QTimer::singleShot(0, this, [this] {
        avisar(strIdioma, windowTitle().toStdString());
        close();
    });
}

F_PR_FAC_RTF::F_PR_FAC_RTF(QWidget* padre)
    : VentanaLibroPendiente("F_PR_FAC_RTF", "Libro de facturas rectificativas",
                            "Faktura zuzentzaileen liburua", padre) {}
