// Restart placement: every kind from every zone puts both sides on the grid with a taker on the
// ball; the kick-off halves, the penalty lines, the throw-in and corner facings, the free kicks'
// reference rows, quick play when nobody can take a restart, a damaged shape table; and random
// moves and restarts that keep the zone lists whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "code/match/match_eng.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "tests/code/match/pitch_sides.h"

namespace {

constexpr int HOME = 0;
constexpr int AWAY = 1;

class MatchRestartTest : public ::testing::Test, protected test::PitchSides {
 protected:
  MatchRestartTest() {
    utils_seed_random(11);
    message_box_log().clear();
    line_up();
  }

  // Every shape target is the ball's zone itself, for both sides and phases.
  void identity_shapes() {
    for (int record = 0; record < 22; ++record)
      for (int c = 0; c < PITCH_COLUMNS; ++c)
        for (int r = 0; r < PITCH_ROWS; ++r) grid_[record][PITCH_ROWS * c + r] = static_cast<uint8_t>(c | r << 4);
    engine_->set_piece_tables[HOME] = engine_->set_piece_tables[AWAY] = grid_;
  }

  // The restart of the kind for the side with the ball in the zone, placed.
  void restart(int kind, int side, int column, int row) {
    engine_->restart = static_cast<int8_t>(kind);
    engine_->possession_side = static_cast<uint8_t>(side);
    engine_->ball_col = static_cast<int8_t>(column);
    engine_->ball_row = static_cast<int8_t>(row);
    engine_->stoppage();
  }

