// Contracts running out and ending as the human managers read them (news 3001, 3005, 3006), offers
// and trials refused for want of room (3012, 3004), loans recalled or ended early (4024): the words
// by kind and reader, who is told, and the Evening that tells them.
#include <gtest/gtest.h>

#include <string>

#include "code/contracts/manager.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/news/news_item.h"
#include "framework/comp_text.h"
#include "framework/game_entry.h"
#include "tests/code/contracts/contract_news_fixture.h"

namespace {

using test::ContractNewsTest;

// The words of an item about Paul One (person cells from k) of Alpha Athletic (short name Club B).
NEWS_ITEM about_one(int32_t type, int k, std::initializer_list<std::pair<int, int32_t>> cells) {
  NEWS_ITEM item = ContractNewsTest::cells_of(type, cells);
  ContractNewsTest::put_person(item, k, 1);
  return item;
}

TEST_F(ContractNewsTest, AnEndedContractReadsByItsKindAndWhetherTheReaderIsHisClub) {
  const STAFF& own = human_at(0, 1);
  const STAFF& other = human_at(1, 4);
  struct CASE {
    int32_t kind, returns_to, left;
    const char *own_body, *own_headline, *other_body, *other_headline;
  };
  const CASE cases[] = {
      {2, -1, 1, "Paul One is now out of contract and has left the club under the Bosman ruling.", "Paul One leaves club",
       "Club B's Paul One is now out of contract and has left the club under the Bosman ruling.", "Paul One leaves Club B"},
      {2, -1, 0, "Paul One is now out of contract.\n\nHe is now free to discuss terms with any other club.",
       "Paul One's contract expires", nullptr, nullptr},
      {5, -1, 0, "Paul One has completed his trial period and leaves the club.", "Paul One's trial finishes", nullptr, nullptr},
      {6, 1, 0, "Paul One has completed his loan period and returns to Club B.", "Paul One's loan finishes", nullptr, nullptr},
      {1, -1, 0, "Paul One has been out of contract for some time and has decided to leave in order to find himself a new club.",
       "Paul One leaves club", nullptr, nullptr},
  };
  for (const CASE& c : cases) {
    const NEWS_ITEM item = about_one(3001, 2, {{0, 1}, {6, c.kind}, {7, c.returns_to}, {8, c.left}});
    EXPECT_EQ(text(item, own, 1), c.own_body);
    EXPECT_EQ(text(item, own, 0), c.own_headline);
    EXPECT_EQ(text(item, other, 1), c.other_body ? c.other_body : c.own_body);
    EXPECT_EQ(text(item, other, 0), c.other_headline ? c.other_headline : c.own_headline);
  }
  COMP_TEXT out;
  text(about_one(3001, 2, {{0, 1}, {6, 2}, {7, -1}, {8, 1}}), other, 1, &out);
  bool profile_link = false;
  for (const COMP_TEXT_LINK& link : out.links()) profile_link = profile_link || (link.number == 2010 && std::string(link.text) == "Paul One");
  EXPECT_TRUE(profile_link) << "the person opens his profile";
  EXPECT_TRUE(has_link(out, "Club B"));
}

TEST_F(ContractNewsTest, AnExpiringContractSaysHowLongIsLeftAndWhatHappensThen) {
  const STAFF& own = human_at(0, 1);
  struct CASE {
    int32_t kind, bosman, player;
    const char* reads;
  };
  const CASE cases[] = {
      {6, 1, 1, "Paul One's contract is due to expire in twelve months time.\n\nHe will be eligible to leave the club under the Bosman ruling if no new contract has been agreed by that point."},
      {1, 0, 1, "Paul One's contract is due to expire in three months time.\n\nIf no new contract is agreed by that point, he will be allowed to move to another club with the transfer fee decided by a tribunal if necessary."},
      {4, 0, 0, "Paul One's contract is due to expire next week."},
      {5, 0, 0, "Paul One's contract is due to expire in six months time."},
      {7, 1, 1, "Paul One's contract is no longer protected.\n\nHe may sign for another club in return for compensation set by a tribunal."},
      {9, 1, 1, ""},
  };
  for (const CASE& c : cases) {
    const NEWS_ITEM item = about_one(3005, 2, {{0, 1}, {6, c.kind}, {7, c.bosman}, {8, c.player}});
    EXPECT_EQ(text(item, own, 1), c.reads) << c.kind;
    EXPECT_EQ(text(item, own, 0), "Paul One's contract");
  }
}

TEST_F(ContractNewsTest, LeavingCancelledTrialsAndOffersAndEndedLoansRead) {
  const STAFF& reader = human_at(0, 1);
  struct CASE {
    NEWS_ITEM item;
    const char *body, *headline;
  };
  const CASE cases[] = {
      {about_one(3006, 2, {{0, 1}, {6, -1}}),
       "Paul One has decided to leave Alpha Athletic at the end of his contract under the Bosman ruling.", "One to leave club"},
      {about_one(3006, 2, {{0, 1}, {6, 3}}),
       "Paul One has decided to leave Alpha Athletic and join Delta Rovers on a free transfer under the Bosman ruling when his contract has expired.",
       "One to join Club D"},
      {about_one(3012, 0, {{4, 1}}),
       "Club B's contract offer to Paul One has been cancelled as they do not have enough space at the club.",
       "One contract offer cancelled"},
      {about_one(3004, 0, {{4, 1}}),
       "Paul One proposed trial with Alpha Athletic has been cancelled as Alpha Athletic do not have any space in their squad.",
       "Paul One trial cancelled"},
      {about_one(4024, 0, {{4, 3}, {5, 1}, {6, 1}}),
       "Club B have decided to recall Paul One from his loan at Club D.\n\nHe will re-join Club B tomorrow.",
       "Paul One recalled from loan"},
      {about_one(4024, 0, {{4, 3}, {5, 1}, {6, 3}}),
       "Club D have decided to terminate Paul One's loan.\n\nHe will re-join Club B tomorrow.", "Paul One loan terminated"},
  };
  for (const CASE& c : cases) {
    EXPECT_EQ(text(c.item, reader, 1), c.body) << c.item.type_id;
    EXPECT_EQ(text(c.item, reader, 0), c.headline) << c.item.type_id;
  }
  // A club cell naming no club gives no words.
  EXPECT_EQ(text(about_one(3012, 0, {{4, 99}}), reader, 1), "");
  EXPECT_EQ(text(about_one(4024, 0, {{4, 3}, {5, -1}, {6, 3}}), reader, 1), "");
}

TEST_F(ContractNewsTest, ARecalledLoanIsToldToTheOtherClubOfTheLoan) {
  const STAFF& parent = human_at(0, 1);
  const STAFF& lender = human_at(1, 2);
  for (int acting : {1, 2}) {
    posted().clear();
    STAFF& player = world_.person(9);  // at club 1
    give(9, 1, current_date.subtract_days(300), current_date.add_days(600));
    STAFF_CONTRACT terms = STAFF_CONTRACT::empty();
    ASSERT_TRUE(terms.make_loan(&player, &world_.club(2), current_date.add_days(90), 50, 0, 0));
    ASSERT_TRUE(contracts().start_loan(terms));
    contracts().recall_loan(&player, &world_.club(acting));
    const STAFF& told = acting == 1 ? lender : parent;
    const STAFF& not_told = acting == 1 ? parent : lender;
    const NEWS_ITEM* item = item_for(4024, told);
    ASSERT_NE(item, nullptr) << "acting club " << acting;
    EXPECT_EQ(text(*item, told, 0), acting == 1 ? "Paul Nine recalled from loan" : "Paul Nine loan terminated");
    EXPECT_EQ(item_for(4024, not_told), nullptr) << "acting club " << acting;
    contracts().end_loan(&player);
  }
}

TEST_F(ContractNewsTest, AStarLeavingForNothingIsNewsToEveryManager) {
  const STAFF& own = human_at(0, 1);
  const STAFF& abroad = human_at(1, 2);
  STAFF& star = world_.person(9);
  give(9, 1, current_date.subtract_days(300), current_date.add_days(600));
  star.player->current_reputation = 100;
  star.player->world_reputation = 7001;
  contracts().post_contract_end_news(&star, 2, true);
  const NEWS_ITEM* item = item_for(3001, abroad);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(text(*item, abroad, 0), "Paul Nine leaves Club B");
  EXPECT_EQ(text(*item, own, 0), "Paul Nine leaves club");
  EXPECT_NE(item_for(3001, own), nullptr);
  posted().clear();
  star.player->world_reputation = 7000;
  contracts().post_contract_end_news(&star, 2, true);
  EXPECT_NE(item_for(3001, own), nullptr);
  EXPECT_EQ(item_for(3001, abroad), nullptr) << "known only at home";
}

TEST_F(ContractNewsTest, TheEveningTellsAHumanClubOfTheMarksAndTheEnd) {
  const STAFF& own = human_at(0, 1);
  STAFF& player = world_.person(9);
  give(9, 1, current_date.subtract_days(300), current_date.add_days(182));
  evening(current_date);
  const NEWS_ITEM* half_year = item_for(3005, own);
  ASSERT_NE(half_year, nullptr);
  EXPECT_EQ(test::copy_of(half_year->parameters[6]), 5);
  posted().clear();
  evening(current_date.add_days(1));
  EXPECT_EQ(count_of(3005), 0) << "nothing between the marks";
  contracts().get_contract(&player)->end_date = current_date.add_days(1);
  evening(current_date.add_days(1));
  const NEWS_ITEM* ended = item_for(3001, own);
  ASSERT_NE(ended, nullptr);
  EXPECT_EQ(text(*ended, own, 0), "Paul Nine's contract expires");
}

}  // namespace
