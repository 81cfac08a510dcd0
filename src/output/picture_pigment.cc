#include "output/picture_pigment.h"

#include "output/contact_sheet.h"
#include "output/number_format.h"
#include "output/png_file.h"
#include "settings/paths.h"

std::string picture_name(const std::string& include_name) {
  std::string name = include_name;
  size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot >= directory_part(name).size()) {
    name.resize(dot);
  }
  return name + ".png";
}

PictureOrigin picture_origin(DrawnType type) {
  // A row of a diagram counts the populations from its grid value up.
  if (is_bifurcation(type)) return {-0.5, -1};
  switch (type) {
    case DrawnType::kCellular:
    case DrawnType::kLyapunov:
    case DrawnType::kAnt:
    case DrawnType::kPlasma:
    case DrawnType::kOrbits:  // its points are rounded to the nearest pixel
      return {-0.5, -0.5};
    default:
      return {0, 0};
  }
}

std::string picture_pigment(const PictureFile& picture, float xwindow,
                            float ywindow) {
  // The corner pixels' centres lie on the window's corners.
  const double w = picture.width, h = picture.height;
  const double pixel_x = xwindow / (w - 1), pixel_y = ywindow / (h - 1);
  const PictureOrigin origin = picture_origin(picture.entry.type);
  const double left = -xwindow / 2.0 + origin.x * pixel_x;
  const double top = ywindow / 2.0 - origin.y * pixel_y;
  const std::string indent(15, ' ');
  return "image_map { png " + pov_path(picture.name) + " gamma " +
         kPictureGamma + " once }\n" + indent + "scale < " +
         double_to_string(w * pixel_x) + ", " + double_to_string(h * pixel_y) +
         ", 1 >\n" + indent + "translate < " + double_to_string(left) + ", " +
         double_to_string(top - h * pixel_y) + ", 0 >\n";
}

Result<std::string> picture_bytes(const PictureFile& picture) {
  std::optional<std::string> bytes =
      png_bytes(draw_entry(picture.entry, picture.width, picture.height),
                picture.palette);
  if (!bytes) {
    return Error{Failure::kOutputFailed,
                 "\nThe picture " + picture.path + " could not be encoded\n"};
  }
  return *bytes;
}

std::string unwritten_picture_warning(const PictureFile& picture) {
  return "vintarex: warning: -o - writes the include text alone: the "
         "picture " +
         picture.name + " it shows is not written\n";
}

namespace {

std::optional<Error> picture_file_error(const std::string& path,
                                        WriteResult result) {
  if (result == WriteResult::kOpenFailed) {
    return Error{
        Failure::kOutputFailed,
        "\nThere was an error opening the picture " + path + " for output\n"};
  }
  if (result == WriteResult::kWriteFailed) {
    return Error{Failure::kOutputFailed,
                 "\nThere was an error writing the picture " + path + "\n"};
  }
  return std::nullopt;
}

}  // namespace

std::optional<Error> stage_picture(const PictureFile& picture,
                                   std::optional<StagedFile>& staged) {
  Result<std::string> bytes = picture_bytes(picture);
  if (!bytes.ok()) return bytes.error();
  staged.emplace(picture.path, bytes.value(), WriteMode::kReplace);
  return with_reason(picture_file_error(picture.path, staged->staged()),
                     *staged);
}

std::optional<Error> commit_picture(std::optional<StagedFile>& staged) {
  if (!staged) return std::nullopt;
  return with_reason(picture_file_error(staged->path(), staged->commit()),
                     *staged);
}
