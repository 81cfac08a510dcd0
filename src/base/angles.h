// The angle constants of the placement and of Fractint's rotated views.
#ifndef VINTAREX_BASE_ANGLES_H_
#define VINTAREX_BASE_ANGLES_H_

/// pi, the double nearest to it: the value of 4 atan(1).
constexpr double kPi = 3.14159265358979323846;

/// Degrees in one radian, computed as 45 / atan(1) with atan(1) = pi / 4
/// exactly, so that the placement keeps its last digit.
constexpr double kRadToDeg = 45.0 / (kPi / 4);

#endif  // VINTAREX_BASE_ANGLES_H_
