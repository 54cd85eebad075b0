// A side's squad and roles in the tactics store: the validating reads that clear stale entries,
// the setters, clearing with promotion of the alternative, removing a player, and the human
// managers' squad backups.
#include <algorithm>
#include <utility>

#include "code/database/club_staff.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/database/game_services.h"
#include "code/tactics/tactics.h"
#include "framework/message_box.h"
#include "framework/scrman.h"

namespace {

bool bad_index(int value, int count) {
  if (value >= 0 && value < count) return false;
  ERROR_REPORT();
  return true;
}

// The staff record of an id from the table or its reserve of temporary players; null for -1.
STAFF* staff_of(int32_t id) {
  if (id < 0 || id >= db_staff_count + DB_RESERVE_RECORDS || !db_staff) return nullptr;
  return &db_staff[id];
}

int32_t id_of(const STAFF* person) { return person ? person->id : -1; }

PACKED<int32_t>& taker(CLUB_TACTICS& r, int kind, int choice) { return r.set_piece_takers[kind * 2 + choice]; }

// Clears a first choice by promoting the alternative; an alternative is only cleared.
void clear_with_promotion(PACKED<int32_t>& first, PACKED<int32_t>& alternative, bool first_choice) {
  if (first_choice) first = int32_t{alternative};
  alternative = -1;
}

// A national side keeps a player only while his national squad is one of its nation's.
bool in_national_squad(const STAFF& player, const CLUB& side) {
  return player.national_side && player.national_side->nation == side.nation;
}

bool is_national_or_all_star(const CLUB* side) {
  if (club_is_national_side(side)) return true;
  return game_services.is_all_star_side && game_services.is_all_star_side(side);
}

}  // namespace

// ---- squad ----

STAFF* TACTICS::get_squad_player(const CLUB* club, int slot, bool own_record) {
  if (bad_index(slot, TACTICS_SQUAD)) return nullptr;
  CLUB_TACTICS* r = record_of(club, own_record);
  if (!r) return nullptr;
  PACKED<int32_t>& entry = r->squad[slot];
  STAFF* player = staff_of(entry);
  bool stale = entry >= 0 && (!player || !player->player ||
                              (club_is_national_side(club) && !in_national_squad(*player, *club)));
  if (stale) entry = -1;
  return entry >= 0 ? player : nullptr;
}

bool TACTICS::set_squad_player(const CLUB* club, int slot, const STAFF* person, bool own_record) {
  if (bad_index(slot, TACTICS_SQUAD)) return false;
  CLUB_TACTICS* r = record_of(club, own_record);
  if (!r) return false;
  r->squad[slot] = id_of(person);
  drop_backups(club, own_record);
  return true;
}

bool TACTICS::clear_squad_slot(const CLUB* club, int slot, bool own_record) {
  return set_squad_player(club, slot, nullptr, own_record);
}

bool TACTICS::swap_squad_slots(const CLUB* club, int a, int b, bool own_record) {
  if (bad_index(a, TACTICS_SQUAD) || bad_index(b, TACTICS_SQUAD)) return false;
  CLUB_TACTICS* r = record_of(club, own_record);
  if (!r) return false;
  std::swap(r->squad[a], r->squad[b]);
  drop_backups(club, own_record);
  return true;
}

uint8_t TACTICS::find_squad_slot(const CLUB* club, const STAFF* person, bool own_record) {
  CLUB_TACTICS* r = person ? record_of(club, own_record) : nullptr;
  if (!r) return 0;
  for (int slot = 0; slot < TACTICS_SQUAD; ++slot) {
    if (r->squad[slot] == person->id) return static_cast<uint8_t>(slot);
  }
  return 255;
}

bool TACTICS::remove_from_squad(const CLUB* club, const STAFF* person, bool own_record, bool also_roles) {
  CLUB_TACTICS* r = person ? record_of(club, own_record) : nullptr;
  if (!r) return false;
  bool cleared = false;
  for (PACKED<int32_t>& entry : r->squad) {
    if (entry != person->id) continue;
    entry = -1;
    cleared = true;
  }
  // The alternative first, so that a player named twice does not come back by promotion.
  if (also_roles) {
    for (int choice = 1; choice >= 0; --choice) {
      if (r->playmakers[choice] == person->id) clear_playmaker(*r, choice);
    }
    for (int kind = 0; kind < TACTICS_SET_PIECE_KINDS; ++kind) {
      for (int choice = 1; choice >= 0; --choice) {
        if (checked_taker(*r, club, kind, choice) != person) continue;
        clear_set_piece_taker(*r, kind, choice);
        cleared = true;
      }
    }
  }
  drop_backups(club, own_record);
  return cleared;
}

