// The settings store: every adjustable value with its default, and the file
// names and paths derived from them.
#ifndef VINTAREX_SETTINGS_SETTINGS_H_
#define VINTAREX_SETTINGS_SETTINGS_H_

#include <cstdint>
#include <string>

/// The node limit of POV-Ray 1, kept as the default for the widest use.
constexpr int16_t kDefaultNodeLimit = 20;

/// Settings with their defaults; the keys that set them are in key_table.h.
struct Settings {
  std::string fractint_path;                   // fp
  std::string povray_path;                     // pp
  std::string parameter_filename = "vtx.par";  // pf
  std::string parameter_name = "vtx01";        // pn
  std::string texture_include_filename;        // ti
  std::string pov_texture_name;                // tn
  std::string colormap_filename;               // cf
  std::string pov_colormap_name;               // cn
  int16_t ta_flag = 0;                         // ta
  int16_t ce_flag = 1;                         // ce
  int16_t do_flag = 1;                         // do
  int16_t ih_flag = 1;                         // ih
  int16_t wt_flag = 1;                         // wt
  int16_t ab_flag = 1;                         // ab
  int16_t cc_flag = 0;                         // cc
  int32_t maxiter = 0;                         // mi
  int16_t top = 255;                           // tp
  int16_t node_limit = kDefaultNodeLimit;      // nd
  float frequency_factor = 1.0f;               // ff
  float phase = 0.0f;                          // ph
  float maxerrmin = 2.0f;                      // mm
  float xwindow = 2.0f;                        // xw
  float ywindow = 1.5f;                        // yw
  double xcenter = 0.0;                        // xc
  double ycenter = 0.0;                        // yc
  double width = 0.0;                          // wi
  double magnification = 0.0;                  // mg
  std::string ini_filename;                    // in (command line only)

  // Fixed values without a key.
  float maxerrmax = 20.0f;
  int16_t maxcolors = 255;

  // Derived after all sources have been read.
  std::string ti_mode = "w";
  std::string vintarex_inc_filename = "vintarex.inc";
  std::string parameter_file;
  std::string texture_file;
  std::string vintarex_inc_file;
};

/// True when the view is given by centre and width or magnification.
inline bool is_manual_view(const Settings& s) {
  return s.width != 0.0 || s.magnification != 0.0;
}

#endif  // VINTAREX_SETTINGS_SETTINGS_H_
