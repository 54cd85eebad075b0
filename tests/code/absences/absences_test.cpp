// The absences: who goes and comes back when, the guards on sending a player away, the releases of
// a player without a contract, the Evening review of every due entry, the headline's choice by
// staff id, and awol.dat read back byte for byte with its damage refused.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "code/absences/awol_manager.h"
#include "code/absences/conduct.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/news/news_item.h"
#include "code/news/news_text.h"
#include "framework/comp_text.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/people/people_world.h"

namespace {

class Absences : public ::testing::Test {
 protected:
  void SetUp() override {
    current_date = DATE::from_day_of_year(100, 2002);
    utils_seed_random(11);
    ASSERT_TRUE(awol_create(nullptr));
  }
  void TearDown() override { awol_free(); }
  STAFF& player(int n, int club = 0) { return world.squad_player(n, club, n % 50); }
  void evening_on(int day) {
    current_date = DATE::from_day_of_year(static_cast<int16_t>(day), 2002);
    awol_manager->daily_update();
  }
  test::PeopleWorld world;
};

// The market keeps players' reputations over the night: a cut for his conduct tells it of him.
TEST_F(Absences, AReputationCutForConductIsToldToTheMarket) {
  static const STAFF* heard = nullptr;
  heard = nullptr;
  game_services.staff_reputations_changed = [](const STAFF* p) { heard = p; };
  STAFF& p = player(3);
  p.player->world_reputation = 5000;
  conduct_cut_reputations(&p, 100);
  EXPECT_EQ(heard, &p);
  game_services.staff_reputations_changed = nullptr;
}

TEST_F(Absences, AnAbsenteeComesBackTheEveningAfterHisReturnDateAndEveryoneDueComesBackTogether) {
  STAFF& a = player(1);
  STAFF& b = player(2);
  awol_manager->send_awol(&a, nullptr, AWOL_PLAIN);
  awol_manager->send_awol(&b, nullptr, AWOL_AFTER_LEAVE);
  ASSERT_EQ(awol_manager->absentees().size(), 2u);
  const DATE a_back = awol_manager->absentees()[0].return_date;
  const int a_days = a_back.days_since(current_date);
  const int b_days = awol_manager->absentees()[1].return_date.days_since(current_date);
  EXPECT_GE(a_days, 21);
  EXPECT_LE(a_days, 170);
  EXPECT_GE(b_days, 2);
  EXPECT_LE(b_days, 32);
  // Both given the same return date: both are back on the evening after it.
  awol_manager->send_awol(&a, nullptr, AWOL_PLAIN);  // already away: nothing changes
  ASSERT_EQ(awol_manager->absentees().size(), 2u);
  const_cast<AWOL_ENTRY&>(awol_manager->absentees()[1]).return_date = a_back;
  evening_on(a_back.day);
  EXPECT_TRUE(awol_manager->is_awol(&a));
  EXPECT_TRUE(awol_manager->is_awol(&b));
  evening_on(a_back.day + 1);
  EXPECT_FALSE(awol_manager->is_awol(&a));
  EXPECT_FALSE(awol_manager->is_awol(&b));
  EXPECT_TRUE(awol_manager->absentees().empty());
}

TEST_F(Absences, ASecondSendingOfAnAbsenteeChangesNothingAndNonPlayersAreNeverSent) {
  STAFF& a = player(1);
  awol_manager->send_awol(&a, nullptr, AWOL_PLAIN);
  const PLAYER before = *a.player;
  const auto entries = awol_manager->absentees().size();
  awol_manager->send_awol(&a, nullptr, AWOL_REFUSED_MOVE);
  EXPECT_EQ(awol_manager->absentees().size(), entries);
  EXPECT_EQ(std::memcmp(&before, a.player, sizeof before), 0);
  STAFF& coach = world.world_.make_non_player(world.person(5));
  awol_manager->send_awol(&coach, nullptr, AWOL_PLAIN);
  awol_manager->send_awol(nullptr, nullptr, AWOL_PLAIN);
  EXPECT_FALSE(awol_manager->is_awol(&coach));
  EXPECT_EQ(awol_manager->absentees().size(), entries);
}

TEST_F(Absences, AReleasedAbsenteeIsNoLongerAwayOnTheNextFullCheck) {
  STAFF& a = player(1);
  awol_manager->send_awol(&a, nullptr, AWOL_PLAIN);
  world.contract(1).club_id = -1;  // released
  EXPECT_TRUE(awol_manager->is_awol(&a, true));
  EXPECT_FALSE(awol_manager->is_awol(&a));
  EXPECT_FALSE(awol_manager->is_awol(&a, true));
  EXPECT_TRUE(awol_manager->absentees().empty());
}

TEST_F(Absences, EveryMissedSessionAWeekOldIsReviewedTheSameEvening) {
  std::vector<STAFF*> players;
  for (int n = 1; n <= 6; ++n) {
    STAFF& p = player(n);
    // Professional players who are not tempted to stay away again.
    p.professionalism = 20;
    p.temperament = 20;
    players.push_back(&p);
    awol_manager->miss_training(&p);
    EXPECT_TRUE(awol_manager->is_missing_training(&p));
  }
  ASSERT_EQ(awol_manager->absences().size(), 6u);
  EXPECT_EQ(awol_manager->absences()[0].kind, ABSENCE_MISSED_TRAINING);
  evening_on(107);  // the start plus 7 days is not yet before today
  EXPECT_EQ(awol_manager->absences().size(), 6u);
  evening_on(108);
  int still = 0;
  for (STAFF* p : players) still += awol_manager->is_missing_training(p) ? 1 : 0;
  // Whoever misses again has a fresh entry of today.
  for (const ABSENCE_ENTRY& e : awol_manager->absences()) EXPECT_EQ(e.started.day, 108);
  EXPECT_EQ(static_cast<size_t>(still), awol_manager->absences().size());
}

TEST_F(Absences, AFitnessWorryIsKeptWithItsOwnKind) {
  STAFF& p = player(3);
  awol_manager->fitness_worry(&p, &world.club(0));
  ASSERT_EQ(awol_manager->worries().size(), 1u);
  EXPECT_EQ(awol_manager->worries()[0].kind, ABSENCE_FITNESS_WORRY);
  EXPECT_TRUE(awol_manager->has_fitness_worry(&p));
}

TEST_F(Absences, TheAbsenceHeadlineDependsOnTheStaffId) {
  struct CASE {
    int32_t id;
    int32_t kind;
    const char* words;
  };
  const CASE cases[] = {{9, AWOL_NEWS_ABSENT, "misses training"},
                        {10, AWOL_NEWS_ABSENT, "goes AWOL"},
                        {9, AWOL_NEWS_TRANSFER_ROW, "in transfer row"},
                        {10, AWOL_NEWS_TRANSFER_ROW, "misses training"},
                        {11, AWOL_NEWS_TRANSFER_ROW, "goes AWOL"},
                        {11, AWOL_NEWS_LEAVE, "fails to return from leave"}};
  for (const CASE& c : cases) {
    STAFF& p = player(c.id);
    NEWS_ITEM item(3013, 0);
    item.parameters[0] = c.id;
    item.parameters[1] = p.first_name ? p.first_name->id : -1;
    item.parameters[2] = p.second_name ? p.second_name->id : -1;
    item.parameters[3] = p.common_name ? p.common_name->id : -1;
    item.parameters[4] = item.parameters[5] = 0;
    item.parameters[6] = c.kind;
    item.parameters[8] = -1;
    COMP_TEXT out;
    ASSERT_EQ(news_text(&item, &world.world_.human_manager(0), &out, 0, 0), 1);
    EXPECT_NE(std::strstr(out.text(), c.words), nullptr) << c.id << " " << out.text();
    ASSERT_EQ(news_text(&item, &world.world_.human_manager(0), &out, 1, 0), 1);
    EXPECT_GT(std::strlen(out.text()), 20u);
  }
}

TEST_F(Absences, TheEntryReadsBackByteForByteAndRefusesDamage) {
  STAFF& a = player(1);
  STAFF& b = player(2);
  awol_manager->send_awol(&a, nullptr, AWOL_PLAIN);
  awol_manager->miss_training(&b);
  awol_manager->fitness_worry(&b, &world.club(0));
  const std::vector<uint8_t> bytes = awol_manager->save_bytes();
  AWOL_MANAGER copy(nullptr);
  ASSERT_TRUE(copy.read_entry(bytes.data(), bytes.size(), 254025));
  EXPECT_EQ(copy.save_bytes(), bytes);
  // An older save has no fitness worries: the same bytes without them.
  std::vector<uint8_t> old(bytes.begin(), bytes.end() - 4 - 17);
  ASSERT_TRUE(copy.read_entry(old.data(), old.size(), AWOL_NO_WORRIES_VERSION));
  EXPECT_TRUE(copy.worries().empty());
  EXPECT_FALSE(copy.read_entry(bytes.data(), bytes.size(), AWOL_NO_WORRIES_VERSION));
  const std::vector<uint8_t> kept = copy.save_bytes();
  // Damage: a staff count not the game's, an id beyond the table, a count larger than the bytes.
  const size_t first_list = 4 + static_cast<size_t>(db_staff_count);
  std::vector<uint8_t> bad = bytes;
  bad[0] ^= 1;
  EXPECT_FALSE(copy.read_entry(bad.data(), bad.size(), 254025));
  bad = bytes;
  const int32_t beyond = db_staff_count;
  std::memcpy(&bad[first_list + 4], &beyond, 4);
  EXPECT_FALSE(copy.read_entry(bad.data(), bad.size(), 254025));
  bad = bytes;
  const int32_t huge = 0x7fffffff;
  std::memcpy(&bad[first_list], &huge, 4);
  EXPECT_FALSE(copy.read_entry(bad.data(), bad.size(), 254025));
  // Refused entries leave what was read before.
  EXPECT_EQ(copy.save_bytes(), kept);
}

}  // namespace
