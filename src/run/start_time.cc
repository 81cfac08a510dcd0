/*
 * Turns a moment into one line of fixed layout: start_time_text() chooses between the given
 * seconds and the clock, and both ways end in format_start_time().
 */
#include "run/start_time.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

bool is_whole_number(const char* text) {
  if (text == nullptr || *text == '\0') return false;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p < '0' || *p > '9') return false;
  }
  return true;
}

}  // namespace

std::string format_start_time(const std::tm& t) {
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed",
                                      "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr",
                                        "May", "Jun", "Jul", "Aug",
                                        "Sep", "Oct", "Nov", "Dec"};
  char text[64];
  // The double remainder keeps the table index in range for negative fields too: a tm_wday of -1
  // gives -1, then 6, so Sat.
  std::snprintf(text, sizeof text, "%s %s %02d %02d:%02d:%02d %04d\n",
                kDays[((t.tm_wday % 7) + 7) % 7],
                kMonths[((t.tm_mon % 12) + 12) % 12], t.tm_mday, t.tm_hour,
                t.tm_min, t.tm_sec, t.tm_year + 1900);
  return text;
}

std::string start_time_text(const char* source_date_epoch) {
  std::tm t{};
  if (is_whole_number(source_date_epoch)) {
    // strtoull sets errno on overflow but does not clear it, so an old error would otherwise
    // reject a good number. A number too large falls through to the clock.
    errno = 0;
    unsigned long long seconds = std::strtoull(source_date_epoch, nullptr, 10);
    std::time_t timer = static_cast<std::time_t>(seconds);
    if (errno == 0 && gmtime_r(&timer, &t) != nullptr) {
      return format_start_time(t);
    }
  }
  std::time_t timer = std::time(nullptr);
  localtime_r(&timer, &t);
  return format_start_time(t);
}
