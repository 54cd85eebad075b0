// The fitness model: bringing a record up to date over the days since it was last brought (rest,
// recovery, injured and holiday days), the condition queries, the load of a played match, the
// daily decay of the fitness level, the pre-season fitness of a new game and a person's reset.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "code/comp/key_nation.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/staff_runtime.h"
#include "code/fitness/fitness_refresh.h"
#include "code/fitness/fitness_services.h"
#include "code/fitness/injury_manager.h"
#include "code/fitness/injury_types.h"
#include "code/game/game.h"
#include "code/match_stats/match_record.h"
#include "code/comp/fixture.h"
#include "framework/byte_list.h"
#include "framework/file_llist.h"
#include "framework/game_entry.h"
#include "framework/main.h"
#include "framework/message_box.h"
#include "framework/random_draw.h"
#include "framework/random_lookahead.h"
#include "framework/utils.h"
#include "platform/system.h"

namespace {

using fitness_rest::FULL;
constexpr int NATURAL_GOALKEEPER = 20;

// The days of [from, to) that fall in [low, high).
int overlap(int from, int to, int low, int high) { return std::max(0, std::min(to, high) - std::max(from, low)); }

int16_t narrow(int value) { return static_cast<int16_t>(std::clamp(value, int{INT16_MIN}, int{INT16_MAX})); }

// With KZ_CHECK_INJURY_HISTORY set, every injury added to a history is read back from the file at
// the history's path, so that a handle kept open on a file that something replaced (its writes
// lost) ends the run with an error box.
bool history_check_mode() {
  static const bool on = platform::env_switch_on("KZ_CHECK_INJURY_HISTORY");
  return on;
}

void check_history_written(FILE_LLIST& file, int32_t first, int32_t last, const INJURY_RECORD& injury) {
  const std::unique_ptr<BYTE_LIST> nodes(file.get_nodes(first, last));
  if (nodes && nodes->tail && nodes->tail->length == INJURY_HISTORY_BYTES &&
      std::memcmp(nodes->tail->data, &injury, INJURY_HISTORY_BYTES) == 0)
    return;
  error_report_detail(__FILE__, __LINE__, "an injury added to a history is not in the history file");
  fatal_exit();
}

// How the elapsed days of a refresh divide.
struct DAY_SPLIT {
  int recovery = 0;  // R
  int rest = 0;      // P
  int injured = 0;   // I
  int holiday = 0;   // H
};

// The smoothing of a new fitness T by the old fitness f (each product truncated).
int smooth(int t, int f) {
  auto part = [](int x, double share) { return static_cast<int>(x * share); };
  if (f > 9850) return f + part(t - f, 0.1);
  if (f > 9000) {
    t = f + part(t - f, 0.2);
    return t > 9850 ? 9850 + part(t - 9850, 0.5) : t;
  }
  if (t > 7000) t = 7000 + part(t - 7000, 0.925);
  if (t > 9000) t = 9000 + part(t - 9000, 0.22);
  if (t > 9850) t = 9850 + part(t - 9850, 0.5);
  return t;
}

int new_fitness(const FITNESS_RECORD& r, const PLAYER& player, const DAY_SPLIT& s) {
  const int nf = player.natural_fitness;
  const int f = r.fitness;
  const int h = std::clamp(r.training_load - nf, 0, 100);
  const int v = 1000 - 12 * h;
  const int floor = (25 * nf / 20 + 15) * 100;
  int o = f - 66 * s.injured;
  if (o < floor) o = 4000;
  const int cap = std::max((16 * nf / 20 + 84) * 100, o);
  int t = std::min(o + (v / 2) * s.recovery, cap) + v * s.rest;
  t = std::min(smooth(t, f), FULL) - 55 * s.holiday;
  return t < floor ? 5000 : t;
}

int new_match_condition(const FITNESS_RECORD& r, const DAY_SPLIT& s) {
  double g = s.recovery > 0 ? 0.95 : 1.0;
  if (r.fitness_level > 1000) {
    g = 1.4 - 0.0004 * r.fitness_level;
    if (g > 0.95 && s.recovery > 0) g = 0.95;
  }
  const int gain = static_cast<int>(g * 250 * s.recovery) + static_cast<int>(g * 500 * s.rest);
  return std::clamp(r.match_condition + gain, 0, FULL);
}

STAFF_RUNTIME* runtime_of(const STAFF& person) {
  return db_staff_runtime && person.id < db_staff_runtime_count ? &db_staff_runtime[person.id] : nullptr;
}

// The draws of a refresh made by the game: from the game's sequence, and what they change kept.
struct GAME_DRAWS {
  static constexpr bool KEEPS = true;
  int32_t draw(int32_t n) { return utils_random(n); }
};

// The draws of a look: read ahead of the game's sequence, and nothing they would change kept.
struct LOOK_DRAWS {
  static constexpr bool KEEPS = false;
  RANDOM_LOOKAHEAD ahead;
  int32_t draw(int32_t n) { return ahead.draw(n); }
};

// A holiday day may leave him a little less fit for good.
template <typename DRAWS>
void holiday_unfitness(const STAFF& person, int days, DRAWS& draws) {
  STAFF_RUNTIME* runtime = runtime_of(person);
  if (!runtime) return;
  const int odds = person.professionalism / 3 + 2;
  auto settling = runtime->settling;
  for (int d = 0; d < days && settling < 50; ++d)
    if (draws.draw(odds) == 0) ++settling;
  if constexpr (DRAWS::KEEPS) runtime->settling = settling;
}

// The close season: the first half is a holiday, the second pre-season training.
template <typename DRAWS>
void close_season_split(const STAFF& person, const FITNESS_RECORD& r, int elapsed, uint16_t since_end,
                        uint16_t to_start, DAY_SPLIT& s, DRAWS& draws) {
  s.rest = 0;
  if (since_end < to_start) {
    s.holiday = std::min<int>(since_end, elapsed);
    s.recovery = elapsed - s.holiday;
    holiday_unfitness(person, s.holiday, draws);
  } else {
    s.recovery = std::min(std::max(0, since_end - (to_start + since_end) / 2), elapsed);
    s.injured = elapsed - s.recovery;
  }
  if (to_start < 15) {
    s.rest = 15 - to_start;
    s.recovery = std::max(0, s.recovery - s.rest);
  } else if (r.match_condition * r.fitness / FULL < 8000) {
    s.rest = (s.recovery + draws.draw(2)) / 2;
    s.recovery -= s.rest;
  }
}

// How the elapsed days of a refresh divide, given his current injury (null none) and the close
// season's dates of a club (`dates`, asked only for a player at a club and not with a national
// squad); `ended` tells whether the injury ends with them.
template <typename DRAWS, typename DATES>
DAY_SPLIT split_days(const STAFF& person, const FITNESS_RECORD& r, const INJURY_RECORD* injury, int elapsed,
                     DATES dates, DRAWS& draws, bool* ended) {
  DAY_SPLIT s;
  *ended = false;
  if (injury) {
    // The elapsed days [d - E, d) divide by the injury's phases: out until light training,
    // recovering until full training, resting before the injury and after it.
    const int d = current_date.days_since(injury->date);
    const int light = injury->days_light, out = injury->days_out;
    s.injured = overlap(d - elapsed, d, 0, light);
    s.recovery = overlap(d - elapsed, d, light, out);
    s.rest = elapsed - s.injured - s.recovery;
    *ended = d >= out;
    return s;
  }
  s.rest = elapsed;
  // A player with his national squad trains with it: no close season for him. Both questions
  // only read, so the squad is asked only in his club's close season.
  DATE until, start, end;
  auto with_squad = [&person, &until] { return fitness_services.squad_until(&person, &until) && current_date < until; };
  if (person.club && dates(person.club, &start, &end) && !with_squad()) {
    const auto since_end = static_cast<uint16_t>(current_date.days_since(end));
    const auto to_start = static_cast<uint16_t>(start.days_since(current_date));
    close_season_split(person, r, elapsed, since_end, to_start, s, draws);
  }
  return s;
}

// Whether the split's days are days of rest alone.
bool rest_only(const DAY_SPLIT& s) { return s.recovery == 0 && s.injured == 0 && s.holiday == 0 && s.rest >= 0; }

void check_rest_keeps_full(const FITNESS_RECORD& r, const PLAYER& player, const DAY_SPLIT& s, bool condition_too) {
  if (new_fitness(r, player, s) == FULL && (!condition_too || new_match_condition(r, s) == FULL)) return;
  error_report_detail(__FILE__, __LINE__, "days of rest changed a record at full fitness and condition");
  fatal_exit();
}

int elapsed_over_years(const DATE& refreshed) {
  const DATE gap = current_date.difference(refreshed);
  return gap.year * 365 + gap.day;
}

// Inline: every refresh asks it.
inline int elapsed_days(const FITNESS_RECORD& r) {
  // A record brought up to date earlier in the same year (nearly every one, a day before) counts
  // the days between alone, as the gap would.
  const DATE refreshed = r.refreshed;
  if (refreshed.year == current_date.year && refreshed.day <= current_date.day) return current_date.day - refreshed.day;
  return elapsed_over_years(refreshed);
}

// The condition from his record's two figures; one back in light training (asked only when it
// matters) stays below 9000.
template <typename LIGHT>
int16_t condition_of(int match_condition, int fitness, LIGHT light_training, bool as_percent) {
  int c = match_condition * fitness / FULL;
  if (c >= 9000 && light_training()) c = 9000;
  else c = std::max(c, 100);
  if (!as_percent) return narrow(c);
  return narrow(std::min(100, static_cast<int>(c * 0.01 + 0.5)));
}

}  // namespace

