// The human managers' test world made: a club manager and a national manager taking part, the
// game's human manager object built, and the screen manager's player slot set; all undone after.
#include "tests/code/managers/human_manager_world.h"

#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "framework/scrman.h"

namespace test {

HumanManagerWorld::HumanManagerWorld(bool stay) {
  STAFF& m = club_manager();
  m.record_state = 1;
  m.club = &world.club(0);
  world.club(0).manager = &m;
  STAFF& n = national_manager();
  n.record_state = 1;
  n.national_side = &world.national_side(1);
  world.national_side(1).manager = &n;
  world.nation(1).player_count = 400;
  human_manager_create(nullptr);
  screen_manager.slots[0][0].manager = reinterpret_cast<MANAGER_KEY>(&m);
  screen_manager.current_player = 0;
  take_message_boxes();
  if (!stay) in_folder.reset();
}

HumanManagerWorld::~HumanManagerWorld() {
  human_manager_free();
  screen_manager.reset_all();
  take_message_boxes();
}

}  // namespace test
