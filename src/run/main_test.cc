// End-to-end runs of the vintarex program in a fresh directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "golden.h"
#include "sandbox.h"

namespace {

// The program prints this first when the sandbox has no vintarex.ini, so the exact output checks
// put it in front of the text they expect. SettingsFilesAndCommandLineCombine does write that file
// and expects output without this line.
const std::string kNoIni = "\nVINTAREX.INI could not be opened\n";
// The line after every conversion of an entry without fc=y.
const char kHint[] =
    "\nThe texture does not show this entry's inside colour as Fractint "
    "does: fc=y shows Fractint's colours.\n";

// A sandbox holding the test views and their palette.
struct Views : Sandbox {
  // vtx.par is the name the program opens when no pf= is given, as
  // EmptyDirectoryReportsTheMissingFiles shows, so tests select a view with pn= alone. Both files
  // stay in the sandbox, and every check of files() on a Views box has to list them.
  Views() {
    write("vtx.par", read_source_file("src/run/testdata/views.par"));
    write("fire.map", read_source_file("src/run/testdata/fire.map"));
  }
};

// Runs one conversion quietly and returns its result.
RunResult convert(const Sandbox& box, std::vector<std::string> args) {
  // ab=n leaves out the banner and do=n the display of the finished include file, which would
  // otherwise be part of every comparison. They go in front so that a case's own settings follow
  // them, as do=y does in the failure table. The vector is a copy, so a case's args stay
  // unchanged. Tests that need the banner or the display call box.run directly.
  args.insert(args.begin(), {"ab=n", "do=n"});
  return box.run(args);
}

}  // namespace

TEST(Main, EmptyDirectoryReportsTheMissingFiles) {
  Sandbox box;
  // A bare Sandbox, not Views: with no parameter file and no arguments the run falls back to
  // vtx.par and fails on opening it.
  RunResult r = box.run({});
  EXPECT_EQ(r.status, 1);
  std::string banner_start = "\n\n          ╔";
  // This one is an ASSERT because the next line cuts the output at kNoIni.size(), and substr
  // throws if the output is shorter than that. Lengths are in bytes on both sides, so the
  // multi-byte frame characters compare correctly.
  ASSERT_EQ(r.out.substr(0, kNoIni.size()), kNoIni);
  EXPECT_EQ(r.out.substr(kNoIni.size(), banner_start.size()), banner_start);
  // Starts at the last corner of the banner frame, so the text inside the frame is left unchecked.
  std::string tail =
      "╝\n\n\n\nThere was an error in opening vtx.par\n\n"
      "vtx.par: No such file or directory\n";
  EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
  // A failed run must not leave an empty or partial file behind.
  EXPECT_EQ(box.files(), std::vector<std::string>{});
  EXPECT_EQ(r.err, "");
}

TEST(Main, ConvertsAnEntryAndShowsTheResult) {
  Views box;
  // Run without ab=n and do=n, so plain.out covers the banner and the displayed result as well as
  // the messages.
  RunResult r = box.run({"pn=plain"});
  EXPECT_EQ(r.status, 0);
  expect_golden(r.out, "plain.out");
  expect_golden(box.read("plain.inc"), "plain.inc");
  expect_golden(box.read("vintarex.inc"), "plain_vintarex.inc");
}

