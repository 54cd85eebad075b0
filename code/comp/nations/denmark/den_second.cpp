// Denmark's second division: sixteen clubs in a double round robin from August to May or June;
// three go up, and its relegated clubs change places with the best of the pool below.
#include "code/comp/nations/denmark/denmark.h"
#include "code/database/named_indexes.h"

namespace {
using namespace named_index;

const NATION_LEAGUE_PROFILE SECOND =
    den_lower_profile("den_second.cpp", {62, 69, 76, 85, 92, 322, 329, 335, 342, 240, 0, 0, 0}, 5000, 3, 4,
                      &DANISH_FIRST_DIVISION, nullptr);

constexpr uint8_t A = NATION_AFTERNOON, E = NATION_EVENING;
constexpr int8_t WED = NATION_WEDNESDAY, SUN = NATION_SUNDAY;
enum : uint8_t { JAN = NATION_JAN, FEB, MAR, APR, MAY, JUN, JUL, AUG, SEP, OCT, NOV, DEC };

constexpr NATION_DAY AUTUMN[] = {
    nation_day(2, AUG, SUN, A),  nation_day(9, AUG, SUN, A), nation_day(16, AUG, SUN, A), nation_day(23, AUG, SUN, A),
    nation_day(30, AUG, SUN, A), nation_day(6, SEP, SUN, A), nation_day(13, SEP, SUN, A), nation_day(20, SEP, SUN, A),
    nation_day(27, SEP, SUN, A), nation_day(4, OCT, SUN, A), nation_day(11, OCT, SUN, A), nation_day(18, OCT, SUN, A),
    nation_day(25, OCT, SUN, A), nation_day(1, NOV, SUN, A), nation_day(8, NOV, SUN, A),
};
constexpr NATION_DAY ODD_SPRING[] = {
    nation_day(15, MAR, SUN, A), nation_day(22, MAR, SUN, A), nation_day(29, MAR, SUN, A), nation_day(1, APR, WED, E),
    nation_day(5, APR, SUN, A),  nation_day(12, APR, SUN, A), nation_day(15, APR, WED, E), nation_day(19, APR, SUN, A),
    nation_day(26, APR, SUN, A), nation_day(3, MAY, SUN, A),  nation_day(10, MAY, SUN, A), nation_day(13, MAY, WED, E),
    nation_day(17, MAY, SUN, A), nation_day(24, MAY, SUN, A), nation_day(31, MAY, SUN, A),
};
constexpr NATION_DAY EVEN_SPRING[] = {
    nation_day(29, MAR, SUN, A), nation_day(1, APR, WED, E),  nation_day(5, APR, SUN, A),  nation_day(12, APR, SUN, A),
    nation_day(15, APR, WED, E), nation_day(19, APR, SUN, A), nation_day(26, APR, SUN, A), nation_day(3, MAY, SUN, A),
    nation_day(10, MAY, SUN, A), nation_day(13, MAY, WED, E), nation_day(17, MAY, SUN, A), nation_day(24, MAY, SUN, A),
    nation_day(31, MAY, SUN, A), nation_day(7, JUN, SUN, A),  nation_day(14, JUN, SUN, A),
};
constexpr DEN_CALENDAR CALENDAR = {nation_days(AUTUMN), nation_days(ODD_SPRING), nation_days(EVEN_SPRING), 160};
}  // namespace

DEN_SECOND::DEN_SECOND(int16_t season_year, CLUB_COMP* record) : DEN_DIVISION(SECOND, CALENDAR) {
  construct(season_year, record);
}
