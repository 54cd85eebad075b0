// The plain cup that stands in for every national cup without a class of its own: its prize pool,
// its midweek rounds with replays, and its first round that brings the field to a power of two.
#include "code/comp/plain_cup.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_classes.h"
#include "code/comp/comp_stats.h"
#include "code/comp/fixture.h"
#include "code/comp/key_nation.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "framework/message_box.h"

namespace {
constexpr uint8_t EVENING = 2;
constexpr int WEDNESDAY = 2;
constexpr uint8_t CUP_FIXTURE_TYPE = 4;
constexpr uint8_t ONE_REPLAY = 1;
constexpr uint8_t REPLAY_DAYS = 7;
constexpr int FIRST_ROUND_WEEKS = 4;
constexpr int FINAL_WEEKS_BEFORE_END = 2;
constexpr int DRAW_DAYS_BEFORE_FIRST = 7;
constexpr int DRAW_DAYS_AFTER_ROUND = 10;
constexpr int32_t PRIZE_POOL_PER_REPUTATION = 2000;
constexpr uint16_t SETTLED = FIXTURE_RULE_EXTRA_TIME | FIXTURE_RULE_PENALTIES;

const KEY_NATION* group_of(const CLUB_COMP* record) {
  const int entry = record && record->nation ? key_nation_find_entry(record->nation) : -1;
  return entry < 0 ? nullptr : &key_nation_table[entry];
}

DATE group_date(const KEY_NATION_DATE_RULE& rule, int year) {
  return DATE::from_day_month_year(rule.day, rule.month, year, rule.weekday);
}

// The code of row k of n: the last three the quarter-final, semi-final and final.
int16_t round_code_of(int k, int n) {
  if (k == n - 1) return CUP_CODE_FINAL;
  if (k == n - 2) return CUP_CODE_SEMI_FINAL;
  if (k == n - 3) return 120;
  return static_cast<int16_t>(10 * (k + 1));
}

int highest_power_of_two(int n) {
  int p = 1;
  while (p * 2 <= n) p *= 2;
  return p;
}
}  // namespace

PLAIN_CUP::PLAIN_CUP(int16_t season_year, CLUB_COMP* record) : group_(group_of(record)) {
  comp_record = record;
  stats = new COMP_STATS(this);
  // A loaded game's cup comes back from its working file; otherwise its season starts.
  if (!load_from_disk(1)) start_season(season_year);
}

PLAIN_CUP::~PLAIN_CUP() { free_season(); }

COMP* plain_cup_or_comp_create(int16_t season_year, CLUB_COMP* record) {
  const KEY_NATION* group = group_of(record);
  if (group && group->main_cup && group->main_cup == record) return new PLAIN_CUP(season_year, record);
  return comp_class_plain(season_year, record);
}

int PLAIN_CUP::setup_season_rules() {
  subs_named = 5;
  subs_used = 3;
  prize_pool = PRIZE_POOL_PER_REPUTATION * (comp_record ? comp_record->reputation : 1);
  return 1;
}

