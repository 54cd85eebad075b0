// Squad status: the status a player's standing and age justify, the promises of a status that
// human managers make on the squad-status dialog, and the words for a player's morale.
#include <algorithm>
#include <new>

#include "code/contracts/manager.h"
#include "code/contracts/module.h"
#include "code/database/db_people_records.h"
#include "code/database/db_world_records.h"
#include "framework/main.h"
#include "framework/game_entry.h"
#include "framework/lang_format.h"
#include "framework/message_box.h"

namespace {

// The standing byte reads signed; a stored 156 is -100.
int standing_of(const STAFF_CONTRACT& c) { return static_cast<int8_t>(c.playing_time); }

int by_standing(int s, int key, int first, int rotation, int backup, int not_needed_below) {
  if (s > key) return 1;
  if (s > first) return 2;
  if (s >= rotation) return 3;
  if (s >= backup) return 4;
  return s < not_needed_below ? 7 : 4;
}

}  // namespace

int CONTRACT_MANAGER::rate_squad_status(const STAFF* person, const STAFF_CONTRACT* contract) {
  if (!person || !person->player) return 7;
  if (!contract) return 4;
  if (contract->contract_type() == CONTRACT_TRIAL) return 8;
  const int status = contract->squad_status();
  if (status >= 7) return 7;
  const int s = standing_of(*contract), age = person->age;
  const PLAYER& p = *person->player;
  const int p87 = person->ambition;
  switch (status) {
    case 0:
      if (age > 21) return s > 75 ? 1 : s > 39 ? 2 : s >= 10 ? 3 : s >= -29 ? 4 : 7;
      if (s > 0) return 5;
      return s < -29 && p87 < 6 ? 7 : 6;
    case 1: return s > 45 ? 1 : s >= 26 ? 2 : 3;
    case 2:
      if (s > 75 && 25 * p87 + p.world_reputation - 10 * person->loyalty > 6250 && age >= 24 && age <= 33) return 1;
      return s >= 26 ? 2 : s >= 1 ? 3 : 4;
    case 3:
      if (s >= 56 && age >= 24 && age <= 33) return 2;
      return s >= 1 ? 3 : 4;
    case 4:
      if (s > 65 && age > 23) return age >= 34 ? 3 : 2;
      if (s < -29) return age < 24 ? 5 : 7;
      return 4;
    case 5:
      if (age < 25) return p87 > 5 && p.current_reputation > 1250 ? 5 : 6;
      if (age > 34) return 4;
      return by_standing(s, 75, 75, 1, -29, -29);
    default:
      if (age < 24) return p.current_reputation > 1250 && p87 > 15 ? 5 : 6;
      if (s > 75) return 1;
      if (s >= 31) return 2;
      if (s >= 1) return 3;
      return s >= -49 ? 4 : 7;
  }
}

// ---- Squad-status promises ----

SQUAD_STATUS_OFFER* CONTRACT_MANAGER::find_squad_status_offer(const STAFF* person, const STAFF* manager, const CLUB* club) {
  if (!person || !manager || !club) return nullptr;
  SQUAD_STATUS_OFFER key{person->id, club->id, manager->id, DATE(), 0};
  const auto at = std::lower_bound(squad_status_offers.begin(), squad_status_offers.end(), key, squad_status_offer_before);
  if (at == squad_status_offers.end() || at->person != key.person || at->club != key.club || at->manager != key.manager)
    return nullptr;
  return &*at;
}

SQUAD_STATUS_OFFER* CONTRACT_MANAGER::add_squad_status_offer(const STAFF* person, const STAFF* manager, const CLUB* club,
                                                             int value) {
  if (SQUAD_STATUS_OFFER* found = find_squad_status_offer(person, manager, club)) return found;
  if (!person || !manager || !club) return nullptr;
  try {
    squad_status_offers.push_back({person->id, club->id, manager->id, current_date,
                                   static_cast<uint8_t>(value < 0 ? -value : value)});
  } catch (const std::bad_alloc&) {
    ERROR_REPORT();
    fatal_exit();
  }
  std::sort(squad_status_offers.begin(), squad_status_offers.end(), squad_status_offer_before);
  return find_squad_status_offer(person, manager, club);
}

void CONTRACT_MANAGER::remove_squad_status_offers(const STAFF* person, const STAFF* manager, const CLUB* club) {
  if (!person) return;
  auto& list = squad_status_offers;
  for (size_t i = 0; i < list.size();) {
    const SQUAD_STATUS_OFFER& p = list[i];
    const bool match = p.person == person->id && (!manager || p.manager == manager->id) && (!club || p.club == club->id);
    if (!match) {
      ++i;
      continue;
    }
    list[i] = list.back();
    list.pop_back();
  }
  std::sort(list.begin(), list.end(), squad_status_offer_before);
}

// ---- Morale ----

int CONTRACT_MANAGER::get_morale(const STAFF* person) { return person && person->player ? person->player->morale : 0; }

void CONTRACT_MANAGER::format_morale(const STAFF* person, char* out, int out_size) {
  if (!out || out_size <= 0) return;
  const int m = get_morale(person);
  const char* word = m < 4    ? "Very Low<%s - COMMENT - staff morale>"
                     : m < 8  ? "Low<%s - COMMENT - staff morale>"
                     : m < 12 ? "Ok<%s - COMMENT - staff morale>"
                     : m < 15 ? "Good<%s - COMMENT - staff morale>"
                     : m < 18 ? "Very Good<%s - COMMENT - staff morale>"
                              : "Superb<%s - COMMENT - staff morale>";
  lang_format(out, static_cast<size_t>(out_size), word, "");
}

int CONTRACT_MANAGER::compare_morale(const STAFF* person, const STAFF* other, char* out, int out_size) {
  const auto d = static_cast<uint8_t>(get_morale(person) - get_morale(other));
  const char* word = (d >= 3 && d <= 6) || (d >= 249 && d <= 252) ? "Marginal<%s - COMMENT - staff morale>"
                     : (d >= 7 && d <= 12) || (d >= 243 && d <= 248) ? "Better<%s - COMMENT - staff morale>"
                     : d >= 13 && d <= 242                            ? "Superior<%s - COMMENT - staff morale>"
                                                                      : "Same<%s - COMMENT - staff morale>";
  if (out && out_size > 0) lang_format(out, static_cast<size_t>(out_size), word, "");
  return d;
}
