// Fitness and condition: how a refresh divides the elapsed days of an injury and counts the days
// since the last, what screens are shown of it without a refresh, the condition's bounds, the load
// of a match and its daily decay, and a match record turned into loads and injuries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "code/comp/fixture.h"
#include "code/comp/key_nation.h"
#include "code/database/db_people_records.h"
#include "code/database/game_services.h"
#include "code/database/staff_runtime.h"
#include "code/fitness/injury_manager.h"
#include "code/fitness/injury_texts.h"
#include "code/fitness/injury_types.h"
#include "code/game/game.h"
#include "code/contracts/staff_contract.h"
#include "code/match/match_services.h"
#include "code/match_stats/match_record.h"
#include "code/people/people.h"
#include "code/people/people_services.h"
#include "code/screens/club/squad_list.h"
#include "code/screens/club/squad_view.h"
#include "code/screens/tactics/screen_data.h"
#include "code/screens/training/training_screens.h"
#include "code/training/training_schedule.h"
#include "framework/byte_list.h"
#include "framework/file_llist.h"
#include "framework/game_entry.h"
#include "framework/random_draw.h"
#include "tests/code/fitness/fitness_world.h"

namespace {

constexpr int BROKEN_LEG = 21;

class FitnessTest : public ::testing::Test {
 protected:
  // Gives the player an injury of the type dated today with the lengths given.
  INJURY_RECORD& injure(STAFF& p, int type, int days_out, int days_light) {
    const int32_t slot = injury_manager->add_injury(type, &p, INJURY_REQUEST{});
    EXPECT_GE(slot, 0);
    auto& injury = const_cast<INJURY_RECORD&>(*injury_manager->slot(slot));
    injury.date = current_date;
    injury.days_out = injury.full_countdown = static_cast<int16_t>(days_out);
    injury.days_light = injury.light_countdown = static_cast<int16_t>(days_light);
    return injury;
  }
  FITNESS_RECORD& record(const STAFF& p) { return *injury_manager->record(p.id); }
  static void move_days(int days) { current_date = current_date.add_days(static_cast<int16_t>(days)); }

