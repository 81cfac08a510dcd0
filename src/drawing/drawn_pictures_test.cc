// The drawings compared with pictures Fractint's descendant drew from corpus
// entries at 320x240, whole picture against whole picture.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/text_file.h"
#include "drawing/drawn_entry.h"
#include "fractint/aspect_snap.h"
#include "fractint/color_index.h"
#include "fractint/coloring_options.h"
#include "fractint/entry_reader.h"
#include "fractint/type_registry.h"
#include "picture.h"
#include "sandbox.h"

namespace {

// How the descendant that drew the pictures differs from Fractint where
// the pictures show it.
enum class Drew {
  kAsFractint,
  kFromColour2,         // the cycling colour starts at 2, whatever inside=
  kSnappedFromColour2,  // also the aspect snap of a fixed-point type
  kSnapped,
};

struct Case {
  const char* file;
  const char* entry;
  Drew drew;
};

// The entry `name` of the corpus file, read as the conversion reads it.
std::optional<DrawnEntry> corpus_entry(const std::string& file,
                                       const std::string& name, Drew drew) {
  std::optional<std::string> text =
      read_dos_text(source_path("../shared/corpus/par/" + file + ".par"));
  if (!text) return std::nullopt;
  std::optional<std::string> body = extract_entry(*text, name);
  if (!body) return std::nullopt;
  const fractint::Entry items = fractint::read_entry_items(name, *body);
  const fractint::Entry* entry = &items;
  std::optional<DrawnType> type = entry_drawn_type(*entry);
  if (!type) return std::nullopt;
  DrawnContext context;
  context.corners = fractint::view_corners(*entry);
  if (context.corners &&
      (drew == Drew::kSnapped || drew == Drew::kSnappedFromColour2)) {
    context.corners = snap_aspect(*context.corners);
  }
  context.maxiter = entry->maxiter.value_or(150);
  Result<ColoringOptions> options = read_coloring_options(*entry);
  if (!options.ok()) return std::nullopt;
  context.inside_index =
      color_rule(options.value(), context.maxiter).inside_index;
  if (drew == Drew::kFromColour2 || drew == Drew::kSnappedFromColour2) {
    context.inside_index = 2;
  }
  Result<DrawnEntry> drawn = read_drawn_entry(*entry, *type, context);
  if (!drawn.ok()) return std::nullopt;
  return drawn.value();
}

}  // namespace

TEST(DrawnPictures, EqualThePicturesFractintsDescendantDrew) {
  const Case cases[] = {
      {"fractint-icons", "Emperors_Cloak", Drew::kAsFractint},
      {"fractint-icons", "Halloween", Drew::kAsFractint},
      {"fractint-cellular", "triangles", Drew::kAsFractint},
      {"fractint-cellular", "X-mas_tree", Drew::kAsFractint},
      {"fractint-lyapunov", "Blob1", Drew::kAsFractint},
      {"fractint-lyapunov", "Swallow", Drew::kAsFractint},
      {"fractint-fract18", "testbifstewart", Drew::kAsFractint},
      {"fractint-fract19", "Chip", Drew::kFromColour2},
      {"fractint-fractint", "The_Eye", Drew::kSnappedFromColour2},
      {"fractint-fractint", "SeaHorse", Drew::kSnapped},
  };
  for (const Case& c : cases) {
    std::string name = std::string(c.file) + "__" + c.entry;
    std::optional<IndexPicture> drawn = parse_pgm(
        read_file(source_path("../shared/fractint/pictures/" + name + ".pgm")));
    std::optional<DrawnEntry> entry = corpus_entry(c.file, c.entry, c.drew);
    if (!drawn || !entry) GTEST_SKIP() << "no picture or entry for " << name;
    IndexPicture ours = draw_entry(*entry, drawn->width, drawn->height);
    int differ = 0;
    for (size_t k = 0; k < ours.indices.size(); ++k) {
      if (ours.indices[k] != drawn->indices[k]) ++differ;
    }
    EXPECT_EQ(differ, 0) << name;
  }
}
