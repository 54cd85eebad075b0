// Challenges for the ball: a defender's challenge strength and tie-up ticks, blocks on a shot's
// path, the opposition's challenge of the ball's zone, the injuries a challenge causes and the
// contest for a loose ball.
#include <gtest/gtest.h>

#include <vector>

#include "code/match/match_actions.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/match/match_services.h"
#include "framework/message_box.h"
#include "framework/random_draw.h"
#include "framework/random_table.h"
#include "framework/utils.h"
#include "tests/code/match/event_fixture.h"
#include "tests/code/match/pitch_sides.h"

namespace {

constexpr int HOME = 0;
constexpr int AWAY = 1;

class MatchChallengeTest : public ::testing::Test, protected test::PitchSides {
 protected:
  MatchChallengeTest() {
    utils_seed_random(6);
    engine_->handler = &handler_;
    engine_->mode = MATCH_MODE_FULL;
    message_box_log().clear();
  }
  ~MatchChallengeTest() override { message_box_log().clear(); }

  // Every action rating of the player set to `r`.
  static void ratings(MATCH_PLAYER& p, int r) {
    for (int16_t& a : p.action_rating) a = static_cast<int16_t>(r);
  }
  bool raised(int id) const {
    for (int i = 0; i < handler_.list_count; ++i)
      if (handler_.list[i].id == id) return true;
    return false;
  }
  void ball_at(int col, int row, int8_t state = 0) {
    engine_->ball_col = static_cast<int8_t>(col);
    engine_->ball_row = static_cast<int8_t>(row);
    engine_->ball_state = state;
  }

  test::ScopedEvents events_{test::events_file(test::all_events_recorded())};
  MATCH_EVENT_HANDLER handler_{0};
};

// ---- challenge strength ----

TEST_F(MatchChallengeTest, ADefenderWithoutAggressionShiesAwayFarFromGoalButNeverInHisOwnArea) {
  MATCH_PLAYER& d = player(HOME, 2);
  MATCH_PLAYER& holder = player(AWAY, 9);
  ratings(d, 50);
  d.effective.aggression = 1.0f;
  engine_->ball_holder = &holder;
  struct Case {
    int col, row;
    bool may_refuse;
  };
  const Case cases[] = {{4, 9, true}, {4, 1, false}, {2, 0, false}};
  for (const Case& k : cases) {
    d.set_zone(k.col, k.row);
    int refused = 0;
    for (int seed = 1; seed <= 40; ++seed) {
      utils_seed_random(seed);
      int8_t code = 34;
      int8_t t1 = 9;
      int8_t t2 = 9;
      int16_t s = d.challenge_strength(&code, &t1, &t2);
      if (s == -20) {
        ++refused;
        EXPECT_EQ(t1, 0);
        EXPECT_EQ(t2, 0);
      }
    }
    if (k.may_refuse) {
      EXPECT_GT(refused, 20) << k.col << "," << k.row;
    } else {
      EXPECT_EQ(refused, 0) << k.col << "," << k.row;
    }
  }
}

TEST_F(MatchChallengeTest, AWeakSlidingChallengeIsMistimedOneTimeInTwo) {
  MATCH_PLAYER& d = player(HOME, 2);
  d.set_zone(4, 1);  // in his own area: he never refuses
  ratings(d, 7);
  d.action_rating[19] = 1;
  engine_->ball_holder = &player(AWAY, 9);
  int mistimed = 0;
  for (int seed = 1; seed <= 40; ++seed) {
    utils_seed_random(seed);
    int8_t code = 19;
    int8_t t1 = 0;
    int8_t t2 = 0;
    int16_t s = d.challenge_strength(&code, &t1, &t2);
    ASSERT_TRUE(code == 19 || code == 45);
    EXPECT_EQ(s, code == 45 ? 7 : 1);
    EXPECT_EQ(t1, 2);
    EXPECT_EQ(t2, 2);
    mistimed += code == 45;
  }
  EXPECT_GT(mistimed, 10);
  EXPECT_LT(mistimed, 30);
}

TEST_F(MatchChallengeTest, StrengthTermsByCodeRollAndGoalkeeper) {
  MATCH_PLAYER& d = player(HOME, 3);
  d.set_zone(4, 1);  // in his own area: he never shies away
  d.effective.aggression = 20.0f;
  ratings(d, 40);
  d.facing = 180;
  engine_->ball_direction = 0;  // he faces away from the ball's way: no angle term
  struct Case {
    int8_t code;
    bool holder;
    int8_t roll;
    int16_t strength;
    int8_t code_after;
  };
  const Case cases[] = {
      {21, false, 0, 60, 21},  // a roll of 0 makes R -20: +20
      {21, false, 1, 40, 21},  {21, false, 2, 20, 21}, {12, true, 0, 60, 12},
      {37, true, 1, 40, 37},   {49, true, 1, 40, 49},  {60, true, 1, 0, 60},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "code " << int{k.code} << " roll " << int{k.roll});
    engine_->ball_holder = k.holder ? &player(AWAY, 9) : nullptr;
    engine_->ball_roll = k.roll;
    int8_t code = k.code;
    int8_t t1 = 0;
    int8_t t2 = 0;
    utils_seed_random(1);
    EXPECT_EQ(d.challenge_strength(&code, &t1, &t2), k.strength);
    EXPECT_EQ(code, k.code_after);
  }
  // A goalkeeper in his own area takes the ball in his hands when it is high, else with his feet.
  MATCH_PLAYER& keeper = player(HOME, 0);
  keeper.set_zone(4, 0);
  ratings(keeper, 30);
  keeper.action_rating[1] = 70;
  keeper.action_rating[41] = 55;
  engine_->ball_holder = &player(AWAY, 9);
  for (int8_t state : {int8_t{4}, int8_t{0}}) {
    engine_->ball_state = state;
    int8_t code = 34;
    int8_t t1 = 0;
    int8_t t2 = 0;
    EXPECT_EQ(keeper.challenge_strength(&code, &t1, &t2), state == 4 ? 70 : 55);
    EXPECT_EQ(code, state == 4 ? 1 : 41);
    EXPECT_EQ(t1, 1);
  }
  EXPECT_EQ(message_box_log().size(), 1u);  // code 60 has no tie-up ticks
}

