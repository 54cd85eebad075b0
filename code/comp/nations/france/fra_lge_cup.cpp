// The league cup of the three leagues: 54 clubs in seven one-match rounds, 16 National clubs from
// the preliminary round, the second division from the first round and 18 first division clubs
// from the second; pool 500,000 and 300,000 to every tie's winner.
#include "code/comp/nations/france/france_cups.h"

#include "code/comp/nations/france/france.h"
#include "code/comp/nations/nation_calendar.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"

namespace {
using namespace named_index;

constexpr uint8_t E = NATION_EVENING;
constexpr int8_t TUE = NATION_TUESDAY, THU = NATION_THURSDAY, FRI = NATION_FRIDAY, SAT = NATION_SATURDAY,
                 SUN = NATION_SUNDAY;
enum : uint8_t { JAN = NATION_JAN, FEB, MAR, APR, MAY, JUN, JUL, AUG, SEP, OCT, NOV, DEC };
constexpr uint16_t SETTLED = 0x3;  // extra time and penalties
constexpr int32_t HOME = 0, FINAL_VENUE = 4;
constexpr uint8_t CUP_TIE = 4, LATE_TIE = 6;
constexpr int32_t WIN = 300000;

constexpr NATION_CUP_ROUND ROWS[] = {
    {230, 1, SEP, THU, 5, OCT, TUE, E, HOME, {SETTLED, 0, 0}, CUP_TIE, 16, 8, 16, 0, 0, 1, 0, 0, WIN, 0},
    {10, 15, OCT, FRI, 16, NOV, TUE, E, HOME, {SETTLED, 0, 0}, CUP_TIE, 28, 14, 20, 16, 0, 1, 0, 0, WIN, 0},
    {20, 26, NOV, FRI, 8, JAN, SAT, E, HOME, {SETTLED, 0, 0}, CUP_TIE, 32, 16, 18, 36, 0, 1, 0, 0, WIN, 0},
    {30, 14, JAN, FRI, 29, JAN, SAT, E, HOME, {SETTLED, 0, 0}, CUP_TIE, 16, 8, 0, 0, 0, 1, 0, 0, WIN, 0},
    {120, 3, FEB, FRI, 19, FEB, SAT, E, HOME, {SETTLED, 0, 0}, CUP_TIE, 8, 4, 0, 0, 0, 1, 0, 0, WIN, 0},
    {130, 4, MAR, FRI, 1, APR, SAT, E, HOME, {SETTLED, 0, 0}, LATE_TIE, 4, 2, 0, 0, 0, 1, 0, 0, WIN, 0},
    {150, 2, APR, SUN, 22, APR, SAT, E, FINAL_VENUE, {SETTLED, 0, 0}, LATE_TIE, 2, 1, 0, 0, 0, 1, 0, 0, 1500000, 0},
};

const NATION_CUP_PROFILE LEAGUE_CUP = {
    .source = "fra_lge_cup.cpp",
    .lines = {84, 98, 105, 352, 359, 366, 0, 0, 0},
    .rounds = ROWS,
    .round_count = 7,
    .calendar_line = 318,
    .prize_pool = 500000,
    .ruling_body = 12,
    .subs_named = 3,
    .subs_used = 3,
    .importance = 20,
    .waiting_entries = 0,
};

// The National's places: 16; in later seasons two of them kept for clubs come up from the CFA.
constexpr int NATIONAL_PLACES = 16;
constexpr int PLACES_FIRST_SEASON = 16;
constexpr int PLACES_BEFORE_CFA_CLUBS = 14;

// A club come up from the CFA: its last division the CFA, or the catch-all lower division whose
// clubs make up the CFA (a CFA club's division since the new game).
bool came_from_cfa(const CLUB& club) {
  const CLUB_COMP* last = club.last_division;
  return last && (last == NATION_LEAGUE::record_of(&FRENCH_CFA) ||
                  (last == NATION_LEAGUE::record_of(&A_LOWER_DIVISION) &&
                   club.regional_division == NATION_LEAGUE::record_of(&FRENCH_CFA)));
}
}  // namespace

FRA_LGE_CUP::FRA_LGE_CUP(int16_t season_year, CLUB_COMP* record) : NATION_CUP(LEAGUE_CUP) {
  construct(season_year, record);
}

void FRA_LGE_CUP::apply_substitution_rules(FIXTURE* fixture) { france_cup_substitutes(*this, fixture); }

int FRA_LGE_CUP::enter_clubs() {
  const int first_places = season == FRANCE_FIRST_SEASON_YEAR ? PLACES_FIRST_SEASON : PLACES_BEFORE_CFA_CLUBS;
  return france_cup_entries(
      *this, ENTRIES,
      {{first_places, [](const CLUB& club) { return france_in(club, FRENCH_NATIONAL) && !came_from_cfa(club); }},
       {NATIONAL_PLACES, [](const CLUB& club) { return france_in(club, FRENCH_NATIONAL) && came_from_cfa(club); }},
       {ENTRIES, [](const CLUB& club) { return france_in(club, FRENCH_SECOND_DIVISION); }},
       {ENTRIES, [](const CLUB& club) { return france_in(club, FRENCH_FIRST_DIVISION); }}});
}
