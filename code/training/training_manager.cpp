// The training manager's schedules and records: the fresh start, who follows which schedule, the
// week counter, and what happens to a squad's training when a human manager comes or goes.
#include "code/training/training_manager.h"

#include <algorithm>
#include <cstring>

#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/database/nationality.h"
#include "code/fitness/injury_manager.h"
#include "code/people/people_services.h"
#include "framework/date.h"
#include "framework/message_box.h"

TRAINING_MANAGER* training_manager = nullptr;

namespace {

// The types of a manager's ten schedules: the overview, No Training, then the presets.
constexpr uint8_t MANAGER_SET_TYPES[TRAINING_MANAGER_SCHEDULES] = {
    TRAINING_TYPE_OVERVIEW, TRAINING_TYPE_NO_TRAINING, TRAINING_TYPE_GENERAL,     TRAINING_TYPE_FITNESS,
    TRAINING_TYPE_SHOOTING, TRAINING_TYPE_SKILL,       TRAINING_TYPE_TACTICS,     TRAINING_TYPE_GOALKEEPING,
    TRAINING_TYPE_UNUSED,   TRAINING_TYPE_UNUSED};
constexpr int GOALKEEPER_RATING = 15;
constexpr int COMPUTER_LOAD = 50;

bool is_goalkeeper(const STAFF* player) { return player->player && player->player->goalkeeper >= GOALKEEPER_RATING; }

int computer_default(const STAFF* player) {
  return is_goalkeeper(player) ? TRAINING_TYPE_GOALKEEPING : TRAINING_TYPE_GENERAL;
}

void set_load(STAFF* player, int load) {
  if (injury_manager) injury_manager->set_training_load(player, load);
}

// The human manager of the player's club, or null. A club with a manager of its own is answered
// without the call that looks further (its linked club's, its national side's). Inlined into the
// choice of a schedule, which the people update asks of every player each day.
[[gnu::always_inline]] inline const STAFF* human_manager_of(const STAFF* player) {
  const CLUB* club = player->club;
  if (!club) return nullptr;
  const STAFF* manager = club->manager ? club->manager : club_manager(club);
  return staff_is_human_manager(manager) ? manager : nullptr;
}

// The player's training record among the records (by his playing record's id), or null. Inlined
// where a fit player's schedule is asked, once a day for every player.
[[gnu::always_inline]] inline const PLAYER_TRAINING* record_in(const std::vector<PLAYER_TRAINING>& records,
                                                               const STAFF* player) {
  if (!player || !player->player || player->id < 0 || player->id >= db_staff_count) return nullptr;
  const int32_t id = player->player->id;
  return id >= 0 && static_cast<size_t>(id) < records.size() ? &records[static_cast<size_t>(id)] : nullptr;
}

// The people update's view of a schedule: in use when it trains at all; the fitness intensity.
// Inlined into the view of a fit player's schedule, which the walk asks of every player each day.
[[gnu::always_inline]] inline bool view_in(const TRAINING_SCHEDULE* schedule, PLAYER_TRAINING_VIEW* out) {
  if (!schedule || !out) return false;
  const uint8_t* intensity = schedule->intensity;
  const uint8_t fitness = intensity[TRAINING_FITNESS];
  // The five bytes are joined in one expression: a loop over them is not unrolled.
  static_assert(TRAINING_CATEGORIES == 5);
  out->in_use = (intensity[0] | intensity[1] | intensity[2] | intensity[3] | intensity[4]) != 0;
  out->intensity_byte = fitness;
  out->intensity = static_cast<int8_t>((fitness & 0x0f) >= 8 ? (fitness & 0x0f) - 16 : fitness & 0x0f);
  return true;
}

}  // namespace

bool training_view_of(const TRAINING_SCHEDULE* schedule, PLAYER_TRAINING_VIEW* out) { return view_in(schedule, out); }

TRAINING_MANAGER::TRAINING_MANAGER(const char* archive) {
  start_fresh();
  if (archive) load_from_disk(archive);
}

