// Matches played on the generated small world: thousands of seeded quick matches that must keep
// their books, the same seed giving the same match, the steps after the last minute, the ease of
// the defence, a fully played match with the routines of play that are still stand-ins, league
// football in both modes as real leagues play it, second legs whose end the cup agrees with, and
// what full play keeps between actions matching a fresh look at the pitch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "code/comp/cup.h"
#include "code/comp/fixture.h"
#include "code/database/database_load.h"
#include "code/database/db_world_records.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/named_indexes.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/match/match_services.h"
#include "code/match_day/engine_room.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "tests/code/match/event_fixture.h"
#include "tests/code/match/pitch_sides.h"
#include "tests/support/world_fixture.h"
#include "tools/world/match_fixture.h"
#include "tools/world/match_tally.h"

namespace {

class QuickMatchTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(database_load_from_folder(test::small_world_folder().c_str()));
    ASSERT_TRUE(world::prepare_match_world());
    test::load_events(test::events_file(test::all_events_recorded()));
  }
  static void TearDownTestSuite() {
    MATCH_EVENT_HANDLER::free_config();
    world::match_world_free();
    database_free();
    named_indexes_reset();
  }
  QuickMatchTest() : clubs_(world::league_clubs()) { message_box_log().clear(); }
  ~QuickMatchTest() override {
    match_services_reset();
    message_box_log().clear();
  }

  // A set-up engine for the fixture (after seeding the game's sequence).
  std::unique_ptr<KZ3_MATCH_ENGINE> set_up(FIXTURE& fixture, int seed, uint8_t mode = MATCH_MODE_QUICK) {
    utils_seed_random(seed);
    auto engine = std::make_unique<KZ3_MATCH_ENGINE>();
    engine->setup(&fixture, mode, nullptr, 0);
    return engine;
  }
  std::unique_ptr<KZ3_MATCH_ENGINE> play(FIXTURE& fixture, int seed) {
    auto engine = set_up(fixture, seed);
    EXPECT_EQ(engine->play(-1), PLAY_OVER);
    return engine;
  }
  FIXTURE fixture(size_t home, size_t away) { return world::league_fixture(clubs_[home], clubs_[away]); }
  // A second leg of clubs 0 and 1 at 0-0 with a minute of normal time left, the other leg `x`-`y`
  // (this fixture's home side's goals first), played to its end in the mode.
  FIXTURE play_second_leg(uint16_t rules, uint8_t x, uint8_t y, uint8_t mode, int seed) {
    FIXTURE f = fixture(0, 1);
    f.comp = nullptr;  // a cup tie, not a league match
    f.rules = rules;
    f.home_aggregate = x;
    f.away_aggregate = y;
    auto e = set_up(f, seed, mode);
    e->clock = SECOND_HALF_END - TICKS_PER_MINUTE;
    e->period_end = SECOND_HALF_END;
    f.home_half_time = f.away_half_time = 0;
    uint8_t result = PLAY_GOES_ON;
    for (int calls = 0; result != PLAY_OVER && calls < 2000; ++calls) result = e->play(-1);
    EXPECT_EQ(result, PLAY_OVER);
    return f;
  }
  static bool raised(const KZ3_MATCH_ENGINE& e, int id) {
    for (int i = 0; i < e.handler->list_count; ++i)
      if (e.handler->list[i].id == id) return true;
    return false;
  }

  std::vector<CLUB*> clubs_;
};

// Fixtures of every kind: a league match, single cup ties decided by penalties, a 35-yard
// shoot-out or a golden goal, second legs, and the simulated matches of idle clubs.
FIXTURE kind_of_fixture(FIXTURE f, int kind, int n) {
  switch (kind) {
    case 1: f.rules = 0x3; break;
    case 2: f.rules = 0x20; break;
    case 3: f.rules = 0x81; break;
    case 4:
      f.rules = 0x3;
      f.home_aggregate = static_cast<uint8_t>(n % 3);
      f.away_aggregate = static_cast<uint8_t>(n / 3 % 3);
      break;
    case 5:
      f.comp_id = -2;
      f.comp = nullptr;
      break;
    default: break;
  }
  return f;
}

TEST_F(QuickMatchTest, TenThousandMatchesKeepTheirBooks) {
  ASSERT_GE(clubs_.size(), 4u);
  long goals = 0;
  for (int n = 0; n < 10000; ++n) {
    const int kind = n % 6;
    size_t home = static_cast<size_t>(n) % clubs_.size();
    size_t away = (home + 1 + static_cast<size_t>(n / 7) % (clubs_.size() - 1)) % clubs_.size();
    FIXTURE f = kind_of_fixture(fixture(home, away), kind, n);
    auto e = play(f, n);
    SCOPED_TRACE(n);
    const bool awarded = e->team_stats[0].red_cards > 4 || e->team_stats[1].red_cards > 4;
    for (int side = 0; side < 2; ++side) {
      const TEAM_STATS& own = e->team_stats[side];
      int scored = 0;
      for (const MATCH_PLAYER& p : e->players[side]) {
        scored += p.goals;
        ASSERT_TRUE(!p.staff || (p.match_rating >= 1 && p.match_rating <= 10));
        ASSERT_FALSE(kind == 5 && (p.injured || p.injury_noticed));
      }
      if (!awarded) {
        ASSERT_EQ(own.goals, scored);
        ASSERT_EQ(own.goals, e->team_stats[1 - side].goals_conceded);
      }
    }
    if (f.home_half_time != FIXTURE_NOT_PLAYED) {
      ASSERT_LE(f.home_half_time, f.home_goals);
      ASSERT_LE(f.away_half_time, f.away_goals);
    }
    ASSERT_TRUE(f.home_penalties == FIXTURE_NOT_PLAYED || f.home_penalties != f.away_penalties);
    if (kind == 1 || kind == 2 || kind == 3) {
      bool extra = f.home_extra_time != FIXTURE_NOT_PLAYED;
      bool level = extra ? f.home_extra_time == f.away_extra_time : f.home_goals == f.away_goals;
      ASSERT_TRUE(!level || f.home_penalties != FIXTURE_NOT_PLAYED);
    }
    goals += f.home_goals + f.away_goals;
  }
  // A football score, not a basketball one.
  EXPECT_GT(goals, 10000);
  EXPECT_LT(goals, 50000);
}

// The mean current ability of a club's first eleven squad places.
int first_eleven_ability(const CLUB* club) {
  int total = 0;
  for (int k = 0; k < 11; ++k) {
    const STAFF* person = club->squad[k];
    total += person && person->player ? person->player->current_ability : 0;
  }
  return total / 11;
}

