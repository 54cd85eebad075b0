// The competition screen on competitions built for the test: its stage and round chooser (a plain
// league, cups of several rounds with and without a third-place play-off, group stages with and
// without knock-out stages), the first entry of its view bar by the stages, the views it offers,
// the chooser keeping the view, and its Qualifiers view on a competition whose entrant list holds
// them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/comp_table.h"
#include "code/comp/cup.h"
#include "code/comp/league.h"
#include "code/comp/round_codes.h"
#include "code/database/db_world_records.h"
#include "code/screens/comp/comp_pages.h"
#include "code/screens/comp/comp_screen.h"
#include "framework/display.h"
#include "framework/guio.h"
#include "framework/scrman.h"
#include "tests/code/comp/comp_world.h"
#include "tests/support/screen_harness.h"

namespace {

using MENUS = std::map<std::string, std::vector<std::string>>;

// A cup of the round codes with `drawn` rounds drawn.
struct TEST_CUP : CUP {
  TEST_CUP(const std::vector<int16_t>& codes, int drawn) {
    meetings = static_cast<int16_t>(codes.size());
    rounds = static_cast<CUP_ROUND*>(std::calloc(codes.size(), sizeof(CUP_ROUND)));
    for (size_t r = 0; r < codes.size(); ++r) rounds[r].round_code = codes[r];
    round_to_draw = static_cast<int8_t>(drawn);
  }
  ~TEST_CUP() override { free_season(); }
};

LEAGUE* league(int16_t code) {
  auto* l = new LEAGUE();
  l->stage_code = code;
  return l;
}

class StageChooserTest : public ::testing::Test {
 protected:
  StageChooserTest() {
    base_.draw = [this] {
      if (comp_) made_ = comp_screens_add_stage_chooser(comp_, selected_, 125);
    };
    harness_.push(base_);
    harness_.begin();
  }
  ~StageChooserTest() override { harness_.end(); }

  // The menus drawn for the competition: each button's label and its items.
  MENUS menus(COMP* comp, int selected) {
    comp_ = comp;
    selected_ = selected;
    screen_manager.entry().dirty = 1;
    harness_.turn();
    MENUS found;
    DISPLAY& d = screen_manager.display();
    for (int16_t a = 0; a < d.area_count; ++a) {
      const AREA& area = d.area_table[a];
      if (!area_is_popup(area)) continue;
      std::vector<std::string>& items = found[d.object_table[area.parent].text];
      for (int16_t i = 0; i < d.object_count; ++i)
        if (d.object(i) && d.object(i)->area == a) items.push_back(std::string(d.object(i)->text).substr(guio_popup_prefix));
    }
    return found;
  }

