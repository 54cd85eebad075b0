// The Football League's first division: 24 clubs, two up, the 3rd to 6th placed clubs play off
// for the third place up, three down. Its dates carry the league's televised picks.
#include "code/comp/nations/england/england.h"

#include "code/comp/nations/nation_calendar.h"
#include "code/database/named_indexes.h"
#include "framework/game_entry.h"

namespace {
using namespace named_index;

// From 2000 the television money follows a club's last division.
constexpr int32_t FROM_PREMIER = 5877777;
constexpr int32_t FROM_FOOTBALL_LEAGUE = 4100000;

const NATION_LEAGUE_PROFILE FIRST = {
    .source = "eng_first.cpp",
    .lines = {73, 80, 87, 96, 104, 670, 677, 683, 690, 557, 718, 752, 774},
    .team_count = 24,
    .prize_step = 70000,
    .tv = {1999, 1000000, 0},
    .promoted = 2,
    .playoff_places = 4,
    .relegated = 3,
    .ruling_body = 9,
    .comp_flags = 0x2,
    .ground_capacity = -1,
    .ground_seats = -1,
    .above = &ENGLISH_PREMIER_DIVISION,
    .below = &ENGLISH_SECOND_DIVISION,
    .below_with_extra_leagues_only = false,
    .playoff_positions = {6, 3, 5, 4},
    .stage_codes_from = 3,
};
constexpr ENGLAND_PLAYOFF_FINAL FINAL = {28, NATION_MONDAY, NATION_EVENING};
}  // namespace

ENG_FIRST::ENG_FIRST(int16_t season_year, CLUB_COMP* record) : NATION_LEAGUE(FIRST) {
  construct(season_year, record);
}

void* ENG_FIRST::build_calendar(int mode, int16_t* row_count, int16_t* stage_code, int8_t* is_league) {
  return england_football_league_calendar(*this, mode, row_count, stage_code, is_league, true, FINAL, __LINE__);
}

void ENG_FIRST::pay_tv_money() {
  if (current_date.year <= profile().tv.until_year) return NATION_LEAGUE::pay_tv_money();
  pay_by_last_division(FROM_PREMIER, &ENGLISH_PREMIER_DIVISION);
  pay_by_last_division(FROM_FOOTBALL_LEAGUE, &ENGLISH_FIRST_DIVISION);
  pay_by_last_division(FROM_FOOTBALL_LEAGUE, &ENGLISH_SECOND_DIVISION);
}
