// Watched matches: a view for each fixture a human manager's side plays or that a manager chose to
// watch, opened on his PCs; the engine starts when every viewer is ready, each update is shown on
// every viewer before the engine steps again, and the commentary keeps its delay between updates.
// The background match moves on whenever the watched one waits.
#include <algorithm>
#include <new>

#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/managers/human_manager.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/match/match_services.h"
#include "code/match_day/match_day.h"
#include "code/match_day/match_view.h"
#include "code/match_day/record_spares.h"
#include "code/match_stats/match_record.h"
#include "code/match_stats/match_stats.h"
#include "code/screens/menubar/menubar.h"
#include "framework/message_box.h"
#include "framework/scrman.h"
#include "framework/utils.h"

uint32_t (*match_day_clock)() = utils_clock;

namespace {

constexpr int VERY_FAST = 20;  // the commentary speed without waits

bool match_ended(uint8_t status) { return status == PLAY_OVER || status == PLAY_ABANDONED; }

// The human manager of record h when he plays (state non-zero), else null.
STAFF* playing_manager(int h) {
  STAFF* m = human_manager_record(h);
  return m && m->record_state != 0 ? m : nullptr;
}

// The fixture the manager views (null none).
MATCH_DAY_FIXTURE* viewed_by(STAFF* m) {
  const MENUBAR_STATE* state = m ? menubar_state(m) : nullptr;
  return state ? state->watched_fixture : nullptr;
}

void set_viewed(STAFF* m, MATCH_DAY_FIXTURE* f, CLUB* managed) {
  if (MENUBAR_STATE* state = menubar_state(m)) {
    state->watched_fixture = f;
    state->watched_club = managed;
  }
}

int current_pc() { return screen_manager.current_player; }

}  // namespace

// ---- Making the views ----

int MATCH_DAY::make_views() {
  int made = 0;
  for (MATCH_DAY_FIXTURE& f : fixtures_) {
    if (!match_services.match_engine_enabled()) break;
    const bool unplayed = static_cast<int8_t>(f.copy.home_goals) < 0 && f.copy.home_goals != FIXTURE_POSTPONED;
    if (!f.watched || !unplayed || f.view || f.engine || f.record || f.status != MATCH_DAY_NOT_STARTED) continue;
    f.offered = true;
    if (!make_view(f)) continue;
    if (!leading_) leading_ = &f;
    ++made;
  }
  return made;
}

// The managers of its sides, and those who chose to watch it, become its viewers on the PCs where
// their screen before the match opened; all of them take the slowest commentary speed of the
// managers (of the watchers when no manager's side plays).
bool MATCH_DAY::make_view(MATCH_DAY_FIXTURE& f) {
  lend_players(f, -1);
  f.view = new (std::nothrow) MATCH_VIEW;
  if (!f.view) {
    ERROR_REPORT();  // played in the background
    take_back_players(f);
    return false;
  }
  MATCH_VIEW& v = *f.view;
  int16_t managers_speed = 0, watchers_speed = 0;
  for (int h = DB_HUMAN_MANAGERS - 1; h >= 0; --h) {
    STAFF* m = playing_manager(h);
    if (!m) continue;
    CLUB* managed = nullptr;
    if (human_controls_club(f.copy.home, 0, f.copy.home_first_team, m)) {
      managed = f.copy.home;
    } else if (human_controls_club(f.copy.away, 0, f.copy.away_first_team, m)) {
      managed = f.copy.away;
    }
    const bool watches = !managed && human_manager_table && human_manager_table->is_watched_fixture(f.copy, m);
    if (!managed && !watches) continue;
    // He views the match from now on: his screen and the checks before the match read it.
    set_viewed(m, &f, managed);
    const auto index = static_cast<int32_t>(&f - fixtures_.data());
    const int pc = managed ? match_day_screens.open_team_screen(m, index) : match_day_screens.open_waiting(m, index);
    if (pc < 0 || pc >= VIEW_PCS) {
      set_viewed(m, nullptr, nullptr);
      continue;
    }
    if (watches && human_manager_table->is_on_holiday(m)) human_manager_table->set_on_holiday(0, m);
    const int16_t speed = human_manager_table ? human_manager_table->get_match_view_setting(m) : 0;
    int16_t& slowest = managed ? managers_speed : watchers_speed;
    slowest = std::max(slowest, speed);
    MATCH_VIEW::set_flag(v.viewers, v.viewer_count, pc, true);
    pc_viewing_[pc] = 1;
  }
  if (v.viewer_count == 0) {
    delete f.view;
    f.view = nullptr;
    take_back_players(f);
    return false;
  }
  const int16_t speed = managers_speed > 0 ? managers_speed : watchers_speed;
  v.speed = speed;
  for (int h = 0; h < DB_HUMAN_MANAGERS; ++h) {
    STAFF* m = playing_manager(h);
    if (m && viewed_by(m) == &f && human_manager_table) human_manager_table->set_match_view_setting(speed, m);
  }
  return true;
}