  uint8_t grid_[22][FORMATION_GRID_ZONES]{};
};

// The ball zones a restart kind is given from: beside the touchlines for a throw-in, beyond the
// goal lines for a corner, anywhere on the pitch for the others.
std::vector<std::pair<int, int>> restart_zones(int kind) {
  std::vector<std::pair<int, int>> zones;
  if (kind == RESTART_THROW_IN) {
    for (int r = 0; r < PITCH_ROWS; ++r) zones.insert(zones.end(), {{-1, r}, {PITCH_COLUMNS, r}});
  } else if (kind == RESTART_CORNER) {
    for (int c = 0; c < PITCH_COLUMNS; ++c) zones.insert(zones.end(), {{c, -1}, {c, PITCH_ROWS}});
  } else {
    for (int c = 0; c < PITCH_COLUMNS; ++c)
      for (int r = 0; r < PITCH_ROWS; ++r) zones.emplace_back(c, r);
  }
  return zones;
}

TEST_F(MatchRestartTest, EveryKindFromEveryZonePlacesBothSidesWithATakerOnTheBall) {
  const int kinds[] = {RESTART_THROW_IN, RESTART_CORNER, RESTART_GOAL_KICK, RESTART_PENALTY,
                       RESTART_FREE_KICK, RESTART_INDIRECT_FREE_KICK, RESTART_KICK_OFF};
  for (int kind : kinds) {
    for (int side : {HOME, AWAY}) {
      for (auto [column, row] : restart_zones(kind)) {
        SCOPED_TRACE(testing::Message() << "kind " << kind << " side " << side << " at " << column << "," << row);
        restart(kind, side, column, row);
        ASSERT_EQ(zone_lists_fault(), "");
        ASSERT_EQ(engine_->mode, MATCH_MODE_FULL);
        const MATCH_PLAYER* taker = engine_->ball_holder;
        ASSERT_NE(taker, nullptr);
        EXPECT_EQ(taker->side, side);
        EXPECT_EQ(engine_->possession_side, side);
        EXPECT_EQ(engine_->ball_col, taker->zone_column);
        EXPECT_EQ(engine_->ball_row, taker->zone_row);
        for (int s = 0; s < MATCH_SIDES; ++s) {
          for (int n = 0; n < 11; ++n) {
            const MATCH_PLAYER& p = player(s, n);
            if (kind == RESTART_KICK_OFF) {
              EXPECT_TRUE(s == HOME ? p.zone_row <= 5 : p.zone_row >= 6);
            }
            if (kind != RESTART_PENALTY || &p == taker) continue;
            if (n == 0) {
              EXPECT_EQ(p.zone_column, 4);
              EXPECT_EQ(p.zone_row, s == HOME ? 0 : 11);
            } else {
              EXPECT_TRUE(p.zone_row >= 2 && p.zone_row <= 9) << s << "/" << n;
            }
          }
        }
        engine_->restart = RESTART_NONE;
      }
    }
  }
  EXPECT_TRUE(message_box_log().empty());
}

TEST_F(MatchRestartTest, ThrowInAndCornerTakersFaceIntoThePitch) {
  struct Case {
    int kind, side, column, row;
    int taker_column, taker_row, facing;
  };
  const Case cases[] = {
      {RESTART_THROW_IN, HOME, -1, 4, 0, 4, 90},
      {RESTART_THROW_IN, AWAY, 9, 7, 8, 7, 270},
      {RESTART_CORNER, HOME, 0, 12, 0, 11, 90},
      {RESTART_CORNER, HOME, 3, 12, 0, 11, 90},
      {RESTART_CORNER, HOME, 5, 12, 8, 11, 270},
      {RESTART_CORNER, AWAY, 8, -1, 8, 0, 270},
      {RESTART_CORNER, AWAY, 2, -1, 0, 0, 90},
  };
  for (const Case& c : cases) {
    uint8_t corners = engine_->team_stats[c.side].corners;
    uint8_t throw_ins = engine_->team_stats[c.side].throw_ins;
    restart(c.kind, c.side, c.column, c.row);
    const MATCH_PLAYER* taker = engine_->ball_holder;
    ASSERT_NE(taker, nullptr);
    EXPECT_EQ(taker->zone_column, c.taker_column) << c.kind << " " << c.column;
    EXPECT_EQ(taker->zone_row, c.taker_row) << c.kind << " " << c.column;
    EXPECT_EQ(taker->facing, c.facing) << c.kind << " " << c.column;
    EXPECT_EQ(taker->confidence, 200);
    bool corner = c.kind == RESTART_CORNER;
    EXPECT_EQ(engine_->team_stats[c.side].corners, corners + corner);
    EXPECT_EQ(engine_->team_stats[c.side].throw_ins, throw_ins + !corner);
    if (corner) {
      EXPECT_EQ(engine_->last_restart, RESTART_CORNER);
    }
    engine_->restart = RESTART_NONE;
  }
  // A corner from the middle of the goal line draws its flag: both are used.
  bool flags[2] = {};
  for (int n = 0; n < 40; ++n) {
    restart(RESTART_CORNER, HOME, 4, 12);
    flags[engine_->ball_holder->zone_column == 8] = true;
    engine_->restart = RESTART_NONE;
  }
  EXPECT_TRUE(flags[0] && flags[1]);
}

TEST_F(MatchRestartTest, FreeKickReferenceRowsAndTheDeepFreeKick) {
  identity_shapes();
  struct Case {
    int side, row;
    int8_t last_restart;  // after the taker gained the ball: in his own half it is 0
    int defending_row;    // where the other side's players stand
  };
  const Case cases[] = {
      {HOME, 2, 0, 6},    // deep: everybody at (4, 6)
      {HOME, 6, -1, 9},   // reference row ball + 3
      {HOME, 7, 7, 11},   // ball + 4
      {HOME, 10, 7, 11},  // ball + 4, held on the pitch
      {AWAY, 9, 0, 6},    // deep for the away side
      {AWAY, 5, -1, 2},
      {AWAY, 4, 7, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "side " << c.side << " row " << c.row);
    engine_->last_restart = RESTART_CORNER;
    uint8_t free_kicks = engine_->team_stats[c.side].free_kicks;
    restart(RESTART_FREE_KICK, c.side, 5, c.row);
    EXPECT_EQ(engine_->last_restart, c.last_restart);
    EXPECT_EQ(engine_->team_stats[c.side].free_kicks, free_kicks + 1);
    for (int n = 0; n < 11; ++n) EXPECT_EQ(player(1 - c.side, n).zone_row, c.defending_row) << n;
    const MATCH_PLAYER* taker = engine_->ball_holder;
    ASSERT_NE(taker, nullptr);
    EXPECT_EQ(taker->zone_column, 5);
    EXPECT_EQ(taker->zone_row, c.row);
    EXPECT_EQ(zone_lists_fault(), "");
    engine_->restart = RESTART_NONE;
  }
}

TEST_F(MatchRestartTest, DeepFreeKickStepsOnlyTheTakingSideBackOnside) {
  // For the centre zone (4, 6) the home side's targets are (4, 10), the away side's (4, 1); the
  // away outfield players stand in row 5, so the home side's line is row 7.
  identity_shapes();
  uint8_t away_grid[22][FORMATION_GRID_ZONES];
  std::copy(&grid_[0][0], &grid_[0][0] + sizeof(grid_), &away_grid[0][0]);
  engine_->set_piece_tables[AWAY] = away_grid;
  for (int record = 0; record < 22; ++record) {
    grid_[record][PITCH_ROWS * 4 + 6] = 4 | 10 << 4;
    away_grid[record][PITCH_ROWS * 4 + 6] = 4 | 1 << 4;
  }
  for (int n = 1; n < 11; ++n) player(AWAY, n).set_zone(n % 9, 5);
  restart(RESTART_FREE_KICK, HOME, 6, 1);
  for (int n = 1; n < 11; ++n) {
    EXPECT_EQ(player(HOME, n).zone_row, 6) << n;  // stepped back just onside
    EXPECT_EQ(player(AWAY, n).zone_row, 1) << n;  // never checked
  }
  // A player of the other side whose target is the ball's zone itself moves a row up the pitch.
  engine_->restart = RESTART_NONE;
  for (int record = 0; record < 22; ++record) away_grid[record][PITCH_ROWS * 4 + 6] = 4 | 2 << 4;
  restart(RESTART_FREE_KICK, HOME, 4, 2);
  for (int n = 1; n < 11; ++n) EXPECT_EQ(player(AWAY, n).zone_row, 3) << n;
  EXPECT_EQ(zone_lists_fault(), "");
}

TEST_F(MatchRestartTest, KickOffTakerIsTheNearestAndFacesTheGoalHeAttacks) {
  restart(RESTART_KICK_OFF, AWAY, 0, 0);
  const MATCH_PLAYER* taker = engine_->ball_holder;
  ASSERT_NE(taker, nullptr);
  float nearest = 1000.0f;
  for (int n = 0; n < 11; ++n) nearest = std::min(nearest, player(AWAY, n).zone_distance(4, 6));
  EXPECT_EQ(taker->zone_distance(4, 6), nearest);
  EXPECT_EQ(taker->facing, zone_direction(4 - taker->zone_column, 0 - taker->zone_row));
  EXPECT_EQ(engine_->ball_col, taker->zone_column);
  EXPECT_EQ(engine_->ball_row, taker->zone_row);
}

TEST_F(MatchRestartTest, NobodyToTakeARestartSwitchesToQuickPlay) {
  struct Case {
    int kind;
    bool box;
  };
  const Case cases[] = {{RESTART_THROW_IN, true}, {RESTART_CORNER, true}, {RESTART_FREE_KICK, true},
                        {RESTART_PENALTY, true},  {RESTART_GOAL_KICK, true}, {RESTART_KICK_OFF, false}};
  for (const Case& c : cases) {
    // The away side has only its goalkeeper left (nobody at all for the goal kick, the kick-off
    // and the penalty).
    bool nobody = c.kind == RESTART_GOAL_KICK || c.kind == RESTART_KICK_OFF || c.kind == RESTART_PENALTY;
    for (int n = nobody ? 0 : 1; n < 11; ++n) {
      engine_->zone_leave(player(AWAY, n));
      player(AWAY, n).formation_slot = SLOT_INJURED;
    }
    if (nobody) engine_->goalkeeper[AWAY] = nullptr;
    message_box_log().clear();
    restart(c.kind, AWAY, 4, c.kind == RESTART_CORNER ? -1 : 5);
    EXPECT_EQ(engine_->mode, MATCH_MODE_QUICK) << c.kind;
    EXPECT_EQ(message_box_log().size(), c.box ? 1u : 0u) << c.kind;
    for (int n = 0; n < 11; ++n) player(AWAY, n).formation_slot = static_cast<int8_t>(n);
    line_up();
    engine_->get_goalkeeper(AWAY);
    engine_->mode = MATCH_MODE_FULL;
    engine_->restart = RESTART_NONE;
  }
}

TEST_F(MatchRestartTest, AShapeTargetOffThePitchIsBroughtOnAndReportedOnce) {
  identity_shapes();
  for (int record = 0; record < 22; ++record) grid_[record][PITCH_ROWS * 4 + 6] = 0xFF;  // 15, 15
  restart(RESTART_GOAL_KICK, HOME, 0, 0);
  engine_->restart = RESTART_NONE;
  restart(RESTART_GOAL_KICK, AWAY, 0, 0);
  EXPECT_EQ(message_box_log().size(), 1u);
  EXPECT_EQ(zone_lists_fault(), "");
  EXPECT_EQ(player(AWAY, 5).zone_column, 8);
}

// Random steps, gains, loose balls and restarts of every kind over thousands of ticks keep every
// player listed once, in his own zone, with at most 11 of a side in a zone.
TEST_F(MatchRestartTest, RandomMovesAndRestartsKeepTheZoneListsWhole) {
  const int kinds[] = {RESTART_THROW_IN, RESTART_CORNER, RESTART_GOAL_KICK, RESTART_PENALTY,
                       RESTART_FREE_KICK, RESTART_INDIRECT_FREE_KICK, RESTART_KICK_OFF};
  utils_seed_random(5);
  for (int tick = 0; tick < 6000; ++tick) {
    int what = utils_random(20);
    MATCH_PLAYER& p = player(utils_random(2), utils_random(11));
    if (what == 0) {
      engine_->restart = RESTART_NONE;
      int kind = kinds[utils_random(7)];
      int column = utils_random(11) - 1;
      int row = utils_random(14) - 1;
      if (kind == RESTART_THROW_IN) column = utils_random(2) ? -1 : PITCH_COLUMNS;
      if (kind == RESTART_CORNER) row = utils_random(2) ? -1 : PITCH_ROWS;
      if (kind != RESTART_THROW_IN && kind != RESTART_CORNER) {
        column = std::clamp(column, 0, 8);
        row = std::clamp(row, 0, 11);
      }
      restart(kind, utils_random(2), column, row);
      engine_->restart = RESTART_NONE;
    } else if (what == 1) {
      p.gain_possession();
    } else if (what == 2) {
      engine_->place_loose_ball(utils_random(9), utils_random(12), utils_random(3), utils_random(3) - 1,
                                utils_random(2), utils_random(2), nullptr);
      engine_->restart = RESTART_NONE;
      if (engine_->ball_col < 0 || engine_->ball_col > 8 || engine_->ball_row < 0 || engine_->ball_row > 11) {
        engine_->ball_col = 4;
        engine_->ball_row = 6;
      }
    } else if (what == 3) {
      bool at_once = utils_random(2) != 0;
      if (at_once || !p.has_ball()) p.step_back_onside(at_once);  // the holder only runs with the ball
    } else {
      p.busy_ticks = 0;
      int column = utils_random(13) - 2;
      int row = utils_random(16) - 2;
      int action = utils_random(3) == 0 ? 256 : -1;
      p.move_to(column, row, p.has_ball() ? 17 : action, 0, 0);  // the holder runs with the ball
      engine_->restart = RESTART_NONE;
    }
    std::string fault = zone_lists_fault();
    ASSERT_EQ(fault, "") << "after tick " << tick << " (" << what << ")";
  }
  EXPECT_TRUE(message_box_log().empty());
}

}  // namespace
