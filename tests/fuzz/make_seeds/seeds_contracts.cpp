// Seeds of the contracts' entry of a saved game (contract.dat): a manager of the fuzz target's
// world written by the game's own writer, and the same contracts in the 76-byte layout of 254,002.
#include <string>
#include <vector>

#include "code/contracts/manager.h"
#include "framework/game_entry.h"
#include "tests/code/database/small_world.h"
#include "tests/fuzz/make_seeds/seed_makers.h"

namespace fuzz {

// One control byte (bit 0: a 254,002 save), then the entry.
void make_contracts_seeds(SEED_WRITER& writer) {
  test::SmallWorld world;
  current_date = DATE::from_day_month_year(1, 6, 2001);
  CONTRACT_MANAGER m;
  writer.add("empty", std::string(1, '\x04') + [&] {
    const std::vector<uint8_t> b = m.save_bytes();
    return std::string(b.begin(), b.end());
  }());
  for (int p = 0; p < 6; ++p) {
    STAFF_CONTRACT& c = m.contracts[static_cast<size_t>(m.get_free_staff_contract_space(true))];
    c.staff_id = p;
    c.club_id = p % 4;
    c.start_date = current_date.subtract_days(static_cast<int16_t>(100 * p));
    c.end_date = current_date.add_days(static_cast<int16_t>(3 * p));  // some end within the two weeks
    c.set_type(p == 5 ? CONTRACT_TRIAL : CONTRACT_FIXED);
    c.wage = 500 * p;
    c.listing = LISTING_VALUE_REVIEW;
  }
  m.contracts[2].set_clause(CLAUSE_RELEGATION);
  m.squad_status_offers.push_back({1, 1, 20, current_date, 3});
  m.decision_dates.push_back({2, current_date.add_days(3), 2, 1});
  m.decision_dates.push_back({-1, current_date, 0, 3});
  m.current_decision = 1;
  CONTRACT_OFFER_RECORD offer{};
  offer.terms = m.contracts[0];
  offer.offered = current_date;
  offer.offer_id = offer.transfer_id = offer.spare_record = -1;
  offer.job = 11;
  offer.active = 1;
  m.contract_offers.push_back(offer);
  m.kept_offers.push_back(offer);
  const std::vector<uint8_t> bytes = m.save_bytes();
  writer.add("contracts", std::string(1, '\x08') + std::string(bytes.begin(), bytes.end()));
  // The 254,002 layout: no flag word, the old grievance word after the satisfaction, no version.
  std::string old(bytes.begin(), bytes.begin() + 4 + 21 + 4);
  for (size_t i = 0; i < m.contracts.size(); ++i) {
    const char* c = reinterpret_cast<const char*>(&bytes[29 + 80 * i]);
    old.append(c, 64);
    old.push_back(c[68]);
    old.append(4, '\0');
    old.append(c + 73, 7);
  }
  old.append(bytes.begin() + 29 + 80 * static_cast<std::ptrdiff_t>(m.contracts.size()), bytes.end() - 1);
  writer.add("old-save", std::string(1, '\x01') + old);
  // Open offers answered inside the two weeks: a renewal of the person's own club, another club's
  // direct offer (dropped unanswered) and one made for a deal of the market.
  m.decision_dates.push_back({3, current_date.add_days(2), 1, 3});
  m.decision_dates.push_back({4, current_date.add_days(5), 0, 3});
  CONTRACT_OFFER_RECORD renewal = offer;
  renewal.terms = m.contracts[3];
  renewal.terms.end_date = current_date.add_days(800);
  renewal.terms.wage = 2000;
  m.contract_offers.push_back(renewal);
  CONTRACT_OFFER_RECORD elsewhere = offer;
  elsewhere.terms = m.contracts[4];
  elsewhere.terms.club_id = 1;
  m.contract_offers.push_back(elsewhere);
  const std::vector<uint8_t> answers = m.save_bytes();
  writer.add("answers", std::string(1, '\x0c') + std::string(answers.begin(), answers.end()));
  CONTRACT_OFFER_RECORD deal = offer;
  deal.terms = m.contracts[1];
  deal.offer_id = 0;
  deal.transfer_id = 5;
  m.contract_offers.push_back(deal);
  const std::vector<uint8_t> deals = m.save_bytes();
  writer.add("deal-offer", std::string(1, '\x10') + std::string(deals.begin(), deals.end()));
  current_date = DATE::from_day_month_year(1, 0, 2001);
}

}  // namespace fuzz
