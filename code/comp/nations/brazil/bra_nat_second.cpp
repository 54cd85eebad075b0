// Brazil's second division, and what the first shares with it: 28 clubs in a single round robin
// from August, whose top four then play a two-legged play-off for the title in December.
#include <cstdlib>
#include <iterator>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_news.h"
#include "code/comp/cup.h"
#include "code/comp/cup_services.h"
#include "code/comp/fixture.h"
#include "code/comp/league_services.h"
#include "code/comp/nations/brazil/brazil.h"
#include "code/comp/nations/brazil/brazil_nat.h"
#include "code/comp/nations/brazil/brazil_nat_division.h"
#include "code/comp/nations/brazil/brazil_texts.h"
#include "code/comp/nations/nation_shared.h"
#include "code/comp/nations/nation_texts.h"
#include "code/database/named_indexes.h"
#include "code/news/news_item.h"

namespace {
using namespace named_index;

constexpr uint8_t A = NATION_AFTERNOON, E = NATION_EVENING;
constexpr int8_t SUN = NATION_SUNDAY, WED = NATION_WEDNESDAY, MON = NATION_MONDAY, THU = NATION_THURSDAY;
enum : uint8_t { AUG = NATION_AUG, SEP, OCT, NOV, DEC };

// Two fixtures of a Sunday move to the Saturday afternoon.
constexpr NATION_PICKS SATURDAY = {2, {{NATION_SATURDAY, A}, {NATION_SATURDAY, A}}, NATION_PICK_PLAIN};
constexpr NATION_DAY sunday(uint8_t day, uint8_t month) { return nation_day_in(0, day, month, SUN, A, &SATURDAY); }
constexpr NATION_DAY wednesday(uint8_t day, uint8_t month) { return nation_day_in(0, day, month, WED, E); }

constexpr NATION_DAY LEAGUE_DAYS[] = {
    sunday(5, AUG),  wednesday(8, AUG),  sunday(12, AUG), wednesday(15, AUG), sunday(19, AUG), sunday(26, AUG),
    wednesday(29, AUG), sunday(2, SEP),  wednesday(5, SEP), sunday(9, SEP),   sunday(16, SEP), wednesday(19, SEP),
    sunday(23, SEP), sunday(30, SEP),    wednesday(3, OCT), sunday(7, OCT),   wednesday(10, OCT), sunday(14, OCT),
    sunday(21, OCT), sunday(28, OCT),    sunday(4, NOV),  wednesday(7, NOV),  sunday(11, NOV), wednesday(14, NOV),
    sunday(18, NOV), sunday(25, NOV),    nation_day_in(0, 2, DEC, SUN, A)};
static_assert(std::size(LEAGUE_DAYS) == 27, "a single round robin of 28 clubs");

// The semi-finals pair the listed clubs; a level second leg goes to penalties; the greater seed
// (the lower place) is at home first.
constexpr uint16_t PENALTIES = FIXTURE_RULE_PENALTIES;
constexpr uint8_t PLAYOFF_TIE = 5;
constexpr NATION_CUP_ROUND playoff_round(int16_t code, uint8_t draw_day, int8_t draw_weekday, uint8_t day,
                                         int16_t teams, int16_t entrants, uint16_t rules) {
  return {code, draw_day, DEC, draw_weekday, day,  DEC, WED, E, 0, {rules, PENALTIES, 0}, PLAYOFF_TIE, teams,
          static_cast<int16_t>(teams / 2), entrants, 0, 0, 2, 4, 0, 0, 0, CUP_DRAW_HOME_BY_SEED, 0, 0};
}
constexpr NATION_CUP_ROUND PLAYOFF_ROUNDS[] = {playoff_round(130, 3, MON, 5, 4, 4, CUP_RULE_FIXED_PAIRING),
                                               playoff_round(150, 6, THU, 12, 2, 0, CUP_RULE_FIXED_PAIRING)};

constexpr int16_t PLAYOFF_STAGE_CODE = 1052;
constexpr int QUALIFIED_WEIGHT = 40;

const NATION_LEAGUE_PROFILE SECOND = [] {
  NATION_LEAGUE_PROFILE p = bra_nat_profile("bra_nat_second.cpp", LEAGUE_PROMOTION);
  p.lines = {80, 87, 94, 103, 110, 524, 531, 537, 544, 426, 573, 607, 630};
  p.above = &BRAZILIAN_NATIONAL_FIRST_DIVISION;
  p.below = &BRAZILIAN_NATIONAL_THIRD_DIVISION;
  return p;
}();
const BRA_NAT_DIVISION SECOND_DIVISION = {SECOND, 500000, 176, 345};
}  // namespace

