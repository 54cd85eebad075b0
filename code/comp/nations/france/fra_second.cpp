// The second division: 20 clubs, four up and two down in season 2001, three and three from then
// on; no prize pool, television money by each club's last division.
#include "code/comp/nations/france/france.h"

#include "code/comp/nations/nation_calendar.h"
#include "code/database/named_indexes.h"

namespace {
using namespace named_index;

const NATION_LEAGUE_PROFILE SECOND = {
    .source = "fra_second.cpp",
    .lines = {78, 85, 92, 101, 109, 301, 308, 314, 321, 262, 0, 0, 0},
    .team_count = 20,
    .prize_step = 0,
    .tv = {9999, 0, 0},
    .promoted = 3,
    .playoff_places = 0,
    .relegated = 3,
    .ruling_body = 12,
    .comp_flags = 0x2,
    .ground_capacity = -1,
    .ground_seats = -1,
    .above = &FRENCH_FIRST_DIVISION,
    .below = &FRENCH_NATIONAL,
    .below_with_extra_leagues_only = false,
    .playoff_positions = {},
    .stage_codes_from = 3,
    .league_flags = LEAGUE_CHAMPION | LEAGUE_PROMOTION | LEAGUE_LAST_DAY_SWAP,
};
constexpr FRANCE_FIRST_SEASON SECOND_2001 = {20, 4, 2};

constexpr int CALENDAR_LINE = 236;
constexpr int32_t FROM_FIRST = 2000000;
constexpr int32_t FROM_BELOW = 1500000;

constexpr uint8_t E = NATION_EVENING;
constexpr int8_t TUE = NATION_TUESDAY, WED = NATION_WEDNESDAY, FRI = NATION_FRIDAY, SAT = NATION_SATURDAY;
enum : uint8_t { JAN = NATION_JAN, FEB, MAR, APR, MAY, JUN, JUL, AUG, SEP, OCT, NOV, DEC };

// The television pick (kind 1): one match on the Saturday afternoon.
constexpr NATION_PICKS TV = {1, {{SAT, NATION_AFTERNOON}}, NATION_PICK_PLAIN};

constexpr NATION_DAY DAYS[] = {
    nation_day(31, JUL, SAT, E, &TV), nation_day(7, AUG, SAT, E),      nation_day(13, AUG, FRI, E),
    nation_day(18, AUG, TUE, E),      nation_day(21, AUG, SAT, E, &TV), nation_day(27, AUG, FRI, E),
    nation_day(3, SEP, FRI, E),       nation_day(7, SEP, TUE, E),      nation_day(11, SEP, SAT, E, &TV),
    nation_day(18, SEP, SAT, E, &TV), nation_day(25, SEP, SAT, E, &TV), nation_day(1, OCT, FRI, E),
    nation_day(8, OCT, FRI, E),       nation_day(16, OCT, SAT, E, &TV), nation_day(23, OCT, SAT, E, &TV),
    nation_day(30, OCT, SAT, E, &TV), nation_day(6, NOV, SAT, E, &TV), nation_day(9, NOV, TUE, E),
    nation_day(12, NOV, FRI, E),      nation_day(20, NOV, SAT, E, &TV), nation_day(4, DEC, SAT, E, &TV),
    nation_day(11, DEC, SAT, E, &TV), nation_day(15, JAN, SAT, E, &TV), nation_day(26, JAN, WED, E),
    nation_day(2, FEB, WED, E),       nation_day(5, FEB, SAT, E, &TV), nation_day(16, FEB, WED, E),
    nation_day(26, FEB, SAT, E, &TV), nation_day(11, MAR, SAT, E, &TV), nation_day(24, MAR, FRI, E),
    nation_day(28, MAR, TUE, E),      nation_day(8, APR, SAT, E, &TV), nation_day(15, APR, SAT, E, &TV),
    nation_day(21, APR, FRI, E),      nation_day(28, APR, FRI, E),     nation_day(5, MAY, FRI, E),
    nation_day(13, MAY, SAT, E),      nation_day(20, MAY, SAT, E),
};
}  // namespace

void* france_second_division_days(NATION_LEAGUE& league, bool picks, int16_t* row_count, int16_t* stage_code,
                                  int8_t* is_league) {
  *row_count = 0;
  if (stage_code) *stage_code = 0;
  if (is_league) *is_league = 1;
  return nation_schedule(league, {nation_days(DAYS)}, row_count, league.profile().source, CALENDAR_LINE, picks);
}

FRA_SECOND::FRA_SECOND(int16_t season_year, CLUB_COMP* record) : FRA_LEAGUE(SECOND, SECOND_2001) {
  construct(season_year, record);
}

void* FRA_SECOND::build_calendar(int mode, int16_t* row_count, int16_t* stage_code, int8_t* is_league) {
  *row_count = 0;
  if (mode != COMP_MAIN_OBJECT) return nullptr;
  return france_second_division_days(*this, true, row_count, stage_code, is_league);
}

void FRA_SECOND::pay_tv_money() {
  pay_by_last_division(FROM_FIRST, &FRENCH_FIRST_DIVISION);
  pay_by_last_division(FROM_BELOW, &FRENCH_SECOND_DIVISION);
  pay_by_last_division(FROM_BELOW, &FRENCH_NATIONAL);
}
