// Entry names as Fractint matches them, and the names of a file close to one
// that is not in it.
#ifndef VINTAREX_FRACTINT_ENTRY_NAMES_H_
#define VINTAREX_FRACTINT_ENTRY_NAMES_H_

#include <optional>
#include <string>
#include <vector>

/// True when `a` and `b` are one name without regard to the case of A to Z.
bool same_entry_name(const std::string& a, const std::string& b);

/// The position in `names` of the first that is `name`, or else of the
/// first that is `name` without regard to case, as Fractint matches an
/// entry; a file may hold both, and the exact one is taken. Nothing when
/// none is.
std::optional<size_t> find_entry_name(const std::vector<std::string>& names,
                                      const std::string& name);

/// The names of `names` close to `name`, the closest first and at most five:
/// a few letters away, or holding it or held in it, without regard to case.
std::vector<std::string> closest_entry_names(
    const std::vector<std::string>& names, const std::string& name);

/// The lines that follow the message of an entry `name` not found in the
/// parameter file at `path` that holds `names`: the close names, and the
/// command that lists them all.
std::string entry_not_found_text(const std::vector<std::string>& names,
                                 const std::string& name,
                                 const std::string& path);

#endif  // VINTAREX_FRACTINT_ENTRY_NAMES_H_