NATION_LEAGUE_PROFILE bra_nat_profile(const char* source, uint16_t league_flags) {
  NATION_LEAGUE_PROFILE p{};
  p.source = source;
  p.team_count = 28;
  p.prize_step = 0;
  p.tv = {0, 0, 0};
  p.promoted = 4;
  p.playoff_places = 0;
  p.relegated = 4;
  p.ruling_body = 6;
  p.comp_flags = COMP_USES_SQUAD_NUMBERS;
  p.ground_capacity = -1;
  p.ground_seats = -1;
  p.playoff_positions[0] = 1;
  p.playoff_positions[1] = 4;
  p.playoff_positions[2] = 2;
  p.playoff_positions[3] = 3;
  p.stage_codes_from = 3;
  p.meetings = 1;
  p.tie_breaks[0] = TIE_WINS;
  p.tie_breaks[1] = TIE_GOAL_DIFFERENCE;
  p.tie_breaks[2] = 0;
  p.tie_breaks[3] = 0;
  p.league_flags = league_flags;
  p.subs_named = 7;
  p.subs_used = 3;
  p.importance = 10;
  p.stage_count = 1;
  return p;
}

BRA_NAT_SECOND::BRA_NAT_SECOND(const BRA_NAT_DIVISION& division)
    : NATION_LEAGUE(division.profile), division_(division) {}

BRA_NAT_SECOND::BRA_NAT_SECOND(int16_t season_year, CLUB_COMP* record) : BRA_NAT_SECOND(SECOND_DIVISION) {
  construct(season_year, record);
}

void* BRA_NAT_SECOND::build_calendar(int stage, int16_t* row_count, int16_t* code, int8_t* is_league) {
  *row_count = 0;
  if (code) *code = 0;
  if (stage == COMP_MAIN_OBJECT) {
    if (is_league) *is_league = 1;
    return nation_schedule(*this, {nation_days(LEAGUE_DAYS)}, row_count, profile().source, division_.league_line);
  }
  if (stage != PLAYOFF) return nullptr;
  NATION_CUP_ROUND rows[std::size(PLAYOFF_ROUNDS)];
  for (size_t i = 0; i < std::size(rows); ++i) rows[i] = PLAYOFF_ROUNDS[i];
  rows[std::size(rows) - 1].winner = division_.final_prize;
  const int count = static_cast<int>(std::size(rows));
  CUP_ROUND* made = nation_cup_rows(rows, count, season, profile().source, division_.playoff_line);
  if (!made) return nullptr;
  *row_count = static_cast<int16_t>(count);
  if (is_league) *is_league = 0;
  return made;
}

void BRA_NAT_SECOND::next_stage() {
  if (last_stage >= stage_count - 1) return fail(profile().lines.no_stage);
  CLUB* clubs[NATION_PLAYOFF_CLUBS];
  int8_t seeds[NATION_PLAYOFF_CLUBS];
  for (int k = 0; k < NATION_PLAYOFF_CLUBS; ++k) {
    const int place = profile().playoff_positions[k];
    if (!table || place > team_count || !table[place - 1].club) return fail(profile().lines.stage_clubs);
    clubs[k] = table[place - 1].club;
    seeds[k] = static_cast<int8_t>(place - 1);
  }
  if (!bra_knock_out_stage(*this, PLAYOFF, clubs, seeds, NATION_PLAYOFF_CLUBS)) fail(profile().lines.stage);
}

void BRA_NAT_SECOND::record_final_placings() { placings_from_stage_0(*this); }

int BRA_NAT_SECOND::record_fate(CLUB* club, uint8_t fate, int stage, uint8_t* scope_out, FIXTURE* fixture,
                                MATCH_RECORD* extra) {
  if (stage == COMP_MAIN_OBJECT) {
    if (fate == FATE_QUALIFIED_B && cup_services.add_qualified)
      cup_services.add_qualified(club, comp_record, PLAYOFF_STAGE_CODE, 0, QUALIFIED_WEIGHT);
    // Promotion (weight 100) and relegation are the league's own records.
    return fate == FATE_PROMOTED || fate == FATE_RELEGATED ? LEAGUE::record_fate(club, fate, stage, scope_out, fixture, extra)
                                                           : 0;
  }
  if (stage != PLAYOFF || fate != CUP_FATE_WINNER) return 0;
  if (league_services.add_league_champions) league_services.add_league_champions(club, comp_record);
  if (LEAGUE_TABLE_ROW* row = find_row(club)) row->fate = FATE_CHAMPIONS;
  return 0;
}

int BRA_NAT_SECOND::fate_text(const NEWS_ITEM& item, int long_form, COMP_TEXT* out) {
  if (nation_fate_stage(item) != PLAYOFF || item.type_id != NEWS_TIE_FATE) return LEAGUE::fate_text(item, long_form, out);
  const int fate = item.get_parameter(2);
  if (long_form) return LEAGUE::fate_text(item, long_form, out);
  if (fate != CUP_FATE_WINNER && fate != CUP_FATE_RUNNER_UP) return LEAGUE::fate_text(item, 0, out);
  return nation_fate_text(item, fate == CUP_FATE_WINNER ? BRA_TEXT_PLAYOFF_WON : BRA_TEXT_PLAYOFF_LOST, false,
                          comp_record, out);
}

void BRA_NAT_SECOND::set_club_stage(CLUB* club, int stage, int16_t code1, int16_t code2, int16_t code3) {
  if (stage == COMP_MAIN_OBJECT) {
    if (code2 < 5) code2 = 1;
    if (code3 < 5) code3 = 4;
  }
  LEAGUE::set_club_stage(club, stage, code1, code2, code3);
}
