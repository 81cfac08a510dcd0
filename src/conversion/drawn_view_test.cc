#include "conversion/drawn_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "base/text_file.h"
#include "conversion/conversion.h"
#include "drawing/draw_entry.h"
#include "entry_of.h"
#include "fractint/entry_reader.h"
#include "picture.h"
#include "sandbox.h"

namespace {

const char kStartTime[] = "Thu Nov 21 15:09:26 1991\n";

// Files the conversions can read: an IFS file and an L-system file beside
// the parameter file, the parameter file with an IFS and an L-system saved
// in it, and IFS files in FRACTDIR.
std::optional<std::string> read_files(const std::string& path) {
  static const std::map<std::string, std::string> files = {
      {"par/my.ifs",
       "leaf { ; two maps\n .5 0 0 .5 0 0 .5\n"
       " .5 0 0 .5 1 1 .5 }\nbad { 1 2 x 4 5 6 7 }\n"
       "tetra (3D) { ; halfway to each corner\n"
       " .5 0 0 0 .5 0 0 0 .5 0 0 0 .25\n .5 0 0 0 .5 0 0 0 .5 .5 0 0 .25\n"
       " .5 0 0 0 .5 0 0 0 .5 0 .5 0 .25\n .5 0 0 0 .5 0 0 0 .5 0 0 .5 .25 "
       "}\n"},
      {"par/v.par",
       "ifs:saved {\n 1 0 0 1 0 0 1\n }\n"
       "lsys:kept {\n Angle 4\n Axiom F+F\n }\n"},
      {"par/altern.map", "0 0 0 grey\n252 252 252\n248 252 252\n"},
      {"par/my.l",
       "Koch { Angle 6\n Axiom F--F--F\n F=F+F--F+F\n }\n"
       "Bad { Angle 60\n Axiom F\n }\n"},
      {"fd/ifs/their.ifs", "one { 1 0 0 1 0 0 1 }\n"},
      {"fd/lsystem/their.l", "Twig { Angle 8\n Axiom F+F+F\n }\n"},
      {"fd/my.ifs", "saved { 1 0 0 1 0 0 .5\n 1 0 0 1 0 0 .5 }\n"},
  };
  auto found = files.find(path);
  if (found == files.end()) return std::nullopt;
  return found->second;
}

Settings picture_settings() {
  Settings s;
  s.fractint_colors = true;
  s.parameter_filename = "par/v.par";
  s.parameter_name = "v";
  s.image_size = ImageSize{64, 48};
  s.fractdir = "fd";
  return s;
}

ConversionReport convert_text(const std::string& text, Settings s) {
  return convert(s, derive_output_names(s), entry_of(text), read_files,
                 kStartTime);
}

// The picture an entry converts to, drawn at width x height; empty where
// it converts to no picture.
IndexPicture converted_picture(const std::string& items, int width,
                               int height) {
  ConversionReport report = convert_text(items, picture_settings());
  if (!report.result.ok() || !shown_picture(report.result.value().file))
    return {};
  return draw_entry(shown_picture(report.result.value().file)->entry, width,
                    height);
}

std::string joined(const Messages& messages) {
  std::string text;
  for (const std::string& message : messages) text += message;
  return text;
}

}  // namespace

