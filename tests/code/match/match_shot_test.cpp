// Shots in full play: the kind and score of an attempt, the goalkeeper's save score, the attempt's
// outcome with its counters and restarts, and the goalkeeper's stage (held, parried, turned
// behind, a goal with its bookkeeping, a goal called back for an offence held for advantage).
#include <gtest/gtest.h>

#include <vector>

#include "code/match/match_actions.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/match/match_services.h"
#include "code/match/match_shot.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "tests/code/match/event_fixture.h"
#include "tests/code/match/pitch_sides.h"

namespace {

constexpr int HOME = 0;
constexpr int AWAY = 1;

class MatchShotTest : public ::testing::Test, protected test::PitchSides {
 protected:
  MatchShotTest() {
    utils_seed_random(5);
    message_box_log().clear();
    engine_->handler = &handler_;
    engine_->mode = MATCH_MODE_FULL;
    // Nobody stands between the shooter and the goal, and nobody reacts to a long shot.
    for (int side = 0; side < MATCH_SIDES; ++side)
      for (int n = 1; n < 11; ++n) player(side, n).set_zone(side == HOME ? 0 : 8, side == HOME ? 0 : 1);
    player(HOME, 0).set_zone(4, 0);
    keeper().set_zone(4, PITCH_ROWS - 1);
    match_services.act = [](MATCH_PLAYER*) {};
  }
  ~MatchShotTest() override { message_box_log().clear(); }

  MATCH_PLAYER& shooter() { return player(HOME, 9); }
  MATCH_PLAYER& keeper() { return player(AWAY, 0); }
  // The shooter on the ball in the zone, facing the goal he attacks, the ball in the state.
  MATCH_PLAYER& on_ball(int col, int row, int8_t state) {
    MATCH_PLAYER& p = shooter();
    if (engine_->ball_holder) engine_->ball_holder->lose_possession();
    p.set_zone(col, row);
    p.facing = 0;
    p.current_action = ACTION_CONTROL;
    p.move_value = 0;
    p.confidence = 0;
    engine_->restart = RESTART_NONE;
    engine_->ball_col = static_cast<int8_t>(col);
    engine_->ball_row = static_cast<int8_t>(row);
    p.gain_possession();
    engine_->ball_state = state;
    engine_->ball_roll = 0;
    handler_.list_count = 0;
    return p;
  }
  std::vector<int> raised() const {
    std::vector<int> ids;
    for (int i = 0; i < handler_.list_count; ++i) ids.push_back(handler_.list[i].id);
    return ids;
  }
  bool was_raised(int id) const {
    for (int i = 0; i < handler_.list_count; ++i)
      if (handler_.list[i].id == id) return true;
    return false;
  }
  // The kind, score, strength and event of a shot from the zone with the given kind (-1: chosen).
  struct ATTEMPT {
    int kind, score, strength, event;
  };
  ATTEMPT attempt(int col, int row, int8_t state, int kind, int seed) {
    MATCH_PLAYER& p = on_ball(col, row, state);
    utils_seed_random(seed);
    auto k = static_cast<int8_t>(kind);
    int16_t event = 0;
    int score = p.get_shot_score(&k, &event);
    return {k, score, p.shot_strength, event};
  }

