/*
 * Runs povray as a child process in a given directory and collects what it leaves behind.
 * Rendering reads back a picture and a log; evaluating expressions writes a scene of #debug lines
 * and picks the marked numbers out of the log. Both send standard output and standard error to one
 * log file, which is read only after the run has ended.
 */
#include "povray.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "sandbox.h"

std::string find_povray() {
  return find_program("povray");
}

namespace {

// POV-Ray gives up when its worker threads are slow to start on a busy
// machine; that says nothing about the scene, so such a run is tried again.
bool failed_on_its_own(const RenderResult& render) {
  // Both conditions are needed: a run that succeeded is not repeated, whatever its log says.
  return render.status != 0 &&
         render.log.find("Timed out waiting for worker thread startup") !=
             std::string::npos;
}

RenderResult render_once(const std::string& povray, const std::string& dir,
                         const std::string& scene, int width, int height) {
  // The picture's name is passed relative to `dir`, where povray works, and gets the directory in
  // front when read back: "a.pov" gives dir/a.pov.ppm.
  std::string output = scene + ".ppm";
  std::string log_path = dir + "/" + scene + ".log";
  RenderResult render;
  // One worker thread: the renders are tiny, and the suite runs one povray
  // per core.
  render.status =
      run_process(dir,
                  {povray, "-D", "-A", "+WT1", "+FP", "File_Gamma=1.0",
                   "+W" + std::to_string(width), "+H" + std::to_string(height),
                   "+I" + scene, "+O" + output},
                  current_environment(), log_path, log_path);
  render.log = read_file(log_path);
  render.picture = parse_ppm(read_file(dir + "/" + output));
  return render;
}

}  // namespace

RenderResult render_scene(const std::string& povray, const std::string& dir,
                          const std::string& scene, int width, int height) {
  RenderResult render = render_once(povray, dir, scene, width, height);
  if (failed_on_its_own(render)) {
    // The second result is returned whatever it is, so a lasting problem ends after two runs with
    // its status and log kept.
    render = render_once(povray, dir, scene, width, height);
  }
  return render;
}

ParsedValues evaluate_at_parse(const std::string& povray,
                               const std::string& dir,
                               const std::vector<ParseGroup>& groups) {
  // An array rather than a pointer, so that sizeof below gives the mark's length plus its ending
  // zero.
  const char kMark[] = "vintarex-value ";
  std::string scene = "#version 3.7;\n";
  size_t expressions = 0;
  for (const ParseGroup& group : groups) {
    scene += group.declarations + "\n";
    for (const std::string& expression : group.expressions) {
      // The mark tells these values from the rest of POV-Ray's messages. The doubled backslash
      // leaves \n for POV-Ray to turn into a line end, which separates one value from the next.
      scene += "#debug concat(\"" + std::string(kMark) + "\", str(" +
               expression + ", 0, 17), \"\\n\")\n";
      ++expressions;
    }
  }
  std::string scene_path = dir + "/values.pov";
  FILE* file = std::fopen(scene_path.c_str(), "w");
  // Without a scene file there is nothing to run; both the values and the log stay empty.
  if (file == nullptr) return ParsedValues{};
  std::fwrite(scene.data(), 1, scene.size(), file);
  std::fclose(file);
  std::string log_path = dir + "/values.log";
  // The exit status is not used: the number of marked values in the log decides. -F turns off the
  // output file, and a single pixel keeps the render after parsing short.
  run_process(dir, {povray, "-D", "-F", "+W1", "+H1", "+WT1", "+Ivalues.pov"},
              current_environment(), log_path, log_path);
  ParsedValues parsed;
  parsed.log = read_file(log_path);
  std::vector<double> values;
  for (size_t at = parsed.log.find(kMark); at != std::string::npos;
       at = parsed.log.find(kMark, at + 1)) {
    // sizeof kMark - 1 steps over the mark without its ending zero; strtod then stops at the first
    // character that is not part of the number.
    values.push_back(
        std::strtod(parsed.log.c_str() + at + sizeof kMark - 1, nullptr));
  }
  // All or nothing, so that the value at an index belongs to the expression at that index, counted
  // through all groups.
  if (values.size() == expressions) parsed.values = values;
  return parsed;
}

std::string flat_view_scene(const std::string& include,
                            const std::string& pigment, double xwindow,
                            double ywindow) {
  std::ostringstream scene;
  // 17 significant digits are enough for a double to be read back unchanged, so the window keeps
  // its exact size.
  scene.precision(17);
  scene << "#version 3.7;\n"
        << "global_settings { assumed_gamma 1.0 }\n"
        << "#include \"" << include << "\"\n"
        << "camera { orthographic location <0, 0, -1> look_at <0, 0, 0>\n"
        << "         right x*" << xwindow << " up y*" << ywindow << " }\n"
        << "plane { -z, 0\n"
        << "        pigment { " << pigment << " }\n"
        << "        finish { ambient 0 diffuse 0 emission 1 } }\n";
  return scene.str();
}
