// finance.dat of a saved game: every club's money record. Oracles: a refused entry leaves the
// records as they were; an accepted one is written back byte for byte; and the game's load always
// ends with one record a club: the entry's, or, when it is refused, fresh starting finances.
#include <string>
#include <vector>

#include "code/club/finance_manager.h"
#include "code/database/db_tables.h"
#include "framework/utils.h"
#include "tests/code/database/small_world.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

std::string folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_finance");
  folder = fuzz::scratch_path("finance");
  fuzz::fresh_folder(folder);
  fuzz::kept(new test::SmallWorld(test::SmallWorld::Sizes{.clubs = 40}));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    utils_seed_random(5);
    FINANCE_MANAGER probe(nullptr);
    const std::vector<uint8_t> before = probe.save_bytes();
    const bool loaded = probe.load_bytes(data, size);
    const std::vector<uint8_t> after = probe.save_bytes();
    if (loaded)
      FUZZ_CHECK(after == std::vector<uint8_t>(data, data + size));
    else
      FUZZ_CHECK(after == before);
    const std::string archive = folder + "/input.sav";
    fuzz::write_archive_entry(archive, FINANCE_ENTRY_NAME, std::string(reinterpret_cast<const char*>(data), size));
    FINANCE_MANAGER game(archive.c_str());
    FUZZ_CHECK(game.count() == db_club_count);
    for (int32_t i = 0; i < game.count(); ++i) {
      CLUB_FINANCE& record = *game.record(i);
      FUZZ_CHECK(record.club_id == i);
      record.update_wage_bill();
      record.get_transfer_budget(nullptr, true, nullptr, true, true);
    }
  });
  return 0;
}
