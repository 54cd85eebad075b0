// A saved game's entry as one block of bytes: gathered and written in one go, read whole and
// taken apart from the front; and the record of the damage a load finds.
#include "code/game/saved_entry.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "code/game/save_version.h"
#include "framework/lang_format.h"
#include "framework/utils.h"
#include "framework/zipdir.h"
#include "platform/files.h"

namespace {
// The load under way and the words of its first damage ("" none).
bool loading = false;
std::string first_damage;

// Words for the entries of a saved game, by name (the first pattern that matches).
struct ENTRY_PART {
  const char* pattern;
  const char* part;
};
constexpr ENTRY_PART entry_parts[] = {
    {"general.dat", "game data"},
    {"digest.dat", "list of entries"},
    {"index.dat", "database"},
    {"news.dat", "news"},
    {"notes.dat", "notes"},
    {"human_manager.dat", "human managers"},
    {"tactics.dat", "tactics"},
    {"fog.dat", "fog of war"},
    {"match_stats.dat", "match store"},
    {"squad_manager.dat", "squad numbers"},
    {"people.dat", "people"},
    {"off.dat", "officials"},
    {"simulated_stats.dat", "simulated statistics"},
    {"fifa_transfer_rules.zip", "transfer rules"},
    {"transfer.dat", "transfers"},
    {"contract.dat", "contracts"},
    {"injury.dat", "injuries"},
    {"injury_history.tmp", "injury history"},
    {"discipline.dat", "discipline"},
    {"awol.dat", "absences"},
    {"dispute.dat", "disputes"},
    {"retire.dat", "retirements"},
    {"media.dat", "media"},
    {"training.dat", "training"},
    {"ban_history.tmp", "ban history"},
    {"finance.dat", "finances"},
    {"Stadium.tmp", "stadiums"},
    {"Friendly.tmp", "friendlies"},
    {"club_dates.tmp", "fixture calendar"},
    {"fixtures_*.tmp", "fixture calendar"},
    {"comp_*.tmp", "competition working file"},
    {"*events*.tmp", "match event log"},
    // The database's tables, named by its index.
    {"*.dat", "database"},
};

// A missing part counts in a game saved with its digest; a damaged one always.
void failed(const char* part, bool missing) {
  if (!loading || (missing && save_version_magnitude() < SAVE_DIGEST_VERSION)) return;
  char words[200];
  saved_game_damaged(lang_format(words, part), missing);
}
}  // namespace

bool saved_entry_exists(const char* archive, const char* name) {
  ZIP_HANDLE* entry = archive ? zopen(archive, name, ZIP_MODE_READ, ZIP_TYPE_SAVED_GAME, ZIP_VERSION_PACKED) : nullptr;
  const bool exists = entry != nullptr;
  zclose(&entry);
  return exists;
}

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

void saved_entry_failed(const char* archive, const char* entry_name, const char* part) {
  if (loading) failed(part, !saved_entry_exists(archive, entry_name));
}

void saved_working_file_failed(const char* file_name, const char* part) {
  if (loading) failed(part, !platform::path_exists(utils_make_path("KZ3_TEMP", file_name)));
}

void saved_game_load_begin() {
  loading = true;
  first_damage.clear();
}

void saved_game_load_end() { loading = false; }

void saved_game_damaged(const char* translated_part, bool missing) {
  if (!first_damage.empty()) return;
  char words[300];
  first_damage = missing ? lang_format(words, "<%s - part of a saved game> missing", translated_part)
                         : lang_format(words, "<%s - part of a saved game> damaged", translated_part);
}

const char* saved_game_damage() { return first_damage.empty() ? nullptr : first_damage.c_str(); }

const char* saved_game_entry_part(const char* entry_name, char* out, size_t out_size) {
  for (const ENTRY_PART& entry : entry_parts)
    if (platform::wildcard_match(entry.pattern, entry_name)) return lang_format(out, out_size, entry.part);
  std::snprintf(out, out_size, "%s", entry_name);
  return out;
}
