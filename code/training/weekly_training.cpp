// The weekly training of a player, settled lazily for every week since he was last looked at: his
// five levels rise or fall with his schedule and coaching, his attributes follow the levels, and
// the positions and sides he is taught progress (he may complain about them).
#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "code/contracts/manager.h"
#include "code/contracts/staff_contract.h"
#include "code/database/attributes.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/database/position_flags.h"
#include "code/fitness/injury_manager.h"
#include "code/news/news_events.h"
#include "code/training/training_manager.h"
#include "framework/message_box.h"
#include "framework/random_draw.h"

namespace {

// The PLAYER bytes each category moves: those kept on the 1-20 scale by the step, the others
// (values derived with current ability) by six times the step.
struct CATEGORY_ATTRIBUTES {
  size_t rated[7];
  int rated_count;
  size_t derived[6];
  int derived_count;
};
const CATEGORY_ATTRIBUTES CATEGORY_BYTES[TRAINING_CATEGORIES] = {
    {{offsetof(PLAYER, acceleration), offsetof(PLAYER, agility), offsetof(PLAYER, jumping),
      offsetof(PLAYER, natural_fitness), offsetof(PLAYER, pace), offsetof(PLAYER, stamina), offsetof(PLAYER, strength)},
     7,
     {offsetof(PLAYER, reflexes)},
     1},
    {{offsetof(PLAYER, teamwork)},
     1,
     {offsetof(PLAYER, decisions), offsetof(PLAYER, marking), offsetof(PLAYER, off_the_ball), offsetof(PLAYER, positioning)},
     4},
    {{}, 0, {offsetof(PLAYER, finishing), offsetof(PLAYER, long_shots), offsetof(PLAYER, penalties)}, 3},
    {{offsetof(PLAYER, corners), offsetof(PLAYER, set_pieces), offsetof(PLAYER, technique)},
     3,
     {offsetof(PLAYER, crossing), offsetof(PLAYER, dribbling), offsetof(PLAYER, heading), offsetof(PLAYER, passing),
      offsetof(PLAYER, tackling), offsetof(PLAYER, field_65)},
     6},
    {{}, 0, {offsetof(PLAYER, handling), offsetof(PLAYER, field_53)}, 2},
};
constexpr int DERIVED_STEP = 6;
constexpr int KEEPER_TRAINS_APART = 18;  // a goalkeeper rated above this trains some weeks only
constexpr int LEARNED = 15;

int sign_extend(int nibble) { return nibble >= 8 ? nibble - 16 : nibble; }

void move_attributes(PLAYER* player, int category, int step) {
  auto* bytes = reinterpret_cast<uint8_t*>(player);
  const CATEGORY_ATTRIBUTES& c = CATEGORY_BYTES[category];
  for (int i = 0; i < c.rated_count; ++i)
    bytes[c.rated[i]] = static_cast<uint8_t>(std::clamp(bytes[c.rated[i]] + step, 1, 20));
  for (int i = 0; i < c.derived_count; ++i) {
    const int value = static_cast<int8_t>(bytes[c.derived[i]]);
    bytes[c.derived[i]] = static_cast<uint8_t>(static_cast<int8_t>(std::clamp(value + DERIVED_STEP * step, -125, 125)));
  }
}

// The PLAYER byte rating the position or side of a position record; null for another code.
uint8_t* rating_of(PLAYER* player, uint16_t code) {
  switch (code) {
    case POSITION_GOALKEEPER: return &player->goalkeeper;
    case POSITION_SWEEPER: return &player->sweeper;
    case POSITION_DEFENDER: return &player->defender;
    case POSITION_DEFENSIVE_MIDFIELDER: return &player->defensive_midfielder;
    case POSITION_MIDFIELDER: return &player->midfielder;
    case POSITION_ATTACKING_MIDFIELDER: return &player->attacking_midfielder;
    case POSITION_FORWARD: return &player->attacker;
    case POSITION_LEFT: return &player->left_side;
    case POSITION_CENTRE: return &player->centre;
    case POSITION_RIGHT: return &player->right_side;
    default: return nullptr;
  }
}

bool is_side(uint16_t code) { return (code & TRAINING_SIDE_BITS) != 0; }

// One week of a category: whether the level rises (+1), falls (-1) or stays.
int week_change(int f, int h, int upper, int lower) {
  if (f > 100 && utils_random(210 - f) < 20 && h < upper) return utils_random(2 * std::abs(h) + 14) < 10 ? 1 : 0;
  if (f < 110 && utils_random(f + 60) < 20 && h > -7 && h > lower && utils_random(2 * std::abs(h) + 14) < 10) return -1;
  return 0;
}

}  // namespace

