#include "fractint_picture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/text_file.h"
#include "fractint/coloring_options.h"
#include "fractint/entry_reader.h"
#include "fractint/fractal_type.h"
#include "fractint_escape.h"
#include "sandbox.h"

namespace {

std::string current_test_name() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::string(info->test_suite_name()) + "." + info->name();
}

// The text of an entry of a corpus parameter file; nothing when the corpus
// is not beside the project.
std::optional<std::string> corpus_entry(const std::string& file,
                                        const std::string& entry) {
  std::optional<std::string> text =
      read_dos_text(source_path("../shared/corpus/par/" + file + ".par"));
  if (!text) return std::nullopt;
  return extract_entry(*text, entry);
}

}  // namespace

TEST(FractintEscapeCount, CountsAsFractintDoesForEachType) {
  struct Case {
    EscapeType type;
    Point param;
    Point point;
    int32_t maxiter;
    int32_t count;
  } cases[] = {
      // z1 = c = 3 is not tested; z2 = 12 escapes: count 1.
      {EscapeType::kMandel, {}, {3, 0}, 150, 1},
      // z2 = -1 - 1i, z3 = -1 + 3i escapes: count 2, within maxiter - 1
      // steps only.
      {EscapeType::kMandel, {}, {-1, 1}, 150, 2},
      {EscapeType::kMandel, {}, {-1, 1}, 3, 2},
      {EscapeType::kMandel, {}, {-1, 1}, 2, 0},
      // |z2|^2 = 4 exactly escapes.
      {EscapeType::kMandel, {}, {-2, 0}, 150, 1},
      {EscapeType::kMandel, {}, {0, 0}, 150, 0},
      // params= moves the start: z1 = 1.3, z2 = 1.99, z3 = 4.26.
      {EscapeType::kMandel, {1, 0}, {0.3, 0}, 150, 2},
      // Julia, c = 0: z1 = 1.21 is made without a test, z2 = 1.46,
      // z3 = 2.14 escapes: count 2 (the Mandelbrot set's count here is 1).
      {EscapeType::kJulia, {}, {1.1, 0}, 150, 2},
      {EscapeType::kJulia, {0.25, 0}, {0.5, 0}, 150, 0},
      // mandel4: z1 = 1.2, z1^2 = 1.44, z2 = 3.27 escapes.
      {EscapeType::kMandel4, {}, {1.2, 0}, 150, 1},
      // julia4 tests its first step: z0^2 = 2.0164 escapes, although
      // z1 = z0^4 - 4 = 0.066 would not.
      {EscapeType::kJulia4, {-4, 0}, {1.42, 0}, 150, 1},
      {EscapeType::kJulia4, {}, {0.5, 0}, 150, 0},
  };
  for (const Case& c : cases) {
    EscapeOrbit orbit{c.type, c.param, c.maxiter};
    EXPECT_EQ(fractint_escape_count(orbit, c.point), c.count)
        << static_cast<int>(c.type) << " at " << c.point.x << "," << c.point.y
        << " maxiter " << c.maxiter;
  }
}

// Pictures that a Fractint descendant drew from corpus entries: the aspect
// snap, inside=0, the default inside, Julia sets and both logmap rules'
// releases.
TEST(FractintPicture, AgreesWithPicturesFractintDrew) {
  const char* const kPictures[][2] = {
      {"fractint-demo", "Mandel_Demo"},
      {"fractint-fractint", "Hypnoteyes"},
      {"fractint-fractint", "YinFinite"},
      {"id-gold-make_mig_pieces", "make_mig_00"},
      {"id-gold-make_mig_pieces", "make_mig_10"},
      {"id-radar", "Yadv"},
  };
  for (const auto& name : kPictures) {
    std::string file = name[0], entry = name[1];
    std::string pgm_path = source_path("../shared/fractint/pictures/" + file +
                                       "__" + entry + ".pgm");
    std::optional<IndexPicture> drawn = parse_pgm(read_file(pgm_path));
    std::optional<std::string> text = corpus_entry(file, entry);
    if (!drawn || !text) {
      GTEST_SKIP() << current_test_name() << " skipped: no " << pgm_path
                   << " or its entry";
    }
    Result<IndexPicture> model =
        fractint_picture(*text, drawn->width, drawn->height);
    ASSERT_TRUE(model.ok()) << entry << model.error().message;
    double share = index_agreement(model.value(), *drawn);
    std::printf("%-12s %.4f of the pixels equal\n", entry.c_str(), share);
    EXPECT_GE(share, 0.999) << entry;
  }
}
