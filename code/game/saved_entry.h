#pragma once
// A saved game's entry handled as one block of bytes: gathered in memory and written in one go,
// or read whole and then taken apart from the front. Numbers are held as the machine holds them
// (the entries are little-endian). And what a reader does when it cannot take its entry while a
// saved game is being loaded.
#include <cstddef>
#include <cstdint>
#include <vector>

// The bytes of an entry being written.
struct ENTRY_OUT {
  std::vector<uint8_t> bytes;
  void put(const void* data, size_t length);
  void zeros(size_t length) { bytes.insert(bytes.end(), length, 0); }
  void put_int(int32_t value) { put(&value, 4); }
};

// The bytes of an entry read whole, taken from the front; a take past the end fails and takes
// nothing.
struct ENTRY_IN {
  const uint8_t* at;
  size_t left;
  bool take(void* out, size_t length);
  bool take_int(int32_t& value) { return take(&value, 4); }
};

// Writes the bytes as the entry `name` of the saved game `archive`; false when the entry cannot be
// opened, written or closed.
bool saved_entry_write(const char* archive, const char* name, const std::vector<uint8_t>& bytes);
// Reads the whole entry `name` into `bytes`; false when it cannot be read or holds more than
// `largest` bytes (no entry of that kind can be larger).
bool saved_entry_read(const char* archive, const char* name, size_t largest, std::vector<uint8_t>& bytes);

// Whether the archive holds the entry `name`.
bool saved_entry_exists(const char* archive, const char* name);

// ---- The load of a saved game ----
// While a saved game is being loaded, a reader that cannot take its part says so here instead of
// starting empty: the load then fails, and its one message names the first part reported. `part`
// is an English template in words ("news", "league working file"). Outside a load (a new game, a
// new season) nothing happens and the reader starts empty as before. A game saved before saved
// games carried their digest may lack entries added since: there a missing entry is no damage.
void saved_entry_failed(const char* archive, const char* entry_name, const char* part);
// The same for a working file that the saved game brought into the working folder.
void saved_working_file_failed(const char* file_name, const char* part);

// The load's own side (code/game/load.cpp).
void saved_game_load_begin();
void saved_game_load_end();
// Records "<part> missing" or "<part> damaged", the part given already translated; only the first
// damage of a load is kept.
void saved_game_damaged(const char* translated_part, bool missing);
// The words of the first damage since the load began; null when none.
const char* saved_game_damage();
// The words (translated) of what an archive entry of a saved game holds, or the entry's own name
// when it has none, in `out`.
const char* saved_game_entry_part(const char* entry_name, char* out, size_t out_size);
