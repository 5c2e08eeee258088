// The platform's run-time error texts and the raise helper.
#include "platform/error.h"

// Maps run-time error numbers to their fixed texts and throws them as VbError. vbRaise takes its
// description from vbErrorText, so an error raised by number alone carries the standard wording.
// The table also covers numbers that have no vberr constant, such as 52 and 61.
std::string vbErrorText(long number) {
    switch (number) {
    case 5: return "Invalid procedure call or argument";
    case 6: return "Overflow";
    case 7: return "Out of memory";
    case 9: return "Subscript out of range";
    case 11: return "Division by zero";
    case 13: return "Type mismatch";
    case 52: return "Bad file name or number";
    case 53: return "File not found";
    case 54: return "Bad file mode";
    case 55: return "File already open";
    case 57: return "Device I/O error";
    case 58: return "File already exists";
    case 61: return "Disk full";
    case 62: return "Input past end of file";
    case 67: return "Too many files";
    case 68: return "Device unavailable";
    case 70: return "Permission denied";
    case 71: return "Disk not ready";
    case 75: return "Path/File access error";
    case 76: return "Path not found";
    case 91: return "Object variable or With block variable not set";
    case 94: return "Invalid use of Null";
    case 424: return "Object required";
    case 429: return "ActiveX component can't create object";
    case 438: return "Object doesn't support this property or method";
    case 449: return "Argument not optional";
    case 457: return "This key is already associated with an element of this collection";
    default: return "";
    }
}

// An unlisted number is still thrown, with an empty description: vbRaise(1000) gives the boxText
// "[1000]:".
void vbRaise(long number) { throw VbError(number, vbErrorText(number)); }
