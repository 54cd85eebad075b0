// Playing the match day: the background matches (one engine at a time), the record of each match
// stored, and the post-match step that hands fixture and record back to the calendar, to the
// competition and to the other modules.
#include <algorithm>
#include <iterator>
#include <new>

#include "code/comp/comp.h"
#include "code/comp/comp_stats.h"
#include "code/comp/comp_table.h"
#include "code/comp/fix_man.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/named_indexes.h"
#include "code/game/game.h"
#include "code/game/config.h"
#include "code/managers/human_manager.h"
#include "code/match/match_eng.h"
#include "code/match/match_events.h"
#include "code/match/match_services.h"
#include "code/match_day/after_match_fetch.h"
#include "code/match_day/engine_room.h"
#include "code/match_day/match_conditions.h"
#include "code/match_day/match_day.h"
#include "code/match_day/match_day_stand_in.h"
#include "code/match_day/match_replay.h"
#include "code/match_day/record_spares.h"
#include "code/match_stats/match_record.h"
#include "code/match_stats/match_stats.h"
#include "code/tactics/formation.h"
#include "code/weather/weather.h"
#include "framework/date.h"
#include "framework/file_llist.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

int64_t match_day_stand_in_count = 0;
int64_t match_day_quick_match_count = 0;
int64_t match_day_full_match_count = 0;

void match_day_count_match(int mode) { ++(mode == MATCH_MODE_FULL ? match_day_full_match_count : match_day_quick_match_count); }

namespace {

bool match_ended(uint8_t status) { return status == PLAY_OVER || status == PLAY_ABANDONED; }

// Whether the side has eleven players for the engine: a first team of its own players, or any
// side the temporary players filled. Anything less (a reserve or national side nobody filled, a
// side still short after the filling) gets the stand-in's result in place of the engine's.
bool fields_eleven(const CLUB* club, uint8_t first_team, bool filled) {
  int players = 0;
  for (const STAFF* person : club->squad) players += person && person->player;
  return (first_team || filled) && players >= FORMATION_SLOTS;
}

bool both_field_eleven(const FIXTURE& f) {
  const bool filled = match_day_services.virtual_players_lent(&f);
  return fields_eleven(f.home, f.home_first_team, filled) && fields_eleven(f.away, f.away_first_team, filled);
}

// The side's place in its own division before the match, kept for a human manager's club above
// first place; 0 otherwise.
int position_before(const CLUB* club, const FIXTURE& f) {
  if (!club || !f.comp || club->division != f.comp || !human_controls_club(club, 0, 1)) return 0;
  COMP* comp = comp_table_get(f.comp_id);
  COMP_CLUB_STATS* entry = comp && comp->stats ? comp->stats->find_club(club) : nullptr;
  return entry && entry->progress[0] > 1 ? entry->progress[0] : 0;
}

// A human manager's side: his tactic slot for the side becomes the active one, and the opponents
// its eleven slots man-marked in this match are forgotten.
void forget_marked_opponents(const CLUB* club, uint8_t first_team) {
  if (!club || !club->manager || !human_manager_table || !human_controls_club(club, 0, 1)) return;
  human_manager_table->select_tactic_slot(first_team == 0, club, club->manager);
  if (FORMATION* tactic = human_manager_table->active_tactic(club->manager))
    for (int slot = 0; slot < FORMATION_SLOTS; ++slot) tactic->set_slot_player(slot, nullptr);
}

void run_steps(const MATCH_DAY_AFTER_STEP* steps, int count, FIXTURE* fixture, MATCH_RECORD* record) {
  for (int i = 0; i < count; ++i) steps[i](fixture, record);
}

// The engines of matches played in one go, one at a time, from every match day.
MATCH_ENGINE_ROOM& one_go_room() {
  static MATCH_ENGINE_ROOM room;
  return room;
}

}  // namespace

// ---- The background ----

