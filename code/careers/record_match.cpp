// A played match added to its players' statistics: the scope each side's players count it in, their
// rows (and the Senior Club rows of club competitions), the rating averages, the league counters
// and contract appearances, and the last five ratings.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

#include "code/careers/player_stats.h"
#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/comp/comp_util.h"
#include "code/comp/fixture.h"
#include "code/comp/friendly.h"
#include "code/contracts/staff_contract.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/staff_runtime.h"
#include "code/match/match_eng.h"
#include "code/match_stats/match_record.h"
#include "code/people/people_services.h"
#include "framework/message_box.h"
#include "framework/utils.h"

namespace {

// The scope of a competition that is no friendly, no reserve or accompanying international and
// no simulated match: by the running competition's scope.
int comp_scope(int32_t comp_id) {
  const COMP* comp = comp_table_get(comp_id);
  if (comp) {
    switch (comp->scope) {
      case COMP_SCOPE_NATIONAL_TEAMS: return SCOPE_INTERNATIONAL;
      case COMP_SCOPE_INTERNATIONAL: return SCOPE_CONTINENTAL;
      case COMP_SCOPE_NATIONAL: return comp_is_club_division(comp_id) ? SCOPE_LEAGUE : SCOPE_CUP;
      default: break;
    }
  }
  ERROR_REPORT();
  return SCOPE_LEAGUE;
}

bool second_string_comp(int32_t comp_id) {
  return comp_id >= 0 && (comp_id == named_index::RESERVE || comp_id == named_index::_B__INTERNATIONAL ||
                          comp_id == named_index::UNDER_21_INTERNATIONAL);
}

// The scope of the match for one side; an idle clubs' match has drawn its scope already.
int side_scope(const FIXTURE& fixture, int side, int idle_scope) {
  if (fixture.comp_id == SIMULATED_COMP) return idle_scope;
  if (fixture.comp && FRIENDLY::is_friendly_comp(fixture.comp))
    return fixture.home && club_is_national_side(fixture.home) ? SCOPE_INTERNATIONAL : SCOPE_NON_COMPETITIVE;
  const uint8_t first_team = side == 0 ? fixture.home_first_team : fixture.away_first_team;
  if (second_string_comp(fixture.comp_id) || first_team == 0) return SCOPE_NON_COMPETITIVE;
  return comp_scope(fixture.comp_id);
}

// Whether the scope's appearances count in the league counters and on the main contract.
bool league_counted(const FIXTURE& fixture, int scope) {
  return scope == SCOPE_LEAGUE || (fixture.comp_id >= 0 && comp_is_club_division(fixture.comp_id));
}

// Whether the scope's appearances count in the Senior Club scope as well.
bool senior_counted(int scope) { return scope != SCOPE_INTERNATIONAL && scope != SCOPE_NON_COMPETITIVE; }

// The minute the player's part in the match ended: substituted, else sent off or injured, else
// the end of the match.
int end_minute(const MATCH_RECORD_PLAYER& p, int length) {
  if (p.substituted_minute != MATCH_RECORD_NO_MINUTE) return p.substituted_minute;
  if (p.sent_off_minute != MATCH_RECORD_NO_MINUTE) return p.sent_off_minute;
  return p.injured_minute != MATCH_RECORD_NO_MINUTE ? p.injured_minute : length;
}

// What one match adds to each of a player's rows, laid out as the row is: the fourteen 8-bit counts
// (the two bytes of the rating sum after them add nothing), the rating sum and the six 16-bit
// totals as eight 16-bit lanes from the rating sum on (the last lane, the low half of the minutes,
// adds nothing), and the minutes. Worked out once for a player and added to each of his rows with
// a 16-lane add of bytes and an 8-lane add of 16-bit words, both wrapping at their width as the
// row's own fields do.
typedef uint8_t ROW_BYTES __attribute__((vector_size(16)));
typedef uint16_t ROW_WORDS __attribute__((vector_size(16)));
constexpr size_t ROW_WORDS_AT = offsetof(STAT_ROW, rating_sum);
static_assert(ROW_WORDS_AT == STAT_ROW_COUNTS && ROW_WORDS_AT + sizeof(ROW_WORDS) <= offsetof(STAT_ROW, minutes) + 2,
              "the counts fill the first lanes of bytes, the 16-bit totals the lanes of words before the minutes' high half");

struct ROW_ADDITION {
  ROW_BYTES counts;
  ROW_WORDS totals;
  uint32_t minutes;
};

// Two bytes of the record, as one 16-bit lane holds them: the first in its low half.
uint16_t two_bytes(const uint8_t* first) {
  uint16_t both;
  std::memcpy(&both, first, sizeof both);
  return both;
}

uint16_t byte_pair(int low, int high) { return static_cast<uint16_t>((low & 0xFF) | (high & 0xFF) << 8); }

ROW_ADDITION row_addition(const MATCH_RECORD_PLAYER& p, int entry, int own_goals, int other_goals,
                          bool player_of_match, int length) {
  static_assert(std::endian::native == std::endian::little, "a 16-bit lane holds its first byte in its low half");
  static_assert(offsetof(MATCH_RECORD_PLAYER, goals_conceded) == offsetof(MATCH_RECORD_PLAYER, goals) + 1 &&
                    offsetof(MATCH_RECORD_PLAYER, penalties_scored) == offsetof(MATCH_RECORD_PLAYER, penalties_taken) + 1,
                "the goals and the penalties lie in the record as they lie in the row");
  const bool substitute = entry >= MATCH_RECORD_STARTERS;
  const int came_on = substitute ? p.came_on_minute : 0;
  ROW_ADDITION a;
  // The counts as the row orders them, two to a 16-bit lane.
  a.counts = reinterpret_cast<ROW_BYTES>(ROW_WORDS{byte_pair(1, substitute),
                                                   two_bytes(&p.goals),
                                                   two_bytes(&p.penalties_taken),
                                                   byte_pair(p.assists, own_goals),
                                                   byte_pair(other_goals, own_goals > other_goals),
                                                   byte_pair(own_goals < other_goals, p.yellow_cards),
                                                   byte_pair(p.red_cards, player_of_match),
                                                   0});
  a.totals = ROW_WORDS{p.rating, p.passes_attempted, p.passes_completed, p.tackles, p.dribbles, p.shots,
                       p.shots_on_target, 0};
  a.minutes = static_cast<uint32_t>(end_minute(p, length) - came_on);
  return a;
}

// The three parts are all read before any is written back. They overlap by two bytes (lanes that
// add nothing), and a read of bytes a write has only just given waits until that write reaches the
// cache; written back in order, the bytes they share end as the later part holds them. Whether the
// row's rating sum has wrapped to -1, the mark of a free row.
bool add_to_row(STAT_ROW& row, const ROW_ADDITION& a) {
  constexpr size_t MINUTES_AT = offsetof(STAT_ROW, minutes);
  auto* at = reinterpret_cast<unsigned char*>(&row);
  ROW_BYTES counts;
  ROW_WORDS totals;
  uint32_t minutes;
  std::memcpy(&counts, at, sizeof counts);
  std::memcpy(&totals, at + ROW_WORDS_AT, sizeof totals);
  std::memcpy(&minutes, at + MINUTES_AT, sizeof minutes);
  counts += a.counts;
  totals += a.totals;
  minutes += a.minutes;
  std::memcpy(at, &counts, sizeof counts);
  std::memcpy(at + ROW_WORDS_AT, &totals, sizeof totals);
  std::memcpy(at + MINUTES_AT, &minutes, sizeof minutes);
  return totals[0] == 0xFFFF;
}

// The newest rating pushed in, the oldest dropped.
void push_rating(PLAYER_STATS_INDEX& entry, int rating) {
  const uint8_t r0 = entry.ratings[0], r1 = entry.ratings[1], r2 = entry.ratings[2];
  entry.ratings[0] = static_cast<uint8_t>((r0 >> 4) | ((r1 & 0x0F) << 4));
  entry.ratings[1] = static_cast<uint8_t>((r1 >> 4) | ((r2 & 0x0F) << 4));
  entry.ratings[2] = static_cast<uint8_t>(rating & 0x0F);
}

// A league appearance counts on the player's main contract when he is not on loan: asked of the
// contracts in one question where they answer it.
void count_contract_appearance(const STAFF* person) {
  if (game_services.count_contract_appearance) return game_services.count_contract_appearance(person);
  if (game_services.has_loan_contract && game_services.has_loan_contract(person)) return;
  STAFF_CONTRACT* contract = people_services.main_contract ? people_services.main_contract(person) : nullptr;
  if (contract) contract->appearances = static_cast<uint16_t>(contract->appearances + 1);
}

}  // namespace

