// Teaching positions and sides: the position records a schedule's position and side start or
// stop, how fast a player learns or forgets one, and how well his attributes suit it.
#include <algorithm>

#include "code/database/attributes.h"
#include "code/database/db_people_records.h"
#include "code/database/position_flags.h"
#include "code/tactics/formation.h"
#include "code/training/training_manager.h"
#include "framework/message_box.h"

namespace {

constexpr uint16_t POSITION_PART = 0x7f;  // the position bits of a schedule's position part
constexpr uint16_t SIDE_PART = POSITION_LEFT | POSITION_CENTRE | POSITION_RIGHT;

bool before(const POSITION_TRAINING& a, const POSITION_TRAINING& b) { return a.staff_id < b.staff_id; }

// The one position or side a part names; 0 for none (the part's "none" bit, or more than one).
uint16_t taught(uint16_t part, uint16_t bits) {
  const auto code = static_cast<uint16_t>(part & bits);
  return code && !(code & (code - 1)) ? code : 0;
}

// The base of the rate by the code and the positions he has.
int base_rate(uint16_t code, POSITION_FLAGS has) {
  const auto any = [has](POSITION_FLAGS bits) { return (has & bits) != 0; };
  if (code == POSITION_GOALKEEPER || (has & POSITION_PART) == POSITION_GOALKEEPER) return 0;
  switch (code) {
    case POSITION_FORWARD: return 20;
    case POSITION_ATTACKING_MIDFIELDER: return any(POSITION_MIDFIELDER | POSITION_FORWARD) ? 100 : 30;
    case POSITION_MIDFIELDER:
      if (any(POSITION_FORWARD)) return 80;
      return any(POSITION_DEFENSIVE_MIDFIELDER | POSITION_MIDFIELDER | POSITION_ATTACKING_MIDFIELDER) ? 130 : 40;
    case POSITION_DEFENSIVE_MIDFIELDER:
      if (any(POSITION_FORWARD)) return 50;
      if (any(POSITION_ATTACKING_MIDFIELDER)) return 70;
      return any(POSITION_DEFENSIVE_MIDFIELDER | POSITION_MIDFIELDER) ? 130 : 50;
    case POSITION_DEFENDER:
      if (any(POSITION_FORWARD | POSITION_ATTACKING_MIDFIELDER)) return 40;
      if (any(POSITION_MIDFIELDER)) return 60;
      return any(POSITION_DEFENSIVE_MIDFIELDER) ? 100 : 120;
    case POSITION_SWEEPER:
      if (any(POSITION_FORWARD)) return 30;
      if (any(POSITION_ATTACKING_MIDFIELDER)) return 50;
      if (any(POSITION_MIDFIELDER)) return 60;
      return any(POSITION_DEFENSIVE_MIDFIELDER) ? 120 : 130;
    default: return 60;  // a side
  }
}

int age_bonus(int age) {
  if (age < 17) return 50;
  if (age <= 18) return 40;
  if (age <= 21) return 30;
  return age == 22 ? -20 : -60;
}

}  // namespace

int TRAINING_MANAGER::get_position_records(const STAFF* player, POSITION_TRAINING** first) {
  const PLAYER_TRAINING* r = record(player);
  if (first) *first = nullptr;
  if (!r || !(r->levels[2] & TRAINING_HAS_POSITIONS)) return 0;
  const POSITION_TRAINING key{player->id, 0, 0, 0};
  const auto range = std::equal_range(positions_.begin(), positions_.end(), key, before);
  if (range.first == range.second) return 0;
  if (first) *first = &*range.first;
  return static_cast<int>(range.second - range.first);
}

bool TRAINING_MANAGER::is_struggling(const STAFF* player) {
  POSITION_TRAINING* first = nullptr;
  const int count = get_position_records(player, &first);
  return std::any_of(first, first + count, [](const POSITION_TRAINING& r) { return r.rate > 50; });
}

void TRAINING_MANAGER::drop_finished_positions() {
  // The array stays sorted: removing keeps the order of what is left.
  positions_.erase(std::remove_if(positions_.begin(), positions_.end(), [](const POSITION_TRAINING& r) { return r.rate == 0; }),
                   positions_.end());
}

