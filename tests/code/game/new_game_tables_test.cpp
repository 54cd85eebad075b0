// The run-time records and club figures a new game fills in: settling values, joining dates,
// empty links, and the crowds, reputation, ground flag and rating of clubs that have none.
#include "code/game/new_game_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/game/game.h"
#include "code/database/staff_runtime.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/support/test_env.h"

namespace {

// Two nations (England first), three clubs and their national sides, four players.
class NewGameTablesTest : public ::testing::Test {
 protected:
  NewGameTablesTest() : saved_date_(current_date), saved_start_(game_start_date) {
    DB_TABLE_SIZES sizes;
    sizes.nations = 2;
    sizes.clubs = 3;
    sizes.national_sides = 4;
    sizes.staff = 4;
    sizes.players = 4;
    EXPECT_TRUE(db_tables_allocate(sizes));
    named_indexes_reset();
    named_index::ENGLAND = 0;
    for (int32_t n = 0; n < db_nation_count; ++n) db_nations[n].id = n;
    for (int32_t c = 0; c < db_club_count; ++c) {
      db_clubs[c].id = c;
      db_clubs[c].nation = &db_nations[c % 2];
    }
    for (int32_t s = 0; s < db_staff_count; ++s) {
      db_staff[s].id = s;
      db_staff[s].player = &db_players[s];
      db_staff[s].club = &db_clubs[1];
      db_staff[s].nation = &db_nations[1];
      db_staff[s].adaptability = 10;
      db_players[s].current_ability = 200;
    }
    current_date = DATE::from_day_month_year(1, 0, 2001);
    game_start_date = DATE::from_day_month_year(14, 6, 2001);
    EXPECT_TRUE(staff_runtime_allocate(db_staff_count));
    utils_seed_random(5);
  }
  ~NewGameTablesTest() override {
    staff_runtime_free();
    db_tables_free();
    named_indexes_reset();
    current_date = saved_date_;
    game_start_date = saved_start_;
  }
  static void joined_days_before(int32_t staff, int days) {
    db_staff[staff].club_joined = current_date.subtract_days(static_cast<int16_t>(days));
  }
  DATE saved_date_, saved_start_;
};

TEST_F(NewGameTablesTest, SettlingValuesAndRecords) {
  joined_days_before(0, 100);  // 26 - 5 - random(5): 17 to 21
  joined_days_before(1, 400);  // past 415 - 10 x 10: settled
  joined_days_before(2, 300);  // 21 - 5 - random(5), capped at 15% of 60
  db_players[2].current_ability = 60;
  db_staff[2].nation = nullptr;
  db_staff[3].club_joined = DATE::from_day_month_year(1, 7, 2001);  // after the start date
  db_staff[3].national_joined = DATE::from_day_month_year(1, 7, 2001);
  db_staff[3].club = nullptr;  // without a club: no settling
  new_game_fill_staff_runtime();

  EXPECT_GE(db_staff_runtime[0].settling, 17);
  EXPECT_LE(db_staff_runtime[0].settling, 21);
  EXPECT_EQ(db_staff_runtime[1].settling, 0);
  EXPECT_EQ(db_staff_runtime[2].settling, 9);
  EXPECT_EQ(db_staff[2].nation, &db_nations[0]);  // a settling player without a nation is English
  EXPECT_EQ(db_staff[0].nation, &db_nations[1]);
  EXPECT_EQ(db_staff_runtime[3].settling, 0);
  EXPECT_EQ(db_staff[3].club_joined, game_start_date);
  EXPECT_EQ(db_staff[3].national_joined, game_start_date);
  for (int32_t s = 0; s < db_staff_count; ++s) {
    const STAFF_RUNTIME& r = db_staff_runtime[s];
    EXPECT_EQ(test::copy_of(r.main_contract), -1);
    EXPECT_EQ(test::copy_of(r.loan_contract), -1);
    for (int e = 0; e < 5; ++e) EXPECT_EQ(test::copy_of(r.entries[e].id), -1);
    for (int b = 0; b < 2; ++b)
      for (int l = 0; l < 5; ++l) EXPECT_EQ(test::copy_of(r.links[b][l]), -1);
  }
}

TEST_F(NewGameTablesTest, ClubsAndTheirSquads) {
  db_clubs[2].continental_comp = 7;
  db_clubs[2].squad[3] = &db_staff[0];
  db_staff[0].club = nullptr;
  db_clubs[2].squad[4] = &db_staff[1];  // already at club 1: stays
  new_game_prepare_clubs();
  EXPECT_EQ(db_clubs[2].continental_comp, -1);
  EXPECT_EQ(db_staff[0].club, &db_clubs[2]);
  EXPECT_EQ(db_staff[1].club, &db_clubs[1]);
}

TEST_F(NewGameTablesTest, ClubFigures) {
  struct CASE {
    const char* name;
    int16_t reputation;
    int32_t attendance, minimum, maximum;  // the club's own, 0 for none
    uint8_t rating;
    int32_t want_attendance, want_minimum, want_maximum_floor;
    uint8_t want_rating, want_ground;
  } const cases[] = {
      // clubs: r x r / 2000 (250), r x r / 10000 (75), r x r / 1000 (12500) + random(7500)
      {"Brightwell Rovers", 6000, 0, 0, 0, 0, 18000, 3600, 36000, 12, 0},
      {"Wimbleford Athletic", 1000, 0, -5, 0, 25, 500, 100, 12500, 2, 0},
      {"Brigand Town", 100, 900, 80, 20000, 20, 900, 80, 20000, 20, 1},
      // national sides: r x r / 1000 (250), r x r / 3350 (750), r x r / 500 (3250)
      {"Brighton", 9000, 0, 0, 0, 21, 81000, 24179, 162000, 18, 0},
      {"Wimbledon", 500, 0, 0, 0, 0, 250, 750, 3250, 1, 0},
      {"Anyland", 3000, 0, 0, 0, 7, 9000, 2686, 18000, 7, 1},
  };
  for (int c = 0; c < 6; ++c) {
    const CASE& k = cases[c];
    CLUB& club = db_clubs[c];
    std::snprintf(club.name, sizeof club.name, "%s", k.name);
    club.reputation = k.reputation;
    club.attendance = k.attendance;
    club.minimum_attendance = k.minimum;
    club.maximum_attendance = k.maximum;
    club.training_facilities = k.rating;
  }
  db_clubs[6].reputation = 0;  // no reputation: one from 1 to 4000
  new_game_club_figures();
  for (int c = 0; c < 6; ++c) {
    const CASE& k = cases[c];
    const CLUB& club = db_clubs[c];
    EXPECT_EQ(club.attendance, k.want_attendance) << k.name;
    EXPECT_EQ(club.minimum_attendance, k.want_minimum) << k.name;
    EXPECT_GE(club.maximum_attendance, k.want_maximum_floor) << k.name;
    EXPECT_LT(club.maximum_attendance, k.want_maximum_floor + (k.maximum ? 1 : 7500)) << k.name;
    EXPECT_EQ(club.training_facilities, k.want_rating) << k.name;
    EXPECT_EQ(club.owns_stadium, k.want_ground) << k.name;
  }
  EXPECT_GE(db_clubs[6].reputation, 1);
  EXPECT_LE(db_clubs[6].reputation, 4000);
  const int32_t r = db_clubs[6].reputation;
  EXPECT_EQ(db_clubs[6].attendance, std::max(r * r / 1000, 250));
}

}  // namespace
