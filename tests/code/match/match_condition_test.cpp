// Condition, tick rolls and the drift of the performance value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>

#include "code/match/match_eng.h"
#include "code/match/match_services.h"
#include "framework/utils.h"

namespace {

// One player of an engine with his own staff and playing records, on the pitch in a slot.
class MatchConditionTest : public ::testing::Test {
 protected:
  MatchConditionTest() {
    utils_seed_random(3);
    engine_->reset_match_state();
    engine_->attach_formations();
    staff_.id = 0;
    staff_.temperament = 10;
    staff_.player = &record_;
    record_.field_37 = 10;
    record_.natural_fitness = 10;
    p_.engine = engine_.get();
    p_.staff = &staff_;
    p_.player = &record_;
    p_.side = 0;
    p_.formation_slot = 5;  // midfielder
    p_.minute_on = p_.minute_off = p_.minute_sent_off = p_.minute_injured = MINUTE_NONE;
    p_.condition = 8000.0f;
    p_.temper = 30.0f;
    p_.effective.stamina = 10.0f;
  }
  ~MatchConditionTest() override { match_services_reset(); }

  // Runs tick updates until the once-a-minute step has run `steps` times (it is the step that
  // changes condition while pending recovery is set).
  void run_minute_steps(int steps) {
    int done = 0;
    for (int tick = 0; tick < 2000 && done < steps; ++tick) {
      float before = p_.pending_recovery;
      p_.tick_update();
      if (p_.pending_recovery != before) ++done;
    }
    ASSERT_EQ(done, steps);
  }

  std::unique_ptr<KZ3_MATCH_ENGINE> engine_ = std::make_unique<KZ3_MATCH_ENGINE>();
  STAFF staff_{};
  PLAYER record_{};
  MATCH_PLAYER& p_ = engine_->players[0][5];
};

TEST_F(MatchConditionTest, TickRollsStayBelowTheirLimits) {
  p_.tick_limits = TICK_LIMITS{20, 12, 9, 8, 7, 6, 5, 4, 3, 2};
  for (int tick = 0; tick < 300; ++tick) {
    p_.draw_tick_rolls();
    const TICK_ROLLS& r = p_.tick_rolls;
    EXPECT_TRUE(r.pace >= 0 && r.pace < 20 - 5);  // condition 8000 takes 5 off the pace bound
    EXPECT_TRUE(r.decisions >= 0 && r.decisions < 12);
    EXPECT_TRUE(r.positioning >= 0 && r.positioning < 9);
    EXPECT_TRUE(r.movement >= 0 && r.movement < 8);
    EXPECT_TRUE(r.marking >= 0 && r.marking < 7);
    EXPECT_TRUE(r.flair >= 0 && r.flair < 6);
    EXPECT_TRUE(r.vision >= 0 && r.vision < 5);
    EXPECT_TRUE(r.anticipation >= 0 && r.anticipation < 4);
    EXPECT_TRUE(r.work_rate >= 0 && r.work_rate < 3);
    EXPECT_TRUE(r.agility >= 0 && r.agility < 2);
  }
}

// The draws in their order: pace twice (the larger kept), positioning twice, movement, marking,
// flair, vision twice, decisions twice, anticipation, work rate, agility. At full condition the
// pace bound is the whole limit.
TEST_F(MatchConditionTest, TickRollsAreDrawnInTheirOrder) {
  p_.condition = 10000.0f;
  p_.tick_limits = TICK_LIMITS{30, 29, 28, 27, 26, 25, 24, 23, 22, 21};
  utils_seed_random(9);
  int draws[15];
  const int bounds[15] = {30, 30, 28, 28, 27, 26, 25, 24, 24, 29, 29, 23, 22, 21, 1};
  for (int i = 0; i < 14; ++i) draws[i] = utils_random(bounds[i]);
  utils_seed_random(9);
  p_.draw_tick_rolls();
  const TICK_ROLLS& r = p_.tick_rolls;
  EXPECT_EQ(r.pace, std::max(draws[0], draws[1]));
  EXPECT_EQ(r.positioning, std::max(draws[2], draws[3]));
  EXPECT_EQ(r.movement, draws[4]);
  EXPECT_EQ(r.marking, draws[5]);
  EXPECT_EQ(r.flair, draws[6]);
  EXPECT_EQ(r.vision, std::max(draws[7], draws[8]));
  EXPECT_EQ(r.decisions, std::max(draws[9], draws[10]));
  EXPECT_EQ(r.anticipation, draws[11]);
  EXPECT_EQ(r.work_rate, draws[12]);
  EXPECT_EQ(r.agility, draws[13]);
}

// A limit below 1 is drawn as utils_random draws it (0 takes no draw, a negative limit draws at or
// below 0), so the rolls then draw one by one; at full condition the pace bound is the pace limit.
// Each case's rolls, and the draw after them, are those of the draws one by one.
TEST_F(MatchConditionTest, TickRollsWithALimitBelowOneAreTheDrawsOneByOne) {
  struct CASE {
    const char* name;
    int limit;  // in TICK_LIMITS's order
    int8_t value;
  };
  const CASE cases[] = {{"pace", 0, 0},        {"decisions", 1, 0},   {"positioning", 2, -3},
                        {"movement", 3, 0},    {"marking", 4, -1},    {"flair", 5, 0},
                        {"vision", 6, -7},     {"anticipation", 7, 0}, {"work rate", 8, -2},
                        {"agility", 9, 0},     {"agility", 9, -128}};
  // The limit each of the fourteen draws takes, in TICK_LIMITS's order.
  constexpr int DRAWN_LIMIT[14] = {0, 0, 2, 2, 3, 4, 5, 6, 6, 1, 1, 7, 8, 9};
  p_.condition = 10000.0f;
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    int8_t limits[sizeof(TICK_LIMITS)] = {30, 29, 28, 27, 26, 25, 24, 23, 22, 21};
    limits[c.limit] = c.value;
    std::memcpy(&p_.tick_limits, limits, sizeof limits);
    utils_seed_random(11);
    int d[14];
    for (int i = 0; i < 14; ++i) d[i] = utils_random(limits[DRAWN_LIMIT[i]]);
    const int after = utils_random(1000);
    utils_seed_random(11);
    p_.draw_tick_rolls();
    const TICK_ROLLS& r = p_.tick_rolls;
    const int8_t expected[] = {static_cast<int8_t>(std::max(d[0], d[1])), static_cast<int8_t>(d[11]),
                               static_cast<int8_t>(std::max(d[9], d[10])), static_cast<int8_t>(d[4]),
                               static_cast<int8_t>(d[5]), static_cast<int8_t>(d[6]),
                               static_cast<int8_t>(std::max(d[2], d[3])), static_cast<int8_t>(std::max(d[7], d[8])),
                               static_cast<int8_t>(d[13]), static_cast<int8_t>(d[12])};
    const int8_t got[] = {r.pace, r.anticipation, r.decisions, r.movement, r.marking,
                          r.flair, r.positioning, r.vision, r.agility, r.work_rate};
    EXPECT_TRUE(std::equal(std::begin(got), std::end(got), std::begin(expected)));
    EXPECT_EQ(utils_random(1000), after);
  }
}

