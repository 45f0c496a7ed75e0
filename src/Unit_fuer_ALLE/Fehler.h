#pragma once
// The three arithmetic errors of the system. Each carries the exact German text
// that the error report shows; callers tell them apart by type.

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

// Common base of every arithmetic error, so a caller can catch all three at once.
class EMathError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Invalid operation: 0/0, inf-inf, 0*inf, inf/inf, square root of a negative number, NaN operand.
class EInvalidOp : public EMathError {
 public:
  EInvalidOp() : EMathError("Ungültige Gleitkommaoperation") {}
};

// A finite nonzero number divided by zero.
class EZeroDivide : public EMathError {
 public:
  EZeroDivide() : EMathError("Gleitkommadivision durch Null") {}
};

// A result beyond the extended range, or a finite value beyond the double range stored as a double.
class EOverflow : public EMathError {
 public:
  EOverflow() : EMathError("Gleitkommaüberlauf") {}
};

// One of the three, as a value: what a computation that stops on an error hands back.
using Gleitkommafehler = std::variant<EInvalidOp, EZeroDivide, EOverflow>;

// The message of a held error.
std::string Meldung(const Gleitkommafehler& fehler);

// The text of the error report: the message, with "." appended when its last byte sorts after ".".
std::string FehlerberichtText(std::string_view meldung);

// Throws a held error again, as the exception of its own type.
[[noreturn]] void Ausloesen(const Gleitkommafehler& fehler);