void MATCH_DAY::lend_players(MATCH_DAY_FIXTURE& f, int mode) {
  if (f.lent) return;
  match_day_services.add_virtual_players(&f.copy, mode, 0);
  f.lent = true;
}

void MATCH_DAY::take_back_players(MATCH_DAY_FIXTURE& f) {
  if (!f.lent) return;
  match_day_services.remove_virtual_players(&f.copy);
  f.lent = false;
}

bool MATCH_DAY::start_engine(MATCH_DAY_FIXTURE& f, bool in_one_go) {
  const int mode = match_day_choose_mode(&f.copy);
  if (in_one_go) {
    f.engine = &one_go_room().set_up(&f.copy, mode);
  } else {
    f.engine = new (std::nothrow) KZ3_MATCH_ENGINE;
    if (!f.engine) {
      ERROR_REPORT();
      return false;
    }
    f.engine->setup(&f.copy, mode, nullptr, 0);
  }
  f.mode = f.engine->mode;
  match_day_count_match(f.mode);
  return true;
}

// The engine's match is played to its end, its record made (a watched match's live record
// rebuilt) and stored, the engine freed.
void MATCH_DAY::finish_match(MATCH_DAY_FIXTURE& f) {
  if (!match_ended(f.status)) {
    while (!match_ended(f.status)) f.status = f.engine->play(-1);
    ++finished_;
  }
  // Zeroed: the bytes no field of the record sets are stored as zeros, the same in every run.
  if (!f.record) f.record = match_record_take();
  if (!f.record) {
    ERROR_REPORT();  // the post-match pass plays the fixture again on another date
  } else if (match_stats_data) {
    match_stats_data->store(f.engine, f.record);
  } else {
    MATCH_STATS::build_record(f.engine, f.record, 0);
  }
  release_engine(f);
  take_back_players(f);
}

void MATCH_DAY::release_engine(MATCH_DAY_FIXTURE& f) {
  MATCH_ENGINE_ROOM& room = one_go_room();
  if (room.holds(f.engine)) {
    room.clear();
  } else {
    delete f.engine;
  }
  f.engine = nullptr;
}

void MATCH_DAY::play_in_background(MATCH_DAY_FIXTURE& f) {
  lend_players(f, -2);
  if (!both_field_eleven(f.copy)) {
    play_stand_in(f);
    take_back_players(f);
    return;
  }
  // While the engine plays, the next fixtures' lending records come in.
  const auto sides = [this](size_t i) { return MATCH_DAY_SIDES{fixtures_[i].copy.home, fixtures_[i].copy.away}; };
  match_day_lend_ahead(static_cast<size_t>(&f - fixtures_.data()), fixtures_.size(), sides);
  if (!start_engine(f, true)) {
    take_back_players(f);
    return;
  }
  finish_match(f);
  if (f.mode == 0) show_progress(f);
}

void MATCH_DAY::play_stand_in(MATCH_DAY_FIXTURE& f) {
  f.record = new (std::nothrow) MATCH_RECORD;
  if (!f.record) {
    ERROR_REPORT();
    return;
  }
  match_day_stand_in_result(f.copy, *f.record);
  ++match_day_stand_in_count;
  f.status = PLAY_OVER;
  ++finished_;
  if (match_stats_data && f.copy.comp_id != named_index::RESERVE) match_stats_data->file_record(&f.copy, f.record);
}

bool MATCH_DAY::startable(const MATCH_DAY_FIXTURE& f, bool first_pass) const {
  const FIXTURE& c = f.copy;
  if (c.home_goals != FIXTURE_NOT_PLAYED || f.engine || f.record || f.status != MATCH_DAY_NOT_STARTED) return false;
  if (first_pass && (f.group < 0 || !groups_[f.group].watched)) return false;
  if (!both_field_eleven(c)) return false;
  return !human_controls_club(c.home, 0, c.home_first_team) && !human_controls_club(c.away, 0, c.away_first_team);
}

