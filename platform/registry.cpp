// Class registry: factories of library classes by class identifier or program name.
#include "platform/registry.h"

#include <map>

#include "platform/error.h"

namespace registry {
namespace {

// Identifiers compare without braces, surrounding blanks or case.
std::string normalise(const std::string& id) {
    std::string out;
    out.reserve(id.size());
    for (char c : id) {
        if (c == '{' || c == '}') continue;
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        out += c;
    }
    size_t b = out.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    size_t e = out.find_last_not_of(" \t");
    return out.substr(b, e - b + 1);
}

// Built on first use, so that static Registrars of any library may run in any order.
std::map<std::string, Factory>& table() {
    static std::map<std::string, Factory> t;
    return t;
}

}  // namespace

void registerClass(const std::string& classId, const std::string& progId, Factory factory) {
    if (!factory) return;
    if (std::string id = normalise(classId); !id.empty()) table()[id] = factory;
    if (std::string id = normalise(progId); !id.empty()) table()[id] = std::move(factory);
}

ObjectPtr create(const std::string& classIdOrProgId) {
    auto it = table().find(normalise(classIdOrProgId));
    if (it == table().end()) vbRaise(vberr::ClassNotRegistered);
    ObjectPtr o = it->second();
    if (!o) vbRaise(vberr::ClassNotRegistered);
    return o;
}

bool isRegistered(const std::string& classIdOrProgId) {
    std::string id = normalise(classIdOrProgId);
    return !id.empty() && table().count(id) != 0;
}

}  // namespace registry
