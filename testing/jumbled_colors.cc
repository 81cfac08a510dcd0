/*
 * Builds 256 three-digit colours from a fixed seed, so each call returns the same 768 characters.
 */
#include "jumbled_colors.h"

std::string jumbled_colors() {
  const std::string digits =
      "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_`abcdefghijklmnopqrstuvwxyz";
  std::string text;
  unsigned seed = 7;
  for (int k = 0; k < 3 * 256; ++k) {
    seed = seed * 1103515245u + 12345u;
    text += digits[(seed >> 16) % 64];
  }
  return text;
}