void TRAINING_MANAGER::start_fresh() {
  players_.assign(static_cast<size_t>(db_player_count > 0 ? db_player_count : 0), PLAYER_TRAINING{});
  for (int32_t s = 0; s < db_staff_count; ++s) {
    STAFF* person = &db_staff[s];
    if (PLAYER_TRAINING* r = record(person)) r->schedule = static_cast<uint8_t>(computer_default(person));
  }
  positions_.clear();
  for (auto& table : coaching_)
    for (COACH_SLOT& slot : table) slot = COACH_SLOT{-1, {}};
  for (int n = 0; n < TRAINING_COMPUTER_SCHEDULES; ++n) schedules_[n].init(n, static_cast<uint8_t>(n));
  for (int m = 0; m < TRAINING_MANAGER_SLOTS; ++m)
    for (int n = 0; n < TRAINING_MANAGER_SCHEDULES; ++n)
      schedules_[TRAINING_COMPUTER_SCHEDULES + m * TRAINING_MANAGER_SCHEDULES + n].init(n, MANAGER_SET_TYPES[n]);
  for (TRAINING_SCHEDULE& schedule : schedules_) schedule.set_default_name();
  week_ = 0;
}

void TRAINING_MANAGER::daily_update(const DATE& date) {
  // The counter is 16 bits and wraps, as the players' last weeks do.
  if (date.day % 7 == 0) week_ = static_cast<int16_t>(week_ + 1);
}

void TRAINING_MANAGER::forget_player(const STAFF* player) {
  if (!player) return;
  positions_.erase(std::remove_if(positions_.begin(), positions_.end(),
                                  [player](const POSITION_TRAINING& r) { return r.staff_id == player->id; }),
                   positions_.end());
  if (PLAYER_TRAINING* r = record(player))
    *r = PLAYER_TRAINING{static_cast<uint8_t>(computer_default(player)), static_cast<uint16_t>(week_), {0, 0, 0}};
}

PLAYER_TRAINING* TRAINING_MANAGER::record(const STAFF* player) {
  return const_cast<PLAYER_TRAINING*>(static_cast<const TRAINING_MANAGER*>(this)->record(player));
}

const PLAYER_TRAINING* TRAINING_MANAGER::record(const STAFF* player) const { return record_in(players_, player); }

int TRAINING_MANAGER::manager_slot(const STAFF* manager, bool report) const {
  const int index = staff_human_index(manager);
  if (index < 0) {
    if (report) ERROR_REPORT();
    return -1;
  }
  return human_place_of_index(index);
}

TRAINING_SCHEDULE* TRAINING_MANAGER::get_manager_schedule(const STAFF* manager, int n) {
  const int slot = manager_slot(manager, true);
  if (slot < 0) return nullptr;
  if (n < 0 || n >= TRAINING_MANAGER_SCHEDULES) n = 1;
  return &schedules_[TRAINING_COMPUTER_SCHEDULES + slot * TRAINING_MANAGER_SCHEDULES + n];
}

// Inlined into its two callers: the people update asks a fit player's schedule of every player each
// day, and the call and its saved registers cost as much as the choice itself.
[[gnu::always_inline]] inline TRAINING_SCHEDULE* TRAINING_MANAGER::schedule_by_record(const STAFF* player,
                                                                                   const PLAYER_TRAINING& r,
                                                                                   bool injured) {
  if (const STAFF* manager = human_manager_of(player)) return get_manager_schedule(manager, injured ? 1 : r.schedule);
  const int n = injured ? 0 : r.schedule;
  return &schedules_[n < TRAINING_COMPUTER_SCHEDULES ? n : TRAINING_TYPE_GENERAL];
}

TRAINING_SCHEDULE* TRAINING_MANAGER::get_player_schedule(const STAFF* player) {
  if (!record(player)) {
    ERROR_REPORT();
    return nullptr;
  }
  return get_player_schedule(player, staff_injury_state(player) == INJURY_STATE_OUT);
}

TRAINING_SCHEDULE* TRAINING_MANAGER::get_player_schedule(const STAFF* player, bool injured) {
  const PLAYER_TRAINING* r = record(player);
  if (!r) {
    ERROR_REPORT();
    return nullptr;
  }
  return schedule_by_record(player, *r, injured);
}

const TRAINING_SCHEDULE* TRAINING_MANAGER::fit_player_schedule(const STAFF* player) {
  const PLAYER_TRAINING* r = record_in(players_, player);
  return r ? schedule_by_record(player, *r, false) : nullptr;
}

bool TRAINING_MANAGER::fit_player_view(const STAFF* player, PLAYER_TRAINING_VIEW* out) {
  const PLAYER_TRAINING* r = record_in(players_, player);
  return r && view_in(schedule_by_record(player, *r, false), out);
}


bool TRAINING_MANAGER::has_heavy_schedule(const STAFF* player) {
  const TRAINING_SCHEDULE* schedule = record(player) ? get_player_schedule(player) : nullptr;
  if (!schedule) return false;
  for (uint8_t value : schedule->intensity)
    if (value > TRAINING_INTENSIVE) return true;
  return false;
}