int PLAYER_STATS::counted_places(const MATCH_RECORD_TEAM& team, int8_t* places) const {
  // The tables and their sizes are read once: a place written may lie anywhere, as far as the
  // compiler knows, so each would be read again after every one.
  const int32_t players = index_count(), staff_count = db_staff_count;
  const PLAYER_STATS_INDEX* const index = index_.data();
  const STAFF* const staff = db_staff;
  const PLAYER* const player_records = db_players;
  const STAFF_RUNTIME* const runtime = db_staff_runtime;
  const int32_t runtime_count = runtime ? db_staff_runtime_count : 0;
  int count = 0;
  for (int i = 0; i < MATCH_RECORD_PLAYERS; ++i) {
    const MATCH_RECORD_PLAYER& p = team.players[i];
    if (!match_record_player_played(p, i) || p.staff_id < 0 || p.staff_id >= staff_count || p.player_id < 0 ||
        p.player_id >= players)
      continue;
    // Both ends of his index record: one of 39 bytes lies across two cache lines more often than
    // not, and the counters and ratings written last lie at its end.
    __builtin_prefetch(&index[p.player_id]);
    __builtin_prefetch(reinterpret_cast<const char*>(&index[p.player_id]) + sizeof(PLAYER_STATS_INDEX) - 1);
    __builtin_prefetch(&staff[p.staff_id]);
    __builtin_prefetch(&player_records[p.player_id]);  // his rows are found by its id
    if (p.staff_id < runtime_count) __builtin_prefetch(&runtime[p.staff_id]);
    places[count++] = static_cast<int8_t>(i);
  }
  return count;
}