  test::FitnessWorld world_;
};

// An injury of 30 days with light training from day 20, the record last brought up to date on
// the day of the injury (fitness 8000, match condition 5000, natural fitness 10, load 50).
TEST_F(FitnessTest, ARefreshDividesTheDaysByThePhasesOfTheInjury) {
  const struct {
    int day;
    int fitness;
    int condition;
    bool still_injured;
  } cases[] = {
      {10, 7314, 5000, true},   // 10 days out: 660 fitness lost before smoothing
      {25, 7906, 6187, true},   // 20 out, 5 recovering
      {35, 9536, 9750, false},  // 20 out, 10 recovering, 5 resting; the injury has ended
  };
  const DATE start = current_date;
  for (const auto& c : cases) {
    current_date = start;
    STAFF& p = world_.player(2, -1);
    injure(p, BROKEN_LEG, 30, 20);
    record(p).fitness = 8000;
    record(p).match_condition = 5000;
    move_days(c.day);
    injury_manager->refresh_player(&p);
    EXPECT_EQ(+record(p).fitness, c.fitness) << "day " << c.day;
    EXPECT_EQ(+record(p).match_condition, c.condition) << "day " << c.day;
    EXPECT_EQ(+record(p).current_injury >= 0, c.still_injured) << "day " << c.day;
    // Asked again the same day, nothing changes.
    injury_manager->refresh_player(&p);
    EXPECT_EQ(+record(p).fitness, c.fitness);
  }
}

// The question callers ask before passing over a query whose only effect would be the refresh.
TEST_F(FitnessTest, ARecordIsUpToDateFromItsFirstQueryOfTheDayUntilTheNextDay) {
  STAFF& p = world_.player(2, -1);
  injury_manager->refresh_player(&p);
  move_days(3);
  EXPECT_FALSE(injury_manager->up_to_date_today(&p));
  EXPECT_FALSE(staff_fitness_up_to_date(&p)) << "the game service asks the manager";
  injury_manager->get_condition(&p, false);
  EXPECT_TRUE(injury_manager->up_to_date_today(&p));
  EXPECT_TRUE(staff_fitness_up_to_date(&p));
  move_days(1);
  EXPECT_FALSE(staff_fitness_up_to_date(&p));
  // Nobody without a record to bring has anything to bring up to date.
  STAFF staff_member = p;
  staff_member.player = nullptr;
  EXPECT_TRUE(injury_manager->up_to_date_today(&staff_member));
  EXPECT_TRUE(injury_manager->up_to_date_today(nullptr));
  const auto service = game_services.fitness_up_to_date;
  game_services.fitness_up_to_date = nullptr;
  EXPECT_TRUE(staff_fitness_up_to_date(&p)) << "without the injuries there is no record";
  game_services.fitness_up_to_date = service;
}

TEST_F(FitnessTest, TheInjuryStateGoesFromOutToLightTrainingToFitOnItsDays) {
  STAFF& p = world_.player(2, -1);
  const int32_t slot = injury_manager->add_injury(BROKEN_LEG, &p, INJURY_REQUEST{});
  ASSERT_GE(slot, 0);
  const INJURY_RECORD injury = *injury_manager->slot(slot);
  const int light = injury.days_light, out = injury.days_out;
  ASSERT_GT(light, 0);
  ASSERT_LT(light, out);
  const DATE start = current_date;
  const struct {
    int day;
    int state;
  } days[] = {{0, 2}, {light - 1, 2}, {light, 1}, {out - 1, 1}, {out, 0}};
  // Asked after a fit player's (his state 0) through the squad's service.
  STAFF* fit = &world_.player(3, -1);
  for (const auto& d : days) {
    current_date = start.add_days(static_cast<int16_t>(d.day));
    STAFF* squad[] = {fit, &p};
    int states[2] = {-1, -1};
    staff_injury_states(squad, 2, states);
    EXPECT_EQ(states[0], 0) << "day " << d.day;
    EXPECT_EQ(states[1], d.state) << "day " << d.day;
    EXPECT_TRUE(injury_manager->up_to_date_today(&p));
    EXPECT_EQ(injury_manager->injury_state(&p), d.state) << "day " << d.day;
  }
  EXPECT_EQ(injury_manager->get_current_injury(&p), nullptr);
  BYTE_LIST* history = injury_manager->get_injury_history(&p);
  ASSERT_NE(history, nullptr) << "the ended injury went to his history";
  EXPECT_EQ(history->count, 1);
  delete history;
}

// A close-season holiday draws in the refresh (his unsettling, the split of rest and recovery) and
// an injury due to end ends in it (its history). What screens ask (the look, the squad list's and
// the training list's sorts by condition, the texts, the opposition's probable squad that team
// selection picks) answers what the refresh would show and leaves the game's sequence, the
// records, the slots and the history where they were.
TEST_F(FitnessTest, AScreensAskShowsWhatTheRefreshWouldAndChangesNothing) {
  KEY_NATION& group = key_nation_table[KEY_NATION_EUROPE];
  const DATE saved_start = group.season_start, saved_end = group.season_end;
  group.season_start = DATE::from_day_of_year(220, current_date.year);
  group.season_end = DATE::from_day_of_year(130, current_date.year);
  current_date = DATE::from_day_of_year(150, current_date.year);  // 20 days of holiday, 70 to the start
  STAFF& away = world_.player(2, 0);
  away.professionalism = 1;  // a holiday day unsettles him one time in two
  STAFF& healing = world_.player(3, 0);
  move_days(-35);
  injure(healing, BROKEN_LEG, 30, 20);  // ended today, after 30 days out
  move_days(4);
  record(away).refreshed = current_date;  // 20 holiday days and 11 of recovery
  for (STAFF* p : {&away, &healing}) {
    record(*p).fitness = 9000;
    record(*p).match_condition = 6000;  // below 8000 together: rest and recovery split by a draw
  }
  move_days(31);
  ASSERT_EQ(key_nation_club_dates(&world_.club(0), nullptr, nullptr), 0) << "the close season";

  const int32_t cursor = random_detail::cursor, mixer = random_detail::mixer;
  const FITNESS_RECORD away_record = record(away), healing_record = record(healing);
  const uint8_t settling = db_staff_runtime[away.id].settling;
  const int32_t slot = healing_record.current_injury;
  const int32_t history_length = injury_manager->history()->length();
  const int condition = injury_manager->look_condition(&away, false);
  const int percent = injury_manager->look_condition(&away, true);
  EXPECT_EQ(injury_manager->look_injury_state(&healing), INJURY_STATE_FIT);
  EXPECT_EQ(injury_manager->look_current_injury(&healing), nullptr);
  const int healed = injury_manager->look_condition(&healing, false);
  const int healed_percent = injury_manager->look_condition(&healing, true);
  ASSERT_NE(percent, healed_percent);
  TRAINING_ASSIGNMENT a{&away, 0}, b{&healing, 0};
  EXPECT_EQ(training_screens_compare_condition(&a, &b), percent > healed_percent ? -1 : 1);
  SQUAD_LIST_REQUEST request;
  request.club = &world_.club(0);
  request.sort_key = SORT_CONDITION;
  std::vector<STAFF*> listed;
  ASSERT_EQ(club_screens_build_squad_list(request, &listed), 1);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0], percent > healed_percent ? &away : &healing);
  char text[40] = "";
  squad_view_condition_text(&away, text, sizeof text);
  EXPECT_EQ(std::to_string(percent) + "%", text);
  injury_current_text(&healing, text, sizeof text, 0);
  EXPECT_STREQ(text, "None");
  const auto tactics = std::make_unique<TACTICS_SCREEN_DATA>(nullptr, 0, nullptr, 0, -1, 0);
  tactics->opponent = &world_.club(0);
  tactics->fixture = test::FitnessWorld::fixture(test::ENGLISH_COMP);
  tactics->have_fixture = 1;
  tactics_screens_predict_opposition(*tactics);
  STAFF* const* predicted = tactics->predicted_opposition;
  const std::vector<STAFF*> seen_pick(predicted, predicted + TACTICS_ROWS);
  EXPECT_EQ(std::count(seen_pick.begin(), seen_pick.end(), &away), 1);

  EXPECT_EQ(random_detail::cursor, cursor);
  EXPECT_EQ(random_detail::mixer, mixer);
  EXPECT_EQ(std::memcmp(&record(away), &away_record, sizeof away_record), 0);
  EXPECT_EQ(std::memcmp(&record(healing), &healing_record, sizeof healing_record), 0);
  EXPECT_EQ(db_staff_runtime[away.id].settling, settling);
  EXPECT_NE(injury_manager->slot(slot)->type, INJURY_NONE) << "the injury's slot is still his";
  EXPECT_EQ(injury_manager->history()->length(), history_length);

  // The refresh draws from the sequence where the look read ahead, and shows what it showed; the
  // game's services bring the records up to date again once the screen's pick is over.
  EXPECT_EQ(match_services.condition(&away), condition);
  EXPECT_EQ(injury_manager->get_condition(&healing, false), healed);
  EXPECT_NE(random_detail::cursor, cursor) << "the holiday drew";
  EXPECT_GT(db_staff_runtime[away.id].settling, settling);
  EXPECT_EQ(injury_manager->get_current_injury(&healing), nullptr);
  EXPECT_GT(injury_manager->history()->length(), history_length);
  tactics_screens_predict_opposition(*tactics);
  EXPECT_EQ(std::vector<STAFF*>(predicted, predicted + TACTICS_ROWS), seen_pick) << "the pick from the records";
  group.season_start = saved_start;
  group.season_end = saved_end;
}

