// The database files read, linked and written back byte for byte: saved indexes, version-one and
// version-two tables, refused versions, missing files, and out-of-range links reported.
#include "code/database/db_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "code/database/database_load.h"
#include "code/database/db_link.h"
#include "code/database/db_stream.h"
#include "framework/message_box.h"
#include "framework/zipdir.h"
#include "platform/files.h"
#include "tests/code/database/db_fixture.h"
#include "tests/support/test_env.h"

namespace {

class DbFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { test::take_message_boxes(); }
  void TearDown() override { database_free(); }

  bool load(DB_INDEX* index = nullptr) {
    db_tables_free();
    location_ = db_folder_location(folder_.path());
    return db_load_tables(*location_, index);
  }

  // Overwrites bytes of a file of the folder.
  void patch(const std::string& name, size_t offset, const void* bytes, size_t size) {
    std::string contents = test::file_bytes(folder_.path(), name);
    ASSERT_LE(offset + size, contents.size());
    contents.replace(offset, size, static_cast<const char*>(bytes), size);
    test::write_file(folder_.path() + "/" + name, contents);
  }
  void patch_int(const std::string& name, size_t offset, int32_t value) {
    patch(name, offset, &value, sizeof(value));
  }

  test::TempFolder folder_;
  std::unique_ptr<DB_LOCATION> location_;
};

// Every file of the index written to one folder equals the same file in the other.
void expect_same_files(const std::string& a, const std::string& b, const DB_INDEX& index) {
  EXPECT_EQ(test::file_bytes(a, "index.dat"), test::file_bytes(b, "index.dat"));
  for (const DB_DIRECTORY_ENTRY& entry : index.directory) {
    std::string bytes = test::file_bytes(a, entry.file_name);
    EXPECT_FALSE(bytes.empty() && entry.count > 0) << entry.file_name;
    EXPECT_EQ(bytes, test::file_bytes(b, entry.file_name)) << entry.file_name;
  }
}

TEST_F(DbFilesTest, LoadsLinksAndWritesBackByteIdentical) {
  for (bool shared : {false, true}) {
    SCOPED_TRACE(shared ? "people in one file" : "one file per table");
    test::TempFolder copy;
    DB_INDEX written = test::write_small_world(folder_.path(), shared);
    EXPECT_EQ(test::file_bytes(folder_.path(), "index.dat").size(), 1483u);  // shipped: no rest
    DB_INDEX index;
    ASSERT_TRUE(load(&index));
    EXPECT_TRUE(test::take_message_boxes().empty());

    EXPECT_EQ(db_club_count, test::SMALL_CLUBS + 2 * test::SMALL_NATIONS);
    EXPECT_EQ(db_nation_clubs, db_clubs + test::SMALL_CLUBS);
    EXPECT_EQ(db_nation_comps, db_club_comps + test::SMALL_CLUB_COMPS);
    EXPECT_EQ(db_name_language, 0);
    EXPECT_STREQ(db_clubs[db_main_national_side_id(1)].name, "Belmar");
    EXPECT_STREQ(db_clubs[db_second_national_side_id(1)].name, "Belmar Under 21");
    // Links land on the records they name, in every kind of table.
    EXPECT_EQ(db_clubs[0].manager, &db_staff[4]);
    EXPECT_EQ(db_clubs[0].squad[3], &db_staff[3]);
    EXPECT_EQ(db_clubs[0].squad[4], nullptr);
    EXPECT_EQ(db_clubs[3].nation, &db_nations[2]);
    EXPECT_EQ(db_staff[3].player, &db_players[3]);
    EXPECT_EQ(db_staff[3].non_player, &db_non_players[0]);
    EXPECT_EQ(db_staff[0].non_player, nullptr);
    EXPECT_STREQ(db_staff[2].common_name->text, "Zeca");
    EXPECT_EQ(db_staff[1].national_side, db_nation_clubs);
    EXPECT_EQ(db_staff_preferences[5].disliked_staff[2], &db_staff[0]);
    EXPECT_EQ(db_nations[2].continent, &db_continents[1]);
    EXPECT_EQ(db_stadiums[2].nearby_stadium, &db_stadiums[0]);
    EXPECT_EQ(db_nation_comp_history[0].comp, db_nation_comps);
    EXPECT_EQ(db_nation_comp_history[0].first_placed, db_nation_clubs);
    EXPECT_EQ(db_officials[1].second_name, &db_second_names[1]);
    EXPECT_EQ(db_non_players[2].staff_links[7], &db_staff[2]);
    EXPECT_EQ(db_staff_history[2].club, &db_clubs[2]);
    EXPECT_EQ(db_nations[0].field_224[47], 0xAB);
    if (shared) {  // the people share one file, each table at its own offset
      const DB_DIRECTORY_ENTRY* players = db_index_entry(index, DB_TYPE_PLAYERS);
      EXPECT_EQ(test::copy_of(players->offset), 110 * test::SMALL_STAFF + 52 * test::SMALL_STAFF +
                                     68 * test::SMALL_NON_PLAYERS);
    }

    std::unique_ptr<DB_LOCATION> target = db_folder_location(copy.path());
    ASSERT_TRUE(db_write_tables(*target, index));
    expect_same_files(folder_.path(), copy.path(), written);
  }
}

