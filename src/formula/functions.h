// The functions of Fractint's formula language and of its fn slots.
#ifndef VINTAREX_FORMULA_FUNCTIONS_H_
#define VINTAREX_FORMULA_FUNCTIONS_H_

#include <array>
#include <optional>
#include <string>

/// A function of one complex value. The slot functions come first, in
/// Fractint's own order; real, imag and srand are the formula language's
/// alone, fn1 to fn4 call what `function=` put in the slots.
enum class Function {
  kSin,
  kCosxx,
  kSinh,
  kCosh,
  kExp,
  kLog,
  kSqr,
  kRecip,
  kIdent,
  kCos,
  kTan,
  kTanh,
  kCotan,
  kCotanh,
  kFlip,
  kConj,
  kZero,
  kAsin,
  kAsinh,
  kAcos,
  kAcosh,
  kAtan,
  kAtanh,
  kCabs,
  kAbs,
  kSqrt,
  kFloor,
  kCeil,
  kTrunc,
  kRound,
  kOne,
  kReal,
  kImag,
  kSrand,
  kFn1,
  kFn2,
  kFn3,
  kFn4,
};

/// The functions of the four fn slots.
using FunctionSlots = std::array<Function, 4>;

/// The slots after `reset`: sin, sqr, sinh, cosh.
constexpr FunctionSlots kDefaultSlots = {Function::kSin, Function::kSqr,
                                         Function::kSinh, Function::kCosh};

/// The function a formula calls by `name` (in lower case); nothing for a
/// name that is no function of the language.
std::optional<Function> formula_function(const std::string& name);

/// The function a `function=` value names: its first six characters, in
/// any letter case; nothing for a name that is no slot function.
std::optional<Function> slot_function(const std::string& name);

/// The function's name as a formula or function= writes it.
const char* function_name(Function function);

/// The slot an fn function calls, 0 to 3; -1 for any other function.
int slot_of(Function function);

#endif  // VINTAREX_FORMULA_FUNCTIONS_H_
