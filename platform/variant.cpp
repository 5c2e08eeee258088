// Variant: the system's conversions between Empty, Null, numbers, amounts, dates and texts.
#include "platform/variant.h"

#include <charconv>
#include <cmath>

#include "platform/collection.h"
#include "platform/error.h"
#include "platform/text.h"

namespace {

// Up to 15 significant digits, "." point, no exponent, trailing zeros dropped.
std::string formatDouble(double d) {
    // Infinity and NaN have no digits to lay out, so they are raised before to_chars would write
    // them as words.
    if (!std::isfinite(d)) vbRaise(vberr::Overflow);
    // Negative zero compares equal to 0 as well, so "-0" is never written.
    if (d == 0) return "0";
    char buf[64];
    // One digit before the point and 14 after it make 15 significant digits, which hides binary
    // noise: 0.1 + 0.2 comes out as 3.00000000000000e-01 and ends as "0.3".
    auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific, 14);
    std::string_view sci(buf, res.ptr - buf);
    bool negative = sci.front() == '-';
    if (negative) sci.remove_prefix(1);
    size_t ePos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, ePos))
        if (c != '.') digits += c;
    int exponent = 0;
    // from_chars does not accept a plus sign, so it is stepped over; a minus is left for it to
    // read.
    std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+'), sci.data() + sci.size(),
                    exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // digits = d1 d2 ... with the point after d1 shifted by `exponent`.
    std::string out;
    // For 1234.5 the digits are "12345" and the exponent 3, so four digits go before the point.
    // For 0.05 this is -1, giving "0.", one zero and "5"; for 1500, "15" gets two zeros added.
    int pointAfter = exponent + 1;  // digits before the point
    if (pointAfter <= 0) {
        out = "0." + std::string(static_cast<size_t>(-pointAfter), '0') + digits;
    } else if (static_cast<size_t>(pointAfter) >= digits.size()) {
        out = digits + std::string(pointAfter - digits.size(), '0');
    } else {
        out = digits.substr(0, pointAfter) + "." + digits.substr(pointAfter);
    }
    return negative ? "-" + out : out;
}

// Half-to-even rounding of a double into [lo, hi]; outside is an overflow.
int64_t roundToRange(double d, int64_t lo, int64_t hi) {
    // Every comparison with NaN is false, so it would pass the range test below and reach a cast
    // with no defined result.
    if (std::isnan(d)) vbRaise(vberr::Overflow);
    // Uses the current rounding mode, by default half to even: 2.5 gives 2 and 3.5 gives 4.
    double r = std::nearbyint(d);
    // The limits are tested after rounding: for an Integer 32767.4 fits, but 32767.5 becomes 32768
    // and overflows.
    if (r < static_cast<double>(lo) || r > static_cast<double>(hi)) vbRaise(vberr::Overflow);
    return static_cast<int64_t>(r);
}

int64_t checkRange(int64_t v, int64_t lo, int64_t hi) {
    if (v < lo || v > hi) vbRaise(vberr::Overflow);
    return v;
}

// A whole number in [lo, hi] by the system's rules (fractions half to even).
int64_t toWhole(const Variant& v, int64_t lo, int64_t hi) {
    switch (v.type()) {
    case VarType::Empty: return 0;
    case VarType::Boolean: return *v.get<bool>() ? -1 : 0;
    // Needs no range check, because both callers pass limits that hold every int16_t.
    case VarType::Integer: return *v.get<int16_t>();
    case VarType::Long: return checkRange(*v.get<int32_t>(), lo, hi);
    case VarType::Double: return roundToRange(*v.get<double>(), lo, hi);
    case VarType::Currency:
        // Rounds the raw scaled integer directly, so the amount never passes through a double.
        return checkRange(
            roundedDivide(v.get<Currency>()->raw(), Currency::Scale, Rounding::HalfEven), lo, hi);
    // The time of day takes part in the rounding: a serial of 2.75 gives 3, the next day.
    case VarType::Date: return roundToRange(v.get<Date>()->serial(), lo, hi);
    case VarType::String: {
        // Texts follow the rules of normalizeNumber: "12,5" reads as 12.5 and rounds to 12. The
        // word "True" is not a number here, although toBool accepts it.
        auto n = text::toNumber(v.get<SmallText>()->view());
        if (!n) vbRaise(vberr::TypeMismatch);
        return roundToRange(*n, lo, hi);
    }
    // Null, Missing, objects and collections end here.
    default: vbRaise(vberr::TypeMismatch);
    }
}

