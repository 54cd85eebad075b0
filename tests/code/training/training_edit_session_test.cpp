// The training edit session on a small world with one human manager's club: edits stay in the
// copy until committed; the commit settles the weeks already trained on the schedules they were
// trained under before the edited schedules and assignments go in; the players a schedule lists;
// schedule files loaded into and saved from the current schedule become recent files.
#include "code/training/training_edit_session.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/managers/human_manager.h"
#include "framework/date.h"
#include "framework/utils.h"
#include "tests/code/database/small_world.h"
#include "tests/support/test_env.h"

namespace {

class TrainingEditSessionTest : public ::testing::Test {
 protected:
  TrainingEditSessionTest() {
    human_manager_create(nullptr);
    boss_ = &world_.human_manager(0);
    world_.club(1).manager = boss_;
    boss_->club = &world_.club(1);
    for (int p = 0; p < 6; ++p) {
      STAFF& person = world_.make_player(world_.person(p));
      person.club = &world_.club(1);
      person.determination = 18;
      person.professionalism = 9;
      world_.club(1).squad[p] = &person;
    }
    manager_ = std::make_unique<TRAINING_MANAGER>(nullptr);
    training_manager = manager_.get();
    for (int p = 0; p < 6; ++p) manager_->update_player_training(&world_.person(p), 0);
  }
  ~TrainingEditSessionTest() override {
    training_manager = nullptr;
    game_services.injury_state = nullptr;
    human_manager_free();
  }
  void pass_weeks(int weeks) {
    for (int w = 0; w < weeks; ++w) manager_->daily_update(DATE::from_day_of_year(7, 2001));
  }

  test::SmallWorld world_;
  STAFF* boss_ = nullptr;
  std::unique_ptr<TRAINING_MANAGER> manager_;
};

TEST_F(TrainingEditSessionTest, EditsStayInTheCopyUntilCommitted) {
  TRAINING_EDIT_SESSION session(&world_.club(1));
  EXPECT_FALSE(session.changed());
  EXPECT_EQ(session.select_schedule(10), 0);
  EXPECT_EQ(session.current_schedule(), 0);
  ASSERT_EQ(session.select_schedule(4), 1);
  TRAINING_SCHEDULE edited = session.current();
  edited.number = 9;
  edited.set_intensity(TRAINING_TACTICS, TRAINING_INTENSIVE);
  session.replace_schedule(edited);
  EXPECT_EQ(session.current().number, 4);
  EXPECT_TRUE(session.schedule_changed(4));
  EXPECT_FALSE(session.schedule_changed(3));
  session.set_player_schedule(&world_.person(2), 4);
  session.set_player_schedule(&world_.person(30), 4);  // not in the squad: nothing
  session.set_player_schedule(&world_.person(3), 12);  // no such schedule: nothing
  EXPECT_EQ(manager_->get_manager_schedule(boss_, 4)->intensity[TRAINING_TACTICS], 10);
  EXPECT_EQ(test::copy_of(manager_->record(&world_.person(2))->schedule), 2);
  ASSERT_EQ(session.commit(), 1);
  EXPECT_EQ(manager_->get_manager_schedule(boss_, 4)->intensity[TRAINING_TACTICS], TRAINING_INTENSIVE);
  EXPECT_EQ(test::copy_of(manager_->record(&world_.person(2))->schedule), 4);
  EXPECT_EQ(test::copy_of(manager_->record(&world_.person(3))->schedule), 2);
  // A club whose manager has gone commits nothing.
  TRAINING_EDIT_SESSION late(&world_.club(1));
  late.set_player_schedule(&world_.person(2), 5);
  world_.club(1).manager = nullptr;
  EXPECT_EQ(late.commit(), 0);
  EXPECT_EQ(test::copy_of(manager_->record(&world_.person(2))->schedule), 4);
}

TEST_F(TrainingEditSessionTest, TheCommitSettlesPastWeeksOnTheSchedulesTheyWereTrainedUnder) {
  STAFF& player = world_.person(0);
  manager_->set_player_schedule(&player, 3);  // Fitness: intensive fitness
  utils_seed_random(8);
  pass_weeks(30);
  TRAINING_EDIT_SESSION session(&world_.club(1));
  session.select_schedule(3);
  TRAINING_SCHEDULE idle = session.current();
  idle.init(3, TRAINING_TYPE_NO_TRAINING);
  session.replace_schedule(idle);
  session.set_player_schedule(&player, 4);
  ASSERT_EQ(session.commit(), 1);
  EXPECT_GT(manager_->level(&player, TRAINING_FITNESS), 0);
  EXPECT_EQ(test::copy_of(manager_->record(&player)->last_week), 30);
  EXPECT_EQ(test::copy_of(manager_->record(&player)->schedule), 4);
}

TEST_F(TrainingEditSessionTest, ASchedulesPlayersAreThoseOnItTheInjuredOnNoTrainingAndEveryoneOnTheOverview) {
  game_services.injury_state = [](const STAFF* person) { return person->id == 5 ? 2 : 0; };
  TRAINING_EDIT_SESSION session(&world_.club(1));
  session.set_player_schedule(&world_.person(1), 1);
  session.set_player_schedule(&world_.person(4), 3);
  EXPECT_EQ(session.count_players(0), 6);  // the overview
  EXPECT_EQ(session.count_players(1), 2);  // No Training: his own and the injured
  EXPECT_EQ(session.count_players(3), 1);
  EXPECT_EQ(session.count_players(2), 4);
  session.select_schedule(2);
  std::vector<TRAINING_ASSIGNMENT> listed;
  const TRAINING_COMPARE by_id_down = [](const TRAINING_ASSIGNMENT* a, const TRAINING_ASSIGNMENT* b) {
    const int x = a->player ? a->player->id : -1, y = b->player ? b->player->id : -1;
    return y - x;
  };
  ASSERT_EQ(session.list_players(&listed, by_id_down), 4);
  std::vector<int> ids;
  for (const TRAINING_ASSIGNMENT& entry : listed) ids.push_back(entry.player->id);
  EXPECT_EQ(ids, (std::vector<int>{5, 3, 2, 0}));
  EXPECT_EQ(session.list_players(nullptr, by_id_down), 0);
}

TEST_F(TrainingEditSessionTest, ScheduleFilesGoIntoTheCurrentScheduleAndBecomeRecentFiles) {
  test::TempFolder folder;
  const std::string path = folder.file("drills.tsh");
  TRAINING_EDIT_SESSION session(&world_.club(1));
  session.select_schedule(5);
  ASSERT_EQ(session.save_schedule(path.c_str()), 1);
  session.select_schedule(8);
  ASSERT_EQ(session.load_schedule(path.c_str()), 1);
  EXPECT_EQ(session.current().number, 8);
  EXPECT_EQ(session.current().type, TRAINING_TYPE_SKILL);
  EXPECT_TRUE(session.schedule_changed(8));
  char recent[HUMAN_PATH];
  ASSERT_EQ(human_manager_table->recent_file(0, recent, sizeof recent, false, boss_, FILES_TRAINING), 1);
  EXPECT_EQ(std::string(recent), path);
  EXPECT_EQ(session.load_schedule(folder.file("missing.tsh").c_str()), 0);
}

}  // namespace
