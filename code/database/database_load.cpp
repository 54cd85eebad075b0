// Loading the whole database from the shipped folder or a game's archive (tables sized with room
// for what the game adds, spare and human records set up, old staff converted), and freeing it.
#include "code/database/database_load.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "code/database/club_reputation.h"
#include "code/database/db_files.h"
#include "code/database/db_link.h"
#include "code/database/db_names.h"
#include "code/database/db_progress.h"
#include "code/database/db_stream.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/person_repair.h"
#include "code/database/sort_orders.h"
#include "framework/directory_search.h"
#include "framework/lang_format.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "framework/zipdir.h"

DATE transfer_system_change = DATE::from_day_month_year(31, 7, 2001);

namespace {

const char* const LOADING_TEXT = "Loading database";
// Archive type and storage version of the database entries of a game's archive.
constexpr int DATABASE_ARCHIVE_TYPE = 21;
constexpr int DATABASE_ARCHIVE_VERSION = 4;
// The year of birth kept in the age field of a spare record.
constexpr int16_t SPARE_BIRTH_YEAR = 1971;

// Allocation failures end the program with the loader's error box.
[[noreturn]] void fatal(int code) {
  error_report("Database.cpp", code);
  fatal_exit();
}

// What one load adds to the records its files hold.
struct LOAD_PLAN {
  DB_INDEX index;
  int32_t humans = 0;     // human-manager records to add: 16 less those the files hold
  bool shipped = false;   // a new game's database: spare staff and non-player records
  int32_t file_staff = 0;
  int32_t file_non_players = 0;
  bool old_staff = false;  // a version-1 staff table
};

int32_t entry_count(const DB_INDEX& index, int32_t type) {
  const DB_DIRECTORY_ENTRY* entry = db_index_entry(index, type);
  return entry ? entry->count : -1;
}

// The tables a game cannot run without. The club table ends with two national sides per nation,
// which the national side of each nation is found by: any other shape would put those places on
// ordinary clubs or outside the table.
bool index_shape_valid(const DB_INDEX& index) {
  for (int32_t type : {DB_TYPE_CLUBS, DB_TYPE_NATIONAL_SIDES, DB_TYPE_NATIONS, DB_TYPE_STAFF,
                       DB_TYPE_PLAYERS, DB_TYPE_CLUB_COMPS, DB_TYPE_NATION_COMPS}) {
    if (!db_index_entry(index, type)) return false;
  }
  return entry_count(index, DB_TYPE_NATIONAL_SIDES) ==
         2 * static_cast<int64_t>(entry_count(index, DB_TYPE_NATIONS));
}

int32_t grow(int32_t count, int32_t extra) { return count >= 0 ? count + extra : count; }

// Table sizes of the plan: the records of the files and the records the game adds.
DB_TABLE_SIZES plan_sizes(const LOAD_PLAN& plan) {
  DB_TABLE_SIZES sizes = db_stored_table_sizes(plan.index);
  const int32_t spares = plan.shipped ? DB_SPARE_STAFF : 0;
  sizes.staff = grow(sizes.staff, plan.humans + spares);
  sizes.non_players = grow(sizes.non_players, plan.humans + spares);
  sizes.preferences = grow(sizes.preferences, plan.humans);
  sizes.first_names = grow(sizes.first_names, plan.humans);
  sizes.second_names = grow(sizes.second_names, plan.humans);
  sizes.common_names = grow(sizes.common_names, plan.humans);
  if (sizes.staff >= 0) sizes.staff_reserve = DB_RESERVE_RECORDS;
  if (sizes.players >= 0) sizes.player_reserve = DB_RESERVE_RECORDS;
  if (sizes.club_comps >= 0 || sizes.nation_comps >= 0) sizes.spare_comps = DB_SPARE_COMPS;
  return sizes;
}

// Copies the name-language files of the database into the working folder.
void copy_name_files(const char* location, bool from_archive, const std::string& working) {
  if (from_archive) {
    if (!zipdir_extract_matching(location, working.c_str(), "*.lng") &&
        game_services.set_game_language) {
      game_services.set_game_language(LANGUAGE_ENGLISH);
    }
    return;
  }
  FILE_SEARCH search;
  const std::string folder = location;
  for (int found = find_file_first((folder + "/*.lng").c_str(), search, 0); found == 0;
       found = find_file_next(search)) {
    utils_copy_file((folder + "/" + search.name).c_str(), (working + "/" + search.name).c_str());
  }
  find_file_close(search);
}

void init_spare_comps() {
  CLUB_COMP* spares = db_club_comps + db_comp_count - DB_SPARE_COMPS;
  for (int32_t i = 0; i < DB_SPARE_COMPS; ++i) {
    spares[i] = CLUB_COMP{};
    spares[i].id = db_comp_count - DB_SPARE_COMPS + i;
  }
}

// A free spare person: no names but the first common name, default dates, no nations, no jobs.
void init_spare_person(int32_t index, NON_PLAYER* non_player) {
  STAFF& person = db_staff[index];
  person = STAFF{};
  person.id = index;
  person.common_name = db_common_name_count > 0 ? &db_common_names[0] : nullptr;
  person.age = SPARE_BIRTH_YEAR;
  person.record_state = RECORD_FREE_SPARE;
  person.non_player = non_player;
}

NON_PLAYER* init_spare_non_player(int32_t index) {
  NON_PLAYER& record = db_non_players[index];
  record = NON_PLAYER{};
  record.id = index;
  return &record;
}

// The 21,000 spare people of a new game, each with its own spare non-player record.
void init_spare_staff(const LOAD_PLAN& plan) {
  for (int32_t k = 0; k < DB_SPARE_STAFF; ++k) {
    NON_PLAYER* non_player = db_non_players ? init_spare_non_player(plan.file_non_players + k)
                                            : nullptr;
    init_spare_person(plan.file_staff + k, non_player);
  }
}

// The blank name entry of human-manager slot k (of `humans`) at the end of a name table.
NAME_ENTRY* blank_name(NAME_ENTRY* table, int32_t count, int32_t humans, int32_t k) {
  if (!table) return nullptr;
  NAME_ENTRY& entry = table[count - humans + k];
  entry = NAME_ENTRY{};
  entry.id = count - humans + k;
  entry.nation = -1;
  entry.popularity = 1;
  return &entry;
}

STAFF_PREFERENCES* init_human_preferences(int32_t index) {
  STAFF_PREFERENCES& record = db_staff_preferences[index];
  record = STAFF_PREFERENCES{};
  record.id = index;
  return &record;
}

// The human managers' records: the last records of the staff, non-player, preferences and name
// tables, the last staff record taking the last record of each.
void init_human_records(int32_t humans) {
  for (int32_t k = 0; k < humans; ++k) {
    NON_PLAYER* non_player =
        db_non_players ? init_spare_non_player(db_non_player_count - humans + k) : nullptr;
    const int32_t index = db_staff_count - humans + k;
    init_spare_person(index, non_player);
    STAFF& person = db_staff[index];
    person.first_name = blank_name(db_first_names, db_first_name_count, humans, k);
    person.second_name = blank_name(db_second_names, db_second_name_count, humans, k);
    person.common_name = blank_name(db_common_names, db_common_name_count, humans, k);
    person.record_state = 0;
    if (db_staff_preferences) {
      person.preferences = init_human_preferences(db_staff_preferences_count - humans + k);
    }
  }
}

bool read_tables(DB_LOCATION& location, const LOAD_PLAN& plan, STAFF_V1_DISK* old_staff,
                 int& step) {
  for (int slot = 0; slot < DB_DIRECTORY_ENTRIES; ++slot) {
    db_show_progress(LOADING_TEXT, ++step, DB_LOAD_PROGRESS_STEPS);
    if (db_read_entry(location, plan.index, slot, old_staff) == DB_ENTRY_FAILED) return false;
  }
  return true;
}

// An old staff table carries each person's likes and dislikes in his record: they become the
// preferences table, with the human managers' preferences at its end. False (after the error box)
// for a directory that cannot hold an old staff table: without a staff table, or beside a
// preferences table of its own.
bool convert_old_staff(const STAFF_V1_DISK* old_staff, int32_t count) {
  if (!db_staff || db_staff_preferences) {
    error_report("Database.cpp", db_staff ? 3975 : 3968);
    return false;
  }
  if (!db_preferences_allocate(count + db_added_count)) fatal(3983);
  for (int32_t i = 0; i < count; ++i) {
    db_link_old_staff(old_staff[i], i, db_staff[i], db_staff_preferences[i]);
  }
  for (int32_t k = 0; k < db_added_count; ++k) {
    STAFF_PREFERENCES* preferences = init_human_preferences(count + k);
    const int32_t human = db_staff_count - db_added_count + k;
    if (human >= count) db_staff[human].preferences = preferences;
  }
  return true;
}

// Reads every table and turns an old staff table into staff and preferences; the bad links they
// hold are reported in one box.
bool read_and_link(DB_LOCATION& location, const LOAD_PLAN& plan, STAFF_V1_DISK* old_staff,
                   int& step) {
  DB_LINK_REPORTS link_reports;
  if (!read_tables(location, plan, old_staff, step)) return false;
  db_show_progress(LOADING_TEXT, DB_LOAD_PROGRESS_STEPS, DB_LOAD_PROGRESS_STEPS);
  db_spare_comp_count = DB_SPARE_COMPS;
  db_added_count = plan.index.added_count + plan.humans;
  return !plan.old_staff || convert_old_staff(old_staff, plan.file_staff);
}

// A new game's second national sides start with half their main side's reputation. A half of 0
// counts as 1, as a stored 0 reads, so that a game saved at once loads back the same reputations.
void halve_second_side_reputations() {
  for (int32_t n = 0; n < db_nation_count; ++n) {
    const CLUB& main_side = db_clubs[db_main_national_side_id(n)];
    const int16_t half = static_cast<int16_t>(main_side.reputation / 2);
    club_set_reputation(db_clubs[db_second_national_side_id(n)], half == 0 ? 1 : half);
  }
}

std::unique_ptr<DB_LOCATION> open_location(const char* location, bool from_archive) {
  if (from_archive) {
    return db_archive_location(location, DATABASE_ARCHIVE_TYPE, DATABASE_ARCHIVE_VERSION);
  }
  return db_folder_location(location);
}

}  // namespace

