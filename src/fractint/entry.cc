/*
 * Turns the text of one entry into an Entry and answers the questions where several items or
 * settings compete. The body is cut into items, and each goes through read_item, which drops
 * repeated names, settles the case of the value and then tries the table of words, the table of
 * lists and last the items with rules of their own. Items fill separate fields, so their order
 * matters only between two of the same name. Reading never fails: unknown items are ignored, bad
 * numbers become 0, and a doubtful yes or no leaves a warning in the entry.
 */
#include "fractint/entry.h"

#include <cstdlib>
#include <string_view>

#include "fractint/whole_number.h"

namespace fractint {
namespace {

bool is_blank(char c) {
  return c == ' ' || c == '\n' || c == '\t';
}

// One item as written: its name and, after '=', its value.
struct Item {
  std::string name;
  // Empty when the item has no '=', as in "reset"; an empty string when nothing follows it, as in
  // "reset=". read_item treats the two differently.
  std::optional<std::string> value;
};

// Changes the ASCII letters alone, so the result does not depend on the locale and other bytes
// pass through as they are.
std::string lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// The items of a body, in order, up to its closing '}'.
std::vector<Item> split_items(const std::string& body) {
  std::vector<Item> items;
  size_t pos = 0;
  // A '}' ends the body even in the middle of a word, and whatever follows it is ignored. Without
  // one, the text is read to its end.
  while (pos < body.size() && body[pos] != '}') {
    if (is_blank(body[pos])) {
      ++pos;
      continue;
    }
    // The character at pos is neither a blank nor '}', so the word has at least one character and
    // each round moves forward.
    size_t end = pos;
    while (end < body.size() && !is_blank(body[end]) && body[end] != '}') ++end;
    std::string word = body.substr(pos, end - pos);
    // The first '=' divides the word and later ones belong to the value: "Map=a=b" gives the name
    // "map" and the value "a=b". The value keeps its case here, since whether to lower it depends
    // on the name.
    size_t equals = word.find('=');
    if (equals == std::string::npos) {
      items.push_back({lower(word), std::nullopt});
    } else {
      items.push_back({lower(word.substr(0, equals)), word.substr(equals + 1)});
    }
    pos = end;
  }
  return items;
}

// The fields of a value separated by '/', as written.
std::vector<std::string> fields(const std::string& value) {
  // There is always at least one field: an empty value gives one empty field, and "1//3" gives
  // "1", "" and "3". Callers rely on this when they take the first element unchecked.
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t slash = value.find('/', start);
    // For the last field slash is npos, and the difference is a count beyond the end of the text,
    // which substr cuts to what is left.
    parts.push_back(value.substr(start, slash - start));
    if (slash == std::string::npos) return parts;
    start = slash + 1;
  }
}

double number(const std::string& text) {
  return std::strtod(text.c_str(), nullptr);
}

// A whole number as atol reads it, kept in 32 bits as a 32-bit long is.
int32_t whole(const std::string& text) {
  // Going through unsigned keeps the low 32 bits instead of clamping: 4294967297 becomes 1 and
  // 3000000000 becomes -1294967296. Text that is no number gives 0.
  long long n = std::strtoll(text.c_str(), nullptr, 10);
  return static_cast<int32_t>(static_cast<unsigned long long>(n));
}

// At most `most` numbers, 0 for a field that is none.
std::vector<double> numbers(const std::string& value, size_t most) {
  std::vector<double> list;
  for (const std::string& field : fields(value)) {
    if (list.size() == most) break;
    list.push_back(number(field));
  }
  return list;
}

// Unlike numbers(), this has no limit and tells a missing field from a zero: "10//x" gives 10,
// nothing and 0, so a reader can keep its default for the middle one.
std::vector<Field> field_numbers(const std::string& value) {
  std::vector<Field> list;
  for (const std::string& field : fields(value)) {
    list.push_back(field.empty() ? Field{} : Field{number(field)});
  }
  return list;
}

// Reads numbers as strtod does, never moving past the end of the text.
struct NumberReader {
  // Points into the caller's text, which must outlive the reader.
  const char* p;