int TRAINING_MANAGER::level(const STAFF* player, int category) const {
  const PLAYER_TRAINING* r = record(player);
  if (!r || category < 0 || category >= TRAINING_CATEGORIES) return 0;
  return level_in(*r, category);
}

int TRAINING_MANAGER::level_in(const PLAYER_TRAINING& r, int category) {
  const uint8_t byte = r.levels[category / 2];
  return sign_extend(category % 2 ? byte >> 4 : byte & 0x0f);
}

void TRAINING_MANAGER::set_level(PLAYER_TRAINING& r, int category, int value) {
  // Levels are four bits and wrap there.
  const auto nibble = static_cast<uint8_t>(value & 0x0f);
  uint8_t& byte = r.levels[category / 2];
  byte = category % 2 ? static_cast<uint8_t>((byte & 0x0f) | (nibble << 4)) : static_cast<uint8_t>((byte & 0xf0) | nibble);
}

void TRAINING_MANAGER::apply_levels(STAFF* player, PLAYER_TRAINING& r, const int deltas[TRAINING_CATEGORIES]) {
  for (int c = 0; c < TRAINING_CATEGORIES; ++c) {
    if (!deltas[c]) continue;
    const int old_level = level_in(r, c);
    const int step = (old_level + deltas[c]) / 2 - old_level / 2;
    set_level(r, c, old_level + deltas[c]);
    if (step) move_attributes(player->player, c, step);
  }
}

void TRAINING_MANAGER::apply_training(STAFF* player, const int deltas[TRAINING_CATEGORIES]) {
  PLAYER_TRAINING* r = record(player);
  if (!r) return;
  apply_levels(player, *r, deltas);
  POSITION_TRAINING* first = nullptr;
  const int count = get_position_records(player, &first);
  if (!count) return;
  PLAYER* p = player->player;
  const uint8_t positions[] = {p->goalkeeper, p->sweeper, p->defender, p->defensive_midfielder,
                               p->midfielder, p->attacking_midfielder, p->attacker};
  int natural_positions = static_cast<int>(std::count_if(std::begin(positions), std::end(positions), [](uint8_t v) { return v >= LEARNED; }));
  int natural_sides = (p->right_side >= LEARNED) + (p->left_side >= LEARNED) + (p->centre >= LEARNED);
  for (POSITION_TRAINING* rec = first; rec < first + count; ++rec) {
    uint8_t* rating = rating_of(p, rec->position);
    if (!rating) continue;
    if (rec->progress >= LEARNED) {
      *rating = 20;
      continue;
    }
    int& natural = is_side(rec->position) ? natural_sides : natural_positions;
    if (natural <= 1) continue;
    if (*rating >= LEARNED) --natural;
    *rating = 1;
  }
}

void TRAINING_MANAGER::apply_training_changes(STAFF* player, int restore) {
  if (!record(player)) return;
  int deltas[TRAINING_CATEGORIES] = {};
  if (restore == 0) {
    taken_off_player_ = player->id;
    for (int c = 0; c < TRAINING_CATEGORIES; ++c) {
      taken_off_[c] = level(player, c);
      deltas[c] = -taken_off_[c];
    }
  } else {
    if (taken_off_player_ != player->id) return;
    std::copy(taken_off_, taken_off_ + TRAINING_CATEGORIES, deltas);
    taken_off_player_ = -1;
  }
  apply_levels(player, *record(player), deltas);
}

int TRAINING_MANAGER::training_share(STAFF* player, int attribute) {
  if (!record(player)) return 0;
  const int now = staff_player_attribute(player, static_cast<int8_t>(attribute));
  apply_training_changes(player, 0);
  const int untrained = staff_player_attribute(player, static_cast<int8_t>(attribute));
  apply_training_changes(player, 1);
  return now - untrained;
}

void TRAINING_MANAGER::update_player_training(STAFF* player, int force) {
  PLAYER_TRAINING* r = record(player);
  if (!r) {
    if (!player || !player->player) ERROR_REPORT();
    return;
  }
  update_record_training(player, r, force);
}

void TRAINING_MANAGER::update_trained_player(STAFF* player) {
  if (PLAYER_TRAINING* r = record(player)) update_record_training(player, r, 0);
}