TEST_F(MatchConditionTest, PendingRecoveryHalvesUnlessItIsExactlyOne) {
  const struct {
    float pending;
    int steps;
    float condition_gain, pending_left;
  } cases[] = {
      {1.0f, 1, 1.0f, 0.0f},       // used once, then cleared
      {4.0f, 3, 7.0f, 0.0f},       // 4, 2, then exactly 1.0: cleared after use
      {3.0f, 3, 5.25f, 0.375f},    // never quite 0
  };
  for (const auto& c : cases) {
    p_.condition = 5000.0f;
    p_.pending_recovery = c.pending;
    run_minute_steps(c.steps);
    EXPECT_FLOAT_EQ(p_.condition, 5000.0f + c.condition_gain) << c.pending;
    EXPECT_FLOAT_EQ(p_.pending_recovery, c.pending_left) << c.pending;
  }
}

TEST_F(MatchConditionTest, ManyPassesTire) {
  p_.passes = 66;  // 0.25 x 16^1.25 = 8
  p_.pending_recovery = 3.0f;
  run_minute_steps(1);
  EXPECT_FLOAT_EQ(p_.condition, 8000.0f + 3.0f - 8.0f);
  p_.passes = 250;  // held at 25
  p_.condition = 10.0f;
  p_.pending_recovery = 0.5f;
  run_minute_steps(1);
  EXPECT_FLOAT_EQ(p_.condition, 1.0f);  // kept within 1..10000
}

TEST_F(MatchConditionTest, RiskTakingFallsToItsLevelAndNeverRises) {
  p_.motivation = 4;  // level (2 + 10 + 10) / 4 = 5
  p_.pending_recovery = 256.0f;
  p_.risk_taking = 8;
  run_minute_steps(3);
  EXPECT_EQ(p_.risk_taking, 5);
  run_minute_steps(2);
  EXPECT_EQ(p_.risk_taking, 5);
  p_.risk_taking = 2;
  run_minute_steps(3);
  EXPECT_EQ(p_.risk_taking, 2);
}

