// End-to-end runs of the FILE.par form: vintarex [OPTIONS] FILE.par
// [ENTRY...] and @FILE.par/ENTRY, and the errors both forms report alike.
#include "run/file_form.h"

#include <gtest/gtest.h>

#include <map>

#include "base/platform.h"
#include "golden.h"
#include "sandbox.h"

namespace {

// Three entries whose order the expected texts rely on. Spiral and Fire are converted in file
// order, so vintarex.inc repeats Fire, the last one. The formula between them makes no include
// file, so the contact sheet counts 2 pigments, but --list still gives it a row with status 2.
// Spiral names no maxiter, and the table shows 150 for it.
const char kSmallPar[] =
    "; two views and a formula\n"
    "Spiral { ; encoded colours\n"
    "  corners=-2.5/1.5/-1.5/1.5 colors=000<127>zzz<126>000\n"
    "  }\n"
    "frm:Cubic {\n"
    "  z=pixel: z=z*z*z+pixel, |z|<4\n"
    "  }\n"
    "Fire { ; a palette beside this file\n"
    "  corners=-2/1/-1.5/1.5 maxiter=50 colors=@fire\n"
    "  }\n";

// The test views as vtx.par, small.par, and the palette both use.
struct Views : Sandbox {
  // Every Views starts from the same three files in its own folder. The name vtx.par matters: the
  // key=value runs here give no pf= and read their entries from it. fire.map lies beside both
  // parameter files, so colors=@fire resolves without any folder setting.
  Views() {
    write("vtx.par", read_source_file("src/run/testdata/views.par"));
    write("fire.map", read_source_file("src/run/testdata/fire.map"));
    write("small.par", kSmallPar);
  }
};

// These must be exactly the files the constructor of Views writes. The tests compare whole folder
// listings, so a file added there and not here makes every with_inputs comparison fail.
const std::vector<std::string> kInputs = {"fire.map", "small.par", "vtx.par"};

// `kInputs` and `written`, sorted.
std::vector<std::string> with_inputs(std::vector<std::string> written) {
  written.insert(written.end(), kInputs.begin(), kInputs.end());
  // The order is by byte, capitals before small letters and '.' before '_', and it has to match
  // the order of box.files(). For the small.par run it gives Fire.inc, Spiral.inc, fire.map,
  // small.par, small_sheet.pov, vintarex.inc, vtx.par.
  std::sort(written.begin(), written.end());
  return written;
}

}  // namespace

