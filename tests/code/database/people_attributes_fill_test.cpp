// A new person's missing attributes are filled from a model person of his kind or around his
// ability; his rated ones stay as they are.
#include <gtest/gtest.h>

#include <cstring>

#include "code/database/attribute_lists.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/people_initialisation.h"
#include "code/database/person_values.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/database/people_fixture.h"

namespace {

constexpr int PEOPLE = 40;

// Every attribute of every player rated 10 and of every non-player 18 (so each is a model for the
// others of his kind), ability 100.
class FilledPeople : public ::testing::Test {
 protected:
  FilledPeople() : people_({.staff = PEOPLE, .players = PEOPLE, .non_players = PEOPLE}) {
    for (int i = 0; i < PEOPLE; ++i) {
      test::fill_player(db_players[i], 10);
      db_players[i].current_ability = db_players[i].potential_ability = 100;
      db_staff[i].determination = 10;
      db_staff[i].birth_date = DATE::from_day_month_year(1, 1, current_date.year - 25);
      rate_non_player(db_non_players[i], 18);
      db_non_players[i].current_ability = db_non_players[i].potential_ability = 100;
    }
  }
  static void rate_non_player(NON_PLAYER& np, int value) {
    ATTRIBUTE_LIST_ENTRY list[ATTRIBUTE_LIST_SIZE];
    non_player_attribute_list(&np, nullptr, list, nullptr);
    for (int e = 0; e < NON_PLAYER_VALUES; ++e) list[e].value = static_cast<int16_t>(value);
    non_player_attribute_list_store(&np, nullptr, list);
  }
  static constexpr int NON_PLAYER_VALUES = 21;
  test::ScopedPeople people_;
};

// An intrinsic attribute, one in the middle and the last entry (determination): the one left
// unrated is rated after, and a player with all rated keeps every attribute (a model would have
// lowered those that do not fit his role).
TEST_F(FilledPeople, OnlyAPlayerWithAnAttributeUnratedHasHisAttributesFilled) {
  struct CASE {
    const char* what;
    uint8_t* unrated;  // null: none
  };
  STAFF& person = db_staff[0];
  PLAYER& player = db_players[0];
  const CASE cases[] = {{"an intrinsic attribute", reinterpret_cast<uint8_t*>(&player.anticipation)},
                        {"an attribute in the middle", &player.stamina},
                        {"determination, the last", &person.determination},
                        {"none", nullptr}};
  for (const CASE& c : cases) {
    test::fill_player(player, 10);
    person.determination = 10;
    if (c.unrated) *c.unrated = 0;
    utils_seed_random(5);
    initialise_player(person, current_date);
    if (c.unrated) {
      EXPECT_GE(*c.unrated, 1) << c.what;
      EXPECT_LE(*c.unrated, 20) << c.what;
    } else {
      EXPECT_EQ(player.handling, 10) << "a goalkeeping skill";
      EXPECT_EQ(player.crossing, 10) << "an outfield skill";
      EXPECT_EQ(player.stamina, 10);
    }
  }
}

// A non-player's unrated value comes from the model drawn among the others, every one rated 18:
// 18 with a spread of -3..2, where one without a model would get 10 (his ability / 10) with it.
TEST_F(FilledPeople, ANonPlayersUnratedValueComesFromHisModel) {
  STAFF& person = db_staff[0];
  NON_PLAYER& np = db_non_players[0];
  for (int seed : {3, 5, 8}) {
    rate_non_player(np, 18);
    np.patience = 0;
    utils_seed_random(seed);
    initialise_non_player(person);
    EXPECT_GE(np.patience, 15) << "seed " << seed;
    EXPECT_LE(np.patience, 20) << "seed " << seed;
  }
}

// A new game turns the intrinsic block of a player's list into its intrinsic form and leaves the
// rest of his list as it was: alike ratings in the block stay alike (but for the handling an
// outfield player loses), and his other attributes and determination keep their 10.
TEST_F(FilledPeople, ANewGameTurnsTheIntrinsicBlockAloneAndEvenly) {
  for (int i = 0; i < PEOPLE; ++i) db_players[i].defender = 15;  // a natural defender, not a goalkeeper
  database_initialise_people(current_date);
  const PLAYER& p = db_players[0];
  for (int8_t value : {p.crossing, p.decisions, p.dribbling, p.finishing, p.heading, p.long_shots, p.marking,
                       p.off_the_ball, p.passing, p.penalties, p.positioning, p.reflexes, p.tackling, p.creativity})
    EXPECT_EQ(value, p.anticipation);
  EXPECT_EQ(p.handling, -120);
  for (uint8_t value : {p.flair, p.corners, p.set_pieces, p.technique, p.strength, p.stamina, p.pace, p.jumping,
                        p.influence, p.balance, p.bravery, p.consistency, p.acceleration, p.aggression, p.agility,
                        p.injury_proneness, p.teamwork, p.work_rate, p.natural_fitness})
    EXPECT_EQ(value, 10);
  EXPECT_EQ(db_staff[0].determination, 10);
}

}  // namespace
