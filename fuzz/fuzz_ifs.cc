// Fuzzes the IFS file reader and the chaos game on what it reads. The first
// byte chooses the entry looked for and the colouring; the rest is the
// file.
#include <string>

#include "drawing/ifs.h"
#include "drawing/ifs_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static const char* const kNames[] = {"fern", "Leaf", "ifs:fern", "a(3d)"};
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  Result<std::optional<IfsMaps>> maps = read_ifs(text, kNames[data[0] % 4]);
  if (!maps.ok() || !maps.value()) return 0;
  const IfsMaps& read = *maps.value();
  const size_t count = read.plane.size() + read.space.size();
  if (count == 0 || count > kMostIfsMaps ||
      (!read.plane.empty() && !read.space.empty())) {
    __builtin_trap();  // the reader promises some maps of one kind
  }
  IfsRun run;
  run.maps = read.plane;
  run.maps_3d = read.space;
  run.color_by_map = data[0] & 4;
  run.maxiter = 2;
  const Corners view{-8, 11, 8, -1, -8, -1};
  IndexPicture picture = draw_ifs(run, view, 16, 12);
  if (picture.indices.size() != 16 * 12) __builtin_trap();
  return 0;
}