// Days of rest keep a fit player at full fitness and condition, unless his training load outweighs
// his natural fitness by more than 83 (a loss over two days), his fitness level is spent (the
// condition's gain turns negative) or his natural fitness puts the floor above full; his full
// fitness stays so, or not, the same way while his condition recovers (500 a day).
TEST_F(FitnessTest, RestKeepsAFitPlayerFullUnlessHisLoadOrHisFitnessLevelTellsOtherwise) {
  const struct {
    const char* what;
    int natural, load, level, days;
    int fitness, condition;
    int condition_before = 10000;
  } cases[] = {
      {"rest", 10, 50, 0, 1, 10000, 10000},
      {"a load 83 over", 10, 93, 1100, 2, 10000, 10000},
      {"a load 84 over", 10, 94, 0, 2, 9999, 10000},
      {"a spent fitness level", 10, 50, 4000, 1, 10000, 9900},
      {"a floor above full", 69, 50, 0, 1, 5000, 10000},
      {"a recovering condition", 10, 93, 0, 2, 10000, 7000, 6000},
      {"a recovering condition, a load 84 over", 10, 94, 0, 2, 9999, 7000, 6000},
      {"a recovering condition, a floor above full", 69, 50, 0, 1, 5000, 6500, 6000},
  };
  const DATE today = current_date;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    STAFF& p = world_.player(2, -1);
    p.player->natural_fitness = static_cast<uint8_t>(c.natural);
    record(p).training_load = static_cast<int8_t>(c.load);
    record(p).fitness_level = static_cast<int16_t>(c.level);
    record(p).match_condition = static_cast<int16_t>(c.condition_before);
    record(p).refreshed = today.subtract_days(static_cast<int16_t>(c.days));
    injury_manager->refresh_player(&p);
    EXPECT_EQ(record(p).fitness, c.fitness);
    EXPECT_EQ(record(p).match_condition, c.condition);
    EXPECT_EQ(record(p).refreshed, today);
  }
}

