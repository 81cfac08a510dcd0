// The declaration of NAME_object: the object the conversion chose, written
// in POV-Ray's words, carrying the pigment NAME the include file declares.
#ifndef VINTAREX_OUTPUT_OBJECT_TEXT_H_
#define VINTAREX_OUTPUT_OBJECT_TEXT_H_

#include <string>

#include "base/error.h"
#include "output/scene_object.h"

/// The pigment an object carries, and what its landscape is raised from.
struct ObjectPigment {
  std::string name;  // the pigment's identifier
  // A pigment of a function: its pattern with the placement, as the
  // pigment has them; empty for a picture.
  std::string pattern;
  bool indexed = false;  // the pattern gives (2i + 1) / 512 for index i
  std::string picture;   // the picture's name as POV-Ray reads it, or empty
  double xwindow = 2, ywindow = 1.5;  // the window the view is placed on
};

/// The identifier of the object of the pigment `name`: NAME_object, the
/// name cut where the whole would be longer than POV-Ray takes.
std::string object_identifier(const std::string& name);

/// The header's lines of the object of the pigment `name`: what it is, and
/// where it differs from what Fractint shows.
std::string object_header_lines(const SceneObject& object,
                                const std::string& name);

/// The object's declaration, or the error that names the first of its
/// numbers that is not finite.
Result<std::string> object_text(const SceneObject& object,
                                const ObjectPigment& pigment);

#endif  // VINTAREX_OUTPUT_OBJECT_TEXT_H_
