// The stadium manager: Stadium.tmp read back byte for byte and refused when damaged, the booking
// sweep, the position walk of the host list, the venue rules of national stadiums and the crowds.
#include "code/club/stadium_manager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "code/comp/fixture.h"
#include "code/database/club_staff.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/database/small_world.h"
#include "tests/support/test_env.h"

namespace {

constexpr int GROUNDS = 40;

// Nation 0 ("England") has 40 grounds in its capital, ground 0 its national stadium, capacities
// falling with the index; nation 1 ("Finland") and nation 2 ("Wales") a national stadium each
// (grounds 38 and 39, moved to their own cities). Clubs 0-3 play in nation 0, club c at ground c+1.
class StadiumWorld : public ::testing::Test {
 protected:
  StadiumWorld()
      : world_(test::SmallWorld::Sizes{.nations = 4, .clubs = 8, .comps = 2, .cities = 4, .stadiums = GROUNDS}),
        temp_("KZ3_TEMP", working_.path().c_str()) {
    saved_today_ = current_date;
    current_date = DATE::from_day_month_year(1, 7, 2001);
    for (int c = 0; c < 4; ++c) {
      db_cities[c].nation = &world_.nation(c);
      db_cities[c].coord1 = c;
    }
    for (int s = 0; s < GROUNDS; ++s) {
      STADIUM& ground = db_stadiums[s];
      std::snprintf(ground.name, sizeof ground.name, "Ground %d", s);
      ground.city = &db_cities[0];
      ground.capacity = 60000 - 1000 * s;
    }
    named_index::ENGLAND = 0;
    named_index::FINLAND = 1;
    named_index::WALES = 2;
    world_.nation(0).national_stadium = &db_stadiums[0];
    db_stadiums[38].city = &db_cities[1];
    world_.nation(1).national_stadium = &db_stadiums[38];
    db_stadiums[39].city = &db_cities[2];
    world_.nation(2).national_stadium = &db_stadiums[39];
    for (int c = 0; c < 4; ++c) {
      world_.club(c).nation = &world_.nation(0);
      world_.club(c).stadium = &db_stadiums[c + 1];
    }
    utils_seed_random(33);
    test::take_message_boxes();
  }
  ~StadiumWorld() override {
    current_date = saved_today_;
    closed_english_stadium = -1;
    test::take_message_boxes();
  }

  FIXTURE fixture(int home, int away, int comp) {
    FIXTURE f;
    f.home = &world_.club(home);
    f.away = &world_.club(away);
    f.home_id = home;
    f.away_id = away;
    f.comp = &db_club_comps[comp];
    f.comp_id = comp;
    fixture_set_date(&f, current_date);
    return f;
  }

