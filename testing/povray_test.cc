#include "povray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "sandbox.h"

namespace {

// A stand-in for povray that prints the file `message` and fails on as many
// runs as the file `failures` says, then writes a one-pixel picture; it
// counts its runs in the file `runs`.
constexpr const char* kFakePovray =
    "#!/bin/sh\n"
    "echo run >> runs\n"
    "if [ $(wc -l < runs) -le $(cat failures) ]; then cat message; exit 1; fi\n"
    "for a; do case $a in +O*) printf 'P6 1 1 255 \\0\\0\\0' > ${a#+O};; "
    "esac; done\n";

TEST(RenderScene, TriesOnceMoreOnlyWhenPovrayFailedOnItsOwn) {
  const std::string timeout = "Timed out waiting for worker thread startup";
  struct Case {
    std::string message;
    int failures;
    int runs;  // runs expected
    bool renders;
  };
  const std::vector<Case> cases = {
      {timeout, 1, 2, true},
      {timeout, 2, 2, false},
      {"Parse Error: No matching } in 'plane'", 1, 1, false},
  };
  if (find_program("sh").empty()) GTEST_SKIP() << "no sh for the stand-in";
  for (const Case& c : cases) {
    Sandbox box;
    box.write("povray", kFakePovray);
    box.write("message", c.message + "\n");
    box.write("failures", std::to_string(c.failures));
    std::string povray = box.dir() + "/povray";
    std::filesystem::permissions(povray, std::filesystem::perms::owner_all);
    RenderResult r = render_scene(povray, box.dir(), "scene.pov", 1, 1);
    std::string runs = box.read("runs");
    EXPECT_EQ(std::count(runs.begin(), runs.end(), '\n'), c.runs)
        << c.message << " " << c.failures;
    EXPECT_EQ(r.status == 0, c.renders) << c.message << " " << c.failures;
    EXPECT_EQ(r.picture.has_value(), c.renders) << c.message;
    if (!c.renders) {
      EXPECT_NE(r.log.find(c.message), std::string::npos) << r.log;
    }
  }
}

}  // namespace