int MATCH_DAY::start_next_background_match() {
  if (background_cursor_ == -2) return 0;
  if (background_cursor_ >= 0 && fixtures_[background_cursor_].engine) {
    ERROR_REPORT();
    return 0;
  }
  for (;;) {
    for (int32_t i = background_cursor_ + 1; i < fixture_count(); ++i) {
      if (!startable(fixtures_[i], background_pass_ == 1)) continue;
      background_cursor_ = i;
      lend_players(fixtures_[i], -3);
      if (start_engine(fixtures_[i], false)) return 1;
      take_back_players(fixtures_[i]);
      return 0;
    }
    if (background_pass_ == 2) break;
    background_pass_ = 2;
    background_cursor_ = -1;
  }
  background_cursor_ = -2;
  return 0;
}

bool match_day_background_turn(uint32_t option_flags, int calls) {
  if (option_flags & option_background_matches_normal) return calls % 3 == 0;
  if (option_flags & option_background_matches_off) return calls % 6 == 0;
  return true;
}

int MATCH_DAY::advance_background_match(int to_end) {
  background_calls_ = background_calls_ >= 100 ? 0 : background_calls_ + 1;
  const uint32_t options = current_game_config ? current_game_config->flags : 0;
  if (!to_end && !match_day_background_turn(options, background_calls_)) return 0;
  if (background_cursor_ < 0) return 0;
  MATCH_DAY_FIXTURE& f = fixtures_[background_cursor_];
  if (!f.engine) return 0;
  if (!to_end) {
    f.status = f.engine->play(1);
    if (!match_ended(f.status)) return 0;
    ++finished_;
  }
  finish_match(f);
  return 1;
}

void MATCH_DAY::show_progress(const MATCH_DAY_FIXTURE& f) {
  const FIXTURE& c = f.copy;
  const bool extra = c.home_extra_time != FIXTURE_NOT_PLAYED;
  const int home = extra ? c.home_extra_time : c.home_goals;
  const int away = extra ? c.away_extra_time : c.away_goals;
  const int percent = fixture_count() ? finished_ * 100 / fixture_count() : 0;
  char text[300];
  if (c.comp) {
    lang_format(text,
                "{}<%s - competition>{} - {}<%s - home team>{} <%d - home score> {}<%s - away team>{} <%d - away "
                "score> ... <%d - percentage> <%s - percentage symbol(%)>",
                c.comp->short_name_gender, c.comp->short_name_gender, c.home->short_name_gender,
                c.home->short_name_gender, c.away->short_name_gender, c.away->short_name_gender, c.comp->name,
                c.home->short_name, home, c.away->short_name, away, percent, "%");
  } else {
    lang_format(text,
                "{}<%s - home team>{} <%d - home score> {}<%s - away team>{} <%d - away score> ... <%d - "
                "percentage> <%s - percentage symbol(%)>",
                c.home->short_name_gender, c.home->short_name_gender, c.away->short_name_gender,
                c.away->short_name_gender, c.home->short_name, home, c.away->short_name, away, percent, "%");
  }
  screen_manager.show_progress(text, finished_, fixture_count(), -1);
  ++progress_lines_;
}

// A fixture a human manager now controls (back from holiday, or in charge since the views were
// made) that play has not yet tried to watch.
bool MATCH_DAY::to_be_watched(MATCH_DAY_FIXTURE& f) const {
  const FIXTURE& c = f.copy;
  if (f.offered || !match_services.match_engine_enabled()) return false;
  return human_controls_club(c.home, 0, c.home_first_team) || human_controls_club(c.away, 0, c.away_first_team);
}

// Every fixture not played yet is played here, one engine at a time; false when one is to be
// watched after all (play starts again, once for each such fixture).
bool MATCH_DAY::background_pass() {
  background_flag_ = true;
  begin_interruptions();
  for (MATCH_DAY_FIXTURE& f : fixtures_) {
    offer_interruption();
    if (f.copy.home_goals != FIXTURE_NOT_PLAYED || f.engine || f.status != MATCH_DAY_NOT_STARTED) continue;
    if (to_be_watched(f)) {
      f.offered = true;
      end_interruptions();
      advance_background_match(1);
      background_flag_ = false;
      return false;
    }
    play_in_background(f);
  }
  end_interruptions();
  advance_background_match(1);
  background_flag_ = false;
  return true;
}

