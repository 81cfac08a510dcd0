// The setting a user probably meant by a word that is no key.
#ifndef VINTAREX_SETTINGS_CLOSEST_KEY_H_
#define VINTAREX_SETTINGS_CLOSEST_KEY_H_

#include <optional>
#include <string>

/// The key (a setting's, or "in") nearest to `word`, the text before the '='
/// of an item or argument, in any case and after leading '-' and '/': for a
/// two-letter word the one key a single slip away (a letter replaced, or
/// two swapped), a neighbouring key on the keyboard being the nearest slip
/// and a swap the next; for a longer
/// word its first two letters when they are a key, else the one key whose
/// letters it holds in order from its first. Nothing when no key or more
/// than one is that near.
std::optional<std::string> closest_key(const std::string& word);

#endif  // VINTAREX_SETTINGS_CLOSEST_KEY_H_
