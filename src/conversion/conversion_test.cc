/*
 * Runs convert() as a whole on entry texts, one manual view and small option tables, and compares
 * the include text, the messages told, the error and the exact flag with expected values. Palette
 * and formula files come from reader functions written here, so each case decides what can be read
 * and what fails. Most tests build Settings, pass an entry through convert_entry, assert that the
 * result is ok and only then look into the pigment, placement or text. Marker names in the include
 * text, such as vintarex_step and vintarex_z0, show which way a view was drawn. One test calls
 * load_palette directly.
 */
#include "conversion/conversion.h"

#include <gtest/gtest.h>

#include "entry_of.h"
#include "fractint/entry_reader.h"
#include "sandbox.h"

namespace {

// A fixed time keeps the include text the same on every run, which a comparison with a stored file
// needs. The text brings its own newline.
const char kStartTime[] = "Thu Nov 21 15:09:26 1991\n";

// A palette file of one grey, the only file the conversions can read.
std::optional<std::string> read_grey(const std::string& path) {
  // Any other path gives nullopt, which the palette stage turns into Failure::kInputMissing with
  // the path in its message.
  if (path != "fr/grey.map") return std::nullopt;
  std::string lines;
  // All 256 entries are given because load_palette tells of a shorter file, and that extra message
  // would break the tests that compare messages exactly.
  for (int k = 0; k < 256; ++k) lines += "8 8 8\n";
  return lines;
}

// The output names derive from the same settings, so an untouched Settings gives vtx01.inc and a
// parameter_name gives a file of that name.
ConversionReport convert_entry(const std::string& text,
                               const Settings& settings = {}) {
  return convert(settings, derive_output_names(settings), entry_of(text),
                 read_grey, kStartTime);
}

// Adds no separator, since the messages carry their own newlines. The result can be compared
// whole, which also fixes the order of the messages, or searched for a phrase.
std::string joined(const Messages& messages) {
  std::string text;
  for (const std::string& message : messages) text += message;
  return text;
}

}  // namespace

TEST(Convert, AnEntryGivesTheTextTheCommandWrites) {
  Settings s;
  s.parameter_name = "plain";
  // The entry's text is cut out of a parameter file by name; parameter_name above only names the
  // output and the header's entry.
  std::optional<std::string> entry =
      extract_entry(read_source_file("src/run/testdata/views.par"), "plain");
  ASSERT_TRUE(entry);
  ConversionReport report = convert_entry(*entry, s);
  ASSERT_TRUE(report.result.ok()) << report.result.error().message;
  const Conversion& c = report.result.value();
  EXPECT_EQ(c.text, read_source_file("src/run/testdata/plain.inc"));
  EXPECT_EQ(c.file.path, "plain.inc");
  EXPECT_EQ(std::get<ClassicPigment>(c.file.pigment).pattern.iterations, 150);
  // The hint about fc=y comes last because describe_entry gives it after the colour map is reduced
  // and the view placed.
  EXPECT_EQ(joined(texts_of(report.diagnostics)),
            "\nDecoding Fractint color map.."
            "\nMaximum error used in color map conversion = 2\n"
            "\nThe texture does not show this entry's inside colour as "
            "Fractint does: fc=y shows Fractint's colours.\n");
}

TEST(Convert, AManualViewIsPlacedAndColouredFromItsPaletteFile) {
  Settings s;
  s.fractint_path = "fr";
  s.colormap_filename = "grey.map";
  s.povray_path = "pov";
  s.width = 2.5;
  ConversionReport report =
      convert(s, derive_output_names(s), ManualView{-0.75, 0.1, 2.5, 0},
              read_grey, kStartTime);
  ASSERT_TRUE(report.result.ok()) << report.result.error().message;
  const IncludeFile& file = report.result.value().file;
  EXPECT_EQ(file.path, "pov/vtx01.inc");
  // The count a manual view gets when the settings give no maxiter; an entry without maxiter= gets
  // 150 instead.
  EXPECT_EQ(std::get<ClassicPigment>(file.pigment).pattern.iterations, 32640);
  // The translation is the centre's x with its sign turned: xc=-0.75 gives 0.75.
  EXPECT_EQ(file.placement.xtranslate, 0.75);
  EXPECT_EQ(file.colormap_name, "grey");
  // 256 equal greys reduce to two nodes.
  EXPECT_EQ(file.color_map.nodes.size(), 2u);
  EXPECT_NE(report.result.value().text.find(
                "//      xc=-0.75 , yc=0.1 , width=2.5\n"),
            std::string::npos);
}

