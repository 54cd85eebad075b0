// The match day's pages on the small world with a human manager at an English club: Continue Game
// pages the groups a PC has not seen (watched groups first) and then finishes the PC; the
// team-selection check hands a match shared by two managers of one PC from the first to the
// second, whose Yes opens the live match, while No changes nothing; the check's refusals and
// warnings; the fixtures page's title, subtitle and scrolling; the state button's texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "code/comp/comp_table.h"
#include "code/comp/fix_man.h"
#include "code/comp/league.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/database/people_names.h"
#include "code/game/game.h"
#include "code/game/hooks.h"
#include "code/match_day/match_day.h"
#include "code/match_day/match_view.h"
#include "code/screens/match/match_screens.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/tactics/parts.h"
#include "code/screens/tactics/tactics_screen.h"
#include "code/tactics/tactics.h"
#include "framework/comp_text.h"
#include "framework/date.h"
#include "framework/byte_list.h"
#include "framework/display.h"
#include "framework/guio.h"
#include "framework/game_entry.h"
#include "framework/scrman.h"
#include "framework/utils.h"
#include "tests/code/game/whole_game_fixture.h"
#include "tests/support/graphics_env.h"
#include "tests/support/screen_harness.h"

namespace {

SCREEN_MANAGER& sm() { return screen_manager; }

std::vector<STAFF*> live_opened;  // the managers the live match opened for

class MatchDayScreensTest : public test::WholeGameTest {
 protected:
  void SetUp() override {
    select("England");
    ASSERT_EQ(new_game(0), 1);
    game_started = 1;
    saved_screens_ = match_day_screens;
    saved_services_ = game_services;
    live_opened.clear();
    match_day_screens.open_live_match = [](STAFF* m, int32_t) {
      live_opened.push_back(m);
      return 0;
    };
  }
  void TearDown() override {
    delete match_day_data;
    match_day_data = nullptr;
    for (int i = 0; i < 2; ++i) {
      if (kept_[i].club) kept_[i].club->manager = kept_[i].manager;
      if (STAFF* m = managers_[i]) {
        m->record_state = 0;
        m->club = nullptr;
        if (MENUBAR_STATE* state = menubar_state(m)) *state = MENUBAR_STATE{};
      }
    }
    sm().reset_all();
    match_day_screens = saved_screens_;
    game_services = saved_services_;
    game_started = 0;
  }

  // The match day of the first slot from today with at least `groups` competition groups.
  void make_day(size_t groups) {
    for (int d = 0; d < 60 && !match_day_data; ++d) {
      const DATE date = current_date.add_days(static_cast<int16_t>(d));
      for (int slot = 0; slot < 3 && !match_day_data; ++slot) {
        auto* day = new MATCH_DAY(date, slot);
        if (day->groups().size() >= groups) match_day_data = day;
        else delete day;
      }
    }
    ASSERT_NE(match_day_data, nullptr);
  }

  // Manager i runs the club; manager 0 plays on PC 0 (manager 1 too with `same_pc`).
  STAFF* take_club(int i, CLUB* club) {
    STAFF* m = human_manager_record(15 - i);
    managers_[i] = m;
    m->record_state = 1;
    m->club = club;
    kept_[i] = {club, club->manager};
    club->manager = m;
    return m;
  }
  void seat(std::vector<STAFF*> on_pc0) {
    sm().entry_counts[0] = static_cast<int16_t>(on_pc0.size());
    for (size_t k = 0; k < on_pc0.size(); ++k) {
      sm().slots[0][k].manager = reinterpret_cast<MANAGER_KEY>(on_pc0[k]);
      sm().slots[0][k].display = sm().local_display.get();
    }
    sm().current_player = 0;
  }
  // The manager views the day's fixture i as his club's side.
  static void view(STAFF* m, int32_t i) {
    MENUBAR_STATE* state = menubar_state(m);
    state->watched_fixture = &match_day_data->fixture(i);
    state->watched_club = m->club;
  }
  // The fixture of the day that the club plays, -1 none.
  static int32_t fixture_of(const CLUB* club) {
    for (int32_t i = 0; i < match_day_data->fixture_count(); ++i)
      if (match_day_data->fixture(i).copy.home == club || match_day_data->fixture(i).copy.away == club) return i;
    return -1;
  }

  // Presses a button of the current screen (its command taken as the pending command).
  static int32_t press(int16_t code) {
    sm().pending_command = code;
    const int32_t result = sm().current_screen()->handle(-1);
    sm().pending_command = 0;
    return result;
  }
  // What the loop does with a dialog's -9: the dialog goes, the screen below takes -1.
  static int32_t back_from_dialog() {
    MANAGER_ENTRY& e = sm().entry();
    SCREEN* dialog = e.last;
    e.last = e.current = dialog->earlier;
    if (e.last) e.last->later = nullptr;
    if (e.first == dialog) e.first = nullptr;
    --e.must_see_count;
    --e.screen_count;
    delete dialog;
    sm().returning = 1;
    const int32_t result = match_screens_continue(-1);
    sm().returning = 0;
    return result;
  }

