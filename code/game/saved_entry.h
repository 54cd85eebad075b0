#pragma once
// A saved game's entry handled as one block of bytes: gathered in memory and written in one go,
// or read whole and then taken apart from the front. Numbers are held as the machine holds them
// (the entries are little-endian).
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
