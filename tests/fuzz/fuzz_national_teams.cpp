// national_teams.dat of a saved game: the nations' records, the pools, the tournament squads, the
// clubs' call-ups, the queued competitions and the Olympic flags. Oracles: a refused entry leaves
// the national teams as they were; an accepted one saves and loads back the same; and the game's
// load always ends with one record a nation (the entry's, or a refusal).
#include <string>
#include <vector>

#include "code/database/db_tables.h"
#include "code/national/national_teams.h"
#include "framework/utils.h"
#include "tests/code/database/small_world.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

std::string folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_national_teams");
  folder = fuzz::scratch_path("national_teams");
  fuzz::fresh_folder(folder);
  fuzz::kept(new test::SmallWorld(test::SmallWorld::Sizes{.clubs = 12, .comps = 2}));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    utils_seed_random(5);
    NATIONAL_TEAMS probe(nullptr);
    const std::vector<uint8_t> before = probe.save_bytes();
    const bool loaded = probe.load_bytes(data, size);
    const std::vector<uint8_t> after = probe.save_bytes();
    if (!loaded) {
      FUZZ_CHECK(after == before);
    } else {
      NATIONAL_TEAMS again(nullptr);
      FUZZ_CHECK(again.load_bytes(after.data(), after.size()));
      FUZZ_CHECK(again.save_bytes() == after);
      return;
    }
    const std::string archive = folder + "/input.sav";
    fuzz::write_archive_entry(archive, NATIONAL_TEAMS_ENTRY_NAME, std::string(reinterpret_cast<const char*>(data), size));
    NATIONAL_TEAMS game(archive.c_str());
    FUZZ_CHECK(game.load_failed || game.records.size() == static_cast<size_t>(db_nation_count));
  });
  return 0;
}