// Quick play shares the ball by the contests each side wins: every period's shares add up to a
// hundred, no match is one-sided beyond 20-80, matches differ, and the stronger club holds more of
// the ball than the weaker one on average.
TEST_F(QuickMatchTest, PossessionIsSharedByTheContestsEachSideWins) {
  ASSERT_GE(clubs_.size(), 2u);
  size_t strong = 0, weak = 0;
  for (size_t c = 0; c < clubs_.size(); ++c) {
    if (first_eleven_ability(clubs_[c]) > first_eleven_ability(clubs_[strong])) strong = c;
    if (first_eleven_ability(clubs_[c]) < first_eleven_ability(clubs_[weak])) weak = c;
  }
  ASSERT_NE(strong, weak);
  int lowest = 100, highest = 0;
  long strong_share = 0;
  const int matches = 200;
  for (int n = 0; n < matches; ++n) {
    SCOPED_TRACE(n);
    const bool strong_home = n % 2 == 0;
    FIXTURE f = strong_home ? fixture(strong, weak) : fixture(weak, strong);
    auto e = play(f, 300 + n);
    for (int period : {0, 1, 3, 4}) {
      EXPECT_EQ(e->team_stats[0].possession[period] + e->team_stats[1].possession[period], 100);
      EXPECT_EQ(e->team_stats[0].zone_share_attack[period] + e->team_stats[1].zone_share_defence[period], 100);
    }
    const int home = e->team_stats[0].possession[3];
    EXPECT_EQ(e->team_stats[0].possession[4], home);
    lowest = std::min(lowest, home);
    highest = std::max(highest, home);
    strong_share += strong_home ? home : 100 - home;
  }
  EXPECT_GE(lowest, 20);
  EXPECT_LE(highest, 80);
  EXPECT_GE(highest - lowest, 8);
  EXPECT_GT(strong_share, 50L * matches);
}

// The ticks of possession a minute's contests hold are counted before the minute ends, in its own
// period: whatever reads the counters after a minute finds none held, the first half's ticks stop
// growing at its 45th minute and the second half's start after it, and the periods add up to the
// whole match in every row.
TEST_F(QuickMatchTest, EachMinutesPossessionIsCountedInItsPeriodBeforeTheMinuteEnds) {
  static int held, misplaced, minutes;
  static int16_t first_half;
  held = misplaced = minutes = 0;
  match_services.quick_minute_played = [](KZ3_MATCH_ENGINE* e) {
    ++minutes;
    for (const auto& side : e->quick_held_ticks)
      for (int32_t ticks : side) held += ticks != 0;
    const int16_t* all = e->third_ticks[3];
    if (e->clock == 45) first_half = all[0];
    if (e->clock <= 45) misplaced += all[1] != 0 || all[2] != 0;
    if (e->clock > 45 && e->clock <= 90) misplaced += all[0] != first_half || all[2] != 0;
  };
  for (int n = 0; n < 12; ++n) {
    FIXTURE f = fixture(static_cast<size_t>(n) % clubs_.size(), static_cast<size_t>(n + 7) % clubs_.size());
    auto e = play(f, 4400 + n);
    EXPECT_GT(e->third_ticks[3][1], 0);
    for (int row = 0; row < 6; ++row) {
      const int32_t* t = e->possession_ticks[row];
      EXPECT_EQ(t[0] + t[1] + t[2], t[3]) << "row " << row;
    }
  }
  EXPECT_GE(minutes, 12 * 90);
  EXPECT_EQ(held, 0);
  EXPECT_EQ(misplaced, 0);
}

TEST_F(QuickMatchTest, TheSameSeedPlaysTheSameMatch) {
  FIXTURE first = kind_of_fixture(fixture(0, 1), 1, 0);
  FIXTURE second = first;
  auto a = play(first, 77);
  auto b = play(second, 77);
  EXPECT_TRUE(fixture_same(first, second));
  EXPECT_EQ(std::memcmp(a->team_stats, b->team_stats, sizeof a->team_stats), 0);
  for (int side = 0; side < 2; ++side) {
    for (int i = 0; i < MATCH_SQUAD; ++i) {
      const MATCH_PLAYER& p = a->players[side][i];
      const MATCH_PLAYER& q = b->players[side][i];
      EXPECT_EQ(std::memcmp(&p.squad_index, &q.squad_index, static_cast<size_t>(&p.side - reinterpret_cast<const uint8_t*>(&p.squad_index))), 0);
      EXPECT_EQ(p.performance, q.performance);
      EXPECT_EQ(p.condition, q.condition);
    }
  }
  ASSERT_EQ(a->handler->list_count, b->handler->list_count);
  EXPECT_GT(a->handler->list_count, 0);
  EXPECT_EQ(std::memcmp(a->handler->list, b->handler->list, sizeof(MATCH_EVENT) * a->handler->list_count), 0);
  EXPECT_EQ(a->man_of_the_match, b->man_of_the_match);
}

TEST_F(QuickMatchTest, ALevelLeagueMatchMayBeWonLateByTheBetterKnownSide) {
  struct Case {
    int home_reputation;
    int away_reputation;
    int winner;  // -1 nobody
  };
  const Case cases[] = {{5000, 5000, -1}, {5001, 5000, 0}, {5000, 5250, -1}, {5000, 5251, 1}};
  FIXTURE base = fixture(0, 1);
  const int16_t saved[2] = {base.home->reputation, base.away->reputation};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.away_reputation);
    base.home->reputation = static_cast<int16_t>(c.home_reputation);
    base.away->reputation = static_cast<int16_t>(c.away_reputation);
    int late = 0;
    for (int seed = 0; seed < 12000; ++seed) {
      FIXTURE f = base;
      auto e = set_up(f, seed);
      f.home_goals = f.away_goals = 0;
      e->quick_finish();
      int scored[2] = {f.home_goals, f.away_goals};
      if (scored[0] + scored[1] == 0) continue;
      ++late;
      ASSERT_NE(c.winner, -1);
      EXPECT_EQ(scored[c.winner], 1);
      EXPECT_EQ(e->team_stats[c.winner].goals, 1);
      EXPECT_EQ(e->team_stats[c.winner].shots_on_target, 1);
      EXPECT_EQ(e->team_stats[1 - c.winner].goals_conceded, 1);
      EXPECT_TRUE(raised(*e, 8140));
      int assists = 0;
      for (const MATCH_PLAYER& p : e->players[c.winner]) assists += p.assists;
      EXPECT_EQ(assists, 0);
    }
    if (c.winner >= 0) {
      EXPECT_GT(late, 3);  // about one in a thousand
      EXPECT_LT(late, 30);
    }
  }
  base.home->reputation = saved[0];
  base.away->reputation = saved[1];
}

TEST_F(QuickMatchTest, RatingsPassFiguresAndTheIdleClubsMatches) {
  FIXTURE f = fixture(0, 1);
  auto e = set_up(f, 4);
  const int16_t performance[] = {7920, 3500, 12000, -30000};
  const int8_t rating[] = {7, 5, 9, 1};
  for (int i = 0; i < 4; ++i) e->players[0][i].performance = performance[i];
  e->team_stats[0].passes = 9;
  e->team_stats[1].passes = e->team_stats[1].passes_completed = 30;
  e->quick_finish();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(e->players[0][i].match_rating, rating[i]) << i;
  EXPECT_EQ(e->team_stats[0].passes, 20);
  EXPECT_GE(e->team_stats[0].passes_completed, 12);
  EXPECT_LE(e->team_stats[0].passes_completed, 17);
  EXPECT_GE(e->team_stats[1].passes_completed, 27);
  EXPECT_LE(e->team_stats[1].passes_completed, 29);

  // Idle clubs: the first eleven scaled by ability and the club's reputation, and nobody injured
  // however tired.
  FIXTURE idle = kind_of_fixture(fixture(0, 1), 5, 0);
  e = set_up(idle, 4);
  MATCH_PLAYER& p = e->players[0][3];
  p.performance = 7000;
  float shift = static_cast<float>((p.match_ability - 40) * 50) - (1.6f * static_cast<float>(idle.home->reputation) - 6000.0f);
  int expected = std::clamp(static_cast<int>(7000.0f * (1.0f + shift * 0.00002f)), 3500, 12000);
  for (auto& side : e->players)
    for (MATCH_PLAYER& q : side) q.condition = 1000.0f;
  e->quick_finish();
  EXPECT_EQ(p.performance, expected);
  for (auto& side : e->players)
    for (MATCH_PLAYER& q : side) EXPECT_FALSE(q.injured);
}

