// The orbit Fractint's colours write out for an escape-time entry that no
// pattern draws: its formula's or its type's, checked to fit POV-Ray's
// functions, with the period check Fractint makes.
#ifndef VINTAREX_CONVERSION_WRITTEN_ORBIT_H_
#define VINTAREX_CONVERSION_WRITTEN_ORBIT_H_

#include <optional>
#include <string>

#include "base/diagnostics.h"
#include "base/error.h"
#include "base/text_file.h"
#include "conversion/pigment_choice.h"
#include "fractint/corners.h"
#include "fractint/entry.h"
#include "fractint/fractal_type.h"
#include "fractint/type_formula.h"
#include "settings/search_places.h"
#include "settings/settings.h"

/// The orbit of `entry` of `type` under `rule` in the view with `corners`
/// on a screen of `screen` pixels, where it is written out (nothing where
/// a pattern draws it): the formula found in `folders` through
/// `read_file`, or the built-in type `builtin`. It stops where it comes
/// back to a value it held, unless the entry turns that check off, or the
/// orbit colours a stop by a value of its own, as Newton's basins stop
/// where they settle. The error of a formula that cannot be found or read,
/// or of an orbit that cannot be written out.
Result<std::optional<Orbit>> written_orbit(
    const fractint::Entry& entry, const FractalType& type,
    const ColorRule& rule, const TypeEntry* builtin, const Corners& corners,
    const ImageSize& screen, const FractintFolders& folders,
    const FileReader& read_file, Diagnostics& notes);

/// The orbit of `entry` as Fractint iterates it, as written_orbit() finds
/// it, where a pattern draws it too; nothing where it cannot be read or
/// maxiter is under 2.
std::optional<Orbit> iterated_orbit(
    const fractint::Entry& entry, const FractalType& type,
    const ColorRule& rule, const TypeEntry* builtin, const Corners& corners,
    const ImageSize& screen, const FractintFolders& folders,
    const FileReader& read_file);

/// `orbit` of the entry `name` written out under `rule`, with its plan
/// (without the period check where that alone keeps it from fitting); the
/// error where it cannot be written out. An orbit slow to render is told
/// in `notes`.
Result<WrittenOrbit> planned_orbit(Orbit orbit, const ColorRule& rule,
                                   const std::string& name, Diagnostics& notes);

/// The plan of `orbit` written out under `rule`, or the error that names
/// the entry `name` whose orbit cannot be written out.
Result<IterationPlan> checked_plan(const Orbit& orbit, const ColorRule& rule,
                                   const std::string& name);

#endif  // VINTAREX_CONVERSION_WRITTEN_ORBIT_H_
