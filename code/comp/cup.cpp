// The cup's record: construction, the calendar rows, the entries and what screens and the
// framework ask of a cup.
#include "code/comp/cup.h"

#include <cstdlib>
#include <cstring>

#include "code/comp/calendar_rows.h"
#include "code/comp/cup_services.h"
#include "code/comp/fixture.h"
#include "code/comp/fixture_services.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "framework/date.h"
#include "framework/message_box.h"

CUP_SERVICES cup_services;

namespace {
constexpr uint8_t NO_GOALS_NEEDED = 255;

void renumber_legs_of(COMP* comp, int16_t round, int32_t home_id, int32_t away_id) {
  if (CUP* cup = cup_cast(comp)) cup->renumber_legs(round, home_id, away_id);
}

int compare_seed(const void* a, const void* b, int direction) {
  const auto* x = static_cast<const CUP_ENTRY*>(a);
  const auto* y = static_cast<const CUP_ENTRY*>(b);
  if (x->seed != y->seed) return x->seed < y->seed ? -direction : direction;
  const int rx = x->club ? x->club->reputation : 0, ry = y->club ? y->club->reputation : 0;
  return rx < ry ? -1 : rx > ry ? 1 : 0;
}

DATE row_date(int16_t day, int8_t year_offset, int16_t season) {
  return DATE::from_day_of_year(day, season + year_offset);
}
}  // namespace

CUP_ENTRY_RECORD cup_entry_record(const CUP_ENTRY& entry) {
  return CUP_ENTRY_RECORD{entry.club ? entry.club->id : -1, entry.seed, entry.fate};
}

CUP_ENTRY cup_entry_from_record(const CUP_ENTRY_RECORD& record) {
  CLUB* club = record.club_id >= 0 && record.club_id < db_club_count ? &db_clubs[record.club_id] : nullptr;
  return CUP_ENTRY{club, record.seed, record.fate};
}

void cup_scores_of(const FIXTURE& f, uint8_t* out) {
  const uint8_t bytes[CUP_SCORE_BYTES] = {f.home_goals,     f.away_goals,     f.home_half_time, f.away_half_time,
                                          f.home_extra_time, f.away_extra_time, f.home_penalties, f.away_penalties,
                                          f.home_aggregate, f.away_aggregate};
  std::memcpy(out, bytes, CUP_SCORE_BYTES);
}

int cup_entry_compare_seed_desc(const void* a, const void* b) { return compare_seed(a, b, -1); }
int cup_entry_compare_seed_asc(const void* a, const void* b) { return compare_seed(a, b, 1); }

CUP* cup_cast(COMP* comp) { return comp && comp->kind == COMP_KIND_CUP ? dynamic_cast<CUP*>(comp) : nullptr; }

CUP::CUP() {
  kind = COMP_KIND_CUP;
  fixture_services.renumber_legs = renumber_legs_of;
}

CUP::~CUP() = default;

void CUP::free_ties() {
  if (ties)
    for (int r = 0; r < meetings; ++r) std::free(ties[r]);
  std::free(ties);
  ties = nullptr;
}

void CUP::free_season() {
  free_ties();
  std::free(entries);
  std::free(rounds);
  entries = nullptr;
  rounds = nullptr;
}

// ---- What every concrete cup supplies: the base reports it ----

void* CUP::build_calendar(int, int16_t* row_count, int16_t*, int8_t*) {
  ERROR_REPORT();
  if (row_count) *row_count = 0;
  return nullptr;
}

int CUP::setup_season_rules() {
  ERROR_REPORT();
  return -1;
}

void CUP::new_season() { finished = 0; }

bool CUP::is_finished(int check_stages, int) {
  if (!finished) return false;
  if (check_stages != 1 || stage_index != COMP_MAIN_OBJECT) return true;
  for (int i = 0; i <= last_stage; ++i)
    if (has_stage(i) && !get_stage(i)->is_finished(0, 1)) return false;
  return last_stage >= stage_count - 1;
}

// ---- The calendar ----

void CUP::set_round_date(CUP_ROUND* rows, int i, int day, int month, int year_offset, int weekday, int season_year) {
  const DATE date = DATE::from_day_month_year(day, month, season_year + year_offset, weekday);
  rows[i].draw_day = date.day;
  rows[i].draw_year_offset = static_cast<int8_t>(date.year - season_year);
}

