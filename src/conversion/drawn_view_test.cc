#include "conversion/drawn_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "conversion/conversion.h"
#include "sandbox.h"

namespace {

const char kStartTime[] = "Thu Nov 21 15:09:26 1991\n";

// Files the conversions can read: an IFS file beside the parameter file,
// and the parameter file with an IFS saved in it.
std::optional<std::string> read_files(const std::string& path) {
  static const std::map<std::string, std::string> files = {
      {"par/my.ifs",
       "leaf { ; two maps\n .5 0 0 .5 0 0 .5\n"
       " .5 0 0 .5 1 1 .5 }\nbad { 1 2 x 4 5 6 7 }\n"
       "tetra (3D) { ; halfway to each corner\n"
       " .5 0 0 0 .5 0 0 0 .5 0 0 0 .25\n .5 0 0 0 .5 0 0 0 .5 .5 0 0 .25\n"
       " .5 0 0 0 .5 0 0 0 .5 0 .5 0 .25\n .5 0 0 0 .5 0 0 0 .5 0 0 .5 .25 "
       "}\n"},
      {"par/v.par", "ifs:saved {\n 1 0 0 1 0 0 1\n }\n"},
  };
  auto found = files.find(path);
  if (found == files.end()) return std::nullopt;
  return found->second;
}

Settings picture_settings() {
  Settings s;
  s.fc_flag = true;
  s.parameter_filename = "par/v.par";
  s.parameter_name = "v";
  s.image_size = ImageSize{64, 48};
  return s;
}

ConversionReport convert_text(const std::string& text, Settings s) {
  return convert(s, derive_output_names(s), ParameterEntry{text}, read_files,
                 kStartTime);
}

// The picture an entry converts to, drawn at width x height; empty where
// it converts to no picture.
IndexPicture converted_picture(const std::string& items, int width,
                               int height) {
  ConversionReport report = convert_text(items, picture_settings());
  if (!report.result.ok() || !report.result.value().file.picture) return {};
  return draw_entry(report.result.value().file.picture->entry, width, height);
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
  ASSERT_TRUE(file.picture);
  EXPECT_EQ(file.picture->name, "v.png");
  EXPECT_EQ(file.picture->width, 64);
  EXPECT_EQ(file.picture->height, 48);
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
  EXPECT_NE(joined(drawn.messages)
                .find("The texture is a picture of 64x48 pixels, v.png"),
            std::string::npos);
  // The usual texture draws the Mandelbrot set instead, as before.
  Settings classic = picture_settings();
  classic.fc_flag = false;
  ConversionReport plain = convert_text(icon, classic);
  ASSERT_TRUE(plain.result.ok());
  EXPECT_FALSE(plain.result.value().file.picture);
  EXPECT_EQ(plain.warnings.at(0), "type icons drawn as the Mandelbrot set");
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
      {"ifsfile=fractint.ifs ifs=fern", nullptr, 4,
       "The IFS file fractint.ifs was not found: Fractint's own fern is "
       "drawn."},
      {"ifsfile=other.ifs ifs=fern",
       "\nThe IFS fern of other.ifs was not "
       "found\n",
       0, "par/other.ifs  (beside the parameter file)"},
      {"ifsfile=my.ifs ifs=tetra", nullptr, 4, ""},
      {"ifsfile=my.ifs ifs=bad",
       "\npar/my.ifs: the IFS bad holds a word that is no number.\n", 0, ""},
  };
  for (const Case& c : cases) {
    Messages messages, warnings;
    Result<DrawnView> view =
        drawn_view(picture_settings(), std::string("type=ifs ") + c.items,
                   DrawnType::kIfs, read_files, messages, warnings);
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
    EXPECT_NE(joined(messages).find(c.message), std::string::npos) << c.items;
    EXPECT_EQ(warnings.at(0),
              "Fractint draws IFS in fixed point, which is not reproduced");
  }
}

