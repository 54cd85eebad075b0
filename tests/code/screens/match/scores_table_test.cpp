// The latest scores and the live league table on a match day of the small world whose fixtures'
// records and states the tests set: goals shown only up to the watched match's minute with the
// state of the less advanced match, "-" before it starts, pages turned every five seconds of the
// match day's clock (not while held) with blocks moved whole; the live table counting unfinished
// matches 0-0 and the watched one with its live score, leaving abandoned ones out and marking the
// clubs whose position differs from the real table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "code/comp/comp_table.h"
#include "code/comp/league.h"
#include "code/game/game.h"
#include "code/match/match_eng.h"
#include "code/match_day/match_day.h"
#include "code/database/club_staff.h"
#include "code/match_stats/match_record.h"
#include "code/screens/match/match_screens.h"
#include "code/screens/match/parts.h"
#include "framework/date.h"
#include "framework/display.h"
#include "framework/font.h"
#include "framework/guio.h"
#include "framework/scrman.h"
#include "framework/utils.h"
#include "tests/code/game/whole_game_fixture.h"
#include "tests/support/screen_harness.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

uint32_t fake_now = 0;

class ScoresTableTest : public test::WholeGameTest {
 protected:
  void SetUp() override {
    select("England");
    ASSERT_EQ(new_game(0), 1);
    game_started = 1;
    match_day_clock = [] { return fake_now; };
    fake_now = 100000;
    // The first slot whose league group has at least four fixtures.
    for (int d = 0; d < 60 && group_ < 0; ++d) {
      const DATE date = current_date.add_days(static_cast<int16_t>(d));
      for (int slot = 0; slot < 3 && group_ < 0; ++slot) {
        auto* day = new MATCH_DAY(date, slot);
        for (size_t g = 0; g < day->groups().size() && group_ < 0; ++g) {
          const MATCH_DAY_GROUP& group = day->groups()[g];
          if (group.last_fixture - group.first_fixture >= 3 && league_of(group.comp_id)) group_ = static_cast<int32_t>(g);
        }
        if (group_ >= 0) match_day_data = day;
        else delete day;
      }
    }
    ASSERT_NE(match_day_data, nullptr);
    first_ = match_day_data->groups()[static_cast<size_t>(group_)].first_fixture;
  }
  void TearDown() override {
    delete match_day_data;
    match_day_data = nullptr;
    match_day_clock = utils_clock;
    sm().reset_all();
    game_started = 0;
  }

  // The fixture i of the group with a fresh record: its status, period end, minute and key events.
  MATCH_DAY_FIXTURE& set(int i, uint8_t status, int16_t period_end, int16_t minute,
                         std::vector<MATCH_RECORD_KEY_EVENT> events = {}) {
    MATCH_DAY_FIXTURE& f = match_day_data->fixture(first_ + i);
    if (!f.record) f.record = new MATCH_RECORD{};
    *f.record = MATCH_RECORD{};
    for (auto& e : f.record->key_events) e.side = MATCH_RECORD_KEY_EVENTS_END;
    for (size_t k = 0; k < events.size(); ++k) f.record->key_events[k] = events[k];
    for (int side = 0; side < 2; ++side)
      for (auto& p : f.record->teams[side].players) p.staff_id = -1;
    f.status = status;
    f.record->period_end = period_end;
    f.record->length_minutes = minute;
    return f;
  }