void PLAYER_STATS::prefetch_rows(const MATCH_RECORD_TEAM& team, const int8_t* places, int count, int scope,
                                 bool senior, bool league) const {
  const auto prefetch_contract = league && db_staff_runtime ? game_services.prefetch_contract : nullptr;
  for (int k = 0; k < count; ++k) {
    const MATCH_RECORD_PLAYER& p = team.players[places[k]];
    // The main contract's slot is read from the run-time record fetched with the entries.
    if (prefetch_contract && p.staff_id < db_staff_runtime_count)
      prefetch_contract(db_staff_runtime[p.staff_id].main_contract);
    const PLAYER_STATS_INDEX& entry = index_[static_cast<size_t>(p.player_id)];
    for (const STAT_ROW* row : {row_of(entry, scope), senior ? row_of(entry, SCOPE_SENIOR_CLUB) : nullptr})
      if (row) __builtin_prefetch(row);
  }
}

void PLAYER_STATS::record_side(const MATCH_RECORD& record, int side, int scope, bool league_counts,
                               const int8_t* places, int count) {
  const MATCH_RECORD_TEAM& team = record.teams[side];
  const int own_goals = team.goals, other_goals = record.teams[1 - side].goals;
  const bool senior = senior_counted(scope);
  // The mode's rating sum and count are added to in locals and written back after the side: the
  // same additions in the same order, without a read and a write of each through memory that a
  // row's bytes written might share, as far as the compiler knows.
  double& mode_sum = record.mode == 0 ? full_sum_ : quick_sum_;
  double& mode_tally = record.mode == 0 ? full_count_ : quick_count_;
  double sum = mode_sum, tally = mode_tally;
  for (int k = 0; k < count; ++k) {
    const int i = places[k];
    const MATCH_RECORD_PLAYER& p = team.players[i];
    PLAYER_STATS_INDEX* entry = &index_[static_cast<size_t>(p.player_id)];
    sum += p.rating;
    tally += 1.0;
    const bool best = p.player_id == record.player_of_the_match;
    const PLAYER* player = &db_players[p.player_id];
    // His rows are those of his PLAYER record's id, as create_stats finds them.
    PLAYER_STATS_INDEX* rows = index_at(player->id);
    const ROW_ADDITION addition = row_addition(p, i, own_goals, other_goals, best, record.length_minutes);
    auto add = [&](int s) {
      // A row that cannot be made leaves the match out of that scope for him; most players have
      // their rows already, and one with an index record but no row in the scope is given one
      // straight away, as create_stats would give it.
      STAT_ROW* row = rows ? row_of(*rows, s) : nullptr;
      if (!row) row = rows && s >= 1 && s <= STAT_SCOPES ? new_row(*rows, s) : create_stats(player, s);
      // A row whose rating sum wraps to -1 reads as free from then on, and is marked as one.
      if (row && add_to_row(*row, addition)) [[unlikely]]
        mark_free_row(row);
    };
    add(scope);
    if (senior) add(SCOPE_SENIOR_CLUB);
    if (league_counts) {
      entry->league_appearances = static_cast<int16_t>(entry->league_appearances + 1);
      entry->league_goals = static_cast<int16_t>(entry->league_goals + p.goals);
      count_contract_appearance(&db_staff[p.staff_id]);
    }
    push_rating(*entry, p.rating);
  }
  mode_sum = sum;
  mode_tally = tally;
}

int PLAYER_STATS::record_match(const FIXTURE* fixture, const MATCH_RECORD* record) {
  if (!fixture || !record) {
    ERROR_REPORT();
    return 0;
  }
  // An idle clubs' match counts for both sides in the Cup one time in nine, else in the League.
  const int idle_scope =
      fixture->comp_id == SIMULATED_COMP ? (utils_random(9) == 0 ? SCOPE_CUP : SCOPE_LEAGUE) : SCOPE_LEAGUE;
  // Both sides' players are found (and their records asked for) before either side is written.
  int8_t places[2][MATCH_RECORD_PLAYERS];
  const int counts[2] = {counted_places(record->teams[0], places[0]), counted_places(record->teams[1], places[1])};
  const int scopes[2] = {side_scope(*fixture, 0, idle_scope), side_scope(*fixture, 1, idle_scope)};
  const bool league[2] = {league_counted(*fixture, scopes[0]), league_counted(*fixture, scopes[1])};
  // Both sides' rows are asked for before either side is written: the second side's arrive while
  // the first is written.
  for (int side = 0; side < 2; ++side)
    prefetch_rows(record->teams[side], places[side], counts[side], scopes[side], senior_counted(scopes[side]),
                  league[side]);
  for (int side = 0; side < 2; ++side) record_side(*record, side, scopes[side], league[side], places[side], counts[side]);
  return 1;
}
