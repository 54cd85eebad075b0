// transfer.dat: what a market writes it reads back to the same bytes (records of every kind, older
// free-transfer entries converted), linked offers come back sharing one list, the offer slots are
// cut to the last in use, and a table of damaged entries is refused whole.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "code/database/db_tables.h"
#include "code/game/save_version.h"
#include "code/game/saved_entry.h"
#include "tests/code/transfers/market_images.h"
#include "tests/code/transfers/market_world.h"
#include "tests/support/archive_entry.h"
#include "tests/support/test_env.h"
#include "framework/game_entry.h"

namespace {

std::string image_of(TRANSFER_MANAGER& market) {
  ENTRY_OUT out;
  EXPECT_TRUE(market.write_entry(out));
  return std::string(out.bytes.begin(), out.bytes.end());
}

bool read_into(TRANSFER_MANAGER& market, const std::string& image) {
  return market.read_entry(reinterpret_cast<const uint8_t*>(image.data()), image.size());
}

template <class T>
void put(std::string& s, const T& value) {
  s.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
void set_at(std::string& s, size_t at, T value) {
  ASSERT_LE(at + sizeof value, s.size());
  std::memcpy(&s[at], &value, sizeof value);
}

using test::market_empty_head;
using test::market_empty_tail_size;
using test::market_records_tail;

class TransferFileTest : public test::MarketTest {
 protected:
  ~TransferFileTest() override { save_version = SAVE_VERSION_CURRENT; }

  void busy_market() { test::make_busy_market(market(), world_); }
};

TEST_F(TransferFileTest, AMarketReadsBackToTheSameBytes) {
  busy_market();
  run_until(current_date.add_days(3), 1);
  const std::string written = image_of(market());
  const std::string image = written.substr(0, written.size() - market_empty_tail_size()) + market_records_tail(2, false);
  TRANSFER_MANAGER again;
  ASSERT_TRUE(read_into(again, image));
  EXPECT_EQ(again.offer_count(), 3);
  EXPECT_EQ(again.negotiation_count(), 1);
  EXPECT_EQ(again.next_transfer_id(), market().next_transfer_id());
  EXPECT_EQ(again.current_day(), market().current_day());
  EXPECT_EQ(again.current_tod(), 2);
  EXPECT_EQ(test::copy_of(again.staff_info(5)->national_history), 5);
  EXPECT_EQ(again.club_info(6)->bytes[0], 6);
  const TRANSFER_OFFER* counter = again.get_negotiation_slot(again.get_offer_slot(2)->negotiation);
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->fee, 1500000);
  ASSERT_EQ(counter->exchange_players.size(), 1u);
  EXPECT_EQ(test::copy_of(counter->exchange_players[0].staff_id), 20);
  EXPECT_TRUE(image_of(again) == image);
}

// The busy market's counter-proposal carries the bidder's player 20 in exchange, read back as well.
TEST_F(TransferFileTest, ANegotiationReadBackCarriesItsExchangePlayer) {
  busy_market();
  ASSERT_EQ(market().get_negotiations_carrying(&world_.person(20), nullptr), 1);
  TRANSFER_MANAGER again;
  ASSERT_TRUE(read_into(again, image_of(market())));
  std::vector<int32_t> ids;
  EXPECT_EQ(again.get_negotiations_carrying(&world_.person(20), &ids), 1);
  EXPECT_EQ(ids, std::vector<int32_t>{2});
  EXPECT_EQ(again.get_negotiations_carrying(&world_.person(12), nullptr), 0) << "carried by an offer, not a negotiation";
}

TEST_F(TransferFileTest, LinkedOffersComeBackSharingOneList) {
  // Offers of three clubs for person 1 in slots 3, 7 and 9, other offers around them.
  for (int i = 0; i < 10; ++i) bid(20 + i, 0);
  for (int slot : {3, 7, 9}) market().delete_offer(market().get_offer_slot(slot));
  for (int club : {2, 5, 6}) bid(1, club);
  ASSERT_NE(market().get_offer_slot(9), nullptr);
  TRANSFER_MANAGER again;
  ASSERT_TRUE(read_into(again, image_of(market())));
  const auto& list = again.get_offer_slot(3)->linked_offers;
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(*list, (std::vector<int32_t>{3, 7, 9}));
  EXPECT_EQ(again.get_offer_slot(7)->linked_offers, list);
  EXPECT_EQ(again.get_offer_slot(9)->linked_offers, list);
  EXPECT_EQ(again.get_offer_slot(4)->linked_offers, nullptr);
}

TEST_F(TransferFileTest, TheOfferSlotsAreCutToTheLastInUse) {
  for (int i = 0; i < 150; ++i) bid(i % PLAYERS, i / PLAYERS);
  ASSERT_EQ(market().offers_size(), 150);
  for (int slot = 81; slot < 150; ++slot) market().delete_offer(market().get_offer_slot(slot));
  market().delete_offer(market().get_offer_slot(40));
  const std::string image = image_of(market());
  int32_t size = 0, count = 0;
  std::memcpy(&size, image.data(), 4);
  std::memcpy(&count, image.data() + 4, 4);
  EXPECT_EQ(size, 81);
  EXPECT_EQ(count, 80);
  EXPECT_EQ(market().offers_size(), 81);
  TRANSFER_MANAGER again;
  ASSERT_TRUE(read_into(again, image));
  EXPECT_EQ(again.offers_size(), 81);
  EXPECT_EQ(again.get_offer_slot(40), nullptr);
}

TEST_F(TransferFileTest, OlderSavesHoldShorterFreeTransferEntries) {
  for (int64_t version : {253954, 253955}) {
    save_version = static_cast<int32_t>(-version);
    const bool old = version < 253955;
    TRANSFER_MANAGER read;
    ASSERT_TRUE(read_into(read, market_empty_head(version) + market_records_tail(-1, old))) << version;
    save_version = SAVE_VERSION_CURRENT;
    // Written again, the entry has the whole 9 bytes: the compensation of an old one is -1.
    const std::string again = image_of(read);
    std::string expected_free;
    put(expected_free, FREE_TRANSFER_ENTRY{8, 1, old ? -1 : 120000});
    EXPECT_NE(again.find(expected_free), std::string::npos) << version;
  }
}

// A market whose entry is easy to take apart: offers 0 and 1 (person 1, linked) of 77 bytes each,
// offer 2 (person 3) of 69 bytes with the counter-proposal in slot 0, then the ring.
class DamagedFileTest : public TransferFileTest {
 protected:
  static constexpr size_t OFFER_1 = 8 + 77;
  static constexpr size_t OFFER_2 = OFFER_1 + 77;
  static constexpr size_t COUNTER = OFFER_2 + 69 + 8;
  static constexpr size_t RING = COUNTER + 69;

