// The start menus' small helpers: the file screens' filters by archive kind, the league of each
// language and the order of nations by their adjective.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "code/comp/key_nation.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/game/hooks.h"
#include "code/game/modules.h"
#include "code/screens/setup/setup_utilities.h"
#include "framework/lang_format.h"
#include "framework/zipdir.h"
#include "tests/code/screens/setup/setup_fixture.h"
#include "tests/support/test_env.h"

namespace {

using SetupUtilities = test::SetupGame;

std::string archive_of_kind(const test::TempFolder& folder, int kind) {
  const std::string path = folder.file("kind" + std::to_string(kind) + ".zip");
  ZIP_HANDLE* entry = zopen(path.c_str(), "general.dat", ZIP_MODE_APPEND, kind, ZIP_VERSION_PACKED);
  EXPECT_NE(entry, nullptr);
  EXPECT_EQ(zwrite("x", 1, 1, entry), 1);
  EXPECT_EQ(zclose(&entry), 0);
  return path;
}

TEST_F(SetupUtilities, FiltersTellSavedGamesFromQuickStartGames) {
  test::TempFolder files;
  test::write_file(files.file("plain.sav"), "not an archive");
  struct CASE {
    std::string path;
    int saved, quick_start;
  } const cases[] = {
      {archive_of_kind(files, ZIP_TYPE_SAVED_GAME), 1, 2},
      {archive_of_kind(files, ZIP_TYPE_QUICK_START), 2, 1},
      {archive_of_kind(files, ZIP_TYPE_DATABASE), 2, 2},
      {files.file("plain.sav"), 2, 2},
      {files.file("absent.sav"), 2, 2},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(game_hooks.setup_saved_game_filter(c.path.c_str()), c.saved);
    EXPECT_EQ(game_hooks.setup_quick_start_filter(c.path.c_str()), c.quick_start);
  }
  EXPECT_TRUE(test::take_message_boxes().empty());
  // A missing path is reported.
  EXPECT_EQ(is_saved_game_archive(nullptr), 2);
  EXPECT_EQ(is_quick_start_archive(""), 2);
  EXPECT_EQ(test::take_message_boxes().size(), 2u);
}

TEST_F(SetupUtilities, EachLanguagePlaysItsLeagueAlone) {
  struct CASE {
    int language;
    const char* nation;
  } const cases[] = {
      {LANGUAGE_NONE, "England"},    {LANGUAGE_ENGLISH, "England"},   {LANGUAGE_US_ENGLISH, "England"},
      {LANGUAGE_FRENCH, "France"},   {LANGUAGE_GERMAN, "Germany"},    {LANGUAGE_ITALIAN, "Italy"},
      {LANGUAGE_SPANISH, "Spain"},   {LANGUAGE_DANISH, "Denmark"},    {LANGUAGE_DUTCH, "Holland"},
      {LANGUAGE_NORWEGIAN, "Norway"}, {LANGUAGE_PORTUGUESE, "Portugal"}, {LANGUAGE_SWEDISH, "Sweden"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.nation);
    for (int32_t n = 0; n < db_nation_count; ++n) db_nations[n].flags = 5;
    leagues_selected = foreground_leagues = 7;
    ASSERT_NE(nation(c.nation), nullptr);
    ASSERT_EQ(select_league_of_language(c.language), 1);
    EXPECT_EQ(default_nation, nation(c.nation));
    EXPECT_EQ(leagues_selected, 1);
    EXPECT_EQ(foreground_leagues, 1);
    int selected = 0;
    for (int32_t n = 0; n < db_nation_count; ++n) selected += db_nations[n].flags != 0;
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(nation(c.nation)->flags, 2);
  }
  EXPECT_EQ(select_language_league(), 1);  // no language loaded: English
  EXPECT_EQ(default_nation, nation("England"));
  // A language without a league clears the selection and is reported.
  EXPECT_EQ(select_league_of_language(LANGUAGE_COUNT), 0);
  EXPECT_EQ(default_nation, nullptr);
  EXPECT_EQ(leagues_selected, 0);
  EXPECT_FALSE(test::take_message_boxes().empty());
}

TEST_F(SetupUtilities, NationsSortByAdjectiveWithMissingOnesLast) {
  NATION* england = nation("England");
  NATION* france = nation("France");
  ASSERT_TRUE(england && france);
  NATION* list[] = {nullptr, france, england, nullptr};
  std::qsort(list, 4, sizeof list[0], compare_nation_adjectives);
  EXPECT_EQ(list[0], england);  // "English" before "French"
  EXPECT_EQ(list[1], france);
  EXPECT_EQ(list[2], nullptr);
  EXPECT_EQ(list[3], nullptr);
}

// The free human-manager record is the last free one; with all 16 in use there is none.
TEST_F(SetupUtilities, FreeManagerRecordIsTheLastFreeOne) {
  for (int h = 0; h < DB_HUMAN_MANAGERS; ++h) human_manager_record(h)->record_state = 1;
  EXPECT_EQ(game_hooks.find_free_human_manager(), nullptr);
  human_manager_record(3)->record_state = 0;
  human_manager_record(9)->record_state = 0;
  EXPECT_EQ(game_hooks.find_free_human_manager(), human_manager_record(9));
  EXPECT_EQ(game_hooks.count_human_managers(0), DB_HUMAN_MANAGERS - 2);
  for (int h = 0; h < DB_HUMAN_MANAGERS; ++h) human_manager_record(h)->record_state = 0;
}

}  // namespace
