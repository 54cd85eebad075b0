// The disputes: who may complain, the hearing of a complaint filed without the flag (always upheld,
// the player released), one whose player has moved on (ended without a ruling), and dispute.dat
// read back byte for byte with its damage refused.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "code/absences/absence_services.h"
#include "code/absences/awol_manager.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/disputes/dispute_manager.h"
#include "code/game/loop.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/people/people_world.h"

namespace {

std::vector<int32_t> released;

class Disputes : public ::testing::Test {
 protected:
  void SetUp() override {
    current_date = DATE::from_day_of_year(100, 2002);
    utils_seed_random(3);
    saved_in_force = transfer_system_change_in_force;
    transfer_system_change_in_force = 1;
    released.clear();
    absence_services.add_free_transfer_staff = [](STAFF* p, int32_t, int) { released.push_back(p->id); };
    ASSERT_TRUE(awol_create(nullptr));
    ASSERT_TRUE(dispute_create(nullptr));
  }
  void TearDown() override {
    dispute_free();
    awol_free();
    absence_services_reset();
    transfer_system_change_in_force = saved_in_force;
  }
  STAFF& player(int n, int club = 0) { return world.squad_player(n, club, n % 50); }
  void evening_after_hearings() {
    current_date = current_date.add_days(22);
    current_dispute_manager->process_day();
  }
  test::PeopleWorld world;
  uint8_t saved_in_force = 0;
};

TEST_F(Disputes, OnlyAPlayerFreeOfComplaintsAndPresentMayComplainWhileTheChangeIsInForce) {
  DISPUTE_MANAGER& d = *current_dispute_manager;
  STAFF& a = player(1);
  STAFF& away = player(2);
  STAFF& early = player(3);
  d.raise_dispute(&a, a.club, DISPUTE_WAGES, 0);
  d.raise_dispute(&a, a.club, DISPUTE_MISTREATED, 0);  // ignored: he has one
  awol_manager->send_awol(&away, nullptr, AWOL_PLAIN);
  d.raise_dispute(&away, away.club, DISPUTE_WAGES, 0);
  transfer_system_change_in_force = 0;
  d.raise_dispute(&early, early.club, DISPUTE_WAGES, 0);
  EXPECT_EQ(d.get_dispute(&a, true), 0);  // cleared while the change is not in force
  transfer_system_change_in_force = 1;
  ASSERT_EQ(d.disputes().size(), 1u);
  EXPECT_EQ(d.disputes()[0].player_id, 1);
  EXPECT_EQ(d.find_dispute(&away), -1);
  EXPECT_EQ(d.find_dispute(&early), -1);
  const int days = d.disputes()[0].hearing.days_since(current_date);
  EXPECT_GE(days, 2);
  EXPECT_LE(days, 21);
}

TEST_F(Disputes, AComplaintWithoutTheFlagIsUpheldAndOneWhosePlayerLeftEndsSilently) {
  DISPUTE_MANAGER& d = *current_dispute_manager;
  STAFF& stays = player(1);
  STAFF& moves = player(2);
  d.raise_dispute(&stays, stays.club, DISPUTE_BLOCKED_MOVE, 0);
  d.raise_dispute(&moves, moves.club, DISPUTE_VERBAL_ATTACK, 0);
  EXPECT_EQ(d.find_dispute(&stays), 0);
  EXPECT_EQ(d.disputes()[0].ruling, 0);
  moves.club = &world.club(1);
  evening_after_hearings();
  EXPECT_EQ(released, std::vector<int32_t>{1});
  EXPECT_TRUE(d.disputes().empty());
  EXPECT_EQ(d.get_dispute(&stays, true), 0);
  EXPECT_EQ(d.get_dispute(&moves, true), 0);
  EXPECT_EQ(d.upheld_count, 1);
}

TEST_F(Disputes, AFlaggedComplaintIsMostlyDismissedAndAWithdrawnOneGoes) {
  DISPUTE_MANAGER& d = *current_dispute_manager;
  for (int n = 1; n <= 20; ++n) {
    STAFF& p = player(n);
    d.raise_dispute(&p, p.club, DISPUTE_VERBAL_ATTACK, 1);
  }
  d.remove_dispute(&world.person(1));
  EXPECT_EQ(d.find_dispute(&world.person(1)), -1);
  ASSERT_EQ(d.disputes().size(), 19u);
  int upheld = 0;
  for (const DISPUTE_RECORD& r : d.disputes()) upheld += r.ruling == 0 ? 1 : 0;
  EXPECT_LE(upheld, 7);
  evening_after_hearings();
  EXPECT_EQ(static_cast<int>(released.size()), upheld);
  EXPECT_TRUE(d.disputes().empty());
}

TEST_F(Disputes, TheEntryReadsBackByteForByteAndRefusesDamage) {
  DISPUTE_MANAGER& d = *current_dispute_manager;
  STAFF& a = player(1);
  d.raise_dispute(&a, a.club, DISPUTE_WAGES, 0);
  const std::vector<uint8_t> bytes = d.save_bytes();
  DISPUTE_MANAGER copy(nullptr);
  ASSERT_TRUE(copy.read_entry(bytes.data(), bytes.size()));
  EXPECT_EQ(copy.save_bytes(), bytes);
  const size_t records = 8 + static_cast<size_t>(db_staff_count);
  std::vector<uint8_t> bad = bytes;
  bad[4 + 1] = 2;  // a dispute byte other than 0 or 1
  EXPECT_FALSE(copy.read_entry(bad.data(), bad.size()));
  bad = bytes;
  const int32_t beyond = db_club_count;
  std::memcpy(&bad[records + 4], &beyond, 4);
  EXPECT_FALSE(copy.read_entry(bad.data(), bad.size()));
  bad = bytes;
  const int32_t many = db_staff_count + 1;
  std::memcpy(&bad[records - 4], &many, 4);
  EXPECT_FALSE(copy.read_entry(bad.data(), bad.size()));
  EXPECT_EQ(copy.save_bytes(), bytes);
}

}  // namespace
