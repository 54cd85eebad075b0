// The end of each period, the in-match injury, and the quick simulation's credits, pickers and
// strengths on a hand-made world: two sides of eleven in the default formation (slot 0 the
// goalkeeper, 1-4 defenders, 5-7 and 10 midfielders, 8-9 forwards), squad index = slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "code/comp/fixture.h"
#include "code/match/match_diagnostic.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/match/match_quick.h"
#include "code/match/match_services.h"
#include "framework/message_box.h"
#include "framework/random_draw.h"
#include "framework/random_table.h"
#include "framework/utils.h"
#include "tests/code/match/event_fixture.h"
#include "tests/code/match/match_world.h"

namespace {

constexpr uint8_t NONE = FIXTURE_NOT_PLAYED;

class MatchPeriodsTest : public ::testing::Test, protected test::MatchWorld {
 protected:
  MatchPeriodsTest() {
    utils_seed_random(3);
    message_box_log().clear();
    for (int side = 0; side < 2; ++side) {
      for (int slot = 0; slot < 11; ++slot) {
        STAFF& person = world_.make_player(world_.person(side * 20 + slot));
        person.player->goalkeeper = slot == 0 ? 20 : 1;
        put(person, side, slot, slot).condition = 10000.0f;
      }
    }
    new_handler();
  }
  ~MatchPeriodsTest() override { message_box_log().clear(); }

  void new_handler() {
    handler_ = std::make_unique<MATCH_EVENT_HANDLER>(0);
    engine_->handler = handler_.get();
  }
  bool raised(int id) const {
    for (int i = 0; i < handler_->list_count; ++i)
      if (handler_->list[i].id == id) return true;
    return false;
  }
  MATCH_PLAYER& player(int side, int slot) { return engine_->players[side][slot]; }
  // The sequence seeded and its cursor put at `cursor`.
  static void sequence_at(int seed, int32_t cursor) {
    utils_seed_random(seed);
    random_detail::cursor = cursor;
  }

