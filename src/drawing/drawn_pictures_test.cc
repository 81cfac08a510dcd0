// The drawings compared with pictures Fractint's descendant drew at 320x240
// from the entries of testdata/drawn.par, whole picture against whole
// picture.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "base/text_file.h"
#include "drawing/draw_entry.h"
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
  const char* entry;
  Drew drew;
};

// The entry `name` of the file's text, read as the conversion reads it; an
// error says what is missing.
Result<DrawnEntry> fixture_entry(const std::string& text,
                                 const std::string& name, Drew drew) {
  std::optional<std::string> body = extract_entry(text, name);
  if (!body) return Error{Failure::kInputMissing, "no entry " + name};
  const fractint::Entry items = fractint::read_entry_items(name, *body);
  const fractint::Entry* entry = &items;
  std::optional<DrawnType> type = entry_drawn_type(*entry);
  if (!type) {
    return Error{Failure::kInputMissing, name + " is of no drawn type"};
  }
  DrawnContext context;
  context.corners = fractint::view_corners(*entry);
  if (context.corners &&
      (drew == Drew::kSnapped || drew == Drew::kSnappedFromColour2)) {
    context.corners = snap_aspect(*context.corners);
  }
  context.maxiter = entry->maxiter.value_or(150);
  Result<ColoringOptions> options = read_coloring_options(*entry);
  if (!options.ok()) return options.error();
  context.inside_index =
      color_rule(options.value(), context.maxiter).inside_index;
  if (drew == Drew::kFromColour2 || drew == Drew::kSnappedFromColour2) {
    context.inside_index = 2;
  }
  return read_drawn_entry(*entry, *type, context);
}

}  // namespace

// Each is drawn equal on one thread and on many.
TEST(DrawnPictures, EqualThePicturesFractintsDescendantDrew) {
  const Case cases[] = {
      {"icon_star", Drew::kAsFractint},
      {"icon_float", Drew::kAsFractint},
      {"cellular_row", Drew::kAsFractint},
      {"cellular_seed", Drew::kAsFractint},
      {"lyapunov_seq", Drew::kAsFractint},
      {"lyapunov_ab", Drew::kAsFractint},
      {"bifstewart", Drew::kAsFractint},
      {"bifstewart_chaos", Drew::kAsFractint},
      {"chip", Drew::kFromColour2},
      {"kamtorus_snapped", Drew::kSnappedFromColour2},
      {"inverse_turned", Drew::kSnapped},
  };
  const std::string par = source_path("src/drawing/testdata/drawn.par");
  std::optional<std::string> text = read_dos_text(par);
  ASSERT_TRUE(text) << "no " << par;
  for (const Case& c : cases) {
    std::string pgm = source_path("src/drawing/testdata/") + c.entry + ".pgm";
    std::optional<IndexPicture> drawn = parse_pgm(read_file(pgm));
    Result<DrawnEntry> entry = fixture_entry(*text, c.entry, c.drew);
    if (!drawn) ADD_FAILURE() << "no picture " << pgm;
    if (!entry.ok()) ADD_FAILURE() << entry.error().message;
    if (!drawn || !entry.ok()) continue;
    IndexPicture ours = draw_entry(entry.value(), drawn->width, drawn->height);
    // The engines that use more threads draw the same picture on them.
    DrawControl many;
    many.threads = 4;
    EXPECT_EQ(
        draw_entry(entry.value(), drawn->width, drawn->height, many).indices,
        ours.indices)
        << c.entry << " on 4 threads";
    int differ = 0;
    for (size_t k = 0; k < ours.indices.size(); ++k) {
      if (ours.indices[k] != drawn->indices[k]) ++differ;
    }
    // chip's orbit is chaotic and runs through log, cos and atan, whose last
    // bits another C runtime than glibc, under which the descendant drew it,
    // gives otherwise: the orbit, not the drawing, differs there.
    if (!math_as_glibc() && std::string(c.entry) == "chip") {
      std::printf("%-18s %.4f of the pixels equal (not glibc's log)\n", c.entry,
                  1 - double(differ) / ours.indices.size());
      continue;
    }
    EXPECT_EQ(differ, 0) << c.entry;
  }
}
