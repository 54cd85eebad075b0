// Stadium.tmp, the stadium manager's working file in a saved game: its bookings and host list.
// Oracles: a refused file leaves the manager as it was; an accepted one is written back byte for
// byte and every booking and host names a ground of the table; and a game that finds the file
// loads it or starts the grounds afresh, after which the day's step, the host walks and the
// crowds of a fixture run.
#include <cstdio>
#include <string>
#include <vector>

#include "code/club/stadium_manager.h"
#include "code/comp/fixture.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/database/small_world.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

// Eight clubs of four nations, each club at its own ground of the city of its nation.
void build_grounds() {
  for (int c = 0; c < db_city_count; ++c) {
    db_cities[c].nation = &db_nations[c % db_nation_count];
    db_cities[c].coord1 = c;
  }
  for (int s = 0; s < db_stadium_count; ++s) {
    db_stadiums[s].city = &db_cities[s % db_city_count];
    db_stadiums[s].capacity = 1000 + 3000 * s;
  }
  for (int c = 0; c < 8; ++c) db_clubs[c].stadium = &db_stadiums[c];
  db_nations[0].national_stadium = &db_stadiums[12];
}

void check(const STADIUM_MANAGER& manager) {
  for (int32_t i = 0; i < manager.booking_count(); ++i) {
    const int32_t id = manager.booking(i).stadium_id;
    FUZZ_CHECK(id >= 0 && id < db_stadium_count);
  }
  for (int32_t i = 0; i < manager.host_count(); ++i) {
    const STADIUM* s = manager.host(i).stadium;
    FUZZ_CHECK(!s || (s >= db_stadiums && s < db_stadiums + db_stadium_count));
  }
}

// The manager at work: a day, a search in every order and the crowd of a match.
void exercise(STADIUM_MANAGER& manager) {
  manager.process_day(current_date);
  for (int n = 0; n < db_nation_count; ++n)
    manager.choose_host_stadium(0x20, nullptr, &db_nations[n], current_date, nullptr, nullptr, nullptr);
  manager.choose_host_stadium(0x40, db_nations[0].continent, nullptr, current_date, nullptr, nullptr, nullptr);
  manager.choose_host_stadium(0x08, nullptr, nullptr, current_date, &db_clubs[0], &db_clubs[1], nullptr);
  FIXTURE fixture;
  fixture.home = &db_clubs[0];
  fixture.away = &db_clubs[1];
  fixture_set_date(&fixture, current_date);
  manager.set_fixture_venue(0x20, &fixture, -1);
  manager.attendance(&fixture, nullptr);
  check(manager);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_stadium");
  fuzz::kept(new test::SmallWorld(test::SmallWorld::Sizes{.clubs = 8, .cities = 4, .stadiums = 16}));
  build_grounds();
  current_date = DATE::from_day_of_year(60, 2001);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    utils_seed_random(5);
    const std::string path = utils_make_path("KZ3_TEMP", STADIUM_FILE_NAME);
    std::remove(path.c_str());
    STADIUM_MANAGER probe;
    const std::vector<uint8_t> before = probe.save_bytes();
    const bool loaded = probe.load_bytes(data, size);
    if (loaded) {
      FUZZ_CHECK(probe.save_bytes() == std::vector<uint8_t>(data, data + size));
      check(probe);
    } else {
      FUZZ_CHECK(probe.save_bytes() == before);
    }
    fuzz::write_file(path, data, size);
    STADIUM_MANAGER game;
    FUZZ_CHECK(loaded ? game.save_bytes() == std::vector<uint8_t>(data, data + size) : game.save_bytes() == before);
    exercise(game);
    closed_english_stadium = -1;
  });
  return 0;
}