  double next() {
    char* end;
    double value = std::strtod(p, &end);
    // Where no number starts, strtod sets end to p, so the value is 0 and the reader stays in
    // place.
    p = end;
    return value;
  }
  void skip() {
    if (*p != '\0') ++p;
  }
};

// Of two given corners, the third is at the first x and the second y, as
// Fractint takes it: a view whose x or y falls is mirrored, never turned.
void derive_third_corner(Corners& c) {
  // For corners=-2/2/-1.5/1.5 the top-left is (-2, 1.5) and the bottom-right (2, -1.5), which puts
  // the bottom-left at (-2, -1.5). With equal x or equal y the third corner is left as it was.
  if (c.xbr != c.xtl && c.ybr != c.ytl) {
    c.xbl = c.xtl;
    c.ybl = c.ybr;
  }
}

// Four values with one character between each, whatever it is; a '/'
// after the fourth starts the third corner's two.
Corners read_corners(const std::string& value) {
  Corners c;
  NumberReader in{value.c_str()};
  // The item lists both x values before the y values, and the bottom y before the top one, so the
  // reads must keep this order.
  c.xtl = in.next();
  in.skip();
  c.xbr = in.next();
  in.skip();
  c.ybr = in.next();
  in.skip();
  c.ytl = in.next();
  // A third corner that is given is taken as it stands, which is how a turned or skewed view comes
  // in; deriving one afterwards would overwrite it.
  if (*in.p == '/') {
    in.skip();
    c.xbl = in.next();
    in.skip();
    c.ybl = in.next();
    return c;
  }
  derive_third_corner(c);
  return c;
}

// Fractint reads yes and no by their first letter.
bool yes(const std::string& item, const std::string& value, Entry& entry) {
  // The value is already in lower case when it comes from read_item, so "Y" and "Yes" count as
  // well.
  if (!value.empty() && value[0] == 'y') return true;
  if (value.empty() || value[0] != 'n') {
    entry.warnings.push_back("The entry's " + item + "=" + value +
                             " is neither yes nor no: it is read as no.");
  }
  return false;
}

using Words = std::optional<std::string> Entry::*;
using Lists = std::optional<std::vector<Field>> Entry::*;

// The items whose value is kept as written, in the entry's own case.
constexpr std::string_view kKeptAsWritten[] = {
    "colors", "map",   "formulafile", "formulaname", "ifsfile",
    "ifs",    "lfile", "lname",       "filename",
};

// Binds each item's name to the field that takes its text, so a new word item needs only a field
// and a row here, plus a line in kKeptAsWritten if its case matters. A name listed here never
// reaches read_valued.
const struct {
  const char* name;
  Words field;
} kWords[] = {
    {"inside", &Entry::inside},
    {"outside", &Entry::outside},
    {"logmap", &Entry::logmap},
    {"bailout", &Entry::bailout},
    {"bailoutest", &Entry::bailoutest},
    {"biomorph", &Entry::biomorph},
    {"decomp", &Entry::decomp},
    {"potential", &Entry::potential},
    {"distest", &Entry::distest},
    {"finattract", &Entry::finattract},
    {"fillcolor", &Entry::fillcolor},
    {"passes", &Entry::passes},
    {"periodicity", &Entry::periodicity},
    {"proximity", &Entry::proximity},
    {"symmetry", &Entry::symmetry},
    {"colors", &Entry::colors},
    {"map", &Entry::map},
    {"formulafile", &Entry::formulafile},
    {"formulaname", &Entry::formulaname},
    {"ifsfile", &Entry::ifsfile},
    {"ifs", &Entry::ifs},
    {"lfile", &Entry::lfile},
    {"lname", &Entry::lname},
    {"orbitdrawmode", &Entry::orbitdrawmode},
    {"miim", &Entry::miim},
    {"3dmode", &Entry::threedmode},
    {"savename", &Entry::savename},
    {"orbitname", &Entry::orbitname},
    {"3d", &Entry::transform3d},
    {"filename", &Entry::filename},
};

const struct {
  const char* name;
  Lists field;
} kLists[] = {
    {"viewwindows", &Entry::viewwindows},
    {"rotation", &Entry::rotation},
    {"perspective", &Entry::perspective},
    {"xyshift", &Entry::xyshift},
    {"xyadjust", &Entry::xyadjust},
    {"stereo", &Entry::stereo},
    {"interocular", &Entry::interocular},
    {"converge", &Entry::converge},
    {"crop", &Entry::crop},
    {"julibrot3d", &Entry::julibrot3d},
    {"julibrotfromto", &Entry::julibrotfromto},
    {"julibroteyes", &Entry::julibroteyes},
    {"scalexyz", &Entry::scalexyz},
    {"roughness", &Entry::roughness},
    {"waterline", &Entry::waterline},
    {"filltype", &Entry::filltype},
};

// Reads an item of a value that has a field of its own.
void read_valued(const std::string& name, const std::string& value,
                 Entry& entry) {
  if (name == "type") {
    entry.type = value;
    // Tells an entry that says type=mandel from one that says nothing, since both end with the
    // same type.
    entry.type_given = true;
  } else if (name == "corners") {
    entry.corners = read_corners(value);
  } else if (name == "center-mag") {
    entry.center_mag = read_center_mag(value.c_str());
  } else if (name == "maxiter") {
    entry.maxiter = whole(value);
  } else if (name == "params") {
    entry.params = numbers(value, 10);
  } else if (name == "function") {
    std::vector<std::string> names = fields(value);
    if (names.size() > 4) names.resize(4);
    entry.functions = names;
  } else if (name == "float") {
    entry.float_mode = yes(name, value, entry);
  } else if (name == "ismand") {
    // Looser than yes(): only a value starting with 'n' turns it off, and anything else, even an
    // empty value, leaves it on without a warning.
    entry.ismand = value.empty() || value[0] != 'n';
  } else if (name == "screencoords") {
    entry.screencoords = yes(name, value, entry);
  } else if (name == "invert") {
    entry.invert = Numbers{value, numbers(value, 3)};
  } else if (name == "reset") {
    entry.reset = Reset{Reset::Kind::kValue, value};
  } else if (name == "orbitdelay") {
    entry.orbitdelay = whole(value);
  } else if (name == "orbitinterval") {
    entry.orbitinterval = whole(value);
  } else if (name == "rseed") {
    // An empty rseed= counts as not given, whereas an empty maxiter= is read as 0.
    if (!value.empty()) entry.rseed = whole(value);
  } else if (name == "initorbit") {
    InitOrbit orbit;
    orbit.pixel = value == "pixel";
    if (!orbit.pixel) {
      std::vector<double> xy = numbers(value, 2);
      // numbers() gives at least one value here, so the first is always present; a missing second
      // leaves y at 0.
      orbit.x = xy[0];
      if (xy.size() > 1) orbit.y = xy[1];
    }
    entry.initorbit = orbit;
  } else if (name == "orbitcorners") {
    entry.orbitcorners = numbers(value, 4);
  }
}

bool kept_as_written(const std::string& name) {
  for (std::string_view kept : kKeptAsWritten) {
    if (name == kept) return true;
  }
  return false;
}

// Reads one item, unless an item of its name came before.
void read_item(const Item& item, Entry& entry, std::vector<std::string>& seen) {
  for (const std::string& name : seen) {
    if (name == item.name) return;
  }
  // Noted before the value is looked at, so the first item wins even when it is bare or unknown:
  // after a bare "maxiter", a later maxiter=500 is ignored.
  seen.push_back(item.name);
  if (!item.value) {
    if (item.name == "reset") entry.reset.kind = Reset::Kind::kBare;
    return;
  }
  const std::string value =
      kept_as_written(item.name) ? *item.value : lower(*item.value);
  // No name appears in more than one of the two tables and read_valued, so the order in which they
  // are tried does not change the result.
  for (const auto& word : kWords) {
    if (item.name == word.name) {
      entry.*word.field = value;
      return;
    }
  }
  for (const auto& list : kLists) {
    if (item.name == list.name) {
      entry.*list.field = field_numbers(value);
      return;
    }
  }
  read_valued(item.name, value, entry);
}

}  // namespace