TEST(Convert, AFailingStageStopsTheConversionWithItsError) {
  // The rows fail at successively later stages: reading the palette, decoding it, placing the
  // view, writing the text. In the third row the top left corner and the third corner are both
  // -2/-1.5, so the left edge has no length. In the last row the width is 2e308, beyond the
  // largest double of about 1.8e308, and the placement that results is refused only when the text
  // is written.
  struct Case {
    const char* entry;
    Failure failure;
    const char* messages;  // before the error's own
    const char* error;
  } cases[] = {
      {"corners=-2/1/-1/1 colors=@blues", Failure::kInputMissing, "",
       "\nThere was an error opening the color map file fr/blues.map\n"},
      {"corners=-2/1/-1/1 colors=00", Failure::kBadColors, "",
       "\nUnknown character in encoded color map.\n"},
      {"corners=-2/1/-1.5/-1.5/-2/-1.5 colors=@grey", Failure::kNoLeftEdge,
       "\nDecoding Fractint color map.."
       "\nMaximum error used in color map conversion = 2\n",
       ""},
      // Without corners the palette is still reduced, and the placement
      // fails for want of a bottom edge.
      {"maxiter=9 colors=@grey", Failure::kNoEdgeDirection,
       "\n\nThere was an error in finding the corners of vtx01"
       "\nDecoding Fractint color map.."
       "\nMaximum error used in color map conversion = 2\n",
       "\nThere was an error in determining the arctangent\ndy = dx = 0\n"},
      {"corners=-1e308/1e308/-1e308/1e308 colors=@grey",
       Failure::kUnusableValue, nullptr,
       "\nThe include file vtx01.inc was not written: the rotation is not a "
       "finite number\n"},
  };
  for (const Case& c : cases) {
    Settings s;
    s.fractint_path = "fr";
    ConversionReport report = convert_entry(c.entry, s);
    ASSERT_FALSE(report.result.ok()) << c.entry;
    EXPECT_EQ(report.result.error().failure, c.failure) << c.entry;
    EXPECT_EQ(report.result.error().message, c.error) << c.entry;
    // A row with nullptr leaves its messages unchecked and tests the error alone.
    if (c.messages) {
      EXPECT_EQ(joined(texts_of(report.diagnostics)), c.messages) << c.entry;
    }
  }
}

TEST(LoadPalette, ReadsTheSourceItNames) {
  Messages messages;
  Result<Palette> file =
      load_palette(PaletteFile{"grey", {"fr/grey.map"}}, read_grey, messages);
  ASSERT_TRUE(file.ok());
  // A map file's values are kept as written, on the scale of 0 to 255; the encoded colours below
  // are scaled by four instead.
  EXPECT_EQ(file.value()[255].red, 8.0f);
  Result<Palette> encoded =
      load_palette(EncodedColors{"zzz<254>000"}, read_grey, messages);
  ASSERT_TRUE(encoded.ok());
  EXPECT_EQ(encoded.value()[0].red, 252.0f);
  Result<Palette> vga = load_palette(DefaultPalette{}, read_grey, messages);
  ASSERT_TRUE(vga.ok());
  // Blue 42 of 63 in the default palette, times four.
  EXPECT_EQ(vga.value()[1].blue, 168.0f);
  // Three complete sources tell nothing. The same list goes on collecting below, so the final
  // comparison sees only the two messages of the short sources.
  EXPECT_EQ(messages, Messages{});

  // Colours that neither format defines are Fractint's grey, and said so.
  Result<Palette> short_colors =
      load_palette(EncodedColors{"zzz<149>000\n}"}, read_grey, messages);
  ASSERT_TRUE(short_colors.ok());
  // 1 + 149 + 1 colours fill indices 0 to 150, so index 150 is the black the text ends with and
  // 151 is the first filled with grey, 40 * 4 = 160. The newline and brace after the colours add
  // none.
  EXPECT_EQ(short_colors.value()[150].red, 0.0f);
  EXPECT_EQ(short_colors.value()[151].red, 160.0f);
  // Answers any path with two colours, so indices 2 to 255 are left to the grey.
  FileReader read_short = [](const std::string&) {
    return std::optional<std::string>("0 0 0\n4 4 4\n");
  };
  Result<Palette> short_file = load_palette(
      PaletteFile{"short", {"fr/short.map"}}, read_short, messages);
  ASSERT_TRUE(short_file.ok());
  EXPECT_EQ(short_file.value()[1].red, 4.0f);
  EXPECT_EQ(short_file.value()[2].red, 160.0f);
  EXPECT_EQ(short_file.value()[255].blue, 160.0f);
  EXPECT_EQ(messages,
            (Messages{"\nThe encoded colors define 151 colors: the others are "
                      "Fractint's grey, 40/40/40 of 63.\n",
                      "\nThe color map file defines 2 colors: the others are "
                      "Fractint's grey, 40/40/40 of 63.\n"}));
}

