// The cup open to every level: 222 clubs in nine one-match rounds, the National and the pools from
// the sixth round, the first division from the ninth. From the seventh round to the semi-finals a
// club drawn at home against a club of a lower level gives it the home ground.
#include "code/comp/nations/france/france_cups.h"

#include <cstdlib>

#include "code/comp/fixture.h"
#include "code/comp/nations/france/france.h"
#include "code/comp/nations/nation_calendar.h"
#include "code/comp/nations/nation_clubs.h"
#include "code/comp/nations/nation_shared.h"
#include "code/database/named_indexes.h"

namespace {
using namespace named_index;

constexpr uint8_t E = NATION_EVENING;
constexpr int8_t X = NATION_EXACT, MON = NATION_MONDAY, WED = NATION_WEDNESDAY, THU = NATION_THURSDAY,
                 FRI = NATION_FRIDAY, SAT = NATION_SATURDAY, SUN = NATION_SUNDAY;
enum : uint8_t { JAN = NATION_JAN, FEB, MAR, APR, MAY, JUN, JUL, AUG, SEP, OCT, NOV, DEC };
constexpr uint16_t SETTLED = 0x3;  // extra time and penalties
constexpr uint16_t HOME_RULE = CUP_DRAW_HOME_BY_DIVISION;
constexpr int32_t HOME = 0, FINAL_VENUE = 4;
constexpr uint8_t CUP_TIE = 4, LATE_TIE = 6;

constexpr NATION_CUP_ROUND ROWS[] = {
    {60, 10, OCT, X, 6, NOV, SAT, E, HOME, {SETTLED, 0, 0}, CUP_TIE, 40, 20, 40, 0, 0, 1, 0, 0, 0, 0},
    {70, 12, NOV, FRI, 27, NOV, SAT, E, HOME, {SETTLED, 0, 0}, CUP_TIE, 184, 92, 164, 40, 0, 1, 0, 0, 0, 0, HOME_RULE},
    {80, 3, DEC, FRI, 18, DEC, SAT, E, HOME, {SETTLED, 0, 0}, CUP_TIE, 92, 46, 0, 0, 0, 1, 0, 0, 0, 0, HOME_RULE},
    {90, 6, JAN, THU, 22, JAN, SAT, E, HOME, {SETTLED, 0, 0}, CUP_TIE, 64, 32, 18, 204, 0, 1, 0, 0, 0, 0, HOME_RULE},
    {100, 27, JAN, THU, 12, FEB, SAT, E, HOME, {SETTLED, 0, 0}, CUP_TIE, 32, 16, 0, 0, 0, 1, 0, 0, 0, 0, HOME_RULE},
    {110, 20, FEB, SUN, 4, MAR, SAT, E, HOME, {SETTLED, 0, 0}, CUP_TIE, 16, 8, 0, 0, 0, 1, 0, 0, 0, 100000,
     HOME_RULE},
    {120, 5, MAR, SUN, 19, MAR, SUN, E, HOME, {SETTLED, 0, 0}, LATE_TIE, 8, 4, 0, 0, 0, 1, 0, 0, 0, 200000,
     HOME_RULE},
    {130, 20, MAR, MON, 12, APR, WED, E, HOME, {SETTLED, 0, 0}, LATE_TIE, 4, 2, 0, 0, 0, 1, 0, 0, 0, 400000,
     HOME_RULE},
    {150, 13, APR, THU, 6, MAY, SAT, E, FINAL_VENUE, {SETTLED, 0, 0}, LATE_TIE, 2, 1, 0, 0, 0, 1, 0, 0, 1000000,
     800000},
};

const NATION_CUP_PROFILE FRENCH_CUP_PROFILE = {
    .source = "fra_cup.cpp",
    .lines = {88, 102, 109, 403, 410, 417, 0, 0, 0},
    .rounds = ROWS,
    .round_count = 9,
    .calendar_line = 368,
    .prize_pool = 1000000,
    .ruling_body = 12,
    .subs_named = 3,
    .subs_used = 3,
    .importance = 20,
    .waiting_entries = 0,
};

// The places below the second division: 184 in season 2001, then 182.
constexpr int LOWER_PLACES_FIRST_SEASON = 184;
constexpr int LOWER_PLACES = 182;
constexpr uint8_t FINAL_SUBSTITUTES = 5;

// The reputation of a division, 0 for none.
int reputation_of(const CLUB_COMP* division) { return division ? division->reputation : 0; }

// Whether the away club's division ranks below the named division's record (no division does).
bool away_ranks_below(const CLUB* away, int32_t index) {
  return !away->division || reputation_of(away->division) < reputation_of(NATION_LEAGUE::record_of(&index));
}
}  // namespace

