#include "tests/fuzz/support/fuzz_fitness_world.h"

#include "code/comp/fixture.h"
#include "code/database/db_tables.h"
#include "code/fitness/discipline_manager.h"
#include "code/fitness/injury_manager.h"
#include "code/match_stats/match_record.h"
#include "code/ruling_bodies/ruling_body.h"
#include "framework/game_entry.h"
#include "tests/code/fitness/fitness_world.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace fuzz {

namespace {

BAN_RECORD ban_of(int matches, int16_t days, uint8_t body, int slot) {
  BAN_RECORD b;
  b.matches = static_cast<uint8_t>(matches);
  b.days = days;
  b.start = current_date;
  b.bodies[slot] = body;
  return b;
}

void populate(test::FitnessWorld& world) {
  for (int n = 0; n < 40; ++n) world.player(n, n % 8);
  INJURY_MANAGER& injuries = *injury_manager;
  injuries.add_injury(21, &db_staff[FITNESS_HISTORY_PLAYER], INJURY_REQUEST{});
  injuries.end_injury(&db_staff[FITNESS_HISTORY_PLAYER], false);
  for (int n : {3, 11, 19}) injuries.add_injury(5 + n, &db_staff[n], INJURY_REQUEST{});
  uint8_t area = 3, severity = 60;
  injuries.add_knock(&db_staff[4], &area, &severity);
  while (injuries.outbreaks().empty()) injuries.add_outbreak(current_date, 1, 2, nullptr);

  DISCIPLINE_MANAGER& discipline = *discipline_manager;
  BAN_RECORD served = ban_of(1, MATCH_BAN, test::ENGLISH_BODY, 0);
  discipline.add_ban(FITNESS_HISTORY_PLAYER, served);
  discipline.update_body_ban(FITNESS_HISTORY_PLAYER, test::ENGLISH_BODY, true);
  BAN_RECORD running = ban_of(2, MATCH_BAN, test::ENGLISH_BODY, 0);
  discipline.add_ban(5, running);
  BAN_RECORD global = ban_of(TIME_BAN, 90, WORLD_BODY, WORLD_SLOT);
  global.flags = BAN_GLOBAL;
  discipline.add_ban(6, global);
  discipline.park_foreign_bookings(&db_staff[5], &world.club(1));
  // A dismissal waiting in the English body's queue.
  MATCH_RECORD record = test::FitnessWorld::empty_record();
  record.teams[0].players[0].staff_id = 8;
  record.teams[0].players[0].player_id = db_staff[8].player->id;
  record.teams[0].players[0].red_cards = 1;
  discipline.process_fixture_cards(test::FitnessWorld::fixture(test::ENGLISH_COMP), record);
}

}  // namespace

HISTORY_INPUT history_input(const uint8_t* data, size_t size) {
  INPUT in(data, size);
  HISTORY_INPUT out;
  out.first = static_cast<int32_t>(in.u32());
  out.last = static_cast<int32_t>(in.u32());
  out.file = in.rest();
  return out;
}

test::FitnessWorld& fitness_world() {
  static test::FitnessWorld* world = nullptr;
  if (!world) {
    world = kept(new test::FitnessWorld);
    populate(*world);
  }
  return *world;
}

}  // namespace fuzz
