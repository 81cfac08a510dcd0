#include "settings/output_names.h"

#include <gtest/gtest.h>

#include "base/platform.h"
#include "settings/key_table.h"

TEST(DeriveOutputNames, FromTheEntryNameUnlessSet) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> items;
    const char* include_name;  // cut to eight characters
    const char* whole_name;    // IncludeNaming::kWholeName
    const char* texture_name;
    const char* windows_name = nullptr;  // cut to eight on Windows, if other
  } cases[] = {
      {{}, "vtx01.inc", "vtx01.inc", "vtx01"},
      {{{"pn", "mandelbrot1"}},
       "mandelbr.inc",
       "mandelbrot1.inc",
       "mandelbrot1"},
      {{{"pn", "vtx0123"}}, "vtx0123.inc", "vtx0123.inc", "vtx0123"},
      {{{"pn", "3dview"}}, "3dview.inc", "3dview.inc", "t_3dview"},
      {{{"pn", ""}}, ".inc", "_.inc", "t_"},
      {{{"pn", "3dview"}, {"tn", "3x"}, {"ti", "mine.inc"}},
       "mine.inc",
       "mine.inc",
       "3x"},
      {{{"pn", "abc"}, {"tn", "none"}, {"ti", "None"}},
       "abc.inc",
       "abc.inc",
       "abc"},
      {{{"pn", "Mandel-virus"}},
       "Mandel-v.inc",
       "Mandel-virus.inc",
       "Mandel_virus"},
      {{{"pn", "julia"}}, "julia.inc", "julia.inc", "t_julia"},
      // The eight characters are kept as they are, byte for byte.
      // (On Windows, where the file would be another or a device, made
      // one it takes.)
      {{{"pn", "frm:Cubic"}},
       "frm:Cubi.inc",
       "frm_Cubic.inc",
       "frm_Cubic",
       "frm_Cubi.inc"},
      {{{"pn", "Con"}}, "Con.inc", "Con_.inc", "Con", "Con_.inc"},
  };
  for (const Case& c : cases) {
    Settings s;
    for (const auto& [key, value] : c.items) set_parameters(s, key, value);
    OutputNames names = derive_output_names(s);
    EXPECT_EQ(names.texture_include_filename,
              native_path_syntax() == PathSyntax::kWindows && c.windows_name
                  ? c.windows_name
                  : c.include_name);
    EXPECT_EQ(names.pov_texture_name, c.texture_name);
    OutputNames whole = derive_output_names(s, IncludeNaming::kWholeName);
    EXPECT_EQ(whole.texture_include_filename, c.whole_name);
    EXPECT_EQ(whole.pov_texture_name, c.texture_name);
  }
}

// Fractint's own parameter file has an entry Rna?, which names no file on
// Windows.
TEST(DeriveOutputNames, AFileNameTheSystemTakes) {
  Settings s;
  set_parameters(s, "pn", "Rna?");
  EXPECT_EQ(
      derive_output_names(s).texture_include_filename,
      native_path_syntax() == PathSyntax::kWindows ? "Rna_.inc" : "Rna?.inc");
}
