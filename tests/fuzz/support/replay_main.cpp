// The main of a fuzz target in the default build: replays every file of the corpus folders given,
// then runs a mutation loop with a fixed seed over those inputs, for the time or the number of
// runs given. The flags take libFuzzer's spelling, so that one command line serves both builds:
//   fuzz_<name> [-max_total_time=seconds] [-runs=count] [-seed=n] folder-or-file...
// A crash or a finding aborts; the input that caused it is written to "crash-<target>" in the
// current folder of the start (a signal handler writes it), for the corpus as a regression seed.
#include <signal.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/system.h"
#include "tests/fuzz/support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// The input being run, for the crash handler.
const std::vector<uint8_t>* current = nullptr;
char crash_path[4096] = "crash-input";
bool in_input = false;

void save_current_input(int) {
  if (current) {
    int fd = open(crash_path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      ssize_t ignored = write(fd, current->data(), current->size());
      (void)ignored;
      close(fd);
    }
    const char text[] = "the input was written to the crash file\n";
    ssize_t ignored = write(2, text, sizeof(text) - 1);
    (void)ignored;
  }
}

void on_fatal_signal(int signal_number) {
  save_current_input(signal_number);
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

// An exit in the middle of an input is a finding: the program must not end on any input.
void exit_during_input() {
  if (!in_input) return;
  const char text[] = "FINDING: the process exited while running an input\n";
  ssize_t ignored = write(2, text, sizeof(text) - 1);
  (void)ignored;
  save_current_input(0);
  _exit(1);
}

// The mutation engine's own generator (splitmix64), never the game's random sequence.
struct GENERATOR {
  uint64_t state;
  uint64_t next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  size_t below(size_t n) { return n ? static_cast<size_t>(next() % n) : 0; }
};

const int64_t interesting[] = {0, 1, -1, 2, 16, 32, 64, 100, 127, 128, 255, 256, 999, 1000, 1024,
                               4096, 32767, 32768, 65535, 65536, 49999, 50000, 0x7FFFFFFF,
                               -0x7FFFFFFF - 1, -128, -32768};

void mutate_once(std::vector<uint8_t>& b, const std::vector<std::vector<uint8_t>>& corpus,
                 GENERATOR& g) {
  const size_t max_size = 1 << 20;
  switch (g.below(b.empty() ? 2 : 8)) {
    case 0:  // insert a few random bytes
      if (b.size() < max_size) {
        size_t at = g.below(b.size() + 1), n = 1 + g.below(8);
        for (size_t i = 0; i < n; ++i) b.insert(b.begin() + at, static_cast<uint8_t>(g.next()));
      }
      break;
    case 1:  // splice in a piece of another input
      if (!corpus.empty()) {
        const std::vector<uint8_t>& other = corpus[g.below(corpus.size())];
        if (other.empty()) break;
        size_t from = g.below(other.size()), n = 1 + g.below(std::min<size_t>(other.size() - from, 256));
        size_t at = g.below(b.size() + 1);
        if (g.below(2) && at + n <= b.size()) std::copy_n(other.begin() + from, n, b.begin() + at);
        else if (b.size() + n < max_size) b.insert(b.begin() + at, other.begin() + from, other.begin() + from + n);
      }
      break;
    case 2:  // flip a bit
      b[g.below(b.size())] ^= static_cast<uint8_t>(1u << g.below(8));
      break;
    case 3:  // a random byte
      b[g.below(b.size())] = static_cast<uint8_t>(g.next());
      break;
    case 4: {  // an interesting value of 1, 2 or 4 bytes, little-endian
      int width = 1 << g.below(3);
      size_t at = g.below(b.size());
      int64_t v = interesting[g.below(sizeof(interesting) / sizeof(interesting[0]))];
      for (int i = 0; i < width && at + i < b.size(); ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
      break;
    }
    case 5: {  // erase a range
      size_t at = g.below(b.size()), n = 1 + g.below(std::min<size_t>(b.size() - at, 64));
      b.erase(b.begin() + at, b.begin() + at + n);
      break;
    }
    case 6: {  // add or subtract a little
      size_t at = g.below(b.size());
      b[at] = static_cast<uint8_t>(b[at] + static_cast<int>(g.below(33)) - 16);
      break;
    }
    default: {  // repeat a range
      size_t at = g.below(b.size()), n = 1 + g.below(std::min<size_t>(b.size() - at, 64));
      if (b.size() + n < max_size) {
        std::vector<uint8_t> piece(b.begin() + at, b.begin() + at + n);
        b.insert(b.begin() + g.below(b.size() + 1), piece.begin(), piece.end());
      }
      break;
    }
  }
}

void run_input(const std::vector<uint8_t>& bytes) {
  current = &bytes;
  in_input = true;
  LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
  in_input = false;
  current = nullptr;
}

void add_inputs(const std::string& path, std::vector<std::vector<uint8_t>>& corpus) {
  if (platform::is_folder(path)) {
    for (const std::string& name : fuzz::folder_names(path)) add_inputs(path + "/" + name, corpus);
    return;
  }
  if (!platform::path_exists(path)) return;
  std::string bytes = fuzz::read_file(path);
  corpus.emplace_back(bytes.begin(), bytes.end());
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 0;
  int64_t runs = -1;
  uint64_t seed = 1;
  std::vector<std::string> paths;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a.rfind("-max_total_time=", 0) == 0) seconds = std::atof(a.c_str() + 16);
    else if (a.rfind("-runs=", 0) == 0) runs = std::atoll(a.c_str() + 6);
    else if (a.rfind("-seed=", 0) == 0) seed = std::strtoull(a.c_str() + 6, nullptr, 10);
    else if (a[0] != '-') paths.push_back(a);
  }
  std::string current_folder = platform::current_folder();
  const char* program = std::strrchr(argv[0], '/') ? std::strrchr(argv[0], '/') + 1 : argv[0];
  std::snprintf(crash_path, sizeof(crash_path), "%s/crash-%s", current_folder.c_str(), program);
  for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) ::signal(s, on_fatal_signal);
  std::atexit(exit_during_input);
  LLVMFuzzerInitialize(&argc, &argv);

  std::vector<std::vector<uint8_t>> corpus;
  for (const std::string& path : paths) add_inputs(path, corpus);
  for (const std::vector<uint8_t>& input : corpus) run_input(input);
  std::printf("replayed %zu seed inputs\n", corpus.size());

  GENERATOR g{seed};
  auto start = std::chrono::steady_clock::now();
  int64_t mutated = 0;
  while (runs < 0 ? seconds > 0 : mutated < runs) {
    if (seconds > 0 && std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= seconds)
      break;
    std::vector<uint8_t> input = corpus.empty() ? std::vector<uint8_t>() : corpus[g.below(corpus.size())];
    for (size_t n = 1 + g.below(4); n > 0; --n) mutate_once(input, corpus, g);
    run_input(input);
    ++mutated;
  }
  std::printf("ran %lld mutated inputs (seed %llu)\n", static_cast<long long>(mutated),
              static_cast<unsigned long long>(seed));
  return 0;
}
