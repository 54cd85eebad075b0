// The human managers' tactic slots: which one is active, its team selection, and the team taken
// for a holiday.
#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/game/hooks.h"
#include "code/managers/human_manager.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {
constexpr int FORMATION_SLOT_COUNT = 11;

bool selection_index(int n) {
  if (n >= 0 && n < HUMAN_SELECTION) return true;
  ERROR_REPORT();
  return false;
}

STAFF* staff_of_id(int32_t id) { return id >= 0 && id < db_staff_count ? &db_staff[id] : nullptr; }

// Whether the person still belongs to the side of a tactic slot of the manager.
bool belongs_to_slot(const STAFF* m, const STAFF* p, int slot) {
  switch (slot) {
    case TACTIC_FIRST_TEAM:
    case TACTIC_RESERVES:
      return m->club && p->club == m->club;
    case TACTIC_NATIONAL:
      return m->national_side && p->national_side == m->national_side && (p->squad_flags & SQUAD_NATIONAL);
    case TACTIC_NATIONAL_SECOND_SQUAD:
      return m->national_side && p->national_side == m->national_side &&
             (p->squad_flags & SQUAD_SECOND_NATIONAL);
    default: {
      const CLUB* second = m->national_side && m->national_side->nation
                               ? nation_second_side(m->national_side->nation)
                               : nullptr;
      return second && p->national_side == second && (p->squad_flags & SQUAD_NATIONAL);
    }
  }
}
}  // namespace

TACTIC_SLOT* HUMAN_MANAGER::active_slot(const STAFF* manager) {
  HUMAN_MANAGER_INFO* r = record(manager);
  return r ? &r->slots[r->active_slot] : nullptr;
}

FORMATION* HUMAN_MANAGER::active_tactic(const STAFF* manager) {
  TACTIC_SLOT* slot = active_slot(manager);
  return slot ? &slot->tactic : nullptr;
}

int HUMAN_MANAGER::select_tactic_slot(bool second_squad, const CLUB* side, const STAFF* manager) {
  HUMAN_MANAGER_INFO* r = record(manager);
  if (!r) return -1;
  if (!side) side = owner(r)->club;
  if (!side) return -1;
  uint8_t slot;
  if (club_is_second_national_side(side)) {
    slot = TACTIC_SECOND_SIDE;
  } else if (club_is_national_side(side)) {
    slot = second_squad ? TACTIC_NATIONAL_SECOND_SQUAD : TACTIC_NATIONAL;
  } else {
    slot = second_squad ? TACTIC_RESERVES : TACTIC_FIRST_TEAM;
  }
  r->active_slot = slot;
  return slot;
}

PACKED<int32_t>* HUMAN_MANAGER::selection(const STAFF* manager) {
  HUMAN_MANAGER_INFO* r = record(manager);
  if (!r) return nullptr;
  int slot = r->active_slot == TACTIC_RESERVES ? TACTIC_FIRST_TEAM : r->active_slot;
  return r->slots[slot].selection;
}

STAFF* HUMAN_MANAGER::selected_player(int n, const STAFF* manager) {
  PACKED<int32_t>* ids = selection(manager);
  return ids && selection_index(n) ? staff_of_id(ids[n]) : nullptr;
}

void HUMAN_MANAGER::set_selected_player(int n, const STAFF* person, const STAFF* manager) {
  PACKED<int32_t>* ids = selection(manager);
  if (ids && selection_index(n)) ids[n] = person ? person->id : -1;
}

int HUMAN_MANAGER::selection_position(const STAFF* person, const STAFF* manager) {
  PACKED<int32_t>* ids = selection(manager);
  if (!ids || !person) return -1;
  for (int n = 0; n < HUMAN_SELECTION; ++n) {
    if (ids[n] == person->id) return n;
  }
  return -1;
}

void HUMAN_MANAGER::remove_from_selection(const STAFF* person, const STAFF* manager) {
  int n = selection_position(person, manager);
  if (n >= 0) selection(manager)[n] = -1;
}

void HUMAN_MANAGER::clear_selection_position(int n, const STAFF* manager) {
  PACKED<int32_t>* ids = selection(manager);
  if (ids && selection_index(n)) ids[n] = -1;
}

void HUMAN_MANAGER::swap_selection_positions(int a, int b, const STAFF* manager) {
  PACKED<int32_t>* ids = selection(manager);
  if (!ids || !selection_index(a) || !selection_index(b)) return;
  int32_t kept = ids[a];
  ids[a] = ids[b];
  ids[b] = kept;
}

void HUMAN_MANAGER::prune_selection() {
  HUMAN_MANAGER_INFO* r = record(nullptr);
  if (!r) return;
  const STAFF* m = owner(r);
  for (int slot = 0; slot < HUMAN_TACTIC_SLOTS; ++slot) {
    for (PACKED<int32_t>& id : r->slots[slot].selection) {
      const STAFF* person = staff_of_id(id);
      if (person && !belongs_to_slot(m, person, slot)) id = -1;
    }
  }
}

int HUMAN_MANAGER::get_holiday_option(int n, const STAFF* manager) {
  HUMAN_MANAGER_INFO* r = record(manager);
  if (!r) return 0;
  if (n < 0 || n >= HUMAN_HOLIDAY_OPTIONS) {
    ERROR_REPORT();
    return 0;
  }
  return r->holiday_options[n];
}

void HUMAN_MANAGER::set_holiday_option(int n, int value, const STAFF* manager) {
  HUMAN_MANAGER_INFO* r = record(manager);
  if (!r) return;
  if (n < 0 || n >= HUMAN_HOLIDAY_OPTIONS) {
    ERROR_REPORT();
    return;
  }
  r->holiday_options[n] = static_cast<uint8_t>(value);
  CLUB* club = owner(r)->club;
  if (n != HOLIDAY_USE_TEAM_SELECTION || !value || !club) return;
  // Take the club's team as it stands: each squad slot's player and, for the eleven, the position
  // of his formation slot.
  FORMATION* formation = game_hooks.tactics_club_formation(club);
  for (int slot = 0; slot < HUMAN_HOLIDAY_SELECTION; ++slot) {
    STAFF* player = game_hooks.tactics_squad_player(club, slot);
    HOLIDAY_PICK& pick = r->holiday_selection[slot];
    pick.staff_id = player ? player->id : -1;
    pick.position = player && formation && slot < FORMATION_SLOT_COUNT
                        ? formation->get_position(slot, false)
                        : -1;
  }
}

HOLIDAY_PICK* HUMAN_MANAGER::holiday_team_selection(const STAFF* manager) {
  HUMAN_MANAGER_INFO* r = record(manager);
  return r ? r->holiday_selection : nullptr;
}
