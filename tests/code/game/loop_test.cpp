// The time-slot loop on the fixture calendar's small world: match play through the stand-in match
// day, each slot processed once, the weekly stop, the run-in, the weekly club passes and the
// transfer-system change.
#include <gtest/gtest.h>

#include <vector>

#include "code/comp/comp_table.h"
#include "code/comp/fix_man.h"
#include "code/database/database_load.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/game/game.h"
#include "code/game/hooks.h"
#include "code/game/loop.h"
#include "code/game/steps.h"
#include "code/game/human_stop.h"
#include "code/match_day/match_day_stand_in.h"
#include "code/match_stats/match_record.h"
#include "code/database/staff_runtime.h"
#include "framework/game_entry.h"
#include "framework/utils.h"
#include "tests/code/comp/fixture_world.h"
#include "tests/support/test_env.h"

namespace {

using test::ENGLAND;
using test::FixtureWorld;

// England's league, counting what the loop asks of it.
class CountingComp : public COMP {
 public:
  explicit CountingComp(CLUB_COMP* record) {
    comp_record = record;
    kind = COMP_KIND_LEAGUE;
  }
  bool process_day(const DATE&, int flag) override {
    ++days[flag ? 1 : 0];
    return true;
  }
  int process_fixture(FIXTURE* fixture, MATCH_RECORD* match) override {
    results.push_back(*fixture);
    attendance = match->attendance;
    mode = match->mode;
    return 1;
  }
  int days[2] = {0, 0};
  std::vector<FIXTURE> results;
  int32_t attendance = -1;
  uint8_t mode = 0;
};

int evenings = 0;
int monitors = 0;
int status_screens = 0;
std::vector<int> change_news;

class LoopWorld {
 public:
  LoopWorld() : league(FixtureWorld::comp(ENGLAND)) {
    comp_table_set(ENGLAND, &league);
    fixture_calendar = new FIX_MAN(2001, nullptr, true);
    club_runtime_allocate(db_club_count);
    evenings = monitors = status_screens = 0;
    change_news.clear();
    game_day_steps.notes_daily_reminders = [] { ++evenings; };
    game_day_steps.news_transfer_system_change = [](int in_force) { change_news.push_back(in_force); };
    human_stop_queries.free_disk_mb = [] { return 1000; };
    human_stop_queries.available_memory_mb = [] { return 1000; };
    human_stop_queries.left_click = [] { return false; };
    human_stop_queries.monitor = [] { ++monitors; };
    human_stop_queries.open_manager_status = [] { ++status_screens; };
    last_processed_date = DATE();
    last_processed_slot = 0;
    time_of_day = 0;
    utils_seed_random(11);
  }
  ~LoopWorld() {
    delete fixture_calendar;
    fixture_calendar = nullptr;
    club_runtime_free();
    game_day_steps_reset();
    human_stop_queries_reset();
    game_hooks_reset();
    time_of_day = 0;
  }
  // A league fixture between England's first two clubs on the date in the slot.
  FIXTURE add_fixture(int day_of_month, int month, uint8_t slot, uint16_t rules = 0) {
    FIXTURE f = test::make_fixture(ENGLAND, FixtureWorld::club(ENGLAND, 0), FixtureWorld::club(ENGLAND, 1),
                                   day_of_month, month, 2001, FIXTURE_TYPE_LEAGUE);
    f.time_slot = slot;
    f.rules = rules;
    EXPECT_EQ(fixture_calendar->store_fixture(f), 1);
    return f;
  }

