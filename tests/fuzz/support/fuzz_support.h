#pragma once
// What every fuzz target shares. A target is one file tests/fuzz/fuzz_<name>.cpp defining
// LLVMFuzzerInitialize (its set-up, once) and LLVMFuzzerTestOneInput (one input). It is linked
// either with libFuzzer (the clang build with -DKZ_FUZZ=ON) or with the replay main of
// tests/fuzz/support/replay_main.cpp, which CTest runs on the seed corpora.
//
// Every input runs inside fuzz::run: the game's fatal end (an error box and exit) is caught and
// counted instead of ending the run; a target whose inputs the program meets in normal use
// (damaged saves and files, messages from other PCs) calls it a finding. A broken oracle calls
// fuzz::finding, which prints what broke and aborts, so both builds keep the input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// Once per process: headless boxes that never wait (and print nothing unless KZ_FUZZ_VERBOSE is
// set), SDL's dummy drivers, and a private scratch folder holding the working folder (KZ3_TEMP),
// the preferences folder (KZ3_PREFS, where printouts go) and the settings and lock files. The current folder stays (libFuzzer reads its corpus and writes
// its findings there).
void init(const char* target_name);

// Frees an object that the target set up once when the program ends: after the last input and
// before the statics it may use are destroyed, so that the leak checker finds nothing left behind.
// Objects go in the reverse order of keeping.
void free_at_exit(void (*free)(void*), void* object);
template <typename T>
T* kept(T* object) {
  free_at_exit([](void* p) { delete static_cast<T*>(p); }, object);
  return object;
}

const std::string& scratch();
std::string scratch_path(const std::string& name);

// How a fatal end met on one input is taken.
enum class FATAL { counted, finding };

// Runs one input's body; false when it ended fatally (counted). Message boxes recorded while it
// ran are counted and forgotten.
bool run(FATAL policy, void (*body)(void* context), void* context);
template <typename BODY>
bool run(FATAL policy, BODY&& body) {
  return run(policy, [](void* context) { (*static_cast<BODY*>(context))(); },
             static_cast<void*>(&body));
}

// The counts of this process, printed by the replay and at the end of a libFuzzer run.
struct COUNTS {
  int64_t inputs = 0;
  int64_t fatal_ends = 0;
  int64_t boxes = 0;
};
const COUNTS& counts();
void print_counts();

// An oracle broke: prints the text with the target's name and aborts.
[[noreturn]] void finding(const std::string& what);
#define FUZZ_CHECK(condition)                                                               \
  do {                                                                                      \
    if (!(condition)) ::fuzz::finding(std::string(__FILE__ ":") + std::to_string(__LINE__) + \
                                      ": " #condition);                                     \
  } while (0)

// ---- files ----
void write_file(const std::string& path, const void* data, size_t size);
void write_file(const std::string& path, const std::string& bytes);
std::string read_file(const std::string& path);
bool file_exists(const std::string& path);
// Empties the folder (made when missing).
void fresh_folder(const std::string& path);
// The names in the folder, sorted, without "." and "..".
std::vector<std::string> folder_names(const std::string& path);
// Makes a saved-game archive at the path holding one entry with the bytes (a finding when it
// cannot).
void write_archive_entry(const std::string& path, const char* entry_name, const std::string& bytes);

// ---- inputs made of parts ----
// Leading control bytes of an input, then its rest. Reading past the end gives zeros.
class INPUT {
 public:
  INPUT(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint8_t byte();
  uint16_t u16();
  uint32_t u32();
  // The bytes not read yet.
  std::string rest();
  size_t left() const { return size_ - at_; }
  const uint8_t* here() const { return data_ + at_; }
  void skip(size_t count);

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// A bundle of named files: for each, one byte of name length, the name, a 32-bit little-endian
// size and the bytes (a size beyond the input takes the rest).
struct FILE_PART {
  std::string name;
  std::string bytes;
};
std::vector<FILE_PART> bundle_split(INPUT& in);
std::string bundle_join(const std::vector<FILE_PART>& files);

// A list of messages: for each, a 16-bit little-endian length and the bytes (a length beyond the
// input takes the rest).
std::vector<std::string> messages_split(INPUT& in);
std::string messages_join(const std::vector<std::string>& messages);

}  // namespace fuzz
