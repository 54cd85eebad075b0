// Loading the sample, the shipped and a saved database: added records, named indexes, translated
// names, halved reputations, and refusals of a wrongly shaped database or a missing index.
#include "code/database/database_load.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "code/database/db_files.h"
#include "code/database/db_stream.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "framework/zipdir.h"
#include "platform/files.h"
#include "tests/support/test_env.h"
#include "tests/support/world_fixture.h"

namespace {

std::string index_box(int code) { return "Error: " + error_report_text("index.cpp", code); }

// A private working folder for the copied name files; the database is freed at the end.
class LoadTest : public ::testing::Test {
 protected:
  LoadTest() : working_env_("KZ3_TEMP", working_.path().c_str()) {}
  ~LoadTest() override {
    database_free();
    named_indexes_reset();
  }

  // The sample world's tables as stored, changed by `change`, written to a folder of their own.
  std::string changed_world(void (*change)()) {
    DB_INDEX index;
    EXPECT_TRUE(db_load_tables(*db_folder_location(test::small_world_folder()), &index));
    change();
    EXPECT_TRUE(db_write_tables(*db_folder_location(changed_.path()), index));
    db_tables_free();
    return changed_.path();
  }

  static DB_INDEX world_index() {
    DB_INDEX index;
    EXPECT_TRUE(db_index_read(*db_folder_location(test::small_world_folder()), index));
    return index;
  }
  static int32_t stored(const DB_INDEX& index, int32_t type) {
    const DB_DIRECTORY_ENTRY* entry = db_index_entry(index, type);
    return entry ? entry->count : -1;
  }

