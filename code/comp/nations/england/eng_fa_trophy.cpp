// The FA trophy: 32 non-league clubs (a random ten of the best below the conference, then the
// conference clubs) in five rounds; a drawn tie is replayed up to twice, the semi-finals are played
// over two legs and the final may be replayed once.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "code/comp/comp_util.h"
#include "code/comp/nations/england/england_clubs.h"
#include "code/comp/nations/england/england_cups.h"
#include "code/comp/nations/nation_calendar.h"
#include "code/database/named_indexes.h"

namespace {
using namespace named_index;

constexpr uint8_t A = NATION_AFTERNOON;
constexpr int8_t SAT = NATION_SATURDAY, SUN = NATION_SUNDAY;
enum : uint8_t { JAN = NATION_JAN, FEB, MAR, APR, MAY, JUN, JUL, AUG, SEP, OCT, NOV, DEC };
constexpr uint16_t EXTRA_TIME = 0x2, SETTLED = 0x3, AWAY_GOALS_NEVER = 0x4;
constexpr int32_t HOME = 0, TROPHY_FINAL_VENUE = 16384;
constexpr uint8_t CUP_TIE = 4, LATE_TIE = 6;
constexpr int32_t SHARE = -1;

constexpr NATION_CUP_ROUND ROWS[] = {
    {20, 8, NOV, SUN, 25, NOV, SAT, A, HOME, {0, EXTRA_TIME, SETTLED}, CUP_TIE, 32, 16, 32, 0, 2, 1, 0, 0, SHARE, 0},
    {30, 26, NOV, SUN, 16, JAN, SAT, A, HOME, {0, EXTRA_TIME, SETTLED}, CUP_TIE, 16, 8, 0, 0, 2, 1, 0, 0, SHARE, 0},
    {40, 17, JAN, SUN, 6, FEB, SAT, A, HOME, {0, EXTRA_TIME, SETTLED}, CUP_TIE, 8, 4, 0, 0, 2, 1, 0, 0, SHARE, 0},
    {130, 7, FEB, SUN, 10, APR, SAT, A, HOME, {0, AWAY_GOALS_NEVER, SETTLED}, LATE_TIE, 4, 2, 0, 0, 1, 2, 7, 0,
     SHARE, 0},
    {150, 11, APR, SUN, 15, MAY, SAT, A, TROPHY_FINAL_VENUE, {0, SETTLED, 0}, LATE_TIE, 2, 1, 0, 0, 1, 1, 0, 0, SHARE,
     0},
};

const NATION_CUP_PROFILE TROPHY = {
    .source = "eng_fa_trophy.cpp",
    .lines = {75, 89, 96, 435, 442, 449, 0, 0, 0},
    .rounds = ROWS,
    .round_count = 5,
    .calendar_line = 442,
    .prize_pool = 300000,
    .ruling_body = 9,
    .subs_named = 3,
    .subs_used = 3,
    .importance = 20,
    .waiting_entries = 0,
};

constexpr int ENTRIES = 32;
constexpr int BEST_NON_LEAGUE = 10;
constexpr size_t MOST_CANDIDATES = 100;
constexpr int ALLOCATION_LINE = 294;
}  // namespace

ENG_FA_TROPHY::ENG_FA_TROPHY(int16_t season_year, CLUB_COMP* record) : NATION_CUP(TROPHY) {
  construct(season_year, record);
}

int ENG_FA_TROPHY::enter_clubs() {
  free_season();
  team_count = ENTRIES;
  entries = static_cast<CUP_ENTRY*>(std::calloc(ENTRIES, sizeof(CUP_ENTRY)));
  if (!entries) {
    fail(ALLOCATION_LINE);
    return -1;
  }
  const NATION* nation = comp_record ? comp_record->nation : nullptr;
  std::vector<CLUB*> below = nation_clubs_where([nation](const CLUB& c) { return england_non_league(c, nation); });
  if (below.size() > MOST_CANDIDATES) below.resize(MOST_CANDIDATES);
  if (!below.empty()) comp_shuffle_best_clubs(below.data(), static_cast<int>(below.size()),
                            std::min(BEST_NON_LEAGUE, static_cast<int>(below.size())));
  int count = 0;
  for (size_t i = 0; i < below.size() && count < BEST_NON_LEAGUE; ++i) entries[count++] = CUP_ENTRY{below[i], 0, CUP_FATE_IN};
  for (CLUB* club : nation_clubs_where([](const CLUB& c) { return england_in_division(&c, ENGLISH_CONFERENCE); }))
    if (count < ENTRIES) entries[count++] = CUP_ENTRY{club, 0, CUP_FATE_IN};
  return count == ENTRIES ? 1 : 0;
}