TEST_F(QuickMatchTest, TheDefenceGivesWayByTheLeadInThisMatchAndNeverVanishes) {
  struct Case {
    uint8_t goals[2];
    uint8_t other_leg[2];
    int16_t clock;
    float factor;
  };
  const Case cases[] = {
      {{0, 0}, {255, 255}, 60, 1.0f},  {{0, 0}, {255, 255}, 61, 1.0f},  {{1, 0}, {255, 255}, 80, 1.0f},
      {{5, 1}, {255, 255}, 80, 4.0f},  {{4, 0}, {255, 255}, 10, 4.0f},  {{1, 1}, {4, 0}, 10, 1.0f},
      {{0, 1}, {5, 0}, 10, 1.0f},      {{3, 0}, {255, 255}, 10, 1.0f},
  };
  FIXTURE f = fixture(0, 1);
  auto e = set_up(f, 1);
  for (const Case& c : cases) {
    f.home_aggregate = c.other_leg[0];
    f.away_aggregate = c.other_leg[1];
    e->team_stats[0].goals = c.goals[0];
    e->team_stats[1].goals = c.goals[1];
    e->clock = c.clock;
    EXPECT_FLOAT_EQ(e->quick_ease_factor(0), c.factor) << int{c.goals[0]} << "-" << int{c.goals[1]};
  }
}

TEST_F(QuickMatchTest, AFullyPlayedMatchBreaksAtHalfTimeEndsAndStaysOver) {
  FIXTURE f = fixture(0, 1);
  auto e = set_up(f, 12, MATCH_MODE_FULL);
  ASSERT_EQ(e->mode, MATCH_MODE_FULL);
  EXPECT_EQ(e->play(0), PLAY_GOES_ON);
  EXPECT_EQ(e->clock, 0);
  std::vector<uint8_t> breaks;
  uint8_t result = PLAY_GOES_ON;
  for (int calls = 0; calls < 5000 && result != PLAY_OVER; ++calls) {
    result = e->play(1);
    if (result != PLAY_GOES_ON) breaks.push_back(result);
  }
  EXPECT_EQ(breaks, (std::vector<uint8_t>{PLAY_BREAK, PLAY_OVER}));
  EXPECT_LE(f.home_half_time, f.home_goals);
  EXPECT_EQ(f.home_goals, e->team_stats[0].goals);
  EXPECT_EQ(f.away_goals, e->team_stats[1].goals);
  EXPECT_EQ(e->period_end, 0);
  const int16_t clock = e->clock;
  EXPECT_EQ(e->play(-1), PLAY_OVER);
  EXPECT_EQ(e->clock, clock);
  EXPECT_TRUE(message_box_log().empty());
}

// A scripted move in full play: the kick-off taker passes to a team-mate two zones away, who has
// the ball once the pass has run its ticks (passer credited); the same pass through a crowded
// zone is cut out.
TEST_F(QuickMatchTest, APassInFullPlayReachesItsReceiverOrIsCutOutOnACrowdedRoute) {
  // Everybody stands while the pass is in flight, so that the receiver is found where it was aimed.
  match_services.act = [](MATCH_PLAYER*) {};
  for (bool crowded : {false, true}) {
    FIXTURE f = fixture(0, 1);
    auto e = set_up(f, 21, MATCH_MODE_FULL);
    e->play(1);  // the kick-off placed: its taker on the ball
    MATCH_PLAYER* h = e->ball_holder;
    ASSERT_NE(h, nullptr);
    e->restart = RESTART_NONE;
    const int side = h->side;
    const int col = h->zone_column <= 4 ? h->zone_column + 2 : h->zone_column - 2;
    const int mid = (col + h->zone_column) / 2;
    const int row = h->zone_row;
    MATCH_PLAYER* r = nullptr;
    for (MATCH_PLAYER& p : e->players[side])
      if (&p != h && p.on_pitch() && p.get_position_flags() != POSITION_GOALKEEPER) r = &p;
    ASSERT_NE(r, nullptr);
    r->set_zone(col, row);
    int cutters = 0;
    for (MATCH_PLAYER& p : e->players[1 - side]) {
      if (!p.on_pitch() || p.get_position_flags() == POSITION_GOALKEEPER) continue;
      if (p.zone_column == mid && p.zone_row == row) p.set_zone(8, side == 1 ? 0 : PITCH_ROWS - 1);
      if (crowded && cutters < 4) {
        p.set_zone(mid, row);
        for (int16_t& a : p.action_rating) a = 30000;
        p.busy_ticks = 0;
        ++cutters;
      }
    }
    utils_seed_random(4);  // a ball struck without roll: it does not run on past the receiver
    const int passes = h->passes;
    const int completed = h->passes_completed;
    bool in_flight = h->make_pass(11, r, 0, col, row);
    if (crowded) {
      EXPECT_FALSE(in_flight);
      EXPECT_NE(e->ball_holder, r);
      EXPECT_NE(e->pass_receiver, r);
      continue;
    }
    ASSERT_TRUE(in_flight);
    EXPECT_EQ(e->pass_receiver, r);
    EXPECT_EQ(h->passes, passes + 1);
    for (int tick = 0; tick <= e->pass_ticks && e->ball_holder != r; ++tick) e->play(1);
    EXPECT_EQ(e->ball_holder, r);
    EXPECT_EQ(h->passes_completed, completed + 1);
    EXPECT_EQ(e->last_passer, h);
  }
  EXPECT_TRUE(message_box_log().empty());
}

// A clock step of open full play counts down the busy ticks of every player on the pitch once,
// and of nobody off it: the same holds with both elevens on and after a player is sent off,
// before anything has taken the places on the pitch afresh.
TEST_F(QuickMatchTest, AClockStepOfFullPlayStepsEveryPlayerOnThePitchOnce) {
  match_services.act = [](MATCH_PLAYER*) {};  // nobody acts, so only the step moves the counts
  FIXTURE f = fixture(0, 1);
  auto e = set_up(f, 31, MATCH_MODE_FULL);
  e->play(1);  // the kick-off placed
  auto stepped_once = [&](const char* what) {
    SCOPED_TRACE(what);
    for (auto& side : e->players)
      for (MATCH_PLAYER& p : side) p.set_busy_ticks(5);
    e->play(1);
    int on_pitch = 0;
    for (auto& side : e->players) {
      for (const MATCH_PLAYER& p : side) {
        on_pitch += p.on_pitch();
        EXPECT_EQ(int{p.busy_ticks}, p.on_pitch() ? 4 : 5) << "side " << int{p.side} << " squad " << int{p.squad_index};
      }
    }
    return on_pitch;
  };
  EXPECT_EQ(stepped_once("both elevens"), 22);
  MATCH_PLAYER* gone = nullptr;
  for (MATCH_PLAYER& p : e->players[0])
    if (p.on_pitch() && p.get_position_flags() != POSITION_GOALKEEPER && &p != e->ball_holder) gone = &p;
  ASSERT_NE(gone, nullptr);
  e->remove_player_from_pitch(*gone, -1);
  gone->formation_slot = SLOT_SENT_OFF;
  EXPECT_EQ(stepped_once("a player sent off"), 21);
}

