// Run-time error of the system: a number and a description, shown as "[n]:description".
#pragma once

#include <stdexcept>
#include <string>

class VbError : public std::runtime_error {
public:
    VbError(long number, const std::string& description)
        : std::runtime_error(description), number_(number), description_(description) {}

    long number() const { return number_; }
    const std::string& description() const { return description_; }
    // "[n]:description", the form the error traps show.
    std::string boxText() const { return "[" + std::to_string(number_) + "]:" + description_; }

private:
    long number_;
    std::string description_;
};

// The error numbers the platform itself raises.
namespace vberr {
constexpr long InvalidCall = 5;           // "Invalid procedure call or argument"
constexpr long Overflow = 6;              // "Overflow"
constexpr long SubscriptRange = 9;        // "Subscript out of range"
constexpr long DivisionByZero = 11;       // "Division by zero"
constexpr long TypeMismatch = 13;         // "Type mismatch"
constexpr long FileNotFound = 53;         // "File not found"
constexpr long PermissionDenied = 70;     // "Permission denied"
constexpr long PathNotFound = 76;         // "Path not found"
constexpr long ObjectNotSet = 91;         // "Object variable or With block variable not set"
constexpr long InvalidUseOfNull = 94;     // "Invalid use of Null"
constexpr long ObjectRequired = 424;      // "Object required"
constexpr long ClassNotRegistered = 429;  // "ActiveX component can't create object"
constexpr long DuplicateKey = 457;        // "This key is already associated with an element..."
}  // namespace vberr

// The platform's description of one of the numbers above ("" for an unknown number).
std::string vbErrorText(long number);
// Throws VbError(number, vbErrorText(number)).
[[noreturn]] void vbRaise(long number);
