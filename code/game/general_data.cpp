// general.dat (all little-endian, no padding), one row per field in the order stored:
//   version (int32, written negative); the summary (absent below 253,987, 3,952 bytes to 253,990,
//   then 3,956); the game id; the database size (byte); the game start date, the current date, the
//   time of day, the last processed date and its slot; the leagues selected and in the
//   foreground; the default nation id (-1 none); n and n run-time staff records (38 bytes below
//   254,018, 39 to 254,020, then 79); from 253,986 one run-time record and one club order id per
//   club of the loaded database (no count before them).
#include "code/game/general_data.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "code/comp/key_nation.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/people_names.h"
#include "code/database/sort_orders.h"
#include "code/game/game.h"
#include "code/game/loop.h"
#include "code/game/modules.h"
#include "code/game/save.h"
#include "code/screens/setup/start_menu.h"
#include "code/game/save_version.h"
#include "code/database/staff_runtime.h"
#include "framework/date.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "framework/zipdir.h"
#include "platform/system.h"

namespace {

constexpr int64_t SUMMARY_VERSION = 253987;
constexpr int64_t SUMMARY_PLAY_TIME_VERSION = 253991;
constexpr int64_t CLUB_RECORDS_VERSION = 253986;
constexpr int64_t STAFF_RECORD_39_VERSION = 254018;
constexpr int64_t STAFF_RECORD_79_VERSION = 254021;
constexpr int64_t STAFF_BIT_7_VERSION = 253976;
constexpr int64_t NEWEST = -int64_t{SAVE_VERSION_CURRENT};
constexpr size_t OLD_STAFF_RECORD = 38;
constexpr size_t MIDDLE_STAFF_RECORD = 39;

enum FIELD : int {
  F_VERSION,
  F_SUMMARY_OLD,
  F_SUMMARY,
  F_GAME_ID,
  F_DATABASE_SIZE,
  F_START_DATE,
  F_CURRENT_DATE,
  F_TIME_OF_DAY,
  F_LAST_DATE,
  F_LAST_SLOT,
  F_LEAGUES,
  F_FOREGROUND,
  F_DEFAULT_NATION,
  F_STAFF_COUNT,
  F_STAFF_38,
  F_STAFF_39,
  F_STAFF_79,
  F_CLUB_RUNTIME,
  F_CLUB_ORDER,
};

// A field: the versions (magnitudes) that hold it and the texts of a short read and a failed write.
struct FIELD_ROW {
  int64_t first;
  int64_t last;
  const char* read_text;
  const char* write_text;
};

constexpr FIELD_ROW fields[] = {
    {0, NEWEST, "load_game_data(): unable to read in the save_game_version id",
     "save_game_data(): unable to write out the save_game_version id"},
    {SUMMARY_VERSION, SUMMARY_PLAY_TIME_VERSION - 1, "load_game_data(): unable to read in the save game summary",
     "save_game_data(): unable to write out the save game summary"},
    {SUMMARY_PLAY_TIME_VERSION, NEWEST, "load_game_data(): unable to read in the save game summary",
     "save_game_data(): unable to write out the save game summary"},
    {0, NEWEST, "load_game_data(): unable to read in the unique game id",
     "save_game_data(): unable to write out the unique game id"},
    {0, NEWEST, "load_game_data(): unable to read in the database size",
     "save_game_data(): unable to write out the database size"},
    {0, NEWEST, "load_game_data(): unable to read in the date", "save_game_data(): unable to write out the date"},
    {0, NEWEST, "load_game_data(): unable to read in the date", "save_game_data(): unable to write out the date"},
    {0, NEWEST, "load_game_data(): unable to read in the time of day",
     "save_game_data(): unable to write out the time of day"},
    {0, NEWEST, "load_game_data(): unable to read in the last date",
     "save_game_data(): unable to write out the last date"},
    {0, NEWEST, "load_game_data(): unable to read in the last time of day",
     "save_game_data(): unable to write out the last time of day"},
    {0, NEWEST, "load_game_data(): unable to read in the number of leagues selected",
     "save_game_data(): unable to write out the number of leagues selected"},
    {0, NEWEST, "load_game_data(): unable to read in the number of foreground leagues selected",
     "save_game_data(): unable to write out the number of foreground leagues selected"},
    {0, NEWEST, "load_game_data(): unable to read in the default nation id",
     "save_game_data(): unable to write out the default nation id"},
    {0, NEWEST, "load_game_data(): unable to read in staff runtime data counter",
     "save_game_data(): unable to write staff runtime data counter"},
    {0, STAFF_RECORD_39_VERSION - 1, "load_game_data(): unable to read in staff runtime data",
     "save_game_data(): unable to write staff runtime data"},
    {STAFF_RECORD_39_VERSION, STAFF_RECORD_79_VERSION - 1, "load_game_data(): unable to read in staff runtime data",
     "save_game_data(): unable to write staff runtime data"},
    {STAFF_RECORD_79_VERSION, NEWEST, "load_game_data(): unable to read in staff runtime data",
     "save_game_data(): unable to write staff runtime data"},
    {CLUB_RECORDS_VERSION, NEWEST, "load_game_data(): unable to read in club runtime data",
     "save_game_data(): unable to write club runtime data"},
    {CLUB_RECORDS_VERSION, NEWEST, "load_game_data(): the club order table is short or damaged",
     "save_game_data(): unable to write club rep table data"},
};
static_assert(std::size(fields) == F_CLUB_ORDER + 1, "one row per field");

constexpr const char* OPEN_FOR_WRITE_FAILED =
    "Unable to write data to disk.\nDebug Info: <%s - File debug info>\nTarvello has been unable to write data to "
    "disk, reasons for this could be (1) lack of disk-space, (2) file locked by system (either in use or read "
    "only), (3) bad sectors on disk being written to.";

void refuse_load(const char* what, int line) { game_load_refused(__FILE__, line, what); }

// One walk over the fields for both directions. A field outside the version being read is skipped;
// the first field that cannot be moved whole ends the walk with its box.
class GENERAL_IO {
 public:
  GENERAL_IO(ZIP_HANDLE* entry, bool reading) : entry_(entry), reading_(reading) {}
  bool ok() const { return ok_; }
  bool reading() const { return reading_; }
  void set_version(int64_t version) { version_ = version; }
  bool holds(FIELD f) const { return version_ >= fields[f].first && version_ <= fields[f].last; }