  test::ScreenHarness harness_;
  STAFF* managers_[2] = {};
  struct KEPT {
    CLUB* club = nullptr;
    STAFF* manager = nullptr;
  } kept_[2];
  MATCH_DAY_SCREENS saved_screens_{};
  GAME_SERVICES saved_services_;
};

bool shows(const std::string& text) {
  const DISPLAY& d = sm().display();
  for (int16_t i = 0; i < d.object_count; ++i)
    if (text == d.object_table[i].text) return true;
  return false;
}

// The group of the fixtures page on top of PC 0, after its drawing marked it seen.
int32_t page_shown() {
  sm().current_screen()->draw();
  return static_cast<int32_t>(sm().get_value(1));
}

TEST_F(MatchDayScreensTest, ContinuePagesTheWatchedGroupsThenThoseOfInterestThenFinishesThePc) {
  make_day(4);
  MATCH_DAY& day = *match_day_data;
  STAFF* m = take_club(0, day.fixture(0).copy.home);
  seat({m});
  day.mark_human_interest();
  // Group 1 holds a watched fixture, groups 0 and 3 concern a manager, group 2 nobody.
  auto& groups = const_cast<std::vector<MATCH_DAY_GROUP>&>(day.groups());
  const int32_t flags[4][2] = {{1, 0}, {1, 1}, {0, 0}, {1, 0}};
  for (size_t g = 0; g < groups.size(); ++g) {
    groups[g].interest = g < 4 ? flags[g][0] : 0;
    groups[g].watched = g < 4 ? flags[g][1] : 0;
  }
  static std::vector<int32_t> pages;
  static std::vector<int32_t> last_results;
  pages.clear();
  last_results.clear();
  match_day_screens.open_fixtures = [](int32_t) { return 1; };
  match_day_screens.run_loop = [] {
    for (int press_count = 0; press_count < 6; ++press_count) {
      sm().pending_command = menubar_continue;
      const int32_t result = match_screens_continue(-1);
      sm().pending_command = 0;
      last_results.push_back(result);
      if (result != screen_redraw) break;
      pages.push_back(page_shown());
    }
  };
  day.show_fixtures();
  EXPECT_EQ(pages, (std::vector<int32_t>{1, 0, 3}));
  ASSERT_FALSE(last_results.empty());
  EXPECT_EQ(last_results.back(), screen_finish_pc);
  // Outside the fixtures pages, without a viewed match, Continue Game is the bar's own.
  sm().pending_command = menubar_continue;
  EXPECT_EQ(match_screens_continue(-1), 0);
  sm().pending_command = 0;
}

TEST_F(MatchDayScreensTest, TwoManagersOfOnePcInOneMatchPassTheirChecksInTurnAndNoChangesNothing) {
  make_day(1);
  const FIXTURE& f = match_day_data->fixture(0).copy;
  STAFF* first = take_club(0, f.home);
  STAFF* second = take_club(1, f.away);
  seat({first, second});
  view(first, 0);
  view(second, 0);

  // No: the first manager stays where he was, nothing is handed over or opened.
  sm().pending_command = menubar_continue;
  ASSERT_EQ(match_screens_continue(-1), screen_redraw);
  sm().pending_command = 0;
  ASSERT_TRUE(sm().current_screen() && sm().current_screen()->handle == match_screens_team_check_events);
  const uint8_t captain_before = tactics_data->get_captain_slot(f.home, false, true);
  ASSERT_EQ(press(TEAM_CHECK_NO), screen_close_dialog);
  EXPECT_EQ(back_from_dialog(), 0);
  EXPECT_EQ(sm().pending_manager, 0);
  EXPECT_TRUE(live_opened.empty());
  EXPECT_EQ(tactics_data->get_captain_slot(f.home, false, true), captain_before);

  // Yes: the PC goes to the other manager of the match.
  sm().pending_command = menubar_continue;
  ASSERT_EQ(match_screens_continue(-1), screen_redraw);
  sm().pending_command = 0;
  ASSERT_EQ(press(TEAM_CHECK_YES), screen_close_dialog);
  EXPECT_EQ(back_from_dialog(), screen_finish_for_good);
  EXPECT_EQ(sm().pending_manager, reinterpret_cast<MANAGER_KEY>(second));
  EXPECT_TRUE(live_opened.empty());

  // His Yes finds nobody left: his screens go and the live match opens for him.
  sm().slots[0][0].inactive = 1;
  sm().select_manager(reinterpret_cast<MANAGER_KEY>(second));
  sm().pending_manager = 0;
  sm().pending_command = menubar_continue;
  ASSERT_EQ(match_screens_continue(-1), screen_redraw);
  sm().pending_command = 0;
  ASSERT_EQ(press(TEAM_CHECK_YES), screen_close_dialog);
  EXPECT_EQ(back_from_dialog(), screen_redraw);
  EXPECT_EQ(live_opened, (std::vector<STAFF*>{second}));
  EXPECT_EQ(sm().entry().screen_count, 0);
}

TEST_F(MatchDayScreensTest, AManagerWhoOnlyWatchesWaitsAndIsTakenToTheMatchOrHandsThePcOn) {
  make_day(1);
  STAFF* player = take_club(0, match_day_data->fixture(0).copy.home);
  STAFF* watcher = take_club(1, nullptr == match_day_data ? nullptr : match_day_data->fixture(0).copy.away);
  watcher->club = nullptr;  // he watches without a side
  seat({watcher, player});
  view(player, 0);
  view(watcher, 0);
  menubar_state(watcher)->watched_club = nullptr;
  ASSERT_EQ(match_screens_open_waiting(watcher, 0), 0);
  // The player of the match on the same PC passes his check first.
  EXPECT_EQ(sm().current_screen()->handle(-1), screen_finish_for_good);
  EXPECT_EQ(sm().pending_manager, reinterpret_cast<MANAGER_KEY>(player));
  // Alone on his PC he is taken to the match at his first turn.
  sm().pending_manager = 0;
  sm().slots[0][1].inactive = 1;
  EXPECT_EQ(sm().current_screen()->handle(-1), screen_redraw);
  EXPECT_EQ(live_opened, (std::vector<STAFF*>{watcher}));
  // Without a viewed match the waiting screen has nothing to wait for.
  *menubar_state(watcher) = MENUBAR_STATE{};
  ASSERT_EQ(match_screens_open_waiting(watcher, 0), 0);
  EXPECT_EQ(sm().current_screen()->handle(-1), screen_finish_for_good);
  EXPECT_EQ(match_screens_open_waiting(nullptr, 0), -1);
  EXPECT_FALSE(test::take_message_boxes().empty());
}

// The whole way through the screen loop on two PCs: the manager whose side plays presses Continue
// Game on his club screen and Yes in the check; the manager who only watches goes from his waiting
// screen to the live match at once and waits there: the match starts only once the first has
// passed his check, and is played through.
struct TWO_PCS {
  bool check_passed = false;
  bool started_before_the_check = false;
  bool continue_pressed = false;
  std::vector<MANAGER_KEY> pressed;  // the managers who pressed Continue Game on their club screen
  int turns = 0;
  bool resume = false;  // the match paused for a tactics screen waits for the state button
};
TWO_PCS two_pcs;
test::TestScreen* club_screen = nullptr;
MATCH_DAY_SCREENS real_screens;
constexpr int MOST_TURNS = 200000;
test::TestScreen loop_club_screen;

void on_idle() {
  if (++two_pcs.turns == MOST_TURNS) {
    const SCREEN* top = sm().slots[0][0].current;
    ADD_FAILURE() << "the screen loop did not end; PC 0's manager "
                  << (sm().slots[0][0].manager == reinterpret_cast<MANAGER_KEY>(human_manager_record(15)) ? "A" : "B")
                  << " on the " << (top && top->handle == match_screens_team_check_events ? "check" : top && top->handle == loop_club_screen.handle_callback() ? "club screen" : "live or other screen")
                  << ", last code " << sm().last_code();
    for (int pc = 0; pc < 2; ++pc) sm().slots[pc][0].done = 1;
  }
  const MENUBAR_STATE* state = menubar_state(reinterpret_cast<STAFF*>(sm().slots[0][0].manager));
  const MATCH_DAY_FIXTURE* viewed = state ? state->watched_fixture : nullptr;
  if (viewed && viewed->engine && !two_pcs.check_passed) two_pcs.started_before_the_check = true;
  const SCREEN* top = sm().slots[0][0].current;
  // Yes in the check, once it shows on PC 0.
  sm().pending_command = top && top->handle == match_screens_team_check_events ? TEAM_CHECK_YES : 0;
  if (sm().pending_command) two_pcs.check_passed = true;
  // A card or an injury of a side opens its tactics at a stoppage (pausing the match): Cancel keeps
  // them unchanged (Ok would first ask about what they leave, an injured man on the pitch), and
  // the state button resumes the match.
  if (top && top->handle == tactics_screens_handle) {
    sm().pending_command = TACTICS_CANCEL;
    two_pcs.resume = true;
    return;
  }
  if (two_pcs.resume && top && top->handle == match_screens_handle_live_match && top->cells[1].value == 4) {
    sm().pending_command = LIVE_MATCH_STATE_BUTTON;
    two_pcs.resume = false;
    return;
  }
  // On the live match each viewer kicks off, restarts after the break and continues at the end, on
  // the PC the loop serves next.
  int16_t next = 0;
  for (int16_t s = static_cast<int16_t>(sm().current_player + 1); s < screen_player_slots && next == 0; ++s)
    if (sm().entry_counts[s] > 0 && !sm().slots[s][0].inactive) next = s;
  const MANAGER_ENTRY& entry = sm().slots[next][0];
  const SCREEN* live = entry.current;
  if (sm().pending_command || !live || live->handle != match_screens_handle_live_match) return;
  const intptr_t live_state = live->cells[1].value;
  // A stoppage that opened a side's tactics pauses every viewer: each resumes on his own PC.
  const MENUBAR_STATE* viewer = menubar_state(reinterpret_cast<STAFF*>(entry.manager));
  const MATCH_DAY_FIXTURE* watched = viewer ? viewer->watched_fixture : nullptr;
  const bool paused_here = live_state == 4 && watched && watched->view && watched->view->paused[next];
  if (live_state == 2 || live_state == 3 || (live_state == 5 && !entry.done) || paused_here)
    sm().pending_command = LIVE_MATCH_STATE_BUTTON;
}

// The real screens, a club screen on which each manager presses Continue Game at his first turn,
// and the live matches recorded as they open.
void use_loop_screens(const MATCH_DAY_SCREENS& real) {
  two_pcs = TWO_PCS{};
  real_screens = real;
  match_day_screens = real;
  club_screen = &loop_club_screen;
  loop_club_screen.handle = [](int16_t event) {
    const MANAGER_KEY me = sm().entry().manager;
    if (std::find(two_pcs.pressed.begin(), two_pcs.pressed.end(), me) == two_pcs.pressed.end() && !sm().returning) {
      two_pcs.pressed.push_back(me);
      two_pcs.continue_pressed = true;
      sm().pending_command = menubar_continue;
    }
    const int32_t result = match_screens_continue(event);
    sm().pending_command = 0;
    return result;
  };
  match_day_screens.open_team_screen = [](STAFF* m, int32_t) {
    const int16_t pc = sm().find_player_of_manager(reinterpret_cast<MANAGER_KEY>(m));
    if (pc < 0) return -1;
    sm().add_screen_to_all(reinterpret_cast<MANAGER_KEY>(m), club_screen->draw_callback(), club_screen->handle_callback(), 0);
    return static_cast<int>(pc);
  };
  match_day_screens.open_live_match = [](STAFF* m, int32_t i) {
    live_opened.push_back(m);
    return real_screens.open_live_match(m, i);
  };
}

// Plays the fixture's slot through the screen loop; whether the calendar then holds each
// fixture's result. The harness's clock (which times the commentary) keeps up with the match day's.
test::ScreenHarness* loop_harness = nullptr;
std::vector<bool> play_through_the_loop(test::ScreenHarness& harness, const std::vector<FIXTURE>& fixtures) {
  static uint32_t now = 0;
  loop_harness = &harness;
  match_day_clock = [] {
    loop_harness->advance(10);
    return now += 10;
  };
  sm().idle_wait = [] {};
  sm().after_turn = on_idle;
  const DATE date = fixture_date(fixtures[0]);
  match_day_play_slot(date, fixtures[0].time_slot, 0);
  match_day_finish_slot(0);
  sm().idle_wait = nullptr;
  sm().after_turn = nullptr;
  match_day_clock = utils_clock;
  std::vector<bool> played;
  for (const FIXTURE& f : fixtures) {
    BYTE_LIST copies;
    fixture_calendar->list_fixtures(date.year, date.day, f.time_slot, FIX_ANY, FIX_ANY, FIX_ANY_STAGE, &copies);
    bool done = false;
    for (BYTE_LIST_NODE* node = copies.head; node; node = node->next) {
      const FIXTURE& c = *reinterpret_cast<FIXTURE*>(node->data);
      if (c.home_id == f.home_id && c.away_id == f.away_id)
        done = static_cast<int8_t>(c.home_goals) >= 0 || c.home_goals == FIXTURE_ABANDONED;
    }
    played.push_back(done);
  }
  return played;
}

TEST_F(MatchDayScreensTest, TheManagerPassesHisCheckAndReachesHisMatchWhileTheWatcherWaits) {
  const FIXTURE f = next_league_fixture(1);
  ASSERT_NE(f.home, nullptr);
  STAFF* player = take_club(0, f.home);
  STAFF* watcher = take_club(1, f.away);
  kept_[1].club->manager = kept_[1].manager;  // the away side stays the computer's
  kept_[1] = {};
  watcher->club = nullptr;
  ASSERT_EQ(human_manager_table->set_watched_fixture(&f, watcher), 1);
  for (int pc = 0; pc < 2; ++pc) {
    sm().entry_counts[pc] = 1;
    sm().slots[pc][0].manager = reinterpret_cast<MANAGER_KEY>(pc == 0 ? player : watcher);
    sm().slots[pc][0].display = sm().local_display.get();
    human_manager_table->set_match_view_setting(20, pc == 0 ? player : watcher);
  }
  use_loop_screens(saved_screens_);
  EXPECT_EQ(play_through_the_loop(harness_, {f}), std::vector<bool>{true});
  EXPECT_TRUE(two_pcs.continue_pressed);
  EXPECT_TRUE(two_pcs.check_passed);
  EXPECT_FALSE(two_pcs.started_before_the_check);
  ASSERT_EQ(live_opened.size(), 2u);
  EXPECT_EQ(live_opened[0], watcher);  // the watcher went on at once, and waited there
  EXPECT_EQ(live_opened[1], player);
}

// Two managers of one PC whose sides play different matches of the slot: the first goes to his
// match; once it is over he has finished and the second passes his check and plays his.
TEST_F(MatchDayScreensTest, TwoManagersOfOnePcInDifferentMatchesPlayThemInTurn) {
  const FIXTURE first = next_league_fixture(1);
  ASSERT_NE(first.home, nullptr);
  FIXTURE second{};
  {
    BYTE_LIST copies;
    const DATE date = fixture_date(first);
    fixture_calendar->list_fixtures(date.year, date.day, first.time_slot, FIX_ANY, FIX_ANY, FIX_ANY_STAGE, &copies);
    for (BYTE_LIST_NODE* node = copies.head; node && !second.home; node = node->next) {
      const FIXTURE& c = *reinterpret_cast<FIXTURE*>(node->data);
      if (c.comp_id == first.comp_id && c.home != first.home && c.home != first.away && c.away != first.home &&
          c.away != first.away)
        second = c;
    }
  }
  ASSERT_NE(second.home, nullptr);
  STAFF* a = take_club(0, first.home);
  STAFF* b = take_club(1, second.home);
  seat({a, b});
  for (STAFF* m : {a, b}) human_manager_table->set_match_view_setting(20, m);
  use_loop_screens(saved_screens_);
  EXPECT_EQ(play_through_the_loop(harness_, {first, second}), (std::vector<bool>{true, true}));
  EXPECT_EQ(two_pcs.pressed.size(), 2u);
  EXPECT_EQ(live_opened.size(), 2u);
  EXPECT_LT(two_pcs.turns, MOST_TURNS);
}

// ---- The team-selection check ----

std::vector<STAFF*> players_of(const CLUB* club) {
  std::vector<STAFF*> out;
  for (STAFF* p : club->squad)
    if (p && p->player && p->club == club) out.push_back(p);
  return out;
}

// The first fixture of the day whose home side has at least `players` players (the squads the
// tests set up need them), or the fixture count when there is none.
int32_t fixture_with_home_players(size_t players) {
  int32_t i = 0;
  while (i < match_day_data->fixture_count() && players_of(match_day_data->fixture(i).copy.home).size() < players) ++i;
  return i;
}

std::string name_of(const STAFF* p) {
  char text[200];
  staff_name(p, text, sizeof text, 1);
  return text;
}

// What the services answer for the players of a case.
struct STUBS {
  std::vector<const STAFF*> international, banned, injured, no_permit;
  std::vector<std::pair<const STAFF*, int>> ineligible;
};
STUBS stubs;

bool listed(const std::vector<const STAFF*>& list, const STAFF* p) {
  for (const STAFF* q : list)
    if (q == p) return true;
  return false;
}

void install_stubs() {
  game_services.away_with_national_squad = [](const STAFF* p, const DATE&, const CLUB*) { return listed(stubs.international, p); };
  game_services.is_suspended = [](const STAFF* p, int32_t) { return listed(stubs.banned, p); };
  game_services.injury_state = [](const STAFF* p) { return listed(stubs.injured, p) ? 2 : 0; };
  game_services.injury_state_seen = game_services.injury_state;
  game_services.needs_work_permit = [](const STAFF* p, const CLUB*, bool) { return listed(stubs.no_permit, p); };
  game_services.squad_rule_breach = nullptr;
  game_services.eligibility_code = [](const STAFF* p, const FIXTURE*) {
    for (const auto& [q, code] : stubs.ineligible)
      if (q == p) return code;
    return 0;
  };
}

TEST_F(MatchDayScreensTest, TheCheckRefusesForTheFirstProblemAndConfirmsWithItsWarnings) {
  make_day(4);
  int32_t league_fixture = 0;
  while (league_fixture < match_day_data->fixture_count() &&
         !league_cast(comp_table_get(match_day_data->fixture(league_fixture).copy.comp_id)))
    ++league_fixture;
  ASSERT_LT(league_fixture, match_day_data->fixture_count());
  FIXTURE f = match_day_data->fixture(league_fixture).copy;
  CLUB* club = f.home;
  const std::vector<STAFF*> squad = players_of(club);
  const std::vector<STAFF*> others = players_of(f.away);  // for the places outside the squad
  ASSERT_GE(squad.size(), 16u);
  ASSERT_GE(others.size(), 1u);
  install_stubs();
  const std::string p1 = name_of(squad[1]), p2 = name_of(squad[2]), p3 = name_of(squad[3]);
  struct CASE {
    const char* what;
    int starters, substitutes, extras, named;
    int captain;  // slot, -1 none
    STUBS stubs;
    int kind;  // 1 refused, 2 confirmation
    std::string text;
    int32_t comp_id = -1;  // another competition than the fixture's
  };
  const std::string proceed = "Proceed to the match ?";
  const CASE cases[] = {
      {"all well", 11, 5, 0, 5, 0, {}, 2, proceed},
      {"an ineligible player outside the squad", 11, 5, 1, 5, 0, {{}, {}, {}, {}, {{others[0], 2}}}, 2,
       "You have selected one substitute outside the match squad.\n\n" + proceed},
      {"two ineligibility codes: the first one's players only", 11, 5, 0, 5, 0,
       {{}, {}, {}, {}, {{squad[1], 1}, {squad[2], 3}, {squad[3], 1}}}, 1,
       p1 + " and " + p3 + " are cup-tied for this match."},
      {"international duty comes before the injury", 11, 5, 0, 5, 0, {{squad[2]}, {}, {squad[2]}, {}, {}}, 1,
       p2 + " is away on international duty, and is unavailable for this match."},
      {"the ban before the starters' count", 10, 5, 0, 5, 0, {{}, {squad[1]}, {}, {}, {}}, 1,
       p1 + " is banned for this match."},
      {"ten starters", 10, 5, 0, 5, 0, {}, 1,
       "You have only selected ten outfield players. You must select eleven outfield players, and may select a squad of up to sixteen."},
      {"three injured", 11, 5, 0, 5, 0, {{}, {}, {squad[1], squad[2], squad[3]}, {}, {}}, 1,
       p1 + ", " + p2 + ", and " + p3 + " are injured, and are unavailable for this match."},
      {"no permit", 11, 5, 0, 5, 0, {{}, {}, {}, {squad[2]}, {}}, 1,
       p2 + " does not have a work permit, and is unavailable for this match."},
      {"no permit needed in a friendly", 11, 5, 0, 5, 0, {{}, {}, {}, {squad[2]}, {}}, 2, proceed, named_index::FRIENDLY},
      {"nor in a reserve match", 11, 5, 0, 5, 0, {{}, {}, {}, {squad[2]}, {}}, 2, proceed, named_index::RESERVE},
      {"three of five substitutes and the captain on the bench", 11, 3, 0, 5, 12, {}, 2, ""},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    stubs = c.stubs;
    tactics_data->clear_squad(club, false, false, false);
    int next = 0;
    for (int s = 0; s < c.starters; ++s) tactics_data->set_squad_player(club, s, squad[next++], false);
    next = 11;
    for (int s = 11; s < 11 + c.substitutes; ++s) tactics_data->set_squad_player(club, s, squad[next++], false);
    for (int s = 0; s < c.extras; ++s) tactics_data->set_squad_player(club, 19 - s, others[static_cast<size_t>(s)], false);
    for (int kind = 0; kind < 5; ++kind)
      for (int choice = 0; choice < 2; ++choice) tactics_data->set_set_piece_taker(club, kind, choice, nullptr, false);
    tactics_data->set_captain(club, c.captain, false);
    FIXTURE fixture = f;
    fixture.match_word = static_cast<uint16_t>((fixture.match_word & ~0xF) | c.named);
    if (c.comp_id >= 0) {
      fixture.comp_id = c.comp_id;
      fixture.comp = &db_club_comps[c.comp_id];
    }
    COMP_TEXT text;
    char subtitle[100];
    ASSERT_EQ(match_screens_team_check_text(club, &fixture, 0, &text, subtitle, sizeof subtitle), c.kind);
    EXPECT_STREQ(subtitle, c.kind == 1 ? "Team Selection" : "Please Confirm");
    if (!c.text.empty()) {
      EXPECT_EQ(std::string(text.text()), c.text);
      continue;
    }
    // The captain on the bench: the best starter is proposed, then the substitutes count in words.
    const int8_t captain = match_screens_choose_captain(club, 0);
    ASSERT_GE(captain, 0);
    const std::string proposed = name_of(tactics_data->get_squad_player(club, captain, false));
    EXPECT_EQ(std::string(text.text()),
              "You have not selected a captain. " + proposed + " will be selected as captain.\n\n"
              "You have only selected three substitutes from a possible five.\n\n" + proceed);
    bool linked = false;
    for (const COMP_TEXT_LINK& link : text.links()) linked = linked || (link.text == proposed && link.number == 2007);
    EXPECT_TRUE(linked);
  }
}

TEST_F(MatchDayScreensTest, ASetPieceTakerOnTheBenchIsNamedOnceBeforeTheQuestion) {
  make_day(1);
  const int32_t with_squad = fixture_with_home_players(16);
  ASSERT_LT(with_squad, match_day_data->fixture_count());
  const FIXTURE& f = match_day_data->fixture(with_squad).copy;
  CLUB* club = f.home;
  install_stubs();
  stubs = {};
  const std::vector<STAFF*> squad = players_of(club);
  tactics_data->clear_squad(club, false, false, false);
  for (int s = 0; s < 16; ++s) tactics_data->set_squad_player(club, s, squad[static_cast<size_t>(s)], false);
  tactics_data->set_captain(club, 0, false);
  for (int kind = 0; kind < 5; ++kind)
    for (int choice = 0; choice < 2; ++choice) tactics_data->set_set_piece_taker(club, kind, choice, squad[1], false);
  tactics_data->set_set_piece_taker(club, 2, 0, squad[12], false);
  tactics_data->set_set_piece_taker(club, 4, 1, squad[12], false);
  FIXTURE fixture = f;
  fixture.match_word = static_cast<uint16_t>((fixture.match_word & ~0xF) | 5);
  COMP_TEXT text;
  char subtitle[100];
  ASSERT_EQ(match_screens_team_check_text(club, &fixture, 0, &text, subtitle, sizeof subtitle), 2);
  EXPECT_EQ(std::string(text.text()), name_of(squad[12]) +
                                          " has been specified as a set piece taker, but is not in the first eleven."
                                          "\n\nProceed to the match ?");
}

// The fixtures page of the manager's group: the competition's name over "<slot> Fixtures", the
// chooser with two groups or more, the page marked seen, the list's position its own after the
// first drawing; once the fixtures carry scores "Results"; a group that would pass the display's
// objects ends with a line counting the fixtures left out.
TEST_F(MatchDayScreensTest, TheFixturesPageShowsItsGroupAndKeepsTheUsersPosition) {
  make_day(4);
  MATCH_DAY& day = *match_day_data;
  int32_t largest = 0;
  for (int32_t g = 1; g < static_cast<int32_t>(day.groups().size()); ++g)
    if (day.groups()[g].last_fixture - day.groups()[g].first_fixture >
        day.groups()[largest].last_fixture - day.groups()[largest].first_fixture)
      largest = g;
  const MATCH_DAY_GROUP& group = day.groups()[largest];
  STAFF* m = take_club(0, day.fixture(group.last_fixture).copy.home);
  seat({m});
  day.mark_human_interest();
  ASSERT_EQ(match_screens_open_day_fixtures(m, largest), 1);
  test::ScopedGraphics graphics;  // texts of their real widths, and the picture
  ASSERT_TRUE(graphics.ok());
  DISPLAY& d = sm().display();
  auto draw = [&d] {
    d.reset(1);
    sm().current_screen()->draw();
    d.redraw();
  };
  draw();
  test::save_screenshot("day_fixtures");
  const std::string slot = date_time_of_day_text(static_cast<uint8_t>(day.slot()), 1);
  const bool several = group.last_fixture > group.first_fixture;
  EXPECT_TRUE(shows(day.fixture(group.first_fixture).copy.comp->name));
  EXPECT_TRUE(shows(slot + (several ? " Fixtures" : " Fixture")));
  EXPECT_TRUE(day.group_seen(largest, 0));
  EXPECT_FALSE(day.group_seen(largest == 0 ? 1 : 0, 0));
  int choosers = 0;
  for (int16_t i = 0; i < d.object_count; ++i) choosers += d.object_table[i].x1 == 105 && d.object_table[i].y1 == 15;
  EXPECT_EQ(choosers, 1);  // four groups: the chooser is there
  EXPECT_EQ(sm().get_value(4), 0);
  sm().set_value(2, 1);  // the user scrolled
  draw();
  EXPECT_EQ(sm().get_value(2), 1);

  for (int32_t i = group.first_fixture; i <= group.last_fixture; ++i) {
    day.fixture(i).copy.home_goals = 2;
    day.fixture(i).copy.away_goals = 1;
  }
  draw();
  EXPECT_TRUE(shows(slot + (several ? " Results" : " Result")));

  // A display with room for about one fixture row: those that do not fit are counted.
  ASSERT_TRUE(several);
  draw();
  const auto list = static_cast<int16_t>(sm().get_value(3));
  const int others = d.object_count - d.area_table[list].item_count;
  d.reset(1);
  while (d.object_count < display_max_objects - 1 - others - 30)
    d.add_object(guio_plain_text, 1, 1, 2, 2, 0, 0, 0, 0, 0, 0, 1, 0, "", 0, 0, 0, -1);
  sm().current_screen()->draw();
  bool counted = false;
  for (int16_t i = 0; i < d.object_count; ++i)
    counted = counted || std::string(d.object_table[i].text).find("more fixtures not shown") != std::string::npos;
  EXPECT_TRUE(counted);
}

TEST_F(MatchDayScreensTest, YesMakesTheBestStarterCaptainWhenTheCaptainSitsOnTheBench) {
  make_day(1);
  const int32_t fixture = fixture_with_home_players(16);
  ASSERT_LT(fixture, match_day_data->fixture_count());
  CLUB* club = match_day_data->fixture(fixture).copy.home;
  STAFF* m = take_club(0, club);
  seat({m});
  view(m, fixture);
  install_stubs();
  stubs = {};
  const std::vector<STAFF*> squad = players_of(club);
  tactics_data->clear_squad(club, false, false, false);
  for (int s = 0; s < 16; ++s) tactics_data->set_squad_player(club, s, squad[static_cast<size_t>(s)], false);
  tactics_data->set_captain(club, 12, false);
  match_screens_open_team_check();
  const int8_t best = match_screens_choose_captain(club, 0);
  ASSERT_EQ(press(TEAM_CHECK_YES), screen_close_dialog);
  EXPECT_EQ(tactics_data->get_captain_slot(club, false, true), best);
  EXPECT_EQ(sm().dialog_purpose, TEAM_CHECK_PURPOSE);
  EXPECT_EQ(sm().dialog_answer, TEAM_CHECK_YES);
  // Ties keep the lower slot; an empty eleven has no captain; no club is an error.
  tactics_data->clear_squad(club, false, false, false);
  EXPECT_EQ(match_screens_choose_captain(club, 0), -1);
  tactics_data->set_squad_player(club, 4, squad[0], false);
  tactics_data->set_squad_player(club, 7, squad[0] , false);
  EXPECT_EQ(match_screens_choose_captain(club, 0), 4);
  EXPECT_EQ(match_screens_choose_captain(nullptr, 0), -1);
  EXPECT_FALSE(test::take_message_boxes().empty());
}

// ---- The state button ----

TEST(MatchScreensStateButton, EachKindHasItsTextAndThePausedOnesReportTheOtherParty) {
  test::ScreenHarness harness;
  MATCH_VIEW view;
  char text[100];
  int32_t attribute = 0;
  struct CASE {
    uint8_t kind;
    int paused_here, paused_elsewhere, done;
    const char* text;
    int32_t attribute;
  };
  const CASE cases[] = {{1, 0, 0, 0, "Waiting", 0x1021},          {2, 0, 0, 0, "Kick Off\nMatch", 0x1021},
                        {3, 0, 0, 0, "Re-start\nMatch", 0x1021},  {4, 1, 0, 0, "Resume\nMatch", 0x1021},
                        {4, 0, 1, 0, "Paused", 0x1061},           {4, 0, 0, 0, "Pause\nMatch", 0x1021},
                        {5, 0, 0, 1, "Waiting\nFor Players", 0x1061}, {5, 0, 0, 0, "Continue\nGame", 0x1021}};
  sm().entry_counts[0] = 1;
  for (const CASE& c : cases) {
    view = MATCH_VIEW{};
    MATCH_VIEW::set_flag(view.paused, view.paused_count, 0, c.paused_here != 0);
    MATCH_VIEW::set_flag(view.paused, view.paused_count, 3, c.paused_elsewhere != 0);
    sm().slots[0][0].done = c.done;
    ASSERT_EQ(match_screens_state_button_text(c.kind, &view, text, sizeof text, &attribute), 1);
    EXPECT_STREQ(text, c.text);
    EXPECT_EQ(attribute, c.attribute) << c.text;
  }
  EXPECT_EQ(match_screens_state_button_text(6, &view, text, sizeof text, &attribute), 0);
  EXPECT_EQ(match_screens_state_button_text(1, &view, text, 99, &attribute), 0);
  EXPECT_EQ(match_screens_state_button_text(1, nullptr, text, sizeof text, &attribute), 0);
  EXPECT_EQ(test::take_message_boxes().size(), 3u);
}

}  // namespace
