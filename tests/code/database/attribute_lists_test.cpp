// Attribute working lists and the rebalancing of players and non-players.
#include "code/database/attribute_lists.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "framework/utils.h"
#include "tests/code/database/people_fixture.h"

namespace {

// The 18 intrinsic bytes of a player, in list order (entries 14-31).
int8_t PLAYER::*const INTRINSIC[18] = {
    &PLAYER::anticipation, &PLAYER::crossing,  &PLAYER::decisions,    &PLAYER::dribbling,
    &PLAYER::finishing,    &PLAYER::handling,  &PLAYER::heading,      &PLAYER::long_shots,
    &PLAYER::marking,      &PLAYER::off_the_ball, &PLAYER::field_53,  &PLAYER::passing,
    &PLAYER::penalties,    &PLAYER::positioning, &PLAYER::reflexes,   &PLAYER::tackling,
    &PLAYER::field_65,     &PLAYER::creativity};

int8_t NON_PLAYER::*const NON_PLAYER_INTRINSIC[8] = {
    &NON_PLAYER::coaching_goalkeepers, &NON_PLAYER::coaching_outfield,
    &NON_PLAYER::judging_ability,      &NON_PLAYER::judging_potential,
    &NON_PLAYER::man_management,       &NON_PLAYER::motivating,
    &NON_PLAYER::physiotherapy,        &NON_PLAYER::tactical_knowledge};

class Rebalance : public ::testing::Test {
 protected:
  Rebalance() : people_({.staff = 2, .players = 2, .non_players = 2}) {
    test::fill_player(player(), 10);
    player().current_ability = 100;
    person().determination = 12;
  }
  STAFF& person() { return db_staff[0]; }
  PLAYER& player() { return db_players[0]; }
  // Sets the intrinsic block from small values (-10..10, by a fixed pattern) and the outliers.
  void set_block(std::initializer_list<std::pair<int8_t PLAYER::*, int8_t>> outliers = {}) {
    for (int i = 0; i < 18; ++i) player().*INTRINSIC[i] = static_cast<int8_t>(i * 7 % 21 - 10);
    for (auto [field, value] : outliers) player().*field = value;
  }
  test::ScopedPeople people_;
};

TEST_F(Rebalance, PlayerListOrderTagsAndStore) {
  auto* bytes = reinterpret_cast<uint8_t*>(&player());
  for (int offset = 15; offset < 69; ++offset) bytes[offset] = static_cast<uint8_t>(offset);
  player().handling = -100;
  ATTRIBUTE_LIST_ENTRY list[ATTRIBUTE_LIST_SIZE];
  for (ATTRIBUTE_LIST_ENTRY& entry : list) entry = {ATTRIBUTE_LIST_END, 129};
  int first_attribute = 0, first_side = 0, end_of_intrinsic = 0;
  player_attribute_list(&player(), &person(), list, &first_attribute, &first_side,
                        &end_of_intrinsic);
  EXPECT_EQ(first_attribute, 12);
  EXPECT_EQ(first_side, 9);
  EXPECT_EQ(end_of_intrinsic, 32);
  // Entry -> PLAYER offset (or determination), and its tag.
  const struct {
    int entry, value, tag;
  } cases[] = {
      {0, 15, 0},   {8, 26, 0},  {9, 23, 0},  {11, 25, 0},   {12, 48, 0},  {13, 59, 0},
      {14, 30, 0},  {15, 35, 2}, {19, -100, 1}, {24, 53, 0}, {26, 56, 2},  {30, 65, 0},
      {31, 67, 2},  {32, 40, 2}, {33, 34, 2},  {35, 64, 2},  {41, 37, 0},  {45, 27, 2},
      {51, 63, 2},  {52, 68, 2}, {53, 52, 0},  {54, 12, 0},  {55, ATTRIBUTE_LIST_END, 0},
      {62, ATTRIBUTE_LIST_END, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(list[c.entry].value, c.value) << "entry " << c.entry;
    EXPECT_EQ(list[c.entry].tag, c.tag) << "entry " << c.entry;
  }
  PLAYER before = player();
  list[25].value = -50;  // passing
  list[54].value = 3;    // determination
  player_attribute_list_store(&player(), &person(), list);
  EXPECT_EQ(player().passing, -50);
  EXPECT_EQ(person().determination, 3);
  before.passing = -50;
  EXPECT_EQ(std::memcmp(&before, &player(), sizeof before), 0) << "nothing else moves";
}

// An entry read alone is the list's entry, past the list's end too.
TEST_F(Rebalance, AnEntryAloneIsTheListsEntry) {
  auto* bytes = reinterpret_cast<uint8_t*>(&player());
  for (size_t offset = 0; offset < sizeof(PLAYER); ++offset) bytes[offset] = static_cast<uint8_t>(offset * 37);
  ATTRIBUTE_LIST_ENTRY list[ATTRIBUTE_LIST_SIZE];
  for (ATTRIBUTE_LIST_ENTRY& entry : list) entry = {ATTRIBUTE_LIST_END, 129};
  player_attribute_list(&player(), &person(), list, nullptr, nullptr, nullptr);
  for (int e = -1; e <= ATTRIBUTE_LIST_SIZE; ++e) {
    const int16_t expected = e >= 0 && e < ATTRIBUTE_LIST_SIZE ? list[e].value : ATTRIBUTE_LIST_END;
    EXPECT_EQ(player_attribute_value(&player(), &person(), e), expected) << "entry " << e;
  }
}

TEST_F(Rebalance, NonPlayerListOrderAndStore) {
  NON_PLAYER& np = db_non_players[0];
  auto* bytes = reinterpret_cast<uint8_t*>(&np);
  for (int offset = 14; offset < 35; ++offset) bytes[offset] = static_cast<uint8_t>(offset);
  ATTRIBUTE_LIST_ENTRY list[ATTRIBUTE_LIST_SIZE];
  int start = 0;
  non_player_attribute_list(&np, &person(), list, &start);
  EXPECT_EQ(start, 13);
  const int expected[21] = {14, 15, 18, 19, 20, 21, 22, 26, 28, 29, 31,
                            32, 34, 17, 16, 23, 24, 25, 27, 30, 33};
  for (int e = 0; e < 21; ++e) EXPECT_EQ(list[e].value, expected[e]) << "entry " << e;
  list[19].value = -90;
  non_player_attribute_list_store(&np, &person(), list);
  EXPECT_EQ(np.physiotherapy, -90);
  EXPECT_EQ(np.tactical_knowledge, 33);
}

TEST_F(Rebalance, SmallValuesAreCentredTogether) {
  set_block();
  PLAYER before = player();
  player_rebalance_attributes(&person());
  // Every value but Handling moves by the same amount; their mean ends near -20.
  int shift = player().anticipation - before.anticipation;
  int sum = 0;
  for (int i = 0; i < 18; ++i) {
    if (INTRINSIC[i] == &PLAYER::handling) continue;
    EXPECT_EQ(player().*INTRINSIC[i] - before.*INTRINSIC[i], shift) << "entry " << 14 + i;
    sum += player().*INTRINSIC[i];
  }
  EXPECT_NEAR(sum / 17.0, -20.0, 1.0);
  EXPECT_EQ(player().handling, -120) << "an outfield player has no handling";
}

TEST_F(Rebalance, OutstandingValuesKeepTheirLevelOrShareTheCap) {
  struct CASE {
    const char* what;
    uint8_t goalkeeper;
    std::vector<std::pair<int8_t PLAYER::*, int8_t>> outliers;
    std::vector<std::pair<int8_t PLAYER::*, int8_t>> expected;
  };
  const CASE cases[] = {
      {"a single standout keeps its level", 1,
       {{&PLAYER::finishing, 100}}, {{&PLAYER::finishing, 100}}},
      {"two extras share the cut down to 85", 1,
       {{&PLAYER::passing, 100}, {&PLAYER::crossing, 60}, {&PLAYER::heading, 60}},
       {{&PLAYER::passing, 100}, {&PLAYER::crossing, 43}, {&PLAYER::heading, 43}}},
      {"extras under the cap stay", 1,
       {{&PLAYER::passing, 100}, {&PLAYER::crossing, 33}, {&PLAYER::heading, 33}},
       {{&PLAYER::crossing, 33}, {&PLAYER::heading, 33}}},
      {"dribbling counts 1.75 times", 1,
       {{&PLAYER::passing, 100}, {&PLAYER::crossing, 33}, {&PLAYER::dribbling, 33}},
       {{&PLAYER::crossing, 31}, {&PLAYER::dribbling, 31}}},
      {"one extra alone is never cut", 1,
       {{&PLAYER::passing, 120}, {&PLAYER::crossing, 110}},
       {{&PLAYER::passing, 120}, {&PLAYER::crossing, 110}}},
      {"a goalkeeper's outliers are not capped", 15,
       {{&PLAYER::passing, 100}, {&PLAYER::crossing, 60}, {&PLAYER::heading, 60}},
       {{&PLAYER::crossing, 60}, {&PLAYER::heading, 60}}},
  };
  for (const CASE& c : cases) {
    set_block();
    player().goalkeeper = c.goalkeeper;
    for (auto [field, value] : c.outliers) player().*field = value;
    player_rebalance_attributes(&person());
    for (auto [field, value] : c.expected) EXPECT_EQ(player().*field, value) << c.what;
  }
}

// The bulk is what lies under the first threshold step (30, 35, 40, ... for a player; 40, 50, ...
// for a non-player) that holds enough values (12 of a player's 18, 6 of a non-player's 8). A
// twelfth (sixth) value on a step closes the bulk there and leaves a value just past the step out
// of it; one just past the step takes the bulk to the next step, and the value with it. The rest
// (110 each) are the extras, cut down to the cap.
TEST_F(Rebalance, TheBulkEndsAtTheFirstStepThatHoldsEnough) {
  struct CASE {
    int8_t last_of_bulk, next;  // the twelfth (sixth) smallest magnitude and the one after it
    int8_t last_after, next_after, zero_after;
  };
  const CASE player_cases[] = {
      {30, 33, 5, -3, -25},   {31, 33, -5, -3, -36},  {55, 58, 31, -12, -36},
      {56, 58, 16, 18, -40},  {-60, 62, -75, -18, -33},
  };
  for (const CASE& c : player_cases) {
    for (int i = 0; i < 18; ++i) player().*INTRINSIC[i] = static_cast<int8_t>(i < 11 ? 0 : 110);
    player().goalkeeper = 1;
    player().passing = c.last_of_bulk;
    player().penalties = c.next;
    player_rebalance_attributes(&person());
    EXPECT_EQ(player().passing, c.last_after) << "player " << int{c.last_of_bulk} << ", " << int{c.next};
    EXPECT_EQ(player().penalties, c.next_after) << "player " << int{c.last_of_bulk} << ", " << int{c.next};
    EXPECT_EQ(player().anticipation, c.zero_after) << "player " << int{c.last_of_bulk} << ", " << int{c.next};
  }
  NON_PLAYER& np = db_non_players[0];
  const CASE non_player_cases[] = {
      {50, 55, -10, -5, -60}, {51, 55, -9, -5, -60}, {40, 44, -17, -13, -57}, {-41, 44, -87, -14, -58}};
  for (const CASE& c : non_player_cases) {
    for (int i = 0; i < 8; ++i) np.*NON_PLAYER_INTRINSIC[i] = static_cast<int8_t>(i < 5 ? 0 : 110);
    np.judging_ability = c.last_of_bulk;
    np.judging_potential = c.next;
    non_player_rebalance_attributes(&person());
    EXPECT_EQ(np.judging_ability, c.last_after) << "non-player " << int{c.last_of_bulk} << ", " << int{c.next};
    EXPECT_EQ(np.judging_potential, c.next_after) << "non-player " << int{c.last_of_bulk} << ", " << int{c.next};
    EXPECT_EQ(np.coaching_goalkeepers, c.zero_after) << "non-player " << int{c.last_of_bulk} << ", " << int{c.next};
  }
}

// A centred value stops at 125; an entry that takes no part (the fit's +53) is never the standout,
// however high.
TEST_F(Rebalance, ACentredValueStopsAt125AndAnEntryOutOfThePassIsNoStandout) {
  // Twelve values at -120 and six at 120, all in the bulk at 120 (mean -40): the six move up by 20
  // and stop at 125; the next pass leaves them there and centres the twelve.
  for (int i = 0; i < 18; ++i) player().*INTRINSIC[i] = static_cast<int8_t>(i < 12 ? -120 : 120);
  player().goalkeeper = 20;
  player_rebalance_attributes(&person());
  EXPECT_EQ(player().positioning, 125);
  EXPECT_EQ(player().creativity, 125);
  EXPECT_EQ(player().anticipation, -20);
  // Finishing stands out and keeps its level; Passing, the one extra, is not cut; +53 takes no part.
  set_block({{&PLAYER::finishing, 100}, {&PLAYER::passing, 60}, {&PLAYER::field_53, 120}});
  player().goalkeeper = 1;
  player_fit_attributes_to_ability(&person());
  EXPECT_EQ(player().finishing, 100);
  EXPECT_EQ(player().passing, 60);
  EXPECT_EQ(player().field_53, 120);
}

TEST_F(Rebalance, GoalkeepingValuesEndAsOpposites) {
  for (int goalkeeper : {15, 20}) {
    set_block({{&PLAYER::handling, 90}, {&PLAYER::reflexes, 40}});
    player().goalkeeper = static_cast<uint8_t>(goalkeeper);
    player_rebalance_attributes(&person());
    EXPECT_LE(std::abs(player().handling + player().reflexes), 1) << goalkeeper;
    EXPECT_GT(player().handling, 0);
  }
}

TEST_F(Rebalance, ValuesStayWithinLimitsAndDrawNothing) {
  // Random people with intrinsic values in -125..125: every value stays there, every byte outside
  // the intrinsic block stays as it was, and no random number is drawn.
  for (int seed = 1; seed <= 300; ++seed) {
    utils_seed_random(seed);
    for (int i = 0; i < 18; ++i) {
      player().*INTRINSIC[i] = static_cast<int8_t>(utils_random(251) - 125);
    }
    player().goalkeeper = static_cast<uint8_t>(1 + utils_random(20));
    PLAYER before = player();
    int32_t next = utils_random(1000);
    utils_seed_random(seed);
    for (int i = 0; i < 19; ++i) utils_random(i < 18 ? 251 : 20);
    if (seed % 2) {
      player_rebalance_attributes(&person());
    } else {
      player_fit_attributes_to_ability(&person());
    }
    EXPECT_EQ(utils_random(1000), next);
    for (int i = 0; i < 18; ++i) {
      EXPECT_GE(player().*INTRINSIC[i], -125) << "seed " << seed << " entry " << 14 + i;
      EXPECT_LE(player().*INTRINSIC[i], 125) << "seed " << seed << " entry " << 14 + i;
      before.*INTRINSIC[i] = player().*INTRINSIC[i];
    }
    if (before.goalkeeper < 15) {
      EXPECT_EQ(player().handling, -120);
    }
    // The fit may lower the four physical values; nothing else outside the block moves.
    before.acceleration = player().acceleration;
    before.pace = player().pace;
    before.technique = player().technique;
    before.work_rate = player().work_rate;
    EXPECT_EQ(std::memcmp(&before, &player(), sizeof before), 0) << "seed " << seed;
  }
}

TEST_F(Rebalance, FitCentresOnTheAbilityTarget) {
  // Physical values 10: score 73, f 99. Ability 100: A = 3, target -17; ability 200: A = 53,
  // target 0 at most. Ability 20: A = -17 lowers the four physical values to 9, then
  // c = 9 x 9 / 2 = 40 lies 20 above the ability, so the target -37 - 20 is held at -40.
  struct CASE {
    int16_t ability;
    int target;
  };
  for (CASE c : {CASE{100, -17}, CASE{200, 0}, CASE{20, -40}}) {
    set_block({{&PLAYER::field_53, 77}, {&PLAYER::field_65, -77}});
    player().current_ability = c.ability;
    player_fit_attributes_to_ability(&person());
    int sum = 0;
    for (int i = 0; i < 18; ++i) {
      int8_t PLAYER::*field = INTRINSIC[i];
      if (field == &PLAYER::handling || field == &PLAYER::field_53 || field == &PLAYER::field_65) {
        continue;
      }
      sum += player().*field;
    }
    EXPECT_NEAR(sum / 15.0, c.target, 1.0) << "ability " << c.ability;
    EXPECT_EQ(player().field_53, 77) << "+53 takes no part";
    EXPECT_EQ(player().field_65, -77) << "+65 takes no part";
  }
}

TEST_F(Rebalance, FitLowersThePhysicalValuesOfAWeakPlayer) {
  // Ability 0 and every physical value 20 but Acceleration 1: score 124, f 168,
  // A = (0 - 168 + 55) / 2 = -56, so d = -2 (not -3); Acceleration stays at 1.
  test::fill_player(player(), 20);
  set_block();
  player().acceleration = 1;
  player().current_ability = 0;
  player_fit_attributes_to_ability(&person());
  EXPECT_EQ(player().acceleration, 1);
  EXPECT_EQ(player().pace, 18);
  EXPECT_EQ(player().technique, 18);
  EXPECT_EQ(player().work_rate, 18);
  EXPECT_EQ(player().stamina, 20);
}

TEST_F(Rebalance, FitCentresTheReadingOfANaturalGoalkeeper) {
  set_block({{&PLAYER::anticipation, 60}, {&PLAYER::decisions, 30}, {&PLAYER::positioning, -3},
             {&PLAYER::handling, 80}, {&PLAYER::reflexes, 20}});
  player().goalkeeper = 20;
  player_fit_attributes_to_ability(&person());
  int reading = player().anticipation + player().decisions + player().positioning;
  EXPECT_LE(std::abs(reading), 2);
  EXPECT_LE(std::abs(player().handling + player().reflexes), 1);
  set_block({{&PLAYER::anticipation, 60}, {&PLAYER::decisions, 30}, {&PLAYER::positioning, -3}});
  player().goalkeeper = 19;  // only a natural goalkeeper is centred by the fit
  player_fit_attributes_to_ability(&person());
  EXPECT_GT(player().anticipation + player().decisions + player().positioning, 2);
}

// Training that gave the player +6 Finishing and +1 Pace, with the calls it was given.
std::vector<int> training_calls;
void fake_training(STAFF* person, int restore) {
  training_calls.push_back(restore);
  int sign = restore ? 1 : -1;
  person->player->finishing = static_cast<int8_t>(person->player->finishing + 6 * sign);
  person->player->pace = static_cast<uint8_t>(person->player->pace + sign);
}

TEST_F(Rebalance, TrainingProgressSurvives) {
  for (bool fit : {false, true}) {
    // The untrained player alone, then the trained one with his training recorded.
    set_block({{&PLAYER::finishing, 20}});
    PLAYER untrained = player();
    fit ? player_fit_attributes_to_ability(&person()) : player_rebalance_attributes(&person());
    PLAYER expected = player();
    expected.finishing = static_cast<int8_t>(expected.finishing + 6);
    expected.pace = static_cast<uint8_t>(expected.pace + 1);

    player() = untrained;
    player().finishing = static_cast<int8_t>(player().finishing + 6);
    player().pace = static_cast<uint8_t>(player().pace + 1);
    training_calls.clear();
    game_services.apply_training_changes = fake_training;
    fit ? player_fit_attributes_to_ability(&person()) : player_rebalance_attributes(&person());
    game_services.apply_training_changes = nullptr;
    EXPECT_EQ(training_calls, (std::vector<int>{0, 1}));
    EXPECT_EQ(std::memcmp(&expected, &player(), sizeof expected), 0) << "fit " << fit;
  }
}

TEST_F(Rebalance, NonPlayers) {
  NON_PLAYER& np = db_non_players[0];
  auto set = [&](int8_t value) {
    for (auto field : NON_PLAYER_INTRINSIC) np.*field = value;
  };
  // Seven values 0 and Motivating 100: the one extra is cut to 28, then all move by -5 twice.
  set(0);
  np.motivating = 100;
  np.discipline = 14;
  non_player_rebalance_attributes(&person());
  EXPECT_EQ(np.motivating, 23);
  EXPECT_EQ(np.coaching_outfield, -10);
  EXPECT_EQ(np.physiotherapy, -10);
  EXPECT_EQ(np.discipline, 14) << "stored values stay";
  // Only physiotherapy can stand out: it keeps its level.
  set(0);
  np.physiotherapy = 90;
  non_player_rebalance_attributes(&person());
  EXPECT_EQ(np.physiotherapy, 90);
  // A physio keeps physiotherapy of 0 or more; everything else ends at -80 or below.
  for (bool national : {false, true}) {
    set(30);
    np.physiotherapy = -50;
    (national ? person().national_job : person().club_job) = JOB_PHYSIO;
    non_player_rebalance_attributes(&person());
    person().national_job = person().club_job = JOB_NONE;
    EXPECT_GE(np.physiotherapy, 0);
    for (auto field : NON_PLAYER_INTRINSIC) {
      if (field != &NON_PLAYER::physiotherapy) {
        EXPECT_LE(np.*field, -80);
      }
    }
  }
}

// A block that a rebalance leaves as it is stays so; a block changed since, or a new physio, is
// rebalanced again as any other.
TEST_F(Rebalance, SettledNonPlayersAreRebalancedAgainOnceChanged) {
  NON_PLAYER& np = db_non_players[0];
  auto block = [&] {
    std::vector<int> values;
    for (auto field : NON_PLAYER_INTRINSIC) values.push_back(np.*field);
    return values;
  };
  for (auto field : NON_PLAYER_INTRINSIC) np.*field = 0;
  np.motivating = 100;
  std::vector<int> before;
  for (int i = 0; i < 20 && block() != before; ++i) {
    before = block();
    non_player_rebalance_attributes(&person());
  }
  ASSERT_EQ(block(), before) << "the block settles";
  non_player_rebalance_attributes(&person());
  EXPECT_EQ(block(), before);
  // Changed: rebalanced from its new values, as in NonPlayers.
  for (auto field : NON_PLAYER_INTRINSIC) np.*field = 0;
  np.motivating = 100;
  non_player_rebalance_attributes(&person());
  EXPECT_EQ(np.motivating, 23);
  EXPECT_EQ(np.coaching_outfield, -10);
  // Settled again, then made a physio: his other values go down.
  for (int i = 0; i < 20; ++i) non_player_rebalance_attributes(&person());
  person().club_job = JOB_PHYSIO;
  non_player_rebalance_attributes(&person());
  person().club_job = JOB_NONE;
  EXPECT_LE(np.motivating, -80);
}

// Each value of a settled block counts: one of them alone raised to 100 after the block settled is
// rebalanced (cut down) at the next call. Physiotherapy, which may stand out, is left out.
TEST_F(Rebalance, ASettledBlockChangedInAnyOneValueIsRebalancedAgain) {
  NON_PLAYER& np = db_non_players[0];
  for (size_t f = 0; f < std::size(NON_PLAYER_INTRINSIC); ++f) {
    int8_t NON_PLAYER::*const field = NON_PLAYER_INTRINSIC[f];
    if (field == &NON_PLAYER::physiotherapy) continue;
    for (auto other : NON_PLAYER_INTRINSIC) np.*other = 0;
    np.*field = 100;
    for (int i = 0; i < 20; ++i) non_player_rebalance_attributes(&person());
    ASSERT_LT(np.*field, 100) << "value " << f;
    np.*field = 100;
    non_player_rebalance_attributes(&person());
    EXPECT_LT(np.*field, 100) << "value " << f << " raised in a settled block";
  }
}

TEST_F(Rebalance, NothingWithoutTheRecords) {
  STAFF bare{};
  player_rebalance_attributes(&bare);
  player_fit_attributes_to_ability(&bare);
  non_player_rebalance_attributes(&bare);
  player_rebalance_attributes(nullptr);
  non_player_rebalance_attributes(nullptr);
}

}  // namespace
