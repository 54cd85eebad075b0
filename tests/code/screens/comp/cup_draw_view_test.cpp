// The competition screen's cup draw page on a cup built for the test: how far each tie is shown,
// the count of teams still to draw, the draw buttons of a round whose draw is open (greyed while
// the round before it is still being drawn), a side that waits for an undecided tie listing both
// candidates, and the teams given a bye.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "code/comp/calendar_rows.h"
#include "code/comp/cup.h"
#include "code/database/db_world_records.h"
#include "code/screens/comp/comp_pages.h"
#include "code/screens/comp/comp_screen.h"
#include "framework/display.h"
#include "framework/guio.h"
#include "framework/scrman.h"
#include "tests/code/comp/comp_world.h"
#include "tests/support/screen_harness.h"

namespace {

// Three rounds: four teams in two ties, then the two winners against three newcomers of whom one
// waits a round (a bye), then the final.
struct DRAW_CUP : CUP {
  DRAW_CUP() {
    meetings = 3;
    team_count = 7;
    rounds = static_cast<CUP_ROUND*>(std::calloc(3, sizeof(CUP_ROUND)));
    const int16_t codes[3] = {110, 120, 150};
    const int16_t tie_counts[3] = {2, 2, 1};
    const int16_t entering[3][2] = {{0, 4}, {4, 3}, {7, 0}};
    ties = static_cast<CUP_TIE**>(std::calloc(3, sizeof(CUP_TIE*)));
    for (int r = 0; r < 3; ++r) {
      rounds[r].round_code = codes[r];
      rounds[r].tie_count = tie_counts[r];
      rounds[r].first_entering = entering[r][0];
      rounds[r].entering_count = entering[r][1];
      ties[r] = static_cast<CUP_TIE*>(std::calloc(static_cast<size_t>(tie_counts[r]), sizeof(CUP_TIE)));
      for (int t = 0; t < tie_counts[r]; ++t) cup_clear_tie(ties[r][t]);
    }
    entries = static_cast<CUP_ENTRY*>(std::calloc(7, sizeof(CUP_ENTRY)));
    for (int e = 0; e < 7; ++e) entries[e].club = test::CompWorld::club(e);
    set_tie(0, 0, 0, 1, CUP_TIE_FIXTURES_MADE);
    set_tie(0, 1, 2, 3, CUP_TIE_ARRANGING);
    set_tie(1, 0, CUP_SIDE_OPEN, 4, CUP_TIE_DRAWN);
    cup_set_feeder(ties[1][0], true, 0, 0);
    set_tie(1, 1, 5, CUP_SIDE_OPEN, CUP_TIE_DRAWN);
    cup_set_feeder(ties[1][1], false, 1, 0);
    round_to_draw = 2;
    round_to_arrange = 0;
  }
  ~DRAW_CUP() override { free_season(); }
  void set_tie(int r, int t, int16_t home, int16_t away, uint8_t state) {
    cup_set_side(ties[r][t], true, home);
    cup_set_side(ties[r][t], false, away);
    ties[r][t].state = state;
  }
};

class CupDrawViewTest : public ::testing::Test {
 protected:
  CupDrawViewTest() {
    base_.draw = [this] { comp_draw_cup(&cup_, cup_, 125, 545); };
    harness_.push(base_);
    harness_.begin();
    screen_manager.set_value(COMP_CELL_STAGE, -1);
  }
  ~CupDrawViewTest() override { harness_.end(); }

