// Watched matches, scripted with a clock of the test's own: two player PCs watch one match, the
// engine waiting for both and each update shown on both before the match moves on; the commentary
// waits its delay after a new minute (none at Very Fast); one PC leaves and the other goes on; when
// the last one leaves the match is played to its end at once and handed on like any other.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "code/comp/comp_table.h"
#include "code/comp/fix_man.h"
#include "code/comp/league.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/game/game.h"
#include "code/game/loop.h"
#include "code/managers/human_manager.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/match_day/match_day.h"
#include "code/match_day/match_view.h"
#include "code/match_stats/match_record.h"
#include "code/match_stats/match_stats.h"
#include "code/tactics/formation.h"
#include "code/tactics/tactics.h"
#include "code/screens/match/match_screens.h"
#include "code/screens/menubar/menubar.h"
#include "code/screens/tactics/parts.h"
#include "code/screens/tactics/tactics_screen.h"
#include "framework/display.h"
#include "framework/guio.h"
#include "framework/byte_list.h"
#include "framework/game_entry.h"
#include "framework/scrman.h"
#include "framework/utils.h"
#include "tests/code/game/whole_game_fixture.h"
#include "tests/support/screen_harness.h"

namespace {

int idle_turns = 0;
uint32_t fake_now = 0;
uint32_t fake_clock() { return fake_now; }

STAFF* managers[2] = {};  // the managers of PC 0 (home side) and PC 1 (away side)

void on_pc(int pc) {
  screen_manager.current_player = static_cast<int16_t>(pc);
  screen_manager.slots[pc][0].manager = reinterpret_cast<MANAGER_KEY>(managers[pc]);
}

// What the script saw.
struct WATCHED {
  bool engine_waited_for_second_pc = false;
  bool started = false;
  int updates = 0;                 // updates shown on both PCs
  int held_for_other_pc = 0;       // ticks of a PC that had seen the update and had to wait
  int paced_minutes = 0;           // new minutes whose delay held the engine back
  int early_steps = 0;             // the engine stepped before a new minute's delay had passed
  bool one_left_and_match_went_on = false;
  bool last_left_and_match_ended = false;
  int32_t viewers_after_first_left = -1;
};
WATCHED* watched = nullptr;

// One PC's idle turn of the live screen; whether it showed an update.
int turn(MATCH_DAY& day, MATCH_DAY_FIXTURE* f, int pc) {
  on_pc(pc);
  return f->engine ? day.tick_viewed_match(f) : day.start_viewed_match(f);
}

void script() {
  MATCH_DAY& day = *match_day_data;
  MATCH_DAY_FIXTURE* f = day.leading_viewed();
  ASSERT_NE(f, nullptr);
  ASSERT_NE(f->view, nullptr);
  EXPECT_EQ(f->view->viewer_count, 2);
  // Ready one by one: the engine starts with the second.
  EXPECT_EQ(turn(day, f, 0), 0);
  watched->engine_waited_for_second_pc = f->engine == nullptr;
  EXPECT_EQ(turn(day, f, 1), 1);
  watched->started = f->engine != nullptr;
  if (!f->engine) return;
  MATCH_VIEW& v = *f->view;
  bool active[2] = {true, true};
  for (int round = 0; round < 200000 && day.watching(); ++round) {
    const int16_t clock_before = f->engine->clock;
    const int first = turn(day, f, 0);
    if (first) {
      // PC 0 saw a new update: it waits until PC 1 has seen it too.
      fake_now += 1000;
      const int16_t clock_seen = f->engine->clock;
      if (active[1] && turn(day, f, 0) == 0 && f->engine->clock == clock_seen) ++watched->held_for_other_pc;
    }
    const int second = active[1] ? turn(day, f, 1) : 0;
    if (first && second) {
      ++watched->updates;
      if ((v.display_state & VIEW_NEW_MINUTE) && v.commentary_delay > 1) {
        // A tick just before the delay is up moves nothing; one at its end steps the engine.
        fake_now = v.last_update + static_cast<uint32_t>(v.commentary_delay) - 1;
        const int16_t waiting = f->engine->clock;
        turn(day, f, 0);
        if (f->engine->clock != waiting) ++watched->early_steps;
        fake_now += 1;
        turn(day, f, 0);
        if (f->engine->clock != waiting) ++watched->paced_minutes;
      }
    }
    if (!first && !second && f->engine->clock == clock_before) fake_now += 10;
    if (active[1] && f->engine->clock / TICKS_PER_MINUTE >= 30) {
      on_pc(1);
      EXPECT_EQ(day.leave_viewing(), 1);
      active[1] = false;
      watched->viewers_after_first_left = v.viewer_count;
      watched->one_left_and_match_went_on = f->engine != nullptr && day.watching();
    }
    if (f->engine->clock / TICKS_PER_MINUTE >= 60) {
      on_pc(0);
      EXPECT_EQ(day.leave_viewing(), 1);
      const bool ended = f->status == PLAY_OVER || f->status == PLAY_ABANDONED;
      watched->last_left_and_match_ended = !f->engine && f->record && ended && !day.watching();
      break;
    }
  }
}

constexpr int32_t MATCH_SEED = 11;

class MatchDayViewTest : public test::WholeGameTest {
 protected:
  void SetUp() override {
    select("England");
    ASSERT_EQ(new_game(0), 1);
    // The match day alone: the computer clubs' Morning planning stays off, and the match plays
    // from a sequence of its own whatever the new game drew.
    computer_transfers_enabled = 0;
    utils_seed_random(MATCH_SEED);
    game_started = 1;
    saved_screens_ = match_day_screens;
    match_day_screens.open_fixtures = [](int32_t) { return 0; };
    match_day_screens.open_team_screen = [](STAFF* m, int32_t) { return m == managers[0] ? 0 : m == managers[1] ? 1 : -1; };
    match_day_screens.open_waiting = [](STAFF*, int32_t) { return -1; };
    match_day_screens.open_latest_scores = [](STAFF*, int32_t) {};
    match_day_screens.run_loop = script;
    match_day_clock = fake_clock;
  }
  void TearDown() override {
    give_back();
    match_day_screens = saved_screens_;
    match_day_clock = utils_clock;
    computer_transfers_enabled = 1;
    screen_manager.current_player = 0;
    game_started = 0;
    watched = nullptr;
  }

