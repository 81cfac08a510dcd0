// The program-wide record: the settings store and every working value of a
// run, passed by reference from stage to stage.
#ifndef VINTAREX_RUN_RECORD_H_
#define VINTAREX_RUN_RECORD_H_

#include <cstdio>
#include <string>

#include "colormap/color_table.h"
#include "fractint/entry.h"
#include "placement/placement.h"
#include "settings/settings.h"
#include "settings/settings_reader.h"

/// Everything one run reads and writes.
struct Record {
  Settings settings;
  Entry entry;
  ColorTable colors;
  Placement placement;
  Arguments commandlineparms;    // entry 0 is the program name
  std::string date_time_string;  // start time, ending in a line feed
  int colormap_filename_ret = 0;
  std::FILE* out = stdout;  // where messages go
};

#endif  // VINTAREX_RUN_RECORD_H_
