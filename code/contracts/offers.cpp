// The contract offers awaiting a person's answer and the offers held while a move he accepted
// elsewhere is pending: storing, finding, removing and listing them, and putting held ones back.
#include <algorithm>
#include <cstring>
#include <new>

#include "code/contracts/manager.h"
#include "code/contracts/module.h"
#include "code/database/db_people_records.h"
#include "code/database/db_tables.h"
#include "code/database/db_world_records.h"
#include "code/transfers/manager.h"
#include "framework/game_entry.h"
#include "framework/message_box.h"

// Every field, the type byte with its linked-club bit included, comes from `from`.
void CONTRACT_MANAGER::copy_terms(STAFF_CONTRACT& to, const STAFF_CONTRACT& from) { to = from; }

// Each person's chain holds his offers only, so his chain's head answers for any number of them.
bool CONTRACT_MANAGER::has_contract_offer(const STAFF* person) const {
  return person && person->id >= 0 && person->id < db_staff_count &&
         contract_offers.first_of(person->id) != CONTRACT_OFFER_LIST::NONE;
}

CONTRACT_OFFER_RECORD* CONTRACT_MANAGER::set_contract_offer(const STAFF_CONTRACT& terms, int32_t offer_id, int32_t transfer_id,
                                                            int job, int schedule, int accepted) {
  const int32_t person = terms.staff_id;
  if (person < 0 || person >= db_staff_count) {
    ERROR_REPORT();
    return nullptr;
  }
  CONTRACT_OFFER_RECORD* record = has_contract_offer(&db_staff[person]) ? find_contract_offer(person, terms.club_id) : nullptr;
  const bool fresh = record == nullptr;
  if (fresh) {
    // Added with its person, so that it joins his chain.
    CONTRACT_OFFER_RECORD blank{};
    copy_terms(blank.terms, terms);
    try {
      record = &contract_offers.push_back(blank);
    } catch (const std::bad_alloc&) {
      ERROR_REPORT();
      return nullptr;
    }
  }
  copy_terms(record->terms, terms);
  record->answer = fresh || !accepted ? 0 : 2;
  record->offered = current_date;
  record->offer_id = offer_id;
  record->transfer_id = transfer_id;
  record->job = static_cast<uint8_t>(job);
  record->active = terms.contract_type() == CONTRACT_LOAN ? 0 : 1;
  record->spare_record = -1;
  if (fresh) record->spare_value1 = record->spare_value2 = 0;
  // The market hears of contracts offered for its deals once the personal terms of a deal exist.
  if (schedule) schedule_offer_decision(&db_staff[person], offer_id);
  return record;
}

CONTRACT_OFFER_RECORD* CONTRACT_MANAGER::offer_at(int32_t place) {
  return place == CONTRACT_OFFER_LIST::NONE ? nullptr : &contract_offers.at(place);
}

CONTRACT_OFFER_RECORD* CONTRACT_MANAGER::find_contract_offer(int32_t person, int32_t club) {
  return offer_at(contract_offers.find(person, [club](const CONTRACT_OFFER_RECORD& r) { return r.terms.club_id == club; }));
}

CONTRACT_OFFER_RECORD* CONTRACT_MANAGER::find_accepted_offer(int32_t person) {
  return offer_at(contract_offers.find(person, [](const CONTRACT_OFFER_RECORD& r) { return r.answer == 2; }));
}

void CONTRACT_MANAGER::remove_offer(int32_t place) {
  if (place < 0) return;
  // A spare non-player record would go back to the new players' pool, which keeps none yet.
  contract_offers.remove(place);
}

void CONTRACT_MANAGER::remove_contract_offer(const STAFF* person, const CLUB* club) {
  if (!person || !club) return;
  if (CONTRACT_OFFER_RECORD* r = find_contract_offer(person->id, club->id)) remove_offer(contract_offers.place_of(*r));
}

void CONTRACT_MANAGER::remove_transfer_contract_offer(const STAFF* person, int32_t offer_id) {
  if (!person) return;
  remove_offer(contract_offers.find(person->id, [offer_id](const CONTRACT_OFFER_RECORD& r) { return r.offer_id == offer_id; }));
}

void CONTRACT_MANAGER::remove_person_offers(const STAFF* person) {
  if (!person || !has_contract_offer(person)) return;
  for (int32_t at = contract_offers.first_of(person->id); at != CONTRACT_OFFER_LIST::NONE; at = contract_offers.next_of(at))
    if (contract_offers.at(at).terms.staff_id == person->id) remove_offer(at);
}

std::vector<CONTRACT_OFFER_RECORD> CONTRACT_MANAGER::get_current_contract_offers(const CLUB* club) const {
  std::vector<CONTRACT_OFFER_RECORD> out;
  if (!club) return out;
  for (const CONTRACT_OFFER_RECORD& r : contract_offers) {
    const int type = r.terms.contract_type();
    if (r.terms.club_id == club->id && type != CONTRACT_TRIAL && type != CONTRACT_LOAN) out.push_back(r);
  }
  return out;
}

int CONTRACT_MANAGER::restore_held_offers(const STAFF* person) {
  if (!person) return 0;
  int moved = 0;
  for (size_t i = 0; i < kept_offers.size();) {
    if (kept_offers[i].terms.staff_id != person->id) {
      ++i;
      continue;
    }
    const CONTRACT_OFFER_RECORD held = kept_offers[i];
    kept_offers.erase(kept_offers.begin() + static_cast<std::ptrdiff_t>(i));
    if (held.offer_id != -1) {
      TRANSFER_OFFER* offer = current_transfer_manager ? current_transfer_manager->get_offer_slot(held.offer_id) : nullptr;
      if (!offer || offer->transfer_id != held.transfer_id) continue;
      if (offer->state == OFFER_FELL_THROUGH) offer->state = OFFER_ALL_CONTRACTS;
    }
    set_contract_offer(held.terms, held.offer_id, held.transfer_id, held.job, 1, 0);
    ++moved;
  }
  return moved;
}

void CONTRACT_MANAGER::drop_held_offers(const STAFF* person) {
  if (!person) return;
  kept_offers.erase(std::remove_if(kept_offers.begin(), kept_offers.end(),
                                   [person](const CONTRACT_OFFER_RECORD& r) { return r.terms.staff_id == person->id; }),
                    kept_offers.end());
}

bool CONTRACT_MANAGER::note_transfer_terms(const TRANSFER_OFFER& offer) {
  const int32_t at = contract_offers.find(
      offer.person_id, [&offer](const CONTRACT_OFFER_RECORD& r) { return r.terms.club_id == offer.club_id && !r.active; });
  if (CONTRACT_OFFER_RECORD* r = offer_at(at)) {
    r->active = 1;
    if (offer.person_id >= 0 && offer.person_id < db_staff_count) schedule_offer_decision(&db_staff[offer.person_id], offer.id);
  }
  const CLUB* club = contracts_club_by_id(offer.club_id);
  const STAFF* person = offer.person_id >= 0 && offer.person_id < db_staff_count ? &db_staff[offer.person_id] : nullptr;
  return club && person && person->player && club->reputation < person->player->current_reputation / 500;
}