  test::ScopedEvents events_{test::events_file(test::all_events_recorded())};
  std::unique_ptr<MATCH_EVENT_HANDLER> handler_;
};

TEST_F(MatchPeriodsTest, EachPeriodEndsWithItsScoresExtraTimeAwayGoalsAndShootOuts) {
  struct Case {
    const char* name;
    int16_t period;
    int16_t clock;
    int8_t added;
    uint16_t rules;
    uint8_t x, y;          // other-leg bytes
    uint8_t h, w;          // live score
    uint8_t ft_h, ft_w;    // full-time bytes already written (extra time)
    uint8_t over_now;
    uint8_t result;
    int16_t period_after;
    int16_t clock_after;
    int8_t shootout;
  };
  const Case cases[] = {
      {"first half in added time", 495, 517, 22, 0, NONE, NONE, 1, 0, NONE, NONE, 0, 0, 495, 517, 0},
      {"half-time after added time", 495, 518, 22, 0, NONE, NONE, 1, 0, NONE, NONE, 0, 1, 990, 495, 0},
      {"league draw", 990, 991, 0, 0, NONE, NONE, 1, 1, NONE, NONE, 0, 4, 0, 991, 0},
      {"level cup tie, penalties", 990, 991, 0, 0x1, NONE, NONE, 1, 1, NONE, NONE, 0, 4, 0, 991, 4},
      {"level cup tie, 35-yard shoot-out", 990, 991, 0, 0x20, NONE, NONE, 0, 0, NONE, NONE, 0, 4, 0, 991, 1},
      {"cup tie won", 990, 991, 0, 0x1, NONE, NONE, 2, 1, NONE, NONE, 0, 4, 0, 991, 0},
      {"level, extra time", 990, 995, 3, 0x3, NONE, NONE, 1, 1, NONE, NONE, 0, 2, 1155, 990, 0},
      {"won before extra time", 990, 991, 0, 0x3, NONE, NONE, 1, 2, NONE, NONE, 0, 4, 0, 991, 0},
      {"second leg on away goals", 990, 991, 0, 0x3, 0, 1, 2, 1, NONE, NONE, 0, 4, 0, 991, 0},
      {"second leg, no away goals", 990, 991, 0, 0x7, 0, 1, 2, 1, NONE, NONE, 0, 2, 1155, 990, 0},
      {"second leg, away goals after extra time", 990, 991, 0, 0x4003, 0, 1, 2, 1, NONE, NONE, 0, 2, 1155, 990, 0},
      {"second leg on away goals, no extra time", 990, 991, 0, 0x1, 0, 1, 2, 1, NONE, NONE, 0, 4, 0, 991, 0},
      {"second leg level, away goals level", 990, 991, 0, 0x1, 1, 1, 1, 1, NONE, NONE, 0, 4, 0, 991, 4},
      {"golden goal", 1155, 1000, 0, 0x83, NONE, NONE, 2, 1, 1, 1, 1, 4, 1, 1000, 0},
      {"extra time, half-time", 1155, 1156, 0, 0x3, NONE, NONE, 1, 1, 1, 1, 0, 3, 1320, 1155, 0},
      {"extra time goes on", 1155, 1155, 0, 0x3, NONE, NONE, 1, 1, 1, 1, 0, 0, 1155, 1155, 0},
      {"level after extra time", 1320, 1321, 0, 0x3, NONE, NONE, 2, 2, 1, 1, 0, 4, 1, 1321, 4},
      {"level after extra time, 35 yards", 1320, 1321, 0, 0x22, NONE, NONE, 1, 1, 1, 1, 0, 4, 1, 1321, 1},
      {"won in extra time", 1320, 1321, 0, 0x3, NONE, NONE, 3, 2, 1, 1, 0, 4, 1, 1321, 0},
      {"away goals after extra time", 1320, 1321, 0, 0x4003, 0, 0, 1, 1, 0, 0, 0, 4, 1, 1321, 0},
      {"over", 0, 1000, 0, 0, NONE, NONE, 0, 0, NONE, NONE, 0, 4, 0, 1000, 0},
      {"over after extra time", 1, 1400, 0, 0, NONE, NONE, 0, 0, NONE, NONE, 0, 4, 1, 1400, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    new_handler();
    KZ3_MATCH_ENGINE& e = *engine_;
    fixture_ = FIXTURE{};
    fixture_.home = &world_.club(0);
    fixture_.away = &world_.club(1);
    fixture_.rules = c.rules;
    fixture_.home_aggregate = c.x;
    fixture_.away_aggregate = c.y;
    fixture_.home_goals = c.ft_h;
    fixture_.away_goals = c.ft_w;
    e.period_end = c.period;
    e.clock = c.clock;
    e.added_time = c.added;
    e.restart = RESTART_NONE;
    e.match_over_now = c.over_now;
    e.shootout_state = 0;
    e.team_stats[0].goals = c.h;
    e.team_stats[1].goals = c.w;
    EXPECT_EQ(e.period_completed(), c.result);
    EXPECT_EQ(e.period_end, c.period_after);
    EXPECT_EQ(e.clock, c.clock_after);
    EXPECT_EQ(e.shootout_state, c.shootout);
    // The period's goals: half-time, full time, or after extra time.
    const uint8_t* pair = c.period == 495 ? &fixture_.home_half_time
                          : c.period == 990 ? &fixture_.home_goals
                                            : &fixture_.home_extra_time;
    bool written = c.result != 0 && c.period >= 495 && !(c.period == 1155 && c.result == 3);
    EXPECT_EQ(pair[0], written ? c.h : c.period == 990 ? c.ft_h : NONE);
    EXPECT_EQ(pair[1], written ? c.w : c.period == 990 ? c.ft_w : NONE);
    if (c.result == 1 || c.result == 2 || c.result == 3) {
      EXPECT_EQ(e.restart, RESTART_KICK_OFF);
    }
  }
}

TEST_F(MatchPeriodsTest, APenaltyToBeTakenHoldsThePeriodAndAnUnknownPeriodIsNoted) {
  engine_->restart = RESTART_PENALTY;
  engine_->period_end = 990;
  engine_->clock = 2000;
  EXPECT_EQ(engine_->period_completed(), 0);
  EXPECT_EQ(fixture_.home_goals, NONE);
  engine_->restart = RESTART_NONE;
  engine_->period_end = 777;
  EXPECT_EQ(engine_->period_completed(), 0);
  EXPECT_STREQ(match_diagnostic(), "KZ3_MATCH_ENGINE::period_completed() - Invalid 'period: 777'");
}

TEST_F(MatchPeriodsTest, ALeagueDrawClosesWithTheAwaySidesEventAndAShootOutWithout) {
  fixture_.comp_id = 5;
  engine_->period_end = 990;
  engine_->clock = 991;
  EXPECT_EQ(engine_->period_completed(), 4);
  EXPECT_TRUE(raised(8193));

  new_handler();
  fixture_.rules = 0x1;
  engine_->period_end = 990;
  engine_->clock = 991;
  EXPECT_EQ(engine_->period_completed(), 4);
  EXPECT_FALSE(raised(8193));
}

TEST_F(MatchPeriodsTest, AnInjuryKnocksTheVictimAndStopsHimWhenItIsBadEnough) {
  struct Case {
    const char* name;
    int16_t count;
    int severity;
    uint8_t replaced_severity;  // what the injury records give back (0 keep)
    bool culprit;
    uint8_t pending;
    uint8_t injured;
    uint8_t noticed;
    int8_t busy;
    float condition;
    int16_t count_after;
  };
  const Case cases[] = {
      {"serious", 0, 60, 0, false, 1, 1, 1, 5, 6400.0f, 1},
      {"condition below 5000", 0, 80, 0, true, 1, 1, 1, 0, 3600.0f, 1},
      {"all condition lost", 2, 100, 0, false, 1, 1, 1, 0, 1.0f, 3},
      {"a knock", 0, 0, 0, true, 0, 0, 0, 3, 10000.0f, 0},
      {"recorded as worse", 0, 10, 80, false, 1, 1, 1, 0, 3600.0f, 1},
      {"too many injuries", 7, 80, 0, false, 0, 0, 0, 0, 10000.0f, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    static uint8_t replacement;
    replacement = c.replaced_severity;
    match_services.record_match_injury = [](STAFF*, uint8_t*, uint8_t* severity) {
      if (replacement) *severity = replacement;
    };
    MATCH_PLAYER& victim = player(0, 5);
    MATCH_PLAYER& culprit = player(1, 9);
    victim.condition = 10000.0f;
    victim.injured = victim.injury_noticed = 0;
    victim.busy_ticks = 0;
    victim.hurt_by = nullptr;
    culprit.mood = 0;
    engine_->injury_pending = 0;
    engine_->injury_count = c.count;
    EXPECT_EQ(engine_->injure_player(1, c.severity, &victim, c.culprit ? &culprit : nullptr), c.pending);
    EXPECT_EQ(victim.injured, c.injured);
    EXPECT_EQ(victim.injury_noticed, c.noticed);
    if (c.busy) {
      EXPECT_EQ(victim.busy_ticks, c.busy);
    }
    EXPECT_FLOAT_EQ(victim.condition, c.condition);
    EXPECT_EQ(engine_->injury_count, c.count_after);
    bool touched = c.count <= 6;
    EXPECT_EQ(victim.hurt_by, touched && c.culprit ? &culprit : nullptr);
    EXPECT_EQ(culprit.mood, touched && c.culprit ? -10 : 0);
  }
}

TEST_F(MatchPeriodsTest, CreditsTruncateTowardZeroAndSkipTheClassesWithoutAFactor) {
  struct Case {
    QUICK_CREDIT table;
    int amount;
    int expected[11];  // by slot
  };
  const Case cases[] = {
      // GK skipped; D 0.15; M 0.75; F 1.02.
      {QUICK_CREDIT_ATTACKERS, 7, {0, 1, 1, 1, 1, 5, 5, 5, 7, 7, 5}},
      {QUICK_CREDIT_ATTACKERS, -6, {0, 0, 0, 0, 0, -4, -4, -4, -6, -6, -4}},
      // GK 2; D 0.2; M 0.05; F 0.02.
      {QUICK_CREDIT_SAVERS, 225, {450, 45, 45, 45, 45, 11, 11, 11, 4, 4, 11}},
  };
  for (const Case& c : cases) {
    for (MATCH_PLAYER& p : engine_->players[0]) p.performance = 0;
    engine_->quick_credit(0, c.amount, c.table);
    engine_->quick_pay_credits(0);
    for (int slot = 0; slot < 11; ++slot) EXPECT_EQ(player(0, slot).performance, c.expected[slot]) << slot;
  }
}

// A credit is owed until it is paid, and paid to the players on the pitch when it was given: before
// a minute's drift reads the performance (a forward 3 above his level after the drift falls by 5
// once the credit counts, else rises by 5), and before a change of the sides takes the credited
// players afresh (a forward sent off keeps the credit given before it, and nobody else takes it).
// Owed credits wrap the 16-bit performance as credits added one by one do.
TEST_F(MatchPeriodsTest, OwedCreditsArePaidBeforeTheDriftAndBeforeTheCreditedPlayersChange) {
  constexpr int FORWARD_DRIFT = 25, FORWARD_LEVEL = 7591, FORWARD_CREDIT = 7;  // 1.02 x 7
  for (MATCH_PLAYER& p : engine_->players[0]) p.performance = 0;
  player(0, 9).performance = FORWARD_LEVEL + FORWARD_DRIFT - FORWARD_CREDIT + 3;
  engine_->quick_credit(0, 7, QUICK_CREDIT_ATTACKERS);
  engine_->quick_team_strengths(0);
  EXPECT_EQ(player(0, 9).performance, FORWARD_LEVEL + 3 - 5);

  for (MATCH_PLAYER& p : engine_->players[0]) p.performance = 0;
  player(0, 8).performance = 32765;
  engine_->quick_credit(0, 7, QUICK_CREDIT_ATTACKERS);
  engine_->quick_credit(0, 7, QUICK_CREDIT_ATTACKERS);
  player(0, 8).formation_slot = SLOT_SENT_OFF;
  engine_->note_lineup_change();
  engine_->quick_credit(0, 7, QUICK_CREDIT_ATTACKERS);
  engine_->quick_pay_credits(-1);
  EXPECT_EQ(player(0, 8).performance, static_cast<int16_t>(32765 + 2 * FORWARD_CREDIT));
  EXPECT_EQ(player(0, 9).performance, 3 * FORWARD_CREDIT);
  EXPECT_EQ(player(0, 10).performance, 3 * 5);  // a midfielder: 0.75 x 7
  EXPECT_EQ(player(0, 1).performance, 3 * 1);   // a defender: 0.15 x 7
}

TEST_F(MatchPeriodsTest, PickersTakeTheFirstOfTheHighestAndFindNobodyOffThePitch) {
  // Without position flags every weight is 0: the first player on the pitch wins every tie.
  engine_->general_positions[0] = match_no_positions;
  player(0, 0).formation_slot = SLOT_BENCH;
  EXPECT_EQ(engine_->quick_pick_offside_player(0), 1);
  EXPECT_EQ(engine_->quick_pick_tackler(0), 1);
  engine_->attach_formations();
  player(0, 0).formation_slot = 0;

  // Only the goalkeeper left: the offender can be him, the outfield pickers find nobody.
  for (int slot = 1; slot < 11; ++slot) player(0, slot).formation_slot = SLOT_SENT_OFF;
  EXPECT_EQ(engine_->quick_pick_offender(0, 2), 0);
  EXPECT_EQ(engine_->quick_pick_tackler(0), QUICK_NOBODY);
  EXPECT_EQ(engine_->quick_pick_offside_player(0), QUICK_NOBODY);
  EXPECT_EQ(engine_->quick_pick_scorer(0, false), QUICK_NOBODY);
  player(0, 0).formation_slot = SLOT_SENT_OFF;
  EXPECT_EQ(engine_->quick_pick_offender(0, 4), QUICK_NOBODY);
}

// The tackler and the player caught offside are the first of the highest weight times a draw below
// 25, one draw for each outfield player on the pitch in squad order: the same pick and the same
// draws wherever the sequence stands, in the table's middle as near its end (where it wraps), with
// a full side and a side short of two.
TEST_F(MatchPeriodsTest, WeighedPicksTakeTheFirstOfTheHighestDrawnScoreWhereverTheSequenceStands) {
  for (int slot = 1; slot < 11; ++slot) {
    player(0, slot).player->tackling = static_cast<int8_t>(2 + (slot * 7) % 19);
    player(0, slot).player->work_rate = static_cast<int8_t>(1 + (slot * 5) % 20);
  }
  const auto plain = [&](float QUICK_PICK_ENTRY::*weight) {
    int count = 0;
    const QUICK_PICK_ENTRY* entries = engine_->quick_pick_entries(0, &count);
    uint8_t chosen = QUICK_NOBODY;
    float best = 0.0f;
    for (int k = 0; k < count; ++k) {
      if (!entries[k].has_record || entries[k].position_class == QUICK_GK) continue;
      const float score = static_cast<float>(utils_random(25)) * (entries[k].*weight);
      if (chosen == QUICK_NOBODY || score > best) {
        chosen = entries[k].index;
        best = score;
      }
    }
    return chosen;
  };
  struct PICKER {
    uint8_t (KZ3_MATCH_ENGINE::*pick)(int);
    float QUICK_PICK_ENTRY::*weight;
  };
  const PICKER pickers[] = {{&KZ3_MATCH_ENGINE::quick_pick_tackler, &QUICK_PICK_ENTRY::tackler},
                            {&KZ3_MATCH_ENGINE::quick_pick_offside_player, &QUICK_PICK_ENTRY::offside}};
  const int32_t cursors[] = {0, 1, 700, 20000, RANDOM_TABLE_SIZE - 40, RANDOM_TABLE_SIZE - 22, RANDOM_TABLE_SIZE - 21,
                             RANDOM_TABLE_SIZE - 20, RANDOM_TABLE_SIZE - 11, RANDOM_TABLE_SIZE - 4, RANDOM_TABLE_SIZE - 1};
  std::vector<uint8_t> picked;
  for (int short_of : {0, 2}) {
    for (int slot = 9; slot < 9 + short_of; ++slot) player(0, slot).formation_slot = SLOT_SENT_OFF;
    for (const PICKER& picker : pickers) {
      for (int32_t cursor : cursors) {
        for (int seed = 1; seed <= 12; ++seed) {
          SCOPED_TRACE(testing::Message() << short_of << " " << cursor << " " << seed);
          sequence_at(seed, cursor);
          const uint8_t expected = plain(picker.weight);
          const int32_t cursor_after = random_detail::cursor;
          const int32_t mixer_after = random_detail::mixer;
          sequence_at(seed, cursor);
          const uint8_t got = (engine_.get()->*picker.pick)(0);
          EXPECT_EQ(got, expected);
          EXPECT_EQ(random_detail::cursor, cursor_after);
          EXPECT_EQ(random_detail::mixer, mixer_after);
          picked.push_back(got);
        }
      }
    }
  }
  std::sort(picked.begin(), picked.end());
  EXPECT_GE(std::unique(picked.begin(), picked.end()) - picked.begin(), 6);
}

// An offside is passed over only where the pick of the player, his draw below his bound and the
// draw of 1 of 2 that catches him, taken in full from the same place, catch nobody: the sequence
// then stands where they leave it; otherwise it is left as it was. A player the pick may take
// whose bound is not a plain one (below 1) keeps every turn to the full steps.
TEST_F(MatchPeriodsTest, AnOffsideIsPassedOverOnlyWhereTheFullStepsCatchNobody) {
  for (int slot = 1; slot < 11; ++slot) player(0, slot).effective.movement = static_cast<float>((slot * 7) % 20);
  const int32_t cursors[] = {0, 700, RANDOM_TABLE_SIZE - 40, RANDOM_TABLE_SIZE - 13, RANDOM_TABLE_SIZE - 12,
                             RANDOM_TABLE_SIZE - 2};
  for (const bool plain_bounds : {true, false}) {
    if (!plain_bounds) player(0, 4).effective.movement = -25.0f;
    int passed_over = 0;
    for (int32_t cursor : cursors) {
      for (int seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(testing::Message() << plain_bounds << " " << cursor << " " << seed);
        sequence_at(seed, cursor);
        const uint8_t index = engine_->quick_pick_offside_player(0);
        const int chance = utils_random(quick_offside_bound(player(0, index)));
        const bool caught = chance < utils_random(2);
        const int32_t cursor_after = random_detail::cursor;
        sequence_at(seed, cursor);
        if (engine_->quick_offside_passed_over(0)) {
          ++passed_over;
          EXPECT_FALSE(caught);
          EXPECT_EQ(random_detail::cursor, cursor_after);
        } else {
          EXPECT_EQ(random_detail::cursor, cursor);
        }
      }
    }
    if (plain_bounds) {
      EXPECT_GT(passed_over, 20);
    } else {
      EXPECT_EQ(passed_over, 0);
    }
  }
}

// The scorer, the assister and the offender are the first of the highest drawn score among the
// side's players on the pitch in squad order, each player's draws in turn: the same pick and the
// same draws wherever the sequence stands, in the table's middle as near its end, with players who
// draw nothing below a consistency of 0, one whose set-piece score draws below 0 and one whose
// shooting draws below a bound far above a byte's.
TEST_F(MatchPeriodsTest, DrawnPicksTakeTheSameDrawsWhereverTheSequenceStands) {
  for (int slot = 0; slot < 11; ++slot) {
    MATCH_PLAYER& p = player(0, slot);
    p.player->consistency = static_cast<int8_t>(slot % 4 == 0 ? 0 : (slot * 7) % 20);
    p.effective.set_pieces = static_cast<float>(2 + (slot * 5) % 19);
    p.effective.finishing = static_cast<float>(3 + (slot * 3) % 17);
    p.effective.vision = static_cast<float>(1 + (slot * 11) % 20);
    p.effective.byte56 = static_cast<float>(5 + slot);
  }
  player(0, 3).effective.finishing = 900.0f;  // a shooting bound above 255
  player(0, 6).effective.jumping = 80.0f;     // a set-piece bound below 0
  // The picks as drawn one at a time.
  const auto first_of_highest = [&](bool with_keepers, auto score) {
    int count = 0;
    const QUICK_PICK_ENTRY* entries = engine_->quick_pick_entries(0, &count);
    uint8_t chosen = QUICK_NOBODY;
    float best = 0.0f;
    for (int k = 0; k < count; ++k) {
      if (!entries[k].has_record || (!with_keepers && entries[k].position_class == QUICK_GK)) continue;
      const float s = score(entries[k], player(0, entries[k].index));
      if (chosen == QUICK_NOBODY || s > best) {
        chosen = entries[k].index;
        best = s;
      }
    }
    return chosen;
  };
  const auto draw = [](float limit) { return static_cast<float>(utils_random(static_cast<int>(limit))); };
  const auto falls = [](const MATCH_PLAYER& p, float factor) {
    const int a = utils_random(p.player->consistency);
    return a < utils_random(20) ? factor : 1.0f;
  };
  const auto scorer = [&](bool penalty) {
    return first_of_highest(false, [&](const QUICK_PICK_ENTRY& entry, const MATCH_PLAYER& p) {
      const MATCH_ATTRIBUTES& a = p.effective;
      const float w = entry.scorer * falls(p, 0.7f);
      float score;
      if (penalty) {
        score = draw(a.byte56);
      } else if (utils_random(7) == 0) {
        score = draw(a.set_pieces + 15.0f);
      } else if (utils_random(3) != 0) {
        score = w * draw(0.1f * a.flair + 0.45f * a.dribbling + 0.35f * a.long_shots + 0.35f * a.anticipation +
                         a.finishing + 18.0f);
      } else {
        score = w * draw(0.25f * a.strength + 0.75f * a.jumping + a.heading + 10.0f);
      }
      if (score > 25.0f) score -= static_cast<float>(utils_random(5));
      return score;
    });
  };
  const auto assister = [&](bool set_piece) {
    const uint8_t chosen = first_of_highest(false, [&](const QUICK_PICK_ENTRY& entry, const MATCH_PLAYER& p) {
      const MATCH_ATTRIBUTES& a = p.effective;
      const float w = (set_piece ? entry.assister_set : entry.assister_open) * falls(p, 0.75f);
      if (set_piece) return draw(a.set_pieces - a.finishing - a.jumping + 50.0f);
      if (utils_random(5) != 0) return w * draw(a.vision + a.passing + a.crossing + 5.0f);
      return w * draw(a.heading + 5.0f);
    });
    return utils_random(5) == 0 ? QUICK_NOBODY : chosen;
  };
  const auto offender = [&](int card) {
    return first_of_highest(true, [&](const QUICK_PICK_ENTRY& entry, const MATCH_PLAYER& p) {
      const float keeper = entry.position_class == QUICK_GK ? 0.2f : 1.0f;
      return static_cast<float>(utils_random(p.foul_tendency(nullptr) + (card == 2 ? 25 : 5))) * keeper;
    });
  };
  struct PICKER {
    const char* name;
    std::function<uint8_t()> plain, pick;
  };
  KZ3_MATCH_ENGINE& e = *engine_;
  const auto drawn_after = [](uint8_t chosen) {
    utils_random(1000);
    return chosen;
  };
  const auto asked_after = [&e](const QUICK_ASSIST& assist) {
    utils_random(1000);
    return e.quick_assister_of(assist);
  };
  const PICKER pickers[] = {
      {"scorer", [&] { return scorer(false); }, [&] { return e.quick_pick_scorer(0, false); }},
      {"penalty taker", [&] { return scorer(true); }, [&] { return e.quick_pick_scorer(0, true); }},
      {"assister", [&] { return assister(false); }, [&] { return e.quick_pick_assister(0, false); }},
      {"set-piece assister", [&] { return assister(true); }, [&] { return e.quick_pick_assister(0, true); }},
      // Put off and asked for after a draw of the match's: the same player, the same draws.
      {"assister put off", [&] { return drawn_after(assister(false)); },
       [&] { return asked_after(e.quick_defer_assister(0, false)); }},
      {"set-piece assister put off", [&] { return drawn_after(assister(true)); },
       [&] { return asked_after(e.quick_defer_assister(0, true)); }},
      {"offender", [&] { return offender(2); }, [&] { return e.quick_pick_offender(0, 2); }},
  };
  const int32_t cursors[] = {0, 700, RANDOM_TABLE_SIZE - 70, RANDOM_TABLE_SIZE - 66, RANDOM_TABLE_SIZE - 45,
                             RANDOM_TABLE_SIZE - 44, RANDOM_TABLE_SIZE - 20, RANDOM_TABLE_SIZE - 1};
  for (const PICKER& picker : pickers) {
    std::vector<uint8_t> picked;
    for (int32_t cursor : cursors) {
      for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(testing::Message() << picker.name << " " << cursor << " " << seed);
        sequence_at(seed, cursor);
        const uint8_t expected = picker.plain();
        const int32_t cursor_after = random_detail::cursor;
        const int32_t mixer_after = random_detail::mixer;
        sequence_at(seed, cursor);
        const uint8_t got = picker.pick();
        EXPECT_EQ(got, expected);
        EXPECT_EQ(random_detail::cursor, cursor_after);
        EXPECT_EQ(random_detail::mixer, mixer_after);
        picked.push_back(got);
      }
    }
    std::sort(picked.begin(), picked.end());
    EXPECT_GE(std::unique(picked.begin(), picked.end()) - picked.begin(), 3) << picker.name;
  }
}

// A random player on the pitch is the first drawn squad place whose player is on the pitch, at
// most 120 draws: the same player and the same draws wherever the sequence stands, in the table's
// middle as near its end (where the draws cannot be looked at ahead and wrap), for a full side,
// for a side with one player on the pitch at the last squad place, and for nobody on the pitch.
TEST_F(MatchPeriodsTest, ARandomPlayerOnThePitchIsTheFirstDrawnPlaceOnItWhereverTheSequenceStands) {
  const auto plain = [&]() -> MATCH_PLAYER* {
    for (int n = 0; n < 120; ++n) {
      MATCH_PLAYER& p = player(0, utils_random(MATCH_SQUAD));
      if (p.on_pitch()) return &p;
    }
    return nullptr;
  };
  const int32_t cursors[] = {0, 1, 700, 20000, RANDOM_TABLE_SIZE - 200, RANDOM_TABLE_SIZE - 121,
                             RANDOM_TABLE_SIZE - 120, RANDOM_TABLE_SIZE - 119, RANDOM_TABLE_SIZE - 4,
                             RANDOM_TABLE_SIZE - 1};
  const char* sides[] = {"full side", "one at the last place", "nobody"};
  for (const char* side : sides) {
    if (side != sides[0]) {
      for (int slot = 0; slot < 11; ++slot) player(0, slot).formation_slot = SLOT_BENCH;
      player(0, MATCH_SQUAD - 1).formation_slot = side == sides[1] ? 5 : SLOT_BENCH;
    }
    std::vector<MATCH_PLAYER*> picked;
    int most_draws = 0;
    for (int32_t cursor : cursors) {
      for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(testing::Message() << side << " " << cursor << " " << seed);
        sequence_at(seed, cursor);
        MATCH_PLAYER* expected = plain();
        const int32_t cursor_after = random_detail::cursor;
        const int32_t mixer_after = random_detail::mixer;
        sequence_at(seed, cursor);
        MATCH_PLAYER* got = engine_->quick_random_on_pitch(0);
        EXPECT_EQ(got, expected);
        EXPECT_EQ(random_detail::cursor, cursor_after);
        EXPECT_EQ(random_detail::mixer, mixer_after);
        picked.push_back(got);
        if (cursor_after > cursor) most_draws = std::max(most_draws, cursor_after - cursor);
      }
    }
    std::sort(picked.begin(), picked.end());
    const auto distinct = std::unique(picked.begin(), picked.end()) - picked.begin();
    if (side == sides[0]) {
      EXPECT_GE(distinct, 8);
    } else if (side == sides[1]) {
      EXPECT_GT(most_draws, 8);  // hits past the first draws looked at
    } else {
      EXPECT_EQ(distinct, 1);
      EXPECT_EQ(picked[0], nullptr);
      EXPECT_EQ(most_draws, 120);
    }
  }
}

TEST_F(MatchPeriodsTest, APlayerWithoutAPersonIsLeftOutOfTheStrengthsAndReportedOnce) {
  // The same draws with the forward off the pitch and with him on it without a person.
  player(0, 9).formation_slot = SLOT_BENCH;
  utils_seed_random(21);
  engine_->quick_team_strengths(0);
  std::vector<int16_t> without(7);
  for (int k = 0; k < 7; ++k) without[k] = engine_->quick_strengths[k][0];
  EXPECT_GT(without[QUICK_ATTACK], 0);

  player(0, 9).formation_slot = 9;
  player(0, 9).staff = nullptr;
  player(0, 9).player = nullptr;
  engine_->quick_team_strengths(0);
  engine_->quick_team_strengths(0);
  EXPECT_EQ(message_box_log().size(), 1u);
  for (MATCH_PLAYER& p : engine_->players[0]) p.condition = 10000.0f;
  utils_seed_random(21);
  engine_->quick_team_strengths(0);
  for (int k = 0; k < 7; ++k) EXPECT_EQ(engine_->quick_strengths[k][0], without[k]) << k;
}

// A minute's strengths move each player's performance by his class's drift, then 5 toward his
// class's level (down from it on, up below it); a player without a class keeps his. The class is
// the first line of his slot's flags, so a change of flags changes the drift of the next minute.
TEST_F(MatchPeriodsTest, EachClassDriftsThePerformanceTowardItsOwnLevel) {
  struct CASE {
    POSITION_FLAGS line;
    int drift;
    int level;  // where the performance after the drift starts to fall
  };
  const CASE cases[] = {{POSITION_GOALKEEPER, 3, 7921}, {POSITION_SWEEPER, 13, 5941},
                        {POSITION_DEFENDER, 13, 5941}, {POSITION_DEFENSIVE_MIDFIELDER, 12, 5611},
                        {POSITION_MIDFIELDER, 8, 6271}, {POSITION_ATTACKING_MIDFIELDER, 11, 6930},
                        {POSITION_FORWARD | POSITION_GOALKEEPER, 3, 7921}, {POSITION_FORWARD, 25, 7591},
                        {POSITION_CENTRE, 0, 0}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(testing::Message() << "line flags " << c.line);
    engine_->formations[0].set_position(9, static_cast<POSITION_FLAGS>(c.line | POSITION_CENTRE), false);
    engine_->attach_formations();
    for (int below : {0, 1}) {
      const int start = c.level + c.drift - below;
      player(0, 9).performance = static_cast<int16_t>(start);
      engine_->quick_team_strengths(0);
      const int expected = c.level == 0 ? start : start - c.drift + (below ? 5 : -5);
      EXPECT_EQ(player(0, 9).performance, expected) << (below ? "just below the level" : "at the level");
    }
  }
}

// Each player with a record takes six draws for his consistency falls, two for each value: one
// below his consistency, one below 20. A consistency of 0 draws nothing below it, so his three
// draws below 20 are all his side takes for him.
TEST_F(MatchPeriodsTest, AConsistencyOfZeroTakesNoDrawBelowIt) {
  struct CASE {
    const char* name;
    uint8_t consistency;
    int draws;
  };
  const CASE cases[] = {{"consistency 0", 0, 11 * 6 - 3}, {"consistency 1", 1, 11 * 6}, {"consistency 15", 15, 11 * 6}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    for (int slot = 0; slot < 11; ++slot) player(0, slot).player->consistency = 12;
    player(0, 9).player->consistency = c.consistency;
    utils_seed_random(21);
    const int32_t cursor = random_detail::cursor;
    engine_->quick_team_strengths(0);
    EXPECT_EQ(random_detail::cursor - cursor, c.draws);
  }
}

// A minute of quick play costs each player on the pitch a run at 30 less his stamina, in the band
// of his condition before it: the stamina of his own record, or of the record he borrowed when he
// has none (his values then take no adjustment from a record). What quick play takes from a record
// stands for the match: each case starts a match afresh.
TEST_F(MatchPeriodsTest, AMinuteOfQuickPlayCostsARunAtThirtyLessHisStamina) {
  struct CASE {
    const char* name;
    float condition;
    uint8_t stamina;
    bool own_record;
  };
  const CASE cases[] = {{"fresh", 9600.0f, 10, true},       {"at 9500", 9500.0f, 20, true},
                        {"at 8750", 8750.0f, 5, true},      {"tired", 7000.0f, 15, true},
                        {"spent", 2.0f, 1, true},           {"a borrowed record", 9000.0f, 7, false}};
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    MATCH_PLAYER& p = player(0, 9);
    p.condition = c.condition;
    if (c.own_record) {
      p.player->stamina = c.stamina;
    } else {
      p.stand_in = *p.player;
      p.stand_in.stamina = c.stamina;
      p.player = &p.stand_in;
      p.staff->player = nullptr;
    }
    engine_->forget_quick_values();
    MATCH_PLAYER expected;
    expected.condition = c.condition;
    expected.spend_condition(static_cast<float>(30 - c.stamina), ACTION_RUN);
    engine_->quick_team_strengths(0);
    EXPECT_EQ(p.condition, expected.condition);
  }
}

