/*
 * Checks the path functions on text alone, so no file or folder has to exist. The tables pass the
 * syntax explicitly, which lets the POSIX and the Windows results both be checked on whatever
 * system runs the tests. The functions that take Settings use the running system's syntax instead,
 * so their tests choose the expected text by native_path_syntax() where a drive or '\' makes a
 * difference.
 */
#include "settings/paths.h"

#include <gtest/gtest.h>

namespace {

constexpr PathSyntax kPosix = PathSyntax::kPosix;
constexpr PathSyntax kWindows = PathSyntax::kWindows;

// What a function of a path gives under each syntax.
struct Case {
  // The input; the two fields after it are the results expected for it.
  const char* path;
  const char* posix;
  const char* windows;
};

}  // namespace

// The same folder can need a separator under one syntax and none under the other. "c:" is an
// ordinary folder name on POSIX and gets '/', but a drive alone on Windows and gets nothing; "fr\"
// ends in a separator only on Windows. Where a folder is written with both, as "C:\a/b", '\' is
// the one added.
TEST(JoinPath, AddsOneSeparatorWhenNeeded) {
  struct JoinCase {
    const char* directory;
    const char* name;
    const char* posix;
    const char* windows;
  } cases[] = {
      {"", "vtx.par", "vtx.par", "vtx.par"},
      {"c:", "vtx.par", "c:/vtx.par", "c:vtx.par"},
      {"/home/me/", "vtx.par", "/home/me/vtx.par", "/home/me/vtx.par"},
      {"fr\\", "vtx.par", "fr\\/vtx.par", "fr\\vtx.par"},
      {"dir", "", "dir/", "dir/"},
      {"c:dir", "x", "c:dir/x", "c:dir\\x"},
      {"C:\\FRACTINT", "vtx.par", "C:\\FRACTINT/vtx.par",
       "C:\\FRACTINT\\vtx.par"},
      {"C:/fractint", "vtx.par", "C:/fractint/vtx.par", "C:/fractint/vtx.par"},
      {"C:\\a/b", "vtx.par", "C:\\a/b/vtx.par", "C:\\a/b\\vtx.par"},
  };
  // The folder is printed on failure, as the loop would otherwise not tell which row failed.
  for (const JoinCase& c : cases) {
    EXPECT_EQ(join_path(c.directory, c.name, kPosix), c.posix) << c.directory;
    EXPECT_EQ(join_path(c.directory, c.name, kWindows), c.windows)
        << c.directory;
  }
}

// "c:vtx.par" counts as rooted on Windows though it depends on the drive's working folder, because
// it cannot be joined to another folder. "1:x" does not, as a drive is a letter. "\\server\share"
// passes by its first '\' alone.
TEST(IsRooted, FromARootOrADrive) {
  struct RootCase {
    const char* path;
    bool posix;
    bool windows;
  } cases[] = {
      {"/home/me/vtx.par", true, true},
      {"vtx.par", false, false},
      {"C:\\FRACTINT", false, true},
      {"c:vtx.par", false, true},
      {"\\FRACTINT", false, true},
      {"\\\\server\\share", false, true},
      {"./vtx.par", false, false},
      {"", false, false},
      {"1:x", false, false},
  };
  for (const RootCase& c : cases) {
    EXPECT_EQ(is_rooted(c.path, kPosix), c.posix) << c.path;
    EXPECT_EQ(is_rooted(c.path, kWindows), c.windows) << c.path;
  }
}