// Each case gives the arguments, the file the program must write and the golden file it must
// equal. The two names differ where one entry is converted with several settings. The names follow
// from the arguments: without pn= the file is vtx01.inc, and the nine letters of centermag are cut
// to eight, giving centerma.inc.
TEST(Main, GoldenConversions) {
  struct Case {
    std::vector<std::string> args;
    const char* include_name;
    const char* golden;
  } cases[] = {
      {{"pn=skewed"}, "skewed.inc", "skewed.inc"},
      {{"pn=mirrored", "ce=n", "ff=2", "ph=0.1"},
       "mirrored.inc",
       "mirrored.inc"},
      {{"pn=plain", "ih=n", "tn=fractal"}, "plain.inc", "plain_no_header.inc"},
      {{"pn=stripes"}, "stripes.inc", "stripes.inc"},
      {{"pn=plain", "mm=25"}, "plain.inc", "plain_no_pass.inc"},
      {{"wi=2.5", "xc=-0.75", "yc=0.1", "cf=fire.map"},
       "vtx01.inc",
       "manual.inc"},
      {{"mg=4", "cf=fire.map", "mi=255", "xw=3"},
       "vtx01.inc",
       "manual_mag.inc"},
      {{"pn=nocolors", "nd=256"}, "nocolors.inc", "nocolors.inc"},
      {{"pn=centermag"}, "centerma.inc", "centermag.inc"},
      {{"pn=julia"}, "julia.inc", "julia.inc"},
      {{"pn=quartic"}, "quartic.inc", "quartic.inc"},
      {{"pn=stripes", "nd=256", "mm=0"}, "stripes.inc", "stripes_256.inc"},
      {{"pn=plain", "fc=y"}, "plain.inc", "plain_fc.inc"},
      {{"pn=julia", "fc=y", "ce=n"}, "julia.inc", "julia_fc.inc"},
      {{"pn=ship", "fc=y"}, "ship.inc", "ship_fc.inc"},
  };
  for (const Case& c : cases) {
    // Several cases write plain.inc, so a shared sandbox would let one case's output stand in for
    // another's.
    Views box;
    // Entries converted with fc=y may need a formula, as ship does; the other cases simply ignore
    // the file.
    box.write("views.frm", read_source_file("src/run/testdata/views.frm"));
    RunResult r = convert(box, c.args);
    EXPECT_EQ(r.status, 0) << c.golden << r.out;
    expect_golden(box.read(c.include_name), c.golden);
  }
}

// Both runs share one sandbox and one ti= name, so the second finds the file left by the first
// and, with ta=y, must add to it. The golden file holds the result of this order of runs.
TEST(Main, AppendingCollectsDeclarations) {
  Views box;
  EXPECT_EQ(convert(box, {"pn=plain", "ta=y", "ti=all.inc"}).status, 0);
  EXPECT_EQ(convert(box, {"pn=skewed", "ta=y", "ti=all.inc"}).status, 0);
  expect_golden(box.read("all.inc"), "appended.inc");
  // vintarex.inc must re-declare the texture of the latest run, not only that of the first.
  EXPECT_EQ(
      box.read("vintarex.inc").find("pigment { skewed }") != std::string::npos,
      true);
}

TEST(Main, StartTimeComesFromSourceDateEpoch) {
  Views box;
  // 668181909 is 7733 days of 86400 seconds plus 50709 seconds, and 50709 seconds is 14:05:09. The
  // expected text is therefore UTC and must not depend on the time zone of the machine running the
  // test.
  RunResult r = box.run({"pn=plain", "ab=n", "do=n"},
                        {{"SOURCE_DATE_EPOCH", "668181909"}});
  EXPECT_NE(box.read("plain.inc")
                .find("//      updated: Tue Mar 05 14:05:09 1991\n//\n"),
            std::string::npos);
}

TEST(Main, ParameterFilesWithDosLineEnds) {
  Views box;
  std::string par = read_source_file("src/run/testdata/views.par");
  std::string dos;
  // Each line feed becomes a carriage return and line feed; other characters are copied as they
  // are.
  for (char c : par) dos += c == '\n' ? std::string("\r\n") : std::string(1, c);
  // Replaces the file that Views wrote. The byte 0x1a is the end-of-file mark DOS programs put
  // after the text, and it must not be read as part of an entry. The golden file is the one used
  // for plain line ends, so no carriage return may reach the output.
  box.write("vtx.par", dos + "\x1a");
  EXPECT_EQ(convert(box, {"pn=plain"}).status, 0);
  expect_golden(box.read("plain.inc"), "plain.inc");
}