void france_cup_substitutes(const COMP& cup, FIXTURE* fixture) {
  if (!fixture) return;
  const uint8_t named = fixture->round_code == CUP_CODE_FINAL ? FINAL_SUBSTITUTES : cup.subs_named;
  fixture->match_word =
      static_cast<uint16_t>((fixture->match_word & 0xFF00) | (named & 0x0F) | ((cup.subs_used & 0x0F) << 4));
}

FRA_CUP::FRA_CUP(int16_t season_year, CLUB_COMP* record) : NATION_CUP(FRENCH_CUP_PROFILE) { construct(season_year, record); }

int FRA_CUP::setup_season_rules() { return cup_rules_pool_1000000(*this); }

void FRA_CUP::apply_substitution_rules(FIXTURE* fixture) { france_cup_substitutes(*this, fixture); }

CLUB* FRA_CUP::higher_seeded(CLUB* home, CLUB* away) {
  if (!home || !away || !home->division) return nullptr;
  if (france_in(*home, FRENCH_FIRST_DIVISION))
    return france_in(*away, FRENCH_FIRST_DIVISION) || france_in(*away, FRENCH_SECOND_DIVISION) ? nullptr : away;
  if (france_in(*home, FRENCH_SECOND_DIVISION)) return away_ranks_below(away, FRENCH_NATIONAL) ? away : nullptr;
  if (france_in(*home, FRENCH_NATIONAL)) return away_ranks_below(away, FRENCH_CFA) ? away : nullptr;
  return nullptr;
}

int FRA_CUP::enter_clubs() {
  const int lower_places = season == FRANCE_FIRST_SEASON_YEAR ? LOWER_PLACES_FIRST_SEASON : LOWER_PLACES;
  return france_cup_entries(*this, ENTRIES,
                            {{ENTRIES, [](const CLUB& club) { return france_in(club, FRENCH_NATIONAL); }},
                             {lower_places, france_cfa_club},
                             {lower_places, france_lower_pool_club},
                             {lower_places, france_club_without_division},
                             {ENTRIES, [](const CLUB& club) { return france_in(club, FRENCH_SECOND_DIVISION); }},
                             {ENTRIES, [](const CLUB& club) { return france_in(club, FRENCH_FIRST_DIVISION); }}});
}

int france_cup_entries(CUP& cup, int count, std::initializer_list<FRANCE_ENTRY_GROUP> groups) {
  cup.free_season();
  cup.team_count = static_cast<int16_t>(count);
  cup.entries = static_cast<CUP_ENTRY*>(std::calloc(static_cast<size_t>(count), sizeof(CUP_ENTRY)));
  if (!cup.entries) {
    cup.team_count = 0;
    return -1;
  }
  int filled = 0;
  for (const FRANCE_ENTRY_GROUP& group : groups)
    for (CLUB* club : nation_clubs_where(group.test))
      if (filled < group.limit && filled < count) cup.entries[filled++] = CUP_ENTRY{club, 0, CUP_FATE_IN};
  return filled == count ? 1 : 0;
}
