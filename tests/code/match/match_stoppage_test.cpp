// A stoppage's turn for the match managers: the stances turned into instructions with their
// commentary, the quiet spell after an announced change, players pushed forward, time wasting,
// the added time announced once a half, a tired player noticed, and the touchline reactions of a
// watched match.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <utility>

#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/match/match_named_people.h"
#include "code/match/match_services.h"
#include "framework/message_box.h"
#include "framework/utils.h"
#include "tests/code/match/event_fixture.h"
#include "tests/code/match/pitch_sides.h"
#include "tests/support/test_env.h"

namespace {

constexpr int HOME = 0;
constexpr int AWAY = 1;
// A restart kind that places nobody, to look at the managers' turn alone.
constexpr int8_t NOTHING_TO_PLACE = 1;
constexpr uint32_t MENTALITY = 0x38000;
constexpr uint32_t COUNTER = 0x1800;
constexpr uint32_t MEN_BEHIND = 0x6000;
constexpr uint64_t PUSH_GROUP = 0xC00000;

using EVENTS = std::set<std::pair<int, int>>;  // (id, side)

class MatchStoppageTest : public ::testing::Test, protected test::PitchSides {
 protected:
  MatchStoppageTest() {
    utils_seed_random(9);
    message_box_log().clear();
    line_up();
    handler_ = std::make_unique<MATCH_EVENT_HANDLER>(0);
    engine_->handler = handler_.get();
    for (int side = 0; side < MATCH_SIDES; ++side) engine_->managers[side].working_formation = &engine_->formations[side];
  }

  EVENTS raised() const {
    EVENTS out;
    for (int i = 0; i < handler_->list_count; ++i) out.emplace(handler_->list[i].id, handler_->list[i].side);
    return out;
  }
  int count(int id) const {
    int n = 0;
    for (int i = 0; i < handler_->list_count; ++i) n += handler_->list[i].id == id;
    return n;
  }
  void forget_events() {
    handler_->list_count = 0;
    std::memset(engine_->event_raised, 0, sizeof engine_->event_raised);
  }

