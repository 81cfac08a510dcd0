/*
 * Checks which palette source a view gets, the order of the paths a palette file is looked for in,
 * and the colour map name that follows. Most tests walk a table: the entry text and the settings
 * go through entry_color_source, and the source it returns goes on to colormap_name, as one feeds
 * the other. Paths are compared as text, and no test creates a palette file. Messages are compared
 * too, since falling back to the default palette must be reported and the other sources must stay
 * silent.
 */
#include "fractint/color_source.h"

#include <gtest/gtest.h>

#include "base/platform.h"
#include "entry_of.h"

namespace {

// Where the settings look for a palette, as a conversion asks.
PaletteChoice choice(const Settings& s) {
  return PaletteChoice{s.colormap_filename, fractint_folders(s)};
}

// The default parameter file has no folder of its own, so the cases that leave it out expect a
// single path. Cases with a folder in `pf` show the parameter file's place coming before fp.
Settings with(const char* cf, const char* cn, const char* fp,
              const char* pf = "vtx.par") {
  Settings s;
  s.colormap_filename = cf;
  s.pov_colormap_name = cn;
  s.fractint_path = fp;
  s.parameter_filename = pf;
  return s;
}

}  // namespace

// Every case has a colors= item, so none may fall back to the default palette or leave a message.
TEST(EntryColorSource, DecidesSourceNameAndPath) {
  struct Case {
    // The text may end in a newline or a closing brace, which must not become part of the file
    // name.
    const char* text;
    Settings settings;
    const char* palette_filename;  // nullptr: no palette file
    // Compared as a whole list, so the order counts: with fp "fr" and the parameter file
    // "sub/views.par", fr/sub comes before fr.
    std::vector<std::string> palette_paths;
    // The texture is vtx01 throughout. "2blue" gets c_ for its digit, "default" and "green" as
    // reserved words, and "vtx01" for the clash, while "id-blues" just has its hyphen replaced.
    const char* colormap_name;
  } cases[] = {
      {"colors=@default.map\n",
       with("", "", ""),
       "default.map",
       {"default.map"},
       "c_default"},
      {"colors=@default.map maxiter=9",
       with("", "", "fr"),
       "default.map",
       {"fr/default.map"},
       "c_default"},
      {"colors=@default.map}",
       with("", "", "fr/"),
       "default.map",
       {"fr/default.map"},
       "c_default"},
      {"colors=@2blue.map",
       with("", "", ""),
       "2blue.map",
       {"2blue.map"},
       "c_2blue"},
      {"colors=@green.map",
       with("", "", ""),
       "green.map",
       {"green.map"},
       "c_green"},
      {"colors=@id-blues.map",
       with("", "", ""),
       "id-blues.map",
       {"id-blues.map"},
       "id_blues"},
      {"colors=@vtx01.pal",
       with("", "", ""),
       "vtx01.pal",
       {"vtx01.pal"},
       "c_vtx01"},
      {"colors=@plain", with("", "", ""), "plain.map", {"plain.map"}, "plain"},
      // The converter's own names are the include file's.
      {"colors=@vintarex_count.map",
       with("", "", ""),
       "vintarex_count.map",
       {"vintarex_count.map"},
       "c_vintarex_count"},
      {"colors=000", with("plain", "", ""), "plain", {"plain"}, "plain"},
      {"colors=000",
       with("blues.map", "", ""),
       "blues.map",
       {"blues.map"},
       "blues"},
      {"colors=@x.map", with("", "vtx01", ""), "x.map", {"x.map"}, "vtx01"},
      {"colors=@../maps/blues",
       with("", "", "fr"),
       "../maps/blues.map",
       {"fr/../maps/blues.map"},
       "blues"},
      {"colors=@d.x/blues",
       with("", "", ""),
       "d.x/blues.map",
       {"d.x/blues.map"},
       "blues"},
      {"colors=@/maps/blues",
       with("", "", "fr"),
       "/maps/blues.map",
       {"/maps/blues.map"},
       "blues"},
      {"colors=000",
       with("./maps/royal.map", "", ""),
       "./maps/royal.map",
       {"./maps/royal.map"},
       "royal"},
      {"colors=000",
       with("/home/me/maps/blues.map", "", "in"),
       "/home/me/maps/blues.map",
       {"/home/me/maps/blues.map"},
       "blues"},
      {"x=1 colors=000zzz", with("", "", ""), nullptr, {}, "c_vtx01"},
      {"colors=000", with("", "mine", ""), nullptr, {}, "mine"},
      {"colors=@blues",
       with("", "", "fr", "sub/views.par"),
       "blues.map",
       {"fr/sub/blues.map", "fr/blues.map"},
       "blues"},
      {"colors=@blues",
       with("", "", "", "/pars/views.par"),
       "blues.map",
       {"/pars/blues.map", "blues.map"},
       "blues"},
      {"colors=@maps/blues",
       with("", "", "fr/", "/pars/views.par"),
       "maps/blues.map",
       {"/pars/maps/blues.map", "fr/maps/blues.map"},
       "blues"},
      {"colors=@/maps/blues",
       with("", "", "fr", "/pars/views.par"),
       "/maps/blues.map",
       {"/maps/blues.map"},
       "blues"},
      {"colors=@blues",
       with("royal.map", "", "fr", "/pars/views.par"),
       "royal.map",
       {"fr/royal.map"},
       "royal"},
  };
  for (const Case& c : cases) {
    Diagnostics messages;
    ColorSource source =
        entry_color_source(entry_of(c.text), choice(c.settings), messages);
    EXPECT_EQ(texts_of(messages), Messages{}) << c.text;
    const auto* file = std::get_if<PaletteFile>(&source);
    // Stops the whole test at the first mismatch, so later cases are not run. Past it, a null file
    // means that the case expects none.
    ASSERT_EQ(file != nullptr, c.palette_filename != nullptr) << c.text;
    if (file) {
      EXPECT_EQ(file->filename, c.palette_filename) << c.text;
      EXPECT_EQ(file->paths, c.palette_paths) << c.text;
    }
    // A name set by cn comes back as it is, as with "mine"; the other cases derive theirs from the
    // file or the texture.
    EXPECT_EQ(colormap_name(c.settings.pov_colormap_name, "vtx01", source),
              c.colormap_name)
        << c.text;
  }
}