  test::TempFolder working_;
  test::TempFolder changed_;
  test::ScopedEnv working_env_;
};

// The generated world's folder, for helpers outside the fixture.
struct LoadTestWorld : LoadTest {
  static std::string folder() { return test::small_world_folder(); }
};

// The values of every named index, kind by kind in list order.
std::vector<int32_t> named_index_values() {
  std::vector<int32_t> values;
  for (int kind = 0; kind < NAMED_INDEX_KINDS; ++kind) {
    for (int32_t n = 0; n < named_index_count(static_cast<NAMED_INDEX_KIND>(kind)); ++n) {
      values.push_back(*named_index_at(static_cast<NAMED_INDEX_KIND>(kind), n, nullptr, nullptr));
    }
  }
  return values;
}

TEST_F(LoadTest, TheSampleWorldLoadsWithItsAddedRecordsAndEveryNamedIndex) {
  test::take_message_boxes();
  ASSERT_TRUE(database_load_from_folder(test::small_world_folder().c_str()));
  EXPECT_TRUE(test::take_message_boxes().empty());
  const DB_INDEX index = world_index();
  const int32_t added = DB_SPARE_STAFF + DB_HUMAN_MANAGERS;
  EXPECT_EQ(db_staff_count, stored(index, DB_TYPE_STAFF) + added);
  EXPECT_EQ(db_non_player_count, stored(index, DB_TYPE_NON_PLAYERS) + added);
  EXPECT_EQ(db_player_count, stored(index, DB_TYPE_PLAYERS));
  EXPECT_EQ(db_staff_preferences_count, stored(index, DB_TYPE_PREFERENCES) + DB_HUMAN_MANAGERS);
  EXPECT_EQ(db_first_name_count, stored(index, DB_TYPE_FIRST_NAMES) + DB_HUMAN_MANAGERS);
  EXPECT_EQ(db_second_name_count, stored(index, DB_TYPE_SECOND_NAMES) + DB_HUMAN_MANAGERS);
  EXPECT_EQ(db_common_name_count, stored(index, DB_TYPE_COMMON_NAMES) + DB_HUMAN_MANAGERS);
  EXPECT_EQ(db_comp_count, stored(index, DB_TYPE_CLUB_COMPS) + stored(index, DB_TYPE_NATION_COMPS) +
                               DB_SPARE_COMPS);
  EXPECT_EQ(db_club_count, stored(index, DB_TYPE_CLUBS) + stored(index, DB_TYPE_NATIONAL_SIDES));
  EXPECT_EQ(db_spare_comp_count, DB_SPARE_COMPS);
  EXPECT_EQ(db_added_count, DB_HUMAN_MANAGERS);
  EXPECT_EQ(db_name_language, 0);

  // The human managers: the last records, each with its own blank names, non-player and
  // preferences records.
  for (int32_t k = 0; k < DB_HUMAN_MANAGERS; ++k) {
    const STAFF& human = db_staff[db_staff_count - DB_HUMAN_MANAGERS + k];
    const int32_t slot = k - DB_HUMAN_MANAGERS;
    EXPECT_EQ(human.first_name, &db_first_names[db_first_name_count + slot]);
    EXPECT_EQ(human.second_name, &db_second_names[db_second_name_count + slot]);
    EXPECT_EQ(human.common_name, &db_common_names[db_common_name_count + slot]);
    EXPECT_EQ(human.non_player, &db_non_players[db_non_player_count + slot]);
    EXPECT_EQ(human.preferences, &db_staff_preferences[db_staff_preferences_count + slot]);
    EXPECT_EQ(human.record_state, 0);
    EXPECT_STREQ(human.common_name->text, "");
    EXPECT_EQ(human.common_name->popularity, 1);
    EXPECT_EQ(test::copy_of(human.common_name->nation), -1);
    EXPECT_EQ(human.club, nullptr);
  }
  // A spare person with its paired spare non-player record, and a spare competition.
  const STAFF& spare = db_staff[stored(index, DB_TYPE_STAFF) + 5];
  EXPECT_EQ(spare.record_state, RECORD_FREE_SPARE);
  EXPECT_EQ(spare.id, stored(index, DB_TYPE_STAFF) + 5);
  EXPECT_EQ(spare.age, 1971);
  EXPECT_EQ(spare.non_player, &db_non_players[stored(index, DB_TYPE_NON_PLAYERS) + 5]);
  EXPECT_EQ(spare.birth_date, DATE());
  const CLUB_COMP& friendly = db_club_comps[db_comp_count - 1];
  EXPECT_EQ(friendly.id, db_comp_count - 1);
  EXPECT_STREQ(friendly.name, "");

  // Every named index is found; a new game's second sides have half the main side's reputation.
  EXPECT_EQ(named_indexes_missing_count(), 0);
  for (int kind = 0; kind < NAMED_INDEX_KINDS; ++kind) {
    for (int32_t n = 0; n < named_index_count(static_cast<NAMED_INDEX_KIND>(kind)); ++n) {
      const char* key = nullptr;
      bool reported = false;
      int32_t value = *named_index_at(static_cast<NAMED_INDEX_KIND>(kind), n, &key, &reported);
      if (reported) {
        EXPECT_GE(value, 0) << key;
      }
    }
  }
  EXPECT_EQ(named_index::BURMA, -1);
  EXPECT_STREQ(db_nations[named_index::ENGLAND].name, "England");
  for (int32_t n = 0; n < db_nation_count; ++n) {
    EXPECT_EQ(db_clubs[db_second_national_side_id(n)].reputation,
              db_clubs[db_main_national_side_id(n)].reputation / 2);
  }
  EXPECT_TRUE(utils_file_exists(working_.file("eng.lng").c_str()));
  EXPECT_EQ(transfer_system_change, DATE::from_day_of_year(242, 2001));  // 31 August 2001
}

// The full world the build ships beside the programs loads as cleanly as the small one.
TEST_F(LoadTest, TheShippedFullWorldLoadsWithEveryNamedIndex) {
  const std::string shipped = std::string(KZ_GAME_DIR) + "/data";
  test::take_message_boxes();
  ASSERT_TRUE(database_load_from_folder(shipped.c_str()));
  EXPECT_TRUE(test::take_message_boxes().empty());
  EXPECT_EQ(named_indexes_missing_count(), 0);
  EXPECT_GT(db_club_count, 3000);
  EXPECT_GT(db_staff_count, 100000);
}

// Also run under the leak checker (tests/CMakeLists.txt): a load, a free and a second load, then
// the last free, leave nothing allocated.
TEST_F(LoadTest, LoadFreeAndLoadAgain) {
  ASSERT_TRUE(database_load_from_folder(test::small_world_folder().c_str()));
  const int32_t staff = db_staff_count;
  const std::vector<int32_t> indexes = named_index_values();
  database_free();
  EXPECT_EQ(db_staff, nullptr);
  EXPECT_EQ(db_clubs, nullptr);
  EXPECT_EQ(db_staff_count, 0);
  EXPECT_EQ(db_name_language, -1);
  EXPECT_FALSE(utils_file_exists(working_.file("eng.lng").c_str()));
  ASSERT_TRUE(database_load_from_folder(test::small_world_folder().c_str()));
  EXPECT_EQ(db_staff_count, staff);
  EXPECT_EQ(named_index_values(), indexes);
}

// A saved game's database already holds the human managers' records and the spare competitions:
// loading it adds none of them, reads its stored spare competitions and keeps its reputations.
TEST_F(LoadTest, ASavedDatabaseLoadsFromItsArchiveAsSaved) {
  ASSERT_TRUE(database_load_from_folder(test::small_world_folder().c_str()));
  std::strcpy(db_club_comps[db_comp_count - 1].name, "Summer Trophy");
  db_clubs[db_second_national_side_id(0)].reputation = 777;
  const int32_t staff = db_staff_count, names = db_first_name_count, comps = db_comp_count;
  const int32_t preferences = db_staff_preferences_count, non_players = db_non_player_count;
  DB_INDEX index = world_index();
  index.saved = 1;
  index.added_count = DB_HUMAN_MANAGERS;
  index.spare_comp_count = DB_SPARE_COMPS;
  const std::string archive = changed_.file("game.sav");
  ASSERT_TRUE(db_write_tables(*db_archive_location(archive, 22, 4), index));
  ASSERT_TRUE(zipdir_pack_matching(archive.c_str(), working_.path().c_str(), "*.lng", 22, 4));

  ASSERT_TRUE(database_load_from_archive(archive.c_str()));
  EXPECT_EQ(db_staff_count, staff);
  EXPECT_EQ(db_non_player_count, non_players);
  EXPECT_EQ(db_staff_preferences_count, preferences);
  EXPECT_EQ(db_first_name_count, names);
  EXPECT_EQ(db_comp_count, comps);
  EXPECT_EQ(db_added_count, DB_HUMAN_MANAGERS);
  EXPECT_STREQ(db_club_comps[db_comp_count - 1].name, "Summer Trophy");
  EXPECT_EQ(db_clubs[db_second_national_side_id(0)].reputation, 777);
  EXPECT_EQ(named_indexes_missing_count(), 0);
  EXPECT_TRUE(utils_file_exists(working_.file("eng.lng").c_str()));
}

// Saves the loaded database into an archive as a game whose records hold Italian names: every
// nation and club record renamed, with a club remap that gives Arsenal's place the shipped club
// record of Chelsea. With `names_file` the archive carries the name-language files.
void save_translated(const std::string& archive, const std::string& working, bool names_file) {
  const int32_t arsenal = named_index::ARSENAL, chelsea = named_index::CHELSEA;
  for (int32_t n = 0; n < db_nation_count; ++n) std::snprintf(db_nations[n].name, 51, "N%d", n);
  for (int32_t c = 0; c < db_club_count; ++c) std::snprintf(db_clubs[c].name, 51, "C%d", c);
  DB_INDEX index;
  EXPECT_TRUE(db_index_read(*db_folder_location(LoadTestWorld::folder()), index));
  index.saved = 1;
  index.added_count = DB_HUMAN_MANAGERS;
  index.spare_comp_count = DB_SPARE_COMPS;
  index.name_language = 4;
  index.has_club_remap = true;
  index.club_remap.resize(static_cast<size_t>(db_club_count));
  for (int32_t c = 0; c < db_club_count; ++c) index.club_remap[static_cast<size_t>(c)] = c;
  index.club_remap[static_cast<size_t>(arsenal)] = chelsea;
  index.club_remap[static_cast<size_t>(chelsea)] = arsenal + 1;  // another club's record
  EXPECT_TRUE(db_write_tables(*db_archive_location(archive, 22, 4), index));
  if (names_file) {
    EXPECT_TRUE(zipdir_pack_matching(archive.c_str(), working.c_str(), "*.lng", 22, 4));
  }
}

TEST_F(LoadTest, TranslatedNamesAreMatchedByTheirEnglishNamesThroughTheClubRemap) {
  ASSERT_TRUE(database_load_from_folder(test::small_world_folder().c_str()));
  const int32_t arsenal = named_index::ARSENAL, england = named_index::ENGLAND;
  const std::string with_names = changed_.file("italian.sav");
  const std::string without_names = changed_.file("bare.sav");
  save_translated(with_names, working_.path(), true);
  save_translated(without_names, working_.path(), false);

  test::take_message_boxes();
  ASSERT_TRUE(database_load_from_archive(with_names.c_str()));
  EXPECT_EQ(db_name_language, 4);
  EXPECT_EQ(named_index::ENGLAND, england);
  EXPECT_EQ(named_index::CHELSEA, arsenal);  // the place that the remap leads to Chelsea's name
  ASSERT_EQ(named_indexes_missing_count(), 1);
  EXPECT_STREQ(named_indexes_missing(0), "ARSENAL");
  EXPECT_EQ(test::take_message_boxes(), std::vector<std::string>{index_box(5773)});

  // Without the names files the records' own (translated) names are matched: every nation and
  // club index is missing, and one box says so.
  ASSERT_TRUE(database_load_from_archive(without_names.c_str()));
  EXPECT_EQ(named_index::ENGLAND, -1);
  EXPECT_EQ(named_index::ARSENAL, -1);
  EXPECT_GE(named_indexes_missing_count(), 209 + 308);
  EXPECT_EQ(test::take_message_boxes(), std::vector<std::string>{index_box(5773)});
}

void weaken_the_first_national_side() { db_clubs[db_main_national_side_id(0)].reputation = 1; }

// Half of a main side's reputation of 1 is 1 for the second side, as a stored 0 reads back: a game
// saved at once loads with the reputations it had.
TEST_F(LoadTest, AHalvedReputationNeverFallsToZero) {
  const std::string folder = changed_world(weaken_the_first_national_side);
  ASSERT_TRUE(database_load_from_folder(folder.c_str()));
  EXPECT_EQ(db_clubs[db_second_national_side_id(0)].reputation, 1);
}

// The sample world with its index.dat changed: the tables stay as they are stored.
std::string world_with_index(const test::TempFolder& folder, void (*change)(DB_INDEX&)) {
  std::vector<platform::DirectoryEntry> entries;
  EXPECT_TRUE(platform::list_folder(test::small_world_folder(), entries));
  for (const platform::DirectoryEntry& entry : entries) {
    if (entry.is_folder) continue;
    utils_copy_file((test::small_world_folder() + "/" + entry.name).c_str(),
                    folder.file(entry.name).c_str());
  }
  DB_INDEX index;
  EXPECT_TRUE(db_index_read(*db_folder_location(folder.path()), index));
  change(index);
  EXPECT_TRUE(db_index_write(*db_folder_location(folder.path()), index));
  return folder.path();
}

DB_DIRECTORY_ENTRY& entry_of(DB_INDEX& index, int32_t type) {
  for (DB_DIRECTORY_ENTRY& entry : index.directory) {
    if (entry.type == type) return entry;
  }
  ADD_FAILURE() << "no entry of type " << type;
  return index.directory[0];
}

// A club table whose national sides are not two per nation, or a directory without a table the
// game needs, is refused before anything is read: the national sides would be looked for among
// the ordinary clubs or before the table.
TEST_F(LoadTest, ADatabaseOfTheWrongShapeIsRefused) {
  struct Case {
    const char* what;
    void (*change)(DB_INDEX&);
  };
  const Case cases[] = {
      {"national sides one short",
       [](DB_INDEX& i) { entry_of(i, DB_TYPE_NATIONAL_SIDES).count -= 1; }},
      {"fewer nations than the national sides are for",
       [](DB_INDEX& i) { entry_of(i, DB_TYPE_NATIONS).count -= 1; }},
      {"a club table smaller than two sides per nation",
       [](DB_INDEX& i) {
         entry_of(i, DB_TYPE_NATIONAL_SIDES).count = 0;
         entry_of(i, DB_TYPE_CLUBS).count = 1;
       }},
      {"no clubs", [](DB_INDEX& i) { entry_of(i, DB_TYPE_CLUBS).type = DB_TYPE_OLD_PREFERENCES; }},
      {"no national sides",
       [](DB_INDEX& i) { entry_of(i, DB_TYPE_NATIONAL_SIDES).type = DB_TYPE_OLD_PREFERENCES; }},
      {"no nations", [](DB_INDEX& i) { entry_of(i, DB_TYPE_NATIONS).type = DB_TYPE_OLD_PREFERENCES; }},
      {"no staff", [](DB_INDEX& i) { entry_of(i, DB_TYPE_STAFF).type = DB_TYPE_OLD_PREFERENCES; }},
      {"no players",
       [](DB_INDEX& i) { entry_of(i, DB_TYPE_PLAYERS).type = DB_TYPE_OLD_PREFERENCES; }},
      {"no club competitions",
       [](DB_INDEX& i) { entry_of(i, DB_TYPE_CLUB_COMPS).type = DB_TYPE_OLD_PREFERENCES; }},
      {"no nation competitions",
       [](DB_INDEX& i) { entry_of(i, DB_TYPE_NATION_COMPS).type = DB_TYPE_OLD_PREFERENCES; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempFolder folder;
    EXPECT_FALSE(database_load_from_folder(world_with_index(folder, c.change).c_str()));
    database_free();
  }
  test::TempFolder unchanged;
  EXPECT_TRUE(database_load_from_folder(world_with_index(unchanged, [](DB_INDEX&) {}).c_str()));
}

void rename_england() {
  for (int32_t n = 0; n < db_nation_count; ++n) {
    if (std::strcmp(db_nations[n].name, "England") == 0) std::strcpy(db_nations[n].name, "Englund");
  }
}

TEST_F(LoadTest, AMissingNamedIndexIsReportedWithItsCode) {
  const std::string folder = changed_world(rename_england);
  test::take_message_boxes();
  ASSERT_TRUE(database_load_from_folder(folder.c_str()));
  ASSERT_EQ(named_indexes_missing_count(), 1);
  EXPECT_STREQ(named_indexes_missing(0), "ENGLAND");
  EXPECT_EQ(named_index::ENGLAND, -1);
  EXPECT_EQ(test::take_message_boxes(), std::vector<std::string>{index_box(5773)});
}

void lose_the_italian_super_cup() {
  for (int32_t c = 0; c < db_comp_count; ++c) {
    if (std::strcmp(db_club_comps[c].name, "italian c1 super cup") == 0) {
      std::strcpy(db_club_comps[c].name, "italian super cup c1");
    }
  }
  for (int32_t n = 0; n < db_nation_count; ++n) {
    if (std::strcmp(db_nations[n].name, "Italy") == 0) db_nations[n].flags = 2;
  }
}

TEST_F(LoadTest, AMissingFatalIndexEndsTheProgramWhileItsNationPlays) {
  const std::string folder = changed_world(lose_the_italian_super_cup);
  EXPECT_EXIT(database_load_from_folder(folder.c_str()), ::testing::ExitedWithCode(255),
              error_report_text("index.cpp", 2493));
}

}  // namespace
