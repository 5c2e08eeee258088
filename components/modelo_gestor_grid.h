// The model behind the grid helper's view, shared by the grid helper's files: the rows of
// the grid kept lean in blocks of bytes, and the texts the view shows of them.
#pragma once

#include <QAbstractTableModel>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/currency.h"
#include "platform/variant.h"

namespace gestor_grid {

enum class Tipo { Texto, Entero, Importe, Logico };

QString qs(const std::string& s);
std::string mayusculas(std::string s);
std::string importeEnGrid(const Currency& c, int decimales);

}  // namespace gestor_grid

// The grid helper's files see these as the names of their own.
using namespace gestor_grid;

// The rows, each one record of its cells in blocks of bytes: a fixed slot per column (a whole
// number, an amount's ten-thousandths, a flag, or where the column's text ends), then the
// texts one after another. Texts for the view are made only for the cells it paints. Rows
// read but not yet handed to the view wait after the shown ones.
class ModeloGestorGrid : public QAbstractTableModel {
public:
    struct Col {
        Tipo tipo = Tipo::Texto;
        int decimales = 2;
        bool fecha = false;
        QString titulo;
        Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter;
        int ancho = 0;       // as defined, pixels
        uint32_t hueco = 0;  // where its slot starts in a row
        int previo = -1;     // the text column before it, whose end is where its text starts
    };

    explicit ModeloGestorGrid(QObject* padre) : QAbstractTableModel(padre) {}

    int rowCount(const QModelIndex& p = QModelIndex()) const override {
        return p.isValid() ? 0 : int(visibles);
    }
    int columnCount(const QModelIndex& p = QModelIndex()) const override {
        return p.isValid() ? 0 : int(cols.size());
    }
    QVariant data(const QModelIndex& i, int role) const override {
        if (!i.isValid() || size_t(i.row()) >= visibles || size_t(i.column()) >= cols.size())
            return {};
        const size_t c = size_t(i.column());
        const Col& col = cols[c];
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(col.alineacion);
        if (role != Qt::DisplayRole) return {};
        const char* f = filas[size_t(i.row())];
        switch (col.tipo) {
        case Tipo::Importe:
            return qs(
                importeEnGrid(Currency::fromRaw(leer<int64_t>(f, col.hueco)), col.decimales));
        case Tipo::Entero: return QString::number(leer<int32_t>(f, col.hueco));
        case Tipo::Logico: return f[col.hueco] ? QStringLiteral("X") : QString();
        case Tipo::Texto: {
            const std::string_view t = texto(f, c);
            return QString::fromUtf8(t.data(), qsizetype(t.size()));
        }
        }
        return {};
    }
    QVariant headerData(int seccion, Qt::Orientation o, int role) const override {
        if (o == Qt::Horizontal && role == Qt::DisplayRole && seccion >= 0
            && size_t(seccion) < cols.size())
            return cols[size_t(seccion)].titulo;
        return QAbstractTableModel::headerData(seccion, o, role);
    }

    // Places the slots of the columns; called once the columns are known.
    void disponer() {
        uint32_t h = 0;
        int previo = -1;
        for (size_t i = 0; i < cols.size(); ++i) {
            Col& c = cols[i];
            c.hueco = h;
            c.previo = previo;
            if (c.tipo == Tipo::Texto) previo = int(i);
            h += c.tipo == Tipo::Importe ? 8 : c.tipo == Tipo::Logico ? 1 : 4;
        }
        fijo = h;
        nueva.assign(fijo, '\0');
    }

    // The row being read: fill the slots and append the texts in column order, then guardar.
    void empezarFila() { nueva.resize(fijo); }
    template <class T> void poner(size_t c, T v) {
        std::memcpy(&nueva[cols[c].hueco], &v, sizeof v);
    }
    std::string& textos() { return nueva; }  // append a text column's text here, then cerrar
    void cerrarTexto(size_t c) { poner<uint32_t>(c, uint32_t(nueva.size() - fijo)); }
    void guardar() {
        const size_t n = nueva.size();
        if (bloques.empty() || libre < n) {
            // Blocks grow with the grid up to 1 MiB (4 KiB << 8), so a few rows take little
            // and many rows few blocks.
            const size_t tam = std::max(n, size_t(4096) << std::min<size_t>(bloques.size(), 8));
            bloques.emplace_back(new char[tam]);
            usado = 0;
            libre = tam;
        }
        char* destino = bloques.back().get() + usado;
        std::memcpy(destino, nueva.data(), n);
        usado += n;
        libre -= n;
        filas.push_back(destino);
    }

    size_t pendientes() const { return filas.size() - visibles; }
    size_t numFilas() const { return visibles; }

    // The cell as the row's instance holds it.
    Variant celda(size_t fila, size_t c) const {
        const char* f = filas[fila];
        const Col& col = cols[c];
        switch (col.tipo) {
        case Tipo::Importe: return Variant(Currency::fromRaw(leer<int64_t>(f, col.hueco)));
        case Tipo::Entero: return Variant(leer<int32_t>(f, col.hueco));
        case Tipo::Logico: return Variant(f[col.hueco] != 0);
        case Tipo::Texto: return Variant(std::string(texto(f, c)));
        }
        return {};
    }

    void vaciar() {
        beginResetModel();
        filas.clear();
        filas.shrink_to_fit();
        bloques.clear();
        usado = libre = 0;
        visibles = 0;
        endResetModel();
    }
    // The rows read since the last call go to the view.
    void anadir() {
        if (filas.size() == visibles) return;
        beginInsertRows(QModelIndex(), int(visibles), int(filas.size()) - 1);
        visibles = filas.size();
        endInsertRows();
    }
    void titulosCambiados() {
        if (!cols.empty()) emit headerDataChanged(Qt::Horizontal, 0, int(cols.size()) - 1);
    }

    std::vector<Col> cols;

private:
    template <class T> static T leer(const char* f, uint32_t hueco) {
        T v;
        std::memcpy(&v, f + hueco, sizeof v);
        return v;
    }
    // A text column's text: from the end of the text column before it to its own end.
    std::string_view texto(const char* f, size_t c) const {
        const int p = cols[c].previo;
        const uint32_t desde = p < 0 ? 0 : leer<uint32_t>(f, cols[size_t(p)].hueco);
        return std::string_view(f + fijo + desde, leer<uint32_t>(f, cols[c].hueco) - desde);
    }

    uint32_t fijo = 0;  // bytes of the slots, where a row's texts begin
    std::string nueva;  // the row being read, reused for every row
    std::vector<std::unique_ptr<char[]>> bloques;
    size_t usado = 0, libre = 0;  // in the last block
    std::vector<const char*> filas;
    size_t visibles = 0;
};
