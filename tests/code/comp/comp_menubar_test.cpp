// The menu bar lists the running competition groups from the groups' table: the world and
// continental groups and each selected nation with its competitions.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "code/comp/comp.h"
#include "code/comp/key_nation.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "code/game/hooks.h"
#include "framework/display.h"
#include "framework/scrman.h"
#include "tests/code/screens/menubar/menubar_fixture.h"

namespace {

CLUB_COMP records[KEY_NATION_COUNT];

// Each group's creator makes one competition named after its entry.
int one_comp(KEY_NATION* entry) {
  int index = static_cast<int>(entry - key_nation_table);
  if (!key_nation_allocate_comps(entry, 1)) return 0;
  entry->comps[0] = new COMP();
  entry->comps[0]->comp_record = &records[index];
  return 1;
}

class CompMenuBar : public test::MenuBarGame {
 protected:
  CompMenuBar() {
    // The main nation is the foreground one played here, not a default an earlier test chose.
    default_nation = nullptr;
    // The small world's nations 0-2 stand for England, Scotland and Wales; its first continent for
    // Europe.
    const char* names[] = {"England", "Scotland", "Wales"};
    int32_t* indexes[] = {&named_index::ENGLAND, &named_index::SCOTLAND, &named_index::WALES};
    for (int n = 0; n < 3; ++n) {
      std::snprintf(db_nations[n].name, sizeof db_nations[n].name, "%s", names[n]);
      *indexes[n] = n;
    }
    named_index::EUROPE = 0;
    std::snprintf(db_continents[0].second_name, sizeof db_continents[0].second_name, "European");
    for (int e = 0; e < KEY_NATION_COUNT; ++e) {
      records[e] = CLUB_COMP{};
      records[e].id = e;
      std::snprintf(records[e].name, sizeof records[e].name, "Competition %d", e);
    }
    // The small world has no other continents: their groups make nothing here.
    for (int e : {0, 1, 2, 3, 14, 28, 33}) key_nation_set_creator(e, one_comp);
  }
  ~CompMenuBar() override {
    default_nation = nullptr;
    key_nation_reset();
    for (int e = 0; e < KEY_NATION_COUNT; ++e) key_nation_set_creator(e, nullptr);
  }
};

TEST_F(CompMenuBar, TheCompetitionsMenuListsTheActiveGroups) {
  play_as(0);
  world_.nation(0).flags = 2;  // England
  world_.nation(2).flags = 1;  // Wales, in the background
  ASSERT_EQ(key_nation_setup(), 1);
  key_nation_number_categories();
  ASSERT_EQ(key_nation_create_comps(), 1);
  EXPECT_EQ(game_hooks.key_nation_count(), KEY_NATION_COUNT);
  EXPECT_EQ(game_hooks.key_nation_main_nation(), &world_.nation(0));
  EXPECT_EQ(game_hooks.key_nation_main_group(), &records[14]);
  push_screen();
  turn();
  for (const char* group : {"World Cup", "International", "Worldwide Club", "European", "England", "Wales"})
    EXPECT_GE(find(group), 0) << group;
  EXPECT_LT(find("Scotland"), 0);  // not selected: its group does not run
  GUIO& english = object(find("Competition 14"));
  EXPECT_EQ(english.code, 2000);
  EXPECT_EQ(english.data, reinterpret_cast<intptr_t>(&records[14]));
  DISPLAY& d = screen_manager.display();
  EXPECT_EQ(d.area_table[english.area].parent, find("England"));
  EXPECT_GE(find("Competition 33"), 0);  // Wales
  EXPECT_LT(find("Competition 28"), 0);

  key_nation_reset();  // the game is gone: no groups
  EXPECT_EQ(game_hooks.key_nation_count(), 0);
}

}  // namespace
