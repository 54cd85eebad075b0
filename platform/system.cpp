// Process, clock and machine queries over POSIX and SDL: termination signals, the clock, the
// environment and folders, the system message box, memory, disk, processor speed and random bytes.
#include "platform/system.h"

#include <SDL.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include "platform/text_encoding.h"

namespace platform {

namespace {
const auto process_start = std::chrono::steady_clock::now();
std::vector<std::string> saved_arguments;
uint32_t (*clock_source)() = nullptr;
}  // namespace

namespace {
// The signals that ask a program to end.
sigset_t terminate_signals() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal_number : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&set, signal_number);
  return set;
}

// Waits for a terminating signal, reports it, cleans up and ends the process.
void take_terminate_signals(void (*cleanup)()) {
  sigset_t set = terminate_signals();
  int signal_number = 0;
  while (sigwait(&set, &signal_number) != 0) {
  }
  std::fprintf(stderr, "Ended by signal %d (%s)\n", signal_number, strsignal(signal_number));
  std::fflush(stderr);
  if (cleanup) cleanup();
  _exit(128 + signal_number);
}
}  // namespace

void end_on_terminate_signals(void (*cleanup)()) {
  // SDL would turn the signals into a quit event, which nothing reads while a box waits.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  sigset_t set = terminate_signals();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  std::thread(take_terminate_signals, cleanup).detach();
}

int process_id() { return static_cast<int>(getpid()); }

void set_clock_source(uint32_t (*source)()) { clock_source = source; }

uint32_t clock_ms() {
  if (clock_source) return clock_source();
  auto elapsed = std::chrono::steady_clock::now() - process_start;
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void sleep_ms(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int64_t time_seconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

const char* get_env(const char* name) { return std::getenv(name); }

bool env_switch_on(const char* name) {
  const char* v = get_env(name);
  return v && *v && std::strcmp(v, "0") != 0;
}

bool set_env(const char* name, const char* value) { return setenv(name, value, 1) == 0; }

std::string program_folder() {
  char buffer[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  if (length <= 0) return ".";
  std::string path(buffer, static_cast<size_t>(length));
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

namespace {
// The folder the program was started from (relative file names in its arguments mean it).
std::string saved_starting_folder;
}  // namespace

std::string current_folder() {
  char buffer[PATH_MAX];
  if (!getcwd(buffer, sizeof(buffer))) return "";
  return buffer;
}

bool change_folder(const std::string& folder) { return chdir(folder.c_str()) == 0; }

void remember_command_line(int argc, char** argv) {
  saved_arguments.assign(argv, argv + argc);
  saved_starting_folder = current_folder();
}

const std::vector<std::string>& remembered_arguments() { return saved_arguments; }

const std::string& starting_folder() { return saved_starting_folder; }

void restart_process() {
  if (saved_arguments.empty()) return;
  std::vector<char*> argv;
  for (auto& argument : saved_arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  // The running program's own file, whatever folder the process has moved to since it started.
  execv("/proc/self/exe", argv.data());
}

bool is_headless() {
  const char* flag = get_env("KZ_HEADLESS");
  if (flag && *flag && std::strcmp(flag, "0") != 0) return true;
  const char* driver = get_env("SDL_VIDEODRIVER");
  if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0))
    return true;
  return !get_env("DISPLAY") && !get_env("WAYLAND_DISPLAY");
}

void system_message_box(const char* caption, const char* text) {
  std::string caption_utf8 = cp1252_to_utf8(caption ? caption : "");
  std::string text_utf8 = cp1252_to_utf8(text ? text : "");
  std::fprintf(stderr, "[%s] %s\n", caption_utf8.c_str(), text_utf8.c_str());
  if (is_headless()) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption_utf8.c_str(), text_utf8.c_str(),
                           nullptr);
}

namespace {
// A "Name:   1234 kB" line of /proc/meminfo in bytes, or -1.
int64_t meminfo_bytes(const char* name) {
  std::ifstream file("/proc/meminfo");
  std::string key;
  int64_t kilobytes = 0;
  std::string unit;
  while (file >> key >> kilobytes) {
    std::getline(file, unit);
    if (key == name) return kilobytes * 1024;
  }
  return -1;
}
}  // namespace

int64_t process_memory_bytes() {
  std::ifstream statm("/proc/self/statm");
  int64_t pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return -1;
  return resident * sysconf(_SC_PAGESIZE);
}

int64_t peak_process_memory_bytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      int64_t kilobytes = 0;
      return status >> kilobytes ? kilobytes * 1024 : -1;
    }
    status.ignore(4096, '\n');
  }
  return -1;
}

int64_t total_memory_bytes() {
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return -1;
  return static_cast<int64_t>(info.totalram) * info.mem_unit;
}

int64_t available_memory_bytes() {
  // Free memory the system can hand out now, plus free swap, as the game's figure has always
  // counted the page file.
  int64_t available = meminfo_bytes("MemAvailable:");
  int64_t swap = meminfo_bytes("SwapFree:");
  if (available < 0) {
    struct sysinfo info {};
    if (sysinfo(&info) != 0) return -1;
    available = static_cast<int64_t>(info.freeram) * info.mem_unit;
  }
  return available + (swap > 0 ? swap : 0);
}

int64_t free_disk_bytes(const std::string& path) {
  struct statvfs info {};
  if (statvfs(path.empty() ? "." : path.c_str(), &info) != 0) return -1;
  return static_cast<int64_t>(info.f_bavail) * static_cast<int64_t>(info.f_frsize);
}

int cpu_mhz() {
  std::ifstream file("/proc/cpuinfo");
  std::string line;
  while (std::getline(file, line)) {
    if (line.rfind("cpu MHz", 0) == 0) {
      size_t colon = line.find(':');
      if (colon != std::string::npos) return std::atoi(line.c_str() + colon + 1);
    }
  }
  return 0;
}

bool random_bytes(void* out, size_t length) {
  auto* bytes = static_cast<unsigned char*>(out);
  while (length > 0) {
    ssize_t got = getrandom(bytes, length, 0);
    if (got <= 0) return false;
    bytes += got;
    length -= static_cast<size_t>(got);
  }
  return true;
}

}  // namespace platform