// A fit player's day of rest at full fitness and condition changes nothing, but at a club in its
// close season it is a day of holiday (55 of fitness), whichever club's season was asked before
// his in the same squad's refresh: his own club's, another club's in or out of its close season.
// Club 0 plays by the continent's group, in its close season; club 1 by its nation's, running.
TEST_F(FitnessTest, ADayOfRestChangesNothingButAClubsCloseSeasonIsAHolidayWhoeverWasAskedBefore) {
  KEY_NATION& europe = key_nation_table[KEY_NATION_EUROPE];
  KEY_NATION& own = key_nation_table[KEY_NATION_FIRST_NATION];
  const KEY_NATION saved_europe = europe, saved_own = own;
  current_date = DATE::from_day_of_year(150, current_date.year);
  europe.season_start = DATE::from_day_of_year(220, current_date.year);  // 20 days of holiday, 70 to the start
  europe.season_end = DATE::from_day_of_year(130, current_date.year);
  own.nation = &world_.world_.nation(1);
  own.season_start = DATE::from_day_of_year(60, current_date.year);
  own.season_end = DATE::from_day_of_year(300, current_date.year);
  ASSERT_EQ(key_nation_club_dates(&world_.club(0), nullptr, nullptr), 0) << "club 0 in its close season";
  ASSERT_EQ(key_nation_club_dates(&world_.club(1), nullptr, nullptr), 1) << "club 1's season running";
  constexpr int REST = 10000, HOLIDAY = 9945;
  const struct {
    const char* what;
    int first_club, second_club;
    int first_fitness, second_fitness;
  } cases[] = {
      {"a running club after a club in its close season", 0, 1, HOLIDAY, REST},
      {"a club in its close season after a running club", 1, 0, REST, HOLIDAY},
      {"a club in its close season after its own", 0, 0, HOLIDAY, HOLIDAY},
      {"a running club after its own", 1, 1, REST, REST},
  };
  int n = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    STAFF* squad[] = {&world_.player(n++, c.first_club), &world_.player(n++, c.second_club)};
    for (STAFF* p : squad) record(*p).refreshed = current_date.subtract_days(1);
    int states[2] = {-1, -1};
    injury_manager->injury_states(squad, 2, states);
    // The records are packed: their fields are read by value, not bound to references.
    EXPECT_EQ(int{record(*squad[0]).fitness}, c.first_fitness);
    EXPECT_EQ(int{record(*squad[1]).fitness}, c.second_fitness);
    for (STAFF* p : squad) {
      EXPECT_EQ(int{record(*p).match_condition}, REST);
      const DATE refreshed = record(*p).refreshed;
      EXPECT_EQ(refreshed, current_date);
    }
    EXPECT_EQ(states[0], INJURY_STATE_FIT);
    EXPECT_EQ(states[1], INJURY_STATE_FIT);
  }
  europe = saved_europe;
  own = saved_own;
}

