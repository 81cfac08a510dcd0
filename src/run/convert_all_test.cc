// End-to-end runs of vintarex --all: every entry of a file converted in one
// run, names kept apart, failures passed over, and the contact sheet.
#include <gtest/gtest.h>

#include <algorithm>

#include "fractint/entry_reader.h"
#include "golden.h"
#include "parallel.h"
#include "povray.h"
#include "sandbox.h"

namespace {

// A sandbox holding whole.par in pars/ beside its palette glow.map, fire.map
// in the working directory (where fp leaves it), and an include file in out/
// from an earlier run under the name of the entry whose palette is lost.
struct WholeFile : Sandbox {
  WholeFile() {
    write("pars/whole.par", read_source_file("src/run/testdata/whole.par"));
    write("pars/glow.map", read_source_file("examples/glow.map"));
    write("fire.map", read_source_file("src/run/testdata/fire.map"));
    write("out/lost.inc", "an earlier include file\n");
  }
};

RunResult all(const Sandbox& box, std::vector<std::string> args) {
  args.insert(args.begin(), {"--all", "ab=n", "pf=pars/whole.par", "pp=out"});
  return box.run(args);
}

}  // namespace

TEST(All, ConvertsEveryViewKeepsNamesApartAndPassesOverFailures) {
  WholeFile box;
  RunResult r = all(box, {});
  EXPECT_EQ(r.status, 6);
  expect_golden(r.out, "whole_all.out");
  EXPECT_EQ(r.err, "");
  expect_golden(box.read("out/whole_sheet.pov"), "whole_sheet.pov");
  EXPECT_EQ(box.files(),
            (std::vector<std::string>{
                "fire.map", "out/Hypnotey.inc", "out/Hypnotey_2.inc",
                "out/Phoenix.inc", "out/Seahorse.inc", "out/Seahorse_2.inc",
                "out/lost.inc", "out/vintarex.inc", "out/vintarex_2.inc",
                "out/whole_sheet.pov", "pars/glow.map", "pars/whole.par"}));
  // The entry that failed left its include file as it was.
  EXPECT_EQ(box.read("out/lost.inc"), "an earlier include file\n");
  // Each include file declares the identifier the run gave it.
  for (auto [file, declared] : std::vector<std::pair<const char*, const char*>>{
           {"out/Seahorse.inc", "Seahorse_1"},
           {"out/Seahorse_2.inc", "Seahorse_1_2"},
           {"out/vintarex_2.inc", "t_vintarex"}}) {
    EXPECT_NE(
        box.read(file).find(std::string("\n#declare ") + declared + " =\n"),
        std::string::npos)
        << file;
  }
  EXPECT_NE(box.read("out/vintarex.inc")
                .find("#include \"vintarex_2.inc\"\n\n"
                      "#declare vintarex = pigment { t_vintarex }\n"),
            std::string::npos);
}

TEST(All, WritesTheIncludeFilesSingleRunsWrite) {
  // views.par holds no names that meet, so every include file is the one
  // a single run writes, colour maps named after shared palettes included.
  const std::string par = read_source_file("src/run/testdata/views.par");
  struct Case {
    std::vector<std::string> settings;
    const char* last;  // the last entry that converts
  } cases[] = {{{}, "noformula"}, {{"fc=y", "ce=n", "nd=64"}, "spin"}};
  for (const auto& [settings, last_converted] : cases) {
    Sandbox whole, single;
    for (const Sandbox* box : {&whole, &single}) {
      box->write("vtx.par", par);
      box->write("fire.map", read_source_file("src/run/testdata/fire.map"));
      box->write("views.frm", read_source_file("src/run/testdata/views.frm"));
    }
    std::vector<std::string> args = {"--all", "ab=n"};
    args.insert(args.end(), settings.begin(), settings.end());
    EXPECT_EQ(whole.run(args).status, 6);
    std::string last;
    for (const std::string& name : list_entries(par)) {
      args = {"ab=n", "do=n", "pn=" + name};
      args.insert(args.end(), settings.begin(), settings.end());
      if (single.run(args).status != 0) continue;
      std::string file = name.substr(0, 8) + ".inc";
      EXPECT_EQ(whole.read(file), single.read(file)) << file;
      last = name;
    }
    EXPECT_EQ(last, last_converted);
    EXPECT_EQ(whole.read("vintarex.inc"), single.read("vintarex.inc"));
  }
}

TEST(All, EndsWithTheStatusOfWhatStoppedItOrFailed) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* ending;  // of standard output
  } cases[] = {
      {{"pf=good.par"}, 0, "  povray +W800 +H600 good_sheet.pov\n"},
      {{}, 6, "  povray +W800 +H600 whole_sheet.pov\n"},
      {{"pf=none.par"},
       1,
       "\n\nThere was an error in opening none.par\n\n"
       "none.par: No such file or directory\n"},
      {{"pf=empty.par"},
       1,
       "\n\nThere is no view to convert in the file empty.par\n\n"},
      {{"pf=formulas.par"},
       1,
       "\n\nThere is no view to convert in the file formulas.par\n\n"},
      {{"pf=lost.par"}, 6, "\nNo view converted: no contact sheet written.\n"},
      {{"pp=nodir"},
       4,
       "\nThere was an error opening the include file nodir/Hypnotey.inc for "
       "output\nnodir/Hypnotey.inc: No such file or directory\n"},
      {{"nd=300"},
       5,
       "\nThe setting nd=300 is out of range: a colour map has 2 to 256 "
       "nodes\n"},
  };
  for (const Case& c : cases) {
    WholeFile box;
    box.write("good.par", "a {\n  corners=-2/1/-1.5/1.5\n  }\n");
    box.write("empty.par", "");
    box.write("formulas.par", "frm:a {\n  z=pixel: z=z*z, |z|<4\n  }\n");
    box.write("lost.par", "a {\n  colors=@lost\n  }\n");
    std::vector<std::string> args = {"--all", "ab=n", "pf=pars/whole.par",
                                     "pp=out"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    RunResult r = box.run(args);
    std::string what = c.args.empty() ? "whole.par" : c.args[0];
    EXPECT_EQ(r.status, c.status) << what << r.out;
    std::string ending = c.ending;
    ASSERT_GE(r.out.size(), ending.size()) << what;
    EXPECT_EQ(r.out.substr(r.out.size() - ending.size()), ending) << what;
    if (c.status != 0 && c.status != 6) {
      EXPECT_FALSE(box.exists("out/Hypnotey.inc")) << what;
    }
  }
}