TEST(DrawnView, ADrawnTypeIsAPictureOnlyWithFractintsColours) {
  const std::string icon =
      "type=icons params=-2.7/5/1.5/1/0/6 corners=-1/1/-0.75/0.75 maxiter=10";
  ConversionReport drawn = convert_text(icon, picture_settings());
  ASSERT_TRUE(drawn.result.ok()) << drawn.result.error().message;
  const IncludeFile& file = drawn.result.value().file;
  ASSERT_TRUE(shown_picture(file));
  EXPECT_EQ(shown_picture(file)->name, "v.png");
  EXPECT_EQ(shown_picture(file)->width, 64);
  EXPECT_EQ(shown_picture(file)->height, 48);
  const std::string& text = drawn.result.value().text;
  EXPECT_NE(text.find("//      Picture \"v.png\" of 64x48 pixels, drawn as "
                      "Fractint draws type icons:\n//      a picture, not "
                      "resolution independent\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("pigment { image_map { png \"v.png\" gamma "
                      "vintarex_picture_gamma once }\n"),
            std::string::npos)
      << text;
  EXPECT_NE(joined(texts_of(drawn.diagnostics))
                .find("The texture is a picture of 64x48 pixels, v.png"),
            std::string::npos);
  // The usual texture draws the Mandelbrot set instead, as before.
  Settings classic = picture_settings();
  classic.fractint_colors = false;
  ConversionReport plain = convert_text(icon, classic);
  ASSERT_TRUE(plain.result.ok());
  EXPECT_FALSE(shown_picture(plain.result.value().file));
  EXPECT_EQ(briefs_of(plain.diagnostics).at(0),
            "type icons drawn as the Mandelbrot set");
}

TEST(DrawnView, ReadsTheIfsAnEntryNamesOrSays) {
  struct Case {
    const char* items;
    const char* error;    // nullptr: drawn
    size_t maps;          // of a drawn IFS
    const char* message;  // in the messages, or the error's detail
  } cases[] = {
      {"ifsfile=my.ifs ifs=LEAF", nullptr, 2, ""},
      {"ifsfile=c:\\fractint\\my.ifs ifs=leaf", nullptr, 2, ""},
      {"ifs=saved", nullptr, 1, ""},
      // FRACTDIR's files after the IFS saved in the parameter file.
      {"ifsfile=my.ifs ifs=saved", nullptr, 1, ""},
      {"ifsfile=their.ifs ifs=one", nullptr, 1, ""},
      {"ifsfile=fractint.ifs ifs=fern", nullptr, 4,
       "The IFS file fractint.ifs was not found: Fractint's own fern is "
       "drawn."},
      {"ifsfile=other.ifs ifs=fern",
       "\nThe IFS fern of other.ifs was not "
       "found\n",
       0, "par/other.ifs     (beside the parameter file)"},
      {"ifsfile=other.ifs ifs=fern",
       "\nThe IFS fern of other.ifs was not "
       "found\n",
       0,
       "  fd/other.ifs      (in FRACTDIR=fd)\n"
       "  fd/ifs/other.ifs  (in FRACTDIR's ifs folder)\n"
       "fp=FOLDER sets the folder looked in after the parameter file's; "
       "Fractint also saves IFS in parameter files as ifs:NAME.\n"
       "FRACTDIR=FOLDER in the environment adds Fractint's folder and its ifs "
       "folder, looked in last.\n"},
      {"ifsfile=my.ifs ifs=tetra", nullptr, 4, ""},
      {"ifsfile=my.ifs ifs=bad",
       "\npar/my.ifs: the IFS bad holds a word that is no number.\n", 0, ""},
  };
  for (const Case& c : cases) {
    Diagnostics notes;
    Result<DrawnView> view =
        drawn_view(entry_of(std::string("type=ifs ") + c.items),
                   DrawnType::kIfs, DrawnSettings{},
                   fractint_folders(picture_settings()), read_files, notes);
    if (c.error) {
      ASSERT_FALSE(view.ok()) << c.items;
      EXPECT_EQ(view.error().message, c.error);
      EXPECT_NE(view.error().detail.find(c.message), std::string::npos)
          << view.error().detail;
      continue;
    }
    ASSERT_TRUE(view.ok()) << c.items << view.error().message;
    const IfsRun& run = std::get<IfsRun>(view.value().entry.run);
    EXPECT_EQ(run.maps.size() + run.maps_3d.size(), c.maps);
    EXPECT_NE(joined(texts_of(notes)).find(c.message), std::string::npos)
        << c.items;
    EXPECT_EQ(briefs_of(notes).at(0),
              "Fractint draws IFS in fixed point, which is not reproduced");
  }
}

TEST(DrawnView, ReadsTheLsystemAnEntryNamesOrSays) {
  struct Case {
    const char* items;
    const char* error;  // nullptr: drawn
    const char* axiom;
    int order;
  } cases[] = {
      {"lfile=my.l lname=KOCH", nullptr, "f--f--f", 2},
      {"lfile=c:\\fractint\\my.l lname=koch params=5", nullptr, "f--f--f", 5},
      {"lfile=my.l lname=kept params=-3", nullptr, "f+f", 0},
      // Fractint's own folder's lsystem folder, after every other place.
      {"lfile=their.l lname=twig", nullptr, "f+f+f", 2},
      {"lfile=my.l lname=bad",
       "\npar/my.l: the L-system bad has no angle of 2 to 50 divisions.\n",
       nullptr, 0},
      {"lfile=my.l lname=tree", "\nThe L-system tree of my.l was not found\n",
       nullptr, 0},
      {"lfile=my.l lname=koch params=20",
       "\nThe L-system's string of order 20 is too long to draw: more than "
       "134217728 steps.\n",
       nullptr, 0},
  };
  for (const Case& c : cases) {
    Diagnostics notes;
    Result<DrawnView> view =
        drawn_view(entry_of(std::string("type=lsystem ") + c.items),
                   DrawnType::kLsystem, DrawnSettings{},
                   fractint_folders(picture_settings()), read_files, notes);
    if (c.error) {
      ASSERT_FALSE(view.ok()) << c.items;
      EXPECT_EQ(view.error().message, c.error);
      continue;
    }
    ASSERT_TRUE(view.ok()) << c.items << view.error().message;
    const LsystemRun& run = std::get<LsystemRun>(view.value().entry.run);
    EXPECT_EQ(run.system.axiom, c.axiom) << c.items;
    EXPECT_EQ(run.order, c.order) << c.items;
    EXPECT_TRUE(briefs_of(notes).empty()) << c.items;
  }
}

// A julibrot is shown in Fractint's grey palette file, or in red and blue
// (glasses1.map), whatever colours the entry names.
TEST(DrawnView, AJulibrotTakesFractintsPaletteFileForIt) {
  struct Case {
    const char* items;
    size_t colors;        // the palette colours the type sets
    const char* message;  // in the messages
  } cases[] = {
      {"", 256, ""},
      {"colors=000fff", 256, ""},
      {"3dmode=red-blue", 0,
       "Fractint shows julibrots in its palette file glasses1.map, which was "
       "not found"},
  };
  for (const Case& c : cases) {
    Diagnostics notes;
    Result<DrawnView> view =
        drawn_view(entry_of(std::string("type=julibrot ") + c.items),
                   DrawnType::kJulibrot, DrawnSettings{},
                   fractint_folders(picture_settings()), read_files, notes);
    ASSERT_TRUE(view.ok()) << c.items;
    const auto& colors = view.value().entry.palette_colors;
    EXPECT_EQ(colors.size(), c.colors) << c.items;
    EXPECT_EQ(view.value().entry.own_palette,
              c.colors ? "Fractint's palette file altern.map" : "")
        << c.items;
    if (c.colors) {
      // The file's second and third colours: 252 grey, then less red.
      EXPECT_LT(colors[2].second.red, colors[1].second.red);
      EXPECT_EQ(colors[2].second.green, colors[1].second.green);
    }
    EXPECT_NE(joined(texts_of(notes)).find(c.message), std::string::npos)
        << c.items;
  }
  EXPECT_EQ(converted_drawn_type(entry_of("type=julibrot orbitname=Julia")),
            DrawnType::kJulibrot);
}

// A julibrot of another Julia-like type: that type's orbit of the table at
// each layer, the layer's parameter its own, against pictures Fractint's
// descendant drew of entries of ours: a cubic one, a power of -2 with
// bailoutest=or (one pixel's ray meets a layer's edge), and lambdafn's of
// sin and exp, whose julibrots escape at the julibrot's bailout, 4, and
// test both parts of z whatever the function.
TEST(DrawnView, AJulibrotOfAnotherTypeTakesThatTypesOrbit) {
  struct Case {
    const char* picture;
    const char* items;
    double least;
  } cases[] = {
      {"lambda_sin",
       "orbitname=lambdafn function=sin maxiter=12 "
       "julibrotfromto=1.2/0.8/0.6/0.2 corners=-3/3/-2.25/2.25",
       1},
      {"lambda_exp",
       "orbitname=lambdafn function=exp maxiter=10 "
       "julibrotfromto=0.4/0.2/0.1/-0.1 corners=-2/4/-2.25/2.25",
       1},
      {"zpower",
       "orbitname=julzpower params=0/0/3/0 maxiter=30 "
       "julibrotfromto=0.2/-0.6/0.5/0.1 "
       "corners=-1.6/1.6/-1.2/1.2",
       1},
      {"zpower_or",
       "orbitname=julzpower params=0/0/-2/0 maxiter=5 bailout=9 bailoutest=or "
       "julibrot3d=64/8/8/7/10/24",
       0.9999},
  };
  for (const Case& c : cases) {
    std::optional<IndexPicture> drawn = parse_pgm(read_file(source_path(
        std::string("src/drawing/testdata/julibrot_") + c.picture + ".pgm")));
    ASSERT_TRUE(drawn) << c.picture;
    Diagnostics notes;
    Result<DrawnView> view =
        drawn_view(entry_of(std::string("type=julibrot ") + c.items),
                   DrawnType::kJulibrot, DrawnSettings{},
                   fractint_folders(picture_settings()), read_files, notes);
    ASSERT_TRUE(view.ok()) << c.picture;
    EXPECT_TRUE(briefs_of(notes).empty()) << c.picture;
    IndexPicture ours = draw_entry(view.value().entry, 320, 240);
    size_t equal = 0;
    for (size_t k = 0; k < ours.indices.size(); ++k) {
      if (ours.indices[k] == drawn->indices[k]) ++equal;
    }
    EXPECT_GE(static_cast<double>(equal) / ours.indices.size(), c.least)
        << c.picture;
  }
  EXPECT_EQ(converted_drawn_type(entry_of("type=julibrot orbitname=mandel")),
            std::nullopt);
}

TEST(DrawnView, AParameterFractintRefusesStopsTheConversion) {
  // The last digit of 3311100329 is 9, too large for an automaton of four states, 0 to 3. The
  // refusal must come back as an unusable value and not as a picture.
  ConversionReport report =
      convert_text("type=cellular params=11/3311100329/41", picture_settings());
  ASSERT_FALSE(report.result.ok());
  EXPECT_EQ(report.result.error().failure, Failure::kUnusableValue);
  EXPECT_EQ(report.result.error().message,
            "\nThe cellular rule 3311100329 has a digit that is no state of "
            "its 4, which Fractint refuses.\n");
}

TEST(DrawnView, ALyapunovPictureIsWrittenOutUnlessItsPixelsDependOnOrder) {
  Diagnostics notes;
  Result<DrawnView> function = drawn_view(
      entry_of("reset=1730 type=lyapunov params=5/0.5"), DrawnType::kLyapunov,
      DrawnSettings{}, fractint_folders(picture_settings()), read_files, notes);
  ASSERT_TRUE(function.ok());
  EXPECT_TRUE(function.value().orbit);
  EXPECT_TRUE(briefs_of(notes).empty());
  Result<DrawnView> picture = drawn_view(
      entry_of("type=lyapunov params=5/0"), DrawnType::kLyapunov,
      DrawnSettings{}, fractint_folders(picture_settings()), read_files, notes);
  ASSERT_TRUE(picture.ok());
  EXPECT_FALSE(picture.value().orbit);
  EXPECT_EQ(briefs_of(notes),
            (Messages{"each pixel starts from the population the one before "
                      "left",
                      "Fractint guesses pixels (passes=g), which is not "
                      "reproduced"}));
}

TEST(DrawnView, OrbitPicturesOnlyOfTypesWhoseOrbitIsKnown) {
  EXPECT_EQ(converted_drawn_type(entry_of("type=julia passes=o")),
            DrawnType::kOrbits);
  EXPECT_EQ(converted_drawn_type(entry_of("type=formula passes=o")),
            DrawnType::kOrbits);
  EXPECT_EQ(converted_drawn_type(entry_of("type=lambdafn passes=o")),
            DrawnType::kOrbits);
  EXPECT_EQ(converted_drawn_type(
                entry_of("type=julibrot orbitname=mandelfn passes=o")),
            std::nullopt);
  EXPECT_EQ(converted_drawn_type(entry_of("type=julia passes=1")),
            std::nullopt);
  EXPECT_EQ(converted_drawn_type(entry_of("type=kamtorusfp")),
            DrawnType::kKamtorus);
}

// An orbit picture of a type of the table plots that type's orbit, the
// same without float=y, as Fractint's descendant draws it.
TEST(DrawnView, OrbitPicturesOfTheTablesTypesTakeTheirOrbit) {
  const std::string entry =
      "type=mandelfn function=sin passes=o center-mag=0/0/0.336 inside=0 "
      "outside=summ orbitdelay=40 maxiter=50";
  ConversionReport floating =
      convert_text(entry + " float=y", picture_settings());
  ASSERT_TRUE(floating.result.ok()) << floating.result.error().message;
  ASSERT_TRUE(shown_picture(floating.result.value().file));
  EXPECT_TRUE(floating.exact);
  EXPECT_TRUE(briefs_of(floating.diagnostics).empty());
  ConversionReport integer = convert_text(entry, picture_settings());
  ASSERT_TRUE(integer.result.ok());
  EXPECT_TRUE(integer.exact);
  EXPECT_TRUE(briefs_of(integer.diagnostics).empty());
  EXPECT_EQ(integer.result.value().text, floating.result.value().text);
}

// The types drawn as Fractint describes them are compared with its
// pictures and draw without a warning.
TEST(DrawnView, TypesComparedWithFractintsPicturesDrawWithoutAWarning) {
  for (const char* type : {"popcorn", "henon", "lorenzfp", "lorenz3d",
                           "rossler3d", "pickover", "lorenz3d1", "lorenz3d3",
                           "lorenz3d4", "kamtorus3d", "dynamic", "martin"}) {
    ConversionReport report =
        convert_text(std::string("type=") + type + " float=y maxiter=20",
                     picture_settings());
    ASSERT_TRUE(report.result.ok()) << type;
    const IncludeFile& file = report.result.value().file;
    ASSERT_TRUE(shown_picture(file)) << type;
    IndexPicture picture = draw_entry(shown_picture(file)->entry, 64, 48);
    size_t drawn = 64 * 48 - std::count(picture.indices.begin(),
                                        picture.indices.end(), uint8_t{0});
    EXPECT_GT(drawn, 20u) << type;
    EXPECT_TRUE(report.exact) << type;
    EXPECT_EQ(briefs_of(report.diagnostics), Messages{}) << type;
  }
}

// Popcorn plots the points of popcornjul's orbits in the colour of the row
// each starts from, 1 + the row as 8 bits: with no step to speak of, each
// point stays on its pixel, or truncated falls on the one left of or above
// it, so each row shows its own colour or that of the row below.
TEST(DrawnView, PopcornPlotsEachPointInTheColourOfItsRow) {
  IndexPicture picture = converted_picture(
      "type=popcorn float=y params=1e-9/0/3/0 maxiter=2 "
      "corners=-3/3/-2.25/2.25",
      8, 300);
  ASSERT_EQ(picture.indices.size(), 8u * 300);
  for (int row = 0; row < 300; ++row) {
    bool own = false;
    for (int col = 0; col < 8; ++col) {
      const int color = picture.indices[row * 8 + col];
      own =
          own || color == (1 + row) % 256 ||
          (row > 0 && picture.indices[(row - 1) * 8 + col] == (1 + row) % 256);
      if (color != 0) {
        EXPECT_TRUE(color == (1 + row) % 256 || color == (2 + row) % 256)
            << col << "," << row << ": " << color;
      }
    }
    EXPECT_TRUE(own || (1 + row) % 256 == 0) << row;
  }
}

// An IFS of maps of space is seen in 3-D: unturned, x runs to the right
// and y up, so the points the map towards (1, 0, 0) took last (colour 2)
// lie right of and below those of the map towards (0, 1, 0) (colour 3).
TEST(DrawnView, AnIfsOfMapsOfSpaceIsSeenIn3d) {
  IndexPicture picture = converted_picture(
      "type=ifs3d ifsfile=my.ifs ifs=tetra params=1 rotation=0/0/0 "
      "corners=-1/1/-0.75/0.75 maxiter=5",
      64, 48);
  ASSERT_EQ(picture.indices.size(), 64u * 48);
  // Each limit starts outside the picture on the side its min or max moves away from. A colour
  // that never appears leaves its limits there, which the two assertions after the loop detect.
  int right_of_2 = 64, left_of_3 = -1, top_of_2 = 48, bottom_of_3 = -1;
  for (int row = 0; row < 48; ++row) {
    for (int col = 0; col < 64; ++col) {
      int color = picture.indices[row * 64 + col];
      // right_of_2 becomes the leftmost column of colour 2 and left_of_3 the rightmost column of
      // colour 3. Rows count downwards, so top_of_2 is the smallest row of colour 2 and
      // bottom_of_3 the largest of colour 3.
      if (color == 2) {
        right_of_2 = std::min(right_of_2, col);
        top_of_2 = std::min(top_of_2, row);
      } else if (color == 3) {
        left_of_3 = std::max(left_of_3, col);
        bottom_of_3 = std::max(bottom_of_3, row);
      }
    }
  }
  ASSERT_GE(left_of_3, 0);
  ASSERT_LT(right_of_2, 64);
  // Points of colour 2 have x from .5 to 1 and y from 0 to .5, those of colour 3 the reverse. The
  // two sets can meet at .5 and share a column or a row there, hence GE and not GT.
  EXPECT_GE(right_of_2, left_of_3);
  EXPECT_GE(top_of_2, bottom_of_3);
}

TEST(DrawnView, APictureNamesThePaletteItsColoursComeFrom) {
  struct Case {
    const char* items;
    const char* line;
  } cases[] = {
      // Plasma sets no palette of its own: Fractint shows its default.
      {"type=plasma params=2/0/4567",
       "//      Colors of the picture: Fractint's default palette\n"},
      {"type=plasma params=2/0/4567 colors=000<254>zzz",
       "//      Colors of the picture converted from parameter data\n"},
      {"type=icons params=-2.7/5/1.5/1/0/6 corners=-1/1/-0.75/0.75",
       "//      Colors of the picture: Fractint's default palette\n"},
  };
  for (const Case& c : cases) {
    ConversionReport report = convert_text(c.items, picture_settings());
    ASSERT_TRUE(report.result.ok()) << c.items;
    EXPECT_NE(report.result.value().text.find(c.line), std::string::npos)
        << c.items << "\n"
        << report.result.value().text;
  }
}