  DamagedFileTest() {
    bid(1, 2);
    bid(1, 3);
    TRANSFER_OFFER counter;
    counter.init_plain_offer(&world_.person(3), &world_.club(4), 1500000);
    market().open_negotiation(*market().get_offer_slot(bid(3, 4)), counter, false);
    image_ = image_of(market());
  }
  std::string image_;
};

TEST_F(DamagedFileTest, DamagedEntriesAreRefusedWhole) {
  TRANSFER_MANAGER check;
  ASSERT_TRUE(read_into(check, image_)) << "the entry as written";
  // The ring's lists are a count and its ids each; the new bids wait in the first lists in use.
  size_t first_ring_entry = 0;
  int listed = 0;
  for (size_t at = RING, list = 0; list < DECISION_LISTS; ++list) {
    int16_t count = 0;
    std::memcpy(&count, &image_[at], 2);
    if (count > 0 && first_ring_entry == 0) first_ring_entry = at + 2;
    listed += count;
    at += 2 + 4 * static_cast<size_t>(count);
  }
  ASSERT_NE(first_ring_entry, 0u);
  ASSERT_EQ(listed, 4) << "the three bids and the counter-proposal's";
  struct CASE {
    const char* what;
    std::function<void(std::string&)> damage;
  };
  const CASE cases[] = {
      {"fewer slots than offers", [](std::string& s) { set_at<int32_t>(s, 0, 2); }},
      {"a negative slot count", [](std::string& s) { set_at<int32_t>(s, 0, -1); }},
      {"an offer count above the slots", [](std::string& s) { set_at<int32_t>(s, 4, 4); }},
      {"an offer id beyond the slots", [](std::string& s) { set_at<int32_t>(s, OFFER_2 + 32, 3); }},
      {"an offer id repeated", [](std::string& s) { set_at<int32_t>(s, OFFER_2 + 32, 1); }},
      {"a person beyond the staff", [](std::string& s) { set_at<int32_t>(s, 8 + 12, 1 << 20); }},
      {"a bidding club beyond the clubs", [](std::string& s) { set_at<int32_t>(s, OFFER_2 + 8, -1); }},
      {"an unknown state", [](std::string& s) { set_at<int8_t>(s, 8 + 44, 21); }},
      {"a time slot of 3", [](std::string& s) { set_at<int8_t>(s, 8 + 26, 3); }},
      {"a linked id naming another person's offer", [](std::string& s) { set_at<int32_t>(s, 8 + 65 + 2 + 4, 2); }},
      {"a linked id beyond the slots", [](std::string& s) { set_at<int32_t>(s, OFFER_1 + 65 + 2 + 4, 9); }},
      {"a negative exchange count", [](std::string& s) { set_at<int16_t>(s, 8 + 65 + 2 + 8, -1); }},
      {"a counter-proposal slot out of range", [](std::string& s) { set_at<int32_t>(s, OFFER_2 + 40, 7); }},
      {"a counter-proposal of an offer without one", [](std::string& s) { set_at<int32_t>(s, COUNTER + 32, 0); }},
      {"a counter-proposal with linked offers", [](std::string& s) { set_at<int16_t>(s, COUNTER + 65, 1); }},
      {"a decision list naming no offer", [=](std::string& s) { set_at<int32_t>(s, first_ring_entry, 40); }},
      {"a negative list count", [](std::string& s) { set_at<int16_t>(s, RING, -1); }},
      {"a ring day of 50", [](std::string& s) { set_at<int8_t>(s, RING + 2 * DECISION_LISTS + 4 * 4, 50); }},
      {"a byte too many", [](std::string& s) { s.push_back(0); }},
  };
  for (const CASE& c : cases) {
    std::string damaged = image_;
    c.damage(damaged);
    TRANSFER_MANAGER m;
    const char* failed = nullptr;
    EXPECT_FALSE(m.read_entry(reinterpret_cast<const uint8_t*>(damaged.data()), damaged.size(), &failed)) << c.what;
    EXPECT_NE(failed, nullptr) << c.what;
    EXPECT_EQ(m.offer_count(), 0) << c.what;
    EXPECT_EQ(m.offers_size(), 0) << c.what;
    EXPECT_EQ(m.negotiation_count(), 0) << c.what;
  }
  for (size_t cut = 0; cut < image_.size(); cut += 29) {
    TRANSFER_MANAGER m;
    EXPECT_FALSE(read_into(m, image_.substr(0, cut))) << "cut at " << cut;
    EXPECT_EQ(m.offer_count(), 0);
  }
}

TEST_F(DamagedFileTest, FailuresToReadOrWriteTheEntryAreReported) {
  test::TempFolder folder;
  EXPECT_FALSE(market().save_to_disk(folder.file("missing/game.sav").c_str()));
  std::vector<std::string> boxes = test::take_message_boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("Save Game Error"), std::string::npos);
  const std::string archive = folder.file("other.sav");
  test::write_archive_entry(archive, "news.dat", "x");
  TRANSFER_MANAGER m;
  EXPECT_FALSE(m.load_from_disk(archive.c_str()));
  boxes = test::take_message_boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("Load Game Error"), std::string::npos);
  // A whole entry loads from the archive.
  ASSERT_TRUE(market().save_to_disk(archive.c_str()));
  EXPECT_TRUE(m.load_from_disk(archive.c_str()));
  EXPECT_EQ(m.offer_count(), 3);
}

}  // namespace