FITNESS_RECORD* INJURY_MANAGER::player_record(const STAFF* person) {
  if (!person || !person->player || person->id < 0 || person->id >= record_count()) return nullptr;
  return &records_[static_cast<size_t>(person->id)];
}

bool INJURY_MANAGER::season_dates(const CLUB* club, DATE* start, DATE* end) const {
  const SEASON_CACHE& c = season_cache_;
  if (c.club == club && c.day == current_date) {
    *start = c.start;
    *end = c.end;
    return c.running == 0;
  }
  return key_nation_club_dates(club, start, end) == 0;
}

void INJURY_MANAGER::keep_season_dates(const CLUB* club) {
  SEASON_CACHE& c = season_cache_;
  c.club = club;
  c.day = current_date;
  c.running = key_nation_club_dates(club, &c.start, &c.end);
}

[[gnu::always_inline]] inline bool INJURY_MANAGER::kept_season_dates(const CLUB* club, DATE* start, DATE* end) {
  const SEASON_CACHE& c = season_cache_;
  if (c.club != club || c.day != current_date) keep_season_dates(club);
  *start = c.start;
  *end = c.end;
  return c.running == 0;
}

bool INJURY_MANAGER::close_season_dates(const CLUB* club, DATE* start, DATE* end) {
  return kept_season_dates(club, start, end);
}

