// A saved game's entry as one block of bytes: gathered and written in one go, read whole and
// taken apart from the front.
#include "code/game/saved_entry.h"

#include <cstring>

#include "framework/zipdir.h"

void ENTRY_OUT::put(const void* data, size_t length) {
  const uint8_t* p = static_cast<const uint8_t*>(data);
  bytes.insert(bytes.end(), p, p + length);
}

bool ENTRY_IN::take(void* out, size_t length) {
  if (length > left) return false;
  std::memcpy(out, at, length);
  at += length;
  left -= length;
  return true;
}

bool saved_entry_write(const char* archive, const char* name, const std::vector<uint8_t>& bytes) {
  ZIP_HANDLE* entry = zopen(archive, name, ZIP_MODE_APPEND, ZIP_TYPE_SAVED_GAME, ZIP_VERSION_PACKED);
  if (!entry) return false;
  int32_t size = static_cast<int32_t>(bytes.size());
  bool written = zwrite(bytes.data(), 1, size, entry) == size;
  bool closed = zclose(&entry) == 0;
  return written && closed;
}

bool saved_entry_read(const char* archive, const char* name, size_t largest, std::vector<uint8_t>& bytes) {
  ZIP_HANDLE* entry = zopen(archive, name, ZIP_MODE_READ, ZIP_TYPE_SAVED_GAME, ZIP_VERSION_PACKED);
  if (!entry) return false;
  uint8_t chunk[65536];
  int32_t got;
  while ((got = zread(chunk, 1, sizeof(chunk), entry)) > 0 && bytes.size() <= largest) {
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  bool whole = !zerror(entry) && bytes.size() <= largest;
  zclose(&entry);
  return whole;
}
