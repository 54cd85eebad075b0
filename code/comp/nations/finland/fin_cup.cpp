// Finland's cup: 76 clubs from April to November. 44 clubs of the second and lower divisions (a
// random pick among the most reputed) and the first division play the third round, the premier
// division's clubs placed fifth or lower last season enter in the fifth round and its top four in
// the sixth; every tie is one match, the final at the national stadium. A season without its 76
// clubs is not played.
#include <cstdlib>
#include <vector>

#include "code/comp/comp_util.h"
#include "code/comp/nations/finland/finland.h"
#include "code/comp/nations/nation_calendar.h"
#include "code/comp/nations/nation_clubs.h"
#include "code/database/club_staff.h"
#include "code/database/named_indexes.h"

namespace {
using namespace named_index;

constexpr uint8_t A = NATION_AFTERNOON, E = NATION_EVENING;
constexpr int8_t TUE = NATION_TUESDAY, WED = NATION_WEDNESDAY, THU = NATION_THURSDAY, FRI = NATION_FRIDAY,
                 SAT = NATION_SATURDAY;
enum : uint8_t { JAN = NATION_JAN, FEB, MAR, APR, MAY, JUN, JUL, AUG, SEP, OCT, NOV, DEC };
constexpr uint16_t SETTLED = 0x3;  // extra time, then penalties
constexpr uint8_t CUP_TIE = 4, LATE_TIE = 6;
constexpr int32_t FINAL_VENUE = 4;
constexpr int32_t SHARE = -1;  // a share of the prize pool

constexpr NATION_CUP_ROUND ROWS[] = {
    fin_round({30, 15, APR, SAT, 29, APR, SAT, A, 0, {SETTLED, 0, 0}, CUP_TIE, 64, 32, 64, 0, 0, 1, 0, 0, SHARE, 0}),
    fin_round({40, 3, MAY, THU, 16, MAY, WED, E, 0, {SETTLED, 0, 0}, CUP_TIE, 32, 16, 0, 0, 0, 1, 0, 0, SHARE, 0}),
    fin_round({50, 5, JUN, TUE, 21, JUN, THU, E, 0, {SETTLED, 0, 0}, CUP_TIE, 24, 12, 8, 64, 0, 1, 0, 0, SHARE, 0}),
    fin_round({60, 22, JUN, FRI, 25, JUL, WED, E, 0, {SETTLED, 0, 0}, CUP_TIE, 16, 8, 4, 72, 0, 1, 0, 0, SHARE, 0}),
    fin_round({120, 27, JUL, FRI, 19, SEP, WED, E, 0, {SETTLED, 0, 0}, LATE_TIE, 8, 4, 0, 0, 0, 1, 0, 0, SHARE, 0}),
    fin_round({130, 21, SEP, FRI, 17, OCT, WED, E, 0, {SETTLED, 0, 0}, LATE_TIE, 4, 2, 0, 0, 0, 1, 0, 0, SHARE, 0}),
    fin_round(
        {150, 18, OCT, THU, 10, NOV, SAT, A, FINAL_VENUE, {SETTLED, 0, 0}, LATE_TIE, 2, 1, 0, 0, 0, 1, 0, 0, SHARE, 0}),
};

const NATION_CUP_PROFILE CUP_PROFILE = {
    .source = "fin_cup.cpp",
    .lines = {76, 90, 97, 384, 391, 398, 0, 0, 0},
    .rounds = ROWS,
    .round_count = 7,
    .calendar_line = 148,
    .prize_pool = 200000,
    .ruling_body = 11,
    .subs_named = 7,
    .subs_used = 3,
    .importance = 20,
    .waiting_entries = 0,
};

constexpr int ALLOCATION_LINE = 221;
constexpr uint8_t LAST_TOP_PLACE = 4;
constexpr int8_t TOP_FOUR_SEED = 1;

bool lower_division(const CLUB_COMP* division) {
  for (const int32_t* index : {&FINNISH_SECOND_DIVISION_NORTH, &FINNISH_SECOND_DIVISION_WEST,
                               &FINNISH_SECOND_DIVISION_SOUTH, &FINNISH_SECOND_DIVISION_EAST, &FINNISH_LOWER_DIVISION})
    if (division && division == NATION_LEAGUE::record_of(index)) return true;
  return false;
}
}  // namespace

FIN_CUP::FIN_CUP(int16_t season_year, CLUB_COMP* record) : NATION_CUP(CUP_PROFILE) { construct(season_year, record); }

int FIN_CUP::enter_clubs() {
  free_season();
  entries = static_cast<CUP_ENTRY*>(std::calloc(ENTRIES, sizeof(CUP_ENTRY)));
  if (!entries) return fail(ALLOCATION_LINE), -1;
  team_count = ENTRIES;
  std::vector<CLUB*> lower =
      nation_clubs_where([](const CLUB& c) { return lower_division(c.division) && !club_is_national_side(&c); });
  if (lower.size() > static_cast<size_t>(MOST_LOWER_CLUBS)) lower.resize(MOST_LOWER_CLUBS);
  if (lower.size() < static_cast<size_t>(LOWER_ENTRANTS)) return 0;
  comp_shuffle_best_clubs(lower.data(), static_cast<int>(lower.size()), LOWER_ENTRANTS);
  int count = 0;
  for (int k = 0; k < LOWER_ENTRANTS; ++k) entries[count++] = CUP_ENTRY{lower[static_cast<size_t>(k)], 0, CUP_FATE_IN};
  const CLUB_COMP* first = NATION_LEAGUE::record_of(&FINNISH_FIRST_DIVISION);
  const CLUB_COMP* premier = NATION_LEAGUE::record_of(&FINNISH_PREMIER_DIVISION);
  const auto add = [&](CLUB* club, int8_t seed) {
    if (count < ENTRIES) entries[count++] = CUP_ENTRY{club, seed, CUP_FATE_IN};
  };
  for (CLUB* club : nation_clubs_where([first](const CLUB& c) { return first && c.division == first; })) add(club, 0);
  // The premier division's clubs placed fifth or lower last season (a club that came up counts
  // with them), then its top four.
  const auto in_premier = [premier](const CLUB& c) { return premier && c.division == premier; };
  const auto top_four = [premier](const CLUB& c) {
    return c.last_division == premier && c.last_position >= 1 && c.last_position <= LAST_TOP_PLACE;
  };
  for (CLUB* club : nation_clubs_where([&](const CLUB& c) { return in_premier(c) && !top_four(c); })) add(club, 0);
  for (CLUB* club : nation_clubs_where([&](const CLUB& c) { return in_premier(c) && top_four(c); }))
    add(club, TOP_FOUR_SEED);
  return count == ENTRIES ? 1 : 0;
}
