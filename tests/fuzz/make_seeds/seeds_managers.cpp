// Seeds of the human managers' entries of a saved game and of the tactics store's: human_manager.dat,
// fog.dat and tactics.dat, written by the game's own writers from the human managers' tests' world.
#include <cstring>
#include <string>

#include "code/comp/fixture.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/managers/fog_of_war.h"
#include "code/managers/human_manager.h"
#include "code/tactics/tactics.h"
#include "tests/code/managers/human_manager_world.h"
#include "tests/fuzz/make_seeds/seed_makers.h"
#include "tests/support/archive_entry.h"
#include "tests/support/test_env.h"

namespace fuzz {

// One control byte (the save's version: 0 the current one), then the entry: a new game's records
// and records in use (nicknames, flags, a password, the match watched, a selection).
void make_human_manager_seeds(SEED_WRITER& writer) {
  test::HumanManagerWorld world;
  HUMAN_MANAGER& managers = world.table();
  for (bool busy : {false, true}) {
    if (busy) {
      STAFF* m = &world.club_manager();
      managers.add_nickname(&db_staff[4], "Boss", m);
      managers.add_nickname(&db_staff[2], "Kid", m);
      managers.set_on_holiday(1, m);
      managers.set_locked(1, &world.national_manager());
      managers.set_password("Seed", m);
      managers.add_recent_file("seed.tac", m, FILES_TACTICS);
      managers.set_selected_player(3, &db_staff[7], m);
      HUMAN_MANAGER_INFO* r = managers.record(m);
      r->watched.comp_id = 1;
      r->watched.home_id = 2;
      r->watched.away_id = 3;
      r->watched.comp = &db_club_comps[1];
      r->holiday_selection[0] = {5, 0x10};
    }
    const std::string archive = world.folder.file(busy ? "busy.sav" : "new.sav");
    if (!managers.save_to_disk(archive.c_str())) return writer.fail("human_manager.dat could not be saved");
    writer.add(busy ? "busy" : "new-game",
               std::string(1, '\0') + test::archive_entry_bytes(archive, HUMAN_MANAGER_ENTRY_NAME));
  }
}

// One control byte (attribute masking before the load), then the entry: two managers' knowledge,
// and masking off.
void make_fog_seeds(SEED_WRITER& writer) {
  test::HumanManagerWorld world;
  for (uint8_t masking : {1, 0}) {
    attribute_masking = masking;
    FOG_OF_WAR_TABLE table;
    if (masking) {
      table.create_for_manager(&world.club_manager())->set_knowledge(&db_staff[1], 2);
      table.create_for_manager(&world.national_manager());
    }
    const std::string archive = world.folder.file(masking ? "fog.sav" : "open.sav");
    if (!table.save_to_disk(archive.c_str())) return writer.fail("fog.dat could not be saved");
    writer.add(masking ? "two-managers" : "masking-off",
               std::string(1, '\x01') + test::archive_entry_bytes(archive, FOG_ENTRY_NAME));
  }
  attribute_masking = 1;
}

// One control byte (0: the current save version), then the entry: a new game's store from the sample
// tactic files, and one with squads, roles and results.
void make_tactics_seeds(SEED_WRITER& writer) {
  test::HumanManagerWorld world;
  test::ScopedEnv tactics_folder("KZ3_TACTICS", (writer.game_folder() + "/data").c_str());
  TACTICS store;
  for (bool busy : {false, true}) {
    if (busy) {
      CLUB* club = &db_clubs[3];
      store.set_club_formation(club, 20, false);
      for (int slot = 0; slot < 5; ++slot) store.set_squad_player(club, slot, &db_staff[slot], false);
      store.set_captain(club, 2, false);
      store.set_key_role_player(club, 0, &db_staff[1], false);
      store.set_set_piece_taker(&world.world.club(0), SET_PIECE_CORNER_LEFT, 1, &db_staff[4], true);
      store.set_slot_byte(club, 0, 4, false);
      FIXTURE fixture;
      fixture.home = club;
      fixture.away = &db_clubs[4];
      fixture.home_id = 3;
      fixture.away_id = 4;
      fixture.home_goals = 2;
      fixture.away_goals = 1;
      store.record_formation_result(&fixture);
    }
    const std::string archive = world.folder.file(busy ? "busy.sav" : "new.sav");
    if (!store.save_to_disk(archive.c_str())) return writer.fail("tactics.dat could not be saved");
    writer.add(busy ? "busy" : "new-game",
               std::string(1, '\0') + test::archive_entry_bytes(archive, TACTICS_ENTRY_NAME));
  }
}

}  // namespace fuzz
