// The store of played matches: the index in memory, the records in fixed slots of their working
// file, one quarter of the slots per importance written round in turn, and a match read back.
#include "code/match_stats/match_stats.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "code/comp/fix_man.h"
#include "code/comp/fixture.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/match/match_check_mode.h"
#include "code/match/match_eng.h"
#include "code/match/match_services.h"
#include "code/match_stats/match_record.h"
#include "code/game/saved_entry.h"
#include "framework/byte_list.h"
#include "framework/date.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "platform/files.h"

MATCH_STATS* match_stats_data = nullptr;

namespace {
constexpr const char* MATCHES_FILE = "match_stats_matches.tmp";

const char* matches_path() { return utils_make_path("KZ3_TEMP", MATCHES_FILE); }

int32_t quarter_first(int32_t capacity, int quarter) { return quarter * capacity / MATCH_STORE_QUARTERS; }

bool same_clubs(const MATCH_STORE_INDEX_ENTRY& e, int32_t a, int32_t b) {
  return (e.home_id == a && e.away_id == b) || (e.home_id == b && e.away_id == a);
}

bool same_match(const MATCH_STORE_INDEX_ENTRY& e, int32_t a, int32_t b, int day, int year) {
  return same_clubs(e, a, b) && e.day == day && e.year == year;
}
}  // namespace

bool match_stats_capacity_valid(int32_t capacity) {
  return capacity == MATCH_STORE_SMALL || capacity == MATCH_STORE_MEDIUM || capacity == MATCH_STORE_LARGE;
}

MATCH_STATS::MATCH_STATS(const char* archive, int32_t capacity) {
  if (archive) {
    if (load_from_disk(archive)) return;
    saved_entry_failed(archive, "match_stats.dat", "match store");
  }
  make_empty(capacity);
}

MATCH_STATS::~MATCH_STATS() { free_index(); }

void MATCH_STATS::free_index() {
  keep_file_open(false);
  delete[] index_;
  index_ = nullptr;
  capacity_ = 0;
}

void MATCH_STATS::make_empty(int32_t capacity) {
  free_index();
  event_log_generation_ = 0;
  if (!match_stats_capacity_valid(capacity)) {
    ERROR_REPORT();
    return;
  }
  index_ = new (std::nothrow) MATCH_STORE_INDEX_ENTRY[capacity]();
  if (!index_) {
    ERROR_REPORT();  // the new game reports its failure
    return;
  }
  capacity_ = capacity;
  for (int q = 0; q < MATCH_STORE_QUARTERS; ++q) write_positions_[q] = quarter_first(capacity, q);
  // Every record of the file starts as zeros, its room on the disk taken at once; a failure leaves
  // every later read or write of a record to fail.
  if (!platform::make_zero_file(matches_path(), int64_t{capacity} * MATCH_RECORD_BYTES)) ERROR_REPORT();
}

bool MATCH_STATS::valid_slot(int32_t slot) const { return index_ && slot >= 0 && slot < capacity_; }

const MATCH_STORE_INDEX_ENTRY* MATCH_STATS::index_entry(int32_t slot) const {
  return valid_slot(slot) ? &index_[slot] : nullptr;
}

int MATCH_STATS::importance_quarter(const FIXTURE* fixture, const MATCH_RECORD* record) {
  if (!fixture) return 3;
  for (const CLUB* club : {fixture->home, fixture->away}) {
    const STAFF* manager = club ? club_manager(club) : nullptr;
    if (manager && staff_is_human_manager(manager) && manager->record_state != 0) return 0;
  }
  if (record && record->mode == MATCH_MODE_QUICK && match_services.match_engine_enabled()) return 3;
  if (!fixture->home_first_team) return fixture->type == FIXTURE_TYPE_FRIENDLY ? 3 : 2;
  if (fixture->home && club_is_national_side(fixture->home)) return fixture->home->reputation >= 5000 ? 0 : 2;
  const int round = fixture->round_code;
  const auto comp_reputation = static_cast<int8_t>(fixture->comp ? fixture->comp->reputation & 0xFF : 0);
  const bool final_stages = (round >= 130 && round <= 135) || (round >= 140 && round <= 144);
  switch (fixture->type) {
    case FIXTURE_TYPE_FRIENDLY:
      return 3;
    case 5:
    case FIXTURE_TYPE_ACCOMPANYING:
      return 1;
    case 6:
      if (round == 0 || (round >= 150 && round <= 155)) return 0;
      if (final_stages) return comp_reputation > 12 ? 0 : 1;
      return 1;
    case 8:
      if (fixture->stage_code >= 1055 && fixture->stage_code <= 1062) return 0;
      return (round >= 120 && round <= 124) || final_stages || (round >= 150 && round <= 155) ? 0 : 1;
    default:
      return comp_reputation > 13 ? 1 : comp_reputation >= 7 ? 2 : 3;
  }
}

int MATCH_STATS::store(KZ3_MATCH_ENGINE* engine, MATCH_RECORD* record) {
  if (!engine || !record) {
    ERROR_REPORT();
    return 0;
  }
  if (!build_record(engine, record, 0)) return 0;
  const bool quick_reserve = engine->fixture && engine->fixture->comp_id == named_index::RESERVE && record->mode != 0;
  if (!quick_reserve) write_match(engine->fixture, record, engine->handler);
  return 1;
}

int MATCH_STATS::write_match(FIXTURE* fixture, MATCH_RECORD* record, MATCH_EVENT_HANDLER* handler) {
  if (!fixture || !record || !handler) {
    ERROR_REPORT();
    return 0;
  }
  std::memset(&record->event_log, 0, sizeof record->event_log);
  record->event_log.human =
      (fixture->home && human_controls_club(fixture->home, 1, 1)) || (fixture->away && human_controls_club(fixture->away, 1, 1));
  match_services.write_event_log(handler, &record->event_log);
  return file_record(fixture, record);
}

