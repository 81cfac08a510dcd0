// Readers of the items of a parameter entry that say what the view is: its
// corners, iteration limit and fractal type.
#ifndef VINTAREX_FRACTINT_ENTRY_ITEMS_H_
#define VINTAREX_FRACTINT_ENTRY_ITEMS_H_

#include <cstdint>
#include <optional>
#include <string>

#include "base/messages.h"
#include "fractint/corners.h"
#include "fractint/fractal_type.h"
#include "settings/settings.h"

/// What an entry's items say of its view.
struct EntryItems {
  std::optional<Corners> corners;  // none without corners= and center-mag=
  std::optional<int32_t> maxiter;  // maxiter= as written
  FractalType type;
};

/// The corners from corners= (four values, the third corner derived from
/// the orientation of the two given, or six), else from center-mag=; nothing
/// when the text holds neither item.
std::optional<Corners> get_corners(const std::string& text);

/// The item that gives an entry's view, as get_corners() looks for it.
enum class ViewItem { kCorners, kCenterMag, kNone };

/// Which item of entry text `text` gives its view.
ViewItem view_item(const std::string& text);

/// The value of maxiter= as atol reads it, kept in 32 bits; nothing when
/// the text has no such item.
std::optional<int32_t> read_maxiter(const std::string& text);

/// The iteration limit in force for an entry: the `mi` setting when it is
/// not 0, else the entry's maxiter=, else Fractint's default of 150.
int32_t get_maxiter(const Settings& settings,
                    std::optional<int32_t> entry_maxiter);

/// Reads the corners, maxiter= and the fractal type of the entry
/// `entry_name` from its text; reports missing corners and a type the
/// texture cannot draw (see get_fractal_type) in `messages`.
EntryItems read_entry_items(const std::string& text,
                            const std::string& entry_name, bool formulas_drawn,
                            Messages& messages);

#endif  // VINTAREX_FRACTINT_ENTRY_ITEMS_H_