  // Moves `count` items of `size` bytes; false when the field is absent or failed.
  bool move(FIELD f, void* data, int32_t size, int32_t count = 1) {
    if (!ok_ || !holds(f)) return false;
    const int32_t done = reading_ ? zread(data, size, count, entry_) : zwrite(data, size, count, entry_);
    if (done == count) return true;
    ok_ = false;
    if (reading_) refuse_load(fields[f].read_text, __LINE__);
    else game_save_write_failed(__FILE__, __LINE__, fields[f].write_text);
    return false;
  }
  template <class T>
  bool value(FIELD f, T& v) {
    return move(f, &v, sizeof v);
  }
  void refuse(const char* what, int line) {
    ok_ = false;
    refuse_load(what, line);
  }

 private:
  ZIP_HANDLE* entry_;
  bool reading_;
  bool ok_ = true;
  int64_t version_ = NEWEST;
};

// ---- The summary ----

// Appends the text to the buffer, cut to fit its size with the terminator.
void append(char* buffer, size_t size, const char* text) {
  const size_t used = std::strlen(buffer);
  if (used + 1 < size) std::snprintf(buffer + used, size - used, "%s", text);
}

void nations_with_selection(char* out, size_t size, uint8_t selection) {
  out[0] = 0;
  for (const KEY_NATION& entry : key_nation_table) {
    const NATION* nation = entry.nation;
    if (!nation || (nation->flags & 3) != selection) continue;
    if (!out[0]) {
      append(out, size, nation->short_name);
    } else {
      char joined[60];
      append(out, size, lang_format(joined, ", <%s - Nation Name(e.g.England)>", nation->short_name));
    }
  }
}

void manager_slot(uint8_t* slot, const STAFF* manager) {
  constexpr int NAME_BYTES = 60;
  char* name = reinterpret_cast<char*>(slot);
  char* club = name + NAME_BYTES;
  if (!manager || manager->record_state != 1) return;
  // The name is made in a buffer of the size names ask for and kept as far as the slot holds.
  char full[NAME_BUFFER_MINIMUM];
  staff_name(manager, full, sizeof full, 1);
  std::snprintf(name, NAME_BYTES, "%.*s", NAME_BYTES - 1, full);
  if (manager->club && manager->national_side)
    lang_format(club, NAME_BYTES, "<%s - Club Name(e.g.Everton)> / <%s - Club Name(e.g.England)>",
                manager->club->short_name, manager->national_side->short_name);
  else if (const CLUB* side = manager->club ? manager->club : manager->national_side)
    std::snprintf(club, NAME_BYTES, "%s", side->short_name);
  club[NAME_BYTES - 1] = 0;
}

// ---- The run-time records ----

// An older staff record: its first bytes as they are, every entry and link empty.
void convert_staff_record(const uint8_t* old, size_t size, STAFF_RUNTIME& out) {
  STAFF_RUNTIME fresh{};
  for (STAFF_RUNTIME_ENTRY& e : fresh.entries) e = STAFF_RUNTIME_ENTRY{-1, 0};
  // The record is packed: its links are written through the record, never through references.
  for (int block = 0; block < 2; ++block)
    for (int i = 0; i < 5; ++i) fresh.links[block][i] = -1;
  auto* bytes = reinterpret_cast<uint8_t*>(&fresh);
  if (size == MIDDLE_STAFF_RECORD) {
    std::memcpy(bytes, old, 14);
  } else {
    std::memcpy(bytes, old, 12);
    bytes[12] = old[12] & 1;
    bytes[13] = 0;
  }
  std::memcpy(&out, &fresh, sizeof out);
}

bool read_staff_records(GENERAL_IO& io, int32_t count) {
  if (io.holds(F_STAFF_79)) return io.move(F_STAFF_79, db_staff_runtime, sizeof(STAFF_RUNTIME), count);
  const FIELD f = io.holds(F_STAFF_39) ? F_STAFF_39 : F_STAFF_38;
  const size_t size = f == F_STAFF_39 ? MIDDLE_STAFF_RECORD : OLD_STAFF_RECORD;
  std::vector<uint8_t> old(size * static_cast<size_t>(count));
  if (count && !io.move(f, old.data(), static_cast<int32_t>(size), count)) return false;
  for (int32_t i = 0; i < count; ++i) convert_staff_record(&old[size * static_cast<size_t>(i)], size, db_staff_runtime[i]);
  if (save_version_magnitude() < STAFF_BIT_7_VERSION)
    for (int32_t i = 0; i < count; ++i) db_staff_runtime[i].level_flags &= 0x7f;
  return true;
}

// The club order read must name every club once.
bool club_order_sound(const std::vector<int32_t>& order) {
  std::vector<uint8_t> seen(order.size(), 0);
  for (int32_t id : order) {
    if (id < 0 || id >= static_cast<int32_t>(order.size()) || seen[static_cast<size_t>(id)]) return false;
    seen[static_cast<size_t>(id)] = 1;
  }
  return true;
}

bool read_club_tables(GENERAL_IO& io) {
  if (!io.holds(F_CLUB_RUNTIME)) {
    club_sort_ids(true);
    return true;
  }
  if (db_club_count && !io.move(F_CLUB_RUNTIME, db_club_runtime, sizeof(CLUB_RUNTIME), db_club_count)) return false;
  db_club_order.assign(static_cast<size_t>(db_club_count), -1);
  if (db_club_count && !io.move(F_CLUB_ORDER, db_club_order.data(), 4, db_club_count)) return false;
  if (!club_order_sound(db_club_order)) io.refuse("load_game_data(): the club order table is short or damaged", __LINE__);
  return io.ok();
}

// The fields after the version and the summary, both ways; `current` stands for current_date.
void walk_body(GENERAL_IO& io, DATE& current) {
  io.value(F_GAME_ID, game_seed_value);
  io.value(F_DATABASE_SIZE, database_size);
  io.value(F_START_DATE, game_start_date);
  io.value(F_CURRENT_DATE, current);
  io.value(F_TIME_OF_DAY, time_of_day);
  io.value(F_LAST_DATE, last_processed_date);
  io.value(F_LAST_SLOT, last_processed_slot);
  io.value(F_LEAGUES, leagues_selected);
  io.value(F_FOREGROUND, foreground_leagues);
}

// A date as a DATE keeps it: a day of its year and the leap flag of that year.
bool date_sound(const DATE& date) {
  const DATE first = DATE::from_day_of_year(0, date.year);
  return date.day >= 0 && date.day < 365 + first.leap && date.leap == first.leap;
}

}  // namespace

