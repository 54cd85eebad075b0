// The squad numbers and European squad screen answered from the news (grid drags, submitted
// numbers fixed, Submit's thresholds and answers, Back and closing reverting pending states), the
// Respond of news 4008, and the part-exchange chooser of a transfer bid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "code/comp/squad_manager.h"
#include "code/contracts/manager.h"
#include "code/contracts/staff_contract.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/game/hooks.h"
#include "code/news/news.h"
#include "code/news/news_actions.h"
#include "code/news/news_item.h"
#include "code/news/news_rules.h"
#include "code/news/news_services.h"
#include "code/screens/club/bid_chooser.h"
#include "code/screens/club/squad_list.h"
#include "code/screens/club/squad_registration.h"
#include "code/transfers/offer.h"
#include "framework/display.h"
#include "framework/guio.h"
#include "framework/scrman.h"
#include "tests/code/screens/club/club_screen_fixture.h"
#include "tests/support/graphics_env.h"
#include "tests/support/test_env.h"

namespace {

class SquadRegistration : public test::ClubScreenTest {
 protected:
  struct ASKED {
    std::string title, subtitle, text;
    int mode = -1;
    int32_t purpose = -1;
  };
  static ASKED& asked() {
    static ASKED a;
    return a;
  }

  void SetUp() override {
    club_ = english_club(0);
    ASSERT_NE(club_, nullptr);
    run(club_);
    asked() = ASKED{};
    game_hooks.file_screens_open_message = [](const char* title, const char* subtitle, const char* text, int mode,
                                              uint16_t, uint16_t, int32_t purpose) {
      asked() = ASKED{title, subtitle, text, mode, purpose};
    };
  }

  // Posts the item to the club's human manager and returns its id.
  int32_t post(NEWS_ITEM item) {
    news_store->post_to_club(&item, club_);
    std::vector<NEWS_ITEM> items;
    news_store->list_items(manager_, 0, items);
    int32_t id = 0;
    for (const NEWS_ITEM& i : items)
      if (i.type_id == item.type_id) id = std::max(id, test::copy_of(i.id));
    EXPECT_NE(id, 0);
    return id;
  }
  NEWS_ITEM stored(int32_t id) {
    NEWS_ITEM item;
    EXPECT_EQ(news_store->find_item(manager_, id, &item), 1);
    return item;
  }
  // The players in the club's squad places.
  std::vector<STAFF*> players() {
    std::vector<STAFF*> out;
    for (STAFF* p : club_->squad)
      if (p && p->player) out.push_back(p);
    return out;
  }
  // The dialog answered: Yes (2) or No (1), and the screen called again.
  int32_t answer(int32_t purpose, int value) {
    screen_manager.dialog_purpose = purpose;
    screen_manager.dialog_answer = value;
    screen_manager.returning = 1;
    const int32_t result = screen_manager.current_screen()->handle(-1);
    screen_manager.returning = 0;
    return result;
  }
  // Players moved into the club's free places from other English clubs until it has n.
  void fill_squad(size_t n) {
    for (int k = 1; players().size() < n && k < 20; ++k) {
      CLUB* other = english_club(k);
      if (!other || other == club_) continue;
      for (STAFF* p : other->squad) {
        if (!p || !p->player || players().size() >= n || p->club != other) continue;
        STAFF_CONTRACT* c = current_contract_manager->get_contract(p);
        if (!c || current_contract_manager->get_loan_contract(p)) continue;
        if (!club_remove_staff(other, p, nullptr, false, true)) continue;
        if (!club_add_staff(club_, p, JOB_CODE_PLAYER, nullptr, true, true)) continue;
        c->club_id = club_->id;
      }
    }
    ASSERT_GE(players().size(), n);
  }
  STAFF* holder(int number) {
    for (STAFF* p : players())
      if (std::abs(squad_player_number(p, club_)) == number) return p;
    return nullptr;
  }