bool database_load(const char* location, bool from_archive) {
  if (!location) return false;
  const char* working_folder = utils_folder_for_key("KZ3_TEMP");
  const std::string working = working_folder && working_folder[0] ? working_folder : ".";
  database_free();
  int step = 0;
  db_show_progress(LOADING_TEXT, step, DB_LOAD_PROGRESS_STEPS);
  copy_name_files(location, from_archive, working);
  if (!database_language_file(current_language()) && game_services.set_game_language) {
    game_services.set_game_language(LANGUAGE_ENGLISH);
  }

  std::unique_ptr<DB_LOCATION> source = open_location(location, from_archive);
  LOAD_PLAN plan;
  if (!source || !db_index_read(*source, plan.index) || !index_shape_valid(plan.index)) {
    return false;
  }
  db_take_index(plan.index);
  db_show_progress(LOADING_TEXT, ++step, DB_LOAD_PROGRESS_STEPS);
  // Every table's records must lie inside its file before the counts size anything.
  if (!db_check_entry_sizes(*source, plan.index)) return false;
  plan.humans = DB_HUMAN_MANAGERS - plan.index.added_count;
  plan.shipped = plan.index.saved == 0;
  plan.file_staff = std::max(entry_count(plan.index, DB_TYPE_STAFF), 0);
  plan.file_non_players = std::max(entry_count(plan.index, DB_TYPE_NON_PLAYERS), 0);
  const DB_DIRECTORY_ENTRY* staff_entry = db_index_entry(plan.index, DB_TYPE_STAFF);
  plan.old_staff = staff_entry && staff_entry->version == 1;
  for (int slot = 0; slot < DB_DIRECTORY_ENTRIES; ++slot) {  // the sizing pass
    db_show_progress(LOADING_TEXT, ++step, DB_LOAD_PROGRESS_STEPS);
  }

  std::unique_ptr<STAFF_V1_DISK[]> old_staff;
  if (plan.old_staff) {
    old_staff.reset(new (std::nothrow) STAFF_V1_DISK[static_cast<size_t>(plan.file_staff) + 1]);
    if (!old_staff) fatal(2672);
  }
  if (!db_tables_allocate(plan_sizes(plan))) fatal(2743);
  if (db_club_comps) init_spare_comps();
  if (plan.shipped && db_staff) init_spare_staff(plan);
  if (db_staff) init_human_records(plan.humans);

  if (!read_and_link(*source, plan, old_staff.get(), step)) return false;

  std::remove("duff.out");
  // The named indexes are found before the people are repaired: the repair applies nationality
  // rules that read them.
  build_named_indexes();
  repair_people(!from_archive);
  if (plan.shipped) halve_second_side_reputations();
  return true;
}

bool database_load_from_folder(const char* folder) { return database_load(folder, false); }

bool database_load_from_archive(const char* archive) { return database_load(archive, true); }

void database_free() {
  db_tables_free();
  db_club_remap.clear();
  db_club_remap.shrink_to_fit();
  db_club_order.clear();
  db_club_order.shrink_to_fit();
  english_names_free();
  db_name_language = -1;
  utils_delete_temp_files("*.lng");
}
