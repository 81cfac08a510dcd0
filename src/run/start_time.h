// The start time of the run as the text written on the include file's
// "updated:" line.
#ifndef VINTAREX_RUN_START_TIME_H_
#define VINTAREX_RUN_START_TIME_H_

#include <ctime>
#include <string>

/// "Sat Mar 02 14:05:09 1991\n": English names, two-digit day, final line
/// feed, whatever the locale.
std::string format_start_time(const std::tm& time);

/// The start time: `source_date_epoch` when it is a whole number of seconds
/// (formatted in UTC, for reproducible output), else the clock in local time.
std::string start_time_text(const char* source_date_epoch);

#endif  // VINTAREX_RUN_START_TIME_H_
