// An entry of a drawn type read into what its picture depends on: the
// family's parameters, the view it is drawn in, and why the picture may
// differ from Fractint's.
#ifndef VINTAREX_DRAWING_DRAWN_ENTRY_H_
#define VINTAREX_DRAWING_DRAWN_ENTRY_H_

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "base/error.h"
#include "colormap/palette.h"
#include "drawing/ant.h"
#include "drawing/bifurcation.h"
#include "drawing/cellular.h"
#include "drawing/diffusion.h"
#include "drawing/escape_picture.h"
#include "drawing/icons.h"
#include "drawing/ifs.h"
#include "drawing/inverse_julia.h"
#include "drawing/julibrot.h"
#include "drawing/kamtorus.h"
#include "drawing/lsystem.h"
#include "drawing/lyapunov.h"
#include "drawing/mandelcloud.h"
#include "drawing/orbit_pictures.h"
#include "drawing/plane_maps.h"
#include "drawing/plasma.h"
#include "drawing/space_maps.h"
#include "drawing/view_window.h"
#include "formula/orbit.h"
#include "fractint/corners.h"
#include "fractint/drawn_types.h"
#include "fractint/entry.h"

/// What reading a drawn entry takes besides its text.
struct DrawnContext {
  std::optional<Corners> corners;  // the entry's view; none: the type's own
  int32_t maxiter = 150;           // the iteration limit in force
  int inside_index = 1;            // the entry's inside colour
  IfsMaps ifs_maps;                // type=ifs: the maps of its IFS
  std::optional<Orbit> orbit;      // passes=o: the type's orbit; popcorn:
                                   // popcornjul's
  bool palette_given = false;      // the palette is the user's own (cf)
  std::optional<Lsystem> lsystem;  // type=lsystem: the L-system it names
};

/// An icon, in the plane or in 3-D.
struct IconRun {
  IconParams params;
  std::optional<View3d> view_3d;
  int32_t maxiter = 150;
};

/// A kamtorus picture, in the plane or in 3-D.
struct KamtorusRun {
  KamtorusParams params;
  int start_color = 1;
  std::optional<View3d> view_3d;
};

/// Everything one family's drawing reads.
using DrawnRun =
    std::variant<IconRun, CellularRun, LyapunovRun, BifurcationRun, PlaneMapRun,
                 KamtorusRun, IfsRun, InverseJuliaRun, OrbitPictureRun, AntRun,
                 PlasmaRun, MandelcloudRun, SpaceMapRun, LsystemRun,
                 DiffusionRun, JulibrotRun, EscapeRun>;

/// A drawn entry, ready to be drawn at any size.
struct DrawnEntry {
  DrawnType type = DrawnType::kIcons;
  Corners corners;  // the view drawn, and where the picture is placed
  ViewWindow window;
  DrawnRun run;
  // Palette colours the type sets, by index, over the entry's.
  std::vector<std::pair<int, Rgb>> palette_colors;
  // The name of the palette the type sets whole in place of the entry's,
  // as the include file names its colours; empty where it sets none.
  std::string own_palette;
  // Why the picture may differ from Fractint's, a few words each.
  std::vector<std::string> warnings;
};

/// Reads the entry of drawn type `type`, or the error of a
/// parameter Fractint refuses.
Result<DrawnEntry> read_drawn_entry(const fractint::Entry& entry,
                                    DrawnType type,
                                    const DrawnContext& context);

/// The size of the picture on a screen of width x height: the screen's, or
/// that of the entry's view window.
std::pair<int, int> drawn_size(const DrawnEntry& entry, int width, int height);

#endif  // VINTAREX_DRAWING_DRAWN_ENTRY_H_
