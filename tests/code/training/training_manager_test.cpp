// The training manager on a small world: the weekly training's bounds (30 weeks at most, Medium
// never falls, No Training stops at the lower bound, the injured follow No Training), attributes
// moving with the levels and coming back after a rebalance, positions and sides taught, a human
// manager's schedules and coaches, and training.dat written back byte for byte or refused whole.
#include "code/training/training_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "code/database/attributes.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/position_flags.h"
#include "code/people/people_services.h"
#include "framework/date.h"
#include "framework/utils.h"
#include "tests/code/database/small_world.h"
#include "tests/support/test_env.h"

namespace {

class TrainingManagerTest : public ::testing::Test {
 protected:
  TrainingManagerTest() {
    for (int p = 0; p < 10; ++p) {
      STAFF& person = world.make_player(world.person(p));
      person.club = &world.club(0);
      world.club(0).squad[p] = &person;
      person.determination = 18;   // rises up to level 6
      person.professionalism = 9;  // falls to level -3 at most
      person.adaptability = 10;
      person.age = 25;
      PLAYER& player = *person.player;
      std::memset(&player.acceleration, 10, offsetof(PLAYER, morale) - offsetof(PLAYER, acceleration));
      player.defender = 20;
      player.right_side = 20;
    }
    manager = std::make_unique<TRAINING_MANAGER>(nullptr);
  }
  ~TrainingManagerTest() override { game_services.injury_state = nullptr; }

  STAFF& player(int n) { return world.person(n); }
  // The week counter moved on by `weeks`.
  void pass_weeks(int weeks) {
    for (int w = 0; w < weeks; ++w) manager->daily_update(DATE::from_day_of_year(7, 2001));
  }
  std::vector<int> levels(const STAFF& person) {
    std::vector<int> out;
    for (int c = 0; c < TRAINING_CATEGORIES; ++c) out.push_back(manager->level(&person, c));
    return out;
  }
  // Makes person h of the human records manager of club 1 with players 0-3 in its squad.
  STAFF& human_club() {
    STAFF& boss = world.human_manager(0);
    world.club(1).manager = &boss;
    boss.club = &world.club(1);
    for (int p = 0; p < 4; ++p) {
      player(p).club = &world.club(1);
      world.club(1).squad[p] = &player(p);
      world.club(0).squad[p] = nullptr;
    }
    return boss;
  }