void MATCH_DAY::watch() {
  const int32_t group = leading_ ? leading_->group : -1;
  for (int h = 0; h < DB_HUMAN_MANAGERS; ++h) {
    STAFF* m = playing_manager(h);
    const int pc = m ? screen_manager.find_player_of_manager(reinterpret_cast<MANAGER_KEY>(m)) : -1;
    if (pc >= 0 && pc < VIEW_PCS && !pc_viewing_[pc]) match_day_screens.open_latest_scores(m, group);
  }
  match_day_screens.run_loop();
  for (int h = 0; h < DB_HUMAN_MANAGERS; ++h)
    if (STAFF* m = human_manager_record(h)) set_viewed(m, nullptr, nullptr);
  for (MATCH_DAY_FIXTURE& f : fixtures_) {
    if (!f.view) continue;
    if (f.engine) finish_match(f);
    delete f.view;
    f.view = nullptr;
  }
}

bool MATCH_DAY::watching() const {
  for (const MATCH_DAY_FIXTURE& f : fixtures_) {
    const MATCH_VIEW* v = f.view;
    if (v && v->viewer_count > 0 && !v->played_unwatched && !match_ended(f.status)) return true;
  }
  return false;
}

// ---- Playing a watched match ----

int MATCH_DAY::start_viewed_match(MATCH_DAY_FIXTURE* f) {
  if (!f || !f->view) return 0;
  if (f->engine) return 1;
  if (f->status != MATCH_DAY_NOT_STARTED) return 0;
  MATCH_VIEW& v = *f->view;
  MATCH_VIEW::set_flag(v.ready, v.ready_count, current_pc(), true);
  if (v.ready_count != v.viewer_count) return 0;
  f->engine = new (std::nothrow) KZ3_MATCH_ENGINE;
  if (!f->engine) {
    ERROR_REPORT();
    return 0;
  }
  f->engine->setup(&f->copy, MATCH_MODE_FULL, nullptr, 1);
  f->mode = f->engine->mode;
  match_day_count_match(f->mode);
  MATCH_EVENT_HANDLER* handler = f->engine->get_event_handler();
  if (f->mode == MATCH_MODE_FULL && handler) {
    f->record = match_record_take();  // zeroed, as the stored record is
    if (f->record) {
      handler->display_mode = 3;
      if (v.speed > 0 && v.speed <= 255) handler->delay_percent = static_cast<uint8_t>(v.speed);
      MATCH_STATS::build_record(f->engine, f->record, 1);
      v.last_update = match_day_clock();
      return 1;
    }
    ERROR_REPORT();
  }
  // Not to be shown (the engine stands in quick mode): played to its end at once.
  finish_match(*f);
  v.played_unwatched = 1;
  return 0;
}

int MATCH_DAY::background_step() {
  if (advance_background_match(0)) start_next_background_match();
  return 0;
}

void MATCH_DAY::show_event(MATCH_VIEW& v, MATCH_EVENT* event, uint32_t now) {
  if (MATCH_EVENT_HANDLER::event_priority(event->id) == 2) v.key_event = 1;
  v.current_event = event;
  v.display_state = VIEW_EVENT;
  std::fill(std::begin(v.seen), std::end(v.seen), 0);
  v.seen_count = 0;
  MATCH_VIEW::set_flag(v.seen, v.seen_count, current_pc(), true);
  v.commentary_delay = 0;
  v.last_update = now;
}

// What changed since the live record was last built; goals, breaks, key events and restarts show
// at once, a new minute after its commentary delay.
uint8_t MATCH_DAY::display_state_of(MATCH_DAY_FIXTURE& f) {
  MATCH_VIEW& v = *f.view;
  const KZ3_MATCH_ENGINE& e = *f.engine;
  const MATCH_RECORD& r = *f.record;
  uint8_t state = 0;
  if (match_ended(f.status)) state |= VIEW_OVER;
  if (f.status == PLAY_BREAK) state |= VIEW_BREAK;
  if (e.team_stats[0].goals > r.teams[0].goals) state |= VIEW_HOME_GOAL;
  if (e.team_stats[1].goals > r.teams[1].goals) state |= VIEW_AWAY_GOAL;
  if (v.key_event) state |= VIEW_KEY_EVENT;
  if (e.restart_pending()) state |= VIEW_RESTART;
  if (state) v.commentary_delay = 0;
  if (e.clock / TICKS_PER_MINUTE > r.length_minutes) {
    state |= VIEW_NEW_MINUTE;
    v.commentary_delay = match_view_minute_delay(r.pass_count);
  }
  return state;
}