void TACTICS::remove_people(const CLUB* club, STAFF* const* people, int count, bool own_record) {
  CLUB_TACTICS* r = count > 0 ? record_of(club, own_record) : nullptr;
  if (!r) return;
  // An id outside the people's lowest and highest is none of theirs, without asking each.
  int32_t lowest = people[0]->id, highest = people[0]->id;
  for (int i = 1; i < count; ++i) {
    lowest = std::min<int32_t>(lowest, people[i]->id);
    highest = std::max<int32_t>(highest, people[i]->id);
  }
  // Ids lying within 64 of the lowest (a side's temporary players lie in one block of ids) are
  // each given a bit, so that an id among them is told with one test in place of a search.
  const bool in_bits = int64_t{highest} - lowest < 64;
  uint64_t bits = 0;
  for (int i = 0; in_bits && i < count; ++i) bits |= uint64_t{1} << (people[i]->id - lowest);
  auto named = [&](int32_t id) {
    if (id < lowest || id > highest) return false;
    if (in_bits) return (bits >> (id - lowest) & 1) != 0;
    for (int i = 0; i < count; ++i)
      if (people[i]->id == id) return true;
    return false;
  };
  for (PACKED<int32_t>& entry : r->squad)
    if (named(entry)) entry = -1;
  // An alternative named goes first, so a first choice named too is not given him by promotion.
  for (int choice = 1; choice >= 0; --choice)
    if (named(r->playmakers[choice])) clear_playmaker(*r, choice);
  for (int kind = 0; kind < TACTICS_SET_PIECE_KINDS; ++kind)
    for (int choice = 1; choice >= 0; --choice) {
      const STAFF* taker = checked_taker(*r, club, kind, choice);
      if (taker && named(taker->id) && std::find(people, people + count, taker) != people + count)
        clear_set_piece_taker(*r, kind, choice);
    }
  drop_backups(club, own_record);
  if (named(r->captain)) r->captain = -1;
}

void TACTICS::drop_stale_takers(const CLUB* club, bool own_record) {
  CLUB_TACTICS* r = record_of(club, own_record);
  if (!r) return;
  // The same reads, in the same order, as remove_people makes of the takers; an empty entry asks
  // nothing of them.
  for (int kind = 0; kind < TACTICS_SET_PIECE_KINDS; ++kind)
    for (int choice = 1; choice >= 0; --choice)
      if (taker(*r, kind, choice) >= 0) checked_taker(*r, club, kind, choice);
  drop_backups(club, own_record);
}

// ---- backups ----

int TACTICS::current_backup_place() const {
  auto* manager = reinterpret_cast<const STAFF*>(screen_manager.entry().manager);
  if (!manager || staff_human_index(manager) < 0) return -1;
  int place = db_staff_count - 1 - manager->id;
  return place >= 0 && place < TACTICS_BACKUPS ? place : -1;
}

void TACTICS::drop_backups(const CLUB* club, bool own_record) {
  // Most stores hold no backup at all: the count of valid ones says so without a walk.
  if (backup_count_ == 0) return;
  for (SQUAD_BACKUP& backup : backups_) {
    if (!backup.valid || backup.club_id != club->id || backup.own_record != own_record) continue;
    backup.valid = false;
    --backup_count_;
  }
}

bool TACTICS::clear_squad(const CLUB* club, bool own_record, bool keep, bool restore) {
  CLUB_TACTICS* r = record_of(club, own_record);
  if (!r) return false;
  int place = current_backup_place();
  SQUAD_BACKUP* backup = place >= 0 ? &backups_[place] : nullptr;
  if (!restore) {
    if (keep && backup) {
      if (!backup->valid) ++backup_count_;
      backup->club_id = club->id;
      backup->own_record = own_record;
      backup->valid = true;
      std::copy(std::begin(r->squad), std::end(r->squad), backup->squad);
    }
    std::fill(std::begin(r->squad), std::end(r->squad), -1);
    return true;
  }
  if (!keep) {
    drop_backups(club, own_record);
    return true;
  }
  if (backup && backup->valid && backup->club_id == club->id && backup->own_record == own_record) {
    std::copy(backup->squad, backup->squad + TACTICS_SQUAD, std::begin(r->squad));
    backup->valid = false;
    --backup_count_;
  }
  return true;
}

bool TACTICS::has_squad_backup(const CLUB* club, bool own_record) const {
  int place = current_backup_place();
  if (!club || place < 0) return false;
  const SQUAD_BACKUP& backup = backups_[place];
  return backup.valid && backup.club_id == club->id && backup.own_record == own_record;
}

