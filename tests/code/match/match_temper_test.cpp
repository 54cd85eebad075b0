// A player's temperament: temper bounds, misconduct chances, the cards for misconduct and their
// temper factors, the ten-yard advance, the incident chain, form changes and special events.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "code/comp/fixture.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "code/match/match_eng.h"
#include "code/match/match_services.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/match/match_world.h"

namespace {

constexpr int HOME = 0;
constexpr int AWAY = 1;

// Both squads of 20 people of the database: the first 11 on the pitch in their slots, temper 60,
// temperament 20 (floor 10).
class MatchTemperTest : public ::testing::Test, protected test::MatchWorld {
 protected:
  MatchTemperTest() {
    utils_seed_random(7);
    for (int side = 0; side < 2; ++side) {
      for (int n = 0; n < MATCH_SQUAD; ++n) {
        STAFF& person = world_.make_player(world_.person(side * MATCH_SQUAD + n));
        person.temperament = 20;
        put(person, side, n < 11 ? n : SLOT_BENCH, n).temper = 60.0f;
      }
    }
  }

  MATCH_PLAYER& player(int side, int n) { return engine_->players[side][n]; }

};

TEST_F(MatchTemperTest, TemperStaysWithinItsFloorAndOneHundred) {
  struct Case {
    uint8_t temperament;
    float start;
    float factor;
    float expected;
  };
  const Case cases[] = {
      {5, 50.0f, 0.1f, 40.0f},    // floor 2 x (25 - 5)
      {5, 50.0f, 1.5f, 75.0f},
      {5, 80.0f, 10.0f, 100.0f},  // never above 100
      {20, 30.0f, 0.0f, 10.0f},
      {0, 60.0f, 0.5f, 48.0f},    // a byte below 1 counts as 1
      {30, 30.0f, 0.1f, 10.0f},   // and one above 20 as 20
  };
  MATCH_PLAYER& p = player(HOME, 3);
  for (const Case& c : cases) {
    p.staff->temperament = c.temperament;
    p.temper = c.start;
    p.scale_temper(c.factor);
    EXPECT_FLOAT_EQ(p.temper, c.expected) << int{c.temperament} << " " << c.factor;
  }
}

// Each chance is one draw below its bound: a = 1, or 8 against the player who provoked him. The
// replay of the same draws with the bound shows the bound.
TEST_F(MatchTemperTest, MisconductChancesDrawBelowTheirBounds) {
  struct Case {
    int type;
    float temper;
    int bound;
  };
  const Case cases[] = {
      {1, 100.0f, 10},      {1, 60.5f, 50},       {2, 100.0f, 40},     {3, 100.0f, 200},
      {4, 100.0f, 400},     {5, 100.0f, 800},     {2, 50.0f, 160},
      {2, 0.5f, 400000},  // temper squared below 1 counts as 1
  };
  MATCH_PLAYER& p = player(HOME, 3);
  MATCH_PLAYER& rival = player(AWAY, 4);
  p.provoker = &rival;
  for (const Case& c : cases) {
    for (const MATCH_PLAYER* other : {static_cast<const MATCH_PLAYER*>(nullptr),
                                      static_cast<const MATCH_PLAYER*>(&rival)}) {
      int a = other ? 8 : 1;
      p.temper = c.temper;
      utils_seed_random(41);
      std::vector<bool> chances;
      for (int n = 0; n < 300; ++n) chances.push_back(p.misconduct_chance(c.type, other));
      utils_seed_random(41);
      for (int n = 0; n < 300; ++n) {
        ASSERT_EQ(chances[n], utils_random(c.bound) < a) << c.type << " " << c.temper << " " << n;
      }
    }
  }
  // Any other type draws nothing.
  utils_seed_random(41);
  EXPECT_FALSE(p.misconduct_chance(6, nullptr));
  int next = utils_random(1000);
  utils_seed_random(41);
  EXPECT_EQ(utils_random(1000), next);
}

TEST_F(MatchTemperTest, FoulTendency) {
  MATCH_PLAYER& p = player(HOME, 3);
  MATCH_PLAYER& rival = player(AWAY, 4);
  p.temper = 100.0f;
  p.provocations = 3;
  p.provoker = &rival;
  EXPECT_EQ(p.foul_tendency(&rival), 35);                 // 1.75 x 8 x 2.5
  EXPECT_EQ(p.foul_tendency(&player(AWAY, 5)), 5);        // (1.75 x 3 + 5) x 0.5 = 5.125
}

// Over many checks at temper 100: a caution scales his temper by 0.85, his team-mates' on the
// pitch by 0.925 and the bench's by 0.85 / 6 + 0.83; a dismissal by 0.5 (0.75 on the pitch); a
// warning by 0.95 (0.975 on the pitch); without a card nobody's temper moves.
TEST_F(MatchTemperTest, CardsForMisconductScaleTheSidesTemper) {
  MATCH_PLAYER& p = player(HOME, 7);
  int cautions = 0;
  int warnings = 0;
  int dismissals = 0;
  for (int seed = 1; seed <= 400; ++seed) {
    utils_seed_random(seed);
    for (MATCH_PLAYER& m : engine_->players[HOME]) m.temper = 60.0f;
    p.temper = 100.0f;
    p.cautions = 0;
    p.first_card_reason = 0;
    p.effective.aggression = 3.0f;
    p.check_misconduct(0);
    float mate = player(HOME, 2).temper;
    float bench = player(HOME, 15).temper;
    if (p.cautions == 1) {
      ++cautions;
      EXPECT_FLOAT_EQ(p.temper, 85.0f);
      EXPECT_FLOAT_EQ(mate, 60.0f * 0.925f);
      EXPECT_FLOAT_EQ(bench, 60.0f * (0.85f / 6.0f + 0.83f));
      EXPECT_NE(p.first_card_reason, 0);
    } else if (p.temper == 50.0f) {
      ++dismissals;
      EXPECT_FLOAT_EQ(mate, 60.0f * 0.75f);
      EXPECT_FLOAT_EQ(bench, 60.0f * (0.5f / 6.0f + 0.83f));
    } else if (p.temper < 100.0f) {
      ++warnings;
      EXPECT_FLOAT_EQ(p.temper, 95.0f);
      EXPECT_FLOAT_EQ(mate, 60.0f * 0.975f);
    } else {
      EXPECT_FLOAT_EQ(mate, 60.0f);
      EXPECT_FLOAT_EQ(bench, 60.0f);
    }
    EXPECT_FLOAT_EQ(player(AWAY, 2).temper, 60.0f);
  }
  EXPECT_GT(cautions, 0);
  EXPECT_GT(warnings, 0);
}

// An offence judged at once: a second caution or a dismissal sends him off, a first caution does
// not, and no card moves anybody's temper.
TEST_F(MatchTemperTest, AnOffenceJudgedAtOnce) {
  MATCH_PLAYER& p = player(HOME, 7);
  int sent_off = 0;
  int cautioned = 0;
  for (int seed = 1; seed <= 200; ++seed) {
    utils_seed_random(seed);
    for (auto& side : engine_->players) {
      for (MATCH_PLAYER& m : side) m.temper = 60.0f;
    }
    const uint8_t cautions = static_cast<uint8_t>(seed % 2);
    p.formation_slot = 7;
    p.cautions = cautions;
    p.red_cards = 0;
    p.fouls_committed = 12;
    p.performance = 6000;
    p.commit_offence();
    bool dismissed = p.performance == 5000;
    bool second = cautions == 1 && p.cautions == 2;
    bool first = cautions == 0 && p.cautions == 1;
    EXPECT_EQ(p.formation_slot == SLOT_SENT_OFF, dismissed || second) << seed;
    EXPECT_EQ(p.red_cards, dismissed || second ? 1 : 0) << seed;
    sent_off += dismissed || second;
    cautioned += first;
    for (auto& side : engine_->players) {
      for (MATCH_PLAYER& m : side) EXPECT_FLOAT_EQ(m.temper, 60.0f) << seed;
    }
  }
  EXPECT_GT(sent_off, 0);
  EXPECT_GT(cautioned, 0);
}

// A card for dissent at a free kick against his side moves the ball a row towards his goal in the
// competitions of the ten-yard nation, never past the goal lines; a free kick that lands in his
// penalty area becomes indirect.
TEST_F(MatchTemperTest, TheTenYardAdvance) {
  named_index::ENGLAND = 2;
  CLUB_COMP& english = db_club_comps[0];
  english.nation = &world_.nation(2);
  CLUB_COMP& other = db_club_comps[1];
  other.nation = &world_.nation(1);
  struct Case {
    int side;  // the offender's
    int row;
    int column;
    int8_t restart;
    uint8_t card;
    const CLUB_COMP* comp;
    int row_after;
    int8_t restart_after;
  };
  const Case cases[] = {
      {HOME, 5, 4, RESTART_FREE_KICK, 2, &english, 4, RESTART_FREE_KICK},
      {HOME, 2, 4, RESTART_FREE_KICK, 2, &english, 1, RESTART_INDIRECT_FREE_KICK},
      {HOME, 2, 1, RESTART_FREE_KICK, 4, &english, 1, RESTART_FREE_KICK},  // beside the area
      {HOME, 2, 4, RESTART_INDIRECT_FREE_KICK, 2, &english, 1, RESTART_INDIRECT_FREE_KICK},
      {HOME, 0, 4, RESTART_FREE_KICK, 2, &english, 0, RESTART_FREE_KICK},  // on the goal line
      {AWAY, 11, 4, RESTART_FREE_KICK, 2, &english, 11, RESTART_FREE_KICK},
      {AWAY, 9, 5, RESTART_FREE_KICK, 3, &english, 10, RESTART_INDIRECT_FREE_KICK},
      {AWAY, 5, 4, RESTART_FREE_KICK, 9, &english, 5, RESTART_FREE_KICK},  // a word, no card
      {AWAY, 5, 4, RESTART_THROW_IN, 2, &english, 5, RESTART_THROW_IN},
      {AWAY, 5, 4, RESTART_FREE_KICK, 2, &other, 5, RESTART_FREE_KICK},
      {AWAY, 5, 4, RESTART_FREE_KICK, 2, nullptr, 5, RESTART_FREE_KICK},
  };
  for (const Case& c : cases) {
    MATCH_PLAYER& p = player(c.side, 6);
    fixture_.comp = const_cast<CLUB_COMP*>(c.comp);
    engine_->possession_side = static_cast<uint8_t>(1 - c.side);
    engine_->ball_row = static_cast<int8_t>(c.row);
    engine_->ball_col = static_cast<int8_t>(c.column);
    engine_->restart = c.restart;
    p.ten_yard_advance(c.card);
    EXPECT_EQ(engine_->ball_row, c.row_after) << c.side << " " << c.row << " " << int{c.card};
    EXPECT_EQ(engine_->restart, c.restart_after) << c.side << " " << c.row;
  }
  // Not while his own side has the ball.
  engine_->possession_side = AWAY;
  engine_->ball_row = 5;
  engine_->restart = RESTART_FREE_KICK;
  fixture_.comp = &english;
  player(AWAY, 6).ten_yard_advance(2);
  EXPECT_EQ(engine_->ball_row, 5);
}

// The incident chain against players standing in one zone: the referee (asked through the
// services) calls every incident a foul of severity 3.
class IncidentChainTest : public MatchTemperTest {
 protected:
  IncidentChainTest() {
    match_services.judge_challenge = [](MATCH_OFFICIAL*, MATCH_PLAYER*, MATCH_PLAYER*, int, int,
                                        uint8_t*, int8_t* severity, uint8_t*) {
      ++judgements;
      *severity = 3;
      return 1;
    };
    for (int side = 0; side < 2; ++side) {
      for (int n = 0; n < 11; ++n) {
        MATCH_PLAYER& p = player(side, n);
        p.temper = 100.0f;
        p.busy_ticks = static_cast<int8_t>(n == 10 ? 2 : 0);
        EXPECT_TRUE(engine_->zone_enter(p, 4, 6));
      }
    }
    // Everyone was provoked by the first opponent in the zone.
    for (int n = 0; n < 11; ++n) {
      player(HOME, n).provoker = &player(AWAY, 0);
      player(AWAY, n).provoker = &player(HOME, 0);
    }
    judgements = 0;
  }
  // The players who joined in: a move within their zone only ties them up one tick more.
  std::vector<MATCH_PLAYER*> movers(const int8_t (&busy_before)[2][11]) {
    std::vector<MATCH_PLAYER*> out;
    for (int side = 0; side < 2; ++side)
      for (int n = 0; n < 11; ++n)
        if (player(side, n).busy_ticks == busy_before[side][n] + 1) out.push_back(&player(side, n));
    return out;
  }
  void busy_now(int8_t (&busy)[2][11]) {
    for (int side = 0; side < 2; ++side)
      for (int n = 0; n < 11; ++n) busy[side][n] = player(side, n).busy_ticks;
  }
  // Queues an offence of another player, as a judgement before the incident.
  void queue_offence(MATCH_PLAYER& offender, int8_t severity) {
    engine_->offence_queue[engine_->offence_count++] = {&offender, nullptr, severity, 42, 1};
  }
  // Starts the chain with seeds from `seed` on until it finds an opponent; the seed used.
  int start_from(MATCH_PLAYER& p, int depth, int seed = 1) {
    for (;; ++seed) {
      uint8_t count = engine_->offence_count;
      OFFENCE_RECORD queue[22];
      std::copy(std::begin(engine_->offence_queue), std::end(engine_->offence_queue), queue);
      utils_seed_random(seed);
      if (p.start_incident(depth)) return seed;
      engine_->offence_count = count;
      std::copy(std::begin(queue), std::end(queue), engine_->offence_queue);
    }
  }

