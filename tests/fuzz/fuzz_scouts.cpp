// scout_manager.dat of a saved game: the 160 searches, the requests and the selected searches.
// Oracles: a refused entry leaves the manager as it was; an accepted one is written back byte for
// byte; the game's load always ends with 160 searches.
#include <cstring>
#include <string>
#include <vector>

#include "code/database/db_tables.h"
#include "code/scouts/scout_manager.h"
#include "framework/utils.h"
#include "tests/code/database/small_world.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {
std::string folder;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_scouts");
  folder = fuzz::scratch_path("scouts");
  fuzz::fresh_folder(folder);
  fuzz::kept(new test::SmallWorld());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    SCOUT_MANAGER probe(nullptr);
    const std::vector<uint8_t> before = probe.save_bytes();
    const bool loaded = probe.read_entry(data, size);
    const std::vector<uint8_t> after = probe.save_bytes();
    FUZZ_CHECK(loaded ? after == std::vector<uint8_t>(data, data + size) : after == before);
    const std::string archive = folder + "/input.sav";
    fuzz::write_archive_entry(archive, SCOUT_ENTRY_NAME, std::string(reinterpret_cast<const char*>(data), size));
    SCOUT_MANAGER game(archive.c_str());
    const std::vector<uint8_t> saved = game.save_bytes();
    int32_t searches = 0;
    std::memcpy(&searches, saved.data(), 4);
    FUZZ_CHECK(searches == SCOUT_SEARCH_COUNT);
  });
  return 0;
}