// What breaks the invariants of full play after a clock step, "" when they hold: every player on
// the pitch listed once in his zone, and the ball on the grid unless a restart is pending.
std::string tick_fault(const KZ3_MATCH_ENGINE& e) {
  std::string fault = test::zone_lists_fault(e, false);
  if (e.restart == RESTART_NONE && !on_grid(e.ball_col, e.ball_row)) fault += "the ball is off the grid in play; ";
  return fault;
}

// A hundred seeded full matches between small-world clubs run tick by tick to their end: the
// invariants hold after every step, the clock reaches full time, and the players' counters are
// the team statistics. Between them the matches pass, run, hold, shoot and tackle.
TEST_F(QuickMatchTest, AHundredFullMatchesKeepTheirInvariantsEveryTick) {
  ASSERT_GE(clubs_.size(), 2u);
  long passes = 0, completed = 0, dribbles = 0, tackles = 0, shots = 0;
  for (int n = 0; n < 100; ++n) {
    SCOPED_TRACE(n);
    size_t home = static_cast<size_t>(n) % clubs_.size();
    size_t away = (home + 1 + static_cast<size_t>(n / 3) % (clubs_.size() - 1)) % clubs_.size();
    FIXTURE f = fixture(home, away);
    auto e = set_up(f, 1000 + n, MATCH_MODE_FULL);
    ASSERT_EQ(e->mode, MATCH_MODE_FULL);
    uint8_t result = PLAY_GOES_ON;
    for (int calls = 0; calls < 5000 && result != PLAY_OVER; ++calls) {
      result = e->play(1);
      std::string fault = tick_fault(*e);
      ASSERT_EQ(fault, "") << "clock " << e->clock;
    }
    ASSERT_EQ(result, PLAY_OVER);
    EXPECT_GE(e->clock, SECOND_HALF_END);
    e->update_team_stats(990);
    for (int side = 0; side < MATCH_SIDES; ++side) {
      int sum[5] = {};
      for (const MATCH_PLAYER& p : e->players[side]) {
        sum[0] += p.passes;
        sum[1] += p.passes_completed;
        sum[2] += p.challenges;
        sum[3] += p.shots;
        sum[4] += p.dribbles;
      }
      const TEAM_STATS& t = e->team_stats[side];
      EXPECT_EQ(t.passes, sum[0]);
      EXPECT_EQ(t.passes_completed, sum[1]);
      EXPECT_EQ(t.tackles, sum[2]);
      EXPECT_EQ(t.shots, sum[3]);
      EXPECT_EQ(t.player_counter_a, sum[4]);
      EXPECT_LE(t.passes_completed, t.passes);
      passes += sum[0];
      completed += sum[1];
      tackles += sum[2];
      shots += sum[3];
      dribbles += sum[4];
    }
  }
  EXPECT_GT(passes, 100 * 100);
  EXPECT_GT(completed, passes / 4);
  EXPECT_GT(tackles, 100 * 10);
  EXPECT_GT(shots, 100);
  EXPECT_GT(dribbles, 100);
  EXPECT_TRUE(message_box_log().empty());
}

// Two hundred seeded full matches between evenly matched clubs end with believable scores: the
// fixture's score is the sides' goals, no side's players are credited with more goals than it
// scored, and nothing in the shots and their goals is reported as an inconsistency.
TEST_F(QuickMatchTest, TwoHundredFullMatchesEndWithBelievableScores) {
  ASSERT_GE(clubs_.size(), 2u);
  long goals = 0;
  const int matches = 200;
  for (int n = 0; n < matches; ++n) {
    SCOPED_TRACE(n);
    size_t home = static_cast<size_t>(n) % clubs_.size();
    size_t away = (home + 1 + static_cast<size_t>(n / 3) % (clubs_.size() - 1)) % clubs_.size();
    FIXTURE f = fixture(home, away);
    auto e = set_up(f, 5000 + n, MATCH_MODE_FULL);
    while (e->play(-1) != PLAY_OVER) {
    }
    EXPECT_EQ(f.home_goals, e->team_stats[0].goals);
    EXPECT_EQ(f.away_goals, e->team_stats[1].goals);
    goals += f.home_goals + f.away_goals;
    e->update_team_stats(990);
    for (int side = 0; side < MATCH_SIDES; ++side) {
      int scored = 0;
      int conceded = 0;
      for (const MATCH_PLAYER& p : e->players[side]) {
        if (p.staff) {
          EXPECT_EQ(p.side, side);
        }
        scored += p.goals;
        conceded += p.goals_conceded;
      }
      const TEAM_STATS& t = e->team_stats[side];
      EXPECT_LE(scored, t.goals);
      EXPECT_LE(conceded, e->team_stats[1 - side].goals);
      EXPECT_LE(t.shots_on_target, t.shots);
      EXPECT_LE(t.penalties_scored, t.penalties_taken);
      EXPECT_LE(t.corner_goals + t.free_kick_goals + t.set_piece_goals, t.goals);
    }
  }
  const double average = static_cast<double>(goals) / matches;
  RecordProperty("average_goals", std::to_string(average));
  EXPECT_GE(average, 1.0);
  EXPECT_LE(average, 5.0);
  EXPECT_TRUE(message_box_log().empty());
}

// League matches of the small world play real football in both modes: goals, goalless matches,
// home wins, draws and away wins, fouls and cards lie in wide bands around real leagues' figures,
// so a change that breaks the football (or the referee) fails here.
TEST_F(QuickMatchTest, LeagueMatchesPlayRealFootballInBothModes) {
  ASSERT_GE(clubs_.size(), 2u);
  struct MODE {
    uint8_t mode;
    int matches;
  };
  for (const MODE& m : {MODE{MATCH_MODE_QUICK, 400}, MODE{MATCH_MODE_FULL, 120}}) {
    SCOPED_TRACE(int{m.mode});
    const world::MATCH_TALLY t = world::play_league_matches(clubs_, m.mode, m.matches, 7300);
    ASSERT_EQ(t.matches, m.matches);
    RecordProperty(m.mode == MATCH_MODE_QUICK ? "quick_goals" : "full_goals", std::to_string(t.per_match(t.goals)));
    EXPECT_GE(t.per_match(t.goals), 2.1);
    EXPECT_LE(t.per_match(t.goals), 3.4);
    EXPECT_LE(t.percent(t.goalless), 14.0);
    EXPECT_GE(t.percent(t.home_wins), 33.0);
    EXPECT_LE(t.percent(t.home_wins), 60.0);
    EXPECT_GE(t.percent(t.draws), 14.0);
    EXPECT_LE(t.percent(t.draws), 36.0);
    EXPECT_GE(t.percent(t.away_wins), 18.0);
    EXPECT_LE(t.percent(t.away_wins), 40.0);
    EXPECT_GE(t.per_match(t.fouls), 12.0);
    EXPECT_LE(t.per_match(t.fouls), 34.0);
    EXPECT_GE(t.per_match(t.yellows), 1.5);
    EXPECT_LE(t.per_match(t.yellows), 6.0);
    EXPECT_GE(t.per_match(t.reds), 0.05);
    EXPECT_LE(t.per_match(t.reds), 0.7);
  }
  EXPECT_TRUE(message_box_log().empty());
}

