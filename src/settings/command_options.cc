/*
 * Looks typed words up in one static table that pairs each option with its spellings, the name of
 * its value and its help text. find_option() wants an exact spelling; closest_option() is for a
 * word that failed that test and suggests a long spelling by prefix or edit distance. Both walk
 * the same rows, so a new row is found and suggested with no other change here.
 */
#include "settings/command_options.h"

#include "base/edit_distance.h"

const std::vector<CommandOption>& command_options() {
  // Built on the first call and kept until the program ends, so the pointers find_option() hands
  // out stay valid.
  static const std::vector<CommandOption> options = {
      {Option::kOutput,
       {"-o", "--output"},
       "DIR",
       "write the files into the folder DIR, made when missing (pp=DIR); a "
       "DIR of - writes the include text alone to standard output, and no "
       "file"},
      {Option::kList,
       {"-l", "--list"},
       nullptr,
       "print a table of the entries of the parameter file (or of the "
       "ENTRY names given): name, fractal type, view, iteration limit, "
       "colours, and the status and result a conversion of each gives; "
       "writes no file"},
      {Option::kAll,
       {"--all"},
       nullptr,
       "convert every entry of the parameter file into an include file of its "
       "own, and write a contact sheet, a POV-Ray scene that shows them all; "
       "pn, ti, tn, wi and mg do not apply (what FILE.par without ENTRY "
       "does)"},
      {Option::kPalette,
       {"--palette"},
       "FILE",
       "take the colours from the palette file FILE, named from the working "
       "folder, instead of the entries' (cf=FILE)"},
      {Option::kName,
       {"--name"},
       "ID",
       "declare the pigment as ID (tn=ID); one entry only"},
      {Option::kNodes,
       {"--nodes"},
       "N",
       "give the colour map at most N nodes, 2 to 256 (nd=N)"},
      {Option::kImageSize,
       {"--image-size"},
       "WxH",
       "draw the types Fractint draws point by point (icons, cellular, "
       "bifurcation and the like) as pictures of W by H pixels, 2 to 8192 "
       "each way, and sample the landscapes of --3d so (is=WxH; 1024x768 "
       "unless set)"},
      {Option::kClassic,
       {"--classic"},
       nullptr,
       "write the usual texture, POV-Ray's pattern through a colour map, "
       "instead of Fractint's colours (fc=n)"},
      {Option::kObject,
       {"--3d"},
       nullptr,
       "declare NAME_object as well, an object in space in the cube from "
       "<-1,-1,-1> to <1,1,1> that carries the pigment: a landscape of an "
       "escape-time view, the points of a 3-D orbit, POV-Ray's julia_fractal "
       "of a quaternion or hypercomplex type, a relief of a picture (ob=y)"},
      {Option::kSet,
       {"--set"},
       "KEY=VALUE",
       "set any setting of the settings table; a bare KEY=VALUE does the "
       "same but ends at a blank"},
      {Option::kQuiet,
       {"-q", "--quiet"},
       nullptr,
       "print only warnings and errors: no line per file, no line that "
       "tells how a long drawing goes, and in the key=value form no banner, "
       "progress or include text (ab=n do=n)"},
      {Option::kHelp,
       {"-h", "--help", "/?"},
       nullptr,
       "print the forms, options and settings, and the exit statuses"},
      {Option::kVersion,
       {"-V", "--version"},
       nullptr,
       "print the program's name and version"},
  };
  return options;
}

// The match is exact and minds case: "-V" is found, "-v" is not. The caller cuts off any "=value"
// first, as "--output=DIR" equals no spelling.
const CommandOption* find_option(const std::string& name) {
  for (const CommandOption& option : command_options()) {
    for (const char* spelling : option.names) {
      if (name == spelling) return &option;
    }
  }
  return nullptr;
}

std::optional<std::string> closest_option(const std::string& word) {
  // A single dash gets a second one, so "-list" is measured as "--list" and the missing dash costs
  // no slip.
  std::string long_word = word.compare(0, 2, "--") == 0 ? word : "-" + word;
  // A slip in a short word may make any other; in a longer one two slips
  // still leave it recognisable.
  size_t letters = long_word.size() - 2;
  // One letter after the dashes is too little to guess from: "-x" becomes "--x", which leaves 1,
  // and gets no suggestion.
  if (letters < 2) return std::nullopt;
  size_t most = letters <= 4 ? 1 : 2;
  std::optional<std::string> best;
  // Starting one above the limit makes the first accepted spelling lie within it: for "--palete",
  // 6 letters, `most` is 2 and only a distance below 3 counts.
  size_t best_distance = most + 1;
  bool tied = false;
  for (const CommandOption& option : command_options()) {
    for (const char* spelling : option.names) {
      std::string name = spelling;
      if (name.compare(0, 2, "--") != 0) continue;
      // A prefix counts as distance 0, so "--pal" finds "--palette" although four letters are
      // missing. It also beats any spelling that is merely a slip away.
      size_t distance = name.compare(0, long_word.size(), long_word) == 0
                            ? 0
                            : edit_distance(long_word, name);
      if (distance < best_distance) {
        best = name;
        best_distance = distance;
        // A nearer spelling ends an earlier tie, as only ties at the final distance make the
        // answer ambiguous.
        tied = false;
      } else if (distance == best_distance) {
        // This can also happen at `most` + 1 while `best` is still empty; the result is nothing
        // either way.
        tied = true;
      }
    }
  }
  if (tied) return std::nullopt;
  return best;
}