// Each row is one command line with all that can be seen of it: exit status, both streams and the
// files left behind. The statuses tell failures apart: 1 for a file that is missing or holds no
// view, 3 when the one entry asked for has bad colours, 5 for a command line that is refused, and
// 6 when some entries were converted and another was not.
TEST(FileForm, CommandLinesAndWhatEachGives) {
  struct Case {
    // The rows mix spellings on purpose. "-qoout" is -q joined with -o and its value out,
    // "--output=-" is the long form of -o -, settings such as wt=n may stand among the entries,
    // and after "--" the word skewed is still read as an entry.
    std::vector<std::string> args;
    int status;
    // A null pointer leaves standard output uncompared. The row with --output=- uses it, because
    // there the stream holds a whole include text, a kind of output the next test checks against a
    // golden file.
    const char* out;
    const char* err;
    // Only the files the run adds, with their folder and in any order, since with_inputs adds the
    // three inputs and sorts. An empty list claims that the run wrote nothing.
    std::vector<std::string> written;
  } cases[] = {
      {{"vtx.par", "plain"},
       0,
       "plain.inc: pigment plain\n"
       "vintarex.inc: pigment vintarex, the same as plain\n",
       "",
       {"plain.inc", "vintarex.inc"}},
      {{"@vtx.par/PLAIN"},  // Fractint's form, a name in another case
       0,
       "plain.inc: pigment plain\n"
       "vintarex.inc: pigment vintarex, the same as plain\n",
       "",
       {"plain.inc", "vintarex.inc"}},
      {{"small.par"},
       0,
       "Spiral.inc: pigment Spiral\n"
       "Fire.inc: pigment Fire\n"
       "vintarex.inc: pigment vintarex, the same as Fire\n"
       "small_sheet.pov: contact sheet of 2 pigments; render it in its "
       "folder: povray +W800 +H600 small_sheet.pov\n",
       "",
       {"Fire.inc", "Spiral.inc", "small_sheet.pov", "vintarex.inc"}},
      {{"--all", "small.par", "-o", "out/scenes"},
       0,
       "out/scenes/Spiral.inc: pigment Spiral\n"
       "out/scenes/Fire.inc: pigment Fire\n"
       "out/scenes/vintarex.inc: pigment vintarex, the same as Fire\n"
       "out/scenes/small_sheet.pov: contact sheet of 2 pigments; render it "
       "in its folder: povray +W800 +H600 small_sheet.pov\n",
       "",
       {"out/scenes/Fire.inc", "out/scenes/Spiral.inc",
        "out/scenes/small_sheet.pov", "out/scenes/vintarex.inc"}},
      {{"-qoout", "vtx.par", "plain", "skewed", "wt=n"},
       0,
       "",
       "",
       {"out/plain.inc", "out/skewed.inc"}},
      {{"--output=-", "small.par", "fire"}, 0, nullptr, "", {}},
      {{"-l", "vtx.par", "plain", "Lambda"},
       0,
       "entry   type    view     maxiter  colours    fc=y   status  result\n"
       "plain   mandel  corners  150      encoded    exact  0       converts\n"
       "lambda  lambda  corners  150      @fire.map  exact  0       "
       "converts\n",
       "",
       {}},
      {{"--list", "small.par"},
       0,
       "entry      type    view     maxiter  colours    fc=y   status  result\n"
       "Spiral     mandel  corners  150      encoded    exact  0       "
       "converts\n"
       "frm:Cubic  -       -        -        -          -      2       not a "
       "view: a formula definition\n"
       "Fire       mandel  corners  50       @fire.map  exact  0       "
       "converts\n",
       "",
       {}},
      {{"vtx.par", "lambda", "--name", "l", "--nodes", "64", "--classic"},
       0,
       "lambda.inc: pigment l (entry lambda); warning: type lambda drawn as "
       "the Mandelbrot set\n"
       "vintarex.inc: pigment vintarex, the same as l\n",
       "",
       {"lambda.inc", "vintarex.inc"}},
      {{"vtx.par", "plain", "badcolor"},
       6,
       "plain.inc: pigment plain\n"
       "vintarex.inc: pigment vintarex, the same as plain\n",
       "vintarex: badcolor: not converted: Unknown character in encoded "
       "color map.\n",
       {"plain.inc", "vintarex.inc"}},
      // Fractint shows an entry without a view in its type's window.
      {{"vtx.par", "nocorners"},
       0,
       "nocorners.inc: pigment nocorners; warning: no view given: mandel's "
       "own window\n"
       "vintarex.inc: pigment vintarex, the same as nocorners\n",
       "",
       {"nocorners.inc", "vintarex.inc"}},
      {{"vtx.par", "badcolor"},
       3,
       "",
       "vintarex: badcolor: not converted: Unknown character in encoded "
       "color map.\n",
       {}},
      {{"vtx.par", "plain", "pm=x", "--", "skewed"},
       0,
       "plain.inc: pigment plain\n"
       "skewed.inc: pigment skewed\n"
       "vintarex.inc: pigment vintarex, the same as skewed\n",
       "vintarex: warning: pm=x is ignored: pm is not a key; did you mean "
       "pn=x?\n",
       {"plain.inc", "skewed.inc", "vintarex.inc"}},
      {{"vtx.par", "plain", "skewed", "--name", "one"},
       5,
       "",
       "vintarex: --name names the pigment of one entry: name one ENTRY with "
       "it\n",
       {}},
      {{"--all", "vtx.par", "plain"},
       5,
       "",
       "vintarex: --all converts every entry of the file, and no ENTRY is "
       "named with it\n",
       {}},
      {{"vtx.par", "plain", "--nodes", "300"},
       5,
       "",
       "vintarex: The setting nd=300 is out of range: a colour map has 2 to "
       "256 nodes\n",
       {}},
      {{"none.par"},
       1,
       "",
       "vintarex: There was an error in opening none.par\n"
       "none.par: No such file or directory\n",
       {}},
      {{"vtx.par", "plain", "in=none.ini"},
       0,
       "plain.inc: pigment plain\n"
       "vintarex.inc: pigment vintarex, the same as plain\n",
       "vintarex: warning: none.ini could not be opened: No such file or "
       "directory\n",
       {"plain.inc", "vintarex.inc"}},
      {{"-o", "out", "fire.map"},
       1,
       "",
       "vintarex: There is no view to convert in the file fire.map\n",
       {}},
  };
  for (const Case& c : cases) {
    // A new folder for each row, because the listing at the end is compared whole: an include file
    // left by an earlier row would count as written by this one.
    Views box;
    RunResult r = box.run(c.args);
    // The arguments joined with spaces label each failure, as the rows have no names of their own.
    std::string what;
    for (const std::string& arg : c.args) what += arg + " ";
    EXPECT_EQ(r.status, c.status) << what << r.err;
    if (c.out != nullptr) {
      EXPECT_EQ(r.out, c.out) << what;
    }
    EXPECT_EQ(r.err, c.err) << what;
    // Equality catches a stray file as well as a missing one. So a refused row, such as --nodes
    // 300, also proves that no include file was begun before the error was found.
    EXPECT_EQ(box.files(), with_inputs(c.written)) << what;
  }
}