  void show_round(int round) {
    screen_manager.set_value(COMP_CELL_ROUND, round);
    screen_manager.entry().dirty = 1;
    harness_.turn();
  }
  bool shows(const std::string& text) {
    DISPLAY& d = screen_manager.display();
    for (int16_t i = 0; i < d.object_count; ++i)
      if (d.object(i) && text == d.object(i)->text) return true;
    return false;
  }
  int16_t find(int32_t code, intptr_t data) {
    DISPLAY& d = screen_manager.display();
    for (int16_t i = 0; i < d.object_count; ++i)
      if (d.object(i) && d.object(i)->code == code && d.object_data(i) == data) return i;
    return -1;
  }
  // The "<n> teams to draw" figure (-1 when not shown).
  int teams_to_draw() {
    DISPLAY& d = screen_manager.display();
    for (int16_t i = 0; i < d.object_count; ++i)
      if (d.object(i) && std::strstr(d.object(i)->text, "teams to draw")) return std::atoi(d.object(i)->text);
    return -1;
  }
  bool names(int e) { return find(2005, reinterpret_cast<intptr_t>(test::CompWorld::club(e))) >= 0; }
  static std::string name(int e) { return test::CompWorld::club(e)->short_name; }

  test::CompWorld world_;
  test::ScreenHarness harness_;
  test::TestScreen base_;
  DRAW_CUP cup_;
};

TEST_F(CupDrawViewTest, TiesShowAsFarAsTheDrawHasBeenRevealed) {
  show_round(0);
  EXPECT_TRUE(names(0));
  EXPECT_TRUE(names(1));
  EXPECT_TRUE(names(2));   // the home team of the half-shown tie
  EXPECT_FALSE(names(3));  // its away team is still to come
  EXPECT_EQ(teams_to_draw(), 1);
  EXPECT_TRUE(shows(" 1 teams to draw"));  // the count keeps its leading blank
  EXPECT_TRUE(shows("v"));
  EXPECT_TRUE(find(COMP_CODE_DRAW_NEXT, 0) >= 0);
  EXPECT_EQ(screen_manager.get_value(COMP_CELL_DRAW_TIE), 1);
  EXPECT_EQ(screen_manager.get_value(COMP_CELL_DRAW_HALF), 1);
  EXPECT_EQ(screen_manager.get_value(COMP_CELL_DRAW_OPEN), 1);  // the main object's draw is open
}

TEST_F(CupDrawViewTest, TheNextRoundWaitsForTheDrawBeforeIt) {
  show_round(1);
  EXPECT_EQ(teams_to_draw(), 4);
  EXPECT_TRUE(shows("Draw Next Team"));
  EXPECT_EQ(find(COMP_CODE_DRAW_NEXT, 0), -1);  // greyed
  for (int e = 4; e < 7; ++e) EXPECT_FALSE(names(e)) << e;
  // Round 0 drawn to its end: round 1's draw may go on.
  cup_.ties[0][1].state = CUP_TIE_FIXTURES_MADE;
  show_round(1);
  EXPECT_GE(find(COMP_CODE_DRAW_NEXT, 0), 0);
  // Round 0 complete, a round follows: its byes (none: all four teams play).
  show_round(0);
  EXPECT_FALSE(shows("Teams given bye"));
  EXPECT_EQ(find(COMP_CODE_DRAW_NEXT, 0), -1);  // nothing left to draw: the buttons are greyed
  EXPECT_EQ(teams_to_draw(), 0);
}

TEST_F(CupDrawViewTest, AnUndecidedSideListsItsCandidatesAndAByeIsShown) {
  cup_.ties[0][1].state = CUP_TIE_FIXTURES_MADE;
  cup_.ties[1][0].state = CUP_TIE_FIXTURES_MADE;
  cup_.ties[1][1].state = CUP_TIE_FIXTURES_MADE;
  show_round(1);
  // The winner of round 0's first tie: both its teams, the first with "or".
  EXPECT_TRUE(shows(name(0) + " or"));
  EXPECT_TRUE(names(1));
  EXPECT_TRUE(shows(name(1)));
  EXPECT_TRUE(names(4));
  EXPECT_EQ(teams_to_draw(), 0);
  EXPECT_TRUE(shows("Teams given bye"));
  EXPECT_TRUE(names(6));
}

}  // namespace