// Two full matches set up from the same fixture and seed play out the same to the last event.
TEST_F(QuickMatchTest, AFullMatchWithOneSeedPlaysTheSameTwice) {
  std::unique_ptr<KZ3_MATCH_ENGINE> runs[2];
  FIXTURE f[2] = {fixture(0, 1), fixture(0, 1)};
  for (int i = 0; i < 2; ++i) {
    runs[i] = set_up(f[i], 31, MATCH_MODE_FULL);
    while (runs[i]->play(-1) != PLAY_OVER) {
    }
  }
  const KZ3_MATCH_ENGINE& a = *runs[0];
  const KZ3_MATCH_ENGINE& b = *runs[1];
  EXPECT_EQ(std::memcmp(a.team_stats, b.team_stats, sizeof a.team_stats), 0);
  ASSERT_EQ(a.handler->list_count, b.handler->list_count);
  for (int i = 0; i < a.handler->list_count; ++i) EXPECT_EQ(a.handler->list[i].id, b.handler->list[i].id) << i;
  for (int side = 0; side < MATCH_SIDES; ++side)
    for (int n = 0; n < MATCH_SQUAD; ++n) EXPECT_EQ(a.players[side][n].performance, b.players[side][n].performance);
}

// A match whose engine and handler are built in the kept room, after another match was played
// there, plays as it does on an engine and handler of its own: the same result, team figures,
// players' figures, events and notes, in both modes and for cup ties and idle clubs' matches.
TEST_F(QuickMatchTest, AMatchInTheKeptRoomPlaysAsOnAFreshEngine) {
  struct Case {
    int kind;
    uint8_t mode;
    int seed;
  };
  const Case cases[] = {{0, MATCH_MODE_QUICK, 77}, {1, MATCH_MODE_QUICK, 5}, {5, MATCH_MODE_QUICK, 12},
                        {0, MATCH_MODE_FULL, 31}, {3, MATCH_MODE_FULL, 8}};
  MATCH_ENGINE_ROOM room;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    FIXTURE fresh_fixture = kind_of_fixture(fixture(0, 1), c.kind, 0);
    FIXTURE room_fixture = fresh_fixture;
    FIXTURE before = kind_of_fixture(fixture(1, 0), 1, 0);
    utils_seed_random(c.seed + 1000);
    KZ3_MATCH_ENGINE& first = room.set_up(&before, MATCH_MODE_FULL);
    while (first.play(-1) != PLAY_OVER) {
    }
    ASSERT_GT(first.handler->list_count, 0);
    std::unique_ptr<KZ3_MATCH_ENGINE> fresh = set_up(fresh_fixture, c.seed, c.mode);
    while (fresh->play(-1) != PLAY_OVER) {
    }
    utils_seed_random(c.seed);
    KZ3_MATCH_ENGINE& kept = room.set_up(&room_fixture, c.mode);
    EXPECT_TRUE(room.holds(&kept));
    while (kept.play(-1) != PLAY_OVER) {
    }
    EXPECT_TRUE(fixture_same(fresh_fixture, room_fixture));
    EXPECT_EQ(std::memcmp(fresh->team_stats, kept.team_stats, sizeof kept.team_stats), 0);
    for (int side = 0; side < MATCH_SIDES; ++side)
      for (int n = 0; n < MATCH_SQUAD; ++n) EXPECT_EQ(fresh->players[side][n].performance, kept.players[side][n].performance);
    ASSERT_EQ(fresh->handler->list_count, kept.handler->list_count);
    EXPECT_EQ(std::memcmp(fresh->handler->list, kept.handler->list, sizeof(MATCH_EVENT) * kept.handler->list_count), 0);
    EXPECT_EQ(fresh->handler->display_mode, kept.handler->display_mode);
    EXPECT_EQ(fresh->player_notes->count, kept.player_notes->count);
    EXPECT_EQ(fresh->man_of_the_match, kept.man_of_the_match);
    room.clear();
    EXPECT_FALSE(room.holds(&kept));
  }
}

// A set-up starts the pre-match notes afresh, however many an earlier set-up of the same engine
// left in the list.
TEST_F(QuickMatchTest, ASetUpStartsThePreMatchNotesAfresh) {
  FIXTURE f = fixture(0, 1);
  FIXTURE g = f;
  const int fresh = set_up(f, 3)->player_notes->count;
  auto e = set_up(g, 3);
  const uint8_t junk[4] = {1, 2, 3, 4};
  for (int i = 0; i < 3; ++i) e->player_notes->append(junk, sizeof junk);
  FIXTURE h = fixture(0, 1);
  utils_seed_random(3);
  e->setup(&h, MATCH_MODE_QUICK, nullptr, 0);
  EXPECT_EQ(e->player_notes->count, fresh);
}

// What the engine keeps between actions instead of looking at the pitch again is what a fresh look
// gives, before every action of full matches with their cards, injuries and substitutions: the
// lines, the players' places (in the order of the players on the pitch, each with his rank in
// it) and each manager's judged strength of both sides, whenever they are held as standing.
TEST_F(QuickMatchTest, TheStateKeptBetweenActionsIsWhatAFreshLookGives) {
  static long checked;
  static long differed;
  checked = differed = 0;
  match_services.act = [](MATCH_PLAYER* p) {
    const KZ3_MATCH_ENGINE& e = *p->engine;
    if (!e.lines_stale) {
      int8_t lines[MATCH_SIDES];
      e.scan_defensive_lines(lines);
      ++checked;
      differed += lines[0] != e.defensive_line[0] || lines[1] != e.defensive_line[1];
    }
    if (e.places_kept && !e.places_stale) {
      ++checked;
      differed += !e.kept_places_hold();
    }
    for (MATCH_MANAGER& m : p->engine->managers) {
      if (!m.strength_kept()) continue;
      ++checked;
      differed += !m.kept_strength_holds();
    }
    match_act(p);
  };
  int lost = 0;
  for (int n = 0; n < 40; ++n) {
    FIXTURE f = fixture(static_cast<size_t>(n) % clubs_.size(), static_cast<size_t>(n + 3) % clubs_.size());
    auto e = set_up(f, 2200 + n, MATCH_MODE_FULL);
    while (e->play(-1) != PLAY_OVER) {
    }
    lost += e->team_stats[0].red_cards + e->team_stats[1].red_cards;
    for (const auto& side : e->players)
      for (const MATCH_PLAYER& p : side) lost += p.formation_slot == SLOT_INJURED || p.substituted;
  }
  EXPECT_GT(lost, 10);
  EXPECT_GT(checked, 40L * 1000);
  EXPECT_EQ(differed, 0);
}

