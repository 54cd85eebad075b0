// The market's news in a running game of the small world: a human manager watching a player two
// computer clubs deal in, and one whose player a computer club bids for, read every transfer item
// they got in 60 days as a headline and a text.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/club_questions.h"
#include "code/game/game.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "code/transfers/manager.h"
#include "code/transfers/market_services.h"
#include "code/screens/setup/manager_screens.h"
#include "code/screens/setup/take_control.h"
#include "framework/comp_text.h"
#include "tests/code/game/news_game_fixture.h"
#include "tests/support/season_run.h"

namespace {

class TransferNewsGameTest : public test::NewsGameTest {
 protected:
  // The market's own types (the scouts', the press's and the regulations' items are not).
  static bool transfer_type(int32_t type) {
    return type == 3011 || type == 3020 ||
           (type >= 4000 && type <= 4035 && type != 4028 && type != 4029 && type != 4030 && type != 4033 && type != 4034);
  }

  // A computer club's player worth a bid, away from the human's club.
  static STAFF* player_of_computer_club(const CLUB* avoid, CLUB** club) {
    for (int32_t c = 0; c < db_club_count; ++c) {
      CLUB& candidate = db_clubs[c];
      if (!candidate.division || &candidate == avoid || human_controls_club(&candidate, 1, 1)) continue;
      for (STAFF* p : candidate.squad)
        if (p && p->player && p->value >= 500000) {
          *club = &candidate;
          return p;
        }
    }
    return nullptr;
  }
  static CLUB* other_computer_club(const CLUB* a, const CLUB* b) {
    for (int32_t c = 0; c < db_club_count; ++c)
      if (&db_clubs[c] != a && &db_clubs[c] != b && db_clubs[c].division && db_clubs[c].nation == a->nation &&
          !human_controls_club(&db_clubs[c], 1, 1))
        return &db_clubs[c];
    return nullptr;
  }
  static void bid(STAFF* player, CLUB* seller, CLUB* bidder) {
    TRANSFER_OFFER offer;
    ASSERT_TRUE(offer.init_plain_offer(player, bidder, market_services.asking_price(seller, bidder, player, nullptr)));
    ASSERT_GE(current_transfer_manager->add_transfer_offer(offer, nullptr), 0);
  }
};

TEST_F(TransferNewsGameTest, SixtyDaysOfMarketNewsAllRead) {
  select("England");
  ASSERT_EQ(new_game(0), 1);
  while (current_date < game_start_date) test::play_slots(3, test::SEASON_WATCH{});
  STAFF* manager = take_a_club();
  ASSERT_TRUE(manager && manager->club);
  told().clear();
  CLUB* seller = nullptr;
  STAFF* watched = player_of_computer_club(manager->club, &seller);
  ASSERT_NE(watched, nullptr);
  CLUB* bidder = other_computer_club(seller, manager->club);
  ASSERT_NE(bidder, nullptr);
  ASSERT_NE(market_services.add_to_scout_shortlist, nullptr);
  market_services.add_to_scout_shortlist(watched, manager);
  bid(watched, seller, bidder);
  STAFF* own = nullptr;
  for (STAFF* p : manager->club->squad)
    if (p && p->player && p->value > 0) own = p;
  ASSERT_NE(own, nullptr);
  bid(own, manager->club, bidder);
  test::play_slots(3 * 60, test::SEASON_WATCH{});

  std::set<int32_t> types;
  for (const auto& [item, to] : told()) {
    if (!transfer_type(item.type_id)) continue;
    types.insert(item.type_id);
    for (int full : {0, 1}) {
      COMP_TEXT out;
      EXPECT_EQ(news_text(&item, to, &out, full, 0), 1) << item.type_id;
      EXPECT_TRUE(out.text() && out.text()[0]) << item.type_id << (full ? " body" : " headline");
    }
  }
  EXPECT_TRUE(types.count(4000)) << "the bid for his own player";
  std::string seen;
  for (int32_t t : types) seen += std::to_string(t) + " ";
  EXPECT_GE(types.size(), 3u) << seen << "the watched deal's steps";
}

}  // namespace
