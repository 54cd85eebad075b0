// transfers_<year>.tmp, a year's past transfers paged out to the working folder, as a saved game
// brings it back. Oracles: a file that is not a whole number of records is refused (nothing read);
// a whole one reads back only records of the months asked, never more than it holds; and a paging
// pass appends one record to a whole file (read back from an empty one) and leaves a broken one
// alone, keeping the record in memory.
//
// Input: the file's bytes.
#include <string>
#include <vector>

#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/past_transfers.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/database/small_world.h"
#include "tests/code/transfers/market_images.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

constexpr int YEAR = 2001;
test::SmallWorld* world = nullptr;

std::string year_file() {
  char name[40];
  past_transfer_file_name(YEAR, name, sizeof name);
  return std::string(utils_folder_for_key("KZ3_TEMP")) + "/" + name;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_transfer_year");
  world = fuzz::kept(new test::SmallWorld);
  test::place_market_players(*world);
  market_services_reset();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string file(reinterpret_cast<const char*>(data), size);
  fuzz::run(fuzz::FATAL::finding, [&] {
    fuzz::write_file(year_file(), file);
    TRANSFER_MANAGER market;
    current_transfer_manager = &market;
    const size_t whole = file.size() / sizeof(PAST_TRANSFER);
    const bool sound = file.size() % sizeof(PAST_TRANSFER) == 0;
    const std::vector<PAST_TRANSFER> spring = get_past_transfers(2, YEAR, 4, YEAR);
    for (const PAST_TRANSFER& t : spring) {
      const DATE date = t.date;
      FUZZ_CHECK(date.year == YEAR && date.month() >= 2 && date.month() <= 4);
    }
    const std::vector<PAST_TRANSFER> all = get_past_transfers(0, YEAR, 11, YEAR);
    FUZZ_CHECK(sound ? all.size() <= whole : all.empty());
    // A record of the year paged out on the first day of the year after next.
    current_date = DATE::from_day_month_year(5, 6, YEAR);
    market.add_past_transfer(TRANSFER_MANAGER::make_past_transfer(world->person(3), &world->club(2), &world->club(1),
                                                                  1000, PAST_TRANSFER_KIND));
    current_date = DATE::from_day_month_year(1, 0, YEAR + 2);
    market.clear();
    // A broken file is not appended to: the record stays in memory.
    FUZZ_CHECK(market.past_transfers().size() == (sound ? 0u : 1u));
    const std::string after = fuzz::read_file(year_file());
    FUZZ_CHECK(after.size() == file.size() + (sound ? sizeof(PAST_TRANSFER) : 0));
    FUZZ_CHECK(get_past_transfers(0, YEAR, 11, YEAR).size() <= (sound ? whole : 0) + 1);
    // An empty file holds the new record alone.
    if (file.empty()) FUZZ_CHECK(get_past_transfers(6, YEAR, 6, YEAR).size() == 1);
    current_transfer_manager = nullptr;
    current_date = DATE::from_day_month_year(1, 0, 2001);
  });
  return 0;
}
