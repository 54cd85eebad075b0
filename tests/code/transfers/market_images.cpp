// The small world's market players and the hand-made transfer.dat images.
#include "tests/code/transfers/market_images.h"

#include "code/contracts/staff_contract.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/transfers/manager.h"
#include "framework/game_entry.h"
#include "tests/code/database/small_world.h"

namespace test {

namespace {
template <class T>
void put(std::string& s, const T& value) {
  s.append(reinterpret_cast<const char*>(&value), sizeof value);
}
void put16(std::string& s, int value) { put(s, static_cast<int16_t>(value)); }
void put32(std::string& s, int32_t value) { put(s, value); }

constexpr int64_t LAST_WITH_OLD_SHORTLIST_RECORDS = 253973;
constexpr int64_t LAST_WITH_15_KINDS = 253974;
}  // namespace

void place_market_players(SmallWorld& world) {
  for (int p = 0; p < MARKET_PLAYERS; ++p) {
    STAFF& person = world.make_player(world.person(p), 100, 3000);
    person.club = &world.club(p % MARKET_CLUBS);
    person.club_job = JOB_PLAYER;
    person.value = 100000 * (p + 1);
  }
}

void give_market_contracts(STAFF_CONTRACT (&contracts)[MARKET_PLAYERS]) {
  for (int p = 0; p < MARKET_PLAYERS; ++p) {
    contracts[p] = STAFF_CONTRACT{};
    contracts[p].staff_id = p;
    contracts[p].club_id = p % MARKET_CLUBS;
    contracts[p].set_type(CONTRACT_FIXED);
    contracts[p].end_date = current_date.add_days(700);
  }
}

namespace {
int32_t plain_bid(TRANSFER_MANAGER& market, SmallWorld& world, int person, int club, int32_t fee) {
  TRANSFER_OFFER offer;
  offer.init_plain_offer(&world.person(person), &world.club(club), fee);
  return market.add_transfer_offer(offer, nullptr);
}
}  // namespace

void make_busy_market(TRANSFER_MANAGER& market, SmallWorld& world) {
  plain_bid(market, world, 1, 2, 1000000);
  TRANSFER_OFFER offer;
  offer.init_plain_offer(&world.person(1), &world.club(3), 800000);
  offer.exchange_players = {{12, 0, 2, 0}};
  offer.appearance_money = 100000;
  market.add_transfer_offer(offer, nullptr);
  TRANSFER_OFFER& third = *market.get_offer_slot(plain_bid(market, world, 3, 4, 1000000));
  TRANSFER_OFFER counter;
  counter.init_plain_offer(&world.person(3), &world.club(4), 1500000);
  counter.exchange_players = {{20, 0, 2, 0}};
  market.open_negotiation(third, counter, true);
}

std::string market_empty_head(int64_t version) {
  std::string s;
  for (int i = 0; i < 4; ++i) put32(s, 0);
  for (int i = 0; i < DECISION_LISTS; ++i) put16(s, 0);
  s.push_back(0);
  put(s, DATE::from_day_of_year(0, 0));
  s.push_back(0);
  put32(s, 0);  // target pairs
  if (version <= LAST_WITH_OLD_SHORTLIST_RECORDS) put32(s, 0);
  for (int k = 0; k < (version <= LAST_WITH_15_KINDS ? 15 : 16); ++k) put32(s, 0);
  put32(s, 0);  // candidate capacity
  s.append(9 * static_cast<size_t>(db_club_count), '\0');
  put32(s, 0);  // next transfer id
  return s;
}

std::string market_records_tail(int32_t future_offer, bool old_free) {
  std::string s;
  put32(s, 1);
  put(s, PAST_TRANSFER{4, 1, 2, -1, 3, 0, 250000, 0, DATE::from_day_month_year(3, 6, 2001)});
  put32(s, future_offer >= 0 ? 1 : 0);
  if (future_offer >= 0) put(s, FUTURE_TRANSFER{DATE::from_day_month_year(1, 0, 2002), future_offer});
  for (int32_t p = 0; p < db_staff_count; ++p) put(s, TRANSFER_STAFF_INFO{0, 0, 0, static_cast<uint16_t>(p), 2, 1});
  put16(s, 1);
  put(s, INSTALMENT{50000, 1, 2, 6});
  put32(s, 1);
  put(s, NEXT_SALE_CLAUSE{10, 3, 4, 5});
  put32(s, 1);
  put(s, APPEARANCE_CLAUSE{6, 75000, 20, 2});
  put32(s, 1);
  put(s, APPEARANCE_CLAUSE{7, 80000, 5, 3});
  for (int32_t c = 0; c < db_club_count; ++c) {
    TRANSFER_CLUB_INFO info{};
    info.bytes[0] = static_cast<uint8_t>(c);
    put(s, info);
  }
  put16(s, 1);
  if (old_free) {
    put32(s, 8);
    s.push_back(1);
  } else {
    put(s, FREE_TRANSFER_ENTRY{8, 1, 120000});
  }
  put32(s, 1);
  put(s, WORK_PERMIT{9, 3, 1, 2000, 2});
  put16(s, 1);
  STAFF_CONTRACT terms = STAFF_CONTRACT::empty();
  terms.staff_id = 10;
  terms.club_id = 3;
  put(s, terms);
  return s;
}

size_t market_empty_tail_size() {
  return 4 + 4 + sizeof(TRANSFER_STAFF_INFO) * static_cast<size_t>(db_staff_count) + 2 + 4 + 4 + 4 +
         sizeof(TRANSFER_CLUB_INFO) * static_cast<size_t>(db_club_count) + 2 + 4 + 2;
}

}  // namespace test
