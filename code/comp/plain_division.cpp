// The plain division that stands in for every national division without a class of its own: its
// clubs, its double round robin on Saturdays and midweek evenings, and its place in the pyramid.
#include "code/comp/plain_division.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/comp/key_nation.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"

namespace {
constexpr int8_t EXCHANGED = 3;  // clubs up and down between two divisions
constexpr uint8_t SATURDAY = 5;
constexpr uint8_t TUESDAY = 1;
constexpr uint8_t AFTERNOON = 1;
constexpr uint8_t EVENING = 2;
constexpr int LAST_WEEK_KEPT_FREE = 7;
constexpr int32_t PRIZE_STEP_PER_REPUTATION = 1000;

DATE group_date(const KEY_NATION_DATE_RULE& rule, int year) {
  return DATE::from_day_month_year(rule.day, rule.month, year, rule.weekday);
}

// The days of the season with the weekday, from first to last.
std::vector<DATE> weekdays_between(const DATE& first, const DATE& last, int weekday) {
  std::vector<DATE> days;
  DATE day = first;
  while (day.weekday() != weekday) day = day.add_days(1);
  for (; !(last < day); day = day.add_days(7)) days.push_back(day);
  return days;
}

// `count` evenly spread picks of the days.
std::vector<DATE> spread(const std::vector<DATE>& days, size_t count) {
  std::vector<DATE> picks;
  if (days.empty()) return picks;
  for (size_t i = 0; i < count; ++i) picks.push_back(days[i * days.size() / count]);
  return picks;
}

bool earlier(const DATE& a, const DATE& b) { return a < b; }

// The clubs whose division this is. One table holds at most LEAGUE_MOST_CLUBS: a larger division
// (one its nation's own class splits into groups) plays with its most reputable clubs, and the
// rest sit the season out.
std::vector<CLUB*> division_clubs(const CLUB_COMP* record) {
  std::vector<CLUB*> clubs;
  for (int32_t i = 0; i < db_club_count; ++i) {
    CLUB* club = &db_clubs[i];
    if (club->nation && club->division == record && !club_is_national_side(club)) clubs.push_back(club);
  }
  if (clubs.size() > static_cast<size_t>(LEAGUE_MOST_CLUBS)) {
    std::stable_sort(clubs.begin(), clubs.end(),
                     [](const CLUB* a, const CLUB* b) { return a->reputation > b->reputation; });
    clubs.resize(LEAGUE_MOST_CLUBS);
  }
  return clubs;
}

// The group of the record's nation, or null.
const KEY_NATION* group_of(const CLUB_COMP* record) {
  const int entry = record && record->nation ? key_nation_find_entry(record->nation) : -1;
  return entry < 0 ? nullptr : &key_nation_table[entry];
}

// The plain division created last in the group: the one this division comes below.
PLAIN_DIVISION* last_division_of(const KEY_NATION* group) {
  PLAIN_DIVISION* last = nullptr;
  for (int32_t c = 0; group && group->comps && c < group->comp_count; ++c)
    if (auto* division = dynamic_cast<PLAIN_DIVISION*>(group->comps[c])) last = division;
  return last;
}
}  // namespace

PLAIN_DIVISION::PLAIN_DIVISION(int16_t season_year, CLUB_COMP* record) : group_(group_of(record)) {
  comp_record = record;
  if (PLAIN_DIVISION* above = last_division_of(group_)) {
    comp_above = above->comp_id();
    above->comp_below = comp_id();
    // Its rules change now that it has a division below.
    above->setup_season_rules();
  }
  stats = new COMP_STATS(this);
  // A loaded game's division comes back from its working file; otherwise its season starts.
  setup_season_rules();
  if (!load_from_disk(1)) start_season(season_year);
}

PLAIN_DIVISION::~PLAIN_DIVISION() {
  free_table();
  std::free(schedule);
}

COMP* plain_division_create(int16_t season_year, CLUB_COMP* record) { return new PLAIN_DIVISION(season_year, record); }

int PLAIN_DIVISION::setup_season_rules() {
  meetings = 2;
  win_points = 3;
  draw_points = 1;
  tie_breaks[0] = TIE_GOAL_DIFFERENCE;
  tie_breaks[1] = TIE_GOALS;
  tie_breaks[2] = tie_breaks[3] = 0;
  promoted_places = comp_above != -1 ? EXCHANGED : 0;
  relegated_places = comp_below != -1 ? EXCHANGED : 0;
  playoff_up_places = playoff_down_places = 0;
  league_flags = LEAGUE_CHAMPION | LEAGUE_PROMOTION;
  prize_mode = PRIZE_BY_POSITION;
  return 1;
}