// Colourings that follow the orbit along the way write it out, with what
// they read of it.
TEST(Convert, FractintColoursFollowTheOrbitForItsColourings) {
  Settings s;
  s.fractint_colors = true;
  // Any factor but 1 makes convert tell that ff and ph do not apply; the colours stay as they are.
  s.frequency_factor = 2;
  ConversionReport report = convert_entry(
      "corners=-2/1/-1.2/1.2 inside=bof60 outside=tdis colors=000<254>zzz", s);
  ASSERT_TRUE(report.result.ok()) << report.result.error().message;
  const IncludeFile& file = report.result.value().file;
  ASSERT_TRUE(std::holds_alternative<OrbitColours>(file.pigment));
  const OrbitColours& colours = std::get<OrbitColours>(file.pigment);
  ASSERT_TRUE(colours.orbit);
  // An inside_index of 0 or more shows that inside=bof60 takes its colour from the orbit, and the
  // one escape value is what outside=tdis needs besides the count and z.
  EXPECT_GE(colours.orbit->inside_index, 0);
  EXPECT_EQ(colours.orbit->escape_values.size(), 1u);
  EXPECT_EQ(file.color_map.maxerr, 0.0f);  // exact: bound 0, up to 256 nodes
  // This message is told after the pigment is chosen and before the palette is loaded, so finding
  // it first also shows that choosing the pigment told nothing.
  EXPECT_EQ(texts_of(report.diagnostics).front(),
            "\nff and ph do not apply with fc=y: every count keeps Fractint's "
            "colour.\n");
  // The note on ff and ph is only told, not marked as a difference, so it does not cost the
  // texture its exactness.
  EXPECT_FALSE(any_differs(report.diagnostics));
  const std::string& text = report.result.value().text;
  EXPECT_NE(text.find("vintarex_inside"), std::string::npos);
  EXPECT_NE(text.find("vintarex_escaped = function(vintarex_n, vintarex_x, "
                      "vintarex_y, vintarex_o)"),
            std::string::npos);
}

TEST(Convert, FractintColoursDrawTheManOWarTypesAndNameASlowOrbit) {
  Settings s;
  s.fractint_colors = true;
  ConversionReport report = convert_entry(
      "type=manowarj corners=-2/1/-1.2/1.2 colors=000<254>zzz", s);
  ASSERT_TRUE(report.result.ok()) << report.result.error().message;
  EXPECT_EQ(joined(texts_of(report.diagnostics)).find("fractal type"),
            std::string::npos);
  // vintarex_step appears where the orbit is written out as functions, so its presence shows that
  // the type was not replaced by a built-in pattern.
  EXPECT_NE(report.result.value().text.find("vintarex_step"),
            std::string::npos);

  // bailout=16 is what gets the Mandelbrot set written out here; without it the pattern draws the
  // view and no cost arises. The time told follows from 320 * 240 = 76800 points at just under 1
  // ms each, about 76 seconds.
  report = convert_entry(
      "corners=-2/1/-1.2/1.2 bailout=16 maxiter=6000 colors=000<254>zzz", s);
  ASSERT_TRUE(report.result.ok()) << report.result.error().message;
  EXPECT_EQ(
      texts_of(report.diagnostics).front(),
      "\nfc=y writes out Fractint's orbit for maxiter=6000, which is slow "
      "to render: a point that neither escapes nor comes back to where it "
      "was takes 15985 steps, about 1.0 ms, and a 320x240 view of such "
      "points about 76 seconds.\n");

  // Under a minute for such a view, or drawn by the pattern: no word of it.
  for (const char* items : {"bailout=16 maxiter=3000", "maxiter=50000"}) {
    // 3000 iterations take about half the steps of 6000, so well under a minute. The row with
    // 50000 has no bailout=, so the pattern draws it however high its count.
    report = convert_entry(
        std::string("corners=-2/1/-1.2/1.2 colors=000<254>zzz ") + items, s);
    ASSERT_TRUE(report.result.ok()) << items;
    EXPECT_EQ(joined(texts_of(report.diagnostics)).find("slow"),
              std::string::npos)
        << items;
  }
}

