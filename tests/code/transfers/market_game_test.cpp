// The market in a whole game on the small world: saved with offers stored and loaded again it
// holds the same offers, ring and ids; a save made before the market existed starts a fresh one,
// and a newer save that lacks the entry is refused.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "code/database/db_people_records.h"
#include "code/game/digest.h"
#include "code/game/save.h"
#include "code/game/save_version.h"
#include "code/transfers/manager.h"
#include "code/transfers/module.h"
#include "framework/zipdir.h"
#include "tests/code/game/whole_game_fixture.h"
#include "tests/support/archive_entry.h"

namespace {

int32_t plenty_of_disk(const char*) { return 1000; }

class MarketGameTest : public test::WholeGameTest {
 protected:
  MarketGameTest() : saved_disk_(save_free_disk_mb) { save_free_disk_mb = plenty_of_disk; }
  ~MarketGameTest() override { save_free_disk_mb = saved_disk_; }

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

}  // namespace