// On POSIX '\' and ':' are ordinary characters of a name, so a whole DOS path comes back uncut. A
// path that ends in a separator has an empty name.
TEST(FileNamePart, FollowsTheLastSeparator) {
  const Case cases[] = {
      {"blues.map", "blues.map", "blues.map"},
      {"./maps/royal.map", "royal.map", "royal.map"},
      {"/abs/d.x/blues", "blues", "blues"},
      {"dir/", "", ""},
      {"C:\\FRACTINT\\MAPS\\GLOW.MAP", "C:\\FRACTINT\\MAPS\\GLOW.MAP",
       "GLOW.MAP"},
      {"c:glow.map", "c:glow.map", "glow.map"},
      {"maps\\x.y/glow", "glow", "glow"},
      {"maps\\glow", "maps\\glow", "glow"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(file_name_part(c.path, kPosix), c.posix) << c.path;
    EXPECT_EQ(file_name_part(c.path, kWindows), c.windows) << c.path;
  }
}

// The last separator stays with the directory and doubled ones are not merged, so that
// file_name_part() can be appended to give the path again.
TEST(DirectoryPart, RunsUpToTheLastSeparator) {
  const Case cases[] = {
      {"vtx.par", "", ""},
      {"fr/vtx.par", "fr/", "fr/"},
      {"/a//b/vtx.par", "/a//b/", "/a//b/"},
      {"dir/", "dir/", "dir/"},
      {"C:\\FRACTINT\\FRACTINT.PAR", "", "C:\\FRACTINT\\"},
      {"c:vtx.par", "", "c:"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(directory_part(c.path, kPosix), c.posix) << c.path;
    EXPECT_EQ(directory_part(c.path, kWindows), c.windows) << c.path;
  }
}

// A name an entry wrote on DOS is a path on Windows, tried as it stands
// before its own name is looked for; elsewhere only its own name means
// anything. "" stands for nothing: the path as it stands alone.
TEST(NameInFolders, DosNamesByTheirOwnNameWhereTheyAreNoPath) {
  const Case cases[] = {
      {"glow.map", "glow.map", "glow.map"},
      {"maps/glow.map", "maps/glow.map", "maps/glow.map"},
      {"/maps/glow.map", "", ""},
      {"C:\\FRACTINT\\MAPS\\GLOW.MAP", "GLOW.MAP", "GLOW.MAP"},
      {"maps\\glow.map", "glow.map", "maps\\glow.map"},
      {"c:glow.map", "glow.map", "glow.map"},
      {"\\FRACTINT\\GLOW.MAP", "GLOW.MAP", "GLOW.MAP"},
  };
  for (const Case& c : cases) {
    // value_or() turns "no name" into "", to fit the table. Only "/maps/glow.map" expects that: it
    // is rooted under both syntaxes and has none of DOS's folders.
    EXPECT_EQ(name_in_folders(c.path, kPosix).value_or(""), c.posix) << c.path;
    EXPECT_EQ(name_in_folders(c.path, kWindows).value_or(""), c.windows)
        << c.path;
  }
  // This function takes no syntax: a '\' or a leading drive is enough on every system, while '/'
  // says nothing about DOS.
  EXPECT_TRUE(has_dos_folders("a\\b"));
  EXPECT_TRUE(has_dos_folders("C:b"));
  EXPECT_FALSE(has_dos_folders("a/b"));
}

// What portable_file_stem() makes of a name is tested with it; here, that
// Windows alone takes it, and a NUL still ends a name there.
TEST(UsableFileName, WhatWindowsRefusesInANameReplaced) {
  const Case cases[] = {
      {"Spiral", "Spiral", "Spiral"},
      {"Rna?", "Rna?", "Rna_"},
      {"con", "con", "con_"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(usable_file_name(c.path, kPosix), c.posix) << c.path;
    EXPECT_EQ(usable_file_name(c.path, kWindows), c.windows) << c.path;
  }
  // A name read from a binary file ends at its NUL, on Windows too.
  const std::string nul("ab\0x?", 5);
  // "ab" needs no mending, and the '?' stays because it follows the NUL. The length 5 is given
  // since the constructor would otherwise stop at the NUL.
  EXPECT_EQ(usable_file_name(nul, kWindows), nul);
  // Here the '?' comes before the NUL and is replaced, while what follows is kept.
  EXPECT_EQ(usable_file_name(std::string("a?\0x", 4), kWindows),
            std::string("a_\0x", 4));
}

// The settings' files on the system the tests run on.
TEST(Paths, ParameterFileInFpOutputFilesInPp) {
  Settings s;
  // One folder is written without a final separator and the next with one; both must give a single
  // '/'.
  s.fractint_path = "frac";
  s.povray_path = "pov/";
  EXPECT_EQ(parameter_file(s), "frac/vtx.par");
  EXPECT_EQ(output_file(s, "vtx01.inc"), "pov/vtx01.inc");
  // An empty `pp` leaves the bare name, which is then relative to the working folder.
  EXPECT_EQ(output_file(Settings{}, "vintarex.inc"), "vintarex.inc");
  s.fractint_path = "C:\\FRACTINT";
  EXPECT_EQ(parameter_file(s), native_path_syntax() == kWindows
                                   ? "C:\\FRACTINT\\vtx.par"
                                   : "C:\\FRACTINT/vtx.par");
}

TEST(Paths, RootedFractintFilesIgnoreFp) {
  Settings s;
  s.fractint_path = "in";
  s.parameter_filename = "/home/me/views.par";
  EXPECT_EQ(parameter_file(s), "/home/me/views.par");
  EXPECT_EQ(fractint_file(s, "/maps/blues.map"), "/maps/blues.map");
  EXPECT_EQ(fractint_file(s, "maps/blues.map"), "in/maps/blues.map");
  // Joining does not tidy the path: the "./" step stays in it.
  EXPECT_EQ(fractint_file(s, "./blues.map"), "in/./blues.map");
  // An empty name is not rooted, so it gives the folder with its separator.
  EXPECT_EQ(fractint_file(s, ""), "in/");
  // A drive makes the path rooted on Windows only; elsewhere it is joined to `fp` like a relative
  // name.
  EXPECT_EQ(fractint_file(s, "C:\\maps\\blues.map"),
            native_path_syntax() == kWindows ? "C:\\maps\\blues.map"
                                             : "in/C:\\maps\\blues.map");
}

TEST(SameFile, IgnoresLetterCaseAndDotSteps) {
  // Hides the Case above within this test: a row here holds two paths and one answer, as
  // same_file() takes no syntax.
  struct Case {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"out/vintarex.inc", "out/vintarex.inc", true},
      {"out/VINTAREX.INC", "out/vintarex.inc", true},
      {"out/./a/../vintarex.inc", "out/vintarex.inc", true},
      {"pic.png", "pic.PNG", true},
      {"pic.png", "pic.inc", false},
      {"out/pic.png", "pic.png", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(same_file(c.a, c.b), c.same) << c.a << " " << c.b;
  }
}