  test::SmallWorld world;
  std::unique_ptr<TRAINING_MANAGER> manager;
};

TEST_F(TrainingManagerTest, FreshPlayersTakeTheGeneralOrGoalkeepingScheduleAndTheWeekMovesEverySeventhDay) {
  player(1).player->goalkeeper = 15;
  TRAINING_MANAGER fresh(nullptr);
  EXPECT_EQ(fresh.record(&player(0))->schedule, TRAINING_TYPE_GENERAL);
  EXPECT_EQ(fresh.record(&player(1))->schedule, TRAINING_TYPE_GOALKEEPING);
  EXPECT_EQ(fresh.computer_schedule(6)->type, TRAINING_TYPE_GOALKEEPING);
  EXPECT_STREQ(fresh.get_manager_schedule(&world.human_manager(3), 0)->name, "Overview");
  EXPECT_EQ(fresh.get_manager_schedule(&world.human_manager(3), 12)->type, TRAINING_TYPE_NO_TRAINING);
  EXPECT_EQ(fresh.get_manager_schedule(&player(0), 2), nullptr);
  EXPECT_FALSE(test::take_message_boxes().empty());
  for (int day : {0, 3, 7, 13, 14}) fresh.daily_update(DATE::from_day_of_year(static_cast<int16_t>(day), 2001));
  EXPECT_EQ(fresh.week(), 3);
}

TEST_F(TrainingManagerTest, AtMostThirtyWeeksAreTrainedAtOnce) {
  const auto after_idle_weeks = [&](int weeks) {
    manager = std::make_unique<TRAINING_MANAGER>(nullptr);
    pass_weeks(weeks);
    utils_seed_random(11);
    manager->update_player_training(&player(0), 0);
    std::vector<int> out = levels(player(0));
    out.push_back(utils_random(1000000));  // how far the sequence went
    out.push_back(test::copy_of(manager->record(&player(0))->last_week));
    return out;
  };
  std::vector<int> forty = after_idle_weeks(40), thirty = after_idle_weeks(30);
  EXPECT_EQ(forty.back(), 40);
  forty.pop_back();
  thirty.pop_back();
  EXPECT_EQ(forty, thirty);
  // No week passed: nothing happens.
  const std::vector<int> before = levels(player(0));
  manager->update_player_training(&player(0), 0);
  EXPECT_EQ(levels(player(0)), before);
}

TEST_F(TrainingManagerTest, MediumNeverFallsAndNoTrainingStopsAtTheLowerBound) {
  utils_seed_random(3);
  manager->set_player_schedule(&player(0), 1);  // General: Medium but for Goalkeeping (None)
  manager->set_player_schedule(&player(1), 0);  // No Training
  for (int round = 0; round < 12; ++round) {
    pass_weeks(30);
    for (int p : {0, 1}) manager->update_player_training(&player(p), 0);
    for (int c = 0; c < TRAINING_GOALKEEPING; ++c) {
      EXPECT_GE(manager->level(&player(0), c), 0);
      EXPECT_LE(manager->level(&player(0), c), 18 / 3);
    }
    for (int c = 0; c < TRAINING_CATEGORIES; ++c) EXPECT_GE(manager->level(&player(1), c), 9 / 3 - 6);
  }
  EXPECT_EQ(levels(player(1)), std::vector<int>(TRAINING_CATEGORIES, -3));
  EXPECT_EQ(manager->level(&player(0), TRAINING_GOALKEEPING), -3);
  EXPECT_GT(manager->level(&player(0), TRAINING_FITNESS), 0);
}

TEST_F(TrainingManagerTest, InjuredPlayersFollowNoTraining) {
  game_services.injury_state = [](const STAFF* person) { return person->id == 2 ? 2 : 0; };
  EXPECT_EQ(manager->get_player_schedule(&player(2)), manager->computer_schedule(0));
  EXPECT_EQ(manager->get_player_schedule(&player(3)), manager->computer_schedule(1));
  STAFF& boss = human_club();
  EXPECT_EQ(manager->get_player_schedule(&player(2)), manager->get_manager_schedule(&boss, 1));
}

// The schedule of a player known to be fit is his own, whatever an ask of his injury would say: a
// computer schedule, or his human manager's by the same number; nobody's without a record. The
// people update's view of it is that schedule's (the computer's general schedule trains, the
// manager's No Training does not).
TEST_F(TrainingManagerTest, AFitPlayersScheduleIsHisOwnWhateverHisInjury) {
  game_services.injury_state = [](const STAFF*) { return 2; };
  const auto expect_view_of_fit_schedule = [this](const STAFF& p, bool in_use) {
    PLAYER_TRAINING_VIEW view, expected;
    ASSERT_TRUE(manager->fit_player_view(&p, &view));
    ASSERT_TRUE(training_view_of(manager->fit_player_schedule(&p), &expected));
    EXPECT_EQ(view.in_use, in_use);
    EXPECT_EQ(view.intensity_byte, expected.intensity_byte);
    EXPECT_EQ(view.intensity, expected.intensity);
  };
  EXPECT_EQ(manager->fit_player_schedule(&player(2)), manager->computer_schedule(1));
  expect_view_of_fit_schedule(player(2), true);
  STAFF& boss = human_club();
  EXPECT_EQ(manager->fit_player_schedule(&player(2)), manager->get_manager_schedule(&boss, 1));
  expect_view_of_fit_schedule(player(2), false);
  EXPECT_EQ(manager->fit_player_schedule(&boss), nullptr);
  PLAYER_TRAINING_VIEW none;
  EXPECT_FALSE(manager->fit_player_view(&boss, &none));
}

// A player of a club run by one of the human managers' records follows that manager's schedule by
// his own number, the first and the last of those records alike; the record just before them is
// a computer manager's, whose players follow the computer schedules.
TEST_F(TrainingManagerTest, OnlyTheHumanManagersRecordsGiveTheirSchedules) {
  struct CASE {
    int place;  // the manager's place in the staff table from the first human manager's
    bool human;
  };
  const CASE cases[] = {{-1, false}, {0, true}, {DB_HUMAN_MANAGERS - 1, true}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.place);
    STAFF& boss = db_staff[db_staff_count - DB_HUMAN_MANAGERS + c.place];
    world.club(0).manager = &boss;
    const TRAINING_SCHEDULE* expected = c.human ? manager->get_manager_schedule(&boss, 1) : manager->computer_schedule(1);
    EXPECT_EQ(manager->fit_player_schedule(&player(2)), expected);
    EXPECT_EQ(manager->get_player_schedule(&player(2), false), expected);
  }
}