// A palette an entry names with DOS's folders: where they are paths, the
// path first; on any system then its own name beside the parameter file and
// in fp.
TEST(EntryColorSource, PalettesNamedWithDosFoldersByTheirOwnName) {
  // The same entry has different paths on each system, so the host's path syntax picks the list to
  // compare with.
  bool windows = native_path_syntax() == PathSyntax::kWindows;
  struct Case {
    const char* text;
    // The name stays as the entry wrote it, plus .map. The dot in "a.b\blues" belongs to the
    // folder, so the extension is still added there.
    const char* palette_filename;
    // Here a backslash does not separate folders, so just the part after the last one is looked
    // for.
    std::vector<std::string> posix_paths;
    // A name with a drive is tried as it stands before its last part is looked for in the two
    // folders. A relative one keeps its folders under each place.
    std::vector<std::string> windows_paths;
    // One name serves both systems, because colormap_name splits the file name by the Windows
    // rules everywhere.
    const char* colormap_name;
  } cases[] = {
      {"colors=@C:\\FRACTINT\\MAPS\\GLOW",
       "C:\\FRACTINT\\MAPS\\GLOW.map",
       {"/pars/GLOW.map", "fr/GLOW.map"},
       {"C:\\FRACTINT\\MAPS\\GLOW.map", "/pars/GLOW.map", "fr/GLOW.map"},
       "GLOW"},
      {"colors=@maps\\blues",
       "maps\\blues.map",
       {"/pars/blues.map", "fr/blues.map"},
       {"/pars/maps\\blues.map", "fr/maps\\blues.map"},
       "blues"},
      {"colors=@a.b\\blues",
       "a.b\\blues.map",
       {"/pars/blues.map", "fr/blues.map"},
       {"/pars/a.b\\blues.map", "fr/a.b\\blues.map"},
       "blues"},
  };
  for (const Case& c : cases) {
    Diagnostics messages;
    ColorSource source = entry_color_source(
        entry_of(c.text), choice(with("", "", "fr", "/pars/views.par")),
        messages);
    const auto* file = std::get_if<PaletteFile>(&source);
    // The lines below dereference the pointer, so a missing file has to end the test here.
    ASSERT_NE(file, nullptr) << c.text;
    EXPECT_EQ(file->filename, c.palette_filename) << c.text;
    EXPECT_EQ(file->paths, windows ? c.windows_paths : c.posix_paths) << c.text;
    EXPECT_EQ(colormap_name("", "vtx01", source), c.colormap_name) << c.text;
  }
}

