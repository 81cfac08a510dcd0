/*
 * Runs read_settings() on files held in a map and checks what comes back: settings, messages,
 * warnings and refusal. The tests go through read(), which parses the arguments with
 * parse_command_line() first, so they cover parsing, key lookup and the order of the sources
 * together. Messages and warnings are compared as whole lists, so an extra one fails a test just
 * as a missing one does.
 */
#include "settings/settings_reader.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Reads the settings as a run would, with `files` as the only files there
// are.
struct SettingsRead {
  Settings settings;
  Messages messages;
  Messages warnings;
  // When this holds an error, `settings` is left at the plain defaults and says nothing about what
  // was read.
  std::optional<Error> refused;
};

SettingsRead read(const std::map<std::string, std::string>& files,
                  Arguments args, const SettingsStart& start = {}) {
  // Puts a program name in front, so that the tests list just what a user types after it.
  args.insert(args.begin(), "vintarex");
  Result<CommandLine> line = parse_command_line(args);
  EXPECT_TRUE(line.ok());
  SettingsReport report =
      read_settings(line.value(), start, [&](const std::string& path) {
        // Paths are matched exactly, so a test must key its files as the reader asks for them,
        // "vintarex.ini" in lower case. Any other path is unreadable with one fixed reason, which
        // shows up only with `give_reasons`.
        auto file = files.find(path);
        if (file == files.end()) return ReadText(Unreadable{"Is a directory"});
        return ReadText(file->second);
      });
  SettingsRead result{Settings{}, report.messages, report.warnings,
                      std::nullopt};
  if (report.result.ok()) {
    result.settings = report.result.value();
  } else {
    result.refused = report.result.error();
  }
  return result;
}

// A copy of the reader's prefix; the two have to change together.
const char kWarning[] = "vintarex: warning: ";

}  // namespace

TEST(ReadSettings, DefaultsWithoutAnySource) {
  SettingsRead r = read({}, {});
  EXPECT_EQ(r.messages, Messages{"\nVINTAREX.INI could not be opened\n"});
  EXPECT_EQ(r.settings.parameter_filename, "vtx.par");
  EXPECT_EQ(r.settings.parameter_name, "vtx01");
  EXPECT_EQ(r.settings.texture_include_filename, "");
  EXPECT_FALSE(r.settings.append_to_include);
}

TEST(ReadSettings, LaterSourcesWin) {
  // pn is set by all three sources and the command line wins; mi goes from 10 to 20 in the second
  // file; cf stands in the first file alone and survives. Fp shows that the case of a key does not
  // matter. third.ini exists so that following the in= inside second.ini would show up as a cn
  // that is set.
  SettingsRead r =
      read({{"vintarex.ini",
             "Fp=c:\\fractint\npn=from_ini\ncf=ini.map\nmi=10\nta=y\n"},
            {"second.ini", "pn=from_second\nmi=20\nin=third.ini\n"},
            {"third.ini", "cn=never\n"}},
           {"in=second.ini", "fp=d:/fr/", "pn=from_cmd"});
  EXPECT_EQ(r.messages, Messages{});
  EXPECT_EQ(r.settings.fractint_path, "d:/fr/");
  EXPECT_EQ(r.settings.parameter_name, "from_cmd");
  EXPECT_EQ(r.settings.maxiter, 20);
  EXPECT_EQ(r.settings.colormap_filename, "ini.map");
  EXPECT_EQ(r.settings.pov_colormap_name, "");  // in= counts only as argument
  EXPECT_TRUE(r.settings.append_to_include);
}

TEST(ReadSettings, OnlyTheFirstInArgumentIsRead) {
  SettingsRead r = read({{"a.ini", "pn=a\n"}, {"b.ini", "pn=b\n"}},
                        {"IN=a.ini", "in=b.ini"});
  EXPECT_EQ(r.settings.parameter_name, "a");
  EXPECT_EQ(r.messages, Messages{"\nVINTAREX.INI could not be opened\n"});
  // Called directly because read_settings() finds its in= among the parsed items and does not use
  // this function.
  EXPECT_EQ(get_ini_filename({"vintarex", "pn=x", "In=a.ini", "in=b.ini"}),
            "a.ini");
  EXPECT_EQ(get_ini_filename({"in=first-is-the-program"}), "");
}