// The days a refresh counts since the record was last brought up to date, read off the condition
// a clubless player regains at rest (500 a day, up to full): within the year, across its end, and
// over more than a year, where the days of the year alone would count too few.
TEST_F(FitnessTest, ARefreshCountsEveryDaySinceTheRecordWasLastBroughtUpToDate) {
  const struct {
    const char* what;
    int day, year;  // of the last refresh
    int condition;
  } cases[] = {
      {"four days in the year", 1, 2002, 2000},
      {"seven days across the year's end", 363, 2001, 3500},
      {"368 days, three more in the year", 2, 2001, 10000},
  };
  const DATE kept = current_date;
  current_date = DATE::from_day_of_year(5, 2002);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    STAFF& p = world_.player(2, -1);
    record(p).match_condition = 0;
    record(p).fitness_level = 0;
    record(p).refreshed = DATE::from_day_of_year(static_cast<int16_t>(c.day), c.year);
    injury_manager->refresh_player(&p);
    EXPECT_EQ(record(p).match_condition, c.condition);
  }
  current_date = kept;
}

TEST_F(FitnessTest, ConditionStaysBelow9000InLightTrainingAndAbove100Otherwise) {
  STAFF& recovering = world_.player(2, -1);
  injure(recovering, BROKEN_LEG, 30, 0);
  EXPECT_EQ(injury_manager->get_condition(&recovering, false), 9000);
  EXPECT_EQ(injury_manager->get_condition(&recovering, true), 90);
  STAFF& spent = world_.player(3, -1);
  record(spent).match_condition = 0;
  EXPECT_EQ(injury_manager->get_condition(&spent, false), 100);
  EXPECT_EQ(injury_manager->get_condition(nullptr, false), 0);
}

TEST_F(FitnessTest, AMatchLoadRaisesTheFitnessLevelByItsBand) {
  STAFF& p = world_.player(2, -1);  // work rate + stamina + professionalism 30: bound 1170
  const struct {
    int level;
    int load;
    int low, high;
  } cases[] = {{-2000, 100, -1550, -1550}, {0, 100, 100, 100}, {1200, 100, 1201, 1300}, {1300, 100, 1300, 1300}};
  for (const auto& c : cases) {
    record(p).fitness_level = static_cast<int16_t>(c.level);
    injury_manager->set_match_condition(&p, 6000, c.load);
    EXPECT_GE(+record(p).fitness_level, c.low) << c.level;
    EXPECT_LE(+record(p).fitness_level, c.high) << c.level;
    EXPECT_EQ(+record(p).match_condition, 6000);
  }
}

TEST_F(FitnessTest, TheFitnessLevelDecaysDayByDay) {
  STAFF& p = world_.player(2, -1);
  const struct {
    int age;
    int level;
    int goalkeeper;
    int low, high;
  } cases[] = {
      {18, -100, 1, 0, 0},            // a youngster's negative level snaps to 0
      {20, -100, 1, -113, -100},      // at 20 it keeps decaying
      {40, 0, 1, -13, -13},           // the old lose 13 a day
      {25, -2000, 1, -2013, -2001},   // a long idle player
      {25, 2000, 20, 1050, 1050},     // a natural goalkeeper's level is capped
  };
  for (const auto& c : cases) {
    p.age = static_cast<int16_t>(c.age);
    p.player->goalkeeper = static_cast<uint8_t>(c.goalkeeper);
    record(p).fitness_level = static_cast<int16_t>(c.level);
    injury_manager->daily_fitness_level_decay(p.id);
    EXPECT_GE(+record(p).fitness_level, c.low) << c.age << " " << c.level;
    EXPECT_LE(+record(p).fitness_level, c.high) << c.age << " " << c.level;
  }
}

// A quick match: the starter played 90 minutes and ended at 7000, the substitute stayed on the
// bench at 9000.
MATCH_RECORD quick_record(const STAFF& starter, const STAFF& substitute) {
  MATCH_RECORD r = test::FitnessWorld::empty_record();
  r.mode = 1;
  r.length_minutes = 90;
  MATCH_RECORD_PLAYER& s = r.teams[0].players[0];
  s.staff_id = starter.id;
  s.player_id = starter.player->id;
  s.condition_figure = 7000;
  s.came_on_minute = s.substituted_minute = s.sent_off_minute = MATCH_RECORD_NO_MINUTE;
  MATCH_RECORD_PLAYER& b = r.teams[0].players[11];
  b.staff_id = substitute.id;
  b.player_id = substitute.player->id;
  b.condition_figure = 9000;
  b.came_on_minute = b.substituted_minute = b.sent_off_minute = MATCH_RECORD_NO_MINUTE;
  return r;
}