TEST_F(DbFilesTest, SavedIndexKeepsSpareCompetitionsRemapAndLanguage) {
  test::build_small_world(3);
  DB_INDEX index = test::small_world_index();
  index.spare_comp_count = 3;
  index.added_count = DB_HUMAN_MANAGERS;
  index.saved = 1;
  index.has_club_remap = true;
  for (int i = 0; i < db_club_count; ++i) index.club_remap.push_back(100 + i);
  index.name_language = 4;
  ASSERT_TRUE(db_write_tables(*db_folder_location(folder_.path()), index));

  DB_INDEX loaded;
  ASSERT_TRUE(load(&loaded));
  EXPECT_EQ(db_comp_count, test::SMALL_CLUB_COMPS + test::SMALL_NATION_COMPS + 3);
  EXPECT_EQ(db_club_comps[db_comp_count - 1].id, db_comp_count - 1);  // read after the nation comps
  EXPECT_EQ(db_spare_comp_count, 3);
  EXPECT_EQ(db_added_count, DB_HUMAN_MANAGERS);
  EXPECT_EQ(db_name_language, 4);
  ASSERT_EQ(db_club_remap.size(), static_cast<size_t>(db_club_count));
  EXPECT_EQ(db_club_remap[2], 102);

  test::TempFolder copy;
  ASSERT_TRUE(db_write_tables(*db_folder_location(copy.path()), loaded));
  expect_same_files(folder_.path(), copy.path(), loaded);
}

TEST_F(DbFilesTest, ReadsVersionOneTables) {
  DB_INDEX index = test::write_small_world(folder_.path());
  db_clubs[1].reputation = 0;     // a reputation byte of 0 counts as 1
  db_clubs[2].reputation = 3250;  // stored as 6 steps of 500
  db_players[1].world_reputation = 200;
  for (int32_t type : {DB_TYPE_CLUBS, DB_TYPE_CLUB_COMPS, DB_TYPE_PLAYERS, DB_TYPE_NON_PLAYERS,
                       DB_TYPE_STAFF})
    test::rewrite_as_version1(folder_.path(), index, type);
  for (DB_DIRECTORY_ENTRY& entry : index.directory) {
    if (entry.type == DB_TYPE_CITIES) entry.version = 1;  // laid out as version 2
    if (entry.type == DB_TYPE_PREFERENCES) entry.type = DB_TYPE_OLD_PREFERENCES;  // never read
  }
  ASSERT_TRUE(db_index_write(*db_folder_location(folder_.path()), index));

  ASSERT_TRUE(load());
  EXPECT_TRUE(test::take_message_boxes().empty());
  EXPECT_EQ(db_clubs[0].reputation, 2000);
  EXPECT_EQ(db_clubs[1].reputation, 500);
  EXPECT_EQ(db_clubs[2].reputation, 3000);
  EXPECT_EQ(db_clubs[1].linked_club_flag, 0);  // not in version 1
  EXPECT_EQ(db_clubs[0].manager, &db_staff[4]);
  EXPECT_EQ(db_clubs[3].field_560[3], 80);
  EXPECT_STREQ(db_club_comps[1].name, "Belmarese Cup");
  EXPECT_EQ(db_club_comps[1].reputation, 14);
  EXPECT_EQ(db_club_comps[0].nation, &db_nations[0]);
  EXPECT_EQ(test::copy_of(db_players[1].world_reputation), 200);
  EXPECT_EQ(db_players[0].goalkeeper, 20);
  EXPECT_EQ(db_players[2].morale, 14);
  EXPECT_EQ(db_non_players[1].world_reputation, 121);
  EXPECT_EQ(db_non_players[1].staff_links[7], &db_staff[1]);
  EXPECT_EQ(db_non_players[1].preferred_formation, 3);
  EXPECT_STREQ(db_cities[1].name, "Belport");
  // Old staff records bring their preferences along.
  ASSERT_EQ(db_staff_preferences_count, test::SMALL_STAFF);
  EXPECT_EQ(db_staff[4].preferences, &db_staff_preferences[4]);
  EXPECT_EQ(db_staff_preferences[4].id, 4);
  EXPECT_EQ(db_staff_preferences[4].favoured_clubs[0], &db_clubs[1]);
  EXPECT_EQ(db_staff_preferences[4].disliked_staff[2], &db_staff[5]);
  EXPECT_EQ(db_staff[3].player, &db_players[3]);
  EXPECT_EQ(db_staff[3].non_player, &db_non_players[0]);
  EXPECT_EQ(db_staff[5].wage, 6000);

  // Written back, every table takes the newest layout and the preferences their own type.
  test::TempFolder copy;
  DB_INDEX rewritten = index;
  ASSERT_TRUE(db_write_tables(*db_folder_location(copy.path()), rewritten));
  ASSERT_NE(db_index_entry(rewritten, DB_TYPE_PREFERENCES), nullptr);
  EXPECT_EQ(test::copy_of(db_index_entry(rewritten, DB_TYPE_CLUBS)->version), 2);
  EXPECT_EQ(test::copy_of(db_index_entry(rewritten, DB_TYPE_CITIES)->version), 2);
  db_tables_free();
  ASSERT_TRUE(db_load_tables(*db_folder_location(copy.path())));
  EXPECT_EQ(db_staff[4].preferences->favoured_clubs[0], &db_clubs[1]);
}

