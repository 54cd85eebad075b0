// The league friendly tournament of four clubs and its three-day calendar, with the venue, day
// slots and start date that the knockout form shares.
#include "code/comp/mini_league.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_stats.h"
#include "code/database/db_world_records.h"
#include "framework/message_box.h"

using namespace mini_tournament;

namespace {
constexpr int DAYS = 3;
}  // namespace

int32_t mini_venue_of(CLUB* const* clubs) {
  const CLUB* first = clubs ? clubs[0] : nullptr;
  return first && first->stadium ? first->stadium->id : -1;
}

void mini_day_slots(CUP_MATCH_SLOT (&slots)[CALENDAR_MATCH_SLOTS], const DATE& day) {
  clear_match_slots(slots);
  const auto weekday = static_cast<int8_t>(day.weekday());
  slots[0] = CUP_MATCH_SLOT{VENUE_TOURNAMENT, weekday, EVENING, MATCH_SLOT_MOVE};
  slots[1] = CUP_MATCH_SLOT{VENUE_TOURNAMENT, weekday, AFTERNOON, MATCH_SLOT_MOVE};
}

int mini_read_date(std::FILE* file, DATE* date) {
  if (std::fread(date, sizeof *date, 1, file) == 1) return 1;
  ERROR_REPORT();
  return 0;
}

MINI_LEAGUE::MINI_LEAGUE(int16_t teams, CLUB* const* clubs, CLUB_COMP* record, const DATE& start, int8_t win,
                         int8_t draw, const uint8_t codes[4], int16_t year, uint8_t range, uint16_t rules) {
  team_count = teams;
  draw_points = draw;
  win_points = win;
  comp_record = record;
  std::memcpy(tie_breaks, codes, sizeof tie_breaks);
  season = year;
  scope = range;
  rule_flags = rules;
  start_date = start;
  fixture_type = FRIENDLY_FIXTURE;
  last_stage = -1;
  stage_count = 0;
  comp_above = comp_below = -1;
  stage_index = COMP_MAIN_OBJECT;
  stage_code = 0;
  league_flags = 0;
  venue_stadium_id = mini_venue_of(clubs);
  setup_season_rules();
  set_rows(clubs);
  if (!table || !build_fixtures()) {
    ERROR_REPORT();
    return;
  }
  sort_table();
  stats = new COMP_STATS(this);
  rank_teams();
}

MINI_LEAGUE::MINI_LEAGUE(CLUB_COMP* record) {
  team_count = TEAMS;
  match_days = DAYS;
  comp_record = record;
  if (!load_from_disk(1)) ERROR_REPORT();
}

MINI_LEAGUE::~MINI_LEAGUE() {
  free_table();
  std::free(schedule);
}

int MINI_LEAGUE::load_extra(std::FILE* file) { return mini_read_date(file, &start_date); }
void MINI_LEAGUE::save_extra(std::FILE* file) { std::fwrite(&start_date, sizeof start_date, 1, file); }
int MINI_LEAGUE::extra_size() const { return sizeof start_date; }

int MINI_LEAGUE::setup_season_rules() {
  fixture_tag = 0;
  promoted_places = playoff_up_places = playoff_down_places = relegated_places = 0;
  subs_named = subs_used = SUBSTITUTES;
  meetings = 1;
  std::free(schedule);
  int16_t days = 0, code = 0;
  schedule = static_cast<SCHEDULE_DAY*>(build_calendar(COMP_MAIN_OBJECT, &days, &code, nullptr));
  match_days = days;
  stage_code = code;
  return 1;
}

void* MINI_LEAGUE::build_calendar(int stage, int16_t* row_count, int16_t* code, int8_t* is_league) {
  if (row_count) *row_count = 0;
  if (stage != COMP_MAIN_OBJECT) return nullptr;
  auto* rows = static_cast<SCHEDULE_DAY*>(std::calloc(DAYS, sizeof(SCHEDULE_DAY)));
  if (!rows) {
    ERROR_REPORT();
    return nullptr;
  }
  for (int i = 0; i < DAYS; ++i) {
    const DATE day = start_date.add_days(static_cast<int16_t>(i));
    SCHEDULE_DAY& row = rows[i];
    row.day = day.day;
    row.year_offset = static_cast<int16_t>(day.year - season);
    row.time_slot = AFTERNOON;
    row.venue_rule = VENUE_HOME;
    mini_day_slots(row.slots, day);
  }
  if (row_count) *row_count = DAYS;
  if (code) *code = 0;
  if (is_league) *is_league = 1;
  return rows;
}

void MINI_LEAGUE::set_rows(CLUB* const* clubs) {
  const int16_t count = team_count;
  free_table();
  team_count = count;
  table = allocate_table(team_count);
  for (int i = 0; table && i < team_count; ++i) set_table_row(i, clubs ? clubs[i] : nullptr, 0);
}
