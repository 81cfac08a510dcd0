// Fuzzes the L-system file reader and the turtle on what it reads. The
// first byte chooses the entry looked for and the order; the rest is the
// file.
#include <string>

#include "drawing/lsystem.h"
#include "drawing/lsystem_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static const char* const kNames[] = {"koch", "Tree", "lsys:koch", "a"};
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  Result<std::optional<Lsystem>> system =
      read_lsystem(text, kNames[data[0] % 4]);
  if (!system.ok() || !system.value()) return 0;
  const Lsystem& read = *system.value();
  if (read.angle < 2 || read.angle > 50 || read.axiom.empty()) {
    __builtin_trap();  // the reader promises an angle and an axiom
  }
  LsystemRun run{read, (data[0] >> 2) % 8};
  if (check_lsystem(run)) return 0;
  IndexPicture picture = draw_lsystem(run, 16, 12);
  if (picture.indices.size() != 16 * 12) __builtin_trap();
  return 0;
}
