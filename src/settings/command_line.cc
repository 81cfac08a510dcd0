/*
 * Turns the arguments into a CommandLine: flags, operands and a list of key=value items. Reader
 * goes through the words once from left to right, and an option that takes a value may consume the
 * word after it. Options that stand for a setting become items in the same list as typed ones, so
 * their order on the line is kept. The first error ends the reading, and what was gathered until
 * then is dropped.
 */
#include "settings/command_line.h"

#include "settings/command_options.h"

namespace {

const char kHelpPointer[] = "vintarex --help lists the options and settings.\n";

Error refused(const std::string& why) {
  return Error{Failure::kUnusableValue,
               "vintarex: " + why + "\n" + kHelpPointer};
}

Error unknown(const std::string& word) {
  // The part before the = is compared, so --outptu=x is looked up as --outptu, while the message
  // shows the word as typed.
  std::optional<std::string> near =
      closest_option(word.substr(0, word.find('=')));
  return refused(word + " is not an option" +
                 (near ? "; did you mean " + *near + "?" : ""));
}

// Reads the arguments one by one.
class Reader {
 public:
  // Keeps a reference, so the arguments have to outlive the reader.
  explicit Reader(const Arguments& args) : args_(args) {}

  Result<CommandLine> read() {
    // Starts at 1 to pass over the program's name. The loop has no step of its own because next_
    // also moves in apply_with_next().
    for (next_ = 1; next_ < args_.size();) {
      const std::string& word = args_[next_++];
      std::optional<Error> error = read_word(word);
      if (error) return *error;
    }
    return line_;
  }

 private:
  // The order of the tests matters: -- alone is matched before words that begin with it, and those
  // before a single dash. A word that begins with a dash is therefore never read as an item, even
  // with an = in it, and a lone - is not taken for an option.
  std::optional<Error> read_word(const std::string& word) {
    if (operands_only_) {
      line_.operands.push_back(word);
    } else if (word == "--") {
      operands_only_ = true;
    } else if (word.compare(0, 2, "--") == 0) {
      return read_long(word);
    } else if (word.size() > 1 && word[0] == '-') {
      return read_short(word);
    } else if (word == "/?") {
      line_.help = true;
    } else if (std::optional<Item> item = parse_item(word)) {
      line_.items.push_back({word, item});
    } else if (word.find('=') != std::string::npos) {
      // A word with an = that parse_item() does not accept is kept without an item, so whoever
      // reads the list can still report it.
      line_.items.push_back({word, std::nullopt});
    } else {
      line_.operands.push_back(word);
    }
    return std::nullopt;
  }

  std::optional<Error> read_long(const std::string& word) {
    size_t eq = word.find('=');
    const CommandOption* option = find_option(word.substr(0, eq));
    if (option == nullptr) return unknown(word);
    std::string name = word.substr(0, eq);
    if (option->value == nullptr) {
      if (eq != std::string::npos) return refused(name + " takes no value");
      return apply(*option, "");
    }
    // An empty value, as in --output=, is passed on and refused in apply().
    if (eq != std::string::npos) return apply(*option, word.substr(eq + 1));
    return apply_with_next(*option, name);
  }

  // -lq, -o DIR, -oDIR, -qoDIR.
  std::optional<Error> read_short(const std::string& word) {
    // Letters are applied in turn until one takes a value, which then claims the rest of the word.
    // In -qoDIR, q is applied at k = 1, and o at k = 2 takes DIR. With nothing left, as in -qo,
    // the next argument is the value.
    for (size_t k = 1; k < word.size(); ++k) {
      std::string name = std::string("-") + word[k];
      const CommandOption* option = find_option(name);
      if (option == nullptr) return unknown(word);
      if (option->value == nullptr) {
        if (auto error = apply(*option, "")) return error;
        continue;
      }
      if (k + 1 < word.size()) return apply(*option, word.substr(k + 1));
      return apply_with_next(*option, name);
    }
    return std::nullopt;
  }

  std::optional<Error> apply_with_next(const CommandOption& option,
                                       const std::string& name) {
    if (next_ >= args_.size()) {
      return refused(name + " needs a value: " + name + " " + option.value);
    }
    // The word is taken whatever it looks like, so -o - gives the value - and -o -l gives -l.
    // Moving next_ on keeps read() from reading it again.
    return apply(option, args_[next_++]);
  }

  // An option that stands for a setting is an item in its place.
  void set(const char* key, const std::string& value) {
    // The text is spelled as if the user had typed it: -o scenes becomes pp=scenes.
    line_.items.push_back({std::string(key) + "=" + value, Item{key, value}});
  }

  std::optional<Error> apply(const CommandOption& option,
                             const std::string& value) {
    // Catches an empty value from each way of giving one, including an empty argument after the
    // option. The message uses the option's last name, whichever was typed.
    if (option.value != nullptr && value.empty()) {
      return refused(std::string(option.names.back()) + " needs a value: " +
                     option.names.back() + " " + option.value);
    }
    switch (option.option) {
      case Option::kOutput:
        line_.output = value;
        // With - no pp item is added, so a pp set elsewhere is left as it is.
        if (value != "-") set("pp", value);
        break;
      case Option::kList:
        line_.list = true;
        break;
      case Option::kAll:
        line_.all = true;
        break;
      case Option::kPalette:
        line_.palette = value;
        set("cf", value);
        break;
      case Option::kName:
        line_.named = true;
        set("tn", value);
        break;
      case Option::kNodes:
        set("nd", value);
        break;
      case Option::kImageSize:
        set("is", value);
        break;
      case Option::kClassic:
        set("fc", "n");
        break;
      case Option::kObject:
        set("ob", "y");
        break;
      case Option::kSet:
        // The length is tested first so that value[2] exists. pn=Spiral splits into pn and Spiral,
        // and pn= passes with an empty value.
        if (value.size() < 3 || value[2] != '=') {
          return refused("--set takes KEY=VALUE with a two-letter key, not " +
                         value);
        }
        // The value is taken whole: a blank in it is no comment here.
        line_.items.push_back(
            {value, Item{value.substr(0, 2), value.substr(3)}});
        break;
      case Option::kQuiet:
        line_.quiet = true;
        break;
      case Option::kHelp:
        line_.help = true;
        break;
      case Option::kVersion:
        line_.version = true;
        break;
    }
    return std::nullopt;
  }

  const Arguments& args_;
  size_t next_ = 1;
  bool operands_only_ = false;
  CommandLine line_;
};

}  // namespace

Result<CommandLine> parse_command_line(const Arguments& args) {
  return Reader(args).read();
}
