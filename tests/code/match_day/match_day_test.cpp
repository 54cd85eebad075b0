// The match day in a whole game on the small world: every fixture of every slot ends played with
// a stored record, postponed or abandoned with its replay on a later date, each handed on once;
// the order of the after-match steps; the mode decision; the order of the fixtures; the winner of
// a fixture and the order of a record's phases.
#include "code/match_day/match_day.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "code/comp/comp_table.h"
#include "code/comp/fix_man.h"
#include "code/comp/league.h"
#include "code/database/club_staff.h"
#include "code/database/db_world_records.h"
#include "code/database/named_indexes.h"
#include "code/game/game.h"
#include "code/game/config.h"
#include "code/game/steps.h"
#include "code/managers/human_manager.h"
#include "code/match/match_eng.h"
#include "code/match_stats/match_record.h"
#include "code/match_stats/match_stats.h"
#include "code/officials/officials_manager.h"
#include "code/game/loop.h"
#include "code/game/modules.h"
#include "framework/byte_list.h"
#include "framework/game_entry.h"
#include "tests/code/game/whole_game_fixture.h"

namespace {

using test::WholeGameTest;
using KEY = std::tuple<int32_t, int32_t, int32_t, int16_t, int16_t>;

KEY key_of(const FIXTURE& f) { return {f.comp_id, f.home_id, f.away_id, f.round_index, f.stage_code}; }

std::vector<FIXTURE> slot_fixtures(const DATE& date, int slot) {
  BYTE_LIST copies;
  fixture_calendar->list_fixtures(date.year, date.day, slot, FIX_ANY, FIX_ANY, FIX_ANY_STAGE, &copies);
  std::vector<FIXTURE> out;
  for (BYTE_LIST_NODE* node = copies.head; node; node = node->next) out.push_back(*reinterpret_cast<FIXTURE*>(node->data));
  return out;
}

// A later, unplayed copy of the fixture in the calendar.
bool replayed_later(const FIXTURE& f, const DATE& date) {
  BYTE_LIST copies;
  const DATE last = DATE::from_day_of_year(date.day, static_cast<int16_t>(date.year + 1));
  fixture_calendar->collect_fixtures(date.add_days(1), last, f.home_id, &copies, f.comp_id, FIX_ANY_STAGE, FIX_ANY);
  for (BYTE_LIST_NODE* node = copies.head; node; node = node->next) {
    const auto* later = reinterpret_cast<const FIXTURE*>(node->data);
    if (later->away_id == f.away_id && later->home_goals == FIXTURE_NOT_PLAYED &&
        !(later->match_word & 0x3000))
      return true;
  }
  return false;
}

// What the test saw of the slots played.
struct SEEN {
  std::map<KEY, int> handed_on;
  std::map<std::pair<int, int32_t>, std::set<int16_t>> referees;  // by day and division
  int played = 0, postponed = 0, abandoned = 0, stored = 0;
  std::set<const FIXTURE*> lent;  // fixtures whose squads have temporary players
  int lendings = 0;
  std::vector<std::string> faults;
};
SEEN* seen = nullptr;
int (*game_play)(const DATE&, int, int) = nullptr;
std::vector<FIXTURE> before;
DATE slot_date;
int slot_number = 0;

// The bytes of a record that no field sets are zero, so that the stored matches are the same from
// run to run.
bool unset_bytes_zero(const MATCH_RECORD& r) {
  const auto zero = [](const uint8_t* bytes, size_t n) { return std::all_of(bytes, bytes + n, [](uint8_t b) { return b == 0; }); };
  if (!zero(r.reserved, sizeof r.reserved)) return false;
  for (const MATCH_RECORD_TEAM& team : r.teams)
    for (const MATCH_RECORD_PLAYER& player : team.players)
      if (player.reserved) return false;
  return true;
}

void observe(const FIXTURE& f, const MATCH_RECORD* r) {
  ++seen->handed_on[key_of(f)];
  if (r && !unset_bytes_zero(*r)) seen->faults.push_back("a record's unset bytes are not zero");
}

// Temporary players are lent once before a match and taken back after it.
void lend(FIXTURE* f, int mode, int) {
  ++seen->lendings;
  if (mode < -3 || mode > -1) seen->faults.push_back("lent in mode " + std::to_string(mode));
  if (!seen->lent.insert(f).second) seen->faults.push_back("lent twice");
}
void take_back(FIXTURE* f) {
  if (!seen->lent.erase(f)) seen->faults.push_back("taken back without being lent");
}

int play_and_remember(const DATE& date, int slot, int show) {
  before = slot_fixtures(date, slot);
  slot_date = date;
  slot_number = slot;
  return game_play(date, slot, show);
}

// A division's match has a referee of the division's range, who referees no other match of it that
// day.
void check_referee(const FIXTURE& f, const std::string& name) {
  int32_t first = 0, count = 0;
  if (!officials_manager_data->comp_range(f.comp, &first, &count) || count <= 0) return;
  if (f.referee < first || f.referee >= first + count) seen->faults.push_back(name + ": referee outside the range");
  if (!seen->referees[{f.day, f.comp_id}].insert(f.referee).second) seen->faults.push_back(name + ": referee busy");
}

// The home side's goals of the whole match: after extra time when it was played.
int goals_of(const FIXTURE& f) {
  return f.home_extra_time != FIXTURE_NOT_PLAYED ? f.home_extra_time : f.home_goals;
}

// After the competitions took the slot: what became of each fixture that was to be played.
void check_slot() {
  if (!seen->lent.empty()) seen->faults.push_back("temporary players left after the slot");
  seen->lent.clear();
  const std::vector<FIXTURE> after = slot_fixtures(slot_date, slot_number);
  for (const FIXTURE& was : before) {
    if (was.home_goals != FIXTURE_NOT_PLAYED || !was.home || !was.away) continue;
    const FIXTURE* now = nullptr;
    for (const FIXTURE& f : after)
      if (key_of(f) == key_of(was)) now = &f;
    const std::string name = std::string(was.home->name) + " v " + was.away->name;
    if (!now) {
      seen->faults.push_back(name + ": gone from its date");
      continue;
    }
    if (seen->handed_on[key_of(was)] != 1) seen->faults.push_back(name + ": handed on " + std::to_string(seen->handed_on[key_of(was)]) + " times");
    if (now->home_goals == FIXTURE_POSTPONED || now->home_goals == FIXTURE_ABANDONED) {
      ++(now->home_goals == FIXTURE_POSTPONED ? seen->postponed : seen->abandoned);
      if (!replayed_later(*now, slot_date)) seen->faults.push_back(name + ": no replay");
      continue;
    }
    if (now->home_goals >= FIXTURE_ABANDONED) {
      seen->faults.push_back(name + ": not played");
      continue;
    }
    ++seen->played;
    check_referee(*now, name);
    if (now->comp_id == named_index::RESERVE) continue;  // a quick reserve match is not kept
    MATCH_RECORD record{};
    if (!match_stats_data->match_is_fixture(now->match_number, now->home_id, now->away_id, now->day, now->year) ||
        !match_stats_data->read_match(now->match_number, &record) || record.teams[0].goals != goals_of(*now)) {
      seen->faults.push_back(name + ": no record");
      continue;
    }
    ++seen->stored;
  }
}

int league_games(const char* name) {
  for (int32_t id = 0; id < comp_table_count(); ++id) {
    LEAGUE* league = league_cast(comp_table_get(id));
    if (!league || std::string(league->comp_record->name) != name) continue;
    int games = 0;
    for (int i = 0; i < league->team_count; ++i) games += league->table_row(i)->total.played;
    return games;
  }
  return -1;
}

class MatchDayGameTest : public WholeGameTest {
 protected:
  void start() {
    select("England");
    ASSERT_EQ(new_game(0), 1);
  }
};

TEST_F(MatchDayGameTest, EveryFixtureOfEverySlotEndsPlayedPostponedOrAbandonedAndHandedOnOnce) {
  start();
  SEEN watch_seen;
  seen = &watch_seen;
  game_play = game_day_steps.match_day_play;
  game_day_steps.match_day_play = play_and_remember;
  match_day_observer = observe;
  match_day_services.add_virtual_players = lend;
  match_day_services.remove_virtual_players = take_back;
  const int games_before = league_games("English Premier Division");
  GAME_LOOP_STATE state;
  game_loop_begin(state);
  for (int slot = 0; slot < 3 * 45; ++slot) {
    game_loop_pass(state, [](GAME_LOOP_STATE&) { return true; });
    check_slot();
  }
  match_day_observer = nullptr;
  match_day_services = MATCH_DAY_SERVICES{};
  game_day_steps.match_day_play = game_play;
  seen = nullptr;
  for (const std::string& fault : watch_seen.faults) ADD_FAILURE() << fault;
  EXPECT_GE(watch_seen.lendings, watch_seen.played);
  EXPECT_GT(watch_seen.played, 300);
  EXPECT_GT(watch_seen.stored, 100);
  // The tables moved with the results.
  EXPECT_GT(league_games("English Premier Division"), games_before);
}

// ---- The post-match step ----

std::vector<std::string>* steps_run = nullptr;

template <int N>
void step(FIXTURE*, MATCH_RECORD*) {
  static const char* const names[] = {"bonuses", "cards", "national teams", "injuries", "player stats", "transfers",
                                      "club records", "staff records", "awards", "managers", "finance", "scouts"};
  steps_run->push_back(names[N]);
}

void record_steps() {
  MATCH_DAY_SERVICES& s = match_day_services;
  s.pay_match_bonuses = step<0>;
  s.process_fixture_cards = step<1>;
  s.national_teams = step<2>;
  s.injuries = step<3>;
  s.player_stats = step<4>;
  s.transfers = step<5>;
  s.club_records = step<6>;
  s.staff_records = step<7>;
  s.awards = step<8>;
  s.managers = step<9>;
  s.finance = step<10>;
  s.scouts = step<11>;
  s.process_player_notes = [](FIXTURE*) { steps_run->push_back("notes"); };
  s.club_reactions = [](CLUB* club, CLUB*, FIXTURE* f, int, MATCH_RECORD*) {
    steps_run->push_back(club == f->home ? "home reactions" : "away reactions");
  };
}

TEST_F(MatchDayGameTest, TheStepsAfterAMatchRunInTheirOrderAndAnAbandonedMatchStopsAfterTheInjuries) {
  start();
  std::vector<std::string> run;
  steps_run = &run;
  record_steps();
  MATCH_DAY day(current_date, 3);  // a slot outside 0-2: an empty day (and the error box)
  EXPECT_EQ(day.fixture_count(), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
  struct Case {
    uint8_t home_goals;
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      {2, {"notes", "bonuses", "cards", "national teams", "injuries", "player stats", "transfers", "club records",
           "staff records", "awards", "managers", "finance", "scouts", "home reactions", "away reactions"}},
      {FIXTURE_ABANDONED, {"notes", "bonuses", "cards", "injuries"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.home_goals});
    run.clear();
    MATCH_DAY_FIXTURE f;
    f.gathered = next_league_fixture(1);
    f.copy = f.gathered;
    f.copy.home_goals = c.home_goals;
    f.copy.away_goals = 1;
    f.record = new MATCH_RECORD{};
    match_since_save = 0;
    EXPECT_EQ(day.after_match(&f), 1);
    EXPECT_EQ(match_since_save, 1);  // the game is no longer as saved
    delete f.record;
    f.record = nullptr;
    EXPECT_EQ(run, c.steps);
    // The calendar holds the result; an abandoned match is played again later.
    FIXTURE written = f.copy;
    EXPECT_NE(fixture_calendar->find_fixture(written), nullptr);
    if (c.home_goals == FIXTURE_ABANDONED) {
      EXPECT_TRUE(replayed_later(written, fixture_date(written)));
    }
  }
  EXPECT_EQ(day.after_match(nullptr), 0);
  match_day_services = MATCH_DAY_SERVICES{};
  steps_run = nullptr;
}

TEST_F(MatchDayGameTest, AMatchLeftWithoutARecordIsPlayedAgainOnALaterDate) {
  start();
  const FIXTURE league = next_league_fixture(1);
  const DATE date = fixture_date(league);
  MATCH_DAY day(date, league.time_slot);
  int32_t index = -1;
  for (int32_t i = 0; i < day.fixture_count(); ++i)
    if (key_of(day.fixture(i).copy) == key_of(league)) index = i;
  ASSERT_GE(index, 0);
  if (day.fixture(index).copy.home_goals == FIXTURE_POSTPONED) GTEST_SKIP() << "postponed by the weather";
  // As after a record that could not be made: the match is over, its engine gone, no record.
  day.fixture(index).status = PLAY_OVER;
  test::take_message_boxes();
  EXPECT_EQ(day.play(), 1);
  EXPECT_GE(test::take_message_boxes().size(), 1u);
  const FIXTURE* now = nullptr;
  const std::vector<FIXTURE> after = slot_fixtures(date, league.time_slot);
  for (const FIXTURE& f : after)
    if (key_of(f) == key_of(league)) now = &f;
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(now->home_goals, FIXTURE_POSTPONED);
  EXPECT_TRUE(replayed_later(*now, date));
}

// ---- The mode of a background match ----

// Human record 15 playing the game, in charge of the club (none: a manager without a club).
STAFF* human_at(CLUB* club) {
  STAFF* m = human_manager_record(15);
  m->record_state = 1;
  m->club = club;
  if (club) club->manager = m;
  return m;
}

// A club of the nation playing in another division than the one given.
CLUB* club_outside(const CLUB_COMP* division, const NATION* nation) {
  for (int32_t c = 0; c < db_club_count; ++c)
    if (db_clubs[c].nation == nation && db_clubs[c].division && db_clubs[c].division != division) return &db_clubs[c];
  return nullptr;
}


TEST_F(MatchDayGameTest, BackgroundMatchesRunInFullOnlyWhereTheGameIsWatched) {
  start();
  const FIXTURE league = next_league_fixture(1);  // England's leagues run in the foreground
  FIXTURE friendly = league;
  friendly.comp_id = named_index::FRIENDLY;
  friendly.comp = &db_club_comps[named_index::FRIENDLY];
  auto in_comp = [&friendly](int32_t id) {
    FIXTURE f = friendly;
    f.comp_id = id;
    f.comp = &db_club_comps[id];
    return f;
  };
  ASSERT_GE(named_index::RESERVE, 0);
  ASSERT_GE(named_index::FIFA_CLUB_WORLD_CHAMPIONSHIP, 0);
  const FIXTURE reserve = in_comp(named_index::RESERVE);
  const FIXTURE club_world = in_comp(named_index::FIFA_CLUB_WORLD_CHAMPIONSHIP);
  CLUB* home = league.home;
  STAFF* const own_manager = home->manager;
  const int16_t reputation = home->reputation;
  struct Case {
    const char* what;
    int started;
    const FIXTURE* fixture;
    int16_t home_reputation;
    bool scout;
    int mode;
    bool human = false;  // a human manager runs the home club
  };
  const Case cases[] = {
      {"the run-in", 0, &league, reputation, false, 1},
      {"the run-in, a human manager's side", 0, &friendly, 100, false, 1, true},
      {"a selected nation's league", 1, &league, reputation, false, 0},
      {"a friendly of small clubs", 1, &friendly, 100, false, 1},
      {"a friendly of small clubs a scout watches", 1, &friendly, 100, true, 0},
      {"a friendly of great clubs", 1, &friendly, 12000, false, 0},
      {"a friendly of a human manager's small club", 1, &friendly, 100, false, 0, true},
      {"a reserve match of great clubs", 1, &reserve, 12000, false, 1},
      {"a reserve match a scout watches", 1, &reserve, 100, true, 0},
      {"the world club championship", 1, &club_world, 100, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    home->manager = own_manager;
    human_manager_record(15)->record_state = 0;
    if (c.human) human_at(home);
    game_started = c.started;
    home->reputation = c.home_reputation;
    match_day_services.scout_watches = c.scout ? [](const FIXTURE*) { return true; } : [](const FIXTURE*) { return false; };
    match_day_reset_mode_table();
    EXPECT_EQ(match_day_choose_mode(c.fixture), c.mode);
  }
  home->reputation = reputation;
  game_started = 0;
  match_day_services = MATCH_DAY_SERVICES{};
}

// ---- What concerns the human managers ----

TEST_F(MatchDayGameTest, TheMatchesOfAHumanManagersSideOrThatHeChoseAreWatchedAndTheirGroupsOfInterest) {
  start();
  const FIXTURE league = next_league_fixture(1);
  MATCH_DAY day(fixture_date(league), league.time_slot);
  int32_t index = -1;
  for (int32_t i = 0; i < day.fixture_count(); ++i)
    if (key_of(day.fixture(i).copy) == key_of(league)) index = i;
  ASSERT_GE(index, 0);
  if (day.fixture(index).copy.home_goals == FIXTURE_POSTPONED) GTEST_SKIP() << "postponed by the weather";
  CLUB* lower = club_outside(league.comp, league.home->nation);
  ASSERT_NE(lower, nullptr);
  struct Case {
    const char* what;
    CLUB* club;  // the manager's club
    bool manager, holiday, watches;
    int watched, group_interest;
    int day_interest;  // -1: the day's other matches decide
  };
  const Case cases[] = {
      {"no human manager", nullptr, false, false, false, 0, 0, 0},
      {"the home club's manager", league.home, true, false, false, 1, 1, 1},
      {"the away club's manager on holiday", league.away, true, true, false, 0, 1, 1},
      {"a manager in a lower division", lower, true, false, false, 0, 0, -1},
      {"a manager without a club who chose the match", nullptr, true, false, true, 1, 1, 1},
  };
  CLUB* const clubs[] = {league.home, league.away, lower};
  STAFF* const their_managers[] = {league.home->manager, league.away->manager, lower->manager};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int k = 0; k < 3; ++k) clubs[k]->manager = their_managers[k];
    STAFF* m = human_manager_record(15);
    m->record_state = 0;
    if (c.manager) m = human_at(c.club);
    human_manager_table->set_on_holiday(c.holiday ? 1 : 0, m);
    human_manager_table->set_watched_fixture(nullptr, m);
    if (c.watches) {
      ASSERT_EQ(human_manager_table->set_watched_fixture(&league, m), 1);
    }
    EXPECT_EQ(day.mark_human_interest(), 1);
    const MATCH_DAY_FIXTURE& f = day.fixture(index);
    const MATCH_DAY_GROUP& group = day.groups()[static_cast<size_t>(f.group)];
    EXPECT_EQ(f.watched, c.watched);
    EXPECT_EQ(group.watched, c.watched);
    EXPECT_EQ(group.interest, c.group_interest);
    EXPECT_EQ(day.club_plays_today(league.home, 1), c.watched);
    EXPECT_EQ(day.club_plays_today(league.home, 0), 1);
    if (c.day_interest >= 0) {
      EXPECT_EQ(day.interest(), c.day_interest);
      EXPECT_EQ(day.watched_groups(), c.watched);
      EXPECT_EQ(day.watched_categories(), c.watched);
    }
    // Without interest no fixtures screen opens, nor while the only manager is on holiday.
    if (c.day_interest == 0 || c.holiday) {
      EXPECT_EQ(day.show_fixtures(), 0);
    }
    if (c.club && c.club->nation == league.comp->nation) {
      // His own league interests him; a lower division's match does not.
      EXPECT_EQ(match_day_fixture_of_interest(&league), c.club->division == league.comp);
    }
    m->record_state = 0;
  }
  test::take_message_boxes();
  EXPECT_EQ(day.club_plays_today(nullptr, 0), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

TEST_F(MatchDayGameTest, AMatchOutsideTheHumanManagersSidesInterestsHimByItsCompetition) {
  start();
  const FIXTURE league = next_league_fixture(1);
  human_at(league.home);
  CLUB& national = db_clubs[db_main_national_side_id(league.home->nation->id)];
  struct Case {
    const char* what;
    int32_t comp_id;
    CLUB* home;
    bool interest;
  };
  const Case cases[] = {
      {"his own league", league.comp_id, league.away, true},
      {"a friendly of clubs", named_index::FRIENDLY, league.away, false},
      {"a friendly of a selected nation's side", named_index::FRIENDLY, &national, true},
      {"a 'B' international", named_index::_B__INTERNATIONAL, &national, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FIXTURE f = league;
    f.comp_id = c.comp_id;
    f.comp = c.comp_id == league.comp_id ? league.comp : &db_club_comps[c.comp_id];
    f.home = c.home;
    f.home_id = c.home->id;
    EXPECT_EQ(match_day_fixture_of_interest(&f), c.interest);
  }
}

// ---- Pure rules ----

FIXTURE result(int home, int away, int home_extra = 255, int away_extra = 255, int home_pens = 255, int away_pens = 255) {
  FIXTURE f;
  f.home_goals = static_cast<uint8_t>(home);
  f.away_goals = static_cast<uint8_t>(away);
  f.home_extra_time = static_cast<uint8_t>(home_extra);
  f.away_extra_time = static_cast<uint8_t>(away_extra);
  f.home_penalties = static_cast<uint8_t>(home_pens);
  f.away_penalties = static_cast<uint8_t>(away_pens);
  return f;
}

TEST(MatchDayRules, TheWinnerOfAFixture) {
  CLUB home{}, away{}, other{};
  struct Case {
    const char* what;
    FIXTURE fixture;
    int home_won, away_won;
  };
  const Case cases[] = {
      {"in the match", result(2, 1), 1, 0},
      {"a draw", result(1, 1), 0, 0},
      {"after extra time", result(1, 1, 2, 1), 1, 0},
      {"on penalties after a draw in extra time", result(1, 1, 2, 2, 3, 4), 0, 1},
      {"unplayed", result(255, 255), 0, 0},
  };
  for (Case c : cases) {
    SCOPED_TRACE(c.what);
    c.fixture.home = &home;
    c.fixture.away = &away;
    EXPECT_EQ(match_day_club_won(&c.fixture, &home), c.home_won);
    EXPECT_EQ(match_day_club_won(&c.fixture, &away), c.away_won);
  }
  test::take_message_boxes();
  FIXTURE f = result(1, 0);
  f.home = &home;
  f.away = &away;
  EXPECT_EQ(match_day_club_won(&f, &other), 0);
  EXPECT_EQ(match_day_club_won(nullptr, &home), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 2u);
}

TEST(MatchDayRules, TheBackgroundMatchMovesOnAtTheCallsTheOptionGives) {
  struct Case {
    uint32_t option;
    int turns;  // of the calls 0 to 59
  };
  const Case cases[] = {{option_background_matches_normal, 20},
                        {option_background_matches_off, 10},
                        {option_background_matches_high, 60},
                        {0, 60}};
  for (const Case& c : cases) {
    int turns = 0;
    for (int call = 0; call < 60; ++call) turns += match_day_background_turn(c.option, call);
    EXPECT_EQ(turns, c.turns) << c.option;
  }
}

TEST(MatchDayRules, ThePhasesOfAMatchInOrder) {
  const int ticks[] = {495, 990, 0, 1155, 1320, 1};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(match_day_phase_order(ticks[i], 0), 2 * i) << ticks[i];
    EXPECT_EQ(match_day_phase_order(ticks[i], 1), 2 * i + 1) << ticks[i];
  }
  test::take_message_boxes();
  EXPECT_EQ(match_day_phase_order(500, 0), 255);
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

TEST(MatchDayRules, TheOrderOfTheFixturesOfACategory) {
  CLUB a{}, b{};
  std::strcpy(a.short_name, "Avon");
  std::strcpy(b.short_name, "avon");  // case counts: upper case first
  FIXTURE base;
  base.comp_id = 4;
  base.stage_index = 1;
  base.stage_code = 0;
  base.round_index = 3;
  base.round_code = 30;
  base.home = &a;
  struct Case {
    const char* what;
    void (*change)(FIXTURE&);
  };
  const Case later[] = {
      {"competition", [](FIXTURE& f) { f.comp_id = 5; }},
      {"stage", [](FIXTURE& f) { f.stage_index = 2; }},
      {"the word after the round code", [](FIXTURE& f) { f.stage_code = 1; }},
      {"round index", [](FIXTURE& f) { f.round_index = 4; }},
      {"round code", [](FIXTURE& f) { f.round_code = 31; }},
  };
  for (const Case& c : later) {
    SCOPED_TRACE(c.what);
    FIXTURE f = base;
    c.change(f);
    EXPECT_TRUE(match_day_compare_fixtures(base, f));
    EXPECT_FALSE(match_day_compare_fixtures(f, base));
  }
  FIXTURE named = base;
  named.home = &b;
  EXPECT_TRUE(match_day_compare_fixtures(base, named));
  EXPECT_FALSE(match_day_compare_fixtures(named, base));
  EXPECT_FALSE(match_day_compare_fixtures(base, base));
}

}  // namespace