// ---- blocks ----

TEST_F(MatchChallengeTest, GoalkeepersNeverBlockAndTheShootersTeamMatesOnlyByBadLuck) {
  MATCH_PLAYER& mate = player(AWAY, 4);
  mate.set_zone(4, 6);
  ratings(mate, 300);
  engine_->possession_side = AWAY;
  engine_->last_touch_side = AWAY;
  player(HOME, 0).set_zone(4, 0);
  player(AWAY, 0).set_zone(4, 11);
  int hits = 0;
  for (int seed = 1; seed <= 1000; ++seed) {
    utils_seed_random(seed);
    for (int side : {HOME, AWAY}) EXPECT_FALSE(player(side, 0).block_shot(100, 1.0f, 6, false));
    engine_->ball_holder = nullptr;
    engine_->restart = RESTART_NONE;
    handler_.list_count = 0;
    ball_at(4, 6);
    mate.set_zone(4, 6);
    if (mate.block_shot(100, 50.0f, 6, false)) {
      ++hits;
      EXPECT_TRUE(raised(8030));
    }
  }
  // About one in a hundred and more, never by his own challenge.
  EXPECT_GT(hits, 2);
  EXPECT_LT(hits, 30);
  EXPECT_EQ(mate.interceptions, 0);
}

TEST_F(MatchChallengeTest, AHighShotIsHarderToBlockThanOneOnTheGround) {
  MATCH_PLAYER& d = player(HOME, 3);
  d.set_zone(3, 3);
  ratings(d, 600);
  d.staff->field_92 = 20;  // no rash handling
  engine_->possession_side = AWAY;
  engine_->last_touch_side = AWAY;
  int stopped[2] = {};
  for (int high = 0; high < 2; ++high) {
    for (int seed = 1; seed <= 200; ++seed) {
      utils_seed_random(seed);
      ball_at(3, 3, high ? 4 : 0);
      engine_->ball_holder = nullptr;
      engine_->restart = RESTART_NONE;
      engine_->possession_side = AWAY;
      engine_->last_touch_side = AWAY;
      d.busy_ticks = 0;
      d.set_zone(3, 3);
      stopped[high] += d.block_shot(200, 0.0f, 6, false);
    }
  }
  EXPECT_GT(stopped[0], stopped[1] + 40);
}

