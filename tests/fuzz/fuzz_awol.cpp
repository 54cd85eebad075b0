// awol.dat of a saved game: the flags and the three lists of the absences. Oracles: a refused entry
// leaves the manager as it was; an accepted one is written back byte for byte; the game's load
// always ends with one flag a staff record (the entry's, or a refusal's fresh state).
#include <string>
#include <vector>

#include "code/absences/awol_manager.h"
#include "code/database/db_tables.h"
#include "framework/utils.h"
#include "tests/code/database/small_world.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {
std::string folder;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_awol");
  folder = fuzz::scratch_path("awol");
  fuzz::fresh_folder(folder);
  fuzz::kept(new test::SmallWorld());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    utils_seed_random(5);
    AWOL_MANAGER probe(nullptr);
    const std::vector<uint8_t> before = probe.save_bytes();
    for (const int64_t version : {int64_t{254025}, AWOL_NO_WORRIES_VERSION}) {
      const bool loaded = probe.read_entry(data, size, version);
      const std::vector<uint8_t> after = probe.save_bytes();
      if (!loaded) FUZZ_CHECK(after == before);
      if (loaded && version == 254025) FUZZ_CHECK(after == std::vector<uint8_t>(data, data + size));
      if (loaded) break;
    }
    const std::string archive = folder + "/input.sav";
    fuzz::write_archive_entry(archive, AWOL_ENTRY_NAME, std::string(reinterpret_cast<const char*>(data), size));
    AWOL_MANAGER game(archive.c_str());
    FUZZ_CHECK(static_cast<int32_t>(game.flags().size()) == db_staff_count);
  });
  return 0;
}