  test::ScopedEvents events_{test::events_file(test::all_events_recorded())};
  MATCH_EVENT_HANDLER handler_{0};
};

// ---- the shot score ----

TEST_F(MatchShotTest, TheKindFollowsTheBallAndTheEventTheKindAndPlace) {
  struct Case {
    const char* what;
    int col, row;
    int8_t state;
    int16_t facing;
    int kind_in, kind, event;
  };
  const Case cases[] = {
      {"a header facing goal", 4, 10, BALL_HIGH, 0, -1, SHOT_HEADER, 8082},
      {"a high ball with his back to goal", 4, 10, BALL_HIGH, 180, -1, SHOT_VOLLEY, 8081},
      {"a bouncing ball with his back to goal", 4, 9, 3, 180, -1, SHOT_VOLLEY, 8081},
      {"a penalty", 4, 10, 0, 0, SHOT_PENALTY, SHOT_PENALTY, 8063},
      {"a free kick from distance", 4, 8, 0, 0, SHOT_FREE_KICK, SHOT_FREE_KICK, 8111},
      {"a placed shot at a tight angle", 2, 11, 3, 0, SHOT_PLACED, SHOT_PLACED, 8112},
      {"a placed shot near goal", 3, 11, 3, 0, SHOT_PLACED, SHOT_PLACED, 8070},
      {"a placed shot from distance", 4, 7, 3, 0, SHOT_PLACED, SHOT_PLACED, 8098},
      {"an unknown kind", 4, 9, 3, 0, 40, 40, 8065},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MATCH_PLAYER& p = on_ball(c.col, c.row, c.state);
    p.facing = c.facing;
    auto k = static_cast<int8_t>(c.kind_in);
    int16_t event = 0;
    int score = p.get_shot_score(&k, &event);
    EXPECT_EQ(k, c.kind);
    EXPECT_EQ(event, c.event);
    EXPECT_NE(score, SHOT_NONE);
  }
}

TEST_F(MatchShotTest, NoShotWithoutSightOfGoalOrWithADeadBall) {
  struct Case {
    int8_t state;
    int16_t facing;
  };
  for (const Case& c : {Case{0, 180}, Case{1, 180}, Case{2, 180}, Case{5, 0}, Case{-1, 0}}) {
    SCOPED_TRACE(int{c.state});
    MATCH_PLAYER& p = on_ball(4, 9, c.state);
    p.facing = c.facing;
    int8_t k = -1;
    int16_t event = 0;
    EXPECT_EQ(p.get_shot_score(&k, &event), SHOT_NONE);
    EXPECT_EQ(k, SHOT_PLACED);
    EXPECT_EQ(event, 8065);
  }
}

TEST_F(MatchShotTest, AFirstTimeFinishAndAKeeperOffHisLineChooseTheirKind) {
  MATCH_PLAYER& p = on_ball(4, 10, 0);
  p.current_action = ACTION_FIRST_TIME_FINISH;
  int8_t k = SHOT_PLACED;
  int16_t event = 0;
  p.get_shot_score(&k, &event);
  EXPECT_EQ(k, SHOT_FIRST_TIME);
  EXPECT_EQ(event, 8092);
  // A goalkeeper two zones off his line with the shooter a zone away: every low facing shot is a
  // lob, whatever kind was asked for.
  keeper().set_zone(4, 9);
  for (int8_t state : {0, 1, 2}) {
    for (int kind_in : {-1, SHOT_PLACED}) {
      on_ball(4, 7, state);
      k = static_cast<int8_t>(kind_in);
      shooter().get_shot_score(&k, &event);
      EXPECT_EQ(k, SHOT_LOB) << int{state};
      EXPECT_EQ(event, 8093);
    }
  }
}

// The strength the save is measured against moves by fixed amounts with the place, with one seed
// drawing the same numbers: a header loses (1 + 2)^8 / 3 / 2 from the zone in front of goal and
// gains 200 on the goal line; a placed shot at a tight angle from column 2 loses 200 / 2 and from
// distance 2 loses 2.7^7 / 200 / 2, where column 3 gains 100.
TEST_F(MatchShotTest, DistanceAndAngleMoveTheStrengthByTheirAmounts) {
  for (int seed : {1, 2, 3}) {
    ATTEMPT in_front = attempt(4, 10, BALL_HIGH, -1, seed);
    ATTEMPT on_line = attempt(4, 11, BALL_HIGH, -1, seed);
    EXPECT_EQ(on_line.strength - in_front.strength, 200 + 2187 / 2);
    ATTEMPT wide = attempt(2, 11, 3, SHOT_PLACED, seed);
    ATTEMPT near = attempt(3, 11, 3, SHOT_PLACED, seed);
    EXPECT_EQ(near.strength - wide.strength, 100 + 200 / 2 + 1046 / 200 / 2);
    // Columns 2 and 6 are mirror images; the centre columns take no angle penalty at all.
    ATTEMPT mirrored = attempt(6, 11, 3, SHOT_PLACED, seed);
    EXPECT_EQ(mirrored.strength, wide.strength);
    EXPECT_EQ(mirrored.score, wide.score);
    EXPECT_EQ(attempt(5, 11, 3, SHOT_PLACED, seed).strength, near.strength);
  }
}

TEST_F(MatchShotTest, AnOutfieldPlayerInGoalGivesEveryShotMore) {
  const int seed = 4;
  ATTEMPT against_keeper = attempt(4, 10, BALL_HIGH, -1, seed);
  engine_->general_positions[AWAY][0] = POSITION_DEFENDER | POSITION_CENTRE;
  ATTEMPT against_defender = attempt(4, 10, BALL_HIGH, -1, seed);
  EXPECT_EQ(against_defender.strength - against_keeper.strength, 250);
}

// ---- the save score ----

TEST_F(MatchShotTest, TheSaveScoreKnowsWhereTheKeeperStands) {
  struct Case {
    const char* what;
    int keeper_col, keeper_row, busy;
    int from_col, from_row;
    int situation;
    bool zero;
  };
  const Case cases[] = {
      {"tied up", 4, 11, 2, 4, 10, 0, true},
      {"the ball from behind him", 4, 10, 0, 4, 11, 1, false},
      {"outside his area", 4, 9, 0, 4, 8, 3, false},
      {"on his line", 4, 11, 0, 4, 10, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MATCH_PLAYER& k = keeper();
    k.set_zone(c.keeper_col, c.keeper_row);
    k.busy_ticks = static_cast<int8_t>(c.busy);
    k.action_rating[39] = 300;
    engine_->ball_col = static_cast<int8_t>(c.from_col);
    engine_->ball_row = static_cast<int8_t>(c.from_row);
    engine_->ball_roll = 0;
    uint8_t situation = 9;
    uint8_t spilled = 9;
    int16_t save = k.get_save_score(c.from_col, c.from_row, false, SHOT_PLACED, &situation, &spilled);
    EXPECT_EQ(situation, c.situation);
    EXPECT_LE(spilled, 1);
    if (c.zero) {
      EXPECT_EQ(save, 0);
    } else {
      // Half his rating of 300 at the least (no spill), with 20 and a sixth of it.
      EXPECT_GE(save, c.situation == 0 && !spilled ? 20 + 300 / 6 : 20);
    }
  }
}

// ---- the attempt ----

TEST_F(MatchShotTest, TheScoreAgainstTheThresholdDecidesTheOutcome) {
  // A header (no foot, no challenge) from in front of goal at a busy goalkeeper.
  struct Case {
    int score;
    std::vector<int> any_of;  // one of these events describes it
    bool on_target;
    int8_t restart;
  };
  const Case cases[] = {
      {5, {8127, 8129, 8130}, false, RESTART_GOAL_KICK},
      {120, {8131, 8132, 8133}, false, RESTART_GOAL_KICK},
      {170, {8134, 8135}, false, RESTART_GOAL_KICK},
      {197, {8136, 8137}, false, RESTART_GOAL_KICK},
      {222, {8138, 8139}, false, -1},
      {223, {8191}, true, RESTART_KICK_OFF},
  };
  for (const Case& c : cases) {
    for (int seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(c.score);
      MATCH_PLAYER& p = on_ball(4, 10, BALL_HIGH);
      keeper().set_zone(4, PITCH_ROWS - 1);
      keeper().busy_ticks = 2;
      p.shots = p.shots_on_target = 0;
      utils_seed_random(seed);
      p.shoot(SHOT_HEADER, static_cast<int16_t>(c.score), 8082, SHOT_OPEN_PLAY, 0);
      bool described = false;
      for (int id : c.any_of) described = described || was_raised(id);
      EXPECT_TRUE(described);
      EXPECT_EQ(p.shots, 1);
      if (c.on_target && (was_raised(8565) || was_raised(8566))) continue;  // 14 or 15 for 223
      EXPECT_EQ(p.shots_on_target, c.on_target ? 1 : 0);
      if (c.restart >= 0) {
        EXPECT_EQ(engine_->restart, c.restart);
      } else {
        EXPECT_EQ(engine_->play_flag_e, 1);
      }
    }
  }
}

TEST_F(MatchShotTest, BlocksAndDeflectionsOnThePath) {
  static int verdict;
  match_services.block_shot = [](MATCH_PLAYER*, int, float, int, int) { return verdict; };
  MATCH_PLAYER& d = player(AWAY, 3);
  struct Case {
    int block, score;
  };
  for (Case c : {Case{SHOT_BLOCKED, 300}, Case{SHOT_DEFLECTED, -5000}}) {
    SCOPED_TRACE(c.block);
    verdict = c.block;
    MATCH_PLAYER& p = on_ball(4, 8, 0);
    d.set_zone(4, 9);
    p.shots = 0;
    engine_->play_flag_e = 0;
    utils_seed_random(7);
    p.shoot(SHOT_PLACED, static_cast<int16_t>(c.score), 8070, SHOT_OPEN_PLAY, 0);
    if (c.block == SHOT_BLOCKED) {
      // A blocked shot is over before any counter moves.
      EXPECT_EQ(p.shots, 0);
      EXPECT_EQ(engine_->play_flag_e, 1);
      EXPECT_EQ(engine_->restart, RESTART_NONE);
    } else {
      // Any deflected miss is a corner for the shooter's side.
      EXPECT_TRUE(was_raised(8147));
      EXPECT_TRUE(was_raised(8066));
      EXPECT_EQ(engine_->restart, RESTART_CORNER);
      EXPECT_EQ(engine_->possession_side, HOME);
      EXPECT_EQ(engine_->ball_row, PITCH_ROWS);
    }
  }
}

TEST_F(MatchShotTest, AShootOutKickIsNeverChallengedOffsideOrDeflected) {
  static int blocks_asked;
  blocks_asked = 0;
  match_services.block_shot = [](MATCH_PLAYER*, int, float, int, int) {
    ++blocks_asked;
    return SHOT_DEFLECTED;
  };
  MATCH_PLAYER& defender = player(AWAY, 3);
  MATCH_PLAYER& mate = player(HOME, 10);
  for (int seed = 1; seed <= 10; ++seed) {
    MATCH_PLAYER& p = on_ball(4, 9, 0);
    defender.set_zone(4, 9);
    defender.busy_ticks = 0;
    for (int16_t& a : defender.action_rating) a = 30000;
    mate.set_zone(4, 11);  // beyond the last defender
    engine_->shootout_shots[HOME] = 0;
    const uint8_t challenges = defender.challenges;
    utils_seed_random(seed);
    p.shoot(SHOT_PENALTY, 100, 8063, SHOT_SHOOT_OUT, 0);
    EXPECT_EQ(engine_->shootout_shots[HOME], 1);
    EXPECT_EQ(defender.challenges, challenges);
    EXPECT_EQ(engine_->offence_kind, 0);
    EXPECT_EQ(p.shots, 0);
  }
  EXPECT_EQ(blocks_asked, 0);
}

// A defender who goes in as the shot is struck: every foul in the area is a penalty for the
// shooter to take (unless it is held back for advantage and the shot goes on); without a foul he
// either wins the ball or is left tied up while the shot goes on.
TEST_F(MatchShotTest, TheChallengeAsTheShotIsStruck) {
  static int verdict;
  match_services.judge_challenge = [](MATCH_OFFICIAL*, MATCH_PLAYER*, MATCH_PLAYER*, int, int, uint8_t*, int8_t*,
                                      uint8_t*) { return verdict; };
  MATCH_PLAYER& d = player(AWAY, 3);
  for (int foul : {0, 1}) {  // the fouls last: a dismissal takes the defender off
    verdict = foul;
    int penalties = 0, held = 0, won = 0, beaten = 0;
    for (int seed = 1; seed <= 60; ++seed) {
      SCOPED_TRACE(seed);
      MATCH_PLAYER& p = on_ball(4, 10, 0);
      d.set_zone(4, 10);
      d.busy_ticks = 0;
      d.set_confidence(0);
      for (int16_t& a : d.action_rating) a = 400;
      engine_->clear_held_offence();
      engine_->penalty_taker = nullptr;
      const uint8_t challenges = d.challenges;
      utils_seed_random(seed);
      p.shoot(SHOT_PLACED, 300, 8070, SHOT_OPEN_PLAY, 1);
      if (engine_->restart == RESTART_PENALTY) {
        ++penalties;
        EXPECT_EQ(foul, 1);
        EXPECT_EQ(engine_->penalty_taker, &p);
        EXPECT_EQ(engine_->possession_side, HOME);
      } else if (engine_->offence_offender == &d) {
        ++held;
        EXPECT_EQ(foul, 1);
      } else if (engine_->ball_holder == &d || (d.challenges > challenges && p.shots == 0)) {
        ++won;
      } else if (d.challenges > challenges) {
        ++beaten;
        EXPECT_EQ(p.current_action, ACTION_AFTER_SHOT);
      }
      p.shots = 0;
    }
    if (foul) {
      EXPECT_GT(penalties, 0);
    } else {
      EXPECT_EQ(penalties + held, 0);
      EXPECT_GT(won + beaten, 0);
    }
  }
}

TEST_F(MatchShotTest, TheStrongerFootIsNamedOneTimeInTen) {
  MATCH_PLAYER& p = shooter();
  int named = 0;
  const int tries = 400;
  for (int seed = 1; seed <= tries; ++seed) {
    on_ball(4, 9, 0);
    p.stronger_foot = 1;
    p.weak_foot_gap = 0;
    utils_seed_random(seed);
    p.shoot(SHOT_PLACED, -5000, 8070, SHOT_OPEN_PLAY, 0);
    named += was_raised(8071) || was_raised(8072);
  }
  EXPECT_GT(named, tries / 20);
  EXPECT_LT(named, tries / 5);
}

TEST_F(MatchShotTest, ARetakenPenaltyIsTakenAgainInOpenPlay) {
  MATCH_PLAYER& p = on_ball(4, 10, 0);
  keeper().busy_ticks = 2;
  engine_->build_up_value = 500;
  engine_->penalty_taker = &p;
  p.goals = 0;
  utils_seed_random(8);
  p.shoot(SHOT_PENALTY, 1000, 8063, SHOT_RETAKE_PENALTY, 0);
  // The first kick's goal did not count: the kick was taken again and scored.
  std::vector<int> ids = raised();
  int retakes = 0;
  int goals = 0;
  for (int id : ids) {
    retakes += id == 8439;
    goals += id == 8191;
  }
  EXPECT_EQ(retakes, 1);
  EXPECT_EQ(goals, 2);
  EXPECT_TRUE(was_raised(8440));
  EXPECT_TRUE(was_raised(8143));
  EXPECT_EQ(p.goals, 1);
  EXPECT_EQ(p.penalties_taken, 1);
  EXPECT_EQ(engine_->team_stats[HOME].goals, 1);
  EXPECT_EQ(engine_->restart, RESTART_KICK_OFF);
}

// ---- the goalkeeper's stage ----

class MatchSaveTest : public MatchShotTest {
 protected:
  // A shot on target from in front of goal with its share of the contest fixed by score and save.
  MATCH_SHOT shot(int kind, int score, int save, int mode) {
    MATCH_PLAYER& p = on_ball(4, 10, 0);
    engine_->ball_holder = nullptr;
    engine_->possession_side = 255;
    engine_->ball_col = 4;
    engine_->ball_row = PITCH_ROWS - 1;
    MATCH_SHOT s;
    s.shooter = &p;
    s.kind = kind;
    s.score = score;
    s.save = save;
    s.mode = mode;
    s.keeper = &keeper();
    s.outcome = 1;
    s.distance = 1.0f;
    return s;
  }
};

TEST_F(MatchSaveTest, TheShareDecidesHeldTurnedParriedOrGoal) {
  enum RESULT { HELD, TURNED, PARRIED, GOAL };
  struct Case {
    int score, save;
    uint8_t pitch;
    RESULT result;
  };
  const Case cases[] = {
      {10, 90, 0, HELD},      {11, 89, 0, TURNED},    {64, 36, 0, TURNED},  {6450, 3550, 0, PARRIED},
      {65, 35, 0, PARRIED},   {6501, 3499, 0, GOAL},  {50, 0, 0, GOAL},     {9, 91, 2, TURNED},
      {63, 37, 8, PARRIED},   {64, 36, 2, GOAL},      {5, -5, 0, HELD},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.score << " against " << c.save << " pitch " << int{c.pitch});
    engine_->pitch_condition = c.pitch;
    MATCH_SHOT s = shot(SHOT_PLACED, c.score, c.save, SHOT_OPEN_PLAY);
    keeper().busy_ticks = 0;
    engine_->team_stats[HOME].goals = 0;
    engine_->play_flag_e = 0;
    utils_seed_random(9);
    EXPECT_FALSE(shot_meets_keeper(*engine_, s));
    switch (c.result) {
      case HELD:
        EXPECT_EQ(engine_->ball_holder, &keeper());
        break;
      case TURNED:
        EXPECT_EQ(engine_->restart, RESTART_CORNER);
        EXPECT_EQ(engine_->possession_side, HOME);
        break;
      case PARRIED:
        EXPECT_EQ(engine_->play_flag_e, 1);
        EXPECT_EQ(engine_->ball_holder, nullptr);
        EXPECT_EQ(engine_->restart, RESTART_NONE);
        break;
      case GOAL:
        EXPECT_EQ(engine_->team_stats[HOME].goals, 1);
        EXPECT_EQ(engine_->restart, RESTART_KICK_OFF);
        EXPECT_EQ(engine_->possession_side, AWAY);
        break;
    }
  }
}

TEST_F(MatchSaveTest, APenaltySaveCreditsTheKeeperByModeAndManner) {
  struct Case {
    int score, save, mode, credit;
  };
  const Case cases[] = {
      {55, 45, SHOT_OPEN_PLAY, 0},  // turned behind: described as a penalty save
      {55, 45, SHOT_SHOOT_OUT, 1000},
      {65, 35, SHOT_OPEN_PLAY, 1000},  // parried
      {65, 35, SHOT_SHOOT_OUT, 1000},
      {65, 35, SHOT_ADVANTAGE, 0},
      {5, 95, SHOT_OPEN_PLAY, 1300},  // held
      {5, 95, SHOT_ADVANTAGE, 1300},
      {5, 95, SHOT_SHOOT_OUT, 1300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.score << " mode " << c.mode);
    MATCH_SHOT s = shot(SHOT_PENALTY, c.score, c.save, c.mode);
    keeper().performance = 5000;
    utils_seed_random(10);
    shot_meets_keeper(*engine_, s);
    EXPECT_EQ(keeper().performance, 5000 + c.credit);
  }
}

TEST_F(MatchSaveTest, AGoalCountsForTheScorerTheProviderTheKeeperAndTheSide) {
  MATCH_PLAYER& provider = player(HOME, 7);
  MATCH_SHOT s = shot(SHOT_PLACED, 500, 0, SHOT_OPEN_PLAY);
  MATCH_PLAYER& p = *s.shooter;
  engine_->last_passer = &provider;
  engine_->last_pass_receiver = &p;
  engine_->last_restart = RESTART_CORNER;
  p.goals = 2;
  p.debut = 1;
  p.club_goals = 10;
  p.season_goals = -1000;
  keeper().goals_conceded = 0;
  utils_seed_random(11);
  shot_meets_keeper(*engine_, s);
  EXPECT_EQ(p.goals, 3);
  EXPECT_EQ(p.club_goals, 11);
  EXPECT_EQ(p.season_goals, -999);
  EXPECT_TRUE(was_raised(8209));  // a hat-trick on his debut
  EXPECT_FALSE(was_raised(8149));
  EXPECT_GE(p.performance, 8000);
  EXPECT_EQ(provider.assists, 1);
  EXPECT_EQ(provider.key_passes, 1);
  EXPECT_EQ(keeper().goals_conceded, 1);
  EXPECT_EQ(engine_->team_stats[HOME].goals, 1);
  EXPECT_EQ(engine_->team_stats[HOME].corner_goals, 1);

  // Deflected in: the shooter gets an assist, not a goal, and no hat-trick is announced.
  handler_.list_count = 0;
  MATCH_SHOT d = shot(SHOT_PLACED, 500, 0, SHOT_OPEN_PLAY);
  d.deflection = SHOT_DEFLECTED;
  engine_->deflector = &player(AWAY, 4);
  p.goals = 2;
  p.assists = 0;
  shot_meets_keeper(*engine_, d);
  EXPECT_EQ(p.goals, 2);
  EXPECT_EQ(p.assists, 1);
  EXPECT_FALSE(was_raised(8209));
  EXPECT_EQ(engine_->team_stats[HOME].goals, 2);
}

// A goal while an offence is held back for advantage never stands: the scorer's counts go back,
// the side's score does not move and the offence is called.
TEST_F(MatchSaveTest, AGoalUnderAdvantageIsCalledBackForTheOffence) {
  for (int seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    MATCH_SHOT s = shot(SHOT_PLACED, 500, 0, SHOT_ADVANTAGE);
    MATCH_PLAYER& p = *s.shooter;
    MATCH_PLAYER& offender = player(AWAY, 5);
    offender.set_zone(4, 6);
    engine_->clear_held_offence();
    engine_->hold_offence(19, &offender, &p, 0, 2, 4, 6, 0, 1);
    p.goals = 0;
    p.club_goals = 4;
    engine_->team_stats[HOME].goals = 0;
    utils_seed_random(seed);
    shot_meets_keeper(*engine_, s);
    EXPECT_TRUE(was_raised(8191));
    EXPECT_TRUE(was_raised(8429));
    EXPECT_EQ(p.goals, 0);
    EXPECT_EQ(p.club_goals, 4);
    EXPECT_EQ(engine_->team_stats[HOME].goals, 0);
    EXPECT_NE(engine_->restart, RESTART_KICK_OFF);
    EXPECT_EQ(engine_->offence_offender, nullptr);
  }
}

}  // namespace