  test::ScopedEvents events_{test::events_file(test::all_events_recorded())};
  std::unique_ptr<MATCH_EVENT_HANDLER> handler_;
};

// The instructions and the commentary of each stance, with and without the manager's own data.
TEST_F(MatchStoppageTest, EachStanceSetsItsInstructionsAndAnnouncesItself) {
  struct Case {
    const char* name;
    int stance, previous;
    int16_t clock;
    bool announce;
    int attacking, directness;  // -1: no manager's data
    bool scored, ahead, rigid;
    uint32_t mentality, counter, men_behind;
    int event;
    bool quiet_spell;  // the change starts the quiet spell
  };
  const Case cases[] = {
      {"all-out at kick-off", 1, -1, 0, true, -1, -1, false, false, false, 0x10000, 0x800, 0x2000, 8503, false},
      {"all-out in a rigid shape", 1, -1, 0, true, -1, -1, false, false, true, 0x20000, 0x800, 0x2000, 8503, false},
      {"balanced at kick-off says nothing", 2, -1, 1, true, -1, -1, false, false, false, 0x20000, 0x800, 0x2000, 0, false},
      {"cautious at kick-off", 3, -1, 0, true, -1, -1, false, false, false, 0x8000, 0x1000, 0x2000, 8502, false},
      {"protect at kick-off", 4, -1, 0, true, -1, -1, false, false, false, 0x8000, 0x800, 0x4000, 8501, false},
      {"ease off at kick-off", 5, -1, 0, true, -1, -1, false, false, false, 0x20000, 0x1000, 0x2000, 8508, true},
      {"all-out later", 1, 2, 300, true, -1, -1, false, false, false, 0x10000, 0x800, 0x2000, 8505, true},
      {"all-out later, in the quiet spell", 1, 2, 300, false, -1, -1, false, false, false, 0x10000, 0x800, 0x2000, 0, false},
      {"balanced after protecting, even in the quiet spell", 2, 4, 300, false, -1, -1, false, false, false, 0x20000, 0x800,
       0x2000, 8504, false},
      {"balanced after all-out", 2, 1, 300, true, -1, -1, false, false, false, 0x20000, 0x800, 0x2000, 8506, true},
      {"cautious after balanced, ahead", 3, 2, 300, true, -1, -1, true, true, false, 0x8000, 0x1000, 0x2000, 8507, true},
      {"protect after all-out, not ahead", 4, 1, 300, true, -1, -1, false, false, false, 0x8000, 0x800, 0x4000, 8509, true},
      {"cautious after ease off says nothing", 3, 5, 300, true, -1, -1, false, false, false, 0x8000, 0x1000, 0x2000, 0, false},
      {"an attacking manager's balance", 2, 1, 300, false, 19, 10, true, true, false, 0x10000, 0x800, 0x2000, 0, false},
      {"an attacking manager in a rigid shape", 2, 1, 300, false, 19, 10, true, true, true, 0x20000, 0x800, 0x2000, 0, false},
      {"a defensive manager who has scored counters", 2, 1, 300, false, 4, 5, true, true, false, 0x8000, 0x1000, 0x2000, 0,
       false},
      {"an attacking manager stays normal when cautious", 3, 2, 300, false, 17, 12, false, false, false, 0x20000, 0x800,
       0x2000, 0, false},
      {"an attacking manager protects normally", 4, 2, 300, false, 19, 15, false, false, false, 0x20000, 0x800, 0x4000, 0,
       false},
      {"ease off by a moderate manager", 5, 2, 300, false, 14, 12, true, true, false, 0x20000, 0x1000, 0x2000, 0, false},
      {"ease off by a cautious manager", 5, 2, 300, false, 10, 13, true, true, false, 0x8000, 0x800, 0x2000, 0, false},
  };
  NON_PLAYER record{};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    forget_events();
    MATCH_MANAGER& m = engine_->managers[HOME];
    record.attacking = static_cast<uint8_t>(c.attacking);
    record.directness = static_cast<uint8_t>(c.directness);
    m.manager_record = c.attacking < 0 ? nullptr : &record;
    std::strcpy(engine_->formations[HOME].name, c.rigid ? "3-5-2 Attacking" : "4-4-2");
    engine_->manager_values[HOME] = 0.5f;
    engine_->team_stats[HOME].goals = c.scored ? 1 : 0;
    engine_->team_stats[AWAY].goals = c.ahead ? 0 : 1;
    engine_->clock = c.clock;
    engine_->last_instruction_tick[HOME] = 7;
    engine_->team_approach[HOME] = static_cast<int8_t>(c.stance);
    engine_->change_tactics(HOME, c.previous, c.announce);
    const uint32_t word = engine_->formations[HOME].team_instructions;
    EXPECT_EQ(word & MENTALITY, c.mentality);
    EXPECT_EQ(word & COUNTER, c.counter);
    EXPECT_EQ(word & MEN_BEHIND, c.men_behind);
    const EVENTS expected = c.event ? EVENTS{{c.event, HOME}} : EVENTS{};
    EXPECT_EQ(raised(), expected);
    EXPECT_EQ(engine_->last_instruction_tick[HOME], c.quiet_spell ? c.clock : 7);
    if (c.stance != 1) {
      for (int slot = 0; slot < 11; ++slot)
        EXPECT_EQ(engine_->formations[HOME].get_player_instructions(slot) & PUSH_GROUP, 0x400000u) << slot;
    }
  }
}

