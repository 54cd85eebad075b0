// The statistics store's life, its club and player records and the runs carried over a season.
#include "code/comp/comp_stats.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "code/comp/comp.h"
#include "code/comp/comp_stats_internal.h"
#include "code/comp/friendly.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "framework/file_llist.h"
#include "framework/game_entry.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {

int32_t instance_count = 0;
FILE_LLIST* shared_history = nullptr;

// Growing an array in play: running out of memory ends the game.
template <class RECORD>
bool grow(RECORD*& records, int32_t& capacity, int32_t step) {
  auto* grown = static_cast<RECORD*>(std::realloc(records, sizeof(RECORD) * static_cast<size_t>(capacity + step)));
  if (!grown) {
    ERROR_REPORT();
    fatal_exit();
  }
  records = grown;
  capacity += step;
  return true;
}

// The record's leading int32 id (read by value: the records are packed).
template <class RECORD>
int32_t id_of(const RECORD& r) {
  int32_t value;
  std::memcpy(&value, &r, sizeof value);
  return value;
}

// The first record of an array sorted by id whose id is not below `id`.
template <class RECORD>
RECORD* first_from(RECORD* records, RECORD* end, int32_t id) {
  return std::lower_bound(records, end, id, [](const RECORD& r, int32_t key) { return id_of(r) < key; });
}

// Binary search of an array sorted by its leading id.
template <class RECORD>
RECORD* search(RECORD* records, int32_t count, int32_t id) {
  RECORD* end = records + count;
  RECORD* found = first_from(records, end, id);
  return found != end && id_of(*found) == id ? found : nullptr;
}

// Room for a new record in an array of `count` records (with space for one more): in an array in
// id order it is made at its id's place, so the array stays in id order without sorting it again
// (ids are unique, so that is the order a sort gives); else at the end, and the array is no longer
// in any order. Returns where the record goes.
template <class RECORD>
RECORD* place_new(RECORD* records, int32_t count, int32_t id, uint8_t& sort_key) {
  RECORD* end = records + count;
  if (sort_key != COMP_STATS_BY_ID) {
    sort_key = COMP_STATS_UNSORTED;
    return end;
  }
  RECORD* at = first_from(records, end, id);
  std::memmove(static_cast<void*>(at + 1), static_cast<const void*>(at), sizeof(RECORD) * static_cast<size_t>(end - at));
  return at;
}

void set_run(RECORD_RUN_ENTRY& run, int16_t length, int16_t start_day, int16_t start_year) {
  run.length = length;
  run.start = DATE::from_day_of_year(start_day, start_year);
  run.latest = current_date;
}

}  // namespace

namespace {
uint64_t progress_stamps = 0;
}

void COMP_STATS::progress_written() { progress_stamp = ++progress_stamps; }

COMP_STATS::COMP_STATS(COMP* owning) : owner(owning) {
  progress_written();
  comp_stats_fill_services();
  if (instance_count++ == 0) {
    shared_history = new FILE_LLIST(utils_make_path("KZ3_TEMP", COMP_RECORDS_HISTORY_FILE),
                                    static_cast<int32_t>(sizeof(COMP_SEASON_RECORDS)));
  }
  all_time.reset();
  season_records.reset();
  update_most_times_winner();
}

COMP_STATS::~COMP_STATS() {
  free_arrays();
  std::free(carry);
  if (instance_count == 1) {
    delete shared_history;
    shared_history = nullptr;
  }
  --instance_count;
}

FILE_LLIST* COMP_STATS::history_list() { return shared_history; }

bool COMP_STATS::is_friendly() const { return owner && FRIENDLY::is_friendly_comp(owner->comp_record); }

void COMP_STATS::free_arrays() {
  std::free(clubs);
  std::free(players);
  clubs = nullptr;
  players = nullptr;
  club_capacity = club_count = player_capacity = player_count = 0;
  club_sort_key = player_sort_key = COMP_STATS_UNSORTED;
  progress_written();
}

// ---- Finding and adding records ----

COMP_CLUB_STATS* COMP_STATS::find_club(const CLUB* club) {
  if (scratch) return scratch;
  if (!club) {
    ERROR_REPORT();
    return nullptr;
  }
  return find_club_id(club->id);
}

COMP_CLUB_STATS* COMP_STATS::find_club_id(int32_t club_id) {
  if (club_count == 0) return nullptr;
  sort_clubs(COMP_STATS_BY_ID);
  return search(clubs, club_count, club_id);
}

COMP_PLAYER_STATS* COMP_STATS::find_player(const PLAYER* player) {
  if (!player) {
    ERROR_REPORT();
    return nullptr;
  }
  if (player_count == 0) return nullptr;
  sort_players(COMP_STATS_BY_ID);
  return search(players, player_count, player->id);
}