// The contents are checked here, the names and messages above. With no option, plain matches
// plain_fc.inc; with --classic it matches plain.inc, the same golden file that KeyValueForm
// expects of pn=plain, and this ties the two forms together. The setting fc=n likewise leads to
// the golden file without _fc.
TEST(FileForm, WritesWhatTheKeyValueFormWritesWithFcY) {
  struct Case {
    std::vector<std::string> args;
    // The file read from the sandbox, while golden is the stored text it must equal. The first two
    // rows run the same command to look at both files it writes.
    const char* file;
    const char* golden;
  } cases[] = {
      {{"vtx.par", "plain"}, "plain.inc", "plain_fc.inc"},
      {{"vtx.par", "plain"}, "vintarex.inc", "plain_vintarex.inc"},
      {{"--classic", "vtx.par", "plain"}, "plain.inc", "plain.inc"},
      {{"@vtx.par/julia", "--set", "ce=n"}, "julia.inc", "julia_fc.inc"},
      {{"vtx.par", "skewed", "fc=n"}, "skewed.inc", "skewed.inc"},
  };
  for (const Case& c : cases) {
    Views box;
    EXPECT_EQ(box.run(c.args).status, 0) << c.golden;
    expect_golden(box.read(c.file), c.golden);
  }
  // -o - gives the include text alone.
  Views box;
  // The stream must equal, byte for byte, what the first row above found in plain.inc, so a
  // message mixed into standard output would fail here.
  RunResult r = box.run({"-o", "-", "vtx.par", "plain"});
  expect_golden(r.out, "plain_fc.inc");
  // The empty list shows that neither plain.inc nor the vintarex.inc that goes with it is written
  // when the text goes to standard output.
  EXPECT_EQ(box.files(), with_inputs({}));
}

// The rows cover both forms, those with pn=plain being key=value runs, and in either the complaint
// goes to standard error with status 5. They also cover a letter unknown inside a group (-qx), a
// missing value, a value where none is taken, and a --set without '='.
TEST(FileForm, AnUnknownOptionStopsBeforeAnythingIsRead) {
  struct Case {
    std::vector<std::string> args;
    const char* err;
  } cases[] = {
      {{"--bogus", "vtx.par"},
       "vintarex: --bogus is not an option\n"
       "vintarex --help lists the options and settings.\n"},
      {{"pn=plain", "--lsit"},
       "vintarex: --lsit is not an option; did you mean --list?\n"
       "vintarex --help lists the options and settings.\n"},
      {{"-qx", "pn=plain"},
       "vintarex: -qx is not an option\n"
       "vintarex --help lists the options and settings.\n"},
      {{"-v"},
       "vintarex: -v is not an option\n"
       "vintarex --help lists the options and settings.\n"},
      {{"vtx.par", "--dry-run"},
       "vintarex: --dry-run is not an option\n"
       "vintarex --help lists the options and settings.\n"},
      {{"vtx.par", "-o"},
       "vintarex: -o needs a value: -o DIR\n"
       "vintarex --help lists the options and settings.\n"},
      {{"--quiet=yes", "vtx.par"},
       "vintarex: --quiet takes no value\n"
       "vintarex --help lists the options and settings.\n"},
      {{"--set", "pnplain"},
       "vintarex: --set takes KEY=VALUE with a two-letter key, not pnplain\n"
       "vintarex --help lists the options and settings.\n"},
  };
  for (const Case& c : cases) {
    Views box;
    // A settings file that would be warned about, were it read.
    box.write("vintarex.ini", "pm=x\n");
    RunResult r = box.run(c.args);
    EXPECT_EQ(r.status, 5) << c.args[0];
    EXPECT_EQ(r.out, "") << c.args[0];
    // Exact equality is what proves that the settings file was not read: its pm=x would add a
    // warning line, as pm=x does on the command line in the first test.
    EXPECT_EQ(r.err, c.err) << c.args[0];
    // The planted vintarex.ini is named here because it is in the folder beside the inputs of
    // Views.
    EXPECT_EQ(box.files(), with_inputs({"vintarex.ini"})) << c.args[0];
  }
}

