// A player's bookings when he moves: links to bodies of another nation or continent parked during a
// loan and restored after it, dropped on a permanent move abroad; his discipline cleared when he
// retires; and the queries of the player screens (history, booking warning, status line).
#include <algorithm>

#include "code/comp/comp.h"
#include "code/comp/comp_table.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/fitness/discipline_manager.h"
#include "code/ruling_bodies/ruling_body.h"
#include "framework/file_llist.h"
#include "framework/message_box.h"

namespace {
constexpr int PARKED_SLOTS = 3;  // the world body's link is never parked
}  // namespace

bool DISCIPLINE_MANAGER::body_foreign(const RULING_BODY& b, const CLUB* club) const {
  const NATION* nation = club ? club->nation : nullptr;
  if (b.nation() >= 0) return !nation || nation->id != b.nation();
  if (b.continent() >= 0) return !nation || !nation->continent || nation->continent->id != b.continent();
  return false;
}

void DISCIPLINE_MANAGER::drop_slot(int32_t staff_id, int slot) {
  PLAYER_DISCIPLINE* p = player_record(staff_id);
  if (!p) return;
  if (RULING_BODY* b = p->slots[slot].body == NO_BODY ? nullptr : body(p->slots[slot].body)) {
    const RULING_BODY_PLAYER* r = b->get_player_record(staff_id, false);
    if (r && ban(r->ban_index)) end_ban(staff_id, r->ban_index);
    b->release_player(staff_id);
  }
  p->slots[slot] = BODY_LINK{};
}

void DISCIPLINE_MANAGER::park_foreign_bookings(STAFF* person, const CLUB* loan_club) {
  PLAYER_DISCIPLINE* p = person ? player_record(person->id) : nullptr;
  if (!p) return;
  if (!loan_club) {
    ERROR_REPORT();
    return;
  }
  for (int slot = 0; slot < PARKED_SLOTS; ++slot) {
    RULING_BODY* b = p->slots[slot].body == NO_BODY ? nullptr : body(p->slots[slot].body);
    if (!b || !body_foreign(*b, loan_club)) continue;
    parked_.push_back(PARKED_BODY_SLOT{person->id, static_cast<uint8_t>(slot), p->slots[slot]});
    p->slots[slot] = BODY_LINK{};
    ++p->parked;
  }
}

void DISCIPLINE_MANAGER::restore_parked_bookings(STAFF* person, const CLUB* main_club) {
  PLAYER_DISCIPLINE* p = person ? player_record(person->id) : nullptr;
  if (!p) return;
  bool restored[PARKED_SLOTS] = {};
  for (size_t i = 0; i < parked_.size() && p->parked > 0;) {
    const PARKED_BODY_SLOT entry = parked_[i];
    if (entry.staff_id != person->id || entry.slot >= PARKED_SLOTS) {
      ++i;
      continue;
    }
    if (p->slots[entry.slot].body != NO_BODY) drop_slot(person->id, entry.slot);
    p->slots[entry.slot] = entry.link;
    if (entry.link.index != -1) mark_linked(person->id);
    restored[entry.slot] = true;
    parked_.erase(parked_.begin() + static_cast<std::ptrdiff_t>(i));
    --p->parked;
  }
  for (int slot = 0; slot < PARKED_SLOTS; ++slot) {
    RULING_BODY* b = p->slots[slot].body == NO_BODY ? nullptr : body(p->slots[slot].body);
    if (!restored[slot] && b && body_foreign(*b, main_club)) drop_slot(person->id, slot);
  }
}

void DISCIPLINE_MANAGER::drop_parked_bookings(STAFF* person) {
  PLAYER_DISCIPLINE* p = person ? player_record(person->id) : nullptr;
  if (!p) return;
  for (size_t i = 0; i < parked_.size() && p->parked > 0;) {
    if (parked_[i].staff_id == person->id) {
      parked_.erase(parked_.begin() + static_cast<std::ptrdiff_t>(i));
      --p->parked;
    } else {
      ++i;
    }
  }
}

void DISCIPLINE_MANAGER::drop_foreign_bookings(STAFF* person, const CLUB* new_club) {
  PLAYER_DISCIPLINE* p = person ? player_record(person->id) : nullptr;
  if (!p) return;
  for (int slot = 0; slot < BODY_SLOTS; ++slot) {
    RULING_BODY* b = p->slots[slot].body == NO_BODY ? nullptr : body(p->slots[slot].body);
    if (!b || !body_foreign(*b, new_club)) continue;
    if (p->parked > 0) ERROR_REPORT();  // parked links should have gone first
    drop_slot(person->id, slot);
  }
}

void DISCIPLINE_MANAGER::clear_player(int32_t staff_id) {
  PLAYER_DISCIPLINE* p = player_record(staff_id);
  if (!p) return;
  if (staff_id < db_staff_count) clear_ban_history(&db_staff[staff_id]);
  for (int slot = 0; slot < BODY_SLOTS; ++slot)
    if (p->slots[slot].body != NO_BODY) drop_slot(staff_id, slot);
  parked_.erase(std::remove_if(parked_.begin(), parked_.end(), [staff_id](const PARKED_BODY_SLOT& e) { return e.staff_id == staff_id; }),
                parked_.end());
  *p = PLAYER_DISCIPLINE{};
}

// Only a player has a history; for anyone else there is nothing to clear.
void DISCIPLINE_MANAGER::clear_ban_history(const STAFF* person) {
  PLAYER_DISCIPLINE* p = person && person->player ? player_record(person->id) : nullptr;
  if (!p) return;
  p->history_first = p->history_last = -1;
}

BYTE_LIST* DISCIPLINE_MANAGER::get_ban_history(int32_t staff_id) {
  const PLAYER_DISCIPLINE* p = staff_id < db_staff_count ? player(staff_id) : nullptr;
  if (!p || !history_) return nullptr;
  return history_->get_nodes(p->history_first, p->history_last);
}

bool DISCIPLINE_MANAGER::booking_warning(const STAFF* person, int32_t comp_id) {
  if (!person || !player(person->id)) return false;
  const COMP* comp = comp_table_get(comp_id);
  RULING_BODY* b = comp ? body(comp->ruling_body) : nullptr;
  const CLUB_COMP* division = person->club ? person->club->division : nullptr;
  return b && b->booking_warning(person->id, nullptr, nullptr, division) != 0;
}

int DISCIPLINE_MANAGER::slot_status_text(const STAFF* person, int slot, char* buffer, int length) {
  const PLAYER_DISCIPLINE* p = person ? player(person->id) : nullptr;
  if (!p || slot < 0 || slot >= BODY_SLOTS || p->slots[slot].body == NO_BODY) return 0;
  RULING_BODY* b = body(p->slots[slot].body);
  return b ? b->status_text(*person, buffer, length) : 0;
}
