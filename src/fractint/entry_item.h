// Finding one item of a parameter entry's text by its name.
#ifndef VINTAREX_FRACTINT_ENTRY_ITEM_H_
#define VINTAREX_FRACTINT_ENTRY_ITEM_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The value of the first item `name=VALUE` of an entry's text: the text
/// after '=' up to a blank, line end or '}'. The name must start the text
/// or follow white space, so that "type" is not found inside "3dtype=".
/// Nothing when there is no such item.
std::optional<std::string> item_value(const std::string& text,
                                      const std::string& name);

/// Whether the text holds the item `name` on its own, without '=' (as a
/// plain `reset`).
bool has_bare_item(const std::string& text, const std::string& name);

/// The value read as a whole number: an optional sign and decimal digits
/// only, within 32 bits; nothing for any other text.
std::optional<int32_t> whole_number(const std::string& value);

/// The numbers of a '/'-separated value, at most `most`, each read as atof
/// reads it (text that is no number reads as 0); at least one.
std::vector<double> number_list(const std::string& value, size_t most);

#endif  // VINTAREX_FRACTINT_ENTRY_ITEM_H_
