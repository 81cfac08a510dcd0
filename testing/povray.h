// Runs the POV-Ray ray tracer, when it is installed, on small test scenes.
#ifndef VINTAREX_TESTING_POVRAY_H_
#define VINTAREX_TESTING_POVRAY_H_

#include <optional>
#include <string>
#include <vector>

#include "picture.h"

/// The full path of `povray` found on the PATH; empty when there is none.
std::string find_povray();

/// What one povray run gave.
struct RenderResult {
  int status = -1;  // exit status; 128 + signal when killed
  std::string log;  // standard output and standard error together
  std::optional<Picture> picture;  // nothing when no readable PPM was written
};

/// Renders the scene file `scene` of directory `dir`, working in `dir`, into
/// a width x height picture without antialiasing and with colours written
/// linearly (File_Gamma 1), so that a pixel holds the colour at its centre.
/// A run that POV-Ray ends for a reason of its own (its worker threads did
/// not start in time) is tried once more.
RenderResult render_scene(const std::string& povray, const std::string& dir,
                          const std::string& scene, int width, int height);

/// What POV-Ray printed for expressions it evaluated while parsing.
struct ParsedValues {
  std::vector<double> values;  // one for each expression, when all printed
  std::string log;             // standard output and standard error together
};

/// Declarations, and expressions to evaluate after them.
struct ParseGroup {
  std::string declarations;
  std::vector<std::string> expressions;
};

/// Parses a scene of the groups one after the other, each's declarations
/// followed by one #debug line for each of its expressions, in `dir`, and
/// reads back the values POV-Ray printed with 17 decimals, in order.
/// `values` is empty when POV-Ray stopped before printing them all (a
/// parse error, a crash).
ParsedValues evaluate_at_parse(const std::string& povray,
                               const std::string& dir,
                               const std::vector<ParseGroup>& groups);

/// A scene showing pigment `pigment` of include file `include` flat on the
/// plane z = 0, lit so that each pixel shows the pigment's own colour, seen by
/// an orthographic camera that covers exactly the window xwindow x ywindow
/// centred at the origin.
std::string flat_view_scene(const std::string& include,
                            const std::string& pigment, double xwindow,
                            double ywindow);

#endif  // VINTAREX_TESTING_POVRAY_H_
