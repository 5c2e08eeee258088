// Variant value of the system: Empty, Null, Missing, typed scalars, objects and collections.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/currency.h"
#include "platform/date.h"
#include "platform/small_text.h"

// Base of every object a variant or a collection can hold (library classes, window objects).
class Object {
public:
    virtual ~Object() = default;
};
using ObjectPtr = std::shared_ptr<Object>;

class Collection;
using CollectionPtr = std::shared_ptr<Collection>;

enum class VarType {
    Empty,
    Null,
    Missing,
    Boolean,
    Integer,
    Long,
    Double,
    Currency,
    Date,
    String,
    Object,
    Collection
};

class Variant {
public:
    Variant() = default;  // Empty
    Variant(bool b) : v_(b) {}
    Variant(int16_t i) : v_(i) {}  // Integer
    Variant(int32_t l) : v_(l) {}  // Long
    Variant(double d) : v_(d) {}
    Variant(Currency c) : v_(c) {}
    Variant(Date d) : v_(d) {}
    Variant(const std::string& s) : v_(SmallText(s)) {}
    Variant(std::string_view s) : v_(SmallText(s)) {}
    Variant(const char* s) : v_(SmallText(s ? std::string_view(s) : std::string_view())) {}
    Variant(ObjectPtr o) : v_(std::move(o)) {}
    Variant(CollectionPtr c) : v_(std::move(c)) {}
    // Any shared object converts to an Object variant.
    template <class T, class = std::enable_if_t<
                           std::is_base_of_v<Object, T> && !std::is_same_v<T, Collection>>>
    Variant(std::shared_ptr<T> o) : v_(ObjectPtr(std::move(o))) {}
    Variant(int64_t) = delete;  // say Long or Currency explicitly
    Variant(long long) = delete;

    static Variant null();
    static Variant missing();

    VarType type() const;
    bool isEmpty() const { return type() == VarType::Empty; }
    bool isNull() const { return type() == VarType::Null; }
    bool isMissing() const { return type() == VarType::Missing; }
    bool isNumeric() const;  // Boolean, Integer, Long, Double, Currency (and Empty)
    bool isObject() const { return type() == VarType::Object; }
    bool isCollection() const { return type() == VarType::Collection; }
    bool isString() const { return type() == VarType::String; }

    // Conversions by the system's rules. A string converts when it reads as a number
    // ("." or "," as decimal point); Empty converts to 0, "" or False; Null and objects raise
    // error 13 (type mismatch); a value outside the target's range raises error 6 (overflow);
    // fractions to whole numbers round half to even.
    bool toBool() const;
    int16_t toInteger() const;
    int32_t toLong() const;
    double toDouble() const;
    Currency toCurrency() const;
    Date toDate() const;
    // Text form: numbers with "." point and no grouping (amounts as Currency::toDbText),
    // dates "DD/MM/YYYY", Booleans "True"/"False", Empty "", Null raises error 94.
    std::string toString() const;
    ObjectPtr toObject() const;          // error 424 unless an Object
    CollectionPtr toCollection() const;  // error 424 unless a Collection

    // Typed access without conversion (nullptr when the variant holds another type); a text
    // is held as a SmallText.
    template <class T> const T* get() const { return std::get_if<T>(&v_); }
    // The same for changing the value in place (a reused row overwrites its texts).
    template <class T> T* get() { return std::get_if<T>(&v_); }

    // Whether the variant holds a T without conversion (a text for std::string).
    template <class T> bool holds() const {
        if constexpr (std::is_same_v<T, std::string>)
            return std::holds_alternative<SmallText>(v_);
        else
            return std::holds_alternative<T>(v_);
    }

    // Equality of type and value (strings compared exactly).
    bool operator==(const Variant& o) const;

private:
    struct NullTag {
        bool operator==(const NullTag&) const { return true; }
    };
    struct MissingTag {
        bool operator==(const MissingTag&) const { return true; }
    };
    std::variant<std::monostate, NullTag, MissingTag, bool, int16_t, int32_t, double, Currency,
                 Date, SmallText, ObjectPtr, CollectionPtr>
        v_;
};

// The system's name for a type ("Empty", "Null", "Boolean", "Integer", "Long", "Double",
// "Currency", "Date", "String", "Object", "Collection", "Missing"), as TypeName gives it.
std::string typeName(const Variant& v);
