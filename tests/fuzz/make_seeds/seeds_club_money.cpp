// Seeds of the clubs' money (finance.dat), the grounds' working file (Stadium.tmp) and the job
// market (man_conf.dat) and the national teams (national_teams.dat), written by the game's own writers from the targets' worlds.
#include <string>
#include <vector>

#include "code/club/finance_manager.h"
#include "code/club/stadium_manager.h"
#include "code/jobs/job_market.h"
#include "code/national/national_teams.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/database/small_world.h"
#include "tests/fuzz/make_seeds/seed_makers.h"
#include "tests/support/test_env.h"

namespace fuzz {

namespace {
std::string bytes_of(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }
}  // namespace

// A new game's records of 40 clubs, and the same with a month of bookings.
void make_finance_seeds(SEED_WRITER& writer) {
  test::SmallWorld world(test::SmallWorld::Sizes{.clubs = 40});
  utils_seed_random(5);
  FINANCE_MANAGER manager(nullptr);
  writer.add("new-game", bytes_of(manager.save_bytes()));
  for (int32_t i = 0; i < manager.count(); ++i) {
    manager.record(i)->pay_wages(1000 * i);
    manager.record(i)->add_transfer_income(5000000000LL);
    manager.record(i)->close_month();
  }
  writer.add("a-month-later", bytes_of(manager.save_bytes()));
}

// A new game's host list, and one with bookings and England's national stadium closed.
void make_stadium_seeds(SEED_WRITER& writer) {
  test::TempFolder folder;
  test::ScopedEnv temp("KZ3_TEMP", folder.path().c_str());
  test::SmallWorld world(test::SmallWorld::Sizes{.clubs = 8, .cities = 4, .stadiums = 16});
  for (int c = 0; c < db_city_count; ++c) db_cities[c].nation = &db_nations[c % db_nation_count];
  for (int s = 0; s < db_stadium_count; ++s) {
    db_stadiums[s].city = &db_cities[s % db_city_count];
    db_stadiums[s].capacity = 1000 + 3000 * s;
  }
  STADIUM_MANAGER manager;
  writer.add("new-game", bytes_of(manager.save_bytes()));
  const DATE day = DATE::from_day_of_year(60, 2001);
  for (int s = 0; s < 5; ++s) manager.book(&db_stadiums[s], day.add_days(static_cast<int16_t>(s % 2)));
  closed_english_stadium = 3;
  writer.add("bookings", bytes_of(manager.save_bytes()));
  closed_english_stadium = -1;
}

// The job market of 12 clubs: as a new game makes it, and with an item in each list.
void make_jobs_seeds(SEED_WRITER& writer) {
  test::SmallWorld world(test::SmallWorld::Sizes{.clubs = 12});
  utils_seed_random(5);
  MANAGER_MANAGER market(nullptr);
  writer.add("new-game", bytes_of(market.save_bytes()));
  market.departures.push_back({DEPARTURE_SACKED, 2, 3});
  market.pending_moves.push_back({1, 0, 4, 5, -1, 6, 100, current_date, current_date});
  market.legacy_items.push_back({{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}});
  market.ultimatum_clubs.push_back(7);
  market.appeals.push_back({});
  writer.add("lists", bytes_of(market.save_bytes()));
}

void make_national_teams_seeds(SEED_WRITER& writer) {
  test::SmallWorld world(test::SmallWorld::Sizes{.clubs = 12, .comps = 2});
  utils_seed_random(5);
  NATIONAL_TEAMS teams(nullptr);
  writer.add("new-game", bytes_of(teams.save_bytes()));
  teams.tournament.push_back(TOURNAMENT_SQUAD_ENTRY{world.national_side(1).id, 0, current_date, TOURNAMENT_NO_EXPIRY});
  teams.call_ups[2].entries.push_back(CLUB_CALL_UP{current_date, 3});
  teams.call_ups[2].capacity = 3;
  teams.queued[1] = 0;
  teams.olympic[2] = 1;
  writer.add("lists", bytes_of(teams.save_bytes()));
}

}  // namespace fuzz
