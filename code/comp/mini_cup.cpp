// The knockout friendly tournament of four clubs: its three-round calendar from the start date,
// its season rules and its saved start date.
#include "code/comp/mini_cup.h"

#include <cstdio>
#include <cstdlib>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_stats.h"
#include "code/comp/mini_league.h"
#include "framework/message_box.h"

using namespace mini_tournament;

namespace {
constexpr int ROWS = 3;

// One row of the calendar: the round on its day and slot, drawn on the start day.
void set_row(CUP_ROUND& row, int index, int16_t code, const DATE& start, int day_offset, uint8_t time_slot,
             uint16_t rules, int teams, int32_t venue_rule, int16_t season) {
  const DATE match = start.add_days(static_cast<int16_t>(day_offset));
  row.draw_day = start.day;
  row.draw_year_offset = static_cast<int8_t>(start.year - season);
  row.match_day = match.day;
  row.match_year_offset = static_cast<int8_t>(match.year - season);
  row.time_slot = time_slot;
  row.round_code = code;
  row.round_number = static_cast<int16_t>(index);
  row.rules[0] = rules;
  row.venue_rule = venue_rule;
  row.fixture_type = FRIENDLY_FIXTURE;
  row.team_count = static_cast<int16_t>(teams);
  row.tie_count = static_cast<int16_t>(teams / 2);
  row.entering_count = static_cast<int16_t>(index == 0 ? teams : 0);
  row.legs = 1;
  clear_match_slots(row.slots);
}
}  // namespace

MINI_CUP::MINI_CUP(CLUB* const* clubs, CLUB_COMP* record, const DATE& start, int16_t year, uint8_t range,
                   uint16_t rule_word) {
  start_date = start;
  season = year;
  comp_record = record;
  scope = range;
  rules = rule_word;
  last_stage = -1;
  stage_count = 0;
  stage_index = COMP_MAIN_OBJECT;
  finished = 0;
  round_to_arrange = round_to_draw = 0;
  stage_code = -1;
  subs_named = subs_used = SUBSTITUTES;
  venue_stadium_id = mini_venue_of(clubs);
  set_entries(clubs);
  stats = new COMP_STATS(this);
  setup_season_rules();
  if (!entries || !rounds || map_fixture_tree() != 1) ERROR_REPORT();
}

MINI_CUP::MINI_CUP(CLUB_COMP* record) {
  comp_record = record;
  load_from_disk(1);
}

MINI_CUP::~MINI_CUP() { free_season(); }

int MINI_CUP::load_extra(std::FILE* file) {
  if (mini_read_date(file, &start_date) && std::fread(&rules, sizeof rules, 1, file) == 1) return 1;
  ERROR_REPORT();
  return 0;
}

void MINI_CUP::save_extra(std::FILE* file) {
  std::fwrite(&start_date, sizeof start_date, 1, file);
  std::fwrite(&rules, sizeof rules, 1, file);
}

int MINI_CUP::extra_size() const { return sizeof start_date + sizeof rules; }

int MINI_CUP::setup_season_rules() {
  std::free(rounds);
  int16_t count = 0, code = 0;
  rounds = static_cast<CUP_ROUND*>(build_calendar(COMP_MAIN_OBJECT, &count, &code, nullptr));
  meetings = count;
  stage_code = code;
  return 1;
}

void* MINI_CUP::build_calendar(int stage, int16_t* row_count, int16_t* code, int8_t* is_league) {
  if (row_count) *row_count = 0;
  if (stage != COMP_MAIN_OBJECT) return nullptr;
  auto* rows = static_cast<CUP_ROUND*>(std::calloc(ROWS, sizeof(CUP_ROUND)));
  if (!rows) {
    ERROR_REPORT();
    return nullptr;
  }
  const auto semi_rules = static_cast<uint16_t>(rules | CUP_RULE_MATCH_SLOTS);
  set_row(rows[0], 0, CUP_CODE_SEMI_FINAL, start_date, 0, AFTERNOON, semi_rules, TEAMS, VENUE_HOME, season);
  set_row(rows[1], 1, CUP_CODE_FINAL, start_date, 1, EVENING, rules, 2, VENUE_TOURNAMENT, season);
  set_row(rows[2], 2, CUP_CODE_THIRD_PLACE, start_date, 1, AFTERNOON, rules, 2, VENUE_TOURNAMENT, season);
  mini_day_slots(rows[0].slots, start_date);
  if (row_count) *row_count = ROWS;
  if (code) *code = 0;
  if (is_league) *is_league = 0;
  return rows;
}

void MINI_CUP::set_entries(CLUB* const* clubs) {
  std::free(entries);
  team_count = TEAMS;
  entries = static_cast<CUP_ENTRY*>(std::calloc(TEAMS, sizeof(CUP_ENTRY)));
  if (!entries) return ERROR_REPORT();
  for (int i = 0; i < TEAMS; ++i) entries[i] = CUP_ENTRY{clubs ? clubs[i] : nullptr, 0, CUP_FATE_IN};
}
