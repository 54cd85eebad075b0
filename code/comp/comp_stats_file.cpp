// The statistics section of a competition's working file. One walk describes the layout for both
// directions; the reader follows the version of the saved game being read:
//   club capacity, club count, the club records (118 bytes each)
//   player capacity, player count, the player records (45 bytes; 29 below version 253,973, the
//     rest of each record then 0)
//   the 25 match totals (absent below version 253,960: they stay 0)
//   the all-time and the season records (617 bytes each)
//   history first and last, seasons closed, the 23 record flags, news pending
//   carry entries, carry left, the run carry (28 bytes each)
// The section comes from a file and is not trusted: counts must lie within their capacity and
// capacities within a bound, and every byte must be there.
#include <cstdlib>
#include <cstring>

#include "code/comp/comp_stats.h"
#include "code/comp/file_section_io.h"
#include "code/game/save_version.h"
#include "framework/message_box.h"

namespace {

constexpr int64_t FULL_PLAYER_RECORDS_VERSION = 253973;
constexpr int64_t MATCH_TOTALS_VERSION = 253960;
constexpr size_t OLD_PLAYER_RECORD_SIZE = 29;
// Far above any competition's clubs and players.
constexpr int32_t MAXIMUM_CLUBS = 1 << 16;
constexpr int32_t MAXIMUM_PLAYERS = 1 << 18;

using SECTION_IO = FILE_SECTION_IO;

// An array's capacity, count and records of `stored` bytes each (the rest of a shorter stored
// record reads as 0). On reading the array is made with the stored capacity.
template <class RECORD>
void array(SECTION_IO& io, RECORD*& records, int32_t& capacity, int32_t& count, int32_t bound, size_t stored = sizeof(RECORD)) {
  int32_t stored_capacity = records ? capacity : 0, stored_count = records ? count : 0;
  io.value(stored_capacity);
  io.value(stored_count);
  if (!io.ok()) return;
  if (io.reading()) {
    if (stored_capacity < 0 || stored_capacity > bound || stored_count < 0 || stored_count > stored_capacity) return io.fail();
    capacity = count = 0;
    if (stored_capacity > 0) {
      records = static_cast<RECORD*>(std::calloc(static_cast<size_t>(stored_capacity), sizeof(RECORD)));
      if (!records) return io.fail();
    }
    capacity = stored_capacity;
    count = stored_count;
  }
  for (int32_t i = 0; i < stored_count && io.ok(); ++i) io.bytes(&records[i], stored);
}

void walk(COMP_STATS& s, SECTION_IO& io, int64_t version) {
  array(io, s.clubs, s.club_capacity, s.club_count, MAXIMUM_CLUBS);
  array(io, s.players, s.player_capacity, s.player_count, MAXIMUM_PLAYERS,
        version < FULL_PLAYER_RECORDS_VERSION ? OLD_PLAYER_RECORD_SIZE : sizeof(COMP_PLAYER_STATS));
  if (version >= MATCH_TOTALS_VERSION) io.bytes(s.match_totals, sizeof s.match_totals);
  io.bytes(&s.all_time, sizeof s.all_time);
  io.bytes(&s.season_records, sizeof s.season_records);
  io.value(s.history_first);
  io.value(s.history_last);
  io.value(s.seasons_closed);
  io.bytes(s.record_flags, sizeof s.record_flags);
  io.value(s.news_pending);
  io.value(s.carry_entries);
  io.value(s.carry_left);
  if (!io.ok()) return;
  if (io.reading()) {
    if (s.carry_entries < 0 || s.carry_entries > MAXIMUM_CLUBS || s.carry_left < 0 || s.carry_left > s.carry_entries) return io.fail();
    if (s.carry_entries > 0) {
      s.carry = static_cast<COMP_RUN_CARRY*>(std::calloc(static_cast<size_t>(s.carry_entries), sizeof(COMP_RUN_CARRY)));
      if (!s.carry) return io.fail();
    }
  }
  io.bytes(s.carry, sizeof(COMP_RUN_CARRY) * static_cast<size_t>(s.carry_entries));
}

}  // namespace

int COMP_STATS::save(std::FILE* file) {
  if (!file) {
    ERROR_REPORT();
    return 0;
  }
  if (!carry || carry_left == 0) {
    std::free(carry);
    carry = nullptr;
    carry_entries = carry_left = 0;
  }
  SECTION_IO io(file, false);
  walk(*this, io, FULL_PLAYER_RECORDS_VERSION);
  if (!io.ok()) ERROR_REPORT();
  return io.ok() ? 1 : 0;
}

int COMP_STATS::load(std::FILE* file) {
  if (!file) {
    ERROR_REPORT();
    return 0;
  }
  free_arrays();
  std::free(carry);
  carry = nullptr;
  carry_entries = carry_left = 0;
  SECTION_IO io(file, true);
  std::memset(match_totals, 0, sizeof match_totals);
  walk(*this, io, save_version_magnitude());
  club_sort_key = player_sort_key = COMP_STATS_UNSORTED;
  if (io.ok()) return 1;
  ERROR_REPORT();
  free_arrays();
  std::free(carry);
  carry = nullptr;
  carry_entries = carry_left = 0;
  return 0;
}