void* PLAIN_DIVISION::build_calendar(int, int16_t* row_count, int16_t* code, int8_t* is_league) {
  *row_count = 0;
  if (code) *code = 0;
  if (is_league) *is_league = 1;
  const int n = team_count + (team_count & 1);
  const int days = meetings * (n - 1);
  if (!group_ || days <= 0) return nullptr;
  const DATE first = group_date(group_->start_rule, season);
  DATE last = group_date(group_->end_rule, season);
  if (last < first) last = group_date(group_->end_rule, season + 1);
  last = last.subtract_days(LAST_WEEK_KEPT_FREE);
  // Saturdays first; midweek evenings where the Saturdays run out; any day when those do too.
  std::vector<DATE> saturdays = weekdays_between(first, last, SATURDAY);
  std::vector<DATE> chosen = spread(saturdays, std::min(saturdays.size(), static_cast<size_t>(days)));
  if (chosen.size() < static_cast<size_t>(days))
    for (const DATE& d : spread(weekdays_between(first, last, TUESDAY), static_cast<size_t>(days) - chosen.size()))
      chosen.push_back(d);
  for (DATE d = first; chosen.size() < static_cast<size_t>(days); d = d.add_days(1)) {
    if (std::find(chosen.begin(), chosen.end(), d) == chosen.end()) chosen.push_back(d);
  }
  std::sort(chosen.begin(), chosen.end(), earlier);
  auto* rows = static_cast<SCHEDULE_DAY*>(std::calloc(static_cast<size_t>(days), sizeof(SCHEDULE_DAY)));
  if (!rows) {
    ERROR_REPORT();
    return nullptr;
  }
  for (int i = 0; i < days; ++i) {
    const DATE& d = chosen[static_cast<size_t>(i)];
    rows[i].day = d.day;
    rows[i].year_offset = static_cast<int16_t>(d.year - season);
    rows[i].time_slot = d.weekday() == SATURDAY ? AFTERNOON : EVENING;
    rows[i].venue_rule = 0;
    clear_match_slots(rows[i].slots);
  }
  *row_count = static_cast<int16_t>(days);
  return rows;
}

void PLAIN_DIVISION::start_season(int16_t year) {
  free_table();
  std::free(schedule);
  schedule = nullptr;
  match_days = 0;
  season = year;
  rounds = -1;
  season_done = 0;
  placings_done = 0;
  last_day = DATE();
  setup_season_rules();
  const std::vector<CLUB*> clubs = division_clubs(comp_record);
  team_count = static_cast<int16_t>(clubs.size());
  table = allocate_table(team_count);
  if (!table) {
    team_count = 0;
    return;
  }
  for (int i = 0; i < team_count; ++i) set_table_row(i, clubs[static_cast<size_t>(i)], 0);
  if (team_count == 0) return;  // a division the database left empty plays nothing
  prize_pool = prize_pool_for(PRIZE_STEP_PER_REPUTATION * (comp_record ? comp_record->reputation : 1));
  int16_t rows = 0;
  schedule = static_cast<SCHEDULE_DAY*>(build_calendar(COMP_MAIN_OBJECT, &rows, nullptr, nullptr));
  match_days = schedule ? rows : 0;
  build_fixtures();
  sort_table();
  rank_teams();
}

void PLAIN_DIVISION::new_season() {
  if (comp_above != -1) return;
  promote_and_relegate(0);
  const int16_t year = static_cast<int16_t>(season + (group_ && group_->creator_byte ? group_->creator_byte : 1));
  LEAGUE* division = this;
  for (int steps = 0; division && steps <= comp_table_count(); ++steps) {
    if (division->stats) division->stats->end_season(1);
    if (auto* plain = dynamic_cast<PLAIN_DIVISION*>(division)) plain->start_season(year);
    division = division->comp_below != -1 ? league_of(division->comp_below) : nullptr;
  }
}

bool PLAIN_DIVISION::process_day(const DATE& date, int flag) {
  // The table is settled after every time slot, before the season's end is checked: positions,
  // what each club can still reach, its fate.
  if (active && !inactive && !season_done) qualify_by_table();
  return LEAGUE::process_day(date, flag);
}
