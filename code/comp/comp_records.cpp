// The records worked out once the competition has finished, the most times winner from the
// competition history, the season's block appended to the history chain, and the blocks by season.
#include "code/comp/comp_records.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <cstring>
#include <new>

#include "code/comp/comp.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_stats_internal.h"
#include "code/comp/comp_util.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "framework/byte_list.h"
#include "framework/file_llist.h"
#include "framework/message_box.h"

int COMP_RECORDS::reset() {
  most_times_winner.count = 255;
  most_times_winner.club_id = -1;
  team_points.value = team_goals.value = team_conceded.value = -1;
  team_discipline.yellow = 255;
  highest_attendance.attendance = lowest_attendance.attendance = -1;
  average_attendance.value = -1;
  biggest_win.comp_id = highest_scoring.comp_id = -1;
  won_run.run.length = lost_run.run.length = unbeaten_run.run.length = winless_run.run.length = -1;
  top_scorer.count = assists.count = man_of_match.count = 255;
  goals_in_match.count = 255;
  average_rating.average = -1.0f;
  player_discipline.yellow = 255;
  youngest.match.comp_id = oldest.match.comp_id = -1;
  return 1;
}

namespace {

void set_flag(COMP_STATS& stats, int category) {
  stats.record_flags[category] = 1;
  stats.news_pending = 1;
}

}  // namespace

void comp_stats_work_out_season_averages(COMP_STATS& stats) {
  if (stats.is_friendly()) return;
  COMP_RECORD_AVERAGE& attendance = stats.season_records.average_attendance;
  const bool national_teams = stats.owner && stats.owner->scope == COMP_SCOPE_NATIONAL_TEAMS;
  if (!national_teams && attendance.value == -1 && stats.club_count > 0) {
    stats.sort_clubs(CLUB_STAT_AVERAGE_ATTENDANCE);
    attendance.value = static_cast<int32_t>(stats.clubs[0].value(CLUB_STAT_AVERAGE_ATTENDANCE));
    attendance.club_id = stats.clubs[0].club_id;
    attendance.season = 0;
  }
  if (stats.season_records.average_rating.average == -1.0f) stats.update_best_average_rating();
}

int COMP_STATS::close_season_records() {
  const bool friendly = is_friendly();
  if (update_most_times_winner() && all_time.most_times_winner.count > 4 && !friendly) set_flag(*this, RECORD_MOST_TIMES_WINNER);
  comp_stats_work_out_season_averages(*this);
  const bool division = owner && comp_is_club_division(owner->comp_id());
  const int16_t year = owner ? owner->season : 0;
  const COMP_RECORD_AVERAGE& attendance = season_records.average_attendance;
  if (!friendly && attendance.value >= 0 && (all_time.average_attendance.value == -1 || all_time.average_attendance.value < attendance.value)) {
    all_time.average_attendance = attendance;
    all_time.average_attendance.season = year;
    if (seasons_closed > 2 && division) set_flag(*this, RECORD_AVERAGE_ATTENDANCE);
  }
  const COMP_RECORD_RATING& rating = season_records.average_rating;
  if (!friendly && rating.average > -1.0f && (all_time.average_rating.average == -1.0f || all_time.average_rating.average < rating.average)) {
    all_time.average_rating = rating;
    all_time.average_rating.season = year;
    if (seasons_closed > 2 && division && rating.appearances > 3) set_flag(*this, RECORD_AVERAGE_RATING);
  }
  ++seasons_closed;
  return 1;
}

int COMP_STATS::update_most_times_winner() {
  if (!owner || !owner->comp_record || !db_club_comp_history) return 0;
  std::unique_ptr<int16_t[]> wins(new (std::nothrow) int16_t[static_cast<size_t>(db_club_count) + 1]());
  if (!wins) {
    ERROR_REPORT();
    return 0;
  }
  comp_history_sort();
  COMP_RECORD_WINNER& holder = all_time.most_times_winner;
  const int32_t before = holder.club_id;
  const CLUB_COMP* record = owner->comp_record;
  bool seen = false;
  for (int32_t i = 0; i < db_club_comp_history_count; ++i) {
    const COMP_HISTORY& entry = db_club_comp_history[i];
    if (entry.comp != record) {
      if (seen) break;
      continue;
    }
    seen = true;
    const CLUB* winner = entry.first_placed;
    if (!winner || winner->id < 0 || winner->id >= db_club_count) continue;
    const int16_t count = ++wins[static_cast<size_t>(winner->id)];
    if (holder.count == 255 || count > holder.count) {
      holder.count = static_cast<uint8_t>(std::min<int>(count, 254));
      holder.club_id = winner->id;
    }
  }
  return holder.club_id != before ? 1 : 0;
}

int COMP_STATS::update_best_average_rating() {
  if (player_count == 0) return 0;
  sort_clubs(COMP_STATS_BY_ID);
  sort_players(PLAYER_STAT_AVERAGE_RATING);
  const COMP_PLAYER_STATS& best = players[0];
  COMP_RECORD_RATING& record = season_records.average_rating;
  record.average = static_cast<float>(player_record_value(&best, PLAYER_STAT_AVERAGE_RATING));
  record.appearances = best.appearances;
  record.person = STAFF_REF{};
  if (STAFF* person = comp_stats_staff(best.staff_id)) record_fill_staff_ref(person, &record.person);
  record.club_id = best.club_id;
  record.season = 0;
  return 1;
}

int COMP_STATS::end_season(int write_history) {
  if (write_history && !is_friendly() && history_list()) {
    COMP_SEASON_RECORDS past{owner ? owner->season : int16_t{0}, season_records};
    history_list()->add_node(&history_first, &history_last, &past);
  }
  season_records.reset();
  build_carry();
  free_arrays();
  return 1;
}

COMP_SEASON_RECORDS* COMP_STATS::records_by_season(int32_t* count) {
  if (count) *count = 0;
  auto* seasons = static_cast<COMP_SEASON_RECORDS*>(std::malloc(sizeof(COMP_SEASON_RECORDS) * COMP_RECORDS_BY_SEASON_MAXIMUM));
  if (!seasons) {
    ERROR_REPORT();
    return nullptr;
  }
  seasons[0] = COMP_SEASON_RECORDS{0, all_time};
  comp_stats_work_out_season_averages(*this);
  seasons[1] = COMP_SEASON_RECORDS{owner ? owner->season : int16_t{0}, season_records};
  int32_t filled = 2;
  std::unique_ptr<BYTE_LIST> chain(history_list() ? history_list()->get_nodes(history_first, history_last) : nullptr);
  if (chain) {
    chain->cursor = chain->tail;
    while (filled < COMP_RECORDS_BY_SEASON_MAXIMUM) {
      const void* node = chain->previous();
      if (!node) break;
      std::memcpy(&seasons[filled++], node, sizeof(COMP_SEASON_RECORDS));
    }
  }
  if (count) *count = filled;
  return seasons;
}
