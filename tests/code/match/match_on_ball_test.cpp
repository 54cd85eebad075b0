// The player on the ball: the restarts he takes at once, the choice between passing, shooting,
// running and holding in open play (and in a shoot-out), the hold with its challenge and time
// wasting, and the run with the ball with its challenge, foul, break-down and rewards.
#include <gtest/gtest.h>

#include <vector>

#include "code/match/match_actions.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/match/match_services.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "tests/code/match/event_fixture.h"
#include "tests/code/match/pitch_sides.h"

namespace {

constexpr int HOME = 0;
constexpr int AWAY = 1;

// The shots the decision hands over (the shot itself is another routine's).
struct SHOT_CALL {
  int kind, mode;
};
std::vector<SHOT_CALL> shots_taken;

class MatchOnBallTest : public ::testing::Test, protected test::PitchSides {
 protected:
  MatchOnBallTest() {
    utils_seed_random(3);
    message_box_log().clear();
    shots_taken.clear();
    engine_->handler = &handler_;
    engine_->mode = MATCH_MODE_FULL;
    match_services.shoot = [](MATCH_PLAYER*, int kind, int, int, int mode, int) { shots_taken.push_back({kind, mode}); };
    match_services.judge_challenge = [](MATCH_OFFICIAL*, MATCH_PLAYER*, MATCH_PLAYER*, int, int, uint8_t*, int8_t*,
                                        uint8_t*) { return 0; };
    line_up();
  }
  ~MatchOnBallTest() override { message_box_log().clear(); }

  // The player on the ball in the zone, play running (or the restart pending).
  void on_ball(MATCH_PLAYER& p, int col, int row, int8_t restart = RESTART_NONE) {
    if (engine_->ball_holder) engine_->ball_holder->lose_possession();
    p.set_zone(col, row);
    engine_->restart = RESTART_NONE;
    engine_->ball_state = 0;
    engine_->pass_ticks = 0;
    engine_->ball_chaser = nullptr;
    p.gain_possession();
    p.busy_ticks = 0;
    engine_->restart = restart;
    engine_->update_defensive_lines();
    handler_.list_count = 0;
  }
  bool raised(int id) const {
    for (int i = 0; i < handler_.list_count; ++i)
      if (handler_.list[i].id == id) return true;
    return false;
  }
  // Everybody but the two named players out of the way, in the corners of the pitch.
  void clear_pitch(const MATCH_PLAYER* keep_a, const MATCH_PLAYER* keep_b = nullptr) {
    for (int side = 0; side < 2; ++side)
      for (int n = 0; n < 11; ++n) {
        MATCH_PLAYER& q = player(side, n);
        if (&q != keep_a && &q != keep_b) q.set_zone(side == 0 ? 0 : 8, side == 0 ? 0 : 11);
      }
  }