TEST_F(MatchChallengeTest, ABlockOnTheGoalLineIsWonOrDeflectedWithoutAShooter) {
  MATCH_PLAYER& d = player(HOME, 3);
  ratings(d, 1200);
  d.staff->field_92 = 20;
  engine_->possession_side = AWAY;
  engine_->last_touch_side = AWAY;
  int won = 0;
  int deflected = 0;
  for (int seed = 1; seed <= 100; ++seed) {
    utils_seed_random(seed);
    handler_.list_count = 0;
    d.set_zone(4, 0);
    ball_at(4, 0);
    engine_->ball_holder = nullptr;
    engine_->restart = RESTART_NONE;
    engine_->possession_side = AWAY;
    engine_->last_touch_side = AWAY;
    d.busy_ticks = 0;
    int before = d.interceptions;
    if (!d.block_shot(0, 0.0f, 6, false) || engine_->restart != RESTART_NONE) continue;
    EXPECT_EQ(d.interceptions, before + 1);
    if (engine_->ball_holder == &d) {
      ++won;
      EXPECT_TRUE(raised(8190));
    } else if (raised(8189)) {
      ++deflected;
    } else {
      EXPECT_TRUE(raised(8068));  // a weak touch: the ball runs loose off him
    }
  }
  EXPECT_GT(won, 0);
  EXPECT_GT(deflected, 0);
}

// ---- the opposition's challenge ----

TEST_F(MatchChallengeTest, NoChallengeFromAnEmptyZoneOrOnADeadBallInTheKeepersHands) {
  MATCH_PLAYER& attacker = player(AWAY, 9);
  attacker.set_zone(4, 5);
  ball_at(4, 5);
  int8_t t1 = 0;
  int8_t t2 = 0;
  int16_t v = 0;
  uint8_t code = 0;
  uint8_t clear = 0;
  EXPECT_EQ(engine_->get_opposition_challenge(&attacker, AWAY, 12, &t1, &t2, &v, &code, &clear, 0), nullptr);
  MATCH_PLAYER& keeper = player(AWAY, 0);
  keeper.set_zone(4, 11);
  player(HOME, 9).set_zone(4, 11);
  ball_at(4, 11, -1);
  for (int seed = 1; seed <= 10; ++seed) {
    utils_seed_random(seed);
    EXPECT_EQ(engine_->get_opposition_challenge(&keeper, AWAY, 12, &t1, &t2, &v, &code, &clear, 0), nullptr);
  }
}

TEST_F(MatchChallengeTest, DefendersRarelyGoInFarFromTheirGoal) {
  MATCH_PLAYER& attacker = player(AWAY, 9);
  MATCH_PLAYER& d = player(HOME, 3);
  ratings(d, 60);
  d.effective.aggression = 12.0f;
  int challenged[2] = {};
  const int rows[2] = {1, 9};  // near the home goal, far from it
  for (int far = 0; far < 2; ++far) {
    attacker.set_zone(4, rows[far]);
    d.set_zone(4, rows[far]);
    for (int seed = 1; seed <= 100; ++seed) {
      utils_seed_random(seed);
      ball_at(4, rows[far]);
      engine_->ball_holder = &attacker;
      int8_t t1 = 0;
      int8_t t2 = 0;
      int16_t v = 0;
      uint8_t code = 0;
      uint8_t clear = 0;
      d.busy_ticks = 0;
      d.condition = 10000.0f;
      challenged[far] += engine_->get_opposition_challenge(&attacker, AWAY, 12, &t1, &t2, &v, &code, &clear, 0) != nullptr;
    }
  }
  EXPECT_GT(challenged[0], 50);
  EXPECT_LT(challenged[1], challenged[0] / 3);
}

