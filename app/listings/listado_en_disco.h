// Where a detail listing's built lines go: a collection of lines, or a spool of compact lines
// in an unnamed temporary file, so that a large year's listing holds no more memory than a
// small one's. The spool is read back in order once the listing has been built.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "app/listings/LineaListado.h"
#include "platform/collection.h"

class DestinoLineas {
public:
    virtual ~DestinoLineas() = default;
    virtual long lineas() const = 0;
    virtual void anadir(const LineaListadoPtr& p_Linea) = 0;
    // Keeps the first p_lngLineas lines only (a query that failed takes its rows back).
    virtual void recortar(long p_lngLineas) = 0;
};

// The lines as items of a collection, as the builders have always given them.
class LineasEnColeccion : public DestinoLineas {
public:
    explicit LineasEnColeccion(Collection& p_col) : col_(p_col) {}
    long lineas() const override { return col_.Count(); }
    void anadir(const LineaListadoPtr& p_Linea) override { col_.Add(Variant(p_Linea)); }
    void recortar(long p_lngLineas) override {
        while (col_.Count() > p_lngLineas) col_.Remove(col_.Count());
    }

private:
    Collection& col_;
};

// The lines written one after another to a temporary file that goes with the object.
// A failure of the file raises a run-time error (61 disk full, 57 any other).
class ListadoEnDisco : public DestinoLineas {
public:
    ListadoEnDisco();
    ~ListadoEnDisco() override;
    ListadoEnDisco(const ListadoEnDisco&) = delete;
    ListadoEnDisco& operator=(const ListadoEnDisco&) = delete;

    long lineas() const override { return lineas_; }
    // Every line of one listing has the same design (the first line's).
    void anadir(const LineaListadoPtr& p_Linea) override;
    void recortar(long p_lngLineas) override;
    // Each line in order, read back into one line object that is reused.
    void recorrer(const std::function<void(const LineaListado&)>& p_Linea);

private:
    [[noreturn]] void fallar() const;
    // Reads the next line into p_Linea; false at the end.
    bool leer(LineaListado& p_Linea);

    std::FILE* fichero_ = nullptr;
    std::shared_ptr<const DisenoLinea> diseno_;
    long lineas_ = 0;
    std::string texto_;  // a line's texts while read back, reused
};