TEST(Main, FailuresEndWithTheirStatusAndWriteNothing) {
  // The message is the whole output after kNoIni, so the progress lines in it show how far a run
  // gets before it fails. Some values sit on an edge: 65600 is 65536 + 64, which would pass as 64
  // if cut to 16 bits, and 1e-320 is above zero, yet its reciprocal is beyond the largest double.
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* message;
  } cases[] = {
      {{"pn=absent", "do=y"},
       1,
       "\n\nThe parameter absent was not found in the file vtx.par\n\n"
       "vintarex --list vtx.par lists every entry.\n"},
      {{"pf=none.par"},
       1,
       "\n\nThere was an error in opening none.par\n\n"
       "none.par: No such file or directory\n"},
      {{"pn=nocorners"},
       2,
       "\n\nThere was an error in finding the corners of nocorners"
       "\nDecoding Fractint color map.."
       "\nMaximum error used in color map conversion = 2\n"
       "\nThere was an error in determining the arctangent\ndy = dx = 0\n"},
      {{"pn=flat"},
       10,
       "\nDecoding Fractint color map.."
       "\nMaximum error used in color map conversion = 2\n"},
      {{"pn=badcolor"}, 3, "\nUnknown character in encoded color map.\n"},
      {{"pn=badinside", "fc=y"},
       5,
       "\nThe entry's inside=epscross cannot be read: inside takes a colour "
       "number from 0 up, maxiter, or one of the modes zmag, bof60, bof61, "
       "epsiloncross, startrail, period, atan and fmod\n"},
      {{"pn=sixteen"}, 3, "\nUnknown character in encoded color map.\n"},
      {{"pn=nopalette"},
       1,
       "\nThere was an error opening the color map file missing.map\n"
       "Looked for as:\n"
       "  missing.map  (in fp, which is empty: the working folder)\n"
       "fp=FOLDER sets the folder looked in after the parameter file's; "
       "--palette FILE (cf=FILE) names another palette file.\n"
       "FRACTDIR=FOLDER in the environment adds Fractint's folder and its map "
       "folder, looked in last.\n"},
      {{"nd=300"},
       5,
       "\nThe setting nd=300 is out of range: a colour map has 2 to 256 "
       "nodes\n"},
      {{"mm=nan", "tp=5"}, 5, "\nThe setting mm is not a finite number\n"},
      {{"nd=abc"}, 5, "\nThe setting nd=abc is not a whole number\n"},
      {{"nd=65600"},
       5,
       "\nThe setting nd=65600 is out of range: a colour map has 2 to 256 "
       "nodes\n"},
      {{"tn=steps"}, 5, "\nThe setting tn=steps is not a POV-Ray identifier\n"},
      {{"pn=plain", "fc=y", "cn=vintarex_count"},
       5,
       "\nThe setting cn=vintarex_count is one of the converter's own names: "
       "vintarex and the names that begin with vintarex_ are taken\n"},
      {{"pn=plain", "pp=nodir"},
       4,
       "\nDecoding Fractint color map.."
       "\nMaximum error used in color map conversion = 2\n"
       "\nThe texture does not show this entry's inside colour as Fractint "
       "does: fc=y shows Fractint's colours.\n"
       "\nThere was an error opening the include file nodir/plain.inc for "
       "output\nnodir/plain.inc: No such file or directory\n"},
      {{"pn=plain", "pp=vtx.par"},
       4,
       "\nDecoding Fractint color map.."
       "\nMaximum error used in color map conversion = 2\n"
       "\nThe texture does not show this entry's inside colour as Fractint "
       "does: fc=y shows Fractint's colours.\n"
       "\nThere was an error opening the include file vtx.par/plain.inc for "
       "output\nvtx.par/plain.inc: Not a directory\n"},
      {{"wi=1e-320", "cf=fire.map", "tn=plain", "ti=plain.inc"},
       5,
       "\nDecoding Fractint color map.."
       "\nMaximum error used in color map conversion = 2\n"
       "\nThe include file plain.inc was not written: the x scale is not a "
       "finite number\n"},
      {{"pf=adir"},
       1,
       "\n\nThere was an error in opening adir\n\nadir: Is a directory\n"},
      {{"wi=1", "cf=adir", "fp=."},
       1,
       "\nThere was an error opening the color map file ./adir\n"
       "Looked for as:\n"
       "  ./adir  (in fp=.)\n"
       "cf= is read in fp=FOLDER; --palette FILE names a palette file from "
       "the working folder.\n"
       "FRACTDIR=FOLDER in the environment adds Fractint's folder and its map "
       "folder, looked in last.\n"},
      {{"pf=binary.par", "pn=plain"},
       1,
       "\n\nThe parameter plain was not found in the file binary.par\n\n"
       "vintarex --list binary.par lists every entry.\n"},
      {{"pf=empty.par", "pn="},
       1,
       "\n\nThe parameter  was not found in the file empty.par\n\n"
       "vintarex --list empty.par lists every entry.\n"},
      {{"pf=long.par", "pn=plain"},
       1,
       "\n\nThe parameter plain was not found in the file long.par\n\n"
       "vintarex --list long.par lists every entry.\n"},
  };
  std::string binary;
  // Since 7 and 256 share no factor, every 256 steps give each byte value once, here 16 times
  // over, including zero bytes and line ends. Neighbouring bytes differ by 7 modulo 256, so the
  // name plain cannot turn up by chance.
  for (int k = 0; k < 4096; ++k) binary += static_cast<char>(k * 7 % 256);
  // long.par opens an entry and never closes it, followed by 1048576 characters without a line
  // end; the entry must count as not found. adir/inside exists only to make adir a directory, for
  // the cases that name it as a parameter file or palette.
  const std::map<std::string, std::string> inputs = {
      {"binary.par", binary},
      {"empty.par", ""},
      {"long.par", "plain { corners=-2/1/-1/1 " + std::string(1 << 20, 'x')},
      {"adir/inside", ""},
  };
  for (const Case& c : cases) {
    Views box;
    for (const auto& [name, content] : inputs) box.write(name, content);
    // Several cases would write to this very name. Giving it known content first shows that a
    // failing run neither truncates nor replaces an earlier result.
    box.write("plain.inc", "an earlier include file\n");
    RunResult r = convert(box, c.args);
    EXPECT_EQ(r.status, c.status) << c.args[0];
    if (c.message != nullptr) {
      EXPECT_EQ(r.out, kNoIni + as_the_system_says(c.message)) << c.args[0];
    }
    // The full list also catches a stray vintarex.inc or temporary file. A new entry in inputs has
    // to be added here too, in sorted order.
    EXPECT_EQ(box.files(), (std::vector<std::string>{
                               "adir/inside", "binary.par", "empty.par",
                               "fire.map", "long.par", "plain.inc", "vtx.par"}))
        << c.args[0];
    EXPECT_EQ(box.read("plain.inc"), "an earlier include file\n");
  }
}

