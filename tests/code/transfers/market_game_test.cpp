// The market in a whole game on the small world: saved with offers stored and loaded again it
// holds the same offers, ring and ids; a save made before the market existed starts a fresh one,
// and a newer save that lacks the entry is refused; a selling club answers bids in the game's
// time slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "code/database/db_people_records.h"
#include "code/database/game_services.h"
#include "code/game/digest.h"
#include "code/game/save.h"
#include "code/game/save_version.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/transfers/module.h"
#include "code/transfers/observer.h"
#include "code/transfers/reasons.h"
#include "framework/zipdir.h"
#include "tests/code/game/whole_game_fixture.h"
#include "tests/support/archive_entry.h"

namespace {

int32_t plenty_of_disk(const char*) { return 1000; }

class MarketGameTest : public test::WholeGameTest {
 protected:
  MarketGameTest() : saved_disk_(save_free_disk_mb) { save_free_disk_mb = plenty_of_disk; }
  ~MarketGameTest() override {
    save_free_disk_mb = saved_disk_;
    computer_transfers_enabled = 1;
  }

  static void play_days(int days) {
    GAME_LOOP_STATE state;
    game_loop_begin(state);
    for (int slot = 0; slot < 3 * days; ++slot) game_loop_pass(state, [](GAME_LOOP_STATE&) { return true; });
  }

  // A league club other than the person's, the k-th after his.
  static CLUB* other_club(const STAFF& person, int k) {
    for (int32_t step = 1; step < db_club_count; ++step) {
      CLUB& club = db_clubs[(person.club->id + step) % db_club_count];
      if (&club != person.club && club.division && k-- == 0) return &club;
    }
    return nullptr;
  }

  // Bids of other clubs for the first few players of the world's clubs.
  static void make_bids(int count) {
    for (int32_t p = 0, made = 0; p < db_staff_count && made < count; ++p) {
      STAFF& person = db_staff[p];
      if (!person.player || !person.club) continue;
      CLUB* bidder = other_club(person, made);
      ASSERT_NE(bidder, nullptr);
      TRANSFER_OFFER offer;
      ASSERT_TRUE(offer.init_plain_offer(&person, bidder, 100000 * (made + 1)));
      ASSERT_GE(current_transfer_manager->add_transfer_offer(offer, nullptr), 0);
      ++made;
    }
  }

  // Everything the market holds of its offers and ring, as text.
  static std::string market_state() {
    const TRANSFER_MANAGER& m = *current_transfer_manager;
    std::string s = std::to_string(m.offers_size()) + "/" + std::to_string(m.offer_count()) + "/" +
                    std::to_string(m.next_transfer_id()) + "/" + std::to_string(m.decision_index()) + "/" +
                    std::to_string(m.current_day().day) + "." + std::to_string(m.current_tod()) + "\n";
    for (int32_t i = 0; i < m.offers_size(); ++i) {
      const TRANSFER_OFFER* o = m.get_offer_slot(i);
      if (!o) continue;
      s += std::to_string(o->id) + " " + std::to_string(o->transfer_id) + " " + std::to_string(o->person_id) + " " +
           std::to_string(o->club_id) + " " + std::to_string(o->fee) + " " + std::to_string(o->state) + " " +
           std::to_string(o->decision_date.day) + "." + std::to_string(o->decision_slot) + " " +
           std::to_string(o->negotiation) + "\n";
    }
    for (int d = 0; d < DECISION_RING_DAYS; ++d)
      for (int slot = 0; slot < DECISION_SLOTS; ++slot)
        for (int32_t id : m.decision_list(d, slot)) s += std::to_string(d * 3 + slot) + ":" + std::to_string(id) + " ";
    return s;
  }

