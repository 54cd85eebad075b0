#pragma once
// Helpers shared by the tests: private temporary folders, environment overrides that are undone,
// files written from bytes, and the headless message boxes.
#include <cstdint>
#include <string>
#include <vector>

namespace test {

// A copy of a value. The checking macros bind references to what they compare, which a field of a
// packed record must not get: such fields are compared through a copy.
template <class T>
T copy_of(T value) {
  return value;
}

// A fresh folder under the system's temporary folder, removed with everything in it at the end by
// the process that made it (a death test's child that ends through exit leaves it alone).
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
  int owner_;
};

// Sets (or with nullptr unsets) an environment variable and restores the old value at the end.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::string old_value_;
  bool had_value_ = false;
};

// Makes the current folder the given one and restores the old one at the end.
class ScopedFolder {
 public:
  explicit ScopedFolder(const std::string& folder);
  ~ScopedFolder();
  ScopedFolder(const ScopedFolder&) = delete;
  ScopedFolder& operator=(const ScopedFolder&) = delete;

 private:
  std::string old_;
};

void write_file(const std::string& path, const std::string& bytes);
void write_file(const std::string& path, const std::vector<uint8_t>& bytes);
std::string read_file(const std::string& path);

// Starts a program of the build with arguments and extra "NAME=value" environment entries, waits
// for it and returns its exit status (0-255), or -1 when it could not run. Its standard error is
// returned in `stderr_text`, its standard output in `stdout_text`.
int run_program(const std::string& program, const std::vector<std::string>& arguments,
                const std::vector<std::string>& environment, std::string* stderr_text = nullptr,
                std::string* stdout_text = nullptr);
// The path of a program in the build's game folder.
std::string game_program(const std::string& name);

// Clears the record of headless message boxes and returns the boxes shown since the last call.
std::vector<std::string> take_message_boxes();

}  // namespace test