// A club without a manager of its own takes the schedules of the manager over it: a second
// national side's are its national side's, so its players follow that human manager's.
TEST_F(TrainingManagerTest, AClubWithoutItsOwnManagerFollowsTheHumanManagerOverIt) {
  STAFF& boss = world.human_manager(0);
  world.national_side(0).manager = &boss;
  player(2).club = &world.second_side(0);
  EXPECT_EQ(manager->fit_player_schedule(&player(2)), manager->get_manager_schedule(&boss, 1));
  world.national_side(0).manager = nullptr;
  EXPECT_EQ(manager->fit_player_schedule(&player(2)), manager->computer_schedule(1));
}

// The people update's view of a fit player's schedule, through the service the training module
// puts in: in use when any one of its five intensities is set, with the fitness intensity's byte
// and its low four bits read as a signed value.
TEST(TrainingServicesTest, AScheduleIsInUseWhenAnyOneIntensityIsSet) {
  struct CASE {
    int category;  // the one intensity set, -1 for none
    uint8_t value;
    bool in_use;
    uint8_t fitness_byte;
    int8_t intensity;
  };
  const CASE cases[] = {
      {-1, 0, false, 0, 0},
      {TRAINING_FITNESS, 0x0c, true, 0x0c, -4},
      {TRAINING_FITNESS, 0x25, true, 0x25, 5},
      {1, 25, true, 0, 0},
      {2, 10, true, 0, 0},
      {3, 50, true, 0, 0},
      {4, 1, true, 0, 0},
  };
  test::SmallWorld world;
  STAFF& person = world.make_player(world.person(0));
  person.club = &world.club(0);
  ASSERT_TRUE(training_create(nullptr));
  TRAINING_SCHEDULE& schedule = *training_manager->get_player_schedule(&person);
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.category);
    std::fill(std::begin(schedule.intensity), std::end(schedule.intensity), uint8_t{0});
    if (c.category >= 0) schedule.intensity[c.category] = c.value;
    PLAYER_TRAINING_VIEW view;
    ASSERT_TRUE(people_services.fit_training_schedule(&person, &view));
    EXPECT_EQ(view.in_use, c.in_use);
    EXPECT_EQ(view.intensity_byte, c.fitness_byte);
    EXPECT_EQ(view.intensity, c.intensity);
  }
  training_free();
}

