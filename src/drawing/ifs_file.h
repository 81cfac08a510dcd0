// Fractint's IFS files: named entries of affine maps of the plane or of
// space, each with the probability the chaos game picks it.
#ifndef VINTAREX_DRAWING_IFS_FILE_H_
#define VINTAREX_DRAWING_IFS_FILE_H_

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/error.h"

/// One map of the plane, (x, y) -> (a x + b y + e, c x + d y + f), and its
/// probability p, as single-precision numbers the way Fractint reads them.
struct IfsMap {
  float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, p = 0;
};

/// One map of space: x' = m0 x + m1 y + m2 z + m9, y' = m3 x + m4 y + m5 z +
/// m10, z' = m6 x + m7 y + m8 z + m11; and its probability p.
struct IfsMap3d {
  std::array<float, 12> m{};
  float p = 0;
};

/// An entry's maps: of the plane, or of space where the entry's first line
/// says "(3d)"; the other list is empty.
struct IfsMaps {
  std::vector<IfsMap> plane;
  std::vector<IfsMap3d> space;
};

/// The most maps an entry may hold.
constexpr size_t kMostIfsMaps = 256;

/// The maps of the entry `name` (without regard to letter case) of the IFS
/// file text `text`; nothing when the text has no such entry; or the error
/// that says why they cannot be read: a word that is no number, a count of
/// numbers that is not 7 (13 in space) for each map, no map or too many, no
/// closing brace.
Result<std::optional<IfsMaps>> read_ifs(const std::string& text,
                                        const std::string& name);

/// Fractint's fern, which it draws when its own IFS file is not found.
std::vector<IfsMap> fractint_fern();

#endif  // VINTAREX_DRAWING_IFS_FILE_H_
