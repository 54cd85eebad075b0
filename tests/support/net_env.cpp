// The loopback settings file at a free port, the second process that plays the other PC, and
// window events for it to press and release.
#include "tests/support/net_env.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/input.h"
#include "platform/sockets.h"

extern char** environ;

namespace test {

namespace {
std::string write_settings(const TempFolder& folder, int port, const std::vector<std::string>& extra) {
  std::string text = "NetworkAddress=127.0.0.1\nNetworkBroadcast=127.0.0.1\nNetworkPort=" +
                     std::to_string(port) + "\n";
  for (const std::string& line : extra) text += line + "\n";
  std::string path = folder.file("settings.cfg");
  write_file(path, text);
  return path;
}
}  // namespace

ScopedLoopbackNetwork::ScopedLoopbackNetwork(const std::vector<std::string>& extra_lines)
    : ScopedLoopbackNetwork(free_loopback_port(), extra_lines) {}

ScopedLoopbackNetwork::ScopedLoopbackNetwork(int port, const std::vector<std::string>& extra_lines)
    : port_(port),
      settings_path_(write_settings(folder_, port_, extra_lines)),
      settings_env_("KZ_SETTINGS", settings_path_.c_str()) {}

PeerProcess::PeerProcess(const std::string& test_name, const std::vector<std::string>& environment)
    : output_file_(folder_.file("peer.out")) {
  std::vector<std::string> arguments = {"/proc/self/exe", "--gtest_filter=" + test_name,
                                        "--gtest_also_run_disabled_tests"};
  std::vector<std::string> variables = {"KZ_TEST_PEER=1"};
  for (char** entry = environ; *entry; ++entry) variables.push_back(*entry);
  for (const std::string& entry : environment) variables.push_back(entry);
  std::vector<char*> argv, envp;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output_file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = -1;
  if (posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), envp.data()) == 0) pid_ = pid;
  posix_spawn_file_actions_destroy(&actions);
}

PeerProcess::~PeerProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

namespace {
int exit_status(pid_t done, int status) { return done > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1; }
}  // namespace

bool PeerProcess::finished() {
  if (pid_ <= 0) return true;
  int status = 0;
  pid_t done = waitpid(pid_, &status, WNOHANG);
  if (done == 0) return false;
  status_ = exit_status(done, status);
  pid_ = -1;
  return true;
}

int PeerProcess::wait() {
  if (pid_ > 0) {
    int status = 0;
    pid_t done = waitpid(pid_, &status, 0);
    status_ = exit_status(done, status);
    pid_ = -1;
  }
  output_ = read_file(output_file_);
  return status_;
}

bool is_peer_process() { return std::getenv("KZ_TEST_PEER") != nullptr; }

namespace {
// One event, then the end of that pump's events.
void window_event(platform::InputKind kind, int x = 0, int y = 0) {
  platform::InputEvent e;
  e.kind = kind;
  e.x = x;
  e.y = y;
  platform::push_input(e);
  platform::push_input(platform::InputEvent{});
}
}  // namespace

void press_at(int x, int y) {
  window_event(platform::InputKind::mouse_move, x, y);
  window_event(platform::InputKind::button_down);
}

void release_button() { window_event(platform::InputKind::button_up); }

}  // namespace test
