// Passes on the grid: the strike of every pass type, the challenge at release, a goalkeeper's
// distribution, the cost of a pass, the players on the route who cut it out or touch it, and the
// receiver's first touch and the duel that follows.
#include <gtest/gtest.h>

#include <string>

#include "code/match/match_actions.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/match/match_pass.h"
#include "code/match/match_services.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "tests/code/match/event_fixture.h"
#include "tests/code/match/pitch_sides.h"

namespace {

constexpr int HOME = 0;
constexpr int AWAY = 1;

class MatchPassTest : public ::testing::Test, protected test::PitchSides {
 protected:
  MatchPassTest() {
    utils_seed_random(4);
    engine_->handler = &handler_;
    engine_->mode = MATCH_MODE_FULL;
    // No handball by chance, and no foul from the referee in a duel, unless a test asks for it.
    for (auto& side : engine_->players)
      for (MATCH_PLAYER& p : side)
        if (p.staff) p.staff->field_92 = 20;
    match_services.judge_challenge = [](MATCH_OFFICIAL*, MATCH_PLAYER*, MATCH_PLAYER*, int, int, uint8_t*,
                                        int8_t*, uint8_t*) { return 0; };
    message_box_log().clear();
  }
  ~MatchPassTest() override { message_box_log().clear(); }

  static void ratings(MATCH_PLAYER& p, int r) {
    for (int16_t& a : p.action_rating) a = static_cast<int16_t>(r);
  }
  bool raised(int id) const {
    for (int i = 0; i < handler_.list_count; ++i)
      if (handler_.list[i].id == id) return true;
    return false;
  }
  // A pass of the home player from his zone in flight: nobody on the ball, the home side's touch.
  void in_flight(MATCH_PLAYER& passer, int8_t state = 0, int8_t roll = 0) {
    engine_->passer_in_flight = &passer;
    engine_->last_touch_side = static_cast<int8_t>(passer.side);
    engine_->possession_side = 255;
    engine_->ball_holder = nullptr;
    engine_->ball_state = state;
    engine_->ball_roll = roll;
    engine_->restart = RESTART_NONE;
  }
  // The ball with the player in his zone, play running.
  void on_ball(MATCH_PLAYER& p) {
    engine_->restart = RESTART_NONE;
    engine_->ball_state = 0;
    engine_->ball_roll = 0;
    p.gain_possession();
  }

