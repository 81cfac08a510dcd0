#include "placement/manual_view.h"

#include "colormap/color_table_loader.h"
#include "colormap/node_reduction.h"
#include "fractint/entry_fields.h"

int do_width_mag_transformation(Record& r) {
  Settings& s = r.settings;
  Placement& p = r.placement;
  p.xtranslate = -s.xcenter;
  p.ytranslate = -s.ycenter;
  p.xscale = s.width != 0 ? s.xwindow / s.width : s.xwindow * s.magnification;
  p.yscale = p.xscale;

  r.colormap_filename_ret = get_colormap_filename(s, r.entry, r.out);
  int colormap_ret =
      get_colormap(r.colormap_filename_ret, r.entry, r.colors, r.out);
  if (colormap_ret != kColormapLoaded) return colormap_ret;
  make_colormap(r.colors, s, r.out);

  if (s.maxiter == 0) s.maxiter = 32640;
  p.frequency = static_cast<double>(s.maxiter) / s.maxcolors;
  p.xscale_unskew = 1;
  return 0;
}