void TRAINING_MANAGER::set_player_schedule(STAFF* player, int n) {
  PLAYER_TRAINING* r = record(player);
  if (!r) {
    ERROR_REPORT();
    return;
  }
  if (n != r->schedule) {
    update_player_training(player, 0);
    r->schedule = static_cast<uint8_t>(n);
  }
  if (const TRAINING_SCHEDULE* schedule = get_player_schedule(player)) set_load(player, schedule->training_load());
  update_position_training(player);
  drop_finished_positions();
}

int TRAINING_MANAGER::last_of_type(int slot, uint8_t type) const {
  int found = -1;
  for (int n = 0; n < TRAINING_MANAGER_SCHEDULES; ++n)
    if (schedules_[TRAINING_COMPUTER_SCHEDULES + slot * TRAINING_MANAGER_SCHEDULES + n].type == type) found = n;
  return found;
}

void TRAINING_MANAGER::give_computer_defaults(STAFF* player, PLAYER_TRAINING& r) {
  set_load(player, COMPUTER_LOAD);
  r.schedule = static_cast<uint8_t>(computer_default(player));
}

void TRAINING_MANAGER::give_manager_defaults(STAFF* player, PLAYER_TRAINING& r, int slot) {
  const int keepers = last_of_type(slot, TRAINING_TYPE_GOALKEEPING);
  const int general = last_of_type(slot, TRAINING_TYPE_GENERAL);
  int n = is_goalkeeper(player) && keepers >= 0 ? keepers : general >= 0 ? general : 1;
  r.schedule = static_cast<uint8_t>(n);
  set_load(player, schedules_[TRAINING_COMPUTER_SCHEDULES + slot * TRAINING_MANAGER_SCHEDULES + n].training_load());
}

void TRAINING_MANAGER::reset_squad_training(const STAFF* manager, const CLUB* old_club, const CLUB* new_club) {
  STAFF* squad[CLUB_SQUAD_PLACES];
  if (old_club && club_squad_with_linked(old_club, squad, false)) {
    for (STAFF* player : squad) {
      if (!player || player->id >= db_staff_count) continue;
      if (PLAYER_TRAINING* r = record(player)) {
        give_computer_defaults(player, *r);
        r->levels[2] &= static_cast<uint8_t>(~TRAINING_MANAGER_CHOSE);
      } else {
        ERROR_REPORT();
      }
    }
  }
  const int slot = manager_slot(manager, false);
  if (!new_club || slot < 0 || !club_squad_with_linked(new_club, squad, false)) return;
  for (STAFF* player : squad) {
    if (!player || player->id >= db_staff_count) continue;
    if (PLAYER_TRAINING* r = record(player)) give_manager_defaults(player, *r, slot);
  }
  update_club_coaches(new_club, manager);
}

void TRAINING_MANAGER::copy_squad_assignments(const CLUB* club, TRAINING_ASSIGNMENT out[TRAINING_ASSIGNMENTS]) {
  for (int i = 0; i < TRAINING_ASSIGNMENTS; ++i) out[i] = TRAINING_ASSIGNMENT{nullptr, 0};
  STAFF* squad[CLUB_SQUAD_PLACES];
  if (!club_squad_with_linked(club, squad, false)) return;
  const CLUB* partner = club_linked_club(club, nullptr, true);
  for (int i = 0; i < TRAINING_ASSIGNMENTS; ++i) {
    STAFF* player = squad[i];
    if (!player || player->id >= db_staff_count || (player->club != club && (!partner || player->club != partner)))
      continue;
    const PLAYER_TRAINING* r = record(player);
    if (!r) {
      ERROR_REPORT();
      continue;
    }
    out[i] = TRAINING_ASSIGNMENT{player, r->schedule};
  }
}

TRAINING_SUMMARY TRAINING_MANAGER::summarise(const NATION* nation) const {
  TRAINING_SUMMARY out;
  const int32_t clubs = db_club_count - 2 * db_nation_count;
  for (int32_t c = 0; c < clubs; ++c) {
    const CLUB& club = db_clubs[c];
    if (!club.nation || (nation && club.nation != nation)) continue;
    ++out.clubs;
    bool trained = false;
    for (const STAFF* player : club.squad) {
      const PLAYER_TRAINING* r = record(player);
      if (!r || r->last_week == 0) continue;
      trained = true;
      ++out.players_trained;
      for (int category = 0; category < TRAINING_CATEGORIES; ++category) {
        const int value = level(player, category);
        (value > 0 ? out.levels_raised : out.levels_lowered) += value > 0 ? value : -value;
      }
    }
    out.clubs_trained += trained;
  }
  return out;
}
