// The super cup: one match in July between the first division's champions and the cup's winners
// (or the first division's runners-up when one club won both), settled on penalties straight
// after ninety minutes, at a neutral venue. Without a club it needs it is not played that season.
#include "code/comp/nations/france/france_cups.h"

#include "code/comp/nations/france/france.h"
#include "code/comp/nations/nation_calendar.h"
#include "code/database/named_indexes.h"
#include "framework/utils.h"

namespace {
using namespace named_index;

constexpr uint16_t PENALTIES = 0x1;
constexpr uint8_t LATE_TIE = 6;
constexpr int32_t APPEARANCE = 60000;
constexpr NATION_CUP_ROUND ROW = {0, 5, NATION_JUL, NATION_SATURDAY, 24, NATION_JUL, NATION_SATURDAY, NATION_EVENING, 0,
                                  {PENALTIES, 0, 0}, LATE_TIE, 2, 1, 2, 0, 0, 1, 0, APPEARANCE, 0, 0};

const NATION_CUP_PROFILE SUPER_CUP = {
    .source = "fra_super.cpp",
    .lines = {71, 85, 92, 246, 253, 260, 0, 0, 0},
    .rounds = &ROW,
    .round_count = 1,
    .calendar_line = 226,
    .prize_pool = 0,
    .ruling_body = 12,
    .subs_named = 5,
    .subs_used = 3,
    .importance = 20,
    .waiting_entries = 0,
};

constexpr NATION_SUPER_CUP_LINES ENTRY_LINES = {158, 167, 176, 188};
// The venue codes of the neutral grounds the match may go to (the stadium manager resolves them).
constexpr int32_t FIRST_SEASON_VENUE = 1024;
constexpr int32_t LOWEST_VENUE = 512;
constexpr int VENUES = 6;
}  // namespace

FRA_SUPER::FRA_SUPER(int16_t season_year, CLUB_COMP* record) : NATION_CUP(SUPER_CUP) {
  construct(season_year, record);
}

void* FRA_SUPER::build_calendar(int stage, int16_t* row_count, int16_t* code, int8_t* is_league) {
  if (stage != COMP_MAIN_OBJECT) return fixed_calendar(&ROW, 1, stage, row_count, code, is_league);
  NATION_CUP_ROUND row = ROW;
  row.venue = season == FRANCE_FIRST_SEASON_YEAR ? FIRST_SEASON_VENUE : LOWEST_VENUE << utils_random(VENUES);
  return fixed_calendar(&row, 1, stage, row_count, code, is_league);
}

int FRA_SUPER::enter_clubs() {
  return enter_champions_and_cup_winners(&FRENCH_FIRST_DIVISION, &FRENCH_CUP, ENTRY_LINES);
}
