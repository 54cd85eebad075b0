#include "code/database/new_game_database.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code/database/database_load.h"
#include "code/database/database_save.h"
#include "code/database/db_files.h"
#include "code/database/db_stream.h"
#include "code/database/db_tables.h"
#include "code/database/name_ranges.h"
#include "code/database/named_indexes.h"
#include "code/database/size_selection.h"
#include "code/staff_runtime.h"
#include "framework/utils.h"
#include "framework/zipdir.h"
#include "tests/code/database/db_fixture.h"
#include "tests/support/test_env.h"
#include "tools/world/world.h"

namespace {

// The sample world (small) in a folder of its own; each test loads it into a private working
// folder and frees it at the end.
class NewGameTest : public ::testing::Test {
 protected:
  NewGameTest() : working_env_("KZ3_TEMP", working_.path().c_str()) {
    test::take_message_boxes();
    utils_seed_random(2024);
  }
  ~NewGameTest() override {
    database_free();
    database_free_name_ranges();
    staff_runtime_free();
    named_indexes_reset();
  }

  static void SetUpTestSuite() {
    world_ = new test::TempFolder;
    std::string error;
    ASSERT_TRUE(world::world_generate({world::WORLD_SMALL, 2001}, world_->path(), error)) << error;
  }
  static void TearDownTestSuite() {
    delete world_;
    world_ = nullptr;
  }

  // Loads the world with the leagues of a few nations played.
  static void load_world() {
    ASSERT_TRUE(database_load_from_folder(world_->path().c_str()));
    using namespace named_index;
    for (int32_t nation : {ENGLAND, ITALY, SPAIN}) db_nations[nation].flags = 2;
    for (int32_t nation : {SCOTLAND, BRAZIL, NORWAY}) db_nations[nation].flags = 1;
  }

