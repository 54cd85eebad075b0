// Squad numbers and registration: a number by position, the pass over the numbered places, whole
// squads of human and computer clubs, the registration phases and their requests, and the saved
// year.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "code/comp/squad_manager.h"
#include "code/comp/squad_services.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/news/news.h"
#include "code/news/news_item.h"
#include "framework/comp_text.h"
#include "framework/game_entry.h"
#include "tests/code/comp/fixture_world.h"
#include "tests/support/archive_entry.h"
#include "tests/support/test_env.h"

namespace {

using test::FixtureWorld;

constexpr int PLAYERS = 30;

CLUB* human_club() { return FixtureWorld::club(test::ENGLAND, 0); }
CLUB* computer_club() { return FixtureWorld::club(test::ENGLAND, 1); }
STAFF* player(CLUB* club, int i) { return FixtureWorld::player(club, i); }

// Gives the player one good position (and a good side when asked).
void set_position(STAFF* person, uint8_t PLAYER::*position, uint8_t PLAYER::*side = nullptr) {
  PLAYER& p = *person->player;
  for (uint8_t PLAYER::*field : {&PLAYER::goalkeeper, &PLAYER::sweeper, &PLAYER::defender,
                                 &PLAYER::defensive_midfielder, &PLAYER::midfielder, &PLAYER::attacking_midfielder,
                                 &PLAYER::attacker, &PLAYER::right_side, &PLAYER::left_side, &PLAYER::centre})
    p.*field = 5;
  p.*position = 16;
  p.centre = 16;
  if (side) p.*side = 16;
}

class SquadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::take_message_boxes();
    // Every third player a keeper, defender or forward.
    for (CLUB* club : {human_club(), computer_club()})
      for (int i = 0; i < PLAYERS; ++i) {
        uint8_t PLAYER::*positions[] = {&PLAYER::goalkeeper, &PLAYER::defender, &PLAYER::attacker};
        set_position(player(club, i), i < 2 ? &PLAYER::goalkeeper : positions[i % 3]);
      }
  }
  void TearDown() override { squad_numbers_forget(); }

  FixtureWorld world_{PLAYERS};
  SQUAD_MANAGER manager_{nullptr};
};

TEST_F(SquadTest, ANewPlayerGetsTheFirstFreeNumberOfHisPositionElseFrom12ElseFrom11Down) {
  STAFF* newcomer = player(computer_club(), PLAYERS - 1);
  struct CASE {
    const char* what;
    uint8_t PLAYER::*position;
    uint8_t PLAYER::*side;
    std::vector<int> taken;
    int number;
  } const cases[] = {
      {"keeper, 1 free", &PLAYER::goalkeeper, nullptr, {}, 1},
      {"keeper, 1 taken", &PLAYER::goalkeeper, nullptr, {1, 12}, 13},
      {"right-sided defender", &PLAYER::defender, &PLAYER::right_side, {}, 2},
      {"left-sided defender", &PLAYER::defender, &PLAYER::left_side, {}, 3},
      {"central defender, 4 taken", &PLAYER::sweeper, nullptr, {4}, 5},
      {"midfielder", &PLAYER::midfielder, nullptr, {6}, 7},
      {"striker, 8-11 taken", &PLAYER::attacker, nullptr, {8, 9, 10, 11}, 12},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    for (int i = 0; i < PLAYERS; ++i) squad_set_number(player(computer_club(), i), computer_club(), 0);
    // The taken numbers are worn by the club's first players.
    for (size_t k = 0; k < c.taken.size(); ++k)
      squad_set_number(player(computer_club(), static_cast<int>(k)), computer_club(), -c.taken[k]);
    set_position(newcomer, c.position, c.side);
    EXPECT_TRUE(manager_.assign_number(computer_club(), newcomer));
    EXPECT_EQ(squad_player_number(newcomer, computer_club()), -c.number) << "a computer club's numbers are negative";
  }
  EXPECT_FALSE(manager_.assign_number(computer_club(), nullptr));
}

TEST_F(SquadTest, ThePassOverThePlacesKeepsOnlyNumbersThatSuitThePlace) {
  CLUB* club = computer_club();
  STAFF* places[SQUAD_NUMBER_MOST] = {};
  for (int p = 0; p < 20; ++p) places[p] = player(club, p);
  for (int i = 0; i < PLAYERS; ++i) squad_set_number(player(club, i), club, 0);
  set_position(places[13], &PLAYER::attacker);
  squad_set_number(places[13], club, -7);  // place 14 wears 7
  squad_set_number(places[15], club, 16);  // place 16 wears 16
  manager_.number_places(club, places, false);
  EXPECT_EQ(squad_player_number(places[15], club), -16) << "a number of 12 or more suits places 12-50";
  EXPECT_EQ(squad_player_number(places[6], club), -7) << "place 7 without a number takes 7";
  EXPECT_EQ(squad_player_number(places[13], club), -14)
      << "place 14 loses 7 and is numbered as a striker: 8-11 are worn, 14 is the first free from 12";
  // With the renumber flag every number is kept wherever its place.
  squad_set_number(places[6], club, -30);
  squad_set_number(places[13], club, -7);
  manager_.number_places(club, places, true);
  EXPECT_EQ(squad_player_number(places[6], club), -30);
  EXPECT_EQ(squad_player_number(places[13], club), -7);
}

