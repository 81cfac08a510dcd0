#include "picture.h"

#include <cctype>
#include <cstdlib>

namespace {

// Reads the next header number, skipping blanks and '#' comment lines.
std::optional<long> header_number(const std::string& bytes, size_t& pos) {
  while (pos < bytes.size()) {
    if (bytes[pos] == '#') {
      while (pos < bytes.size() && bytes[pos] != '\n') ++pos;
    } else if (std::isspace(static_cast<unsigned char>(bytes[pos]))) {
      ++pos;
    } else {
      break;
    }
  }
  size_t start = pos;
  while (pos < bytes.size() &&
         std::isdigit(static_cast<unsigned char>(bytes[pos])))
    ++pos;
  if (pos == start || pos - start > 6) return std::nullopt;
  return std::strtol(bytes.substr(start, pos - start).c_str(), nullptr, 10);
}

}  // namespace

std::optional<Picture> parse_ppm(const std::string& bytes) {
  if (bytes.compare(0, 2, "P6") != 0) return std::nullopt;
  size_t pos = 2;
  std::optional<long> width = header_number(bytes, pos);
  std::optional<long> height = header_number(bytes, pos);
  std::optional<long> maxval = header_number(bytes, pos);
  if (!width || !height || !maxval || *maxval != 255) return std::nullopt;
  ++pos;  // the single blank that ends the header
  size_t count = static_cast<size_t>(*width) * static_cast<size_t>(*height);
  if (pos > bytes.size() || bytes.size() - pos < 3 * count) return std::nullopt;

  Picture picture;
  picture.width = static_cast<int>(*width);
  picture.height = static_cast<int>(*height);
  picture.pixels.resize(count);
  for (Pixel& p : picture.pixels) {
    p.r = static_cast<uint8_t>(bytes[pos++]);
    p.g = static_cast<uint8_t>(bytes[pos++]);
    p.b = static_cast<uint8_t>(bytes[pos++]);
  }
  return picture;
}

std::optional<IndexPicture> parse_pgm(const std::string& bytes) {
  if (bytes.compare(0, 2, "P5") != 0) return std::nullopt;
  size_t pos = 2;
  std::optional<long> width = header_number(bytes, pos);
  std::optional<long> height = header_number(bytes, pos);
  std::optional<long> maxval = header_number(bytes, pos);
  if (!width || !height || !maxval || *maxval != 255) return std::nullopt;
  ++pos;  // the single blank that ends the header
  size_t count = static_cast<size_t>(*width) * static_cast<size_t>(*height);
  if (pos > bytes.size() || bytes.size() - pos < count) return std::nullopt;

  IndexPicture picture;
  picture.width = static_cast<int>(*width);
  picture.height = static_cast<int>(*height);
  picture.indices.assign(bytes.begin() + pos, bytes.begin() + pos + count);
  return picture;
}
