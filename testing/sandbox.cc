/*
 * Each Sandbox owns a temporary root folder with the working directory inside it; the captured
 * output of a run lies in the root, beside that directory, so files() does not list it. run()
 * merges the environment, starts the binary through run_process and reads the two captures back
 * into a RunResult. Runs of one sandbox overwrite the same captures, so they must not overlap.
 */
#include "sandbox.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

namespace {

// The map lets later settings replace earlier ones: inherited entries, then the fixed changes,
// then the overrides, which can therefore bring PAGER back or change the epoch.
std::vector<std::string> environment_with(
    const std::map<std::string, std::string>& overrides) {
  std::map<std::string, std::string> env;
  for (const std::string& entry : current_environment()) {
    // Splits at the first '=' only, so "A=b=c" gives the key A and the value "b=c".
    size_t eq = entry.find('=');
    if (eq != std::string::npos)
      env[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  env.erase("PAGER");
  env.erase("FRACTDIR");
  env["SOURCE_DATE_EPOCH"] = kFixedEpoch;
  for (const auto& [key, value] : overrides) env[key] = value;
  std::vector<std::string> result;
  for (const auto& [key, value] : env) result.push_back(key + "=" + value);
  return result;
}

}  // namespace

Sandbox::Sandbox() {
  root_ = make_temp_folder();
  dir_ = root_ + "/work";
  fs::create_directory(dir_);
}

Sandbox::~Sandbox() {
  // Taking the error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

void Sandbox::write(const std::string& name, const std::string& content) const {
  fs::path path = fs::path(dir_) / name;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

std::string Sandbox::read(const std::string& name) const {
  return read_file((fs::path(dir_) / name).string());
}

bool Sandbox::exists(const std::string& name) const {
  return fs::exists(fs::path(dir_) / name);
}

std::vector<std::string> Sandbox::files() const {
  std::vector<std::string> names;
  for (const auto& item : fs::recursive_directory_iterator(dir_)) {
    if (!item.is_directory()) {
      names.push_back(fs::relative(item.path(), dir_).generic_string());
    }
  }
  // Directory iteration has no specified order, so sorting makes the list comparable.
  std::sort(names.begin(), names.end());
  return names;
}

RunResult Sandbox::run(const std::vector<std::string>& args,
                       const std::map<std::string, std::string>& env) const {
  std::string out_path = root_ + "/stdout", err_path = root_ + "/stderr";
  std::vector<std::string> arg_strings = {VINTAREX_BINARY};
  arg_strings.insert(arg_strings.end(), args.begin(), args.end());
  RunResult result;
  result.status =
      run_process(dir_, arg_strings, environment_with(env), out_path, err_path);
  result.out = stream_text(read_file(out_path));
  result.err = stream_text(read_file(err_path));
  return result;
}

std::string source_path(const std::string& path) {
  return std::string(VINTAREX_SOURCE_DIR) + "/" + path;
}

std::string read_source_file(const std::string& path) {
  return read_file(source_path(path));
}
