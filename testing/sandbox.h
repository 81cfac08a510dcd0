// Runs the built vintarex in a fresh temporary directory and reports its
// status, its output and the files it left.
#ifndef VINTAREX_TESTING_SANDBOX_H_
#define VINTAREX_TESTING_SANDBOX_H_

#include <map>
#include <string>
#include <vector>

/// What one run of the program gave.
struct RunResult {
  int status = -1;  // exit status; 128 + signal when killed
  std::string out;  // standard output
  std::string err;  // standard error
};

/// The start time every sandboxed run sees: Thu Nov 21 15:09:26 1991 UTC.
constexpr const char* kFixedEpoch = "690736166";

/// A temporary working directory, removed with the object.
class Sandbox {
 public:
  Sandbox();
  ~Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  /// The working directory of the runs.
  const std::string& dir() const { return dir_; }
  /// Writes a file below dir(), creating its folders.
  void write(const std::string& name, const std::string& content) const;
  /// The content of a file below dir(); empty when it does not exist.
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;
  /// Names of all files below dir(), sorted.
  std::vector<std::string> files() const;

  /// Runs vintarex in dir() with `args`; SOURCE_DATE_EPOCH is kFixedEpoch and
  /// PAGER and FRACTDIR are unset unless `env` says otherwise.
  RunResult run(const std::vector<std::string>& args,
                const std::map<std::string, std::string>& env = {}) const;

 private:
  std::string root_;
  std::string dir_;
};

/// Runs `args` (the program's path first) in `dir` with standard input
/// empty and standard output and error going to the files named (they may be
/// the same), under the environment `env` ("KEY=value" entries); a hang ends
/// after 60 seconds. Returns the exit status, or 128 + the signal.
int run_process(const std::string& dir, std::vector<std::string> args,
                std::vector<std::string> env, const std::string& out_path,
                const std::string& err_path);

/// A new empty folder of its own in the system's temporary folder.
std::string make_temp_folder();

/// The text a program wrote to a standard stream, with its line ends as '\n'
/// (on Windows the streams are text, which ends lines with "\r\n").
std::string stream_text(const std::string& bytes);

/// `text` with the reasons POSIX systems give for a failed call as this
/// system words them where it differs: Windows finds no such file on a path
/// through a file ("Not a directory" elsewhere) and denies reading a folder
/// ("Is a directory").
std::string as_the_system_says(std::string text);

/// Whether the C runtime's log, sin, atan, exp and the like give glibc's
/// results to the last bit, which pictures of chaotic orbits drawn through
/// them show: not on Windows.
bool math_as_glibc();

/// The environment of this process as "KEY=value" entries.
std::vector<std::string> current_environment();

/// The content of the file at `path`; empty when it cannot be read.
std::string read_file(const std::string& path);

/// The full path of the program `name` found on the PATH; empty when there is
/// none.
std::string find_program(const std::string& name);

/// The full path of a file of the source tree, by its path from the root.
std::string source_path(const std::string& path);

/// The content of a file of the source tree, by its path from the root.
std::string read_source_file(const std::string& path);

#endif  // VINTAREX_TESTING_SANDBOX_H_
