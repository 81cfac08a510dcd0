/*
 * Turns an entry that has been read into its picture by handing it to the engine of its family.
 * draw_entry visits the variant entry.run, and the type held there selects the Drawer overload
 * that calls the engine. Each overload passes on only what its engine takes: some get the view's
 * corners, some the threads, progress or point sink of the control, and others just the run and
 * the size.
 */
#include "drawing/draw_entry.h"

namespace {

// Holds references to the entry and the control, so it must not outlive the draw_entry call that
// builds it. A run type added to the variant needs an overload here, or std::visit does not
// compile.
struct Drawer {
  const DrawnEntry& entry;
  int width, height;
  const DrawControl& control;

  IndexPicture operator()(const IconRun& run) const {
    if (run.view_3d) {
      return draw_icon_3d(run.params, *run.view_3d, entry.corners, run.maxiter,
                          width, height, control);
    }
    return draw_icon(run.params, entry.corners, run.maxiter, width, height,
                     control.progress);
  }
  // A visitor has to return a picture, so an error becomes a blank one. Runs from read_drawn_entry
  // have already passed check_cellular, which reports the same errors.
  IndexPicture operator()(const CellularRun& run) const {
    Result<IndexPicture> picture = draw_cellular(run, width, height);
    return picture.ok() ? picture.value() : blank_picture(width, height);
  }
  IndexPicture operator()(const LyapunovRun& run) const {
    return draw_lyapunov(run, entry.corners, width, height);
  }
  IndexPicture operator()(const BifurcationRun& run) const {
    return draw_bifurcation(run, entry.corners, width, height, control);
  }
  IndexPicture operator()(const PlaneMapRun& run) const {
    return draw_plane_map(run, entry.corners, width, height, control.progress);
  }
  IndexPicture operator()(const KamtorusRun& run) const {
    if (run.view_3d) {
      return draw_kamtorus_3d(run.params, *run.view_3d, entry.corners, width,
                              height, control.plotted);
    }
    return draw_kamtorus(run.params, run.start_color, entry.corners, width,
                         height);
  }
  IndexPicture operator()(const IfsRun& run) const {
    return draw_ifs(run, entry.corners, width, height, control.progress,
                    control.plotted);
  }
  // Taken by value so that the limit can be set without touching the const entry. Starting the
  // product from int64_t matters: 1024 x 768 with 255 hits gives 786432 * 256 * 16 = 3221225472,
  // too big for 32 bits.
  IndexPicture operator()(InverseJuliaRun run) const {
    // Every pixel may take its most hits, each spawning two points; a
    // view that misses the set ends after as many steps again.
    run.most_steps =
        int64_t{width} * height * (run.most_hits + 1) * 16 + (int64_t{1} << 20);
    return draw_inverse_julia(run, entry.corners, width, height);
  }
  IndexPicture operator()(const OrbitPictureRun& run) const {
    return draw_orbit_picture(run, entry.corners, width, height, control);
  }
  IndexPicture operator()(const AntRun& run) const {
    return draw_ant(run, width, height);
  }
  IndexPicture operator()(const PlasmaRun& run) const {
    return draw_plasma(run, width, height);
  }
  IndexPicture operator()(const MandelcloudRun& run) const {
    return draw_mandelcloud(run, entry.corners, width, height);
  }
  IndexPicture operator()(const SpaceMapRun& run) const {
    return draw_space_map(run, entry.corners, width, height, control);
  }
  IndexPicture operator()(const LsystemRun& run) const {
    return draw_lsystem(run, width, height);
  }
  IndexPicture operator()(const DiffusionRun& run) const {
    return draw_diffusion(run, width, height);
  }
  IndexPicture operator()(const JulibrotRun& run) const {
    return draw_julibrot(run, entry.corners, width, height);
  }
  IndexPicture operator()(const EscapeRun& run) const {
    return draw_escape_picture(run, entry.corners, width, height,
                               control.threads);
  }
};

}  // namespace

IndexPicture draw_entry(const DrawnEntry& entry, int width, int height,
                        const DrawControl& control) {
  return std::visit(Drawer{entry, width, height, control}, entry.run);
}