void INJURY_MANAGER::refresh_player(STAFF* person) {
  if (FITNESS_RECORD* r = player_record(person)) refresh_record(*person, *r);
}

[[gnu::always_inline]] inline void INJURY_MANAGER::apply_days(STAFF& person, FITNESS_RECORD& r, int elapsed) {
  GAME_DRAWS draws;
  bool ended = false;
  const INJURY_RECORD* injury = r.current_injury >= 0 ? &injuries_[static_cast<size_t>(r.current_injury)] : nullptr;
  auto dates = [this](const CLUB* club, DATE* start, DATE* end) { return kept_season_dates(club, start, end); };
  const DAY_SPLIT s = split_days(person, r, injury, elapsed, dates, draws, &ended);
  // Nothing is due for most refreshes: a fit player's day of rest. Days of rest mostly leave his
  // fitness full while his condition recovers.
  const bool resting = rest_only(s);
  if (!injury && resting && fitness_rest::keeps_full(r, *person.player)) {
    if (rest_checked_) check_rest_keeps_full(r, *person.player, s, true);
    return;
  }
  if (resting && fitness_rest::fitness_stays_full(r, *person.player)) {
    if (rest_checked_) check_rest_keeps_full(r, *person.player, s, false);
  } else {
    r.fitness = narrow(new_fitness(r, *person.player, s));
  }
  r.match_condition = narrow(new_match_condition(r, s));
  if (ended) end_injury(&person, true);
}

