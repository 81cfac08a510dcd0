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

// Where the pixels of a binary PPM or PGM start, and how many there are.
struct Header {
  int width;
  int height;
  size_t pos;  // the first pixel's byte
};

// Reads the header of a picture whose magic is `magic` (maximum value 255)
// and checks that `bytes_per_pixel` bytes follow for every pixel.
std::optional<Header> read_header(const std::string& bytes, const char* magic,
                                  size_t bytes_per_pixel) {
  if (bytes.compare(0, 2, magic) != 0) return std::nullopt;
  size_t pos = 2;
  std::optional<long> width = header_number(bytes, pos);
  std::optional<long> height = header_number(bytes, pos);
  std::optional<long> maxval = header_number(bytes, pos);
  if (!width || !height || !maxval || *maxval != 255) return std::nullopt;
  ++pos;  // the single blank that ends the header
  size_t count = static_cast<size_t>(*width) * static_cast<size_t>(*height);
  if (pos > bytes.size() || (bytes.size() - pos) / bytes_per_pixel < count) {
    return std::nullopt;
  }
  return Header{static_cast<int>(*width), static_cast<int>(*height), pos};
}

}  // namespace

std::optional<Picture> parse_ppm(const std::string& bytes) {
  std::optional<Header> header = read_header(bytes, "P6", 3);
  if (!header) return std::nullopt;
  Picture picture;
  picture.width = header->width;
  picture.height = header->height;
  picture.pixels.resize(static_cast<size_t>(header->width) * header->height);
  size_t pos = header->pos;
  for (Pixel& p : picture.pixels) {
    p.r = static_cast<uint8_t>(bytes[pos++]);
    p.g = static_cast<uint8_t>(bytes[pos++]);
    p.b = static_cast<uint8_t>(bytes[pos++]);
  }
  return picture;
}

std::optional<IndexPicture> parse_pgm(const std::string& bytes) {
  std::optional<Header> header = read_header(bytes, "P5", 1);
  if (!header) return std::nullopt;
  IndexPicture picture;
  picture.width = header->width;
  picture.height = header->height;
  size_t count = static_cast<size_t>(header->width) * header->height;
  picture.indices.assign(bytes.begin() + header->pos,
                         bytes.begin() + header->pos + count);
  return picture;
}
