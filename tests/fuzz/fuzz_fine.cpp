// fine.dat of a saved game: the actions, the clubs' counts and the follow-ups. Oracles: a refused
// entry leaves the manager as it was; an accepted one is written back byte for byte; the game's
// load always ends with one count a club.
#include <string>
#include <vector>

#include "code/database/db_tables.h"
#include "code/fines/fine_manager.h"
#include "framework/utils.h"
#include "tests/code/database/small_world.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {
std::string folder;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_fine");
  folder = fuzz::scratch_path("fine");
  fuzz::fresh_folder(folder);
  fuzz::kept(new test::SmallWorld());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    FINE_MANAGER probe(nullptr);
    const std::vector<uint8_t> before = probe.save_bytes();
    const bool loaded = probe.read_entry(data, size);
    const std::vector<uint8_t> after = probe.save_bytes();
    FUZZ_CHECK(loaded ? after == std::vector<uint8_t>(data, data + size) : after == before);
    const std::string archive = folder + "/input.sav";
    fuzz::write_archive_entry(archive, FINE_ENTRY_NAME, std::string(reinterpret_cast<const char*>(data), size));
    FINE_MANAGER game(archive.c_str());
    FUZZ_CHECK(static_cast<int32_t>(game.counts().size()) == db_club_count);
  });
  return 0;
}