// Every escape-time type is drawn from its own orbit, what differs from
// Fractint is named, and any other type is drawn as the Mandelbrot set.
TEST(Convert, FractintColoursDrawEachTypeAndNameWhatDiffers) {
  Settings s;
  s.fractint_colors = true;
  struct Case {
    const char* items;
    Messages warnings;
    // Expected of ConversionReport::exact, which needs fc=y, a good result and no difference told;
    // only the julibrot row tells one.
    bool exact;
  } cases[] = {
      {"type=sqr(fn) float=y", {}, true},
      {"type=sqr(fn)", {}, true},
      {"type=julibrot orbitname=mandelfn bailout=16",
       {"type julibrot drawn as the Mandelbrot set"},
       false},
      {"type=spider invert=0.3/0/0", {}, true},
  };
  for (const Case& c : cases) {
    ConversionReport report = convert_entry(
        std::string(c.items) + " corners=-2/1/-1.2/1.2 colors=000<254>zzz", s);
    ASSERT_TRUE(report.result.ok()) << c.items;
    EXPECT_EQ(briefs_of(report.diagnostics), c.warnings) << c.items;
    EXPECT_EQ(report.exact, c.exact) << c.items;
    // This holds for julibrot too: the Mandelbrot set drawn in its place has bailout=16, which the
    // pattern does not serve, so its orbit is written out.
    EXPECT_NE(report.result.value().text.find("vintarex_step"),
              std::string::npos)
        << c.items;
  }
  // The third parameter is the degree the message names. The orbit is built before the palette is
  // loaded, so the conversion stops there.
  ConversionReport refused = convert_entry(
      "type=phoenix params=0.5/0.5/1000 corners=-2/1/-1.2/1.2", s);
  ASSERT_FALSE(refused.result.ok());
  EXPECT_EQ(refused.result.error().failure, Failure::kBadFormula);
  EXPECT_EQ(refused.result.error().message,
            "\nfc=y cannot write out the orbit of type phoenix: a degree of "
            "1000 is more than can be written out.\n");
}

// A written-out orbit stops where it comes back to a value it held,
// unless the entry turns Fractint's periodicity check off, shows what that
// check catches, which the orbit then follows itself, or its maxiter ends
// every orbit before Fractint compares.
TEST(Convert, FractintColoursStopAnOrbitThatComesBackUnlessTheEntrySaysNot) {
  Settings s;
  s.fractint_colors = true;
  const struct {
    const char* items;
    // Whether the text holds vintarex_z0, the saved value an orbit is compared with.
    bool checks;
  } cases[] = {
      {"", true},
      {"periodicity=1", true},
      {"periodicity=show", false},
      {"periodicity=0", false},
      {"periodicity=no", false},
      // Fractint compares no z before count 257.
      {"maxiter=258", true},
      {"maxiter=257", false},
  };
  for (const auto& c : cases) {
    // The row's items stand before maxiter=300, and the first maxiter= has to be the one that
    // counts: with 300 in force the maxiter=257 row would have the check. bailout=16 keeps the
    // orbit written out, since a pattern has no check to look for.
    ConversionReport report =
        convert_entry(std::string(c.items) +
                          " corners=-2/1/-1.2/1.2 bailout=16 "
                          "colors=000<254>zzz maxiter=300",
                      s);
    ASSERT_TRUE(report.result.ok()) << c.items;
    EXPECT_EQ(
        report.result.value().text.find("vintarex_z0") != std::string::npos,
        c.checks)
        << c.items;
  }
}