  // The next league fixture, its home side run by the manager of PC 0 and its away side by PC 1's.
  void take_next_fixture() {
    give_back();
    fixture_ = next_league_fixture(1);
    ASSERT_NE(fixture_.home, nullptr);
    for (int pc = 0; pc < 2; ++pc) {
      CLUB* club = pc == 0 ? fixture_.home : fixture_.away;
      managers[pc] = human_manager_record(15 - pc);
      managers[pc]->record_state = 1;
      managers[pc]->club = club;
      kept_[pc] = club->manager;
      club->manager = managers[pc];
      // His team sheet: the first sixteen players of the squad (the club's selection and his own).
      int slot = 0;
      for (STAFF* person : club->squad) {
        if (!person || !person->player || slot >= 16) continue;
        for (bool own : {false, true}) tactics_data->set_squad_player(club, slot, person, own);
        ++slot;
      }
    }
  }
  void give_back() {
    for (int pc = 0; pc < 2; ++pc) {
      if (kept_[pc]) (pc == 0 ? fixture_.home : fixture_.away)->manager = kept_[pc];
      kept_[pc] = nullptr;
      screen_manager.slots[pc][0].manager = 0;
    }
  }

  // Plays the fixture's slot through the match day; the calendar's fixture afterwards.
  FIXTURE play_slot() {
    const DATE date = fixture_date(fixture_);
    match_day_play_slot(date, fixture_.time_slot, 0);
    match_day_finish_slot(0);
    BYTE_LIST copies;
    fixture_calendar->list_fixtures(date.year, date.day, fixture_.time_slot, FIX_ANY, FIX_ANY, FIX_ANY_STAGE, &copies);
    for (BYTE_LIST_NODE* node = copies.head; node; node = node->next) {
      const FIXTURE& f = *reinterpret_cast<FIXTURE*>(node->data);
      if (f.comp_id == fixture_.comp_id && f.home_id == fixture_.home_id && f.away_id == fixture_.away_id) return f;
    }
    return FIXTURE{};
  }

