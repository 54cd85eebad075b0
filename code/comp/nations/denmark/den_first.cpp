// Denmark's first division: sixteen clubs in a double round robin from August to May or June; two
// go up and three down.
#include "code/comp/nations/denmark/denmark.h"
#include "code/database/named_indexes.h"

namespace {
using namespace named_index;

const NATION_LEAGUE_PROFILE FIRST =
    den_lower_profile("den_first.cpp", {62, 69, 76, 85, 92, 318, 325, 331, 338, 240, 0, 0, 0}, 10000, 2, 3,
                      &DANISH_PREMIER_DIVISION, &DANISH_SECOND_DIVISION);

constexpr uint8_t A = NATION_AFTERNOON, E = NATION_EVENING;
constexpr int8_t WED = NATION_WEDNESDAY, SUN = NATION_SUNDAY;
enum : uint8_t { JAN = NATION_JAN, FEB, MAR, APR, MAY, JUN, JUL, AUG, SEP, OCT, NOV, DEC };

constexpr NATION_DAY AUTUMN[] = {
    nation_day(3, AUG, SUN, A),  nation_day(10, AUG, SUN, A), nation_day(17, AUG, SUN, A), nation_day(24, AUG, SUN, A),
    nation_day(31, AUG, SUN, A), nation_day(7, SEP, SUN, A),  nation_day(14, SEP, SUN, A), nation_day(21, SEP, SUN, A),
    nation_day(28, SEP, SUN, A), nation_day(5, OCT, SUN, A),  nation_day(12, OCT, SUN, A), nation_day(19, OCT, SUN, A),
    nation_day(26, OCT, SUN, A), nation_day(2, NOV, SUN, A),  nation_day(9, NOV, SUN, A),
};
constexpr NATION_DAY ODD_SPRING[] = {
    nation_day(4, MAR, WED, E),  nation_day(8, MAR, SUN, A),  nation_day(15, MAR, SUN, A), nation_day(22, MAR, SUN, A),
    nation_day(25, MAR, WED, E), nation_day(29, MAR, SUN, A), nation_day(5, APR, SUN, A),  nation_day(8, APR, WED, E),
    nation_day(12, APR, SUN, A), nation_day(19, APR, SUN, A), nation_day(26, APR, SUN, A), nation_day(3, MAY, SUN, A),
    nation_day(10, MAY, SUN, A), nation_day(17, MAY, SUN, A), nation_day(24, MAY, SUN, A),
};
constexpr NATION_DAY EVEN_SPRING[] = {
    nation_day(15, MAR, SUN, A), nation_day(22, MAR, SUN, A), nation_day(25, MAR, WED, E), nation_day(29, MAR, SUN, A),
    nation_day(5, APR, SUN, A),  nation_day(8, APR, WED, E),  nation_day(12, APR, SUN, A), nation_day(19, APR, SUN, A),
    nation_day(26, APR, SUN, A), nation_day(3, MAY, SUN, A),  nation_day(10, MAY, SUN, A), nation_day(17, MAY, SUN, A),
    nation_day(24, MAY, SUN, A), nation_day(31, MAY, SUN, A), nation_day(7, JUN, SUN, A),
};
constexpr DEN_CALENDAR CALENDAR = {nation_days(AUTUMN), nation_days(ODD_SPRING), nation_days(EVEN_SPRING), 160};
}  // namespace

DEN_FIRST::DEN_FIRST(int16_t season_year, CLUB_COMP* record) : DEN_DIVISION(FIRST, CALENDAR) {
  construct(season_year, record);
}
