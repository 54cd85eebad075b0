// The charity shield: one match before the season between the premier division's champions and
// the FA cup's winners, or its runners-up when one club won both; level after ninety minutes it
// goes to penalties. Without champions or cup winners it is not played that season.
#include <cstdlib>

#include "code/comp/comp_util.h"
#include "code/comp/nations/england/england_cups.h"
#include "code/comp/nations/nation_calendar.h"
#include "code/comp/nations/nation_league.h"
#include "code/database/named_indexes.h"

namespace {
using namespace named_index;

constexpr uint16_t PENALTIES = 0x1;  // straight after ninety minutes
constexpr int32_t FINAL_VENUE = 4;
constexpr uint8_t LATE_TIE = 6;
constexpr NATION_CUP_ROUND ROWS[] = {
    {0, 5, NATION_JUL, NATION_SATURDAY, 13, NATION_AUG, NATION_SUNDAY, NATION_AFTERNOON, FINAL_VENUE,
     {PENALTIES, 0, 0}, LATE_TIE, 2, 1, 2, 0, 0, 1, 0, 0, 0, 0},
};

const NATION_CUP_PROFILE CHARITY = {
    .source = "eng_charity.cpp",
    .lines = {67, 81, 88, 296, 303, 310, 0, 0, 0},
    .rounds = ROWS,
    .round_count = 1,
    .calendar_line = 303,
    .prize_pool = 300000,
    .ruling_body = 9,
    .subs_named = 7,
    .subs_used = 5,
    .importance = 20,
    .waiting_entries = 0,
};

constexpr int ENTRIES = 2;
constexpr int ALLOCATION_LINE = 197, NO_CHAMPIONS_LINE = 206, NO_CUP_WINNERS_LINE = 215, NO_RUNNERS_UP_LINE = 227;
}  // namespace

ENG_CHARITY::ENG_CHARITY(int16_t season_year, CLUB_COMP* record) : NATION_CUP(CHARITY) {
  construct(season_year, record);
}

int ENG_CHARITY::enter_clubs() {
  free_season();
  team_count = ENTRIES;
  entries = static_cast<CUP_ENTRY*>(std::calloc(ENTRIES, sizeof(CUP_ENTRY)));
  if (!entries) {
    fail(ALLOCATION_LINE);
    return -1;
  }
  const CLUB_COMP* premier = NATION_LEAGUE::record_of(&ENGLISH_PREMIER_DIVISION);
  CLUB* champions = comp_history_find(premier, 0);
  if (!champions) return fail(NO_CHAMPIONS_LINE), 0;
  CLUB* cup_winners = comp_history_find(NATION_LEAGUE::record_of(&ENGLISH_FA_CUP), 0);
  if (!cup_winners) return fail(NO_CUP_WINNERS_LINE), 0;
  if (cup_winners == champions) {
    cup_winners = comp_history_find(premier, 1);
    if (!cup_winners) return fail(NO_RUNNERS_UP_LINE), 0;
  }
  entries[0] = CUP_ENTRY{champions, 0, CUP_FATE_IN};
  entries[1] = CUP_ENTRY{cup_winners, 0, CUP_FATE_IN};
  return 1;
}