TEST_F(SquadTest, WholeSquadsAreNumberedPositiveAtAHumanClubAndNegativeAtAComputerClub) {
  for (CLUB* club : {human_club(), computer_club()}) {
    SCOPED_TRACE(club->id);
    manager_.number_squad(club, false);
    std::set<int> numbers;
    for (int i = 0; i < PLAYERS; ++i) {
      const int n = squad_player_number(player(club, i), club);
      EXPECT_NE(n, 0);
      EXPECT_EQ(n > 0, club == human_club());
      numbers.insert(std::abs(n));
    }
    EXPECT_EQ(numbers.size(), static_cast<size_t>(PLAYERS)) << "no number twice";
    EXPECT_LE(*numbers.rbegin(), 50);
  }
  // The keepers wear 1 and 13.
  std::set<int> keepers = {std::abs(squad_player_number(player(computer_club(), 0), computer_club())),
                           std::abs(squad_player_number(player(computer_club(), 1), computer_club()))};
  EXPECT_EQ(keepers, (std::set<int>{1, 13}));
}

TEST_F(SquadTest, ANumberOutsideMinus50To50IsRefused) {
  STAFF* person = player(computer_club(), 0);
  EXPECT_TRUE(squad_set_number(person, computer_club(), -50));
  for (int bad : {51, -51}) {
    EXPECT_FALSE(squad_set_number(person, computer_club(), bad));
    EXPECT_EQ(test::take_message_boxes().size(), 1u);
  }
  EXPECT_EQ(squad_player_number(person, computer_club()), -50);
  EXPECT_EQ(squad_player_number(person, human_club()), 0) << "no contract with another club";
}

TEST_F(SquadTest, RegistrationRequestsLeaveOutAFullListAndAllowTwoMoreInTheLaterStages) {
  NEWS news;
  news_store = &news;
  STAFF* manager = human_club()->manager;
  struct CASE {
    int registered, phase;
    bool posted;
    int limit;
  } const cases[] = {{25, 2, false, 0}, {25, 3, true, 25}, {23, 3, true, 25}, {20, 3, true, 22}, {0, 1, true, 25}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.registered) + " registered, phase " + std::to_string(c.phase));
    for (int i = 0; i < PLAYERS; ++i)
      player(human_club(), i)->registration_state = i < c.registered ? REGISTRATION_REGISTERED : 0;
    squad_post_registration_request(human_club(), FixtureWorld::comp(test::EUROPEAN_CUP), c.phase);
    std::vector<NEWS_ITEM> items;
    news.list_items(manager, NEWS_ALL, items);
    ASSERT_EQ(items.size(), c.posted ? 1u : 0u);
    if (c.posted) {
      EXPECT_EQ(items[0].get_parameter(4), c.limit);
      EXPECT_EQ(items[0].get_parameter(5), c.registered);
    }
    news.clear_manager(manager);
  }
  news_store = nullptr;
}

TEST_F(SquadTest, RequestTextsNameTheClubTheCompetitionAndHowManyMayBeRegistered) {
  NEWS_ITEM numbers(NEWS_SQUAD_NUMBERS);
  numbers.set_parameter(0, human_club()->id);
  NEWS_ITEM registration(NEWS_SQUAD_REGISTRATION);
  const int32_t values[] = {human_club()->id, test::EUROPEAN_CUP, 2, 1, 25, 22, 2};
  for (int8_t k = 0; k < 7; ++k) registration.set_parameter(k, values[k]);
  struct CASE {
    const NEWS_ITEM* item;
    int full;
    const char* text;
  } const cases[] = {
      {&numbers, 0, "Club 0 squad numbers to be decided"},
      {&numbers, 1, "Club 0 have been requested to submit their squad numbers list for the forthcoming season."},
      {&registration, 0, "Club 0 to register players for next phase"},
      {&registration, 1,
       "Club 0 may register 3 more players to be eligible for the first three rounds of the European Cup."
       "\n\n2 more players were registered."},
  };
  for (const CASE& c : cases) {
    COMP_TEXT text;
    const int made = c.item->type_id == NEWS_SQUAD_NUMBERS ? squad_news_numbers_request(*c.item, c.full, text)
                                                           : squad_news_registration_request(*c.item, c.full, text);
    EXPECT_EQ(made, 1);
    EXPECT_STREQ(text.text(), c.text);
  }
}

TEST_F(SquadTest, AComputerClubRegistersTwentyForQualifyingAndUpToTwentyFiveLater) {
  CLUB* club = computer_club();
  for (int i = 0; i < PLAYERS; ++i) player(club, i)->registration_state = 0;
  player(club, 0)->registration_state = 0x10;  // may not be registered
  EXPECT_EQ(manager_.register_squad(club, 1, false), 20);
  EXPECT_EQ(player(club, 0)->registration_state, 0x10);
  EXPECT_EQ(manager_.register_squad(club, 2, false), 25) << "five more in the next phase";
  int registered = 0;
  for (int i = 0; i < PLAYERS; ++i) registered += player(club, i)->registration_state == REGISTRATION_REGISTERED;
  EXPECT_EQ(registered, 25);
}

TEST_F(SquadTest, TheYearIsSavedAndAMissingOrShortEntryLeavesItZero) {
  test::TempFolder folder;
  const std::string archive = folder.file("game.sav");
  current_date = DATE::from_day_month_year(1, 6, 2002);
  manager_.registration_phase(1);
  EXPECT_EQ(manager_.year(), 2002);
  ASSERT_EQ(manager_.save(archive.c_str()), 1);
  EXPECT_EQ(SQUAD_MANAGER(archive.c_str()).year(), 2002);
  EXPECT_TRUE(test::take_message_boxes().empty());
  const std::string short_archive = folder.file("short.sav");
  test::write_archive_entry(short_archive, "squad_manager.dat", std::string("\x01\x02", 2));
  for (const std::string& path : {short_archive, folder.file("missing.sav")}) {
    SQUAD_MANAGER loaded(path.c_str());
    EXPECT_EQ(loaded.year(), 0);
    EXPECT_EQ(test::take_message_boxes().size(), 1u) << path;
  }
}

}  // namespace
