/*
 * Runs whole command lines through parse_command_line() and compares the outcome with tables of
 * cases. The first test covers accepted lines: items, operands, output and the list and quiet
 * flags, then the help and version spellings. The second covers refused lines and checks the
 * failure code and the full message. Both tables leave out the program name, which is put in front
 * before the call.
 */
#include "settings/command_line.h"

#include <gtest/gtest.h>

namespace {

// The items of `line` as "key=value", an ignored word as "!word".
std::vector<std::string> items_of(const CommandLine& line) {
  // The mark "!" lets one list of strings show both kinds of word and their order, so a case can
  // expect {"nd=9", "!name=x"}.
  std::vector<std::string> items;
  for (const CommandItem& word : line.items) {
    items.push_back(word.item ? word.item->key + "=" + word.item->value
                              : "!" + word.text);
  }
  return items;
}

}  // namespace

TEST(CommandLine, OptionsItemsAndOperandsAsOtherToolsReadThem) {
  struct Case {
    Arguments args;
    // Written as items_of() gives them, with options such as --nodes 64 appearing as the setting
    // they stand for, "nd=64".
    std::vector<std::string> items;
    std::vector<std::string> operands;
    const char* output;  // nullptr: none
    bool list;
    bool quiet;
  } cases[] = {
      {{"pn=a b", "fp=x"}, {"pn=a", "fp=x"}, {}, nullptr, false, false},
      {{"-o", "out dir", "f.par"},
       {"pp=out dir"},
       {"f.par"},
       "out dir",
       false,
       false},
      {{"-lqoout", "f.par"}, {"pp=out"}, {"f.par"}, "out", true, true},
      {{"--output=-", "f.par", "e"}, {}, {"f.par", "e"}, "-", false, false},
      {{"--palette", "p.map", "--name=n", "--nodes", "64", "--classic",
        "--image-size", "320x240"},
       {"cf=p.map", "tn=n", "nd=64", "fc=n", "is=320x240"},
       {},
       nullptr,
       false,
       false},
      {{"--set", "pp=a b", "nd=9", "name=x", "f.par"},
       {"pp=a b", "nd=9", "!name=x"},
       {"f.par"},
       nullptr,
       false,
       false},
      {{"f.par", "--", "-e", "nd=9", "--list"},
       {},
       {"f.par", "-e", "nd=9", "--list"},
       nullptr,
       false,
       false},
      {{"-", "@f.par/e"}, {}, {"-", "@f.par/e"}, nullptr, false, false},
  };
  for (const Case& c : cases) {
    Arguments args = c.args;
    // The parser skips entry 0, so without this the first argument of the case would go unread.
    args.insert(args.begin(), "vintarex");
    Result<CommandLine> line = parse_command_line(args);
    // ASSERT leaves the test on failure, so value() below is not reached for a line that was
    // refused.
    ASSERT_TRUE(line.ok()) << c.args[0] << line.error().message;
    EXPECT_EQ(items_of(line.value()), c.items) << c.args[0];
    EXPECT_EQ(line.value().operands, c.operands) << c.args[0];
    EXPECT_EQ(line.value().output.has_value(), c.output != nullptr);
    // The presence of an output was compared just above; the text is read only where the case
    // expects one.
    if (c.output != nullptr) {
      EXPECT_EQ(*line.value().output, c.output);
    }
    EXPECT_EQ(line.value().list, c.list) << c.args[0];
    EXPECT_EQ(line.value().quiet, c.quiet) << c.args[0];
  }
  // "/?" has no dash and "-V" is a capital, so this pair checks a special spelling and that case
  // is kept.
  Result<CommandLine> help = parse_command_line({"vintarex", "/?", "-V"});
  ASSERT_TRUE(help.ok());
  EXPECT_TRUE(help.value().help);
  EXPECT_TRUE(help.value().version);
}

TEST(CommandLine, RefusesWhatIsNoOptionOrLacksItsValue) {
  struct Case {
    Arguments args;
    // Holds the suggestion too where one is expected. "-lz" has none, which shows that nothing is
    // proposed when no long option is near.
    const char* why;  // the first line of the message
  } cases[] = {
      {{"--pallete", "x"},
       "--pallete is not an option; did you mean --palette?"},
      {{"-list"}, "-list is not an option; did you mean --list?"},
      {{"--output"}, "--output needs a value: --output DIR"},
      {{"-o", ""}, "--output needs a value: --output DIR"},
      {{"--classic=y"}, "--classic takes no value"},
      {{"-lz"}, "-lz is not an option"},
      {{"--set=nd"}, "--set takes KEY=VALUE with a two-letter key, not nd"},
  };
  for (const Case& c : cases) {
    Arguments args = c.args;
    args.insert(args.begin(), "vintarex");
    Result<CommandLine> line = parse_command_line(args);
    ASSERT_FALSE(line.ok()) << c.args[0];
    EXPECT_EQ(line.error().failure, Failure::kUnusableValue);
    // Compares the message as a whole, so a change to the prefix or the closing help line in
    // command_line.cc has to be made here as well.
    EXPECT_EQ(line.error().message,
              "vintarex: " + std::string(c.why) +
                  "\nvintarex --help lists the options and settings.\n");
  }
}
