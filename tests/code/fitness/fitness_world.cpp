#include "tests/code/fitness/fitness_world.h"

#include <gtest/gtest.h>

#include "code/comp/comp_table.h"
#include "code/comp/fixture.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/database/staff_runtime.h"
#include "code/fitness/discipline_manager.h"
#include "code/fitness/fitness_services.h"
#include "code/fitness/injury_manager.h"
#include "code/match_stats/match_record.h"
#include "code/game/game.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/comp/comp_world.h"

namespace test {

namespace {
SmallWorld::Sizes sizes() {
  SmallWorld::Sizes s;
  s.comps = 2;
  return s;
}
}  // namespace

FitnessWorld::FitnessWorld()
    : world_(sizes()), temp_("KZ3_TEMP", working_.path().c_str()), saved_date_(current_date), saved_start_(game_start_date) {
  current_date = DATE::from_day_month_year(1, 9, 2001);  // 1 October, in every season
  game_start_date = DATE::from_day_month_year(1, 6, 2001);
  utils_seed_random(91);
  EXPECT_TRUE(staff_runtime_allocate(db_staff_count));
  named_index::ENGLAND = 0;
  world_.nation(0).flags = 2;
  EXPECT_TRUE(comp_table_create(db_comp_count));
  for (int c = 0; c < 2; ++c) {
    auto* comp = new TestComp(&db_club_comps[c], 0);
    comp->ruling_body = c == ENGLISH_COMP ? ENGLISH_BODY : 255;
    comps_[c].reset(comp);
    comp_table_set(c, comp);
  }
  fitness_services_reset();
  build_managers();
}

FitnessWorld::~FitnessWorld() {
  discipline_manager_free();
  injury_manager_free();
  comp_table_free();
  staff_runtime_free();
  fitness_services_reset();
  current_date = saved_date_;
  game_start_date = saved_start_;
}

void FitnessWorld::build_managers() {
  EXPECT_TRUE(injury_manager_create(nullptr));
  EXPECT_TRUE(discipline_manager_create(nullptr));
  // Every player starts fit, with no recurring injury.
  for (int32_t id = 0; id < db_staff_count; ++id) injury_manager->reset_player(id);
}

STAFF& FitnessWorld::player(int n, int club_index) {
  STAFF& p = world_.make_player(world_.person(n), 100, 3000);
  p.age = 25;
  p.professionalism = p.loyalty = p.ambition = p.temperament = 10;
  PLAYER& pl = *p.player;
  pl.natural_fitness = pl.injury_proneness = pl.stamina = pl.work_rate = 10;
  pl.goalkeeper = 1;
  pl.acceleration = pl.pace = pl.agility = 10;
  if (club_index >= 0) {
    p.club = &club(club_index);
    p.club_job = JOB_PLAYER;
    club(club_index).squad[n % 50] = &p;
  }
  if (injury_manager) injury_manager->reset_player(p.id);
  return p;
}

FIXTURE FitnessWorld::fixture(int comp_id) {
  FIXTURE f;
  f.comp_id = comp_id;
  f.comp = &db_club_comps[comp_id];
  f.home_id = 0;
  f.away_id = 1;
  f.home = &db_clubs[0];
  f.away = &db_clubs[1];
  fixture_set_date(&f, current_date);
  f.home_goals = 1;
  f.away_goals = 0;
  return f;
}

MATCH_RECORD FitnessWorld::empty_record() {
  MATCH_RECORD r{};
  for (auto& team : r.teams)
    for (auto& entry : team.players) entry.staff_id = entry.player_id = -1;
  return r;
}

}  // namespace test