TEST(FileForm, AnEntryNotFoundListsTheCloseNamesInBothForms) {
  Views box;
  // Two wrong names in one run: the first does not end the search, and each gets its own message
  // with its own close names.
  RunResult r = box.run({"vtx.par", "Plian", "skewd"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "vintarex: The parameter Plian was not found in the file vtx.par\n"
            "Close names in the file: plain\n"
            "vintarex --list vtx.par lists every entry.\n"
            "vintarex: The parameter skewd was not found in the file vtx.par\n"
            "Close names in the file: skewed\n"
            "vintarex --list vtx.par lists every entry.\n");
  EXPECT_EQ(box.files(), with_inputs({}));  // nothing converted

  // The key=value form tells the same on standard output, after its line about the settings file,
  // and without the "vintarex: " prefix. The folder can be used again, as the run before wrote
  // nothing.
  r = box.run({"pn=mandel_virus", "ab=n", "do=n"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out,
            "\nVINTAREX.INI could not be opened\n"
            "\n\nThe parameter mandel_virus was not found in the file "
            "vtx.par\n\n"
            "Close names in the file: Mandel-virus\n"
            "vintarex --list vtx.par lists every entry.\n");

  // Found in any case, the entry keeps the name the file gives it.
  r = box.run({"pn=MANDEL-VIRUS", "ab=n", "do=n"});
  EXPECT_EQ(r.status, 0);
  // Traced through: MANDEL-VIRUS finds the entry Mandel-virus, whose first eight characters name
  // the file Mandel-v.inc, while the pigment keeps the whole name with '-' turned into '_', which
  // gives Mandel_virus.
  EXPECT_NE(box.read("Mandel-v.inc").find("#declare Mandel_virus =\n"),
            std::string::npos);
}

// Four views whose names DOS would cut, or that no file name can be as
// they are.
const char kNamesPar[] =
    "Orc_Insignia { ; longer than eight characters\n"
    "  corners=-2/1/-1/1 colors=000<254>zzz\n  }\n"
    "ORC_INSIGNIA { ; the same file name in other letters\n"
    "  corners=-2/1/-1/1 colors=000<254>zzz\n  }\n"
    "Rna? { ; a character Windows refuses\n"
    "  corners=-2/1/-1/1 colors=000<254>zzz\n  }\n"
    "con { ; a device on Windows\n"
    "  corners=-2/1/-1/1 colors=000<254>zzz\n  }\n";

// The FILE.par form names each file after the whole entry name, made one
// every system takes; the key=value form keeps the eight characters of DOS.
TEST(FileForm, NamesEachFileAfterTheWholeEntryName) {
  // ORC_INSIGNIA differs from Orc_Insignia by case alone, so its file gets _2 in either form:
  // ORC_INSIGNIA_2.inc from the whole name, ORC_INSI_2.inc from the eight characters. In the
  // FILE.par form the suffix stays out of the pigment name.
  struct Case {
    std::vector<std::string> args;
    const char* out;  // nullptr: not compared
    std::vector<std::string> written;
    // The default lets a row leave it out. Just the key=value row with --all sets it, since that
    // form writes Rna?.inc and con.inc where the system allows them and Rna_.inc and con_.inc on
    // Windows. The FILE.par form gives the same names everywhere.
    std::vector<std::string> on_windows = {};  // written there, if other
  } cases[] = {
      {{"-o", "d", "names.par", "Orc_Insignia"},
       "d/Orc_Insignia.inc: pigment Orc_Insignia\n"
       "d/vintarex.inc: pigment vintarex, the same as Orc_Insignia\n",
       {"d/Orc_Insignia.inc", "d/vintarex.inc"}},
      {{"@names.par/rna?"},
       "Rna_.inc: pigment Rna_ (entry Rna?)\n"
       "vintarex.inc: pigment vintarex, the same as Rna_\n",
       {"Rna_.inc", "vintarex.inc"}},
      {{"-o", "d", "names.par"},
       "d/Orc_Insignia.inc: pigment Orc_Insignia\n"
       "d/ORC_INSIGNIA_2.inc: pigment ORC_INSIGNIA; ORC_INSIGNIA.inc is "
       "taken by Orc_Insignia\n"
       "d/Rna_.inc: pigment Rna_ (entry Rna?)\n"
       "d/con_.inc: pigment con\n"
       "d/vintarex.inc: pigment vintarex, the same as con\n"
       "d/names_sheet.pov: contact sheet of 4 pigments; render it in its "
       "folder: povray +W800 +H600 names_sheet.pov\n",
       {"d/ORC_INSIGNIA_2.inc", "d/Orc_Insignia.inc", "d/Rna_.inc",
        "d/con_.inc", "d/names_sheet.pov", "d/vintarex.inc"}},
      {{"--all", "pf=names.par", "-o", "k", "ab=n"},
       nullptr,
       {"k/ORC_INSI_2.inc", "k/Orc_Insi.inc", "k/Rna?.inc", "k/con.inc",
        "k/names_sheet.pov", "k/vintarex.inc"},
       {"k/ORC_INSI_2.inc", "k/Orc_Insi.inc", "k/Rna_.inc", "k/con_.inc",
        "k/names_sheet.pov", "k/vintarex.inc"}},
      {{"pf=names.par", "pn=Orc_Insignia", "ab=n", "do=n"},
       nullptr,
       {"Orc_Insi.inc", "vintarex.inc"}},
  };
  for (const Case& c : cases) {
    // A plain Sandbox, not Views, holds names.par alone. That is why with_inputs does not serve
    // here and the one input is added to the list by hand before sorting.
    Sandbox box;
    box.write("names.par", kNamesPar);
    RunResult r = box.run(c.args);
    EXPECT_EQ(r.status, 0) << c.args[0] << r.err;
    if (c.out != nullptr) {
      EXPECT_EQ(r.out, c.out);
    }
    bool windows = native_path_syntax() == PathSyntax::kWindows;
    std::vector<std::string> written =
        windows && !c.on_windows.empty() ? c.on_windows : c.written;
    written.push_back("names.par");
    std::sort(written.begin(), written.end());
    EXPECT_EQ(box.files(), written);
  }
  // The contact sheet and vintarex.inc include the files by those names.
  Sandbox box;
  box.write("names.par", kNamesPar);
  box.run({"names.par"});
  const std::string sheet = box.read("names_sheet.pov");
  for (const char* file :
       {"Orc_Insignia.inc", "ORC_INSIGNIA_2.inc", "Rna_.inc", "con_.inc"}) {
    // The closing quote and the newline are part of the search, so a longer name or further text
    // on the line does not pass for the file.
    EXPECT_NE(sheet.find("#include \"" + std::string(file) + "\"\n"),
              std::string::npos)
        << file;
  }
  // con is the last entry converted, so vintarex.inc stands for it, and it must include con_.inc,
  // the name of the file, although the pigment is called con.
  EXPECT_NE(box.read("vintarex.inc").find("#include \"con_.inc\"\n"),
            std::string::npos);
}

TEST(FileForm, APaletteNotFoundSaysWhereItWasLookedForInBothForms) {
  Views box;
  // The copy in a subfolder makes "beside the parameter file" and "the working folder" two
  // different places, so that the message has two paths to list.
  box.write("pars/views.par", read_source_file("src/run/testdata/views.par"));
  // This tail is shared by both forms; what differs is the stream and the text before it. The
  // paths are padded to the longest one, so another file name would shift the columns.
  const std::string places =
      "Looked for as:\n"
      "  pars/missing.map  (beside the parameter file)\n"
      "  missing.map       (in fp, which is empty: the working folder)\n"
      "fp=FOLDER sets the folder looked in after the parameter file's; "
      "--palette FILE (cf=FILE) names another palette file.\n"
      "FRACTDIR=FOLDER in the environment adds Fractint's folder and its map "
      "folder, looked in last.\n";
  RunResult r = box.run({"pn=nopalette", "pf=pars/views.par", "ab=n"});
  // A palette that cannot be opened gives status 1, as a missing parameter file does, and not the
  // 3 of colours that cannot be decoded.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out,
            "\nVINTAREX.INI could not be opened\n"
            "\nThere was an error opening the color map file pars/missing.map "
            "or missing.map\n" +
                places);
  r = box.run({"pars/views.par", "nopalette"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "vintarex: nopalette: not converted: There was an error opening "
            "the color map file pars/missing.map or missing.map\n" +
                places);
  // --palette names a file from the working folder, wherever fp is.
  r = box.run(
      {"pars/views.par", "nopalette", "--palette", "fire.map", "fp=maps"});
  EXPECT_EQ(r.status, 0) << r.err;
  // The include file goes to the working folder and not to pars, where its parameter file lies.
  EXPECT_TRUE(box.exists("nopalette.inc"));
}

// A view whose palette a Fractint user keeps in Fractint's own folder.
const char kChromaPar[] =
    "Hypnoteyes {\n  corners=-2/1/-1/1 maxiter=50 colors=@chroma\n  }\n";

// FRACTDIR's folders are looked in after the others, in both forms: what is
// found before them is converted as it was, byte for byte.
TEST(FileForm, PalettesAreFoundInFractdirAfterTheOtherPlaces) {
  const std::string fire = read_source_file("src/run/testdata/fire.map");
  // A decoy with other colours than fire. Where a case has two files named chroma.map, the one
  // that should lose holds this text, so a search in the wrong order changes the include file and
  // fails the comparison.
  const std::string other = "63 63 63\n0 0 0\n";
  const std::map<std::string, std::string> fractdir = {{"FRACTDIR", "fi"}};
  struct Case {
    std::map<std::string, std::string> files;  // besides pars/h.par
    std::map<std::string, std::string> env;
  } cases[] = {
      {{{"pars/chroma.map", fire}}, {}},  // as a run without FRACTDIR
      {{{"fi/map/chroma.map", fire}}, fractdir},
      {{{"fi/chroma.map", fire}, {"fi/map/chroma.map", other}}, fractdir},
      {{{"pars/chroma.map", fire}, {"fi/chroma.map", other}}, fractdir},
  };
  // The same entry by each form. The number of arguments, 4 or 2, later tells the forms apart.
  const std::vector<std::vector<std::string>> forms = {
      {"pf=pars/h.par", "pn=hypnoteyes", "ab=n", "do=n"},
      {"pars/h.par", "hypnoteyes"}};
  for (const std::vector<std::string>& args : forms) {
    // What the first case gave, with the palette beside the parameter file and no FRACTDIR. It is
    // kept for each form separately, because the two forms print different texts.
    RunResult first;
    std::string include;
    for (const Case& c : cases) {
      Sandbox box;
      box.write("pars/h.par", kChromaPar);
      for (const auto& [name, content] : c.files) box.write(name, content);
      RunResult r = box.run(args, c.env);
      EXPECT_EQ(r.status, 0) << args[0] << r.out << r.err;
      // Hypnoteyes has ten letters: the FILE.par form uses them all, and the key=value form cuts
      // the name to Hypnotey.
      std::string written =
          box.read(args.size() == 2 ? "Hypnoteyes.inc" : "Hypnotey.inc");
      // The first case is known by its address, which works because c is a reference into the
      // array. With a copy the test would never be true, and the later cases would be compared
      // with empty results.
      if (&c == &cases[0]) {
        first = r;
        include = written;
        continue;
      }
      EXPECT_EQ(r.out, first.out) << args[0];
      EXPECT_EQ(r.err, first.err) << args[0];
      EXPECT_EQ(written, include) << args[0];
    }
  }
}

TEST(FileForm, APaletteFoundNowhereNamesFractdirAfterTheMessage) {
  Sandbox box;
  box.write("pars/h.par", kChromaPar);
  const std::string places =
      "Looked for as:\n"
      "  pars/chroma.map    (beside the parameter file)\n"
      "  chroma.map         (in fp, which is empty: the working folder)\n"
      "  fi/chroma.map      (in FRACTDIR=fi)\n"
      "  fi/map/chroma.map  (in FRACTDIR's map folder)\n"
      "fp=FOLDER sets the folder looked in after the parameter file's; "
      "--palette FILE (cf=FILE) names another palette file.\n"
      "FRACTDIR=FOLDER in the environment adds Fractint's folder and its map "
      "folder, looked in last.\n";
  // The first sentence of the error names just the first two places, as it does without FRACTDIR;
  // the list after it has all four, in the order they are searched.
  RunResult r =
      box.run({"pf=pars/h.par", "pn=hypnoteyes", "ab=n"}, {{"FRACTDIR", "fi"}});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out,
            "\nVINTAREX.INI could not be opened\n"
            "\nThere was an error opening the color map file pars/chroma.map "
            "or chroma.map\n" +
                places);
  r = box.run({"pars/h.par", "hypnoteyes"}, {{"FRACTDIR", "fi"}});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "vintarex: Hypnoteyes: not converted: There was an error opening "
            "the color map file pars/chroma.map or chroma.map\n" +
                places);
}