  test::ScopedEvents events_{test::events_file(test::all_events_recorded())};
  MATCH_EVENT_HANDLER handler_{0};
};

// ---- restarts ----

TEST_F(MatchOnBallTest, EveryRestartIsTakenAtOnceWithItsDeliveryOrShot) {
  struct Case {
    const char* what;
    int index;
    int col, row;
    int8_t restart;
    bool nobody_to_reach;  // the taker's team-mates far away
    int16_t action;        // the taker's code after it (0: a shot)
    int min_col, max_col, min_row, max_row;  // where the ball goes without a receiver
  };
  const Case cases[] = {
      {"a throw-in from column 0", 7, 0, 5, RESTART_THROW_IN, true, 54, 0, 3, 6, 6},
      {"a throw-in from column 8", 7, 8, 5, RESTART_THROW_IN, true, 54, 5, 8, 6, 6},
      {"a corner", 7, 8, 11, RESTART_CORNER, true, 52, 3, 5, 11, 11},
      {"a goal kick", 0, 4, 0, RESTART_GOAL_KICK, true, 90, 0, 7, 6, 8},
      {"a penalty", 9, 4, 10, RESTART_PENALTY, false, 0, 0, 8, 0, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int seed = 1; seed <= 10; ++seed) {
      utils_seed_random(seed);
      MATCH_PLAYER& taker = player(HOME, c.index);
      if (c.nobody_to_reach) clear_pitch(&taker);
      for (int16_t& a : taker.action_rating) a = 30000;  // never misplaced
      on_ball(taker, c.col, c.row, c.restart);
      taker.set_confidence(200);
      shots_taken.clear();
      taker.on_ball_decision(0);
      if (c.action == 0) {
        ASSERT_EQ(shots_taken.size(), 1u);
        EXPECT_EQ(shots_taken[0].kind, 51);
        EXPECT_TRUE(shots_taken[0].mode == 1 || shots_taken[0].mode == 5);
        continue;
      }
      EXPECT_EQ(taker.current_action, c.action);
      EXPECT_EQ(engine_->pass_receiver, nullptr);
      EXPECT_GE(engine_->pass_target_col, c.min_col);
      EXPECT_LE(engine_->pass_target_col, c.max_col);
      EXPECT_GE(engine_->pass_target_row, c.min_row);
      EXPECT_LE(engine_->pass_target_row, c.max_row);
      line_up();
    }
  }
  EXPECT_TRUE(message_box_log().empty());
}

TEST_F(MatchOnBallTest, AFreeKickIsShotOnlyNearTheCentreOfGoal) {
  MATCH_PLAYER& taker = player(HOME, 9);
  struct Case {
    int col, row;
    bool may_shoot;
  };
  for (const Case& c : {Case{4, 9, true}, Case{1, 9, false}, Case{4, 6, false}}) {
    int shot = 0;
    for (int seed = 1; seed <= 40; ++seed) {
      utils_seed_random(seed);
      taker.effective.set_pieces = 20.0f;
      taker.tick_rolls.flair = 9;
      on_ball(taker, c.col, c.row, RESTART_FREE_KICK);
      shots_taken.clear();
      taker.on_ball_decision(0);
      if (!shots_taken.empty()) {
        ++shot;
        EXPECT_EQ(shots_taken[0].kind, 53);
        EXPECT_EQ(engine_->last_restart, RESTART_FREE_KICK);
      } else {
        EXPECT_EQ(taker.current_action, 55) << c.col << "," << c.row;
      }
      line_up();
    }
    if (c.may_shoot) {
      EXPECT_GT(shot, 0);
    } else {
      EXPECT_EQ(shot, 0) << c.col << "," << c.row;
    }
  }
}

// ---- open play ----

// Over many draws every choice is made from somewhere on the pitch, a kick-off is decided like
// open play, and a shoot-out kick only shoots or runs.
TEST_F(MatchOnBallTest, OpenPlayReachesEveryChoiceAndAShootOutKickNeverPassesOrHolds) {
  MATCH_PLAYER& p = player(HOME, 9);
  int choices[5] = {};  // pass, hold, shot, run, clearance (or a ball played into space)
  for (int seed = 1; seed <= 400; ++seed) {
    utils_seed_random(seed);
    for (int side = 0; side < 2; ++side)
      for (int n = 1; n <= 10; ++n)
        if (&player(side, n) != &p) player(side, n).set_zone(utils_random(9), utils_random(12));
    on_ball(p, utils_random(9), utils_random(12), seed % 10 == 0 ? RESTART_KICK_OFF : RESTART_NONE);
    p.facing = static_cast<int16_t>(utils_random(360));
    p.current_action = 0;
    shots_taken.clear();
    int passes = p.passes;
    p.on_ball_decision(0);
    EXPECT_NE(engine_->restart, RESTART_KICK_OFF);
    if (!shots_taken.empty()) {
      ++choices[2];
    } else if (p.current_action == 108) {
      ++choices[0];
    } else if (p.current_action == 16) {
      ++choices[1];
    } else if (p.current_action == 15 || p.current_action == 17 || p.current_action == 18) {
      ++choices[3];
    } else {
      EXPECT_GT(p.passes, passes);
      ++choices[4];
    }
  }
  for (int c = 0; c < 5; ++c) EXPECT_GT(choices[c], 0) << "choice " << c;
  for (int seed = 1; seed <= 100; ++seed) {
    utils_seed_random(seed);
    on_ball(p, 4, 8);
    p.current_action = 0;
    shots_taken.clear();
    int passes = p.passes;
    int result = p.on_ball_decision(4);
    EXPECT_EQ(p.passes, passes);
    EXPECT_NE(p.current_action, 16);
    EXPECT_TRUE(shots_taken.empty());  // the shoot-out plays its own kick
    if (result == 1) continue;
    EXPECT_TRUE(p.current_action == 15 || p.current_action == 17 || p.current_action == 18) << p.current_action;
  }
  EXPECT_TRUE(message_box_log().empty());
}

TEST_F(MatchOnBallTest, AFirstTimeFinishAlwaysShoots) {
  MATCH_PLAYER& p = player(HOME, 9);
  for (int seed = 1; seed <= 30; ++seed) {
    utils_seed_random(seed);
    on_ball(p, 1 + seed % 7, 3 + seed % 8);
    p.current_action = ACTION_FIRST_TIME_FINISH;
    shots_taken.clear();
    p.on_ball_decision(0);
    // Unless a clearance came first, the finish is a shot.
    if (p.current_action != 9 && p.passes == 0) {
      EXPECT_EQ(shots_taken.size(), 1u) << seed;
    }
  }
}

// Where he stands rules some choices out: on the centre of the goal line he never runs, and a
// goalkeeper in his own half never shoots.
TEST_F(MatchOnBallTest, TheGoalMouthRulesOutTheRunAndAKeepersOwnHalfTheShot) {
  struct Case {
    const char* what;
    int index;
    int col, row;
    bool may_run, may_shoot;
  };
  const Case cases[] = {
      {"on the centre of the attacked goal line", 9, 4, 11, false, true},
      {"a goalkeeper in his own half", 0, 4, 2, true, false},
  };
  for (const Case& c : cases) {
    MATCH_PLAYER& p = player(HOME, c.index);
    int runs = 0;
    int shots = 0;
    for (int seed = 1; seed <= 200; ++seed) {
      utils_seed_random(seed);
      on_ball(p, c.col, c.row);
      p.facing = 0;
      p.current_action = 0;
      shots_taken.clear();
      p.on_ball_decision(0);
      runs += p.current_action == 15 || p.current_action == 17 || p.current_action == 18;
      shots += !shots_taken.empty();
      line_up();
    }
    if (!c.may_run) {
      EXPECT_EQ(runs, 0) << c.what;
    }
    if (c.may_shoot) {
      EXPECT_GT(shots, 0) << c.what;
    } else {
      EXPECT_EQ(shots, 0) << c.what;
    }
  }
}

// ---- holding the ball ----

TEST_F(MatchOnBallTest, TimeWastingRilesTheOpponentsAndASecondHoldSaysNothing) {
  MATCH_PLAYER& h = player(HOME, 7);
  clear_pitch(&h);
  on_ball(h, 8, 10);
  for (int n = 0; n < 20; ++n) {
    player(AWAY, n).temper = 20.0f;
    if (player(AWAY, n).staff) player(AWAY, n).staff->temperament = 20;  // a floor of 10
  }
  engine_->side_bytes[HOME] = 0;
  h.current_action = 0;
  h.mood = 0;
  h.hold_ball(true);
  EXPECT_FLOAT_EQ(player(AWAY, 5).temper, 20.0f * 2.25f);
  EXPECT_EQ(engine_->side_bytes[HOME], 11);
  EXPECT_TRUE(raised(8499));
  EXPECT_EQ(engine_->ball_holder, &h);
  // Held again: no words, and the ball's state stays.
  handler_.list_count = 0;
  h.current_action = 16;
  engine_->ball_state = 2;
  h.hold_ball(false);
  EXPECT_EQ(handler_.list_count, 0);
  EXPECT_EQ(engine_->ball_state, 2);
}

TEST_F(MatchOnBallTest, AChallengerWinsTheHeldBallOrItRunsLooseByHisMargin) {
  MATCH_PLAYER& h = player(HOME, 7);
  MATCH_PLAYER& c = player(AWAY, 5);
  int kept = 0;
  int loose = 0;
  int won = 0;
  for (int seed = 1; seed <= 200; ++seed) {
    utils_seed_random(seed);
    clear_pitch(&h, &c);
    on_ball(h, 4, 9);  // near the goal the defender goes in readily
    c.set_zone(4, 9);
    c.busy_ticks = 0;
    c.effective.aggression = 20.0f;
    for (int16_t& r : c.action_rating) r = static_cast<int16_t>(seed % 2 ? 30000 : 300);
    h.current_action = 0;
    h.hold_ball(false);
    if (engine_->ball_holder == &h) {
      ++kept;
    } else if (engine_->ball_holder == &c) {
      ++won;
      EXPECT_GE(c.confidence, 100);  // a margin of 100 or more keeps the ball
    } else if (engine_->restart == RESTART_NONE) {
      ++loose;
    }
  }
  EXPECT_GT(kept, 0);
  EXPECT_GT(won, 0);
  EXPECT_GT(loose, 0);
}

TEST_F(MatchOnBallTest, AHolderFouledInTheAreaHeAttacksTakesThePenalty) {
  MATCH_PLAYER& h = player(HOME, 9);
  MATCH_PLAYER& c = player(AWAY, 4);
  match_services.judge_challenge = [](MATCH_OFFICIAL*, MATCH_PLAYER*, MATCH_PLAYER*, int, int, uint8_t* foul_class,
                                      int8_t* severity, uint8_t*) {
    *foul_class = 1;
    *severity = 1;
    return 1;
  };
  for (int16_t& a : c.action_rating) a = 32000;
  c.effective.aggression = 20.0f;
  int penalties = 0;
  for (int seed = 1; seed <= 300 && c.on_pitch(); ++seed) {
    utils_seed_random(seed);
    clear_pitch(&h, &c);
    on_ball(h, 4, 10);
    c.set_zone(4, 10);
    c.busy_ticks = 0;
    c.marking_target = c.provoker = &h;
    h.current_action = 0;
    h.hold_ball(false);
    if (engine_->restart == RESTART_NONE) continue;
    ++penalties;
    EXPECT_EQ(engine_->restart, RESTART_PENALTY);
    EXPECT_EQ(engine_->penalty_taker, &h);
    EXPECT_TRUE(raised(8058));
  }
  EXPECT_GT(penalties, 0);
}

// ---- running with the ball ----

// Taking on the defender in his zone: the challenger wins when his value is not below the runner's;
// the runner fouled in the area he attacks takes the penalty himself.
TEST_F(MatchOnBallTest, ARunIsWonByAnEqualChallengeAndAFoulInTheAreaGivesAPenalty) {
  MATCH_PLAYER& r = player(HOME, 9);
  MATCH_PLAYER& c = player(AWAY, 3);
  // Every challenge value at least the attack: the challenger (not a goalkeeper) wins it.
  int won = 0;
  c.tick_rolls.positioning = c.tick_rolls.work_rate = 20;  // he goes in on a run past him
  for (int seed = 1; seed <= 200; ++seed) {
    utils_seed_random(seed);
    clear_pitch(&r, &c);
    on_ball(r, 4, 9);
    c.set_zone(4, 9);
    c.busy_ticks = 0;
    c.effective.aggression = 20.0f;
    for (int16_t& a : c.action_rating) a = 32000;
    for (int16_t& a : r.action_rating) a = 0;
    r.current_action = 0;
    const int tackles = c.tackles_won;
    int result = r.run_with_ball(4, 9, ACTION_TAKE_ON, 0, 0);
    if (engine_->ball_holder == &r || !raised(8013)) continue;  // nobody went in
    ++won;
    EXPECT_EQ(result, RUN_STOPPED);
    EXPECT_NE(engine_->ball_holder, &r);  // the challenger has it, or it ran loose
    EXPECT_EQ(c.tackles_won, tackles + 1);
  }
  EXPECT_GT(won, 20);  // of 200
  // The referee gives every challenge as a foul: in the area he attacks the runner takes the
  // penalty; outside it a free kick.
  match_services.judge_challenge = [](MATCH_OFFICIAL*, MATCH_PLAYER*, MATCH_PLAYER*, int, int, uint8_t* foul_class,
                                      int8_t* severity, uint8_t*) {
    *foul_class = 1;
    *severity = 1;
    return 1;
  };
  struct Case {
    int row;
    int8_t restart;
  };
  for (const Case& k : {Case{10, RESTART_PENALTY}, Case{9, RESTART_FREE_KICK}}) {
    MATCH_PLAYER& d = player(AWAY, k.row == 10 ? 4 : 5);  // a fresh challenger: a card may send one off
    for (int16_t& a : d.action_rating) a = 32000;
    d.effective.aggression = 20.0f;
    d.tick_rolls.positioning = d.tick_rolls.work_rate = 20;
    int fouls = 0;
    for (int seed = 1; seed <= 400; ++seed) {
      utils_seed_random(seed);
      clear_pitch(&r, &d);
      on_ball(r, 4, k.row);
      d.set_zone(4, k.row);
      d.busy_ticks = 0;
      d.current_action = 0;
      d.marking_target = d.provoker = &r;  // he goes in readily on his man
      r.current_action = 0;
      r.run_with_ball(4, k.row, ACTION_TAKE_ON, 0, 0);
      if (engine_->restart == RESTART_NONE) continue;
      ++fouls;
      EXPECT_EQ(engine_->restart, k.restart) << k.row;
      if (k.restart == RESTART_PENALTY) {
        EXPECT_EQ(engine_->penalty_taker, &r);
      }
      EXPECT_EQ(engine_->possession_side, HOME);
    }
    EXPECT_GT(fouls, 0) << k.row;
  }
}

// The words of a run: none of the wing-and-third kind inside the area he attacks, and no
// challenge event when the goalkeeper comes out.
TEST_F(MatchOnBallTest, TheRunsWordsLeaveOutTheAttackedAreaAndTheGoalkeepersChallenge) {
  MATCH_PLAYER& r = player(HOME, 9);
  MATCH_PLAYER& k = player(AWAY, 0);
  int keeper_went_in = 0;
  for (int seed = 1; seed <= 400; ++seed) {
    utils_seed_random(seed);
    clear_pitch(&r, &k);
    on_ball(r, 4, 10);
    k.set_zone(4, 10);
    k.busy_ticks = 0;
    r.current_action = 0;
    r.run_with_ball(4, 11, ACTION_DRIBBLE, 0, 0);
    for (int id : {8544, 8545, 8546, 8013}) EXPECT_FALSE(raised(id)) << id << " seed " << seed;
    keeper_went_in += raised(8021) || k.current_action != 0;
    k.current_action = 0;
  }
  EXPECT_GT(keeper_went_in, 0);
}

TEST_F(MatchOnBallTest, AFreeRunKeepsTheBallAndIsRewardedOrBreaksDownByItself) {
  MATCH_PLAYER& r = player(HOME, 9);
  clear_pitch(&r);
  int kept = 0;
  int broke = 0;
  for (int seed = 1; seed <= 300; ++seed) {
    utils_seed_random(seed);
    on_ball(r, 4, 7);
    for (int16_t& a : r.action_rating) a = static_cast<int16_t>(seed % 2 ? 2000 : 0);
    r.effective.technique = 1.0f;
    r.performance = 5000;
    int result = r.run_with_ball(4, 8, ACTION_DRIBBLE, 0, 0);
    if (result == RUN_BROKE_DOWN) {
      ++broke;
      EXPECT_EQ(engine_->ball_holder, nullptr);
      EXPECT_EQ(r.performance, 5000 - 150);
      EXPECT_TRUE(raised(8002));
      continue;
    }
    ASSERT_EQ(result, RUN_KEPT_BALL);
    ++kept;
    EXPECT_EQ(r.performance, 5009);
    EXPECT_EQ(engine_->ball_state, 0);
  }
  EXPECT_GT(kept, 100);
  EXPECT_GT(broke, 0);
  // A shoot-out run never breaks down by itself.
  for (int seed = 1; seed <= 100; ++seed) {
    utils_seed_random(seed);
    on_ball(r, 4, 7);
    for (int16_t& a : r.action_rating) a = 0;
    EXPECT_NE(r.run_with_ball(4, 8, ACTION_DRIBBLE, 0, 4), RUN_BROKE_DOWN);
  }
}

}  // namespace