TEST(ReadSettings, MissingSecondFileIsReportedAndSkipped) {
  SettingsRead r = read({{"vintarex.ini", "pn=x"}}, {"in=missing.ini"});
  EXPECT_EQ(r.messages, Messages{"\nmissing.ini could not be opened\n"});
  EXPECT_EQ(r.settings.parameter_name, "x");  // last line without line feed
  SettingsStart start;
  start.give_reasons = true;
  r = read({}, {"in=missing.ini"}, start);
  // The messages keep the order in which the files were tried.
  EXPECT_EQ(r.messages,
            (Messages{"\nVINTAREX.INI could not be opened: Is a directory\n",
                      "\nmissing.ini could not be opened: Is a directory\n"}));
}

TEST(ReadSettings, LongLinesAreReadWhole) {
  // 96 characters, 99 with the key, compared in full so that a cut anywhere in the line would
  // show.
  std::string dir = "/" + std::string(95, 'd');
  SettingsRead r = read({{"vintarex.ini", "pp=" + dir + "\n"}}, {});
  EXPECT_EQ(r.settings.povray_path, dir);
}

TEST(ReadSettings, AppendingIsSwitchedOffAgainByALaterSource) {
  // An empty value counts as no, just as the written-out words do.
  for (const char* off : {"ta=off", "ta=", "ta=false"}) {
    SettingsRead r = read({{"vintarex.ini", "ta=1\n"}}, {off});
    EXPECT_FALSE(r.settings.append_to_include) << off;
  }
}

TEST(ReadSettings, WarnsAboutWhatItDoesNotTake) {
  struct Case {
    // An item from here is warned about with the file's name in front, one from `args` without it.
    const char* ini;  // vintarex.ini
    // Words such as foo.par and --help are listed to show that they draw no warning.
    Arguments args;
    // The texts also fix which value is used instead: mi=12abc keeps its leading digits, and
    // tp=70000 becomes what 16 bits hold of it, 70000 - 65536 = 4464.
    std::vector<std::string> warnings;  // each after "vintarex: warning: "
  } cases[] = {
      {"",
       {"pm=Spiral"},
       {"pm=Spiral is ignored: pm is not a key; did you "
        "mean pn=Spiral?\n"}},
      {"",
       {"PM=Spiral"},
       {"PM=Spiral is ignored: PM is not a key; did you "
        "mean pn=Spiral?\n"}},
      {"",
       {"pname=Spiral"},
       {"pname=Spiral is ignored: it is neither a "
        "setting nor an option; did you mean "
        "pn=Spiral?\n"}},
      {"",
       {"pn=plain", "foo.par", "a=b"},
       {"a=b is ignored: it is neither a setting nor an option\n"}},
      {"",
       {"--set", "pm=x y"},
       {"pm=x y is ignored: pm is not a key; did you mean pn=x y?\n"}},
      {"", {"qq=1"}, {"qq=1 is ignored: qq is not a key\n"}},
      {"", {"--help", "-h", "/?", "--version"}, {}},
      {"pm=Spiral ; my view\n",
       {},
       {"vintarex.ini: pm=Spiral is ignored: pm is not a key; did you mean "
        "pn=Spiral?\n"}},
      {"in=more.ini\n",
       {},
       {"vintarex.ini: in=more.ini is ignored: a second settings file is "
        "named on the command line only\n"}},
      {"",
       {"in=a.ini", "in=b.ini"},
       {"in=b.ini is ignored: only the first in= is read\n"}},
      {"; a comment\n pn=abc\npn =abc\nthe view I like = this one\n\n", {}, {}},
      {"xw=0\n",
       {"mi=12abc", "ce=off"},
       {"vintarex.ini: xw=0 reads as 0, which stands for the default; using "
        "xw=2\n",
        "mi=12abc is not a whole number; using mi=12\n"}},
      {"",
       {"ce=maybe", "TP=70000"},
       {"ce=maybe is neither yes nor no; using ce=y\n",
        "tp=70000 is out of range: it takes -32768 to 32767; using "
        "tp=4464\n"}},
  };
  for (const Case& c : cases) {
    // Both files exist in each case, if only empty, so that neither vintarex.ini nor in=a.ini
    // gives a message and the list of messages can be expected to be empty.
    SettingsRead r = read({{"vintarex.ini", c.ini}, {"a.ini", ""}}, c.args);
    std::vector<std::string> expected;
    for (const std::string& w : c.warnings) expected.push_back(kWarning + w);
    EXPECT_EQ(r.warnings, expected)
        << c.ini << (c.args.empty() ? "" : c.args[0]);
    EXPECT_FALSE(r.refused);
    EXPECT_EQ(r.messages, Messages{});
  }
  // The run goes on with what was taken.
  SettingsRead r = read({}, {"pm=Spiral", "mi=12abc", "ce=off", "xw=abc"});
  // The suggested key is only named in the warning, not applied: pn keeps its default although
  // pm=Spiral was close to it. xw=abc likewise ends at its default of 2.
  EXPECT_EQ(r.settings.parameter_name, "vtx01");
  EXPECT_EQ(r.settings.maxiter, 12);
  EXPECT_FALSE(r.settings.colormap_inside);
  EXPECT_EQ(r.settings.xwindow, 2.0f);
}