TEST(Main, OutputFailuresAreReported) {
  Views box;
  RunResult r = convert(box, {"pn=plain", "pp=nodir"});
  EXPECT_NE(r.out.find("\nThere was an error opening the include file "
                       "nodir/plain.inc for output\n"),
            std::string::npos);
  r = convert(box, {"pn=plain", "wi=1e-320", "cf=fire.map"});
  EXPECT_NE(r.out.find("\nThe include file plain.inc was not written: the x "
                       "scale is not a finite number\n"),
            std::string::npos);
  // On Linux /dev/full can be opened but every write to it fails for lack of space. That reaches
  // the error for writing, which a missing folder cannot, since there the opening already fails.
  // Systems without the device skip this part.
  if (access("/dev/full", W_OK) == 0) {
    // pp= and ti= together form the path /dev/full, and wt=n leaves vintarex.inc out of the run.
    r = convert(box, {"pn=plain", "pp=/dev", "ti=full", "wt=n"});
    EXPECT_EQ(r.status, 4);
    EXPECT_NE(r.out.find("\nThere was an error writing the include file "
                         "/dev/full\n"),
              std::string::npos);
  }
}

TEST(Main, ARedeclarationFileThatCannotBeWrittenStopsTheRun) {
  for (const char* append : {"ta=n", "ta=y"}) {
    Views box;
    // Turns vintarex.inc into a directory, which cannot be opened for writing by any user, whereas
    // permission bits would not stop root.
    box.write("vintarex.inc/blocker", "");
    box.write("plain.inc", "an earlier include file\n");
    // Run without do=n, so the display is still on and the check for a missing #declare below
    // means something.
    RunResult r = box.run({"pn=plain", "ab=n", append});
    EXPECT_EQ(r.status, 4);
    EXPECT_NE(r.out.find(
                  "\nThere was an error opening the vintarex.inc for output\n"),
              std::string::npos);
    EXPECT_EQ(r.out.find("#declare"), std::string::npos);  // nothing shown
    // The program has to find out that vintarex.inc cannot be written before it touches the
    // include file, both when it would replace plain.inc (ta=n) and when it would append to it
    // (ta=y).
    EXPECT_EQ(box.read("plain.inc"), "an earlier include file\n") << append;
    EXPECT_EQ(box.files(),
              (std::vector<std::string>{"fire.map", "plain.inc",
                                        "vintarex.inc/blocker", "vtx.par"}));
  }
}

