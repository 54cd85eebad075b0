// The shared test helpers: temporary folders, undone environment and folder changes, files from
// bytes, game programs, and the message boxes taken from the headless log.
#include "tests/support/test_env.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "framework/message_box.h"
#include "platform/files.h"
#include "platform/system.h"

namespace test {

TempFolder::TempFolder() : path_(platform::make_temp_folder("kztest-")), owner_(getpid()) {}

TempFolder::~TempFolder() {
  if (!path_.empty() && getpid() == owner_) platform::remove_tree(path_);
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
  if (const char* old = std::getenv(name)) {
    had_value_ = true;
    old_value_ = old;
  }
  if (value) {
    setenv(name, value, 1);
  } else {
    unsetenv(name);
  }
}

ScopedEnv::~ScopedEnv() {
  if (had_value_) {
    setenv(name_.c_str(), old_value_.c_str(), 1);
  } else {
    unsetenv(name_.c_str());
  }
}

ScopedFolder::ScopedFolder(const std::string& folder) : old_(platform::current_folder()) {
  platform::change_folder(folder);
}

ScopedFolder::~ScopedFolder() { platform::change_folder(old_); }

void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
  write_file(path, std::string(bytes.begin(), bytes.end()));
}

std::string read_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

int run_program(const std::string& program, const std::vector<std::string>& arguments,
                const std::vector<std::string>& environment, std::string* stderr_text,
                std::string* stdout_text) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return -1;
  // Standard output goes to a file while standard error fills the pipe, so neither can block.
  std::FILE* output = stdout_text ? std::tmpfile() : nullptr;
  if (stdout_text && !output) return -1;
  pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    dup2(pipe_ends[1], 2);
    if (output) dup2(fileno(output), 1);
    close(pipe_ends[0]);
    close(pipe_ends[1]);
    for (const std::string& entry : environment) putenv(const_cast<char*>(entry.c_str()));
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  close(pipe_ends[1]);
  std::string text;
  char buffer[4096];
  ssize_t count;
  while ((count = read(pipe_ends[0], buffer, sizeof(buffer))) > 0) text.append(buffer, count);
  close(pipe_ends[0]);
  int status = 0;
  const bool ended = waitpid(child, &status, 0) == child && WIFEXITED(status);
  if (output) {
    stdout_text->clear();
    std::rewind(output);
    while (size_t n = std::fread(buffer, 1, sizeof buffer, output)) stdout_text->append(buffer, n);
    std::fclose(output);
  }
  if (!ended) return -1;
  if (stderr_text) *stderr_text = text;
  return WEXITSTATUS(status);
}

std::string game_program(const std::string& name) { return std::string(KZ_GAME_DIR) + "/" + name; }

std::vector<std::string> take_message_boxes() {
  std::vector<std::string> boxes;
  for (const MESSAGE_BOX_RECORD& record : message_box_log()) {
    boxes.push_back(record.caption + ": " + record.message);
  }
  message_box_log().clear();
  return boxes;
}

}  // namespace test
