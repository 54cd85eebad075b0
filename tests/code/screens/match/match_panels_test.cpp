// The match panels' figures on records made by hand, shown through a played-fixture source: the
// statistics' values and their refresh of changed values only, the ratings' substitution texts,
// card boxes and captain's mark, the action zones' shares and views, and which events the report
// shows at each period end.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>

#include "code/comp/fixture.h"
#include "code/match_stats/match_record.h"
#include "code/screens/match/match_screens.h"
#include "code/screens/match/parts.h"
#include "framework/display.h"
#include "framework/graphics.h"
#include "framework/guio.h"
#include "framework/scrman.h"
#include "tests/support/screen_harness.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

// A zero record with empty player entries (no staff) and no key events.
std::unique_ptr<MATCH_RECORD> empty_record() {
  auto r = std::make_unique<MATCH_RECORD>();
  std::memset(r.get(), 0, sizeof *r);
  for (auto& e : r->key_events) e.side = MATCH_RECORD_KEY_EVENTS_END;
  r->player_of_the_match = -1;
  for (auto& team : r->teams) {
    for (auto& p : team.players) {
      p.staff_id = -1;
      p.player_id = -1;
      p.substituted_minute = p.came_on_minute = p.injured_minute = p.sent_off_minute = MATCH_RECORD_NO_MINUTE;
    }
  }
  return r;
}

// A test screen whose cells show the record as a played fixture's.
class PanelScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    record_ = empty_record();
    fixture_.match_word = 5;
    ASSERT_TRUE(harness_.push(screen_));
    sm().set_value(LIVE_FIXTURE, -1);
    sm().set_value(RESULT_FIXTURE, reinterpret_cast<intptr_t>(&fixture_));
    sm().set_value(RESULT_RECORD, reinterpret_cast<intptr_t>(record_.get()));
    sm().set_value(LIVE_STATS, -1);
    sm().set_value(LIVE_RATINGS, -1);
    sm().set_value(LIVE_TEAM_ROWS, -1);
    sm().set_value(LIVE_TEAM_PAGE, 1);
  }
  std::string text(int16_t object) { return sm().display().object_table[object].text; }

  test::ScreenHarness harness_;
  test::TestScreen screen_;
  FIXTURE fixture_{};
  std::unique_ptr<MATCH_RECORD> record_;
};

std::string value(const MATCH_RECORD& r, int row, int side) {
  char text[40];
  return match_screens_stats_value(r, row, side, text, sizeof text);
}

TEST(MatchStatsValues, CountsAndPercentagesOfEachSide) {
  auto r = empty_record();
  r->teams[0].shots = 12;
  r->teams[0].shots_on_target = 5;
  r->teams[0].passes_attempted = 300;
  r->teams[0].passes_completed = 200;
  r->teams[1].tackles = 9;
  r->teams[1].tackles_won = 4;
  r->teams[0].headers = 7;
  r->teams[0].headers_won = 5;
  r->teams[1].headers = 20;  // the away side's own counts play no part
  r->teams[1].headers_won = 20;
  struct Case {
    int row, side;
    const char* text;
  };
  const Case cases[] = {{0, 0, "12"},  {1, 0, "5"},     {2, 0, "7"},   {2, 1, "0"},    {8, 0, "66%"},
                        {8, 1, "-"},   {9, 1, "44%"},   {9, 0, "-"},   {10, 0, "71%"}, {10, 1, "29%"}};
  for (const Case& c : cases) EXPECT_EQ(value(*r, c.row, c.side), c.text) << c.row << "/" << c.side;
  r->teams[0].headers = 0;
  EXPECT_EQ(value(*r, 10, 0), "-");
  EXPECT_EQ(value(*r, 10, 1), "-");
}

TEST_F(PanelScreen, TheStatisticsRewriteOnlyTheValuesWhoseFiguresChanged) {
  record_->teams[0].corners = 3;
  record_->teams[1].passes_attempted = 10;
  record_->teams[1].passes_completed = 5;
  match_screens_add_stats_panel(110, 545);
  const auto first = static_cast<int16_t>(sm().get_value(LIVE_STATS));
  ASSERT_GE(first, 0);
  EXPECT_EQ(text(first + 3 * 3), "3");           // home corners
  EXPECT_EQ(text(first + 3 * 8 + 2), "50%");     // away passes
  EXPECT_EQ(text(first + 3 * 11 + 1), "Yellow Cards");
  for (int row = 0; row < 13; ++row)
    for (int side = 0; side < 2; ++side) sm().set_object_text(static_cast<int16_t>(first + 3 * row + 2 * side), "?");
  record_->teams[1].corners = 2;
  record_->teams[1].passes_attempted = 20;  // 10 of 20: the same text, other figures
  record_->teams[1].passes_completed = 10;
  match_screens_update_stats_panel();
  for (int row = 0; row < 13; ++row) {
    for (int side = 0; side < 2; ++side) {
      const bool changed = side == 1 && (row == 3 || row == 8);
      EXPECT_EQ(text(static_cast<int16_t>(first + 3 * row + 2 * side)), changed ? value(*record_, row, side) : "?")
          << row << "/" << side;
    }
  }
}

