// The frame of every national cup: its rounds from the fixed date table, building, waiting for
// and shelving a season, and rolling it into the next.
#include "code/comp/nations/nation_cup.h"

#include <cstdlib>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_util.h"
#include "code/comp/nations/nation_calendar.h"
#include "code/comp/nations/nation_league.h"
#include "code/comp/nations/nation_shared.h"
#include "framework/date.h"
#include "framework/message_box.h"

namespace {
// The days from a drawn match to its replay when the calendar gives none.
constexpr uint8_t SAME_DAY_REPLAY_GAP = 7;

int year_offset_of(const NATION_CUP_ROUND& round, uint8_t month) {
  return round.year_offset == NATION_YEAR_BY_MONTH ? nation_summer_year_offset(month) : round.year_offset;
}

void fill_row(CUP_ROUND* rows, int i, const NATION_CUP_ROUND& round, int season_year) {
  CUP::set_round_date(rows, i, round.draw_day, round.draw_month, year_offset_of(round, round.draw_month),
                      round.draw_weekday, season_year);
  CUP::set_round_row(rows, i, round.match_day, round.match_month, year_offset_of(round, round.match_month),
                     round.match_weekday, round.time_slot, season_year, round.venue);
  CUP_ROUND& row = rows[i];
  row.round_code = round.code;
  row.round_number = static_cast<int16_t>(i);
  row.draw_options = round.draw_options;
  row.placing_code = round.placing_code;
  for (int k = 0; k < 3; ++k) row.rules[k] = round.rules[k];
  row.fixture_type = round.fixture_type;
  row.team_count = round.teams;
  row.tie_count = round.ties;
  row.entering_count = round.entrants;
  row.first_entering = round.first_entrant;
  row.replays = round.replays;
  row.legs = round.legs == 2 ? 2 : 1;
  row.leg_gap = round.replays > 0 && round.legs != 2 && round.days == 0 ? SAME_DAY_REPLAY_GAP : round.days;
  clear_match_slots(row.slots);
  row.gate_share = round.appearance;
  row.winner_prize = round.winner;
  row.loser_prize = round.loser;
}
}  // namespace

CUP_ROUND* nation_cup_rows(const NATION_CUP_ROUND* table, int count, int season_year, const char* source, int line) {
  auto* rows = count > 0 ? static_cast<CUP_ROUND*>(std::calloc(static_cast<size_t>(count), sizeof(CUP_ROUND))) : nullptr;
  if (!rows) {
    error_report(source, line);
    return nullptr;
  }
  for (int i = 0; i < count; ++i) fill_row(rows, i, table[i], season_year);
  return rows;
}

NATION_CUP::NATION_CUP(const NATION_CUP_PROFILE& profile) : profile_(profile) {}

NATION_CUP::~NATION_CUP() { free_season(); }

void NATION_CUP::fail(int line) const { error_report(profile_.source, line); }

bool NATION_CUP::shelved() const { return !active && finished && meetings == 0; }

bool NATION_CUP::is_finished(int check_stages, int qualify) {
  return shelved() || CUP::is_finished(check_stages, qualify);
}

bool NATION_CUP::process_day(const DATE& date, int flag) {
  if (!active) return false;
  return CUP::process_day(date, flag);
}

int NATION_CUP::setup_season_rules() { return cup_rules_pool(*this, profile_.prize_pool); }

void* NATION_CUP::fixed_calendar(const NATION_CUP_ROUND* table, int count, int stage, int16_t* row_count,
                                 int16_t* code, int8_t* is_league, int16_t name_code) const {
  *row_count = 0;
  if (stage != COMP_MAIN_OBJECT) return nullptr;
  if (code) *code = name_code;
  if (is_league) *is_league = 0;
  CUP_ROUND* rows = nation_cup_rows(table, count, season, profile_.source, profile_.calendar_line);
  if (rows) *row_count = static_cast<int16_t>(count);
  return rows;
}

void* NATION_CUP::build_calendar(int stage, int16_t* row_count, int16_t* code, int8_t* is_league) {
  return fixed_calendar(profile_.rounds, profile_.round_count, stage, row_count, code, is_league);
}