  // The live screen of fixture 0 of the group, on the Latest Scores tab's cells.
  void push_live_screen(int32_t top, int32_t bottom) {
    ASSERT_TRUE(harness_.push(screen_));
    const intptr_t cells[][2] = {{LIVE_FIXTURE, first_}, {LIVE_GROUP, group_}, {LIVE_SCORES_FIRST, -1},
                                 {LIVE_SCORES_PAGE, 1},  {LIVE_SCORES_HOLD, 0}, {LIVE_SCORES_PAGES, 1}};
    for (const auto& c : cells) sm().set_value(static_cast<int>(c[0]), c[1]);
    match_screens_add_scores_panel(top, bottom);
  }
  // The six texts of the page's row.
  std::vector<std::string> row(int r) {
    std::vector<std::string> out;
    const auto first = static_cast<int16_t>(sm().get_value(LIVE_SCORES_FIRST));
    for (int k = 0; k < 6; ++k) out.push_back(sm().display().object_table[first + r * 6 + k].text);
    return out;
  }
  // The row showing fixture i's home club, -1 none.
  int row_of(int i) {
    const std::string name = std::string("  ") + match_day_data->fixture(first_ + i).copy.home->short_name;
    for (int r = 0; r < static_cast<int>(sm().get_value(LIVE_SCORES_ROWS)); ++r)
      if (row(r)[0] == name && row(r)[2] == ":") return r;
    return -1;
  }

  test::ScreenHarness harness_;
  test::TestScreen screen_;
  int32_t group_ = -1, first_ = -1;
};

MATCH_RECORD_KEY_EVENT goal(int side, int player, int minute, uint8_t kind = KEY_EVENT_GOAL) {
  return {static_cast<uint8_t>(side), static_cast<uint8_t>(player), kind, static_cast<uint8_t>(minute)};
}

TEST_F(ScoresTableTest, AFinishedMatchShowsItsGoalsOnlyUpToTheWatchedMinute) {
  set(0, PLAY_GOES_ON, 495, 30);
  set(1, PLAY_OVER, 0, 93, {goal(0, 9, 10), goal(1, 4, 20, KEY_EVENT_OWN_GOAL), goal(1, 7, 60)});
  push_live_screen(110, 545);
  const int r = row_of(1);
  ASSERT_GE(r, 0);
  EXPECT_EQ(row(r)[1], "2    ");  // the goal at 11 and the own goal at 21; the one at 61 not yet
  EXPECT_EQ(row(r)[3], "    0");
  EXPECT_EQ(row(r)[5], "1ST");      // the watched match is the less advanced
  EXPECT_EQ(row(r + 1)[0].find("  "), 0u);
  EXPECT_NE(row(r + 1)[0].find(" 11"), std::string::npos);
  EXPECT_NE(row(r + 2)[0].find("og 21"), std::string::npos) << "the own goal in the home column";
  EXPECT_EQ(row(r + 1)[4], "") << "the away goal at 61 not yet";
  // Half time in the watched match: the state follows it, the away goal still hidden.
  set(0, PLAY_BREAK, 990, 45);
  match_screens_fill_scores_page();
  EXPECT_EQ(row(row_of(1))[5], "H/T");
  EXPECT_EQ(row(row_of(1))[3], "    0");
  // Before the watched match kicks off every score is 0 and every state "-".
  set(0, MATCH_DAY_NOT_STARTED, 495, 0);
  match_screens_fill_scores_page();
  for (int i = 0; i < 2; ++i) {
    ASSERT_GE(row_of(i), 0);
    EXPECT_EQ(row(row_of(i))[1], "0    ");
    EXPECT_EQ(row(row_of(i))[5], "-");
  }
}

TEST_F(ScoresTableTest, PagesTurnEveryFiveSecondsUnlessHeldAndBlocksMoveWhole) {
  set(0, PLAY_GOES_ON, 495, 30);
  // Seven rows a page: a block takes four (six under a round's heading), so the second block of
  // each page moves whole to the next.
  const int32_t line_bottom = 110 + 40 + 16 + 7 * (font_line_height(3) + 2) + 1;
  push_live_screen(110, line_bottom);
  ASSERT_EQ(sm().get_value(LIVE_SCORES_ROWS), 7);
  const auto pages = sm().get_value(LIVE_SCORES_PAGES);
  ASSERT_GE(pages, 2);
  EXPECT_GE(row_of(0), 0);
  EXPECT_LT(row_of(1), 0);   // the second block starts the next page
  fake_now += 4999;
  EXPECT_EQ(match_screens_handle_scores_panel(-1), 0);
  EXPECT_EQ(sm().get_value(LIVE_SCORES_PAGE), 1);
  fake_now += 1;
  match_screens_handle_scores_panel(-1);
  EXPECT_EQ(sm().get_value(LIVE_SCORES_PAGE), 2);
  EXPECT_GE(row_of(1), 0);
  // Hold: the page stays, the scores still refresh.
  sm().set_value(LIVE_SCORES_HOLD, 1);
  match_screens_fill_scores_page();
  EXPECT_EQ(std::string(sm().display().object_table[sm().get_value(LIVE_SCORES_FIRST) - 2].text).rfind("Hold", 0), 0u);
  set(1, PLAY_OVER, 0, 93, {goal(0, 9, 10)});
  fake_now += 5000;
  match_screens_handle_scores_panel(-1);
  EXPECT_EQ(sm().get_value(LIVE_SCORES_PAGE), 2);
  EXPECT_EQ(row(row_of(1))[1], "1    ");
}