// Quick play keeps each side's players on the pitch for its pickers and credits (and those its
// weighed picks draw for) between changes of the sides, and each player's values while his
// attributes' serial stands: after every minute of 60 matches with their dismissals, what is kept
// is what a fresh look gives.
TEST_F(QuickMatchTest, TheQuickPlayStateKeptBetweenMinutesIsWhatAFreshLookGives) {
  static long checked;
  static long differed;
  checked = differed = 0;
  match_services.quick_minute_played = [](KZ3_MATCH_ENGINE* e) {
    if (!e->places_kept) return;
    for (int side = 0; side < MATCH_SIDES; ++side) {
      for (int i = 0; i < MATCH_SQUAD; ++i) {
        const QUICK_VALUES_KEPT& kept = e->quick_kept[side][i];
        const MATCH_PLAYER& p = e->players[side][i];
        if (!kept.kept || kept.serial != p.effective_serial) continue;
        ++checked;
        differed += std::memcmp(&kept.attributes, &p.effective, sizeof kept.attributes) != 0;
      }
    }
    if (e->quick_picks_stale) return;
    // The whole kept view (the mask of players on the pitch and the credits' rows with the rest).
    ++checked;
    differed += !e->kept_quick_picks_hold();
    for (int side = 0; side < MATCH_SIDES; ++side) {
      if (!e->quick_picks_taken[side]) continue;
      ++checked;
      const int kept_count = e->quick_picks_count[side];
      const float kept_ability = e->quick_picks_ability[side];
      QUICK_PICK_ENTRY kept[MATCH_SQUAD];
      std::copy(e->quick_picks[side], e->quick_picks[side] + kept_count, kept);
      const QUICK_WEIGHED kept_weighed = e->quick_weighed[side];
      e->keep_quick_picks(side);
      differed += kept_count != e->quick_picks_count[side] || kept_ability != e->quick_picks_ability[side];
      const QUICK_WEIGHED& weighed = e->quick_weighed[side];
      differed += kept_weighed.count != weighed.count ||
                  !std::equal(weighed.index, weighed.index + weighed.count, kept_weighed.index) ||
                  !std::equal(weighed.tackler, weighed.tackler + weighed.count, kept_weighed.tackler) ||
                  !std::equal(weighed.offside, weighed.offside + weighed.count, kept_weighed.offside);
      for (int k = 0; k < std::min(kept_count, int{e->quick_picks_count[side]}); ++k) {
        const QUICK_PICK_ENTRY& fresh = e->quick_picks[side][k];
        differed += kept[k].index != fresh.index || kept[k].position_class != fresh.position_class ||
                    kept[k].has_record != fresh.has_record || kept[k].tackler != fresh.tackler ||
                    kept[k].offside != fresh.offside || kept[k].scorer != fresh.scorer ||
                    kept[k].assister_set != fresh.assister_set || kept[k].assister_open != fresh.assister_open ||
                    !std::equal(std::begin(fresh.credit), std::end(fresh.credit), kept[k].credit);
      }
    }
  };
  int dismissed = 0;
  for (int n = 0; n < 60; ++n) {
    FIXTURE f = fixture(static_cast<size_t>(n) % clubs_.size(), static_cast<size_t>(n + 5) % clubs_.size());
    auto e = play(f, 3100 + n);
    dismissed += e->team_stats[0].red_cards + e->team_stats[1].red_cards;
  }
  EXPECT_GT(dismissed, 3);
  EXPECT_GT(checked, 60L * 90 * 20);
  EXPECT_EQ(differed, 0);
}

// Quick play's strengths keep each side's list of players with their kept values while nothing they
// come from is written: a change made in the middle of a match (a write of a player's effective
// attributes, a player taken off without one, the kept values forgotten) is followed by the next
// minute's strengths, whose kept state is then what a fresh look gives.
TEST_F(QuickMatchTest, TheStrengthsListOfPlayersFollowsEveryChangeInTheMiddleOfAMatch) {
  struct CHANGE {
    const char* name;
    void (*make)(KZ3_MATCH_ENGINE& e, MATCH_PLAYER& p);
  };
  static const CHANGE changes[] = {
      {"attributes written",
       [](KZ3_MATCH_ENGINE&, MATCH_PLAYER& p) {
         p.effective.passing += 7.0f;
         p.effective.tackling += 5.0f;
         p.note_effective_written();
       }},
      {"player taken off",
       [](KZ3_MATCH_ENGINE& e, MATCH_PLAYER& p) {
         p.formation_slot = SLOT_SENT_OFF;
         e.note_lineup_change();
       }},
      {"values forgotten", [](KZ3_MATCH_ENGINE& e, MATCH_PLAYER&) { e.forget_quick_values(); }},
  };
  static const CHANGE* change;
  static int changed, checked, differed;
  for (const CHANGE& c : changes) {
    SCOPED_TRACE(c.name);
    change = &c;
    changed = checked = differed = 0;
    match_services.quick_minute_played = [](KZ3_MATCH_ENGINE* e) {
      if (e->clock == 31) {
        ++checked;
        differed += !e->kept_quick_values_hold();
      }
      if (e->clock != 30) return;
      for (MATCH_PLAYER& p : e->players[0]) {
        if (!p.on_pitch() || !p.staff || !p.player || is_goalkeeper(p)) continue;
        change->make(*e, p);
        ++changed;
        return;
      }
    };
    for (int n = 0; n < 10; ++n) {
      FIXTURE f = fixture(static_cast<size_t>(n) % clubs_.size(), static_cast<size_t>(n + 3) % clubs_.size());
      play(f, 5200 + n);
    }
    EXPECT_EQ(changed, 10);
    EXPECT_EQ(checked, 10);
    EXPECT_EQ(differed, 0);
  }
}

// A player's kept quick-play values are taken again when the temper or the provocations that give
// his foul tendency change (the tendency counts in his aggression): after either change the next
// strengths leave what a fresh look gives.
TEST_F(QuickMatchTest, KeptQuickValuesFollowTheTemperAndProvocationsOfTheFoulTendency) {
  struct CHANGE {
    const char* name;
    int8_t provocations_before;
    float temper_added;
    int8_t provocations_after;
  };
  const CHANGE changes[] = {{"provocations", 0, 0.0f, 6}, {"temper", 6, 100.0f, 6}};
  for (const CHANGE& c : changes) {
    SCOPED_TRACE(c.name);
    FIXTURE f = fixture(0, 1);
    auto e = set_up(f, 4100);
    MATCH_PLAYER* p = nullptr;
    for (MATCH_PLAYER& candidate : e->players[0])
      if (!p && candidate.on_pitch() && candidate.staff && candidate.player) p = &candidate;
    ASSERT_NE(p, nullptr);
    p->provocations = c.provocations_before;
    for (int side = 0; side < MATCH_SIDES; ++side) e->quick_team_strengths(side);
    ASSERT_TRUE(e->kept_quick_values_hold());
    const int foul_before = p->foul_tendency(nullptr);
    p->temper += c.temper_added;
    p->provocations = c.provocations_after;
    ASSERT_NE(p->foul_tendency(nullptr), foul_before);
    e->quick_team_strengths(0);
    EXPECT_TRUE(e->kept_quick_values_hold());
  }
}

// A player with all nine of attack's factors from his record: the eighth (off the ball) and the
// ninth (teamwork) raise the side's attack as the others do, though hardly any player fills them.
TEST_F(QuickMatchTest, TheLastFactorsOfAPlayersAttackRaiseTheSidesAttack) {
  struct LAST_FACTOR {
    const char* name;
    void (*set)(PLAYER&, int);
  };
  const LAST_FACTOR last_factors[] = {
      {"off the ball", [](PLAYER& r, int v) { r.off_the_ball = static_cast<int8_t>(v); }},
      {"teamwork", [](PLAYER& r, int v) { r.teamwork = static_cast<uint8_t>(v); }}};
  for (const LAST_FACTOR& last : last_factors) {
    SCOPED_TRACE(last.name);
    int attack[2] = {};
    for (int raised = 0; raised < 2; ++raised) {
      FIXTURE f = fixture(0, 1);
      auto e = set_up(f, 4300);
      std::vector<std::pair<PLAYER*, PLAYER>> saved;
      for (MATCH_PLAYER& p : e->players[0]) {
        if (!p.on_pitch() || !p.staff || !p.staff->player) continue;
        PLAYER& r = *p.staff->player;
        saved.emplace_back(&r, r);
        // Every attack factor other than 1, the one under test at 1 (12) or above it (16).
        r.work_rate = r.stamina = 16;
        r.field_53 = r.passing = r.creativity = r.anticipation = 16;
        r.technique = r.pace = r.dribbling = r.acceleration = 19;
        r.off_the_ball = 16;
        r.teamwork = 16;
        last.set(r, raised ? 16 : 12);
      }
      ASSERT_FALSE(saved.empty());
      e->quick_team_strengths(0);
      attack[raised] = e->quick_strengths[QUICK_ATTACK][0];
      for (auto& [record, before] : saved) *record = before;
    }
    EXPECT_GT(attack[1], attack[0]);
  }
}

