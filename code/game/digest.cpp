// The digest entry of a saved game: written last by a save from the entries read back, checked
// first by a load against the archive's directory and every entry's bytes.
#include "code/game/digest.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "code/game/general_data.h"
#include "code/game/save_version.h"
#include "code/game/saved_entry.h"
#include "framework/sha256.h"
#include "framework/zipdir.h"

namespace {

constexpr int32_t LAYOUT_VERSION = 1;
constexpr size_t NAME_BYTES = 260;
constexpr int32_t MOST_ENTRIES = 999;

struct ENTRY_DIGEST {
  std::string name;
  int32_t size = 0;
  uint8_t digest[sha256_size] = {};
};

// The entries of the archive's directory in the order stored; false when it cannot be read.
bool directory_of(const char* archive, std::vector<ENTRY_DIGEST>& entries) {
  entries.clear();
  const auto visit = [](void* context, const char* name, int32_t size) {
    auto& list = *static_cast<std::vector<ENTRY_DIGEST>*>(context);
    list.push_back(ENTRY_DIGEST{name, size, {}});
  };
  return zipdir_for_each_entry(archive, visit, &entries) >= 0;
}

// The digest of the entry's bytes; false when it cannot be read whole at its directory size.
bool digest_of(const char* archive, const ENTRY_DIGEST& entry, uint8_t out[sha256_size]) {
  ZIP_HANDLE* handle = zopen(archive, entry.name.c_str(), ZIP_MODE_READ, ZIP_TYPE_SAVED_GAME, ZIP_VERSION_PACKED);
  if (!handle) return false;
  SHA256 digest;
  std::vector<uint8_t> chunk(1 << 16);
  int64_t total = 0;
  int32_t got;
  while ((got = zread(chunk.data(), 1, static_cast<int32_t>(chunk.size()), handle)) > 0) {
    digest.add(chunk.data(), static_cast<size_t>(got));
    total += got;
  }
  const bool whole = !zerror(handle) && total == entry.size;
  zclose(&handle);
  digest.finish(out);
  return whole;
}

bool read_digest_entry(const char* archive, std::vector<ENTRY_DIGEST>& listed) {
  std::vector<uint8_t> bytes;
  constexpr size_t RECORD = NAME_BYTES + 4 + sha256_size;
  if (!saved_entry_read(archive, SAVED_GAME_DIGEST_ENTRY, 8 + RECORD * MOST_ENTRIES, bytes)) return false;
  ENTRY_IN in{bytes.data(), bytes.size()};
  int32_t layout = 0, count = 0;
  if (!in.take_int(layout) || !in.take_int(count) || layout != LAYOUT_VERSION || count < 0 || count > MOST_ENTRIES ||
      in.left != RECORD * static_cast<size_t>(count))
    return false;
  listed.assign(static_cast<size_t>(count), ENTRY_DIGEST{});
  for (ENTRY_DIGEST& entry : listed) {
    char name[NAME_BYTES];
    in.take(name, NAME_BYTES);
    in.take_int(entry.size);
    in.take(entry.digest, sha256_size);
    // A name ends with its terminator and zeros: every byte of the entry counts.
    const char* end = static_cast<const char*>(std::memchr(name, 0, NAME_BYTES));
    const char* last = name + NAME_BYTES;
    if (!end || std::any_of(end, last, [](char c) { return c != 0; })) return false;
    entry.name = name;
  }
  return true;
}

// The damage words of a part, kept for the load's message.
const char* damaged(const std::string& entry_name, bool missing) {
  char part[300];
  saved_game_damaged(saved_game_entry_part(entry_name.c_str(), part, sizeof part), missing);
  return saved_game_damage();
}

bool listed_in(const std::vector<ENTRY_DIGEST>& entries, const std::string& name) {
  for (const ENTRY_DIGEST& entry : entries)
    if (entry.name == name) return true;
  return false;
}

// A game without a digest passes only when its general.dat is of a version before digests.
const char* check_without_digest(const char* archive) {
  int32_t version = 0;
  if (!general_data_stored_version(archive, version)) return damaged("general.dat", false);
  const int64_t magnitude = version < 0 ? -int64_t{version} : int64_t{version};
  return magnitude >= SAVE_DIGEST_VERSION ? damaged(SAVED_GAME_DIGEST_ENTRY, true) : nullptr;
}

}  // namespace

bool saved_game_digest_write(const char* archive) {
  std::vector<ENTRY_DIGEST> entries;
  if (!directory_of(archive, entries) || entries.size() > MOST_ENTRIES) return false;
  ENTRY_OUT out;
  out.put_int(LAYOUT_VERSION);
  out.put_int(static_cast<int32_t>(entries.size()));
  for (ENTRY_DIGEST& entry : entries) {
    if (!digest_of(archive, entry, entry.digest)) return false;
    char name[NAME_BYTES] = {};
    std::memcpy(name, entry.name.c_str(), entry.name.size() < NAME_BYTES ? entry.name.size() : NAME_BYTES - 1);
    out.put(name, NAME_BYTES);
    out.put_int(entry.size);
    out.put(entry.digest, sha256_size);
  }
  return saved_entry_write(archive, SAVED_GAME_DIGEST_ENTRY, out.bytes);
}

const char* saved_game_digest_check(const char* archive) {
  std::vector<ENTRY_DIGEST> directory, listed;
  if (!directory_of(archive, directory)) return damaged(SAVED_GAME_DIGEST_ENTRY, false);
  if (!listed_in(directory, SAVED_GAME_DIGEST_ENTRY)) return check_without_digest(archive);
  // The digest is the last entry and lists every other one in the order stored.
  if (directory.back().name != SAVED_GAME_DIGEST_ENTRY || !read_digest_entry(archive, listed))
    return damaged(SAVED_GAME_DIGEST_ENTRY, false);
  directory.pop_back();
  // Fewer entries than listed: the first listed one the archive lacks is missing.
  if (directory.size() < listed.size())
    for (const ENTRY_DIGEST& entry : listed)
      if (!listed_in(directory, entry.name)) return damaged(entry.name, true);
  // Otherwise the first entry that differs from the list (one the list does not know, or the
  // entry the list names in its place) is damaged.
  for (size_t i = 0; i < directory.size(); ++i)
    if (i >= listed.size() || directory[i].name != listed[i].name || directory[i].size != listed[i].size)
      return damaged(i >= listed.size() || !listed_in(listed, directory[i].name) ? directory[i].name : listed[i].name,
                     false);
  if (directory.size() != listed.size()) return damaged(SAVED_GAME_DIGEST_ENTRY, false);
  for (const ENTRY_DIGEST& entry : listed) {
    uint8_t digest[sha256_size];
    if (!digest_of(archive, entry, digest) || std::memcmp(digest, entry.digest, sha256_size) != 0)
      return damaged(entry.name, false);
  }
  return nullptr;
}