TEST_F(TrainingManagerTest, AttributesMoveWithEverySecondLevelAndComeBackAfterARebalance) {
  STAFF& p = player(0);
  PLAYER& data = *p.player;
  data.pace = 20;
  data.reflexes = 122;
  const int up[TRAINING_CATEGORIES] = {1, 0, 0, 0, 0};
  manager->apply_training(&p, up);  // level 0 -> 1: no step yet
  EXPECT_EQ(test::copy_of(data.acceleration), 10);
  manager->apply_training(&p, up);  // 1 -> 2: one step
  EXPECT_EQ(test::copy_of(data.acceleration), 11);
  EXPECT_EQ(test::copy_of(data.pace), 20);       // at most 20
  EXPECT_EQ(test::copy_of(data.reflexes), 125);  // six a step, at most 125
  const int mixed[TRAINING_CATEGORIES] = {0, 0, -2, 4, 0};
  manager->apply_training(&p, mixed);
  EXPECT_EQ(levels(p), (std::vector<int>{2, 0, -2, 4, 0}));
  EXPECT_EQ(test::copy_of(data.finishing), 10 - 6);
  EXPECT_EQ(test::copy_of(data.technique), 12);
  const PLAYER trained = data;
  manager->apply_training_changes(&p, 0);
  EXPECT_EQ(levels(p), std::vector<int>(TRAINING_CATEGORIES, 0));
  EXPECT_EQ(test::copy_of(data.technique), 10);
  manager->apply_training_changes(&p, 1);
  EXPECT_EQ(levels(p), (std::vector<int>{2, 0, -2, 4, 0}));
  EXPECT_EQ(std::memcmp(&trained, &data, sizeof data), 0);
  EXPECT_EQ(manager->training_share(&p, ATTRIBUTE_TECHNIQUE), 2);
}

