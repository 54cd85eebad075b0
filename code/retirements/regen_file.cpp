// The careers manager's saved entry "retire.dat", little-endian, no header: the retirements, the
// waiting retirees, the spare non-player records and the spare player records, each an int32 count
// and its records. Every count, staff id, record id, nation id, date and code is checked against
// the database before any of it is kept; a damaged entry is refused whole (and fails a loaded
// game).
#include <algorithm>
#include <cstdlib>

#include "code/database/db_tables.h"
#include "code/fitness/ban_record.h"
#include "code/game/saved_entry.h"
#include "code/retirements/player_regen.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"

namespace {
bool staff_sound(int32_t id) { return id >= 0 && id < db_staff_count; }
bool nation_sound(int32_t id) { return id >= -1 && id < db_nation_count; }

bool retirement_sound(const RETIREMENT_ENTRY& e) {
  const bool reason = e.reason == RETIRE_CAREER_OVER || e.reason == RETIRE_LAST_SEASON || e.reason == RETIRE_INJURY ||
                      e.reason == RETIRE_HARDSHIP || e.reason == RETIRE_LEAVES_FOOTBALL;
  return staff_sound(e.staff_id) && e.club_id >= -1 && e.club_id < db_club_count && stored_date_sound(e.announce) &&
         stored_date_sound(e.retire) && reason && e.announced <= 1;
}
bool regen_sound(const REGEN_ENTRY& e) { return staff_sound(e.staff_id) && stored_date_sound(e.date); }
bool spare_non_player_sound(const SPARE_RECORD_ENTRY& e) {
  return e.record_id >= 0 && e.record_id < db_non_player_count && nation_sound(e.nation_id) &&
         (e.staff_id == -1 || staff_sound(e.staff_id));
}
bool spare_player_sound(const SPARE_RECORD_ENTRY& e) {
  return e.record_id >= 0 && e.record_id < db_player_count && nation_sound(e.nation_id) && nation_sound(e.second) &&
         (e.staff_id == -1 || staff_sound(e.staff_id));
}

template <typename RECORD>
bool take_list(ENTRY_IN& in, std::vector<RECORD>& out, bool (*sound)(const RECORD&), int32_t most) {
  int32_t count = 0;
  if (!in.take_int(count) || count < 0 || count > most || in.left / sizeof(RECORD) < static_cast<size_t>(count))
    return false;
  out.clear();
  out.reserve(static_cast<size_t>(count) + REGEN_LIST_GROWTH);
  out.resize(static_cast<size_t>(count));
  for (RECORD& r : out)
    if (!in.take(&r, sizeof r) || !sound(r)) return false;
  return true;
}

template <typename RECORD>
void put_list(ENTRY_OUT& out, const std::vector<RECORD>& list) {
  out.put_int(static_cast<int32_t>(list.size()));
  out.put(list.data(), list.size() * sizeof(RECORD));
}
}  // namespace

std::vector<uint8_t> PLAYER_REGEN::save_bytes() const {
  ENTRY_OUT out;
  put_list(out, retirements_);
  put_list(out, regens_);
  put_list(out, spare_non_players_);
  put_list(out, spare_players_);
  return out.bytes;
}

bool PLAYER_REGEN::save_to_disk(const char* archive) const {
  if (!archive || !saved_entry_write(archive, RETIRE_ENTRY_NAME, save_bytes())) {
    ERROR_REPORT();
    return false;
  }
  return true;
}

bool PLAYER_REGEN::read_entry(const uint8_t* bytes, size_t size) {
  ENTRY_IN in{bytes, size};
  std::vector<RETIREMENT_ENTRY> retirements;
  std::vector<REGEN_ENTRY> regens;
  std::vector<SPARE_RECORD_ENTRY> non_players, players;
  // The lists hold people and records of the tables: none can be longer than its table (the
  // retirements may list a person twice, a preset one and a planned one).
  if (!take_list(in, retirements, retirement_sound, 2 * db_staff_count) ||
      !take_list(in, regens, regen_sound, db_staff_count) ||
      !take_list(in, non_players, spare_non_player_sound, db_non_player_count) ||
      !take_list(in, players, spare_player_sound, db_player_count) || in.left != 0)
    return false;
  retirements_ = std::move(retirements);
  unsorted_ = true;
  sorted_count_ = 0;
  count_listed();
  regens_ = std::move(regens);
  spare_non_players_ = std::move(non_players);
  spare_players_ = std::move(players);
  return true;
}

bool PLAYER_REGEN::load_from_disk(const char* archive) {
  const size_t largest = 16 + static_cast<size_t>(std::max(db_staff_count, 0)) * (2 * sizeof(RETIREMENT_ENTRY) +
                                                                                  sizeof(REGEN_ENTRY)) +
                         static_cast<size_t>(std::max(db_non_player_count, 0) + std::max(db_player_count, 0)) *
                             sizeof(SPARE_RECORD_ENTRY);
  std::vector<uint8_t> bytes;
  const bool present = saved_entry_exists(archive, RETIRE_ENTRY_NAME);
  if (present && saved_entry_read(archive, RETIRE_ENTRY_NAME, largest, bytes) && read_entry(bytes.data(), bytes.size()))
    return true;
  // A game saved without the entry starts with nobody listed; a damaged entry fails the load.
  if (!present) return false;
  ERROR_REPORT();
  saved_entry_failed(archive, RETIRE_ENTRY_NAME, "retirements");
  return false;
}
