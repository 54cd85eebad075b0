// The sample world loaded and prepared for playing matches, its league clubs, and league fixtures
// between them, fixed or rotating.
#include "tools/world/match_fixture.h"

#include "code/comp/friendly.h"
#include "code/database/database_load.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/people_initialisation.h"
#include "code/game/game.h"
#include "code/database/staff_runtime.h"
#include "framework/date.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tools/world/world.h"

namespace world {

namespace {
constexpr int32_t MATCH_WORLD_SEED = 2001;
}

bool load_full_match_world(const std::string& root, std::string& error) {
  if (!world_generate({WORLD_FULL, 2001}, root, error)) return false;
  if (database_load_from_folder(root.c_str()) && prepare_match_world()) return true;
  error = "the sample world does not load";
  return false;
}

bool load_match_clubs(const std::string& root, std::vector<CLUB*>& clubs, std::string& error) {
  if (!load_full_match_world(root, error)) return false;
  clubs = league_clubs();
  if (clubs.size() >= 2) return true;
  error = "the sample world has fewer than two league clubs with full squads";
  return false;
}

bool prepare_match_world() {
  DATE first_day = DATE::from_day_month_year(1, 6, 2001);
  game_start_date = first_day.subtract_weeks(4);
  // The world stands on that day: squad picks judge ages and availability by it.
  current_date = first_day;
  if (!staff_runtime_allocate(db_staff_count)) return false;
  // The people's drawn values start from a fixed seed, so the same database makes the same
  // match world whatever was drawn before it in the process.
  utils_seed_random(MATCH_WORLD_SEED);
  database_initialise_people(first_day);
  return true;
}

void match_world_free() { staff_runtime_free(); }

std::vector<CLUB*> league_clubs(int min_players) {
  std::vector<CLUB*> out;
  for (int32_t c = 0; c < db_club_count; ++c) {
    CLUB& club = db_clubs[c];
    if (!club.nation || !club.division || FRIENDLY::is_friendly_comp(club.division)) continue;
    if (min_players > 0 && (min_players > 50 || club.squad[min_players - 1] == nullptr)) continue;
    out.push_back(&club);
  }
  return out;
}

FIXTURE league_fixture(CLUB* home, CLUB* away) {
  FIXTURE fixture;
  fixture.home = home;
  fixture.away = away;
  fixture.home_id = home ? home->id : -1;
  fixture.away_id = away ? away->id : -1;
  // No competition runs in a bare world: the id stays -1 (a fixture of a competition that does
  // not run would be played as a friendly) while the record names the league.
  if (home) fixture.comp = home->division;
  fixture.stadium = home ? home->stadium : nullptr;
  fixture.referee = db_official_count > 0 ? 0 : -1;
  fixture.type = FIXTURE_TYPE_LEAGUE;
  fixture.match_word = 0x35;
  return fixture;
}

FIXTURE rotating_fixture(const std::vector<CLUB*>& clubs, int m) {
  const size_t home = static_cast<size_t>(m) % clubs.size();
  size_t away = (home + 1 + static_cast<size_t>(m) / clubs.size()) % clubs.size();
  if (away == home) away = (home + 1) % clubs.size();
  return league_fixture(clubs[home], clubs[away]);
}

}  // namespace world
