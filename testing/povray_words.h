// Asks POV-Ray itself which words it keeps to itself: gathers the words of
// its installation and has its parser try each as the name of a #declare.
#ifndef VINTAREX_TESTING_POVRAY_WORDS_H_
#define VINTAREX_TESTING_POVRAY_WORDS_H_

#include <string>
#include <vector>

#include "base/pov_identifier.h"

/// Every word of identifier form (a letter or '_', then letters, digits and
/// '_', at most kLongestPovIdentifier characters) in the program `povray`,
/// tails of its words included, and in the files of its share directory
/// (include files, ini files and scripts); sorted, each once.
std::vector<std::string> povray_words(const std::string& povray);

/// A scene that declares each of `words` as the number 1, one to a line.
std::string declaration_scene(const std::vector<std::string>& words);

/// Has `povray` parse `scene`, working in the directory `dir`: 0 when it
/// parses, the line of its first parse error, or -1 when it fails without
/// naming a line.
int first_parse_error_line(const std::string& povray, const std::string& dir,
                           const std::string& scene);

#endif  // VINTAREX_TESTING_POVRAY_WORDS_H_
