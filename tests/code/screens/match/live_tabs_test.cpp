// The live match's tabs during a watched match of the small world, played through the screen loop
// by a manager on holiday (the match kicks off, restarts and ends by itself): each tab is drawn and
// saved as a PNG in the first half; the statistics refreshed minute by minute show what a rebuilt
// panel shows; the Extra Time view stays disabled; the report is empty in the first half and lists
// it after half time. And a played match reopened from its results row's score.
#include <gtest/gtest.h>

#include <string>

#include "code/comp/fix_man.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/people_names.h"
#include "code/game/game.h"
#include "code/managers/human_manager.h"
#include "code/match_day/match_day.h"
#include "code/match_stats/match_record.h"
#include "code/match_stats/match_stats.h"
#include "code/screens/comp/comp_pages.h"
#include "code/screens/comp/fixture_row.h"
#include "code/screens/match/match_screens.h"
#include "code/screens/match/parts.h"
#include "code/screens/menubar/menubar.h"
#include "code/tactics/tactics.h"
#include "framework/byte_list.h"
#include "framework/date.h"
#include "framework/display.h"
#include "framework/guio.h"
#include "framework/scrman.h"
#include "framework/utils.h"
#include "tests/code/game/whole_game_fixture.h"
#include "tests/support/graphics_env.h"
#include "tests/support/screen_harness.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

struct SEEN {
  bool first_half = false, second_half = false;
  bool no_report_in_first_half = false;
  bool extra_time_disabled = false, overall_enabled = false;
  int stats_checked = 0, stats_wrong = 0;
  int report_rows_after_half_time = 0, report_rows_past_45 = 0;
  bool ratings_named = false;
  bool scores_state_shown = false, table_shown = false;
};
SEEN seen;

bool shows(const std::string& text) {
  const DISPLAY& d = sm().display();
  for (int16_t i = 0; i < d.object_count; ++i)
    if (text == d.object_table[i].text) return true;
  return false;
}

// Draws the live screen on the tab, as a click on the tab would.
void draw_tab(intptr_t tab, const char* name) {
  sm().set_value(LIVE_TAB, tab);
  DISPLAY& d = sm().display();
  d.reset(1);
  sm().current_screen()->draw();
  d.redraw();
  if (name) test::save_screenshot(name);
}

// The figures of the Match Stats tab as the minute-by-minute refresh left them, against the record.
void check_stats(const MATCH_RECORD& r) {
  const auto first = static_cast<int16_t>(sm().get_value(LIVE_STATS));
  if (first < 0) return;
  char text[40];
  for (int row = 0; row < 13; ++row) {
    for (int side = 0; side < 2; ++side) {
      ++seen.stats_checked;
      if (std::string(sm().display().object_table[first + 3 * row + 2 * side].text) !=
          match_screens_stats_value(r, row, side, text, sizeof text))
        ++seen.stats_wrong;
    }
  }
}

void first_half_tabs(const MATCH_RECORD& r) {
  seen.first_half = true;
  draw_tab(4, "live_report_first_half");
  seen.no_report_in_first_half = shows("There is no match report available.");
  draw_tab(3, "live_action_zones");
  const auto choices = static_cast<int16_t>(sm().get_value(LIVE_ZONE_CHOICES));
  const DISPLAY& d = sm().display();
  // The list: Last 5 Mins, First Half, Second Half, Extra Time, Overall.
  seen.extra_time_disabled = choices >= 0 && d.object_table[choices + 3].code == 0;
  seen.overall_enabled = choices >= 0 && d.object_table[choices + 4].code == LIVE_MATCH_ZONE_VIEW;
  draw_tab(6, "live_home_stats");
  draw_tab(9, "live_away_stats");
  draw_tab(7, "live_player_ratings");
  char name[120];
  const MATCH_RECORD_PLAYER p = r.teams[0].players[0];
  name_from_indexes(p.first_name_id, p.second_name_id, p.common_name_id, name, sizeof name, 5, p.staff_id);
  seen.ratings_named = name[0] && (shows(name) || shows(std::string(name) + " (c)"));
  draw_tab(8, "live_latest_scores");
  seen.scores_state_shown = shows("1ST");
  draw_tab(10, "live_league_table");
  seen.table_shown = shows("Pld") && shows("Pts");
  draw_tab(2, "live_match_stats");  // the match goes on with the statistics shown
}