bool MATCH_STATS::matches_file_fits(int32_t capacity) {
  std::FILE* file = std::fopen(matches_path(), "rb");
  if (!file) return false;
  const bool ends = std::fseek(file, 0, SEEK_END) == 0;
  const long size = ends ? std::ftell(file) : -1;
  std::fclose(file);
  return size == static_cast<long>(capacity) * MATCH_RECORD_BYTES;
}

bool MATCH_STATS::positions_inside(const int32_t (&positions)[MATCH_STORE_QUARTERS], int32_t capacity) {
  for (int q = 0; q < MATCH_STORE_QUARTERS; ++q)
    if (positions[q] < quarter_first(capacity, q) || positions[q] >= quarter_first(capacity, q + 1)) return false;
  return true;
}

int32_t MATCH_STATS::take_slot(int quarter) {
  const int32_t slot = write_positions_[quarter];
  if (++write_positions_[quarter] >= quarter_first(capacity_, quarter + 1))
    write_positions_[quarter] -= capacity_ / MATCH_STORE_QUARTERS;
  return slot;
}

void MATCH_STATS::keep_file_open(bool keep) {
  keep_file_ = keep;
  if (keep || !kept_file_) return;
  const bool written = write_waiting();
  if (std::fclose(kept_file_) != 0 || !written) ERROR_REPORT();
  kept_file_ = nullptr;
}

bool MATCH_STATS::write_waiting_records() { return !kept_file_ || write_waiting(); }

bool MATCH_STATS::write_waiting() {
  if (match_check_kept() && !waiting_.file_holds(kept_file_)) match_check_failed("the match records waiting to be written");
  return waiting_.flush(kept_file_);
}

int MATCH_STATS::file_record(FIXTURE* fixture, const MATCH_RECORD* record) {
  if (!fixture || !record || !index_) {
    ERROR_REPORT();
    return 0;
  }
  std::FILE* file = kept_file_ ? kept_file_ : std::fopen(matches_path(), "r+b");
  kept_file_ = nullptr;
  if (!file) {
    ERROR_REPORT();
    return 0;
  }
  // A replay keeps the slot of its abandoned match only while the slot still holds a match of the
  // two clubs (the replay has a date of its own); a slot its quarter has overwritten since belongs
  // to another match.
  int32_t slot = fixture->match_number;
  if (!valid_slot(slot) || !same_clubs(index_[slot], fixture->home_id, fixture->away_id))
    slot = take_slot(importance_quarter(fixture, record));
  // Written at its offset: no seek, and no read of the block a seek lands in. While the file is
  // kept the record waits with its neighbours (the check mode writes it straight through as well,
  // to compare the two when they go out).
  const int64_t offset = int64_t{slot} * MATCH_RECORD_BYTES;
  bool written = true;
  if (!keep_file_ || match_check_kept()) written = platform::write_at(file, offset, record, MATCH_RECORD_BYTES);
  if (keep_file_) written = waiting_.write(file, offset, record, MATCH_RECORD_BYTES) && written;
  const bool kept = keep_file_ && written && std::fflush(file) == 0;
  if (kept) kept_file_ = file;
  const bool closed = kept || (waiting_.flush(file) && std::fclose(file) == 0);
  if (!written || !closed) {
    ERROR_REPORT();
    return 0;
  }
  fixture->match_number = slot;
  index_[slot] = {fixture->home_id, fixture->away_id, fixture->day, fixture->year};
  return 1;
}

bool MATCH_STATS::match_is_fixture(int32_t slot, int32_t club_a, int32_t club_b, int day, int year) const {
  if (slot == -1) return false;
  if (!valid_slot(slot)) {
    ERROR_REPORT();
    return false;
  }
  return same_match(index_[slot], club_a, club_b, day, year);
}

int MATCH_STATS::read_match(int32_t slot, MATCH_RECORD* record) const {
  if (slot == -1) return 0;
  if (!valid_slot(slot) || !record) {
    ERROR_REPORT();
    return 0;
  }
  std::FILE* file = std::fopen(matches_path(), "rb");
  // One positioned read: no seek.
  bool read = file && platform::read_at(file, int64_t{slot} * MATCH_RECORD_BYTES, record, MATCH_RECORD_BYTES) ==
                          MATCH_RECORD_BYTES;
  if (file) std::fclose(file);
  if (!read) {
    ERROR_REPORT();
    return 0;
  }
  waiting_.overlay(int64_t{slot} * MATCH_RECORD_BYTES, record, MATCH_RECORD_BYTES);
  return 1;
}

int MATCH_STATS::get_fixture(int32_t slot, FIXTURE* out) const {
  if (!valid_slot(slot) || !out) {
    ERROR_REPORT();
    return 0;
  }
  const MATCH_STORE_INDEX_ENTRY& e = index_[slot];
  if (!fixture_calendar || e.year <= 0) return 0;
  const DATE date = DATE::from_day_of_year(e.day, e.year);
  BYTE_LIST fixtures;
  fixture_calendar->collect_fixtures(date, date, e.home_id, &fixtures, FIX_ANY, FIX_ANY_STAGE, FIX_ANY);
  for (BYTE_LIST_NODE* node = fixtures.head; node; node = node->next) {
    const auto* fixture = reinterpret_cast<const FIXTURE*>(node->data);
    if (fixture->home_id == e.away_id || fixture->away_id == e.away_id) {
      *out = *fixture;
      return 1;
    }
  }
  return 0;
}
