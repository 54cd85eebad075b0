// The hall of fame's tables of best careers: adding an entry in order, the group names, and the
// file kept in the history folder, with its text export and the merge of another file.
#include "code/managers/hall_of_fame.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "code/comp/key_nation.h"
#include "code/database/db_world_records.h"
#include "framework/date.h"
#include "platform/files.h"
#include "framework/utils.h"

HALL_OF_FAME* hall_of_fame = nullptr;

namespace {
constexpr char MAGIC[4] = {'K', 'Z', 'H', 'F'};
constexpr int32_t FILE_VERSION = 1;
constexpr size_t HEADER_SIZE = 8;
constexpr size_t FILE_SIZE = HEADER_SIZE + sizeof(HALL_OF_FAME_ENTRY) * HALL_OF_FAME_GROUPS * HALL_OF_FAME_ENTRIES;

bool valid_group(int group) { return group >= 0 && group < HALL_OF_FAME_GROUPS; }

void copy_text(char* out, size_t size, const char* text) { std::snprintf(out, size, "%s", text ? text : ""); }

// A read entry: a used one with terminated texts, or none.
bool sound_entry(HALL_OF_FAME_ENTRY& e) {
  if (e.used != 1) return false;
  e.name[sizeof e.name - 1] = 0;
  e.second_text[sizeof e.second_text - 1] = 0;
  return true;
}

bool read_file(const char* path, std::vector<uint8_t>& bytes) {
  std::FILE* file = path ? std::fopen(path, "rb") : nullptr;
  if (!file) return false;
  bytes.resize(FILE_SIZE + 1);
  const size_t read = std::fread(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  if (read != FILE_SIZE || std::memcmp(bytes.data(), MAGIC, 4) != 0) return false;
  int32_t version = 0;
  std::memcpy(&version, bytes.data() + 4, 4);
  return version == FILE_VERSION;
}

const HALL_OF_FAME_ENTRY* file_entry(const std::vector<uint8_t>& bytes, int group, int position) {
  return reinterpret_cast<const HALL_OF_FAME_ENTRY*>(bytes.data() + HEADER_SIZE) + group * HALL_OF_FAME_ENTRIES +
         position;
}
}  // namespace

HALL_OF_FAME::HALL_OF_FAME() { std::memset(tables_, 0, sizeof tables_); }

const HALL_OF_FAME_ENTRY* HALL_OF_FAME::entry(int group, int position) const {
  if (!valid_group(group) || position < 0 || position >= HALL_OF_FAME_ENTRIES) return nullptr;
  const HALL_OF_FAME_ENTRY& e = tables_[group][position];
  return e.used ? &e : nullptr;
}

bool HALL_OF_FAME::add(int group, const char* name, const char* second_text, const DATE& date, int32_t points) {
  if (!valid_group(group)) return false;
  HALL_OF_FAME_ENTRY* table = tables_[group];
  int place = 0;
  while (place < HALL_OF_FAME_ENTRIES && table[place].used && table[place].points >= points) ++place;
  if (place == HALL_OF_FAME_ENTRIES) return false;
  std::memmove(&table[place + 1], &table[place], sizeof(HALL_OF_FAME_ENTRY) * (HALL_OF_FAME_ENTRIES - place - 1));
  HALL_OF_FAME_ENTRY& e = table[place];
  std::memset(&e, 0, sizeof e);
  copy_text(e.name, sizeof e.name, name);
  copy_text(e.second_text, sizeof e.second_text, second_text);
  e.points = points;
  e.day = date.day;
  e.year = date.year;
  e.used = 1;
  return true;
}

void HALL_OF_FAME::group_name(int group, char* out, int size) const {
  if (!out || size <= 0) return;
  const NATION* nation = group > 0 && group < HALL_OF_FAME_GROUPS && key_nation_is_set_up()
                             ? key_nation_table[KEY_NATION_FIRST_NATION + group - 1].nation
                             : nullptr;
  if (group == 0) std::snprintf(out, static_cast<size_t>(size), "World");
  else if (nation) std::snprintf(out, static_cast<size_t>(size), "%s", nation->name);
  else std::snprintf(out, static_cast<size_t>(size), "Nation %d", group);
}

void HALL_OF_FAME::sorted_groups(int out[HALL_OF_FAME_GROUPS]) const {
  std::vector<std::pair<std::string, int>> named;
  for (int g = 1; g < HALL_OF_FAME_GROUPS; ++g) {
    char name[60];
    group_name(g, name, sizeof name);
    named.emplace_back(name, g);
  }
  std::stable_sort(named.begin(), named.end());
  out[0] = 0;
  for (int i = 0; i < HALL_OF_FAME_GROUPS - 1; ++i) out[i + 1] = named[static_cast<size_t>(i)].second;
}

bool HALL_OF_FAME::export_text(const char* path) const {
  std::FILE* file = path ? std::fopen(path, "w") : nullptr;
  if (!file) return false;
  for (int g = 0; g < HALL_OF_FAME_GROUPS; ++g) {
    char name[60];
    group_name(g, name, sizeof name);
    std::fprintf(file, "%s\n", name);
    for (int p = 0; p < HALL_OF_FAME_ENTRIES; ++p) {
      const HALL_OF_FAME_ENTRY* e = entry(g, p);
      if (!e) break;
      const DATE date = DATE::from_day_of_year(e->day, e->year);
      std::fprintf(file, "%3d  %s  %s  %d/%d/%d  %ld\n", p + 1, e->name, e->second_text, date.day_of_month(),
                   date.month() + 1, date.year, static_cast<long>(e->points));
    }
    std::fprintf(file, "\n");
  }
  return std::fclose(file) == 0;
}

bool HALL_OF_FAME::merge(const char* path) {
  std::vector<uint8_t> bytes;
  if (!read_file(path, bytes)) return false;
  for (int g = 0; g < HALL_OF_FAME_GROUPS; ++g) {
    for (int p = 0; p < HALL_OF_FAME_ENTRIES; ++p) {
      HALL_OF_FAME_ENTRY e;
      std::memcpy(&e, file_entry(bytes, g, p), sizeof e);
      if (!sound_entry(e)) break;
      add(g, e.name, e.second_text, DATE::from_day_of_year(e.day, e.year), e.points);
    }
  }
  return true;
}

bool HALL_OF_FAME::load(const char* path) {
  std::vector<uint8_t> bytes;
  if (!read_file(path, bytes)) return false;
  std::memset(tables_, 0, sizeof tables_);
  for (int g = 0; g < HALL_OF_FAME_GROUPS; ++g) {
    for (int p = 0; p < HALL_OF_FAME_ENTRIES; ++p) {
      HALL_OF_FAME_ENTRY e;
      std::memcpy(&e, file_entry(bytes, g, p), sizeof e);
      if (!sound_entry(e)) break;
      tables_[g][p] = e;
    }
  }
  return true;
}

bool HALL_OF_FAME::save(const char* path) const {
  if (!path) return false;
  std::vector<uint8_t> bytes(HEADER_SIZE);
  std::memcpy(bytes.data(), MAGIC, 4);
  std::memcpy(bytes.data() + 4, &FILE_VERSION, 4);
  const auto* data = reinterpret_cast<const uint8_t*>(tables_);
  bytes.insert(bytes.end(), data, data + sizeof tables_);
  return platform::write_file_atomically(path, bytes.data(), bytes.size());
}

const char* hall_of_fame_path() {
  static std::string path;
  const char* folder = utils_folder_for_key("KZ3_HISTORY");
  path = folder && *folder ? std::string(folder) + "/" + HALL_OF_FAME_FILE : std::string(HALL_OF_FAME_FILE);
  return path.c_str();
}

void hall_of_fame_create() {
  if (hall_of_fame) return;
  hall_of_fame = new HALL_OF_FAME();
  hall_of_fame->load(hall_of_fame_path());
}

void hall_of_fame_free() {
  delete hall_of_fame;
  hall_of_fame = nullptr;
}