void second_half_tabs(const MATCH_RECORD& r) {
  seen.second_half = true;
  check_stats(r);
  draw_tab(4, "live_report_second_half");
  const DISPLAY& d = sm().display();
  for (int16_t i = 0; i < d.object_count; ++i) {
    const std::string text = d.object_table[i].text;
    const size_t at = text.find(" min");
    if (at == std::string::npos || at + 4 != text.size()) continue;
    ++seen.report_rows_after_half_time;
    if (std::stoi(text.substr(0, at)) > 45) ++seen.report_rows_past_45;
  }
  draw_tab(1, nullptr);
}

void after_turn() {
  const SCREEN* top = sm().slots[0][0].current;
  if (sm().current_player != 0 || !top || top->handle != match_screens_handle_live_match || top->cells[1].value != 4) return;
  const MATCH_DAY_FIXTURE* f = match_screens_fixture(top->cells[0].value);
  if (!f || !f->record) return;
  const MATCH_RECORD& r = *f->record;
  const int16_t end = r.period_end;
  if (!seen.first_half && end == 495 && r.length_minutes >= 25) first_half_tabs(r);
  if (seen.first_half && !seen.second_half && end == 990 && r.length_minutes >= 55) second_half_tabs(r);
}

// The calendar's fixture of the match day's fixture, once played.
FIXTURE calendar_fixture(const FIXTURE& f) {
  const DATE date = fixture_date(f);
  BYTE_LIST copies;
  fixture_calendar->list_fixtures(date.year, date.day, f.time_slot, FIX_ANY, FIX_ANY, FIX_ANY_STAGE, &copies);
  for (BYTE_LIST_NODE* node = copies.head; node; node = node->next) {
    const FIXTURE& c = *reinterpret_cast<FIXTURE*>(node->data);
    if (c.home_id == f.home_id && c.away_id == f.away_id) return c;
  }
  return FIXTURE{};
}

void redraw_top() {
  DISPLAY& d = sm().display();
  d.reset(1);
  sm().current_screen()->draw();
  d.redraw();
}

int count_shown(const std::string& text) {
  int n = 0;
  const DISPLAY& d = sm().display();
  for (int16_t i = 0; i < d.object_count; ++i) n += text == d.object_table[i].text;
  return n;
}

class LiveTabsTest : public test::WholeGameTest {
 protected:
  void SetUp() override {
    select("England");
    ASSERT_EQ(new_game(0), 1);
    game_started = 1;
    saved_ = match_day_screens;
  }
  void TearDown() override {
    match_day_screens = saved_;
    match_day_clock = utils_clock;
    sm().after_turn = nullptr;
    sm().idle_wait = nullptr;
    if (club_) club_->manager = kept_;
    if (manager_) {
      manager_->record_state = 0;
      manager_->club = nullptr;
    }
    // The screens' own close callbacks free what they hold (a played fixture's report handler).
    sm().close_player_screens();
    sm().reset_all();
    game_started = 0;
  }
  test::ScreenHarness harness_{true};
  MATCH_DAY_SCREENS saved_{};
  CLUB* club_ = nullptr;
  STAFF* kept_ = nullptr;
  STAFF* manager_ = nullptr;
};

TEST_F(LiveTabsTest, EveryTabShowsTheMatchAsItIsPlayed) {
  const FIXTURE f = next_league_fixture(1);
  ASSERT_NE(f.home, nullptr);
  club_ = f.home;
  kept_ = club_->manager;
  manager_ = human_manager_record(15);
  manager_->record_state = 1;
  manager_->club = club_;
  club_->manager = manager_;
  sm().entry_counts[0] = 1;
  sm().slots[0][0].manager = reinterpret_cast<MANAGER_KEY>(manager_);
  sm().slots[0][0].display = sm().local_display.get();
  human_manager_table->set_match_view_setting(20, manager_);
  static MATCH_DAY_SCREENS real;
  real = match_day_screens;
  match_day_screens.open_team_screen = [](STAFF* m, int32_t fixture) {
    const int pc = real.open_live_match(m, fixture);
    human_manager_table->set_on_holiday(1, m);  // the match plays itself
    return pc;
  };
  static test::ScreenHarness* clock = nullptr;
  static uint32_t now = 0;
  clock = &harness_;
  match_day_clock = [] {
    clock->advance(10);
    return now += 10;
  };
  sm().idle_wait = [] {};
  sm().after_turn = after_turn;
  seen = SEEN{};
  match_day_play_slot(fixture_date(f), f.time_slot, 0);
  match_day_finish_slot(0);
  ASSERT_TRUE(seen.first_half);
  ASSERT_TRUE(seen.second_half);
  EXPECT_TRUE(seen.no_report_in_first_half);
  EXPECT_TRUE(seen.extra_time_disabled);
  EXPECT_TRUE(seen.overall_enabled);
  EXPECT_TRUE(seen.ratings_named);
  EXPECT_TRUE(seen.scores_state_shown);
  EXPECT_TRUE(seen.table_shown);
  EXPECT_TRUE(test::take_message_boxes().empty());
  EXPECT_EQ(seen.stats_checked, 26);
  EXPECT_EQ(seen.stats_wrong, 0);
  EXPECT_GT(seen.report_rows_after_half_time, 0);
  EXPECT_EQ(seen.report_rows_past_45, 0);

  // Played in full, the stored match reads its report back from the event logs, and its zones.
  const FIXTURE played = calendar_fixture(f);
  ASSERT_GE(played.match_number, 0);
  match_screens_open_result(played.match_number);
  for (intptr_t tab : {4, 3}) {
    sm().set_value(LIVE_TAB, tab);
    redraw_top();
  }
  EXPECT_TRUE(shows("Overall"));
  sm().set_value(LIVE_TAB, 4);
  redraw_top();
  test::save_screenshot("result_full_report");
  EXPECT_FALSE(shows("There is no match report available."));
  EXPECT_TRUE(shows("1 min") || shows("2 min"));
}

