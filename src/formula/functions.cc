/*
 * Maps names to functions and back through a single table whose two flags say where a name may be
 * used: called in a formula, put in an fn slot, or both. The lookups scan the table and compare
 * names or functions, so nothing depends on the order of its rows.
 */
#include "formula/functions.h"

#include <cctype>

namespace {

struct Named {
  const char* name;
  Function function;
  bool in_formulas;  // callable by name in a formula
  bool in_slots;     // a function= value
};

// A function added to the enum needs a row here, or neither lookup finds it and function_name()
// gives "?". Slot names may have six characters at most, since slot_function() cuts its input to
// that length.
const Named kFunctions[] = {
    {"sin", Function::kSin, true, true},
    {"cosxx", Function::kCosxx, true, true},
    {"sinh", Function::kSinh, true, true},
    {"cosh", Function::kCosh, true, true},
    {"exp", Function::kExp, true, true},
    {"log", Function::kLog, true, true},
    {"sqr", Function::kSqr, true, true},
    {"recip", Function::kRecip, false, true},
    {"ident", Function::kIdent, false, true},
    {"cos", Function::kCos, true, true},
    {"tan", Function::kTan, true, true},
    {"tanh", Function::kTanh, true, true},
    {"cotan", Function::kCotan, true, true},
    {"cotanh", Function::kCotanh, true, true},
    {"flip", Function::kFlip, true, true},
    {"conj", Function::kConj, true, true},
    {"zero", Function::kZero, false, true},
    {"asin", Function::kAsin, true, true},
    {"asinh", Function::kAsinh, true, true},
    {"acos", Function::kAcos, true, true},
    {"acosh", Function::kAcosh, true, true},
    {"atan", Function::kAtan, true, true},
    {"atanh", Function::kAtanh, true, true},
    {"cabs", Function::kCabs, true, true},
    {"abs", Function::kAbs, true, true},
    {"sqrt", Function::kSqrt, true, true},
    {"floor", Function::kFloor, true, true},
    {"ceil", Function::kCeil, true, true},
    {"trunc", Function::kTrunc, true, true},
    {"round", Function::kRound, true, true},
    {"one", Function::kOne, false, true},
    {"real", Function::kReal, true, false},
    {"imag", Function::kImag, true, false},
    {"srand", Function::kSrand, true, false},
    {"fn1", Function::kFn1, true, false},
    {"fn2", Function::kFn2, true, false},
    {"fn3", Function::kFn3, true, false},
    {"fn4", Function::kFn4, true, false},
};

}  // namespace

// The match is exact, so "Sin" finds nothing; the lexer has already put names in lower case. Names
// for slots only, such as "recip", are refused.
std::optional<Function> formula_function(const std::string& name) {
  for (const Named& f : kFunctions) {
    if (f.in_formulas && name == f.name) return f.function;
  }
  return std::nullopt;
}

std::optional<Function> slot_function(const std::string& name) {
  std::string key;
  // "COTANHX" is cut and lowered to "cotanh" and matches, while "sinhx" stays whole at five
  // characters and finds nothing. A name shorter than six characters is taken as it is.
  for (char c : name.substr(0, 6)) {
    key.push_back(
        static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  for (const Named& f : kFunctions) {
    if (f.in_slots && key == f.name) return f.function;
  }
  return std::nullopt;
}

// Ignores both flags, so it also names functions that only one of the two lookups accepts.
const char* function_name(Function function) {
  for (const Named& f : kFunctions) {
    if (f.function == function) return f.name;
  }
  return "?";
}

int slot_of(Function function) {
  switch (function) {
    case Function::kFn1:
      return 0;
    case Function::kFn2:
      return 1;
    case Function::kFn3:
      return 2;
    case Function::kFn4:
      return 3;
    default:
      return -1;
  }
}