TEST(FileForm, AnOutputFolderThatCannotBeWrittenSaysWhyInBothForms) {
  Views box;
  // fire.map is a file, so no folder can be made below it. The reason names fire.map, the part of
  // the path that stands in the way, and not the whole path.
  RunResult r = box.run({"-o", "fire.map/out", "vtx.par", "plain"});
  EXPECT_EQ(r.status, 4);
  EXPECT_EQ(r.err,
            "vintarex: There was an error making the folder fire.map/out\n"
            "fire.map: Not a directory\n");
  // The folder of pp= is not made, unlike that of -o, so here it is opening the include file that
  // fails.
  r = box.run({"vtx.par", "plain", "pp=nodir"});
  EXPECT_EQ(r.status, 4);
  EXPECT_EQ(r.err,
            "vintarex: There was an error opening the include file "
            "nodir/plain.inc for output\n"
            "nodir/plain.inc: No such file or directory\n");
  r = box.run({"pn=plain", "ab=n", "-o", "fire.map/out"});
  EXPECT_EQ(r.status, 4);
  // This form puts other text on standard output too, so the message is searched for and not
  // compared whole.
  EXPECT_NE(r.out.find("\nThere was an error making the folder fire.map/out\n"
                       "fire.map: Not a directory\n"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(box.files(), with_inputs({}));
}

TEST(FileOperands, FileThenEntriesOrFractintsAtForm) {
  struct Case {
    std::vector<std::string> operands;
    const char* file;
    std::vector<std::string> entries;
  } cases[] = {
      {{"a.par"}, "a.par", {}},
      {{"dir/a.par", "x", "y"}, "dir/a.par", {"x", "y"}},
      {{"@dir/a.par/x", "y"}, "dir/a.par", {"x", "y"}},
      {{"@a.par"}, "a.par", {}},
      {{"@"}, "@", {}},
      {{"@dir/b.par"}, "dir/b.par", {}},  // a file: no entry after it
  };
  auto is_file = [](const std::string& path) { return path == "dir/b.par"; };
  for (const Case& c : cases) {
    FileOperands operands = file_operands(c.operands, is_file);
    EXPECT_EQ(operands.file, c.file) << c.operands[0];
    EXPECT_EQ(operands.entries, c.entries) << c.operands[0];
  }
}

TEST(KeyValueForm, TakesTheOptionsOfTheFileForm) {
  Views box;
  // -o DIR makes the folder and writes there what pp= would.
  RunResult r = box.run({"pn=plain", "ab=n", "do=n", "-o", "out/inc"});
  EXPECT_EQ(r.status, 0) << r.out;
  // The golden file is the one without _fc: the key=value form turns fc on just when asked, unlike
  // the FILE.par form.
  expect_golden(box.read("out/inc/plain.inc"), "plain.inc");
  // -o - gives the include text alone; messages go to standard error.
  r = box.run({"pn=plain", "-o", "-"});
  EXPECT_EQ(r.status, 0);
  expect_golden(r.out, "plain.inc");
  EXPECT_NE(r.err.find("Maximum error used in color map conversion"),
            std::string::npos);
  // -q leaves standard output empty, and the files are written all the same.
  r = box.run({"pn=skewed", "-q", "--nodes=64", "--name", "mine"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  // --name changes the pigment declared, while the file is still named after the entry.
  EXPECT_NE(box.read("skewed.inc").find("#declare mine =\n"),
            std::string::npos);
  // Standard output takes the text of one entry in this form, as pn=plain showed above; for --all
  // the run is refused with status 5.
  r = box.run({"--all", "-o", "-"});
  EXPECT_EQ(r.status, 5);
  EXPECT_EQ(r.err,
            "vintarex: -o - takes the FILE.par form: vintarex -o - FILE.par\n");
}

// Types drawn point by point: a picture beside each include file, named
// after it, which -o - does not write.
TEST(FileForm, ADrawnTypeWritesItsPictureBesideTheIncludeFile) {
  // The entry cells gives no rseed, which is what brings the warning about its random cells into
  // the list. The entry icon has a small maxiter and draws without a warning.
  const char kDrawn[] =
      "icon { ; an icon\n"
      "  type=icons params=-2.7/5/1.5/1/0/6 corners=-1/1/-0.75/0.75\n"
      "  maxiter=5\n  }\n"
      "cells { ; random cells\n"
      "  type=cellular params=0/1010/21\n  }\n";
  Sandbox box;
  box.write("drawn.par", kDrawn);
  RunResult one = box.run({"--image-size", "40x30", "drawn.par", "icon"});
  EXPECT_EQ(one.status, 0);
  EXPECT_EQ(one.out,
            "icon.inc: pigment icon, a picture of 40x30 pixels, icon.png\n"
            "vintarex.inc: pigment vintarex, the same as icon\n");
  EXPECT_EQ(box.files(),
            (std::vector<std::string>{"drawn.par", "icon.inc", "icon.png",
                                      "vintarex.inc"}));
  // A PNG file starts with a byte that is no letter and then the letters PNG, so the comparison
  // begins at index 1.
  EXPECT_EQ(box.read("icon.png").compare(1, 3, "PNG"), 0);

  // A second folder, so that the icon.png of the first run cannot be taken for one written by this
  // run.
  Sandbox quiet;
  quiet.write("drawn.par", kDrawn);
  RunResult text = quiet.run({"-o", "-", "drawn.par", "icon"});
  EXPECT_EQ(text.status, 0);
  // The text still refers to icon.png although no such file was made, and that is why the run
  // warns on standard error.
  EXPECT_NE(text.out.find("image_map { png \"icon.png\""), std::string::npos);
  EXPECT_EQ(text.err,
            "vintarex: warning: -o - writes the include text alone: the "
            "picture icon.png it shows is not written\n");
  EXPECT_EQ(quiet.files(), std::vector<std::string>{"drawn.par"});

  RunResult list = quiet.run({"--list", "drawn.par"});
  EXPECT_NE(list.out.find("icon   icons     corners  5        default  exact "
                          "       0       converts\n"),
            std::string::npos)
      << list.out;
  EXPECT_NE(list.out.find("cells  cellular  none     150      default  "
                          "approximate  0       converts; warning: its "
                          "random cells"),
            std::string::npos)
      << list.out;
  EXPECT_NE(list.out.find("converts; warning: its random cells depend on a "
                          "random seed the entry does not give (no rseed=)"),
            std::string::npos)
      << list.out;

  Sandbox all;
  all.write("drawn.par", kDrawn);
  EXPECT_EQ(all.run({"--image-size=20x16", "drawn.par"}).status, 0);
  EXPECT_NE(all.read("drawn_sheet.pov")
                .find("#declare vintarex_picture_gamma = 2.2;\n"),
            std::string::npos);
  EXPECT_FALSE(all.read("cells.png").empty());
}

// The picture is named after its include file with the extension .png: an
// include file named so would be replaced by it, so the run refuses it
// before anything is written, appended to or made, in either form.
TEST(FileForm, AnIncludeFileNamedAsItsPictureIsRefusedInBothForms) {
  const char kIcon[] =
      "icon { ; an icon\n"
      "  type=icons params=-2.7/5/1.5/1/0/6 corners=-1/1/-0.75/0.75\n"
      "  maxiter=5\n  }\n";
  // The path is expected as the settings spell it, joined to the folder but not shortened:
  // made/sub/../pic.png stays so in the message.
  auto refused = [](const std::string& path) {
    return "The include file " + path +
           " and its picture would be one file: the picture takes the "
           "include file's name with the extension .png, so ti needs another "
           "extension\n";
  };
  struct Case {
    std::vector<std::string> args;
    const char* path;  // of the include file refused
  } cases[] = {
      {{"pn=icon", "fc=y", "ti=pic.png"}, "pic.png"},
      {{"pn=icon", "fc=y", "ti=pic.png", "ta=y"}, "pic.png"},
      {{"pn=icon", "fc=y", "ti=pic.PNG", "wt=n"}, "pic.PNG"},
      {{"pn=icon", "fc=y", "ti=pic.png", "-o", "made"}, "made/pic.png"},
      {{"drawn.par", "icon", "ti=pic.png"}, "pic.png"},
      {{"drawn.par", "icon", "--set", "ti=sub/../pic.png", "-o", "made"},
       "made/sub/../pic.png"},
  };
  for (const Case& c : cases) {
    Sandbox box;
    // The same entry under both names: the key=value rows read vtx.par, and the others name
    // drawn.par as their operand.
    box.write("drawn.par", kIcon);
    box.write("vtx.par", kIcon);
    // An existing file with known text shows an overwrite, and also text added at its end in the
    // row with ta=y, neither of which the list of files would reveal.
    box.write("pic.png", "an earlier include file\n");
    std::vector<std::string> args = {"ab=n", "is=40x30"};
    // The shared settings go before those of the row, so a parameter file may follow settings.
    // Each row has at least three arguments, which makes c.args[2] a valid label for failures.
    args.insert(args.end(), c.args.begin(), c.args.end());
    RunResult r = box.run(args);
    EXPECT_EQ(r.status, 5) << c.args[2];
    const std::string& told = c.args[0] == "drawn.par" ? r.err : r.out;
    const std::string want = c.args[0] == "drawn.par"
                                 ? "vintarex: " + refused(c.path)
                                 : "\n" + refused(c.path);
    // This has to stop the test: were the text shorter than want, the subtraction below would wrap
    // around and substr would throw.
    ASSERT_GE(told.size(), want.size()) << c.args[2];
    // Only the end is compared, because the key=value form prints other text before the message.
    EXPECT_EQ(told.substr(told.size() - want.size()), want) << c.args[2];
    EXPECT_EQ(box.files(),
              (std::vector<std::string>{"drawn.par", "pic.png", "vtx.par"}))
        << c.args[2];
    EXPECT_EQ(box.read("pic.png"), "an earlier include file\n") << c.args[2];
    EXPECT_FALSE(box.exists("made")) << c.args[2];
  }
  // Named apart, both are written.
  Sandbox box;
  box.write("vtx.par", kIcon);
  ASSERT_EQ(
      box.run({"ab=n", "do=n", "is=40x30", "pn=icon", "fc=y", "ti=pic"}).status,
      0);
  // ti=pic has no extension, so the picture becomes pic.png beside the include file pic. No
  // pic.png was planted in this folder, so the one found comes from the run.
  EXPECT_EQ(box.files(), (std::vector<std::string>{"pic", "pic.png",
                                                   "vintarex.inc", "vtx.par"}));
  EXPECT_EQ(box.read("pic.png").compare(1, 3, "PNG"), 0);
}