void TRAINING_MANAGER::add_position_record(STAFF* player, uint16_t code) {
  PLAYER_TRAINING* r = record(player);
  if (!r || (formation_player_positions(player->player) & code)) return;
  const POSITION_TRAINING added{player->id, code, 1, static_cast<int8_t>(position_rate(player, code, 1))};
  positions_.insert(std::upper_bound(positions_.begin(), positions_.end(), added, before), added);
  r->levels[2] |= TRAINING_HAS_POSITIONS;
}

void TRAINING_MANAGER::update_position_training(STAFF* player) {
  const TRAINING_SCHEDULE* schedule = record(player) ? get_player_schedule(player) : nullptr;
  if (!schedule) return;
  struct PART {
    uint16_t code;
    uint16_t bits;
  };
  const PART parts[] = {{taught(schedule->position_flags, POSITION_PART), TRAINING_POSITION_BITS},
                        {taught(schedule->position_flags, SIDE_PART), TRAINING_SIDE_BITS}};
  for (const PART& part : parts) {
    bool matched = false;
    POSITION_TRAINING* first = nullptr;
    const int count = get_position_records(player, &first);
    for (POSITION_TRAINING* rec = first; rec < first + count; ++rec) {
      if (part.code && rec->position == part.code) {
        if (rec->rate < 0) rec->rate = static_cast<int8_t>(position_rate(player, rec->position, 1));
        matched = true;
      } else if ((rec->position & part.bits) && rec->rate > 0) {
        rec->rate = static_cast<int8_t>(position_rate(player, rec->position, 0));
      }
    }
    if (part.code && !matched) add_position_record(player, part.code);
  }
}

int TRAINING_MANAGER::position_rate(const STAFF* player, uint16_t code, int learning) const {
  if (!player || !player->player) return 0;
  int a = base_rate(code, formation_player_positions(player->player)) + age_bonus(player->age);
  a += 2 * position_aptitude(player, code) - 20;
  static constexpr int BOUNDS[] = {150, 120, 90, 60, 40, 20};
  static constexpr int LEARNING[] = {5, 7, 10, 20, 30, 40, 80};
  static constexpr int FORGETTING[] = {-80, -40, -30, -20, -10, -7, -5};
  int band = 0;
  while (band < 6 && a <= BOUNDS[band]) ++band;
  return learning ? LEARNING[band] : FORGETTING[band];
}

int TRAINING_MANAGER::position_aptitude(const STAFF* person, uint16_t code) const {
  const PLAYER* p = person ? person->player : nullptr;
  if (!p) {
    ERROR_REPORT();
    return 0;
  }
  const auto at = [&](int8_t attribute) { return static_cast<int>(player_attribute(person, p, attribute)); };
  const int adaptability = person->adaptability;
  switch (code) {
    case POSITION_GOALKEEPER:
      return (at(ATTRIBUTE_POSITIONING) + at(ATTRIBUTE_HANDLING) + adaptability + player_attribute_from_intrinsic(p, p->field_53)) / 4;
    case POSITION_SWEEPER:
    case POSITION_DEFENDER:
      return (at(ATTRIBUTE_TACKLING) + at(ATTRIBUTE_POSITIONING) + at(ATTRIBUTE_MARKING) + adaptability) / 4;
    case POSITION_DEFENSIVE_MIDFIELDER:
    case POSITION_MIDFIELDER:
    case POSITION_ATTACKING_MIDFIELDER:
      return (at(ATTRIBUTE_PASSING) + at(ATTRIBUTE_MARKING) + adaptability + at(ATTRIBUTE_TECHNIQUE) + at(ATTRIBUTE_TEAMWORK)) / 5;
    case POSITION_FORWARD:
      return (at(ATTRIBUTE_OFF_THE_BALL) + at(ATTRIBUTE_FINISHING) + adaptability + at(ATTRIBUTE_TECHNIQUE) + at(ATTRIBUTE_PACE)) / 5;
    case POSITION_LEFT: return (adaptability + p->left_foot) / 2;
    case POSITION_CENTRE: return adaptability;
    case POSITION_RIGHT: return (adaptability + p->right_foot) / 2;
    default: ERROR_REPORT(); return 0;
  }
}
