// Wildcard searches of a folder that step through its files or its folders, over the platform's
// directory listing.
#include "framework/directory_search.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/files.h"

struct FILE_SEARCH_STATE {
  std::vector<platform::DirectoryEntry> entries;
  std::string pattern;
  size_t position = 0;
};

FILE_SEARCH::~FILE_SEARCH() { find_file_close(*this); }

namespace {
bool wanted(const platform::DirectoryEntry& entry, int kind) {
  if (kind == 16) return entry.is_folder;
  if (kind == 0) return !entry.is_folder;
  return false;
}

int step(FILE_SEARCH& search) {
  FILE_SEARCH_STATE& state = *search.state;
  while (state.position < state.entries.size()) {
    const platform::DirectoryEntry& entry = state.entries[state.position++];
    if (!wanted(entry, search.kind) ||
        !platform::wildcard_match(state.pattern.c_str(), entry.name.c_str())) {
      continue;
    }
    search.size = static_cast<int32_t>(entry.size > INT32_MAX ? INT32_MAX : entry.size);
    search.attributes = entry.is_folder ? FILE_ATTRIBUTE_FOLDER : 0;
    size_t length = entry.name.size() < 255 ? entry.name.size() : 255;
    std::memcpy(search.name, entry.name.c_str(), length);
    search.name[length] = '\0';
    return 0;
  }
  return -1;
}
}  // namespace

int find_file_first(const char* wildcard_path, FILE_SEARCH& search, int kind) {
  find_file_close(search);
  search.kind = kind;
  std::string path = wildcard_path ? wildcard_path : "";
  size_t slash = path.find_last_of('/');
  std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  auto* state = new FILE_SEARCH_STATE;
  state->pattern = slash == std::string::npos ? path : path.substr(slash + 1);
  bool any_match = false;
  if (platform::list_folder(folder, state->entries)) {
    for (const auto& entry : state->entries) {
      any_match = any_match || platform::wildcard_match(state->pattern.c_str(), entry.name.c_str());
    }
  }
  if (!any_match) {
    // The system search would not start: no match at all, or no such folder.
    delete state;
    return -1;
  }
  search.state = state;
  search.handle = 0;
  return step(search);
}

int find_file_next(FILE_SEARCH& search) {
  if (search.handle == -1 || !search.state) return -1;
  return step(search);
}

int find_file_close(FILE_SEARCH& search) {
  if (search.handle == -1) return -1;
  delete search.state;
  search.state = nullptr;
  search.handle = -1;
  return 0;
}
