// Belgium's super cup: one match in early August between the first division's champions and the
// cup's winners, or the league's runners-up when one club won both; level after ninety minutes it
// goes to penalties. In 2001 the cup's winners are the first entry. A season whose clubs cannot
// all be found is not played.
#include <cstdlib>
#include <utility>

#include "code/comp/comp_util.h"
#include "code/comp/nations/belgium/belgium_cups.h"
#include "code/comp/nations/nation_calendar.h"
#include "code/comp/nations/nation_league.h"
#include "code/database/named_indexes.h"

namespace {
using namespace named_index;

constexpr uint16_t LISTED_PENALTIES = CUP_RULE_FIXED_PAIRING | 0x1;
constexpr uint8_t LATE_TIE = 6;
constexpr uint8_t CODE_AFTER_ROUND = 8;
constexpr NATION_CUP_ROUND ROWS[] = {
    {0, 5, NATION_JUL, NATION_SATURDAY, 5, NATION_AUG, NATION_SATURDAY, NATION_EVENING, 0, {LISTED_PENALTIES, 0, 0},
     LATE_TIE, 2, 1, 2, 0, 0, 1, 0, 0, 0, 0, 0, CODE_AFTER_ROUND},
};

const NATION_CUP_PROFILE SUPER = {
    .source = "bel_super.cpp",
    .lines = {68, 82, 89, 308, 315, 322, 0, 0, 0},
    .rounds = ROWS,
    .round_count = 1,
    .calendar_line = 315,
    .prize_pool = 0,
    .ruling_body = 5,
    .subs_named = 7,
    .subs_used = 7,
    .importance = 20,
    .waiting_entries = 0,
};

constexpr int ENTRIES = 2;
constexpr int ALLOCATION_LINE = 198, NO_CHAMPIONS_LINE = 207, NO_CUP_WINNERS_LINE = 216, NO_RUNNERS_UP_LINE = 228;
constexpr int16_t SWAPPED_SEASON = 2001;
constexpr int8_t CHAMPIONS_SEED = 2, CUP_WINNERS_SEED = 1;
}  // namespace

BEL_SUPER::BEL_SUPER(int16_t season_year, CLUB_COMP* record) : NATION_CUP(SUPER) { construct(season_year, record); }

int BEL_SUPER::enter_clubs() {
  free_season();
  entries = static_cast<CUP_ENTRY*>(std::calloc(ENTRIES, sizeof(CUP_ENTRY)));
  if (!entries) return fail(ALLOCATION_LINE), -1;
  team_count = ENTRIES;
  const CLUB_COMP* league = NATION_LEAGUE::record_of(&BELGIAN_FIRST_DIVISION);
  CLUB* champions = comp_history_find(league, 0);
  if (!champions) return fail(NO_CHAMPIONS_LINE), 0;
  CLUB* cup_winners = comp_history_find(NATION_LEAGUE::record_of(&BELGIAN_CUP), 0);
  if (!cup_winners) return fail(NO_CUP_WINNERS_LINE), 0;
  if (cup_winners == champions) {
    cup_winners = comp_history_find(league, 1);
    if (!cup_winners) return fail(NO_RUNNERS_UP_LINE), 0;
  }
  entries[0] = CUP_ENTRY{champions, CHAMPIONS_SEED, CUP_FATE_IN};
  entries[1] = CUP_ENTRY{cup_winners, CUP_WINNERS_SEED, CUP_FATE_IN};
  if (season == SWAPPED_SEASON) std::swap(entries[0], entries[1]);
  return 1;
}
