// Croatia's cup: 48 clubs from August to May. The 32 second-division clubs play a preliminary
// round, the first division enters in the first round; the quarter-finals, semi-finals and the
// final are two-legged. A season without its 48 clubs is not played.
#include <cstdlib>

#include "code/comp/nations/croatia/croatia.h"
#include "code/comp/nations/nation_calendar.h"
#include "code/comp/nations/nation_clubs.h"
#include "code/database/club_staff.h"
#include "code/database/named_indexes.h"
#include "framework/utils.h"

namespace {
using namespace named_index;

constexpr uint8_t A = NATION_AFTERNOON, E = NATION_EVENING;
constexpr int8_t WED = NATION_WEDNESDAY, THU = NATION_THURSDAY, FRI = NATION_FRIDAY, SUN = NATION_SUNDAY;
enum : uint8_t { JAN = NATION_JAN, FEB, MAR, APR, MAY, JUN, JUL, AUG, SEP, OCT, NOV, DEC };
// A single match goes to penalties; a two-legged tie to penalties after its second leg, the
// semi-finals' to extra time first.
constexpr uint16_t PENALTIES = 0x1, SETTLED = 0x3;
constexpr uint8_t CUP_TIE = 4, LATE_TIE = 6;
constexpr int32_t SHARE = -1;  // a share of the prize pool

constexpr NATION_CUP_ROUND ROWS[] = {
    {230, 16, JUL, FRI, 15, AUG, SUN, A, 0, {PENALTIES, 0, 0}, CUP_TIE, 32, 16, 32, 0, 0, 1, 0, 0, SHARE, 0},
    {10, 20, AUG, FRI, 22, SEP, WED, E, 0, {PENALTIES, 0, 0}, CUP_TIE, 32, 16, 16, 32, 0, 1, 0, 0, SHARE, 0},
    {20, 24, SEP, FRI, 27, OCT, WED, E, 0, {PENALTIES, 0, 0}, CUP_TIE, 16, 8, 0, 0, 0, 1, 0, 0, SHARE, 0},
    {120, 29, OCT, FRI, 7, NOV, WED, E, 0, {0, PENALTIES, 0}, CUP_TIE, 8, 4, 0, 0, 0, 2, 14, 0, SHARE, 0},
    {130, 23, NOV, FRI, 20, MAR, WED, E, 0, {0, SETTLED, 0}, CUP_TIE, 4, 2, 0, 0, 0, 2, 14, 0, SHARE, 0},
    {150, 4, APR, THU, 24, MAY, WED, E, 0, {0, PENALTIES, 0}, LATE_TIE, 2, 1, 0, 0, 0, 2, 7, 0, SHARE, 0},
};

const NATION_CUP_PROFILE CUP_PROFILE = {
    .source = "cro_cup.cpp",
    .lines = {299, 78, 85, 421, 428, 435, 0, 0, 0},
    .rounds = ROWS,
    .round_count = 6,
    .calendar_line = 153,
    .prize_pool = 100000,
    .ruling_body = 33,
    .subs_named = 7,
    .subs_used = 3,
    .importance = 20,
    .waiting_entries = 0,
};

constexpr int ALLOCATION_LINE = 299;
constexpr int SECOND_DIVISION_SEEDS = 50;  // the second-division clubs' seeds are drawn from 0-49
}  // namespace

CRO_CUP::CRO_CUP(int16_t season_year, CLUB_COMP* record) : NATION_CUP(CUP_PROFILE) { construct(season_year, record); }

int CRO_CUP::enter_clubs() {
  free_season();
  entries = static_cast<CUP_ENTRY*>(std::calloc(ENTRIES, sizeof(CUP_ENTRY)));
  if (!entries) return fail(ALLOCATION_LINE), -1;
  team_count = ENTRIES;
  const CLUB_COMP* south = NATION_LEAGUE::record_of(&CROATIAN_A2_A_DIVISION);
  const CLUB_COMP* north = NATION_LEAGUE::record_of(&CROATIAN_A2_B_DIVISION);
  const CLUB_COMP* first = NATION_LEAGUE::record_of(&CROATIAN_FIRST_DIVISION);
  int count = 0;
  for (CLUB* club : nation_clubs_where([south, north](const CLUB& c) {
         return (c.division == south || c.division == north) && !club_is_national_side(&c);
       }))
    if (count < ENTRIES)
      entries[count++] = CUP_ENTRY{club, static_cast<int8_t>(utils_random(SECOND_DIVISION_SEEDS)), CUP_FATE_IN};
  for (CLUB* club : nation_clubs_where(
           [first](const CLUB& c) { return first && c.division == first && !club_is_national_side(&c); }))
    if (count < ENTRIES) entries[count++] = CUP_ENTRY{club, 0, CUP_FATE_IN};
  return count == ENTRIES ? 1 : 0;
}