// An orbit whose state fills POV-Ray's parameters goes without the check
// rather than fail: the values the check saves take parameters as well.
TEST(Convert, FractintColoursDropThePeriodCheckWhereItDoesNotFit) {
  // Builds a formula with as many extra variables as asked, each fed by the one before and the
  // last fed back into z, so that none is idle. For 2 the loop is v0 = v0 + z, v1 = v1 + v0, z =
  // z*z + pixel + v1 * 0.000001. The small factor keeps their effect on z slight.
  auto formula = [](int variables) {
    std::string init = "z = pixel", loop;
    std::string before = "z";
    for (int k = 0; k < variables; ++k) {
      std::string name = "v" + std::to_string(k);
      init += ", " + name + " = 0";
      loop += name + " = " + name + " + " + before + ", ";
      before = name;
    }
    return "Many {\n  " + init + ":\n  " + loop + "z = z*z + pixel + " +
           before + " * 0.000001,\n  |z| < 4\n}\n";
  };
  // With 4 variables the state and the saved values both fit; with 14 the state alone still does,
  // so the conversion must succeed without the check.
  for (int variables : {4, 14}) {
    // convert has one reader for palettes and formula files alike, so the formula is served
    // through the argument named read_palette. It captures the loop's variable by reference and
    // must not outlive this pass.
    FileReader read = [&](const std::string& path) {
      return path == "fr/many.frm"
                 ? std::optional<std::string>(formula(variables))
                 : std::nullopt;
    };
    Settings s;
    s.fractint_colors = true;
    s.fractint_path = "fr";
    ConversionReport report =
        convert(s, derive_output_names(s),
                entry_of("type=formula formulafile=many.frm "
                         "formulaname=Many corners=-2/1/-1.2/1.2 maxiter=300"),
                read, kStartTime);
    ASSERT_TRUE(report.result.ok())
        << variables << report.result.error().message;
    EXPECT_EQ(
        report.result.value().text.find("vintarex_z0") != std::string::npos,
        variables == 4)
        << variables;
  }
}

TEST(Convert, FractintColoursRefuseValuesTheyCannotRead) {
  Settings s;
  s.fractint_colors = true;
  // The colour rule is read before the palette, so the error must be about outside=256 and the
  // palette named here is never opened.
  ConversionReport report =
      convert_entry("corners=-2/1/-1/1 outside=256 colors=@grey", s);
  ASSERT_FALSE(report.result.ok());
  EXPECT_EQ(report.result.error().failure, Failure::kUnusableValue);
  EXPECT_NE(report.result.error().message.find("outside=256"),
            std::string::npos);
  EXPECT_EQ(texts_of(report.diagnostics),
            Messages{});  // nothing reduced or placed
}

TEST(Convert, FractintColoursSnapANearly4To3View) {
  // 3.03 wide and 2.25 high: within 2% of 4:3, so Fractint draws it 3 wide.
  const char* entry = "corners=-2.015/1.015/-1.125/1.125 colors=@grey";
  Settings s;
  s.fractint_path = "fr";
  ConversionReport usual = convert_entry(entry, s);
  s.fractint_colors = true;
  ConversionReport fractint = convert_entry(entry, s);
  ASSERT_TRUE(usual.result.ok() && fractint.result.ok());
  // xscale is 2 divided by the view's width. The usual texture keeps 3.03, while fc=y narrows it
  // to 2.25 * 4 / 3 = 3.
  EXPECT_DOUBLE_EQ(usual.result.value().file.placement.xscale, 2 / 3.03);
  EXPECT_DOUBLE_EQ(fractint.result.value().file.placement.xscale, 2 / 3.0);
}