namespace {
// The records the after-match steps of the fixtures after the k-th read, each stage as many
// fixtures ahead as it goes.
void fetch_ahead(const std::vector<MATCH_DAY_FIXTURE>& fixtures, size_t k) {
  const auto stage = [&fixtures, k](int ahead, void (*fetch)(const FIXTURE&, const MATCH_RECORD*)) {
    const size_t at = k + static_cast<size_t>(ahead);
    if (at < fixtures.size()) fetch(fixtures[at].copy, fixtures[at].record);
  };
  stage(AFTER_MATCH_RECORD_AHEAD, after_match_fetch_record);
  stage(AFTER_MATCH_PEOPLE_AHEAD, after_match_fetch_people);
  stage(AFTER_MATCH_PLAYING_AHEAD, after_match_fetch_playing);
}
}  // namespace

// The post-match step of every fixture that was not postponed. A fixture left without a record
// (its engine or record could not be made) is played again on another date, as a postponed one.
void MATCH_DAY::post_match_pass() {
  for (size_t k = 0; k < fixtures_.size(); ++k) {
    fetch_ahead(fixtures_, k);
    MATCH_DAY_FIXTURE& f = fixtures_[k];
    if (f.copy.home_goals == FIXTURE_POSTPONED) {
      if (match_day_observer) match_day_observer(f.copy, nullptr);
      continue;
    }
    if (!f.record) {
      ERROR_REPORT();
      if (FIXTURE* stored = fixture_calendar ? fixture_calendar->find_fixture(f.gathered) : nullptr) {
        stored->home_goals = FIXTURE_POSTPONED;
        match_day_replay_later(f.gathered);
      }
      continue;
    }
    after_match(&f);
    forget_marked_opponents(f.copy.home, f.copy.home_first_team);
    forget_marked_opponents(f.copy.away, f.copy.away_first_team);
    match_record_give_back(f.record);
  }
  if (progress_lines_ > 0) {
    char text[100];
    current_date.format_long_with_weekday(text, sizeof text, static_cast<uint8_t>(slot_));
    screen_manager.show_progress(text, fixture_count(), fixture_count(), -1);
  }
}

int MATCH_DAY::play() {
  do {
    start_next_background_match();
    std::fill(std::begin(pc_viewing_), std::end(pc_viewing_), 0);
    if (make_views() > 0) watch();
  } while (!background_pass());
  post_match_pass();
  return 1;
}

namespace {
// Whether the game has managers and every one of them is on holiday: then nobody looks at the
// match day's screens and the day plays on without them.
bool every_manager_away() {
  bool anyone = false;
  for (int h = 0; h < DB_HUMAN_MANAGERS; ++h) {
    const STAFF* m = human_manager_record(h);
    if (!m || m->record_state == 0) continue;
    if (!human_manager_table || !human_manager_table->is_on_holiday(m)) return false;
    anyone = true;
  }
  return anyone;
}
}  // namespace

int MATCH_DAY::show_fixtures() {
  if (!interest_ || every_manager_away()) return 0;
  for (MATCH_DAY_GROUP& g : groups_) std::fill(std::begin(g.player_flags), std::end(g.player_flags), 0);
  int32_t first = -1;
  for (int32_t g = 0; g < static_cast<int32_t>(groups_.size()) && first < 0; ++g)
    if (groups_[g].watched) first = g;
  for (int32_t g = 0; g < static_cast<int32_t>(groups_.size()) && first < 0; ++g)
    if (groups_[g].interest) first = g;
  showing_fixtures_ = true;
  if (match_day_screens.open_fixtures(first)) match_day_screens.run_loop();
  showing_fixtures_ = false;
  return watched_groups_ > 0 ? 1 : 0;
}