// The table's rows after the live results: positions by club.
std::vector<const CLUB*> order(const LEAGUE& l) {
  std::vector<const CLUB*> out;
  for (int i = 0; i < l.team_count; ++i) out.push_back(const_cast<LEAGUE&>(l).table_row(i)->club);
  return out;
}
const LEAGUE_TABLE_ROW* row_of_club(const LEAGUE& l, const CLUB* club) {
  for (int i = 0; i < l.team_count; ++i)
    if (const_cast<LEAGUE&>(l).table_row(i)->club == club) return const_cast<LEAGUE&>(l).table_row(i);
  return nullptr;
}

TEST_F(ScoresTableTest, TheLiveTableCountsTheSlotsMatchesAtTheWatchedMinute) {
  MATCH_DAY_FIXTURE& watched = set(0, PLAY_GOES_ON, 990, 60);
  LEAGUE* stage = league_of(watched.copy.comp_id);
  ASSERT_NE(stage, nullptr);
  const std::vector<const CLUB*> real_before = order(*stage);
  // Before kick-off the live table is the real one.
  watched.status = MATCH_DAY_NOT_STARTED;
  std::unique_ptr<LEAGUE> live(match_screens_live_league(*stage, watched));
  EXPECT_EQ(order(*live), real_before);
  // Under way: the watched match 2-0 live, a finished match 1-1 by the minute (its late winner
  // hidden), one short of 90 minutes as 0-0, an abandoned one left out.
  watched.status = PLAY_GOES_ON;
  watched.engine = new KZ3_MATCH_ENGINE;
  watched.engine->clock = 60 * 11;
  watched.record->teams[0].goals = 2;
  MATCH_DAY_FIXTURE& finished = set(1, PLAY_OVER, 0, 93, {goal(0, 3, 10), goal(1, 5, 40), goal(0, 3, 80)});
  finished.copy.home_goals = 2;
  finished.copy.away_goals = 1;
  MATCH_DAY_FIXTURE& running = set(2, PLAY_GOES_ON, 990, 50, {goal(0, 2, 30)});
  MATCH_DAY_FIXTURE& abandoned = set(3, PLAY_ABANDONED, 990, 50);
  abandoned.copy.home_goals = FIXTURE_ABANDONED;
  live.reset(match_screens_live_league(*stage, watched));
  auto played = [&](const CLUB* club) { return row_of_club(*live, club)->total.played - row_of_club(*stage, club)->total.played; };
  auto points = [&](const CLUB* club) { return row_of_club(*live, club)->total.points - row_of_club(*stage, club)->total.points; };
  EXPECT_EQ(points(watched.copy.home), stage->win_points);
  EXPECT_EQ(points(watched.copy.away), 0);
  EXPECT_EQ(points(finished.copy.home), stage->draw_points);
  EXPECT_EQ(points(finished.copy.away), stage->draw_points);
  EXPECT_EQ(points(running.copy.home), stage->draw_points) << "short of 90 minutes: 0-0";
  EXPECT_EQ(row_of_club(*live, running.copy.home)->total.goals_for, row_of_club(*stage, running.copy.home)->total.goals_for);
  EXPECT_EQ(played(abandoned.copy.home), 0);
  EXPECT_EQ(played(abandoned.copy.away), 0);
  // The stage itself is as it was.
  EXPECT_EQ(order(*stage), real_before);
  // The watched home side's three points move it up: an up marker, and someone it passed down.
  std::unique_ptr<LEAGUE> real(LEAGUE::copy(*stage));
  real->sort_table();
  int ups = 0, downs = 0;
  for (int i = 0; i < live->team_count; ++i) {
    const int marker = match_screens_table_marker(*real, *live->table_row(i), i);
    ups += marker > 0;
    downs += marker < 0;
    if (live->table_row(i)->club == watched.copy.home) {
      EXPECT_EQ(i, 0) << "three points, the others one at most";
      EXPECT_EQ(marker, row_of_club(*real, watched.copy.home) != real->table_row(0) ? 1 : 0);
    }
  }
  EXPECT_GT(ups, 0);
  EXPECT_GT(downs, 0);
}

