// training.dat of a saved game: the players' training records, the week, the schedules, the
// position records and the coaching tables. Oracles: a refused entry leaves the manager as it was
// (also through an archive); an accepted one writes bytes that read back the same, and every player can
// then be trained, his schedule and position records read, and the result saved and read again.
#include <string>
#include <vector>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/training/training_manager.h"
#include "framework/date.h"
#include "framework/utils.h"
#include "tests/code/database/small_world.h"
#include "tests/fuzz/support/fuzz_fixtures.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {
std::string folder;

void train_everyone(TRAINING_MANAGER& training) {
  for (int week = 0; week < 3; ++week) training.daily_update(DATE::from_day_of_year(7, 2001));
  for (int32_t s = 0; s < db_staff_count; ++s) {
    STAFF* person = &db_staff[s];
    if (!person->player) continue;
    training.get_player_schedule(person);
    training.update_player_training(person, 0);
    POSITION_TRAINING* first = nullptr;
    const int count = training.get_position_records(person, &first);
    FUZZ_CHECK(count >= 0 && (count == 0 || first));
    training.is_struggling(person);
  }
  COACHING_TABLE table;
  training.get_coaching(db_clubs[1].manager, table);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_training");
  folder = fuzz::scratch_path("training");
  fuzz::fresh_folder(folder);
  fuzz::kept(new test::SmallWorld());
  fuzz::make_training_players();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    utils_seed_random(5);
    TRAINING_MANAGER probe(nullptr);
    const std::vector<uint8_t> fresh = probe.save_bytes();
    const bool loaded = probe.read_entry(data, size);
    const std::vector<uint8_t> saved = probe.save_bytes();
    const std::string archive = folder + "/input.sav";
    fuzz::write_archive_entry(archive, TRAINING_ENTRY_NAME, std::string(reinterpret_cast<const char*>(data), size));
    TRAINING_MANAGER game(archive.c_str());
    FUZZ_CHECK(game.save_bytes() == saved);
    if (!loaded) {
      FUZZ_CHECK(saved == fresh);
      return;
    }
    TRAINING_MANAGER reread(nullptr);
    FUZZ_CHECK(reread.read_entry(saved.data(), saved.size()) && reread.save_bytes() == saved);
    train_everyone(probe);
    const std::vector<uint8_t> trained = probe.save_bytes();
    TRAINING_MANAGER again(nullptr);
    FUZZ_CHECK(again.read_entry(trained.data(), trained.size()));
    FUZZ_CHECK(again.save_bytes() == trained);
  });
  return 0;
}
