// Belgium's super cup: one match in early August between the first division's champions and the
// cup's winners, or the league's runners-up when one club won both; level after ninety minutes it
// goes to penalties. In 2001 the cup's winners are the first entry. A season whose clubs cannot
// all be found is not played.
#include <utility>

#include "code/comp/nations/belgium/belgium_cups.h"
#include "code/comp/nations/nation_calendar.h"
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

constexpr NATION_SUPER_CUP_LINES ENTRY_LINES = {198, 207, 216, 228};
constexpr int16_t SWAPPED_SEASON = 2001;
constexpr int8_t CHAMPIONS_SEED = 2, CUP_WINNERS_SEED = 1;
}  // namespace

BEL_SUPER::BEL_SUPER(int16_t season_year, CLUB_COMP* record) : NATION_CUP(SUPER) { construct(season_year, record); }

int BEL_SUPER::enter_clubs() {
  const int entered = enter_champions_and_cup_winners(&BELGIAN_FIRST_DIVISION, &BELGIAN_CUP, ENTRY_LINES);
  if (entered != 1) return entered;
  entries[0].seed = CHAMPIONS_SEED;
  entries[1].seed = CUP_WINNERS_SEED;
  if (season == SWAPPED_SEASON) std::swap(entries[0], entries[1]);
  return 1;
}