// Must rank the items as view_corners does, or the item reported would not be the one the corners
// came from.
ViewItem view_item(const Entry& entry) {
  if (entry.corners) return ViewItem::kCorners;
  if (entry.center_mag) return ViewItem::kCenterMag;
  return ViewItem::kNone;
}

std::optional<Corners> view_corners(const Entry& entry) {
  if (entry.corners) return entry.corners;
  if (entry.center_mag) return center_mag_corners(*entry.center_mag);
  return std::nullopt;
}

bool periodicity_off(const Entry& entry) {
  if (!entry.periodicity) return false;
  // Here "no" must be the whole word, unlike in yes(), which looks at the first letter.
  return *entry.periodicity == "no" || whole_number(*entry.periodicity) == 0;
}

int32_t maxiter_in_force(const Entry& entry, int32_t setting) {
  // The setting wins over the entry: 2000 against maxiter=500 gives 2000, and 0 gives 500. The
  // default is for an entry without the item; maxiter=0 stays 0.
  if (setting != 0) return setting;
  return entry.maxiter.value_or(150);
}

Entry read_entry_items(const std::string& name, const std::string& body) {
  Entry entry;
  entry.name = name;
  // Lives for one call, so names seen in one entry do not block the same names in the next.
  std::vector<std::string> seen;
  for (const Item& item : split_items(body)) read_item(item, entry, seen);
  return entry;
}

}  // namespace fractint