void INJURY_MANAGER::bring_up_to_date(STAFF& person, FITNESS_RECORD& r) {
  const int elapsed = elapsed_days(r);
  if (r.current_injury < -1 || r.current_injury >= slot_count()) r.current_injury = -1;
  apply_days(person, r, elapsed);
  r.refreshed = current_date;
}

bool INJURY_MANAGER::rest_check_mode() { return platform::env_switch_on("KZ_CHECK_FITNESS_REST"); }

void INJURY_MANAGER::check_unchanged_refresh(STAFF& person, FITNESS_RECORD& r) {
  const FITNESS_RECORD before = r;
  const int32_t cursor = random_detail::cursor, mixer = random_detail::mixer;
  bring_up_to_date(person, r);
  FITNESS_RECORD dated = before;
  dated.refreshed = current_date;
  if (std::memcmp(&dated, &r, sizeof r) == 0 && cursor == random_detail::cursor && mixer == random_detail::mixer) return;
  error_report_detail(__FILE__, __LINE__, "a refresh answered as days of rest changed the record or drew");
  fatal_exit();
}

bool INJURY_MANAGER::up_to_date_today(const STAFF* person) const {
  if (!person || !person->player || person->id < 0 || person->id >= record_count()) return true;
  const DATE refreshed = records_[static_cast<size_t>(person->id)].refreshed;
  return refreshed == current_date;
}

INJURY_MANAGER::FITNESS_LOOK INJURY_MANAGER::look(const STAFF& person) const {
  const FITNESS_RECORD& r = records_[static_cast<size_t>(person.id)];
  const bool valid = r.current_injury >= 0 && r.current_injury < slot_count();
  FITNESS_LOOK seen{r.fitness, r.match_condition, valid ? &injuries_[static_cast<size_t>(r.current_injury)] : nullptr};
  if (!person.player || r.refreshed == current_date) return seen;
  LOOK_DRAWS draws;
  bool ended = false;
  auto dates = [this](const CLUB* club, DATE* start, DATE* end) { return season_dates(club, start, end); };
  const DAY_SPLIT s = split_days(person, r, seen.injury, elapsed_days(r), dates, draws, &ended);
  seen.fitness = narrow(new_fitness(r, *person.player, s));
  seen.match_condition = narrow(new_match_condition(r, s));
  if (ended) seen.injury = nullptr;
  return seen;
}

int16_t INJURY_MANAGER::look_condition(const STAFF* person, bool as_percent) const {
  if (!person) return 0;
  if (person->id < 0 || person->id >= record_count()) return as_percent ? 100 : FULL;
  const FITNESS_LOOK seen = look(*person);
  auto light = [&seen] { return state_of(seen.injury) == INJURY_STATE_LIGHT; };
  return condition_of(seen.match_condition, seen.fitness, light, as_percent);
}

int INJURY_MANAGER::look_injury_state(const STAFF* person) const { return state_of(look_current_injury(person)); }

const INJURY_RECORD* INJURY_MANAGER::look_current_injury(const STAFF* person) const {
  return person && person->id >= 0 && person->id < record_count() ? look(*person).injury : nullptr;
}

int16_t INJURY_MANAGER::get_condition(STAFF* person, bool as_percent) {
  if (!person) return 0;
  if (person->id < 0 || person->id >= record_count()) return as_percent ? 100 : FULL;
  refresh_player(person);
  const FITNESS_RECORD& r = records_[static_cast<size_t>(person->id)];
  auto light = [this, person] { return injury_state(person) == INJURY_STATE_LIGHT; };
  return condition_of(r.match_condition, r.fitness, light, as_percent);
}

