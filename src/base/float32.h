// Rounding to single precision that the optimizer keeps.
#ifndef VINTAREX_BASE_FLOAT32_H_
#define VINTAREX_BASE_FLOAT32_H_

/// `value` rounded to the nearest float. A plain conversion is not enough
/// where the rounding decides a result: GCC 12's vectoriser may carry a
/// float result on in double precision (C++ has no
/// -fexcess-precision=standard there). An empty asm that takes the float in
/// a register, or else a volatile, makes the rounded value the only one
/// there is.
inline float to_float32(double value) {
  float rounded = static_cast<float>(value);
#if defined(__GNUC__) && defined(__x86_64__)
  asm("" : "+x"(rounded));
#else
  volatile float stored = rounded;
  rounded = stored;
#endif
  return rounded;
}

#endif  // VINTAREX_BASE_FLOAT32_H_
