// A model of Fractint's escape counts for its escape-time types, written
// from the measured rules, to compute the pictures Fractint draws.
#ifndef VINTAREX_TESTING_FRACTINT_ESCAPE_H_
#define VINTAREX_TESTING_FRACTINT_ESCAPE_H_

#include <cstdint>
#include <optional>
#include <string>

#include "fractal_pattern.h"

/// Fractint's escape-time families.
enum class EscapeType {
  kMandel,   // mandel, mandelfp
  kJulia,    // julia, juliafp
  kMandel4,  // mandel4, mandel4fp
  kJulia4,   // julia4, julia4fp
};

/// The family of a type= name; nothing for other types.
std::optional<EscapeType> escape_type(const std::string& name);

/// What decides the escape count of a pixel.
struct EscapeOrbit {
  EscapeType type = EscapeType::kMandel;
  // params=: where a Mandelbrot orbit starts, added to the pixel's point;
  // the constant of a Julia set.
  Point param;
  int32_t maxiter = 150;
};

/// Fractint's escape count of the pixel at `point`, from 1 up to
/// maxiter - 1; 0 when the point does not escape within the steps Fractint
/// makes. The test is |z|^2 >= 4 on every z it checks.
int32_t fractint_escape_count(const EscapeOrbit& orbit, Point point);

#endif  // VINTAREX_TESTING_FRACTINT_ESCAPE_H_
