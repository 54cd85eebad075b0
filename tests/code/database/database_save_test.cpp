// Saving the database into a game's archive and loading it back: shared files, failed saves,
// tables without an entry, dropped history and the name files.
#include "code/database/database_save.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "code/database/database_load.h"
#include "code/database/db_files.h"
#include "code/database/db_stream.h"
#include "framework/message_box.h"
#include "framework/zipdir.h"
#include "platform/files.h"
#include "tests/code/database/db_fixture.h"
#include "tests/support/test_env.h"

namespace {

class DatabaseSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::take_message_boxes();
    platform::remove_file(archive_);
  }
  void TearDown() override { database_free(); }

  // Writes the small world with the directory to the data folder and loads it as stored.
  void load_world(DB_INDEX index) {
    test::build_small_world();
    ASSERT_TRUE(db_write_tables(*db_folder_location(data_.path()), index));
    db_tables_free();
    ASSERT_TRUE(db_load_tables(*db_folder_location(data_.path())));
  }

  // The loaded tables written with one file per table, for comparing two databases.
  std::string tables_in(const test::TempFolder& folder) {
    DB_INDEX index = test::small_world_index(false);
    EXPECT_TRUE(db_write_tables(*db_folder_location(folder.path()), index));
    std::string all;
    for (const DB_DIRECTORY_ENTRY& entry : index.directory) {
      all += std::string(entry.file_name) + ":" + test::file_bytes(folder.path(), entry.file_name);
    }
    return all;
  }

  bool entry_exists(const char* name) {
    ZIP_HANDLE* handle = zopen(archive_.c_str(), name, ZIP_MODE_READ, 0, 0);
    bool found = handle != nullptr;
    zclose(&handle);
    return found;
  }

  test::TempFolder data_, work_;
  std::string archive_ = work_.file("game.sav");
};