// Quick play keeps the fixture's terms (the domestic boost of attack, a friendly) from the first
// strengths on: the check mode's look finds kept terms that the fixture no longer gives, and
// forgetting the kept values takes them afresh.
TEST_F(QuickMatchTest, KeptFixtureTermsAreTakenAfreshOnceForgotten) {
  FIXTURE f = fixture(0, 1);
  auto e = set_up(f, 4200);
  for (int side = 0; side < MATCH_SIDES; ++side) e->quick_team_strengths(side);
  ASSERT_TRUE(e->kept_quick_values_hold());
  ASSERT_FALSE(e->quick_fixture_terms().friendly);
  f.comp = nullptr;  // a friendly now
  EXPECT_FALSE(e->kept_quick_values_hold());
  e->forget_quick_values();
  for (int side = 0; side < MATCH_SIDES; ++side) e->quick_team_strengths(side);
  EXPECT_TRUE(e->quick_fixture_terms().friendly);
  EXPECT_TRUE(e->kept_quick_values_hold());
}

// Every played match, quick or full, hands its referee's marks to the officials once.
TEST_F(QuickMatchTest, EveryPlayedMatchMarksItsReferee) {
  static std::vector<REFEREE_MARKS> marks;
  marks.clear();
  match_services.add_match_rating = [](const REFEREE_MARKS& m) { marks.push_back(m); };
  for (uint8_t mode : {MATCH_MODE_QUICK, MATCH_MODE_FULL}) {
    SCOPED_TRACE(int{mode});
    marks.clear();
    FIXTURE f = fixture(0, 1);
    ASSERT_EQ(f.referee, 0);
    auto e = set_up(f, 21, mode);
    while (e->play(-1) != PLAY_OVER) {
    }
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].official_id, db_officials[0].id);
    EXPECT_GE(marks[0].mark, 1);
    EXPECT_LE(marks[0].mark, 10);
    EXPECT_EQ(marks[0].red_cards, e->team_stats[0].red_cards + e->team_stats[1].red_cards);
  }
}

TEST_F(QuickMatchTest, ALevelCupTieGoesToAShootOutAfterTheBreak) {
  // Nobody scores in play, so that the tie stays level; the shoot-out's kicks are real.
  match_services.shoot = [](MATCH_PLAYER* p, int kind, int score, int event, int mode, int pressers) {
    if (mode == 4) {
      match_shoot(p, kind, score, event, mode, pressers);
      return;
    }
    p->engine->ball_col = 4;
    p->engine->ball_row = static_cast<int8_t>(p->side == 0 ? PITCH_ROWS : -1);
    p->engine->ball_out(p->side);
  };
  match_services.contest_goalkeeper = [](MATCH_PLAYER*, bool, float) {};
  FIXTURE f = fixture(0, 1);
  f.rules = 0x1;
  auto e = set_up(f, 13, MATCH_MODE_FULL);
  uint8_t result = PLAY_GOES_ON;
  int breaks = 0;
  while (result != PLAY_OVER) {
    result = e->play(-1);
    breaks += result == PLAY_BREAK;
    ASSERT_LE(breaks, 2);
  }
  EXPECT_EQ(breaks, 2);
  EXPECT_TRUE(e->event_raised[0][8194 - 8000]);  // a played match's list may be full by then
  EXPECT_EQ(e->clock % 30, 0);
  EXPECT_NE(f.home_penalties, f.away_penalties);
  EXPECT_LE(std::max(f.home_penalties, f.away_penalties), 5);
}

// Level cup ties played in full settle their shoot-out kick by kick: the match ends (result 2) with
// the clock where play stopped, rounded down to 30 ticks, and the shoot-out bytes never equal.
TEST_F(QuickMatchTest, EveryLevelCupTieInFullEndsWithAShootOutWinner) {
  const uint16_t rules[] = {0x1, 0x20, 0x3, 0x22};
  int shoot_outs = 0;
  for (int n = 0; n < 200; ++n) {
    SCOPED_TRACE(n);
    FIXTURE f = fixture(static_cast<size_t>(n) % clubs_.size(), static_cast<size_t>(n + 1) % clubs_.size());
    f.rules = rules[n % 4];
    auto e = set_up(f, 1000 + n, MATCH_MODE_FULL);
    uint8_t result = PLAY_GOES_ON;
    int16_t clock_at_break = -1;
    for (int calls = 0; result != PLAY_OVER; ++calls) {
      ASSERT_LT(calls, 2000);
      result = e->play(-1);
      if (result == PLAY_BREAK) clock_at_break = e->clock;
    }
    const bool shoot_out = f.home_penalties != FIXTURE_NOT_PLAYED;
    if (!shoot_out) {
      EXPECT_EQ(f.away_penalties, FIXTURE_NOT_PLAYED);
      continue;
    }
    ++shoot_outs;
    ASSERT_NE(f.home_penalties, f.away_penalties);
    EXPECT_EQ(e->clock % 30, 0);
    EXPECT_EQ(e->clock, clock_at_break);
    const bool extra = f.home_extra_time != FIXTURE_NOT_PLAYED;
    EXPECT_EQ(extra ? f.home_extra_time : f.home_goals, extra ? f.away_extra_time : f.away_goals);
  }
  EXPECT_GT(shoot_outs, 20);
  EXPECT_TRUE(message_box_log().empty());
}

TEST_F(QuickMatchTest, AnAbandonedMatchStaysAbandoned) {
  FIXTURE f = fixture(0, 1);
  auto e = set_up(f, 14, MATCH_MODE_FULL);
  e->abandon_minute = 20;
  uint8_t result = PLAY_GOES_ON;
  while (result != PLAY_ABANDONED) {
    result = e->play(-1);
    ASSERT_NE(result, PLAY_OVER);
  }
  EXPECT_GT(e->clock, 220);
  EXPECT_EQ(f.home_goals, FIXTURE_ABANDONED);
  EXPECT_EQ(e->team_stats[0].goals, FIXTURE_ABANDONED);
  EXPECT_EQ(e->team_stats[1].goals, FIXTURE_ABANDONED);
  EXPECT_TRUE(raised(*e, 8571));
  EXPECT_EQ(e->play(-1), PLAY_ABANDONED);
}

// The match world is made the same again after other draws were taken: a test plays the same
// whichever tests ran before it in the process.
TEST_F(QuickMatchTest, TheMatchWorldIsMadeTheSameWhateverWasDrawnBefore) {
  auto events = [this] {
    clubs_ = world::league_clubs();
    FIXTURE f = fixture(0, 1);
    auto e = set_up(f, 15, MATCH_MODE_FULL);
    while (e->play(-1) != PLAY_OVER) {
    }
    return std::vector<MATCH_EVENT>(e->handler->list, e->handler->list + e->handler->list_count);
  };
  const std::vector<MATCH_EVENT> first = events();
  ASSERT_GT(first.size(), 100u);
  utils_seed_random(99);
  for (int i = 0; i < 1000; ++i) utils_random(100);
  TearDownTestSuite();
  SetUpTestSuite();
  const std::vector<MATCH_EVENT> second = events();
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(MATCH_EVENT)), 0);
}

