// Seeds of the idle clubs' groups of a saved game (simulated_stats.dat), written by the game's own
// writer from the target's world (40 idle clubs).
#include <string>

#include "code/match_day/simulated_stats.h"
#include "framework/utils.h"
#include "tests/code/database/small_world.h"
#include "tests/fuzz/make_seeds/seed_makers.h"
#include "tests/support/archive_entry.h"
#include "tests/support/test_env.h"

namespace fuzz {

// The entry: a new game's two groups, and a game whose groups were emptied.
void make_simulated_stats_seeds(SEED_WRITER& writer) {
  test::TempFolder folder;
  test::SmallWorld world(test::SmallWorld::Sizes{.clubs = 40});
  utils_seed_random(5);
  SIMULATED_STATS stats(nullptr);
  const std::string archive = folder.file("groups.sav");
  if (!stats.save_to_disk(archive.c_str())) return writer.fail("simulated_stats.dat could not be saved");
  writer.add("new-game", test::archive_entry_bytes(archive, "simulated_stats.dat"));
  writer.add("no-groups", std::string(4, '\0'));
}

}  // namespace fuzz