  test::SmallWorld world_;
  test::TempFolder working_;
  test::ScopedEnv temp_;
  DATE saved_today_;
};

TEST_F(StadiumWorld, StadiumTmpReadsBackByteForByte) {
  STADIUM_MANAGER manager;
  ASSERT_EQ(manager.host_count(), GROUNDS);
  ASSERT_TRUE(manager.book(&db_stadiums[5], current_date));
  ASSERT_TRUE(manager.book(&db_stadiums[2], current_date.add_days(3)));
  const std::vector<uint8_t> bytes = manager.save_bytes();
  EXPECT_EQ(bytes.size(), 4 + 4 + 2 * 12 + 4 + 4 + 1 + GROUNDS * 16 + 4u);
  ASSERT_EQ(manager.save(), 1);
  // A loaded game reads the working file back.
  STADIUM_MANAGER loaded;
  EXPECT_EQ(loaded.save_bytes(), bytes);
  EXPECT_FALSE(loaded.is_free(&db_stadiums[5], current_date));
  EXPECT_TRUE(loaded.is_free(&db_stadiums[5], current_date.add_days(1)));
  EXPECT_TRUE(test::take_message_boxes().empty());
}

// A ground that grows after the list was sorted stands out of capacity order within its nation:
// the saved list still reads back as it was.
TEST_F(StadiumWorld, AGroundThatGrewAfterTheSortStillLoads) {
  STADIUM_MANAGER manager;
  int32_t i = 0;
  while (i + 1 < manager.host_count() && manager.host(i).nation_id != manager.host(i + 1).nation_id) ++i;
  ASSERT_LT(i + 1, manager.host_count());
  STADIUM* grown = manager.host(i + 1).stadium;
  grown->capacity = manager.host(i).stadium->capacity + 1000;
  const std::vector<uint8_t> bytes = manager.save_bytes();
  STADIUM_MANAGER loaded;
  ASSERT_TRUE(loaded.load_bytes(bytes.data(), bytes.size()));
  EXPECT_EQ(loaded.save_bytes(), bytes);
}

TEST_F(StadiumWorld, DamagedStadiumTmpIsRefused) {
  STADIUM_MANAGER manager;
  manager.book(&db_stadiums[5], current_date);
  manager.book(&db_stadiums[6], current_date);
  const std::vector<uint8_t> bytes = manager.save_bytes();
  const size_t hosts_at = 8 + 2 * 12;
  auto set_int = [](std::vector<uint8_t>& b, size_t at, int32_t value) { std::memcpy(&b[at], &value, 4); };
  const std::vector<std::pair<const char*, std::function<void(std::vector<uint8_t>&)>>> damages = {
      {"more bookings than room", [&](std::vector<uint8_t>& b) { set_int(b, 0, 1); }},
      {"a booking of no ground", [&](std::vector<uint8_t>& b) { set_int(b, 8, GROUNDS); }},
      {"bookings out of order", [&](std::vector<uint8_t>& b) { set_int(b, 8, 9); }},
      {"a host of no ground", [&](std::vector<uint8_t>& b) { set_int(b, hosts_at + 9 + 12, GROUNDS + 5); }},
      {"an unknown order", [&](std::vector<uint8_t>& b) { b[hosts_at + 8] = 4; }},
      {"a closed stadium of no ground", [&](std::vector<uint8_t>& b) { set_int(b, b.size() - 4, GROUNDS); }},
      {"a byte short", [](std::vector<uint8_t>& b) { b.pop_back(); }},
      {"a byte more", [](std::vector<uint8_t>& b) { b.push_back(0); }},
      {"a count beyond the file", [&](std::vector<uint8_t>& b) { set_int(b, hosts_at + 4, 1000000); }},
  };
  for (const auto& [what, apply] : damages) {
    std::vector<uint8_t> bad = bytes;
    apply(bad);
    STADIUM_MANAGER probe;
    EXPECT_FALSE(probe.load_bytes(bad.data(), bad.size())) << what;
    EXPECT_EQ(probe.save_bytes().size(), bytes.size() - 24) << what;  // unchanged: no bookings
  }
  // A damaged working file: the error box, and the game starts the grounds afresh.
  std::vector<uint8_t> bad = bytes;
  bad[hosts_at + 8] = 9;
  test::write_file(working_.file(STADIUM_FILE_NAME), bad);
  STADIUM_MANAGER fresh;
  EXPECT_EQ(fresh.booking_count(), 0);
  EXPECT_EQ(fresh.host_count(), GROUNDS);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

TEST_F(StadiumWorld, TheSweepKeepsTodaysAndLaterBookings) {
  STADIUM_MANAGER manager;
  const DATE today = DATE::from_day_of_year(30, 2001);
  manager.book(&db_stadiums[3], today.add_days(-1));
  manager.book(&db_stadiums[4], today);
  manager.book(&db_stadiums[5], today.add_days(1));
  current_date = today;
  manager.process_day(today);
  ASSERT_EQ(manager.booking_count(), 2);
  EXPECT_EQ(manager.booking(0).stadium_id, 4);
  EXPECT_EQ(manager.booking(1).stadium_id, 5);
}

TEST_F(StadiumWorld, PositionClassesWalkEveryNinthFreeGround) {
  STADIUM_MANAGER manager;
  const DATE day = current_date;
  // The national stadium takes no position: positions 0, 9, 18 and 27 are grounds 1, 10, 19, 28.
  EXPECT_EQ(manager.choose_host_stadium(0x40, nullptr, &world_.nation(0), day, nullptr, nullptr, nullptr),
            &db_stadiums[1]);
  EXPECT_EQ(manager.choose_host_stadium(0x40, nullptr, &world_.nation(0), day, nullptr, nullptr, nullptr),
            &db_stadiums[10]);
  EXPECT_EQ(manager.choose_host_stadium(0x80, nullptr, &world_.nation(0), day, nullptr, nullptr, nullptr),
            &db_stadiums[2]);
  EXPECT_FALSE(manager.is_free(&db_stadiums[1], day));
  EXPECT_FALSE(manager.is_free(&db_stadiums[10], day));
}

TEST_F(StadiumWorld, NationalStadiumsOfFinlandAndEngland) {
  STADIUM_MANAGER manager;
  named_index::EUROPEAN_CHAMPIONS_CUP = 1;
  CLUB& finnish = world_.club(1);
  finnish.nation = &world_.nation(1);
  finnish.stadium->capacity = 15000;
  FIXTURE tie = fixture(1, 2, 1);
  tie.stage_index = 0;
  EXPECT_EQ(manager.set_fixture_venue(VENUE_HOME, &tie, -1), &db_stadiums[38]);
  EXPECT_EQ(tie.reserved, 1);
  FIXTURE second = fixture(1, 3, 1);
  second.stage_index = 0;
  EXPECT_EQ(manager.set_fixture_venue(VENUE_HOME, &second, -1), finnish.stadium);  // already booked
  EXPECT_EQ(second.reserved, 0);
  // Before 2003 England's national stadium is closed: its national fixtures go to Wales's.
  current_date = DATE::from_day_month_year(1, 7, 2002);
  manager.process_day(current_date);
  EXPECT_EQ(world_.nation(0).national_stadium, nullptr);
  EXPECT_EQ(world_.national_side(0).stadium, nullptr);
  FIXTURE final = fixture(0, 2, 0);
  db_club_comps[0].nation = &world_.nation(0);
  EXPECT_EQ(manager.set_fixture_venue(VENUE_NATIONAL, &final, -1), &db_stadiums[39]);
  // It reopens on 1 July 2003 with 90,000 places, all seated.
  current_date = DATE::from_day_month_year(1, 6, 2003);
  manager.process_day(current_date);
  EXPECT_EQ(world_.nation(0).national_stadium, &db_stadiums[0]);
  EXPECT_EQ(world_.national_side(0).stadium, &db_stadiums[0]);
  EXPECT_EQ(db_stadiums[0].capacity, 90000);
  EXPECT_EQ(db_stadiums[0].seated_capacity, 90000);
  EXPECT_EQ(closed_english_stadium, -1);
}

TEST_F(StadiumWorld, CrowdsFromNothingAndDerbies) {
  STADIUM_MANAGER manager;
  // No average crowds at all: a handful of people, drawn.
  world_.club(0).attendance = world_.club(1).attendance = 0;
  FIXTURE empty = fixture(0, 1, 0);
  empty.stadium = nullptr;
  utils_seed_random(5);
  ATTENDANCE crowd{};
  const int32_t total = manager.attendance(&empty, &crowd);
  utils_seed_random(5);
  const int32_t home = utils_random(50) + 1;
  const int32_t away = utils_random(15) + 1;
  int32_t want = home + away - utils_random(50);
  if (want < 0) want = utils_random(150) + 45;
  EXPECT_EQ(total, want);
  EXPECT_EQ(crowd.home, home);
  EXPECT_EQ(crowd.away, away);
  // A rival at home: the home crowd grows by half.
  world_.club(0).attendance = world_.club(1).attendance = 4000;
  world_.club(1).stadium = &db_stadiums[38];  // another city
  manager.attendance(&empty, &crowd);
  const int32_t plain = crowd.home;
  world_.club(0).rival_clubs[0] = &world_.club(1);
  manager.attendance(&empty, &crowd);
  EXPECT_EQ(crowd.home, static_cast<int32_t>(plain * 1.5));
  EXPECT_EQ(manager.attendance(nullptr, nullptr), 15000);
}

TEST_F(StadiumWorld, FarAwaySupportersTravelLessThanNearerOnes) {
  FIXTURE f = fixture(0, 1, 0);
  world_.club(1).nation = &world_.nation(1);
  db_cities[2].coord1 = 6;
  db_cities[3].coord1 = 12;
  const double nearer = stadium_travel_factor(&f, &db_cities[0], &db_cities[2], 10);
  const double farther = stadium_travel_factor(&f, &db_cities[0], &db_cities[3], 10);
  EXPECT_NEAR(nearer, 0.2 * 0.2, 1e-9);
  EXPECT_DOUBLE_EQ(farther, 0.03);
  EXPECT_DOUBLE_EQ(stadium_travel_factor(&f, &db_cities[0], &db_cities[0], 10), 1.0);
}

}  // namespace
