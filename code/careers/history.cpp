// Closing spells: a player's rows written into his history chain when he moves or his group's
// season ends (with an empty Senior Club record so that a fee-paying move without a match still
// shows), the league counters at the club he joins, and the end of a group's season.
#include <cstring>

#include "code/careers/player_stats.h"
#include "code/comp/key_nation.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "framework/file_llist.h"
#include "framework/game_entry.h"
#include "framework/inplace_list.h"
#include "framework/main.h"
#include "framework/message_box.h"

namespace {
constexpr int32_t RECENT_JOIN_DAYS = 365;

int move_kind(bool exchange, bool free, bool free_move) {
  if (exchange) return MOVE_EXCHANGE;
  if (free) return MOVE_FREE_OR_LOAN;
  return free_move ? MOVE_OUT_OF_CONTRACT : MOVE_PLAIN;
}

// Whether the season of the club's nation runs today: always without a club, a nation or a group;
// else strictly between the group's season start and end.
bool season_running(const CLUB* club) {
  const int entry = club ? key_nation_find_entry(club->nation) : -1;
  if (entry < 0) return true;
  const KEY_NATION& group = key_nation_table[entry];
  return group.season_start < current_date && current_date < group.season_end;
}

HISTORY_ROW spell_row(int season, int32_t club_id, const STAT_ROW& stats, int32_t fee, int kind, int scope) {
  HISTORY_ROW row;
  row.season = static_cast<int16_t>(season);
  row.club_id = club_id;
  row.stats = stats;
  row.fee = fee;
  row.flags = history_flags(kind, scope);
  return row;
}
}  // namespace

int PLAYER_STATS::close_club_spell(STAFF* person, int32_t fee, bool exchange, bool free, int32_t new_club,
                                   bool free_move) {
  if (!person) {
    ERROR_REPORT();
    return 0;
  }
  PLAYER_STATS_INDEX* entry = person->id < db_staff_count ? index_of(person->player) : nullptr;
  if (!entry) return 1;
  const int kind = move_kind(exchange, free, free_move);
  const CLUB* club = person->club;
  const int season = key_nation_season_year(club);
  const int32_t club_id = club ? club->id : -1;
  // A row for each scope he has and perhaps one more for the senior club.
  INPLACE_LIST<HISTORY_ROW, STAT_SCOPES + 1> records;
  bool senior_written = false;
  for (int scope = 1; scope <= STAT_SCOPES; ++scope) {
    STAT_ROW* row = row_of(*entry, scope);
    if (!row) continue;
    records.push_back(spell_row(season, club_id, *row, fee, kind, scope));
    senior_written = senior_written || scope == SCOPE_SENIOR_CLUB;
  }
  const bool joined_recently = current_date.days_since(person->club_joined) < RECENT_JOIN_DAYS;
  if (!senior_written &&
      (fee >= 0 || free || (new_club >= 0 && (!season_running(club) || joined_recently))))
    records.push_back(spell_row(season, club_id, STAT_ROW{}, fee, kind, SCOPE_SENIOR_CLUB));
  // The rows are cleared (and stay his) once the chain holds them; a chain that cannot be written
  // (an error box said so) leaves them as they were.
  if (!append_chain(*entry, person->player->id, records)) return 1;
  for (int scope = 1; scope <= STAT_SCOPES; ++scope)
    if (STAT_ROW* row = row_of(*entry, scope)) *row = STAT_ROW{};
  if (new_club == -1 && fee == -1) return 1;
  // The counters start again from his earlier league spells at the club he joins.
  LEAGUE_TOTALS totals;
  if (const std::vector<DIGEST_ROW>* digest = digest_of(*entry, person->player->id)) {
    totals = digest_league_totals(*digest, new_club);
    if (chain_digest_check_mode()) check_league_totals(*entry, person->player->id, new_club, totals);
  }
  entry->league_appearances = static_cast<int16_t>(totals.appearances);
  entry->league_goals = static_cast<int16_t>(totals.goals);
  return 1;
}

void PLAYER_STATS::check_league_totals(PLAYER_STATS_INDEX& entry, int32_t player_id, int32_t club_id,
                                       const LEAGUE_TOTALS& totals) {
  LEAGUE_TOTALS plain;
  if (const std::vector<HISTORY_ROW>* chain = chain_of(entry, player_id)) {
    for (const HISTORY_ROW& row : *chain) {
      if (history_scope(row) != SCOPE_LEAGUE || row.club_id != club_id) continue;
      plain.appearances += row.stats.appearances;
      plain.goals += row.stats.goals;
    }
  }
  if (plain.appearances == totals.appearances && plain.goals == totals.goals) return;
  error_report_detail(__FILE__, __LINE__, "a player's league totals at a club differ between his chain's digest and his chain");
  fatal_exit();
}

int PLAYER_STATS::close_season(int group) {
  if (group < 0 || group >= KEY_NATION_COUNT) {
    ERROR_REPORT();
    return 0;
  }
  const int32_t clubs = db_club_count - 2 * db_nation_count;
  // Every player's spell goes into his chain through one handle on the history file.
  FILE_LLIST::KEEP_OPEN history(history_.get());
  for (int32_t c = 0; c < clubs; ++c) {
    CLUB& club = db_clubs[c];
    if (key_nation_find_entry(club.nation) != group) continue;
    for (STAFF* person : club.squad) {
      if (!person || !person->player || person->id >= db_staff_count) continue;
      const bool on_loan = game_services.has_loan_contract && game_services.has_loan_contract(person);
      if (!on_loan || person->club == &club) close_club_spell(person, -1, false, false, -1, false);
    }
  }
  return 1;
}