TEST_F(DbFilesTest, VersionTwoClubWithoutReputationGetsOne) {
  test::write_small_world(folder_.path());
  patch("club.dat", 581 * 2 + 128, "\0\0", 2);
  ASSERT_TRUE(load());
  EXPECT_EQ(db_clubs[2].reputation, 1);
}

// A damaged save or database never ends the game: the load fails after the table's box.
TEST_F(DbFilesTest, RefusesTableVersionsItCannotReadWithTheTablesCode) {
  struct CASE {
    int32_t type;
    int32_t version;
    const char* report;
  };
  const CASE cases[] = {
      {DB_TYPE_NATIONS, 1, "Db_files.cpp 355"},
      {DB_TYPE_CONTINENTS, 2, "Db_files.cpp 300"},
      {DB_TYPE_CLUBS, 3, "Db_files.cpp 645"},
      {DB_TYPE_STAFF, 3, "Db_files.cpp 826"},
      {DB_TYPE_CITIES, 0, "Db_files.cpp 519"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.report);
    DB_INDEX index = test::write_small_world(folder_.path());
    for (DB_DIRECTORY_ENTRY& entry : index.directory) {
      if (entry.type == c.type) entry.version = c.version;
    }
    ASSERT_TRUE(db_index_write(*db_folder_location(folder_.path()), index));
    test::take_message_boxes();
    EXPECT_FALSE(load());
    const std::vector<std::string> boxes = test::take_message_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(c.report), std::string::npos) << boxes[0];
  }
}

TEST_F(DbFilesTest, IgnoresTypeEightEntries) {
  DB_INDEX index = test::write_small_world(folder_.path());
  DB_DIRECTORY_ENTRY& last = index.directory[DB_DIRECTORY_ENTRIES - 1];
  ASSERT_EQ(test::copy_of(last.type), DB_TYPE_STAFF_HISTORY);
  std::snprintf(last.file_name, sizeof(last.file_name), "missing.dat");
  last.type = DB_TYPE_OLD_PREFERENCES;
  last.count = 99;
  last.version = 7;
  ASSERT_TRUE(db_index_write(*db_folder_location(folder_.path()), index));
  ASSERT_TRUE(load());
  EXPECT_EQ(db_staff_history, nullptr);
  EXPECT_EQ(db_staff[1].preferences, &db_staff_preferences[1]);
}

TEST_F(DbFilesTest, MissingTableFiles) {
  test::write_small_world(folder_.path());
  // A name that differs in letter case is the same file.
  ASSERT_TRUE(platform::rename_path(folder_.file("nation.dat"), folder_.file("NATION.DAT")));
  // A missing history of staff or awards is dropped, whatever its count; any other missing
  // table fails the load.
  patch_int("index.dat", 8 + 67 * (DB_DIRECTORY_ENTRIES - 1) + 55, 1 << 30);
  ASSERT_TRUE(platform::remove_file(folder_.file("staff_history.dat")));
  ASSERT_TRUE(platform::remove_file(folder_.file("staff_comp_history.dat")));
  ASSERT_TRUE(load());
  EXPECT_EQ(db_staff_history, nullptr);
  EXPECT_EQ(db_staff_history_count, 0);
  EXPECT_EQ(db_staff_comp_history, nullptr);
  EXPECT_STREQ(db_nations[1].name, "Belmar");
  ASSERT_TRUE(platform::remove_file(folder_.file("club.dat")));
  EXPECT_FALSE(load());
}

