// The seeds of training.dat: a fresh game's entry and one of a human manager's club after twenty
// weeks, with a side being taught and an assistant coaching.
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/position_flags.h"
#include "code/training/training_manager.h"
#include "framework/date.h"
#include "framework/utils.h"
#include "tests/code/database/small_world.h"
#include "tests/fuzz/make_seeds/seed_makers.h"
#include "tests/fuzz/support/fuzz_fixtures.h"

namespace fuzz {

namespace {
std::string as_text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }
}  // namespace

void make_training_seeds(SEED_WRITER& writer) {
  test::SmallWorld world;
  make_training_players();
  utils_seed_random(5);
  TRAINING_MANAGER training(nullptr);
  writer.add("new-game", as_text(training.save_bytes()));
  STAFF* boss = db_clubs[1].manager;
  training.get_manager_schedule(boss, 2)->set_side(POSITION_LEFT);
  training.get_manager_schedule(boss, 3)->set_position(POSITION_MIDFIELDER);
  for (int32_t s = 0; s < 40; ++s) {
    STAFF* person = &db_staff[s];
    if (person->club == &db_clubs[1] && person->player) training.set_player_schedule(person, 2 + s % 2);
  }
  training.update_club_coaches(&db_clubs[1], boss);
  for (int week = 0; week < 20; ++week) training.daily_update(DATE::from_day_of_year(7, 2001));
  for (int32_t s = 0; s < 40; ++s)
    if (db_staff[s].player) training.update_player_training(&db_staff[s], 0);
  if (!training.position_record_count()) return writer.fail("no position is taught in the training seed");
  writer.add("trained", as_text(training.save_bytes()));
}

}  // namespace fuzz
