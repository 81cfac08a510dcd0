#include "fractint/three_d_mode.h"

#include <cmath>

namespace {

// A field as a whole number as Fractint reads it (atoi), kept within
// what a percentage or a colour index may sensibly be.
int whole_field(const fractint::Field& field, int fallback) {
  if (!field || !std::isfinite(*field)) return fallback;
  const double limit = 1e6;
  return static_cast<int>(
      std::trunc(std::fmax(-limit, std::fmin(limit, *field))));
}

// Sets `out[k]` from each field of `value` that is given.
void read_fields(const std::optional<std::vector<fractint::Field>>& value,
                 int* out, size_t count) {
  if (!value) return;
  for (size_t k = 0; k < value->size() && k < count; ++k) {
    out[k] = whole_field((*value)[k], out[k]);
  }
}

}  // namespace

ThreeDMode read_three_d_mode(const fractint::Entry& entry) {
  ThreeDMode mode;
  mode.on = entry.transform3d && !entry.transform3d->empty() &&
            ((*entry.transform3d)[0] == 'y' || (*entry.transform3d)[0] == '1');
  int scale[2] = {mode.x_scale, mode.y_scale};
  read_fields(entry.scalexyz, scale, 2);
  mode.x_scale = scale[0];
  mode.y_scale = scale[1];
  read_fields(entry.roughness, &mode.roughness, 1);
  read_fields(entry.waterline, &mode.waterline, 1);
  read_fields(entry.filltype, &mode.filltype, 1);
  read_fields(entry.rotation, mode.rotation.data(), 3);
  return mode;
}
