// The charity shield: one match before the season between the premier division's champions and
// the FA cup's winners, or its runners-up when one club won both; level after ninety minutes it
// goes to penalties. Without champions or cup winners it is not played that season.
#include "code/comp/nations/england/england_cups.h"
#include "code/comp/nations/nation_calendar.h"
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

constexpr NATION_SUPER_CUP_LINES ENTRY_LINES = {197, 206, 215, 227};
}  // namespace

ENG_CHARITY::ENG_CHARITY(int16_t season_year, CLUB_COMP* record) : NATION_CUP(CHARITY) {
  construct(season_year, record);
}

int ENG_CHARITY::enter_clubs() {
  return enter_champions_and_cup_winners(&ENGLISH_PREMIER_DIVISION, &ENGLISH_FA_CUP, ENTRY_LINES);
}