  static test::TempFolder* world_;
  test::TempFolder working_;
  test::ScopedEnv working_env_;
};
test::TempFolder* NewGameTest::world_ = nullptr;

const DATE FIRST_DAY = DATE::from_day_month_year(1, 6, 2001);

template <class RECORD>
bool links_into(const RECORD* link, const RECORD* table, int32_t count) {
  return !link || (link >= table && link < table + count);
}

// Every link of the people and clubs points into its table, and every id is its position.
void expect_consistent_tables() {
  auto staff_ok = [](const STAFF* link) { return links_into(link, db_staff, db_staff_count); };
  auto club_ok = [](const CLUB* link) { return links_into(link, db_clubs, db_club_count); };
  for (int32_t i = 0; i < db_club_count; ++i) {
    const CLUB& club = db_clubs[i];
    ASSERT_EQ(club.id, i);
    bool ok = staff_ok(club.chairman) && staff_ok(club.manager) &&
              staff_ok(club.assistant_manager);
    for (const STAFF* p : club.squad) ok = ok && staff_ok(p);
    for (const STAFF* p : club.selected) ok = ok && staff_ok(p);
    for (const STAFF* p : club.coaches) ok = ok && staff_ok(p);
    for (const STAFF* p : club.scouts) ok = ok && staff_ok(p);
    for (const STAFF* p : club.physios) ok = ok && staff_ok(p);
    for (const STAFF* p : club.directors) ok = ok && staff_ok(p);
    for (const STAFF* p : club.favoured_staff) ok = ok && staff_ok(p);
    for (const STAFF* p : club.disliked_staff) ok = ok && staff_ok(p);
    for (const CLUB* c : club.rival_clubs) ok = ok && club_ok(c);
    ASSERT_TRUE(ok) << "club " << i;
  }
  for (int32_t i = 0; i < db_staff_count; ++i) {
    const STAFF& p = db_staff[i];
    ASSERT_EQ(p.id, i);
    ASSERT_TRUE(club_ok(p.club) && club_ok(p.national_side)) << "person " << i;
    ASSERT_TRUE(links_into(p.player, db_players, db_player_count)) << "person " << i;
    ASSERT_TRUE(links_into(p.non_player, db_non_players, db_non_player_count)) << "person " << i;
    ASSERT_TRUE(links_into(p.preferences, db_staff_preferences, db_staff_preferences_count));
    if (p.player) {
      ASSERT_EQ(p.player->id, p.player - db_players);
    }
  }
  for (int32_t i = 0; i < db_non_player_count; ++i) {
    ASSERT_EQ(db_non_players[i].id, i);
    for (const STAFF* p : db_non_players[i].staff_links) ASSERT_TRUE(staff_ok(p));
  }
  for (int32_t i = 0; i < db_staff_preferences_count; ++i) {
    const STAFF_PREFERENCES& prefs = db_staff_preferences[i];
    for (const STAFF* p : prefs.favoured_staff) ASSERT_TRUE(staff_ok(p));
    for (const STAFF* p : prefs.disliked_staff) ASSERT_TRUE(staff_ok(p));
    for (const CLUB* c : prefs.favoured_clubs) ASSERT_TRUE(club_ok(c));
    for (const CLUB* c : prefs.disliked_clubs) ASSERT_TRUE(club_ok(c));
  }
  for (int32_t i = 0; i < db_staff_history_count; ++i) {
    ASSERT_TRUE(staff_ok(db_staff_history[i].staff) && club_ok(db_staff_history[i].club));
  }
  for (int32_t i = 0; i < db_club_comp_history_count; ++i) {
    const COMP_HISTORY& h = db_club_comp_history[i];
    ASSERT_TRUE(club_ok(h.first_placed) && club_ok(h.second_placed) && club_ok(h.third_placed) &&
                club_ok(h.fourth_placed));
  }
}

bool natural(uint8_t rating) { return rating == 20; }

// Every person is named; every player has a natural position, side and foot, a current ability
// within his potential and reputations in steps of 50.
void expect_initialised_people() {
  for (int32_t i = 0; i < db_staff_count - DB_HUMAN_MANAGERS; ++i) {
    const STAFF& p = db_staff[i];
    SCOPED_TRACE(i);
    ASSERT_NE(p.record_state, 0);
    ASSERT_TRUE(p.first_name && p.second_name && p.common_name);
    ASSERT_TRUE(p.first_name->text[0] || p.second_name->text[0] || p.common_name->text[0]);
    ASSERT_NE(p.nation, nullptr);
    if (!p.player) continue;
    const PLAYER& pl = *p.player;
    bool position = false;
    for (uint8_t rating : {pl.goalkeeper, pl.sweeper, pl.defender, pl.defensive_midfielder,
                           pl.midfielder, pl.attacking_midfielder, pl.attacker, pl.wing_back}) {
      position = position || natural(rating);
    }
    ASSERT_TRUE(position);
    ASSERT_TRUE(natural(pl.goalkeeper) || natural(pl.left_side) || natural(pl.right_side) ||
                natural(pl.centre));
    ASSERT_TRUE(natural(pl.left_foot) || natural(pl.right_foot));
    ASSERT_GE(pl.current_ability, 1);
    ASSERT_LE(pl.current_ability, pl.potential_ability);
    ASSERT_LE(pl.potential_ability, 200);
    for (int16_t reputation : {pl.home_reputation, pl.current_reputation, pl.world_reputation}) {
      ASSERT_GE(reputation, 50);
      ASSERT_EQ(reputation % 50, 0);
    }
  }
  for (int32_t h = 0; h < DB_HUMAN_MANAGERS; ++h) {
    EXPECT_EQ(db_staff[db_staff_count - DB_HUMAN_MANAGERS + h].record_state, 0);
  }
}

// The tables written with one file per table, for comparing two databases.
std::vector<std::string> tables_in(const test::TempFolder& folder) {
  DB_INDEX index = test::small_world_index(false);
  EXPECT_TRUE(db_write_tables(*db_folder_location(folder.path()), index));
  std::vector<std::string> files;
  for (const DB_DIRECTORY_ENTRY& entry : index.directory) {
    files.push_back(test::file_bytes(folder.path(), entry.file_name));
  }
  return files;
}

// The file of the first table that differs, with the position of its first difference; "" when
// the tables are the same.
std::string first_difference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  DB_INDEX index = test::small_world_index(false);
  for (size_t t = 0; t < a.size() && t < b.size(); ++t) {
    if (a[t] == b[t]) continue;
    size_t at = 0;
    while (at < a[t].size() && at < b[t].size() && a[t][at] == b[t][at]) ++at;
    return std::string(index.directory[t].file_name) + " at byte " + std::to_string(at) +
           " of " + std::to_string(a[t].size()) + "/" + std::to_string(b[t].size());
  }
  return a.size() == b.size() ? "" : "table count";
}

TEST_F(NewGameTest, EverySizeCutsInitialisesSavesAndLoadsBackIdentical) {
  int32_t clubs[3] = {}, people[3] = {};
  const uint8_t sizes[3] = {DB_SIZE_MINIMUM, DB_SIZE_NORMAL, DB_SIZE_MAXIMUM};
  for (int s = 0; s < 3; ++s) {
    SCOPED_TRACE(static_cast<int>(sizes[s]));
    load_world();
    int32_t loaded_staff = db_staff_count;
    ASSERT_TRUE(database_new_game(world_->path().c_str(), sizes[s], FIRST_DAY));
    EXPECT_TRUE(test::take_message_boxes().empty());
    clubs[s] = db_club_count;
    people[s] = db_staff_count;
    EXPECT_LT(db_staff_count, loaded_staff);
    expect_consistent_tables();
    expect_initialised_people();
    EXPECT_EQ(static_cast<int32_t>(db_club_remap.size()), db_club_count);

    test::TempFolder before, after;
    std::vector<std::string> saved = tables_in(before);
    std::string archive = working_.file("game.sav");
    ASSERT_TRUE(database_save_to_archive(archive.c_str(), ZIP_TYPE_SAVED_GAME, ZIP_VERSION_PACKED));
    database_free();
    ASSERT_TRUE(database_load_from_archive(archive.c_str()));
    EXPECT_EQ(first_difference(tables_in(after), saved), "");
    std::remove(archive.c_str());
    database_free();
    database_free_name_ranges();
  }
  EXPECT_LT(clubs[0], clubs[1]);
  EXPECT_LT(clubs[1], clubs[2]);
  EXPECT_LT(people[0], people[1]);
  EXPECT_LT(people[1], people[2]);
}

}  // namespace