// The view furthest on leads (the latest-scores screens follow its group).
void MATCH_DAY::follow_leader(MATCH_DAY_FIXTURE& f) {
  const MATCH_RECORD* lead = leading_ ? leading_->record : nullptr;
  if (!lead || !f.record) {
    if (f.record) leading_ = &f;
    return;
  }
  const int mine = match_day_phase_order(f.record->period_end, 1);
  const int theirs = match_day_phase_order(lead->period_end, 1);
  if (mine > theirs || (mine == theirs && f.record->length_minutes > lead->length_minutes)) leading_ = &f;
}

int MATCH_DAY::tick_viewed_match(MATCH_DAY_FIXTURE* f) {
  if (!f || !f->view || !f->engine || !f->record) return background_step();
  MATCH_VIEW& v = *f->view;
  const uint32_t now = match_day_clock();
  const int pc = current_pc();
  if (v.display_state && v.seen_count < v.viewer_count) {
    if (pc >= 0 && pc < VIEW_PCS && v.seen[pc]) return 0;
    MATCH_VIEW::set_flag(v.seen, v.seen_count, pc, true);
    v.last_update = now;
    return 1;
  }
  if (v.paused_count) return background_step();
  MATCH_EVENT_HANDLER* handler = f->engine->get_event_handler();
  if ((v.display_state & VIEW_EVENT) && handler && !handler->texts_done(v.viewers)) return background_step();
  const uint32_t delay = handler && handler->delay_percent == VERY_FAST ? 0u : static_cast<uint32_t>(v.commentary_delay);
  if (now - v.last_update < delay) return background_step();  // unsigned: the clock's wrap is harmless
  if ((v.display_state & VIEW_EVENT) && handler) {
    if (MATCH_EVENT* event = handler->next_event_to_show(nullptr)) {
      show_event(v, event, now);
      return 1;
    }
  }
  if (v.step_request && !match_ended(f->status)) {
    v.key_event = 0;
    f->status = f->engine->play(1);
    if (match_ended(f->status)) ++finished_;
    if (MATCH_EVENT* event = handler ? handler->next_event_to_show(nullptr) : nullptr) {
      show_event(v, event, now);
      v.step_request = 0;
      return 1;
    }
  }
  v.display_state = display_state_of(*f);
  v.step_request = 1;
  if (!v.display_state) return 0;
  std::fill(std::begin(v.seen), std::end(v.seen), 0);
  v.seen_count = 0;
  MATCH_VIEW::set_flag(v.seen, v.seen_count, pc, true);
  v.last_update = now;
  MATCH_STATS::build_record(f->engine, f->record, 1);
  follow_leader(*f);
  return 1;
}

// ---- Leaving ----

int MATCH_DAY::leave_viewing() {
  const int pc = current_pc();
  STAFF* me = reinterpret_cast<STAFF*>(screen_manager.entry().manager);
  MATCH_DAY_FIXTURE* f = viewed_by(me);
  if (!f || !f->view) return 0;
  bool others = false;
  for (int h = 0; h < DB_HUMAN_MANAGERS; ++h) {
    STAFF* m = playing_manager(h);
    if (!m || m == me || viewed_by(m) != f) continue;
    if (screen_manager.find_player_of_manager(reinterpret_cast<MANAGER_KEY>(m)) == pc) return 0;
    others = true;
  }
  MATCH_VIEW& v = *f->view;
  MATCH_VIEW::set_flag(v.viewers, v.viewer_count, pc, false);
  MATCH_VIEW::set_flag(v.ready, v.ready_count, pc, false);
  MATCH_VIEW::set_flag(v.seen, v.seen_count, pc, false);
  MATCH_VIEW::set_flag(v.paused, v.paused_count, pc, false);
  set_viewed(me, nullptr, nullptr);
  if (others) return 1;
  // The last viewer left: the match is played to its end at once.
  if (!f->engine && f->status == MATCH_DAY_NOT_STARTED) {
    f->engine = new (std::nothrow) KZ3_MATCH_ENGINE;
    if (!f->engine) {
      ERROR_REPORT();
      return 1;
    }
    f->engine->setup(&f->copy, MATCH_MODE_FULL, nullptr, 0);
    f->mode = f->engine->mode;
    match_day_count_match(f->mode);
  }
  if (f->engine) finish_match(*f);
  return 1;
}
