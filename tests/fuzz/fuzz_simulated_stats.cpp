// simulated_stats.dat of a saved game: the idle clubs' groups. Oracles: a refused entry leaves no
// group; an accepted one holds at most 16 idle clubs a group and is written back byte for byte;
// and the game's load always ends with sound groups: the entry's, or, when it is refused, the two
// groups of 16 that the 40 idle clubs have room for.
#include <cstdio>
#include <string>

#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/match_day/simulated_stats.h"
#include "framework/utils.h"
#include "tests/code/database/small_world.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "tests/support/archive_entry.h"

namespace {

std::string folder;

std::string archive(const char* name) { return folder + "/" + name; }

void check_groups(const SIMULATED_STATS& stats) {
  for (int g = 0; g < stats.group_count(); ++g) {
    const SIMULATED_GROUP& group = stats.group(g);
    FUZZ_CHECK(group.count >= 0 && group.count <= SIMULATED_GROUP_CLUBS);
    for (int k = 0; k < group.count; ++k) {
      const int32_t id = group.club_ids[k];
      FUZZ_CHECK(id >= 0 && id < db_club_count && simulated_stats_idle_club(&db_clubs[id]));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_simulated_stats");
  folder = fuzz::scratch_path("simulated_stats");
  fuzz::fresh_folder(folder);
  fuzz::kept(new test::SmallWorld(test::SmallWorld::Sizes{.clubs = 40}));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    const std::string entry(reinterpret_cast<const char*>(data), size);
    fuzz::write_archive_entry(archive("input.sav"), "simulated_stats.dat", entry);
    utils_seed_random(5);
    SIMULATED_STATS probe(nullptr);
    const bool loaded = probe.load_from_disk(archive("input.sav").c_str());
    if (!loaded) {
      FUZZ_CHECK(probe.group_count() == 0);
    } else {
      check_groups(probe);
      std::remove(archive("again.sav").c_str());
      FUZZ_CHECK(probe.save_to_disk(archive("again.sav").c_str()));
      FUZZ_CHECK(test::archive_entry_bytes(archive("again.sav"), "simulated_stats.dat") == entry);
    }
    SIMULATED_STATS game(archive("input.sav").c_str());
    check_groups(game);
    FUZZ_CHECK(loaded ? game.group_count() == probe.group_count() : game.group_count() == 2);
  });
  return 0;
}