TEST_F(TrainingManagerTest, SideRatesFollowAgeAndAptitude) {
  struct CASE {
    int age;
    int learning, forgetting;
  };
  // A side's base 60 and aptitude 10 (adaptability and left foot 10): 60 + age bonus.
  for (const CASE& c : {CASE{16, 10, -30}, CASE{18, 10, -30}, CASE{20, 20, -20}, CASE{22, 40, -7}, CASE{25, 80, -5}}) {
    player(0).age = static_cast<int16_t>(c.age);
    EXPECT_EQ(manager->position_rate(&player(0), POSITION_LEFT, 1), c.learning) << c.age;
    EXPECT_EQ(manager->position_rate(&player(0), POSITION_LEFT, 0), c.forgetting) << c.age;
  }
  EXPECT_EQ(manager->position_aptitude(&player(0), POSITION_LEFT), 10);
  EXPECT_EQ(manager->position_aptitude(&player(0), POSITION_CENTRE), 10);
  test::take_message_boxes();
  EXPECT_EQ(manager->position_aptitude(&player(0), 0x1000), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

TEST_F(TrainingManagerTest, ASideTaughtIsLearnedAndForgottenWhenTheScheduleChanges) {
  STAFF& boss = human_club();
  STAFF& p = player(0);
  p.age = 16;
  manager->update_player_training(&p, 0);  // his manager assigns him
  EXPECT_EQ(test::copy_of(manager->record(&p)->schedule), 2);
  TRAINING_SCHEDULE* wing = manager->get_manager_schedule(&boss, 8);
  wing->set_side(POSITION_LEFT);
  manager->set_player_schedule(&p, 8);
  POSITION_TRAINING* first = nullptr;
  ASSERT_EQ(manager->get_position_records(&p, &first), 1);
  EXPECT_EQ(test::copy_of(first->position), POSITION_LEFT);
  EXPECT_EQ(test::copy_of(first->rate), 10);
  utils_seed_random(5);
  for (int round = 0; round < 5 && p.player->left_side < 20; ++round) {
    pass_weeks(30);
    manager->update_player_training(&p, 0);
  }
  EXPECT_EQ(test::copy_of(p.player->left_side), 20);
  manager->set_player_schedule(&p, 2);  // no side: he starts forgetting it
  ASSERT_EQ(manager->get_position_records(&p, &first), 1);
  EXPECT_LT(test::copy_of(first->rate), 0);
  for (int round = 0; round < 10 && manager->get_position_records(&p, &first); ++round) {
    pass_weeks(30);
    manager->update_player_training(&p, 0);
  }
  EXPECT_EQ(manager->get_position_records(&p, &first), 0);
  EXPECT_EQ(manager->position_record_count(), 0u);
  EXPECT_EQ(test::copy_of(p.player->left_side), 1);  // he keeps his natural right side
  // The record made into a new player keeps nothing of his training.
  manager->set_player_schedule(&p, 8);
  ASSERT_EQ(manager->get_position_records(&p, &first), 1);
  const int some[TRAINING_CATEGORIES] = {3, -2, 0, 1, 0};
  manager->apply_training(&p, some);
  manager->forget_player(&p);
  EXPECT_EQ(levels(p), std::vector<int>(TRAINING_CATEGORIES, 0));
  EXPECT_EQ(manager->position_record_count(), 0u);
  EXPECT_EQ(test::copy_of(manager->record(&p)->last_week), manager->week());
  EXPECT_EQ(test::copy_of(manager->record(&p)->schedule), TRAINING_TYPE_GENERAL);
}

TEST_F(TrainingManagerTest, AHumanManagersSquadTakesHisSchedulesAndGoesBackWhenHeLeaves) {
  player(1).player->goalkeeper = 20;
  STAFF& boss = human_club();
  manager->get_manager_schedule(&boss, 9)->init(9, TRAINING_TYPE_GENERAL);  // the last General
  manager->reset_squad_training(&boss, nullptr, &world.club(1));
  EXPECT_EQ(test::copy_of(manager->record(&player(0))->schedule), 9);
  EXPECT_EQ(test::copy_of(manager->record(&player(1))->schedule), 7);
  for (int p : {0, 1}) manager->update_player_training(&player(p), 0);
  EXPECT_TRUE(manager->record(&player(0))->levels[2] & TRAINING_MANAGER_CHOSE);
  EXPECT_EQ(manager->get_player_schedule(&player(0)), manager->get_manager_schedule(&boss, 9));
  world.club(1).manager = nullptr;
  pass_weeks(1);
  for (int p : {0, 1}) manager->update_player_training(&player(p), 0);
  EXPECT_FALSE(manager->record(&player(0))->levels[2] & TRAINING_MANAGER_CHOSE);
  EXPECT_EQ(manager->get_player_schedule(&player(0)), manager->computer_schedule(1));
  EXPECT_EQ(manager->get_player_schedule(&player(1)), manager->computer_schedule(6));
}

TEST_F(TrainingManagerTest, CoachesAreDividedByTheCategoriesTheyCoach) {
  STAFF& boss = human_club();
  STAFF& assistant = world.make_non_player(world.person(20));
  STAFF& coach = world.make_non_player(world.person(21));
  for (STAFF* s : {&assistant, &coach}) {
    s->non_player->current_ability = 150;
    s->non_player->coaching_goalkeepers = 60;
  }
  world.club(1).assistant_manager = &assistant;
  world.club(1).coaches[0] = &coach;
  manager->update_club_coaches(&world.club(1), &boss);
  COACHING_TABLE table;
  ASSERT_TRUE(manager->get_coaching(&boss, table));
  const int value = attribute_from_intrinsic(assistant.non_player, 60);
  EXPECT_EQ(test::copy_of(table[0].staff_id), 20);
  EXPECT_EQ(test::copy_of(table[1].staff_id), 21);
  EXPECT_EQ(test::copy_of(table[0].level[TRAINING_GOALKEEPING]), static_cast<int>(value / 2.0));
  // The coach takes Goalkeeping alone: his whole value.
  std::memset(table[1].level, 0, TRAINING_CATEGORIES);
  table[1].level[TRAINING_GOALKEEPING] = 1;
  ASSERT_TRUE(manager->set_coaching(&boss, table));
  ASSERT_TRUE(manager->get_coaching(&boss, table));
  EXPECT_EQ(test::copy_of(table[1].level[TRAINING_GOALKEEPING]), value);
  EXPECT_EQ(test::copy_of(table[1].level[TRAINING_FITNESS]), 0);
  const int sum = static_cast<int>(value / 2.0) + value;
  EXPECT_EQ(manager->coaching_quality(&world.club(1), TRAINING_GOALKEEPING),
            std::max(50, static_cast<int>(sum / 1.45) * 40 / 7));
  EXPECT_EQ(manager->coaching_quality(&world.club(2), TRAINING_GOALKEEPING), 100);
  // A coach who leaves loses his slot.
  world.club(1).coaches[0] = nullptr;
  manager->update_club_coaches(&world.club(1), &boss);
  ASSERT_TRUE(manager->get_coaching(&boss, table));
  EXPECT_EQ(test::copy_of(table[1].staff_id), -1);
}

class TrainingEntryTest : public TrainingManagerTest {
 protected:
  // A manager with trained players, a position record and a coach.
  void train() {
    STAFF& boss = human_club();
    manager->get_manager_schedule(&boss, 2)->set_side(POSITION_LEFT);
    player(0).age = 16;
    manager->set_player_schedule(&player(0), 2);
    world.club(1).assistant_manager = &world.make_non_player(world.person(20));
    manager->update_club_coaches(&world.club(1), &boss);
    utils_seed_random(2);
    pass_weeks(12);
    for (int p = 0; p < 10; ++p) manager->update_player_training(&player(p), 0);
    ASSERT_EQ(manager->position_record_count(), 1u);
  }
};

TEST_F(TrainingEntryTest, TheEntryReadsBackByteForByte) {
  train();
  test::TempFolder folder;
  const std::string archive = folder.file("game.sav");
  ASSERT_TRUE(manager->save_to_disk(archive.c_str()));
  const std::vector<uint8_t> saved = manager->save_bytes();
  EXPECT_EQ(saved.size(), size_t{60 * 6 + 2 + 167 * 155 + 4 + 8 + 16 * 54});
  TRAINING_MANAGER loaded(archive.c_str());
  EXPECT_EQ(loaded.save_bytes(), saved);
  EXPECT_EQ(loaded.week(), 12);
  EXPECT_EQ(loaded.level(&player(3), TRAINING_FITNESS), manager->level(&player(3), TRAINING_FITNESS));
}

TEST_F(TrainingEntryTest, ADamagedEntryIsRefusedWhole) {
  train();
  const std::vector<uint8_t> good = manager->save_bytes();
  const size_t schedules = 60 * 6 + 2, count = schedules + 167 * 155, records = count + 4, coaching = records + 8;
  struct CASE {
    const char* what;
    size_t at;
    std::vector<uint8_t> bytes;  // written at `at`; empty: cut there
  };
  const CASE cases[] = {
      {"cut", good.size() - 1, {}},
      {"cut in the schedules", schedules + 100, {}},
      {"an intensity of 30", schedules + 155 * 3 + 4, {30}},
      {"an unterminated name", schedules + 9, std::vector<uint8_t>(12, 'A')},
      {"a schedule number of 10", schedules + 155, {10, 0, 0, 0}},
      {"more position records than the bytes hold", count, {2, 0, 0, 0}},
      {"a negative count", count, {255, 255, 255, 255}},
      {"a staff id past the staff", records, {60, 0, 0, 0}},
      {"a negative staff id", records, {255, 255, 255, 255}},
      {"a position of two bits", records + 4, {0x81, 0}},
      {"no progress", records + 6, {0}},
      {"a coach past the staff", coaching, {0x3c, 0, 0, 0}},
      {"a coaching level of 21", coaching + 4, {21}},
  };
  TRAINING_MANAGER fresh(nullptr);
  const std::vector<uint8_t> untouched = fresh.save_bytes();
  for (const CASE& c : cases) {
    std::vector<uint8_t> bad = good;
    if (c.bytes.empty()) bad.resize(c.at);
    else std::copy(c.bytes.begin(), c.bytes.end(), bad.begin() + static_cast<std::ptrdiff_t>(c.at));
    EXPECT_FALSE(fresh.read_entry(bad.data(), bad.size())) << c.what;
    EXPECT_EQ(fresh.save_bytes(), untouched) << c.what;
  }
  std::vector<uint8_t> longer = good;
  longer.push_back(0);
  EXPECT_FALSE(fresh.read_entry(longer.data(), longer.size()));
  EXPECT_TRUE(fresh.read_entry(good.data(), good.size()));
}

}  // namespace