COMP_CLUB_STATS* COMP_STATS::add_club_record(const CLUB* club) {
  if (!club) {
    ERROR_REPORT();
    return nullptr;
  }
  if (club_count == club_capacity) grow(clubs, club_capacity, 2);
  COMP_CLUB_STATS* record = &clubs[club_count++];
  std::memset(static_cast<void*>(record), 0, sizeof *record);
  record->club_id = club->id;
  club_sort_key = COMP_STATS_UNSORTED;
  progress_written();
  restore_runs(record);
  return record;
}

COMP_PLAYER_STATS* COMP_STATS::add_player_record(const PLAYER* player, int32_t staff_id) {
  if (!player) {
    ERROR_REPORT();
    return nullptr;
  }
  if (player_count == player_capacity) grow(players, player_capacity, 22);
  COMP_PLAYER_STATS* record = place_new(players, player_count++, player->id, player_sort_key);
  std::memset(static_cast<void*>(record), 0, sizeof *record);
  record->player_id = player->id;
  record->staff_id = staff_id;
  record->match_day = 255;
  return record;
}

COMP_CLUB_STATS* COMP_STATS::set_final_position(const CLUB* club, uint8_t position) {
  COMP_CLUB_STATS* record = find_club(club);
  if (!record && club) record = add_club_record(club);
  if (record) record->final_position = position;
  return record;
}

COMP_CLUB_STATS* COMP_STATS::set_progress(const CLUB* club, uint8_t code1, uint8_t code2, uint8_t code3) {
  COMP_CLUB_STATS* record = find_club(club);
  if (!record && club) record = add_club_record(club);
  if (!record) return nullptr;
  record->progress[0] = code1;
  record->progress[1] = code2;
  record->progress[2] = code3;
  progress_written();
  return record;
}

// ---- Runs carried into the next season ----

void COMP_STATS::build_carry() {
  std::free(carry);
  carry = nullptr;
  carry_entries = carry_left = 0;
  if (club_count == 0) return;
  carry = static_cast<COMP_RUN_CARRY*>(std::malloc(sizeof(COMP_RUN_CARRY) * static_cast<size_t>(club_count)));
  if (!carry) {
    ERROR_REPORT();
    return;
  }
  for (int32_t i = 0; i < club_count; ++i) {
    const COMP_CLUB_STATS& club = clubs[i];
    COMP_RUN_CARRY& entry = carry[i];
    entry.club_id = club.club_id;
    const RECORD_RUN_ENTRY* runs[4] = {&club.won_run, &club.lost_run, &club.unbeaten_run, &club.winless_run};
    for (int r = 0; r < 4; ++r) {
      entry.runs[r].length = static_cast<int16_t>(runs[r]->length);
      entry.runs[r].start_day = runs[r]->start.day;
      entry.runs[r].start_year = runs[r]->start.year;
    }
  }
  std::sort(carry, carry + club_count, [](const COMP_RUN_CARRY& a, const COMP_RUN_CARRY& b) { return a.club_id < b.club_id; });
  carry_entries = carry_left = club_count;
}

void COMP_STATS::restore_runs(COMP_CLUB_STATS* record) {
  if (!carry || carry_left <= 0) return;
  const COMP_RUN_CARRY* found = search(carry, carry_entries, record->club_id);
  if (!found) return;
  RECORD_RUN_ENTRY* runs[4] = {&record->won_run, &record->lost_run, &record->unbeaten_run, &record->winless_run};
  for (int r = 0; r < 4; ++r) set_run(*runs[r], found->runs[r].length, found->runs[r].start_day, found->runs[r].start_year);
  if (--carry_left == 0) {
    std::free(carry);
    carry = nullptr;
    carry_entries = 0;
  }
}

// ---- Expected progress ----

int COMP_STATS::expected_progress(CLUB* club, uint8_t* code2, uint8_t* code1, uint8_t* code3) {
  uint8_t codes[3] = {};
  int result = 0;
  for (int i = owner ? owner->last_stage : -2; i >= -1; --i) {
    if (!owner->has_stage(i)) continue;
    COMP* stage = owner->get_stage(i);
    if (!stage->has_team(club)) continue;
    COMP_CLUB_STATS working{};
    scratch = &working;
    const int worked_out = stage->expected_position(club);
    scratch = nullptr;
    if (worked_out) {
      std::memcpy(codes, working.progress, 3);
      result = 1;
    }
    break;
  }
  if (!result) {
    if (const COMP_CLUB_STATS* record = club ? find_club(club) : nullptr) std::memcpy(codes, record->progress, 3);
  }
  if (code2) *code2 = codes[1];
  if (code1) *code1 = codes[0];
  if (code3) *code3 = codes[2];
  return result;
}

COMP_STATS* comp_stats_of(COMP* comp) { return comp ? comp->main_object()->stats : nullptr; }

bool comp_date_equal(const DATE& date, int32_t packed) {
  return date.day == static_cast<int16_t>(packed & 0xFFFF) && date.year == static_cast<int16_t>((packed >> 16) & 0xFFFF);
}

bool comp_date_equal(const DATE& date, const DATE& other) { return date.day == other.day && date.year == other.year; }