void save_summary_fill(uint8_t (&summary)[SAVE_SUMMARY_BYTES]) {
  std::memset(summary, 0, sizeof summary);
  nations_with_selection(reinterpret_cast<char*>(summary), 1000, 2);
  nations_with_selection(reinterpret_cast<char*>(summary + 1000), 1000, 1);
  std::snprintf(reinterpret_cast<char*>(summary + 2000), 20, "%s", utils_version_text());
  for (int slot = 0; slot < DB_HUMAN_MANAGERS; ++slot)
    manager_slot(summary + 2020 + 120 * slot, human_manager_record(DB_HUMAN_MANAGERS - 1 - slot));
  std::memcpy(summary + 3940, &current_date, sizeof current_date);
  const auto now = static_cast<int32_t>(utils_clock() / 1000);
  play_time_seconds += now - play_time_mark;
  play_time_mark = now;
  std::memcpy(summary + 3948, &play_time_seconds, 4);
  const auto clock = static_cast<int32_t>(platform::time_seconds());
  std::memcpy(summary + 3952, &clock, 4);
}

bool general_data_write(const char* archive, int type, int version) {
  ZIP_HANDLE* entry = zopen(archive, "general.dat", ZIP_MODE_APPEND, type, version);
  if (!entry) {
    debug_info_box("Error Opening Data file", OPEN_FOR_WRITE_FAILED, __FILE__, __LINE__,
                   "save_game_data() : unable to open the general data file");
    return false;
  }
  GENERAL_IO io(entry, false);
  int32_t version_id = SAVE_VERSION_CURRENT;
  io.value(F_VERSION, version_id);
  static uint8_t summary[SAVE_SUMMARY_BYTES];
  save_summary_fill(summary);
  io.move(F_SUMMARY, summary, SAVE_SUMMARY_BYTES);
  DATE current = current_date;
  walk_body(io, current);
  int32_t nation_id = default_nation ? default_nation->id : -1;
  io.value(F_DEFAULT_NATION, nation_id);
  int32_t count = db_staff_runtime ? db_staff_runtime_count : 0;
  io.value(F_STAFF_COUNT, count);
  if (count) io.move(F_STAFF_79, db_staff_runtime, sizeof(STAFF_RUNTIME), count);
  // A game always has its club tables; a missing one is written empty in its place.
  std::vector<CLUB_RUNTIME> clubs(static_cast<size_t>(db_club_count), CLUB_RUNTIME{-1, 0, 0});
  if (db_club_runtime && db_club_runtime_count == db_club_count) std::memcpy(clubs.data(), db_club_runtime, clubs.size() * sizeof(CLUB_RUNTIME));
  std::vector<int32_t> order = db_club_order;
  order.resize(static_cast<size_t>(db_club_count), -1);
  if (db_club_count) {
    io.move(F_CLUB_RUNTIME, clubs.data(), sizeof(CLUB_RUNTIME), db_club_count);
    io.move(F_CLUB_ORDER, order.data(), 4, db_club_count);
  }
  const bool written = io.ok();
  if (zclose(&entry) != 0 && written) {
    game_save_write_failed(__FILE__, __LINE__, "save_game_data() : unable to open the general data file");
    return false;
  }
  return written;
}

