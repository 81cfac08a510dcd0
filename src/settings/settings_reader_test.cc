#include "settings/settings_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "captured_output.h"
#include "sandbox.h"
#include "settings/paths.h"

namespace {

// Reads the settings as a run would, in a sandbox holding `files`.
struct Reading {
  Settings settings;
  std::string messages;
};

Reading read_settings(const std::map<std::string, std::string>& files,
                      Arguments args) {
  Sandbox box;
  for (const auto& [name, content] : files) box.write(name, content);
  args.insert(args.begin(), "vintarex");
  char previous[4096];
  EXPECT_NE(getcwd(previous, sizeof previous), nullptr);
  EXPECT_EQ(chdir(box.dir().c_str()), 0);
  CapturedOutput out;
  Reading result;
  get_ini_filename(result.settings, args);
  get_initialization_parameters(result.settings, args, out.file());
  get_paths(result.settings);
  EXPECT_EQ(chdir(previous), 0);
  result.messages = out.text();
  return result;
}

}  // namespace

TEST(SettingsReader, DefaultsWithoutAnySource) {
  Reading r = read_settings({}, {});
  EXPECT_EQ(r.messages, "\nVINTAREX.INI could not be opened\n");
  EXPECT_EQ(r.settings.parameter_file, "vtx.par");
  EXPECT_EQ(r.settings.parameter_name, "vtx01");
  EXPECT_EQ(r.settings.texture_include_filename, "vtx01.inc");
  EXPECT_EQ(r.settings.texture_file, "vtx01.inc");
  EXPECT_EQ(r.settings.vintarex_inc_file, "vintarex.inc");
  EXPECT_EQ(r.settings.pov_texture_name, "vtx01");
  EXPECT_EQ(r.settings.ti_mode, "w");
}

TEST(SettingsReader, LaterSourcesWin) {
  Reading r = read_settings(
      {{"vintarex.ini",
        "Fp=c:\\fractint\npn=from_ini\ncf=ini.map\r\nmi=10\nta=y\n"},
       {"second.ini", "pn=from_second\nmi=20\nin=third.ini\n"},
       {"third.ini", "cn=never\n"}},
      {"in=second.ini", "fp=d:/fr/", "pn=from_cmd", "not-an-item"});
  EXPECT_EQ(r.messages, "");
  EXPECT_EQ(r.settings.parameter_file, "d:/fr/vtx.par");
  EXPECT_EQ(r.settings.parameter_name, "from_cmd");
  EXPECT_EQ(r.settings.maxiter, 20);
  EXPECT_EQ(r.settings.colormap_filename, "ini.map");
  EXPECT_EQ(r.settings.pov_colormap_name, "");  // in= counts only as argument
  EXPECT_EQ(r.settings.ti_mode, "a");
}

TEST(SettingsReader, OnlyTheFirstInArgumentIsRead) {
  Reading r = read_settings({{"a.ini", "pn=a\n"}, {"b.ini", "pn=b\n"}},
                            {"IN=a.ini", "in=b.ini"});
  EXPECT_EQ(r.settings.ini_filename, "a.ini");
  EXPECT_EQ(r.settings.parameter_name, "a");
  EXPECT_EQ(r.messages, "\nVINTAREX.INI could not be opened\n");
}

TEST(SettingsReader, MissingSecondFileIsReportedAndSkipped) {
  Reading r = read_settings({{"vintarex.ini", "pn=x"}}, {"in=missing.ini"});
  EXPECT_EQ(r.messages, "\nmissing.ini could not be opened\n");
  EXPECT_EQ(r.settings.parameter_name, "x");  // last line without line feed
}

TEST(SettingsReader, LongLinesAreReadWhole) {
  std::string dir = "/" + std::string(95, 'd');
  Reading r = read_settings({{"vintarex.ini", "pp=" + dir + "\n"}}, {});
  EXPECT_EQ(r.settings.povray_path, dir);
  EXPECT_EQ(r.settings.texture_file, dir + "/vtx01.inc");
}

TEST(SettingsReader, DerivesNamesFromTheEntryName) {
  struct Case {
    Arguments args;
    const char* include_name;
    const char* texture_name;
  } cases[] = {
      {{"pn=mandelbrot1"}, "mandelbr.inc", "mandelbrot1"},
      {{"pn=vtx0123"}, "vtx0123.inc", "vtx0123"},
      {{"pn=3dview"}, "3dview.inc", "t_3dview"},
      {{"pn="}, ".inc", "t_"},
      {{"pn=3dview", "tn=3x", "ti=mine.inc"}, "mine.inc", "3x"},
      {{"pn=abc", "tn=none", "ti=None"}, "abc.inc", "abc"},
      {{"pn=Mandel-virus"}, "Mandel-v.inc", "Mandel_virus"},
      {{"pn=julia"}, "julia.inc", "t_julia"},
  };
  for (const Case& c : cases) {
    Reading r = read_settings({}, c.args);
    EXPECT_EQ(r.settings.texture_include_filename, c.include_name);
    EXPECT_EQ(r.settings.pov_texture_name, c.texture_name);
  }
}

TEST(SettingsReader, AppendingIsSwitchedOffAgainByALaterSource) {
  Reading r = read_settings({{"vintarex.ini", "ta=1\n"}}, {"ta=true"});
  EXPECT_EQ(r.settings.ti_mode, "w");
}
