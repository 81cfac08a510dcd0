// The settings: every value a user can adjust, with its default. They are
// read once at the start of a run and not changed afterwards.
#ifndef VINTAREX_SETTINGS_SETTINGS_H_
#define VINTAREX_SETTINGS_SETTINGS_H_

#include <cstdint>
#include <optional>
#include <string>

/// The node limit of POV-Ray 1, kept as the default for the widest use.
constexpr int16_t kDefaultNodeLimit = 20;

/// The size of a picture in pixels.
struct ImageSize {
  int width = 1024;
  int height = 768;

  bool operator==(const ImageSize& other) const {
    return width == other.width && height == other.height;
  }
};

/// The sizes a picture may take each way.
constexpr int kSmallestImageSide = 2;
constexpr int kLargestImageSide = 8192;

/// Settings with their defaults; the keys that set them are in key_table.h.
struct Settings {
  std::string fractint_path;                   // fp
  std::string povray_path;                     // pp
  std::string parameter_filename = "vtx.par";  // pf
  std::string parameter_name = "vtx01";        // pn
  std::string texture_include_filename;        // ti; empty: derived
  std::string pov_texture_name;                // tn; empty: derived
  std::string colormap_filename;               // cf; empty: none
  std::string pov_colormap_name;               // cn; empty: derived
  bool append_to_include = false;              // ta: append to the file
  bool colormap_inside = true;                 // ce: map inside the pigment
  bool show_include = true;                    // do: show the include file
  bool write_header = true;                    // ih: write the header
  bool write_vintarex_inc = true;              // wt: write vintarex.inc
  bool print_banner = true;                    // ab: print the banner
  bool trace_reduction = false;                // cc: trace the reduction
  bool fractint_colors = false;                // fc: Fractint's colours
  bool object = false;                         // ob: NAME_object too
  int32_t maxiter = 0;                         // mi; 0: from the view
  int16_t top = 255;                           // tp
  std::optional<int16_t> node_limit;           // nd; none: the format's
  float frequency_factor = 1.0f;               // ff
  float phase = 0.0f;                          // ph
  float maxerrmin = 2.0f;                      // mm
  float xwindow = 2.0f;                        // xw
  float ywindow = 1.5f;                        // yw
  double xcenter = 0.0;                        // xc
  double ycenter = 0.0;                        // yc
  double width = 0.0;                          // wi
  double magnification = 0.0;                  // mg
  ImageSize image_size;                        // is
  // Fractint's own folder, which its files are looked for in last: set by
  // the environment variable FRACTDIR, not by a key.
  std::string fractdir;
};

/// True when the view is given by centre and width or magnification rather
/// than by a parameter entry.
inline bool is_manual_view(const Settings& s) {
  return s.width != 0.0 || s.magnification != 0.0;
}

#endif  // VINTAREX_SETTINGS_SETTINGS_H_
