// The human managers' user folders and their four recently used files of each kind.
#include <cstdio>
#include <cstring>

#include "code/managers/human_manager.h"
#include "framework/message_box.h"
#include "framework/utils_text.h"

namespace {
using RECENT = char[HUMAN_RECENT_FILES][HUMAN_PATH];

// The kind's recent files; tactics are the active slot's. Print (and anything unknown but the
// search kinds) has none: null with the error box.
RECENT* recent_files(HUMAN_MANAGER_INFO& r, int kind) {
  switch (kind) {
    case FILES_TACTICS:
      return &r.slots[r.active_slot].recent_files;
    case FILES_TRAINING:
      return &r.recent_training;
    case FILES_PRINT:
      ERROR_REPORT();
      return nullptr;
    default:
      return &r.recent_searches;
  }
}

const char* folder_of(HUMAN_MANAGER_INFO& r, int kind) {
  switch (kind) {
    case FILES_TACTICS:
      return r.slots[r.active_slot].folder;
    case FILES_SEARCH:
      return r.search_folder;
    case FILES_TRAINING:
      return r.training_folder;
    default:
      return r.print_folder;
  }
}

// Whether the first `length` bytes of the texts are equal without regard to letter case.
bool same_ignoring_case(const char* a, const char* b, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    if (utils_lower_char(static_cast<unsigned char>(a[i])) !=
        utils_lower_char(static_cast<unsigned char>(b[i]))) {
      return false;
    }
    if (!a[i]) return true;
  }
  return true;
}

// The part of the path after the folder when the file lies directly inside it, else null.
const char* name_inside(const char* path, const char* folder) {
  size_t length = std::strlen(folder);
  if (length == 0 || !same_ignoring_case(path, folder, length)) return nullptr;
  const char* rest = path + length;
  if (folder[length - 1] != '/') {
    if (*rest != '/') return nullptr;
    ++rest;
  }
  return *rest && !std::strchr(rest, '/') ? rest : nullptr;
}
}  // namespace

const char* HUMAN_MANAGER::user_folder(int kind, const STAFF* manager) {
  HUMAN_MANAGER_INFO* r = record(manager);
  return r ? folder_of(*r, kind) : nullptr;
}

int HUMAN_MANAGER::recent_file(int n, char* buffer, int length, bool relative,
                               const STAFF* manager, int kind) {
  HUMAN_MANAGER_INFO* r = record(manager);
  if (!r) return 0;
  if (n < 0 || n >= HUMAN_RECENT_FILES || !buffer || length < HUMAN_PATH) {
    ERROR_REPORT();
    return 0;
  }
  RECENT* files = recent_files(*r, kind);
  if (!files) return 0;
  const char* path = (*files)[n];
  int folder_kind = kind == FILES_TACTICS || kind == FILES_TRAINING ? kind : FILES_SEARCH;
  const char* name = relative ? name_inside(path, folder_of(*r, folder_kind)) : nullptr;
  snprintf(buffer, static_cast<size_t>(length), "%s", name ? name : path);
  return 1;
}

int HUMAN_MANAGER::add_recent_file(const char* path, const STAFF* manager, int kind) {
  HUMAN_MANAGER_INFO* r = record(manager);
  if (!r) return 0;
  RECENT* files = recent_files(*r, kind);
  if (!files || !path) return 0;
  char kept[HUMAN_PATH];
  snprintf(kept, sizeof(kept), "%s", path);  // the path may be one of the entries
  int found = HUMAN_RECENT_FILES - 1;  // not found: the oldest entry drops out
  for (int i = 0; i < HUMAN_RECENT_FILES; ++i) {
    if (same_ignoring_case((*files)[i], kept, HUMAN_PATH)) {
      found = i;
      break;
    }
  }
  std::memmove((*files)[1], (*files)[0], static_cast<size_t>(found) * HUMAN_PATH);
  std::memcpy((*files)[0], kept, HUMAN_PATH);
  return 1;
}