// All-out attack pushes forward the players whose finishing, creativity and movement with their
// condition clear the bar of their line: midfielders more readily than forwards, never a defender
// of the same figures or the goalkeeper.
TEST_F(MatchStoppageTest, AllOutAttackPushesForwardWhoeverClearsTheBarOfHisLine) {
  struct Case {
    const char* name;
    float condition;
    std::set<int> pushed;  // slots of the default 4-4-2: 0 keeper, 1-4 defence, 5-7 and 10 midfield, 8-9 attack
  };
  const Case cases[] = {
      {"tired", 5000.0f, {}},
      {"fresh", 7000.0f, {5, 6, 7, 10}},
      {"fresher", 8300.0f, {5, 6, 7, 8, 9, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine_->formations[HOME] = FORMATION();
    for (int slot = 0; slot < 11; ++slot) {
      MATCH_PLAYER& p = player(HOME, slot);
      p.player->creativity = p.player->off_the_ball = p.player->finishing = 20;
      p.condition = c.condition;
    }
    engine_->push_forward_attackers(HOME);
    std::set<int> pushed;
    for (int slot = 0; slot < 11; ++slot)
      if ((engine_->formations[HOME].get_player_instructions(slot) & PUSH_GROUP) == 0x800000u) pushed.insert(slot);
    EXPECT_EQ(pushed, c.pushed);
  }
}

// Two changes within 165 ticks: both apply their instructions, only the first is announced.
TEST_F(MatchStoppageTest, ASecondChangeInTheQuietSpellIsAppliedUnannounced) {
  engine_->restart = NOTHING_TO_PLACE;
  engine_->possession_side = 255;
  engine_->clock = 200;
  engine_->team_approach[HOME] = engine_->team_approach[AWAY] = 5;
  engine_->stoppage();  // both sides turn to the balanced stance that unmanaged sides take
  EXPECT_EQ(engine_->team_approach[HOME], 2);
  EXPECT_EQ(engine_->formations[HOME].team_instructions & MENTALITY, 0x20000u);
  EXPECT_EQ(count(8504), 2);
  engine_->last_instruction_tick[HOME] = 150;
  engine_->team_approach[HOME] = 1;
  engine_->formations[HOME].set_team_instruction(0x10000);
  forget_events();
  engine_->clock = 300;
  engine_->stoppage();
  EXPECT_EQ(engine_->formations[HOME].team_instructions & MENTALITY, 0x20000u);
  EXPECT_EQ(raised(), EVENTS{});
  EXPECT_EQ(engine_->last_instruction_tick[HOME], 150);
}

// The added time of each half is announced at the first stoppage in its last five minutes, with
// at least two minutes, and only once.
TEST_F(MatchStoppageTest, AddedTimeIsAnnouncedOnceAHalfWithAtLeastTwoMinutes) {
  struct Case {
    int16_t period_end;
    int minute;
    int8_t added;
    int value;  // 0: no announcement
  };
  const Case cases[] = {
      {FIRST_HALF_END, 39, 40, 0},  {FIRST_HALF_END, 40, 0, 2},  {FIRST_HALF_END, 45, 44, 4},
      {FIRST_HALF_END, 46, 44, 0},  {SECOND_HALF_END, 44, 33, 0}, {SECOND_HALF_END, 85, 33, 3},
      {SECOND_HALF_END, 90, 11, 2}, {EXTRA_FIRST_HALF_END, 88, 44, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.period_end << " minute " << c.minute);
    engine_->tactic_bytes[0] = engine_->tactic_bytes[1] = 0;
    for (int again = 0; again < 2; ++again) {
      forget_events();
      engine_->restart = RESTART_PENALTY;
      engine_->possession_side = 255;
      engine_->period_end = c.period_end;
      engine_->added_time = c.added;
      engine_->clock = static_cast<int16_t>(c.minute * TICKS_PER_MINUTE);
      engine_->announce_added_time(c.minute);
      const bool announced = count(8641) == 1;
      EXPECT_EQ(announced, c.value != 0 && again == 0);
      if (announced) {
        EXPECT_EQ(test::copy_of(handler_->list[0].value), c.value);
      }
    }
  }
}

// A side protecting a result that has the restart takes its time: the clock runs on up to 9 ticks
// with up to half of it added on; only an all-out attacking opponent loses his temper over it.
TEST_F(MatchStoppageTest, TimeWastingMovesTheClockAndAngersOnlyAnAllOutOpponent) {
  struct Case {
    int own, other;
    bool clock_moves, temper_changes;
  };
  const Case cases[] = {{3, 1, true, true}, {4, 2, true, false}, {2, 1, false, false}, {5, 1, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.own << " against " << c.other);
    bool moved = false;
    bool angered = false;
    for (int n = 0; n < 100; ++n) {
      engine_->team_approach[HOME] = static_cast<int8_t>(c.own);
      engine_->team_approach[AWAY] = static_cast<int8_t>(c.other);
      engine_->possession_side = HOME;
      engine_->clock = 500;
      engine_->added_time = 0;
      for (MATCH_PLAYER& p : engine_->players[AWAY]) p.temper = 40.0f;
      engine_->waste_time();
      const int g = engine_->clock - 500;
      ASSERT_GE(g, 0);
      ASSERT_LE(g, 9);
      ASSERT_LE(engine_->added_time * 2, g);
      moved |= g > 0;
      angered |= player(AWAY, 3).temper != 40.0f;
    }
    EXPECT_EQ(moved, c.clock_moves);
    EXPECT_EQ(angered, c.temper_changes);
  }
}

// After the hour a tired player (condition below 6750) who is not working now and then gets a
// remark, never anybody else; before it nobody does.
TEST_F(MatchStoppageTest, ATiredPlayerIsNoticedAfterTheHour) {
  player(AWAY, 6).condition = 6000.0f;
  player(AWAY, 6).tick_rolls.work_rate = 0;
  player(HOME, 4).condition = 6000.0f;  // tired, but still working
  for (int minute : {60, 61}) {
    forget_events();
    for (int n = 0; n < 60; ++n) engine_->notice_tired_player(minute);
    EXPECT_EQ(count(8655) > 0, minute > 60);
    for (int i = 0; i < handler_->list_count; ++i) {
      EXPECT_EQ(handler_->list[i].side, AWAY);
      EXPECT_EQ(handler_->list[i].player, 6);
    }
  }
}

// Touchline reactions in a watched match: nothing at a corner, a penalty or a free kick near the
// goal attacked; otherwise, with the home side behind, the remarks that the clubs, their nations,
// the managers under pressure and the calm home manager call for.
TEST_F(MatchStoppageTest, TouchlineReactionsFollowTheClubsTheirNationsAndTheManagers) {
  engine_->viewed = 1;
  engine_->team_stats[AWAY].goals = 1;
  STAFF& home_manager = world_.make_non_player(world_.person(40));
  engine_->managers[HOME].manager = &home_manager;
  struct Case {
    const char* name;
    int8_t restart;
    int ball_row;
    void (*arrange)(test::SmallWorld& w, KZ3_MATCH_ENGINE& e);
    EVENTS expected;
  };
  const Case cases[] = {
      {"nothing special", RESTART_THROW_IN, 5, [](test::SmallWorld&, KZ3_MATCH_ENGINE&) {}, {}},
      {"the calm home manager", RESTART_THROW_IN, 5,
       [](test::SmallWorld& w, KZ3_MATCH_ENGINE& e) {
         w.set_names(*e.managers[HOME].manager, "Osric", "Pendlebury", "");
       },
       {{8490, AWAY}}},
      {"the calm home manager, at a corner", RESTART_CORNER, 11,
       [](test::SmallWorld& w, KZ3_MATCH_ENGINE& e) {
         w.set_names(*e.managers[HOME].manager, "Osric", "Pendlebury", "");
       },
       {}},
      {"a named opposing club", RESTART_GOAL_KICK, 5,
       [](test::SmallWorld&, KZ3_MATCH_ENGINE&) { named_index::SUNDERLAND = 1; },
       {{8547, AWAY}}},
      {"a named opposing club, free kick near goal", RESTART_FREE_KICK, 10,
       [](test::SmallWorld&, KZ3_MATCH_ENGINE&) { named_index::SUNDERLAND = 1; },
       {}},
      {"an opposing nation of character 14", RESTART_THROW_IN, 5,
       [](test::SmallWorld&, KZ3_MATCH_ENGINE& e) { e.side_club(AWAY)->nation->national_character = 14; },
       {{8472, AWAY}}},
      {"a home manager under pressure", RESTART_THROW_IN, 5,
       [](test::SmallWorld&, KZ3_MATCH_ENGINE& e) {
         match_services.manager_under_pressure = [](const CLUB*) { return true; };
         e.side_club(HOME)->nation->main_language = 8;
       },
       {{8489, HOME}}},
      {"a manager under pressure, penalty", RESTART_PENALTY, 10,
       [](test::SmallWorld&, KZ3_MATCH_ENGINE& e) {
         match_services.manager_under_pressure = [](const CLUB*) { return true; };
         e.side_club(HOME)->nation->main_language = 8;
       },
       {}},
  };
  ASSERT_STREQ(CALM_HOME_MANAGER_NAME, "Osric Pendlebury");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world_.set_names(home_manager, "Nobody", "Special", "");
    named_index::SUNDERLAND = -1;
    match_services.manager_under_pressure = [](const CLUB*) { return false; };
    for (int side = 0; side < MATCH_SIDES; ++side) {
      engine_->side_club(side)->nation->national_character = 0;
      engine_->side_club(side)->nation->main_language = 1;
    }
    c.arrange(world_, *engine_);
    engine_->restart = c.restart;
    engine_->possession_side = HOME;
    engine_->ball_col = 4;
    engine_->ball_row = static_cast<int8_t>(c.ball_row);
    forget_events();
    EVENTS seen;
    for (int n = 0; n < 200; ++n) {
      engine_->touchline_reaction();
      for (const auto& e : raised()) seen.insert(e);
      forget_events();
    }
    EXPECT_EQ(seen, c.expected);
  }
}

}  // namespace