TEST_F(QuickMatchTest, QuickPlayTakesOverFromTheMinuteAndScoreReached) {
  FIXTURE f = fixture(0, 1);
  auto e = set_up(f, 15, MATCH_MODE_FULL);
  e->team_stats[0].goals = 2;
  e->team_stats[1].goals = 1;
  while (e->play(-1) != PLAY_BREAK) {
  }
  // The half-time score counts from the score the match started with.
  const int home_half_time = f.home_half_time;
  const int away_half_time = f.away_half_time;
  ASSERT_EQ(home_half_time, e->team_stats[0].goals);
  ASSERT_EQ(away_half_time, e->team_stats[1].goals);
  ASSERT_GE(home_half_time, 2);
  ASSERT_GE(away_half_time, 1);
  e->play(30);  // into the second half
  const int minute = e->clock / TICKS_PER_MINUTE;
  ASSERT_GT(minute, 45);
  const int home_reached = e->team_stats[0].goals;
  const int away_reached = e->team_stats[1].goals;
  e->mode = MATCH_MODE_QUICK;
  EXPECT_EQ(e->play(-1), PLAY_OVER);
  EXPECT_EQ(e->clock, 90);
  EXPECT_EQ(f.home_half_time, home_half_time);
  EXPECT_EQ(f.away_half_time, away_half_time);
  EXPECT_GE(f.home_goals, home_reached);
  EXPECT_GE(f.away_goals, away_reached);
}

constexpr uint8_t AWAY_GOALS = CUP_OUTCOME_AWAY_GOALS;
constexpr uint8_t PENALTIES = FIXTURE_OUTCOME_PENALTIES;
constexpr uint8_t SHOOT_OUT = FIXTURE_OUTCOME_SHOOT_OUT;
constexpr uint8_t DECIDER = 0;  // no winner: a third match

// The cup's decision of the second leg `f` after a first leg `x`-`y` (the first leg's away side
// scored x); the winner's outcome code goes into `code` (DECIDER when none).
int decide(CUP& cup, FIXTURE f, uint8_t x, uint8_t y, uint8_t& code) {
  CUP_TIE tie{};
  std::memset(tie.scores, FIXTURE_NOT_PLAYED, sizeof tie.scores);
  tie.scores[0][0] = y;
  tie.scores[0][1] = x;
  tie.first_leg_done = 1;
  cup_scores_of(f, tie.scores[1]);
  f.home_outcome = f.away_outcome = 0;
  const int result = cup.decide_tie(&tie, &f);
  code = result == CUP_HOME_WINS ? f.home_outcome : result == CUP_AWAY_WINS ? f.away_outcome : DECIDER;
  return result;
}

// Each rule combination on a tie level on aggregate at 0-0 with the away goals apart (the home
// side scored one away in the first leg, 1-1) or even (0-0). When the last minute stays goalless
// the tie goes to extra time, or ends at full time with the outcome named.
TEST_F(QuickMatchTest, TheEngineAndTheCupAgreeWhenATieIsDecided) {
  struct Case {
    const char* name;
    uint16_t rules;
    uint8_t x, y;
    bool extra_time;
    uint8_t at_full_time;  // the winner's code when there is no extra time
  };
  const Case cases[] = {
      {"penalties, away goals apart", 0x1, 1, 1, false, AWAY_GOALS},
      {"penalties, away goals even", 0x1, 0, 0, false, PENALTIES},
      {"35-yard shoot-out, away goals even", 0x20, 0, 0, false, SHOOT_OUT},
      {"nothing, away goals apart", 0x0, 1, 1, false, AWAY_GOALS},
      {"nothing, away goals even", 0x0, 0, 0, false, DECIDER},
      {"no away goals, penalties", 0x5, 1, 1, false, PENALTIES},
      {"away goals after extra time without it", 0x4001, 1, 1, false, PENALTIES},
      {"extra time, away goals apart", 0x3, 1, 1, false, AWAY_GOALS},
      {"extra time, away goals even", 0x3, 0, 0, true, 0},
      {"extra time, 35 yards", 0x22, 0, 0, true, 0},
      {"extra time, no away goals", 0x7, 1, 1, true, 0},
      {"extra time, away goals after it", 0x4003, 1, 1, true, 0},
      {"extra time, away goals after it, even", 0x4003, 0, 0, true, 0},
      {"golden goal, away goals apart", 0x83, 1, 1, false, AWAY_GOALS},
      {"golden goal, away goals even", 0x83, 0, 0, true, 0},
      {"extra time without a shoot-out", 0x2, 0, 0, true, 0},
      {"golden goal without extra time", 0x81, 0, 0, false, PENALTIES},
  };
  CUP cup;
  int reached[2] = {0, 0};  // goalless last minutes seen per mode
  for (const Case& c : cases) {
    for (uint8_t mode : {MATCH_MODE_FULL, MATCH_MODE_QUICK}) {
      for (int seed = 0; seed < 12; ++seed) {
        SCOPED_TRACE(std::string(c.name) + (mode == MATCH_MODE_FULL ? ", full" : ", quick") + ", seed " +
                     std::to_string(seed));
        const FIXTURE f = play_second_leg(c.rules, c.x, c.y, mode, 100 + seed);
        uint8_t code = 0;
        const int result = decide(cup, f, c.x, c.y, code);
        EXPECT_TRUE(message_box_log().empty());
        message_box_log().clear();
        const bool extra_time = f.home_extra_time != FIXTURE_NOT_PLAYED;
        const bool shoot_out = f.home_penalties != FIXTURE_NOT_PLAYED;
        // A shoot-out is held exactly when the cup is decided by it.
        EXPECT_EQ(shoot_out, code == PENALTIES || code == SHOOT_OUT);
        if (c.rules & FIXTURE_RULES_SHOOT_OUT) {
          EXPECT_NE(result, CUP_NEEDS_DECIDER);
        }
        // Extra time is played exactly when the full-time scores leave the cup undecided.
        FIXTURE at_full_time = f;
        at_full_time.home_extra_time = at_full_time.away_extra_time = FIXTURE_NOT_PLAYED;
        at_full_time.home_penalties = at_full_time.away_penalties = FIXTURE_NOT_PLAYED;
        at_full_time.rules = static_cast<uint16_t>(c.rules & ~FIXTURE_RULES_SHOOT_OUT);
        uint8_t unused = 0;
        const bool open_at_full_time = decide(cup, at_full_time, c.x, c.y, unused) == CUP_NEEDS_DECIDER;
        EXPECT_EQ(extra_time, (c.rules & FIXTURE_RULE_EXTRA_TIME) && open_at_full_time);
        if (f.home_goals != 0 || f.away_goals != 0) continue;
        ++reached[mode == MATCH_MODE_FULL ? 0 : 1];
        EXPECT_EQ(extra_time, c.extra_time);
        if (!c.extra_time) {
          EXPECT_EQ(code, c.at_full_time);
        }
      }
    }
  }
  const int per_mode = static_cast<int>(std::size(cases)) * 12;
  EXPECT_GT(reached[0], per_mode * 3 / 4);
  EXPECT_GT(reached[1], per_mode * 3 / 4);
}

}  // namespace
