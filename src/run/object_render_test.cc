// The objects --3d declares, in POV-Ray: a landscape stands at the colour
// index its pigment shows, an orbit in space holds the drawing engine's
// points, a julia_fractal cut where Fractint's view lies shows Fractint's
// inside set, and every kind renders in a plain lit scene. Skipped when
// povray is not installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/draw_entry.h"
#include "entry_of.h"
#include "fractint/type_registry.h"
#include "fractint_picture.h"
#include "parallel.h"
#include "povray.h"
#include "sandbox.h"

namespace {

class ObjectRender : public ::testing::Test {
 protected:
  void SetUp() override {
    povray_ = find_povray();
    if (povray_.empty()) GTEST_SKIP() << "povray is not on the PATH";
  }

  std::string povray_;
};

// A parameter file of one entry, `items` its body.
std::string one_entry(const std::string& name, const std::string& items) {
  return name + " {\n  " + items + "\n  }\n";
}

// Converts the entry `items` with --3d into the sandbox, as obj.inc.
void convert_object(const Sandbox& box, const std::string& items,
                    const std::vector<std::string>& options = {}) {
  box.write("t.par", one_entry("obj", items));
  std::vector<std::string> args = {"--3d", "-q", "-o", "."};
  args.insert(args.end(), options.begin(), options.end());
  args.insert(args.end(), {"t.par", "obj"});
  RunResult r = box.run(args);
  ASSERT_EQ(r.status, 0) << items << r.out << r.err;
}

// A palette whose colours tell their indices apart: index i has red
// i mod 64 and green i / 64, in Fractint's steps of 4.
std::string index_palette() {
  std::string map;
  for (int i = 0; i < 256; ++i) {
    map +=
        std::to_string(i % 64 * 4) + " " + std::to_string(i / 64 * 4) + " 0\n";
  }
  return map;
}

// A plain lit scene that shows `object` of `include` from above and aside.
std::string lit_scene(const std::string& include, const std::string& object) {
  return "#version 3.7;\nglobal_settings { assumed_gamma 1 }\n#include \"" +
         include +
         "\"\ncamera { location <0, 2.2, -2.6> look_at <0, -0.1, 0> "
         "angle 45 }\nlight_source { <3, 6, -4> rgb 1 }\n"
         "background { rgb 0 }\nobject { " +
         object + " }\n";
}

// Whether a picture holds a pixel that is not black.
bool shows_something(const Picture& picture) {
  return std::any_of(picture.pixels.begin(), picture.pixels.end(),
                     [](const Pixel& p) { return p.r || p.g || p.b; });
}

// The distance from `p` to the nearest of `points` (sorted), looked for
// among those whose x lies within 0.01 of its x.
double nearest(const std::vector<std::array<double, 3>>& points,
               const std::array<double, 3>& p) {
  double best = 1e9;
  auto k = std::lower_bound(points.begin(), points.end(),
                            std::array<double, 3>{p[0] - 0.01, -2, -2});
  for (; k != points.end() && (*k)[0] <= p[0] + 0.01; ++k) {
    best = std::min(best,
                    std::hypot((*k)[0] - p[0], (*k)[1] - p[1], (*k)[2] - p[2]));
  }
  return best;
}

}  // namespace

// A landscape of a few samples, traced from above at each sample: its
// height is the colour index the pigment shows at the same point of the
// view, raised to the waterline, in the extent Fractint's 3-D mode gives
// 33x25 pixels (scalexyz=100/100: the width is the largest, 1, the depth
// 25/33; 256 colours at roughness=10: 12.75/16.5 the height).
TEST_F(ObjectRender, ALandscapeStandsAtThePigmentsColourIndex) {
  struct Case {
    const char* items;
    int waterline;
  } cases[] = {
      {"type=mandel corners=-2/1/-1.2/1.2 maxiter=200 colors=@index.map", 0},
      {"type=julia corners=-1.6/1.6/-1.2/1.2 params=-0.12/0.75 "
       "colors=@index.map potential=255/300/0",
       0},
      {"type=mandel corners=-2/1/-1.2/1.2 colors=@index.map 3d=yes "
       "waterline=40",
       40},
      // A picture drawn point by point, raised by its palette indices.
      {"type=plasma rseed=7 colors=@index.map", 0},
  };
  constexpr int kColumns = 33, kRows = 25;
  const double x_half = 1, depth_half = 25.0 / 33, height_half = 12.75 / 16.5;
  for (const Case& c : cases) {
    Sandbox box;
    box.write("index.map", index_palette());
    convert_object(box, std::string(c.items) + " scalexyz=100/100 roughness=10",
                   {"--image-size", "33x25"});
    std::vector<std::string> expressions;
    std::vector<std::array<int, 2>> samples;
    for (int j = 0; j < kRows; j += 4) {
      for (int i = 0; i < kColumns; i += 4) {
        // Just inside the edges, where a ray down might pass the border.
        const double u = std::clamp(i / (kColumns - 1.0), 1e-6, 1 - 1e-6);
        const double v = std::clamp(j / (kRows - 1.0), 1e-6, 1 - 1e-6);
        char point[160];
        std::snprintf(point, sizeof point, "<%.17g, 10, %.17g>",
                      (u - 0.5) * 2 * x_half, (0.5 - v) * 2 * depth_half);
        expressions.push_back(std::string("trace(obj_object, ") + point +
                              ", -y).y");
        std::snprintf(point, sizeof point, "<%.17g, %.17g, 0>", (u - 0.5) * 2,
                      (0.5 - v) * 1.5);
        expressions.push_back(std::string("eval_pigment(obj, ") + point +
                              ").red");
        expressions.push_back(std::string("eval_pigment(obj, ") + point +
                              ").green");
        samples.push_back({i, j});
      }
    }
    ParsedValues parsed = evaluate_at_parse(
        povray_, box.dir(),
        {{"#include \"functions.inc\"\n#include \"obj.inc\"\n", expressions}});
    ASSERT_EQ(parsed.values.size(), expressions.size())
        << c.items << parsed.log;
    for (size_t k = 0; k < samples.size(); ++k) {
      const double y = parsed.values[3 * k];
      // Index i at i / 255 of the height, to POV-Ray's 16 bits.
      const double unit = (y + height_half) / (2 * height_half);
      const int height_index = static_cast<int>(std::lround(unit * 255));
      const int shown =
          static_cast<int>(std::lround(parsed.values[3 * k + 1] * 63)) +
          64 * static_cast<int>(std::lround(parsed.values[3 * k + 2] * 63));
      EXPECT_EQ(height_index, std::max(shown, c.waterline))
          << c.items << " at sample " << samples[k][0] << ", " << samples[k][1];
    }
  }
}

