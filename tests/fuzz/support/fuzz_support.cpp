// What every fuzz target shares: the harness's start, counts and findings, guarded runs of one
// input, scratch files and archive entries, and inputs taken apart into values, files and messages.
#include "tests/fuzz/support/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <algorithm>

#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/zipdir.h"
#include "platform/files.h"
#include "platform/system.h"
#include "tests/support/test_env.h"

namespace fuzz {
namespace {

struct FATAL_END {};

std::string target = "fuzz";
std::unique_ptr<test::TempFolder> scratch_folder;
COUNTS totals;
// Where the harness reports; the boxes' standard error goes to the null device unless verbose.
FILE* report = stderr;

[[noreturn]] void throw_fatal_end() { throw FATAL_END{}; }

void print_at_exit() { print_counts(); }

struct KEPT {
  void (*free)(void*);
  void* object;
};
KEPT kept_objects[16];
size_t kept_count = 0;

void free_kept() {
  while (kept_count > 0) {
    const KEPT& k = kept_objects[--kept_count];
    k.free(k.object);
  }
}

}  // namespace

void init(const char* target_name) {
  if (scratch_folder) return;
  target = target_name;
  setenv("KZ_HEADLESS", "1", 1);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("LC_ALL", "en_GB", 1);
  scratch_folder = std::make_unique<test::TempFolder>();
  const std::string& folder = scratch_folder->path();
  platform::make_folder(folder + "/work");
  setenv("KZ3_TEMP", (folder + "/work").c_str(), 1);
  setenv("KZ3_PREFS", folder.c_str(), 1);
  setenv("KZ_SETTINGS", (folder + "/settings.cfg").c_str(), 1);
  setenv("KZ_LOCK_FILE", (folder + "/game.lock").c_str(), 1);
  message_box_set_headless(true);
  set_fatal_exit_handler(throw_fatal_end);
  if (!std::getenv("KZ_FUZZ_VERBOSE")) {
    // Thousands of refused inputs each print their error box; the harness keeps its own stream.
    report = fdopen(dup(2), "w");
    if (FILE* null_device = std::fopen("/dev/null", "w")) stderr = null_device;
  }
  std::atexit(print_at_exit);
}

void free_at_exit(void (*free)(void*), void* object) {
  if (kept_count == std::size(kept_objects)) finding("more objects kept than the harness holds");
  if (kept_count == 0) std::atexit(free_kept);
  kept_objects[kept_count++] = {free, object};
}

const std::string& scratch() { return scratch_folder->path(); }
std::string scratch_path(const std::string& name) { return scratch() + "/" + name; }

bool run(FATAL policy, void (*body)(void* context), void* context) {
  ++totals.inputs;
  bool whole = true;
  try {
    body(context);
  } catch (const FATAL_END&) {
    whole = false;
    ++totals.fatal_ends;
  }
  totals.boxes += static_cast<int64_t>(message_box_log().size());
  if (!whole && policy == FATAL::finding) {
    std::string last = message_box_log().empty() ? std::string("(no box)")
                                                  : message_box_log().back().message;
    finding("the input ended the game (fatal end after the box \"" + last + "\")");
  }
  message_box_log().clear();
  return whole;
}

const COUNTS& counts() { return totals; }

void print_counts() {
  std::fprintf(report, "%s: %lld inputs, %lld fatal ends counted, %lld error boxes\n", target.c_str(),
               static_cast<long long>(totals.inputs), static_cast<long long>(totals.fatal_ends),
               static_cast<long long>(totals.boxes));
  std::fflush(report);
}

void finding(const std::string& what) {
  std::fprintf(report, "FINDING in %s: %s\n", target.c_str(), what.c_str());
  for (const MESSAGE_BOX_RECORD& box : message_box_log())
    std::fprintf(report, "  box [%s] %s\n", box.caption.c_str(), box.message.c_str());
  std::fflush(report);
  std::abort();
}

// ---- files ----

void write_file(const std::string& path, const void* data, size_t size) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void write_file(const std::string& path, const std::string& bytes) {
  write_file(path, bytes.data(), bytes.size());
}

std::string read_file(const std::string& path) { return test::read_file(path); }

bool file_exists(const std::string& path) { return platform::path_exists(path); }

void write_archive_entry(const std::string& path, const char* entry_name, const std::string& bytes) {
  std::remove(path.c_str());
  ZIP_HANDLE* entry = zopen(path.c_str(), entry_name, ZIP_MODE_APPEND, ZIP_TYPE_SAVED_GAME, ZIP_VERSION_PACKED);
  if (!entry) finding("the scratch archive could not be made");
  zwrite(bytes.data(), 1, static_cast<int32_t>(bytes.size()), entry);
  if (zclose(&entry) != 0) finding("the scratch archive could not be written");
}

void fresh_folder(const std::string& path) {
  platform::remove_tree(path);
  platform::make_folders(path);
}

std::vector<std::string> folder_names(const std::string& path) {
  std::vector<platform::DirectoryEntry> entries;
  std::vector<std::string> names;
  if (!platform::list_folder(path, entries)) return names;
  for (const platform::DirectoryEntry& e : entries)
    if (e.name != "." && e.name != "..") names.push_back(e.name);
  std::sort(names.begin(), names.end());
  return names;
}

// ---- inputs ----

uint8_t INPUT::byte() { return at_ < size_ ? data_[at_++] : 0; }
uint16_t INPUT::u16() {
  uint16_t low = byte();
  return static_cast<uint16_t>(low | byte() << 8);
}
uint32_t INPUT::u32() {
  uint32_t low = u16();
  return low | static_cast<uint32_t>(u16()) << 16;
}
std::string INPUT::rest() {
  std::string bytes(reinterpret_cast<const char*>(data_ + at_), size_ - at_);
  at_ = size_;
  return bytes;
}
void INPUT::skip(size_t count) { at_ += std::min(count, size_ - at_); }

namespace {
std::string take(INPUT& in, size_t count) {
  count = std::min(count, in.left());
  std::string bytes(reinterpret_cast<const char*>(in.here()), count);
  in.skip(count);
  return bytes;
}
void put_le(std::string& out, uint32_t value, int width) {
  for (int i = 0; i < width; ++i) out += static_cast<char>(value >> (8 * i));
}
}  // namespace

std::vector<FILE_PART> bundle_split(INPUT& in) {
  std::vector<FILE_PART> files;
  while (in.left() > 0) {
    FILE_PART part;
    part.name = take(in, in.byte());
    part.bytes = take(in, in.u32());
    files.push_back(std::move(part));
  }
  return files;
}

std::string bundle_join(const std::vector<FILE_PART>& files) {
  std::string out;
  for (const FILE_PART& f : files) {
    out += static_cast<char>(f.name.size());
    out += f.name;
    put_le(out, static_cast<uint32_t>(f.bytes.size()), 4);
    out += f.bytes;
  }
  return out;
}

std::vector<std::string> messages_split(INPUT& in) {
  std::vector<std::string> messages;
  while (in.left() > 0) messages.push_back(take(in, in.u16()));
  return messages;
}

std::string messages_join(const std::vector<std::string>& messages) {
  std::string out;
  for (const std::string& m : messages) {
    put_le(out, static_cast<uint32_t>(m.size()), 2);
    out += m;
  }
  return out;
}

}  // namespace fuzz
