// The colour index of an escaped point from where its orbit escaped:
// outside=, decomp= and potential=.
#ifndef VINTAREX_FRACTINT_OUTSIDE_COLOR_H_
#define VINTAREX_FRACTINT_OUTSIDE_COLOR_H_

#include <cstdint>

/// outside= of an entry: how an escaped point's count and escaping z give
/// its index.
struct OutsideRule {
  enum class Kind {
    kIter,    // the count
    kReal,    // count + trunc(Re z) + 7
    kImag,    // count + trunc(Im z) + 7
    kMult,    // trunc(count * (Re z / Im z)), the count when Im z = 0
    kSumm,    // count + trunc(Re z + Im z)
    kAtan,    // trunc(|atan2(Im z, Re z) * atan_colors / pi|)
    kFmod,    // trunc(m * 256 / proximity), m the last |z|^2 below it
    kTdis,    // trunc of the length of the orbit's path
    kNumber,  // one index for every escaped point
  };
  Kind kind = Kind::kIter;
  int32_t number = 0;     // kNumber: the index
  int atan_colors = 256;  // kAtan: the indices of a half turn
  // The index of an orbit rule's result at or below 0 or above maxiter:
  // 0 for entries of releases before 19.61, else 1; 1 in every release
  // for the Mandelbrot and Julia sets drawn by their own loop.
  int out_of_range = 1;
};

/// potential=P0/P1/B: the continuous potential of the escape.
struct Potential {
  double level = 0;    // P0: the index of the zero potential
  double slope = 0;    // P1
  double bailout = 0;  // B: the bailout, when not 0
};

/// The index outside= gives a point that escaped at `count` with z = x + iy,
/// where the orbit's `value` is what tdis and fmod take (its path's length,
/// the last |z|^2 below the proximity). The orbit rules (real to atan, and
/// tdis) give rule.out_of_range for a result at or below 0 or above
/// maxiter.
int64_t outside_index(const OutsideRule& rule, int64_t count, double x,
                      double y, int32_t maxiter, double value = 0,
                      double proximity = 0.01);

/// The value of outside=fmod and inside=fmod where no |z|^2 came below the
/// proximity.
constexpr double kNoFmodValue = 1e20;

/// One fold of decomp=: the sector count doubles at `sectors` (16 to 256)
/// by comparing y with x * tan, and the upper half is reflected onto the
/// lower by (x cos + y sin, x sin - y cos).
struct DecompFold {
  double tan;
  double cos;
  double sin;
};

/// The fold at `sectors`, a power of two from 16 to 256.
DecompFold decomp_fold(int sectors);

/// The index decomp=`sectors` (1 and up) gives the escaping z = x + iy:
/// the sector of its angle among those of the powers of two up to
/// `sectors` (4 at least, 256 at most), numbered so that neighbouring
/// sectors differ by one; from 1 below 256 sectors, from 0 at 256, and
/// above 256 half the index of 256. decomp=2 gives 1 above the real axis,
/// else 2.
int decomp_index(int32_t sectors, double x, double y);

/// The index potential= gives a point whose single-precision potential is
/// `p` (0 for none): the level - sqrt(p) * slope - 1 in single precision,
/// truncated, from 1 to 255.
int potential_index_at(const Potential& potential, float p);

/// The index potential= gives a point that escaped at `count` with
/// z = x + iy: its potential is ln |z|^2 / 2^(count + 2) in single
/// precision, and 0 where that is not above the smallest normal float.
int potential_index(const Potential& potential, int64_t count, double x,
                    double y);

#endif  // VINTAREX_FRACTINT_OUTSIDE_COLOR_H_
