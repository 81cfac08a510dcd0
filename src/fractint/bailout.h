// When Fractint takes an orbit to have escaped: the test bailoutest= names,
// against the bailout.
#ifndef VINTAREX_FRACTINT_BAILOUT_H_
#define VINTAREX_FRACTINT_BAILOUT_H_

#include <optional>
#include <string>

/// The part of z that bailoutest= compares with the bailout.
enum class BailoutTest {
  kMod,   // |z|^2
  kReal,  // (Re z)^2
  kImag,  // (Im z)^2
  kOr,    // (Re z)^2 or (Im z)^2
  kAnd,   // (Re z)^2 and (Im z)^2
  kManh,  // (|Re z| + |Im z|)^2
  kManr,  // (Re z + Im z)^2
};

/// A test and the value it compares with.
struct Bailout {
  BailoutTest test = BailoutTest::kMod;
  double value = 4;
};

/// The test a bailoutest= value names; nothing for a name Fractint does not
/// know.
std::optional<BailoutTest> bailout_test(const std::string& name);

/// Whether z = x + iy has escaped: its tested part is at least the value.
bool escapes(const Bailout& bailout, double x, double y);

#endif  // VINTAREX_FRACTINT_BAILOUT_H_
