// Folder keys and paths with the working folder, file copies and deletions, configuration lines,
// case-blind text tests, the version text and the clock.
#include "framework/utils.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/game_entry.h"
#include "framework/message_box.h"
#include "platform/files.h"
#include "platform/system.h"

namespace {

struct FOLDER_KEY {
  const char* key;
  const char* folder;  // "" for the current folder
};

constexpr FOLDER_KEY folder_keys[] = {
    {"VQ_DATA", "data"},         {"KZ3_DATA", "data"},         {"KZ3_TEMP", ""},
    {"KZ3_DEBUG", ""},           {"KZ3_PREFS", ""},            {"KZ3_TACTICS", "data"},
    {"KZ3_TRAINING", "training"}, {"KZ3_HISTORY", "history"}, {"KZ3_PICTURES", "pictures"},
    {"KZ3_SOUNDS", "sounds"},    {"KZ3_HELP", "help"},         {"KZ3_QSTART", "qstart"},
};

// Large enough for any folder the system can hold plus a squeezed name.
char shared_path[4096 + 256 + 2];
std::string working_folder;
// The process that made the working folder: a copy of the process (a child forked by a test)
// makes a folder of its own and never removes its parent's.
int working_folder_owner = 0;
constexpr const char* working_folder_prefix = "tarvello-work-";

// The unfinished file, guarded: the thread that takes a terminating signal removes it.
std::mutex unfinished_lock;
std::string unfinished_file;

}  // namespace

const char* utils_working_folder() {
  if (working_folder_owner != platform::process_id()) working_folder.clear();
  if (working_folder.empty()) {
    working_folder = platform::make_owned_temp_folder(working_folder_prefix);
    working_folder_owner = platform::process_id();
  }
  return working_folder.c_str();
}

void utils_remove_working_folder() {
  if (working_folder.empty()) return;
  if (working_folder_owner == platform::process_id()) platform::remove_tree(working_folder);
  working_folder.clear();
}

void utils_remove_orphaned_working_folders() { platform::remove_orphaned_temp_folders(working_folder_prefix); }

void utils_set_unfinished_file(const char* path) {
  std::lock_guard<std::mutex> guard(unfinished_lock);
  unfinished_file = path ? path : "";
}

void utils_remove_leftovers() {
  utils_remove_working_folder();
  // Last, so that a save still running meanwhile cannot bring the file back before the end.
  std::lock_guard<std::mutex> guard(unfinished_lock);
  if (!unfinished_file.empty()) platform::remove_file(unfinished_file);
  unfinished_file.clear();
}

const char* utils_folder_for_key(const char* key) {
  if (!key) return nullptr;
  if (!command_line_has("-ignoreenv")) {
    const char* value = platform::get_env(key);
    if (value) return value;
  }
  if (utils_equal_ignoring_case(key, "KZ3_TEMP")) return utils_working_folder();
  for (const FOLDER_KEY& entry : folder_keys) {
    if (utils_equal_ignoring_case(entry.key, key)) return entry.folder;
  }
  return nullptr;
}

void utils_squeeze_file_name(const char* file_name, char* out) {
  size_t length = std::strlen(file_name);
  if (length < 256) {
    std::memcpy(out, file_name, length + 1);
    return;
  }
  std::string squeezed;
  for (const char* p = file_name; *p; ++p) {
    if (*p != ' ') squeezed += *p;
  }
  if (squeezed.size() >= 255) squeezed = squeezed.substr(0, 247) + (file_name + length - 8);
  std::memcpy(out, squeezed.c_str(), squeezed.size() + 1);
}

const char* utils_make_path(const char* key, const char* file_name) {
  char name[256];
  utils_squeeze_file_name(file_name ? file_name : "", name);
  const char* folder = utils_folder_for_key(key);
  if (folder && *folder) {
    std::snprintf(shared_path, sizeof(shared_path), "%s/%s", folder, name);
  } else {
    std::snprintf(shared_path, sizeof(shared_path), "%s", name);
  }
  std::string resolved = platform::resolve_case(shared_path);
  std::snprintf(shared_path, sizeof(shared_path), "%s", resolved.c_str());
  return shared_path;
}

int get_user_folder(const char* name, char* out, size_t out_size) {
  std::string folder = platform::current_folder();
  if (folder.empty() || folder.back() != '/') folder += '/';
  folder += name ? name : "";
  if (folder.size() >= out_size) {
    error_report("utils.cpp", 652);
    return 0;
  }
  std::memcpy(out, folder.c_str(), folder.size() + 1);
  // Another game on this machine may make the same folder between the test and the making.
  if (utils_folder_exists(out) || platform::make_folder(folder) || utils_folder_exists(out)) return 1;
  error_report("utils.cpp", 652);
  return 0;
}