TEST(Main, FlagsSwitchOffTheBannerAndTheLaterSteps) {
  Views box;
  RunResult r = box.run({"pn=plain", "ab=n", "wt=n", "do=n"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, kNoIni +
                       "\nDecoding Fractint color map.."
                       "\nMaximum error used in color map conversion = 2\n" +
                       kHint);
  // wt=n shows here as the absence of vintarex.inc.
  EXPECT_EQ(box.files(),
            (std::vector<std::string>{"fire.map", "plain.inc", "vtx.par"}));
}

TEST(Main, SettingsFilesAndCommandLineCombine) {
  Views box;
  // The carriage returns must be stripped from the values: ab=n and do=n come only from this file,
  // and the exact output check below fails if either is not understood.
  box.write("vintarex.ini", "pn=skewed\r\nab=n\r\ndo=n\r\n");
  // The text from the semicolon on must not become part of the value, or the run would look for an
  // entry of that longer name and fail.
  box.write("mine.ini", "pn=plain ; the view of mine.ini\nti=mine.inc\n");
  RunResult r = box.run({"in=mine.ini", "tn=chosen"});
  EXPECT_EQ(r.status, 0);
  // There is no kNoIni in front, which shows that vintarex.ini was opened even though in= names
  // another file.
  EXPECT_EQ(r.out, std::string("\nDecoding Fractint color map..") +
                       "\nMaximum error used in color map conversion = 2\n" +
                       kHint);
  // The file name comes from mine.ini and the declared name from the command line, so both sources
  // took effect in one run.
  EXPECT_NE(box.read("mine.inc").find("#declare chosen =\n"),
            std::string::npos);
  EXPECT_NE(box.read("vintarex.inc").find("#include \"mine.inc\"\n"),
            std::string::npos);
}

TEST(Main, WarningsGoToStandardErrorAndTheRunGoesOn) {
  // Two sandboxes keep the results apart, so the run with bad settings can be compared with a
  // clean one.
  Views plain_box, warned_box;
  RunResult plain = convert(plain_box, {"pn=plain"});
  RunResult warned =
      convert(warned_box, {"pm=skewed", "pn=plain", "view=x", "mi=abc"});
  EXPECT_EQ(warned.status, 0);
  EXPECT_EQ(warned.out, plain.out);
  EXPECT_EQ(warned_box.read("plain.inc"), plain_box.read("plain.inc"));
  // Warnings appear in the order of the arguments and leave standard output as it was. A bad mi=
  // only falls back to 0, unlike nd=abc, which ends the run with status 5 in the failure table.
  EXPECT_EQ(warned.err,
            "vintarex: warning: pm=skewed is ignored: pm is not a key; did you "
            "mean pn=skewed?\n"
            "vintarex: warning: view=x is ignored: it is neither a setting "
            "nor an option\n"
            "vintarex: warning: mi=abc is not a whole number; using mi=0\n");
  EXPECT_EQ(plain.err, "");
}

TEST(Main, AGluedEntryWithFewerColoursThanThePalette) {
  // As Fractint saves a view with maxiter=150: 151 colours.
  std::string colors;
  // Three characters encode one colour, so this makes 453 characters for 151 colours.
  for (int k = 0; k < 151; ++k) colors += "A1z";
  Sandbox box;
  box.write("vtx.par",
            "short{ ; saved by Fractint\n"
            "  corners=-2.5/1.5/-1.5/1.5 maxiter=150\n"
            "  colors=" +
                colors + "\n  }\n");
  // nd=256 asks for more nodes than the entry has colours, so the 105 missing ones have to be
  // filled in with the grey named in the message.
  RunResult r = box.run({"pn=short", "ab=n", "do=n", "nd=256"});
  EXPECT_EQ(r.status, 0) << r.out;
  // If the output has no such line, find returns npos, substr keeps everything and the comparison
  // fails, so a missing line cannot pass unnoticed.
  EXPECT_EQ(r.out.substr(0, r.out.find("\nDecoding")),
            kNoIni +
                "\nThe encoded colors define 151 colors: the others are "
                "Fractint's grey, 40/40/40 of 63.\n");
  EXPECT_TRUE(box.exists("short.inc"));
}

TEST(Main, AJuliaEntryWithMaxiter0ConvertsAsAMandelbrotEntryDoes) {
  Sandbox box;
  box.write("vtx.par",
            "j0 {\n  type=julia params=-0.8/0.156 corners=-2/1/-1/1 "
            "maxiter=0\n  }\n"
            "m0 {\n  type=mandel corners=-2/1/-1/1 maxiter=0\n  }\n");
  // Both entries are checked with the same text, which starts after the pattern's own parameters
  // and so fits julia and mandel alike. The first 0 is the iteration count from maxiter=0, and
  // 0.00392156862745098 is 1/255, from 256 nodes with 255 steps between them.
  for (const char* name : {"j0", "m0"}) {
    RunResult r = convert(box, {"pn=" + std::string(name), "nd=256"});
    EXPECT_EQ(r.status, 0) << name << r.out;
    EXPECT_NE(box.read(std::string(name) + ".inc")
                  .find(" 0 frequency 0.00392156862745098 phase 0\n"),
              std::string::npos)
        << name;
  }
}

TEST(Main, TheIncludeFileIsNeverReplacedByVintarexInc) {
  Sandbox box;
  box.write("vtx.par", "vintarex {\n  corners=-2/1/-1/1\n  }\n");
  // The entry's name would give vintarex.inc, the file that re-declares the texture, and one would
  // overwrite the other. The include file moves to vintarex_2.inc. The texture is declared as
  // t_vintarex, since vintarex is one of the converter's own names.
  RunResult r = convert(box, {"pn=vintarex", "nd=256"});
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out.substr(0, r.out.find("\nThere is no")),
            kNoIni +
                "\nvintarex.inc is the file that re-declares the texture "
                "(wt=y): the include file is vintarex_2.inc instead.\n");
  EXPECT_EQ(box.files(), (std::vector<std::string>{
                             "vintarex.inc", "vintarex_2.inc", "vtx.par"}));
  EXPECT_NE(box.read("vintarex_2.inc").find("\n#declare t_vintarex =\n"),
            std::string::npos);
  // The include has to come before the declaration, because t_vintarex is defined in the included
  // file.
  EXPECT_NE(box.read("vintarex.inc")
                .find("#include \"vintarex_2.inc\"\n\n"
                      "#declare vintarex = pigment { t_vintarex }\n"),
            std::string::npos);
  // Without vintarex.inc to write, the name is free.
  Sandbox alone;
  alone.write("vtx.par", "plain {\n  corners=-2/1/-1/1\n  }\n");
  // wt=n is what frees the name: nothing else is written to vintarex.inc in this run, so ti= is
  // taken as given and the texture keeps its own name.
  r = convert(alone, {"pn=plain", "ti=vintarex.inc", "wt=n"});
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(alone.read("vintarex.inc").find("\n#declare plain =\n"),
            std::string::npos);
}

