// Loading a small hand-built database: the people repaired after a load, an old staff table
// turned into staff and preferences records, and the files that make a load fail.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "code/database/database_load.h"
#include "code/database/db_files.h"
#include "code/database/db_stream.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "framework/message_box.h"
#include "tests/code/database/db_fixture.h"
#include "tests/support/test_env.h"

namespace {

class SmallLoadTest : public ::testing::Test {
 protected:
  SmallLoadTest() : working_env_("KZ3_TEMP", working_.path().c_str()) {}
  ~SmallLoadTest() override {
    database_free();
    named_indexes_reset();
  }
  // Writes the small world after `change` has changed its tables; returns the index as written.
  DB_INDEX write(void (*change)() = nullptr) {
    test::build_small_world();
    if (change) change();
    DB_INDEX index = test::small_world_index();
    EXPECT_TRUE(db_write_tables(*db_folder_location(folder_.path()), index));
    db_tables_free();
    return index;
  }
  bool load() { return database_load_from_folder(folder_.path().c_str()); }
  std::string file(const char* name) { return folder_.file(name); }

  test::TempFolder working_;
  test::TempFolder folder_;
  test::ScopedEnv working_env_;
};

// People of the small world (all at club 0) given the faults the repair mends.
void give_faults() {
  CLUB& club = db_clubs[0];
  STAFF* s = db_staff;
  // 0, a pure player: a national manager and a player/manager without non-playing data, goals
  // without caps.
  s[0].national_side = &db_nation_clubs[1];
  s[0].national_job = JOB_MANAGER;
  db_nation_clubs[1].manager = &s[0];
  s[0].club_job = JOB_PLAYER_MANAGER;
  s[0].international_goals = 3;
  // 1: no first and no common name; caps and goals.
  s[1].first_name = nullptr;
  s[1].common_name = nullptr;
  s[1].international_goals = 4;
  // 2: at an extinct club, with a national job but no national side.
  db_clubs[3].nation = nullptr;
  club.squad[2] = nullptr;
  db_clubs[3].squad[0] = &s[2];
  s[2].club = &db_clubs[3];
  s[2].national_job = JOB_PLAYER_ASSISTANT_MANAGER;
  // 3, player and non-player: a reserve manager, and a national coach.
  s[3].club_job = JOB_RESERVE_MANAGER;
  s[3].national_side = &db_nation_clubs[2];
  s[3].national_job = JOB_COACH;
  db_nation_clubs[2].coaches[0] = &s[3];
  // 4, non-player: unattached since 1990.
  club.manager = nullptr;
  s[4].club = nullptr;
  s[4].club_job = JOB_NONE;
  s[4].club_joined = DATE::from_day_of_year(5, 1990);
  // 5, non-player: a player without playing data.
  club.chairman = nullptr;
  s[5].club_job = JOB_PLAYER;
  club.squad[5] = &s[5];
}

TEST_F(SmallLoadTest, PeopleAreRepairedAfterALoad) {
  write(give_faults);
  ASSERT_TRUE(load());
  const STAFF* s = db_staff;
  EXPECT_EQ(s[0].national_job, JOB_NONE);
  EXPECT_EQ(s[0].national_side, nullptr);
  EXPECT_EQ(db_nation_clubs[1].manager, nullptr);
  EXPECT_EQ(s[0].club_job, JOB_PLAYER);
  EXPECT_EQ(s[0].international_goals, 0);

  EXPECT_EQ(s[1].common_name, &db_common_names[0]);  // the blank common name
  ASSERT_NE(s[1].first_name, nullptr);                // no blank first name: a random one
  EXPECT_LT(s[1].first_name - db_first_names, db_first_name_count - DB_HUMAN_MANAGERS);
  EXPECT_EQ(s[1].international_goals, 4);
  EXPECT_EQ(s[1].national_job, JOB_PLAYER);

  EXPECT_EQ(s[2].club, nullptr);
  EXPECT_EQ(db_clubs[3].squad[0], nullptr);
  EXPECT_EQ(s[2].national_job, JOB_NONE);

  EXPECT_EQ(s[3].club_job, JOB_ASSISTANT_MANAGER);
  EXPECT_EQ(s[3].national_job, JOB_NONE);  // a new game: national staff jobs other than manager go
  EXPECT_EQ(s[3].national_side, nullptr);
  EXPECT_EQ(db_nation_clubs[2].coaches[0], nullptr);

  EXPECT_EQ(s[4].club_joined, DATE::from_day_month_year(1, 8, 1997));
  EXPECT_EQ(s[5].club_job, JOB_NONE);
  EXPECT_EQ(db_clubs[0].squad[5], nullptr);
  // The first club's other players are where they were.
  EXPECT_EQ(db_clubs[0].squad[0], &db_staff[0]);
  EXPECT_EQ(db_clubs[0].squad[1], &db_staff[1]);
}

TEST_F(SmallLoadTest, AnOldStaffTableBecomesStaffAndPreferences) {
  DB_INDEX index = write();
  test::build_small_world();
  test::rewrite_as_version1(folder_.path(), index, DB_TYPE_STAFF);
  db_tables_free();
  // Old directories list no preferences table of their own.
  for (DB_DIRECTORY_ENTRY& entry : index.directory) {
    if (entry.type == DB_TYPE_PREFERENCES) entry.type = DB_TYPE_OLD_PREFERENCES;
  }
  ASSERT_TRUE(db_index_write(*db_folder_location(folder_.path()), index));
  ASSERT_TRUE(load());
  ASSERT_EQ(db_staff_preferences_count, test::SMALL_STAFF + DB_HUMAN_MANAGERS);
  for (int i = 0; i < test::SMALL_STAFF; ++i) {
    EXPECT_EQ(db_staff[i].preferences, &db_staff_preferences[i]);
    EXPECT_EQ(db_staff_preferences[i].favoured_clubs[0], &db_clubs[(i + 1) % test::SMALL_CLUBS]);
  }
  EXPECT_EQ(db_staff[4].club, &db_clubs[0]);
  EXPECT_EQ(db_staff[db_staff_count - 1].preferences,
            &db_staff_preferences[db_staff_preferences_count - 1]);
  EXPECT_EQ(db_staff_preferences[db_staff_preferences_count - 1].id,
            db_staff_preferences_count - 1);
}

TEST_F(SmallLoadTest, AnOldStaffTableBesideAPreferencesTableIsRefused) {
  DB_INDEX index = write();
  test::build_small_world();
  test::rewrite_as_version1(folder_.path(), index, DB_TYPE_STAFF);
  db_tables_free();
  test::take_message_boxes();
  EXPECT_FALSE(load());
  EXPECT_EQ(test::take_message_boxes(),
            std::vector<std::string>{"Error: " + error_report_text("Database.cpp", 3975)});
}

TEST_F(SmallLoadTest, MissingOrDamagedFiles) {
  EXPECT_FALSE(load());  // no index.dat
  write();
  const std::string index_bytes = test::read_file(file("index.dat"));
  test::write_file(file("index.dat"), index_bytes.substr(0, 100));
  EXPECT_FALSE(load());
  test::write_file(file("index.dat"), index_bytes);

  // A missing staff history leaves an empty table; a missing table of another kind fails.
  std::rename(file("staff_history.dat").c_str(), file("history.old").c_str());
  ASSERT_TRUE(load());
  EXPECT_EQ(db_staff_history_count, 0);
  EXPECT_EQ(db_staff_history, nullptr);
  std::rename(file("club.dat").c_str(), file("club.old").c_str());
  EXPECT_FALSE(load());
  std::rename(file("club.old").c_str(), file("club.dat").c_str());
  EXPECT_TRUE(load());
}

}  // namespace