// After the match its results row's score opens the played fixture on Player Ratings; every tab
// reads the stored record; an abandoned record shows "A" for both scores; a match the store no
// longer holds is reported once and then only said so.
TEST_F(LiveTabsTest, AResultsRowOpensThePlayedFixtureOnItsPlayerRatings) {
  const FIXTURE f = next_league_fixture(1);
  ASSERT_NE(f.home, nullptr);
  match_day_play_slot(fixture_date(f), f.time_slot, 0);  // nobody watches: played in the background
  match_day_finish_slot(0);
  const FIXTURE played = calendar_fixture(f);
  ASSERT_GE(played.match_number, 0);
  sm().entry_counts[0] = 1;
  sm().slots[0][0].display = sm().local_display.get();
  test::TestScreen results;
  results.draw = [&played] {
    const int16_t area = comp_fixture_area(110, 150, 780, 500, 10);
    int32_t row = 0;
    comp_screens_add_fixture_row(&played, area, &row, 0);
  };
  ASSERT_TRUE(harness_.push(results));
  redraw_top();
  int16_t link = -1;
  const DISPLAY& d = sm().display();
  for (int16_t i = 0; i < d.object_count && link < 0; ++i)
    if (d.object_table[i].code == 2003) link = i;
  ASSERT_GE(link, 0);
  ASSERT_EQ(menubar_handle_common(link), screen_redraw);
  ASSERT_EQ(sm().current_screen()->handle, match_screens_handle_result);
  redraw_top();
  test::save_screenshot("result_player_ratings");
  EXPECT_EQ(sm().get_value(LIVE_TAB), 6);
  const MATCH_RECORD_PLAYER p = reinterpret_cast<const MATCH_RECORD*>(sm().get_value(RESULT_RECORD))->teams[1].players[3];
  char name[120];
  name_from_indexes(p.first_name_id, p.second_name_id, p.common_name_id, name, sizeof name, 5, p.staff_id);
  EXPECT_TRUE(shows(name) || shows(std::string(name) + " (c)")) << name;
  const char* names[] = {"", "result_overview", "result_match_stats", "result_action_zones", "result_report",
                         "result_home_stats", "", "result_away_stats"};
  const uint8_t mode = reinterpret_cast<const MATCH_RECORD*>(sm().get_value(RESULT_RECORD))->mode;
  for (int tab = 1; tab <= 7; ++tab) {
    if (tab == 6) continue;
    sm().set_value(LIVE_TAB, tab);
    redraw_top();
    test::save_screenshot(names[tab]);
    if (tab == 4) {
      EXPECT_EQ(shows("There is no match report available."), mode != 0);
    }
    if (tab == 3) {
      EXPECT_EQ(shows("There are no action zones available."), mode != 0);
    }
  }
  EXPECT_TRUE(test::take_message_boxes().empty());
  auto* record = reinterpret_cast<MATCH_RECORD*>(sm().get_value(RESULT_RECORD));
  record->teams[0].goals = FIXTURE_ABANDONED;
  redraw_top();
  EXPECT_EQ(count_shown("A"), 2);

  // A slot that holds no match.
  match_screens_open_result(match_stats_data->capacity() - 1);
  redraw_top();
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
  redraw_top();
  EXPECT_TRUE(test::take_message_boxes().empty());
  EXPECT_TRUE(shows("This match is no longer stored."));
}

}  // namespace
