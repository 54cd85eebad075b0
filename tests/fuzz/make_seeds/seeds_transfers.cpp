// Seeds of the transfer market's entry of a saved game (transfer.dat): a market of the fuzz
// target's world written by the game's own writer, and an older save's entry built by hand.
#include <string>

#include "code/game/saved_entry.h"
#include "code/transfers/manager.h"
#include "framework/game_entry.h"
#include "tests/code/database/small_world.h"
#include "tests/code/transfers/market_images.h"
#include "tests/fuzz/make_seeds/seed_makers.h"

namespace fuzz {

namespace {
std::string entry_of(TRANSFER_MANAGER& market) {
  ENTRY_OUT out;
  market.write_entry(out);
  return std::string(out.bytes.begin(), out.bytes.end());
}
}  // namespace

// One control byte (bit 0: an old save), then the entry: a new game's market, one with offers,
// links and a counter-proposal a few days on, and a save of 253,954 with one record of each kind.
void make_transfers_seeds(SEED_WRITER& writer) {
  test::SmallWorld world;
  test::place_market_players(world);
  current_date = DATE::from_day_month_year(1, 6, 2001);
  time_of_day = 0;
  TRANSFER_MANAGER market;
  market.start_new_game();
  writer.add("new-game", std::string(1, '\x02') + entry_of(market));
  current_transfer_manager = &market;
  test::make_busy_market(market, world);
  for (int slot = 0; slot < 3 * 4; ++slot) {
    current_date = DATE::from_day_month_year(1 + slot / 3, 6, 2001);
    time_of_day = static_cast<uint8_t>(slot % 3);
    market.process_time_slot(current_date, time_of_day);
  }
  current_transfer_manager = nullptr;
  writer.add("offers", std::string(1, '\x04') + entry_of(market));
  writer.add("old-save", std::string(1, '\x01') + test::market_empty_head(253954) + test::market_records_tail(-1, true));
  current_date = DATE::from_day_month_year(1, 0, 2001);
  time_of_day = 0;
}

// A year file of past transfers: three records of spring and summer, an empty file and one cut
// short.
void make_transfer_year_seeds(SEED_WRITER& writer) {
  test::SmallWorld world;
  test::place_market_players(world);
  std::string file;
  for (int month : {2, 4, 7}) {
    current_date = DATE::from_day_month_year(10, month, 2001);
    const PAST_TRANSFER t = TRANSFER_MANAGER::make_past_transfer(world.person(month), &world.club(2), &world.club(1),
                                                                 100000 * month, PAST_TRANSFER_KIND);
    file.append(reinterpret_cast<const char*>(&t), sizeof t);
  }
  current_date = DATE::from_day_month_year(1, 0, 2001);
  writer.add("three", file);
  writer.add("empty", std::string());
  writer.add("cut", file.substr(0, file.size() - 5));
}

}  // namespace fuzz