TEST_F(DbFilesTest, NullsOutOfRangeLinksAndReportsThePersonsDataLinks) {
  struct CASE {
    const char* what;
    const char* file;
    size_t offset;
    int32_t index;
    std::function<bool()> nulled;  // the link is null and its neighbours are kept
    const char* report;            // the one box expected, or none
  };
  const CASE cases[] = {
      {"player", "staff.dat", 110 * 1 + 97, test::SMALL_PLAYERS,
       [] { return !db_staff[1].player && db_staff[1].preferences; }, "Database.cpp 6360"},
      {"preferences", "staff.dat", 110 * 2 + 101, test::SMALL_STAFF,
       [] { return !db_staff[2].preferences && db_staff[2].player; }, "Database.cpp 6377"},
      {"non-player", "staff.dat", 110 * 4 + 105, test::SMALL_NON_PLAYERS,
       [] { return !db_staff[4].non_player; }, "Database.cpp 6394"},
      {"last division", "club.dat", 91, test::SMALL_CLUB_COMPS + test::SMALL_NATION_COMPS,
       [] { return !db_clubs[0].last_division && db_clubs[0].division; }, nullptr},
      {"nearby stadium", "stadium.dat", 72, test::SMALL_NATIONS,
       [] { return !db_stadiums[0].nearby_stadium && db_stadiums[0].city == &db_cities[0]; },
       nullptr},
      {"squad place", "club.dat", 215 + 4 * 2, test::SMALL_STAFF,
       [] { return !db_clubs[0].squad[2] && db_clubs[0].squad[3]; }, nullptr},
      {"rival beyond the national sides", "club.dat", 179, test::SMALL_CLUBS + 6,
       [] { return !db_clubs[0].rival_clubs[0]; }, nullptr},
      {"negative index", "city.dat", 56 + 31, -7, [] { return !db_cities[1].nation; }, nullptr},
      {"common name", "staff.dat", 12, 3, [] { return !db_staff[0].common_name; }, nullptr},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    test::write_small_world(folder_.path());
    patch_int(c.file, c.offset, c.index);
    ASSERT_TRUE(load());
    EXPECT_TRUE(c.nulled());
    std::vector<std::string> boxes = test::take_message_boxes();
    if (c.report) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_NE(boxes[0].find(c.report), std::string::npos) << boxes[0];
    } else {
      EXPECT_TRUE(boxes.empty());
    }
  }
}

// Many bad links (a damaged save) give one box: the first link's report and how many there were.
TEST_F(DbFilesTest, ManyBadLinksAreReportedInOneBox) {
  test::write_small_world(folder_.path());
  patch_int("staff.dat", 110 * 1 + 97, test::SMALL_PLAYERS);      // a player
  patch_int("staff.dat", 110 * 2 + 101, test::SMALL_STAFF);       // preferences
  patch_int("staff.dat", 110 * 3 + 97, test::SMALL_PLAYERS + 5);  // another player
  ASSERT_TRUE(load());
  EXPECT_EQ(db_staff[1].player, nullptr);
  EXPECT_EQ(db_staff[3].player, nullptr);
  std::vector<std::string> boxes = test::take_message_boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "Error: " + error_report_text("Database.cpp", 6360) +
                          "\n3 damaged links were found in the database.");
}

