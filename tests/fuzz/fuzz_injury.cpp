// injury.dat of a saved game: every person's fitness record, the injury slots, the dated notices,
// the outbreaks and the day's knocks. Oracles: the manager always stands after the load (fresh
// records when the entry is refused) with one record per staff record and every current injury a
// taken slot; an accepted entry saves and loads back to the same bytes; and the days go on with it
// (refreshes, training, notices and outbreaks) without a fault.
//
// Input: one control byte (bit 0: the entry comes from a save of 253,987 or older, with 44-byte
// slots; the rest seeds the game's random sequence), then the entry's bytes.
#include <string>

#include "code/database/db_tables.h"
#include "code/fitness/injury_manager.h"
#include "code/fitness/injury_types.h"
#include "framework/game_entry.h"
#include "tests/code/fitness/fitness_world.h"
#include "tests/fuzz/support/fuzz_fitness_world.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

std::string folder;

void check_sound(INJURY_MANAGER& m) {
  FUZZ_CHECK(m.ready() && m.record_count() == db_staff_count);
  for (int32_t id = 0; id < m.record_count(); ++id) {
    const int32_t slot = m.record(id)->current_injury;
    FUZZ_CHECK(slot == -1 || (m.slot(slot) && m.slot(slot)->type != INJURY_NONE));
  }
}

void play_on(INJURY_MANAGER& m) {
  const DATE start = current_date;
  for (int day = 0; day < 3; ++day) {
    for (int32_t id = 0; id < db_staff_count; ++id) {
      m.injury_state(&db_staff[id]);
      m.get_condition(&db_staff[id], false);
    }
    m.daily_update();
    current_date = current_date.add_days(1);
  }
  current_date = start;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_injury");
  fuzz::fitness_world();
  folder = fuzz::scratch_path("injury");
  fuzz::fresh_folder(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::fitness_entry_input<INJURY_MANAGER>(data, size, folder, "injury.dat", -253987, check_sound, play_on);
  return 0;
}
