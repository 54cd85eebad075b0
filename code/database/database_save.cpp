// Saving the database: the tables in a fixed order, index.dat and the name-language files.
#include "code/database/database_save.h"

#include <cstring>
#include <memory>
#include <string>

#include "code/database/db_files.h"
#include "code/database/db_progress.h"
#include "code/database/db_stream.h"
#include "framework/directory_search.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "framework/zipdir.h"

namespace {

constexpr int SAVE_STEPS = 24;

// The tables in the order they are saved, with the code reported when the last load's directory
// has no entry of the table's type.
struct SAVED_TABLE {
  int32_t type;
  int error_code;
};
constexpr SAVED_TABLE SAVE_ORDER[DB_DIRECTORY_ENTRIES] = {
    {DB_TYPE_CONTINENTS, 4125},          {DB_TYPE_OFFICIALS, 4174},
    {DB_TYPE_FIRST_NAMES, 4224},         {DB_TYPE_SECOND_NAMES, 4274},
    {DB_TYPE_COMMON_NAMES, 4324},        {DB_TYPE_CITIES, 4374},
    {DB_TYPE_CLUBS, 4424},               {DB_TYPE_NATIONAL_SIDES, 4474},
    {DB_TYPE_STAFF_COMPS, 4524},         {DB_TYPE_CLUB_COMPS, 4574},
    {DB_TYPE_NATION_COMPS, 4624},        {DB_TYPE_STAFF_COMP_HISTORY, 4682},
    {DB_TYPE_CLUB_COMP_HISTORY, 4732},   {DB_TYPE_NATION_COMP_HISTORY, 4782},
    {DB_TYPE_COLOURS, 4832},             {DB_TYPE_NATIONS, 4882},
    {DB_TYPE_STADIUMS, 4932},            {DB_TYPE_STAFF, 4982},
    {DB_TYPE_PREFERENCES, 5032},         {DB_TYPE_NON_PLAYERS, 5089},
    {DB_TYPE_PLAYERS, 5145},             {DB_TYPE_STAFF_HISTORY, 5202},
};

// The first entry of the type in the last load's directory; the preferences may be listed as the
// older type 8.
const DB_DIRECTORY_ENTRY* loaded_entry(int32_t type) {
  for (const DB_DIRECTORY_ENTRY& entry : db_directory) {
    if (entry.type == type) return &entry;
    if (type == DB_TYPE_PREFERENCES && entry.type == DB_TYPE_OLD_PREFERENCES) return &entry;
  }
  return nullptr;
}

void set_name(DB_DIRECTORY_ENTRY& entry, const char* name) {
  std::memset(entry.file_name, 0, sizeof(entry.file_name));
  std::strncpy(entry.file_name, name, sizeof(entry.file_name) - 1);
}

// The name a people table is saved under when it shares the staff file, or null.
const char* own_people_name(int32_t type) {
  switch (type) {
    case DB_TYPE_PREFERENCES: return "Preferences.dat";
    case DB_TYPE_NON_PLAYERS: return "nonplayer.dat";
    case DB_TYPE_PLAYERS: return "player.dat";
    default: return nullptr;
  }
}

// The entries to write, in save order: each copied from the last load's directory (type 22 for
// the preferences), renamed where a people table shares the staff file. Tables in memory without
// an entry are reported and left out.
int planned_entries(DB_DIRECTORY_ENTRY planned[DB_DIRECTORY_ENTRIES]) {
  const DB_DIRECTORY_ENTRY* staff = loaded_entry(DB_TYPE_STAFF);
  int count = 0;
  for (const SAVED_TABLE& table : SAVE_ORDER) {
    if (!db_table_loaded(table.type)) continue;
    const DB_DIRECTORY_ENTRY* loaded = loaded_entry(table.type);
    if (!loaded) {
      error_report("Database.cpp", table.error_code);
      continue;
    }
    DB_DIRECTORY_ENTRY& entry = planned[count++];
    entry = *loaded;
    entry.file_name[sizeof(entry.file_name) - 1] = '\0';
    entry.type = table.type;
    const char* own_name = own_people_name(table.type);
    if (own_name && staff && db_same_file_name(entry.file_name, staff->file_name))
      set_name(entry, own_name);
  }
  return count;
}

// Writes the planned entries, each file once: the first table of a file opens its entry and every
// later table of the same file follows it there. The directory lists the tables in the order
// they were written.
bool write_planned(DB_LOCATION& location, DB_DIRECTORY_ENTRY planned[], int count,
                   DB_DIRECTORY_ENTRY directory[]) {
  bool written[DB_DIRECTORY_ENTRIES] = {};
  int slot = 0;
  for (int first = 0; first < count; ++first) {
    if (written[first]) continue;
    std::unique_ptr<DB_STREAM> stream = db_open_write(location, planned[first].file_name);
    if (!stream) return false;
    for (int other = first; other < count; ++other) {
      if (written[other] || !db_same_file_name(planned[other].file_name, planned[first].file_name))
        continue;
      written[other] = true;
      if (!db_write_entry(*stream, planned[other], db_spare_comp_count)) return false;
      directory[slot++] = planned[other];
      db_show_progress("Saving database", slot + 1, SAVE_STEPS);
    }
    if (!stream->close()) return false;
  }
  return true;
}

// Directory slots of tables that were not written keep the last load's entry of a table type not
// saved, with no records (the loader reads nothing for it), else an entry of the never-read type 8.
void fill_unwritten_slots(DB_DIRECTORY_ENTRY directory[], int written_count) {
  int slot = written_count;
  for (const SAVED_TABLE& table : SAVE_ORDER) {
    bool saved = false;
    for (int i = 0; i < written_count; ++i) saved = saved || directory[i].type == table.type;
    const DB_DIRECTORY_ENTRY* loaded = saved ? nullptr : loaded_entry(table.type);
    if (!loaded || loaded->type != table.type) continue;
    directory[slot] = *loaded;
    directory[slot].count = 0;
    directory[slot].offset = 0;
    ++slot;
  }
  for (; slot < DB_DIRECTORY_ENTRIES; ++slot) {
    directory[slot] = DB_DIRECTORY_ENTRY();
    directory[slot].type = DB_TYPE_OLD_PREFERENCES;
  }
}

// True when the working folder holds a file matching the pattern.
bool working_files_exist(const char* folder, const char* pattern) {
  FILE_SEARCH search;
  return find_file_first((std::string(folder) + "/" + pattern).c_str(), search, 0) == 0;
}

}  // namespace

bool database_save(DB_LOCATION& location) {
  db_show_progress("Saving database", 0, SAVE_STEPS);
  db_show_progress("Saving database", 1, SAVE_STEPS);
  DB_DIRECTORY_ENTRY planned[DB_DIRECTORY_ENTRIES] = {};
  int count = planned_entries(planned);
  DB_INDEX index;
  if (!write_planned(location, planned, count, index.directory)) return false;
  fill_unwritten_slots(index.directory, count);
  db_show_progress("Saving database", 23, SAVE_STEPS);
  index.spare_comp_count = db_spare_comp_count;
  index.added_count = db_added_count;
  index.saved = 1;
  index.has_club_remap = !db_club_remap.empty();
  index.club_remap = db_club_remap;
  index.name_language = db_name_language;
  return db_index_write(location, index);
}

bool database_save_to_archive(const char* archive, int type, int version) {
  if (!archive) return false;
  std::unique_ptr<DB_LOCATION> location = db_archive_location(archive, type, version);
  if (!database_save(*location)) return false;
  const char* folder = utils_folder_for_key("KZ3_TEMP");
  if (!folder || !working_files_exist(folder, "*.lng")) return true;
  return zipdir_pack_matching(archive, folder, "*.lng", type, version) == 1;
}