// The range of serials that are dates (1/1/100 .. 31/12/9999).
constexpr double kFirstSerial = -657434;
// An excluded limit, one past the serial of 31/12/9999, so that the hours of that last day are
// still accepted.
constexpr double kLastSerial = 2958466;

Date dateOfSerial(double serial) {
    if (!std::isfinite(serial) || serial < kFirstSerial - 1 || serial >= kLastSerial)
        vbRaise(vberr::Overflow);
    return Date(serial);
}

}  // namespace

// Null has no value to convert: toString raises InvalidUseOfNull for it, the other value
// conversions TypeMismatch.
Variant Variant::null() {
    Variant v;
    v.v_ = NullTag{};
    return v;
}

Variant Variant::missing() {
    Variant v;
    v.v_ = MissingTag{};
    return v;
}

// The conversions switch on this and then dereference get without a test, which holds only while
// both orders agree. A new type must take the same place in the alternatives and in VarType.
VarType Variant::type() const {
    // The alternatives are declared in the order of VarType.
    return static_cast<VarType>(v_.index());
}

// Judges the held type, not the content: the text "12" and a Date are not numeric here, unlike in
// text::isNumeric, which reads the text.
bool Variant::isNumeric() const {
    switch (type()) {
    case VarType::Empty:
    case VarType::Boolean:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Double:
    case VarType::Currency: return true;
    default: return false;
    }
}

bool Variant::toBool() const {
    switch (type()) {
    case VarType::Empty: return false;
    case VarType::Boolean: return *get<bool>();
    case VarType::Integer: return *get<int16_t>() != 0;
    case VarType::Long: return *get<int32_t>() != 0;
    case VarType::Double: return *get<double>() != 0;
    case VarType::Currency: return !get<Currency>()->isZero();
    case VarType::Date: return get<Date>()->serial() != 0;
    case VarType::String: {
        std::string_view s = get<SmallText>()->view();
        // The two words are matched without regard to case or outer blanks; any other text must be
        // a number, so "0,0" is false and "abc" is a type mismatch.
        std::string t = text::ucase(text::trim(s));
        if (t == "TRUE") return true;
        if (t == "FALSE") return false;
        auto n = text::toNumber(s);
        if (!n) vbRaise(vberr::TypeMismatch);
        return *n != 0;
    }
    default: vbRaise(vberr::TypeMismatch);
    }
}

int16_t Variant::toInteger() const {
    // The cast loses nothing, since toWhole has already raised for values outside these limits.
    return static_cast<int16_t>(toWhole(*this, INT16_MIN, INT16_MAX));
}

int32_t Variant::toLong() const {
    return static_cast<int32_t>(toWhole(*this, INT32_MIN, INT32_MAX));
}

double Variant::toDouble() const {
    switch (type()) {
    case VarType::Empty: return 0;
    case VarType::Boolean: return *get<bool>() ? -1 : 0;
    case VarType::Integer: return *get<int16_t>();
    case VarType::Long: return *get<int32_t>();
    case VarType::Double: return *get<double>();
    case VarType::Currency: return get<Currency>()->toDouble();
    case VarType::Date: return get<Date>()->serial();
    case VarType::String: {
        auto n = text::toNumber(get<SmallText>()->view());
        if (!n) vbRaise(vberr::TypeMismatch);
        return *n;
    }
    default: vbRaise(vberr::TypeMismatch);
    }
}

