// The officials' fuzz world: referees of every nation and one without, put into the calendar
// tests' world, the officials manager built on it, and the fixtures it plays.
#include "tests/fuzz/support/fuzz_officials_world.h"

#include "code/comp/comp.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/officials/officials_manager.h"
#include "framework/date.h"
#include "framework/utils.h"

namespace fuzz {

const int OFFICIALS_WORLD::DIVISIONS[2] = {test::ENGLAND, test::HOLLAND};

namespace {

// A referee of the nation (none for -1), sound in every field but the birth dates, which spread
// from 1948 so that a new season replaces some.
OFFICIAL referee(int nation, int i) {
  OFFICIAL o{};
  o.nation = nation >= 0 ? &db_nations[nation] : nullptr;
  o.field_30 = static_cast<int16_t>(60 + 7 * i);
  o.field_32 = 150;
  o.field_34 = static_cast<int16_t>(20 + 11 * i);
  o.field_36 = static_cast<uint8_t>(1 + i % 20);
  o.ability = static_cast<uint8_t>(1 + (3 * i) % 20);
  for (int a = 0; a < 5; ++a) o.field_38[a] = static_cast<uint8_t>(1 + (i + 5 * a) % 20);
  o.birth_date = DATE::from_day_of_year(static_cast<int16_t>(17 * i % 360), 1948 + i);
  return o;
}

void put_referees() {
  std::vector<OFFICIAL> officials;
  for (int n = 0; n < test::NATIONS; ++n)
    for (int i = 0; i < (n == test::ENGLAND ? 14 : 6); ++i) officials.push_back(referee(n, i));
  officials.push_back(referee(-1, 3));
  delete[] db_officials;
  db_officials = new OFFICIAL[officials.size()]();
  db_official_count = static_cast<int32_t>(officials.size());
  for (size_t i = 0; i < officials.size(); ++i) {
    db_officials[i] = officials[i];
    db_officials[i].id = static_cast<int32_t>(i);
  }
}

}  // namespace

OFFICIALS_WORLD::OFFICIALS_WORLD() {
  db_nations[test::ENGLAND].flags = 2;
  for (int comp : DIVISIONS) {
    test::WorldComp* division = world.object(comp);
    division->team_count = 4;
    for (int k = 0; k < test::CLUBS_PER_NATION; ++k) {
      CLUB* club = test::FixtureWorld::club(comp, k);
      club->division = test::FixtureWorld::comp(comp);
      division->clubs.push_back(club);
    }
  }
  put_referees();
  utils_seed_random(11);
  officials_manager_create(nullptr);
}

OFFICIALS_WORLD::~OFFICIALS_WORLD() { officials_manager_free(); }

std::vector<FIXTURE> OFFICIALS_WORLD::fixtures() {
  using test::FixtureWorld;
  std::vector<FIXTURE> list;
  for (int comp : DIVISIONS)
    list.push_back(test::make_fixture(comp, FixtureWorld::club(comp, 0), FixtureWorld::club(comp, 1), 4, 8, 2001, 0));
  list.push_back(test::make_fixture(test::WALES, FixtureWorld::club(test::WALES, 0), FixtureWorld::club(test::WALES, 1), 4, 8, 2001, 0));
  list.push_back(test::make_fixture(test::EUROPEAN_CUP, FixtureWorld::club(test::ENGLAND, 2),
                                    FixtureWorld::club(test::FRANCE, 0), 5, 8, 2001, 0));
  list.push_back(test::make_fixture(test::FRIENDLY_COMP, FixtureWorld::club(test::JAPAN, 0),
                                    FixtureWorld::club(test::GREECE, 0), 6, 8, 2001, 0));
  FIXTURE without = test::make_fixture(test::NORWAY, FixtureWorld::club(test::NORWAY, 0), FixtureWorld::club(test::NORWAY, 1), 6, 8, 2001, 0);
  without.comp = nullptr;
  without.comp_id = -1;
  list.push_back(without);
  return list;
}

}  // namespace fuzz