// ---- roles ----

int32_t TACTICS::get_captain(const CLUB* club, bool own_record) {
  CLUB_TACTICS* r = record_of(club, own_record);
  return r ? int32_t{r->captain} : 0;
}

uint8_t TACTICS::get_captain_slot(const CLUB* club, bool own_record, bool none_as_255) {
  CLUB_TACTICS* r = record_of(club, own_record);
  if (!r) return 0;
  for (int slot = 0; slot < TACTICS_SQUAD; ++slot) {
    if (r->squad[slot] == r->captain) return static_cast<uint8_t>(slot);
  }
  return none_as_255 ? 255 : 0;
}

bool TACTICS::set_captain(const CLUB* club, int slot, bool own_record) {
  if (bad_index(slot, TACTICS_SQUAD)) return false;
  CLUB_TACTICS* r = record_of(club, own_record);
  if (!r || r->squad[slot] < 0) return false;
  r->captain = int32_t{r->squad[slot]};
  return true;
}

bool TACTICS::set_captain_player(const CLUB* club, const STAFF* person, bool own_record) {
  CLUB_TACTICS* r = record_of(club, own_record);
  if (!r) return false;
  r->captain = id_of(person);
  return true;
}

STAFF* TACTICS::get_set_piece_taker(const CLUB* club, int kind, int choice, bool own_record) {
  if (bad_index(kind, TACTICS_SET_PIECE_KINDS) || bad_index(choice, 2)) return nullptr;
  CLUB_TACTICS* r = record_of(club, own_record);
  return r ? checked_taker(*r, club, kind, choice) : nullptr;
}

STAFF* TACTICS::checked_taker(CLUB_TACTICS& r, const CLUB* club, int kind, int choice) {
  PACKED<int32_t>& entry = taker(r, kind, choice);
  if (entry >= db_staff_count + DB_RESERVE_RECORDS) entry = -1;
  if (entry < 0) return nullptr;
  STAFF* player = staff_of(entry);
  bool keeps = player && player->player &&
               (player->club == club || club_is_national_side(club) || is_national_or_all_star(club));
  if (!keeps) {
    entry = -1;
    return nullptr;
  }
  return player;
}

void TACTICS::clear_set_piece_taker(CLUB_TACTICS& r, int kind, int choice) {
  clear_with_promotion(taker(r, kind, 0), taker(r, kind, 1), choice == 0);
}

void TACTICS::clear_playmaker(CLUB_TACTICS& r, int choice) {
  clear_with_promotion(r.playmakers[0], r.playmakers[1], choice == 0);
}

bool TACTICS::set_set_piece_taker(const CLUB* club, int kind, int choice, const STAFF* person,
                                  bool own_record) {
  if (bad_index(kind, TACTICS_SET_PIECE_KINDS) || bad_index(choice, 2)) return false;
  CLUB_TACTICS* r = record_of(club, own_record);
  if (!r) return false;
  if (person) {
    taker(*r, kind, choice) = person->id;
  } else {
    clear_set_piece_taker(*r, kind, choice);
  }
  return true;
}

STAFF* TACTICS::get_key_role_player(const CLUB* club, int choice, bool own_record) {
  if (bad_index(choice, 2)) return nullptr;
  CLUB_TACTICS* r = record_of(club, own_record);
  return r ? staff_of(r->playmakers[choice]) : nullptr;
}

bool TACTICS::set_key_role_player(const CLUB* club, int choice, const STAFF* person, bool own_record) {
  if (bad_index(choice, 2)) return false;
  CLUB_TACTICS* r = record_of(club, own_record);
  if (!r) return false;
  if (person) {
    r->playmakers[choice] = person->id;
  } else {
    clear_playmaker(*r, choice);
  }
  return true;
}

uint8_t TACTICS::get_slot_byte(const CLUB* club, int place, bool own_record) {
  if (bad_index(place, TACTICS_PENALTY_TAKERS)) return 0;
  CLUB_TACTICS* r = record_of(club, own_record);
  return r ? r->penalty_order[place] : 0;
}

bool TACTICS::set_slot_byte(const CLUB* club, int place, int slot, bool own_record) {
  if (bad_index(place, TACTICS_PENALTY_TAKERS) || bad_index(slot + 1, TACTICS_SQUAD + 1)) return false;
  CLUB_TACTICS* r = record_of(club, own_record);
  if (!r) return false;
  r->penalty_order[place] = static_cast<uint8_t>(slot < 0 ? 255 : slot);
  return true;
}
