// The table of --list, in memory and from the command.
#include "run/entry_list.h"

#include <gtest/gtest.h>

#include "golden.h"
#include "sandbox.h"

namespace {

// A palette file of one grey in the working directory; nothing else can be
// read.
std::optional<std::string> read_grey(const std::string& path) {
  // Every other name yields nothing, which is how colors=@gone below becomes an entry that fails
  // for want of its palette.
  if (path != "grey.map") return std::nullopt;
  std::string lines;
  for (int k = 0; k < 256; ++k) lines += "8 8 8\n";
  return lines;
}

}  // namespace

// Each entry of the text takes another path through the row: a palette file, a type that needs
// fc=y, a definition, a missing palette, a missing view, an empty type, a type with a function,
// and a last entry without its closing brace. Rows come in the order of the file, not of the
// names.
TEST(EntryTable, OneAlignedRowPerEntryWithWhatASingleRunGives) {
  const std::string par =
      "; views\n"
      "a { ; a palette file\n  corners=-2/1/-1.5/1.5 colors=@grey\n  }\n"
      "lambda_view {\n  type=lambda center-mag=0/0/1 maxiter=99\n"
      "  colors=000<254>zzz\n  }\n"
      "frm:f {\n  z=pixel: z=z*z, |z|<4\n  }\n"
      "b {\n  corners=-2/1/-1.5/1.5 colors=@gone\n  }\n"
      "c {\n  maxiter=10\n  }\n"
      "e {\n  type= corners=-2/1/-1.5/1.5 colors=000<254>zzz\n  }\n"
      "g {\n  type=sqr(fn) corners=-2/1/-1.5/1.5 colors=000<254>zzz\n  }\n"
      "d {\n  corners=-2/1/-1.5/1.5 colors=000 ; the file ends here";
  // The widths follow from the longest cells: lambda_view has 11 letters, so the second column
  // starts 13 characters in, and the entry a is followed by 12 blanks. The last column has no
  // padding, so its lines end with their text.
  EXPECT_EQ(
      entry_table(Settings{}, "vtx.par", par, read_grey),
      "entry        type     view        maxiter  colours    fc=y        "
      "status  result\n"
      "a            mandel   corners     150      @grey.map  exact       0  "
      "     converts\n"
      // What fc=y would show, told also where the run is without it.
      "lambda_view  lambda   center-mag  99       encoded    exact       0  "
      "     converts; warning: type lambda drawn as the Mandelbrot set\n"
      "frm:f        -        -           -        -          -           2  "
      "     not a view: a formula definition\n"
      "b            mandel   corners     150      @gone.map  -           1  "
      "     fails: There was an error opening the color map file gone.map\n"
      "c            mandel   none        10       default    exact       2  "
      "     fails: it has neither corners= nor center-mag=\n"
      // An empty type= is still one word.
      "e            \"\"       corners     150      encoded    Mandelbrot  0  "
      "     converts; warning: type  drawn as the Mandelbrot set\n"
      "g            sqr(fn)  corners     150      encoded    exact       0  "
      "     converts; warning: type sqr(fn) drawn as the Mandelbrot set\n"
      "d            -        -           -        -          -           1  "
      "     fails: The parameter d was not found in the file vtx.par\n");
}

TEST(List, PrintsTheTableAloneOnStandardOutputAndWritesNothing) {
  Sandbox box;
  // One palette lies beside the parameter file and the other in the working folder, so the listing
  // runs with palettes in both places.
  box.write("pars/whole.par", read_source_file("src/run/testdata/whole.par"));
  box.write("pars/glow.map", read_source_file("examples/glow.map"));
  box.write("fire.map", read_source_file("src/run/testdata/fire.map"));
  RunResult r = box.run({"--list", "pf=pars/whole.par", "tn=mine"});
  EXPECT_EQ(r.status, 0);
  expect_golden(r.out, "whole.list");
  // Compared as a whole, so a further notice on standard error would fail the test. The given tn
  // is left out with a note, and the status is still 0.
  EXPECT_EQ(r.err,
            "\nVINTAREX.INI could not be opened\n"
            "\ntn left out: every entry of a whole file is converted with its "
            "own names and view.\n");
  // The same three files as were put in, so the conversions behind the table left no output.
  EXPECT_EQ(box.files(), (std::vector<std::string>{"fire.map", "pars/glow.map",
                                                   "pars/whole.par"}));
}

TEST(List, ReportsAFileItCannotReadOrWithoutEntries) {
  Sandbox box;
  box.write("empty.par", "; nothing but a comment\n");
  RunResult none = box.run({"--list", "pf=none.par"});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.out, "");
  // Searched for instead of compared whole, as standard error can hold other notices, such as the
  // one about the missing vintarex.ini.
  EXPECT_NE(none.err.find("\n\nThere was an error in opening none.par\n\n"
                          "none.par: No such file or directory\n"),
            std::string::npos);
  // With --all given as well, the run still lists: it prints the header, reports the lack of
  // entries and writes no file.
  RunResult empty = box.run({"--list", "pf=empty.par", "--all"});
  EXPECT_EQ(empty.status, 0);
  EXPECT_EQ(empty.out.find('\n') + 1, empty.out.size());  // the header alone
  EXPECT_NE(empty.err.find("\nThere are no entries in the file empty.par\n"),
            std::string::npos);
  EXPECT_EQ(box.files(), std::vector<std::string>{"empty.par"});
}