TEST(All, AContactSheetThatCannotBeWrittenStopsTheRun) {
  WholeFile box;
  box.write("out/whole_sheet.pov/blocker", "");
  box.write("out/vintarex.inc", "an earlier vintarex.inc\n");
  RunResult r = all(box, {});
  EXPECT_EQ(r.status, 4);
  std::string ending =
      "\nThere was an error opening the contact sheet out/whole_sheet.pov for "
      "output\nout/whole_sheet.pov: Is a directory\n";
  EXPECT_EQ(r.out.substr(r.out.size() - ending.size()), ending);
  // The include files written stay whole; vintarex.inc is left as it was.
  EXPECT_NE(box.read("out/Phoenix.inc").find("#declare Phoenix ="),
            std::string::npos);
  EXPECT_EQ(box.read("out/vintarex.inc"), "an earlier vintarex.inc\n");
}

// An entry name longer than POV-Ray takes in a string is cut on the sheet,
// its escapes whole; the pigment's identifier is cut to fit too.
TEST(All, ASheetWithALabelTooLongForPovRayRenders) {
  std::string povray = find_povray();
  if (povray.empty()) GTEST_SKIP() << "povray is not on the PATH";
  Sandbox box;
  const std::string name = std::string(200, 'a') + std::string(100, '"');
  box.write("long.par", name + " {\n  corners=-2/1/-1.2/1.2\n  }\n");
  ASSERT_EQ(box.run({"--all", "ab=n", "pf=long.par"}).status, 0);
  std::string label = "\"" + std::string(200, 'a');
  for (int k = 0; k < 27; ++k) label += "\\\"";
  EXPECT_NE(box.read("long_sheet.pov").find(", " + label + "\", "),
            std::string::npos)
      << box.read("long_sheet.pov");
  RenderResult r = render_scene(povray, box.dir(), "long_sheet.pov", 80, 60);
  EXPECT_EQ(r.status, 0) << r.log;
  EXPECT_EQ(r.log.find("Parse Error"), std::string::npos) << r.log;
  EXPECT_TRUE(r.picture.has_value()) << r.log;
}

TEST(All, TheContactSheetRendersInPovRay) {
  std::string povray = find_povray();
  if (povray.empty()) GTEST_SKIP() << "povray is not on the PATH";
  std::vector<std::vector<std::string>> runs = {{}, {"fc=y", "xw=3", "yw=1"}};
  auto render = [&](const std::vector<std::string>& settings) {
    WholeFile box;
    EXPECT_EQ(all(box, settings).status, 6);
    return render_scene(povray, box.dir() + "/out", "whole_sheet.pov", 80, 60);
  };
  std::vector<RenderResult> renders = in_parallel(runs, render);
  for (const RenderResult& r : renders) {
    EXPECT_EQ(r.status, 0) << r.log;
    EXPECT_EQ(r.log.find("Parse Error"), std::string::npos) << r.log;
    EXPECT_EQ(r.log.find("Parse Warning"), std::string::npos) << r.log;
    EXPECT_TRUE(r.picture.has_value()) << r.log;
  }
}

// A name read from a binary file ends at a NUL, where the system ends it,
// and may lose its extension: no view's include file is another's picture,
// in either order.
TEST(All, NoIncludeFileIsAnotherViewsPicture) {
  using namespace std::string_literals;
  const std::string icon =
      " {\n  type=icons params=-2.7/5/1.5/1/0/6 corners=-1/1/-0.75/0.75\n"
      "  maxiter=5\n  }\n";
  const std::string plain = " {\n  corners=-2/1/-1/1\n  }\n";
  struct Case {
    std::string par;
    std::vector<std::string> includes;
    const char* picture;
  } cases[] = {
      {"ab\0x"s + icon + "ab.png\0y"s + plain, {"ab", "ab_2.png"}, "ab.png"},
      {"ab.png\0y"s + plain + "ab\0x"s + icon, {"ab.png", "ab_2"}, "ab_2.png"},
  };
  // Not nul.par, which Windows takes for its null device.
  for (const Case& c : cases) {
    Sandbox box;
    box.write("nuls.par", c.par);
    RunResult r = box.run({"--all", "ab=n", "fc=y", "is=40x30", "pf=nuls.par"});
    EXPECT_EQ(r.status, 0) << r.out;
    std::vector<std::string> files = {"nuls.par", "nuls_sheet.pov",
                                      "vintarex.inc", c.picture};
    files.insert(files.end(), c.includes.begin(), c.includes.end());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(box.files(), files);
    EXPECT_EQ(box.read(c.picture).compare(1, 3, "PNG"), 0) << c.picture;
    for (const std::string& include : c.includes) {
      EXPECT_NE(box.read(include).find("#declare"), std::string::npos)
          << include;
    }
  }
}