  CLUB* club_ = nullptr;
};

TEST_F(SquadRegistration, NumbersSwapMoveAndStayFixedOnceSubmitted) {
  std::vector<STAFF*> squad = players();
  ASSERT_GT(squad.size(), 4u);
  for (STAFF* p : squad) squad_set_number(p, club_, 0);
  STAFF *seven = squad[0], *nine = squad[1], *five = squad[2], *none = squad[3];
  squad_set_number(seven, club_, 7);
  squad_set_number(nine, club_, 9);
  squad_set_number(five, club_, -5);  // submitted
  NEWS_ITEM item(NEWS_SQUAD_NUMBERS);
  item.parameters[0] = club_->id;
  const int32_t id = post(item);
  ASSERT_NE(news_services.squad_numbers_action, nullptr);
  news_services.squad_numbers_action(manager_, id);
  draw();
  test::save_screenshot("squad_numbers");
  EXPECT_TRUE(shows("Please Select"));
  EXPECT_EQ(press(REG_CODE_VIEW, 2), screen_redraw_again);  // the Contract view has headings
  EXPECT_TRUE(shows("Sqn"));
  // 7 dropped on 9: both pending, they swap.
  EXPECT_EQ(drag(find(REG_CODE_NUMBER, 7), find(REG_CODE_NUMBER, 9)), screen_redraw_again);
  EXPECT_EQ(squad_player_number(seven, club_), 9);
  EXPECT_EQ(squad_player_number(nine, club_), 7);
  // 7 dropped on the free 12 moves its holder there.
  EXPECT_EQ(drag(find(REG_CODE_NUMBER, 7), find(REG_CODE_NUMBER, 12)), screen_redraw_again);
  EXPECT_EQ(squad_player_number(nine, club_), 12);
  EXPECT_EQ(holder(7), nullptr);
  // The submitted 5 can be neither dragged nor dropped on, nor its holder given another number.
  EXPECT_EQ(find(REG_CODE_NUMBER, 5), -1);
  EXPECT_EQ(drag(find(REG_CODE_NUMBER, 12), find(2007, reinterpret_cast<intptr_t>(five))), screen_redraw_again);
  EXPECT_EQ(squad_player_number(five, club_), -5);
  EXPECT_EQ(squad_player_number(nine, club_), 12);
  // A held number released over its own cell frees it; an empty number cell takes the lowest free.
  EXPECT_EQ(drag(find(REG_CODE_NUMBER, 12), find(REG_CODE_NUMBER, 12)), screen_redraw_again);
  EXPECT_EQ(squad_player_number(nine, club_), 0);
  EXPECT_EQ(press(REG_CODE_EMPTY_NUMBER, reinterpret_cast<intptr_t>(none)), screen_redraw_again);
  EXPECT_EQ(squad_player_number(none, club_), 1);
  // Submit asks, Yes makes every pending number final and answers the item.
  EXPECT_EQ(press(REG_CODE_SUBMIT), screen_redraw);
  EXPECT_EQ(asked().purpose, REG_QUESTION_NUMBERS);
  EXPECT_EQ(asked().text, "Submit the current set of squad numbers for the forthcoming season ?");
  EXPECT_EQ(answer(REG_QUESTION_NUMBERS, 2), screen_close_dialog);
  EXPECT_EQ(squad_player_number(none, club_), -1);
  EXPECT_EQ(squad_player_number(seven, club_), -9);
  EXPECT_EQ(test::copy_of(stored(id).parameters[1]), 1);
}

TEST_F(SquadRegistration, ClearFreesPendingNumbersAndAnAnsweredItemRefusesChanges) {
  std::vector<STAFF*> squad = players();
  for (STAFF* p : squad) squad_set_number(p, club_, 0);
  squad_set_number(squad[0], club_, 4);
  squad_set_number(squad[1], club_, -6);
  NEWS_ITEM item(NEWS_SQUAD_NUMBERS);
  item.parameters[0] = club_->id;
  const int32_t id = post(item);
  news_services.squad_numbers_action(manager_, id);
  draw();
  EXPECT_EQ(press(REG_CODE_CLEAR), screen_redraw_again);
  EXPECT_EQ(squad_player_number(squad[0], club_), 0);
  EXPECT_EQ(squad_player_number(squad[1], club_), -6);
  // Answered elsewhere meanwhile: a change is refused and the screen closes.
  news_store->set_item_parameter(manager_, id, 1, 1);
  EXPECT_EQ(press(REG_CODE_EMPTY_NUMBER, reinterpret_cast<intptr_t>(squad[0])), screen_close_dialog);
  EXPECT_EQ(squad_player_number(squad[0], club_), 0);
}

TEST_F(SquadRegistration, TwentyFiveEligibleNeedTwentyAndFifteenNeedAll) {
  fill_squad(25);
  for (STAFF* p : players()) p->registration_state = 0;
  NEWS_ITEM item(NEWS_SQUAD_REGISTRATION);
  const int32_t values[] = {club_->id, 0, 1, 0, 25, 0, 0};
  for (int8_t k = 0; k < 7; ++k) item.parameters[k] = values[k];
  const int32_t id = post(item);
  ASSERT_NE(news_services.squad_registration_action, nullptr);
  news_services.squad_registration_action(manager_, id);
  draw();
  test::save_screenshot("squad_european");
  EXPECT_GE(cell(REG_CELL_LISTED), 25);
  std::vector<STAFF*> squad = players();
  for (int i = 0; i < 19; ++i) EXPECT_EQ(press(REG_CODE_TOGGLE, reinterpret_cast<intptr_t>(squad[static_cast<size_t>(i)])), screen_redraw_again);
  EXPECT_TRUE(shows("19 Players Selected"));
  EXPECT_EQ(press(REG_CODE_SUBMIT), screen_redraw);
  EXPECT_EQ(asked().subtitle, "Incomplete");
  EXPECT_EQ(asked().text, "Not enough players have been registered - you must register at least 20.");
  EXPECT_EQ(press(REG_CODE_TOGGLE, reinterpret_cast<intptr_t>(squad[19])), screen_redraw_again);
  EXPECT_EQ(press(REG_CODE_SUBMIT), screen_redraw);
  EXPECT_EQ(asked().purpose, REG_QUESTION_EUROPEAN);
  // No keeps the pending states; Yes registers them and answers the item.
  answer(REG_QUESTION_EUROPEAN, 1);
  EXPECT_EQ(squad[0]->registration_state, REGISTRATION_PROPOSED);
  EXPECT_EQ(answer(REG_QUESTION_EUROPEAN, 2), screen_close_dialog);
  EXPECT_EQ(squad[0]->registration_state, REGISTRATION_REGISTERED);
  EXPECT_EQ(test::copy_of(stored(id).parameters[3]), 1);
  EXPECT_EQ(test::copy_of(stored(id).parameters[6]), 20);
}

TEST_F(SquadRegistration, WithFewerThanTwentyEligibleAllAreNeededAndBackRevertsThePendingStates) {
  std::vector<STAFF*> squad = players();
  ASSERT_LT(squad.size(), 20u);
  for (STAFF* p : squad) p->registration_state = 0;
  NEWS_ITEM item(NEWS_SQUAD_REGISTRATION);
  const int32_t values[] = {club_->id, 0, 1, 0, 25, 0, 0};
  for (int8_t k = 0; k < 7; ++k) item.parameters[k] = values[k];
  const int32_t id = post(item);
  news_services.squad_registration_action(manager_, id);
  draw();
  const auto listed = static_cast<size_t>(cell(REG_CELL_LISTED));
  for (size_t i = 0; i + 1 < listed; ++i) press(REG_CODE_TOGGLE, reinterpret_cast<intptr_t>(squad[i]));
  EXPECT_EQ(press(REG_CODE_SUBMIT), screen_redraw);
  EXPECT_EQ(asked().text, "Not all players have been registered.");
  EXPECT_EQ(press(REG_CODE_BACK), screen_close_dialog);
  for (STAFF* p : squad) EXPECT_EQ(p->registration_state, 0);
}

TEST_F(SquadRegistration, InTheThirdRoundOnlyTwoRegisteredPlayersMayBeTakenOff) {
  std::vector<STAFF*> squad = players();
  ASSERT_GT(squad.size(), 4u);
  for (STAFF* p : squad) p->registration_state = REGISTRATION_REGISTERED;
  NEWS_ITEM item(NEWS_SQUAD_REGISTRATION);
  const int32_t values[] = {club_->id, 0, 3, 0, static_cast<int32_t>(squad.size()) + 2, static_cast<int32_t>(squad.size()), 0};
  for (int8_t k = 0; k < 7; ++k) item.parameters[k] = values[k];
  const int32_t id = post(item);
  news_services.squad_registration_action(manager_, id);
  draw();
  EXPECT_EQ(press(REG_CODE_TOGGLE, reinterpret_cast<intptr_t>(squad[0])), screen_redraw_again);
  EXPECT_EQ(press(REG_CODE_TOGGLE, reinterpret_cast<intptr_t>(squad[1])), screen_redraw_again);
  EXPECT_EQ(squad[1]->registration_state, REGISTRATION_TAKEN_OFF);
  // A third is no longer offered.
  EXPECT_EQ(find(REG_CODE_TOGGLE, reinterpret_cast<intptr_t>(squad[2])), -1);
  // Closing the screen any way puts the pending removals back.
  screen_manager.current_screen()->close();
  EXPECT_EQ(squad[0]->registration_state, REGISTRATION_REGISTERED);
  EXPECT_EQ(squad[1]->registration_state, REGISTRATION_REGISTERED);
}

TEST_F(SquadRegistration, APlayerJoiningAClubWithNumbersAsksForHisNumber) {
  NEWS_ITEM item(4008);
  item.parameters[4] = club_->id;
  news_register_actions();
  squad_manager_register_services();
  const int32_t id = post(item);
  const NEWS_ITEM copy = stored(id);
  char label[60] = "";
  NEWS_ACTION_ROUTINE routine = nullptr;
  const bool numbered = squad_uses_numbers(club_, nullptr);
  const uint8_t weight = news_actions(&copy, manager_, label, sizeof label, &routine);
  if (numbered) {
    EXPECT_STREQ(label, "Respond");
    EXPECT_EQ(routine, news_services.squad_numbers_action);
    EXPECT_GT(weight, 0);
  } else {
    EXPECT_EQ(routine, nullptr);
  }
}

// ---- the part-exchange chooser ----

class BidChooser : public SquadRegistration {
 protected:
  void make_bid() {
    seller_ = english_club(1);
    ASSERT_NE(seller_, nullptr);
    STAFF* wanted = nullptr;
    for (STAFF* p : seller_->squad)
      if (p && p->player && current_contract_manager->get_contract(p)) wanted = p;
    ASSERT_NE(wanted, nullptr);
    bid_ = std::make_unique<TRANSFER_OFFER>();
    bid_->club_id = club_->id;
    bid_->person_id = wanted->id;
    bid_->fee = 1000000;
  }
  CLUB* seller_ = nullptr;
  std::unique_ptr<TRANSFER_OFFER> bid_;
};

TEST_F(BidChooser, AddingAPlayerWorthMoreThanTheFeeLeavesNoFee) {
  make_bid();
  STAFF* p = players().front();
  p->value = 2500000;
  bid_chooser_add_player(*bid_, p);
  EXPECT_EQ(bid_->fee, 0);
  ASSERT_EQ(bid_->exchange_players.size(), 1u);
  const EXCHANGE_ENTRY e = bid_->exchange_players[0];
  EXPECT_EQ(e.staff_id, p->id);
  EXPECT_EQ(e.answer, 0);
  EXPECT_EQ(e.squad_status, 2);
  EXPECT_EQ(e.job, 0);
  STAFF* q = players()[1];
  q->value = 100;
  bid_->fee = 300;
  bid_chooser_add_player(*bid_, q);
  EXPECT_EQ(bid_->fee, 200);
}

TEST_F(BidChooser, LoanedPlayerCoachesAndPlayersAlreadyOfferedAreNeverListed) {
  make_bid();
  std::vector<STAFF*> squad = players();
  ASSERT_GT(squad.size(), 3u);
  squad[0]->club_job = 13;  // a player-coach
  bid_chooser_add_player(*bid_, squad[1]);
  const BID_CANDIDATES c = bid_chooser_candidates(*bid_, squad);
  auto listed = [&](const STAFF* p) { return std::find(c.players.begin(), c.players.end(), p) != c.players.end(); };
  EXPECT_FALSE(listed(squad[0]));
  EXPECT_FALSE(listed(squad[1]));
  // Everyone else is listed or counted as refused.
  EXPECT_EQ(c.players.size() + static_cast<size_t>(c.club_refusals + c.wage_refusals) + 2, squad.size());
  // His own club bidding to a computer club that wants none of them: the panel names the seller.
  if (c.players.empty() && c.club_refusals > 0) {
    auto fresh = std::make_unique<TRANSFER_OFFER>();
    fresh->club_id = club_->id;
    fresh->person_id = bid_->person_id;
    game_hooks.club_screens_open_bid_player_chooser(fresh.get());
    draw();
    test::save_screenshot("bid_chooser_refused");
    EXPECT_TRUE(shows(std::string(seller_->short_name) + " are not interested in a part-exchange deal."));
  }
}

TEST_F(BidChooser, WithExchangeOnANameAddsThePlayerToTheBid) {
  make_bid();
  // Another club bids: no club refusal applies, only the players' wage demands. The first club
  // with a player whose wage the seller could meet bids.
  int16_t name = -1;
  CLUB* buyer = nullptr;
  for (int k = 2; k < 12 && name < 0; ++k) {
    buyer = english_club(k);
    if (!buyer || buyer == seller_) continue;
    bid_->club_id = buyer->id;
    ASSERT_NE(game_hooks.club_screens_open_bid_player_chooser, nullptr);
    game_hooks.club_screens_open_bid_player_chooser(bid_.get());
    draw();
    EXPECT_TRUE(shows("Exchange"));
    // Names link to the profile until Exchange is on.
    for (int16_t i = 0; i < display().object_count && name < 0; ++i)
      if (display().object(i)->code == 2007 && display().object_data(i) != static_cast<intptr_t>(0) &&
          reinterpret_cast<STAFF*>(display().object_data(i))->club == buyer)
        name = i;
    if (name < 0) press(BID_CODE_BACK, 0);
  }
  test::save_screenshot("bid_chooser");
  ASSERT_GE(name, 0);
  auto* player = reinterpret_cast<STAFF*>(display().object_data(name));
  EXPECT_EQ(press(BID_CODE_EXCHANGE, 1), screen_redraw_again);
  EXPECT_EQ(cell(BID_CELL_EXCHANGE), 1);
  const int32_t fee = bid_->fee;
  EXPECT_EQ(press(BID_CODE_ADD, reinterpret_cast<intptr_t>(player)), screen_close_dialog);
  ASSERT_EQ(bid_->exchange_players.size(), 1u);
  EXPECT_EQ(bid_->exchange_players[0].staff_id, player->id);
  EXPECT_EQ(bid_->fee, std::max(0, fee - player->value));
}

}  // namespace