TEST_F(MatchChallengeTest, DefendersInTheirOwnAreaContestAHighBall) {
  MATCH_PLAYER& keeper = player(HOME, 0);
  keeper.set_zone(4, 0);
  player(HOME, 2).set_zone(4, 0);
  player(HOME, 3).set_zone(4, 0);
  for (int n : {0, 2, 3}) ratings(player(HOME, n), 40);
  int anyone = 0;
  for (int seed = 1; seed <= 50; ++seed) {
    utils_seed_random(seed);
    ball_at(4, 0, 4);
    int8_t t1 = 0;
    int8_t t2 = 0;
    int16_t v = 0;
    uint8_t code = 0;
    uint8_t clear = 0;
    for (int n : {0, 2, 3}) player(HOME, n).busy_ticks = 0;
    MATCH_PLAYER* c = engine_->get_opposition_challenge(nullptr, AWAY, 21, &t1, &t2, &v, &code, &clear, 0);
    anyone += c != nullptr;
  }
  EXPECT_GE(anyone, 48);  // all three stand in their own area: every one who goes in may win
}

TEST_F(MatchChallengeTest, TwoDefendersWithTheSameValueTheEarlierInTheZoneChallenges) {
  MATCH_PLAYER& attacker = player(AWAY, 9);
  MATCH_PLAYER& first = player(HOME, 2);
  MATCH_PLAYER& second = player(HOME, 3);
  attacker.set_zone(4, 1);
  first.set_zone(4, 1);
  second.set_zone(4, 1);
  for (MATCH_PLAYER* d : {&first, &second}) {
    ratings(*d, 1);  // every challenge is worth rand(1) = 0; their own area makes them eligible
    d->effective.aggression = 10.0f;
  }
  for (int seed = 1; seed <= 30; ++seed) {
    utils_seed_random(seed);
    ball_at(4, 1, 4);
    engine_->ball_holder = &attacker;
    first.busy_ticks = second.busy_ticks = 0;
    int8_t t1 = 0;
    int8_t t2 = 0;
    int16_t v = -1;
    uint8_t code = 0;
    uint8_t clear = 0;
    MATCH_PLAYER* c = engine_->get_opposition_challenge(&attacker, AWAY, 12, &t1, &t2, &v, &code, &clear, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c, &first);
    EXPECT_EQ(v, 0);
  }
}

// ---- injuries of a challenge ----

// Every challenge draws the two severities before anything else, as the draws one by one give
// them (a draw below 102, and above 50 one time in three another below 76; a drawn bound of 0
// draws nothing), from the table or near its end where the draws wrap: with nobody in it the
// challenge moves the sequence by those draws alone.
TEST_F(MatchChallengeTest, AChallengeDrawsBothSeveritiesFirst) {
  auto one_by_one = [] {
    auto upto = [](int n) { return n > 0 ? utils_random(n) : 0; };
    for (int k = 0; k < 2; ++k) {
      int s = upto(utils_random(102));
      if (s > 50 && utils_random(3) != 0) s = upto(utils_random(76));
    }
  };
  for (const int32_t cursor : {100, RANDOM_TABLE_SIZE - 45}) {  // then up to 5 entries before the end
    for (int seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(testing::Message() << "cursor " << cursor << ", seed " << seed);
      auto start = [&] {
        utils_seed_random(seed);
        random_detail::cursor = cursor + seed;
      };
      start();
      one_by_one();
      const int32_t after = utils_random(1000);
      start();
      engine_->record_challenge(nullptr, 0, nullptr, 0, 0);
      EXPECT_EQ(utils_random(1000), after);
    }
  }
}