TEST_F(DbFilesTest, RefusesDamagedIndexCleanly) {
  constexpr size_t SLOT0 = 8;                    // the first directory entry
  constexpr size_t TYPE0 = SLOT0 + 51;           // its type
  constexpr size_t COUNT0 = SLOT0 + 55;          // its record count
  constexpr size_t OFFSET1 = SLOT0 + 67 + 59;    // the second entry's offset
  struct CASE {
    const char* what;
    std::function<void(std::string&)> damage;
  };
  auto put = [](std::string& bytes, size_t at, int32_t value) {
    bytes.replace(at, 4, reinterpret_cast<const char*>(&value), 4);
  };
  const CASE cases[] = {
      {"short", [](std::string& b) { b.resize(900); }},
      {"no saved flag", [](std::string& b) { b.resize(1482); }},
      {"spare competitions above 127", [&](std::string& b) { put(b, 0, 128); }},
      {"negative spare competitions", [&](std::string& b) { put(b, 0, -1); }},
      {"added count not 0 or 16", [&](std::string& b) { put(b, 4, 5); }},
      {"negative record count", [&](std::string& b) { put(b, COUNT0, -1); }},
      {"count beyond the file", [&](std::string& b) { put(b, COUNT0, 1000000); }},
      {"offset beyond the file", [&](std::string& b) { put(b, OFFSET1, 1 << 30); }},
      {"negative offset", [&](std::string& b) { put(b, OFFSET1, -4); }},
      {"type out of range", [&](std::string& b) { put(b, TYPE0, 23); }},
      {"type given twice", [&](std::string& b) { put(b, TYPE0, DB_TYPE_OFFICIALS); }},
      {"unterminated name", [](std::string& b) { b.replace(SLOT0, 51, 51, 'a'); }},
      {"name with a folder", [](std::string& b) { b.replace(SLOT0, 13, "../club.dat\0\0", 13); }},
      {"parent folder name", [](std::string& b) { b.replace(SLOT0, 3, "..\0", 3); }},
      {"empty name", [](std::string& b) { b[SLOT0] = 0; }},
      {"saved part missing", [](std::string& b) { b[1482] = 1; }},
      {"remap of the wrong length",
       [&](std::string& b) {
         b[1482] = 1;
         b.append(460, '\0');
         b.append("\x05\0\0\0", 4);
         b.append(5 * 4 + 4, '\0');
       }},
      {"remap longer than the file",
       [&](std::string& b) {
         b[1482] = 1;
         b.append(460, '\0');
         b.append("\x0a\0\0\0", 4);
       }},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    test::write_small_world(folder_.path());
    std::string bytes = test::file_bytes(folder_.path(), "index.dat");
    c.damage(bytes);
    test::write_file(folder_.file("index.dat"), bytes);
    EXPECT_FALSE(load());
    EXPECT_TRUE(test::take_message_boxes().empty());
  }
  ASSERT_TRUE(platform::remove_file(folder_.file("index.dat")));
  EXPECT_FALSE(load());
}

TEST_F(DbFilesTest, RecordIdsArePositionsWhateverWasStored) {
  test::write_small_world(folder_.path());
  patch_int("nat_club.dat", 581 * 1, 7777);
  patch_int("nation_comp.dat", 0, -3);
  patch_int("second_names.dat", 60 * 2 + 51, 0);
  patch_int("staff.dat", 110 * 5, 1 << 30);
  ASSERT_TRUE(load());
  EXPECT_EQ(db_nation_clubs[1].id, test::SMALL_CLUBS + 1);
  EXPECT_EQ(db_nation_comps[0].id, test::SMALL_CLUB_COMPS);
  EXPECT_EQ(test::copy_of(db_second_names[2].id), 2);
  EXPECT_EQ(db_staff[5].id, 5);
}

TEST_F(DbFilesTest, ShortTableFailsTheLoad) {
  test::write_small_world(folder_.path());
  std::string bytes = test::file_bytes(folder_.path(), "staff.dat");
  bytes.resize(bytes.size() - 1);
  test::write_file(folder_.file("staff.dat"), bytes);
  EXPECT_FALSE(load());
}

TEST_F(DbFilesTest, ArchiveEntriesHoldTheTablesAsAFolderDoes) {
  for (int version : {ZIP_VERSION_PLAIN, ZIP_VERSION_PACKED}) {
    SCOPED_TRACE(version);
    DB_INDEX index = test::write_small_world(folder_.path(), true);
    // A table of no records at the very end of a shared entry, and one with an entry of its own
    // (an archive keeps no empty entry).
    db_staff_history_count = 0;
    std::snprintf(index.directory[DB_DIRECTORY_ENTRIES - 1].file_name, 51, "people.dat");
    db_staff_comp_history_count = 0;
    test::TempFolder direct, from_archive;
    DB_INDEX direct_index = index;
    ASSERT_TRUE(db_write_tables(*db_folder_location(direct.path()), direct_index));
    std::string archive = folder_.file("game.sav");
    platform::remove_file(archive);
    ASSERT_TRUE(
        db_write_tables(*db_archive_location(archive, ZIP_TYPE_SAVED_GAME, version), index));

    db_tables_free();
    DB_INDEX loaded;
    ASSERT_TRUE(db_load_tables(*db_archive_location(archive, 0, 0), &loaded));
    EXPECT_EQ(db_clubs[0].manager, &db_staff[4]);
    EXPECT_EQ(db_staff[3].player, &db_players[3]);
    EXPECT_EQ(db_staff_history_count, 0);
    ASSERT_TRUE(db_write_tables(*db_folder_location(from_archive.path()), loaded));
    expect_same_files(direct.path(), from_archive.path(), direct_index);
  }
}

}  // namespace
