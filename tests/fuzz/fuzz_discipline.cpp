// discipline.dat of a saved game: each player's links to the ruling bodies, the bodies' player
// records and queues of bans, the ban table, the index of world bans and the parked links.
// Oracles: the manager always stands after the load (afresh when the entry is refused) with one
// record per staff record and every link naming a body of this game; an accepted entry saves and
// loads back to the same bytes; and the days go on with it: queued bans fall due, fixtures are
// judged and served, players are asked about and moved abroad and back, without a fault.
//
// Input: one control byte (bit 0: the entry comes from a save before 254,020, without the Asian
// body's block; the rest seeds the game's random sequence), then the entry's bytes.
#include <string>

#include "code/comp/fixture.h"
#include "code/database/db_tables.h"
#include "code/fitness/discipline_manager.h"
#include "code/match_stats/match_record.h"
#include "code/ruling_bodies/ruling_body.h"
#include "framework/game_entry.h"
#include "tests/code/fitness/fitness_world.h"
#include "tests/fuzz/support/fuzz_fitness_world.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

std::string folder;

void check_sound(DISCIPLINE_MANAGER& m) {
  FUZZ_CHECK(m.ready() && m.staff_count() == db_staff_count);
  for (int32_t id = 0; id < m.staff_count(); ++id)
    for (const BODY_LINK& link : PLAYER_DISCIPLINE(*m.player(id)).slots)
      FUZZ_CHECK(link.body == NO_BODY || m.body(link.body) != nullptr);
}

void play_on(DISCIPLINE_MANAGER& m) {
  MATCH_RECORD record = test::FitnessWorld::empty_record();
  for (int i = 0; i < 2; ++i) {
    record.teams[i].players[0].staff_id = 10 + i;
    record.teams[i].players[0].player_id = 10 + i;
    record.teams[i].players[0].red_cards = 1;
    record.teams[i].players[0].first_card_reason = static_cast<uint8_t>(i == 0 ? 12 : 9);
  }
  const DATE start = current_date;
  for (int day = 0; day < 3; ++day) {
    m.process_body_bans(current_date);
    m.process_fixture_cards(test::FitnessWorld::fixture(test::ENGLISH_COMP), record);
    for (int32_t id = 0; id < db_staff_count; ++id) {
      m.is_suspended(&db_staff[id], test::ENGLISH_COMP, 1, nullptr);
      m.booking_warning(&db_staff[id], test::ENGLISH_COMP);
      char text[200];
      for (int slot = 0; slot < BODY_SLOTS; ++slot) m.slot_status_text(&db_staff[id], slot, text, sizeof text);
    }
    current_date = current_date.add_days(1);
  }
  for (int32_t id = 0; id < 20; ++id) {
    m.park_foreign_bookings(&db_staff[id], &db_clubs[1]);
    m.restore_parked_bookings(&db_staff[id], &db_clubs[0]);
  }
  m.start_comp_season(test::ENGLISH_COMP);
  current_date = start;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_discipline");
  fuzz::fitness_world();
  folder = fuzz::scratch_path("discipline");
  fuzz::fresh_folder(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::fitness_entry_input<DISCIPLINE_MANAGER>(data, size, folder, "discipline.dat", -254019, check_sound, play_on);
  return 0;
}
