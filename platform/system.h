#pragma once
// Process, clock and machine queries of the platform layer. Nothing here includes a system header;
// the game above sees only these plain functions.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Milliseconds since the process started, from a monotonic clock (wall time, not processor time).
uint32_t clock_ms();
// Replaces the clock that clock_ms reads (tests drive the screens with a clock of their own);
// nullptr restores the system's clock.
void set_clock_source(uint32_t (*source)());
// Sleeps the calling thread for the given milliseconds (used only by idle waits).
void sleep_ms(int ms);
// Seconds since 1970 (the seed of the random numbers when none is given).
int64_t time_seconds();

// The running process's id.
int process_id();

// The value of an environment variable, or nullptr when it is not set.
const char* get_env(const char* name);
// Whether an environment variable that switches something on (a check mode) is set to anything
// but nothing or "0".
bool env_switch_on(const char* name);
// Sets an environment variable of this process (benchmarks point the settings at a file of their
// own); false when it cannot be set.
bool set_env(const char* name, const char* value);

// The folder that holds the running program (no trailing "/"); "." when it cannot be found.
std::string program_folder();
// The current folder of the process ("" when it cannot be read).
std::string current_folder();
// Makes the folder current; false when it cannot be entered.
bool change_folder(const std::string& folder);

// From now on SIGTERM, SIGINT and SIGHUP end the process at once, whatever its threads are doing
// (an open message box included): a line on standard error names the signal, `cleanup` runs and
// the process exits with 128 + the signal's number. Call before any other thread starts (the
// signals are blocked in every thread and taken by a thread of their own).
void end_on_terminate_signals(void (*cleanup)());

// Remembers the program's own argument vector so that restart() can run it again.
void remember_command_line(int argc, char** argv);
const std::vector<std::string>& remembered_arguments();
// The current folder when the arguments were remembered, before the program entered its
// installation folder; "" until then.
const std::string& starting_folder();
// Replaces the process with a new run of the same program and arguments; returns only on failure.
void restart_process();

// True when the run has no display to show windows or boxes on: tests, benchmarks, SDL's dummy
// or offscreen video driver, KZ_HEADLESS set, or no X11/Wayland display.
bool is_headless();

// The system's own message box, for reports made before the game draws its own. Texts are
// Windows-1252. Headless runs print to standard error and return at once.
void system_message_box(const char* caption, const char* text);

// Memory and disk figures in bytes; -1 when the system does not tell.
int64_t total_memory_bytes();
int64_t available_memory_bytes();
// The memory this process holds in RAM now (its resident set), and the most it has held.
int64_t process_memory_bytes();
int64_t peak_process_memory_bytes();
int64_t free_disk_bytes(const std::string& path);
// The processor's clock rate in MHz from the system; 0 when it does not tell.
int cpu_mhz();

// Fills the buffer with unpredictable bytes from the system (for network challenges); false when
// the system cannot give them.
bool random_bytes(void* out, size_t length);

}  // namespace platform