int16_t INJURY_MANAGER::get_match_condition(STAFF* person, bool as_percent) {
  if (!person) return 0;
  if (person->id < 0 || person->id >= record_count()) return as_percent ? 100 : FULL;
  refresh_player(person);
  const int c = records_[static_cast<size_t>(person->id)].match_condition;
  return narrow(as_percent ? c / 100 : c);
}

int16_t INJURY_MANAGER::get_fitness(STAFF* person) {
  if (!person || person->id < 0 || person->id >= record_count()) return FULL;
  refresh_player(person);
  return records_[static_cast<size_t>(person->id)].fitness;
}

int16_t INJURY_MANAGER::get_fitness_level(int32_t staff_id) const {
  const FITNESS_RECORD* r = record(staff_id);
  return r ? r->fitness_level : 0;
}

void INJURY_MANAGER::set_match_condition(STAFF* person, int condition, int load) {
  if (!person || person->id < 0 || person->id >= record_count()) return;
  FITNESS_RECORD& r = records_[static_cast<size_t>(person->id)];
  r.match_condition = narrow(std::clamp(condition, 0, FULL));
  if (!person->player) return;
  int k = r.fitness_level;
  if (k < -1000) {
    k += static_cast<int>((k * -0.0035 - 2.5) * load);
  } else {
    const int bound = 1200 - (person->player->work_rate + person->player->stamina + person->professionalism);
    if (k < bound) k += load;
    else if (k < 1250 && load > 0) k += 1 + utils_random(load);
  }
  r.fitness_level = narrow(k);
}

void INJURY_MANAGER::daily_fitness_level_decay(int32_t staff_id) {
  FITNESS_RECORD* r = record(staff_id);
  if (!r || !db_staff || staff_id >= db_staff_count) return;
  const STAFF& person = db_staff[staff_id];
  int k = r->fitness_level;
  if (k < -1000) k -= 1;
  if (person.age < 19 && k < 0) {
    k = 0;
  } else if (k >= -500) {
    // From 24 on, age >= random(25) always holds: the draw is left out.
    k -= person.age >= 24 || person.age >= utils_random(25) ? 13 : utils_random(13);
  } else {
    k -= utils_random(13);
  }
  if (k > 1050 && person.player && person.player->goalkeeper == NATURAL_GOALKEEPER) k = 1050;
  r->fitness_level = narrow(k);
}

void INJURY_MANAGER::set_training_load(STAFF* person, int value) {
  if (FITNESS_RECORD* r = person ? record(person->id) : nullptr) r->training_load = static_cast<int8_t>(std::clamp(value, 0, 100));
}

namespace {

// The minute the entry left the pitch: sent off, else substituted, else the end of the match.
int leaving_minute(const MATCH_RECORD_PLAYER& entry, const MATCH_RECORD& record) {
  if (static_cast<int8_t>(entry.sent_off_minute) >= 0) return entry.sent_off_minute;
  if (static_cast<int8_t>(entry.substituted_minute) >= 0) return entry.substituted_minute;
  return record.length_minutes;
}

int minutes_played(const MATCH_RECORD_PLAYER& entry, int index, const MATCH_RECORD& record) {
  if (index < MATCH_RECORD_STARTERS) return record.mode != 0 ? 90 : leaving_minute(entry, record);
  if (entry.came_on_minute == MATCH_RECORD_NO_MINUTE) return 0;
  return leaving_minute(entry, record) - entry.came_on_minute;
}

int match_load(const MATCH_RECORD_PLAYER& entry, int index, const MATCH_RECORD& record, const FIXTURE& fixture,
               const STAFF& person) {
  const int condition = entry.condition_figure;
  int load = (FULL - condition) / 100 + minutes_played(entry, index, record);
  if (fixture.home_first_team == 0) {
    load /= 2;
  } else if (person.age > utils_random(3) + 33) {
    load = static_cast<int>(load * 1.25);
  } else if (person.age < 23 - utils_random(5)) {
    load *= 2;
  }
  return current_date < game_start_date ? 0 : load;
}

}  // namespace