  static inline int judgements = 0;
};

TEST_F(IncidentChainTest, AtMostFiveOffencesAreQueued) {
  for (int n = 1; n <= 3; ++n) queue_offence(player(HOME, n), 1);
  MATCH_PLAYER& p = player(HOME, 5);
  int8_t busy[2][11];
  busy_now(busy);
  start_from(p, 0);
  // His offence is the fourth; the opponent's retaliation, if it came, the fifth and last.
  ASSERT_GE(engine_->offence_count, 4);
  EXPECT_LE(engine_->offence_count, 5);
  EXPECT_LE(judgements, 2);
  const OFFENCE_RECORD& mine = engine_->offence_queue[3];
  EXPECT_EQ(mine.offender, &p);
  ASSERT_NE(mine.victim, nullptr);
  EXPECT_EQ(mine.victim->side, AWAY);
  EXPECT_EQ(mine.severity, 3);
  EXPECT_EQ(mine.action, p.current_action);
  EXPECT_EQ(mine.value, 1);
  const int kinds[] = {47, 48, 49, 50, 95, 96, 97};
  EXPECT_NE(std::find(std::begin(kinds), std::end(kinds), p.current_action), std::end(kinds));
  // Those who joined in were on the pitch, not him, and not tied up.
  for (MATCH_PLAYER* m : movers(busy)) {
    EXPECT_NE(m, &p);
    EXPECT_LT(m->busy_ticks, 3);
    EXPECT_TRUE(m->on_pitch());
  }
}

TEST_F(IncidentChainTest, AnOffenderAlreadyQueuedAddsToHisOffence) {
  for (int n = 1; n <= 3; ++n) queue_offence(player(HOME, n), 1);
  MATCH_PLAYER& p = player(HOME, 5);
  queue_offence(p, 2);
  start_from(p, 0);
  EXPECT_EQ(engine_->offence_queue[3].offender, &p);
  EXPECT_EQ(engine_->offence_queue[3].severity, 5);
  EXPECT_GE(engine_->offence_count, 4);
  EXPECT_LE(engine_->offence_count, 5);
}

// Retaliation goes on from depth 0 to 10, and from -50 to -40 after the players were pulled
// apart; never further, whatever the draws.
TEST_F(IncidentChainTest, RetaliationStopsAfterTenLevels) {
  match_services.judge_challenge = [](MATCH_OFFICIAL*, MATCH_PLAYER*, MATCH_PLAYER*, int, int,
                                      uint8_t*, int8_t*, uint8_t*) {
    ++judgements;
    return 0;
  };
  int longest = 0;
  for (int depth : {0, -50, 5}) {
    for (int seed = 1; seed <= 300; ++seed) {
      judgements = 0;
      utils_seed_random(seed);
      player(HOME, 0).start_incident(depth);
      longest = std::max(longest, judgements);
      int limit = depth == 5 ? 6 : 11;
      ASSERT_LE(judgements, limit) << depth << " " << seed;
    }
  }
  EXPECT_GE(longest, 3);
  EXPECT_EQ(engine_->offence_count, 0);
}

TEST_F(IncidentChainTest, NobodyToProvokeMeansNoIncident) {
  MATCH_PLAYER& p = player(HOME, 5);
  for (int n = 0; n < 11; ++n) engine_->zone_leave(player(AWAY, n));
  for (int seed = 1; seed <= 20; ++seed) {
    utils_seed_random(seed);
    EXPECT_FALSE(p.start_incident(0));
  }
  EXPECT_EQ(judgements, 0);
  EXPECT_EQ(engine_->offence_count, 0);
}

TEST_F(MatchTemperTest, FormChanges) {
  MATCH_PLAYER& p = player(HOME, 3);
  struct Case {
    int8_t form;
    int8_t step;
    int16_t performance;
    int32_t man_of_the_match;
    int low, high;  // the new form lies in low..high
  };
  const Case cases[] = {
      {8, 0, 7500, -1, 8, 8},   // no change at 7500 or less without a man of the match
      {8, 0, 7600, -1, 9, 9},   // at least 7600 x 0.004 - 20.5 = 9
      {12, 0, 9000, -1, 12, 12},  // in form already: nothing
      {8, 0, 7600, 17, 9, 9},
      {5, 3, 6000, -1, 8, 8},   // up to 10 at once
      {15, 3, 6000, -1, 15, 18},
      {12, -3, 6000, -1, 9, 12},  // to 9 at once, or one time in eleven by a draw of -3..0
      {2, -5, 6000, -1, 1, 2},
      {19, 5, 6000, -1, 19, 20},
  };
  for (const Case& c : cases) {
    for (int seed = 1; seed <= 30; ++seed) {
      utils_seed_random(seed);
      p.match_form = c.form;
      p.performance = c.performance;
      engine_->man_of_the_match = c.man_of_the_match;
      bool changed = p.change_form(c.step);
      EXPECT_GE(p.match_form, c.low) << int{c.form} << " " << int{c.step};
      EXPECT_LE(p.match_form, c.high) << int{c.form} << " " << int{c.step};
      EXPECT_EQ(changed, p.match_form != c.form);
    }
  }
}

TEST_F(MatchTemperTest, SpecialEventsOncePerSide) {
  MATCH_PLAYER& p = player(HOME, 9);
  EXPECT_TRUE(p.special_event_applies(8611));
  engine_->event_raised[HOME][611] = 1;
  EXPECT_FALSE(p.special_event_applies(8611));
  EXPECT_TRUE(player(AWAY, 9).special_event_applies(8611));
  EXPECT_FALSE(p.special_event_applies(7999));
  EXPECT_FALSE(p.special_event_applies(8677));
  // A debut goal late in the match covers the debut remark too.
  p.debut = 1;
  p.goals = 1;
  p.performance = 9500;
  engine_->clock = 80 * TICKS_PER_MINUTE;
  EXPECT_TRUE(p.special_event_applies(8629));
  EXPECT_TRUE(p.special_event_applies(8630));
  EXPECT_FALSE(p.special_event_applies(8629));
  // Never about a temporary player.
  STAFF stranger{};
  stranger.id = db_staff_count;
  stranger.player = p.player;
  MATCH_PLAYER& q = player(AWAY, 9);
  q.staff = &stranger;
  EXPECT_FALSE(q.special_event_applies(8612));
}

// The tests that read the press: a quiet debutant, and the stories a special event needs.
TEST_F(MatchTemperTest, SpecialEventsByStoriesAndPerformance) {
  static std::vector<int> codes;
  match_services.find_story = [](const STAFF*, const CLUB*, int, int code, const DATE*) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
  };
  MATCH_PLAYER& p = player(HOME, 8);
  engine_->clock = 60 * TICKS_PER_MINUTE;
  p.performance = 5000;  // below min(33 x 61 + 4000, 6500)
  p.match_form = 8;
  codes = {};
  EXPECT_FALSE(p.special_event_applies(8606));
  codes = {35};
  EXPECT_TRUE(p.special_event_applies(8606));
  EXPECT_FALSE(p.special_event_applies(8625));  // needs a recent story 52
  codes = {52};
  EXPECT_TRUE(p.special_event_applies(8625));
  p.match_form = 9;  // in form: not a quiet game
  EXPECT_FALSE(p.special_event_applies(8625));
  p.match_form = 8;
  p.debut = 1;
  EXPECT_TRUE(p.special_event_applies(8631));
  p.minute_on = 10;  // on for 50 minutes only
  EXPECT_FALSE(p.special_event_applies(8631));
}

}  // namespace