// The screen of a manager who does not watch: on every PC of his, the group's scores under
// "Latest Scores", the page refreshed by the screen's idle turns; no group is an error.
TEST_F(ScoresTableTest, TheLatestScoresScreenShowsTheGroupOnTheManagersPc) {
  STAFF* manager = human_manager_record(15);
  sm().entry_counts[0] = 1;
  sm().slots[0][0].manager = reinterpret_cast<MANAGER_KEY>(manager);
  sm().slots[0][0].display = sm().local_display.get();
  set(0, PLAY_GOES_ON, 495, 30);
  set(1, PLAY_OVER, 0, 93, {goal(0, 9, 10)});
  match_screens_open_latest_scores(manager, group_);
  ASSERT_NE(sm().current_screen(), nullptr);
  ASSERT_EQ(sm().current_screen()->handle, match_screens_handle_latest_scores);
  sm().current_screen()->draw();
  EXPECT_EQ(sm().get_value(LIVE_FIXTURE), -1);
  // Without a leading watched match nothing is revealed yet.
  ASSERT_EQ(match_day_data->leading_viewed(), nullptr);
  ASSERT_GE(row_of(1), 0);
  EXPECT_EQ(row(row_of(1))[1], "0    ");
  EXPECT_EQ(row(row_of(1))[5], "-");
  match_screens_open_latest_scores(manager, 9999);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

// With several groups of interest the title's chooser lists them (under their categories'
// headings when several categories hold them); choosing one shows it from its first page.
TEST_F(ScoresTableTest, TheChooserListsTheGroupsOfInterestAndShowsTheOneChosen) {
  auto& groups = const_cast<std::vector<MATCH_DAY_GROUP>&>(match_day_data->groups());
  ASSERT_GE(groups.size(), 2u);
  for (MATCH_DAY_GROUP& g : groups) g.interest = 1;
  push_live_screen(110, 545);
  const DISPLAY& d = sm().display();
  std::vector<int16_t> entries;
  for (int16_t k = 0; k < d.object_count; ++k)
    if (d.object_table[k].code == LIVE_MATCH_SCORES_GROUP) entries.push_back(k);
  ASSERT_EQ(entries.size(), groups.size());
  if (match_day_data->categories().size() > 1) {
    char text[200];
    match_screens_category_name(match_day_data->categories()[0], text, sizeof text);
    bool headed = false;
    for (int16_t k = 0; k < d.object_count; ++k) headed = headed || std::string(d.object_table[k].text).find(text) != std::string::npos;
    EXPECT_TRUE(headed) << text;
  }
  sm().set_value(LIVE_SCORES_PAGE, 2);
  const int16_t other = entries[group_ == 0 ? 1 : 0];
  EXPECT_EQ(match_screens_handle_scores_panel(other), screen_redraw_again);
  EXPECT_EQ(sm().get_value(LIVE_GROUP), d.object_table[other].data);
  EXPECT_EQ(sm().get_value(LIVE_SCORES_PAGE), 1);
}

}  // namespace