TEST_F(MatchConditionTest, TheCostOfRunsAndActions) {
  const struct {
    float condition, speed;
    int16_t code;
    float cost;
  } cases[] = {
      {8000.0f, 0.0f, 19, 115.0f * 0.3818181818f},
      {8000.0f, 0.0f, 33, 115.0f * 0.3818181818f},
      {8000.0f, 0.0f, 46, 115.0f * 0.5454545454f},
      {8000.0f, 0.0f, 7, 115.0f * 0.1636363636f},
      {9600.0f, 50.0f, ACTION_RUN, 50.0f * 12.0f * 0.09090909f},
      {9000.0f, 50.0f, ACTION_RUN, 50.0f * 10.0f * 0.09090909f},
      {8000.0f, 50.0f, ACTION_RUN, 50.0f * 8.0f * 0.09090909f},
      {7750.0f, 50.0f, ACTION_RUN, 50.0f * 6.0f * 0.09090909f},
      {20.0f, 0.0f, 21, 20.0f},  // never below 0
  };
  for (const auto& c : cases) {
    p_.condition = c.condition;
    p_.spend_condition(c.speed, c.code);
    EXPECT_FLOAT_EQ(p_.condition, c.condition - c.cost) << c.code << " at " << c.condition;
  }
}

TEST_F(MatchConditionTest, RecoveryAtHalfTime) {
  match_services.fitness_level = [](int32_t) -> int32_t { return 1500; };  // c = 0.8
  const struct {
    int8_t slot;
    uint8_t minute_on;
    float gain;
  } cases[] = {
      {5, MINUTE_NONE, 0.8f * 445.0f},  // started: 10 x 12 + 325
      {5, 20, 0.8f * 250.0f},           // came on: 10 x 10 + 150
      {0, MINUTE_NONE, 0.8f * 250.0f},  // the goalkeeper
      {SLOT_BENCH, MINUTE_NONE, 0.0f},
  };
  for (const auto& c : cases) {
    p_.formation_slot = c.slot;
    p_.minute_on = c.minute_on;
    p_.condition = 7000.0f;
    p_.break_recovery(0);
    EXPECT_FLOAT_EQ(p_.condition, 7000.0f + c.gain) << int{c.slot} << "/" << int{c.minute_on};
  }
  p_.formation_slot = 5;
  p_.condition = 9900.0f;
  p_.break_recovery(0);
  EXPECT_EQ(p_.condition, 10000.0f);
}

// The condition the player will have after the match: a player who left at minute m of 46..64
// gets m x 5.56 - 255.76 parts of his recovery (0 at 46, 100.08 at 64).
TEST_F(MatchConditionTest, ConditionAfterTheMatch) {
  record_.natural_fitness = 1;  // b = 97
  const float b = 97.0f;
  const struct {
    const char* name;
    int8_t slot;
    uint8_t off, sent_off, injured;
    float condition, pending, reference;
  } cases[] = {
      {"off at 46", SLOT_SUBSTITUTED, 46, MINUTE_NONE, 0, 8000.0f, 2.5f, 8002.5f},
      {"sent off at 46", SLOT_SENT_OFF, MINUTE_NONE, 46, 0, 8000.0f, 0.0f, 8000.0f},
      {"off at 64", SLOT_SUBSTITUTED, 64, MINUTE_NONE, 0, 100.0f, 0.0f, 100.0f + b * 100.08f},
      {"off at 64, capped", SLOT_SUBSTITUTED, 64, MINUTE_NONE, 0, 5000.0f, 0.0f, 10000.0f},
      {"off at 30", SLOT_SUBSTITUTED, 30, MINUTE_NONE, 0, 8000.0f, 0.0f, 8000.0f + b},
      {"played on", 5, MINUTE_NONE, MINUTE_NONE, 0, 8000.0f, 1.0f, 8000.0f + b + 1.0f},
      {"raised to 6500", 5, MINUTE_NONE, MINUTE_NONE, 0, 3000.0f, 0.0f, 6500.0f},
      {"injured on the pitch", 5, MINUTE_NONE, MINUTE_NONE, 1, 3000.0f, 0.0f, 3000.0f + b},
      {"never used", SLOT_BENCH, MINUTE_NONE, MINUTE_NONE, 0, 3000.0f, 0.0f, 3000.0f},
  };
  for (const auto& c : cases) {
    p_.formation_slot = c.slot;
    p_.minute_off = c.off;
    p_.minute_sent_off = c.sent_off;
    p_.injured = c.injured;
    p_.condition = c.condition;
    p_.pending_recovery = c.pending;
    p_.break_recovery(1);
    EXPECT_FLOAT_EQ(p_.condition_reference, c.reference) << c.name;
    EXPECT_EQ(p_.condition, c.condition) << c.name;
  }
}