TEST_F(MatchChallengeTest, AnExhaustedFirstPlayerStopsAndTheFlagSparesTheSecond) {
  static int recorded;
  recorded = 0;
  match_services.record_match_injury = [](STAFF*, uint8_t*, uint8_t*) { ++recorded; };
  MATCH_PLAYER& first = player(HOME, 4);
  MATCH_PLAYER& second = player(AWAY, 7);
  first.condition = 3000.0f;
  engine_->record_challenge(&first, 34, &second, 12, 0);
  EXPECT_EQ(first.injured, 1);
  EXPECT_EQ(engine_->injury_pending, 1);
  EXPECT_EQ(recorded, 0);
  // With the flag only the first player is at risk, however prone the second.
  first.condition = 10000.0f;
  first.injured = 0;
  first.effective.strength = 20.0f;
  second.player->injury_proneness = 20;
  second.condition = 4100.0f;
  engine_->ball_holder = &second;
  for (int seed = 1; seed <= 300; ++seed) {
    utils_seed_random(seed);
    engine_->injury_count = 0;
    engine_->record_challenge(&first, 44, &second, 12, 1);
  }
  EXPECT_EQ(second.injured, 0);
  EXPECT_EQ(second.condition, 4100.0f);
  EXPECT_EQ(second.hurt_by, nullptr);
  // Without it the same challenges hurt him now and then, the challenger to blame.
  for (int seed = 1; seed <= 300 && !second.hurt_by; ++seed) {
    utils_seed_random(seed);
    engine_->injury_count = 0;
    second.condition = 4100.0f;
    engine_->record_challenge(&first, 44, &second, 12, 0);
  }
  EXPECT_EQ(second.hurt_by, &first);
  EXPECT_GT(recorded, 0);
}

// ---- the loose ball ----

class LooseBallTest : public MatchChallengeTest {
 protected:
  LooseBallTest() {
    // The referee sees no foul in the contests; their own action is never an offence here.
    match_services.judge_challenge = [](MATCH_OFFICIAL*, MATCH_PLAYER*, MATCH_PLAYER*, int, int, uint8_t*,
                                        int8_t*, uint8_t*) { return 0; };
    engine_->ball_direction = 0;
    engine_->ball_roll = 1;
  }
  // A contender whose challenge is worth 0, facing away from the ball's way (no facing bonus),
  // always eligible.
  MATCH_PLAYER& contender(int side, int n) {
    MATCH_PLAYER& p = player(side, n);
    p.set_zone(4, 6);
    ratings(p, 1);
    p.facing = 180;
    p.tick_rolls.decisions = 0;
    p.tick_rolls.work_rate = 100;
    p.staff->field_92 = 20;
    p.effective.aggression = 20.0f;
    return p;
  }
};

TEST_F(LooseBallTest, EqualValuesGoToTheAwayChallengerAndALoneHomeChallengerAtZeroLeavesTheBall) {
  match_services.act = [](MATCH_PLAYER*) {};  // the winner keeps the ball: nobody acts on it here
  MATCH_PLAYER& home = contender(HOME, 6);
  for (int seed = 1; seed <= 10; ++seed) {
    utils_seed_random(seed);
    home.busy_ticks = 0;
    engine_->ball_holder = nullptr;
    EXPECT_EQ(engine_->contest_loose_ball(4, 6), nullptr);
    EXPECT_EQ(engine_->ball_holder, nullptr);
    EXPECT_EQ(engine_->ball_chaser, nullptr);
    EXPECT_EQ(engine_->ball_col, 4);
    EXPECT_EQ(engine_->ball_row, 6);
  }
  MATCH_PLAYER& away = contender(AWAY, 6);
  for (int seed = 1; seed <= 10; ++seed) {
    utils_seed_random(seed);
    home.busy_ticks = away.busy_ticks = 0;
    away.facing = 180;  // turned by his last win
    engine_->ball_direction = 0;
    engine_->ball_roll = 1;
    engine_->ball_state = 0;
    engine_->ball_holder = nullptr;
    engine_->restart = RESTART_NONE;
    MATCH_PLAYER* winner = engine_->contest_loose_ball(4, 6);
    EXPECT_EQ(winner, &away);
    EXPECT_EQ(engine_->ball_holder, &away);
    EXPECT_EQ(away.aerial_won, seed);
  }
}

TEST_F(LooseBallTest, ABallOffThePitchGivesItsRestart) {
  engine_->last_touch_side = HOME;
  EXPECT_EQ(engine_->contest_loose_ball(-1, 5), nullptr);
  EXPECT_EQ(engine_->restart, RESTART_THROW_IN);
  EXPECT_EQ(engine_->possession_side, AWAY);
}

}  // namespace
