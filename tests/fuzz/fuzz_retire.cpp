// retire.dat of a saved game: the retirements, the waiting retirees and the two spare pools.
// Oracles: a refused entry leaves the manager as it was; an accepted one is written back byte for
// byte; the game's load of any entry leaves lists whose every id lies in its table.
#include <string>
#include <vector>

#include "code/database/db_tables.h"
#include "code/retirements/player_regen.h"
#include "framework/utils.h"
#include "tests/code/database/small_world.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {
std::string folder;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_retire");
  folder = fuzz::scratch_path("retire");
  fuzz::fresh_folder(folder);
  fuzz::kept(new test::SmallWorld());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    utils_seed_random(5);
    PLAYER_REGEN probe(nullptr);
    const std::vector<uint8_t> before = probe.save_bytes();
    const bool loaded = probe.read_entry(data, size);
    const std::vector<uint8_t> after = probe.save_bytes();
    FUZZ_CHECK(loaded ? after == std::vector<uint8_t>(data, data + size) : after == before);
    const std::string archive = folder + "/input.sav";
    fuzz::write_archive_entry(archive, RETIRE_ENTRY_NAME, std::string(reinterpret_cast<const char*>(data), size));
    PLAYER_REGEN game(archive.c_str());
    for (const RETIREMENT_ENTRY& e : game.retirements()) FUZZ_CHECK(e.staff_id >= 0 && e.staff_id < db_staff_count);
    for (const SPARE_RECORD_ENTRY& e : game.spare_players()) FUZZ_CHECK(e.record_id >= 0 && e.record_id < db_player_count);
  });
  return 0;
}
