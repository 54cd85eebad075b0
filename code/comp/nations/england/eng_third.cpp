// The Football League's third division: 24 clubs, three up, the 4th to 7th placed clubs play off
// for the fourth place up, one down into the conference (or, when the conference does not run,
// into the conference division). A club must offer 6,000 places with 1,000 seats to come up.
// The first division's dates without its televised picks.
#include "code/comp/nations/england/england.h"

#include "code/comp/nations/nation_calendar.h"
#include "code/database/named_indexes.h"

namespace {
using namespace named_index;

const NATION_LEAGUE_PROFILE THIRD = {
    .source = "eng_third.cpp",
    .lines = {78, 85, 92, 101, 109, 620, 627, 633, 640, 506, 668, 702, 725},
    .team_count = 24,
    .prize_step = 10000,
    .tv = {1999, 200000, 1000000},
    .promoted = 3,
    .playoff_places = 4,
    .relegated = 1,
    .ruling_body = 9,
    .comp_flags = 0x2,
    .ground_capacity = 6000,
    .ground_seats = 1000,
    .above = &ENGLISH_SECOND_DIVISION,
    .below = &ENGLISH_CONFERENCE,
    .below_with_extra_leagues_only = true,
    .playoff_positions = {7, 4, 6, 5},
    .stage_codes_from = 4,
};
constexpr ENGLAND_PLAYOFF_FINAL FINAL = {26, NATION_SATURDAY, NATION_AFTERNOON};
}  // namespace

ENG_THIRD::ENG_THIRD(int16_t season_year, CLUB_COMP* record) : NATION_LEAGUE(THIRD) {
  construct(season_year, record);
}

void* ENG_THIRD::build_calendar(int mode, int16_t* row_count, int16_t* stage_code, int8_t* is_league) {
  return england_football_league_calendar(*this, mode, row_count, stage_code, is_league, false, FINAL, __LINE__);
}
