// Fixture of the tests of the books' annulment and deletion: the program's globals over
// temporary local and write databases, the Datos the selection window hands over, invoices
// and rectifications stored directly, the issued book, and a view of a book's grid for the
// received side, whose window is not part of these tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QObject>
#include <QWidget>

#include "app/books/F_PR_FAC_EMI.h"
#include "app/core/tests/app_fixture.h"
#include "app/editors/acciones_libro.h"
#include "platform/collection.h"

// Counts the progress windows shown: one per grid reload.
class ContadorRecargas : public QObject {
public:
    ContadorRecargas();
    ~ContadorRecargas() override;
    bool eventFilter(QObject* o, QEvent* e) override;
    int veces = 0;
};

// A book's grid as the actions see it: given rows, a selected row and the reloads asked for.
class VistaDePrueba : public VistaLibro {
public:
    std::unique_ptr<QWidget> w;
    CollectionPtr datos;
    std::string idioma = "C";
    std::vector<CollectionPtr> filas;
    long seleccionada = 0;
    struct Recarga {
        bool mantener;
        bool libroOculto;
        int codigo;  // CODIGO of the invoice Datos holds under `clave`, 0 when none
    };
    std::vector<Recarga> recargas;
    std::string clave = "RECIBIDAS";

    QWidget& ventanaLibro() override { return *w; }
    CollectionPtr& datosLibro() override { return datos; }
    std::string idiomaLibro() const override { return idioma; }
    long lngNumFilas() override { return long(filas.size()); }
    long lngFilaSeleccionada() override { return seleccionada; }
    CollectionPtr filaLibro(long n) override { return filas[size_t(n - 1)]; }
    void CargarGridDeclaracion(bool mantener) override;
};

class EntornoLibros : public EntornoPrograma {
protected:
    void SetUp() override;
    void TearDown() override;

    static constexpr const char* kNIF = "12345678Z";

    struct Emitida {
        int codigo;
        std::string serie;
        int numero;
        int periodo;
        std::string marcaAnul{}, marcaRect{}, motivo{};
        std::string nif = kNIF;
        int ejercicio = 2003;
    };
    struct Recibida {
        int codigo;
        int numero;
        int periodo;
        std::string marcaAnul{}, marcaRect{};
        std::string serie = "REC";
        std::string nif = kNIF;
        int ejercicio = 2003;
    };
    void emitida(const Emitida& f);
    void recibida(const Recibida& f);
    // A rectification recorded against the issued invoice of code `codEmitida`.
    void rectificada(int codigo, int codEmitida, const std::string& marcaAnul = "");
    // Empties the three invoice tables, the boxes shown and the invoices held in Datos.
    void limpiar();

    // A column of a stored row as text, "NULL" for a null.
    std::string columna(const std::string& tabla, int codigo, const std::string& campo);
    // Every row of the three invoice tables, as text: what "nothing changed" compares.
    std::string volcado();
    // The codes of a table's rows, in code order.
    std::vector<int> codigos(const std::string& tabla);

    // The issued book as the selection window opens it.
    std::unique_ptr<F_PR_FAC_EMI> libro(const std::string& idioma = "C");
    static int codigoDeFila(F_PR_FAC_EMI& w, long fila);
    static std::string textoDeFila(F_PR_FAC_EMI& w, long fila, const char* propiedad);
    // A grid row of the received book for the stored invoice of that code.
    CollectionPtr filaRecibida(int codigo);

    CollectionPtr datos_;
    VistaDePrueba vista_;
};
