// Observer pattern operation sets iObserver and iObservable: empty bodies, meant to be
// implemented by the classes that take part.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/variant.h"

class iObserver : public Object {
public:
    static constexpr const char* ClassId = "{8D408BB8-1AF2-4109-B524-A11F124E4599}";
    static constexpr const char* ProgId = "KESTRO_GENERAL.iObserver";

    virtual void obsUpdate(const Variant& /*p_varDatos*/ = Variant(int16_t{0})) {}
};

class iObservable : public Object {
public:
    static constexpr const char* ClassId = "{06FE5108-097C-400A-91C6-8FC70C93CADC}";
    static constexpr const char* ProgId = "KESTRO_GENERAL.iObservable";

    virtual void addObserver(const std::shared_ptr<iObserver>& /*p_obs*/,
                             const std::string& /*p_strClave*/) {}
    virtual void deleteObserver(const std::shared_ptr<iObserver>& /*p_obj*/,
                                const std::string& /*p_strClave*/) {}
    virtual void deleteObservers() {}
    virtual int16_t countObserver() { return 0; }
    virtual void setChanged() {}
    virtual void clearChanged() {}
    virtual bool hasChanged() { return false; }
    virtual void notifyObservers(const Variant& /*p_varDatos*/ = Variant(int16_t{0})) {}
};