int utils_folder_exists(const char* path) {
  if (!path) {
    error_report("utils.cpp", 669);
    return 0;
  }
  if (!*path) {
    error_report("utils.cpp", 676);
    return 0;
  }
  std::string copy = path;
  if (copy.size() > 1 && copy.back() == '/') copy.pop_back();
  return platform::is_folder(copy) ? 1 : 0;
}

int utils_file_exists(const char* path) { return path && platform::path_exists(path) ? 1 : 0; }

namespace {
struct FILE_CLOSER {
  void operator()(FILE* file) const {
    if (file) std::fclose(file);
  }
};
using FILE_HANDLE = std::unique_ptr<FILE, FILE_CLOSER>;

bool copy_contents(FILE* source, FILE* target) {
  std::vector<char> buffer(1 << 16);
  for (;;) {
    size_t count = std::fread(buffer.data(), 1, buffer.size(), source);
    if (count > 0 && std::fwrite(buffer.data(), 1, count, target) != count) return false;
    if (count < buffer.size()) return !std::ferror(source);
  }
}
}  // namespace

int utils_copy_file(const char* source, const char* target) {
  // A copy onto the file itself would empty it before a byte is read.
  if (!source || !target || platform::same_file(source, target)) return 0;
  FILE_HANDLE in(std::fopen(source, "rb"));
  if (!in) return 0;
  FILE* out = std::fopen(target, "wb");
  if (!out) return 0;
  bool copied = copy_contents(in.get(), out);
  copied = std::fclose(out) == 0 && copied;
  if (!copied) platform::remove_file(target);
  return copied ? 1 : 0;
}

void utils_delete_temp_files(const char* pattern) {
  // Only the game's working folder is ever searched; each match is deleted once, so a file that
  // cannot be deleted cannot keep the loop going.
  const char* folder = utils_folder_for_key("KZ3_TEMP");
  // Without a working folder there is nothing of the game's to delete: never another folder.
  if (!folder || !*folder) return;
  std::string base = folder;
  std::vector<platform::DirectoryEntry> entries;
  if (!pattern || !platform::list_folder(base, entries)) return;
  for (const platform::DirectoryEntry& entry : entries) {
    if (!entry.is_folder && platform::wildcard_match(pattern, entry.name.c_str())) {
      platform::remove_file(base + "/" + entry.name);
    }
  }
}

int utils_read_config_line(FILE* file, char* out, size_t out_size) {
  if (!file || !out || out_size == 0) return 0;
  size_t length = 0;
  bool gathered = false;  // counts bytes dropped from an overlong line too
  int byte;
  while ((byte = std::fgetc(file)) != EOF) {
    if (!gathered && (byte == '\t' || byte == '\r' || byte == ' ')) continue;
    if (byte == '\n') {
      if (gathered) break;
      continue;
    }
    if (byte == '#') {
      while ((byte = std::fgetc(file)) != EOF && byte != '\n') {
      }
      continue;
    }
    gathered = true;
    if (length + 1 < out_size) out[length++] = static_cast<char>(byte);
  }
  out[length] = '\0';
  return gathered ? 1 : 0;
}

namespace {

char lower_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool utils_starts_ignoring_case(const char* text, const char* prefix) {
  for (; *prefix; ++text, ++prefix) {
    if (lower_ascii(*text) != lower_ascii(*prefix)) return false;
  }
  return true;
}

bool utils_equal_ignoring_case(const char* first, const char* second) {
  return utils_starts_ignoring_case(first, second) && first[std::strlen(second)] == '\0';
}

bool utils_is_plain_file_name(const char* name) {
  return name && *name && !std::strpbrk(name, "/\\:") && !std::strstr(name, "..") &&
         std::strcmp(name, ".") != 0;
}

void utils_trim_control_chars(char* text) {
  if (!text) {
    error_report("utils.cpp", 399);
    return;
  }
  auto is_control = [](char c) { return static_cast<unsigned char>(c) < 32; };
  size_t start = 0;
  while (text[start] && is_control(text[start])) ++start;
  size_t length = std::strlen(text + start);
  std::memmove(text, text + start, length + 1);
  while (length > 0 && is_control(text[length - 1])) text[--length] = '\0';
}

void utils_swap_memory(void* first, void* second, size_t length) {
  if (!first) {
    error_report("utils.cpp", 363);
    return;
  }
  if (!second) {
    error_report("utils.cpp", 370);
    return;
  }
  auto* a = static_cast<unsigned char*>(first);
  auto* b = static_cast<unsigned char*>(second);
  for (size_t i = 0; i < length; ++i) {
    unsigned char byte = a[i];
    a[i] = b[i];
    b[i] = byte;
  }
}

const char* utils_version_text() { return "3.9.65"; }

uint32_t utils_clock() { return platform::clock_ms(); }
