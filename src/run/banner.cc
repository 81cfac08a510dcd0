/*
 * Builds the banner as one string: banner_text() stacks rows of equal width, which the helpers
 * fill and centre from kInterior.
 */
#include "run/banner.h"

#include "base/version.h"

namespace {

constexpr int kInterior = 44;

std::string repeat(const char* glyph, int count) {
  std::string text;
  for (int k = 0; k < count; ++k) text += glyph;
  return text;
}

// `text` centred in the box; an odd blank goes to the right.
std::string centred(const std::string& text) {
  // Counts bytes, so `text` must be ASCII and at most 44 long. A text of 21 leaves 23 blanks, 11
  // before it and 12 after.
  int blanks = kInterior - static_cast<int>(text.size());
  int left = blanks / 2;
  return std::string(left, ' ') + text + std::string(blanks - left, ' ');
}

}  // namespace

std::string banner_text() {
  // Each row starts with its own line break, so the closing ones are added only after the last.
  const std::string margin = "\n" + std::string(10, ' ');
  const std::string empty = margin + "║" + std::string(kInterior, ' ') + "║";
  std::string banner = "\n" + margin + "╔" + repeat("═", kInterior) + "╗";
  banner += empty;
  banner += margin + "║" +
            centred("-=> Vintarex v" + std::string(kVersion) + " <=-") + "║";
  banner += empty;
  banner += margin + "╠" + repeat("═", kInterior) + "╣";
  banner += empty;
  banner += margin + "║" + centred("-=> by the Vintarex team <=-") + "║";
  banner += empty;
  return banner + margin + "╚" + repeat("═", kInterior) + "╝\n\n";
}
