// Belgium's cup: 112 clubs in eight rounds from August to May. The fourth and third divisions play
// the first round, drawn by seeding; the second division enters in the second round and the first
// division in the fourth.
#include <cstdlib>
#include <vector>

#include "code/comp/comp_util.h"
#include "code/comp/nations/belgium/belgium_cups.h"
#include "code/comp/nations/nation_calendar.h"
#include "code/comp/nations/nation_clubs.h"
#include "code/comp/nations/nation_league.h"
#include "code/database/named_indexes.h"

namespace {
using namespace named_index;

constexpr uint8_t E = NATION_EVENING;
constexpr int8_t MON = NATION_MONDAY, WED = NATION_WEDNESDAY, THU = NATION_THURSDAY, SAT = NATION_SATURDAY,
                 SUN = NATION_SUNDAY;
enum : uint8_t { JAN = NATION_JAN, FEB, MAR, APR, MAY, JUN, JUL, AUG, SEP, OCT, NOV, DEC };
// Rules of the matches: a single match straight to penalties (seeded draw in the early rounds), to
// extra time and penalties, or a replay that goes to them.
constexpr uint16_t SEEDED_PENALTIES = CUP_RULE_SEEDED | 0x1, SEEDED_SETTLED = CUP_RULE_SEEDED | 0x3;
constexpr uint16_t SETTLED = 0x3, EXTRA_TIME = 0x2;
constexpr uint8_t CUP_TIE = 4, LATE_TIE = 6;
constexpr int32_t FINAL_VENUE = 4;
constexpr int32_t SHARE = -1;  // a share of the prize pool

constexpr NATION_CUP_ROUND ROWS[] = {
    {30, 6, AUG, SUN, 12, AUG, SAT, E, 0, {SEEDED_PENALTIES, 0, 0}, CUP_TIE, 76, 38, 76, 0, 0, 1, 0, 0, 0, 0},
    {40, 13, AUG, SUN, 19, AUG, SAT, E, 0, {SEEDED_SETTLED, 0, 0}, CUP_TIE, 56, 28, 18, 76, 0, 1, 0, 0, 0, 0},
    {50, 20, AUG, SUN, 26, AUG, SAT, E, 0, {SEEDED_SETTLED, 0, 0}, CUP_TIE, 28, 14, 0, 0, 0, 1, 0, 0, 0, 0},
    {60, 15, SEP, SUN, 5, NOV, SUN, E, 0, {SETTLED, 0, 0}, CUP_TIE, 32, 16, 18, 94, 0, 1, 0, 0, SHARE, 0},
    {70, 6, NOV, MON, 29, NOV, WED, E, 0, {SETTLED, 0, 0}, CUP_TIE, 16, 8, 0, 0, 0, 1, 0, 0, SHARE, 0},
    {120, 30, NOV, THU, 24, JAN, WED, E, 0, {EXTRA_TIME, SETTLED, 0}, LATE_TIE, 8, 4, 0, 0, 1, 1, 0, 0, SHARE, 0},
    {130, 25, JAN, THU, 28, MAR, WED, E, 0, {0, SETTLED, 0}, LATE_TIE, 4, 2, 0, 0, 0, 2, 14, 0, SHARE, 0},
    {150, 12, APR, THU, 27, MAY, SUN, E, FINAL_VENUE, {EXTRA_TIME, SETTLED, 0}, LATE_TIE, 2, 1, 0, 0, 1, 1, 6, 0,
     SHARE, 0},
};

const NATION_CUP_PROFILE CUP_PROFILE = {
    .source = "bel_fa_cup.cpp",
    .lines = {80, 94, 101, 534, 541, 548, 0, 0, 0},
    .rounds = ROWS,
    .round_count = 8,
    .calendar_line = 541,
    .prize_pool = 800000,
    .ruling_body = 5,
    .subs_named = 5,
    .subs_used = 3,
    .importance = 20,
    .waiting_entries = 0,
};

constexpr int FOURTH_ENTRANTS = 44;
constexpr int MOST_FOURTH_CLUBS = 150;
constexpr int ALLOCATION_LINE = 120;
enum : int8_t { FIRST_SEED, SECOND_SEED, THIRD_SEED, FOURTH_SEED };

// The divisions of each level of entrants (a null index ends a level's list).
constexpr int LEVEL_DIVISIONS = 4;
using LEVEL = const int32_t* const[LEVEL_DIVISIONS];
constexpr LEVEL FOURTH = {&BELGIAN_FOURTH_DIVISION_A, &BELGIAN_FOURTH_DIVISION_B, &BELGIAN_FOURTH_DIVISION_C,
                          &BELGIAN_FOURTH_DIVISION_D};
constexpr LEVEL THIRD = {&BELGIAN_THIRD_DIVISION, &BELGIAN_THIRD_DIVISION_A, &BELGIAN_THIRD_DIVISION_B, nullptr};
constexpr LEVEL SECOND = {&BELGIAN_SECOND_DIVISION, nullptr, nullptr, nullptr};
constexpr LEVEL FIRST = {&BELGIAN_FIRST_DIVISION, nullptr, nullptr, nullptr};

bool division_in(const CLUB_COMP* division, const LEVEL& level) {
  for (const int32_t* index : level)
    if (index && division && division == NATION_LEAGUE::record_of(index)) return true;
  return false;
}
}  // namespace

BEL_FA_CUP::BEL_FA_CUP(int16_t season_year, CLUB_COMP* record) : NATION_CUP(CUP_PROFILE) { construct(season_year, record); }

int BEL_FA_CUP::enter_clubs() {
  free_season();
  entries = static_cast<CUP_ENTRY*>(std::calloc(ENTRIES, sizeof(CUP_ENTRY)));
  if (!entries) return fail(ALLOCATION_LINE), -1;
  team_count = ENTRIES;
  const NATION* belgium = comp_record ? comp_record->nation : nullptr;
  std::vector<CLUB*> fourth = nation_clubs_where([belgium](const CLUB& club) {
    return club.nation == belgium && division_in(club.division, FOURTH);
  });
  if (fourth.size() > MOST_FOURTH_CLUBS) fourth.resize(MOST_FOURTH_CLUBS);
  if (fourth.size() < static_cast<size_t>(FOURTH_ENTRANTS)) return 0;
  comp_shuffle_best_clubs(fourth.data(), static_cast<int>(fourth.size()), FOURTH_ENTRANTS);
  int count = 0;
  for (int k = 0; k < FOURTH_ENTRANTS; ++k) entries[count++] = CUP_ENTRY{fourth[static_cast<size_t>(k)], FOURTH_SEED, CUP_FATE_IN};
  // Then every club of the third, second and first divisions, in club-table order.
  const struct {
    const LEVEL* divisions;
    int8_t seed;
  } levels[] = {{&THIRD, THIRD_SEED}, {&SECOND, SECOND_SEED}, {&FIRST, FIRST_SEED}};
  for (const auto& level : levels)
    for (CLUB* club : nation_clubs_where([&level](const CLUB& c) { return division_in(c.division, *level.divisions); }))
      if (count < ENTRIES) entries[count++] = CUP_ENTRY{club, level.seed, CUP_FATE_IN};
  return count == ENTRIES ? 1 : 0;
}
