// Shoot-outs step by step with scripted kicks: when each kind ends (early, after five each, in
// sudden death) and which events it raises, the takers' order and repeats, a human side's stored
// order, the 35-yard start, and the result written into the fixture with the handler's display
// mode restored.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "code/comp/fixture.h"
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

// Each side's kicks in order: 'g' scored, 'm' missed; the kick's mode and the taker's zone.
struct SCRIPT {
  std::string kicks[MATCH_SIDES];
  int taken[MATCH_SIDES] = {};
  std::vector<int> modes;
  std::vector<std::pair<int, int>> zones;
};
SCRIPT* script = nullptr;

void scripted_kick(MATCH_PLAYER* taker, int, int, int, int mode, int) {
  SCRIPT& s = *script;
  KZ3_MATCH_ENGINE& e = *taker->engine;
  const int side = taker->side;
  const std::string& kicks = s.kicks[side];
  const size_t n = static_cast<size_t>(s.taken[side]++);
  if (n < kicks.size() && kicks[n] == 'g') ++e.team_stats[side].shootout_goals;
  s.modes.push_back(mode);
  s.zones.emplace_back(taker->zone_column, taker->zone_row);
  taker->lose_possession();
}

class MatchShootoutTest : public ::testing::Test, protected test::PitchSides {
 protected:
  MatchShootoutTest() {
    utils_seed_random(5);
    message_box_log().clear();
    line_up();
    script = &script_;
    match_services.shot_score = [](MATCH_PLAYER*, int*, int*) { return 0; };
    match_services.shoot = scripted_kick;
    handler_ = std::make_unique<MATCH_EVENT_HANDLER>(0);
    handler_->display_mode = 3;
    engine_->handler = handler_.get();
    fixture_.home_penalties = fixture_.away_penalties = FIXTURE_NOT_PLAYED;
  }
  ~MatchShootoutTest() override { script = nullptr; }

  // Plays the shoot-out of the kind to its end, the home side kicking first when asked.
  void play_out(int8_t due, bool home_first = false) {
    const int kind = due == SHOOT_OUT_LONG_DUE ? SHOOTOUT_LONG : SHOOTOUT_PENALTIES;
    engine_->shootout_state = due;
    engine_->shootout_step(kind);
    if (home_first) engine_->shootout_next_side = HOME;
    for (int steps = 0; engine_->shootout_state != 0 && steps < 200; ++steps) engine_->shootout_step(kind);
  }
  void kicks(const char* home, const char* away) {
    for (int side = 0; side < MATCH_SIDES; ++side) {
      engine_->team_stats[side].shootout_goals = 0;
      script_.taken[side] = 0;
    }
    script_.kicks[HOME] = home;
    script_.kicks[AWAY] = away;
    handler_->list_count = 0;
  }
  int count(int id) const {
    int n = 0;
    for (int i = 0; i < handler_->list_count; ++i) n += handler_->list[i].id == id;
    return n;
  }

  test::ScopedEvents events_{test::events_file(test::all_events_recorded())};
  std::unique_ptr<MATCH_EVENT_HANDLER> handler_;
  SCRIPT script_;
};

TEST_F(MatchShootoutTest, EndsAsSoonAsOneSideCannotBeCaughtAndGoesToSuddenDeathWhenLevel) {
  struct Case {
    const char* name;
    const char* home;
    const char* away;
    int kicks_each;  // kicks taken by each side (the one kicking first may have one more)
    int home_goals, away_goals;
    bool sudden_death;
  };
  const Case cases[] = {
      {"three-nil after three each", "ggg", "mmm", 3, 3, 0, false},
      {"level after four, the home fifth missed and the away fifth scored", "ggggm", "ggggg", 5, 4, 5, false},
      {"level after five, decided in the sixth round", "ggggmg", "ggggmm", 6, 5, 4, true},
      {"every kick missed until the eighth round", "mmmmmmmg", "mmmmmmmm", 8, 1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kicks(c.home, c.away);
    play_out(SHOOT_OUT_PENALTIES_DUE);
    EXPECT_EQ(engine_->shootout_state, 0);
    EXPECT_EQ(fixture_.home_penalties, c.home_goals);
    EXPECT_EQ(fixture_.away_penalties, c.away_goals);
    EXPECT_NEAR(engine_->shootout_kicks_taken[HOME], c.kicks_each, 1);
    EXPECT_NEAR(engine_->shootout_kicks_taken[AWAY], c.kicks_each, 1);
    EXPECT_EQ(engine_->shootout_sudden_death != 0, c.sudden_death);
    EXPECT_EQ(count(8196), 1);
    EXPECT_EQ(handler_->display_mode, 3);
    for (int mode : script_.modes) EXPECT_EQ(mode, 4);
  }
}

// Before a kick outside sudden death: 8197 when the side must score to stay in, 8198 when a goal
// wins it; neither once sudden death has begun (the home side kicks first).
TEST_F(MatchShootoutTest, PressureEventsOnlyOutsideSuddenDeath) {
  struct Case {
    const char* home;
    const char* away;
    int must_score, would_win;
  };
  const Case cases[] = {
      {"ggggm", "ggggg", 0, 1},    // the away fifth wins it
      {"gggmg", "ggggg", 1, 1},    // the home fifth must go in, then the away fifth wins it
      {"gggggm", "gggggg", 1, 0},  // the away fifth must go in; the sixth would win, unannounced
      {"ggg", "mmm", 1, 0},        // the away third must go in after three home goals
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.home) + " " + c.away);
    kicks(c.home, c.away);
    play_out(SHOOT_OUT_PENALTIES_DUE, true);
    EXPECT_EQ(count(8197), c.must_score);
    EXPECT_EQ(count(8198), c.would_win);
  }
}