  FixtureWorld world;
  CountingComp league;
};

void run_passes(GAME_LOOP_STATE& state, int passes) {
  for (int i = 0; i < passes; ++i) game_loop_pass(state);
}

TEST(GameLoop, PlaysEachSlotsFixturesAndProcessesEverySlotOnce) {
  LoopWorld w;
  FixtureWorld::club(ENGLAND, 0)->attendance = 23456;
  const FIXTURE afternoon = w.add_fixture(1, 0, 1);
  GAME_LOOP_STATE state;
  game_loop_begin(state);
  run_passes(state, 3);
  // One day: three match plays, one Evening.
  EXPECT_EQ(w.league.days[0], 3);
  EXPECT_EQ(w.league.days[1], 1);
  EXPECT_EQ(evenings, 1);
  ASSERT_EQ(w.league.results.size(), 1u);
  EXPECT_EQ(w.league.results[0].time_slot, 1);
  EXPECT_EQ(w.league.attendance, 23456);
  EXPECT_NE(w.league.mode, 0);  // quick
  // The stored fixture holds the result; the copy taken before does not match it any more.
  EXPECT_EQ(fixture_calendar->find_fixture(afternoon), nullptr);
  EXPECT_EQ(current_date, DATE::from_day_month_year(2, 0, 2001));
  EXPECT_EQ(time_of_day, 0);
  EXPECT_EQ(last_processed_date, DATE::from_day_month_year(1, 0, 2001));
  EXPECT_EQ(last_processed_slot, 2);
}

// The Evening a game was saved in is played again on loading (its matches and stop) but its
// processing is not run a second time; the next slot is processed as usual.
TEST(GameLoop, SavedEveningIsReplayedNotProcessedAgain) {
  LoopWorld w;
  w.add_fixture(1, 0, 2);
  time_of_day = 2;
  last_processed_date = current_date;
  last_processed_slot = 2;
  GAME_LOOP_STATE state;
  game_loop_begin(state);
  game_loop_pass(state);
  EXPECT_FALSE(state.processed);
  EXPECT_EQ(w.league.days[0], 1);
  EXPECT_EQ(w.league.days[1], 0);
  EXPECT_EQ(evenings, 0);
  EXPECT_EQ(state.fixtures_played, 1);
  game_loop_pass(state);
  EXPECT_TRUE(state.processed);
  EXPECT_EQ(last_processed_date, DATE::from_day_month_year(2, 0, 2001));
  EXPECT_EQ(last_processed_slot, 0);
}

// Without human managers the first slot is a weekly stop (the manager status screen), then the
// game runs a week before the next.
TEST(GameLoop, FirstSlotStopsThenOnceAWeek) {
  LoopWorld w;
  GAME_LOOP_STATE state;
  game_loop_begin(state);
  run_passes(state, 7 * 3);
  EXPECT_EQ(monitors, 1);
  EXPECT_EQ(status_screens, 1);
  game_loop_pass(state);
  EXPECT_EQ(monitors, 2);
  EXPECT_EQ(state.next_stop_date, DATE::from_day_month_year(15, 0, 2001));
}

// A stop replaced by the headless run's own ends the run when it says so, after the slot moved on.
TEST(GameLoop, ReplacedStopEndsTheRun) {
  LoopWorld w;
  GAME_LOOP_STATE state;
  game_loop_begin(state);
  EXPECT_TRUE(game_loop_pass(state, [](GAME_LOOP_STATE&) { return true; }));
  EXPECT_FALSE(game_loop_pass(state, [](GAME_LOOP_STATE&) { return false; }));
  EXPECT_EQ(monitors, 0);
  EXPECT_EQ(time_of_day, 2);
}

TEST(GameLoop, RunInEndsOnTheStartDayWithTheDayBeforeProcessed) {
  struct Case {
    DATE from, to;
    int32_t total;
  };
  const Case cases[] = {
      {DATE::from_day_month_year(1, 0, 2001), DATE::from_day_month_year(14, 6, 2001), 194},
      {DATE::from_day_of_year(300, 2001), DATE::from_day_of_year(10, 2002), 75},
      {DATE::from_day_of_year(5, 2004), DATE::from_day_of_year(5, 2004), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(run_in_total_days(c.from, c.to), c.total);

  LoopWorld w;
  w.add_fixture(3, 0, 1);
  const DATE saved_start = game_start_date;
  game_start_date = DATE::from_day_month_year(10, 0, 2001);
  setup_new_game_days();
  EXPECT_EQ(current_date, game_start_date);
  EXPECT_EQ(time_of_day, 0);
  EXPECT_EQ(last_processed_date, DATE::from_day_month_year(9, 0, 2001));
  EXPECT_EQ(last_processed_slot, 2);
  EXPECT_EQ(w.league.results.size(), 1u);
  EXPECT_EQ(w.league.days[0], 27);
  EXPECT_EQ(w.league.days[1], 9);
  game_start_date = saved_start;
}

TEST(GameLoop, TransferSystemNewsComes25DaysAheadAndTheChangeAfterItsDate) {
  LoopWorld w;
  const DATE saved = transfer_system_change;
  transfer_system_change = DATE::from_day_month_year(31, 7, 2001);
  transfer_system_change_enabled = 1;
  transfer_system_change_in_force = 0;
  contract_years_limit = 10;
  const int days[] = {5, 6, 7, 30, 31, 32, 33};  // of August; 6 August is 25 days before
  for (int day : days) {
    const DATE date = day <= 31 ? DATE::from_day_month_year(day, 7, 2001) : DATE::from_day_month_year(day - 31, 8, 2001);
    transfer_system_change_step(date);
  }
  EXPECT_EQ(change_news, (std::vector<int>{0, 1}));
  EXPECT_EQ(transfer_system_change_in_force, 1);
  EXPECT_EQ(contract_years_limit, 5);
  transfer_system_change = saved;
  transfer_system_change_in_force = 0;
  contract_years_limit = 10;
}

TEST(ClubPasses, ReputationFollowsThePlaceAgainstTheExpectedOne) {
  struct Case {
    int games, current, expected;
    bool settled;
    int reputation;
  };
  // 20 teams: v = 400 - g x 300 / 38, at least 100.
  const Case cases[] = {
      {6, 1, 10, false, 5000},    // six games or fewer: unchanged
      {10, 5, 5, false, 5000},    // where it was expected: unchanged
      {10, 1, 10, true, 5000},    // the season's places are settled: unchanged
      {10, 1, 10, false, 5007},   // 9 places better, v = 321.05...: 5000 x (1 + 9 / 6421.05)
      {10, 10, 1, false, 4992},   // 9 places worse (truncated toward zero)
      {38, 20, 1, false, 4952},   // late in the season v is held at 100
  };
  for (const Case& c : cases) {
    CLUB_STANDING s;
    s.team_count = 20;
    s.games_played = c.games;
    s.current_place = c.current;
    s.expected_place = c.expected;
    s.season_settled = c.settled;
    EXPECT_EQ(club_reputation_after(5000, s), c.reputation) << c.games << " " << c.current;
  }
}

TEST(ClubPasses, PerformanceIsScaledAndHeldNearTheTop) {
  struct Case {
    int teams, games, current, expected;
    bool promotion;
    int reputation, division_reputation, performance;
  };
  const Case cases[] = {
      {20, 8, 10, 1, false, 3000, 5, 0},     // eight games or fewer: 0
      {20, 9, 12, 2, false, 3000, 5, -11},   // w = 22 / 20
      {20, 9, 2, 12, false, 3000, 5, 11},
      {4, 9, 2, 1, false, 3000, 5, -1},      // second place: -5.5 held at -1
      {4, 9, 3, 1, false, 3000, 5, -11},
      {4, 9, 3, 1, true, 3000, 5, -1},       // third in a league with promotion
      {20, 9, 12, 2, false, 8000, 10, -25},  // a big club in a small league: ((3000 + 3000) x 0.0002 + 1) x 1.1^1.5
      {0, 9, 3, 1, false, 3000, 5, -2},      // no team count: w = 1
  };
  for (const Case& c : cases) {
    CLUB_STANDING s;
    s.team_count = c.teams;
    s.games_played = c.games;
    s.current_place = c.current;
    s.expected_place = c.expected;
    EXPECT_EQ(club_performance(s, c.reputation, c.division_reputation, c.promotion), c.performance)
        << c.current << " " << c.reputation;
  }
}

TEST(ClubPasses, StandingPassWritesTheRunTimeRecordsOfRunningClubs) {
  LoopWorld w;
  game_day_steps.club_league_standing = [](const CLUB* club, CLUB_STANDING* s) {
    s->team_count = 4;
    s->games_played = 12;
    s->current_place = club->id == 0 ? 4 : 1;
    s->expected_place = club->id == 0 ? 1 : 4;
    s->winning_run = 3;
    return true;
  };
  game_day_steps.club_unsettled_players = [](CLUB*, int performance, int winning, int) {
    return performance < 0 ? winning : 0;
  };
  comp_table_set(test::WALES, nullptr);
  club_standing_pass();
  // England's league runs: w = 22 / 4.
  EXPECT_EQ(club_runtime_of(0)->performance, -16);
  EXPECT_EQ(club_runtime_of(0)->unsettled_count, 3);
  EXPECT_EQ(club_runtime_of(1)->performance, 16);
  // Wales' league has no object here, and its clubs are below 4,500 reputation: untouched.
  EXPECT_EQ(club_runtime_of(4)->performance, 0);
  EXPECT_EQ(club_runtime_of(4)->continental_place, -1);
}

TEST(ClubPasses, ComputerClubsPlanDailyInSelectedTopDivisionsElseOneDayInSeven) {
  LoopWorld w;
  CLUB* english = FixtureWorld::club(ENGLAND, 1);  // id 1, selected nation
  CLUB* scottish = FixtureWorld::club(test::SCOTLAND, 2);  // id 34, not selected
  EXPECT_TRUE(club_plans_transfers_today(english, 0));
  EXPECT_TRUE(club_plans_transfers_today(english, 1));
  scottish->reputation = 6251;
  EXPECT_TRUE(club_plans_transfers_today(scottish, 0));
  scottish->reputation = 6250;
  EXPECT_TRUE(club_plans_transfers_today(scottish, 1));  // 1 + 34 = 35
  EXPECT_FALSE(club_plans_transfers_today(scottish, 0));
}

// The stand-in match day never leaves a tie level when the rule word asks for a winner, adds the
// match to a tie's aggregate, and plays the same results from the same seed.
TEST(StandInMatchDay, DecidesTiesAndKeepsAggregates) {
  FIXTURE base;
  base.home_goals = base.away_goals = FIXTURE_NOT_PLAYED;
  MATCH_RECORD record;
  utils_seed_random(5);
  int shoot_outs = 0;
  for (int i = 0; i < 300; ++i) {
    FIXTURE f = base;
    f.rules = 0x0003;  // extra time, then penalties
    match_day_stand_in_result(f, record);
    const bool extra = f.home_extra_time != FIXTURE_NOT_PLAYED;
    const int home = extra ? f.home_extra_time : f.home_goals, away = extra ? f.away_extra_time : f.away_goals;
    if (home == away) {
      ++shoot_outs;
      ASSERT_NE(f.home_penalties, f.away_penalties);
      EXPECT_EQ((f.home_penalties > f.away_penalties ? f.home_outcome : f.away_outcome), 4);
    }
    EXPECT_LE(f.home_half_time, f.home_goals);
    EXPECT_EQ(test::copy_of(record.length_minutes), extra ? 120 : 90);
  }
  EXPECT_GT(shoot_outs, 0);

  FIXTURE leg = base;
  leg.home_aggregate = 2;
  leg.away_aggregate = 1;
  match_day_stand_in_result(leg, record);
  EXPECT_EQ(leg.home_aggregate, 2 + leg.home_goals);
  EXPECT_EQ(leg.away_aggregate, 1 + leg.away_goals);

  auto results = [&] {
    utils_seed_random(9);
    std::vector<int> goals;
    for (int i = 0; i < 20; ++i) {
      FIXTURE f = base;
      match_day_stand_in_result(f, record);
      goals.push_back(f.home_goals * 100 + f.away_goals);
    }
    return goals;
  };
  EXPECT_EQ(results(), results());
}

}  // namespace