TEST(Convert, FractintColoursShowAnEntryWithoutAViewInItsTypesWindow) {
  struct Case {
    const char* items;
    const char* window;  // the corners= it is placed as; nullptr: refused
  } cases[] = {
      {"maxiter=50", "-2.5/1.5/-1.5/1.5"},
      {"type=lambda", "-1.5/2.5/-1.5/1.5"},
      {"type=magnet2m float=y",
       "-1.5000000397364297/3.7000000874201455/-1.9500000476837158/"
       "1.9500000476837158"},
      {"type=sierpinski float=y",
       "-1.3333333134651184/2.133333384990692/-0.8999999761581421/"
       "1.7000000476837158"},
      // A type drawn as the Mandelbrot set has the Mandelbrot set's window.
      {"type=nosuch", "-2.5/1.5/-1.5/1.5"},
  };
  Settings s;
  s.fractint_colors = true;
  for (const Case& c : cases) {
    // Each entry is converted twice, once bare and once with its type's window written as
    // corners=. Both go through the same snapping to 4:3, so the placements can be compared for
    // exact equality, and the long decimals in the table are needed for that.
    ConversionReport bare = convert_entry(c.items, s);
    ConversionReport placed =
        convert_entry(std::string(c.items) + " corners=" + c.window, s);
    ASSERT_TRUE(bare.result.ok() && placed.result.ok()) << c.items;
    const Placement& a = bare.result.value().file.placement;
    const Placement& b = placed.result.value().file.placement;
    EXPECT_EQ(a.xtranslate, b.xtranslate) << c.items;
    EXPECT_EQ(a.ytranslate, b.ytranslate) << c.items;
    EXPECT_EQ(a.xscale, b.xscale) << c.items;
    EXPECT_EQ(a.yscale, b.yscale) << c.items;
    // The bare entry must also say that it was given no view, so that the window is not taken for
    // the entry's own.
    EXPECT_NE(joined(texts_of(bare.diagnostics)).find("neither corners="),
              std::string::npos);
  }
  // A formula saved in a parameter file is no view; without fc=y an entry
  // without corners fails as it always has.
  Settings named = s;
  // The name given to entry_of is what marks the entry as a definition; this setting only names
  // the output. The refusal comes before any type or window is looked up.
  named.parameter_name = "frm:Cubic";
  ConversionReport definition =
      convert(named, derive_output_names(named),
              entry_of("z = pixel: z = z*z*z + pixel |z| < 4", "frm:Cubic"),
              read_grey, kStartTime);
  ASSERT_FALSE(definition.result.ok());
  EXPECT_EQ(definition.result.error().message,
            "\n\nfrm:Cubic is a formula definition, not a view\n\n");
  EXPECT_FALSE(convert_entry("maxiter=50").result.ok());
}

TEST(Convert, FractintColoursSay3dIsLeftOut) {
  Settings s;
  s.fractint_colors = true;
  // The entry gives no corners either, so it is shown in its type's window, and the part left out
  // is told before that.
  ConversionReport report =
      convert_entry("3d=yes filename=land.gif scalexyz=90/90", s);
  ASSERT_TRUE(report.result.ok());
  EXPECT_FALSE(report.exact);
  EXPECT_NE(joined(texts_of(report.diagnostics))
                .find("3d=yes is left out: Fractint turns the picture "
                      "land.gif into a 3-D surface"),
            std::string::npos);
  // A 3d= value that starts with n asks for no surface, so nothing is told and the texture counts
  // as exact.
  EXPECT_TRUE(convert_entry("3d=no corners=-2/1/-1/1", s).exact);
}

TEST(Convert, WithoutFcAnEntryFractintColoursOtherwiseSaysSo) {
  struct Case {
    const char* items;
    bool fc;
    const char* hint;  // nullptr: none
  } cases[] = {
      // Without inside= Fractint's inside colour is 1, shown no better.
      {"", false, "inside colour"},
      {" inside=0", false, "inside colour"},
      {" logmap=yes", false, "inside colour and logmap"},
      {" inside=0 logmap=1", false, "inside colour and logmap"},
      {"", true, nullptr},
  };
  for (const Case& c : cases) {
    Settings s;
    s.fractint_colors = c.fc;
    ConversionReport report = convert_entry(
        std::string("corners=-2/1/-1/1 colors=000<254>zzz") + c.items, s);
    ASSERT_TRUE(report.result.ok()) << c.items;
    // The hint is the last thing a conversion without an object tells, so the last message either
    // is the hint or, with fc=y, must not mention it.
    std::string last = texts_of(report.diagnostics).back();
    if (c.hint == nullptr) {
      EXPECT_EQ(last.find("fc=y"), std::string::npos) << c.items;
    } else {
      EXPECT_EQ(last, std::string("\nThe texture does not show this entry's ") +
                          c.hint +
                          " as Fractint does: fc=y shows Fractint's "
                          "colours.\n")
          << c.items;
    }
  }
}