TEST_F(MatchShootoutTest, EveryShootoutEventIsShownWhileItRunsAndTheModeComesBackAfter) {
  kicks("ggg", "mmm");
  engine_->shootout_state = SHOOT_OUT_PENALTIES_DUE;
  engine_->shootout_step(SHOOTOUT_PENALTIES);
  EXPECT_EQ(handler_->display_mode, 0);
  EXPECT_EQ(engine_->shootout_saved_mode, 3);
  EXPECT_EQ(engine_->shootout_state, 5);
  for (int steps = 0; engine_->shootout_state != 0 && steps < 20; ++steps) engine_->shootout_step(SHOOTOUT_PENALTIES);
  EXPECT_EQ(handler_->display_mode, 3);
}

// Every side has eleven takers; with fewer players able to kick the order repeats them.
TEST_F(MatchShootoutTest, TakersRepeatWhenFewerThanElevenCanKick) {
  for (int slot = 7; slot < 11; ++slot) {
    engine_->remove_player_from_pitch(player(AWAY, slot), 0);
    player(AWAY, slot).formation_slot = SLOT_SENT_OFF;
  }
  engine_->choose_shootout_takers();
  for (int side = 0; side < MATCH_SIDES; ++side) {
    SCOPED_TRACE(side);
    int times[MATCH_SQUAD] = {};
    for (int n = 0; n < 11; ++n) {
      const int8_t taker = engine_->shootout_takers[side][n];
      ASSERT_GE(taker, 0);
      ASSERT_TRUE(player(side, taker).on_pitch());
      ++times[taker];
    }
    for (int i = 0; i < MATCH_SQUAD; ++i) EXPECT_LE(times[i], side == HOME ? 1 : 2) << i;
  }
  // The first seven away takers are seven different players.
  int seen[MATCH_SQUAD] = {};
  for (int n = 0; n < 7; ++n) EXPECT_EQ(++seen[engine_->shootout_takers[AWAY][n]], 1);
}

// A human side's stored order stands for a player on the pitch; a place naming nobody (255), a
// substitute or a player sent off falls back to the computer's choice.
TEST_F(MatchShootoutTest, AStoredTakerMustBeOnThePitch) {
  static int stored = 0;
  match_services.shootout_taker_slot = [](const CLUB*, int, bool) { return stored; };
  player(HOME, 6).formation_slot = SLOT_SENT_OFF;
  struct Case {
    int slot;
    bool used;
  };
  const Case cases[] = {{3, true}, {0, true}, {255, false}, {15, false}, {6, false}, {-1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    stored = c.slot;
    MATCH_PLAYER* taker = engine_->stored_shootout_taker(HOME, 0);
    EXPECT_EQ(taker != nullptr, c.used);
    if (taker) {
      EXPECT_EQ(taker->squad_index, c.slot);
    }
  }
}

// The 35-yard kick: the away side kicks first from row 4 towards row 0, the home side from row 7;
// the goalkeeper stands on his line and everybody else waits in a corner.
TEST_F(MatchShootoutTest, ALongKickStartsThirtyFiveYardsOutWithThePitchCleared) {
  match_services.on_ball_decision = [](MATCH_PLAYER*, int) { return 1; };
  match_services.move_without_team_ball = [](MATCH_PLAYER*) {};
  kicks("g", "g");
  engine_->shootout_state = SHOOT_OUT_LONG_DUE;
  engine_->shootout_step(SHOOTOUT_LONG);
  EXPECT_EQ(engine_->shootout_next_side, AWAY);
  for (int side : {AWAY, HOME}) {
    SCOPED_TRACE(side);
    engine_->shootout_step(SHOOTOUT_LONG);
    ASSERT_FALSE(script_.zones.empty());
    const auto [column, row] = script_.zones.back();
    EXPECT_EQ(row, side == HOME ? 7 : 4);
    EXPECT_LE(std::abs(column - 4), 1);
    EXPECT_EQ(script_.modes.back(), 4);
    const MATCH_PLAYER* keeper = engine_->goalkeeper[other_side(side)];
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(keeper->zone_column, 4);
    EXPECT_EQ(keeper->zone_row, side == HOME ? 11 : 0);
    const int corner_column = side == HOME ? 0 : 8;
    const int corner_row = side == HOME ? 0 : 11;
    for (int s = 0; s < MATCH_SIDES; ++s) {
      for (const MATCH_PLAYER& p : engine_->players[s]) {
        if (!p.on_pitch() || &p == keeper || (s == side && p.squad_index == engine_->shootout_takers[s][0])) continue;
        EXPECT_EQ(p.zone_column, corner_column);
        EXPECT_EQ(p.zone_row, corner_row);
      }
    }
  }
  EXPECT_EQ(test::zone_lists_fault(*engine_, false), "");
}

}  // namespace
