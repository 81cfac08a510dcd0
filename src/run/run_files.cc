/*
 * Collects what a run has to write as entries of a FileBatch, each with its kind, path and
 * content. view_files() starts a new batch for one conversion and gives up with an error when the
 * picture cannot go with the include file, while the other two functions add one entry to a batch
 * the caller owns.
 */
#include "run/run_files.h"

#include "output/redeclaration_file.h"
#include "settings/paths.h"

namespace {

// The picture takes the include file's name with the extension .png, so an
// include file named so would be replaced by it.
Error picture_over_include_file(const IncludeFile& file) {
  return Error{Failure::kUnusableValue,
               "\nThe include file " + file.path +
                   " and its picture would be one file: the picture takes "
                   "the include file's name with the extension .png, so ti "
                   "needs another extension\n"};
}

}  // namespace

Result<FileBatch> view_files(const Settings& settings,
                             const Conversion& conversion,
                             const DrawControl& control) {
  const IncludeFile& file = conversion.file;
  FileBatch batch;
  // With ta=y the text is added to the end of an existing include file; otherwise it takes that
  // file's place.
  add_file(
      batch, OutputKind::kIncludeFile, file.path, conversion.text,
      settings.append_to_include ? WriteMode::kAppend : WriteMode::kReplace);
  if (!shown_picture(file)) return batch;
  // Compared before picture_bytes() is called, so a clash of names is refused without the work of
  // drawing. same_file() is asked rather than comparing the strings, since two spellings can name
  // one file.
  if (same_file(shown_picture(file)->path, file.path)) {
    return picture_over_include_file(file);
  }
  Result<std::string> bytes = picture_bytes(*shown_picture(file), control);
  // The error leaves the function in place of the batch, so the include file is not handed on
  // without the picture it shows.
  if (!bytes.ok()) return bytes.error();
  add_file(batch, OutputKind::kPicture, shown_picture(file)->path,
           std::move(bytes.value()));
  return batch;
}

void add_vintarex_inc(FileBatch& batch, const Settings& settings,
                      const OutputNames& names) {
  add_file(batch, OutputKind::kVintarexInc,
           output_file(settings, kVintarexIncFilename),
           redeclaration_text(names));
}

void add_contact_sheet(FileBatch& batch, const Settings& settings,
                       const std::string& path,
                       const std::vector<SheetTile>& tiles) {
  add_file(batch, OutputKind::kContactSheet, path,
           contact_sheet_text(settings.parameter_filename, tiles,
                              settings.xwindow, settings.ywindow));
}
