// The conference, the top non-league division: 22 clubs, its champions up into the third
// division when their ground passes, three down into the non-league divisions. It runs only with
// England's extra leagues. A club must offer 1,000 places with 600 seats to come up into it.
#include "code/comp/nations/england/england.h"

#include "code/comp/nations/nation_calendar.h"
#include "code/database/named_indexes.h"

namespace {
using namespace named_index;

const NATION_LEAGUE_PROFILE CONFERENCE = {
    .source = "eng_conf.cpp",
    .lines = {76, 83, 90, 99, 107, 601, 608, 614, 621, 499, 0, 0, 0},
    .team_count = 22,
    .prize_step = 5000,
    .tv = {1999, 100000, 100000},
    .promoted = 1,
    .playoff_places = 0,
    .relegated = 3,
    .ruling_body = 9,
    .comp_flags = 0,
    .ground_capacity = 1000,
    .ground_seats = 600,
    .above = &ENGLISH_THIRD_DIVISION,
    .below = nullptr,
    .below_with_extra_leagues_only = false,
    .playoff_positions = {},
    .stage_codes_from = 3,
};

constexpr uint8_t A = NATION_AFTERNOON;
constexpr uint8_t E = NATION_EVENING;
constexpr int8_t SAT = NATION_SATURDAY, TUE = NATION_TUESDAY, MON = NATION_MONDAY;
constexpr NATION_PICKS C1 = {1, {{SAT, NATION_MORNING}}};

constexpr NATION_DAY AUTUMN[] = {
    nation_day(15, NATION_AUG, SAT, A, &C1), nation_day(18, NATION_AUG, TUE, E),
    nation_day(22, NATION_AUG, SAT, A, &C1), nation_day(26, NATION_AUG, NATION_WEDNESDAY, A),
    nation_day(29, NATION_AUG, SAT, A, &C1), nation_day(31, NATION_AUG, MON, E),
    nation_day(5, NATION_SEP, SAT, A, &C1),  nation_day(8, NATION_SEP, TUE, E),
    nation_day(12, NATION_SEP, SAT, A, &C1), nation_day(19, NATION_SEP, SAT, A, &C1),
    nation_day(22, NATION_SEP, TUE, E),      nation_day(26, NATION_SEP, SAT, A, &C1),
    nation_day(3, NATION_OCT, SAT, A, &C1),  nation_day(10, NATION_OCT, SAT, A, &C1),
    nation_day(24, NATION_OCT, SAT, A, &C1), nation_day(7, NATION_NOV, SAT, A, &C1),
    nation_day(14, NATION_NOV, SAT, A, &C1), nation_day(28, NATION_NOV, SAT, A, &C1),
    nation_day(5, NATION_DEC, SAT, A, &C1),  nation_day(12, NATION_DEC, SAT, A, &C1),
    nation_day(19, NATION_DEC, SAT, A, &C1),
};
constexpr NATION_DAY SPRING[] = {
    nation_day(2, NATION_JAN, SAT, A, &C1),  nation_day(9, NATION_JAN, SAT, A, &C1),
    nation_day(16, NATION_JAN, SAT, A, &C1), nation_day(23, NATION_JAN, SAT, A, &C1),
    nation_day(30, NATION_JAN, SAT, A, &C1), nation_day(6, NATION_FEB, SAT, A, &C1),
    nation_day(13, NATION_FEB, SAT, A, &C1), nation_day(20, NATION_FEB, SAT, A, &C1),
    nation_day(27, NATION_FEB, SAT, A, &C1), nation_day(6, NATION_MAR, SAT, A, &C1),
    nation_day(9, NATION_MAR, TUE, E),       nation_day(13, NATION_MAR, SAT, A, &C1),
    nation_day(20, NATION_MAR, SAT, A, &C1), nation_day(27, NATION_MAR, SAT, A, &C1),
    nation_day(3, NATION_APR, SAT, A, &C1),  nation_day(5, NATION_APR, MON, E),
    nation_day(10, NATION_APR, SAT, A, &C1), nation_day(24, NATION_APR, SAT, A),
    nation_day(1, NATION_MAY, SAT, A),
};
}  // namespace

ENG_CONF::ENG_CONF(int16_t season_year, CLUB_COMP* record) : NATION_LEAGUE(CONFERENCE) {
  construct(season_year, record);
}

void* ENG_CONF::build_calendar(int mode, int16_t* row_count, int16_t* stage_code, int8_t* is_league) {
  return england_league_calendar(*this, mode, row_count, stage_code, is_league, nation_days(AUTUMN),
                                 nation_days(SPRING), true, true, __LINE__);
}