// A quaternion or hypercomplex Julia set cut by a thin slab at the
// cube's middle height, seen from above on a grid of 160x120: where it
// is solid, Fractint's picture of the entry is inside.
TEST_F(ObjectRender, AJuliaFractalsMiddleCutIsFractintsInsideSet) {
  struct Case {
    const char* items;
    std::vector<std::string> words;  // the object's parameters
  } cases[] = {
      {"type=quatjul corners=-1.6/1.6/-1.2/1.2 "
       "params=-0.2/0.6/0.1/0/0.3/0.2 maxiter=100",
       {"<-0.2, 0.6, 0.1, 0>", "quaternion sqr", "max_iteration 98",
        "slice <0, 0, 0, 1>, 0.2"}},
      {"type=quatjul corners=-1.5/1.5/-1.125/1.125 maxiter=60",
       {"<-0.745, 0, 0.113, 0.05>", "max_iteration 58",
        "slice <0, 0, 0, 1>, 0"}},
      {"type=hypercomplexj corners=-2/2/-1.5/1.5 function=sqr "
       "params=-0.5/0.5/0.1/0/0.2/0.1 maxiter=80",
       {"<-0.5, 0.5, 0.1, 0>", "hypercomplex sqr", "max_iteration 78",
        "slice <0, 0, 0, 1>, 0.1"}},
  };
  constexpr int kWidth = 160, kHeight = 120;
  auto render = [&](const Case& c) {
    Sandbox box;
    convert_object(box, c.items);
    std::string text = box.read("obj.inc");
    for (const std::string& word : c.words) {
      EXPECT_NE(text.find(word), std::string::npos) << c.items << ": " << word;
    }
    // The corner pixels' centres on the view's corners, as Fractint's.
    const double right = 1 + 1.0 / (kWidth - 1);
    const double up = 0.75 * (1 + 1.0 / (kHeight - 1));
    std::ostringstream scene;
    scene.precision(17);
    scene << "#version 3.7;\n#include \"obj.inc\"\n"
          << "camera { orthographic location <0, 5, 0> direction -y\n"
          << "  right x*" << 2 * right << " up z*" << 2 * up << " }\n"
          << "intersection { object { obj_object }\n"
          << "  box { <-2, -0.0005, -2>, <2, 0.0005, 2> }\n"
          << "  pigment { rgb 1 } finish { ambient 1 diffuse 0 } }\n";
    box.write("slice.pov", scene.str());
    return render_scene(povray_, box.dir(), "slice.pov", kWidth, kHeight);
  };
  std::vector<RenderResult> renders = in_parallel(
      std::vector<Case>(std::begin(cases), std::end(cases)), render);
  for (size_t k = 0; k < renders.size(); ++k) {
    const Case& c = cases[k];
    ASSERT_TRUE(renders[k].picture) << c.items << renders[k].log;
    Result<IndexPicture> fractint =
        fractint_picture(std::string(c.items), kWidth, kHeight);
    ASSERT_TRUE(fractint.ok()) << fractint.error().message;
    int agree = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const bool solid = renders[k].picture->at(x, y).r > 127;
        const bool inside = fractint.value().at(x, y) == 1;
        agree += solid == inside;
      }
    }
    EXPECT_GE(agree, 0.99 * kWidth * kHeight) << c.items;
  }
}

