// The common links: each link code opens the screen of its record with the right page, view and
// option; competitions without an ordinary view, missing records and unknown codes open nothing.
#include <gtest/gtest.h>

#include <string>

#include "code/database/db_tables.h"
#include "code/game/hooks.h"
#include "code/screens/menubar/menubar.h"
#include "framework/scrman.h"
#include "tests/code/screens/menubar/menubar_fixture.h"

namespace {

using test::MenuBarGame;

class Links : public MenuBarGame {
 public:
  Links() {
    play_as(0);
    push_screen();
    turn();
  }
  // The result of clicking an object with the code and data word.
  int32_t follow(int32_t code, intptr_t data) {
    calls.clear();
    int16_t link = screen_manager.add_button(300, 300, 400, 320, 0x30, 0, 12, 1, 0, "link", code, data);
    return menubar_handle_common(link);
  }
};

TEST_F(Links, PeopleOpenTheirProfilePages) {
  STAFF& person = world_.person(3);
  auto data = reinterpret_cast<intptr_t>(&person);
  struct CASE {
    int32_t code;
    const char* pages;  // page, view, option
  } cases[] = {{2007, "1 1 0"}, {2023, "1 1 2"}, {2008, "2 1 0"}, {2009, "2 1 0"}, {2010, "3 1 0"}, {2011, "4 1 0"},
               {2012, "1 2 0"}, {2013, "2 2 0"}, {2014, "2 2 0"}, {2015, "3 2 0"}, {2016, "4 2 0"}};
  for (const CASE& c : cases) {
    EXPECT_EQ(follow(c.code, data), screen_redraw) << c.code;
    EXPECT_EQ(last_call(), std::string("profile 3 ") + c.pages) << c.code;
  }
  for (int32_t code : {2017, 2018, 2019, 2024, 1999}) EXPECT_EQ(follow(code, data), 0) << code;
  EXPECT_EQ(follow(2007, 0), 0);
}

TEST_F(Links, ClubsAndNationalSides) {
  CLUB& club = world_.club(1);
  EXPECT_EQ(follow(2005, reinterpret_cast<intptr_t>(&club)), screen_redraw);
  EXPECT_EQ(last_call(), "club 1 0");
  EXPECT_EQ(follow(2006, reinterpret_cast<intptr_t>(&club)), screen_redraw);
  EXPECT_EQ(last_call(), "club 1 1");
  // An extinct club (no nation) has no screen; a national side whose nation lies in no continent
  // neither.
  club.nation = nullptr;
  EXPECT_EQ(follow(2005, reinterpret_cast<intptr_t>(&club)), 0);
  CLUB& side = world_.national_side(0);
  EXPECT_EQ(follow(2005, reinterpret_cast<intptr_t>(&side)), screen_redraw);
  world_.nation(0).continent = nullptr;
  EXPECT_EQ(follow(2005, reinterpret_cast<intptr_t>(&side)), 0);
}

// A competition link opens the competition only when the game runs it with an ordinary view; a
// packed stage link falls back to the default view when its stage is gone.
TEST_F(Links, Competitions) {
  static CLUB_COMP records[3];
  static int comps[3];
  static bool friendly = false;
  for (int i = 0; i < 3; ++i) records[i].id = i;
  game_hooks.comp_count = [] { return 3; };
  game_hooks.comp_at = [](int i) { return i == 2 ? nullptr : reinterpret_cast<COMP*>(&comps[i]); };
  game_hooks.comp_record = [](COMP* c) { return &records[reinterpret_cast<int*>(c) - comps]; };
  game_hooks.comp_is_tableless = [](CLUB_COMP* r) { return r->id == 1; };
  game_hooks.friendly_is_self = [](CLUB_COMP*) { return friendly; };
  game_hooks.comp_stage_count = [](COMP*) { return 2; };
  game_hooks.comp_stage_exists = [](COMP*, int) { return true; };
  game_hooks.comp_stage_id = [](COMP*, int stage) { return static_cast<int16_t>(10 + stage); };
  game_hooks.comp_stage_kind = [](COMP*, int stage) { return static_cast<uint8_t>(stage == 1 ? 1 : 0); };
  game_hooks.comp_stage_round_count = [](COMP*, int) { return 3; };
  game_hooks.comp_stage_round_code = [](COMP*, int, int round) { return static_cast<int16_t>(100 + 10 * round); };
  game_hooks.comp_round_base = [](int16_t code) { return static_cast<int16_t>(code / 10 * 10); };
  game_hooks.comp_screens_open_competition_stage = [](CLUB_COMP* r, int stage, int round) {
    calls.push_back("comp " + std::to_string(r->id) + " " + std::to_string(stage) + " " + std::to_string(round));
  };
  auto record = [](int i) { return reinterpret_cast<intptr_t>(&records[i]); };
  EXPECT_EQ(follow(2000, record(0)), screen_redraw);
  EXPECT_EQ(last_call(), "comp 0 -2 -2");
  EXPECT_EQ(follow(2000, record(1)), 0);  // tableless
  EXPECT_EQ(follow(2000, record(2)), 0);  // not running
  friendly = true;
  EXPECT_EQ(follow(2000, record(0)), 0);
  friendly = false;
  auto packed = [](uint32_t comp, uint32_t stage, uint32_t round) {
    return static_cast<intptr_t>(comp << 22 | stage << 11 | round);
  };
  struct CASE {
    intptr_t data;
    const char* call;
  } cases[] = {
      {packed(0, 11, 112), "comp 0 1 1"},   // a cup stage: the round of the replay's base code
      {packed(0, 9, 112), "comp 0 -1 -2"},  // the main object: no rounds
      {packed(0, 11, 155), "comp 0 1 -2"},  // no such round
      {packed(0, 40, 0), "comp 0 -2 -2"},   // the stage is gone
  };
  for (const CASE& c : cases) {
    EXPECT_EQ(follow(2021, c.data), screen_redraw);
    EXPECT_EQ(last_call(), c.call);
  }
  EXPECT_EQ(follow(2021, packed(1, 11, 0)), 0);
  EXPECT_EQ(follow(2021, packed(7, 11, 0)), 0);
}

TEST_F(Links, MatchesFixturesAndPrinting) {
  static int stored = 0;
  game_hooks.match_stats_get_fixture = [](int32_t index) { return index == 5; };
  game_hooks.match_screens_open_result = [](int32_t index) { stored = index; };
  EXPECT_EQ(follow(2003, -1), 0);
  EXPECT_EQ(follow(2003, 4), 0);
  EXPECT_EQ(follow(2003, 5), screen_redraw);
  EXPECT_EQ(stored, 5);
  // Choosing the watched fixture twice clears the choice; a refused change opens nothing.
  static void* watched = nullptr;
  static bool refuse = false;
  game_hooks.human_is_watched_fixture = [](void* f) { return f == watched; };
  game_hooks.human_set_watched_fixture = [](void* f) {
    if (refuse) return 0;
    watched = f;
    return 1;
  };
  int fixture = 0;
  EXPECT_EQ(follow(2002, reinterpret_cast<intptr_t>(&fixture)), screen_redraw_again);
  EXPECT_EQ(watched, &fixture);
  EXPECT_EQ(follow(2002, reinterpret_cast<intptr_t>(&fixture)), screen_redraw_again);
  EXPECT_EQ(watched, nullptr);
  refuse = true;
  EXPECT_EQ(follow(2002, reinterpret_cast<intptr_t>(&fixture)), 0);
  // The print code shows the print dialog and still returns 0.
  EXPECT_EQ(follow(menubar_print, 0), 0);
}

}  // namespace
