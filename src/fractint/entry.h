// An entry of a parameter file as Fractint reads it: every item the
// converter uses, read once from the entry's text into plain values.
#ifndef VINTAREX_FRACTINT_ENTRY_H_
#define VINTAREX_FRACTINT_ENTRY_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fractint/center_mag.h"
#include "fractint/corners.h"

namespace fractint {

/// A field of an item of several values separated by '/': empty where the
/// item gives nothing between two slashes, else the field's number as
/// strtod reads it (text that is no number reads as 0).
using Field = std::optional<double>;

/// An item of numbers that messages name as written: its text, and its
/// numbers (at most as many as the item takes).
struct Numbers {
  std::string text;
  std::vector<double> values;
};

/// initorbit=: the point Mandelbrot-like types start from, or the pixel.
struct InitOrbit {
  bool pixel = false;  // initorbit=pixel
  double x = 0, y = 0;
};

/// How the entry names the release it was saved for.
struct Reset {
  enum class Kind { kNone, kBare, kValue };
  Kind kind = Kind::kNone;
  std::string value;  // kValue: as written after '='
};

/// The items of one entry. Names and values are read without regard to
/// case, but for the values Fractint keeps as written (colours, file and
/// formula names); a value is the item's text after '=' up to a blank or
/// the entry's closing '}'. Of two items of one name the first counts.
/// Word-valued items keep their text in lower case for the rules that
/// read them; numbers and lists are read here, once.
struct Entry {
  std::string name;

  // The fractal and its view.
  std::string type = "mandel";  // type=, in lower case
  bool type_given = false;
  std::optional<Corners> corners;       // corners=, the third corner derived
  std::optional<CenterMag> center_mag;  // center-mag=
  std::optional<int32_t> maxiter;       // maxiter=, as atol reads it
  std::optional<std::vector<double>> params;  // params=, at most 10 values
  std::vector<std::string> functions;         // function=, at most 4 names
  bool float_mode = false;                    // float=y
  bool ismand = true;                         // ismand=n turns it off
  std::optional<Numbers> invert;              // invert=, at most 3 values
  std::optional<InitOrbit> initorbit;
  Reset reset;
  std::optional<std::string> periodicity;
  std::optional<std::string> symmetry;  // symmetry=, in lower case

  // How the picture is coloured, each word as written in lower case.
  std::optional<std::string> inside, outside, logmap, bailout, bailoutest,
      biomorph, decomp, potential, distest, finattract, fillcolor, passes,
      proximity;

  // Colours and the files other items name, as written.
  std::optional<std::string> colors;  // the text after "colors="
  std::optional<std::string> map;
  std::optional<std::string> formulafile, formulaname;
  std::optional<std::string> ifsfile, ifs;
  std::optional<std::string> lfile, lname;

  // What the types drawn point by point read.
  std::optional<int32_t> rseed;  // rseed=, as strtol reads it
  std::optional<int32_t> orbitdelay, orbitinterval;  // as atol reads them
  std::optional<std::string> orbitdrawmode, miim;
  std::optional<std::vector<double>> orbitcorners;  // at most 4 values
  bool screencoords = false;
  std::optional<std::vector<Field>> viewwindows;
  // The 3-D view of the orbit types: rotation=, perspective=, xyshift=,
  // xyadjust=, stereo=, interocular=, converge=, crop=.
  std::optional<std::vector<Field>> rotation, perspective, xyshift, xyadjust,
      stereo, interocular, converge, crop;
  // A julibrot: its stack of layers, the line of Mandelbrot parameters
  // along it, its eyes, how it is seen (3dmode=) and the orbit it stacks.
  std::optional<std::vector<Field>> julibrot3d, julibrotfromto, julibroteyes;
  std::optional<std::string> threedmode, orbitname;
  // 3d=: Fractint turns a saved picture, filename=, into a 3-D surface,
  // shaped by scalexyz=, roughness=, waterline= and filltype=; savename=
  // names the picture an entry saves, in lower case as DOS matches names.
  std::optional<std::string> transform3d, filename, savename;
  std::optional<std::vector<Field>> scalexyz, roughness, waterline, filltype;

  // What could not be read as Fractint reads it, a sentence each.
  std::vector<std::string> warnings;
};

/// The item that gives an entry's view.
enum class ViewItem { kCorners, kCenterMag, kNone };

/// Which item gives the entry's view: corners= before center-mag=.
ViewItem view_item(const Entry& entry);

/// The corners of the entry's view: corners=, else those Fractint derives
/// from center-mag=; nothing when the entry has neither.
std::optional<Corners> view_corners(const Entry& entry);

/// Whether the entry turns Fractint's periodicity check off:
/// periodicity=0 or no.
bool periodicity_off(const Entry& entry);

/// The iteration limit in force: the `mi` setting when it is not 0, else
/// the entry's maxiter=, else Fractint's default of 150.
int32_t maxiter_in_force(const Entry& entry, int32_t setting);

/// Reads the body of the entry `name`, as the entry reader collects it
/// from its parameter file (comments and line joins gone).
Entry read_entry_items(const std::string& name, const std::string& body);

}  // namespace fractint

#endif  // VINTAREX_FRACTINT_ENTRY_H_