  test::TempFolder saves_;
  int32_t (*saved_disk_)(const char*);
};

TEST_F(MarketGameTest, ASavedGameKeepsItsOffersRingAndIds) {
  select("England");
  ASSERT_EQ(new_game(0), 1);
  // Only the test's own bids are counted: the computer clubs' planning stays off.
  computer_transfers_enabled = 0;
  ASSERT_NE(current_transfer_manager, nullptr);
  play_days(2);
  make_bids(6);
  play_days(2);
  // Two of the clubs bid again (in place of their first bids), and a counter-proposal: the ring
  // holds their next decisions when the game is saved.
  make_bids(2);
  TRANSFER_OFFER& first = *current_transfer_manager->get_offer_slot(0);
  TRANSFER_OFFER counter;
  counter.init_plain_offer(&db_staff[first.person_id], &db_clubs[first.club_id], 2500000);
  current_transfer_manager->open_negotiation(first, counter, false);
  ASSERT_EQ(current_transfer_manager->offer_count(), 6);
  const std::string path = saves_.file("market.sav");
  ASSERT_EQ(save_game_data(path.c_str(), ZIP_TYPE_SAVED_GAME), 1);
  const std::string before = market_state();  // the save cut the offer slots to the last in use
  EXPECT_NE(before.find(':'), std::string::npos) << "decisions are queued";
  free_game(1);
  EXPECT_EQ(current_transfer_manager, nullptr);
  ASSERT_EQ(load_game_data(path.c_str()), 1);
  ASSERT_NE(current_transfer_manager, nullptr);
  EXPECT_EQ(market_state(), before);
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(MarketGameTest, ASaveWithoutTheMarketStartsAFreshOneOnlyWhenItIsOlder) {
  select("England");
  ASSERT_EQ(new_game(0), 1);
  make_bids(2);
  const std::string saved = saves_.file("saved.sav");
  ASSERT_EQ(save_game_data(saved.c_str(), ZIP_TYPE_SAVED_GAME), 1);
  free_game(1);
  const std::string general = test::archive_entry_bytes(saved, "general.dat");
  for (int32_t version : {SAVE_VERSION_CURRENT, static_cast<int32_t>(-(TRANSFER_FIRST_SAVE_VERSION - 1))}) {
    const std::string stripped = saves_.file("stripped" + std::to_string(-version) + ".sav");
    const std::string undigested = saves_.file("undigested" + std::to_string(-version) + ".sav");
    test::copy_archive_entries(saved, stripped, "transfer.dat");
    test::copy_archive_entries(stripped, undigested, SAVED_GAME_DIGEST_ENTRY);
    std::string old_general = general;
    std::memcpy(&old_general[0], &version, 4);
    const std::string target = saves_.file("old" + std::to_string(-version) + ".sav");
    test::copy_archive_entries(undigested, target, "general.dat");
    test::write_archive_entry(target, "general.dat", old_general);
    const bool older = version != SAVE_VERSION_CURRENT;
    // A current save carries the digest of what it holds (as if a faulty save had left the entry
    // out); an older one has none.
    if (!older) {
      ASSERT_TRUE(saved_game_digest_write(target.c_str()));
    }
    EXPECT_EQ(load_game_data(target.c_str()), older ? 1 : 0) << version;
    if (older) {
      ASSERT_NE(current_transfer_manager, nullptr);
      EXPECT_EQ(current_transfer_manager->offer_count(), 0);
    } else {
      const std::vector<std::string> boxes = test::take_message_boxes();
      ASSERT_FALSE(boxes.empty());
      EXPECT_NE(boxes[0].find("Load Game Error"), std::string::npos);
    }
    free_game(1);
  }
}

// Two clubs of a running game, the seller's answers through the game's own time slots and the
// asking price of its contracts: a bid at the asking price opens talks, one a little short gets
// the seller's counter-proposal, a derisory one is refused as totally unacceptable.
TEST_F(MarketGameTest, TheSellerAcceptsCountersAndRefusesInARunningGame) {
  select("England");
  ASSERT_EQ(new_game(0), 1);
  static std::vector<MARKET_EVENT> answers;
  answers.clear();
  market_observer = [](const MARKET_EVENT& e) {
    if (e.kind == MARKET_OFFER_ANSWERED) answers.push_back(e);
  };
  // Three players of one club worth a bid, and a club of no higher standing to bid for them (a
  // much bigger club would have the seller ask for part of the fee later).
  CLUB* seller = nullptr;
  std::vector<STAFF*> players;
  for (int32_t c = 0; c < db_club_count && players.size() < 3; ++c) {
    seller = &db_clubs[c];
    players.clear();
    if (!seller->division || human_controls_club(seller, 1, 1)) continue;
    for (STAFF* p : seller->squad)
      if (p && p->player && p->value >= 500000 && players.size() < 3) players.push_back(p);
  }
  ASSERT_EQ(players.size(), 3u);
  CLUB* bidder = nullptr;
  for (int32_t c = 0; c < db_club_count && !bidder; ++c)
    if (&db_clubs[c] != seller && db_clubs[c].division && db_clubs[c].reputation <= seller->reputation &&
        !human_controls_club(&db_clubs[c], 1, 1))
      bidder = &db_clubs[c];
  ASSERT_NE(bidder, nullptr);
  TRANSFER_MANAGER& market = *current_transfer_manager;
  int32_t ids[3];
  const double shares[3] = {1.0, 0.84, 0.0};
  for (int i = 0; i < 3; ++i) {
    const int32_t price = market_services.asking_price(seller, bidder, players[i], nullptr);
    ASSERT_GT(price, 0);
    const int32_t fee = i < 2 ? static_cast<int32_t>(shares[i] * price) : players[i]->value / 20;
    TRANSFER_OFFER offer;
    ASSERT_TRUE(offer.init_plain_offer(players[i], bidder, fee));
    ids[i] = market.add_transfer_offer(offer, nullptr);
    ASSERT_GE(ids[i], 0);
    ASSERT_EQ(market.must_accept_offer(*market.get_offer_slot(ids[i]), nullptr, nullptr), 0);
  }
  // Each offer's state once the seller has answered it.
  int8_t answered[3] = {OFFER_NEW, OFFER_NEW, OFFER_NEW};
  int32_t counter_fee = 0;
  GAME_LOOP_STATE state;
  game_loop_begin(state);
  for (int slot = 0; slot < 3 * 12; ++slot) {
    game_loop_pass(state, [](GAME_LOOP_STATE&) { return true; });
    for (int i = 0; i < 3; ++i) {
      const TRANSFER_OFFER* o = market.get_offer_slot(ids[i]);
      if (!o || answered[i] != OFFER_NEW || o->state == OFFER_NEW) continue;
      answered[i] = o->state;
      if (const TRANSFER_OFFER* counter = market.get_negotiation_slot(o->negotiation)) counter_fee = counter->fee;
    }
  }
  market_observer = nullptr;
  EXPECT_EQ(answered[0], OFFER_TALKS_PERMITTED);
  EXPECT_EQ(answered[1], OFFER_COUNTERED);
  EXPECT_GT(counter_fee, market.get_offer_slot(ids[1])->fee) << "the counter asks more";
  EXPECT_EQ(answered[2], OFFER_REJECTED);
  const auto refusal = std::find_if(answers.begin(), answers.end(), [&](const MARKET_EVENT& e) { return e.offer_id == ids[2]; });
  ASSERT_NE(refusal, answers.end());
  EXPECT_EQ(refusal->reason, REASON_UNACCEPTABLE);
}

}  // namespace