  FIXTURE fixture_;
  STAFF* kept_[2] = {};
  MATCH_DAY_SCREENS saved_screens_{};
};

TEST_F(MatchDayViewTest, TwoPcsWatchOneMatchAndTheLastToLeaveEndsIt) {
  struct Case {
    const char* what;
    int16_t home_speed, away_speed;
    bool paced;
  };
  // The slower of the two managers' speeds holds for both.
  const Case cases[] = {{"slow", 20, 125, true}, {"very fast", 20, 20, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    take_next_fixture();
    human_manager_table->set_match_view_setting(c.home_speed, managers[0]);
    human_manager_table->set_match_view_setting(c.away_speed, managers[1]);
    WATCHED seen;
    watched = &seen;
    // The home manager's tactic man-marks an opponent; the match over, nobody is marked.
    human_manager_table->select_tactic_slot(false, fixture_.home, managers[0]);
    FORMATION* tactic = human_manager_table->active_tactic(managers[0]);
    ASSERT_NE(tactic, nullptr);
    tactic->set_slot_player(3, managers[1]);
    const FIXTURE after = play_slot();
    for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
      const int32_t marked = tactic->slot_players[slot];
      EXPECT_EQ(marked, -1) << slot;
    }
    EXPECT_TRUE(seen.engine_waited_for_second_pc);
    EXPECT_TRUE(seen.started);
    EXPECT_GT(seen.updates, 30);
    EXPECT_GT(seen.held_for_other_pc, 30);
    if (c.paced) {
      EXPECT_GT(seen.paced_minutes, 10);
      EXPECT_EQ(seen.early_steps, 0);
    } else {
      EXPECT_GT(seen.early_steps, 10);
    }
    EXPECT_EQ(seen.viewers_after_first_left, 1);
    EXPECT_TRUE(seen.one_left_and_match_went_on);
    EXPECT_TRUE(seen.last_left_and_match_ended);
    // The match was handed on: the calendar holds its result (or its abandonment).
    EXPECT_TRUE(static_cast<int8_t>(after.home_goals) >= 0 || after.home_goals == FIXTURE_ABANDONED);
    // Nobody views anything once the day is over.
    EXPECT_EQ(menubar_state(managers[0])->watched_fixture, nullptr);
  }
}

// The live match screens themselves, on two PCs in the screen loop: each PC's idle turns start and
// tick the match, and as both managers are on holiday their screens kick off, restart after the
// break and leave at the end without a click; the loop ends once both have left, and the match is
// handed on.
TEST_F(MatchDayViewTest, TheLiveMatchScreensOfTwoPcsPlayTheMatchThroughTheScreenLoop) {
  test::ScreenHarness harness;
  match_day_screens = saved_screens_;  // the real screens
  take_next_fixture();
  idle_turns = 0;
  screen_manager.idle_wait = [] {
    ++idle_turns;
    fake_now += 100;
  };
  for (int pc = 0; pc < 2; ++pc) {
    screen_manager.entry_counts[pc] = 1;
    screen_manager.slots[pc][0].manager = reinterpret_cast<MANAGER_KEY>(managers[pc]);
    screen_manager.slots[pc][0].display = screen_manager.local_display.get();
    human_manager_table->set_match_view_setting(20, managers[pc]);
  }
  // Which PCs the live match opened on (the real screens do the opening).
  static MATCH_DAY_SCREENS real;
  static int opened_on[2];
  real = match_day_screens;
  opened_on[0] = opened_on[1] = 0;
  // Each manager is taken to the live match at once (the checks before it have tests of their own).
  match_day_screens.open_team_screen = [](STAFF* m, int32_t f) {
    const int pc = real.open_live_match(m, f);
    if (pc == 0 || pc == 1) ++opened_on[pc];
    human_manager_table->set_on_holiday(1, m);
    return pc;
  };
  // The clock moves on by itself while the screens ask it, and so does the commentary's.
  static test::ScreenHarness* clock = nullptr;
  clock = &harness;
  match_day_clock = [] {
    clock->advance(10);
    return fake_now += 10;
  };
  const FIXTURE after = play_slot();
  screen_manager.idle_wait = nullptr;
  EXPECT_GT(idle_turns, 0);  // the screen loop ran
  for (int pc = 0; pc < 2; ++pc) {
    EXPECT_EQ(opened_on[pc], 1) << pc;
    EXPECT_EQ(menubar_state(managers[pc])->watched_fixture, nullptr);
  }
  EXPECT_TRUE(static_cast<int8_t>(after.home_goals) >= 0 || after.home_goals == FIXTURE_ABANDONED);
  if (static_cast<int8_t>(after.home_goals) >= 0) {
    MATCH_RECORD record{};
    ASSERT_TRUE(match_stats_data->read_match(after.match_number, &record));
    const uint8_t mode = record.mode;
    EXPECT_EQ(mode, 0);  // watched: played in full
  }
}

// ---- Two viewers at the live match screen, each PC with a display of its own ----

// The first object with the command code on the PC's display, null for none.
GUIO* object_with(int pc, int32_t code) {
  DISPLAY& d = *screen_manager.slots[pc][0].display;
  for (int16_t i = 0; i < d.object_count; ++i)
    if (d.object_table[i].code == code) return &d.object_table[i];
  return nullptr;
}
// The object drawn at the rectangle's top left on the PC's display.
GUIO* object_at(int pc, int32_t x1, int32_t y1) {
  DISPLAY& d = *screen_manager.slots[pc][0].display;
  for (int16_t i = d.object_count - 1; i >= 0; --i)
    if (d.object_table[i].x1 == x1 && d.object_table[i].y1 == y1 && d.object_table[i].text[0]) return &d.object_table[i];
  return nullptr;
}
bool shows_on(int pc, const std::string& text) {
  DISPLAY& d = *screen_manager.slots[pc][0].display;
  for (int16_t i = 0; i < d.object_count; ++i)
    if (text == d.object_table[i].text) return true;
  return false;
}
intptr_t cell_of(int pc, int cell) {
  const SCREEN* s = screen_manager.slots[pc][0].current;
  return s ? s->cells[cell].value : -1;
}

// A click on the PC's object with the code (and the data word, unless -1), as the loop hands it
// to the screen's handler.
int32_t press_on(int pc, int32_t code, intptr_t data = -1) {
  const int16_t saved = screen_manager.current_player;
  screen_manager.current_player = static_cast<int16_t>(pc);
  DISPLAY& d = screen_manager.display();
  int32_t result = 0;
  for (int16_t i = 0; i < d.object_count; ++i) {
    if (d.object_table[i].code != code || (data != -1 && d.object_table[i].data != data)) continue;
    result = screen_manager.current_screen()->handle(i);
    break;
  }
  if (result == screen_redraw || result == screen_redraw_again) screen_manager.entry().dirty = 1;
  screen_manager.current_player = saved;
  return result;
}

struct VIEWERS {
  bool both_at_kick_off = false;
  int16_t clock_before_kick_off = -1, clock_after_one_kicked_off = -1;
  bool moved_after_both = false;
  std::string others_button, own_button;
  bool others_button_rewritten = false;
  int32_t others_style = 0;
  bool held_while_paused = false;
  bool back_after_resume = false;
  std::vector<int> speeds;
  int32_t link_result = 0, paused_while_away = 0, paused_when_back = -1;
  int breaks = 0;
  int score_checks = 0, score_mismatches = 0, goals_seen = 0;
  std::vector<std::string> commentary;
  bool full_time = false, continue_shown = false, abandoned = false;
  int32_t continue_result = 0;
};
VIEWERS* viewers = nullptr;

// A card, a dismissal, an injury or a shoot-out of a human side opens his tactics on his PC and
// holds the match for him: he leaves them as they are (Cancel, as if clicked, on a turn of his
// own, so the loop closes the screen) and resumes the match.
void answer_tactics(int pc) {
  const MANAGER_ENTRY& e = screen_manager.slots[pc][0];
  if (!e.current || e.current->handle != tactics_screens_handle || e.dirty) return;
  if (screen_manager.current_player == pc) screen_manager.monitor_turn();
  screen_manager.pending_command = TACTICS_CANCEL;
  screen_manager.monitor_turn();
  screen_manager.pending_command = 0;
  ASSERT_EQ(e.current->handle, match_screens_handle_live_match) << "PC " << pc << "'s tactics stayed open";
  const MATCH_DAY_FIXTURE* f = match_day_data->leading_viewed();
  if (f && f->view && f->view->paused[pc] && cell_of(pc, 1) == 4) press_on(pc, LIVE_MATCH_STATE_BUTTON);
}

// One turn of the screen loop, each viewer answering what the match opened for him.
void live_turn() {
  screen_manager.monitor_turn();
  for (int pc = 0; pc < 2; ++pc) answer_tactics(pc);
}

void live_turns(int count, const std::function<bool()>& until = [] { return false; }) {
  for (int i = 0; i < count && !until(); ++i) live_turn();
}

// What PC 0 shows once it has seen the latest update: the record's score, and each commentary text.
void look_at_pc0(const MATCH_DAY_FIXTURE& f) {
  if (screen_manager.slots[0][0].dirty || !f.view->seen[0] || !f.record) return;
  const GUIO* home = object_at(0, 399, 15);
  const GUIO* away = object_at(0, 745, 15);
  if (!home || !away) return;
  const int goals = f.record->teams[0].goals + f.record->teams[1].goals;
  ++viewers->score_checks;
  if (std::to_string(int{f.record->teams[0].goals}) != home->text ||
      std::to_string(int{f.record->teams[1].goals}) != away->text)
    ++viewers->score_mismatches;
  viewers->goals_seen = std::max(viewers->goals_seen, goals);
  const auto line = static_cast<int16_t>(cell_of(0, 8));
  const GUIO* text = line >= 0 ? screen_manager.slots[0][0].display->object(line) : nullptr;
  if (cell_of(0, 7) && text && text->text[0] &&
      (viewers->commentary.empty() || viewers->commentary.back() != text->text))
    viewers->commentary.push_back(text->text);
}

void live_script() {
  MATCH_DAY& day = *match_day_data;
  MATCH_DAY_FIXTURE* f = day.leading_viewed();
  ASSERT_NE(f, nullptr);
  VIEWERS& seen = *viewers;
  screen_manager.monitor_begin();
  auto state = [](int pc) { return cell_of(pc, 1); };
  live_turns(2000, [&] { return state(0) == 2 && state(1) == 2; });
  seen.both_at_kick_off = state(0) == 2 && state(1) == 2 && f->engine;
  if (!f->engine) return;
  live_turns(300);
  seen.clock_before_kick_off = f->engine->clock;
  press_on(0, LIVE_MATCH_STATE_BUTTON);
  live_turns(300);
  seen.clock_after_one_kicked_off = f->engine->clock;
  press_on(1, LIVE_MATCH_STATE_BUTTON);
  live_turns(20000, [&] { return f->engine->clock > 5 * TICKS_PER_MINUTE; });
  seen.moved_after_both = f->engine->clock > 5 * TICKS_PER_MINUTE;
  // PC 0 pauses: PC 1's button reads "Paused", pressed in, and the match waits.
  press_on(0, LIVE_MATCH_STATE_BUTTON);
  live_turns(50);
  const int16_t paused_at = f->engine->clock;
  live_turns(500);
  seen.held_while_paused = f->engine->clock == paused_at;
  // Both PCs' displays are this PC's here, so an object update meant for PC 1 lands on PC 0's:
  // both are drawn again before they are read.
  seen.others_button_rewritten = cell_of(1, 36) == 1;
  for (int pc = 0; pc < 2; ++pc) screen_manager.slots[pc][0].dirty = 1;
  live_turns(1);
  if (const GUIO* b = object_with(1, LIVE_MATCH_STATE_BUTTON)) {
    seen.others_button = b->text;
    seen.others_style = b->box_style;
  }
  if (const GUIO* b = object_with(0, LIVE_MATCH_STATE_BUTTON)) seen.own_button = b->text;
  press_on(0, LIVE_MATCH_STATE_BUTTON);
  live_turns(20000, [&] { return f->engine->clock > paused_at; });
  seen.back_after_resume = f->engine->clock > paused_at;
  // PC 0's manager chooses Fast: his setting and the match's speed change, PC 1's manager's not.
  press_on(0, LIVE_MATCH_SPEED, 55);
  seen.speeds = {human_manager_table->get_match_view_setting(managers[0]),
                 human_manager_table->get_match_view_setting(managers[1]),
                 f->engine->get_event_handler()->delay_percent};
  press_on(0, LIVE_MATCH_SPEED, 20);
  live_turns(5);
  // Following the competition's link pauses PC 0 until it is back at the match.
  seen.link_result = press_on(0, 2021);
  seen.paused_while_away = f->view->paused[0];
  MANAGER_ENTRY& first = screen_manager.slots[0][0];
  if (first.current && first.current->earlier) {
    first.current = first.current->earlier;
    first.dirty = 1;
  }
  live_turns(5);
  seen.paused_when_back = f->view->paused[0];
  // On to the end: both restart after each break.
  for (int i = 0; i < 2000000 && !(state(0) == 5 && state(1) == 5); ++i) {
    live_turn();
    look_at_pc0(*f);
    for (int pc = 0; pc < 2; ++pc) {
      if (state(pc) != 3 || screen_manager.slots[pc][0].dirty) continue;
      if (pc == 0) ++seen.breaks;
      press_on(pc, LIVE_MATCH_STATE_BUTTON);
    }
  }
  live_turns(5);
  seen.full_time = shows_on(0, "Full Time") && shows_on(1, "Full Time");
  seen.continue_shown = shows_on(0, "Continue\nGame") && shows_on(1, "Continue\nGame");
  // Drawn as an abandoned match of the home club's reserve side: "A" for both scores, "Match
  // Abandoned", and the side's name with "Res.".
  const uint8_t home_goals = f->record->teams[0].goals, first_team = f->copy.home_first_team;
  f->record->teams[0].goals = FIXTURE_ABANDONED;
  f->copy.home_first_team = 0;
  screen_manager.slots[0][0].dirty = 1;
  live_turns(1);
  const GUIO* home = object_at(0, 399, 15);
  const GUIO* away = object_at(0, 745, 15);
  seen.abandoned = home && away && std::string(home->text) == "A" && std::string(away->text) == "A" &&
                   shows_on(0, "Match Abandoned") &&
                   shows_on(0, std::string("  ") + f->copy.home->short_name + " Res.");
  f->record->teams[0].goals = home_goals;
  f->copy.home_first_team = first_team;
  seen.continue_result = press_on(0, LIVE_MATCH_STATE_BUTTON);
  screen_manager.monitor_end();
}

// Two human managers watch their match on two PCs: it waits until both have kicked off, one
// viewer's pause holds it and shows "Paused" on the other, a speed chosen is the chooser's alone,
// a link followed pauses the viewer until he is back, each break waits for both, the score
// follows the record after every goal, the commentary runs, and at the end both read "Full Time"
// and "Continue\nGame", which leaves the screen; drawn as abandoned both scores read "A".
TEST_F(MatchDayViewTest, TwoViewersKickOffPauseRestartAndContinueOnTheLiveMatchScreen) {
  test::ScreenHarness harness;
  match_day_screens = saved_screens_;
  take_next_fixture();
  static std::unique_ptr<DISPLAY> second;
  second = std::make_unique<DISPLAY>(0);
  for (int pc = 0; pc < 2; ++pc) {
    screen_manager.entry_counts[pc] = 1;
    screen_manager.slots[pc][0].manager = reinterpret_cast<MANAGER_KEY>(managers[pc]);
    screen_manager.slots[pc][0].display = pc == 0 ? screen_manager.local_display.get() : second.get();
    human_manager_table->set_match_view_setting(20, managers[pc]);
  }
  static MATCH_DAY_SCREENS real;
  real = match_day_screens;
  match_day_screens.open_team_screen = [](STAFF* m, int32_t f) { return real.open_live_match(m, f); };
  match_day_screens.run_loop = live_script;
  static test::ScreenHarness* clock = nullptr;
  clock = &harness;
  match_day_clock = [] {
    clock->advance(10);
    return fake_now += 10;
  };
  VIEWERS seen;
  viewers = &seen;
  play_slot();
  screen_manager.slots[1][0].display = nullptr;
  EXPECT_TRUE(seen.both_at_kick_off);
  EXPECT_EQ(seen.clock_before_kick_off, 0);
  EXPECT_EQ(seen.clock_after_one_kicked_off, 0);
  EXPECT_TRUE(seen.moved_after_both);
  EXPECT_TRUE(seen.held_while_paused);
  EXPECT_TRUE(seen.others_button_rewritten);
  EXPECT_EQ(seen.others_button, "Paused");
  EXPECT_EQ(seen.others_style, 0x1061);
  EXPECT_EQ(seen.own_button, "Resume\nMatch");
  EXPECT_TRUE(seen.back_after_resume);
  EXPECT_EQ(seen.speeds, (std::vector<int>{55, 20, 55}));
  EXPECT_EQ(seen.link_result, screen_redraw);
  EXPECT_EQ(seen.paused_while_away, -911);
  EXPECT_EQ(seen.paused_when_back, 0);
  EXPECT_GE(seen.breaks, 1);
  EXPECT_GT(seen.score_checks, 100);
  EXPECT_EQ(seen.score_mismatches, 0);
  EXPECT_GT(seen.commentary.size(), 20u);
  EXPECT_TRUE(seen.full_time);
  EXPECT_TRUE(seen.continue_shown);
  EXPECT_TRUE(seen.abandoned);
  EXPECT_EQ(seen.continue_result, screen_close_dialog);
  viewers = nullptr;
}

TEST(MatchViewPace, ANewMinuteWaitsLessForEachPassAndNotAtAllFromElevenOn) {
  const int passes[] = {0, 1, 5, 10, 11, 20};
  const int32_t delays[] = {550, 500, 300, 50, 0, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(match_view_minute_delay(passes[i]), delays[i]) << passes[i];
}

}  // namespace
