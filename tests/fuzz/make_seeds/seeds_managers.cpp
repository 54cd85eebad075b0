// Seeds of the human managers' entries of a saved game: human_manager.dat and fog.dat, written by
// the game's own writers from the human managers' tests' world.
#include <cstring>
#include <string>

#include "code/database/db_tables.h"
#include "code/fog_of_war.h"
#include "code/human_manager.h"
#include "tests/code/human_manager_world.h"
#include "tests/fuzz/make_seeds/seed_makers.h"
#include "tests/support/archive_entry.h"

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

}  // namespace fuzz
