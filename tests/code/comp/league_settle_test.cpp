// A league table settled again after a change gives what a table settled afresh gives: the kept
// sort and reachable positions of the last settle are used only for the same rows under the same
// league fields.
#include <gtest/gtest.h>

#include <functional>

#include "code/comp/league.h"
#include "tests/code/comp/comp_world.h"
#include "tests/code/comp/league_world.h"
#include "tests/support/test_env.h"

namespace {

using test::CompWorld;
using test::TestLeague;

class LeagueSettleTest : public ::testing::Test {
 protected:
  LeagueSettleTest() { test::take_message_boxes(); }
  ~LeagueSettleTest() override { test::take_message_boxes(); }
  CompWorld world;
};

CLUB* club(int c) { return CompWorld::club(c); }

constexpr int CLUBS = 6;

// Six clubs late in a season of ten rounds: the second and third have played out level on points,
// the second with more wins and the third with the better goal difference; the fourth can still
// be caught by the fifth at three points a win; a decider between the second and third is pending;
// the home table runs in another order. Then settled until the kept rows are those given.
void played_and_settled(TestLeague& league) {
  league.promoted_places = league.relegated_places = 1;
  league.decider_pending = 1;
  league.play(club(1), club(3), 1, 0);
  league.play(club(1), club(4), 1, 0);
  league.play(club(2), club(5), 5, 0);
  league.play(club(2), club(0), 0, 0);
  const int points[CLUBS] = {25, 20, 20, 15, 13, 5}, played[CLUBS] = {9, 10, 10, 9, 9, 9};
  for (int c = 0; c < CLUBS; ++c) {
    LEAGUE_TABLE_ROW* row = league.find_row(club(c));
    row->total.points = static_cast<int16_t>(points[c]);
    row->home.points = static_cast<int16_t>(c * 2);
    row->total.played = row->home.played = static_cast<int8_t>(played[c]);
  }
  for (int i = 0; i < 3; ++i) league.qualify_by_table();
}

// The same rows in a new block: nothing kept applies to them.
void move_table(TestLeague& league) {
  LEAGUE_TABLE_ROW* moved = league.copy_table();
  league.free_table();
  league.team_count = CLUBS;
  league.table = moved;
}

void expect_same_rows(const LEAGUE& a, const LEAGUE& b) {
  auto same_block = [](const TABLE_BLOCK& x, const TABLE_BLOCK& y) {
    return x.played == y.played && x.won == y.won && x.drawn == y.drawn && x.lost == y.lost &&
           x.goals_for == y.goals_for && x.goals_against == y.goals_against && x.points == y.points;
  };
  for (int i = 0; i < CLUBS; ++i) {
    SCOPED_TRACE(i);
    const LEAGUE_TABLE_ROW &x = a.table[i], &y = b.table[i];
    EXPECT_EQ(x.club, y.club);
    EXPECT_EQ(x.position, y.position);
    EXPECT_TRUE(same_block(x.total, y.total) && same_block(x.home, y.home) && same_block(x.away, y.away));
    EXPECT_EQ(x.fate, y.fate);
    EXPECT_EQ(x.best_position, y.best_position);
    EXPECT_EQ(x.worst_position, y.worst_position);
  }
}

TEST_F(LeagueSettleTest, ASettleAfterAChangeGivesWhatAFreshSettleGives) {
  struct {
    const char* name;
    std::function<void(TestLeague&)> change;
  } const cases[] = {
      {"nothing", [](TestLeague&) {}},
      {"a result", [](TestLeague& l) { l.play(club(5), club(2), 2, 1); }},
      {"a row's points by hand", [](TestLeague& l) { l.table[CLUBS - 1].total.points = 9; }},
      {"a fate by hand", [](TestLeague& l) { l.table[0].fate = FATE_EXCLUDED; }},
      {"points for a win", [](TestLeague& l) { l.win_points = 1; }},
      {"the decider played", [](TestLeague& l) { l.decider_pending = 0; }},
      {"the rounds", [](TestLeague& l) { l.rounds = 3; }},
      {"the home table", [](TestLeague& l) { l.table_selector = 1; }},
      {"the tie-breaks", [](TestLeague& l) { l.tie_breaks[0] = TIE_WINS; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestLeague kept(CLUBS), fresh(CLUBS);
    played_and_settled(kept);
    played_and_settled(fresh);
    c.change(kept);
    c.change(fresh);
    move_table(fresh);
    kept.qualify_by_table();
    fresh.qualify_by_table();
    expect_same_rows(kept, fresh);
  }
}

}  // namespace
