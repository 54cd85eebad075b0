// Denmark's cup: 92 clubs in eight rounds from August to June. The pool clubs and the second
// division play the first round, the first division enters in the second and third rounds and the
// premier division in the fourth and fifth; the club of the less reputed division is at home
// until the semi-finals, the only two-legged round, and the final is at the national stadium.
#include <cstdlib>
#include <vector>

#include "code/comp/nations/denmark/denmark.h"
#include "code/comp/nations/nation_clubs.h"
#include "code/database/club_staff.h"
#include "code/database/named_indexes.h"

namespace {
using namespace named_index;

constexpr uint8_t E = NATION_EVENING;
constexpr int8_t WED = NATION_WEDNESDAY, THU = NATION_THURSDAY, FRI = NATION_FRIDAY;
enum : uint8_t { JAN = NATION_JAN, FEB, MAR, APR, MAY, JUN, JUL, AUG, SEP, OCT, NOV, DEC };
// A single match goes to extra time and penalties; so does a semi-final's second leg.
constexpr uint16_t SETTLED = 0x3;
constexpr uint8_t CUP_TIE = 4, LATE_TIE = 6;
constexpr int32_t FINAL_VENUE = 4;
constexpr int32_t SHARE = -1;  // a share of the prize pool
constexpr uint16_t HOME = CUP_DRAW_HOME_BY_DIVISION;

constexpr NATION_CUP_ROUND ROWS[] = {
    {10, 1, AUG, FRI, 12, AUG, WED, E, 0, {SETTLED, 0, 0}, CUP_TIE, 64, 32, 64, 0, 0, 1, 0, 0, SHARE, 0, HOME},
    {20, 14, AUG, FRI, 19, AUG, WED, E, 0, {SETTLED, 0, 0}, CUP_TIE, 40, 20, 8, 64, 0, 1, 0, 0, SHARE, 0, HOME},
    {30, 21, AUG, FRI, 26, AUG, WED, E, 0, {SETTLED, 0, 0}, CUP_TIE, 28, 14, 8, 72, 0, 1, 0, 0, SHARE, 0, HOME},
    {40, 28, AUG, FRI, 5, SEP, WED, E, 0, {SETTLED, 0, 0}, CUP_TIE, 20, 10, 6, 80, 0, 1, 0, 0, SHARE, 0, HOME},
    {50, 7, SEP, FRI, 12, SEP, WED, E, 0, {SETTLED, 0, 0}, CUP_TIE, 16, 8, 6, 86, 0, 1, 0, 0, SHARE, 0, HOME},
    {120, 14, SEP, FRI, 19, SEP, WED, E, 0, {SETTLED, 0, 0}, LATE_TIE, 8, 4, 0, 0, 0, 1, 0, 0, SHARE, 0, HOME},
    {130, 21, SEP, FRI, 20, MAR, WED, E, 0, {0, SETTLED, 0}, LATE_TIE, 4, 2, 0, 0, 0, 2, 7, 0, SHARE, 0},
    {150, 29, MAR, FRI, 1, JUN, THU, E, FINAL_VENUE, {SETTLED, 0, 0}, LATE_TIE, 2, 1, 0, 0, 0, 1, 0, 0, SHARE, 0},
};

const NATION_CUP_PROFILE CUP_PROFILE = {
    .source = "den_cup.cpp",
    .lines = {84, 98, 105, 412, 419, 426, 0, 0, 0},
    .rounds = ROWS,
    .round_count = 8,
    .calendar_line = 151,
    .prize_pool = 800000,
    .ruling_body = 8,
    .subs_named = 4,
    .subs_used = 3,
    .importance = 20,
    .waiting_entries = 0,
};

constexpr int ALLOCATION_LINE = 216;
}  // namespace

DEN_CUP::DEN_CUP(int16_t season_year, CLUB_COMP* record) : NATION_CUP(CUP_PROFILE) { construct(season_year, record); }

int DEN_CUP::enter_clubs() {
  free_season();
  entries = static_cast<CUP_ENTRY*>(std::calloc(ENTRIES, sizeof(CUP_ENTRY)));
  if (!entries) return fail(ALLOCATION_LINE), -1;
  team_count = ENTRIES;
  const NATION* denmark = comp_record ? comp_record->nation : nullptr;
  // The pool (at most 48), then the second, first and premier divisions, each in club-table order.
  const struct {
    const int32_t* division;
    int most;
  } groups[] = {{&A_LOWER_DIVISION, MOST_POOL_CLUBS},
                {&DANISH_SECOND_DIVISION, ENTRIES},
                {&DANISH_FIRST_DIVISION, ENTRIES},
                {&DANISH_PREMIER_DIVISION, ENTRIES}};
  int count = 0;
  for (const auto& group : groups) {
    const CLUB_COMP* division = NATION_LEAGUE::record_of(group.division);
    int taken = 0;
    for (CLUB* club : nation_clubs_where([division, denmark](const CLUB& c) {
           return division && c.division == division && c.nation == denmark && !club_is_national_side(&c);
         }))
      if (count < ENTRIES && taken < group.most) entries[count++] = CUP_ENTRY{club, 0, CUP_FATE_IN}, ++taken;
  }
  return count == ENTRIES ? 1 : 0;
}
