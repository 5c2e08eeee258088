// Creation of library classes by class identifier (in place of component registration).
#pragma once

#include <functional>
#include <string>

#include "platform/error.h"
#include "platform/variant.h"

namespace registry {

using Factory = std::function<ObjectPtr()>;

// Registers a class under its class identifier (braces and case ignored) and program name.
void registerClass(const std::string& classId, const std::string& progId, Factory factory);
// Creates by class identifier or program name; raises error 429 when unknown.
ObjectPtr create(const std::string& classIdOrProgId);
bool isRegistered(const std::string& classIdOrProgId);

// Typed creation: the object must implement T, else error 13.
template <class T> std::shared_ptr<T> createAs(const std::string& id) {
    auto o = std::dynamic_pointer_cast<T>(create(id));
    if (!o) throw VbError(13, "Type mismatch");
    return o;
}

// Static registration: `static registry::Registrar r("{GUID}", "Lib.Class", [] { ... });`
struct Registrar {
    Registrar(const std::string& classId, const std::string& progId, Factory factory) {
        registerClass(classId, progId, std::move(factory));
    }
};

}  // namespace registry
