// Zone and route operations: distances off the table, cross targets, room ahead, the line
// players, the zones a route walks (pass, shot and counts), the ball going out of play and a
// loose ball put down.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "code/match/match_eng.h"
#include "code/match/match_services.h"
#include "framework/utils.h"
#include "tests/code/match/pitch_sides.h"

namespace {

constexpr int HOME = 0;
constexpr int AWAY = 1;

using ZONES = std::vector<std::pair<int, int>>;

class MatchZonesTest : public ::testing::Test, protected test::PitchSides {
 protected:
  MatchZonesTest() {
    utils_seed_random(5);
    line_up();
    visited.clear();
  }
  // Puts the players of both sides into the zones given, in turn (home 0, away 0, home 1, ...),
  // the rest into zone (8, 6) out of the way.
  void fill(const ZONES& zones) {
    for (int n = 0; n < 22; ++n) {
      MATCH_PLAYER& p = player(n % 2, n / 2);
      size_t k = static_cast<size_t>(n);
      if (k < zones.size()) {
        p.set_zone(zones[k].first, zones[k].second);
      } else {
        p.set_zone(8, 6);
      }
    }
  }
  // The zones the hooks were asked about, in order, each once.
  static void visit(const MATCH_PLAYER* p) {
    std::pair<int, int> zone{p->zone_column, p->zone_row};
    if (visited.empty() || visited.back() != zone) visited.push_back(zone);
  }
  static inline ZONES visited;
};

TEST_F(MatchZonesTest, DistancesBeyondTheTableAndThePlacesOfThePitch) {
  EXPECT_EQ(zone_distance_between(-1, 3, 8, 3), 1000.0f);  // nine columns apart
  EXPECT_EQ(zone_distance_between(4, -1, 4, 11), 1000.0f);
  EXPECT_FLOAT_EQ(zone_distance_between(0, 0, 1, 1), 1.41f);
  EXPECT_TRUE(zone_in_penalty_area(1, 2, 10));
  EXPECT_FALSE(zone_in_penalty_area(1, 7, 11));
  EXPECT_TRUE(zone_in_penalty_area(0, 6, 1));
  EXPECT_FALSE(zone_in_penalty_area(0, 4, 2));
  EXPECT_TRUE(in_attacking_third(HOME, 9));
  EXPECT_FALSE(in_attacking_third(AWAY, 3));
  EXPECT_FALSE(in_attacking_third(255, 0));
  EXPECT_EQ(engine_->direction_between(2, 2, 2, 2), engine_->ball_direction);
  EXPECT_EQ(engine_->direction_between(2, 2, 2, 5), 0);
}

// The folded angle is the difference's remainder of a whole turn folded into 0..180, for
// directions within a turn of each other and for those further apart (a facing turned past 360
// or below 0), on both sides of every fold: 0, 180 and each whole turn.
TEST(MatchZoneAngles, AFoldedAngleIsTheDifferencesRemainderOfATurnFolded) {
  auto folded = [](int a, int b) {
    const int size = std::abs((a - b) % 360);
    return size > 180 ? 360 - size : size;
  };
  int wrong = 0;
  for (int a = -1081; a <= 1081; ++a)
    for (int b : {-721, -360, -359, -1, 0, 1, 90, 179, 180, 181, 270, 359, 360, 361, 719, 720})
      wrong += folded_angle(a, b) != folded(a, b);
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(folded_angle(10, 350), 20);
  EXPECT_EQ(folded_angle(720, 0), 0);
  EXPECT_EQ(folded_angle(-90, 180), 90);
}

TEST_F(MatchZonesTest, CrossTargets) {
  struct Case {
    int side, pc, pr, tc, tr;
    bool target;
  };
  const Case cases[] = {
      {HOME, 0, 10, 4, 11, true},   {HOME, 8, 9, 5, 10, true},  {HOME, 4, 10, 3, 11, false},  // from column 4
      {HOME, 0, 10, 2, 11, false},  {HOME, 8, 10, 6, 11, false},                               // columns 2, 6
      {HOME, 2, 10, 3, 11, false},  // a column apart
      {HOME, 1, 10, 3, 10, true},   // two columns, 2.0 away
      {HOME, 1, 11, 3, 11, true},
      {HOME, 0, 8, 4, 11, false},   // not yet in the attacking rows
      {HOME, 3, 11, 5, 10, false},  // in columns 3..5 beyond the target row
      {HOME, 0, 10, 4, 9, false},   // not in the penalty area
      {AWAY, 8, 1, 4, 0, true},     {AWAY, 0, 3, 4, 1, false},  {AWAY, 5, 0, 3, 1, false},
  };
  for (const Case& c : cases) {
    MATCH_PLAYER& p = player(c.side, 7);
    p.set_zone(c.pc, c.pr);
    EXPECT_EQ(engine_->is_cross_target(p, c.tc, c.tr), c.target)
        << c.side << " from " << c.pc << "," << c.pr << " to " << c.tc << "," << c.tr;
  }
}

TEST_F(MatchZonesTest, RoomAheadAndTheLinePlayers) {
  MATCH_PLAYER& p = player(HOME, 5);
  p.set_zone(4, 5);
  player(AWAY, 1).set_zone(3, 6);
  player(AWAY, 2).set_zone(5, 6);
  player(AWAY, 3).set_zone(4, 6);
  EXPECT_FALSE(engine_->has_space_ahead(p));
  player(AWAY, 3).set_zone(2, 2);
  EXPECT_TRUE(engine_->has_space_ahead(p));  // both diagonals held, straight on free
  player(AWAY, 3).set_zone(4, 6);
  player(AWAY, 2).set_zone(2, 2);
  EXPECT_TRUE(engine_->has_space_ahead(p));  // the diagonal towards column 5 is free
  p.set_zone(4, 11);
  EXPECT_FALSE(engine_->has_space_ahead(p));  // the row ahead is off the pitch
  // Deepest and foremost outfield players, goalkeepers left out, the first found winning a tie:
  // from the records, and from the places kept while play runs.
  line_up();
  for (uint8_t kept : {0, 1}) {
    SCOPED_TRACE(kept ? "kept places" : "records");
    engine_->places_kept = kept;
    engine_->note_lineup_change();
    engine_->deepest_player[HOME] = engine_->foremost_player[HOME] = nullptr;
    engine_->deepest_player[AWAY] = engine_->foremost_player[AWAY] = nullptr;
    engine_->find_line_players();
    EXPECT_EQ(engine_->deepest_player[HOME], &player(HOME, 1));
    EXPECT_EQ(engine_->foremost_player[HOME], &player(HOME, 10));
    EXPECT_EQ(engine_->deepest_player[AWAY], &player(AWAY, 1));
    EXPECT_EQ(engine_->foremost_player[AWAY], &player(AWAY, 10));
  }
  engine_->places_kept = 0;
  EXPECT_TRUE(engine_->is_last_defender(player(HOME, 2)));
  EXPECT_FALSE(engine_->is_last_defender(player(HOME, 4)));
  EXPECT_EQ(engine_->count_forward_players(2, HOME, false), 4);  // rows 3 and 4
  EXPECT_EQ(engine_->count_players_on_pitch(AWAY), 11);
}

// The counts ahead of every row from one walk of the places are those asked row by row, for both
// sides: as lined up, with players crowded into the end rows, with one off the pitch, and with rows
// off the grid (counted as beyond the nearest end).
TEST_F(MatchZonesTest, PlayersAheadOfEveryRowAreTheCountsAskedRowByRow) {
  struct PLACING {
    int side, n, column, row;
  };
  struct CASE {
    const char* name;
    std::vector<PLACING> placings;
    bool off_pitch;  // the away side's player 4 leaves the pitch
  };
  const CASE cases[] = {
      {"as lined up", {}, false},
      {"end rows", {{HOME, 9, 4, 11}, {HOME, 10, 0, 0}, {AWAY, 9, 4, 0}, {AWAY, 10, 8, 11}}, false},
      {"one off the pitch", {{AWAY, 4, 3, 9}}, true},
      {"rows off the grid", {{HOME, 8, 2, -1}, {HOME, 9, 2, 12}, {AWAY, 8, 6, 12}, {AWAY, 9, 6, -1}}, false},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    line_up();
    for (const PLACING& at : c.placings) {
      MATCH_PLAYER& p = player(at.side, at.n);
      if (on_grid(at.column, at.row)) {
        p.set_zone(at.column, at.row);
      } else {  // read from his record as the places are not kept
        p.zone_column = static_cast<int8_t>(at.column);
        p.zone_row = static_cast<int8_t>(at.row);
      }
    }
    if (c.off_pitch) player(AWAY, 4).formation_slot = -1;
    for (int side : {HOME, AWAY}) {
      uint8_t counts[PITCH_ROWS];
      engine_->forward_players_by_row(side, counts);
      for (int row = 0; row < PITCH_ROWS; ++row)
        EXPECT_EQ(counts[row], engine_->count_forward_players(row, side, false)) << "side " << side << " row " << row;
    }
  }
}

// The zones of a route in walking order: along the longer axis, the other axis stepping with the
// error; the start first, the end last.
TEST_F(MatchZonesTest, RoutesWalkTheirZonesInOneOrder) {
  match_services.block_shot = [](MATCH_PLAYER* p, int, float, int, int) {
    visit(p);
    return 0;
  };
  match_services.try_intercept = [](MATCH_PLAYER* p, int, int, float, int) {
    visit(p);
    return false;
  };
  struct Case {
    int c0, r0, c1, r1;
    ZONES zones;  // of the whole walk
  };
  const Case cases[] = {
      {0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 0}, {3, 1}}},
      {2, 8, 4, 11, {{2, 8}, {2, 9}, {3, 10}, {4, 11}}},
      {7, 2, 4, 0, {{7, 2}, {6, 2}, {5, 1}, {4, 0}}},
      {4, 4, 4, 4, {{4, 4}}},
      {1, 5, 1, 9, {{1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.c0 << "," << c.r0 << " to " << c.c1 << "," << c.r1);
    fill(c.zones);
    engine_->possession_side = HOME;
    // The route's zones hold home and away players in turn: the count finds the away ones.
    EXPECT_EQ(engine_->count_route_blockers(c.c0, c.r0, c.c1, c.r1), c.zones.size() / 2);
    visited.clear();
    EXPECT_FALSE(engine_->pass_route_check(c.c0, c.r0, c.c1, c.r1, 6, 100, 0));
    ZONES pass = c.zones;
    if (pass.size() > 1) pass.pop_back();  // a pass leaves out its end zone
    EXPECT_EQ(visited, pass);
  }
  // A shot walks from the shooter to the goal's central zone, both included.
  fill({{2, 8}, {2, 9}, {3, 10}, {4, 11}});
  visited.clear();
  EXPECT_EQ(engine_->shot_path_check(2, 8, 50, 1, 5, 0), 0);
  EXPECT_EQ(visited, (ZONES{{2, 8}, {2, 9}, {3, 10}, {4, 11}}));
}

TEST_F(MatchZonesTest, RouteCountsAndTheFirstPlayerToStopTheBall) {
  // Away players on (0, 0), (2, 0) and off the route at (1, 1); home players anywhere.
  const std::pair<int, int> away[] = {{0, 0}, {2, 0}, {1, 1}};
  for (int n = 0; n < 11; ++n) player(AWAY, n).set_zone(n < 3 ? away[n].first : 8, n < 3 ? away[n].second : 9);
  player(AWAY, 3).busy_ticks = 2;  // tied up: not counted
  player(AWAY, 3).set_zone(1, 0);
  engine_->possession_side = HOME;
  EXPECT_EQ(engine_->count_route_blockers(0, 0, 3, 1), 2);
  EXPECT_EQ(engine_->count_route_opponents(0, 0, 3, 1), 2);
  engine_->possession_side = AWAY;
  EXPECT_EQ(engine_->count_route_blockers(0, 0, 3, 1), 2);  // home 0 at (0, 0), home 3 at (3, 1)
  // The second away player on the route cuts the pass out; the passed flags are cleared.
  match_services.try_intercept = [](MATCH_PLAYER* p, int, int kind, float distance, int) {
    visit(p);
    return p->side == AWAY && kind == 4 && distance == 2.0f;
  };
  engine_->play_flag_b = engine_->play_flag_c = 1;
  EXPECT_TRUE(engine_->pass_route_check(0, 0, 3, 1, 30, 100, 0));
  EXPECT_EQ(engine_->play_flag_b, 0);
  EXPECT_EQ(engine_->play_flag_c, 0);
  // A blocked shot names its blocker and counts it; a deflection only names him.
  for (int result : {1, 2}) {
    static int block_result;
    block_result = result;
    match_services.block_shot = [](MATCH_PLAYER* p, int, float, int, int) {
      return p->side == AWAY && p->zone_column == 2 ? block_result : 0;
    };
    MATCH_PLAYER& blocker = player(AWAY, 1);
    blocker.interceptions = 0;
    EXPECT_EQ(engine_->shot_path_check(0, 0, 50, 1, 5, 0), 0);  // (2, 0) is not on the way to (4, 11)
    player(AWAY, 1).set_zone(2, 5);
    EXPECT_EQ(engine_->shot_path_check(2, 3, 50, 1, 5, 0), result);
    EXPECT_EQ(engine_->deflector, &blocker);
    EXPECT_EQ(blocker.interceptions, result == 1 ? 1 : 0);
    blocker.set_zone(2, 0);
  }
}

TEST_F(MatchZonesTest, TheBallOutOfPlay) {
  struct Case {
    int column, row, last_side;
    int8_t restart;
    int side;
  };
  const Case cases[] = {
      {-1, 12, HOME, RESTART_THROW_IN, AWAY},  // the column test comes first
      {9, 4, AWAY, RESTART_THROW_IN, HOME},    {4, -1, HOME, RESTART_CORNER, AWAY},
      {4, -1, AWAY, RESTART_GOAL_KICK, HOME},  {2, 12, AWAY, RESTART_CORNER, HOME},
      {6, 12, HOME, RESTART_GOAL_KICK, AWAY},
  };
  for (const Case& c : cases) {
    player(HOME, 5).gain_possession();
    engine_->restart = RESTART_NONE;
    engine_->ball_col = static_cast<int8_t>(c.column);
    engine_->ball_row = static_cast<int8_t>(c.row);
    EXPECT_TRUE(engine_->ball_out(c.last_side));
    EXPECT_EQ(engine_->restart, c.restart) << c.column << "," << c.row;
    EXPECT_EQ(engine_->possession_side, c.side) << c.column << "," << c.row;
    EXPECT_EQ(engine_->ball_holder, nullptr);
  }
  // A restart already pending: true, nothing changes.
  EXPECT_TRUE(engine_->ball_out(HOME));
  EXPECT_EQ(engine_->restart, RESTART_GOAL_KICK);
  // On the pitch: false, nothing changes.
  engine_->restart = RESTART_NONE;
  player(HOME, 5).gain_possession();
  EXPECT_FALSE(engine_->ball_out(AWAY));
  EXPECT_EQ(engine_->ball_holder, &player(HOME, 5));
  EXPECT_EQ(engine_->possession_side, HOME);
}

TEST_F(MatchZonesTest, ALooseBallKeptOnThePitchMayStillGoOverATouchline) {
  bool sideways = false;
  for (int seed = 1; seed <= 300; ++seed) {
    utils_seed_random(seed);
    engine_->restart = RESTART_NONE;
    bool restart = engine_->place_loose_ball(0, 11, 1, HOME, true, false, nullptr);
    ASSERT_GE(engine_->ball_row, 0);
    ASSERT_LE(engine_->ball_row, 11);
    EXPECT_EQ(engine_->last_touch_side, HOME);
    EXPECT_EQ(engine_->possession_side == AWAY, restart);
    if (engine_->ball_col == -1) {
      sideways = true;
      EXPECT_EQ(engine_->restart, RESTART_THROW_IN);
    }
  }
  EXPECT_TRUE(sideways);
  // Near a touchline without keep_on_pitch the ball goes over it three times in four.
  int over = 0;
  for (int seed = 1; seed <= 400; ++seed) {
    utils_seed_random(seed);
    engine_->restart = RESTART_NONE;
    engine_->place_loose_ball(8, 5, 0, -1, false, false, nullptr);
    over += engine_->ball_col == 9;
    EXPECT_EQ(engine_->ball_roll, 0);  // no spread, no roll
  }
  EXPECT_GT(over, 250);
  EXPECT_LT(over, 350);
}

TEST_F(MatchZonesTest, ALooseShotIntoTheGoalMouthIsContestedByItsGoalkeeper) {
  static int contests;
  static bool opposing_seen;
  match_services.contest_goalkeeper = [](MATCH_PLAYER* shooter, bool opposing, float strength) {
    ++contests;
    opposing_seen = opposing;
    EXPECT_EQ(strength, 1.0f);
    shooter->engine->restart = RESTART_CORNER;
  };
  contests = 0;
  int restarts = 0;
  for (int seed = 1; seed <= 200; ++seed) {
    utils_seed_random(seed);
    engine_->restart = RESTART_NONE;
    // From (4, 12) with no spread the ball stays in the goal mouth beyond the away goal line.
    restarts += engine_->place_loose_ball(4, 12, 0, HOME, false, false, &player(HOME, 9));
  }
  EXPECT_EQ(restarts, 200);  // a contest's restart, or a goal kick
  EXPECT_GT(contests, 120);
  EXPECT_LT(contests, 180);
  EXPECT_TRUE(opposing_seen);
}

}  // namespace