TEST(ColormapName, LongNamesAreCutAndStillDifferFromTheTexture) {
  // The name equals the texture's, so it gets c_ in front. That makes 257 characters, and the cut
  // to 255 leaves c_ and 253 of the v's.
  const std::string longest(255, 'v');
  ColorSource encoded = EncodedColors{"000"};
  EXPECT_EQ(colormap_name("", longest, encoded), "c_" + longest.substr(2));
  // Builds "c_c_...c", 255 characters long. Putting c_ in front and cutting to 255 gives the same
  // string back, so the prefix alone cannot tell it from the texture; colormap_name then drops the
  // last character.
  std::string c_c(255, '_');
  for (size_t k = 0; k < c_c.size(); k += 2) c_c[k] = 'c';
  std::string name = colormap_name("", c_c, encoded);
  EXPECT_NE(name, c_c);
  EXPECT_LE(name.size(), 255u);
  Settings s;
  // A file name of 300 letters is cut as well, and needs no prefix because it does not clash with
  // vtx01.
  s.colormap_filename = std::string(300, 'b') + ".map";
  Diagnostics messages;
  ColorSource file =
      entry_color_source(entry_of("colors=000"), choice(s), messages);
  EXPECT_EQ(colormap_name(s.pov_colormap_name, "vtx01", file),
            std::string(255, 'b'));
}

// FRACTDIR's places come after the others, kept apart: the error of a file
// found nowhere names them after its message alone.
TEST(EntryColorSource, FractdirIsLookedInLast) {
  struct Case {
    const char* text;
    const char* cf;
    std::vector<std::string> paths;
    // Empty for an absolute name, which is not looked for in other folders. Otherwise both
    // FRACTDIR itself and its map folder are expected.
    std::vector<std::string> fractdir_paths;
  } cases[] = {
      {"colors=@chroma",
       "",
       {"/p/chroma.map", "fr/chroma.map"},
       {"/f/chroma.map", "/f/map/chroma.map"}},
      {"colors=000",
       "blues.map",
       {"fr/blues.map"},
       {"/f/blues.map", "/f/map/blues.map"}},
      {"colors=@/m/chroma.map", "", {"/m/chroma.map"}, {}},
  };
  for (const Case& c : cases) {
    Settings s = with(c.cf, "", "fr", "/p/v.par");
    // The helper `with` does not set fractdir, so it is set here.
    s.fractdir = "/f";
    Diagnostics messages;
    ColorSource source =
        entry_color_source(entry_of(c.text), choice(s), messages);
    // std::get throws on another alternative, so the kind is asserted first.
    ASSERT_TRUE(std::holds_alternative<PaletteFile>(source)) << c.text;
    const PaletteFile& file = std::get<PaletteFile>(source);
    EXPECT_EQ(file.paths, c.paths) << c.text;
    EXPECT_EQ(file.fractdir_paths, c.fractdir_paths) << c.text;
  }
}

TEST(EntryColorSource, EncodedColoursAreTheValueOfTheItem) {
  Diagnostics messages;
  // "textcolors=@x" ends in the same letters and comes first, so a plain text search would find a
  // palette file there. The value must also stop at the space before b=2.
  ColorSource source =
      entry_color_source(entry_of("a=1 textcolors=@x colors=000<3>zzz b=2\n}"),
                         choice(Settings{}), messages);
  ASSERT_TRUE(std::holds_alternative<EncodedColors>(source));
  EXPECT_EQ(std::get<EncodedColors>(source).text, "000<3>zzz");
}

// One list of messages serves both fallbacks, so the comparison checks the order of the two
// reports as well as their wording.
TEST(ColorSource, WithoutColoursFractintsDefaultPalette) {
  Settings s;
  Diagnostics messages;
  // The second argument is the entry's name, which the report quotes.
  ColorSource source =
      entry_color_source(entry_of("maxiter=9", "view"), choice(s), messages);
  EXPECT_TRUE(std::holds_alternative<DefaultPalette>(source));
  // With no palette file the name comes from the texture. It would equal the texture's own, hence
  // the c_ in front.
  EXPECT_EQ(colormap_name(s.pov_colormap_name, "t_3d", source), "c_t_3d");
  source = manual_color_source(choice(s), messages);
  EXPECT_TRUE(std::holds_alternative<DefaultPalette>(source));
  EXPECT_EQ(texts_of(messages),
            (Messages{"\nThere is no color map in view: using Fractint's "
                      "default palette.\n",
                      "\nThere is no color map file given: using Fractint's "
                      "default palette.\n"}));

  s.colormap_filename = "blues.map";
  s.fractint_path = "fr";
  // Without this the two earlier reports would still be in the list, and the check for silence at
  // the end would fail.
  messages.clear();
  source = manual_color_source(choice(s), messages);
  ASSERT_TRUE(std::holds_alternative<PaletteFile>(source));
  // A file named by cf is looked for in fp and not beside the parameter file, so one path is
  // expected.
  EXPECT_EQ(std::get<PaletteFile>(source).paths,
            std::vector<std::string>{"fr/blues.map"});
  EXPECT_EQ(texts_of(messages), Messages{});
}
