// Shape positions, lines and zone queries: the defensive lines and how far a player stands beyond
// them, a free run down a column, the nearest players, the pressure on a zone, and the shape
// targets with the team instructions that move them.
#include <gtest/gtest.h>

#include <memory>

#include "code/match/match_eng.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "tests/code/match/pitch_sides.h"

namespace {

constexpr int HOME = 0;
constexpr int AWAY = 1;

class MatchShapeTest : public ::testing::Test, protected test::PitchSides {
 protected:
  MatchShapeTest() {
    utils_seed_random(9);
    line_up();
    // Every target is the ball's zone itself, for both sides and phases.
    for (int record = 0; record < 22; ++record)
      for (int c = 0; c < PITCH_COLUMNS; ++c)
        for (int r = 0; r < PITCH_ROWS; ++r) grid_[record][PITCH_ROWS * c + r] = static_cast<uint8_t>(c | r << 4);
    engine_->set_piece_tables[HOME] = engine_->set_piece_tables[AWAY] = grid_;
  }
  uint8_t grid_[22][FORMATION_GRID_ZONES]{};
};

TEST_F(MatchShapeTest, DefensiveLinesAndRowsBeyondThem) {
  // Every away outfield player below row 6 (the goalkeeper in row 11 does not count): line 7.
  for (int n = 1; n < 11; ++n) player(AWAY, n).set_zone(n % 9, 3);
  // Every home outfield player above row 5: line 4.
  for (int n = 1; n < 11; ++n) player(HOME, n).set_zone(n % 9, 8);
  engine_->update_defensive_lines();
  EXPECT_EQ(engine_->defensive_line[0], 7);
  EXPECT_EQ(engine_->defensive_line[1], 4);
  player(AWAY, 4).set_zone(2, 9);
  player(HOME, 4).set_zone(2, 1);
  engine_->update_defensive_lines();
  EXPECT_EQ(engine_->defensive_line[0], 10);
  EXPECT_EQ(engine_->defensive_line[1], 0);
  EXPECT_EQ(engine_->rows_beyond_line(player(HOME, 7)), -2);
  EXPECT_EQ(engine_->rows_beyond_line(player(AWAY, 7)), -3);
  player(HOME, 7).set_zone(2, 11);
  EXPECT_EQ(engine_->rows_beyond_line(player(HOME, 7)), 1);
  player(HOME, 7).gain_possession();
  EXPECT_EQ(engine_->rows_beyond_line(player(HOME, 7)), 0);  // on the ball, whatever his row
  EXPECT_EQ(engine_->rows_beyond_line_at(AWAY, 0), 0);
}

// While play runs the lines come from the kept places: after each step (a move while the places
// are kept, a player sent off, a slot given the goalkeeper's flag among others) they are what the
// places read one by one give and what the step leaves. The goalkeepers stand on their goal lines
// throughout and count for neither line.
TEST_F(MatchShapeTest, TheKeptLinesAnswerWhatThePlacesAnswer) {
  for (int n = 1; n < 11; ++n) player(AWAY, n).set_zone(n % 9, 3);
  for (int n = 1; n < 11; ++n) player(HOME, n).set_zone(n % 9, 8);
  engine_->places_kept = 1;
  engine_->note_lineup_change();
  enum STEP { MOVE, SEND_OFF, KEEPER_FLAG };
  struct Case {
    const char* what;
    STEP step;
    int side, n, column, row;
    int8_t line_home_attack, line_away_attack;
  };
  const Case cases[] = {
      {"as placed", MOVE, AWAY, 0, 4, 11, 7, 4},
      {"an away player pushed up", MOVE, AWAY, 4, 2, 9, 10, 4},
      {"a home player dropped deep", MOVE, HOME, 4, 2, 1, 10, 0},
      {"the away goalkeeper off his line", MOVE, AWAY, 0, 4, 10, 10, 0},
      {"the foremost away player sent off", SEND_OFF, AWAY, 4, 0, 0, 7, 0},
      {"the deep home player back up", MOVE, HOME, 4, 2, 8, 7, 4},
      {"a home slot with the goalkeeper's flag among others", KEEPER_FLAG, HOME, 2, 2, 0, 7, -1},
      {"that player up again", MOVE, HOME, 2, 2, 9, 7, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MATCH_PLAYER& p = player(c.side, c.n);
    if (c.step == SEND_OFF) {
      engine_->zone_leave(p);
      p.formation_slot = SLOT_SENT_OFF;
      engine_->note_lineup_change();
    } else {
      if (c.step == KEEPER_FLAG) {
        engine_->general_positions[c.side][p.formation_slot] = POSITION_GOALKEEPER | POSITION_DEFENDER;
        engine_->note_lineup_change();
      }
      p.set_zone(c.column, c.row);
    }
    int8_t kept[MATCH_SIDES];
    engine_->scan_defensive_lines(kept);
    ASSERT_TRUE(engine_->kept_places_hold());
    engine_->places_kept = 0;
    int8_t plain[MATCH_SIDES];
    engine_->scan_defensive_lines(plain);
    engine_->places_kept = 1;
    EXPECT_EQ(kept[0], plain[0]);
    EXPECT_EQ(kept[1], plain[1]);
    EXPECT_EQ(plain[0], c.line_home_attack);
    EXPECT_EQ(plain[1], c.line_away_attack);
  }
}

TEST_F(MatchShapeTest, AFreeRunDownTheColumn) {
  for (int n = 0; n < 11; ++n) player(AWAY, n).set_zone(8, 11);  // out of the way
  struct Case {
    int side, column, row;
    int opponent, oc, orow;  // squad index of an away player moved there (-1 none)
    bool free_run;
  };
  const Case cases[] = {
      {HOME, 4, 9, -1, 0, 0, false},  // beyond row 8: no look at opponents
      {HOME, 4, 5, -1, 0, 0, true},
      {HOME, 4, 5, 3, 4, 8, false},   // an outfield opponent further ahead in the column
      {HOME, 4, 5, 3, 5, 8, true},    // ... one column to the side
      {HOME, 4, 5, 3, 4, 3, true},    // ... behind him
      {HOME, 4, 5, 0, 4, 5, false},   // the goalkeeper in that very zone
      {HOME, 4, 5, 0, 4, 10, true},   // the goalkeeper further ahead in the column
  };
  for (const Case& c : cases) {
    if (c.opponent >= 0) player(AWAY, c.opponent).set_zone(c.oc, c.orow);
    EXPECT_EQ(engine_->free_run_ahead(c.side, c.column, c.row), c.free_run)
        << c.opponent << " at " << c.oc << "," << c.orow;
    if (c.opponent >= 0) player(AWAY, c.opponent).set_zone(8, 11);
  }
  player(HOME, 5).set_zone(4, 1);
  player(HOME, 3).set_zone(3, 8);
  EXPECT_FALSE(engine_->free_run_ahead(AWAY, 4, 2));  // the away side beyond row 3
  EXPECT_FALSE(engine_->free_run_ahead(AWAY, 4, 6));  // a home player further down the column
  EXPECT_TRUE(engine_->free_run_ahead(AWAY, 3, 6));
}

TEST_F(MatchShapeTest, NearestPlayersAndThePressureOnAZone) {
  for (int n = 0; n < 11; ++n) player(HOME, n).set_zone(0, 11);
  player(HOME, 0).set_zone(4, 4);  // the goalkeeper
  player(HOME, 3).set_zone(4, 6);
  player(HOME, 5).set_zone(5, 5);
  player(HOME, 6).set_zone(3, 5);
  player(HOME, 5).busy_ticks = 2;
  // (4, 5): home 5 (busy) and home 6 at 1.0, home 3 at 1.0, the goalkeeper at 1.0.
  EXPECT_EQ(engine_->nearest_player(HOME, 4, 5, false), &player(HOME, 3));  // first in squad order
  EXPECT_FLOAT_EQ(engine_->nearest_distance(HOME, 4, 5, false), 1.0f);
  EXPECT_EQ(engine_->zone_pressure(HOME, 4, 5, false), 2);
  EXPECT_EQ(engine_->zone_pressure(HOME, 4, 5, true), 3);
  EXPECT_EQ(engine_->zone_pressure(HOME, 5, 5, true), 3 + 1);  // home 5 in it, home 3 at 1.41
  EXPECT_EQ(engine_->nearest_player(HOME, 5, 5, true), &player(HOME, 5));
  EXPECT_EQ(engine_->nearest_player(HOME, 4, 4, false), &player(HOME, 6));  // not the goalkeeper
  EXPECT_FLOAT_EQ(engine_->nearest_distance(HOME, 4, 4, false), 1.41f);
  for (int n = 0; n < 11; ++n) player(AWAY, n).busy_ticks = 2;
  EXPECT_EQ(engine_->nearest_player(AWAY, 4, 4, false), nullptr);
  EXPECT_EQ(engine_->nearest_distance(AWAY, 4, 4, false), 5000.0f);
  // A goalkeeper loses a tie, an outfield player wins one; one standing in the zone is nearest.
  EXPECT_FALSE(engine_->is_nearest(player(HOME, 0), 4, 5));
  EXPECT_TRUE(engine_->is_nearest(player(HOME, 3), 4, 5));
  EXPECT_TRUE(engine_->is_nearest(player(HOME, 6), 3, 5));
  EXPECT_FALSE(engine_->is_nearest(player(HOME, 0), 4, 6));
  player(HOME, 3).set_zone(0, 11);
  player(HOME, 6).set_zone(0, 11);
  EXPECT_TRUE(engine_->is_nearest(player(HOME, 0), 4, 5));  // the busy one does not count
}

// While play runs the scans read the kept places through their scan bases, a place that does not
// count through the far base: for every zone and both sides they (and the nearest player, ties
// going to the first in squad order) answer what the places read one by one answer, with a goalkeeper, a player whose position carries the goalkeeper's flag among others
// (outfield, but not counted for the nearest) and a side crowded into one corner, before and after
// players move while the places are kept.
TEST_F(MatchShapeTest, TheKeptScansOfTheSidesAnswerWhatThePlacesAnswer) {
  engine_->general_positions[HOME][2] = POSITION_GOALKEEPER | POSITION_DEFENDER;
  for (int n = 5; n < 11; ++n) player(AWAY, n).set_zone(8, 11);
  struct ANSWERS {
    float nearest[MATCH_SIDES][PITCH_COLUMNS][PITCH_ROWS];
    int pressure[MATCH_SIDES][PITCH_COLUMNS][PITCH_ROWS];
    KZ3_MATCH_ENGINE::SPACE_AND_PRESSURE both[MATCH_SIDES][PITCH_COLUMNS][PITCH_ROWS];
    const MATCH_PLAYER* nearest_player[MATCH_SIDES][PITCH_COLUMNS][PITCH_ROWS];
    bool space_found[MATCH_SIDES][11];
    int8_t space[MATCH_SIDES][11][2];
  };
  auto answers = [&] {
    auto a = std::make_unique<ANSWERS>();
    for (int side = 0; side < MATCH_SIDES; ++side) {
      for (int c = 0; c < PITCH_COLUMNS; ++c) {
        for (int r = 0; r < PITCH_ROWS; ++r) {
          a->nearest[side][c][r] = engine_->nearest_distance(side, c, r, true);
          a->pressure[side][c][r] = engine_->zone_pressure(side, c, r, true);
          a->both[side][c][r] = engine_->space_and_pressure(side, c, r);
          a->nearest_player[side][c][r] = engine_->nearest_player(side, c, r, true);
        }
      }
      for (int n = 0; n < 11; ++n) {  // no draw: no flags, every tick roll 5
        int8_t* zone = a->space[side][n];
        zone[0] = player(side, n).zone_column;
        zone[1] = player(side, n).zone_row;
        a->space_found[side][n] = engine_->find_space(player(side, n), zone[0], zone[1], 0);
      }
    }
    return a;
  };
  auto expect_same = [&](const ANSWERS& plain, const ANSWERS& kept) {
    for (int side = 0; side < MATCH_SIDES; ++side) {
      for (int c = 0; c < PITCH_COLUMNS; ++c) {
        for (int r = 0; r < PITCH_ROWS; ++r) {
          SCOPED_TRACE(testing::Message() << "side " << side << " zone " << c << "," << r);
          EXPECT_EQ(kept.nearest[side][c][r], plain.nearest[side][c][r]);
          EXPECT_EQ(kept.pressure[side][c][r], plain.pressure[side][c][r]);
          EXPECT_EQ(kept.both[side][c][r].nearest, plain.nearest[side][c][r]);
          EXPECT_EQ(kept.both[side][c][r].pressure, plain.pressure[side][c][r]);
          EXPECT_EQ(kept.nearest_player[side][c][r], plain.nearest_player[side][c][r]);
        }
      }
      for (int n = 0; n < 11; ++n) {
        SCOPED_TRACE(testing::Message() << "side " << side << " player " << n);
        EXPECT_EQ(kept.space_found[side][n], plain.space_found[side][n]);
        EXPECT_EQ(kept.space[side][n][0], plain.space[side][n][0]);
        EXPECT_EQ(kept.space[side][n][1], plain.space[side][n][1]);
      }
    }
  };
  engine_->places_kept = 0;
  const auto plain = answers();
  EXPECT_FLOAT_EQ(plain->nearest[HOME][2][1], 1.0f);  // not the player with the goalkeeper's flag in it
  EXPECT_EQ(plain->pressure[HOME][2][1], 3 + 1 + 1);  // ... but his pressure counts
  engine_->places_kept = 1;
  engine_->note_lineup_change();
  {
    SCOPED_TRACE("as placed");
    expect_same(*plain, *answers());
  }
  // Moves while the places are kept follow into the scan bases, the places taken no more afresh.
  player(HOME, 2).set_zone(6, 7);
  player(HOME, 7).set_zone(6, 8);
  player(AWAY, 0).set_zone(6, 9);
  player(AWAY, 3).set_zone(0, 0);
  ASSERT_FALSE(engine_->places_stale);
  EXPECT_TRUE(engine_->kept_places_hold());
  const auto kept = answers();
  engine_->places_kept = 0;
  SCOPED_TRACE("after moves");
  expect_same(*answers(), *kept);
}

// Targets for the phase of play, with the team instructions that move them, as (row after) for
// a home and an away midfielder. The identity table puts the target at the ball's zone.
TEST_F(MatchShapeTest, ShapePositionsAndTheInstructionsThatMoveThem) {
  struct Case {
    const char* what;
    uint32_t instructions;
    int possession;  // 255 nobody
    int ball_row;
    int8_t last_restart;
    bool countering;
    int home_row, away_row;
  };
  const Case cases[] = {
      {"plain", 0, HOME, 5, 0, false, 5, 5},
      {"stay deep", 0x1000, HOME, 5, 0, false, 4, 6},
      {"stay deep while countering: push up in attack", 0x1000 | 0x10000, HOME, 5, 0, true, 6, 5},
      {"push up attacking only", 0x10000, AWAY, 5, 0, false, 5, 4},
      {"drop back defending only", 0x8000, AWAY, 5, 0, false, 4, 5},
      {"held on the pitch", 0x1000, HOME, 0, 0, false, 0, 1},
      {"behind the ball in defence", 0x4000, AWAY, 10, 0, false, 6, 11},
      {"behind the ball in defence, away", 0x4000, HOME, 1, 0, false, 0, 5},
      {"behind the ball in attack", 0x4000, HOME, 6, 0, false, 4, 9},
      {"behind the ball, countering", 0x4000, HOME, 6, 0, true, 2, 9},
  };
  MATCH_PLAYER& home = player(HOME, 6);
  MATCH_PLAYER& away = player(AWAY, 6);
  for (const Case& c : cases) {
    engine_->formations[HOME].team_instructions = c.instructions;
    engine_->formations[AWAY].team_instructions = c.instructions;
    engine_->possession_side = static_cast<uint8_t>(c.possession);
    engine_->ball_col = 3;
    engine_->ball_row = static_cast<int8_t>(c.ball_row);
    engine_->last_restart = c.last_restart;
    engine_->counter_attack_on[HOME] = engine_->counter_attack_on[AWAY] = c.countering;
    int col;
    int row;
    engine_->shape_position(home, &col, &row);
    EXPECT_EQ(col, 3) << c.what;
    EXPECT_EQ(row, c.home_row) << c.what;
    engine_->shape_position(away, &col, &row);
    EXPECT_EQ(row, c.away_row) << c.what;
  }
  // The goalkeeper keeps the table's target whatever the instructions.
  engine_->formations[HOME].team_instructions = 0x1000;
  engine_->counter_attack_on[HOME] = 0;
  engine_->ball_row = 5;
  int col;
  int row;
  engine_->shape_position(player(HOME, 0), &col, &row);
  EXPECT_EQ(row, 5);
}

// A target the table puts off the pitch, or a slot outside the table (his own zone then), is brought
// onto the pitch and reported, once a match; a target on the pitch is given as it stands.
TEST_F(MatchShapeTest, AShapeTargetOffThePitchIsBroughtOnAndReportedOnce) {
  MATCH_PLAYER& p = player(HOME, 6);
  p.set_zone(4, 4);
  struct Case {
    const char* what;
    uint8_t entry;  // column | row << 4 at the ball's zone of his defending record
    int8_t slot;
    int column, row;
    bool reported;
  };
  const Case cases[] = {
      {"on the pitch", 3 | 7 << 4, 6, 3, 7, false},
      {"a column beyond the pitch", 12 | 5 << 4, 6, 8, 5, true},
      {"a row beyond the pitch", 2 | 14 << 4, 6, 2, 11, true},
      {"a slot outside the table", 3 | 7 << 4, FORMATION_SLOTS, 4, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    grid_[2 * 6][PITCH_ROWS * 3 + 5] = c.entry;
    p.formation_slot = c.slot;
    for (int n = 0; n < 2; ++n) {
      engine_->shape_target_reported = static_cast<uint8_t>(n);
      message_box_log().clear();
      int column = -1;
      int row = -1;
      engine_->shape_target(p, 0, 3, 5, &column, &row);
      EXPECT_EQ(column, c.column);
      EXPECT_EQ(row, c.row);
      EXPECT_EQ(message_box_log().size(), c.reported && n == 0 ? 1u : 0u) << "reported before: " << n;
      EXPECT_EQ(engine_->shape_target_reported, c.reported || n == 1 ? 1 : 0);
    }
  }
  p.formation_slot = 6;
  message_box_log().clear();
}

TEST_F(MatchShapeTest, ThePhaseWithNobodyOnTheBallAndAtASetPiece) {
  MATCH_PLAYER& p = player(HOME, 6);
  p.set_zone(7, 7);
  // Different targets per phase: the attacking record's target is two columns right.
  for (int slot = 0; slot < 11; ++slot)
    for (int zone = 0; zone < FORMATION_GRID_ZONES; ++zone)
      grid_[2 * slot + 1][zone] = static_cast<uint8_t>(grid_[2 * slot][zone] + 2);
  struct Case {
    const char* what;
    int ball_col, ball_row, ball_state;
    bool home_chaser;
    int8_t last_restart;
    uint64_t run;  // the player's instruction bits
    int col, row;
  };
  const Case cases[] = {
      {"loose ball in midfield", 3, 6, 0, false, 0, 0, 3, 6},
      {"a team-mate chases it", 3, 6, 0, true, 0, 0, 5, 6},
      {"loose in the attacked area", 3, 10, 0, false, 0, 0, 5, 10},
      {"dead in the attacked area", 3, 10, -1, false, 0, 0, 3, 10},
      {"a set piece: the table", 3, 10, 0, false, 3, 0, 5, 10},
      {"a set piece with a run instruction: his own zone", 3, 10, 0, false, 3, 0x20000, 7, 7},
      {"off the pitch: clamped first", -1, 12, 0, false, 0, 0, 0, 11},
  };
  engine_->possession_side = 255;
  for (const Case& c : cases) {
    engine_->ball_col = static_cast<int8_t>(c.ball_col);
    engine_->ball_row = static_cast<int8_t>(c.ball_row);
    engine_->ball_state = static_cast<int8_t>(c.ball_state);
    engine_->ball_chaser = c.home_chaser ? &player(HOME, 9) : nullptr;
    engine_->last_restart = c.last_restart;
    engine_->formations[HOME].player_instructions[6][0] = static_cast<uint32_t>(c.run);
    int col;
    int row;
    engine_->shape_position(p, &col, &row);
    EXPECT_EQ(col, c.col) << c.what;
    EXPECT_EQ(row, c.row) << c.what;
  }
}

TEST_F(MatchShapeTest, SetPiecePositionsReadTheirBallZone) {
  struct Case {
    int possession, side;
    int col, row;  // the ball zone read; the attacking record is one row further here
  };
  for (int slot = 0; slot < 11; ++slot)
    for (int zone = 0; zone < FORMATION_GRID_ZONES; ++zone)
      grid_[2 * slot + 1][zone] = static_cast<uint8_t>(grid_[2 * slot][zone] + 0x10);
  const Case cases[] = {{HOME, HOME, 4, 4}, {HOME, AWAY, 4, 0}, {AWAY, AWAY, 4, 9},
                        {AWAY, HOME, 4, 11}, {255, HOME, 4, 5}, {255, AWAY, 4, 5}};
  for (const Case& c : cases) {
    engine_->possession_side = static_cast<uint8_t>(c.possession);
    int col;
    int row;
    engine_->set_piece_position(player(c.side, 6), &col, &row);
    EXPECT_EQ(col, c.col) << c.possession << " " << c.side;
    EXPECT_EQ(row, c.row) << c.possession << " " << c.side;
  }
}

}  // namespace
