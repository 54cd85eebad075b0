// The injury manager's Evening step: the day's knocks forgotten, the countdowns, the run-in's bulk
// refresh, injuries in training on weekdays, the notices of human managers' squads and the
// illnesses that spread through squads.
#include <algorithm>

#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/fitness/draws.h"
#include "code/fitness/fitness_services.h"
#include "code/fitness/injury_manager.h"
#include "code/fitness/injury_types.h"
#include "code/game/game.h"
#include "framework/file_llist.h"
#include "framework/game_entry.h"
#include "framework/utils.h"

namespace {

constexpr int RUN_IN_REFRESH_DAY = 180;
constexpr int SATURDAY = 5;
constexpr int SUNDAY = 6;
constexpr int NATURAL_GOALKEEPER = 20;
constexpr int GOALKEEPER_HANDS = 15;
constexpr int SQUAD_PLACES = 50;
constexpr int OUTBREAK_DRAWS = 20;
constexpr int OUTBREAK_DAYS = 5;
// Draws that do not count (no playing record, a hand injury of an outfield player) may repeat;
// a small world stops after this many draws per draw wanted.
constexpr int ATTEMPTS_PER_DRAW = 20;

bool training_job(int job) { return job == JOB_PLAYER || job == JOB_PLAYER_ASSISTANT_MANAGER || job == JOB_PLAYER_COACH; }

// The risk of a training injury from his proneness, training load and recurring injury.
bool at_risk(const PLAYER& player, const FITNESS_RECORD& r) {
  const int base = 5 * (player.injury_proneness - 3) + r.training_load;
  if (r.recurring_type != INJURY_NONE) return utils_random(100) <= 2 * (base + r.recurring_count);
  return utils_random(160) <= 2 * base;
}

// The body area of a training injury: often his recurring injury's, else a drawn one that its
// range accepts (an illness only rarely).
int training_area(const FITNESS_RECORD& r) {
  if (r.recurring_type != INJURY_NONE && draw_above(r.recurring_count + 2, 3))
    return injury_type_row(r.recurring_type).area;
  for (;;) {
    const int area = utils_random(INJURY_DRAWN_AREAS);
    if (area == AREA_INTERNAL && utils_random(100) != 0) continue;
    if (utils_random(injury_area_last(area) - injury_area_first(area) + 2) == 0) continue;
    return area;
  }
}

}  // namespace

// Whether the player's injury still keeps him from full training today (whatever a refresh would
// end already has).
bool INJURY_MANAGER::injured(const FITNESS_RECORD& r) const {
  const INJURY_RECORD* injury = slot(r.current_injury);
  return injury && injury->type != INJURY_NONE && current_date.days_since(injury->date) < injury->days_out;
}

void INJURY_MANAGER::daily_update() {
  // The injuries the day ends (the run-in's refresh, those a new injury in training or an outbreak
  // ends) go to the histories one after another through one handle.
  FILE_LLIST::KEEP_OPEN histories(history_.get());
  knocks_.clear();
  for (INJURY_RECORD& injury : injuries_) {
    // Free slots count down too; the counts wrap as 16-bit values.
    injury.full_countdown = static_cast<int16_t>(injury.full_countdown - 1);
    injury.light_countdown = static_cast<int16_t>(injury.light_countdown - 1);
  }
  if (current_date < game_start_date && current_date.day == RUN_IN_REFRESH_DAY) {
    const int32_t count = std::min(record_count(), db_staff_count);
    for (int32_t id = 0; id < count; ++id) refresh_player(&db_staff[id]);
  }
  const int weekday = current_date.weekday();
  if (weekday != SATURDAY && weekday != SUNDAY) training_injuries();
  daily_notices();
  spread_outbreaks();
}

void INJURY_MANAGER::training_injuries() {
  const int32_t staff = std::min(record_count(), db_staff_count);
  if (staff <= 0) return;
  const int wanted = std::max(10, staff / 150);
  const int any_grade = wanted / 14;
  int counted = 0;
  for (int attempt = 0; counted < wanted && attempt < ATTEMPTS_PER_DRAW * wanted; ++attempt) {
    bool counts = false;
    draw_training_injury(counted, any_grade, &counts);
    if (counts) ++counted;
  }
}

// One draw of a person at training: whether it counts goes to `counts`.
void INJURY_MANAGER::draw_training_injury(int counted, int grade_limit, bool* counts) {
  // A staff table of more than 65535 people takes the wide draw, inline (the same numbers).
  STAFF& person = db_staff[utils_random_any(std::min(record_count(), db_staff_count))];
  if (!person.player) return;
  const PLAYER& player = *person.player;
  *counts = true;
  FITNESS_RECORD& r = records_[static_cast<size_t>(person.id)];
  if (!training_job(person.club_job) || fitness_services.is_awol(&person)) return;
  if (player.goalkeeper == NATURAL_GOALKEEPER && draw_above(5, 2)) return;
  if (injured(r) || !at_risk(player, r) || utils_random(3) != 0 || r.training_load < 20) return;
  const int area = training_area(r);
  if (area == AREA_HAND && player.goalkeeper < GOALKEEPER_HANDS) {
    *counts = false;
    return;
  }
  if (on_close_season_break(&person)) return;
  const int type = pick_injury_type(area, counted < grade_limit ? GRADE_ANY : GRADE_MINOR, &person);
  if (type == INJURY_NONE || type == INJURY_SHIN_SPLINTS) return;
  lasting_damage(person, type, area);
  INJURY_REQUEST request;
  request.outbreak = true;
  add_injury(type, &person, request);
}

void INJURY_MANAGER::spread_outbreaks() {
  for (size_t i = 0; i < outbreaks_.size();) {
    const OUTBREAK o = outbreaks_[i];
    if (current_date < o.date) break;
    if (current_date.days_since(o.date) > OUTBREAK_DAYS) {
      outbreaks_.erase(outbreaks_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    ++i;
    const bool food = o.type == INJURY_FOOD_POISONING;
    if (food && o.date != current_date) continue;
    if (o.club_id < 0 || o.club_id >= db_club_count || club_is_national_side(&db_clubs[o.club_id])) continue;
    CLUB& club = db_clubs[o.club_id];
    int players = food ? utils_random(4) + 1 : utils_random(3);
    for (int draw = 0; players > 0 && draw < OUTBREAK_DRAWS; ++draw) {
      STAFF* person = club.squad[utils_random(SQUAD_PLACES)];
      const FITNESS_RECORD* r = person && person->player ? record(person->id) : nullptr;
      if (!r || r->last_type == o.type) continue;
      INJURY_REQUEST request;
      request.place_id = o.place_id;
      add_injury(o.type, person, request);
      --players;
    }
  }
}