TEST(Main, FormulasAreFoundWhereFractintKeepsThem) {
  Views box;
  box.write("views.frm", read_source_file("src/run/testdata/views.frm"));
  // In the formula file beside the parameter file, or in the parameter file
  // itself.
  RunResult ship = convert(box, {"pn=ship", "fc=y"});
  EXPECT_EQ(ship.status, 0) << ship.out;
  RunResult spin = convert(box, {"pn=spin", "fc=y"});
  EXPECT_EQ(spin.status, 0) << spin.out;
  // This name belongs to the output of fc=y, so finding it shows that the formula was really used
  // and the run did not fall back to the mandel pattern.
  EXPECT_NE(box.read("spin.inc").find("vintarex_color"), std::string::npos);
  // Without fc=y no formula is read: the Mandelbrot set, as for any type
  // without a pattern.
  RunResult classic = convert(box, {"pn=noformula"});
  EXPECT_EQ(classic.status, 0) << classic.out;
  EXPECT_NE(classic.out.find("the texture shows the Mandelbrot set in this "
                             "view, not the entry's fractal. fc=y draws it.\n"),
            std::string::npos);
  // The run before has already written an include file for this entry. The new name lets the last
  // check show that the failing run wrote nothing.
  RunResult missing = convert(box, {"pn=noformula", "fc=y", "ti=new.inc"});
  EXPECT_EQ(missing.status, 7);
  // The message names the places in the order they were searched: the formula file first, then the
  // frm: entry in the parameter file.
  EXPECT_EQ(missing.out,
            kNoIni +
                "\nThe formula nothing was not found. Looked for it in "
                "views.frm (no such formula) and frm:nothing in vtx.par. fp= "
                "names the folder of formula files.\n"
                "FRACTDIR=FOLDER in the environment adds Fractint's folder "
                "and its formula folder, looked in last.\n");
  EXPECT_FALSE(box.exists("new.inc"));
}

TEST(Main, WarnsAboutFractalTypesWithoutAPattern) {
  Views box;
  RunResult r = convert(box, {"pn=lambda"});
  // A type without a pattern is not an error: the run succeeds, and the notice goes to standard
  // output rather than among the warnings on standard error.
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("\nThe fractal type lambda has no POV-Ray pattern: the "
                       "texture shows the Mandelbrot set in this view, not the "
                       "entry's fractal. fc=y draws it.\n"),
            std::string::npos);
  // The include file must hold the mandel pattern that the notice promises as a substitute.
  EXPECT_NE(box.read("lambda.inc").find("pigment { mandel 150 frequency"),
            std::string::npos);
}