bool general_data_read(const char* archive, DATE& current) {
  ZIP_HANDLE* entry = zopen(archive, "general.dat", ZIP_MODE_READ, ZIP_TYPE_SAVED_GAME, ZIP_VERSION_PACKED);
  if (!entry) {
    refuse_load("load_game_data() : unable to open the general data file", __LINE__);
    return false;
  }
  GENERAL_IO io(entry, true);
  int32_t version_id = 0;
  if (io.value(F_VERSION, version_id)) {
    save_version = version_id;
    const int64_t v = save_version_magnitude();
    if (v < GENERAL_DATA_OLDEST_VERSION || v > NEWEST)
      io.refuse("load_game_data(): the save game is of a version this game cannot read", __LINE__);
    io.set_version(v);
  }
  static uint8_t summary[SAVE_SUMMARY_BYTES];
  if (io.ok() && io.move(F_SUMMARY, summary, SAVE_SUMMARY_BYTES)) std::memcpy(&play_time_seconds, summary + 3948, 4);
  if (io.ok()) io.move(F_SUMMARY_OLD, summary, SAVE_SUMMARY_OLD_BYTES);
  play_time_mark = static_cast<int32_t>(utils_clock() / 1000);
  if (io.ok()) walk_body(io, current);
  if (io.ok() && !(date_sound(game_start_date) && date_sound(current) && date_sound(last_processed_date) &&
                   time_of_day <= 2 && last_processed_slot <= 2))
    io.refuse("load_game_data(): a date or time of day is out of range", __LINE__);
  int32_t nation_id = -1;
  if (io.ok() && io.value(F_DEFAULT_NATION, nation_id)) {
    if (nation_id >= db_nation_count)
      io.refuse("load_game_data(): the default nation id is not a nation of the database", __LINE__);
    else default_nation = nation_id < 0 ? nullptr : &db_nations[nation_id];
  }
  int32_t count = 0;
  if (io.ok() && io.value(F_STAFF_COUNT, count) && count != db_staff_count)
    io.refuse("load_game_data(): the staff runtime data counter does not match the database", __LINE__);
  if (io.ok() && (!staff_runtime_allocate(count) || !club_runtime_allocate(db_club_count))) {
    ERROR_REPORT();
    fatal_exit();
  }
  if (io.ok()) read_staff_records(io, count);
  if (io.ok()) read_club_tables(io);
  zclose(&entry);
  return io.ok();
}

bool general_data_stored_version(const char* archive, int32_t& version) {
  ZIP_HANDLE* entry = zopen(archive, "general.dat", ZIP_MODE_READ, ZIP_TYPE_SAVED_GAME, ZIP_VERSION_PACKED);
  const bool read = entry && zread(&version, 4, 1, entry) == 1;
  zclose(&entry);
  return read;
}
