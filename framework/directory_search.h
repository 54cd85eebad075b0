#pragma once
// Wildcard searches of a folder that return only files or only folders.
#include <cstdint>

struct FILE_SEARCH_STATE;

struct FILE_SEARCH {
  int32_t handle = -1;  // -1 while no search is open
  int32_t size = 0;
  uint32_t attributes = 0;  // 16 = folder
  char name[256] = {};      // at most 255 characters, always terminated
  int32_t kind = 0;         // 0 files only, 16 folders only

  FILE_SEARCH() = default;
  ~FILE_SEARCH();
  FILE_SEARCH(const FILE_SEARCH&) = delete;
  FILE_SEARCH& operator=(const FILE_SEARCH&) = delete;

  FILE_SEARCH_STATE* state = nullptr;
};

constexpr uint32_t FILE_ATTRIBUTE_FOLDER = 16;

// Starts a search for the wildcard path ("folder/pattern"); 0 when an entry of the kind was found,
// -1 otherwise (the search stays open until closed when the folder could be read).
int find_file_first(const char* wildcard_path, FILE_SEARCH& search, int kind);
int find_file_next(FILE_SEARCH& search);
// 0 when a search was open and is now closed, -1 when none was open.
int find_file_close(FILE_SEARCH& search);
