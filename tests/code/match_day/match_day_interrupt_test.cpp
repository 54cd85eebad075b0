// A match day played in the background of a running game, with a user at the window: the busy
// cursor while it runs and the cursor before it after, and a left click that gives each playing
// manager his screen for one run of the screen loop before the day goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "code/comp/fix_man.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/game/game.h"
#include "code/game/hooks.h"
#include "code/match_day/match_day.h"
#include "framework/byte_list.h"
#include "framework/graphics.h"
#include "framework/main.h"
#include "framework/scrman.h"
#include "platform/input.h"
#include "tests/code/game/whole_game_fixture.h"

namespace {

// What the screens saw.
struct SEEN {
  std::vector<std::string> opened;  // "club" or "news <mode>", one a manager
  int loops = 0;
  std::vector<int> cursors_in_loop;
  int32_t played_at_loop = -1;  // matches finished when the screens came up
};
SEEN* seen = nullptr;

class MatchDayInterruptTest : public test::WholeGameTest {
 protected:
  void SetUp() override {
    select("England");
    ASSERT_EQ(new_game(0), 1);
    game_started = 1;
    seen = &seen_;
    saved_screens_ = match_day_screens;
    match_day_screens.open_fixtures = [](int32_t) { return 0; };
    match_day_screens.run_loop = [] {
      ++seen->loops;
      seen->cursors_in_loop.push_back(graphics_cursor_type());
      seen->played_at_loop = match_day_data->finished_count();
    };
    game_hooks.club_screens_open_club_for_manager = [](STAFF*, int) { seen->opened.push_back("club"); };
    game_hooks.news_screen_open = [](STAFF*, int mode) { seen->opened.push_back("news " + std::to_string(mode)); };
    reset_input_state();
    graphics_set_cursor_type(0);
  }
  void TearDown() override {
    match_day_screens = saved_screens_;
    game_hooks_reset();
    screen_manager.slots[0][0].manager = 0;
    pump_messages();  // a click no pass took
    reset_input_state();
    game_started = 0;
    seen = nullptr;
  }

  // Human manager 15 plays on PC 0, at a club of a nation not played (it has no match that day),
  // or without a side.
  static STAFF* manager_on_pc(bool with_club) {
    STAFF* manager = human_manager_record(15);
    manager->record_state = 1;
    manager->club = nullptr;
    for (int32_t c = 0; c < db_club_count && with_club && !manager->club; ++c)
      if (db_clubs[c].nation && db_clubs[c].nation->flags == 0 && !club_is_national_side(&db_clubs[c]))
        manager->club = &db_clubs[c];
    screen_manager.slots[0][0].manager = reinterpret_cast<MANAGER_KEY>(manager);
    return manager;
  }

  // The first slot of the coming days with at least three fixtures to play, played through the match day;
  // the number of its fixtures.
  static int32_t play_a_busy_slot() {
    for (int d = 1; d < 60; ++d) {
      const DATE date = current_date.add_days(static_cast<int16_t>(d));
      for (int slot = 0; slot < 3; ++slot) {
        BYTE_LIST copies;
        fixture_calendar->list_fixtures(date.year, date.day, slot, FIX_ANY, FIX_ANY, FIX_ANY_STAGE, &copies);
        int32_t count = 0;
        for (BYTE_LIST_NODE* node = copies.head; node; node = node->next)
          count += reinterpret_cast<FIXTURE*>(node->data)->home_goals == FIXTURE_NOT_PLAYED;
        if (count < 3) continue;
        match_day_play_slot(date, slot, 0);
        const int32_t fixtures = match_day_data->fixture_count();
        EXPECT_EQ(match_day_data->finished_count(), fixtures);  // the day went on to its end
        match_day_finish_slot(0);
        return fixtures;
      }
    }
    ADD_FAILURE() << "no slot with three fixtures";
    return 0;
  }

  static void click_during_the_pass() {
    platform::InputEvent down;
    down.kind = platform::InputKind::button_down;
    platform::push_input(down);
    platform::InputEvent up;
    up.kind = platform::InputKind::button_up;
    platform::push_input(up);
  }

  SEEN seen_;
  MATCH_DAY_SCREENS saved_screens_{};
};

TEST_F(MatchDayInterruptTest, AClickGivesTheManagerHisScreenOnceAndTheDayGoesOn) {
  struct CASE {
    bool with_club;
    std::string screen;
  };
  for (const CASE& c : {CASE{true, "club"}, CASE{false, "news 0"}}) {
    seen_ = SEEN{};
    manager_on_pc(c.with_club);
    click_during_the_pass();
    const int32_t fixtures = play_a_busy_slot();
    EXPECT_EQ(seen_.opened, std::vector<std::string>{c.screen});
    EXPECT_EQ(seen_.loops, 1);
    EXPECT_EQ(seen_.cursors_in_loop, std::vector<int>{1});  // busy while the pass runs
    EXPECT_LT(seen_.played_at_loop, fixtures);               // it came between the matches
    EXPECT_EQ(graphics_cursor_type(), 0);                    // the arrow is back
    EXPECT_EQ(click_latches[0], 0);
  }
}

TEST_F(MatchDayInterruptTest, NoClickOrAnEarlierOneInterruptsNothing) {
  manager_on_pc(true);
  click_latches[0] = 1;  // a click the screens had not taken before the day began
  play_a_busy_slot();
  EXPECT_TRUE(seen_.opened.empty());
  EXPECT_EQ(seen_.loops, 0);
  EXPECT_EQ(graphics_cursor_type(), 0);
}

// Without a playing manager the click stays for the game's stop, which shows who plays; before
// the game proper starts (a new game's run-in) nothing is looked at.
TEST_F(MatchDayInterruptTest, WithoutAPlayingManagerTheClickIsLeftForTheStop) {
  click_during_the_pass();
  play_a_busy_slot();
  EXPECT_EQ(seen_.loops, 0);
  EXPECT_EQ(click_latches[0], 1);

  reset_input_state();
  game_started = 0;
  manager_on_pc(true);
  click_during_the_pass();
  play_a_busy_slot();
  EXPECT_EQ(seen_.loops, 0);
  EXPECT_EQ(graphics_cursor_type(), 0);
}

}  // namespace
