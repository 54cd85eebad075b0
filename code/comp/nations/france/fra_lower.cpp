// The lower division's groups: the National's reserve sides and up to 20 French clubs of the
// catch-all lower division without a pool, 40 in all, shuffled into two groups of 20 whose
// fixtures are filed under the lower division on the second division's dates.
#include "code/comp/nations/france/france.h"
#include "code/database/named_indexes.h"

namespace {
using namespace named_index;

const NATION_LEAGUE_PROFILE LOWER = france_pool_profile("fra_lower.cpp", 148, 20);
constexpr int GROUPS = 2;
constexpr int MOST_POOL_CLUBS = 20;
}  // namespace

FRA_LOWER::FRA_LOWER(int16_t season_year) : FRA_POOL_GROUPS(LOWER, GROUPS, MOST_POOL_CLUBS) {
  file_groups(season_year, &FRENCH_LOWER_DIVISION);
}

void* FRA_LOWER::build_calendar(int mode, int16_t* row_count, int16_t* stage_code, int8_t* is_league) {
  *row_count = 0;
  if (mode != COMP_MAIN_OBJECT) return nullptr;
  return france_second_division_days(*this, false, row_count, stage_code, is_league);
}

bool FRA_LOWER::plays_reserves(const CLUB& club) const { return france_in(club, FRENCH_NATIONAL); }

bool FRA_LOWER::pool_club(const CLUB& club) const { return france_lower_pool_club(club); }