bool NATION_CUP::empty_entries(int line) {
  free_season();
  team_count = profile_.waiting_entries;
  entries = static_cast<CUP_ENTRY*>(std::calloc(static_cast<size_t>(team_count), sizeof(CUP_ENTRY)));
  if (entries) return true;
  team_count = 0;
  fail(line);
  return false;
}

int NATION_CUP::enter_champions_and_cup_winners(const int32_t* league, const int32_t* cup,
                                                const NATION_SUPER_CUP_LINES& lines) {
  free_season();
  team_count = 2;
  entries = static_cast<CUP_ENTRY*>(std::calloc(2, sizeof(CUP_ENTRY)));
  if (!entries) {
    team_count = 0;
    fail(lines.allocation);
    return -1;
  }
  const CLUB_COMP* champions_of = NATION_LEAGUE::record_of(league);
  CLUB* champions = comp_history_find(champions_of, 0);
  if (!champions) return fail(lines.champions), 0;
  CLUB* cup_winners = comp_history_find(NATION_LEAGUE::record_of(cup), 0);
  if (!cup_winners) return fail(lines.cup_winners), 0;
  if (cup_winners == champions) {
    cup_winners = comp_history_find(champions_of, 1);
    if (!cup_winners) return fail(lines.runners_up), 0;
  }
  entries[0] = CUP_ENTRY{champions, 0, CUP_FATE_IN};
  entries[1] = CUP_ENTRY{cup_winners, 0, CUP_FATE_IN};
  return 1;
}

void NATION_CUP::shelve() {
  free_season();
  free_stages();
  meetings = 0;
  active = 0;
  finished = 1;
  placings_done = 1;
}

bool NATION_CUP::build_season(int16_t entries_line, int16_t rules_line, int16_t tree_line) {
  const int entered = enter_clubs();
  if (entered != 1) {
    fail(entries_line);
    shelve();
    return false;
  }
  if (setup_season_rules() < 0) {
    fail(rules_line);
    shelve();
    return false;
  }
  if (map_fixture_tree() < 0) {
    fail(tree_line);
    shelve();
    return false;
  }
  return build_stages();
}

// A waiting cup keeps its empty entries, its rows and an unlinked tree until its set-up day.
bool NATION_CUP::start_waiting(int16_t entries_line, int16_t rules_line, int16_t tree_line) {
  active = 0;
  if (!empty_entries(entries_line)) return false;
  if (setup_season_rules() < 0) return fail(rules_line), false;
  if (map_fixture_tree() < 0) return fail(tree_line), false;
  return true;
}

void NATION_CUP::construct(int16_t season_year, CLUB_COMP* record) {
  season = season_year;
  comp_record = record;
  scope = COMP_SCOPE_NATIONAL;
  ruling_body = profile_.ruling_body;
  subs_named = profile_.subs_named;
  subs_used = profile_.subs_used;
  importance = profile_.importance;
  stage_index = COMP_MAIN_OBJECT;
  last_stage = -1;
  // The working file carries the statistics and the season: the store is made first.
  stats = new COMP_STATS(this);
  if (load_from_disk(1)) return;
  round_to_arrange = round_to_draw = 0;
  finished = 0;
  const NATION_CUP_LINES& lines = profile_.lines;
  if (profile_.waiting_entries > 0) {
    start_waiting(lines.entries, lines.entries, lines.tree);
    return;
  }
  if (build_season(lines.entries, lines.entries, lines.tree)) rank_teams();
}

bool NATION_CUP::set_up_season() {
  free_season();
  active = 1;
  round_to_arrange = round_to_draw = 0;
  const NATION_CUP_LINES& lines = profile_.lines;
  if (!build_season(lines.setup_entries, lines.setup_rules, lines.setup_tree)) return false;
  rank_teams();
  return true;
}

void NATION_CUP::new_season() {
  placings_done = 0;
  free_season();
  free_stages();
  meetings = 0;
  if (stats) stats->end_season(1);
  season = static_cast<int16_t>(season + 1);
  round_to_arrange = round_to_draw = 0;
  finished = 0;
  active = 1;
  const NATION_CUP_LINES& lines = profile_.lines;
  if (profile_.waiting_entries > 0) {
    start_waiting(lines.season_entries, lines.season_rules, lines.season_tree);
    return;
  }
  if (build_season(lines.season_entries, lines.season_rules, lines.season_tree)) rank_teams();
}
