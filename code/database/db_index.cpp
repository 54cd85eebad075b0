// index.dat: the directory of the database's tables, and the table versions each type takes.
#include <cstring>

#include "code/database/db_files.h"
#include "code/database/db_stream.h"
#include "framework/message_box.h"

DB_DIRECTORY_ENTRY db_directory[DB_DIRECTORY_ENTRIES] = {};
int32_t db_spare_comp_count = 0;
int32_t db_added_count = 0;
std::vector<int32_t> db_club_remap;
int32_t db_name_language = -1;

namespace {

constexpr int RESERVED_BYTES = 460;

// Stored record sizes of each table type in versions 1 and 2 (0: not accepted) and the error code
// of a refused version.
struct TYPE_RULE {
  int16_t version1_size;
  int16_t version2_size;
  int16_t error_code;
};
constexpr TYPE_RULE type_rules[DB_TABLE_TYPES] = {
    {577, 581, 645},   // 0 clubs
    {577, 581, 645},   // 1 national sides
    {58, 0, 1801},     // 2 colours
    {198, 0, 300},     // 3 continents
    {0, 290, 355},     // 4 nations
    {78, 0, 573},      // 5 stadiums
    {157, 110, 826},   // 6 staff: old staff records in version 1
    {43, 0, 1738},     // 7 officials
    {0, 0, 0},         // 8 preferences of older directories, never read
    {65, 68, 1007},    // 9 non-players
    {67, 70, 1146},    // 10 players
    {0, 101, 1592},    // 11 awards
    {104, 107, 1449},  // 12 club competitions
    {60, 0, 1850},     // 13 first names
    {60, 0, 1850},     // 14 second names
    {60, 0, 1850},     // 15 common names
    {104, 107, 1449},  // 16 nation competitions
    {17, 0, 1394},     // 17 staff history
    {58, 0, 1677},     // 18 award history
    {26, 0, 1541},     // 19 club competition history
    {26, 0, 1541},     // 20 nation competition history
    {56, 56, 519},     // 21 cities: both versions alike
    {52, 0, 1337},     // 22 preferences
};

bool valid_type(int32_t type) { return type >= 0 && type < DB_TABLE_TYPES; }

// An entry the loader uses: a terminated plain file name, a known type, no negative numbers.
bool entry_valid(const DB_DIRECTORY_ENTRY& entry) {
  if (!valid_type(entry.type)) return false;
  if (entry.type == DB_TYPE_OLD_PREFERENCES) return true;  // never opened
  if (!std::memchr(entry.file_name, 0, sizeof(entry.file_name))) return false;
  if (!db_plain_name(entry.file_name, sizeof(entry.file_name) - 1)) return false;
  return entry.count >= 0 && entry.offset >= 0;
}

bool directory_valid(const DB_INDEX& index) {
  bool seen[DB_TABLE_TYPES] = {};
  for (const DB_DIRECTORY_ENTRY& entry : index.directory) {
    if (!entry_valid(entry)) return false;
    if (entry.type == DB_TYPE_OLD_PREFERENCES) continue;
    if (seen[entry.type]) return false;  // each table is stored once
    seen[entry.type] = true;
  }
  return true;
}

int64_t club_total(const DB_INDEX& index) {
  int64_t total = 0;
  for (int32_t type : {DB_TYPE_CLUBS, DB_TYPE_NATIONAL_SIDES}) {
    if (const DB_DIRECTORY_ENTRY* entry = db_index_entry(index, type)) total += entry->count;
  }
  return total;
}

// The part after the saved flag: reserved bytes, the club remap and the name language.
bool read_saved_part(DB_STREAM& stream, DB_INDEX& index) {
  uint8_t reserved[RESERVED_BYTES];
  int32_t length = 0;
  if (!db_read_exact(stream, reserved, sizeof(reserved)) ||
      !db_read_exact(stream, &length, sizeof(length)))
    return false;
  index.has_club_remap = length != -1;
  if (index.has_club_remap) {
    if (length < 0 || length != club_total(index)) return false;
    int64_t left = stream.size() - stream.position();
    if (static_cast<int64_t>(length) * 4 > left) return false;
    index.club_remap.resize(static_cast<size_t>(length));
    if (!db_read_exact(stream, index.club_remap.data(), index.club_remap.size() * 4)) return false;
  }
  return db_read_exact(stream, &index.name_language, sizeof(index.name_language));
}

}  // namespace

int32_t db_record_size(int32_t type, int32_t version) {
  if (!valid_type(type)) return 0;
  if (version == 1) return type_rules[type].version1_size;
  if (version == 2) return type_rules[type].version2_size;
  return 0;
}

int32_t db_written_version(int32_t type) {
  return valid_type(type) && type_rules[type].version2_size ? 2 : 1;
}

void db_refuse_version(int32_t type) {
  error_report("Db_files.cpp", valid_type(type) ? type_rules[type].error_code : 0);
}

const DB_DIRECTORY_ENTRY* db_index_entry(const DB_INDEX& index, int32_t type) {
  for (const DB_DIRECTORY_ENTRY& entry : index.directory) {
    if (entry.type == type) return &entry;
  }
  return nullptr;
}

bool db_index_read(DB_LOCATION& location, DB_INDEX& index) {
  index = DB_INDEX();
  std::unique_ptr<DB_STREAM> stream = db_open_read(location, DB_INDEX_FILE);
  if (!stream) return false;
  bool ok = db_read_exact(*stream, &index.spare_comp_count, sizeof(index.spare_comp_count)) &&
            db_read_exact(*stream, &index.added_count, sizeof(index.added_count)) &&
            db_read_exact(*stream, index.directory, sizeof(index.directory)) &&
            db_read_exact(*stream, &index.saved, sizeof(index.saved));
  ok = ok && index.spare_comp_count >= 0 && index.spare_comp_count <= DB_SPARE_COMPS &&
       (index.added_count == 0 || index.added_count == DB_HUMAN_MANAGERS) &&
       directory_valid(index);
  if (ok && index.saved) ok = read_saved_part(*stream, index);
  stream->close();
  if (!ok) index = DB_INDEX();
  return ok;
}

bool db_index_write(DB_LOCATION& location, const DB_INDEX& index) {
  std::unique_ptr<DB_STREAM> stream = db_open_write(location, DB_INDEX_FILE);
  if (!stream) return false;
  bool ok = stream->write(&index.spare_comp_count, sizeof(index.spare_comp_count)) &&
            stream->write(&index.added_count, sizeof(index.added_count)) &&
            stream->write(index.directory, sizeof(index.directory)) &&
            stream->write(&index.saved, sizeof(index.saved));
  if (ok && index.saved) {
    const uint8_t reserved[RESERVED_BYTES] = {};
    int32_t length = index.has_club_remap ? static_cast<int32_t>(index.club_remap.size()) : -1;
    ok = stream->write(reserved, sizeof(reserved)) && stream->write(&length, sizeof(length)) &&
         (!index.has_club_remap ||
          stream->write(index.club_remap.data(), index.club_remap.size() * 4)) &&
         stream->write(&index.name_language, sizeof(index.name_language));
  }
  return ok && stream->close();  // a stream dropped unclosed leaves the old file
}
