// The test league of the first clubs with a weekly calendar, and results played into its table.
#include "tests/code/comp/league_world.h"

#include <cstdlib>

#include "code/comp/calendar_rows.h"
#include "code/database/db_world_records.h"
#include "tests/code/comp/comp_world.h"

namespace test {

TestLeague::TestLeague(int clubs, int meeting_count, std::initializer_list<uint8_t> codes, CLUB_COMP* record,
                       int first_club) {
  comp_record = record ? record : CompWorld::comp(0);
  meetings = static_cast<int16_t>(meeting_count);
  season = 2001;
  int i = 0;
  for (uint8_t code : codes) tie_breaks[i++] = code;
  team_count = static_cast<int16_t>(clubs);
  table = allocate_table(clubs);
  for (int row = 0; row < clubs; ++row) set_table_row(row, CompWorld::club(first_club + row), 0);
  const int even = clubs + (clubs & 1);
  match_days = static_cast<int16_t>(meetings * (even - 1));
  schedule = static_cast<SCHEDULE_DAY*>(std::calloc(static_cast<size_t>(match_days), sizeof(SCHEDULE_DAY)));
  for (int d = 0; d < match_days; ++d) {
    set_schedule_day(schedule, d, 4, 7, 0, -1, 1, 0);
    schedule[d].day = static_cast<int16_t>(schedule[d].day + 7 * d);
    schedule[d].year_offset = static_cast<int16_t>(schedule[d].day / 365);
    schedule[d].day = static_cast<int16_t>(schedule[d].day % 365);
    for (CUP_MATCH_SLOT& s : schedule[d].slots) s = CUP_MATCH_SLOT{0, -1, -1, MATCH_SLOT_UNUSED};
  }
}

TestLeague::~TestLeague() {
  free_table();
  std::free(schedule);
}

FIXTURE TestLeague::result(CLUB* home, CLUB* away, int home_goals, int away_goals) const {
  FIXTURE f;
  f.comp = comp_record;
  f.comp_id = comp_id();
  f.home = home;
  f.away = away;
  f.home_id = home->id;
  f.away_id = away->id;
  f.rules = rule_flags;
  f.stage_index = static_cast<uint8_t>(stage_index);
  f.home_goals = static_cast<uint8_t>(home_goals);
  f.away_goals = static_cast<uint8_t>(away_goals);
  return f;
}

void TestLeague::play(CLUB* home, CLUB* away, int home_goals, int away_goals) {
  FIXTURE f = result(home, away, home_goals, away_goals);
  apply_result(&f, table, team_count, 1, nullptr, nullptr);
}

void TestLeague::set_row(int row, int points, int played) {
  TABLE_BLOCK& total = table[row].total;
  total.points = table[row].home.points = static_cast<int16_t>(points);
  total.played = table[row].home.played = static_cast<int8_t>(played);
}

}  // namespace test
