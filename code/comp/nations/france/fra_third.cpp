// The National, the third division: 20 clubs, four up in season 2001 and three from then on, four
// down into the CFA (as many as the CFA sends up; the first division's season change moves them).
#include "code/comp/nations/france/france.h"

#include "code/comp/nations/nation_calendar.h"
#include "code/database/named_indexes.h"

namespace {
using namespace named_index;

const NATION_LEAGUE_PROFILE NATIONAL = {
    .source = "fra_third.cpp",
    .lines = {78, 85, 92, 101, 109, 288, 295, 301, 308, 249, 0, 0, 0},
    .team_count = 20,
    .prize_step = 20000,
    .tv = {9999, 200000, 200000},
    .promoted = 3,
    .playoff_places = 0,
    .relegated = 4,
    .ruling_body = 12,
    .comp_flags = 0,
    .ground_capacity = -1,
    .ground_seats = -1,
    .above = &FRENCH_SECOND_DIVISION,
    .below = nullptr,
    .below_with_extra_leagues_only = false,
    .playoff_positions = {},
    .stage_codes_from = 3,
    .league_flags = LEAGUE_CHAMPION | LEAGUE_PROMOTION | LEAGUE_LAST_DAY_SWAP,
    .subs_named = 3,
    .subs_used = 3,
};
constexpr FRANCE_FIRST_SEASON NATIONAL_2001 = {20, 4, 4};

constexpr int CALENDAR_LINE = 223;

constexpr uint8_t E = NATION_EVENING;
constexpr int8_t TUE = NATION_TUESDAY, WED = NATION_WEDNESDAY, FRI = NATION_FRIDAY, SAT = NATION_SATURDAY;
enum : uint8_t { JAN = NATION_JAN, FEB, MAR, APR, MAY, JUN, JUL, AUG, SEP, OCT, NOV, DEC };

constexpr NATION_DAY DAYS[] = {
    nation_day(7, AUG, SAT, E),  nation_day(13, AUG, FRI, E), nation_day(17, AUG, TUE, E), nation_day(21, AUG, SAT, E),
    nation_day(28, AUG, SAT, E), nation_day(3, SEP, FRI, E),  nation_day(7, SEP, TUE, E),  nation_day(11, SEP, SAT, E),
    nation_day(18, SEP, SAT, E), nation_day(25, SEP, SAT, E), nation_day(2, OCT, SAT, E),  nation_day(8, OCT, FRI, E),
    nation_day(12, OCT, TUE, E), nation_day(16, OCT, SAT, E), nation_day(30, OCT, SAT, E), nation_day(12, NOV, FRI, E),
    nation_day(20, NOV, SAT, E), nation_day(1, DEC, WED, E),  nation_day(4, DEC, SAT, E),  nation_day(11, DEC, SAT, E),
    nation_day(7, JAN, FRI, E),  nation_day(15, JAN, SAT, E), nation_day(28, JAN, FRI, E), nation_day(5, FEB, SAT, E),
    nation_day(18, FEB, FRI, E), nation_day(26, FEB, SAT, E), nation_day(3, MAR, FRI, E),  nation_day(11, MAR, SAT, E),
    nation_day(18, MAR, SAT, E), nation_day(25, MAR, SAT, E), nation_day(31, MAR, FRI, E), nation_day(8, APR, SAT, E),
    nation_day(15, APR, SAT, E), nation_day(21, APR, FRI, E), nation_day(29, APR, SAT, E), nation_day(5, MAY, FRI, E),
    nation_day(13, MAY, SAT, E), nation_day(20, MAY, SAT, E),
};
}  // namespace

FRA_THIRD::FRA_THIRD(int16_t season_year, CLUB_COMP* record) : FRA_LEAGUE(NATIONAL, NATIONAL_2001) {
  construct(season_year, record);
}

void* FRA_THIRD::build_calendar(int mode, int16_t* row_count, int16_t* stage_code, int8_t* is_league) {
  *row_count = 0;
  if (mode != COMP_MAIN_OBJECT) return nullptr;
  if (stage_code) *stage_code = 0;
  if (is_league) *is_league = 1;
  return nation_schedule(*this, {nation_days(DAYS)}, row_count, profile().source, CALENDAR_LINE);
}
