// A played match added to its players' statistics: the scope each side's players count it in, their
// rows (and the Senior Club rows of club competitions), the rating averages, the league counters
// and contract appearances, and the last five ratings.
#include <algorithm>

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

// The minute the player's part in the match ended: substituted, else sent off or injured, else
// the end of the match.
int end_minute(const MATCH_RECORD_PLAYER& p, int length) {
  for (uint8_t minute : {p.substituted_minute, p.sent_off_minute, p.injured_minute})
    if (minute != MATCH_RECORD_NO_MINUTE) return minute;
  return length;
}

void add_to_row(STAT_ROW& row, const MATCH_RECORD_PLAYER& p, int entry, int own_goals, int other_goals,
                bool player_of_match, int length) {
  auto add8 = [](uint8_t& count, int amount) { count = static_cast<uint8_t>(count + amount); };
  auto add16 = [](int16_t value, int amount) { return static_cast<int16_t>(value + amount); };
  add8(row.appearances, 1);
  if (entry >= MATCH_RECORD_STARTERS) add8(row.substitute_appearances, 1);
  add8(row.goals, p.goals);
  add8(row.conceded, p.goals_conceded);
  add8(row.penalties, p.penalties_taken);
  add8(row.second_penalties, p.penalties_scored);
  add8(row.assists, p.assists);
  add8(row.team_goals, own_goals);
  add8(row.team_conceded, other_goals);
  add8(row.won, own_goals > other_goals);
  add8(row.lost, own_goals < other_goals);
  add8(row.yellow_cards, p.yellow_cards);
  add8(row.red_cards, p.red_cards);
  add8(row.player_of_match, player_of_match);
  row.rating_sum = add16(row.rating_sum, p.rating);
  row.passes_attempted = add16(row.passes_attempted, p.passes_attempted);
  row.passes_completed = add16(row.passes_completed, p.passes_completed);
  row.tackles = add16(row.tackles, p.tackles);
  row.dribbles = add16(row.dribbles, p.dribbles);
  row.shots = add16(row.shots, p.shots);
  row.shots_on_target = add16(row.shots_on_target, p.shots_on_target);
  const int came_on = entry >= MATCH_RECORD_STARTERS ? p.came_on_minute : 0;
  row.minutes = static_cast<int32_t>(static_cast<uint32_t>(row.minutes) +
                                     static_cast<uint32_t>(end_minute(p, length) - came_on));
}

// The newest rating pushed in, the oldest dropped.
void push_rating(PLAYER_STATS_INDEX& entry, int rating) {
  const uint8_t r0 = entry.ratings[0], r1 = entry.ratings[1], r2 = entry.ratings[2];
  entry.ratings[0] = static_cast<uint8_t>((r0 >> 4) | ((r1 & 0x0F) << 4));
  entry.ratings[1] = static_cast<uint8_t>((r1 >> 4) | ((r2 & 0x0F) << 4));
  entry.ratings[2] = static_cast<uint8_t>(rating & 0x0F);
}

// A league appearance counts on the player's main contract when he is not on loan.
void count_contract_appearance(const STAFF* person) {
  if (game_services.has_loan_contract && game_services.has_loan_contract(person)) return;
  STAFF_CONTRACT* contract = people_services.main_contract ? people_services.main_contract(person) : nullptr;
  if (contract) contract->appearances = static_cast<uint16_t>(contract->appearances + 1);
}

}  // namespace

int PLAYER_STATS::counted_places(const MATCH_RECORD_TEAM& team, int8_t* places) const {
  const int32_t players = index_count();
  int count = 0;
  for (int i = 0; i < MATCH_RECORD_PLAYERS; ++i) {
    const MATCH_RECORD_PLAYER& p = team.players[i];
    if (!match_record_player_played(p, i) || p.staff_id < 0 || p.staff_id >= db_staff_count || p.player_id < 0 ||
        p.player_id >= players)
      continue;
    __builtin_prefetch(&index_[static_cast<size_t>(p.player_id)]);
    __builtin_prefetch(&db_staff[p.staff_id]);
    if (db_staff_runtime && p.staff_id < db_staff_runtime_count) __builtin_prefetch(&db_staff_runtime[p.staff_id]);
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

void PLAYER_STATS::record_side(const FIXTURE& fixture, const MATCH_RECORD& record, int side, int scope,
                               const int8_t* places, int count) {
  const MATCH_RECORD_TEAM& team = record.teams[side];
  const int own_goals = team.goals, other_goals = record.teams[1 - side].goals;
  const bool league_counts =
      scope == SCOPE_LEAGUE || (fixture.comp_id >= 0 && comp_is_club_division(fixture.comp_id));
  const bool senior = scope != SCOPE_INTERNATIONAL && scope != SCOPE_NON_COMPETITIVE;
  double& sum = record.mode == 0 ? full_sum_ : quick_sum_;
  double& tally = record.mode == 0 ? full_count_ : quick_count_;
  prefetch_rows(team, places, count, scope, senior, league_counts);
  for (int k = 0; k < count; ++k) {
    const int i = places[k];
    const MATCH_RECORD_PLAYER& p = team.players[i];
    PLAYER_STATS_INDEX* entry = &index_[static_cast<size_t>(p.player_id)];
    sum += p.rating;
    tally += 1.0;
    const bool best = p.player_id == record.player_of_the_match;
    const PLAYER* player = &db_players[p.player_id];
    // His rows are those of his PLAYER record's id, as create_stats finds them.
    const PLAYER_STATS_INDEX* rows = index_at(player->id);
    auto add = [&](int s) {
      // A row that cannot be made leaves the match out of that scope for him; most players have
      // their rows already.
      STAT_ROW* row = rows ? row_of(*rows, s) : nullptr;
      if (!row) row = create_stats(player, s);
      if (row)
        add_to_row(*row, p, i, own_goals, other_goals, best, record.length_minutes);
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
  for (int side = 0; side < 2; ++side)
    record_side(*fixture, *record, side, side_scope(*fixture, side, idle_scope), places[side], counts[side]);
  return 1;
}
