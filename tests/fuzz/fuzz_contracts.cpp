// contract.dat of a saved game: the contracts, squad-status promises, decision dates and contract
// offers. Oracles: a refused entry leaves the manager empty; an accepted one holds only sound
// records (ids inside their tables, the current decision inside the list) and writes an entry
// that reads back to the same bytes, and offers made for deals are refused once no market holds
// them; the manager then plays two weeks of slots with it (offers answered on their dates) and
// its next entry loads again.
//
// Input: one control byte (bit 0: a save of 254,002 with 76-byte contracts and no version byte;
// bit 1: one of 253,952 without the promise block as well; the rest seeds the game's random
// sequence), then the entry's bytes.
#include <string>
#include <vector>

#include "code/contracts/manager.h"
#include "code/database/db_tables.h"
#include "code/database/staff_runtime.h"
#include "code/game/modules.h"
#include "code/game/save_version.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/database/small_world.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

constexpr int DAYS_PLAYED = 14;
test::SmallWorld* world = nullptr;

bool read(CONTRACT_MANAGER& m, const std::string& bytes) {
  return m.load_from_bytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::string image_of(CONTRACT_MANAGER& m) {
  const std::vector<uint8_t> bytes = m.save_bytes();
  return std::string(bytes.begin(), bytes.end());
}

void check_sound(const CONTRACT_MANAGER& m) {
  for (const STAFF_CONTRACT& c : m.contracts) {
    if (c.staff_id == -1) continue;
    FUZZ_CHECK(c.staff_id >= 0 && c.staff_id < db_staff_count);
    FUZZ_CHECK(c.club_id >= -1 && c.club_id < db_club_count);
  }
  FUZZ_CHECK(m.current_decision >= 0 && m.current_decision <= static_cast<int32_t>(m.decision_dates.size()));
  bool names_deal = false;
  for (const CONTRACT_OFFER_RECORD& o : m.contract_offers) {
    FUZZ_CHECK(o.terms.staff_id >= 0 && o.terms.staff_id < db_staff_count);
    FUZZ_CHECK(o.terms.club_id >= 0 && o.terms.club_id < db_club_count);
    FUZZ_CHECK(o.offer_id >= -1 && o.answer <= 3);
    names_deal = names_deal || o.offer_id != -1;
  }
  for (const DECISION_DATE& d : m.decision_dates) FUZZ_CHECK(d.person >= -1 && d.person < db_staff_count && d.slot <= 2);
  // Without a market an offer made for a deal names nothing: the load's later check refuses it.
  FUZZ_CHECK(m.offers_name_market_offers() == !names_deal);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_contracts");
  world = fuzz::kept(new test::SmallWorld);
  staff_runtime_allocate(db_staff_count);
  for (int32_t i = 0; i < db_staff_runtime_count; ++i) db_staff_runtime[i].main_contract = db_staff_runtime[i].loan_contract = -1;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    fuzz::INPUT in(data, size);
    const uint8_t control = in.byte();
    utils_seed_random(control >> 2);
    save_version = (control & 2) ? -253952 : (control & 1) ? -254002 : SAVE_VERSION_CURRENT;
    current_date = DATE::from_day_month_year(1, 6, 2001);
    CONTRACT_MANAGER m;
    const bool loaded = read(m, in.rest());
    save_version = SAVE_VERSION_CURRENT;
    if (!loaded) {
      FUZZ_CHECK(m.contracts.empty() && m.decision_dates.empty() && m.contract_offers.empty());
      return;
    }
    check_sound(m);
    const std::string first = image_of(m);
    CONTRACT_MANAGER again;
    FUZZ_CHECK(read(again, first));
    FUZZ_CHECK(image_of(again) == first);
    // People whose contract stands in the slot of their own id hold it as their main contract.
    for (size_t i = 0; i < m.contracts.size() && i < static_cast<size_t>(db_staff_count); ++i)
      if (m.contracts[i].staff_id == static_cast<int32_t>(i)) db_staff_runtime[i].main_contract = static_cast<int32_t>(i);
    current_contract_manager = &m;
    game_running = 1;
    for (int day = 0; day < DAYS_PLAYED; ++day) {
      for (int slot = 0; slot < 3; ++slot) m.process_time_slot(current_date, slot, 1);
      current_date = current_date.add_days(1);
    }
    game_running = 0;
    current_contract_manager = nullptr;
    for (int32_t i = 0; i < db_staff_runtime_count; ++i) {
      FUZZ_CHECK(db_staff_runtime[i].main_contract < static_cast<int32_t>(m.contracts.size()));
      db_staff_runtime[i].main_contract = -1;
    }
    CONTRACT_MANAGER later;
    FUZZ_CHECK(read(later, image_of(m)));
    check_sound(later);
    current_date = DATE::from_day_month_year(1, 0, 2001);
  });
  return 0;
}