void TRAINING_MANAGER::update_record_training(STAFF* player, PLAYER_TRAINING* r, int force) {
  const STAFF* manager = player->club ? club_manager(player->club) : nullptr;
  const int slot = staff_is_human_manager(manager) ? manager_slot(manager, false) : -1;
  if (!(r->levels[2] & TRAINING_MANAGER_CHOSE) && slot >= 0) {
    r->levels[2] |= TRAINING_MANAGER_CHOSE;
    give_manager_defaults(player, *r, slot);
  }
  int weeks = static_cast<uint16_t>(week_ - r->last_week);
  if (weeks == 0 && force == 0) return;
  if ((r->levels[2] & TRAINING_MANAGER_CHOSE) && slot < 0) {
    r->levels[2] &= static_cast<uint8_t>(~TRAINING_MANAGER_CHOSE);
    give_computer_defaults(player, *r);
    POSITION_TRAINING* first = nullptr;
    const int count = get_position_records(player, &first);
    for (POSITION_TRAINING* rec = first; rec < first + count; ++rec)
      rec->rate = static_cast<int8_t>(position_rate(player, rec->position, 0));
  }
  weeks = std::min(weeks, TRAINING_MOST_WEEKS);
  r->last_week = static_cast<uint16_t>(week_);
  POSITION_TRAINING* first = nullptr;
  if ((r->levels[2] & TRAINING_HAS_POSITIONS) && !get_position_records(player, &first))
    r->levels[2] &= static_cast<uint8_t>(~TRAINING_HAS_POSITIONS);

  const TRAINING_SCHEDULE* schedule = get_player_schedule(player);
  int deltas[TRAINING_CATEGORIES] = {};
  const bool keeper_apart = player->player->goalkeeper > KEEPER_TRAINS_APART;
  const int upper = player->determination / 3;
  const int lower = player->professionalism / 3 - 6;
  for (int c = 0; c < TRAINING_CATEGORIES && schedule; ++c) {
    const int e = schedule->intensity[c];
    // The club's manager, and so his coaching slot, is the one looked up above.
    const int q = player->club ? slot_quality(slot, c) : 0;
    const int f = std::clamp(2 * e + (q - 100) / 5 + 60, 0, 200);
    const int l = level_in(*r, c);
    for (int w = 0; w < weeks; ++w) {
      if (keeper_apart && utils_random(c == TRAINING_GOALKEEPING ? 2 : 4) != 0) continue;
      deltas[c] += week_change(f, l + deltas[c], upper, lower);
    }
  }
  if (force) weeks = 1;
  bool finished = false;
  if (weeks > 0) finished = train_positions(player, weeks, force);
  apply_training(player, deltas);
  if (finished) drop_finished_positions();
}

bool TRAINING_MANAGER::train_positions(STAFF* player, int weeks, int force) {
  POSITION_TRAINING* first = nullptr;
  const int count = get_position_records(player, &first);
  if (!count) return false;
  STAFF_CONTRACT* contract =
      current_contract_manager ? current_contract_manager->get_club_contract(player, player->club) : nullptr;
  bool finished = false;
  for (POSITION_TRAINING* rec = first; rec < first + count; ++rec) {
    for (int w = 0; w < weeks; ++w) {
      if (force == rec->position || rec->rate > 0) {
        if (utils_random(rec->rate) < 5) rec->progress = static_cast<uint8_t>(std::min(rec->progress + 2, 20));
        if (!contract || (static_cast<uint32_t>(contract->grievances) & TRAINING_GRIEVANCE)) continue;
        const int aptitude = position_aptitude(player, rec->position);
        const bool struggles =
            (rec->rate > 50 && utils_random(100 - rec->rate) < 10) || (aptitude < 12 && utils_random(aptitude) < 2);
        if (struggles && player->professionalism < 15 && utils_random(player->professionalism) < 10 &&
            staff_injury_state(player) == INJURY_STATE_FIT) {
          contract->add_grievance(TRAINING_GRIEVANCE);
          contract->satisfaction = static_cast<int8_t>(std::clamp(contract->satisfaction - 5, -100, 100));
          news_unhappy_with_training(player);
          contract = nullptr;
        }
      } else if (rec->rate < 0) {
        int progress = rec->progress;
        if (utils_random(-rec->rate) < 5) progress -= 2;
        if (progress < 1) {
          rec->rate = 0;
          progress = 1;
          finished = true;
        }
        rec->progress = static_cast<uint8_t>(progress);
      }
    }
  }
  return finished;
}