TEST_F(DatabaseSaveTest, SavedGameLoadsBackWithTheSameRecordsAndASavedIndex) {
  struct CASE {
    bool shared_people;
    int version;
    std::vector<const char*> people_entries;
  };
  const CASE cases[] = {
      {false, ZIP_VERSION_PLAIN, {"staff.dat", "preferences.dat", "nonplayer.dat", "player.dat"}},
      {true, ZIP_VERSION_PACKED, {"people.dat", "Preferences.dat", "nonplayer.dat", "player.dat"}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.shared_people);
    platform::remove_file(archive_);
    load_world(test::small_world_index(c.shared_people));
    db_club_remap = {3, 2, 1, 0, 4, 5, 6, 7, 8, 9};
    db_name_language = 4;
    test::TempFolder before, after;
    std::string saved = tables_in(before);

    ASSERT_TRUE(database_save_to_archive(archive_.c_str(), ZIP_TYPE_SAVED_GAME, c.version));
    EXPECT_TRUE(test::take_message_boxes().empty());
    EXPECT_EQ(zipdir_archive_type(archive_.c_str()), ZIP_TYPE_SAVED_GAME);
    // The people tables of one file get an entry each.
    for (const char* name : c.people_entries) EXPECT_TRUE(entry_exists(name)) << name;

    db_tables_free();
    DB_INDEX index;
    ASSERT_TRUE(db_load_tables(*db_archive_location(archive_, 0, 0), &index));
    EXPECT_EQ(tables_in(after), saved);
    EXPECT_EQ(index.saved, 1);
    EXPECT_EQ(index.club_remap, (std::vector<int32_t>{3, 2, 1, 0, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(index.name_language, 4);
    // The directory lists the tables in the order they were saved.
    EXPECT_EQ(test::copy_of(index.directory[0].type), DB_TYPE_CONTINENTS);
    EXPECT_EQ(test::copy_of(index.directory[17].type), DB_TYPE_STAFF);
    EXPECT_EQ(test::copy_of(index.directory[18].type), DB_TYPE_PREFERENCES);
    EXPECT_EQ(test::copy_of(index.directory[21].type), DB_TYPE_STAFF_HISTORY);
  }
}

TEST_F(DatabaseSaveTest, TablesSharingAFileAreStoredInOneEntry) {
  DB_INDEX index = test::small_world_index(false);
  // Names, clubs and histories share files in the data folder; the preferences are listed as the
  // older type 8.
  for (DB_DIRECTORY_ENTRY& entry : index.directory) {
    const char* shared = nullptr;
    if (entry.type >= DB_TYPE_FIRST_NAMES && entry.type <= DB_TYPE_COMMON_NAMES) shared = "NAMES.DAT";
    if (entry.type == DB_TYPE_CLUBS || entry.type == DB_TYPE_NATIONAL_SIDES) shared = "clubs.dat";
    if (entry.type == DB_TYPE_STAFF_HISTORY || entry.type == DB_TYPE_CLUB_COMP_HISTORY)
      shared = "history.dat";
    if (shared) std::snprintf(entry.file_name, sizeof(entry.file_name), "%s", shared);
  }
  load_world(index);
  for (DB_DIRECTORY_ENTRY& entry : db_directory) {
    if (entry.type == DB_TYPE_PREFERENCES) entry.type = DB_TYPE_OLD_PREFERENCES;
  }
  test::TempFolder before, after;
  std::string saved = tables_in(before);
  ASSERT_TRUE(database_save_to_archive(archive_.c_str(), ZIP_TYPE_QUICK_START, ZIP_VERSION_PACKED));
  EXPECT_TRUE(entry_exists("NAMES.DAT"));
  EXPECT_TRUE(entry_exists("history.dat"));

  db_tables_free();
  DB_INDEX loaded;
  ASSERT_TRUE(db_load_tables(*db_archive_location(archive_, 0, 0), &loaded));
  EXPECT_EQ(tables_in(after), saved);
  ASSERT_NE(db_index_entry(loaded, DB_TYPE_PREFERENCES), nullptr);
  const DB_DIRECTORY_ENTRY* second_names = db_index_entry(loaded, DB_TYPE_SECOND_NAMES);
  ASSERT_NE(second_names, nullptr);
  EXPECT_STREQ(second_names->file_name, "NAMES.DAT");
  EXPECT_EQ(second_names->offset, 5 * static_cast<int32_t>(sizeof(NAME_ENTRY)));
}

TEST_F(DatabaseSaveTest, FailedSaveLeavesTheTablesAsTheyWere) {
  load_world(test::small_world_index(true));
  // A squad place beyond the staff count (a record the game added later) keeps its link: the last
  // loaded record stands for it, left out of the count.
  --db_staff_count;
  db_clubs[0].squad[10] = &db_staff[db_staff_count];
  std::vector<CLUB> clubs(db_clubs, db_clubs + db_club_count);
  std::vector<STAFF> staff(db_staff, db_staff + db_staff_count);
  // The archive already holds an entry of a table's name: that entry cannot be made.
  ZIP_HANDLE* handle =
      zopen(archive_.c_str(), "nation.dat", ZIP_MODE_APPEND, ZIP_TYPE_SAVED_GAME, ZIP_VERSION_PLAIN);
  ASSERT_NE(handle, nullptr);
  ASSERT_EQ(zwrite("x", 1, 1, handle), 1);
  ASSERT_EQ(zclose(&handle), 0);

  EXPECT_FALSE(database_save_to_archive(archive_.c_str(), ZIP_TYPE_SAVED_GAME, ZIP_VERSION_PLAIN));
  EXPECT_EQ(std::memcmp(clubs.data(), db_clubs, clubs.size() * sizeof(CLUB)), 0);
  EXPECT_EQ(std::memcmp(staff.data(), db_staff, staff.size() * sizeof(STAFF)), 0);
  EXPECT_FALSE(entry_exists("index.dat"));
}

TEST_F(DatabaseSaveTest, TableWithoutDirectoryEntryIsReportedAndLeftOut) {
  load_world(test::small_world_index(false));
  for (DB_DIRECTORY_ENTRY& entry : db_directory) {
    if (entry.type == DB_TYPE_OFFICIALS) entry.type = DB_TYPE_CONTINENTS;  // a second continents
  }
  ASSERT_TRUE(database_save_to_archive(archive_.c_str(), ZIP_TYPE_SAVED_GAME, ZIP_VERSION_PLAIN));
  EXPECT_EQ(test::take_message_boxes(),
            std::vector<std::string>{"Error: " + error_report_text("Database.cpp", 4174)});
  db_tables_free();
  ASSERT_TRUE(db_load_tables(*db_archive_location(archive_, 0, 0)));
  EXPECT_EQ(db_officials, nullptr);
  EXPECT_EQ(db_club_count, test::SMALL_CLUBS + 2 * test::SMALL_NATIONS);
}

TEST_F(DatabaseSaveTest, DroppedHistoryKeepsAnEmptyEntryAndNameFilesAreAdded) {
  load_world(test::small_world_index(false));
  db_table_drop(DB_STAFF_HISTORY);
  test::write_file(work_.file("eng.lng"), "english names");
  test::write_file(work_.file("fra.lng"), "noms");
  test::ScopedEnv temp("KZ3_TEMP", work_.path().c_str());
  ASSERT_TRUE(database_save_to_archive(archive_.c_str(), ZIP_TYPE_SAVED_GAME, ZIP_VERSION_PACKED));
  EXPECT_TRUE(entry_exists("eng.lng"));
  EXPECT_TRUE(entry_exists("fra.lng"));
  EXPECT_FALSE(entry_exists("staff_history.dat"));

  db_tables_free();
  DB_INDEX loaded;
  ASSERT_TRUE(db_load_tables(*db_archive_location(archive_, 0, 0), &loaded));
  const DB_DIRECTORY_ENTRY* history = db_index_entry(loaded, DB_TYPE_STAFF_HISTORY);
  ASSERT_NE(history, nullptr);
  EXPECT_EQ(test::copy_of(history->count), 0);
  EXPECT_EQ(db_staff_history_count, 0);
}

}  // namespace
