// What a treatment or a leave of absence did for the player, decided when his return is announced:
// surgery and physiotherapy may cure a recurring injury, faith healing may cure it and moves his
// feelings about his manager, and a leave may settle his grievances, lift his morale and change his
// character, or end with him absent without leave.
#include <algorithm>

#include "code/contracts/staff_contract.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "code/database/preferences.h"
#include "code/database/staff_runtime.h"
#include "code/fitness/draws.h"
#include "code/fitness/fitness_services.h"
#include "code/fitness/injury_manager.h"
#include "code/fitness/injury_types.h"
#include "code/people/people_services.h"
#include "framework/utils.h"

namespace {

// Outcomes put in the return news.
constexpr int32_t OUTCOME_NONE = -1;
constexpr int32_t OUTCOME_NO_CHANGE = 0;
constexpr int32_t OUTCOME_COUNT_CLEARED = 1;
constexpr int32_t OUTCOME_CURED = 2;
constexpr int32_t OUTCOME_WORSE = 3;
constexpr int AWOL_AFTER_LEAVE = 4;
constexpr uint32_t LEAVE_GRIEVANCES[] = {0x20000, 0x20, 0x40};

void cure(FITNESS_RECORD& r) {
  r.recurring_type = INJURY_NONE;
  r.recurring_count = 0;
}

// The player comes to favour his manager: he stops disliking him and, often, favours him.
void gain_favour(STAFF& person, STAFF* manager) {
  if (!manager || !person.preferences) return;
  staff_remove_disliked_staff(&person, manager);
  if (utils_random(person.loyalty) > 5) staff_add_favoured_staff(&person, manager, true);
}

int32_t surgery(FITNESS_RECORD& r) {
  const int roll = utils_random(32000);
  if (roll < 30000) {
    cure(r);
    return OUTCOME_CURED;
  }
  if (utils_random(5) != 0) {
    r.recurring_count = 0;
    return OUTCOME_COUNT_CLEARED;
  }
  r.recurring_count = static_cast<int8_t>(std::min(r.recurring_count + 1 + utils_random(4), int{INT8_MAX}));
  return OUTCOME_WORSE;
}

int32_t physiotherapy(FITNESS_RECORD& r) {
  const int roll = utils_random(32000);
  if (roll < 29500) {
    cure(r);
    return OUTCOME_CURED;
  }
  if (roll < 30000) {
    r.recurring_count = 0;
    return OUTCOME_COUNT_CLEARED;
  }
  return OUTCOME_NO_CHANGE;
}

int32_t faith_healing(STAFF& person, FITNESS_RECORD& r, int32_t* mood) {
  const int roll = utils_random(32000);
  STAFF* manager = person.club ? person.club->manager : nullptr;
  if (roll == 0 || roll < 5) {
    const bool pleased = roll == 0 ? person.loyalty > 10 : person.loyalty > 15 && person.ambition > 10;
    if (roll == 0) cure(r);
    else r.recurring_count = 0;
    if (pleased) {
      *mood = 1;
      gain_favour(person, manager);
    }
    return roll == 0 ? OUTCOME_CURED : OUTCOME_COUNT_CLEARED;
  }
  if (person.temperament < 5) {
    *mood = -1;
    if (manager && person.preferences) {
      staff_remove_favoured_staff(&person, manager);
      if (utils_random(person.temperament) == 0) staff_add_disliked_staff(&person, manager, true);
    }
  }
  return OUTCOME_NO_CHANGE;
}

void lower(uint8_t& value) { value = static_cast<uint8_t>(std::max(1, value - 1)); }

// A leave may leave its mark on his character.
void leave_character(STAFF& person) {
  const int weight = person.professionalism + person.loyalty - (person.player->current_reputation > 7250 ? 5 : 0);
  if (!draw_below(weight, 20)) return;
  switch (utils_random(4)) {
    case 0:
      person.ambition = static_cast<uint8_t>(std::min(20, person.ambition + 1));
      lower(person.temperament);
      lower(person.player->work_rate);
      lower(person.loyalty);
      break;
    case 1:
      person.ambition = static_cast<uint8_t>(std::min(20, person.ambition + 1));
      lower(person.loyalty);
      break;
    default:
      lower(person.temperament);
      lower(person.player->work_rate);
  }
}

// The leave's outcome; false when he goes absent without leave instead (no news then).
bool leave(STAFF& person, int32_t* outcome, int32_t* mood) {
  STAFF_CONTRACT* contract = people_services.main_contract ? people_services.main_contract(&person) : nullptr;
  if (!contract || !person.player || !person.club) {
    *outcome = OUTCOME_NO_CHANGE;
    *mood = 1;
    return true;
  }
  bool removed = false;
  for (uint32_t bit : LEAVE_GRIEVANCES) {
    if ((static_cast<uint32_t>(contract->grievances) & bit) && draw_above(person.professionalism, 25)) {
      contract->grievances = static_cast<int32_t>(static_cast<uint32_t>(contract->grievances) & ~bit);
      removed = true;
    }
  }
  if (removed || utils_random(person.professionalism) != 0)
    contract->satisfaction = static_cast<int8_t>(std::clamp(contract->satisfaction + 15, -100, 100));
  if (removed) {
    *outcome = OUTCOME_CURED;
    gain_favour(person, person.club->manager);
  } else if (fitness_services.send_awol && person.loyalty < 12 && draw_below(person.loyalty, 5)) {
    fitness_services.send_awol(&person, AWOL_AFTER_LEAVE);
    return false;
  } else {
    *outcome = OUTCOME_NO_CHANGE;
  }
  *mood = 1;
  leave_character(person);
  return true;
}

}  // namespace

// Surgery, physiotherapy and faith healing work at full training (faith healing's effect is told in
// its full-training news); a leave acts at every notice. The effect is decided whether or not the
// news is posted, so computer clubs' treatments work too.
bool INJURY_MANAGER::treatment_outcome(STAFF& person, int stage, int type, int32_t* outcome, int32_t* mood) {
  *outcome = OUTCOME_NONE;
  *mood = 0;
  FITNESS_RECORD* r = record(person.id);
  if (!r || !person.player) return true;
  if (type == INJURY_LEAVE) return leave(person, outcome, mood);
  if (stage != 1 || !injury_type_is_treatment(type)) return true;
  if (db_staff_runtime && person.id < db_staff_runtime_count) db_staff_runtime[person.id].flags &= static_cast<uint8_t>(~1u);
  if (type == INJURY_SURGERY) *outcome = surgery(*r);
  else if (type == INJURY_PHYSIOTHERAPY) *outcome = physiotherapy(*r);
  else if (type == INJURY_FAITH_HEALING) *outcome = faith_healing(person, *r, mood);
  return true;
}
