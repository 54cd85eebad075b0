// man_conf.dat of a saved game: every club's board record and the job market's lists. Oracles: a
// refused entry leaves the market as it was; an accepted one is written back byte for byte; and
// the game's load always ends with one record a club (the entry's, or a refusal).
#include <string>
#include <vector>

#include "code/database/db_tables.h"
#include "code/jobs/job_market.h"
#include "framework/utils.h"
#include "tests/code/database/small_world.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

std::string folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_jobs");
  folder = fuzz::scratch_path("jobs");
  fuzz::fresh_folder(folder);
  fuzz::kept(new test::SmallWorld(test::SmallWorld::Sizes{.clubs = 12}));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    utils_seed_random(5);
    MANAGER_MANAGER probe(nullptr);
    const std::vector<uint8_t> before = probe.save_bytes();
    for (const int64_t version : {254003, 254004, 254016, 254025}) {
      const bool loaded = probe.load_bytes(data, size, version);
      const std::vector<uint8_t> after = probe.save_bytes();
      if (!loaded) FUZZ_CHECK(after == before);
      if (loaded && version == 254025) FUZZ_CHECK(after == std::vector<uint8_t>(data, data + size));
      if (loaded) return;
    }
    const std::string archive = folder + "/input.sav";
    fuzz::write_archive_entry(archive, JOBS_ENTRY_NAME, std::string(reinterpret_cast<const char*>(data), size));
    MANAGER_MANAGER game(archive.c_str());
    FUZZ_CHECK(game.count() == db_club_count);
  });
  return 0;
}
