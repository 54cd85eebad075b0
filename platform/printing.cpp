// Printing through the system's command-line print clients: whether a printer is listed, and a
// text file sent with its page layout, each client run directly without a shell.
#include "platform/printing.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

extern char** environ;

namespace platform {

namespace {

// Width and height of the printed text on a page, in inches, for both A4 and Letter paper.
constexpr double text_width_inches = 7.5;
constexpr double text_height_inches = 10.0;

// Runs a program found on the PATH with the arguments (no shell), its input empty. Its output
// goes to `output` when given, else nowhere. True when it ran and ended with status 0.
bool run(const std::vector<std::string>& arguments, std::string* output) {
  int pipe_ends[2] = {-1, -1};
  if (output && pipe(pipe_ends) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (output) {
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);
  } else {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  // The program starts with no signal blocked, whatever this process blocks.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
  pid_t child = -1;
  int spawned = posix_spawnp(&child, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (output) {
    close(pipe_ends[1]);
    char block[512];
    ssize_t got;
    while (spawned == 0 && (got = read(pipe_ends[0], block, sizeof(block))) > 0) {
      output->append(block, static_cast<size_t>(got));
    }
    close(pipe_ends[0]);
  }
  if (spawned != 0) return false;
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool printers_listed() {
  std::string listing;
  return run({"lpstat", "-a"}, &listing) &&
         std::any_of(listing.begin(), listing.end(), [](char c) { return c > ' '; });
}

bool send_to_printer(const std::string& path, const std::string& title, int characters_per_line,
                     int lines_per_page) {
  double pitch = std::clamp(characters_per_line / text_width_inches, 4.0, 30.0);
  double spacing = std::clamp(lines_per_page / text_height_inches, 1.0, 20.0);
  char cpi[32];
  char lpi[32];
  std::snprintf(cpi, sizeof(cpi), "cpi=%.2f", pitch);
  std::snprintf(lpi, sizeof(lpi), "lpi=%.2f", spacing);
  // A file name is never taken for an option.
  std::string file = path.empty() || path[0] == '/' ? path : "./" + path;
  return run({"lp", "-t", title, "-o", cpi, "-o", lpi, "-o", "wrap=false", file}, nullptr);
}

}  // namespace platform