TEST(Convert, WarningsSayInBriefWhatTheTextureShowsOtherwise) {
  // 64 different colours take more than 20 nodes at any bound.
  std::string stripes = "colors=";
  // Even indices are black and odd ones white up to 63, so neighbours differ by the full range and
  // none can share a stretch of the map. The table below keeps a pointer into this string, which
  // must stay unchanged until the loop ends.
  for (int k = 0; k < 64; ++k) stripes += k % 2 ? "zzz" : "000";
  struct Case {
    const char* items;
    bool fc;
    // The brief texts expected, in the order told. Messages without a brief, such as the one on
    // decoding the colours, do not appear, so an empty list does not mean that nothing was told.
    Messages warnings;
  } cases[] = {
      // Every entry's inside is shown otherwise, which a single run says;
      // the warning, which tells entries apart, names the items it sets.
      {"colors=000<254>zzz", false, {}},
      {"type=lambda colors=000<254>zzz inside=0",
       false,
       {"type lambda drawn as the Mandelbrot set",
        "inside colour not as in Fractint (fc=y)"}},
      {"logmap=1 colors=000<254>zzz",
       false,
       {"logmap not as in Fractint (fc=y)"}},
      {stripes.c_str(), false, {"no colour map within 20 nodes"}},
      {"inside=bof60 colors=000<254>zzz", true, {}},
      {"inside=startrail colors=000<254>zzz",
       true,
       {"inside=startrail of orbits that overflow"}},
      // With fc=y the Man-o-war orbit is written out, not replaced.
      {"type=manowarj colors=000<254>zzz", true, {}},
      {"type=manowarj colors=000<254>zzz",
       false,
       {"type manowarj drawn as the Mandelbrot set"}},
      {"type=manowarj maxiter=5000 colors=000<254>zzz",
       true,
       {"slow to render: maxiter=5000 written out"}},
  };
  for (const Case& c : cases) {
    Settings s;
    s.fractint_colors = c.fc;
    ConversionReport report =
        convert_entry(std::string("corners=-2/1/-1/1 ") + c.items, s);
    ASSERT_TRUE(report.result.ok()) << c.items;
    // Compares the whole list, so an added or reordered warning fails as well as a lost one.
    EXPECT_EQ(briefs_of(report.diagnostics), c.warnings) << c.items;
  }
}

TEST(Convert, TypeNamesAsFractintReadsThem) {
  // In any case; a trailing '*', which Fractint drops, keeps the usual
  // texture's Mandelbrot set, as that texture has always drawn it.
  struct Case {
    const char* items;
    const char* pattern;  // the start of the pigment's pattern line
    // Whether the header has a line for the type and its c, which is written only when the pigment
    // is a Julia pattern. With julia* the params are therefore not shown anywhere as a c.
    bool julia_line;
  } cases[] = {
      {"TYPE=Julia CORNERS=-2/2/-1.5/1.5 PARAMS=0.3/0.6", "julia <0.3, 0.6>",
       true},
      {"type=julia* corners=-2/2/-1.5/1.5 params=0.3/0.6", "mandel 150", false},
      {"type=juliafp corners=-2/2/-1.5/1.5 params=0.3/0.6", "julia <0.3, 0.6>",
       true},
      {"type=mandel* corners=-2/2/-1.5/1.5", "mandel 150", false},
  };
  for (const Case& c : cases) {
    // Default settings leave fc off, so the usual texture is tested. The 150 in the expected
    // patterns is the count of an entry without maxiter=.
    ConversionReport report = convert_entry(c.items);
    ASSERT_TRUE(report.result.ok()) << c.items;
    const std::string& text = report.result.value().text;
    EXPECT_NE(text.find("pigment { " + std::string(c.pattern)),
              std::string::npos)
        << c.items << "\n"
        << text;
    EXPECT_EQ(text.find("//      Fractal type") != std::string::npos,
              c.julia_line)
        << c.items;
  }
}