// A player's defence, attack and finishing each fall by a quarter when his draw below his
// consistency is below the draw below 20 that follows it: with one player on the pitch, his three
// values take one strength each when the draws say they fall and another when they stand, whatever
// else the draws are, for a low, a middling and the highest consistency.
TEST_F(MatchPeriodsTest, EachValueFallsWhenItsDrawBelowTheConsistencyIsBelowItsDrawBelow20) {
  for (int slot = 0; slot < 11; ++slot)
    if (slot != 9) player(0, slot).formation_slot = SLOT_BENCH;
  for (const uint8_t consistency : {3, 12, 20}) {
    SCOPED_TRACE(testing::Message() << "consistency " << int{consistency});
    player(0, 9).player->consistency = consistency;
    engine_->forget_quick_values();
    // The strength of each value when it fell and when it stood, as first seen; -1 unseen.
    int16_t seen[3][2] = {{-1, -1}, {-1, -1}, {-1, -1}};
    for (int seed = 1; seed <= 60; ++seed) {
      utils_seed_random(seed);
      bool fell[3];
      for (bool& f : fell) {
        const int below_consistency = utils_random(consistency);
        f = below_consistency < utils_random(20);
      }
      utils_seed_random(seed);
      player(0, 9).condition = 10000.0f;
      engine_->quick_team_strengths(0);
      for (int value : {QUICK_DEFENCE, QUICK_ATTACK, QUICK_FINISHING}) {
        int16_t& first = seen[value][fell[value]];
        if (first < 0) first = engine_->quick_strengths[value][0];
        EXPECT_EQ(engine_->quick_strengths[value][0], first) << "value " << value << ", seed " << seed;
      }
    }
    for (int value : {QUICK_DEFENCE, QUICK_ATTACK, QUICK_FINISHING}) {
      EXPECT_GE(seen[value][1], 0) << value;
      EXPECT_LT(seen[value][1], seen[value][0]) << value;
    }
  }
}

}  // namespace
