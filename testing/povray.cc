#include "povray.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "sandbox.h"

namespace {

// Runs `args` in `dir` with all output going to `log_path`; the status.
int run_in(const std::string& dir, std::vector<std::string> args,
           const std::string& log_path) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    int in = open("/dev/null", O_RDONLY);
    int log = open(log_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || log < 0 || chdir(dir.c_str()) != 0) _exit(126);
    dup2(in, 0);
    dup2(log, 1);
    dup2(log, 2);
    alarm(60);  // a hang fails the test instead of the whole suite
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

std::string find_povray() {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path != nullptr ? path : "");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    std::string candidate = (dir.empty() ? "." : dir) + "/povray";
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

RenderResult render_scene(const std::string& povray, const std::string& dir,
                          const std::string& scene, int width, int height) {
  std::string output = scene + ".ppm";
  std::string log_path = dir + "/" + scene + ".log";
  RenderResult render;
  render.status =
      run_in(dir,
             {povray, "-D", "-A", "+FP", "File_Gamma=1.0",
              "+W" + std::to_string(width), "+H" + std::to_string(height),
              "+I" + scene, "+O" + output},
             log_path);
  render.log = read_file(log_path);
  render.picture = parse_ppm(read_file(dir + "/" + output));
  return render;
}

std::string flat_view_scene(const std::string& include,
                            const std::string& pigment, double xwindow,
                            double ywindow) {
  std::ostringstream scene;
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
