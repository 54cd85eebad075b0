// The CFA's groups: the reserve sides of the first and second divisions and up to 34 CFA clubs,
// 72 in all, shuffled into four groups of 18 whose fixtures are filed under the CFA; and the frame
// both pools' group leagues share.
#include "code/comp/comp_util.h"
#include "code/comp/nations/france/france.h"
#include "code/comp/nations/nation_clubs.h"
#include "code/database/club_staff.h"
#include "code/database/named_indexes.h"

namespace {
using namespace named_index;

const NATION_LEAGUE_PROFILE CFA = france_pool_profile("fra_cfa.cpp", 160, 18);
constexpr int GROUPS = 4;
constexpr int MOST_POOL_CLUBS = 34;
constexpr int RULES_LINE = 131;
constexpr int FIXTURES_LINE = 152;
}  // namespace

// ---- The frame ----

FRA_POOL_GROUPS::FRA_POOL_GROUPS(const NATION_LEAGUE_PROFILE& profile, int groups, int most_pool_clubs)
    : NATION_LEAGUE(profile), groups_(groups), most_pool_clubs_(most_pool_clubs) {}

std::vector<CLUB*> FRA_POOL_GROUPS::collect() const {
  const size_t wanted = static_cast<size_t>(groups_ * profile().team_count);
  std::vector<CLUB*> clubs;
  int pool_clubs = 0;
  for (CLUB* club : nation_clubs_where([](const CLUB& c) { return !club_is_national_side(&c); })) {
    if (plays_reserves(*club)) {
      clubs.push_back(club);
    } else if (pool_clubs < most_pool_clubs_ && pool_club(*club)) {
      clubs.push_back(club);
      ++pool_clubs;
    }
    if (clubs.size() == wanted) break;
  }
  return clubs;
}

void FRA_POOL_GROUPS::file_groups(int16_t season_year, const int32_t* record) {
  season = season_year;
  comp_record = record_of(record);
  ruling_body = profile().ruling_body;
  stage_index = COMP_MAIN_OBJECT;
  last_stage = -1;
  if (!comp_record) return;
  if (setup_season_rules() != 1) return fail(RULES_LINE);
  std::vector<CLUB*> clubs = collect();
  if (clubs.empty()) return;
  comp_shuffle(reinterpret_cast<void**>(clubs.data()), static_cast<int16_t>(clubs.size()));
  const size_t size = static_cast<size_t>(profile().team_count);
  // Only full groups are built: a short list leaves its last clubs out rather than an empty place.
  for (int g = 0; g < groups_ && (g + 1) * size <= clubs.size(); ++g) {
    if (!fill_group(clubs, g * size)) return;
    const bool filed = build_fixtures() != 0;
    free_table();
    if (!filed) return fail(FIXTURES_LINE);
    ++groups_built_;
  }
}

bool FRA_POOL_GROUPS::fill_group(const std::vector<CLUB*>& clubs, size_t first) {
  team_count = profile().team_count;
  table = allocate_table(team_count);
  if (!table) return fail(profile().lines.table), false;
  for (int i = 0; i < team_count; ++i) {
    CLUB* club = clubs[first + static_cast<size_t>(i)];
    set_table_row(i, club, plays_reserves(*club) ? 1 : 0);
  }
  return true;
}

// ---- The CFA ----

FRA_CFA::FRA_CFA(int16_t season_year) : FRA_POOL_GROUPS(CFA, GROUPS, MOST_POOL_CLUBS) { file_groups(season_year, &FRENCH_CFA); }

void* FRA_CFA::build_calendar(int mode, int16_t* row_count, int16_t* stage_code, int8_t* is_league) {
  *row_count = 0;
  if (mode != COMP_MAIN_OBJECT) return nullptr;
  return france_first_division_days(*this, true, false, row_count, stage_code, is_league);
}

bool FRA_CFA::plays_reserves(const CLUB& club) const {
  return france_in(club, FRENCH_FIRST_DIVISION) || france_in(club, FRENCH_SECOND_DIVISION);
}

bool FRA_CFA::pool_club(const CLUB& club) const { return france_cfa_club(club); }
