// The settings file's Key=Value lines: where the file lies, and a value read or written, keys
// compared without regard to case.
#include "platform/settings.h"

#include <strings.h>

#include <fstream>
#include <vector>

#include "platform/files.h"
#include "platform/system.h"

namespace platform {

namespace {
struct Entry {
  std::string key;
  std::string value;
};

std::string trim(const std::string& text) {
  size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

std::vector<Entry> read_entries(const std::string& path) {
  std::vector<Entry> entries;
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) {
    std::string text = trim(line);
    if (text.empty() || text[0] == '#') continue;
    size_t equals = text.find('=');
    if (equals == std::string::npos) continue;
    entries.push_back({trim(text.substr(0, equals)), trim(text.substr(equals + 1))});
  }
  return entries;
}
}  // namespace

std::string settings_path() {
  const char* path = get_env("KZ_SETTINGS");
  if (path && *path) return path;
  const char* config = get_env("XDG_CONFIG_HOME");
  std::string folder;
  if (config && *config) {
    folder = config;
  } else {
    const char* home = get_env("HOME");
    folder = std::string(home && *home ? home : ".") + "/.config";
  }
  return folder + "/tarvello-01-02/settings.cfg";
}

std::string settings_get(const std::string& key, const std::string& fallback) {
  for (const Entry& entry : read_entries(settings_path())) {
    if (strcasecmp(entry.key.c_str(), key.c_str()) == 0) return entry.value;
  }
  return fallback;
}

bool settings_set(const std::string& key, const std::string& value) {
  std::string path = settings_path();
  std::vector<Entry> entries = read_entries(path);
  bool found = false;
  for (Entry& entry : entries) {
    if (strcasecmp(entry.key.c_str(), key.c_str()) == 0) {
      entry.value = value;
      found = true;
    }
  }
  if (!found) entries.push_back({key, value});
  std::string text;
  for (const Entry& entry : entries) text += entry.key + "=" + entry.value + "\n";
  size_t slash = path.rfind('/');
  if (slash != std::string::npos) make_folders(path.substr(0, slash));
  return write_file_atomically(path, text.data(), text.size());
}

}  // namespace platform