// An orbit in space on a fine grid: the spheres are the points the
// drawing engine plots, with the box around them centred in the cube and
// its longest side 2, but for points that share a cell of the grid, which
// one sphere stands for.
TEST(ObjectPoints, AnOrbitsSpheresAreTheEnginesPoints) {
  const char* cases[] = {
      "type=lorenz3d params=0.02/5/15/1 maxiter=2",
      "type=icons3d maxiter=3",
      "type=kamtorus3d",
  };
  for (const char* items : cases) {
    Sandbox box;
    convert_object(box, items, {"--image-size", "8192x6144"});
    // The engine's points, as the picture of that size plots them.
    const fractint::Entry entry = entry_of(items);
    std::optional<DrawnType> type = entry_drawn_type(entry);
    ASSERT_TRUE(type) << items;
    DrawnContext context;
    context.maxiter = entry.maxiter.value_or(150);
    Result<DrawnEntry> drawn = read_drawn_entry(entry, *type, context);
    ASSERT_TRUE(drawn.ok()) << items;
    std::vector<PlottedPoint> plotted;
    const PointSink keep = [&](const PlottedPoint& q) { plotted.push_back(q); };
    DrawControl control;
    control.plotted = &keep;
    draw_entry(drawn.value(), 8192, 6144, control);
    ASSERT_FALSE(plotted.empty()) << items;
    Point3 low = plotted[0].p, high = plotted[0].p;
    for (const PlottedPoint& q : plotted) {
      low = {std::min(low.x, q.p.x), std::min(low.y, q.p.y),
             std::min(low.z, q.p.z)};
      high = {std::max(high.x, q.p.x), std::max(high.y, q.p.y),
              std::max(high.z, q.p.z)};
    }
    const double scale =
        2 / std::max({high.x - low.x, high.y - low.y, high.z - low.z});
    std::vector<std::array<double, 3>> expected;
    for (const PlottedPoint& q : plotted) {
      // x across, y of the orbit away, z of the orbit up.
      expected.push_back({(q.p.x - (low.x + high.x) / 2) * scale,
                          (q.p.z - (low.z + high.z) / 2) * scale,
                          (q.p.y - (low.y + high.y) / 2) * scale});
    }
    std::vector<std::array<double, 3>> spheres;
    std::istringstream text(box.read("obj.inc"));
    std::string line;
    while (std::getline(text, line)) {
      std::array<double, 3> p;
      if (std::sscanf(line.c_str(), "  sphere{<%lf,%lf,%lf>", &p[0], &p[1],
                      &p[2]) == 3) {
        spheres.push_back(p);
      }
    }
    ASSERT_FALSE(spheres.empty()) << items;
    EXPECT_LE(spheres.size(), expected.size()) << items;
    std::sort(expected.begin(), expected.end());
    std::sort(spheres.begin(), spheres.end());
    // Each sphere is an engine's point, to the seven digits written.
    for (const auto& p : spheres) {
      EXPECT_LT(nearest(expected, p), 1e-6) << items;
    }
    // Each point of the engine lies in the cell of a sphere: the cells of
    // 8192 a side of the cube hold one each.
    for (const auto& p : expected) {
      EXPECT_LT(nearest(spheres, p), 2 * std::sqrt(3.0) / 8192) << items;
    }
  }
}

// Each kind of object parses and renders in a plain lit scene, and shows
// something: a landscape of a function (Fractint's colours and the usual
// texture) and of a picture, an orbit in space, a julia_fractal.
TEST_F(ObjectRender, EveryKindRendersInALitScene) {
  struct Case {
    std::string items;
    std::vector<std::string> options;
  };
  const std::vector<Case> cases = {
      {"type=mandel corners=-2/1/-1.2/1.2 maxiter=60", {}},
      {"type=julia corners=-2/2/-1.5/1.5 params=0/1", {"--classic"}},
      {"type=formula formulaname=sqz formulafile=t.frm corners=-2/1/-1.2/1.2",
       {}},
      {"type=cellular rseed=3", {}},
      {"type=lorenz3d maxiter=20", {}},
      {"type=quatjul corners=-1.6/1.6/-1.2/1.2 maxiter=40", {}},
      {"type=hypercomplexj corners=-2/2/-1.5/1.5 function=sqr "
       "params=-0.5/0.5/0.1/0/0.2/0.1 maxiter=40",
       {}},
  };
  auto render = [&](const Case& c) {
    Sandbox box;
    box.write("t.frm", "sqz { z = pixel: z = z * z + pixel, |z| < 4 }\n");
    std::vector<std::string> options = {"--image-size", "64x48"};
    options.insert(options.end(), c.options.begin(), c.options.end());
    convert_object(box, c.items, options);
    box.write("scene.pov", lit_scene("obj.inc", "obj_object"));
    return render_scene(povray_, box.dir(), "scene.pov", 64, 48);
  };
  std::vector<RenderResult> renders = in_parallel(cases, render);
  for (size_t k = 0; k < cases.size(); ++k) {
    const RenderResult& r = renders[k];
    const std::string& what = cases[k].items;
    EXPECT_EQ(r.status, 0) << what << r.log;
    EXPECT_EQ(r.log.find("Parse Error"), std::string::npos) << what;
    ASSERT_TRUE(r.picture) << what << r.log;
    EXPECT_TRUE(shows_something(*r.picture)) << what;
  }
}