TEST(MatchRatingsTexts, TheSubstitutionTextTakesTheFirstOfInjuredSentOffSubstitutedAndOn) {
  auto r = empty_record();
  struct Case {
    int index;
    uint8_t injured, sent_off, substituted, on;
    const char* text;
  };
  const uint8_t no = MATCH_RECORD_NO_MINUTE;
  const Case cases[] = {{3, no, no, no, no, ""},        {3, 60, no, 70, no, "inj 61"}, {3, no, 79, 70, no, "off 80"},
                        {3, no, no, 69, no, "sub 70"},  {12, no, no, no, 59, "on 60"}, {12, 75, no, no, 59, "inj 76"},
                        {12, no, no, no, no, ""}};
  for (const Case& c : cases) {
    MATCH_RECORD_PLAYER p = r->teams[0].players[c.index];
    p.staff_id = 7;
    p.injured_minute = c.injured;
    p.sent_off_minute = c.sent_off;
    p.substituted_minute = c.substituted;
    p.came_on_minute = c.on;
    char text[40];
    EXPECT_STREQ(match_screens_substitution_text(p, c.index, text, sizeof text), c.text) << c.index;
  }
  MATCH_RECORD_PLAYER p = r->teams[0].players[0];
  const struct {
    uint8_t yellow, red;
    int boxes;
  } cards[] = {{0, 0, 0}, {1, 0, 1}, {0, 1, 2}, {1, 1, 1 | 2 << 4}};
  for (const auto& c : cards) {
    p.yellow_cards = c.yellow;
    p.red_cards = c.red;
    EXPECT_EQ(match_screens_card_boxes(p), c.boxes) << int{c.yellow} << int{c.red};
  }
}

TEST_F(PanelScreen, TheRatingsShowTheCaptainBookingsSubstitutesAndTheBoxesBeyondTheSquad) {
  MATCH_RECORD_TEAM& home = record_->teams[0];
  for (int i = 0; i < 16; ++i) {
    home.players[i].staff_id = 1000 + i;  // not the staff table's: plain names
    home.players[i].player_id = 2000 + i;
    home.players[i].shirt = static_cast<uint8_t>(i + 1);
    home.players[i].rating = 6;
  }
  home.captain = 4;
  home.players[2].yellow_cards = 1;
  home.players[2].red_cards = 1;
  home.players[2].sent_off_minute = 70;
  home.players[12].came_on_minute = 59;
  home.players[12].rating = 7;
  home.players[5].goals = 2;
  match_screens_add_ratings_panel(110, 545);
  const auto first = static_cast<int16_t>(sm().get_value(LIVE_RATINGS));
  ASSERT_GE(first, 0);
  const DISPLAY& d = sm().display();
  auto cell = [&](int entry, int side, int k) -> const GUIO& { return d.object_table[first + (entry * 2 + side) * 7 + k]; };
  const std::string captain = cell(4, 0, 3).text;
  EXPECT_EQ(captain.substr(captain.size() - 3), "(c)");
  EXPECT_EQ(cell(2, 0, 1).back_colour, colour_yellow);
  EXPECT_EQ(cell(2, 0, 2).back_colour, colour_red);
  EXPECT_STREQ(cell(2, 0, 4).text, "off 71");
  EXPECT_STREQ(cell(12, 0, 4).text, "on 60");
  EXPECT_STREQ(cell(12, 0, 5).text, "7");
  EXPECT_STREQ(cell(13, 0, 5).text, "");  // an unused substitute has no rating
  EXPECT_STREQ(cell(5, 0, 6).text, "2");
  EXPECT_STREQ(cell(6, 0, 6).text, "");
  // Five substitutes named: the rows beyond the sixteenth show an empty box; the shirts up to it.
  EXPECT_STREQ(cell(15, 0, 0).text, "16");
  EXPECT_STREQ(cell(16, 0, 0).text, "");
  EXPECT_NE(cell(16, 0, 0).box_style, 0);
}

TEST(MatchZonesFigures, ThirdsBallInPlayAndTheViewsThatHaveData) {
  auto r = empty_record();
  int percent[3];
  match_screens_zone_percentages(*r, 3, percent);
  EXPECT_EQ((std::array<int, 3>{percent[0], percent[1], percent[2]}), (std::array<int, 3>{0, 0, 0}));
  r->territory[0][3] = 100;
  r->territory[1][3] = 250;
  r->territory[2][3] = 147;  // 497 ticks: 20, 30 left to the middle, 29
  match_screens_zone_percentages(*r, 3, percent);
  EXPECT_EQ((std::array<int, 3>{percent[0], percent[1], percent[2]}), (std::array<int, 3>{20, 51, 29}));
  r->territory[3][3] = 451;  // 451 x 60 / 11 = 2460 s
  char text[80];
  EXPECT_STREQ(match_screens_ball_in_play_text(*r, 3, text, sizeof text), "Ball in play : 41' 0");
  r->territory[3][0] = 100;  // 545 s
  EXPECT_STREQ(match_screens_ball_in_play_text(*r, 0, text, sizeof text), "Ball in play : 9' 5");
  EXPECT_STREQ(match_screens_ball_in_play_text(*r, 4, text, sizeof text), "");
  r->teams[0].possession[0] = 55;
  r->teams[1].possession[0] = 45;
  r->teams[0].possession[4] = 50;
  r->teams[1].possession[4] = 50;
  EXPECT_TRUE(match_screens_zone_view_has_data(*r, 0, false));
  EXPECT_FALSE(match_screens_zone_view_has_data(*r, 2, true));  // no extra time
  EXPECT_TRUE(match_screens_zone_view_has_data(*r, 4, true));
  EXPECT_FALSE(match_screens_zone_view_has_data(*r, 4, false));  // never on a played fixture
}

TEST(MatchReportPeriods, OnlyTheCompletedPeriodsAreShown) {
  struct Case {
    int16_t period_end;
    int minute;
    bool shown;
  };
  const Case cases[] = {{495, 0, false},   {990, 44, true},   {990, 45, false}, {1155, 89, true}, {1155, 90, false},
                        {1320, 104, true}, {1320, 105, false}, {0, 93, true},   {1, 119, true}};
  for (const Case& c : cases) EXPECT_EQ(match_screens_report_shows(c.period_end, c.minute), c.shown) << c.period_end << " " << c.minute;
}

}  // namespace
