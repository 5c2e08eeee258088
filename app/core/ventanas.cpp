// Registry of the book windows that the selection window opens.
#include "app/core/ventanas.h"

#include <map>

#include <QWidget>

namespace ventanas {

namespace {

std::map<std::string, FabricaLibro>& fabricas() {
    static std::map<std::string, FabricaLibro> f;
    return f;
}

}  // namespace

void registrarLibro(const std::string& p_strTipo, FabricaLibro p_Fabrica) {
    fabricas()[p_strTipo] = std::move(p_Fabrica);
}

std::unique_ptr<QWidget> crearLibro(const std::string& p_strTipo, const AperturaLibro& p_Datos) {
    auto it = fabricas().find(p_strTipo);
    if (it == fabricas().end() || !it->second) return nullptr;
    return it->second(p_Datos);
}

void olvidarLibros() { fabricas().clear(); }

}  // namespace ventanas