  test::ScopedEvents events_{test::events_file(test::all_events_recorded())};
  MATCH_EVENT_HANDLER handler_{0};
};

// ---- the pass ----

TEST_F(MatchPassTest, EveryPassTypeIsStruckAndAnUnknownTypeIsReportedWithoutAPass) {
  MATCH_PLAYER& p = player(HOME, 6);
  MATCH_PLAYER& r = player(HOME, 9);
  p.set_zone(4, 4);
  r.set_zone(4, 6);
  for (int type : PASS_TYPES) {
    utils_seed_random(type);
    on_ball(p);
    uint8_t into_space = 0;
    p.pass(4, 4, type, &into_space, &r, 4, 6);
    EXPECT_TRUE(message_box_log().empty()) << "type " << type;
    EXPECT_EQ(engine_->last_shot_value, type);
  }
  for (int type : {0, 10, 53, 95}) {
    message_box_log().clear();
    on_ball(p);
    uint8_t into_space = 0;
    EXPECT_FALSE(p.pass(4, 4, type, &into_space, &r, 4, 6));
    ASSERT_EQ(message_box_log().size(), 1u);
    EXPECT_NE(message_box_log()[0].message.find("unknown pass " + std::to_string(type)), std::string::npos);
    EXPECT_EQ(engine_->ball_holder, &p);  // nothing was played
  }
}

TEST_F(MatchPassTest, AGoalkeepersMisplacedDistributionKeepsItsRow) {
  MATCH_PLAYER& k = player(HOME, 0);
  k.set_zone(4, 0);
  ratings(k, 0);
  engine_->conditions.wind = 4;
  int moved_column = 0;
  for (int seed = 1; seed <= 60; ++seed) {
    utils_seed_random(seed);
    on_ball(k);
    engine_->ball_state = 4;  // a high ball spoils most
    k.confidence = -200;
    uint8_t into_space = 1;
    k.pass(4, 0, 30, &into_space, nullptr, 4, 5);
    EXPECT_EQ(engine_->pass_target_row, 5) << "seed " << seed;
    moved_column += engine_->pass_target_col != 4;
  }
  EXPECT_GT(moved_column, 20);
}

TEST_F(MatchPassTest, APassCostsThePasserAndAMisplacedOneInHisOwnHalfCostsMore) {
  MATCH_PLAYER& p = player(HOME, 3);
  MATCH_PLAYER& r = player(HOME, 4);
  p.set_zone(4, 1);
  r.set_zone(4, 4);
  ratings(p, 10);
  int misplaced = 0;
  for (int seed = 1; seed <= 60; ++seed) {
    utils_seed_random(seed);
    on_ball(p);
    p.performance = 6000;
    uint8_t into_space = 0;
    if (!p.pass(4, 1, 11, &into_space, &r, 4, 4)) continue;
    bool on_target = engine_->pass_target_col == 4 && engine_->pass_target_row == 4;
    misplaced += !on_target;
    // 100 + 72 for a pass within his own half; a misplaced one 110 + 100 more.
    EXPECT_EQ(p.performance, on_target ? 6000 - 172 : 6000 - 382) << "seed " << seed;
  }
  EXPECT_GT(misplaced, 0);
  EXPECT_LT(misplaced, 60);
}

TEST_F(MatchPassTest, ASetPieceIsNeverChallengedAtReleaseButAPassInPlayCanBe) {
  MATCH_PLAYER& p = player(HOME, 7);
  MATCH_PLAYER& r = player(HOME, 8);
  MATCH_PLAYER& d = player(AWAY, 6);
  // Near the goal the defender goes in at release now and then.
  p.set_zone(4, 9);
  r.set_zone(3, 10);
  d.set_zone(4, 9);
  ratings(d, 30000);
  d.effective.aggression = 20.0f;
  struct Case {
    int type;
    bool may_be_stopped;
  };
  for (const Case& c : {Case{54, false}, Case{52, false}, Case{11, true}}) {
    int stopped = 0;
    for (int seed = 1; seed <= 80; ++seed) {
      utils_seed_random(seed);
      on_ball(p);
      p.confidence = -200;
      d.busy_ticks = 0;
      uint8_t into_space = 0;
      int passes = p.passes;
      p.pass(4, 9, c.type, &into_space, &r, 3, 10);
      stopped += p.passes == passes;  // stopped before the ball left him
    }
    if (c.may_be_stopped) {
      EXPECT_GT(stopped, 0) << "type " << c.type;
    } else {
      EXPECT_EQ(stopped, 0) << "type " << c.type;
    }
  }
}

TEST_F(MatchPassTest, ClearancesAndCrossesFromEveryZoneUseKnownPassTypes) {
  MATCH_PLAYER& p = player(HOME, 5);
  for (int col = 0; col < PITCH_COLUMNS; ++col) {
    for (int row = 0; row < PITCH_ROWS; ++row) {
      for (int state : {-1, 0, 4}) {
        p.set_zone(col, row);
        on_ball(p);
        engine_->ball_state = static_cast<int8_t>(state);
        p.facing = static_cast<int16_t>(utils_random(360));
        p.clear_ball(state, utils_random(2) != 0);
        EXPECT_TRUE(is_pass_type(engine_->last_shot_value)) << col << "," << row;
        engine_->restart = RESTART_NONE;
      }
    }
  }
  EXPECT_TRUE(message_box_log().empty());
}

// ---- interception ----

TEST_F(MatchPassTest, PlayersOnTheRouteCutOutTouchOrMissThePass) {
  MATCH_PLAYER& passer = player(HOME, 6);
  passer.set_zone(4, 3);
  MATCH_PLAYER& keeper = player(AWAY, 0);
  keeper.set_zone(4, 10);
  keeper.effective.handling = 20.0f;
  struct Case {
    const char* name;
    int side, index;
    int col, row;
    int kind;
    float distance;
    int rating;
    bool touched;
    bool wins_ball;
    int16_t action;  // after a touch (0: not checked)
  };
  const Case cases[] = {
      {"the passer", HOME, 6, 4, 3, 0, 0.0f, 30000, false, false, 0},
      {"a clean interception", AWAY, 5, 4, 5, 0, 2.0f, 32000, true, true, ACTION_INTERCEPTION},
      {"too near to keep it", AWAY, 5, 4, 4, 0, 1.0f, 32000, true, false, ACTION_INTERCEPTION},
      {"a long ball near its start", AWAY, 5, 4, 4, 4, 1.0f, 32000, false, false, 0},
      {"the longest ball near its start", AWAY, 5, 4, 4, 5, 1.4f, 32000, false, false, 0},
      {"no rating", AWAY, 5, 4, 5, 0, 2.0f, 0, false, false, 0},
      {"the keeper in his area keeps kind 5", AWAY, 0, 4, 10, 5, 7.0f, 32000, true, true, ACTION_KEEPER_TAKE},
  };
  for (const Case& c : cases) {
    utils_seed_random(11);
    handler_.list_count = 0;
    MATCH_PLAYER& p = player(c.side, c.index);
    if (&p != &passer) p.set_zone(c.col, c.row);
    ratings(p, c.rating);
    p.busy_ticks = 0;
    p.current_action = 0;
    in_flight(passer);
    int before = p.interceptions;
    bool touched = p.try_intercept(0, static_cast<int8_t>(c.kind), c.distance, 1);
    EXPECT_EQ(touched, c.touched) << c.name;
    if (c.wins_ball) {
      EXPECT_EQ(engine_->ball_holder, &p) << c.name;
    }
    if (touched && !c.wins_ball && p.get_position_flags() != POSITION_GOALKEEPER) {
      EXPECT_EQ(engine_->ball_holder, nullptr) << c.name;
      EXPECT_TRUE(raised(8510)) << c.name;
    }
    if (c.action) {
      EXPECT_EQ(p.current_action, c.action) << c.name;
    }
    EXPECT_EQ(p.interceptions, before + (touched ? 1 : 0)) << c.name;
    if (&p != &passer) p.set_zone(8, 6);
  }
  EXPECT_TRUE(message_box_log().empty());
}

TEST_F(MatchPassTest, AKindOutsideTheRouteKindsIsReportedAndTouchesNothing) {
  MATCH_PLAYER& passer = player(HOME, 6);
  MATCH_PLAYER& d = player(AWAY, 5);
  passer.set_zone(4, 3);
  d.set_zone(4, 5);
  ratings(d, 32000);
  for (int kind : {-1, 6, 100}) {
    message_box_log().clear();
    in_flight(passer);
    EXPECT_FALSE(d.try_intercept(0, static_cast<int8_t>(kind), 2.0f, 1)) << kind;
    EXPECT_EQ(message_box_log().size(), 1u) << kind;
  }
}

TEST_F(MatchPassTest, ATeamMateOfThePasserOnlyGetsAnUnluckyTouch) {
  MATCH_PLAYER& passer = player(HOME, 6);
  MATCH_PLAYER& mate = player(HOME, 7);
  passer.set_zone(4, 3);
  mate.set_zone(4, 5);
  ratings(mate, 32000);
  int touches = 0;
  for (int seed = 1; seed <= 2000; ++seed) {
    utils_seed_random(seed);
    handler_.list_count = 0;
    in_flight(passer);
    if (!mate.try_intercept(0, 0, 2.0f, 1)) continue;
    ++touches;
    EXPECT_TRUE(raised(8030));
    EXPECT_EQ(engine_->ball_holder, nullptr);
  }
  EXPECT_GT(touches, 0);
  EXPECT_LT(touches, 40);  // one time in (K + 100), K at most 166 here
}

// ---- receiving ----

TEST_F(MatchPassTest, TheBallsRollAndTheAngleOfReceptionSpoilTheFirstTouch) {
  struct Roll {
    int roll, pitch;
    int16_t before, after_at_least, after_at_most;
  };
  const Roll rolls[] = {
      {0, 0, 100, 120, 120},       // a ball at rest comes 20 better
      {1, 32, 100, 100, 100},      // a rolling ball costs nothing, even on snow
      {3, 0, 100, -60, -60},       // 160 less
      {3, 2, 100, -66, -62},       // damp: 2 x (rand(3) + 1) more
      {3, 32, 100, -80, -66},      // snow: 2 x (rand(8) + 3) more
      {7, 0, -32000, 29216, 29216},  // 16 bits: -32000 - 4320 wraps
  };
  for (const Roll& r : rolls) {
    int16_t v = pass_arrival_value(r.before, r.roll, r.pitch);
    EXPECT_GE(v, r.after_at_least) << r.roll << " " << r.pitch;
    EXPECT_LE(v, r.after_at_most) << r.roll << " " << r.pitch;
  }
  struct Angle {
    int angle, state, penalty;
  };
  const Angle angles[] = {{180, 0, 0}, {0, 4, 3960}, {0, 0, 792}, {90, 4, 360}, {45, 4, 1890}};
  for (const Angle& a : angles) EXPECT_EQ(reception_angle_penalty(a.angle, a.state), a.penalty) << a.angle;
}

TEST_F(MatchPassTest, AFreeReceiverTakesTheBallAndThePassIsCompleted) {
  MATCH_PLAYER& passer = player(HOME, 6);
  MATCH_PLAYER& r = player(HOME, 9);
  passer.set_zone(4, 5);
  r.set_zone(4, 8);
  struct Case {
    int8_t state;
    int16_t action;
  };
  for (const Case& c : {Case{0, ACTION_CONTROL_PRESSED}, Case{2, ACTION_CONTROL}}) {
    utils_seed_random(2);
    in_flight(passer, c.state);
    engine_->ball_col = 4;
    engine_->ball_row = 8;
    r.performance = 6000;
    int completed = passer.passes_completed;
    r.receive_pass(300, 255, 0);
    EXPECT_EQ(engine_->ball_holder, &r);
    EXPECT_EQ(r.current_action, c.action);
    EXPECT_EQ(passer.passes_completed, completed + 1);
    EXPECT_EQ(engine_->last_passer, &passer);
    EXPECT_EQ(engine_->possession_side, HOME);
  }
}

TEST_F(MatchPassTest, OnlyAnOutfieldPlayerHandlesTheBallInHisOwnArea) {
  MATCH_PLAYER& passer = player(AWAY, 6);
  passer.set_zone(4, 4);
  struct Case {
    int index;
    bool may_handle;
  };
  for (const Case& c : {Case{0, false}, Case{2, true}}) {
    MATCH_PLAYER& r = player(HOME, c.index);
    r.set_zone(4, 1);
    r.staff->field_92 = 0;  // one time in 600 in his own area
    int handled = 0;
    for (int seed = 1; seed <= 3000; ++seed) {
      utils_seed_random(seed);
      in_flight(passer);
      engine_->last_touch_side = AWAY;
      engine_->ball_col = 4;
      engine_->ball_row = 1;
      r.current_action = 0;
      r.receive_pass(0, 255, 0);
      handled += r.current_action == ACTION_HANDLING || engine_->restart != RESTART_NONE;
      r.busy_ticks = 0;
    }
    if (c.may_handle) {
      EXPECT_GT(handled, 0);
      EXPECT_LT(handled, 20);
    } else {
      EXPECT_EQ(handled, 0);
    }
    r.set_zone(8, 6);
  }
}

TEST_F(MatchPassTest, AStrongerDefenderWinsTheHighBallFromTheReceiver) {
  MATCH_PLAYER& passer = player(HOME, 6);
  MATCH_PLAYER& r = player(HOME, 9);
  MATCH_PLAYER& d = player(AWAY, 3);
  passer.set_zone(4, 5);
  r.set_zone(4, 8);
  d.set_zone(4, 8);
  ratings(r, 0);
  ratings(d, 30000);
  d.effective.aggression = 20.0f;
  int won = 0;
  for (int seed = 1; seed <= 30; ++seed) {
    utils_seed_random(seed);
    in_flight(passer, 4);
    engine_->ball_col = 4;
    engine_->ball_row = 8;
    int duels = r.aerial_duels;
    int won_before = d.aerial_won;
    r.busy_ticks = d.busy_ticks = 0;
    r.receive_pass(0, 255, 0);
    if (engine_->ball_holder == &r) continue;
    ++won;
    EXPECT_EQ(r.aerial_duels, duels + 1);
    EXPECT_EQ(d.aerial_won, won_before + 1);
  }
  EXPECT_GT(won, 20);
}

}  // namespace