// ---- After the match ----

int MATCH_DAY::after_match(MATCH_DAY_FIXTURE* f) {
  if (!f || !f->record) {
    ERROR_REPORT();
    return 0;
  }
  FIXTURE* fixture = fixture_calendar ? fixture_calendar->find_fixture(f->gathered) : nullptr;
  if (!fixture) {
    ERROR_REPORT();  // the calendar lost the fixture meanwhile: nothing to hand on
    return 0;
  }
  *fixture = f->copy;
  MATCH_RECORD* record = f->record;
  const bool abandoned = fixture->home_goals == FIXTURE_ABANDONED;
  int before[2] = {0, 0};
  if (fixture->comp) {
    before[0] = position_before(fixture->home, *fixture);
    before[1] = position_before(fixture->away, *fixture);
    if (abandoned) {
      WEATHER::post_abandonment_news(fixture, (fixture->match_word & FIXTURE_WEATHER_BITS) >> 12);
      match_day_replay_later(*fixture);
    } else if (COMP* comp = comp_table_get(fixture->comp_id)) {
      comp->process_fixture(fixture, record);
    }
  }
  match_since_save = 1;  // the game has changed since it was last saved
  if (match_day_observer) match_day_observer(*fixture, record);
  match_day_update_players(fixture, record);
  MATCH_DAY_SERVICES& s = match_day_services;
  s.process_player_notes(fixture);
  s.pay_match_bonuses(fixture, record);
  s.process_fixture_cards(fixture, record);
  if (!abandoned) s.national_teams(fixture, record);
  s.injuries(fixture, record);
  if (abandoned) return 1;
  if (fixture->comp_id != named_index::RESERVE) {
    if (COMP* reserve = named_index::RESERVE >= 0 ? comp_table_get(named_index::RESERVE) : nullptr)
      reserve->process_fixture(fixture, record);
  }
  const MATCH_DAY_AFTER_STEP steps[] = {s.player_stats, s.transfers, s.club_records, s.staff_records,
                                        s.awards,       s.managers,  s.finance,      s.scouts};
  run_steps(steps, static_cast<int>(std::size(steps)), fixture, record);
  s.club_reactions(fixture->home, fixture->away, fixture, before[0], record);
  s.club_reactions(fixture->away, fixture->home, fixture, before[1], record);
  return 1;
}

// ---- The day loop's steps ----

namespace {

// The match store's working file, the event logs and the injury and ban histories stay open from
// one match of the slot to the next while the slot plays: nothing saves or loads a game in between.
class STORE_FILES_KEPT {
 public:
  STORE_FILES_KEPT() { keep(true); }
  ~STORE_FILES_KEPT() { keep(false); }
  STORE_FILES_KEPT(const STORE_FILES_KEPT&) = delete;
  STORE_FILES_KEPT& operator=(const STORE_FILES_KEPT&) = delete;

 private:
  static void keep(bool on) {
    if (match_stats_data) match_stats_data->keep_file_open(on);
    match_event_logs_keep_open(on);
  }
  FILE_LLIST::KEEP_OPEN histories_{match_day_services.injury_histories()};
  FILE_LLIST::KEEP_OPEN bans_{match_day_services.ban_histories()};
};

}  // namespace

int match_day_play_slot(const DATE& date, int slot, int show) {
  match_day_finish_slot(0);  // a day left over (never expected) goes first
  match_day_data = new (std::nothrow) MATCH_DAY(date, slot);
  if (!match_day_data) {
    ERROR_REPORT();
    return 0;
  }
  if (show) match_day_data->show_fixtures();
  {
    STORE_FILES_KEPT kept;
    match_day_data->play();
  }
  return match_day_data->finished_count();
}

void match_day_finish_slot(int show) {
  if (!match_day_data) return;
  if (show) match_day_data->show_fixtures();
  delete match_day_data;
  match_day_data = nullptr;
}