Currency Variant::toCurrency() const {
    switch (type()) {
    case VarType::Empty: return Currency();
    case VarType::Boolean: return Currency::fromUnits(*get<bool>() ? -1 : 0);
    case VarType::Integer: return Currency::fromUnits(*get<int16_t>());
    case VarType::Long: return Currency::fromUnits(*get<int32_t>());
    case VarType::Double: return Currency::fromDouble(*get<double>(), Rounding::HalfEven);
    case VarType::Currency: return *get<Currency>();
    case VarType::Date: return Currency::fromDouble(get<Date>()->serial(), Rounding::HalfEven);
    case VarType::String: {
        // Read from the text itself, so no binary fraction creeps into the amount.
        auto norm = text::normalizeNumber(get<SmallText>()->view());
        if (!norm) vbRaise(vberr::TypeMismatch);
        // The form of the text was settled by normalizeNumber, so a failure at this point is
        // reported as an amount out of range, not as a type mismatch.
        auto c = Currency::parse(*norm, Rounding::HalfEven);
        if (!c) vbRaise(vberr::Overflow);
        return *c;
    }
    default: vbRaise(vberr::TypeMismatch);
    }
}

Date Variant::toDate() const {
    switch (type()) {
    case VarType::Empty: return Date();
    case VarType::Date: return *get<Date>();
    case VarType::String: {
        // Texts go to Date::parse only; this method does not try them as serial numbers.
        auto d = Date::parse(get<SmallText>()->str());
        if (!d) vbRaise(vberr::TypeMismatch);
        return *d;
    }
    case VarType::Boolean:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Double:
    case VarType::Currency: return dateOfSerial(toDouble());
    default: vbRaise(vberr::TypeMismatch);
    }
}

std::string Variant::toString() const {
    switch (type()) {
    case VarType::Empty: return "";
    case VarType::Null: vbRaise(vberr::InvalidUseOfNull);
    // Fixed English words, which toBool reads back.
    case VarType::Boolean: return *get<bool>() ? "True" : "False";
    case VarType::Integer: return std::to_string(*get<int16_t>());
    case VarType::Long: return std::to_string(*get<int32_t>());
    case VarType::Double: return formatDouble(*get<double>());
    case VarType::Currency: return get<Currency>()->toDbText();
    case VarType::Date: return get<Date>()->toDisplay();
    case VarType::String: return get<SmallText>()->str();
    default: vbRaise(vberr::TypeMismatch);
    }
}

ObjectPtr Variant::toObject() const {
    // Objects and collections are separate alternatives, so a Variant holding a collection is
    // refused here, and one holding an object is refused by toCollection.
    if (const ObjectPtr* o = get<ObjectPtr>()) return *o;
    vbRaise(vberr::ObjectRequired);
}

CollectionPtr Variant::toCollection() const {
    if (const CollectionPtr* c = get<CollectionPtr>()) return *c;
    vbRaise(vberr::ObjectRequired);
}

// The held types must match before the values are compared, so an Integer 1 and a Long 1 are not
// equal.
bool Variant::operator==(const Variant& o) const { return v_ == o.v_; }

std::string typeName(const Variant& v) {
    switch (v.type()) {
    case VarType::Empty: return "Empty";
    case VarType::Null: return "Null";
    case VarType::Missing: return "Missing";
    case VarType::Boolean: return "Boolean";
    case VarType::Integer: return "Integer";
    case VarType::Long: return "Long";
    case VarType::Double: return "Double";
    case VarType::Currency: return "Currency";
    case VarType::Date: return "Date";
    case VarType::String: return "String";
    case VarType::Object: return "Object";
    case VarType::Collection: return "Collection";
    }
    // Reached only when type() gives a value outside the cases above.
    return "";
}
