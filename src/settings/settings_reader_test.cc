#include "settings/settings_reader.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Reads the settings as a run would, with `files` as the only files there
// are.
struct Reading {
  Settings settings;
  Messages messages;
};

Reading read(const std::map<std::string, std::string>& files, Arguments args) {
  args.insert(args.begin(), "vintarex");
  Reading result;
  result.settings = read_settings(
      args,
      [&](const std::string& path) -> std::optional<std::string> {
        auto file = files.find(path);
        if (file == files.end()) return std::nullopt;
        return file->second;
      },
      result.messages);
  return result;
}

}  // namespace

TEST(ReadSettings, DefaultsWithoutAnySource) {
  Reading r = read({}, {});
  EXPECT_EQ(r.messages, Messages{"\nVINTAREX.INI could not be opened\n"});
  EXPECT_EQ(r.settings.parameter_filename, "vtx.par");
  EXPECT_EQ(r.settings.parameter_name, "vtx01");
  EXPECT_EQ(r.settings.texture_include_filename, "");
  EXPECT_FALSE(r.settings.ta_flag);
}

TEST(ReadSettings, LaterSourcesWin) {
  Reading r =
      read({{"vintarex.ini",
             "Fp=c:\\fractint\npn=from_ini\ncf=ini.map\nmi=10\nta=y\n"},
            {"second.ini", "pn=from_second\nmi=20\nin=third.ini\n"},
            {"third.ini", "cn=never\n"}},
           {"in=second.ini", "fp=d:/fr/", "pn=from_cmd", "not-an-item"});
  EXPECT_EQ(r.messages, Messages{});
  EXPECT_EQ(r.settings.fractint_path, "d:/fr/");
  EXPECT_EQ(r.settings.parameter_name, "from_cmd");
  EXPECT_EQ(r.settings.maxiter, 20);
  EXPECT_EQ(r.settings.colormap_filename, "ini.map");
  EXPECT_EQ(r.settings.pov_colormap_name, "");  // in= counts only as argument
  EXPECT_TRUE(r.settings.ta_flag);
}

TEST(ReadSettings, OnlyTheFirstInArgumentIsRead) {
  Reading r = read({{"a.ini", "pn=a\n"}, {"b.ini", "pn=b\n"}},
                   {"IN=a.ini", "in=b.ini"});
  EXPECT_EQ(r.settings.parameter_name, "a");
  EXPECT_EQ(r.messages, Messages{"\nVINTAREX.INI could not be opened\n"});
  EXPECT_EQ(get_ini_filename({"vintarex", "pn=x", "In=a.ini", "in=b.ini"}),
            "a.ini");
  EXPECT_EQ(get_ini_filename({"in=first-is-the-program"}), "");
}

TEST(ReadSettings, MissingSecondFileIsReportedAndSkipped) {
  Reading r = read({{"vintarex.ini", "pn=x"}}, {"in=missing.ini"});
  EXPECT_EQ(r.messages, Messages{"\nmissing.ini could not be opened\n"});
  EXPECT_EQ(r.settings.parameter_name, "x");  // last line without line feed
}

TEST(ReadSettings, LongLinesAreReadWhole) {
  std::string dir = "/" + std::string(95, 'd');
  Reading r = read({{"vintarex.ini", "pp=" + dir + "\n"}}, {});
  EXPECT_EQ(r.settings.povray_path, dir);
}

TEST(ReadSettings, AppendingIsSwitchedOffAgainByALaterSource) {
  Reading r = read({{"vintarex.ini", "ta=1\n"}}, {"ta=true"});
  EXPECT_FALSE(r.settings.ta_flag);
}
