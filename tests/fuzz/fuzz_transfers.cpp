// transfer.dat of a saved game: the market's offers, counter-proposals, decision ring and records.
// Oracles: a refused entry leaves an empty market; an accepted one holds sound offers (each in the
// slot its id names, linked groups sharing one list of offers for one person, counter-proposals in
// the slots their offers name, decision lists naming stored offers) and writes an entry that reads
// back to the same bytes; and the market plays on with it for two weeks (decisions, the weekly
// sweep, the Evening steps), takes a new bid, deletes an offer, and its next entry loads again.
//
// Input: one control byte (bit 0: the entry comes from a save of 253,954, with 5-byte free-transfer
// entries and the older shortlist block; the rest seeds the game's random sequence), then the
// entry's bytes.
#include <string>
#include <vector>

#include "code/game/save_version.h"
#include "code/game/saved_entry.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/database/small_world.h"
#include "tests/code/transfers/market_images.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

constexpr int32_t OLD_SAVE = -253954;
constexpr int DAYS_PLAYED = 14;

test::SmallWorld* world = nullptr;

std::string image_of(TRANSFER_MANAGER& market) {
  ENTRY_OUT out;
  FUZZ_CHECK(market.write_entry(out));
  return std::string(out.bytes.begin(), out.bytes.end());
}

bool read(TRANSFER_MANAGER& market, const std::string& bytes) {
  return market.read_entry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// A market as read: also every decision list names a stored offer (in play a deleted offer leaves
// its entries behind, which the next save drops).
void check_sound(const TRANSFER_MANAGER& m, bool as_read) {
  int32_t stored = 0;
  for (int32_t slot = 0; slot < m.offers_size(); ++slot) {
    const TRANSFER_OFFER* offer = m.get_offer_slot(slot);
    if (!offer) continue;
    ++stored;
    FUZZ_CHECK(offer->id == slot);
    if (offer->linked_offers) {
      for (int32_t id : *offer->linked_offers) {
        const TRANSFER_OFFER* other = m.get_offer_slot(id);
        FUZZ_CHECK(other && other->linked_offers == offer->linked_offers && other->person_id == offer->person_id);
      }
    }
    if (offer->negotiation != -1) {
      const TRANSFER_OFFER* counter = m.get_negotiation_slot(offer->negotiation);
      FUZZ_CHECK(counter && counter->id == offer->id);
    }
  }
  FUZZ_CHECK(stored == m.offer_count());
  if (!as_read) return;
  for (int d = 0; d < DECISION_RING_DAYS; ++d)
    for (int slot = 0; slot < DECISION_SLOTS; ++slot)
      for (int32_t id : m.decision_list(d, slot)) FUZZ_CHECK(m.get_offer_slot(id) != nullptr);
}

// Two weeks of time slots from the market's own day, a new bid and a deleted offer.
void play_on(TRANSFER_MANAGER& m) {
  current_date = m.current_day().year != 0 ? m.current_day() : DATE::from_day_month_year(1, 6, 2001);
  time_of_day = static_cast<uint8_t>(m.current_tod());
  for (int step = 0; step < 3 * DAYS_PLAYED; ++step) {
    m.process_time_slot(current_date, time_of_day);
    if (time_of_day == 2) current_date = current_date.add_days(1);
    time_of_day = static_cast<uint8_t>((time_of_day + 1) % 3);
  }
  TRANSFER_OFFER offer;
  offer.init_plain_offer(&world->person(5), &world->club(6), 400000);
  FUZZ_CHECK(m.add_transfer_offer(offer, nullptr) >= 0);
  for (int32_t slot = 0; slot < m.offers_size(); ++slot) {
    if (TRANSFER_OFFER* first = m.get_offer_slot(slot)) {
      m.delete_offer(first);
      break;
    }
  }
  check_sound(m, false);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_transfers");
  world = fuzz::kept(new test::SmallWorld);
  test::place_market_players(*world);
  market_services_reset();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    fuzz::INPUT in(data, size);
    const uint8_t control = in.byte();
    utils_seed_random(control >> 1);
    save_version = (control & 1) ? OLD_SAVE : SAVE_VERSION_CURRENT;
    TRANSFER_MANAGER market;
    current_transfer_manager = &market;
    const bool loaded = read(market, in.rest());
    save_version = SAVE_VERSION_CURRENT;
    if (!loaded) {
      FUZZ_CHECK(market.offer_count() == 0 && market.offers_size() == 0 && market.negotiation_count() == 0);
      current_transfer_manager = nullptr;
      return;
    }
    check_sound(market, true);
    const std::string first = image_of(market);
    TRANSFER_MANAGER again;
    FUZZ_CHECK(read(again, first));
    FUZZ_CHECK(image_of(again) == first);
    play_on(market);
    TRANSFER_MANAGER later;
    FUZZ_CHECK(read(later, image_of(market)));
    check_sound(later, true);
    current_transfer_manager = nullptr;
    current_date = DATE::from_day_month_year(1, 0, 2001);
    time_of_day = 0;
  });
  return 0;
}