TEST_F(FitnessTest, AMatchLoadsItsPlayersAndNothingBeforeTheGameStarts) {
  STAFF& starter = world_.player(2);
  STAFF& substitute = world_.player(3);
  const FIXTURE fixture = test::FitnessWorld::fixture(test::ENGLISH_COMP);
  const MATCH_RECORD r = quick_record(starter, substitute);
  injury_manager->after_match(fixture, r);
  EXPECT_EQ(+record(starter).fitness_level, 30 + 90);
  EXPECT_EQ(+record(starter).match_condition, 7000);
  EXPECT_EQ(+record(substitute).fitness_level, 10) << "a substitute left on the bench: his condition loss only";
  game_start_date = current_date.add_days(10);
  injury_manager->after_match(fixture, r);
  EXPECT_EQ(+record(starter).fitness_level, 120) << "the run-in adds no load";
}

TEST_F(FitnessTest, AKnockOfAPlayerWhoLeftInjuredBecomesAnInjuryOfTheMatch) {
  STAFF& starter = world_.player(2);
  STAFF& keeper = world_.player(3);
  MATCH_RECORD r = quick_record(starter, keeper);
  r.teams[0].players[0].injured = 1;
  r.teams[0].players[11].injured = 1;
  uint8_t area = AREA_FOOT, severity = 80;
  injury_manager->add_knock(&starter, &area, &severity);
  uint8_t hand = AREA_HAND, hard = 99;
  injury_manager->add_knock(&keeper, &hand, &hard);
  injury_manager->after_match(test::FitnessWorld::fixture(test::ENGLISH_COMP), r);
  const INJURY_RECORD* injury = injury_manager->get_current_injury(&starter);
  ASSERT_NE(injury, nullptr);
  EXPECT_EQ(injury_type_row(injury->type).area, AREA_FOOT);
  EXPECT_EQ(injury_type_row(injury->type).grade, GRADE_MODERATE);
  EXPECT_EQ(+injury->match.club_id, 0) << "the match in which it happened";
  EXPECT_EQ(+injury->match.opponent_id, 1);
  EXPECT_EQ(injury_manager->get_current_injury(&keeper), nullptr) << "only goalkeepers hurt their hands";
}

// The people walk asks every club player's injury state (his training knock), which brings his
// record up to date and may end his injury: the walk adds what ends through one handle on the
// histories' file, and lets the file go when it is done.
TEST_F(FitnessTest, InjuriesEndedByThePeopleWalkReadBackAndTheWalkLetsTheirFileGo) {
  ASSERT_EQ(staff_injury_histories(), injury_manager->history());
  static STAFF_CONTRACT at_club{};
  at_club.club_id = 0;
  const PEOPLE_SERVICES saved = people_services;
  people_services.main_contract = [](const STAFF* person) { return person->club ? &at_club : nullptr; };
  STAFF* ended[] = {&world_.player(2, 0), &world_.player(3, 0)};
  for (STAFF* p : ended) injure(*p, BROKEN_LEG, 10, 5);
  move_days(10);
  people_daily_update();
  people_services = saved;
  for (STAFF* p : ended) {
    EXPECT_TRUE(injury_manager->up_to_date_today(p)) << "the walk brought his record up to date";
    EXPECT_EQ(injury_manager->get_current_injury(p), nullptr);
    BYTE_LIST* history = injury_manager->get_injury_history(p);
    ASSERT_NE(history, nullptr) << p->id;
    EXPECT_EQ(history->count, 1);
    delete history;
  }
  // With the file gone, the next injury to end starts it again: a handle the walk still held
  // would write it to the file that was removed.
  ASSERT_EQ(std::remove(injury_manager->history()->path()), 0);
  STAFF& later = world_.player(4, 0);
  injure(later, BROKEN_LEG, 10, 5);
  move_days(10);
  injury_manager->refresh_player(&later);
  BYTE_LIST* history = injury_manager->get_injury_history(&later);
  ASSERT_NE(history, nullptr);
  EXPECT_EQ(history->count, 1);
  delete history;
  injury_manager_free();
  EXPECT_EQ(staff_injury_histories(), nullptr) << "no file is offered once the injuries are gone";
}

}  // namespace