class PerformanceDriftTest : public MatchConditionTest {
 protected:
  // One drift with the player's current counters, from the value `before`.
  int16_t drift_from(int16_t before) {
    p_.performance = before;
    p_.update_performance();
    return p_.performance;
  }
};

// A goalkeeper with no goal conceded gains a point a tick below 7350 whatever happens; one who
// came on late also below 7000.
TEST_F(PerformanceDriftTest, AGoalkeeperWithAGoodDay) {
  p_.formation_slot = 0;
  p_.minute_on = 40;
  const struct {
    int16_t before, after;
  } cases[] = {{7349, 7350}, {7350, 7350}, {7100, 7101}, {6500, 6502}};
  for (const auto& c : cases) EXPECT_EQ(drift_from(c.before), c.after) << c.before;
}

TEST_F(PerformanceDriftTest, ThePassingFloorStartsAtFiftyOnePasses) {
  p_.formation_slot = SLOT_BENCH;  // no position group: the common steps only
  const struct {
    uint8_t passes, completed, key_passes;
    int16_t before, after;
  } cases[] = {
      {50, 0, 0, 6000, 6000},
      {51, 0, 0, 6000, 6520},     // 20 x 51 + 5500
      {51, 0, 2, 6000, 7320},     // + 400 per key pass
      {51, 45, 0, 6000, 6525},    // completion above 0.75 and below its level: + 5
      {60, 45, 0, 7000, 7000},    // completion exactly 0.75
  };
  for (const auto& c : cases) {
    p_.passes = c.passes;
    p_.passes_completed = c.completed;
    p_.key_passes = c.key_passes;
    EXPECT_EQ(drift_from(c.before), c.after) << int{c.passes} << "/" << int{c.completed};
  }
}

TEST_F(PerformanceDriftTest, CommonStepsTieUpTicksAndTemper) {
  p_.formation_slot = SLOT_BENCH;
  const struct {
    int8_t busy_before, busy_after;
    float temper_before, temper_after;
  } cases[] = {{3, 2, 100.0f, 85.0f}, {0, 0, 20.0f, 30.0f}, {-4, 0, 40.0f, 34.0f}};
  for (const auto& c : cases) {
    p_.busy_ticks = c.busy_before;
    p_.temper = c.temper_before;
    drift_from(6000);
    EXPECT_EQ(p_.busy_ticks, c.busy_after);
    EXPECT_FLOAT_EQ(p_.temper, c.temper_after);
  }
}

// Position groups pull the value towards what the counters justify (a random point may also go
// one time in 75..1000).
TEST_F(PerformanceDriftTest, PositionGroups) {
  const struct {
    const char* name;
    int8_t slot;
    uint8_t goals, assists, shots_on_target, key_passes;
    uint8_t goals_against;
    int16_t before, after;
  } cases[] = {
      {"forward without a chance", 8, 0, 0, 0, 0, 0, 7400, 7390},
      {"forward with a key pass", 8, 0, 0, 0, 1, 0, 7800, 7795},
      {"forward with a shot", 8, 0, 0, 1, 0, 0, 7400, 7400},
      {"forward who scored", 8, 1, 0, 1, 0, 0, 7000, 7005},
      {"midfielder who assisted", 5, 0, 1, 0, 0, 0, 6300, 6425},
      {"midfielder without a chance", 5, 0, 0, 0, 0, 0, 7300, 7290},
      {"defender, clean sheet", 3, 0, 0, 0, 0, 0, 5000, 5001},
      {"defender, two against", 3, 0, 0, 0, 0, 2, 7900, 7880},
  };
  for (const auto& c : cases) {
    p_.formation_slot = c.slot;
    p_.goals = c.goals;
    p_.assists = c.assists;
    p_.shots_on_target = c.shots_on_target;
    p_.key_passes = c.key_passes;
    engine_->team_stats[1].goals = c.goals_against;
    int16_t after = drift_from(c.before);
    EXPECT_TRUE(after == c.after || after == c.after - 1) << c.name << ": " << after;
  }
}

}  // namespace