  test::CompWorld world_;
  test::ScreenHarness harness_;
  test::TestScreen base_;
  COMP* comp_ = nullptr;
  int selected_ = -1;
  int made_ = -1;
};

TEST_F(StageChooserTest, APlainLeagueAndAOneRoundCupHaveNone) {
  LEAGUE plain;
  EXPECT_TRUE(menus(&plain, -1).empty());
  EXPECT_EQ(made_, 0);
  TEST_CUP one_round({10, 20, 150}, 1);
  EXPECT_TRUE(menus(&one_round, -1).empty());
}

std::string round_name(int16_t code) {
  char name[200];
  comp_round_name(name, sizeof name, code, ROUND_NAME_LONG);
  return name;
}

TEST_F(StageChooserTest, ACupListsItsDrawnRoundsAndThePlayOffBeforeTheFinal) {
  TEST_CUP cup({110, 120, 130, 150}, 2);
  EXPECT_EQ(menus(&cup, -1), (MENUS{{"Round", {round_name(110), round_name(120)}}}));
  EXPECT_EQ(made_, 1);
  TEST_CUP with_play_off({120, 130, 150, 140}, 2);
  EXPECT_EQ(menus(&with_play_off, -1), (MENUS{{"Round", {round_name(120), round_name(130)}}}));
  with_play_off.round_to_draw = 3;  // the final drawn
  EXPECT_EQ(menus(&with_play_off, -1),
            (MENUS{{"Round", {round_name(120), round_name(130), round_name(140), round_name(150)}}}));
  EXPECT_EQ(round_name(140), "Third Place Playoff");
}

TEST_F(StageChooserTest, GroupStagesShowAGroupMenu) {
  // Every stage a group of one group stage: one menu of groups.
  LEAGUE groups;
  groups.stage_code = 1000;
  groups.stage_count = 3;
  for (int g = 0; g < 3; ++g) groups.set_stage(g, league(static_cast<int16_t>(1001 + g)));
  const MENUS all_groups = menus(&groups, 0);
  ASSERT_EQ(all_groups.size(), 1u);
  ASSERT_EQ(all_groups.count("Group"), 1u);
  EXPECT_EQ(all_groups.at("Group").size(), 4u);
  // A league round before a group stage of four: the group stage is one stage, its groups shown
  // only while one of them is chosen.
  LEAGUE mixed;
  mixed.stage_count = 4;
  for (int g = 0; g < 4; ++g) mixed.set_stage(g, league(static_cast<int16_t>(1000 + g)));
  const MENUS first = menus(&mixed, -1);
  ASSERT_EQ(first.count("Stage"), 1u);
  EXPECT_EQ(first.at("Stage").size(), 2u);
  EXPECT_EQ(first.count("Group"), 0u);
  const MENUS in_a_group = menus(&mixed, 2);
  ASSERT_EQ(in_a_group.count("Group"), 1u);
  EXPECT_EQ(in_a_group.at("Group").size(), 4u);
}

// The screen on a competition entered in the table of running competitions for the record.
class CompScreenFrameTest : public StageChooserTest {
 protected:
  ~CompScreenFrameTest() override {
    screen_manager.reset_all();
    for (int c = 0; c < 6; ++c) comp_table_set(c, nullptr);
  }
  void run(int record, COMP* comp) {
    comp->comp_record = test::CompWorld::comp(record);
    ASSERT_TRUE(comp_table_set(record, comp));
  }
  void open(int record) {
    comp_screens_open_competition_stage(test::CompWorld::comp(record), -2, -2);
    draw();
  }
  void draw() {
    screen_manager.entry().dirty = 1;
    harness_.turn();
  }
  std::string first_entry() {
    DISPLAY& d = screen_manager.display();
    for (int16_t i = 0; i < d.object_count; ++i)
      if (d.object(i) && d.object(i)->code == COMP_CODE_VIEW && d.object_data(i) == COMP_VIEW_TABLE) return d.object(i)->text;
    return "";
  }
  bool shows(const std::string& text) {
    DISPLAY& d = screen_manager.display();
    for (int16_t i = 0; i < d.object_count; ++i)
      if (d.object(i) && text == d.object(i)->text) return true;
    return false;
  }
};

TEST_F(CompScreenFrameTest, TheFirstEntryNamesTheTablesOrRoundsOfTheStages) {
  LEAGUE one;
  run(0, &one);
  open(0);
  EXPECT_EQ(first_entry(), "Table");
  auto* two = new LEAGUE();
  two->stage_count = 1;
  two->set_stage(0, league(0));
  run(1, two);
  open(1);
  EXPECT_EQ(first_entry(), "Tables");
  // A league with a cup stage (its play-offs).
  two->set_stage(0, new TEST_CUP({110, 150}, 0));
  draw();
  EXPECT_EQ(first_entry(), "Stages");
  TEST_CUP cup({110, 120, 150}, 2);
  cup.round_to_arrange = 1;
  run(2, &cup);
  open(2);
  EXPECT_EQ(first_entry(), "Draw");
  cup.round_to_arrange = 2;
  draw();
  EXPECT_EQ(first_entry(), "Rounds");
  screen_manager.reset_all();
  comp_table_set(1, nullptr);
  delete two;
}

TEST_F(CompScreenFrameTest, ViewsAreOfferedByTheCompetitionAndTheChooserKeepsTheView) {
  LEAGUE division, other;
  run(0, &division);
  run(1, &other);
  open(0);
  for (const char* entry : {"Results", "Fixtures", "Schedule", "History"}) EXPECT_TRUE(shows(entry)) << entry;
  EXPECT_FALSE(shows("Qualifiers"));
  // A view the competition does not offer falls back to the table.
  screen_manager.set_value(COMP_CELL_VIEW, COMP_VIEW_SEEDINGS);
  draw();
  EXPECT_EQ(screen_manager.get_value(COMP_CELL_VIEW), COMP_VIEW_TABLE);
  // The friendly competition has no history; a continental cup no referees.
  LEAGUE friendly;
  run(5, &friendly);
  open(5);
  EXPECT_FALSE(shows("History"));
  LEAGUE continental;
  run(2, &continental);
  open(2);
  EXPECT_FALSE(shows("Referee Stats"));
  // The chooser opens the group's other competition on the same view and statistics.
  open(0);
  screen_manager.set_value(COMP_CELL_VIEW, COMP_VIEW_RESULTS);
  screen_manager.set_value(COMP_CELL_PLAYER_STAT, 5);
  const int depth = screen_manager.entry().screen_count;
  comp_screens_open_competition_stage(test::CompWorld::comp(1), -2, -2, true);
  EXPECT_EQ(screen_manager.entry().screen_count, depth + 1);
  EXPECT_EQ(screen_manager.get_value(COMP_CELL_RECORD), reinterpret_cast<intptr_t>(test::CompWorld::comp(1)));
  EXPECT_EQ(screen_manager.get_value(COMP_CELL_VIEW), COMP_VIEW_RESULTS);
  EXPECT_EQ(screen_manager.get_value(COMP_CELL_PLAYER_STAT), 5);
  EXPECT_EQ(screen_manager.get_value(COMP_CELL_TEAM_STAT), 3);
  // A competition that is not running opens nothing.
  comp_screens_open_competition_stage(test::CompWorld::comp(3), -2, -2);
  EXPECT_EQ(screen_manager.entry().screen_count, depth + 1);
}

// A league of `teams` clubs with two meetings a pair, its table and a calendar of one match day.
LEAGUE* small_league(int teams) {
  LEAGUE* l = league(0);
  l->team_count = static_cast<int16_t>(teams);
  l->meetings = 2;
  l->promoted_places = 1;
  l->league_flags = 0;
  l->table = l->allocate_table(teams);
  for (int i = 0; i < teams; ++i) l->set_table_row(i, test::CompWorld::club(i), 0);
  l->match_days = 1;
  l->schedule = static_cast<SCHEDULE_DAY*>(std::calloc(1, sizeof(SCHEDULE_DAY)));
  return l;
}

TEST_F(CompScreenFrameTest, ASmallTableIsCompactWithTheStagesFixturesBelowIt) {
  LEAGUE* group = small_league(4);
  run(0, group);
  open(0);
  // The table itself is not the scrolled area: the fixture list below it is.
  const auto fixtures = static_cast<int16_t>(screen_manager.get_value(COMP_CELL_TABLE_AREA));
  ASSERT_GT(fixtures, 0);
  EXPECT_EQ(screen_manager.display().area_table[fixtures].columns, 6);
  EXPECT_TRUE(shows("Pts"));
  LEAGUE* nine = small_league(9);
  run(1, nine);
  open(1);
  EXPECT_EQ(screen_manager.display().area_table[static_cast<int16_t>(screen_manager.get_value(COMP_CELL_TABLE_AREA))].columns,
            11);
  screen_manager.reset_all();
  comp_table_set(0, nullptr);
  comp_table_set(1, nullptr);
  for (LEAGUE* l : {group, nine}) {
    l->free_table();
    std::free(l->schedule);
    l->schedule = nullptr;
    delete l;
  }
}

// The Qualifiers view of a competition whose entrant list holds its qualifiers.
TEST_F(StageChooserTest, QualifiersListTheFilledEntriesWithTheirReasons) {
  CLUB_COMP* record = test::CompWorld::comp(2);
  LEAGUE* cup = league(0);
  cup->comp_record = record;
  cup->club_entries = static_cast<COMP_CLUB_ENTRY*>(std::calloc(3, sizeof(COMP_CLUB_ENTRY)));
  cup->club_entry_count = cup->club_entry_capacity = 3;
  cup->club_entries[0] = {test::CompWorld::club(0), {1, 1}};
  cup->club_entries[1] = {test::CompWorld::club(1), {0, 0}};  // a place not filled yet
  cup->club_entries[2] = {test::CompWorld::club(2), {1, 2}};
  ASSERT_TRUE(comp_table_set(record->id, cup));
  comp_ = nullptr;
  comp_screens_open_competition_stage(record, -2, -2);
  auto shows = [](const std::string& text) {
    DISPLAY& d = screen_manager.display();
    for (int16_t i = 0; i < d.object_count; ++i)
      if (d.object(i) && text == d.object(i)->text) return true;
    return false;
  };
  screen_manager.entry().dirty = 1;
  harness_.turn();
  EXPECT_FALSE(shows("Qualifiers"));  // seeds, not qualifiers
  cup->entrants_qualify = 1;
  screen_manager.entry().dirty = 1;
  harness_.turn();
  ASSERT_TRUE(shows("Qualifiers"));
  screen_manager.set_value(COMP_CELL_VIEW, COMP_VIEW_QUALIFIERS);
  screen_manager.entry().dirty = 1;
  harness_.turn();
  EXPECT_TRUE(shows("  " + std::string(test::CompWorld::club(0)->short_name)));
  EXPECT_TRUE(shows("Host nation"));
  EXPECT_TRUE(shows("  " + std::string(test::CompWorld::club(2)->short_name)));
  EXPECT_TRUE(shows("Previous winner"));
  EXPECT_FALSE(shows("  " + std::string(test::CompWorld::club(1)->short_name)));
  screen_manager.reset_all();
  comp_table_set(record->id, nullptr);
  delete cup;
}

}  // namespace
