// A player taught a side he has no aptitude for, with little professionalism, takes a grievance
// against his training: once, with his morale five lower, and not again while he has it.
#include <gtest/gtest.h>

#include "code/contracts/staff_contract.h"
#include "code/database/db_people_records.h"
#include "code/database/position_flags.h"
#include "code/training/training_manager.h"
#include "framework/date.h"
#include "tests/code/contracts/contract_world.h"
#include "tests/support/test_env.h"

namespace {

using TrainingComplaintTest = test::ContractTest;

TEST_F(TrainingComplaintTest, AStrugglingPlayerComplainsOnce) {
  STAFF_CONTRACT& contract = give(3, 0, DATE::from_day_month_year(1, 6, 2000), DATE::from_day_month_year(1, 6, 2004));
  contract.satisfaction = 20;
  STAFF& player = world_.person(3);
  player.adaptability = 1;
  player.professionalism = 1;
  player.age = 25;
  player.player->left_foot = 1;
  TRAINING_MANAGER training(nullptr);
  training.add_position_record(&player, POSITION_LEFT);
  ASSERT_EQ(training.position_aptitude(&player, POSITION_LEFT), 1);
  training.update_player_training(&player, POSITION_LEFT);
  EXPECT_TRUE(static_cast<uint32_t>(test::copy_of(contract.grievances)) & TRAINING_GRIEVANCE);
  EXPECT_EQ(test::copy_of(contract.satisfaction), 15);
  for (int week = 0; week < 5; ++week) training.update_player_training(&player, POSITION_LEFT);
  EXPECT_EQ(test::copy_of(contract.satisfaction), 15);
  // A professional player takes the same training without complaint.
  contract.remove_grievance(TRAINING_GRIEVANCE);
  player.professionalism = 15;
  for (int week = 0; week < 5; ++week) training.update_player_training(&player, POSITION_LEFT);
  EXPECT_FALSE(static_cast<uint32_t>(test::copy_of(contract.grievances)) & TRAINING_GRIEVANCE);
}

}  // namespace
