// The human managers' coaching: which of a club's assistant manager and coaches coach which
// categories, their levels in each, and the coaching quality a club's players train under.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "code/database/attributes.h"
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/game_services.h"
#include "code/training/training_manager.h"
#include "framework/message_box.h"

namespace {

// The divisor of a coaching sum over k levels (k = 1..6), and of a coach's values when he
// coaches k categories (k = 1..5): more work spreads the same man thinner.
constexpr double QUALITY_DIVISOR[TRAINING_COACH_SLOTS] = {1.0, 1.45, 1.7, 1.9, 2.05, 2.2};
constexpr double COACH_DIVISOR[TRAINING_CATEGORIES] = {1.0, 1.2, 1.4, 1.6, 2.0};
constexpr int LOWEST_QUALITY = 50;
constexpr int FULL_QUALITY = 100;

// The coach's value in a category on the 1-20 scale (style and attacking bytes as stored).
int coach_value(const NON_PLAYER& n, int category) {
  const int outfield = attribute_from_intrinsic(&n, n.coaching_outfield);
  const int style = n.coaching_style;
  switch (category) {
    case TRAINING_FITNESS: return (outfield - style + 21) / 2;
    case TRAINING_TACTICS: return (attribute_from_intrinsic(&n, n.tactical_knowledge) + outfield + style) / 3;
    case TRAINING_SHOOTING: return (outfield + style + n.attacking) / 3;
    case TRAINING_SKILLS: return (outfield + style) / 2;
    default: return attribute_from_intrinsic(&n, n.coaching_goalkeepers);
  }
}

STAFF* coach_of(const COACH_SLOT& slot) {
  return slot.staff_id >= 0 && slot.staff_id < db_staff_count ? &db_staff[slot.staff_id] : nullptr;
}

void empty(COACH_SLOT& slot) { slot = COACH_SLOT{-1, {}}; }

// The people who may coach at the club: its assistant manager and its five coaches (with its
// linked club's).
void coach_candidates(const CLUB* club, STAFF* (&out)[1 + CLUB_COACH_PLACES]) {
  out[0] = club_assistant_manager(club);
  club_coaches_with_linked(club, out + 1);
}

}  // namespace

void training_drop_departed_coaches(const CLUB* club, COACHING_TABLE& table) {
  STAFF* candidates[1 + CLUB_COACH_PLACES] = {};
  if (club) coach_candidates(club, candidates);
  const auto is_candidate = [&](const STAFF* person) {
    return person && std::find(std::begin(candidates), std::end(candidates), person) != std::end(candidates);
  };
  for (COACH_SLOT& slot : table) {
    const STAFF* coach = coach_of(slot);
    if (slot.staff_id >= 0 && (!coach || !coach->non_player || !is_candidate(coach))) empty(slot);
  }
}

int TRAINING_MANAGER::coaching_quality(const CLUB* club, int category) const {
  if (!club) return 0;
  const STAFF* manager = club_manager(club);
  return slot_quality(staff_is_human_manager(manager) ? manager_slot(manager, false) : -1, category);
}

int TRAINING_MANAGER::slot_quality(int slot, int category) const {
  if (slot < 0) return FULL_QUALITY;
  int sum = 0, k = 0;
  for (const COACH_SLOT& coach : coaching_[slot]) {
    if (coach.staff_id < 0 || !coach.level[category]) continue;
    sum += coach.level[category];
    ++k;
  }
  const int average = k > 0 ? static_cast<int>(sum / QUALITY_DIVISOR[k - 1]) : 0;
  return std::max(LOWEST_QUALITY, average * 40 / 7);
}

void TRAINING_MANAGER::update_club_coaches(const CLUB* club, const STAFF* manager) {
  if (!club || club_is_national_side(club)) return;
  if (!manager) {
    if (!human_controls_club(club, 1, 1)) return;
    manager = club_manager(club);
  }
  const int m = manager_slot(manager, false);
  if (m < 0) return;
  STAFF* candidates[1 + CLUB_COACH_PLACES];
  coach_candidates(club, candidates);
  COACH_SLOT* table = coaching_[m];
  training_drop_departed_coaches(club, coaching_[m]);
  for (STAFF* candidate : candidates) {
    if (!candidate || !candidate->non_player) continue;
    const auto holds = [&](const COACH_SLOT& s) { return s.staff_id == candidate->id; };
    if (std::any_of(table, table + TRAINING_COACH_SLOTS, holds)) continue;
    COACH_SLOT* free_slot = std::find_if(table, table + TRAINING_COACH_SLOTS, [](const COACH_SLOT& s) { return s.staff_id < 0; });
    if (free_slot == table + TRAINING_COACH_SLOTS) break;
    *free_slot = COACH_SLOT{candidate->id, {1, 1, 1, 1, 1}};
  }
  for (COACH_SLOT& slot : coaching_[m]) {
    if (slot.staff_id < 0) continue;
    const STAFF* coach = coach_of(slot);
    if (!coach || !coach->non_player) {
      ERROR_REPORT();
      empty(slot);
      continue;
    }
    const int k = static_cast<int>(std::count_if(slot.level, slot.level + TRAINING_CATEGORIES, [](uint8_t v) { return v != 0; }));
    for (int c = 0; c < TRAINING_CATEGORIES; ++c)
      if (slot.level[c])
        slot.level[c] = static_cast<uint8_t>(std::clamp(static_cast<int>(coach_value(*coach->non_player, c) / COACH_DIVISOR[k - 1]), 1, 20));
  }
}

bool TRAINING_MANAGER::get_coaching(const STAFF* manager, COACHING_TABLE& out) {
  const int m = manager_slot(manager, true);
  if (m < 0) return false;
  std::memcpy(out, coaching_[m], sizeof(COACHING_TABLE));
  return true;
}

bool TRAINING_MANAGER::set_coaching(const STAFF* manager, const COACHING_TABLE& in) {
  const int m = manager_slot(manager, true);
  if (m < 0) return false;
  std::memcpy(coaching_[m], in, sizeof(COACHING_TABLE));
  update_club_coaches(manager->club, manager);
  return true;
}
