#include "settings/portable_name.h"

#include <gtest/gtest.h>

TEST(PortableFileStem, KeepsWhatEverySystemTakesAndMendsTheRest) {
  struct Case {
    std::string name;
    std::string stem;
  } cases[] = {
      {"Orc_Insignia", "Orc_Insignia"},
      {"Mandel-virus", "Mandel-virus"},
      {"frm:Man-YZ-XZ", "frm_Man-YZ-XZ"},
      {"Rna?", "Rna_"},
      {"!F4_Toggle_INFO>>>", "!F4_Toggle_INFO___"},
      {"a<b>c:d\"e/f\\g|h?i*j", "a_b_c_d_e_f_g_h_i_j"},
      {std::string("tab\there\x7f\x01\0", 11), "tab_here___"},
      {"ends.", "ends_"},
      {"ends. .", "ends___"},
      {".hidden", "_hidden"},
      {"v1.2", "v1.2"},
      {"", "_"},
      // Device names before the first dot, in any case.
      {"CON", "CON_"},
      {"con", "con_"},
      {"Nul.view", "Nul_.view"},
      {"aux", "aux_"},
      {"PRN", "PRN_"},
      {"COM1", "COM1_"},
      {"lpt9.x", "lpt9_.x"},
      {"COM\xc2\xb9", "COM\xc2\xb9_"},
      {"CONIN$", "CONIN$_"},
      {"CONSOLE", "CONSOLE"},
      {"COM10", "COM10"},
      {"LPT", "LPT"},
      {"xCON", "xCON"},
      // UTF-8 is kept; other bytes above 127 are not.
      {"R\xc3\xa9seau", "R\xc3\xa9seau"},
      {"R\x82seau", "R_seau"},
      {"\xc3", "_"},
      {"\xc0\xaf", "__"},            // an overlong '/'
      {"\xed\xa0\x80", "___"},       // a surrogate
      {"\xf4\x90\x80\x80", "____"},  // past U+10FFFF
      {"\xf0\x9f\x8c\x80", "\xf0\x9f\x8c\x80"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(portable_file_stem(c.name), c.stem) << c.name;
  }
}

TEST(PortableFileStem, CutsLongNamesBetweenCharacters) {
  EXPECT_EQ(portable_file_stem(std::string(100, 'a')),
            std::string(kLongestFileStem, 'a'));
  // A two-byte character that would end one byte past the limit is left out.
  std::string name = std::string(kLongestFileStem - 1, 'a') + "\xc3\xa9";
  EXPECT_EQ(portable_file_stem(name), std::string(kLongestFileStem - 1, 'a'));
  // The cut may leave a dot at the end.
  name = std::string(kLongestFileStem - 1, 'a') + ".b";
  EXPECT_EQ(portable_file_stem(name),
            std::string(kLongestFileStem - 1, 'a') + "_");
}
