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
#include "conversion/colouring.h"
#include "conversion/pigment_choice.h"
#include "drawing/escape_picture.h"
#include "fractint/corners.h"
#include "fractint/entry.h"
#include "fractint/fractal_type.h"
#include "fractint/type_formula.h"
#include "settings/search_places.h"
#include "settings/settings.h"

/// The orbit of `entry` of `type` under `rule` in the view with `corners`
/// on `screen`, as found, where it is written out (nothing where a pattern
/// draws it): the formula found in `folders` through `read_file`, or the
/// built-in type `builtin`. The error of a formula that cannot be found or
/// read.
Result<std::optional<Orbit>> written_orbit(
    const fractint::Entry& entry, const FractalType& type,
    const ColorRule& rule, const TypeEntry* builtin, const Corners& corners,
    const Screen& screen, const FractintFolders& folders,
    const FileReader& read_file, Diagnostics& notes);

/// The orbit of `entry` as Fractint iterates it, as written_orbit() finds
/// it, where a pattern draws it too; nothing where it cannot be read or
/// maxiter is under 2.
std::optional<Orbit> iterated_orbit(
    const fractint::Entry& entry, const FractalType& type,
    const ColorRule& rule, const TypeEntry* builtin, const Corners& corners,
    const Screen& screen, const FractintFolders& folders,
    const FileReader& read_file);

/// The orbit `found` (as written_orbit() finds it) of `entry` of `type`
/// written out under `rule` in the view on `screen`, with what Fractint's
/// loop does around it for the colours, and its plan. Where its inside is
/// of one colour it stops where it comes back to a value it held (unless
/// the entry turns that check off, the orbit colours a stop by a value of
/// its own, as Newton's basins stop where they settle, or the check alone
/// keeps it from fitting). Where it does not fit, it comes back as found,
/// to be drawn. An orbit slow to render is told in `notes`.
WrittenOrbit planned_orbit(const fractint::Entry& entry,
                           const FractalType& type, Orbit found,
                           const ColorRule& rule, const Corners& corners,
                           const Screen& screen, Diagnostics& notes);

/// What draws `entry` pixel by pixel in the order Fractint draws it, where
/// its colours depend on that order: its orbit as written_orbit() finds
/// it, with what Fractint's loop does around it but the periodicity check,
/// which the drawing makes.
Result<EscapeRun> escape_run(const fractint::Entry& entry,
                             const FractalType& type, const ColorRule& rule,
                             const TypeEntry* builtin, const Corners& corners,
                             const Screen& screen,
                             const FractintFolders& folders,
                             const FileReader& read_file, Diagnostics& notes);

/// The run that draws the orbit `orbit` (as written_orbit() finds it) of
/// `type` under `rule` in the view on `screen`.
EscapeRun drawn_run(Orbit orbit, const FractalType& type, const ColorRule& rule,
                    const Corners& corners, const Screen& screen);

/// The plan of `orbit` written out under `rule`, or the error that names
/// the entry `name` whose orbit cannot be written out.
Result<IterationPlan> checked_plan(const Orbit& orbit, const ColorRule& rule,
                                   const std::string& name);

#endif  // VINTAREX_CONVERSION_WRITTEN_ORBIT_H_