void INJURY_MANAGER::after_match(const FIXTURE& fixture, const MATCH_RECORD& record) {
  for (const MATCH_RECORD_TEAM& team : record.teams) {
    for (int i = 0; i < MATCH_RECORD_PLAYERS; ++i) {
      const MATCH_RECORD_PLAYER entry = team.players[i];
      if (entry.staff_id < 0 || entry.staff_id >= record_count() || entry.staff_id >= db_staff_count) continue;
      STAFF& person = db_staff[entry.staff_id];
      if (!person.player) continue;
      const int load = match_load(entry, i, record, fixture, person);
      set_match_condition(&person, entry.condition_figure, load);
      if (entry.injured) convert_knocks(fixture, record, entry.staff_id);
    }
  }
}

void INJURY_MANAGER::preseason_fitness() {
  const int32_t clubs = db_club_count - 2 * db_nation_count;
  for (int32_t c = 0; c < clubs; ++c) {
    CLUB& club = db_clubs[c];
    if (!club.nation || club_is_national_side(&club)) continue;
    int f = 0;
    DATE start, end;
    if (key_nation_club_dates(&club, &start, &end) == 0) {
      const int x = start.days_since(current_date);
      f = x <= 40 ? x : x <= 80 ? 80 - x : 40;
    }
    for (STAFF* person : club.squad) {
      FITNESS_RECORD* r = player_record(person);
      if (!r) continue;
      const int k = std::clamp(f - person->player->natural_fitness / 2, 1, 40);
      r->fitness = narrow((100 - k) * 100);
    }
  }
}

void INJURY_MANAGER::reset_player(int32_t staff_id) {
  FITNESS_RECORD* r = record(staff_id);
  if (!r) return;
  knocks_.erase(std::remove_if(knocks_.begin(), knocks_.end(), [staff_id](const KNOCK& k) { return k.staff_id == staff_id; }),
                knocks_.end());
  if (!db_staff || staff_id >= db_staff_count) return;
  if (r->current_injury >= 0) end_injury(&db_staff[staff_id], false);
  clear_history(&db_staff[staff_id]);
  const int8_t training_load = r->training_load;
  *r = FITNESS_RECORD{current_date, FULL, FULL, 0, -1, INJURY_NONE, 0, -1, -1, 0, INJURY_NONE, training_load};
  if (db_staff_runtime && staff_id < db_staff_runtime_count) db_staff_runtime[staff_id].flags &= static_cast<uint8_t>(~1u);
}

void INJURY_MANAGER::clear_history(STAFF* person) {
  FITNESS_RECORD* r = person ? record(person->id) : nullptr;
  if (!r || !history_) return;
  int32_t first = r->history_first, last = r->history_last;
  history_->empty_chain(&first, &last);
  // The chain is forgotten: its nodes stay in the file unused.
  r->history_first = r->history_last = -1;
}

BYTE_LIST* INJURY_MANAGER::get_injury_history(STAFF* person) {
  if (!person) {
    ERROR_REPORT();
    return nullptr;
  }
  const FITNESS_RECORD* r = record(person->id);
  if (!r || !history_) return nullptr;
  return history_->get_nodes(r->history_first, r->history_last);
}

void INJURY_MANAGER::add_history(FITNESS_RECORD& r, const INJURY_RECORD& injury) {
  if (!history_ || injury.type == INJURY_LEAVE) return;
  int32_t first = r.history_first, last = r.history_last;
  // A history is only added to, or forgotten whole: no node of it is read to add one.
  if (history_->append_node(&first, &last, &injury)) {
    r.history_first = first;
    r.history_last = last;
    if (history_check_mode()) check_history_written(*history_, first, last, injury);
  }
}