TEST(ReadSettings, RefusesBadValuesOfNewKeysAsWritten) {
  struct Case {
    const char* ini;
    Arguments args;
    // These keys refuse what mi, tp and ce would take with a warning. nd=65600 checks that the
    // range is tested on the full number: cut to 16 bits it would be 65600 - 65536 = 64, which is
    // in range. nd=1 before nd=64 shows that a later good value does not clear the refusal.
    const char* message;  // nullptr: taken
  } cases[] = {
      {"", {"nd=abc"}, "\nThe setting nd=abc is not a whole number\n"},
      {"", {"nd=12abc"}, "\nThe setting nd=12abc is not a whole number\n"},
      {"",
       {"nd=65600"},
       "\nThe setting nd=65600 is out of range: a colour map has 2 to 256 "
       "nodes\n"},
      {"",
       {"nd=1", "nd=64"},
       "\nThe setting nd=1 is out of range: a colour map has 2 to 256 "
       "nodes\n"},
      {"nd=300\n",
       {"nd=64"},
       "\nThe setting nd=300 in vintarex.ini is out of range: a colour map "
       "has 2 to 256 nodes\n"},
      {"nd=x\n",
       {"nd=300"},
       "\nThe setting nd=x in vintarex.ini is not a whole number\n"},
      {"", {"fc=maybe"}, "\nThe setting fc=maybe is neither yes nor no\n"},
      {"", {"nd=256"}, nullptr},
  };
  for (const Case& c : cases) {
    SettingsRead r = read({{"vintarex.ini", c.ini}}, c.args);
    // The first argument labels the case, so each row needs at least one.
    ASSERT_EQ(r.refused.has_value(), c.message != nullptr) << c.args[0];
    // A refused value is reported once, as the error, and not as a warning too.
    EXPECT_EQ(r.warnings, Messages{}) << c.args[0];
    if (!r.refused) continue;
    EXPECT_EQ(r.refused->failure, Failure::kUnusableValue);
    EXPECT_EQ(r.refused->message, c.message);
  }
}

TEST(ReadSettings, AnAbsoluteSecondFileIsReadAsNamed) {
  // fp is set to show that it is not put in front of the second file's name; the map has no such
  // path, so that would give a message and leave pn at its default.
  SettingsRead r =
      read({{"vintarex.ini", "fp=in\n"}, {"/etc/my.ini", "pn=abs\n"}},
           {"in=/etc/my.ini"});
  EXPECT_EQ(r.settings.parameter_name, "abs");
  EXPECT_EQ(r.messages, Messages{});
}