void* PLAIN_CUP::build_calendar(int, int16_t* row_count, int16_t* code, int8_t* is_league) {
  *row_count = 0;
  if (code) *code = 0;
  if (is_league) *is_league = 0;
  if (!group_ || team_count < 2) return nullptr;
  const int field = highest_power_of_two(team_count);
  const bool first_round = field != team_count;
  int n = first_round ? 1 : 0;
  for (int p = field; p > 1; p /= 2) ++n;
  auto* rows = static_cast<CUP_ROUND*>(std::calloc(static_cast<size_t>(n), sizeof(CUP_ROUND)));
  if (!rows) {
    ERROR_REPORT();
    return nullptr;
  }
  const DATE first = group_date(group_->start_rule, season).add_weeks(FIRST_ROUND_WEEKS);
  DATE last = group_date(group_->end_rule, season);
  if (last < first) last = group_date(group_->end_rule, season + 1);
  last = last.subtract_weeks(FINAL_WEEKS_BEFORE_END);
  const int span = last.days_since(first) > 0 ? last.days_since(first) : 0;
  const int first_round_teams = first_round ? 2 * (team_count - field) : team_count;
  int teams = first_round_teams;
  for (int k = 0; k < n; ++k) {
    CUP_ROUND& row = rows[k];
    DATE match;
    first.add_days(static_cast<int16_t>(n > 1 ? span * k / (n - 1) : 0)).move_to_weekday(WEDNESDAY, match);
    row.match_day = match.day;
    row.match_year_offset = static_cast<int8_t>(match.year - season);
    row.time_slot = EVENING;
    const DATE draw = k == 0 ? match.subtract_days(DRAW_DAYS_BEFORE_FIRST)
                             : DATE::from_day_of_year(rows[k - 1].match_day, season + rows[k - 1].match_year_offset)
                                   .add_days(DRAW_DAYS_AFTER_ROUND);
    row.draw_day = draw.day;
    row.draw_year_offset = static_cast<int8_t>(draw.year - season);
    row.round_code = round_code_of(k, n);
    row.round_number = static_cast<int16_t>(k);
    row.rules[0] = 0;
    row.rules[1] = row.rules[2] = SETTLED;
    row.fixture_type = CUP_FIXTURE_TYPE;
    row.team_count = static_cast<int16_t>(teams);
    row.tie_count = static_cast<int16_t>(teams / 2);
    const bool byes_enter = k == 1 && first_round;
    row.entering_count = static_cast<int16_t>(k == 0 ? teams : byes_enter ? team_count - first_round_teams : 0);
    row.first_entering = static_cast<int16_t>(byes_enter ? first_round_teams : 0);
    row.replays = ONE_REPLAY;
    row.legs = 1;
    row.leg_gap = REPLAY_DAYS;
    clear_match_slots(row.slots);
    row.winner_prize = row.loser_prize = -1;
    teams = k == 0 && first_round ? field : teams / 2;
  }
  *row_count = static_cast<int16_t>(n);
  return rows;
}

void PLAIN_CUP::start_season(int16_t year) {
  free_season();
  season = year;
  finished = 0;
  placings_done = 0;
  meetings = 0;
  round_to_arrange = round_to_draw = 0;
  setup_season_rules();
  // Every club of the nation's divisions, the weakest first: they play the first round.
  std::vector<CLUB*> clubs;
  const NATION* nation = comp_record ? comp_record->nation : nullptr;
  for (int32_t i = 0; nation && i < db_club_count; ++i) {
    CLUB* club = &db_clubs[i];
    if (club->nation == nation && club->division && !club_is_national_side(club)) clubs.push_back(club);
  }
  std::stable_sort(clubs.begin(), clubs.end(), [](const CLUB* a, const CLUB* b) { return a->reputation < b->reputation; });
  team_count = static_cast<int16_t>(clubs.size());
  int16_t rows = 0;
  rounds = team_count >= 2 ? static_cast<CUP_ROUND*>(build_calendar(COMP_MAIN_OBJECT, &rows, nullptr, nullptr)) : nullptr;
  entries = rounds ? static_cast<CUP_ENTRY*>(std::calloc(static_cast<size_t>(team_count), sizeof(CUP_ENTRY))) : nullptr;
  if (!rounds || !entries) {
    // A nation with fewer than two clubs (or no memory) has no cup this season.
    free_season();
    team_count = 0;
    finished = 1;
    return;
  }
  meetings = rows;
  for (int i = 0; i < team_count; ++i) entries[i] = CUP_ENTRY{clubs[static_cast<size_t>(i)], 0, CUP_FATE_IN};
  if (map_fixture_tree() != 1) {
    free_season();
    meetings = team_count = 0;
    finished = 1;
    return;
  }
  rank_teams();
}

void PLAIN_CUP::new_season() {
  CUP::new_season();
  start_season(static_cast<int16_t>(season + (group_ && group_->creator_byte ? group_->creator_byte : 1)));
}
