// The contract news in a running game of the small world: a human manager whose players' contracts
// run out and end, who offers one of them new terms, lists one and has a loan of his ended, reads
// every contract item he got in 60 days as a headline and a text.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "code/contracts/manager.h"
#include "code/database/club_questions.h"
#include "code/database/club_staff.h"
#include "code/database/game_services.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/game/game.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "code/screens/setup/manager_screens.h"
#include "code/screens/setup/take_control.h"
#include "framework/comp_text.h"
#include "tests/code/game/news_game_fixture.h"
#include "tests/support/season_run.h"

namespace {

class ContractNewsGameTest : public test::NewsGameTest {
 protected:
  static bool contract_type(int32_t type) {
    return ((type >= 3000 && type <= 3012 && type != 3002 && type != 3003 && type != 3011) || type == 3050 ||
            type == 4024) &&
           news_text_builder_set(type);
  }
  static CLUB* computer_club(const CLUB* avoid) {
    for (int32_t c = 0; c < db_club_count; ++c)
      if (&db_clubs[c] != avoid && db_clubs[c].division && db_clubs[c].nation == avoid->nation &&
          !human_controls_club(&db_clubs[c], 1, 1))
        return &db_clubs[c];
    return nullptr;
  }
};

TEST_F(ContractNewsGameTest, SixtyDaysOfContractNewsAllRead) {
  select("England");
  ASSERT_EQ(new_game(0), 1);
  while (current_date < game_start_date) test::play_slots(3, test::SEASON_WATCH{});
  STAFF* manager = take_a_club();
  ASSERT_TRUE(manager && manager->club);
  CONTRACT_MANAGER* contracts = current_contract_manager;
  ASSERT_NE(contracts, nullptr);
  told().clear();
  std::vector<STAFF*> players;
  for (STAFF* p : manager->club->squad)
    if (p && p->player && contracts->get_contract(p) && !contracts->get_loan_contract(p)) players.push_back(p);
  ASSERT_GE(players.size(), 6u);
  // Contracts that reach the half-year mark on the next Evening or the one after, and that end.
  const int ahead[] = {182, 183, 1, 2};
  for (size_t i = 0; i < std::size(ahead); ++i) {
    STAFF_CONTRACT* c = contracts->get_contract(players[i]);
    c->start_date = current_date.subtract_days(400);
    c->end_date = current_date.add_days(static_cast<int16_t>(ahead[i]));
  }
  contracts->report_contract_situation(players[4], manager->club);
  CLUB* other = computer_club(manager->club);
  ASSERT_NE(other, nullptr);
  STAFF_CONTRACT loan = STAFF_CONTRACT::empty();
  ASSERT_TRUE(loan.make_loan(players[5], other, current_date.add_days(90), 50, 0, 0));
  ASSERT_TRUE(contracts->start_loan(loan));
  contracts->recall_loan(players[5], other);
  test::play_slots(3 * 60, test::SEASON_WATCH{});

  std::set<int32_t> types;
  for (const auto& [item, to] : told()) {
    if (to != manager || !contract_type(item.type_id)) continue;
    types.insert(item.type_id);
    for (int full : {0, 1}) {
      COMP_TEXT out;
      EXPECT_EQ(news_text(&item, to, &out, full, 0), 1) << item.type_id;
      EXPECT_TRUE(out.text() && out.text()[0]) << item.type_id << (full ? " body" : " headline");
    }
  }
  std::string seen;
  for (int32_t t : types) seen += std::to_string(t) + " ";
  EXPECT_TRUE(types.count(3005)) << seen << "the half-year mark";
  EXPECT_TRUE(types.count(3001)) << seen << "the contracts that ended";
  EXPECT_TRUE(types.count(4024)) << seen << "the loan ended by the other club";
  EXPECT_TRUE(types.count(3050)) << seen << "the player put on the list";
}

}  // namespace