void CUP::set_round_row(CUP_ROUND* rows, int i, int day, int month, int year_offset, int weekday, int time_slot,
                        int season_year, int32_t venue_rule) {
  const DATE date = DATE::from_day_month_year(day, month, season_year + year_offset, weekday);
  rows[i].match_day = date.day;
  rows[i].match_year_offset = static_cast<int8_t>(date.year - season_year);
  rows[i].time_slot = static_cast<uint8_t>(time_slot);
  rows[i].venue_rule = venue_rule;
}

int CUP::set_round_slot(CUP_ROUND* rows, int i, int k, int weekday, int time_slot, int kind, int32_t venue_rule) {
  // A value out of range would place a match nowhere: it is reported and the slot left as it is.
  if (k < 0 || k >= CALENDAR_MATCH_SLOTS || weekday < -1 || weekday > 6 || time_slot < -1 || time_slot > 2 ||
      kind < -1 || kind > MATCH_SLOT_MOVE) {
    ERROR_REPORT();
    return 0;
  }
  rows[i].slots[k] = CUP_MATCH_SLOT{venue_rule, static_cast<int8_t>(weekday), static_cast<int8_t>(time_slot),
                                    static_cast<int8_t>(kind)};
  return 1;
}

DATE CUP::draw_date(int round) const {
  return row_date(rounds[round].draw_day, rounds[round].draw_year_offset, season);
}

DATE CUP::match_date(int round) const {
  return row_date(rounds[round].match_day, rounds[round].match_year_offset, season);
}

bool CUP::has_third_place() const {
  return rounds && meetings > 1 && rounds[meetings - 1].round_code == CUP_CODE_THIRD_PLACE;
}

int16_t CUP::placing_code(int round) const {
  if (!rounds || round < 0 || round >= meetings) return 0;
  const int final_row = has_third_place() ? meetings - 2 : meetings - 1;
  if (round >= final_row) return rounds[round].placing_code;
  // The semi-final row: 3, or 5 with a third-place match; each earlier row adds the ties after it.
  int code = has_third_place() ? 5 : rounds[final_row].team_count + 1;
  for (int r = final_row - 1; r > round; --r) code += rounds[r].tie_count;
  return static_cast<int16_t>(code);
}

int CUP::entered_count() const {
  int count = 0;
  for (int r = 0; rounds && r < meetings; ++r) count += rounds[r].entering_count;
  return count > team_count ? team_count : count;
}

// ---- Participants ----

int16_t CUP::participant_count() const { return entries ? team_count : 0; }

CLUB* CUP::participant(int16_t index) const {
  return entries && index >= 0 && index < team_count ? entries[index].club : nullptr;
}

uint8_t CUP::participant_state(int16_t index) const {
  return entries && index >= 0 && index < team_count ? entries[index].fate : 255;
}

int16_t CUP::round_count() const { return rounds ? meetings : 0; }
int16_t CUP::round_code(int16_t round) const {
  return rounds && round >= 0 && round < meetings ? rounds[round].round_code : 0;
}
int16_t CUP::next_round_to_arrange() const { return round_to_arrange; }

int16_t CUP::club_round_code(const CLUB* club) const {
  const int16_t index = participant_index(club);
  if (index < 0 || !ties) return 0;
  int16_t code = 0;
  for (int r = 0; r < round_to_arrange && r < meetings; ++r)
    for (int t = 0; t < rounds[r].tie_count; ++t)
      if (ties[r][t].home == index || ties[r][t].away == index) code = rounds[r].round_code;
  return code;
}

bool CUP::has_team(CLUB* club) { return club && participant_index(club) >= 0; }

int CUP::expected_position(CLUB* club) {
  set_club_stage(club, stage_index, 1, 1, team_count);
  return 1;
}

uint8_t CUP::fixture_importance(FIXTURE* fixture, int side, uint8_t* goals_needed) {
  if (goals_needed) *goals_needed = NO_GOALS_NEEDED;
  if (!fixture) return 1;
  const int value = importance + fixture->round_index - meetings;
  if (goals_needed && fixture->home_aggregate != FIXTURE_NOT_PLAYED) {
    const int needed = side == 0 ? fixture->away_aggregate - fixture->home_aggregate + 1
                                 : fixture->home_aggregate - fixture->away_aggregate + 1;
    *goals_needed = needed < 1 ? NO_GOALS_NEEDED : static_cast<uint8_t>(needed);
  }
  return static_cast<uint8_t>(value < 1 ? 1 : value);
}

CLUB* CUP::higher_seeded(CLUB* a, CLUB* b) {
  const auto reputation = [](const CLUB* club) { return club && club->division ? club->division->reputation : 0; };
  const int ra = reputation(a), rb = reputation(b);
  if (ra == rb) return nullptr;
  return ra < rb ? a : b;
}
