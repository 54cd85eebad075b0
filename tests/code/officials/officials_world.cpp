// The officials' test world: referees put into the database, running club divisions of nation 0,
// the officials manager built on them, and fixtures between their clubs.
#include "tests/code/officials/officials_world.h"

#include "code/comp/comp_table.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/officials/officials_manager.h"
#include "code/game/save_version.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/support/test_env.h"

namespace test {

OFFICIAL referee(int nation, int concentration, int reputation) {
  OFFICIAL o{};
  o.nation = nation >= 0 ? &db_nations[nation] : nullptr;
  o.field_30 = 100;
  o.field_32 = 100;
  o.field_34 = static_cast<int16_t>(reputation);
  o.field_36 = 10;
  o.ability = 10;
  for (uint8_t& a : o.field_38) a = 10;
  o.field_38[2] = static_cast<uint8_t>(concentration);
  o.birth_date = DATE::from_day_of_year(100, 1960);
  return o;
}

OfficialsTest::OfficialsTest() {
  utils_seed_random(7);
  saved_date_ = current_date;
  saved_version_ = save_version;
  current_date = DATE::from_day_of_year(200, 2001);
  save_version = SAVE_VERSION_CURRENT;
  take_message_boxes();
}

OfficialsTest::~OfficialsTest() {
  officials_manager_free();
  for (TestComp* c : comps_) delete c;
  current_date = saved_date_;
  save_version = saved_version_;
  take_message_boxes();
}

void OfficialsTest::set_officials(const std::vector<OFFICIAL>& officials) {
  delete[] db_officials;
  db_officials = new OFFICIAL[officials.size() + 1]();
  db_official_count = static_cast<int32_t>(officials.size());
  for (size_t i = 0; i < officials.size(); ++i) {
    db_officials[i] = officials[i];
    db_officials[i].id = static_cast<int32_t>(i);
  }
}

void OfficialsTest::add_officials(std::vector<OFFICIAL>& to, int count, int nation) {
  for (int i = 0; i < count; ++i) to.push_back(referee(nation, 1 + i % 20, 10 + i));
}

TestComp* OfficialsTest::division(int comp, int teams, int reputation) {
  auto* league = new TestComp(CompWorld::comp(comp), COMP_KIND_LEAGUE);
  league->team_count = static_cast<int16_t>(teams);
  CLUB* club = CompWorld::club(3 * comp);  // a club of nation 0
  club->division = CompWorld::comp(comp);
  league->clubs.push_back(club);
  CompWorld::comp(comp)->reputation = static_cast<int16_t>(reputation);
  CompWorld::comp(comp)->nation = &db_nations[0];
  comp_table_set(comp, league);
  comps_.push_back(league);
  return league;
}

void OfficialsTest::three_divisions() {
  division(0, 20, 300);
  division(1, 20, 200);
  division(3, 20, 100);
}

OFFICIALS_MANAGER& OfficialsTest::build() {
  EXPECT_TRUE(officials_manager_create(nullptr));
  return *officials_manager_data;
}

FIXTURE OfficialsTest::fixture_of(int comp, int home_club, int away_club) {
  FIXTURE f;
  f.comp_id = comp;
  f.comp = comp >= 0 ? CompWorld::comp(comp) : nullptr;
  f.home = CompWorld::club(home_club);
  f.away = CompWorld::club(away_club);
  return f;
}

}  // namespace test