TEST(DrawnView, AParameterFractintRefusesStopsTheConversion) {
  ConversionReport report =
      convert_text("type=cellular params=11/3311100329/41", picture_settings());
  ASSERT_FALSE(report.result.ok());
  EXPECT_EQ(report.result.error().failure, Failure::kUnusableValue);
  EXPECT_EQ(report.result.error().message,
            "\nThe cellular rule 3311100329 has a digit that is no state of "
            "its 4, which Fractint refuses.\n");
}

TEST(DrawnView, ALyapunovPictureIsWrittenOutUnlessItsPixelsDependOnOrder) {
  Messages messages, warnings;
  Result<DrawnView> function =
      drawn_view(picture_settings(), "reset=1730 type=lyapunov params=5/0.5",
                 DrawnType::kLyapunov, read_files, messages, warnings);
  ASSERT_TRUE(function.ok());
  EXPECT_TRUE(function.value().orbit);
  EXPECT_TRUE(warnings.empty());
  Result<DrawnView> picture =
      drawn_view(picture_settings(), "type=lyapunov params=5/0",
                 DrawnType::kLyapunov, read_files, messages, warnings);
  ASSERT_TRUE(picture.ok());
  EXPECT_FALSE(picture.value().orbit);
  EXPECT_EQ(warnings,
            (Messages{"each pixel starts from the population the one before "
                      "left",
                      "Fractint guesses pixels (passes=g), which is not "
                      "reproduced"}));
}

TEST(DrawnView, OrbitPicturesOnlyOfTypesWhoseOrbitIsKnown) {
  EXPECT_EQ(converted_drawn_type("type=julia passes=o"), DrawnType::kOrbits);
  EXPECT_EQ(converted_drawn_type("type=formula passes=o"), DrawnType::kOrbits);
  EXPECT_EQ(converted_drawn_type("type=lambdafn passes=o"), DrawnType::kOrbits);
  EXPECT_EQ(converted_drawn_type("type=lsystem passes=o"), std::nullopt);
  EXPECT_EQ(converted_drawn_type("type=julia passes=1"), std::nullopt);
  EXPECT_EQ(converted_drawn_type("type=kamtorusfp"), DrawnType::kKamtorus);
}

// An orbit picture of a type of the table plots that type's orbit, and
// names what Fractint's integer arithmetic would draw otherwise.
TEST(DrawnView, OrbitPicturesOfTheTablesTypesTakeTheirOrbit) {
  const std::string entry =
      "type=mandelfn function=sin passes=o center-mag=0/0/0.336 inside=0 "
      "outside=summ orbitdelay=40 maxiter=50";
  ConversionReport floating =
      convert_text(entry + " float=y", picture_settings());
  ASSERT_TRUE(floating.result.ok()) << floating.result.error().message;
  ASSERT_TRUE(floating.result.value().file.picture);
  EXPECT_TRUE(floating.exact);
  EXPECT_TRUE(floating.warnings.empty());
  ConversionReport integer = convert_text(entry, picture_settings());
  ASSERT_TRUE(integer.result.ok());
  EXPECT_FALSE(integer.exact);
  EXPECT_EQ(integer.warnings,
            Messages{"integer mandelfn drawn in floating point"});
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
    ASSERT_TRUE(file.picture) << type;
    IndexPicture picture = draw_entry(file.picture->entry, 64, 48);
    size_t drawn = 64 * 48 - std::count(picture.indices.begin(),
                                        picture.indices.end(), uint8_t{0});
    EXPECT_GT(drawn, 20u) << type;
    EXPECT_TRUE(report.exact) << type;
    EXPECT_EQ(report.warnings, Messages{}) << type;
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
  int right_of_2 = 64, left_of_3 = -1, top_of_2 = 48, bottom_of_3 = -1;
  for (int row = 0; row < 48; ++row) {
    for (int col = 0; col < 64; ++col) {
      int color = picture.indices[row * 64 + col];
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
  EXPECT_GE(right_of_2, left_of_3);
  EXPECT_GE(top_of_2, bottom_of_3);
}
