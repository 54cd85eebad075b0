// The Football League's second division: 24 clubs, two up, the 3rd to 6th placed clubs play off
// for the third place up, four down. The first division's dates without its televised picks.
#include "code/comp/nations/england/england.h"

#include "code/comp/nations/nation_calendar.h"
#include "code/database/named_indexes.h"

namespace {
using namespace named_index;

const NATION_LEAGUE_PROFILE SECOND = {
    .source = "eng_second.cpp",
    .lines = {74, 81, 88, 97, 104, 612, 619, 625, 632, 501, 660, 694, 716},
    .team_count = 24,
    .prize_step = 20000,
    .tv = {1999, 300000, 2500000},
    .promoted = 2,
    .playoff_places = 4,
    .relegated = 4,
    .ruling_body = 9,
    .comp_flags = 0x2,
    .ground_capacity = -1,
    .ground_seats = -1,
    .above = &ENGLISH_FIRST_DIVISION,
    .below = &ENGLISH_THIRD_DIVISION,
    .below_with_extra_leagues_only = false,
    .playoff_positions = {6, 3, 5, 4},
    .stage_codes_from = 3,
};
constexpr ENGLAND_PLAYOFF_FINAL FINAL = {27, NATION_SUNDAY, NATION_AFTERNOON};
}  // namespace

ENG_SECOND::ENG_SECOND(int16_t season_year, CLUB_COMP* record) : NATION_LEAGUE(SECOND) {
  construct(season_year, record);
}

void* ENG_SECOND::build_calendar(int mode, int16_t* row_count, int16_t* stage_code, int8_t* is_league) {
  return england_football_league_calendar(*this, mode, row_count, stage_code, is_league, false, FINAL, __LINE__);
}
