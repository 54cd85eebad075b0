// A league inside another competition: built from its owner's setup and clubs, its one-row
// calendar, and its section in its owner's working file.
#include "code/comp/league_stage.h"

#include <cstdlib>
#include <cstring>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_working_file.h"
#include "code/comp/league_file_parts.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"

LEAGUE_STAGE::LEAGUE_STAGE(COMP* owner, const LEAGUE_STAGE_SETUP& setup, CLUB* const* clubs,
                           const SCHEDULE_DAY* rows) {
  team_count = setup.team_count;
  meetings = setup.meetings;
  match_days = setup.match_days;
  win_points = setup.win_points;
  draw_points = setup.draw_points;
  follow_owner(owner);
  fixture_type = setup.fixture_type;
  importance = setup.importance;
  std::memcpy(tie_breaks, setup.tie_breaks, sizeof tie_breaks);
  promoted_places = setup.zones[0];
  playoff_up_places = setup.zones[1];
  playoff_down_places = setup.zones[2];
  relegated_places = setup.zones[3];
  season = setup.season;
  stage_index = setup.stage_index;
  stage_code = setup.stage_code;
  scope = setup.scope;
  rounds = setup.rounds;
  rule_flags = setup.rule_flags;
  league_flags = setup.league_flags;
  prize_pool = setup.prize_pool;
  prize_mode = setup.prize_mode;
  kind = COMP_KIND_LEAGUE;
  last_stage = stage_count = -1;
  comp_above = comp_below = -1;
  if (rows && match_days > 0) {
    schedule = static_cast<SCHEDULE_DAY*>(std::malloc(sizeof(SCHEDULE_DAY) * static_cast<size_t>(match_days)));
    if (!schedule) {
      ERROR_REPORT();
      team_count = 0;
      return;
    }
    std::memcpy(schedule, rows, sizeof(SCHEDULE_DAY) * static_cast<size_t>(match_days));
  }
  table = team_count > 0 ? allocate_table(team_count) : nullptr;
  for (int i = 0; table && i < team_count; ++i) set_table_row(i, clubs ? clubs[i] : nullptr, 0);
  if (!schedule) {
    one_row_calendar();
    sort_table();
    return;
  }
  if (!build_fixtures()) ERROR_REPORT();
  sort_table();
}

LEAGUE_STAGE::LEAGUE_STAGE(int16_t teams, int16_t days) {
  kind = COMP_KIND_LEAGUE;
  team_count = teams;
  table = teams > 0 ? allocate_table(teams) : nullptr;
  match_days = days;
  if (days <= 0) one_row_calendar();
  else schedule = static_cast<SCHEDULE_DAY*>(std::calloc(static_cast<size_t>(days), sizeof(SCHEDULE_DAY)));
  if (!schedule) ERROR_REPORT();
}

LEAGUE_STAGE::~LEAGUE_STAGE() {
  free_table();
  std::free(schedule);
  free_entry_lists();
}

void LEAGUE_STAGE::one_row_calendar() {
  std::free(schedule);
  schedule = static_cast<SCHEDULE_DAY*>(std::calloc(1, sizeof(SCHEDULE_DAY)));
  match_days = schedule ? 1 : 0;
  if (!schedule) return ERROR_REPORT();
  schedule->day = current_date.day;
  schedule->year_offset = static_cast<int16_t>(current_date.year - season);
  schedule->time_slot = 0;
  clear_match_slots(schedule->slots);
}

void league_stage_section(LEAGUE& stage, WORKING_FILE_IO& io, int index) {
  const int16_t block_teams = stage.team_count, block_days = stage.match_days;
  league_file_clear(stage, io);
  io.value(stage.prize_mode);
  io.value(stage.prize_pool);
  io.value(stage.season_done);
  if (!io.reading()) stage.complete_rounds();
  io.count(stage.rounds, -1, WORKING_FILE_MOST_DAYS);
  io.value(stage.importance);
  io.value(stage.subs_named);
  io.value(stage.subs_used);
  league_file_rules(stage, io);
  io.value(stage.stage_index);
  if (io.reading() && io.ok() && (stage.stage_index != index || stage.team_count != block_teams || stage.match_days != block_days))
    return io.fail();
  league_file_calendar(stage, io);
  league_file_table(stage, io);
}
