// A player's transfer request: when he hands it in, the human manager's news of it, the computer
// club's answer (the same for a manager on holiday) and the words of the request.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "code/contracts/manager.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/news/news.h"
#include "code/news/news_actions.h"
#include "code/news/news_event_parts.h"
#include "code/news/news_rules.h"
#include "code/news/news_services.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/contracts/request_news_fixture.h"
#include "tests/support/test_env.h"

namespace test {
namespace {

constexpr int32_t REQUEST = 3007;
constexpr int32_t LISTING = 3050;

class TransferRequestTest : public RequestNewsTest {
 protected:
  // Club 0 is the human manager's, club 1 a computer club's.
  TransferRequestTest() : manager_(human_at(0, 0)) {
    news_register_actions();
    news_services.answer_transfer_request = [](STAFF* p) -> int {
      STAFF_CONTRACT* c = current_contract_manager->get_contract(p);
      return c ? current_contract_manager->answer_transfer_request(*c, p, &db_clubs[c->club_id]) : -1;
    };
  }
  ~TransferRequestTest() override {
    news_services.answer_transfer_request = nullptr;
    news_clear_actions();
  }

  STAFF& manager_;
};

TEST_F(TransferRequestTest, AnUnhappyPlayerAsksOnlyWhenNothingHoldsHimBack) {
  struct Case {
    const char* name;
    std::function<void(STAFF_CONTRACT&, STAFF&)> set_up;
    bool by_flag;  // the request set off by a flag rather than a grievance
    size_t asked;
  };
  const Case cases[] = {
      {"unhappy", [](STAFF_CONTRACT&, STAFF&) {}, false, 1},
      {"unhappy, by a flag", [](STAFF_CONTRACT&, STAFF&) {}, true, 1},
      {"not unhappy (no grievance)", [](STAFF_CONTRACT& c, STAFF&) { c.grievances = 0; }, true, 0},
      {"satisfaction below 0", [](STAFF_CONTRACT& c, STAFF&) { c.satisfaction = -1; }, false, 0},
      {"satisfaction 0 for a grievance", [](STAFF_CONTRACT& c, STAFF&) { c.satisfaction = 0; }, false, 1},
      {"satisfaction 0 for a flag", [](STAFF_CONTRACT& c, STAFF&) { c.satisfaction = 0; }, true, 0},
      {"listed at his request", [](STAFF_CONTRACT& c, STAFF&) { c.listing |= LISTED_AT_REQUEST; }, false, 0},
      {"listed by his club", [](STAFF_CONTRACT& c, STAFF&) { c.listing |= LISTED_BY_CLUB; }, false, 0},
      {"leaving", [](STAFF_CONTRACT& c, STAFF&) { c.leaving = 1; }, false, 0},
      {"20 and little known", [](STAFF_CONTRACT&, STAFF& p) { p.birth_date.year = static_cast<int16_t>(current_date.year - 20); }, false, 0},
      {"20 and well known",
       [](STAFF_CONTRACT&, STAFF& p) {
         p.birth_date.year = static_cast<int16_t>(current_date.year - 20);
         p.player->current_reputation = 4251;
       },
       false, 1},
      {"a player-coach, by a flag", [](STAFF_CONTRACT&, STAFF& p) { p.club_job = JOB_PLAYER_COACH; }, true, 0},
      {"a player-coach, by a grievance", [](STAFF_CONTRACT&, STAFF& p) { p.club_job = JOB_PLAYER_COACH; }, false, 1},
  };
  int p = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = items_of(REQUEST).size();
    STAFF_CONTRACT& contract = player(p, 0);
    STAFF& person = world_.person(p++);
    contract.satisfaction = 10;
    contract.grievances = 0x1;
    c.set_up(contract, person);
    if (c.by_flag) contract.set_flags(0x02);
    else contract.add_grievance(0x100);
    EXPECT_EQ(items_of(REQUEST).size() - before, c.asked);
  }
}

TEST_F(TransferRequestTest, TheHumanManagerIsToldWhatTheRequestNeeds) {
  STAFF_CONTRACT& c = player(3, 0, 33);
  STAFF& p = world_.person(3);
  c.flags = 0x80;
  contracts().on_transfer_request(&c);
  ASSERT_EQ(items_of(REQUEST).size(), 1u);
  const NEWS_ITEM item = items_of(REQUEST)[0];
  EXPECT_EQ(test::copy_of(item.parameters[0]), 0);
  EXPECT_EQ(test::copy_of(item.parameters[2]), 3);
  EXPECT_EQ(test::copy_of(item.parameters[6]), test::copy_of(c.grievances));
  EXPECT_EQ(test::copy_of(item.parameters[7]), 0);
  EXPECT_EQ(test::copy_of(item.parameters[10]), test::copy_of(p.nation->id));
  EXPECT_EQ(test::copy_of(item.parameters[11]), 1);
  EXPECT_EQ(test::copy_of(item.parameters[12]), 0x80);
  // The club has not answered: nothing changed on his contract.
  EXPECT_EQ(test::copy_of(c.listing), LISTING_VALUE_REVIEW);
  EXPECT_EQ(test::copy_of(c.satisfaction), 0);
  // Without a contract the request is an error and nothing is posted.
  contracts().on_transfer_request(nullptr);
  EXPECT_EQ(take_message_boxes().size(), 1u);
  EXPECT_EQ(items_of(REQUEST).size(), 1u);
}

// A refusal lowers his satisfaction by 5 x loyalty + 56, held to -100, whether his club is a
// computer's or a human manager's answered by the computer.
TEST_F(TransferRequestTest, ARefusedPlayerIsNeverHappierForIt) {
  struct Case {
    int loyalty, before, after;
  };
  const Case cases[] = {{20, 0, -100}, {10, 0, -100}, {10, 100, -6}, {1, 100, 39}, {14, -100, -100}};
  for (const bool holiday : {false, true}) {
    for (const Case& k : cases) {
      SCOPED_TRACE(testing::Message() << (holiday ? "holiday" : "computer") << ", loyalty " << k.loyalty << ", from "
                                      << k.before);
      const int club = holiday ? 0 : 1;
      STAFF_CONTRACT& c = player(5, club);
      world_.person(5).loyalty = static_cast<uint8_t>(k.loyalty);
      c.set_squad_status(1);  // a key player is never let go
      c.satisfaction = static_cast<int8_t>(k.before);
      if (holiday) {
        NEWS_ITEM item = item_of(REQUEST, {{0, club}, {2, 5}});
        news_store->post_to_club(&item, &world_.club(club));
        news_follow_up(&item, &manager_, &world_.club(club));
        NEWS_ITEM stored;
        ASSERT_TRUE(news_store->find_item(&manager_, item.id, &stored));
        EXPECT_EQ(test::copy_of(stored.parameters[7]), 1);
        EXPECT_EQ(test::copy_of(stored.parameters[8]), 0);
      } else {
        contracts().on_transfer_request(&c);
      }
      EXPECT_EQ(test::copy_of(c.satisfaction), k.after);
      EXPECT_EQ(test::copy_of(c.listing) & LISTED_AT_REQUEST, 0);
    }
  }
}

TEST_F(TransferRequestTest, AComputerClubListsHimWhenHisValueCoversTheAskingPrice) {
  struct Case {
    int status;
    bool listed;
  };
  // In this world his value is 8,333; the club asks 7,102 for a player it does not need, 18,128
  // for a squad player and far more for a key player.
  const Case cases[] = {{7, true}, {4, false}, {1, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.status);
    STAFF_CONTRACT& c = player(6, 1);
    c.set_squad_status(k.status);
    c.listing = LISTED_FOR_LOAN;
    c.satisfaction = 50;
    EXPECT_EQ(contracts().answer_transfer_request(c, &world_.person(6), &world_.club(1)), k.listed);
    EXPECT_EQ(test::copy_of(c.listing), k.listed ? LISTED_AT_REQUEST : LISTED_FOR_LOAN);
    EXPECT_EQ(test::copy_of(c.satisfaction), k.listed ? 50 : -56);
  }
}

// The grievance a refusal may give does not set off a second request (and a second fall) at once.
TEST_F(TransferRequestTest, ARefusalAnswersOneRequestOnly) {
  int grieved = 0;
  for (int seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    utils_seed_random(seed);
    STAFF_CONTRACT& c = player(7, 1);
    world_.person(7).loyalty = 1;
    c.set_squad_status(1);
    c.satisfaction = 100;
    c.grievances = 0;
    c.add_grievance(0x1);
    EXPECT_EQ(test::copy_of(c.satisfaction), 39);
    grieved += (test::copy_of(c.grievances) & 0x10000) ? 1 : 0;
  }
  EXPECT_GT(grieved, 0);
}

// ---- the words of the request ----

struct RequestWords {
  const char* name;
  std::initializer_list<std::pair<int, int32_t>> cells;  // person 3 of club 0 unless given
  const char* body;
};

TEST_F(TransferRequestTest, TheRequestNamesHisReasons) {
  player(3, 0);
  player(4, 0);
  const RequestWords cases[] = {
      {"no grievance", {}, "Paul Three is unhappy at Club A Town and has requested a transfer."},
      {"0x800: two reasons", {{6, 0x800}},
       "Paul Three has requested to leave Club A Town.\n\nHe dislikes one of his teammates and dislikes the assistant manager."},
      {"four reasons, odd id: the second and fourth", {{6, 0x1 | 0x4 | 0x8 | 0x10}},
       "A furious Paul Three has demanded a transfer from Club A Town.\n\nHe said that amongst other things, he feels he has been unfairly left out of the team and wants regular first team football."},
      {"four reasons, even id: the first and third", {{2, 4}, {6, 0x1 | 0x4 | 0x8 | 0x10}},
       "A furious Paul Four has demanded a transfer from Club A Town.\n\nHe said that amongst other things, he wants to move to a bigger club and wants to work for a different manager."},
      {"five reasons", {{6, 0x1 | 0x4 | 0x8 | 0x10 | 0x40}},
       "A furious Paul Three has demanded a transfer from Club A Town.\n\nHe claimed that he would do anything to get away from his current nightmare at the club."},
      {"three reasons, his agent demands", {{6, 0x2 | 0x4 | 0x100}, {9, 1}},
       "Paul Three's agent has demanded his player be granted a transfer away from Club A Town immediately.\n\nHe said that Three has been told by his agent he can get a better contract elsewhere, feels he has been unfairly left out of the team and feels he needs a new challenge in his career."},
      {"two reasons, his agent requests", {{6, 0x2 | 0x4}, {9, 1}},
       "Paul Three's agent has requested that his player is granted a transfer away from Club A Town.\n\nHe said Three has been told by his agent he can get a better contract elsewhere and feels he has been unfairly left out of the team."},
      {"two reasons, no agent: his pay demands", {{6, 0x2 | 0x1000000}},
       "Paul Three has requested to leave Club A Town.\n\nHe is unhappy that his pay demands have not been met."},
      {"the media spotlight only without 0x1; homesick without a home nation", {{6, 0x40000 | 0x20000 | 0x1}},
       "Paul Three has requested to leave Club A Town.\n\nHe wants to move to a bigger club and is homesick."},
      {"answered: granted", {{6, 0x4}, {7, 1}, {8, 1}},
       "Paul Three has requested to leave Club A Town.\n\nHe feels he has been unfairly left out of the team.\n\nThe request has been granted."},
      {"answered: turned down", {{6, 0x4}, {7, 1}},
       "Paul Three has requested to leave Club A Town.\n\nHe feels he has been unfairly left out of the team.\n\nThe request has been turned down."},
      {"flag 0x80: the manager does not listen", {{12, 0x80}},
       "Paul Three has requested to leave Club A Town.\n\nHe wants to move to a club where the manager listens to his player's concerns."},
  };
  for (const RequestWords& c : cases) {
    SCOPED_TRACE(c.name);
    NEWS_ITEM item = item_of(REQUEST, {{0, 0}});
    item.parameters[2] = 3;
    for (const auto& [k, v] : c.cells) item.parameters[k] = v;
    news_event::put_person(item, 2, &world_.person(item.parameters[2]));
    EXPECT_EQ(text(item, manager_, 1), c.body);
  }
  NEWS_ITEM item = item_of(REQUEST, {{0, 0}});
  news_event::put_person(item, 2, &world_.person(3));
  EXPECT_EQ(text(item, manager_, 0), "Three requests move");
  // A cell naming no club gives no words.
  item.parameters[0] = 99;
  EXPECT_EQ(text(item, manager_, 1), "");
}

}  // namespace
}  // namespace test
